// The formation map, the lineup strips of each type and the slot cursors.
#include "tests/party/PartyPanelFixture.h"

#include <algorithm>
#include <cmath>

namespace partypanel {
namespace {

class FormationPanelTest : public PartyPanelTest {
protected:
    static constexpr int kX = 12, kY = 592;

    // Filled boxes and outlines drawn since the log was cleared.
    static std::vector<plat::DrawLogEntry> Boxes(bool filled) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if ((e.ints[5] == 1) == filled) out.push_back(e);
        return out;
    }
    static int Colour(int r, int g, int b) { return static_cast<int>(plat::GetColour(r, g, b)); }

    // A point moved along the reserve column's slant, as the game moves it.
    static std::vector<int> Along(int x, int y, int distance) {
        CGameSystem::MovePolar(x, y, distance, 105);
        return {x, y};
    }
};

TEST_F(FormationPanelTest, MapShowsFilledSlotsBrightAndOutlinesTheCursor) {
    party->formation[0] = 1;
    party->DrawFormationMap(1752, 8, -1, kR, kG, kB, 255);
    const auto filled = Boxes(true);
    ASSERT_EQ(filled.size(), 13u);
    EXPECT_EQ(Head(filled[0], 5), (std::vector<int>{1752, 8, 1913, 78, Colour(0, 0, 0)}));
    EXPECT_EQ(filled[0].blendParam, 128);
    EXPECT_EQ(Head(filled[1], 4), (std::vector<int>{1758, 50, 1793, 72}));
    EXPECT_EQ(filled[1].blendParam, 255);
    EXPECT_EQ(Head(filled[2], 4), (std::vector<int>{1796, 50, 1831, 72}));
    EXPECT_EQ(filled[2].blendParam, 85);
    EXPECT_EQ(Head(filled[5], 4), (std::vector<int>{1758, 14, 1774, 47}));
    EXPECT_EQ(Head(filled[12], 4), (std::vector<int>{1891, 14, 1907, 47}));
    EXPECT_TRUE(Boxes(false).empty());

    // Half alpha halves every cell; the cursor cell gets three nested outlines in the theme colour.
    plat::ClearDrawLog();
    party->DrawFormationMap(1752, 8, 5, kR, kG, kB, 128);
    EXPECT_EQ(Boxes(true)[1].blendParam, 128);
    EXPECT_EQ(Boxes(true)[2].blendParam, 42);
    const auto outlines = Boxes(false);
    ASSERT_EQ(outlines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Head(outlines[k], 5), (std::vector<int>{1777 + k, 14 + k, 1793 - k, 47 - k, Colour(kR, kG, kB)}));
        EXPECT_EQ(outlines[k].blendParam, 128);
    }

    // The map sets no multiplier: a caller's tint reaches every cell and is still set afterwards.
    plat::ClearDrawLog();
    plat::SetDrawBright(40, 40, 40);
    party->DrawFormationMap(1752, 8, 5, kR, kG, kB, 255);
    for (const auto& e : Ops("DrawBox"))
        EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>{40, 40, 40}));
    int r = 0, g = 0, b = 0;
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{40, 40, 40}));
}

TEST_F(FormationPanelTest, LineupSlidesInFromTheLeftAndStartsInvisible) {
    int ids[12] = {1, 2, 0, 4, 5};
    for (int id : {1, 2, 4, 5})
        Member(id);
    party->DrawLineup(kX, kY, ids, kR, kG, kB, 0, 0);
    const auto backings = Boxes(true);
    ASSERT_EQ(backings.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Head(backings[i], 4), (std::vector<int>{kX + 108 * i - 240, kY, kX + 108 * i - 140, kY + 480}));
        EXPECT_EQ(backings[i].blendParam, 0);
    }

    // Four frames in: the first strip is part way, with its fades at 12, 16 and 25 per frame.
    plat::ClearDrawLog();
    party->DrawLineup(kX, kY, ids, kR, kG, kB, 4, 0);
    const int sx = kX - 240 + CGameSystem::Tween(240, 12, TWEEN_EASE_OUT, 3.0, 4);
    EXPECT_EQ(Boxes(true)[0].ints[0], sx);
    EXPECT_EQ(Boxes(true)[0].blendParam, 48);
    const auto shadow = At(Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT)), 0);
    EXPECT_EQ(Head(shadow, 4), (std::vector<int>{sx + 100, kY, sx + 108, kY + 480}));
    ExpectBlend(shadow, plat::kBlendAlpha, 64, 0, 0, 0);
    const auto portrait = At(Ops("DrawGraph", party->Character(1)->portraits[PORTRAIT_RECT_L]), 0);
    EXPECT_EQ(portrait.blendParam, 100);

    // Settled: front strips 108 apart, reserve strips in two rows of four to their right.
    plat::ClearDrawLog();
    party->DrawLineup(kX, kY, ids, kR, kG, kB, 100, 0);
    const auto settled = Boxes(true);
    EXPECT_EQ(Head(settled[3], 2), (std::vector<int>{kX + 324, kY}));
    EXPECT_EQ(Head(settled[4], 4), (std::vector<int>{kX + 432, kY - 1, kX + 532, kY + 239}));
    EXPECT_EQ(Head(settled[11], 2), (std::vector<int>{kX + 756, kY + 241}));
    const auto cut = At(Ops("DrawGraph", party->Character(5)->portraits[PORTRAIT_RECT_L_CUT]), 0);
    EXPECT_EQ(Head(cut, 2), (std::vector<int>{kX + 432, kY - 1}));
    // The empty strip draws no portrait, overlay or name.
    EXPECT_EQ(Ops("DrawExtendGraph", Image(IMG_GRADATION_W_DOWN)).size(), 3u);
    EXPECT_EQ(Ops("DrawStringVertical").size(), 4u);
}

// A reserve strip's backing, shadow and portrait follow its column (four frames after the front), its overlay and
// texts its place in the rows (one frame per strip), so the upper row's texts lead their strips by four frames.
TEST_F(FormationPanelTest, ReserveStripsTimeTheirBodiesByColumnAndTheirTextsByPlace) {
    int ids[12] = {0, 0, 0, 0, 0, 6, 0, 0, 0, 10};
    Member(6);
    Member(10);
    const struct {
        int frame, j, id;
        int body, text; // the strip's body and text timings
    } cases[] = {
        {6, 1, 6, 1, 5}, {6, 5, 10, 1, 1}, {10, 1, 6, 5, 9}, {10, 5, 10, 5, 5}, {3, 5, 10, -2, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " strip " << c.j);
        plat::ClearDrawLog();
        party->DrawLineup(kX, kY, ids, kR, kG, kB, c.frame, 1);
        const int sx = kX + 192 + 108 * (c.j % 4) + CGameSystem::Tween(240, 12, TWEEN_EASE_OUT, 3.0, c.body);
        const int sy = kY - 1 + 242 * (c.j / 4);
        const auto backing = At(Boxes(true), 4 + static_cast<size_t>(c.j));
        EXPECT_EQ(Head(backing, 4), (std::vector<int>{sx, sy, sx + 100, sy + 240}));
        EXPECT_EQ(backing.blendParam, std::clamp(12 * c.body, 0, 128));
        const auto shadow = At(Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT)), 4 + static_cast<size_t>(c.j));
        EXPECT_EQ(shadow.blendParam, std::clamp(16 * c.body, 0, 160));
        const auto portrait = At(Ops("DrawGraph", party->Character(c.id)->portraits[PORTRAIT_RECT_L_CUT]), 0);
        EXPECT_EQ(Head(portrait, 2), (std::vector<int>{sx, sy}));
        EXPECT_EQ(portrait.blendParam, std::clamp(25 * c.body, 0, 255));
        std::vector<plat::DrawLogEntry> overlay;
        for (const auto& e : Ops("DrawExtendGraph", Image(IMG_GRADATION_W_DOWN)))
            if (Head(e, 2) == std::vector<int>{sx, sy}) overlay.push_back(e);
        ExpectBlend(At(overlay, 0), plat::kBlendAdd, std::clamp(25 * c.text, 0, 128), kR, kG, kB);
        const std::u16string name = c.id == 6 ? u"N6" : u"N10";
        EXPECT_EQ(FindText(name).blendParam, std::clamp(25 * c.text, 0, 255));
    }
}

// The glow under a cursor pulses with the play clock: up by 9 a frame for half a second, then down again (the blend
// setter holds it at 255 around the top).
TEST_F(FormationPanelTest, CursorGlowPulsesOnceASecond) {
    const struct { int frameInSecond, pulse; } cases[] = {{0, 0}, {10, 90}, {28, 252}, {32, 252}, {45, 135}, {59, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameInSecond);
        sys->frameInSecond = c.frameInSecond;
        plat::ClearDrawLog();
        party->DrawSlotCursor(940, kR, kG, kB, 1, 0, 100, 0);
        ExpectBlend(At(Ops("DrawGraph", party->charaSDataBase), 0), plat::kBlendAdd, c.pulse, kR, kG, kB);
        plat::ClearDrawLog();
        party->DrawSlotCursor(940, kR, kG, kB, 6, 0, 100, 0);
        ExpectBlend(At(Ops("DrawModiGraph", Image(IMG_BOX_WHITE)), 0), plat::kBlendAdd, c.pulse, kR, kG, kB);
    }
}

TEST_F(FormationPanelTest, LevelLineupWritesTheLevelUpwardFromTheStripBottom) {
    int ids[12] = {1, 0, 0, 0, 5};
    Member(1, 12);
    Member(5, 7);
    party->DrawLineup(kX, kY, ids, kR, kG, kB, 100, 1);
    const auto front = FindText(u"P40 12");
    EXPECT_EQ(front.op, "DrawStringVertical");
    EXPECT_EQ(Head(front, 2), (std::vector<int>{kX - 3, kY + 474 - Width(u"P40 12", FONT_EDGE_26)}));
    ExpectBlend(front, plat::kBlendAlpha, 255, 255, 255, 255);
    EXPECT_EQ(Head(FindText(u"P40 7"), 2), (std::vector<int>{kX + 429, kY - 1 + 234 - Width(u"P40 7", FONT_EDGE_26)}));
    EXPECT_EQ(Head(FindText(u"N5"), 2), (std::vector<int>{kX + 500, kY + 1}));

    // Reserve strips are tinted only in this lineup type.
    const auto tint = Ops("DrawExtendGraph", Image(IMG_GRADATION_W_UP));
    ASSERT_EQ(tint.size(), 2u);
    EXPECT_EQ(Head(tint[1], 4), (std::vector<int>{kX + 432, kY + 159, kX + 532, kY + 239}));
    ExpectBlend(tint[1], plat::kBlendAdd, 128, kR, kG, kB);
}

TEST_F(FormationPanelTest, UpkeepLineupShowsTheTpAfterTheBattlesCost) {
    Member(1).tp = 40;
    Member(2).tp = 3;
    Member(5).tp = 40;
    CCharacter& rich = Member(6);
    rich.expRate = 100;
    rich.exp = 10000000; // some 250 levels' worth
    for (int slot : {0, 4}) {
        party->formation[slot] = slot == 0 ? 1 : 5;
        battle->CreatePartyUnit(slot, slot, 0, 0, 0);
    }
    battle->units[0]->hp = battle->units[0]->stats[STAT_MAX_HP];
    // Slot 1 has no unit (knocked out and removed): it pays 10.
    int ids[12] = {1, 2, 6, 0, 5};
    party->DrawLineup(kX, kY, ids, kR, kG, kB, 100, 2);

    const auto full = FindText(u"40 \u2192 39");
    EXPECT_EQ(Head(full, 3), (std::vector<int>{kX, kY + 452, Colour(200, 200, 200)}));
    EXPECT_EQ(full.image, Font(FONT_EDGE_26));
    EXPECT_TRUE(Drawn(u"3 \u2192 0"));
    // The reserve pays nothing and shows its TP alone.
    EXPECT_EQ(Head(FindText(u"40"), 2), (std::vector<int>{kX + 432, kY - 1 + 212}));
    const auto label = FindText(u"P12");
    EXPECT_EQ(Head(label, 3), (std::vector<int>{kX, kY + 438, Colour(170, 170, 170)}));
    EXPECT_EQ(label.image, Font(FONT_EDGE_14));

    // Level-ups the stored experience pays for, at most 99.
    const auto levels = FindText(u"+99P40");
    EXPECT_EQ(Head(levels, 2), (std::vector<int>{kX + 218, kY + 2}));
    ExpectBlend(levels, plat::kBlendAlpha, 255, kR, kG, kB);
    EXPECT_EQ(TextsEqual(u"+99P40").size(), 1u);
}

// The lineup of the victory screen promises what the write-back then takes, also for a member whose unit is gone or
// stands in another slot than its formation place.
TEST_F(FormationPanelTest, UpkeepLineupShowsWhatTheWriteBackTakes) {
    struct Case {
        const char* what;
        int place;     // formation slot of character 1
        int unitSlot;  // battle slot of its unit; -1: knocked out and removed
        int provision; // active provision item, 0 none
        const char16_t* shown;
        int64_t tpAfter;
    };
    const Case cases[] = {
        {"removed", 0, -1, 0, u"40 \u2192 30", 30},
        {"removed under provision 730", 0, -1, 730, u"40 \u2192 30", 30},
        {"removed under provision 727", 2, -1, 727, u"40 \u2192 30", 30},
        {"removed from the reserve", 6, -1, 0, u"40 \u2192 30", 30},
        {"in its own front slot", 1, 1, 730, u"40 \u2192 39", 39},
        {"returned into a reserve slot", 1, 5, 0, u"40", 40},
        {"returned into another front slot", 3, 0, 0, u"40 \u2192 39", 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        for (auto& unit : battle->units)
            unit.reset();
        std::fill(std::begin(world.dungeon->provisionEffects), std::end(world.dungeon->provisionEffects), 0);
        if (c.provision != 0) world.dungeon->provisionEffects[c.provision - 700] = 1;
        Member(1);
        party->formation[c.place] = 1;
        if (c.unitSlot >= 0) {
            // Built where the member stands, then moved, as a returning member's unit is made in the first free slot.
            party->formation[c.unitSlot] = 1;
            battle->CreatePartyUnit(c.unitSlot, c.unitSlot, 0, 0, 0);
            if (c.unitSlot != c.place) party->formation[c.unitSlot] = 0;
            ASSERT_TRUE(battle->units[c.unitSlot]);
            battle->units[c.unitSlot]->hp = battle->units[c.unitSlot]->stats[STAT_MAX_HP];
        }
        plat::ClearDrawLog();
        party->DrawLineup(kX, kY, party->formation, kR, kG, kB, 100, 2);
        EXPECT_TRUE(Drawn(c.shown));
        EXPECT_EQ(TextsEqual(c.shown).size(), 1u);
        battle->WriteBackParty(0);
        EXPECT_EQ(party->Character(1)->tp, c.tpAfter);
    }
}

TEST_F(FormationPanelTest, FrontCursorGrowsItsRingsOverTwelveFrames) {
    sys->frameInSecond = 10; // phase(60) = 10: pulse 90; phase(360) = 70
    party->DrawSlotCursor(940, kR, kG, kB, 2, 0, 0, 0);
    const auto glow = Ops("DrawGraph", party->charaSDataBase);
    ASSERT_EQ(glow.size(), 3u);
    EXPECT_EQ(Head(glow[2], 2), (std::vector<int>{932, 940}));
    ExpectBlend(glow[2], plat::kBlendAdd, 90, kR, kG, kB);
    auto rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2));
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(Head(rings[0], 2), (std::vector<int>{1200, 940}));
    EXPECT_DOUBLE_EQ(rings[0].reals[0], 0.0);
    EXPECT_DOUBLE_EQ(rings[1].reals[0], 3.0);
    EXPECT_EQ(rings[1].blendParam, 0);
    EXPECT_DOUBLE_EQ(rings[2].reals[0], 3.75);
    EXPECT_EQ(rings[2].blendParam, 0);

    plat::ClearDrawLog();
    party->DrawSlotCursor(940, kR, kG, kB, 2, 30, 100, 0);
    rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2));
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_DOUBLE_EQ(rings[0].reals[0], 1.0);
    EXPECT_NEAR(rings[0].reals[1], 30 * kDegree, 1e-9);
    ExpectBlend(rings[0], plat::kBlendNone, 255, kR, kG, kB);
    EXPECT_DOUBLE_EQ(rings[1].reals[0], 1.25);
    EXPECT_NEAR(rings[1].reals[1], 100 * kDegree, 1e-9);
    EXPECT_EQ(rings[1].blendParam, 128);
    EXPECT_DOUBLE_EQ(rings[2].reals[0], 1.5625);
    EXPECT_NEAR(rings[2].reals[1], -100 * kDegree, 1e-9);
    EXPECT_EQ(rings[2].blendParam, 85);
}

TEST_F(FormationPanelTest, ReserveCursorFollowsTheCardColumnAndTheSlotScreenLayout) {
    const struct { int layout, bandY, dx; } cases[] = {{0, 0, 0}, {1, 360, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        plat::ClearDrawLog();
        party->DrawSlotCursor(940, kR, kG, kB, 5, 0, 100, c.layout);
        const auto band = At(Ops("DrawModiGraph", Image(IMG_BOX_WHITE)), 0);
        EXPECT_EQ(Head(band, 4), (std::vector<int>{824, c.bandY, 984, c.bandY}));
        EXPECT_EQ(Head(band, 6)[5] - c.bandY, static_cast<int>(1120 * std::sin(105 * kDegree)));
        const auto rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2));
        ASSERT_EQ(rings.size(), 3u);
        std::vector<int> centre = Along(904, 0, 630);
        centre[0] += c.dx;
        EXPECT_EQ(Head(rings[0], 2), centre);
        EXPECT_DOUBLE_EQ(rings[0].reals[0], 1.0 / 1.5);
    }
}

TEST_F(FormationPanelTest, ScaledCursorScalesEveryRingAndHoldsItsAngle) {
    party->DrawSlotCursorScaled(940, 255 - kR, 255 - kG, 255 - kB, 1, 1.09, 100, 0);
    const auto rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2));
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(Head(rings[0], 2), (std::vector<int>{750, 940}));
    EXPECT_DOUBLE_EQ(rings[0].reals[0], 1.09);
    EXPECT_DOUBLE_EQ(rings[0].reals[1], 0.0);
    EXPECT_DOUBLE_EQ(rings[1].reals[0], 1.25 * 1.09);
    ExpectBlend(rings[1], plat::kBlendAdd, 128, 255 - kR, 255 - kG, 255 - kB);

    plat::ClearDrawLog();
    party->DrawSlotCursorScaled(940, kR, kG, kB, 8, 1.09, 100, 0);
    EXPECT_NEAR(At(Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2)), 0).reals[0], 1.09 / 1.5, 1e-12);

    for (int slot : {-1, 12}) {
        plat::ClearDrawLog();
        party->DrawSlotCursor(940, kR, kG, kB, slot, 0, 100, 0);
        party->DrawSlotCursorScaled(940, kR, kG, kB, slot, 1.09, 100, 0);
        EXPECT_TRUE(plat::GetDrawLog().empty()) << slot;
    }
}

} // namespace
} // namespace partypanel
