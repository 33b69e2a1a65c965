// Standing portraits (bottom-anchored, shifted by the character's offset, sliding in with a shadow) and the rows of
// resisted and weak elements.
#include "tests/party/PartyTestWorld.h"

#include "platform/plat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the log's own order, so drawn[0] is whatever was painted first. Draws sent to other
// targets are dropped here; a test that must see those too reads the whole log instead.
std::vector<plat::DrawLogEntry> Ops(const std::string& op) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : plat::GetDrawLog())
        if (e.op == op && e.target == plat::kBackScreen) out.push_back(e);
    return out;
}

// Gives each test fixed images and texts, a known shake and a deliberately unusual blend and tint,
// so a result can show whether a draw used the caller's state or set its own.
class PortraitPanels : public ::testing::Test {
protected:
    PortraitPanels() : world_("panels_portraits") {}

    void SetUp() override {
        plat::SetNoRaster(true);
        party = &world_.Party();
        sys = world_.World().system.get();
        // At 400 by 720 the centre sits 360 above the feet at scale 1. Any other character id has
        // no standing image from this fixture.
        for (int id : {1, 3, 5, 48, 99})
            world_.Record(id).portraits[PORTRAIT_STAND_L] = MakeImage(400, 720);
        // The odd height exposes the rounding: 721 / 2 gives 360, not 361.
        world_.Record(2).portraits[PORTRAIT_STAND_L] = MakeImage(300, 721);
        // Speakers are indexed by the id itself, with no subtraction of 100. The two loaded ones
        // are at the ends of the range, and 150 has a zero handle to act as a speaker without an
        // image.
        party->speakerPortraits[100].standL = MakeImage(200, 600);
        party->speakerPortraits[999].standL = MakeImage(200, 600);
        party->speakerPortraits[150].standL = 0;
        // One wider icon: each icon advances the row by its own width.
        for (int k = 10; k < 18; ++k)
            party->elemIcons[k] = MakeImage(k == 15 ? 70 : 48, 48);
        party->text.Set(68, u"P068");
        party->text.Set(115, u"P115");
        party->text.Set(116, u"P116");
        // Shaken draws land 3 to the right and 2 higher, which is the + 3 and - 2 in the expected
        // points.
        sys->shakeX = 3;
        sys->shakeY = -2;
        // These values differ from the reset state in ExpectEndState, so a panel that leaves them
        // in place cannot pass that check.
        plat::SetDrawBlendMode(plat::kBlendAlpha, 77);
        plat::SetDrawBright(1, 2, 3);
        // Logging starts last, after the images exist, and the log is cleared so that a test sees
        // only its own draws.
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        plat::SetNoRaster(false);
        for (int image : images_)
            plat::DeleteImage(image);
    }
    // The fixture owns the returned handle and deletes it in TearDown; tests must not delete it
    // themselves.
    int MakeImage(int w, int h) {
        const int image = plat::MakeScreen(w, h, true);
        EXPECT_GT(image, 0);
        images_.push_back(image);
        return image;
    }
    // For panels that set their own blend and tint: they must finish at mode 0, parameter 255 and
    // full brightness. The locals start at other values, so a getter that writes nothing fails
    // too.
    static void ExpectEndState() {
        int m = -1, p = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&m, &p);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ((std::vector<int>{m, p, r, g, b}), (std::vector<int>{0, 255, 255, 255, 255}));
    }

    partytest::PartyWorld world_;
    // Borrowed from world_ and set in SetUp; neither pointer may be deleted or used after the
    // fixture is gone.
    CParty* party = nullptr;
    CGameSystem* sys = nullptr;

private:
    std::vector<int> images_;
};

struct PortraitCase {
    const char* name;
    int id;
    double scale;
    int mirror;
    int centreX, centreY; // before the shake; x drawn at 960, bottom at 1080
};

class Portrait : public PortraitPanels, public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(Portrait, StandsOnItsBottomShiftedByItsOffset) {
    const PortraitCase& c = GetParam();
    party->DrawPortrait(960, 1080, c.id, c.scale, c.mirror);
    const auto drawn = Ops("DrawRotaGraph");
    ASSERT_EQ(drawn.size(), 1u);
    // The log holds the image's centre, so the y expected is 1080 minus half the scaled height,
    // and the shake is added last.
    EXPECT_EQ(drawn[0].ints, (std::vector<int>{c.centreX + 3, c.centreY - 2, 1, c.mirror}));
    EXPECT_EQ(drawn[0].reals, (std::vector<double>{c.scale, 0.0}));
    // The caller's blend and tint apply.
    EXPECT_EQ((std::vector<int>{drawn[0].blendMode, drawn[0].blendParam, drawn[0].r, drawn[0].g, drawn[0].b}),
              (std::vector<int>{plat::kBlendAlpha, 77, 1, 2, 3}));
}

// The offset is added unscaled: id 3 at 1.5 has a height of 1080 and a centre 540 above the
// bottom, yet still moves by 140. Ids 100 and 999 move by nothing.
const PortraitCase kPortraits[] = {
    {"NoOffset", 1, 1.0, 0, 960, 1080 - 360},
    {"OffsetKeptAtAnyScale", 3, 1.5, 1, 960 + 140, 1080 - 540},
    {"NegativeOffset", 5, 0.75, 0, 960 - 140, 1080 - 270},
    {"OddHeightTruncates", 2, 1.0, 0, 960, 1080 - 360},
    {"ScaledHeightTruncates", 48, 0.333, 0, 960 + 128, 1080 - 119}, // trunc(239.76) / 2
    {"LastCharacterSlot", 99, 1.0, 0, 960, 1080 - 360},
    {"Speaker", 100, 1.0, 1, 960, 1080 - 300},
    {"LastSpeaker", 999, 2.0, 0, 960, 1080 - 600},
};
INSTANTIATE_TEST_SUITE_P(Ids, Portrait, ::testing::ValuesIn(kPortraits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortraitPanels, UnknownIdsMissingImagesAndUnloadedSpeakersDrawNothing) {
    // Id 4 has no image, 150 has a zero handle, and the others fall outside both id ranges. The
    // whole log must stay empty, so even a shadow without its portrait would fail.
    for (int id : {-1, 0, 4, 150, 1000, 99999}) {
        party->DrawPortrait(960, 1080, id, 1.0, 0);
        party->DrawPortraitWithShadow(960, 1080, id, 1.0, 20, 0);
    }
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

struct ShadowCase {
    const char* name;
    int frame;
};

class PortraitShadow : public PortraitPanels, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(PortraitShadow, SlidesInFromTheLeftWithADarkCopyBehind) {
    const int frame = GetParam().frame;
    party->DrawPortraitWithShadow(1440, 1080, 3, 1.0, frame, 1);
    const auto drawn = Ops("DrawRotaGraph");
    ASSERT_EQ(drawn.size(), 2u);
    // Both copies start 200 left of their place, but the shadow travels 220 and the portrait 200.
    // At frame 12 the shadow is at 1440 + 220 - 200 + 140 = 1600 and the portrait at 1580.
    const int shadowX = 1440 + CGameSystem::Tween(220, 12, TWEEN_EASE_OUT, 2.0, frame) - 200 + 140;
    const int portraitX = 1440 + CGameSystem::Tween(200, 12, TWEEN_EASE_OUT, 4.0, frame) - 200 + 140;
    // The shadow has to be logged first or it would cover the portrait. It sits 10 lower and is
    // black at alpha 170.
    EXPECT_EQ(drawn[0].ints, (std::vector<int>{shadowX + 3, 720 + 10 - 2, 1, 1}));
    EXPECT_EQ((std::vector<int>{drawn[0].blendMode, drawn[0].blendParam, drawn[0].r, drawn[0].g, drawn[0].b}),
              (std::vector<int>{plat::kBlendAlpha, 170, 0, 0, 0}));
    EXPECT_EQ(drawn[1].ints, (std::vector<int>{portraitX + 3, 720 - 2, 1, 1}));
    EXPECT_EQ((std::vector<int>{drawn[1].blendMode, drawn[1].r, drawn[1].g, drawn[1].b}),
              (std::vector<int>{plat::kBlendNone, 255, 255, 255}));
    // The expected positions above use the same Tween as the panel, so these fixed end points are
    // what pins the curve, including for frames below 0 and past 12.
    if (frame <= 0) {
        EXPECT_EQ(shadowX, 1440 - 200 + 140);
        EXPECT_EQ(portraitX, 1440 - 200 + 140);
    }
    if (frame >= 12) {
        EXPECT_EQ(shadowX, 1440 + 140 + 20);
        EXPECT_EQ(portraitX, 1440 + 140);
    }
    ExpectEndState();
}

INSTANTIATE_TEST_SUITE_P(Frames, PortraitShadow,
                         ::testing::Values(ShadowCase{"Start", 0}, ShadowCase{"Midway", 5}, ShadowCase{"AtRest", 12},
                                           ShadowCase{"Later", 400}, ShadowCase{"Negative", -3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ElementCase {
    const char* name;
    int stats[8];
    std::vector<int> resisted, weak; // element numbers 0..7
};

class ElementRows : public PortraitPanels, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(ElementRows, ListResistedThenWeakElements) {
    const ElementCase& c = GetParam();
    CCharacter& record = world_.Record(7);
    for (int k = 0; k < 8; ++k)
        record.stats[STAT_ELEMENT_RESIST_FIRST + k] = c.stats[k];
    party->DrawElementAffinities(604, 132, 7);

    const int font = sys->fonts[FONT_EDGE_26];
    const auto width = [&](const char16_t* t) { return plat::GetStringWidth(t, font); };
    struct Want {
        std::u16string text; // empty for an icon
        int element;
        int x;
    };
    std::vector<Want> want;
    int cx = 604;
    // Builds the expected positions with a running x. Icons overlap by 8: after a label of width
    // L, element 0 is at 604 + L + 8, element 5 is 40 further on, and its own width of 70 then
    // adds 62. The closing 48 separates the two rows' contents, which share one line.
    const auto row = [&](const char16_t* label, const std::vector<int>& elements) {
        want.push_back({label, 0, cx});
        cx += width(label) + 8;
        for (int k : elements) {
            want.push_back({u"", k, cx});
            cx += (k == 5 ? 70 : 48) - 8;
        }
        if (elements.empty()) {
            want.push_back({u"P068", 0, cx});
            cx += width(u"P068");
        }
        cx += 48;
    };
    row(u"P115", c.resisted);
    row(u"P116", c.weak);

    // Texts and icons are compared as two separate sequences, so their order relative to each
    // other is not checked, only their positions.
    const auto strings = Ops("DrawString");
    const auto icons = Ops("DrawGraph");
    size_t s = 0, i = 0;
    for (const Want& w : want) {
        if (w.text.empty()) {
            ASSERT_LT(i, icons.size());
            EXPECT_EQ(icons[i].image, party->elemIcons[10 + w.element]);
            EXPECT_EQ(icons[i].ints, (std::vector<int>{w.x, 122, 1})); // not shaken
            ++i;
        } else {
            ASSERT_LT(s, strings.size());
            EXPECT_EQ(strings[s].text, w.text);
            const int colour = w.text == u"P068" ? 0x808080 : 0xFFFFFF;
            EXPECT_EQ((std::vector<int>{strings[s].ints[0], strings[s].ints[1], strings[s].ints[2]}),
                      (std::vector<int>{w.x, 132, colour}));
            ++s;
        }
    }
    // Catches surplus draws, which the loop over the wanted entries would not notice.
    EXPECT_EQ(s, strings.size());
    EXPECT_EQ(i, icons.size());
    ExpectEndState();
}

// The limits are 125 and up for resisted and 84 and down for weak; 85 to 124 appears in neither
// row. Zero and negative values count as weak.
const ElementCase kElements[] = {
    {"Thresholds", {125, 124, 84, 85, 100, 200, 0, 100}, {0, 5}, {2, 6}},
    {"AllNeutral", {85, 124, 100, 100, 100, 100, 100, 124}, {}, {}},
    {"OnlyResisted", {300, 300, 125, 100, 100, 100, 100, 100}, {0, 1, 2}, {}},
    {"OnlyWeak", {100, 100, 100, 100, 100, 100, 84, -50}, {}, {6, 7}},
};
INSTANTIATE_TEST_SUITE_P(Stats, ElementRows, ::testing::ValuesIn(kElements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortraitPanels, EveryIdAndOutOfRangeIdDrawWithoutFault) {
    // Here the id also serves as the shadow's frame, so frames 0 to 100 are covered as well.
    for (int id = 0; id <= 100; ++id) {
        party->DrawPortrait(960, 1080, id, 1.0, id % 2);
        party->DrawPortraitWithShadow(960, 1080, id, 0.5, id, 0);
        party->DrawElementAffinities(604, 132, id);
    }
    for (int id : {-1, 101, 1000, 99999, -2147483647 - 1, 2147483647}) {
        party->DrawPortrait(960, 1080, id, 1.0, 0);
        party->DrawPortraitWithShadow(960, 1080, id, 1.0, 2147483647, 0);
        party->DrawElementAffinities(604, 132, id);
    }
    // Coordinates at the edge of int with a scale of 1e9 make the scaled size far larger than an
    // int can hold. Only completion and the final draw state are checked.
    party->DrawPortraitWithShadow(2147483647, -2147483647, 1, 1e9, -2147483647, 1);
    ExpectEndState();
}

} // namespace
