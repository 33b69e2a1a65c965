// Every story event's first call: the portrait slots it lets speakers take and the picture behind it. The party
// stands in dungeon 5, so an event that shows the dungeon it is in and one that always shows the first dungeon's
// picture load different images.
#include "tests/events/StoryRun.h"

#include "events/StoryFrame.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace story_setup_test {

using namespace storyrun;

// A set-up that names only one of the two values does not compile.
template <typename T>
concept TakesSlotsAlone = requires {
    T{.slotMask = 0};
};
// Inside a requires expression an initialisation that does not compile makes the concept false
// instead of breaking the build, which lets the assertions below test for it.
template <typename T>
concept TakesBackgroundAlone = requires {
    T{.background = 0};
};
// The counterpart to the two above: if the type could not be initialised by these names at all,
// they would be false for the wrong reason.
template <typename T>
concept TakesBoth = requires {
    T{.slotMask = 0, .background = 0};
};
static_assert(!TakesSlotsAlone<storyframe::FrameSetup>);
static_assert(!TakesBackgroundAlone<storyframe::FrameSetup>);
static_assert(TakesBoth<storyframe::FrameSetup>);
// Rules out an empty set-up too, so an event cannot leave out both values.
static_assert(!std::default_initializable<storyframe::FrameSetup>);

// The picture's width tells which file was loaded.
enum class Picture { FirstDungeon = 1, CurrentDungeon = 2, Town96 = 3 };

// The slots listed must be enabled and all others disabled; their order does not matter, because
// the test searches the list.
struct SetupCase {
    int number;
    std::vector<int> slots;
    Picture picture;
};

// Most events share one of these two lists; the rest spell out their own.
const std::vector<int> k7To11 = {7, 8, 9, 10, 11};
const std::vector<int> k9To11 = {9, 10, 11};
constexpr Picture kD01 = Picture::FirstDungeon, kHere = Picture::CurrentDungeon;

// The party is in dungeon 5 throughout, so kD01 marks events that show the first dungeon
// regardless. Event 1114 lists 7, 8, 10 and 11, so an enabled slot 9 fails it.
const SetupCase kCases[] = {
    {1025, {9, 10}, kHere},
    {1026, {9, 10}, Picture::Town96},
    {1027, k7To11, Picture::Town96},
    {1028, k9To11, kHere},
    {1029, k7To11, kHere},
    {1030, k7To11, kHere},
    {1031, k7To11, kD01},
    {1032, k7To11, kD01},
    {1033, k7To11, kD01},
    {1034, k7To11, kD01},
    {1035, k7To11, kD01},
    {1036, k9To11, kD01},
    {1037, k9To11, kD01},
    {1038, k7To11, kD01},
    {1039, k7To11, kD01},
    {1040, k7To11, kD01},
    {1110, k7To11, kD01},
    {1111, k7To11, kD01},
    {1112, k7To11, kD01},
    {1113, k7To11, kD01},
    {1114, {7, 8, 10, 11}, kD01},
    {1115, k7To11, kD01},
    {1116, k7To11, kD01},
    {1211, k7To11, kD01},
    {1212, k7To11, kD01},
    {1213, k7To11, kD01},
    {1214, k7To11, kD01},
    {1215, k9To11, kD01},
    {2010, k7To11, kHere},
    {2011, {7, 8, 10, 11}, kHere},
    {2110, k7To11, kHere},
    {2111, k9To11, kHere},
    {2112, k9To11, kHere},
    {3011, k9To11, kHere},
    {3012, k7To11, kHere},
    {3013, k7To11, kHere},
    {3014, k7To11, kHere},
    {3015, k7To11, kHere},
    {3016, k7To11, kHere},
    {3017, k7To11, kHere},
    {4010, k7To11, kHere},
    {4011, k9To11, kHere},
    {4110, k7To11, kHere},
    {4111, k9To11, kHere},
    {4112, k9To11, kHere},
    {4113, k7To11, kHere},
    {4210, k7To11, kHere},
    {4211, k7To11, kHere},
    {4212, k7To11, kHere},
    {5010, k9To11, kHere},
    {5011, k9To11, kHere},
    {5012, k9To11, kHere},
    {5013, k7To11, kHere},
    {5110, k7To11, kHere},
    {5111, k9To11, kHere},
    {5112, k9To11, kHere},
    {5113, k7To11, kHere},
    {5210, k7To11, kHere},
    {5211, k9To11, kHere},
    {6010, k9To11, kHere},
    {6011, k7To11, kHere},
    {6110, k7To11, kHere},
    {6111, {9, 10}, kHere},
    {6210, k7To11, kHere},
    {6211, {9, 10}, kHere},
    {6212, {7, 8, 9, 10}, kHere},
    {7010, {8, 9, 10}, kHere},
    {7011, k7To11, kHere},
    {7110, k7To11, kHere},
    {7111, {9, 10}, kHere},
    {7210, k7To11, kHere},
    {7211, k9To11, kHere},
    {7212, k7To11, kHere},
    {8010, k7To11, kHere},
    {8011, k9To11, kHere},
    {8015, {7, 8, 9, 10}, kHere},
    {8110, k7To11, kHere},
    {8111, k7To11, kHere},
    {8112, k7To11, kHere},
    {8113, k9To11, kHere},
    {8210, k7To11, kHere},
    {8211, k7To11, kHere},
    {8212, k7To11, kHere},
    {8213, k9To11, kHere},
    {9010, k7To11, kHere},
    {9011, {8, 9, 10, 11}, kHere},
    {9012, k7To11, kHere},
    {9110, k7To11, kHere},
    {9111, {10, 11}, kHere},
    {9210, k7To11, kHere},
    {9211, k9To11, kHere},
    {9310, k7To11, kHere},
    {9311, {10, 11}, kHere},
    {10010, k7To11, kHere},
    {10011, k9To11, kHere},
    {10111, k9To11, kHere},
    {10211, k9To11, kHere},
    {10310, k7To11, kHere},
    {10311, k9To11, kHere},
    {10312, k9To11, kHere},
};

// Adds only a picture writer to the shared story fixture.
class StorySetup : public StoryEventTest {
protected:
    // Writes a picture one pixel high with four bytes a pixel. Only its width is read back, so the
    // fill value has no meaning. The assertion inside returns from this helper alone, not from the
    // test that called it.
    static void WriteWidePicture(const std::string& path, int width) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(width) * 4, 200);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), width, 1, width * 4, true, true, &png));
        // Built from an iterator range, which keeps the zero bytes that a PNG contains.
        testsupport::WriteBytes(path, std::string(png.begin(), png.end()));
    }
};

TEST_F(StorySetup, EachEventEnablesItsOwnSlotsAndLoadsItsOwnPicture) {
    world.dungeon->dungeonNo = 5;
    // The three files get the widths 1, 2 and 3, the values of the enum, so the loaded background
    // names its own source.
    WriteWidePicture("Content/img1/Dungeon/D01/DungeonImage.png", static_cast<int>(Picture::FirstDungeon));
    WriteWidePicture("Content/img1/Dungeon/D05/DungeonImage.png", static_cast<int>(Picture::CurrentDungeon));
    WriteWidePicture("Content/img1/Town/BackGround96.png", static_cast<int>(Picture::Town96));
    for (const SetupCase& c : kCases) {
        SCOPED_TRACE(c.number);
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        // One update is enough, because the slots and the background are set on the event's first
        // call.
        Update(*e, false);
        // Walks every slot and not just the listed ones, so a slot enabled by mistake is caught as
        // well.
        for (int slot = 0; slot < EVENT_PORTRAIT_SLOTS; ++slot) {
            const bool listed = std::find(c.slots.begin(), c.slots.end(), slot) != c.slots.end();
            EXPECT_EQ(e->portraits[slot].enabled, listed ? 1 : 0) << "slot " << slot;
        }
        // Zero is not the width of any of the pictures, so a size that is never filled in cannot
        // pass for a match.
        int width = 0, height = 0;
        plat::GetImageSize(e->images[EVENT_IMAGE_BACKGROUND], &width, &height);
        EXPECT_EQ(width, static_cast<int>(c.picture));
        // Each event starts from the dungeon scene, whatever the one before left behind.
        sys->scene = SCENE_DUNGEON;
    }
}

// The story frame loads an event's own pictures after its background; the first dungeon's frame (events 01214 and
// 01215) loads them before it, while 01027 names its background first. No picture file is there, so every load
// reports its path in turn.
TEST_F(StorySetup, OwnPicturesLoadAfterOrBeforeTheBackgroundAsTheFrameGives) {
    // With the party in dungeon 5, event 2011 asks for that dungeon's picture, while 1214 still
    // asks for the first one's.
    world.dungeon->dungeonNo = 5;
    // The whole list is compared, so an extra picture load fails the case just as a wrong order
    // does.
    const struct {
        int number;
        std::vector<std::string> loads;
    } cases[] = {
        {1214, {"Content/img1/Event/Graph05.png", "Content/img1/Dungeon/D01/DungeonImage.png"}},
        {1027,
         {"Content/img1/Town/BackGround96.png", "Content/img1/Event/Graph03.png", "Content/img1/Title/Graph01.png"}},
        {2011, {"Content/img1/Dungeon/D05/DungeonImage.png", "Content/img1/Enemy/06021.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        std::vector<std::string> loads;
        // Installed after the event is created, so only the loads of its first update are
        // recorded. The list travels through the context pointer, as the callback captures
        // nothing.
        plat::SetLoadFailureHook(
            [](std::string_view path, plat::LoadFailure, void* context) {
                // Failed loads from other folders, such as sounds, are not part of the order
                // tested here.
                if (path.starts_with("Content/img1/"))
                    static_cast<std::vector<std::string>*>(context)->emplace_back(path);
            },
            &loads);
        Update(*e, false);
        // Removed before the list goes out of scope; a later failure would otherwise write through
        // a dangling pointer.
        plat::SetLoadFailureHook(nullptr, nullptr);
        EXPECT_EQ(loads, c.loads);
        sys->scene = SCENE_DUNGEON;
    }
}

// An event's own sounds load before or after its own pictures as its list gives them: 03011 and 09311 name their
// sounds first. The background is left out; the report order, one letter a run (S sound, I picture), is the load
// order.
TEST_F(StorySetup, OwnSoundsLoadBeforeOrAfterOwnPicturesAsListed) {
    world.dungeon->dungeonNo = 5;
    // "IS" means that all of the event's own pictures come before all of its sounds, "SI" the
    // reverse.
    const struct {
        int number;
        const char* order;
    } cases[] = {{1027, "IS"}, {1215, "IS"}, {2112, "IS"}, {3011, "SI"}, {7010, "IS"}, {9310, "IS"}, {9311, "SI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        std::string order;
        plat::SetLoadFailureHook(
            [](std::string_view path, plat::LoadFailure, void* context) {
                // Pictures from these three folders do not count as the event's own and leave no
                // letter.
                const bool background = path.starts_with("Content/img1/Dungeon/") ||
                                        path.starts_with("Content/img1/Town/") ||
                                        path.starts_with("Content/img1/Chara/");
                const char kind = path.starts_with("Content/se1/")                   ? 'S'
                                  : path.starts_with("Content/img1/") && !background ? 'I'
                                                                                     : '\0';
                std::string& seen = *static_cast<std::string*>(context);
                // A letter is added only when the kind changes: two pictures followed by a sound
                // give "IS", and another picture after that would give "ISI" and fail. Ignored
                // loads do not break a run.
                if (kind != '\0' && (seen.empty() || seen.back() != kind)) seen += kind;
            },
            &order);
        Update(*e, false);
        // The hook holds the address of the local string, so it must not outlive this pass of the
        // loop.
        plat::SetLoadFailureHook(nullptr, nullptr);
        EXPECT_EQ(order, c.order);
        sys->scene = SCENE_DUNGEON;
    }
}

} // namespace story_setup_test
