// The event classes and their factory: every class file is registered under its own number and builds its class
// with its row's attributes; numbers without a class build nothing; the opened chests; the lifecycle of an event
// object (links, start values, screen copies made on first use, the portraits it releases).
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <typeinfo>

namespace {

namespace fs = std::filesystem;

// The number in the class name of a built object ("CEvent_01025" -> 1025), or -1.
int ClassNumberOf(const CEvent& event) {
    std::smatch m;
    // The typeid of a reference to a polymorphic object names its dynamic type, so this sees the
    // class actually built and not CEvent. The name needs a variable of its own because the match
    // keeps iterators into it.
    const std::string mangled = typeid(event).name();
    if (!std::regex_search(mangled, m, std::regex("CEvent_([0-9]{5})"))) return -1;
    // The digits are read as decimal despite leading zeros, so 01025 gives 1025.
    return std::stoi(m[1].str());
}

// Class files under events/: number -> path.
std::map<int, std::string> EventClassFiles() {
    std::map<int, std::string> files;
    const std::regex name("CEvent_([0-9]{5})\\.cpp");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MIREHOLD_SOURCE_DIR) / "events")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(file, m, name)) {
            // An emplace on an existing key leaves the first path in place and returns false, so a
            // number used in two folders is reported with both paths. EXPECT is needed here, as
            // ASSERT cannot be used in a function that returns a value.
            const auto [it, fresh] = files.emplace(std::stoi(m[1].str()), entry.path().string());
            EXPECT_TRUE(fresh) << "two files of one class: " << it->second << " and " << entry.path();
        }
    }
    return files;
}

// The folder a class file belongs in, by its number.
std::string ExpectedFolder(int number) {
    // The marker and town ranges must be tested before the division. Without them 921 or 156 would
    // give d00, while story numbers split as meant: 1025 gives d01 and 10312 gives d10.
    if (number <= 27 || (number >= 901 && number <= 921)) return "markers";
    if (number >= EVENT_TOWN_FIRST && number <= EVENT_TOWN_LAST) return "town";
    char folder[8];
    std::snprintf(folder, sizeof folder, "d%02d", number / 1000);
    return folder;
}

// Building a world is shared by the whole suite, so the tests work on the same party, flags and
// markers. Reset(0) before and after each test restores the flags and empties the marker table,
// but a test that changes the party has to undo that itself.
class EventClassTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::EnsurePlatform();
        // The platform comes first, then the system, then the objects that the tests reach through
        // the world.
        world_ = new app::World;
        world_->BuildSystem();
        world_->BuildObjects();
    }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
    }
    void SetUp() override {
        events = world_->eventManager.get();
        events->Reset(0);
    }
    void TearDown() override { events->Reset(0); }

    static app::World* world_;
    CEventManager* events = nullptr;
};

app::World* EventClassTest::world_ = nullptr;

TEST_F(EventClassTest, EveryClassFileIsRegisteredUnderItsOwnNumberAndBuildsItsClassWithItsRow) {
    const std::map<int, std::string> files = EventClassFiles();
    // This is an EXPECT so that a wrong count does not end the test before the loops below name
    // the file or row at fault.
    EXPECT_EQ(files.size(), static_cast<size_t>(EVENT_CLASS_COUNT));
    for (const auto& [number, path] : files) {
        SCOPED_TRACE(path);
        EXPECT_NE(FindEventClass(number), nullptr) << "class file " << number << " is not registered";
        EXPECT_EQ(fs::path(path).parent_path().filename().string(), ExpectedFolder(number));
    }
    ASSERT_EQ(EventClassRows().size(), static_cast<size_t>(EVENT_CLASS_COUNT));
    for (const EventClassRow& row : EventClassRows()) {
        SCOPED_TRACE(row.number);
        EXPECT_TRUE(files.count(row.number)) << "registered without a file";
        // Comparing addresses needs the row by reference. It also catches two rows with one
        // number, since the lookup can return just one of them.
        EXPECT_EQ(FindEventClass(row.number), &row);
        // The four values differ so that swapped arguments show up. Param 7 also keeps the chests
        // closed: class 3 reads flag 7 and class 5 reads flag 7 / 100 = 0, and after Reset(0) both
        // are armed, not done. A done flag would build class 4 or 6 and fail the class check.
        const std::unique_ptr<CEvent> event = events->CreateEvent(12, 34, row.number, 7, 5);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(ClassNumberOf(*event), row.number) << "registered with another class's factory";
        EXPECT_EQ(event->number, row.number);
        EXPECT_EQ(event->x, 12);
        EXPECT_EQ(event->y, 34);
        EXPECT_EQ(event->param, 7);
        EXPECT_EQ(event->markerSlot, 5);
        EXPECT_EQ(event->manager, events);
        EXPECT_EQ(event->system, world_->system.get());
        EXPECT_EQ(event->dungeon, world_->dungeon.get());
        // Rows without a battle link must leave the pointer null.
        EXPECT_EQ(event->battle, row.battleLink ? world_->battle.get() : nullptr);
        EXPECT_EQ(event->blocks, row.blocks);
        EXPECT_EQ(event->trigger, row.trigger);
        EXPECT_EQ(event->symbol, row.symbol);
    }
}

TEST_F(EventClassTest, NumbersWithoutAClassBuildNothingAndEveryOtherNumberItsClass) {
    int built = 0;
    // The range runs two numbers past each end. As the total must equal the class count, a class
    // numbered outside the range would make the sum fall short.
    for (int number = -2; number <= EVENT_NUMBER_LAST + 2; ++number) {
        const std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, number, 0, -1);
        EXPECT_EQ(event != nullptr, FindEventClass(number) != nullptr) << number;
        built += event ? 1 : 0;
    }
    EXPECT_EQ(built, EVENT_CLASS_COUNT);
    for (int number : {0, -1, 7, 8, 28, 100, 124, 146, 147, 160, 900, 909, 920, 922, 1000, 1024, 1041, 20000, 20001})
        EXPECT_EQ(FindEventClass(number), nullptr) << number;
}

// A few rows read straight from the class tables, against typing slips in the registry.
TEST_F(EventClassTest, RowsCarryTheirClassAttributes) {
    struct Case {
        int number, blocks, trigger, symbol;
        bool battle;
    };
    const Case cases[] = {
        {1, 0, 1, 3, false},     {4, 0, 0, 6, false},    {15, 1, 3, 15, false},   {20, 1, 3, 23, false},
        {26, 1, 3, 28, false},   {27, 0, 1, 0, false},   {901, 1, 0, 51, false},  {908, 1, 0, 58, false},
        {921, 1, 3, 0, false},   {101, 0, 1, 0, false},  {127, 0, 1, 1, false},   {141, 0, 1, 0, false},
        {142, 0, 1, 0, true},    {143, 0, 1, 1, true},   {144, 0, 1, 1, false},   {159, 0, 1, 1, true},
        {1025, 0, 1, 0, true},   {1026, 0, 1, 2, true},  {1032, 1, 3, 21, false}, {1033, 1, 3, 22, false},
        {1216, 1, 0, 62, false}, {2112, 0, 1, 1, true},  {3016, 0, 1, 1, false},  {5119, 1, 0, 62, false},
        {8015, 0, 1, 1, true},   {10312, 0, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const EventClassRow* row = FindEventClass(c.number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->blocks, c.blocks);
        EXPECT_EQ(row->trigger, c.trigger);
        EXPECT_EQ(row->symbol, c.symbol);
        EXPECT_EQ(row->battleLink, c.battle);
    }
    // The four groups do not overlap. The expected 25 is 1 to 27 without 7 and 8, the 9 is 901 to
    // 908 with 921, and the 56 is 101 to 159 without 124, 146 and 147. Adding a class means
    // raising its group's count as well.
    int generic = 0, obstacles = 0, town = 0, story = 0;
    for (const EventClassRow& row : EventClassRows()) {
        generic += row.number <= 100 ? 1 : 0;
        obstacles += row.number >= 901 && row.number <= 1000 ? 1 : 0;
        town += row.number >= 101 && row.number <= 159 ? 1 : 0;
        story += row.number >= 1001 ? 1 : 0;
    }
    EXPECT_EQ(generic, 25);
    EXPECT_EQ(obstacles, 9);
    EXPECT_EQ(town, 56);
    EXPECT_EQ(story, 107);
}

TEST_F(EventClassTest, ADoneChestBuildsItsOpenedFormUnderItsOwnNumber) {
    struct Case {
        int number, param, flag, value, classNumber;
    };
    // Number 3 uses its param as the flag index, number 5 its param divided by 100: 107301 gives
    // flag 1073, and 199 gives 1. The row with flag 10730 guards that divisor. Just the value 2
    // opens a chest, so 3 leaves it closed. In the last rows, flags 19999 and 0 are done to show
    // that an index outside the table is not pulled to the nearest end.
    const Case cases[] = {
        {3, 1285, 1285, 0, 3},
        {3, 1285, 1285, 1, 3},
        {3, 1285, 1285, 2, 4},
        {3, 1285, 1285, 3, 3},
        {5, 107301, 1073, 2, 6},
        {5, 107301, 1073, 1, 5},
        {5, 199, 1, 2, 6},
        {5, 107301, 107301 / 10, 2, 5},
        // A param beyond the flag table reads as a locked flag.
        {3, 20000, 19999, 2, 3},
        {3, -4, 0, 2, 3},
        {5, 2000000, 19999, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.number << " param " << c.param << " flag " << c.flag << "=" << c.value);
        // Each row starts from the flags of a new game, so a flag set by an earlier row cannot
        // open a later chest.
        events->Reset(0);
        events->flags[c.flag] = c.value;
        const std::unique_ptr<CEvent> event = events->CreateEvent(3, 4, c.number, c.param, 9);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(ClassNumberOf(*event), c.classNumber);
        // The opened form keeps the number it was asked for, while symbol and trigger come from
        // the opened class. Code that needs to know whether a chest is open therefore cannot go by
        // the number.
        EXPECT_EQ(event->number, c.number);
        EXPECT_EQ(event->param, c.param);
        EXPECT_EQ(event->markerSlot, 9);
        EXPECT_EQ(event->symbol, FindEventClass(c.classNumber)->symbol);
        EXPECT_EQ(event->trigger, FindEventClass(c.classNumber)->trigger);
    }
}

TEST_F(EventClassTest, ANewEventStartsEmptyAndMakesItsScreenCopiesOnFirstUse) {
    const std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, 101, 0, -1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->step, 0);
    EXPECT_EQ(event->frame, 0);
    EXPECT_EQ(event->textFrame, 0);
    EXPECT_EQ(event->currentLine, 0);
    EXPECT_EQ(event->previousSpeaker, 0);
    EXPECT_EQ(event->markerSlot, -1);
    for (const PortraitSlot& slot : event->portraits) {
        EXPECT_EQ(slot.id, 0);
        EXPECT_EQ(slot.enabled, 0);
        EXPECT_EQ(slot.prevId, 0);
    }
    for (int handle : event->images)
        EXPECT_EQ(handle, 0);
    for (int handle : event->sounds)
        EXPECT_EQ(handle, 0);

    const int capture = event->CaptureSurface();
    const int blurred = event->CaptureBlurSurface();
    EXPECT_GT(capture, 0);
    EXPECT_GT(blurred, 0);
    EXPECT_NE(capture, blurred);
    // A second call has to return the stored handle. Making a new surface each time would
    // overwrite the old handle and leak its image.
    EXPECT_EQ(event->CaptureSurface(), capture);
    EXPECT_EQ(event->CaptureBlurSurface(), blurred);
    EXPECT_EQ(event->images[EVENT_IMAGE_CAPTURE], capture);
    EXPECT_EQ(event->images[EVENT_IMAGE_CAPTURE_BLUR], blurred);
    int w = 0, h = 0;
    ASSERT_EQ(plat::GetImageSize(capture, &w, &h), 0);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);

    // The base Update changes nothing.
    CEvent& base = *event;
    // The qualified call bypasses virtual dispatch, so the base body runs and not the override of
    // class 101.
    EXPECT_EQ(base.CEvent::Update(), EVENT_CONTINUE);
    EXPECT_EQ(event->step, 0);
    EXPECT_EQ(event->frame, 0);
}

TEST_F(EventClassTest, DestroyingAnEventReleasesItsHandlesAndOnlyThePortraitsItLoaded) {
    CParty& party = *world_->party;
    auto portrait = [] { return SpeakerPortrait{plat::MakeScreen(4, 4, true), plat::MakeScreen(4, 4, true)}; };
    // The entry of speaker 100 is copied before anything runs, as the reference for showing at the
    // end that it was left alone.
    const SpeakerPortrait own = portrait(), other = portrait(), wenlo = party.speakerPortraits[100];
    party.speakerPortraits[201] = own;
    party.speakerPortraits[202] = other;

    std::unique_ptr<CEvent> running = events->CreateEvent(0, 0, 2112, 0, -1);
    std::unique_ptr<CEvent> marker = events->CreateEvent(5, 5, 1, 0, 0);
    ASSERT_NE(running, nullptr);
    ASSERT_NE(marker, nullptr);
    // Of the two portraits put in the table, just 201 is reported as loaded by this event. Speaker
    // 202 stays unreported to show that being in the table is not enough to be released.
    running->NotePortraitLoaded(201);
    // Speaker 100 and the playable characters belong to the party; numbers outside the table are ignored.
    running->NotePortraitLoaded(100);
    running->NotePortraitLoaded(5);
    running->NotePortraitLoaded(-1);
    running->NotePortraitLoaded(1000);
    const int image = plat::MakeScreen(4, 4, true);
    running->images[3] = image;
    const int capture = running->CaptureSurface();

    // A marker deleted mid-scene (a floor placed by the running event) leaves the running event's portraits alone.
    marker.reset();
    int w = 0, h = 0;
    EXPECT_EQ(party.speakerPortraits[201].standL, own.standL);
    // GetImageSize serves as a probe for life: 0 for an image that still exists, -1 for one that
    // was deleted.
    EXPECT_EQ(plat::GetImageSize(own.standL, &w, &h), 0);

    running.reset();
    // The table entry must be cleared along with the images, or a later scene would find a handle
    // to a deleted picture.
    EXPECT_EQ(party.speakerPortraits[201].standL, 0);
    EXPECT_EQ(party.speakerPortraits[201].rectL, 0);
    EXPECT_EQ(plat::GetImageSize(own.standL, &w, &h), -1);
    EXPECT_EQ(plat::GetImageSize(own.rectL, &w, &h), -1);
    EXPECT_EQ(plat::GetImageSize(image, &w, &h), -1);
    EXPECT_EQ(plat::GetImageSize(capture, &w, &h), -1);
    EXPECT_EQ(party.speakerPortraits[202].standL, other.standL);
    EXPECT_EQ(party.speakerPortraits[100].standL, wenlo.standL);
    EXPECT_EQ(party.speakerPortraits[100].rectL, wenlo.rectL);
    // No event took ownership of 202, so the test frees its images and clears the entry. The party
    // outlives this test and would otherwise keep dead handles.
    plat::DeleteImage(other.standL);
    plat::DeleteImage(other.rectL);
    party.speakerPortraits[202] = {};
}

} // namespace
