// The action results overlay, the spell effect text, the cut-in and the spell panel, through the draw log: texts
// read back as their own line numbers, stand-in images for everything drawn, a fixed battle tint.
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "tests/battle/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace screentest;

std::u16string Buff(int id) {
    return U("Buff" + std::to_string(id));
}

// Three different components, each divisible by 3, so a swapped channel shows up and the derived
// shades are exact: a third of the tint is 30, 50, 70, and the lit portrait's (c + 510) / 3 is
// 200, 220, 240.
constexpr int kTint[3] = {90, 150, 210};
constexpr uint32_t kTintColour = plat::GetColour(90, 150, 210);
constexpr uint32_t kWhite = 0xFFFFFF;
// Cut to eight decimals on purpose for the comparison: the rotation check allows only 1e-12, while
// a full-precision pi / 180 would already differ by about 4e-9 at 1.6 degrees.
constexpr double kDegree = 0.01745329;

// Shared stage for the overlay, effect text and cut-in tests. SetUp gives each text and image a
// recognisable value, Spell and Put build the situation, and the tests then call a draw method and
// look up what it logged by text, image handle or blend mode.
class OverlayTest : public BattleScreenTest {
protected:
    // The base SetUp must run first, since world, sys, party and battle are used right after it.
    // The log starts last, so a test begins with nothing but its own draws in it.
    void SetUp() override {
        BattleScreenTest::SetUp();
        world.party->CreateCharacters();
        sys->versatileImages[0] = MakeImage(64, 64);
        // Layers are told apart in the log by image handle alone, so each system image that a test
        // filters by needs a handle of its own here.
        for (int index :
             {IMG_GRADATION_W_LEFT, IMG_GRADATION_W_RIGHT, IMG_BOX_WHITE, IMG_RECT_ORNAMENT1, IMG_RECT_ORNAMENT4,
              IMG_RECT_ORNAMENT5, IMG_BAND_SHADOW_GRADATION, IMG_MESSAGE_BASE1_L, IMG_MESSAGE_BASE2_L})
            sys->systemImages[index] = MakeImage(16, 16);
        // Icon indices up to 27 are expected below, so the whole range is filled. The two arrays
        // get separate images because a test must see whether the plain or the G icon was drawn.
        for (int k = 0; k < 28; ++k) {
            party->elemIcons[k] = MakeImage(48, 48);
            party->elemIconsG[k] = MakeImage(48, 48);
        }
        for (int k = 0; k < 7; ++k) {
            battle->statUpIcons[k] = MakeImage(48, 48);
            battle->statDownIcons[k] = MakeImage(48, 48);
        }
        // Each battle text line reads back as B(line), so an expectation names the line number and
        // does not depend on any real wording.
        for (int line = 100; line <= 240; ++line)
            battle->texts.Set(line, B(line));
        for (int id = 3; id < 1000; ++id)
            battle->texts.Set(BATTLE_TEXT_BUFF_NAME + id, Buff(id));
        // Words 5 and 6 carry a plural and a singular form, which the English entries choose
        // between: amount 3 gives "3 turns" and 1 gives "1 turn".
        SetWord(5, u"turns", u"turn");
        SetWord(6, u"hits", u"hit");
        SetWord(7, u"Up", u"");
        SetWord(8, u"Down", u"");
        SetWord(9, u"Cure", u"");
        // This is the order of the text lines from 13 on. It is not the order of a spell's power
        // array, where index 1 is shown as MAG and index 2 as DEF.
        const char16_t* stats[] = {u"ATK", u"DEF", u"MAG", u"MND", u"SPD"};
        for (int k = 0; k < 5; ++k)
            party->text.Set(13 + k, stats[k]);
        for (int c = 0; c < 3; ++c)
            battle->tintColor[c] = kTint[c];
        // With fonts of zero width, the centred and pen-advanced positions would all collapse onto
        // one x and the position checks would prove nothing. A fatal failure here keeps the test
        // body from running.
        ASSERT_GT(Width(u"0", FONT_AA_54), 0);
        ASSERT_GT(Width(u"0", FONT_EDGE_20), 0);

        StartLog();
    }

    // Installs a fresh neutral spell as the current one. The previous spell is destroyed, so a
    // reference from an earlier call must not be used afterwards. A ratio of 0 makes it pure
    // support, which moves the overlay's lines and turns the damage line into text 175.
    CSpell& Spell(int damageRatio = 100) {
        battle->currentSpell = std::make_unique<CSpell>();
        CSpell& spell = *battle->currentSpell;
        // The description tests store their text under this same id 21.
        spell.spellId = 21;
        // The spell only points at the fixture's string, so a test can change spellName before or
        // after this call and the next draw shows the new name.
        spell.name = &spellName;
        spell.noElement = 1;
        spell.damageRatio = damageRatio;
        return spell;
    }
    // Units take every element at full strength unless a case says otherwise.
    CUnit* Put(int slot, int unitId) {
        // The qualified call reaches the fixture's base version, which this one hides; without the
        // qualifier it would call itself forever.
        CUnit* unit = BattleScreenTest::Put(slot, unitId);
        SetResistances(*unit, 100);
        return unit;
    }

    std::u16string spellName = u"Flare";
};

// ---- Action results overlay

TEST(EffectivenessStyle, ResistanceBandsPickTheirLines) {
    const struct {
        int percent, line;
    } cases[] = {{10, 120},  {33, 120},  {34, 121},  {66, 121},  {67, 122},  {80, 122},
                 {81, 123},  {119, 123}, {120, 125}, {149, 125}, {150, 126}, {199, 126},
                 {200, 127}, {299, 127}, {300, 128}, {499, 128}, {500, 129}, {1000, 129}};
    for (const auto& c : cases)
        EXPECT_EQ(CBattle::GetEffectivenessStyle(c.percent), c.line) << c.percent;
}

// The multiplier is 100 divided by the resistance, so a higher resistance means less damage: 120
// gives 0.83, 33 gives 3.03 and 500 gives 0.20. The word comes from the bands of
// GetEffectivenessStyle, except that the middle band shows none.
TEST_F(OverlayTest, ElementWordAndMultiplierFollowTheResistance) {
    // Half-way values round to even as printf does: 100 / 160 = 0.625 shows 0.62.
    const struct {
        int resistance;
        int word; // 0: none
        const char16_t* multiplier;
    } cases[] = {{100, 0, u"x1.00"},  {120, 125, u"x0.83"}, {33, 120, u"x3.03"},  {34, 121, u"x2.94"},
                 {80, 122, u"x1.25"}, {81, 0, u"x1.23"},    {160, 126, u"x0.62"}, {500, 129, u"x0.20"}};
    Spell();
    CUnit* enemy = Put(12, 101);
    battle->targetFlags[12] = 100;
    battle->pendingDamage[12] = 1234;
    const int X = CBattle::GetEnemySlotX(12), Y = CBattle::GetEnemySlotY(12) - 160;
    // The number is centred on X, so half its width further right is where it ends. The word and
    // the multiplier both start there, at Y + 2 and Y + 22.
    const int right = X + Width(u"1234", FONT_AA_54) / 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resistance);
        // The spell has no element, so the neutral resistance is the one that counts. The
        // assertion after it confirms this before anything is drawn.
        enemy->stats[STAT_NEUTRAL_RESIST] = c.resistance;
        ASSERT_EQ(battle->GetElementResistance(12), c.resistance);
        // Find searches the whole log, so the previous case's draws have to go first or a stale
        // word could satisfy this one.
        plat::ClearDrawLog();
        battle->DrawActionResults(3);
        // Checks each other line of the group as well, so a case with word 0 proves that no
        // effectiveness word appears at all.
        for (int line = 120; line <= 129; ++line)
            if (line != c.word) {
                EXPECT_FALSE(Drawn(B(line))) << line;
            }
        if (c.word != 0) {
            const auto word = Find(B(c.word));
            ExpectAt(word, right, Y + 2);
            EXPECT_EQ(word.image, Font(FONT_AA_36));
            EXPECT_EQ(static_cast<uint32_t>(word.ints[2]), kTintColour);
        }
        const auto multiplier = Find(c.multiplier);
        ExpectAt(multiplier, right, Y + 22);
        EXPECT_EQ(multiplier.image, Font(FONT_EDGE_14));
        EXPECT_EQ(static_cast<uint32_t>(multiplier.ints[2]), kTintColour);
    }
}

// A wrapped word keeps its last line at the usual height and grows upwards: with two lines the
// first starts at 862 - 36 = 826. The multiplier then moves right by the width of that last line
// instead of standing below the word's left edge.
TEST_F(OverlayTest, EnglishWordWrapsUpwardsAndPushesTheMultiplier) {
    sys->language = LANG_ENGLISH;
    battle->texts.Set(120, u"Tremendously effective");
    Spell();
    Put(0, 1)->stats[STAT_NEUTRAL_RESIST] = 20;
    battle->targetFlags[0] = 100;
    battle->pendingDamage[0] = 77;
    battle->DrawActionResults(3);

    // Party slot 0 is centred at x 200 and its number sits at y 860. Later slots follow 450 pixels
    // apart, so slot 1 is at 650.
    const int right = 200 + Width(u"77", FONT_AA_54) / 2;
    const int n = sys->CountWrappedLines(96, Font(FONT_AA_36), u"Tremendously effective");
    // The test needs a real wrap; with a single line the upward shift of 36 * (n - 1) would be
    // zero.
    ASSERT_GE(n, 2);
    // The overlay logs one draw per wrapped line, and in this scene only the word uses this font,
    // so filtering by font collects exactly its lines.
    std::vector<plat::DrawLogEntry> lines;
    for (const auto& e : Texts())
        if (e.image == Font(FONT_AA_36)) lines.push_back(e);
    ASSERT_EQ(static_cast<int>(lines.size()), n);
    ExpectAt(lines.front(), right, 860 + 2 - 36 * (n - 1));
    const int last = Width(lines.back().text, FONT_AA_36);
    ExpectAt(Find(u"x5.00"), right + last, 860 + 22);
}

// At t = 0 the number, its label and the buff line are already logged but have alpha 0, while the
// word, the multiplier and the defence part are opaque. This is why the test looks at blend
// parameters and not just at whether a text was drawn.
TEST_F(OverlayTest, ImpactFrameShowsOnlyTheWordMultiplierDefenceAndFlash) {
    CSpell& spell = Spell();
    // Two non-zero defence shares are what bring up the DEF and MND icons. The 40% printed next to
    // them comes from defenseRatio, not from these 50s.
    spell.defense[0] = 50;
    spell.defense[1] = 50;
    Put(12, 101)->stats[STAT_NEUTRAL_RESIST] = 50;
    battle->targetFlags[12] = 100;
    battle->pendingDamage[12] = 500;
    battle->defenseRatio[12] = 40;
    battle->appliedBuffs[12][300] = 2;
    const int X = CBattle::GetEnemySlotX(12), Y = CBattle::GetEnemySlotY(12) - 160;
    const int w = Width(u"500", FONT_AA_54);
    const int versatile = sys->versatileImages[0];

    battle->DrawActionResults(0);
    const auto number = Find(u"500");
    EXPECT_EQ(number.op, "DrawStringScaled");
    ExpectBlend(number, plat::kBlendAlpha, 0);
    EXPECT_DOUBLE_EQ(number.reals[0], 7.0);
    ExpectBlend(Find(B(130)), plat::kBlendAlpha, 0);
    ExpectBlend(Find(u"Buff300 2"), plat::kBlendAlpha, 0);
    ExpectBlend(Find(B(121)), plat::kBlendNone, 255);
    ExpectBlend(Find(u"x2.00"), plat::kBlendNone, 255);
    // DEF and MND icons under the tint, then the share the defence cancelled.
    int icons = 0;
    // The icons share DrawRotaGraph with other draws, so they are picked by image. Counting them
    // matters because the checks inside the loop would pass unnoticed if neither icon was drawn.
    for (const auto& e : Ops("DrawRotaGraph"))
        if (e.image == party->elemIconsG[STAT_DEF] || e.image == party->elemIconsG[STAT_MND]) {
            ExpectBright(e, kTint[0], kTint[1], kTint[2]);
            EXPECT_DOUBLE_EQ(e.reals[0], 0.66);
            ++icons;
        }
    EXPECT_EQ(icons, 2);
    // Text 129 is used twice: as the word for resistances of 500 and more, and here as the tail
    // after the cancelled percentage. Searching for the joined string keeps the two apart.
    const auto cancelled = Find(U("40%") + B(129));
    ExpectBlend(cancelled, plat::kBlendNone, 255);
    ExpectAt(cancelled, X + w / 2 + 2 + 46, Y + 46 - 4);
    // The flash: two quads centred at the number's left edge, at full strength.
    int flashes = 0;
    // The glow quads behind the number use the same image but are drawn with alpha or additive
    // blending, so having no blend mode singles out the flash.
    for (const auto& e : Ops("DrawModiGraph", versatile))
        if (e.blendMode == plat::kBlendNone) {
            // Values 0 and 1 are the first corner and 4 and 5 the opposite one, so their average
            // is the centre of the quad.
            EXPECT_EQ((e.ints[0] + e.ints[4]) / 2, X - w / 2);
            EXPECT_EQ((e.ints[1] + e.ints[5]) / 2, Y + 27);
            ++flashes;
        }
    EXPECT_EQ(flashes, 2);

    // The number slams in and overshoots; the flash is gone from t = 6.
    const struct {
        // The scale falls from 7 to 0.4 over six frames along a fourth power: at t = 5 it is 7 -
        // 6.6 * (5/6)^4, about 3.82. It then swings past full size to 1.17 at t = 9 and rests at
        // 1.0 from t = 10.
        int t;
        double scale;
        int flashes;
    } frames[] = {{5, 7 - 6.6 * 625.0 / 1296.0, 2}, {6, 0.4, 0}, {9, 1.17, 0}, {10, 1.0, 0}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.t);
        plat::ClearDrawLog();
        battle->DrawActionResults(f.t);
        EXPECT_NEAR(Find(u"500").reals[0], f.scale, 1e-9);
        int count = 0;
        for (const auto& e : Ops("DrawModiGraph", versatile))
            if (e.blendMode == plat::kBlendNone) ++count;
        EXPECT_EQ(count, f.flashes);
    }
}

// A target flag of 100 is a hit and -1 a miss, and negative pending damage is healing. Healing
// turns the number and its label green, swaps label 130 for 131 and drops the multiplier.
TEST_F(OverlayTest, HealingAndMissAndSupportSpells) {
    Spell();
    Put(0, 1);
    Put(1, 2);
    battle->targetFlags[0] = 100;
    battle->pendingDamage[0] = -350;
    battle->targetFlags[1] = -1;
    battle->DrawActionResults(4);

    const uint32_t green = plat::GetColour(128, 255, 128);
    const auto number = Find(u"350");
    EXPECT_EQ(static_cast<uint32_t>(number.ints[2]), green);
    // The minus sign is not drawn, yet the centring still uses the width of "-350". The number
    // therefore starts slightly left of where the visible digits alone would put it.
    ExpectAt(number, 200 - Width(u"-350", FONT_AA_54) / 2, 860);
    const auto label = Find(B(131));
    EXPECT_EQ(static_cast<uint32_t>(label.ints[2]), green);
    // The label is aligned by its right edge, which ends 2 pixels before the right end of that
    // same measured width.
    EXPECT_EQ(label.ints[0] + Width(B(131), FONT_AA_14), 200 + Width(u"-350", FONT_AA_54) / 2 - 2);
    EXPECT_FALSE(Drawn(u"x1.00"));
    EXPECT_FALSE(Drawn(B(130)));

    const auto miss = Find(B(132));
    EXPECT_EQ(miss.op, "DrawStringScaled");
    ExpectAt(miss, 650 - Width(B(132), FONT_AA_54) / 2, 860);
    ExpectBlend(miss, plat::kBlendAlpha, 170);

    // Pure support: no number on a hit target, and its lines start lower.
    Spell(0);
    battle->pendingDamage[0] = 0;
    battle->appliedBuffs[0][300] = 1;
    plat::ClearDrawLog();
    battle->DrawActionResults(4);
    EXPECT_TRUE(Ops("DrawStringScaled").size() == 1u); // only the miss of slot 1
    EXPECT_EQ(Find(u"Buff300 1").ints[1], 860 + 26);
    // The ratio decides the layout, not the damage: pending damage is still 0, but a ratio of 1
    // lifts the lines from 886 to 840, clear of the number's place.
    Spell(1);
    plat::ClearDrawLog();
    battle->DrawActionResults(4);
    EXPECT_EQ(Find(u"Buff300 1").ints[1], 860 - 20);
}

// Pins the soft quads behind the miss text and the number. They grow with the measured text width
// by a fixed margin on each side, so they follow both the number of digits and the font.
TEST_F(OverlayTest, GlowQuadsFrameTheMissTextAndTheNumber) {
    Spell();
    Put(0, 1);
    Put(12, 101);
    battle->targetFlags[0] = -1;
    battle->targetFlags[12] = 100;
    battle->pendingDamage[12] = 500;
    battle->DrawActionResults(4);

    const int X = CBattle::GetEnemySlotX(12), Y = CBattle::GetEnemySlotY(12) - 160;
    const int w = Width(u"500", FONT_AA_54), m = Width(B(132), FONT_AA_54);
    // The darkening quads use a third of the tint, here 30, 50, 70, so that they keep its hue. The
    // additive glow takes the full tint.
    const int dark[3] = {kTint[0] / 3, kTint[1] / 3, kTint[2] / 3};
    const struct {
        const char* name;
        int blend, param;
        const int* bright;
        // How many times the same quad is drawn: the dark ones are laid down twice to deepen them,
        // the glow once.
        int left, top, right, bottom, count;
    } cases[] = {
        {"miss", plat::kBlendAlpha, 100, dark, 200 - m / 2 - 100, 860 - 32, 200 + m / 2 + 100, 860 + 86, 2},
        {"number", plat::kBlendAlpha, 100, dark, X - w / 2 - 240, Y - 64, X + w / 2 + 240, Y + 118, 2},
        {"number glow", plat::kBlendAdd, 40, kTint, X - w / 2 - 160, Y - 32, X + w / 2 + 160, Y + 86, 1},
    };
    const auto quads = Ops("DrawModiGraph", sys->versatileImages[0]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int count = 0;
        // A quad is matched by blend mode and corners, then checked for strength and brightness.
        // Wrong geometry thus fails through the count, and a wrong shade through its own
        // expectation.
        for (const auto& e : quads)
            if (e.blendMode == c.blend && e.ints[0] == c.left && e.ints[1] == c.top && e.ints[4] == c.right &&
                e.ints[5] == c.bottom) {
                EXPECT_EQ(e.blendParam, c.param);
                ExpectBright(e, c.bright[0], c.bright[1], c.bright[2]);
                ++count;
            }
        EXPECT_EQ(count, c.count);
    }
}

// The buff id chooses the wording, colour, font and icon, and the sign of the value picks between
// raise, lower and cure. Colour does not follow the sign alone: -10 is red for buff 90 but light
// blue for buff 109.
TEST_F(OverlayTest, EffectLinesReadByBuffKind) {
    const struct {
        int id;
        int64_t v;
        const char16_t* text;
        int r, g, b;
        int font;
        int textDx; // -1: no icon
    } cases[] = {
        {10, 1, u"Buff10!", 255, 128, 255, FONT_EDGE_20, 22},
        {10, -1, u"Buff10Cure!", 128, 255, 64, FONT_EDGE_20, 22},
        {50, 20, u"Buff50Up 20%", 128, 255, 255, FONT_EDGE_20, 22},
        {44, -15, u"Buff44Down 15%", 255, 128, 128, FONT_EDGE_20, 22},
        {59, 5, u"Buff59Up 5%", 128, 255, 255, FONT_EDGE_20, 28},
        {62, -3, u"Buff62Down 3", 255, 128, 128, FONT_EDGE_20, 22},
        {89, 10, u"Buff89+10%", 255, 128, 128, FONT_EDGE_20, -1},
        {109, -10, u"Buff109-10%", 128, 255, 255, FONT_EDGE_20, -1},
        {90, -10, u"Buff90-10%", 255, 128, 128, FONT_EDGE_20, -1},
        {168, 4, u"Buff168 4", 200, 200, 200, FONT_EDGE_20, -1},
        {301, 2, u"Buff301 2hits", 200, 200, 200, FONT_EDGE_20, -1},
        {135, 1, u"Buff135 77%", 255, 255, 255, FONT_EDGE_26, -1},
        {85, 3, u"Buff853", 200, 200, 200, FONT_EDGE_20, -1},
        {120, 3, u"Buff1203%", 200, 200, 200, FONT_EDGE_20, -1},
        {302, 1, u"Buff302", 200, 200, 200, FONT_EDGE_20, -1},
        {312, 1, u"Buff312", 255, 225, 50, FONT_EDGE_26, -1},
        {500, 1, u"Buff500", 200, 200, 200, FONT_EDGE_26, -1},
    };
    // Buff 135 prints the value stored on the unit, not the applied amount: 1 was applied, yet the
    // line says 77%.
    Spell(0);
    Put(0, 1)->buffs[135].value = 77;
    // Lines start 80 pixels to the left and ease in over 8 frames. At frame 20 the slide is
    // finished, the tween cancels the 80, and x0 is 140.
    const int x0 = 200 - 120 / 2 + CGameSystem::Tween(80, 8, TWEEN_EASE_OUT, 4.0, 20) - 80;
    // Listed in the order of the first six cases, the only ones with an icon, and compared by
    // index. A new case with an icon has to be added within that block, with its icon at the same
    // position here.
    const int icons[] = {party->elemIcons[19],     party->elemIcons[19], battle->statUpIcons[0],
                         battle->statDownIcons[4], party->elemIcons[27], party->elemIcons[12]};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(Narrow(c.text));
        battle->appliedBuffs[0][c.id] = c.v;
        plat::ClearDrawLog();
        battle->DrawActionResults(20);
        // Cleared at once so that the next case has a single line. A leftover buff would add its
        // own line and icon and push the new one out of the first row.
        battle->appliedBuffs[0][c.id] = 0;
        const auto e = Find(c.text);
        EXPECT_EQ(static_cast<uint32_t>(e.ints[2]), plat::GetColour(c.r, c.g, c.b));
        EXPECT_EQ(e.image, Font(c.font));
        // An icon pushes the text right, by 22 for most kinds and 28 for buff 59; without one the
        // text starts at the line's own x. The row at 886 is the first one for a pure support
        // spell.
        ExpectAt(e, x0 + (c.textDx < 0 ? 0 : c.textDx), 860 + 26);
        const auto icon = Ops("DrawRotaGraph");
        ASSERT_EQ(icon.size(), c.textDx < 0 ? 0u : 1u);
        if (k < std::size(icons)) {
            EXPECT_EQ(icon[0].image, icons[k]);
            ExpectAt(icon[0], x0 + 12, 860 + 26 + 12);
        }
    }
}

TEST_F(OverlayTest, LinesStaggerAndResistedRollsFollowThem) {
    Spell(0);
    Put(0, 1);
    for (int id : {300, 303, 308, 309, 323, 326, 327})
        battle->appliedBuffs[0][id] = 1;
    // Set last but drawn first, because the lines follow the ids and not the order in which the
    // buffs were applied.
    battle->appliedBuffs[0][42] = -10;
    battle->buffRolls[0][12] = 30;
    // A roll of -1 still gets its row and is printed as 0%.
    battle->buffRolls[0][13] = -1;
    battle->buffRolls[0][41] = 25; // resisted, and the stat was not lowered otherwise: a row without a line
    battle->buffRolls[0][42] = 60;
    const int x0 = 200 - 60;
    // Each line runs on its own clock, t minus its index, so a line with index 6 is one frame into
    // the slide at t = 7.
    auto lineX = [&](int t, int c) { return x0 + CGameSystem::Tween(80, 8, TWEEN_EASE_OUT, 4.0, t - c) - 80; };

    // Lines in id order: 42, 300, 303, 308, 309, 323, 326, 327; line c (from 0) waits until t exceeds c, so the
    // seventh (326) is invisible and out of place at t = 6 and starts sliding at t = 7.
    battle->DrawActionResults(6);
    const auto waiting = Find(u"Buff326 1");
    // Rows stack upwards, 22 pixels each: the seventh stands at 886 - 132 = 754. While it waits it
    // is still logged, 80 pixels to the left and with alpha 0.
    ExpectAt(waiting, x0 - 80, 886 - 22 * 6);
    ExpectBlend(waiting, plat::kBlendAlpha, 0);
    // Index 5 is exactly one frame into its fade at t = 6, which gives 40. The line with index 6
    // reaches the same value one frame later.
    ExpectBlend(Find(u"Buff323 1"), plat::kBlendAlpha, 40);
    plat::ClearDrawLog();
    battle->DrawActionResults(7);
    const auto sliding = Find(u"Buff326 1");
    ExpectAt(sliding, lineX(7, 6), 886 - 22 * 6);
    // Makes sure the line really moved; the position check above takes its value from the same
    // tween and could not tell a standstill on its own.
    EXPECT_GT(sliding.ints[0], x0 - 80);
    ExpectBlend(sliding, plat::kBlendAlpha, 40);
    ExpectBlend(Find(u"Buff327 1"), plat::kBlendAlpha, 0);
    ExpectAt(Find(U("Buff42Down 10%")), lineX(7, 0) + 22, 886);

    // After eight buff lines: rolls of 12, 13, 41 (no line) and 42, 16 pixels apart.
    const int top = 886 - 22 * 8;
    const auto ailment = Find(U("Buff12") + B(133) + u" (" + B(134) + u" 30%)");
    ExpectAt(ailment, lineX(7, 8), top);
    EXPECT_EQ(ailment.image, Font(FONT_EDGE_14));
    EXPECT_EQ(static_cast<uint32_t>(ailment.ints[2]), kTintColour);
    // The rolls continue the stagger after the buff lines, with indices 8, 9, 10 and 11. Index 10
    // is spent on the silent buff 41, so buff 42 has 11 and not 10.
    ExpectAt(Find(U("Buff13") + B(133) + u" (" + B(134) + u" 0%)"), lineX(7, 9), top - 16);
    ExpectAt(Find(U("Buff42Down") + B(133) + u" (" + B(134) + u" 60%)"), lineX(7, 11), top - 48);
    for (const auto& text : TextList())
        EXPECT_EQ(text.find(u"Buff41"), std::u16string::npos) << Narrow(text);
}

TEST_F(OverlayTest, ReserveSlotsLieBeyondTheScreenAndEverythingEndsNeutral) {
    Spell();
    Put(5, 3);
    battle->targetFlags[5] = 100;
    battle->pendingDamage[5] = 9;
    battle->DrawActionResults(12);
    // Slot 5 follows the same spacing as the party slots, which gives x 2450, beyond the 1920
    // pixel width. The number is still logged, so it can be checked.
    EXPECT_EQ(Find(u"9").ints[0], 450 * 5 + 200 - Width(u"9", FONT_AA_54) / 2);
    // Starting from -1 shows that the getters really wrote their results. Blend mode and
    // brightness are global drawing state, so a value left behind would tint whatever is drawn
    // next.
    int mode = -1, param = -1, r = -1, g = -1, b = -1;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendNone);
    EXPECT_EQ(r + g + b, 3 * 255);
}

// ---- Spell effect description text

TEST_F(OverlayTest, DamageLineNamesKindTermsRatioAndDefence) {
    const struct {
        // Index 0 is shown as ATK, 1 as MAG, 2 as DEF and 4 as SPD, so {0, 80, 20, 0, 0} reads
        // "MAG 80% + DEF 20%". A negative power means healing: its sign is dropped, the label
        // becomes 169 and the line turns green.
        int power[5];
        int defense[2];
        // A ratio of 0 replaces the whole line with text 175 in grey, even though the first case
        // has powers and defence shares set.
        int ratio;
        std::vector<std::u16string> texts;
        int r, g, b; // multiplier of the label
    } cases[] = {
        {{100, 0, 0, 0, 50}, {30, -30}, 0, {B(175)}, 170, 170, 170},
        {{-120, 0, 0, 0, 0}, {0, 0}, 150, {B(169), u"ATK  120%", B(171) + u"150%"}, 128, 255, 128},
        {{100, 0, 0, 0, 50},
         {0, 40},
         100,
         {B(170), u"ATK  100%", u" + ", u"SPD  50%", B(171) + u"100%", B(173), u"MND  40%"},
         255,
         255,
         255},
        {{0, 80, 20, 0, 0}, {30, -30}, 90, {B(170), u"MAG  80%", u" + ", u"DEF  20%", B(171) + u"90%"}, 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.texts.front()) + " " + std::to_string(c.ratio));
        CSpell& spell = Spell(c.ratio);
        std::copy(std::begin(c.power), std::end(c.power), spell.power);
        std::copy(std::begin(c.defense), std::end(c.defense), spell.defense);
        plat::ClearDrawLog();
        battle->DrawSpellEffectText(160, 906, 255, 0);
        // Comparing the full list pins the order and also proves that nothing else was written,
        // such as a defence part for the shares 30 and -30.
        EXPECT_EQ(TextList(), c.texts);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), c.texts.size());
        // The pen moves by each width, and by the gap of 50 around the ratio term; the defence part is grey.
        int pen = 160;
        bool defence = false;
        for (const auto& e : texts) {
            // The ratio term has its number appended, so it is recognised by its prefix. It has a
            // gap of 50 on both sides.
            const bool ratio = e.text.rfind(B(171), 0) == 0;
            // Stays set once the defence label has passed, because the stat terms after it are
            // grey too.
            defence = defence || e.text == B(173);
            if (ratio) pen += 50;
            ExpectAt(e, pen, 906);
            pen += Width(e.text, FONT_EDGE_26) + (ratio ? 50 : 0);
            if (defence)
                ExpectBright(e, 170, 170, 170);
            else
                ExpectBright(e, c.r, c.g, c.b);
        }
    }
}

// The panel's band behind the damage line darkens with the fade, 15 a step up to 128, in black; the cut-in has none.
TEST_F(OverlayTest, PanelBandDarkensWithTheFade) {
    const int left = sys->systemImages[IMG_GRADATION_W_LEFT], right = sys->systemImages[IMG_GRADATION_W_RIGHT];
    const struct {
        // An alpha of -1 means that no band is expected. Fade 9 would reach 135 and is held at
        // 128, while fade 8 still gives 120.
        int fade, mode, alpha;
    } cases[] = {{1, 0, 15}, {5, 0, 75}, {8, 0, 120}, {9, 0, 128}, {255, 0, 128}, {255, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "fade " << c.fade << " mode " << c.mode);
        Spell(100);
        plat::ClearDrawLog();
        battle->DrawSpellEffectText(160, 906, c.fade, c.mode);
        const auto l = Ops("DrawExtendGraph", left), r = Ops("DrawExtendGraph", right);
        if (c.alpha < 0) {
            EXPECT_TRUE(l.empty() && r.empty());
            continue;
        }
        ASSERT_EQ(l.size(), 1u);
        ASSERT_EQ(r.size(), 1u);
        // The two gradient halves meet at the middle of the screen, x 960, and start 3 pixels
        // above the text line at 906.
        EXPECT_EQ(std::vector<int>(l[0].ints.begin(), l[0].ints.begin() + 4), (std::vector<int>{0, 903, 960, 936}));
        EXPECT_EQ(std::vector<int>(r[0].ints.begin(), r[0].ints.begin() + 4), (std::vector<int>{960, 903, 1920, 936}));
        for (const auto& e : {l[0], r[0]}) {
            ExpectBlend(e, plat::kBlendAlpha, c.alpha);
            ExpectBright(e, 0, 0, 0);
        }
    }
}

// English puts blanks around the slash and picks singular or plural by the count; Japanese runs
// everything together. With 0 turns even English takes the tight form, "/0turns".
TEST_F(OverlayTest, EffectEntriesByKindLanguageAndCount) {
    const struct {
        int language;
        // Which field is printed depends on the id: 94 shows its amount as the turns and ignores
        // the 9, while 302 shows its turns as the hits and ignores the 5. A chance of 100 is left
        // out for a stat change.
        int id, amount, turns, chance;
        const char16_t* text;
    } cases[] = {
        {LANG_ENGLISH, 89, 20, 1, 0, u"Buff89+20% / 1 turn"},
        {LANG_ENGLISH, 89, 20, 3, 0, u"Buff89+20% / 3 turns"},
        {LANG_ENGLISH, 89, 20, 0, 0, u"Buff89+20%/0turns"},
        {LANG_JAPANESE, 110, 20, 3, 0, u"Buff110+20%/3turns"},
        {LANG_ENGLISH, 90, -20, 2, 0, u"Buff90-20% / 2 turns"},
        {LANG_JAPANESE, 13, 1, 0, 40, u"Buff13 40%"},
        {LANG_JAPANESE, 10, 2, 0, 50, u"Buff10 2/50%"},
        {LANG_ENGLISH, 10, -1, 0, 0, u"Buff10 Cure"},
        {LANG_JAPANESE, 10, -1, 0, 0, u"Buff10Cure"},
        {LANG_JAPANESE, 41, -10, 3, 60, u"Buff41Down10%/60%"},
        {LANG_JAPANESE, 42, 15, 3, 100, u"Buff42Up15%"},
        {LANG_JAPANESE, 61, -5, 0, 0, u"Buff61Down5"},
        {LANG_ENGLISH, 19, 3, 0, 0, u"Buff19  3"},
        {LANG_JAPANESE, 19, 3, 0, 0, u"Buff19 3"},
        {LANG_ENGLISH, 301, 1, 0, 0, u"Buff301 1 hit"},
        {LANG_JAPANESE, 301, 2, 0, 0, u"Buff301 2hits"},
        {LANG_ENGLISH, 409, 25, 0, 0, u"Buff409  25%"},
        {LANG_ENGLISH, 85, 4, 2, 0, u"Buff85 4 / 2 hits"},
        {LANG_ENGLISH, 86, 4, 1, 0, u"Buff86 4% / 1 hit"},
        {LANG_ENGLISH, 111, 10, 1, 0, u"Buff111  10% / 1 turn"},
        {LANG_JAPANESE, 118, 10, 2, 0, u"Buff118 10%/2turns"},
        {LANG_ENGLISH, 94, 2, 9, 0, u"Buff94 / 2 turns"},
        {LANG_ENGLISH, 302, 5, 1, 0, u"Buff302 / 1 hit"},
        {LANG_JAPANESE, 310, 1, 0, 0, u"Buff310"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        sys->language = c.language;
        CSpell& spell = Spell(0);
        spell.effects[c.id] = {c.amount, c.turns, c.chance};
        spell.effects[5] = {1, 1, 100}; // ids below 10 are never shown
        plat::ClearDrawLog();
        battle->DrawSpellEffectText(160, 906, 255, 1);
        const auto texts = TextList();
        // The first text is the line for a spell without damage, since the ratio is 0; the entry
        // under test comes second.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1], c.text);
    }
}

// Every id 10..999 by the list it belongs to (Japanese forms, amount 3, turns 2, chance 50).
TEST_F(OverlayTest, EveryEffectIdTakesTheFormOfItsKind) {
    // Both ends of a range are included, so a single id is written as a pair of equal numbers.
    const auto in = [](int id, std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [first, last] : ranges)
            if (id >= first && id <= last) return true;
        return false;
    };
    const auto expected = [&](int id) -> std::u16string {
        const std::u16string n = Buff(id);
        // Has to stand before the range 10 to 15, which contains 13; otherwise 13 would be
        // expected to show its amount as well.
        if (id == 13 || id == 16) return n + u" 50%";
        if (in(id, {{10, 15}})) return n + u" 3/50%";
        // The chance of 50 is not expected here: a raised stat shows only its amount, while a
        // lowered one adds the chance, as in "Down10%/60%".
        if (in(id, {{40, 46}})) return n + u"Up3%";
        if (in(id, {{60, 68}})) return n + u"Up3";
        if (in(id, {{89, 90}, {109, 110}})) return n + u"+3%/2turns";
        if (in(id, {{19, 19},   {80, 81},   {91, 92},   {300, 300}, {303, 303}, {308, 309}, {323, 323}, {326, 328},
                    {330, 331}, {333, 334}, {337, 344}, {347, 347}, {350, 350}, {352, 354}, {357, 358}, {361, 361},
                    {364, 367}, {370, 370}, {372, 377}, {388, 392}, {396, 398}, {401, 403}, {408, 408}, {418, 420},
                    {423, 428}, {445, 445}, {452, 452}, {455, 455}, {458, 459}, {900, 995}}))
            return n + u" 3";
        if (in(id, {{301, 301}, {305, 307}, {320, 320}, {324, 325}, {329, 329}, {332, 332}, {335, 335}, {346, 346},
                    {351, 351}, {355, 356}, {359, 360}, {363, 363}, {368, 369}, {371, 371}, {379, 379}, {381, 383},
                    {400, 400}, {405, 405}, {410, 413}, {435, 435}, {451, 451}, {456, 457}, {461, 462}}))
            return n + u" 3hits";
        if (id == 409) return n + u" 3%";
        if (id == 85 || id == 87) return n + u" 3/2hits";
        if (in(id, {{86, 86}, {88, 88}, {112, 114}, {321, 322}, {430, 433}})) return n + u" 3%/2hits";
        if (in(id, {{111, 111}, {118, 128}})) return n + u" 3%/2turns";
        if (in(id, {{94, 97}, {99, 104}})) return n + u"/3turns";
        if (id == 93 || id == 302) return n + u"/2hits";
        // An id in none of the lists shows its bare name, so a newly added kind needs an entry
        // above before its amount is expected.
        return n;
    };
    sys->language = LANG_JAPANESE;
    for (int id = 10; id < 1000; ++id) {
        SCOPED_TRACE(id);
        CSpell& spell = Spell(0);
        // Three different values, so the printed number tells which field it came from.
        spell.effects[id] = {3, 2, 50};
        plat::ClearDrawLog();
        battle->DrawSpellEffectText(160, 906, 255, 1);
        const auto texts = TextList();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1], expected(id));
    }
}

// Entries are drawn in id order, 14, 43, 44, so the four icons are the ailment's one, the raise's
// two and the lowering's one.
TEST_F(OverlayTest, EntryIconsAndColours) {
    CSpell& spell = Spell(0);
    spell.effects[43] = {20, 3, 100}; // raised MND: its glowing icon twice, under the raise colour
    spell.effects[44] = {-20, 3, 50}; // lowered SPD: the shared lowering icon
    spell.effects[14] = {1, 3, 50};
    battle->DrawSpellEffectText(160, 906, 255, 1);
    const AttributeColor up = sys->attributeColors[15], down = sys->attributeColors[26], ail = sys->attributeColors[23];
    const auto icons = Ops("DrawRotaGraph");
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0].image, party->elemIcons[23]);
    EXPECT_EQ(icons[1].image, party->elemIconsG[6]);
    ExpectBlend(icons[1], plat::kBlendNone, 255);
    // The raise colour reaches the screen through the brightness, with icon and text themselves
    // drawn in white. Lowered and ailment entries do the reverse: full brightness, with the colour
    // passed to the text call.
    ExpectBright(icons[1], up.red, up.green, up.blue);
    EXPECT_EQ(icons[2].image, party->elemIconsG[6]);
    ExpectBlend(icons[2], plat::kBlendAdd, 128);
    EXPECT_EQ(icons[3].image, party->elemIcons[26]);
    EXPECT_DOUBLE_EQ(icons[3].reals[0], 0.5);
    const auto raised = Find(u"Buff43Up20%");
    ExpectBright(raised, up.red, up.green, up.blue);
    EXPECT_EQ(static_cast<uint32_t>(raised.ints[2]), kWhite);
    const auto lowered = Find(u"Buff44Down20%/50%");
    ExpectBright(lowered, 255, 255, 255);
    EXPECT_EQ(static_cast<uint32_t>(lowered.ints[2]), plat::GetColour(down.red, down.green, down.blue));
    EXPECT_EQ(static_cast<uint32_t>(Find(u"Buff14 1/50%").ints[2]), plat::GetColour(ail.red, ail.green, ail.blue));
}

// The same three entries go through both layouts. The cut-in gives each its own row, 23 pixels
// lower and 6 further left; the panel sets them side by side and breaks the line when the space
// runs out.
TEST_F(OverlayTest, CutInEntriesStepDownTheSlantAndPanelEntriesWrap) {
    CSpell& spell = Spell(0);
    spell.effects[300] = {1, 0, 0};
    spell.effects[41] = {-10, 2, 60};
    spell.effects[303] = {2, 0, 0};
    battle->DrawSpellEffectText(164, 194, 30, 1);
    // Entries in id order: 41 (with icon), 300, 303.
    ExpectAt(Find(u"Buff41Down10%/60%"), 164 - 8 + 18, 194 + 30);
    // The icon is placed by its centre, 10 right and 11 down from the entry's start, and its text
    // begins 18 pixels from that start.
    ExpectAt(Ops("DrawRotaGraph")[0], 164 - 8 + 10, 194 + 30 + 11);
    ExpectAt(Find(u"Buff300 1"), 164 - 8 - 6, 194 + 30 + 23);
    ExpectAt(Find(u"Buff303 2"), 164 - 8 - 12, 194 + 30 + 46);
    EXPECT_TRUE(Ops("DrawExtendGraph").empty()); // no band in the cut-in layout

    // Panel: the pen moves by the measured width (the lowering is measured with two blanks) plus the icon's 28.
    plat::ClearDrawLog();
    battle->DrawSpellEffectText(160, 906, 255, 0);
    // The panel's entries are indented 24 from the x passed in, and their first row lies 32 below
    // the damage line, at 938.
    const int first = 184;
    ExpectAt(Find(u"Buff41Down10%/60%"), first + 28, 938);
    // Entry width, 28 for the icon and a gap of 40. The measured string has one blank more than
    // the drawn one, so measuring the visible text would come out too short.
    const int second = first + Width(u"Buff41Down  10%/60%", FONT_EDGE_26) + 28 + 40;
    ExpectAt(Find(u"Buff300 1"), second, 938);
    const auto bands = Ops("DrawExtendGraph");
    ASSERT_EQ(bands.size(), 2u);
    ExpectBlend(bands[0], plat::kBlendAlpha, 128);
    ExpectBright(bands[0], 0, 0, 0);

    // An entry that does not fit before 1880 starts a new line at the start x, 32 pixels lower.
    std::u16string longName(300, u'W');
    battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 300, longName);
    plat::ClearDrawLog();
    battle->DrawSpellEffectText(160, 906, 255, 0);
    // Guards the premise: the name has to overflow even from the start of a row. It then takes the
    // row at 970 alone and pushes the next entry to 1002.
    ASSERT_GT(first + Width(longName + u" 1", FONT_EDGE_26), 1880);
    ExpectAt(Find(longName + u" 1"), first, 938 + 32);
    ExpectAt(Find(u"Buff303 2"), first, 938 + 64);
}

// The text is found by the spell's id. "Short" has five characters and stays hidden; an "@" in a
// description breaks the line.
TEST_F(OverlayTest, DescriptionNeedsSixCharactersAndSitsOnItsBaseline) {
    CSpell& spell = Spell(0);
    world.skillData->descriptions.Set(21, u"Short");
    battle->DrawSpellEffectText(160, 906, 255, 0);
    EXPECT_FALSE(Drawn(u"Short"));

    world.skillData->descriptions.Set(21, u"Line1@Line2");
    plat::ClearDrawLog();
    battle->DrawSpellEffectText(160, 906, 255, 0);
    // Two lines start at 1007 and 1036. The offset is counted back from a baseline at y + 157.
    ExpectAt(Find(u"Line1"), 160, 906 + 157 - 56);
    ExpectAt(Find(u"Line2"), 160, 906 + 157 - 56 + 29);

    // English: four lines or more at 26 pixels switch to the 20-pixel font, bottom-aligned at y + 160.
    sys->language = LANG_ENGLISH;
    std::u16string text;
    // Sixty times 15 characters makes 900, enough for at least four lines at the wide font; the
    // assertion below confirms it for the font actually loaded.
    for (int k = 0; k < 60; ++k)
        text += u"words and more ";
    world.skillData->descriptions.Set(spell.spellId, text);
    ASSERT_GE(sys->CountWrappedLines(1574, Font(FONT_EDGE_26), text), 4);
    plat::ClearDrawLog();
    battle->DrawSpellEffectText(160, 906, 255, 0);
    // The expected top is derived from the height in the smaller font with its line spacing of -3,
    // so that the last line ends at 906 + 160 = 1066 however many lines there are.
    const int h = sys->WrappedTextHeight(1574, Font(FONT_EDGE_20), -3, text);
    std::vector<plat::DrawLogEntry> lines;
    for (const auto& e : Texts())
        if (e.image == Font(FONT_EDGE_20)) lines.push_back(e);
    ASSERT_FALSE(lines.empty());
    ExpectAt(lines.front(), 160, 906 + 160 - h);
}

// ---- Cut-in and spell panel

class CutInTest : public OverlayTest {
protected:
    // Adds one party member and one enemy on top of the overlay stage. The names are set as
    // pointers to fixture strings, which live as long as the test does.
    void SetUp() override {
        OverlayTest::SetUp();
        CCharacter& c = *party->Character(1);
        standL = MakeImage(200, 400);
        // The character and its unit get the same large portrait, so the tests can filter by one
        // handle. The enemy gets only the small one.
        c.portraits[PORTRAIT_STAND_L] = standL;
        CUnit* member = Put(0, 1);
        member->standL = standL;
        member->standS = MakeImage(110, 220);
        member->fullName = &fullName;
        CUnit* enemy = Put(12, 101);
        enemy->name = &enemyName;
        enemy->standS = MakeImage(110, 110);
        battle->actorSlot = 0;
    }
    // Draws of an image with a blend mode.
    static std::vector<plat::DrawLogEntry> Draws(const std::string& op, int image, int mode) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops(op, image))
            if (e.blendMode == mode) out.push_back(e);
        return out;
    }
    int standL = 0;
    std::u16string fullName = u"Hero Full";
    std::u16string enemyName = u"Slime";
};

// At frame 1 the sweep has lost one step of its slope: 200 - 20 = 180 for short, 190 for medium
// and 193 for long. The other layers start above 255 and are still clamped to full strength. Only
// the long level adds the glow.
TEST_F(CutInTest, LevelsSetTheSweepBandPortraitsAndGlow) {
    const struct {
        int level;
        int sweepParam, sweepWidth; // sweepWidth -1: no level layer
        int bandParam, shadowParam, litParam;
        bool glow;
    } cases[] = {
        {CUTIN_NONE, 0, -1, 0, 0, 0, false},
        {CUTIN_SHORT, 180, CGameSystem::Tween(1920, 8, TWEEN_EASE_OUT, 5.0, 1), 255, 255, 255, false},
        {CUTIN_MEDIUM, 190, CGameSystem::Tween(1920, 16, TWEEN_EASE_OUT, 5.0, 1), 255, 255, 255, false},
        {CUTIN_LONG, 193, CGameSystem::Tween(1920, 24, TWEEN_EASE_OUT, 5.0, 1), 255, 255, 255, true},
    };
    const int sweepImage = sys->systemImages[IMG_GRADATION_W_LEFT];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Spell().cutInLevel = c.level;
        plat::ClearDrawLog();
        battle->DrawCutIn(1);
        std::vector<plat::DrawLogEntry> sweeps;
        // The banner uses the same gradient image, so the sweep is recognised by covering the full
        // height, 0 to 1080.
        for (const auto& e : Ops("DrawExtendGraph", sweepImage))
            if (e.ints[1] == 0 && e.ints[3] == 1080) sweeps.push_back(e);
        ASSERT_EQ(sweeps.size(), c.sweepWidth < 0 ? 0u : 1u);
        const auto band = Ops("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]);
        const auto portraits = Ops("DrawRotaGraph", standL);
        const auto glow = Ops("DrawRotaGraph", sys->versatileImages[0]);
        if (c.sweepWidth < 0) {
            EXPECT_TRUE(band.empty());
            EXPECT_TRUE(portraits.empty());
        } else {
            EXPECT_EQ(sweeps[0].ints[2], c.sweepWidth);
            ExpectBlend(sweeps[0], plat::kBlendAdd, c.sweepParam);
            ExpectBright(sweeps[0], kTint[0], kTint[1], kTint[2]);
            ASSERT_EQ(band.size(), 1u);
            ExpectBlend(band[0], plat::kBlendAdd, c.bandParam);
            ASSERT_EQ(portraits.size(), 2u);
            // The dark shadow portrait comes first and the lit one is added over it; in the
            // opposite order the black image would cover the light.
            ExpectBlend(portraits[0], plat::kBlendAlpha, c.shadowParam);
            ExpectBright(portraits[0], 0, 0, 0);
            ExpectBlend(portraits[1], plat::kBlendAdd, c.litParam);
            ExpectBright(portraits[1], (90 + 510) / 3, (150 + 510) / 3, (210 + 510) / 3);
            EXPECT_DOUBLE_EQ(portraits[1].reals[0], 2.0);
        }
        int glows = 0;
        // The image also serves other draws, so the glow is picked by its scale of 36.
        for (const auto& e : glow)
            if (e.reals[0] == 36.0) {
                ExpectBlend(e, plat::kBlendAdd, 255);
                ++glows;
            }
        EXPECT_EQ(glows, c.glow ? 1 : 0);
        // The banner is there at every level.
        EXPECT_TRUE(Drawn(fullName));
        EXPECT_TRUE(Drawn(spellName));
    }

    // The short sweep is gone from frame 10 (its parameter reaches 0); the shadow portrait from frame 20.
    Spell().cutInLevel = CUTIN_SHORT;
    plat::ClearDrawLog();
    battle->DrawCutIn(10);
    // Accepts a sweep drawn with strength 0 as well as none at all, since both leave nothing on
    // the screen. The shadow at the same frame is 300 - 15 * 10 = 150.
    for (const auto& e : Ops("DrawExtendGraph", sweepImage))
        if (e.ints[1] == 0 && e.ints[3] == 1080) ExpectBlend(e, plat::kBlendAdd, 0);
    ExpectBlend(Ops("DrawRotaGraph", standL).at(0), plat::kBlendAlpha, 150);
    // At frame 1 of the short level the shadow portrait is centred at x 292 plus the portrait offset.
    plat::ClearDrawLog();
    battle->DrawCutIn(1);
    // The base x of 292 is the eased slide at frame 1, 436 of 1920 pixels, minus 144. By frame 40
    // the slide is complete, 1920 - 144 = 1776, and the portrait's own offset has to be unchanged.
    const int offset = Ops("DrawRotaGraph", standL).at(0).ints[0] - 292;
    plat::ClearDrawLog();
    battle->DrawCutIn(40);
    EXPECT_EQ(Ops("DrawRotaGraph", standL).at(0).ints[0], 1776 + offset);
}

// Each level times its sweep, band, two portraits and glow by its own slopes and lengths: strengths fall by their
// slopes a frame, widths and slides ease in over their lengths, and the lit portrait drifts on.
TEST_F(CutInTest, LevelsTimeTheirLayersByTheirOwnNumbers) {
    // Slope and length for the sweep, band, shadow portrait and lit portrait, in that order; m is
    // the lit portrait's drift in pixels per frame.
    struct Timing {
        int s1, d1, s2, d2, s3, d3, s4, d4, m;
    };
    // Short at frame 15: the sweep would be 200 - 300 and is clamped to 0, the band is at 500 -
    // 300 = 200, the shadow at 300 - 225 = 75 and the lit portrait at 600 - 360 = 240.
    constexpr Timing kShort{20, 8, 20, 18, 15, 16, 24, 20, 2};
    constexpr Timing kMedium{10, 16, 10, 22, 7, 20, 12, 24, 1};
    constexpr Timing kLong{7, 24, 7, 22, 5, 20, 8, 24, 1};
    const struct {
        int level;
        const Timing* k;
        // Each level is sampled early and late. Early, the strong layers are still clamped at 255
        // and the positions show the easing; late, the slopes come out from under the clamp.
        int t;
    } cases[] = {
        {CUTIN_SHORT, &kShort, 5},    {CUTIN_SHORT, &kShort, 15}, {CUTIN_MEDIUM, &kMedium, 10},
        {CUTIN_MEDIUM, &kMedium, 30}, {CUTIN_LONG, &kLong, 10},   {CUTIN_LONG, &kLong, 45},
    };
    const auto E = [](int a, int d, double e, int u) { return CGameSystem::Tween(a, d, TWEEN_EASE_OUT, e, u); };
    const auto clamped = [](int p) { return std::clamp(p, 0, 255); };
    const int sweepImage = sys->systemImages[IMG_GRADATION_W_LEFT];
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " frame " << c.t);
        const Timing& k = *c.k;
        const int t = c.t;
        Spell().cutInLevel = c.level;
        plat::ClearDrawLog();
        battle->DrawCutIn(t);

        std::vector<plat::DrawLogEntry> sweeps;
        for (const auto& e : Ops("DrawExtendGraph", sweepImage))
            if (e.ints[1] == 0 && e.ints[3] == 1080) sweeps.push_back(e);
        ASSERT_EQ(sweeps.size(), 1u);
        EXPECT_EQ(sweeps[0].ints[2], E(1920, k.d1, 5.0, t));
        ExpectBlend(sweeps[0], plat::kBlendAdd, clamped(200 - k.s1 * t));

        const auto band = Ops("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]);
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(band[0].ints[0], 1600);
        // The band keeps its left edge at 1600 and widens to the right, up to 640 pixels.
        EXPECT_EQ(band[0].ints[2] - band[0].ints[0], E(640, k.d2, 4.0, t));
        ExpectBlend(band[0], plat::kBlendAdd, clamped(500 - k.s2 * t));

        const auto portraits = Ops("DrawRotaGraph", standL);
        ASSERT_EQ(portraits.size(), 2u);
        ExpectBlend(portraits[0], plat::kBlendAlpha, clamped(300 - k.s3 * t));
        ExpectBlend(portraits[1], plat::kBlendAdd, clamped(600 - k.s4 * t));
        // Both portraits carry the character's own offset; the shadow tells it.
        const int offset = portraits[0].ints[0] - (E(1920, k.d3, 4.0, t) - 144);
        // The lit portrait runs 4 frames ahead of the shadow's clock and goes on drifting after
        // its slide has ended, so it never stands still. It must carry the offset just read from
        // the shadow.
        EXPECT_EQ(portraits[1].ints[0], E(1920, k.d4, 3.0, t + 4) + k.m * t - 192 + offset);

        std::vector<plat::DrawLogEntry> glows;
        for (const auto& e : Ops("DrawRotaGraph", sys->versatileImages[0]))
            if (e.reals[0] == 36.0) glows.push_back(e);
        ASSERT_EQ(glows.size(), c.level == CUTIN_LONG ? 1u : 0u);
        if (!glows.empty()) {
            // The glow drifts 3 pixels a frame after easing in. Its strength is clamped at frame
            // 10, where 350 - 70 = 280, and down to 35 at frame 45.
            EXPECT_EQ(glows[0].ints[0], E(2112, 24, 5.0, t) + 3 * t - 384);
            ExpectBlend(glows[0], plat::kBlendAdd, clamped(350 - 7 * t));
        }
    }
}

// The slot decides the side: the member gets light blue ornaments and the full name, the enemy red
// ones, its plain name and no band.
TEST_F(CutInTest, EnemiesHaveNoPortraitsAndRedOrnaments) {
    const struct {
        int slot;
        int r, g, b;
        const std::u16string* name;
    } actors[] = {{0, 100, 255, 255, &fullName}, {12, 255, 50, 50, &enemyName}};
    const int ornament = sys->systemImages[IMG_RECT_ORNAMENT4];
    for (const auto& a : actors) {
        SCOPED_TRACE(a.slot);
        battle->actorSlot = a.slot;
        Spell().cutInLevel = CUTIN_LONG;
        // The ornament waits off the right edge at 2133 through frame 4 and starts to slide at
        // frame 5, while its rotation of -1.6 degrees a frame runs from the start.
        for (int frame : {1, 4, 5}) {
            plat::ClearDrawLog();
            battle->DrawCutIn(frame);
            const auto o = Ops("DrawRotaGraph", ornament).at(0);
            ExpectBright(o, a.r, a.g, a.b);
            EXPECT_NEAR(o.reals[1], -1.6 * frame * kDegree, 1e-12);
            EXPECT_EQ(o.ints[0], 2133 - CGameSystem::Tween(1920, 24, TWEEN_EASE_OUT, 4.0, frame - 4));
            // States the waiting position outright, so the check does not rest only on the tween
            // returning 0 for negative times.
            if (frame <= 4) {
                EXPECT_EQ(o.ints[0], 2133);
            }
        }
        EXPECT_EQ(Ops("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]).size(), a.slot < 12 ? 1u : 0u);
        const auto name = Find(*a.name);
        EXPECT_EQ(name.ints[2], 0);
        EXPECT_EQ(name.image, Font(FONT_AA_54));
    }
    // No actor or no spell: nothing at all.
    battle->actorSlot = 7;
    plat::ClearDrawLog();
    battle->DrawCutIn(3);
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

TEST_F(CutInTest, EnglishWrappedNameDeepensTheBannerAndTurnsTheIcons) {
    sys->language = LANG_ENGLISH;
    // The spell made next points at this string. It is long enough to need two lines at 1536
    // pixels, which the assertions below confirm.
    spellName = u"Annihilating Cataclysm Of The Forgotten Frozen Northern Wastes Beyond The Sea";
    CSpell& spell = Spell(0);
    // Element flags 1 and 4 show up as icons 11 and 14. The neutral mark has to be off, as it has
    // an icon of its own.
    spell.noElement = 0;
    spell.elementFlags[1] = 1;
    spell.elementFlags[4] = 1;
    const int font = Font(FONT_AA_88);
    ASSERT_EQ(sys->CountWrappedLines(1536, font, spellName), 2);
    ASSERT_EQ(sys->FontLineHeight(font), 88);
    battle->DrawCutIn(40);

    // One more line of 88 pixels plus 4 between the lines. The banner's bottom edge, the effect
    // text and the icons all have to move down by this amount.
    const int extra = 92;
    std::vector<plat::DrawLogEntry> backgrounds;
    for (const auto& e : Ops("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_LEFT]))
        if (e.ints[1] == 32) backgrounds.push_back(e);
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0].ints[3], 190 + extra);
    ExpectAt(Find(B(175)), 164, 194 + extra);
    // With a wrapped name the icons hang on the width of its last line and run to the left, 40
    // apart, so the second stands at base - 40.
    const int base = sys->MeasureWrappedLastLine(1536, 1, kWhite, 4, font, spellName) + 220;
    ExpectAt(Ops("DrawRotaGraph", party->elemIcons[11]).at(0), base, 150 + extra);
    ExpectAt(Ops("DrawRotaGraph", party->elemIcons[14]).at(0), base - 40, 150 + extra);

    // In Japanese the name stays on one line and the icons run to the right of it.
    sys->language = LANG_JAPANESE;
    plat::ClearDrawLog();
    battle->DrawCutIn(40);
    const int width = Width(spellName, FONT_AA_88);
    ExpectAt(Find(spellName), 180, 102);
    ExpectAt(Ops("DrawRotaGraph", party->elemIcons[14]).at(0), width + 220 + 40, 150);
}

TEST_F(CutInTest, SpellPanelNumbersLine) {
    plat::ClearDrawLog();
    // Without a spell the panel still draws its box, shadow and frame, just no text.
    battle->currentSpell.reset();
    battle->DrawSpellPanel(826, 10, 20, 30, 255);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Ops("DrawBox").size(), 1u);
    EXPECT_EQ(Ops("DrawExtendGraph", sys->systemImages[IMG_BAND_SHADOW_GRADATION]).size(), 1u);
    EXPECT_FALSE(Ops("DrawGraph", sys->systemImages[IMG_MESSAGE_BASE1_L]).empty());

    // Each text with the pen's move after it: its own gap, plus the 24 that follow the range.
    struct Term {
        // One expected text of the numbers line and the distance from its end to the next one.
        std::u16string text;
        int after;
    };
    const std::u16string mp = B(174) + u" :12", range = B(199) + u" :", action = B(176) + u" :5000";
    const struct {
        int range, hitBonus, spellCt, turnCost;
        std::vector<Term> terms;
        // These defaults let the cases without a cast turn rule leave both fields out.
        int castTurnMultiple = 0, castTurnMin = 0;
    } cases[] = {
        {110, 0, 1, 0, {{mp, 20}, {range, 2}, {B(211), 24}, {action, 48}}},
        {112,
         10000,
         2,
         100,
         {{mp, 20}, {range, 2}, {B(211), 0}, {B(197), 24}, {action, 48}, {B(177) + u" 2 " + B(178), 20}, {B(184), 0}}},
        {401,
         50,
         0,
         50,
         {{mp, 20},
          {range, 2},
          {B(231), 0},
          {B(198), 24},
          {B(172) + u" :+50", 24},
          {action, 48},
          {B(182) + u" 50 " + B(183), 0}}},
        {55, -5, 0, 0, {{mp, 20}, {range, 2 + 24}, {B(172) + u" :-5", 24}, {action, 48}}},
        {0,
         0,
         0,
         0,
         {{mp, 20},
          {range, 2},
          {B(200), 24},
          {action, 48},
          {B(179) + u" 3 " + B(180), 20},
          {B(179) + u" 2 " + B(181), 20}},
         3,
         2},
        {131, 0, 0, 0, {{mp, 20}, {range, 2}, {B(213), 0}, {B(198), 24}, {action, 48}}},
        {222, 0, 0, 0, {{mp, 20}, {range, 2}, {B(222), 0}, {B(197), 24}, {action, 48}}},
        {300, 0, 0, 0, {{mp, 20}, {range, 2}, {B(230), 24}, {action, 48}}},
        // Tens without a range line show none.
        {230, 0, 0, 0, {{mp, 20}, {range, 2 + 24}, {action, 48}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        CSpell& spell = Spell(0);
        spell.mpCost = 12;
        spell.range = c.range;
        spell.hitBonus = c.hitBonus;
        spell.spellCt = c.spellCt;
        spell.turnCost = c.turnCost;
        spell.castTurnMultiple = c.castTurnMultiple;
        spell.castTurnMin = c.castTurnMin;
        plat::ClearDrawLog();
        battle->DrawSpellPanel(826, 10, 20, 30, 255);
        std::vector<plat::DrawLogEntry> line;
        for (const auto& e : Texts())
            if (e.ints[1] == 826 + 54) line.push_back(e);
        ASSERT_EQ(line.size(), c.terms.size());
        int pen = 172;
        for (size_t k = 0; k < line.size(); ++k) {
            const std::u16string& t = c.terms[k].text;
            EXPECT_EQ(Narrow(line[k].text), Narrow(t));
            EXPECT_EQ(line[k].ints[0], pen) << Narrow(t);
            // The conditions on casting and the turn cost are red, everything else is white. Text
            // 184 stands alone and is compared whole; the others have numbers after them and are
            // matched by prefix.
            const bool red =
                t.rfind(B(177), 0) == 0 || t.rfind(B(179), 0) == 0 || t.rfind(B(182), 0) == 0 || t == B(184);
            EXPECT_EQ(static_cast<uint32_t>(line[k].ints[2]), red ? plat::GetColour(255, 128, 128) : kWhite);
            pen += Width(t, FONT_EDGE_20) + c.terms[k].after;
        }
        // The name after the element icons, and the effect text below at y + 80.
        ExpectAt(Find(spellName), 132 + (spell.noElement ? 36 : 0), 826 + 16);
        // The panel hands x 160 and y + 80 to the effect text, which is the 160, 906 that the
        // tests above pass directly.
        ExpectAt(Find(B(175)), 160, 826 + 80);
    }
}

// Each layer keeps its own full strength and is scaled by fade / 255, then truncated: at 128 the
// box goes from 128 to 64 and the shadow band from 150 to 75.
TEST_F(CutInTest, SpellPanelFadeScalesEveryLayer) {
    Spell(0);
    battle->DrawSpellPanel(826, 10, 20, 30, 128);
    const double f = 128 / 255.0;
    ExpectBlend(Ops("DrawBox").at(0), plat::kBlendAlpha, static_cast<int>(128 * f));
    ExpectBlend(Ops("DrawExtendGraph", sys->systemImages[IMG_BAND_SHADOW_GRADATION]).at(0), plat::kBlendAlpha,
                static_cast<int>(150 * f));
    ExpectBlend(Find(spellName), plat::kBlendAlpha, static_cast<int>(255 * f));
    const auto icon = Ops("DrawRotaGraph", party->elemIcons[18]).at(0);
    // The neutral icon is centred 18 pixels into the 36 that the spell name leaves free for it.
    ExpectAt(icon, 132 + 18, 826 + 34);
    EXPECT_DOUBLE_EQ(icon.reals[0], 1.2);
}

} // namespace
