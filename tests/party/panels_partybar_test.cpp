// The party bar, its member cards in and out of battle, and the front row's equipment lines.
#include "tests/party/PartyPanelFixture.h"

#include <algorithm>
#include <cmath>

namespace partypanel {
namespace {

// Tests for the bar of four member cards. kX and kY are where the bar at y = 940 puts its first
// card; the following cards are 450 pixels apart.
class PartyBarTest : public PartyPanelTest {
protected:
    static constexpr int kX = 32, kY = 943;

    // Gauge quads (fill, glow and sweep passes) in the order drawn.
    std::vector<plat::DrawLogEntry> Bars() const { return Ops("DrawModiGraph", Image(IMG_BAR_H18)); }

    // A battle unit of character id in slot `slot`, built the way the battle builds them.
    CUnit& Unit(int slot, int id) {
        // The unit is created from its slot and no id is passed to that call, so the member and
        // the formation entry have to be in place first. The battle keeps the unit, and the
        // returned reference lets a test change it between two draws.
        Member(id);
        party->formation[slot] = id;
        battle->CreatePartyUnit(slot, slot, 0, 0, 0);
        return *battle->units[slot];
    }
};

// Slots 0 and 2 are filled, slots 1 and 3 are empty. The base images are therefore logged as two,
// one, two, one: indices 2 and 5 are the silhouettes, and 3 is the first pass of the card in slot
// 2.
TEST_F(PartyBarTest, BackdropFollowsAlphaAndEmptySlotsShowTheSilhouetteOnly) {
    Member(1);
    Member(3);
    party->formation[0] = 1;
    party->formation[2] = 3;
    party->DrawPartyBar(940, kR, kG, kB, 128, 0);

    // 128 x 128/255 = 64.25, 200 x 128/255 = 100.4.
    const auto box = At(Ops("DrawBox"), 0);
    EXPECT_EQ(Head(box, 6), (std::vector<int>{0, 940, 1920, 1070, static_cast<int>(plat::GetColour(kR, kG, kB)), 1}));
    ExpectBlend(box, plat::kBlendAlpha, 64, kR / 2, kG / 2, kB / 2);
    const auto left = At(Ops("DrawExtendGraph", Image(IMG_GRADATION_LEFT)), 0);
    EXPECT_EQ(Head(left, 4), (std::vector<int>{0, 940, 1920, 1070}));
    ExpectBlend(left, plat::kBlendMul, 100, kR / 4, kG / 4, kB / 4);
    ExpectBlend(At(Ops("DrawExtendGraph", Image(IMG_GRADATION_RIGHT)), 0), plat::kBlendAdd, 100, kR, kG, kB);

    // Filled cards draw the card base twice, empty ones once as a dark silhouette.
    const auto bases = Ops("DrawGraph", party->charaSDataBase);
    ASSERT_EQ(bases.size(), 6u);
    EXPECT_EQ(Head(bases[2], 2), (std::vector<int>{482, 943}));
    ExpectBlend(bases[2], plat::kBlendAlpha, 100, 0, 0, 0);
    EXPECT_EQ(Head(bases[5], 2), (std::vector<int>{1382, 943}));
    ExpectBlend(bases[5], plat::kBlendAlpha, 100, 0, 0, 0);
    EXPECT_EQ(Head(bases[3], 2), (std::vector<int>{932, 943}));
    ExpectBlend(bases[3], plat::kBlendAlpha, 128, 0, 0, 0);
    // The level label appears once per filled card, so two of them means that the empty cards show
    // no text.
    EXPECT_EQ(TextsEqual(u"P40").size(), 2u);

    // The start values differ from the expected ones, so the check fails if the getters write
    // nothing. The bar has to leave blending off and full brightness for whatever is drawn next.
    int mode = -1, param = -1, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendNone);
    EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(PartyBarTest, CardPlacesRingsPortraitBandsAndTheLevelAndNameLine) {
    Member(5, 12);
    party->DrawMemberCard(kX, kY, 5, kR, kG, kB, 255, 0);

    // Play clock at 60 frames: the rings turn by (60 + 120 k) / 4 and (60 + 60 k) / 2 degrees.
    const auto rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1));
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(Head(rings[0], 2), (std::vector<int>{352, 943}));
    EXPECT_DOUBLE_EQ(rings[0].reals[0], 1.2);
    // k is 5 here, the id passed to the card. The outer ring stands at (60 + 600) / 4 = 165
    // degrees, the second at (60 + 300) / 2 = 180, turning the other way and hence negative.
    EXPECT_NEAR(rings[0].reals[1], 165 * kDegree, 1e-9);
    ExpectBlend(rings[0], plat::kBlendAdd, 128, 255, 255, 255);
    EXPECT_NEAR(rings[1].reals[1], -180 * kDegree, 1e-9);
    ExpectBlend(rings[1], plat::kBlendAdd, 255, 255, 255, 255);
    const auto inner = At(Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT4)), 0);
    EXPECT_NEAR(inner.reals[1], 180 * kDegree, 1e-9);

    // The portrait stands on y + 113.
    const auto portrait = At(Ops("DrawGraph", party->Character(5)->portraits[PORTRAIT_STAND_S]), 0);
    // The image is aligned by its lower edge. With 200 as its height, the top comes to 856.
    EXPECT_EQ(Head(portrait, 2), (std::vector<int>{35, 943 + 113 - 200}));
    const auto band = Ops("DrawGraph", party->charaSDataNameBand);
    ASSERT_EQ(band.size(), 2u);
    EXPECT_EQ(Head(band[0], 2), (std::vector<int>{36, 955}));
    ExpectBlend(band[0], plat::kBlendAlpha, 150, kR, kG, kB);
    ExpectBlend(band[1], plat::kBlendAdd, 150, kR, kG, kB);
    EXPECT_EQ(Head(At(Ops("DrawGraph", party->charaSDataLine), 0), 2), (std::vector<int>{80, 997}));
    EXPECT_EQ(Head(At(Ops("DrawGraph", party->charaSDataBarBase), 0), 2), (std::vector<int>{86, 1004}));

    // The line is built from measured widths: the level starts where the label ends, and the name
    // follows 6 pixels after the level. A level with more digits pushes the name to the right.
    const int w40 = Width(u"P40", FONT_EDGE_26);
    const auto label = FindText(u"P40");
    EXPECT_EQ(Head(label, 2), (std::vector<int>{76, 970}));
    ExpectBlend(label, plat::kBlendNone, 255, 255, 255, 255);
    EXPECT_EQ(Head(FindText(u"12"), 2), (std::vector<int>{76 + w40, 970}));
    const auto name = FindText(u"N5");
    EXPECT_EQ(Head(name, 2), (std::vector<int>{76 + w40 + Width(u"12", FONT_EDGE_26) + 6, 957}));
    EXPECT_EQ(name.image, Font(FONT_EDGE_36));
}

// The full width is 379 and the fraction is cut toward zero: 50/200 gives 94.75, so 94, and
// -20/100 gives -75.8, so -75. Values above the maximum stop at 379, and a maximum of 0 gives
// width 0 instead of a division.
TEST_F(PartyBarTest, GaugeFillIsCappedAtFullAndEmptyWithoutMaximum) {
    // An odd second, outside the MP sweep: only fill and glow passes.
    sys->playSeconds = 3;
    // Frame 20 is late enough; the MP sweep runs 15 frames behind and reaches into the start of
    // the odd second.
    sys->frameInSecond = 20;
    const struct {
        int64_t hp, maxHp;
        int width;
    } cases[] = {{50, 200, 94}, {200, 200, 379}, {300, 200, 379}, {0, 200, 0}, {50, 0, 0}, {-20, 100, -75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
        plat::ClearDrawLog();
        Member(2, 9, c.hp, c.maxHp);
        party->DrawMemberCard(kX, kY, 2, kR, kG, kB, 255, 0);
        const auto bars = Bars();
        // Three gauges with two passes each, in the order HP, MP, TP. The indices used below rely
        // on this order and on no sweep being drawn.
        ASSERT_EQ(bars.size(), 6u);
        const int w = c.width;
        EXPECT_EQ(Head(bars[0], 8), (std::vector<int>{91, 1006, 91 + w, 1006, 109 + w, 1024, 109, 1024}));
        ExpectBlend(bars[0], plat::kBlendAlpha, 255, 255, 0, 0);
        EXPECT_EQ(Head(bars[1], 8), Head(bars[0], 8));
        ExpectBlend(bars[1], plat::kBlendAdd, 128, 255, 0, 0);
        // MP 30/60 and TP 40/100 with their own origins and heights.
        EXPECT_EQ(Head(bars[2], 8), (std::vector<int>{111, 1026, 300, 1026, 318, 1044, 129, 1044}));
        ExpectBlend(bars[2], plat::kBlendAlpha, 255, 0, 255, 200);
        // The slant matches the height: the TP gauge is 8 high and shifts by 8, while the other
        // two are 18 high and shift by 18.
        EXPECT_EQ(Head(bars[4], 8), (std::vector<int>{131, 1046, 293, 1046, 301, 1054, 139, 1054}));
        ExpectBlend(bars[5], plat::kBlendAdd, 50, 255, 255, 255);

        // The current value ends 4 px left of "/maximum", which ends at the bar's end.
        const std::u16string max = u"/" + U(std::to_string(c.maxHp));
        const auto maxText = FindText(max);
        // The bar's end is 91 + 379 = 470 whatever the fill, so the numbers stay in place as HP
        // changes.
        EXPECT_EQ(Head(maxText, 2), (std::vector<int>{470 - Width(max, FONT_EDGE_20), 1005}));
        ExpectBlend(maxText, plat::kBlendAlpha, 150, 255, 128, 128);
        // The text shows the stored value, uncapped: 300/200 reads 300 beside a bar that is only
        // full.
        const std::u16string cur = U(std::to_string(c.hp));
        const auto curText = FindText(cur);
        EXPECT_EQ(Head(curText, 2),
                  (std::vector<int>{470 - Width(max, FONT_EDGE_20) - 4 - Width(cur, FONT_EDGE_26), 1000}));
    }
}

// The MP gauge lies 20 pixels right of the HP gauge and its texts follow: the labels start at 106
// and 126, the maximum values end at 470 and 490.
TEST_F(PartyBarTest, GaugeLabelsGlowAndTpLineFollowTheirGauges) {
    Member(4);
    party->DrawMemberCard(kX, kY, 4, kR, kG, kB, 255, 0);
    const auto hpLabels = TextsEqual(u"P10");
    // The label is logged twice, first the plain text and then the glow text over it.
    ASSERT_EQ(hpLabels.size(), 2u);
    EXPECT_EQ(Head(hpLabels[0], 2), (std::vector<int>{106, 1000}));
    ExpectBlend(hpLabels[0], plat::kBlendAlpha, 255, 255, 0, 0);
    // The glow text adds its font offset and keeps its own alpha.
    EXPECT_EQ(Head(hpLabels[1], 2), (std::vector<int>{108, 1002}));
    EXPECT_EQ(hpLabels[1].blendParam, 225);
    EXPECT_EQ(Head(FindText(u"P11"), 2), (std::vector<int>{126, 1021}));
    EXPECT_EQ(Head(FindText(u"/60"), 2), (std::vector<int>{490 - Width(u"/60", FONT_EDGE_20), 1026}));
    ExpectBlend(FindText(u"/60"), plat::kBlendAlpha, 150, 128, 255, 225);
    const auto tp = FindText(u"40 P12");
    EXPECT_EQ(Head(tp, 2), (std::vector<int>{491, 1048}));
    ExpectBlend(tp, plat::kBlendAlpha, 200, 170, 170, 170);
}

// HP and MP are both half full, which accounts for the factor 0.5. 379 x 0.5 x 30/60 is 94.75 and
// 379 x 0.5 x 15/60 is 47.4, both cut to whole pixels.
TEST_F(PartyBarTest, SweepsRunOnEvenSecondsAndFifteenFramesLaterForMp) {
    Member(2, 9, 100, 200);
    sys->playSeconds = 2;
    sys->frameInSecond = 30; // phase 150: HP sweep half grown, MP sweep 15 frames in
    party->DrawMemberCard(kX, kY, 2, kR, kG, kB, 255, 0);
    const auto bars = Bars();
    // Each sweep comes right after its own gauge's two passes, so HP's is index 2 and MP's is
    // index 5. TP adds two passes and no sweep, which makes eight.
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_EQ(bars[2].ints[2] - bars[2].ints[0], 94); // 379 x 0.5 x 30/60
    ExpectBlend(bars[2], plat::kBlendAdd, 120, 255, 255, 255);
    EXPECT_EQ(bars[5].ints[2] - bars[5].ints[0], 47); // 379 x 0.5 x 15/60
    ExpectBlend(bars[5], plat::kBlendAdd, 190, 255, 255, 255);

    plat::ClearDrawLog();
    sys->playSeconds = 3;
    sys->frameInSecond = 20; // odd second, phase 80: no sweep
    party->DrawMemberCard(kX, kY, 2, kR, kG, kB, 255, 0);
    EXPECT_EQ(Bars().size(), 6u);
}

// With the last argument at 1 the card takes a slot instead of a member id: unit 7 is drawn by
// passing 0.
TEST_F(PartyBarTest, BattleCardReadsTheUnitAndShowsTurnGauge) {
    sys->playSeconds = 3;
    sys->frameInSecond = 20; // phase(30) = 20, phase(60) = 20
    battle->tintColor[0] = 10;
    battle->tintColor[1] = 20;
    battle->tintColor[2] = 30;
    CUnit& unit = Unit(0, 7);
    // Changed on the unit alone after it was built, so a card that read the member's record would
    // show another level.
    unit.level = 5; // a rematch's level cap
    const struct {
        int gauge, band, sweep, flash;
    } cases[] = {{5000, 194, 64, 0}, {10000, 388, 129, 200}, {25000, 388, 323, 200}};
    // A gauge of 10000 fills the band at 388 pixels, and 25000 stays at 388. The sweep uses the
    // uncapped value: 388 x 2.5 x 20/60 = 323, while half a gauge gives 388 x 0.5 x 20/60 = 64.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gauge);
        plat::ClearDrawLog();
        battle->gauges[0] = c.gauge;
        party->DrawMemberCard(kX, kY, 0, kR, kG, kB, 255, 1);
        const auto bands = Ops("DrawModiGraph", Image(IMG_BOX_WHITE));
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(Head(bands[0], 2), (std::vector<int>{36, 955}));
        EXPECT_EQ(bands[0].ints[2] - bands[0].ints[0], c.band);
        // The band's side is 58 long at 45 degrees, which makes it 41 pixels high after the cut.
        EXPECT_EQ(bands[0].ints[5] - bands[0].ints[1], static_cast<int>(58 * std::sin(45 * kDegree)));
        EXPECT_EQ(bands[1].ints[2] - bands[1].ints[0], c.sweep);
        ExpectBlend(bands[1], plat::kBlendAlpha, 160, kR, kG, kB);
        const std::u16string number = U(std::to_string(c.gauge));
        const auto text = FindText(number);
        EXPECT_EQ(Head(text, 2), (std::vector<int>{442 - Width(number, FONT_EDGE_20), 973}));
        // A full gauge swaps the colours: the band flashes white and the number takes the theme
        // colour at full alpha. Below that the band has the theme colour and the number is a faint
        // white.
        if (c.flash) {
            ExpectBlend(bands[0], plat::kBlendAdd, c.flash, 255, 255, 255);
            ExpectBlend(text, plat::kBlendAlpha, 255, kR, kG, kB);
        } else {
            ExpectBlend(bands[0], plat::kBlendAdd, 255, kR, kG, kB);
            ExpectBlend(text, plat::kBlendAlpha, 100, 255, 255, 255);
        }
    }
    // The unit's own level, the battle's tint on the rings, and a turn count not yet earned.
    EXPECT_TRUE(Drawn(u"5"));
    ExpectBlend(At(Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1)), 0), plat::kBlendAdd, 128, 10, 20, 30);
    const auto turns = FindText(u"B100  0");
    EXPECT_EQ(Head(turns, 2), (std::vector<int>{422 - Width(u"B100  0", FONT_EDGE_14), 958}));
    // A turn count of 0 is dimmed to 75; from the next draw on, a count of 3 shows at 255.
    EXPECT_EQ(turns.blendParam, 75);

    plat::ClearDrawLog();
    unit.turnCount = 3;
    party->DrawMemberCard(kX, kY, 0, kR, kG, kB, 255, 1);
    EXPECT_EQ(FindText(u"B100  3").blendParam, 255);
}

// An ailment with id n uses icon n + 9, so 10 and 12 give 19 and 21. A stat change with id n uses
// index n - 40 in the up or down icons according to its sign, and a value of 0 shows nothing.
TEST_F(PartyBarTest, StatusIconsShowAilmentsThenTheSignOfEachStatChange) {
    CUnit& unit = Unit(1, 3);
    unit.buffs[10].value = 1;
    unit.buffs[12].value = 3;
    unit.buffs[40].value = 2;
    unit.buffs[41].value = -1;
    unit.buffs[42].value = 0;
    party->DrawMemberCard(kX, kY, 1, kR, kG, kB, 255, 1);
    const int expected[] = {party->elemIcons[19], party->elemIcons[21], battle->statUpIcons[0],
                            battle->statDownIcons[1]};
    for (int k = 0; k < 4; ++k) {
        const auto icons = Ops("DrawRotaGraph", expected[k]);
        ASSERT_EQ(icons.size(), 1u) << k;
        // Icons are packed without gaps: k counts the icons shown and not the buff ids, so the
        // fourth one is at 52 + 3 x 36 = 160.
        EXPECT_EQ(Head(icons[0], 2), (std::vector<int>{52 + 36 * k, 938}));
        EXPECT_DOUBLE_EQ(icons[0].reals[0], 0.88);
        ExpectBlend(icons[0], plat::kBlendNone, 255, 255, 255, 255);
    }
    // Buff 41 is negative, so its up icon must be missing while its down icon was found above.
    EXPECT_TRUE(Ops("DrawRotaGraph", battle->statUpIcons[1]).empty());

    // Seven ailments and seven changes make one row of fourteen.
    plat::ClearDrawLog();
    for (int id = 10; id <= 16; ++id)
        unit.buffs[id].value = 1;
    for (int id = 40; id <= 46; ++id)
        unit.buffs[id].value = id % 2 ? 1 : -4;
    party->DrawMemberCard(kX, kY, 1, kR, kG, kB, 255, 1);
    // The rings on the card go through the same call, so the icons are picked out by their scale
    // of 0.88.
    std::vector<int> xs;
    for (const auto& e : Ops("DrawRotaGraph"))
        if (e.reals[0] == 0.88) xs.push_back(e.ints[0]);
    ASSERT_EQ(xs.size(), 14u);
    EXPECT_EQ(xs.back(), 52 + 13 * 36);
}

TEST_F(PartyBarTest, EmptyBattleSlotDrawsTheSilhouetteOnly) {
    Unit(0, 2);
    party->DrawPartyBar(940, kR, kG, kB, 255, 1);
    // The bar drawn before is dropped from the log, so the single entry that is expected comes
    // from the direct call for the empty slot.
    plat::ClearDrawLog();
    party->DrawMemberCard(kX, kY, 2, kR, kG, kB, 255, 1);
    ASSERT_EQ(plat::GetDrawLog().size(), 1u);
    const auto only = plat::GetDrawLog()[0];
    EXPECT_EQ(only.image, party->charaSDataBase);
    ExpectBlend(only, plat::kBlendAlpha, 200, 0, 0, 0);
}

// Preset 0 means what is worn now, and preset n reads equipmentPresets[n - 1]. Its last index is
// one more than the line: entries 1 and 3 appear where subEquip 0 and 2 do.
TEST_F(PartyBarTest, FrontRowEquipmentReadsCurrentEquipmentOrAPreset) {
    Member(1).subEquip[0] = 7;
    party->Character(1)->subEquip[2] = 12;
    Member(3);
    party->formation[0] = 1;
    party->formation[2] = 3;
    for (int id : {7, 12, 20, 21})
        itemSeen[id] = itemCount[id] = 1;
    party->equipmentPresets[2][1][1] = 20;
    party->equipmentPresets[2][1][3] = 21;

    party->DrawFrontRowEquipment(940, 0);
    EXPECT_EQ(Head(FindText(u"Item7"), 2), (std::vector<int>{28, 978}));
    const auto empty = TextsEqual(u"P69");
    ASSERT_EQ(empty.size(), 4u); // one of member 1, three of member 3
    // Each line moves 16 right and 24 down from the one before: (28, 978), (44, 1002), (60, 1026).
    // Slot 2 adds 2 x 450 to x, which gives 928.
    EXPECT_EQ(Head(empty[0], 2), (std::vector<int>{44, 1002}));
    ExpectBlend(empty[0], plat::kBlendAlpha, 100, 255, 255, 255);
    EXPECT_EQ(Head(FindText(u"Item12"), 2), (std::vector<int>{60, 1026}));
    EXPECT_EQ(Head(empty[1], 2), (std::vector<int>{928, 978}));

    // Preset 3 shows what the preset holds, not what is worn now.
    plat::ClearDrawLog();
    party->DrawFrontRowEquipment(940, 3);
    EXPECT_FALSE(Drawn(u"Item7"));
    EXPECT_EQ(Head(FindText(u"Item20"), 2), (std::vector<int>{28, 978}));
    EXPECT_EQ(Head(FindText(u"Item21"), 2), (std::vector<int>{60, 1026}));

    // A preset number outside the range draws nothing at all, not even the text for an empty line.
    for (int preset : {-1, 6}) {
        plat::ClearDrawLog();
        party->DrawFrontRowEquipment(940, preset);
        EXPECT_TRUE(plat::GetDrawLog().empty()) << preset;
    }
}

// Every panel of the bar, formation, money and roster groups with ids, slots, cursors, modes and frames in and out
// of range: nothing may crash or read outside its tables.
TEST_F(PartyBarTest, EveryPanelSurvivesAnyIdSlotOrCursor) {
    // Logging and rasterising are off because no output is examined, and the loop below makes over
    // two thousand draws.
    plat::EnableDrawLog(false);
    plat::SetNoRaster(true);
    for (int slot = 0; slot < 12; ++slot)
        Unit(slot, slot + 1);
    // The units are built with valid ids and changed afterwards, so the bad ids reach the drawing
    // code and not the creation.
    battle->units[3]->unitId = 99999;
    battle->units[5]->unitId = -1;
    battle->gauges[0] = INT32_MAX;
    battle->gauges[1] = INT32_MIN;
    // 99999999 lies just below the money range and so reads as 99 of item 999999. INT32_MAX reads
    // as a very large amount of money, and the third entry is an ordinary item.
    party->rewardQueue[0] = 99999999;
    party->rewardQueue[1] = INT32_MAX;
    party->rewardQueue[2] = 805 * 100 + 3;
    party->money = INT64_MAX;
    party->Character(4)->weaponGrade = INT32_MAX;
    party->Character(5)->growthAlloc[0] = INT32_MIN;

    std::vector<int> ids;
    for (int id = 0; id <= 100; ++id)
        ids.push_back(id);
    // The same values also serve as alpha, cursor, frame, type and purpose in the calls below, so
    // the extremes reach every one of those arguments.
    for (int id : {-1, 101, 99999, INT32_MIN, INT32_MAX})
        ids.push_back(id);
    for (int id : ids) {
        party->formation[0] = id;
        party->formation[5] = id;
        party->equipmentPresets[0][1][1] = id;
        party->DrawPartyBar(940, kR, kG, kB, 255, 0);
        party->DrawPartyBar(940, kR, kG, kB, 255, 1);
        party->DrawMemberCard(kX, kY, id, kR, kG, kB, id, 0);
        party->DrawMemberCard(kX, kY, id, kR, kG, kB, id, 1);
        party->DrawFrontRowEquipment(940, id);
        party->DrawFrontRowEquipment(940, 1);
        party->DrawFormationMap(1752, 8, id, kR, kG, kB, id);
        // Mixes the tested id with 0 and -1, so one lineup holds both kinds of entry side by side.
        const int lineup[12] = {id, id, 0, -1, id, id, id, id, id, id, id, id};
        for (int type : {0, 1, 2, id})
            party->DrawLineup(12, 592, lineup, kR, kG, kB, id, type);
        party->DrawSlotCursor(940, kR, kG, kB, id, id, id, id);
        party->DrawSlotCursorScaled(940, kR, kG, kB, id, 1.09, id, id);
        party->DrawMoney(400, 670, id);
        party->DrawMoneyBand(1860, 740, kR, kG, kB, id);
        party->DrawAverageLevel(12, 721, kR, kG, kB, id);
        party->DrawRewardQueue(0, 130, id, id, kR, kG, kB, id);
        party->DrawBackRowCards(660, 0, kR, kG, kB, id, id, id);
        party->DrawBackRowCards(660, 0, kR, kG, kB, id, id, 1);
        party->DrawRosterGrid(16, 44, id, id, kR, kG, kB, id, id);
        // The clamp keeps the test's own write inside the table for ids such as INT32_MIN. Joining
        // after the draws lets the roster grow from pass to pass.
        party->joined[std::clamp(id, 0, 48)] = 1;
    }
    // Runs with the roster filled by the loop above, and covers purposes beyond the ids tried
    // there.
    for (int purpose : {0, 1, 2, 3, 4, 5, 6, 806, 807, 816, 817, 818})
        party->DrawRosterGrid(16, 44, 3, 5, kR, kG, kB, 40, purpose);
    // A lineup without an array must be accepted too.
    party->DrawLineup(12, 592, nullptr, kR, kG, kB, 40, 1);
    // There is nothing to compare; the test passes by getting here.
    SUCCEED();
}

} // namespace
} // namespace partypanel
