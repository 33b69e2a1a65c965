// The back-row cards in their layouts and animations, and the roster grid with its rows, purposes and cursor.
#include "tests/party/PartyPanelFixture.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace partypanel {
namespace {

// Works on the logged draws of the shared party fixture. Cards are checked along their slant with
// Along, the grid with plain cell arithmetic.
class RosterPanelTest : public PartyPanelTest {
protected:
    // The log stores colours as int, so the cast lets them be compared inside the same int
    // vectors.
    static int Colour(int r, int g, int b) { return static_cast<int>(plat::GetColour(r, g, b)); }

    // p moved by each distance in turn along the cards' slant, as the cards move their points.
    static std::vector<int> Along(int x, int y, std::initializer_list<int> distances) {
        // Each step starts from the whole-number point the last one left, so {480, 32} may round
        // differently from {512}. List the distances in the same steps as the cards take them.
        for (int d : distances)
            CGameSystem::MovePolar(x, y, d, 105);
        return {x, y};
    }
    // Slanted bands of one image, in order.
    std::vector<plat::DrawLogEntry> Bands(int image) const { return Ops("DrawModiGraph", image); }
    // Characters 5 and 6 in reserve slots 4 (even) and 5 (odd); slot 6 and the rest empty.
    void FillReserve() {
        // The two members differ on purpose: one has half its HP, the other more than its maximum,
        // and their slots have different parity, so both text arrangements and the bar's cap are
        // exercised.
        Member(5, 12, 100, 200);
        Member(6, 8, 300, 200);
        party->formation[4] = 5;
        party->formation[5] = 6;
    }
};

TEST_F(RosterPanelTest, FullCardsAlternateTheirTextBlocksAndShowCappedBars) {
    FillReserve();
    // The last three arguments are the layout or animation, its frame, and the source: 0 reads the
    // formation, 1 the battle's units.
    party->DrawBackRowCards(660, 0, kR, kG, kB, 1, 0, 0);

    // Every slot gets its background band; only occupied ones a portrait.
    const auto boxes = Bands(Image(IMG_BOX_WHITE));
    // Eight slots give one background band each, and each of the two occupied cards adds three
    // more bands of the same image.
    ASSERT_EQ(boxes.size(), 8u + 2 * 3);
    // A card's top edge is 160 wide, and the next card starts at 824, which leaves a gap of 4.
    EXPECT_EQ(Head(boxes[0], 4), (std::vector<int>{660, 0, 820, 0}));
    ExpectBlend(boxes[0], plat::kBlendAdd, 32, kR, kG, kB);
    // The portrait image starts 289 left of the card's corner: 660 - 289 = 371.
    const auto trapez = At(Ops("DrawGraph", party->Character(5)->portraits[PORTRAIT_TRAPEZ]), 0);
    EXPECT_EQ(Head(trapez, 2), (std::vector<int>{371, 0}));
    ExpectBlend(trapez, plat::kBlendNone, 255, 255, 255, 255);

    // Shading: dark low half, tinted multiply, theme glow at the top.
    const auto up = Bands(Image(IMG_GRADATION_W_UP));
    EXPECT_EQ(Head(up[0], 2), Along(660, 0, {560}));
    ExpectBlend(up[0], plat::kBlendAlpha, 255, 0, 0, 0);
    ExpectBlend(up[1], plat::kBlendMul, 255, kR / 2, kG / 2, kB / 2);

    // Even slot: halftone at 630, texts from 480. Odd slot: halftone at 430, texts from 630.
    const auto down = At(Bands(party->halfToneDown), 0);
    EXPECT_EQ(Head(down, 2), Along(660, 0, {630}));
    ExpectBlend(down, plat::kBlendAdd, 100, kR, kG, kB);
    EXPECT_EQ(Head(At(Bands(party->halfToneUp), 0), 2), Along(824, 0, {430}));
    EXPECT_EQ(Head(FindText(u"P40 12"), 2), Along(660, 0, {480}));
    EXPECT_EQ(Head(FindText(u"P40 8"), 2), Along(824, 0, {630}));
    const auto name = FindText(u"N5");
    EXPECT_EQ(Head(name, 2), Along(660, 0, {480, 32}));
    EXPECT_EQ(name.image, Font(FONT_EDGE_36));
    // Level, name band and name keep the halftone's tinted additive blend.
    ExpectBlend(FindText(u"P40 12"), plat::kBlendAdd, 100, kR, kG, kB);
    ExpectBlend(At(Bands(Image(IMG_GRADATION_W_RIGHT)), 0), plat::kBlendAdd, 100, kR, kG, kB);
    ExpectBlend(name, plat::kBlendAdd, 100, kR, kG, kB);

    // HP 100/200 fills half of 160; 300/200 is capped at 160. Values end short of the bar by the font difference.
    const auto bars = Bands(Image(IMG_GRADATION_W_LEFT));
    // Three bars per occupied card, in card order, so bars[0] is character 5's HP and bars[3]
    // character 6's.
    ASSERT_EQ(bars.size(), 6u);
    const auto hp = Along(660, 0, {480, 32, 24, 24});
    EXPECT_EQ(Head(bars[0], 2), Along(hp[0], hp[1], {10}));
    // The first and third ints are the ends of the band's top edge, so their difference is the
    // filled length: 160 * 100 / 200 = 80.
    EXPECT_EQ(bars[0].ints[2] - bars[0].ints[0], 80);
    ExpectBlend(bars[0], plat::kBlendAdd, 255, 255, 85, 85);
    EXPECT_EQ(bars[3].ints[2] - bars[3].ints[0], 160);
    const auto label = FindText(u"P10");
    EXPECT_EQ(Head(label, 3), (std::vector<int>{hp[0], hp[1], Colour(255, 128, 128)}));
    // Labels and values are drawn unblended under their bar's tint.
    ExpectBlend(label, plat::kBlendNone, 255, 255, 85, 85);
    ExpectBlend(FindText(u"P12"), plat::kBlendNone, 255, 128, 128, 128);
    // Values are right-aligned to the bar's 160 by subtracting the measured text width, so a
    // change of font moves their start.
    EXPECT_EQ(Head(FindText(u"100"), 2), (std::vector<int>{hp[0] + 160 - Width(u"100", FONT_EDGE_26), hp[1]}));
    // Two further steps of 24 lead from the HP line to this one.
    const auto tp = Along(660, 0, {480, 32, 24, 24, 24, 24});
    EXPECT_EQ(Head(At(TextsEqual(u"40"), 0), 3),
              (std::vector<int>{tp[0] + 160 - Width(u"40", FONT_EDGE_26) - 3, tp[1], Colour(170, 170, 170)}));
}

TEST_F(RosterPanelTest, SlideInMovesTheBandsWhileTextsStandStill) {
    FillReserve();
    party->DrawBackRowCards(660, 0, kR, kG, kB, 0, 3, 0);
    // The tween runs from 0 to 1160 over 10 frames. Taking 1160 off makes the distance start far
    // back along the slant and reach 0 when the card is in place.
    const int d = CGameSystem::Tween(1160, 10, TWEEN_EASE_OUT, 3.0, 3) - 1160;
    const auto p = Along(660, 0, {d});
    EXPECT_EQ(Head(At(Bands(Image(IMG_BOX_WHITE)), 0), 2), p);
    // The portrait keeps its 289 offset from the moving corner, so it travels with its band.
    EXPECT_EQ(Head(At(Ops("DrawGraph", party->Character(5)->portraits[PORTRAIT_TRAPEZ]), 0), 2),
              (std::vector<int>{p[0] - 289, p[1]}));
    const auto shade = At(Bands(Image(IMG_GRADATION_W_UP)), 0);
    EXPECT_EQ(Head(shade, 2), Along(p[0], p[1], {560}));
    EXPECT_EQ(shade.blendParam, 54);
    // Halftone and text are measured from the resting corner, not from p, because they do not take
    // part in the slide.
    EXPECT_EQ(Head(At(Bands(party->halfToneDown), 0), 2), Along(660, 0, {630}));
    EXPECT_EQ(Head(FindText(u"P40 12"), 2), Along(660, 0, {480}));

    // Sliding out leaves the same way; the second card runs one frame behind.
    plat::ClearDrawLog();
    // With no members the white box image is used for backgrounds alone, so index 1 is the second
    // card and not a bar of the first.
    party->formation[4] = party->formation[5] = 0; // backgrounds only
    party->DrawBackRowCards(660, 0, kR, kG, kB, 2, 3, 0);
    const auto out = Bands(Image(IMG_BOX_WHITE));
    // The distance is negative here too, growing from 0 to -1160, so the cards go back to the side
    // they came from. The second card's tween is given frame 2 when the first has 3.
    EXPECT_EQ(Head(At(out, 0), 2), Along(660, 0, {-CGameSystem::Tween(1160, 10, TWEEN_EASE_IN, 3.0, 3)}));
    EXPECT_EQ(Head(At(out, 1), 2), Along(824, 0, {-CGameSystem::Tween(1160, 10, TWEEN_EASE_IN, 3.0, 2)}));
}

TEST_F(RosterPanelTest, CompactAndPortraitOnlyLayoutsDropTheBars) {
    FillReserve();
    // Layout 10 is the compact one: level at 4, band at 26 and name at 28 along the slant, with a
    // smaller font for the level.
    party->DrawBackRowCards(660, 360, kR, kG, kB, 10, 0, 0);
    EXPECT_TRUE(Bands(Image(IMG_GRADATION_W_LEFT)).empty());
    const auto level = FindText(u"P40 12");
    EXPECT_EQ(Head(level, 2), Along(660, 360, {4}));
    EXPECT_EQ(level.image, Font(FONT_EDGE_20));
    EXPECT_EQ(Head(FindText(u"N5"), 2), Along(660, 360, {28}));
    const auto band = At(Bands(Image(IMG_GRADATION_W_RIGHT)), 0);
    EXPECT_EQ(Head(band, 2), Along(660, 360, {26}));
    ExpectBlend(band, plat::kBlendAdd, 100, 255, 255, 255);
    // Both texts keep the band's blend.
    ExpectBlend(level, plat::kBlendAdd, 100, 255, 255, 255);
    ExpectBlend(FindText(u"N5"), plat::kBlendAdd, 100, 255, 255, 255);
    // Outside the full layout the background is a plain band at alpha 100 and additive 50.
    const auto background = Bands(Image(IMG_BOX_WHITE));
    ExpectBlend(At(background, 0), plat::kBlendAlpha, 100, kR, kG, kB);
    ExpectBlend(At(background, 1), plat::kBlendAdd, 50, kR, kG, kB);

    plat::ClearDrawLog();
    // Layout 21 leaves only the portraits and their shading, one downward gradient for each of the
    // two occupied cards.
    party->DrawBackRowCards(660, 0, kR, kG, kB, 21, 0, 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Ops("DrawGraph", party->Character(6)->portraits[PORTRAIT_TRAPEZ]).size(), 1u);
    EXPECT_EQ(Bands(Image(IMG_GRADATION_W_DOWN)).size(), 2u);
}

TEST_F(RosterPanelTest, BattleSourceReadsTheUnitsOfTheReserveSlots) {
    FillReserve();
    battle->CreatePartyUnit(4, 4, 0, 0, 0);
    // Level 3 and HP 7 differ from the character's own 12 and 100, so the texts found below can
    // only come from the unit.
    battle->units[4]->level = 3;
    battle->units[4]->hp = 7;
    party->formation[5] = 0; // the battle's units decide, not the formation
    battle->CreatePartyUnit(5, 4, 0, 0, 0);
    // The formation slot is empty by now, so the id is set on the unit itself; finding N6 then
    // proves that the unit was read.
    battle->units[5]->unitId = 6;
    party->DrawBackRowCards(660, 0, kR, kG, kB, 1, 0, 1);
    EXPECT_TRUE(Drawn(u"P40 3"));
    EXPECT_TRUE(Drawn(u"7"));
    EXPECT_TRUE(Drawn(u"N6"));
    // From the battle source the first shading band starts at the card's corner in the theme
    // colour at alpha 100, instead of the dark band 560 further along.
    const auto first = Bands(Image(IMG_GRADATION_W_UP));
    ExpectBlend(At(first, 0), plat::kBlendAlpha, 100, kR, kG, kB);
    EXPECT_EQ(Head(At(first, 0), 2), (std::vector<int>{660, 0}));
}

TEST_F(RosterPanelTest, GridRowsFollowTheHighestJoinedId) {
    // Twelve ids fill a row, so the layout changes at 25 and 37. Every layout fits the 1080
    // screen: 92 + 2 * 480 + 16 ends at 1068, 192 + 3 * 240 + 2 * 32 at 976, and 92 + 4 * 240 + 3
    // * 8 at 1076.
    const struct {
        int highest, rows, height, top, gap;
    } cases[] = {{1, 2, 480, 92, 16},   {24, 2, 480, 92, 16}, {25, 3, 240, 192, 32},
                 {36, 3, 240, 192, 32}, {37, 4, 240, 92, 8},  {48, 4, 240, 92, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        plat::ClearDrawLog();
        // Members of earlier cases have to go, or a lower id would be drawn first and the portrait
        // at index 0 would not be this case's.
        std::fill(std::begin(party->joined), std::end(party->joined), 0);
        Member(c.highest);
        party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, 0);
        std::vector<plat::DrawLogEntry> cells;
        // The backdrop is the box that starts at y 0; leaving it out keeps just the cells.
        for (const auto& e : Ops("DrawBox"))
            if (e.ints[1] != 0) cells.push_back(e);
        // Cells are drawn for the whole grid whether or not their character has joined.
        ASSERT_EQ(cells.size(), static_cast<size_t>(12 * c.rows));
        EXPECT_EQ(Head(cells[0], 4), (std::vector<int>{32, c.top, 132, c.top + c.height}));
        // Index 13 is column 1 of row 1, so it checks both steps at once: 32 + 108 = 140 across,
        // and one height plus one gap down.
        EXPECT_EQ(Head(cells[13], 2), (std::vector<int>{140, c.top + c.height + c.gap}));
        EXPECT_EQ(cells[0].blendParam, 128);
        // Cells count from 0 and ids from 1. Id 37 gives i = 36, so column 0 and row 3, at x 32
        // and y 92 + 3 * 248 = 836.
        const int i = c.highest - 1;
        const auto portrait = At(Ops("DrawGraph"), 0);
        // Only the two-row grid has cells tall enough for the full portrait; the 240 high cells
        // use the cut one.
        EXPECT_EQ(portrait.image,
                  party->Character(c.highest)->portraits[c.rows == 2 ? PORTRAIT_RECT_L : PORTRAIT_RECT_L_CUT]);
        EXPECT_EQ(Head(portrait, 2),
                  (std::vector<int>{16 + 108 * (i % 12) + 16, c.top + (i / 12) * (c.height + c.gap)}));
    }

    // The backdrop opens over 16 frames with shaded edges.
    const auto backdrop = At(Ops("DrawBox"), 0);
    // The width of 1320 is twelve columns of 108 plus 24, which leaves a margin of 16 on both
    // sides of the cells.
    EXPECT_EQ(Head(backdrop, 4), (std::vector<int>{16, 0, 1336, 1080}));
    const auto edge = At(Ops("DrawExtendGraph", Image(IMG_GRADATION_RIGHT)), 0);
    EXPECT_EQ(Head(edge, 4), (std::vector<int>{1336, 0, 1348, 1080}));
    ExpectBlend(edge, plat::kBlendMul, 80, 0, 0, 0);
}

TEST_F(RosterPanelTest, PurposesGreyTheCharactersThatDoNotQualify) {
    // Each case sits on or beside a limit: level below 2, grade 5, 10 uses of a stat item and 12
    // of a skill item grey the character, while 9 uses do not. Purposes 807 to 816 map to
    // statItemUses 0 to 9 by subtracting 807. A bond of 999 is not greyed.
    const struct {
        int purpose;
        std::function<void(CCharacter&, CTown&)> set;
        bool greyed;
    } cases[] = {
        {0, [](CCharacter& c, CTown&) { c.level = 1; }, false},
        {1, [](CCharacter&, CTown& t) { t.affordableLevels[1] = 0; }, true},
        {1, [](CCharacter&, CTown& t) { t.affordableLevels[1] = 3; }, false},
        {3, [](CCharacter& c, CTown&) { c.level = 1; }, true},
        {3, [](CCharacter& c, CTown&) { c.level = 2; }, false},
        {806, [](CCharacter& c, CTown&) { c.level = 1; }, false},
        {6, [](CCharacter& c, CTown&) { c.weaponGrade = 5; }, true},
        {807, [](CCharacter& c, CTown&) { c.statItemUses[0] = 10; }, true},
        {816, [](CCharacter& c, CTown&) { c.statItemUses[9] = 9; }, false},
        {817, [](CCharacter& c, CTown&) { c.skillItemUses = 12; }, true},
        {818, [](CCharacter& c, CTown&) { c.bond = 999; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purpose);
        plat::ClearDrawLog();
        CCharacter& record = Member(1);
        c.set(record, *town);
        party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, c.purpose);
        // Looked up by image handle, so the check does not depend on how many other images the
        // grid draws.
        const auto portrait = At(Ops("DrawGraph", record.portraits[PORTRAIT_RECT_L]), 0);
        const int bright = c.greyed ? 85 : 255;
        ExpectBlend(portrait, plat::kBlendAlpha, 255, bright, bright, bright);
        const auto name = FindText(u"N1");
        // The name's own colour is halfway between the theme and white and stays the same when
        // greyed; only the brightness applied on top of it changes.
        EXPECT_EQ(Head(name, 3), (std::vector<int>{98, 96, Colour((kR + 255) / 2, (kG + 255) / 2, (kB + 255) / 2)}));
        EXPECT_EQ(name.r, bright);
    }
}

TEST_F(RosterPanelTest, PurposeBandsShowTheirValuesAtTheCellBottom) {
    CCharacter& c = Member(1, 1);
    town->affordableLevels[1] = 0;
    c.statItemUses[2] = 10;
    c.bond = 77;
    c.weaponGrade = 5;
    // Cell 0 starts at 92 and is 480 high in the two-row layout, so bands are measured up from
    // 572.
    const int bottom = 92 + 480;

    party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, 1);
    const auto levels = FindText(u"+0P40");
    EXPECT_EQ(Head(levels, 2), (std::vector<int>{34, bottom - 32}));
    ExpectBlend(levels, plat::kBlendAlpha, 128, 128, 128, 128);
    // Index 2 holds only because a cell is finished, band included, before the next cell's box is
    // drawn.
    const auto box = At(Ops("DrawBox"), 2); // backdrop, cell, then the band
    EXPECT_EQ(Head(box, 5), (std::vector<int>{32, bottom - 36, 132, bottom, Colour(kR, kG, kB)}));

    plat::ClearDrawLog();
    // Purpose 809 reads statItemUses[809 - 807], the entry set to 10 above.
    party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, 809);
    EXPECT_EQ(Head(FindText(u"T77"), 2), (std::vector<int>{32, bottom - 26}));
    const auto uses = FindText(u"10");
    // The count follows the measured label with a gap of 2, so its x moves with the label's text.
    EXPECT_EQ(Head(uses, 2), (std::vector<int>{32 + Width(u"T77", FONT_EDGE_20) + 2, bottom - 30}));
    ExpectBlend(uses, plat::kBlendNone, 255, kR, kG, kB);

    plat::ClearDrawLog();
    party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, 818);
    EXPECT_EQ(Head(FindText(u"P49"), 2), (std::vector<int>{32, bottom - 52}));
    EXPECT_EQ(Head(FindText(u"77"), 2), (std::vector<int>{40, bottom - 32}));

    // The highest grade can never be raised: greyed and marked.
    plat::ClearDrawLog();
    // Switched just before the last draw, so the bands above are checked under the language the
    // fixture starts with.
    sys->language = LANG_ENGLISH;
    party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, 6);
    const auto mark = FindText(u"P97");
    EXPECT_EQ(mark.op, "DrawStringVertical");
    EXPECT_EQ(Head(mark, 3), (std::vector<int>{32, 96, Colour(150, 0, 0)}));
    EXPECT_EQ(mark.image, Font(FONT_EDGE_20));
    EXPECT_EQ(Head(FindText(u"G"), 2), (std::vector<int>{32, bottom - 24}));
    // The digit follows the measured G and sits 5 higher than it.
    EXPECT_EQ(Head(FindText(u"5"), 2), (std::vector<int>{32 + Width(u"G", FONT_EDGE_20), bottom - 29}));
}

TEST_F(RosterPanelTest, GrowthAndLevelBandsDimWhatTheirPurposeDims) {
    const int bottom = 92 + 480;
    CCharacter& c = Member(1, 1);
    // Zeros are mixed with other shares so that dimming is checked line by line and not for the
    // band as a whole.
    const int alloc[6] = {40, 0, 25, 0, 35, 0};
    std::copy(std::begin(alloc), std::end(alloc), c.growthAlloc);
    party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, 2);
    EXPECT_EQ(Head(At(Ops("DrawBox"), 2), 5), (std::vector<int>{32, bottom - 90, 132, bottom, Colour(kR, kG, kB)}));
    const std::u16string labels[6] = {u"P10", u"P13", u"P14", u"P15", u"P16", u"P17"};
    std::vector<plat::DrawLogEntry> lines;
    // The growth lines are picked out by their font; label and value alternate, so line j has its
    // label at 2 * j and its value at 2 * j + 1.
    for (const auto& e : Texts())
        if (e.image == Font(FONT_EDGE_14)) lines.push_back(e);
    ASSERT_EQ(lines.size(), 12u);
    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        // A share of zero is dimmed through its text colour alone; blend and brightness stay full,
        // unlike the level band below.
        const int colour = alloc[j] == 0 ? Colour(128, 128, 128) : Colour(255, 255, 255);
        EXPECT_EQ(lines[2 * j].text, labels[j]);
        // Lines are 14 apart, from bottom - 88 to bottom - 18, inside a band 90 high.
        EXPECT_EQ(Head(lines[2 * j], 3), (std::vector<int>{34, bottom - 88 + 14 * j, colour}));
        EXPECT_EQ(lines[2 * j + 1].text, U(std::to_string(alloc[j]) + "%"));
        EXPECT_EQ(Head(lines[2 * j + 1], 3), (std::vector<int>{74, bottom - 88 + 14 * j, colour}));
        ExpectBlend(lines[2 * j + 1], plat::kBlendAlpha, 255, 255, 255, 255);
    }

    // The level band dims below level 2 for the reset item too, never for purpose 4.
    const struct {
        int purpose, level;
        bool dim;
    } cases[] = {{3, 1, true}, {3, 2, false}, {806, 1, true}, {806, 2, false}, {4, 1, false}};
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "purpose " << t.purpose << " level " << t.level);
        plat::ClearDrawLog();
        // c refers to the record the grid draws from, so the new level shows in the next draw.
        c.level = t.level;
        party->DrawRosterGrid(16, 44, -10, 0, kR, kG, kB, 100, t.purpose);
        const auto level = FindText(U("P40 " + std::to_string(t.level)));
        EXPECT_EQ(Head(level, 2), (std::vector<int>{34, bottom - 32}));
        EXPECT_EQ(level.image, Font(FONT_EDGE_26));
        // Dimming lowers both the alpha and the brightness to 128.
        const int bright = t.dim ? 128 : 255;
        ExpectBlend(level, plat::kBlendAlpha, t.dim ? 128 : 255, bright, bright, bright);
    }
}

TEST_F(RosterPanelTest, FormationMarksSetApartTheMemberBeingPlaced) {
    Member(1);
    Member(2);
    Member(3);
    party->formation[0] = 1;
    party->formation[7] = 2;
    // Cell 0 is character 1, which makes it the member being placed; character 2 is merely in the
    // formation.
    town->rosterCursor = 0;
    party->DrawRosterGrid(16, 44, 0, 0, kR, kG, kB, 100, 5);
    const int bottom = 92 + 480;
    const auto placing = FindText(u"P109");
    // The measured width is taken off y, not x, so a longer text starts higher in the cell. The
    // member being placed gets the inverse of the theme colour and a margin of 8, the others the
    // theme colour and 4.
    EXPECT_EQ(Head(placing, 3),
              (std::vector<int>{34, bottom - Width(u"P109", FONT_EDGE_26) - 8, Colour(255 - kR, 255 - kG, 255 - kB)}));
    const auto others = TextsEqual(u"P110");
    ASSERT_EQ(others.size(), 1u); // character 2 only: character 3 is not in the formation
    EXPECT_EQ(Head(others[0], 3),
              (std::vector<int>{138, bottom - Width(u"P110", FONT_EDGE_26) - 4, Colour(kR, kG, kB)}));
    // Both marks are drawn unblended under the glow's tint.
    ExpectBlend(placing, plat::kBlendNone, 255, kR, kG, kB);
    ExpectBlend(others[0], plat::kBlendNone, 255, kR, kG, kB);
    const auto glow = Ops("DrawExtendGraph", Image(IMG_GRADATION_W_UP));
    // One glow for each marked character. The second covers all of cell 1, from 32 + 108 = 140 to
    // 240.
    ASSERT_EQ(glow.size(), 2u);
    EXPECT_EQ(Head(glow[1], 4), (std::vector<int>{140, 92, 240, bottom}));
    ExpectBlend(glow[1], plat::kBlendAdd, 255, kR, kG, kB);
}

TEST_F(RosterPanelTest, CursorOutlinesItsCellEvenWhenNobodyHasJoined) {
    // Id 30 is here only to select the three-row layout. The cursor's cell 13 belongs to id 14,
    // who has not joined.
    Member(30);
    party->DrawRosterGrid(16, 44, 13, 10, kR, kG, kB, 100, 0);
    // Cell 13: column 1, row 1 of three rows of 240.
    const int cx = 140, cy = 192 + 272;
    std::vector<plat::DrawLogEntry> outlines;
    // The sixth int is 0 for a box drawn as an outline, which separates the cursor from the filled
    // cells and bands.
    for (const auto& e : Ops("DrawBox"))
        if (e.ints[5] == 0) outlines.push_back(e);
    ASSERT_EQ(outlines.size(), 4u);
    // Four outlines, each one pixel further in, together make a border 4 thick.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Head(outlines[k], 5),
                  (std::vector<int>{cx + k, cy + k, cx + 100 - k, cy + 240 - k, Colour(kR, kG, kB)}));
    EXPECT_EQ(outlines[0].blendParam, 255);
    // Starts as the missing entry, so the checks below fail if no additive box was drawn.
    plat::DrawLogEntry fill = Missing();
    for (const auto& e : Ops("DrawBox"))
        if (e.blendMode == plat::kBlendAdd) fill = e;
    // The fill is centred on the cell and reaches 4 past each side: half of 100 plus 4 is 54, half
    // of 240 plus 4 is 124.
    EXPECT_EQ(Head(fill, 4), (std::vector<int>{cx + 50 - 54, cy + 120 - 124, cx + 50 + 54, cy + 120 + 124}));
    ExpectBlend(fill, plat::kBlendAdd, 128, 255, 255, 255);

    plat::ClearDrawLog();
    // A cursor of -10 matches no cell, so not a single outline may appear.
    party->DrawRosterGrid(16, 44, -10, 10, kR, kG, kB, 100, 0);
    for (const auto& e : Ops("DrawBox"))
        EXPECT_NE(e.ints[5], 0);
}

} // namespace
} // namespace partypanel
