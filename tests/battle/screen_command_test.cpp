// The command screen through the draw log: the command entries by cursor, the spell list's rows with costs and
// notes, the effectiveness marks by resistance, the captions of each mode, the swap flashes, the inspected enemy's
// long description and the give-up question. Texts read back as their own line numbers; images are stand-ins.
#include "battle/CBattle.h"
#include "battle/screen/CommandView.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "system/CGameSystem.h"
#include "system/TextTable.h"
#include "tests/battle/BattleFixture.h"
#include "tests/battle/ScreenFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace screentest;

// The three channels differ, so a swapped channel fails a colour check. Integer halving gives {45,
// 75, 105}, and mixing with white as (c + 255) / 2 gives {172, 202, 232}; the expected colours
// below are built from these.
constexpr int kTint[3] = {90, 150, 210};

struct Rgb {
    int r, g, b;
};

// Sets up a battle in the command state with one actor in slot 0. A test changes some battle or
// system fields, draws through Redraw or calls one draw function directly, then reads the draw
// log. The state lasts from one draw to the next within a test, so table cases must reset whatever
// an earlier case left behind.
class CommandScreenTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        world.party->CreateCharacters();
        sys->language = LANG_JAPANESE;

        // Tests pick draws out of the log by image handle, so an image that a test looks for must
        // be created here first. The glow and the pulsing ring share versatileImages[0], which is
        // why that handle yields pairs of draws.
        sys->versatileImages[0] = MakeImage(64, 64);
        for (int index : {IMG_BOX_WHITE, IMG_GRADATION_W_UP, IMG_GRADATION_W_DOWN, IMG_GRADATION_W_LEFT,
                          IMG_GRADATION_W_RIGHT, IMG_HALF_TONE_W2, IMG_ACS_CIRCLE, IMG_RECT_ORNAMENT2,
                          IMG_RECT_ORNAMENT3, IMG_RECT_ORNAMENT5, IMG_TRAPEZOID2_HALF_TONE})
            sys->systemImages[index] = MakeImage(16, 16);
        for (int k = 0; k < 28; ++k) {
            party->elemIcons[k] = MakeImage(48, 48);
            party->elemIconsG[k] = MakeImage(48, 48);
        }
        for (int& icon : battle->commandIcons)
            icon = MakeImage(32, 32);
        battle->commandBarImage = MakeImage(32, 8);
        for (int line = 10; line <= 300; ++line)
            battle->texts.Set(line, B(line));
        for (int line : {11, 14, 16, 40, 100, 101})
            party->text.Set(line, U("P" + std::to_string(line)));
        for (int c = 0; c < 3; ++c)
            battle->tintColor[c] = kTint[c];
        // Many expected positions are computed from Width. With a font that measures zero, a
        // right-aligned or centred text would match even if its width were ignored, so a zero
        // width stops the test here; a fatal failure in SetUp keeps the test body from running.
        ASSERT_GT(Width(u"0", FONT_EDGE_20), 0);

        battle->state = BATTLE_COMMAND;
        battle->actorSlot = 0;
        CUnit* actor = Put(0, 1);
        // The unit holds a pointer to the fixture's string, not a copy made here, so actorName
        // must stay a member and outlive the drawing.
        actor->fullName = &actorName;
        actor->level = 12;

        // Logging starts after the images and units are in place. Tests that call a draw function
        // directly clear the log themselves before each case.
        StartLog();
    }

    // Every resistance neutral unless a test sets it.
    CUnit* Put(int slot, int unitId) {
        CUnit* unit = BattleScreenTest::Put(slot, unitId);
        SetResistances(*unit, 100);
        return unit;
    }
    // Installs a fresh spell that counts as damaging: damage ratio 100, total power 100 and no
    // element. Each call replaces the previous spell, so a reference from an earlier call is
    // dangling afterwards. The name points at the fixture's member, and elements are opted into by
    // clearing noElement first.
    CSpell& Spell() {
        battle->currentSpell = std::make_unique<CSpell>();
        CSpell& spell = *battle->currentSpell;
        spell.spellId = 21;
        spell.name = &spellName;
        spell.noElement = 1;
        spell.damageRatio = 100;
        spell.power[0] = 100;
        return spell;
    }
    // Clears the log just before drawing, so what a test finds belongs to a single frame. Timers,
    // cursors and the spark pool are left alone; a test that counts sparks has to empty the pool
    // itself.
    void Redraw(int mode) {
        battle->commandMode = mode;
        plat::ClearDrawLog();
        battle->DrawCommand();
    }

    std::u16string spellName = u"Flare";
    std::u16string actorName = u"Aldis";
};

// The third integer of a text entry, after x and y, is its colour. The size check protects the
// index when the entry is not a text; being fatal, it leaves this helper but lets the calling test
// go on.
void ExpectColour(const plat::DrawLogEntry& e, Rgb c) {
    ASSERT_GE(e.ints.size(), 3u);
    EXPECT_EQ(static_cast<uint32_t>(e.ints[2]), plat::GetColour(c.r, c.g, c.b)) << Narrow(e.text);
}
// Compares the draw brightness recorded with the entry, which tints images. It is separate from
// the colour argument of a text, which ExpectColour reads.
void ExpectBright(const plat::DrawLogEntry& e, Rgb c) {
    EXPECT_EQ(e.r, c.r) << e.op;
    EXPECT_EQ(e.g, c.g) << e.op;
    EXPECT_EQ(e.b, c.b) << e.op;
}

// ---- Command bar and spell list

TEST_F(CommandScreenTest, EntriesStepAsideForTheSelectedOne) {
    // Entries up to and including the selected one keep their places, and the ones after it move
    // about 6 pixels left and 23 down to make room for the larger name. Entry 1 stands at (224,
    // 284) with cursor 3 but at (218, 308) with cursor 0.
    const struct {
        int cursor;
        int anchors[7][2];
    } cases[] = {
        {0, {{244, 212}, {218, 308}, {199, 380}, {179, 453}, {160, 525}, {140, 597}, {121, 670}}},
        {3, {{244, 212}, {224, 284}, {205, 357}, {185, 429}, {160, 525}, {140, 597}, {121, 670}}},
        {6, {{244, 212}, {224, 284}, {205, 357}, {185, 429}, {166, 502}, {147, 574}, {127, 647}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        battle->menuCursor = c.cursor;
        Redraw(0);
        for (int i = 0; i < 7; ++i) {
            const auto name = Find(B(10 * (i + 1)));
            ExpectAt(name, c.anchors[i][0], c.anchors[i][1]);
            EXPECT_EQ(name.image, Font(i == c.cursor ? FONT_EDGE_54 : FONT_EDGE_36)) << i;
            // Only the selected entry shows its description.
            EXPECT_EQ(Drawn(B(10 * (i + 1) + 2)), i == c.cursor) << i;
        }
    }
}

TEST_F(CommandScreenTest, EnglishEntriesUseTheLargeNameAndTheLightTint) {
    sys->language = LANG_ENGLISH;
    battle->menuCursor = 2;
    Redraw(0);
    const auto selected = Find(B(30));
    // The anchor (205, 357) is the one entry 2 has in the other layout's table; the large name is
    // drawn 24 left and 7 above it. The description is placed after the measured width of that
    // name, so it moves with the text.
    ExpectAt(selected, 205 - 24, 357 - 7);
    EXPECT_EQ(selected.image, Font(FONT_EDGE_88));
    ExpectColour(selected, {0, 0, 0});
    ExpectAt(Find(B(32)), 205 + Width(B(30), FONT_EDGE_88), 357 + 32);
    EXPECT_FALSE(Drawn(B(31)));
    const auto plain = Find(B(10));
    ExpectAt(plain, 244, 212 + 14);
    ExpectColour(plain, {(kTint[0] + 255) / 2, (kTint[1] + 255) / 2, (kTint[2] + 255) / 2});
    ExpectBlend(plain, plat::kBlendAlpha, 200);
    // The command-bar image belongs to the other layout.
    EXPECT_TRUE(Ops("DrawGraph", battle->commandBarImage).empty());
}

TEST_F(CommandScreenTest, SpellRowsShowElementsCostsAndWhyTheyAreBlocked) {
    CSpellData& data = *battle->spellData;
    battle->units[0]->mp = 4;
    const Rgb half{kTint[0] / 2, kTint[1] / 2, kTint[2] / 2};
    const Rgb light{(kTint[0] + 255) / 2, (kTint[1] + 255) / 2, (kTint[2] + 255) / 2};
    const Rgb grey{128, 128, 128};
    // In these rows a digit d of the attribute stands for icon 9 + d, so 21 shows icons 10 and 11
    // and 7 shows icon 16, while 0 shows the no-element icon 18. The name starts at 20 plus 20 per
    // element icon, or at 64 after icon 18.
    const struct {
        int spellId, cost, usability, attribute;
        int nameOffset;         // name x - row x
        std::vector<int> icons; // element icon indices, left to right
        std::u16string note;    // empty: none
        Rgb colour, noteColour;
    } rows[] = {
        {21, 12, 0, 0, 64, {18}, u"", {255, 255, 255}, {}},
        {22, 5, 3, 21, 60, {10, 11}, B(190) + u"/3" + B(100), grey, half},
        {23, 8, -1, 7, 40, {16}, B(191), grey, half},
        {24, 2, -1, 3, 40, {12}, B(192), grey, light},
        // A negative attribute gives the spell no element at all (the panel below shows none): no icons either.
        {25, 1, 0, -45, 20, {}, u"", {255, 255, 255}, {}},
    };
    const int count = static_cast<int>(std::size(rows));
    for (int k = 0; k < count; ++k) {
        battle->spellList[k] = {rows[k].spellId, rows[k].cost, rows[k].usability};
        data.name.Set(rows[k].spellId, U("S" + std::to_string(rows[k].spellId)));
        data.attribute[rows[k].spellId] = rows[k].attribute;
    }
    // This is the index of the last row, not the number of rows: five rows give 4.
    battle->spellListLast = count - 1;
    battle->listFrames = 20;

    for (int language : {LANG_JAPANESE, LANG_ENGLISH}) {
        SCOPED_TRACE(language);
        sys->language = language;
        Redraw(10);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            const auto& r = rows[k];
            // The rows lie on a slant, each 9 pixels further left and 35 lower than the one above,
            // so row 2 starts at (174, 380). Offsets within a row are taken from this point.
            const int x = 192 - 9 * k, y = 310 + 35 * k;
            const auto name = Find(U("S" + std::to_string(r.spellId)));
            ExpectAt(name, x + r.nameOffset, y + 3);
            ExpectColour(name, r.colour);
            const std::u16string costText = U(std::to_string(r.cost) + " P11");
            // The cost ends at x + 820 whatever its length, so its left edge depends on the
            // measured text, and so does the Japanese note that stands to its left.
            const int costWidth = Width(costText, FONT_EDGE_26);
            const auto cost = Find(costText);
            ExpectAt(cost, x + 820 - costWidth, y + 3);
            ExpectColour(cost, r.colour);

            int iconX = x + 24;
            for (int icon : r.icons) {
                const auto drawn = Ops("DrawRotaGraph", party->elemIcons[icon]);
                ASSERT_EQ(drawn.size(), 1u) << icon;
                // Icon 18 sits alone and is centred at x + 48, while element icons start at x + 24
                // and advance by 20.
                EXPECT_EQ(drawn[0].ints[0], icon == 18 ? x + 48 : iconX);
                EXPECT_EQ(drawn[0].ints[1], y + 16);
                iconX += 20;
            }
            // Icons 13 and 14 are what the digits of 45 would give if the sign were dropped. No
            // other row here uses them, so finding either one would mean that the negative
            // attribute was read as elements.
            if (r.icons.empty())
                for (int icon : {13, 14})
                    EXPECT_TRUE(Ops("DrawRotaGraph", party->elemIcons[icon]).empty()) << icon;
            if (r.note.empty()) continue;
            const auto note = Find(r.note);
            // In English the note starts at x + 824, just past the right edge of the cost, so
            // neither text's width matters. In Japanese it ends where the cost begins.
            const int noteX = language == LANG_ENGLISH ? x + 824 : x + 820 - costWidth - Width(r.note, FONT_EDGE_14);
            ExpectAt(note, noteX, y + 12);
            ExpectColour(note, r.noteColour);
            EXPECT_EQ(note.image, Font(FONT_EDGE_14));
        }
    }
}

TEST_F(CommandScreenTest, CommandBarGrowsInWithItsFrameCounters) {
    // From the state's first frame the veils deepen to their caps, the right-hand bands grow only from frames 5 and
    // 3 while the column's band grows at once, and the selected icon bursts on the first two frames after a move.
    const int box = sys->systemImages[IMG_BOX_WHITE];
    // The veils rise by 12, 25 and 20 per frame up to 128, 255 and 200, so frame 12 has reached
    // all three caps. The bands share one curve with delays: the column reaches 501 on frame 3,
    // the glow band on frame 5. The side band likewise shows on frame 5 the 182 that the glow band
    // had on frame 3.
    const struct {
        int f, m;
        int veil, dimDown, glowUp;          // the black box and the two gradients over the whole screen
        int sideDrop, glowDrop, columnDrop; // how far the bands at x 1344, 1152 and 240 reach down the slant
        int burst;                          // sparks at the selected icon
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 5},
        {3, 1, 36, 75, 60, 0, 182, 501, 5},
        {5, 2, 60, 125, 100, 182, 501, 756, 0},
        {12, 20, 128, 255, 200, 1020, 1115, 1147, 0},
    };
    sys->frameCounter = 1; // no drifting sparks this frame
    const int cx = 244 - 32, cy = 212 + 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        battle->stepFrames = c.f;
        battle->menuTimer = c.m;
        // The pool survives from case to case. Without emptying it, sparks of an earlier burst
        // could be counted again in a case that expects none.
        sys->ClearOverlayParticles();
        Redraw(0);

        // The black veil (alpha blending), then the two gradients over the whole screen.
        const auto& log = plat::GetDrawLog();
        // log.size() doubles as the "not found" value, and the loop stops at the first match. The
        // assertion after it covers both a missing veil and a veil without two entries behind it,
        // which the next checks index directly. The order is part of the test: the two gradients
        // must follow the veil at once.
        size_t veil = log.size();
        for (size_t k = 0; k < log.size() && veil == log.size(); ++k)
            if (log[k].op == "DrawBox" && log[k].blendMode == plat::kBlendAlpha &&
                Head(log[k], 5) == std::vector<int>{0, 0, 1920, 1080, 0})
                veil = k;
        ASSERT_LT(veil + 2, log.size());
        EXPECT_EQ(log[veil].blendParam, c.veil);
        const auto& down = log[veil + 1];
        EXPECT_EQ(down.image, sys->systemImages[IMG_GRADATION_W_DOWN]);
        EXPECT_EQ(Head(down, 4), (std::vector<int>{0, 0, 1920, 1080}));
        ExpectBlend(down, plat::kBlendMul, c.dimDown);
        ExpectBright(down, {kTint[0] / 2, kTint[1] / 2, kTint[2] / 2});
        const auto& up = log[veil + 2];
        EXPECT_EQ(up.image, sys->systemImages[IMG_GRADATION_W_UP]);
        EXPECT_EQ(Head(up, 4), (std::vector<int>{0, 0, 1920, 1080}));
        ExpectBlend(up, plat::kBlendAdd, c.glowUp);
        ExpectBright(up, {kTint[0], kTint[1], kTint[2]});

        // A band that was never drawn stays at -1, which differs from a band of height 0. The
        // corners are logged as x, y pairs, so index 7 is the y of the fourth corner.
        std::vector<int> drops(3, -1);
        for (const auto& e : Ops("DrawModiGraph", box)) {
            const int slot = e.ints[0] == 1344 ? 0 : e.ints[0] == 1152 ? 1 : e.ints[0] == 240 ? 2 : -1;
            if (slot >= 0 && e.ints[1] == 0) drops[slot] = e.ints[7];
        }
        EXPECT_EQ(drops, (std::vector<int>{c.sideDrop, c.glowDrop, c.columnDrop}));

        int burst = 0;
        // Spark positions are in hundredths of a pixel. A burst spark starts exactly on the icon
        // with alpha 1200, so place and alpha together tell fresh burst sparks from others in the
        // pool.
        for (const SystemParticle& p : sys->overlayParticles)
            if (p.age >= 1 && p.alpha == 1200 && p.x == 100 * cx && p.y == 100 * cy) ++burst;
        EXPECT_EQ(burst, c.burst);
    }
}

TEST_F(CommandScreenTest, NamePlateLinesStandLeftOfTheFullName) {
    battle->units[0]->turnCount = 7;
    Redraw(0);
    // Everything on the plate hangs on the left edge of the full name, itself right-aligned to x
    // 1904. Both lines end 12 pixels before it, so a longer name pushes them left.
    const int right = 1904 - Width(actorName, FONT_AA_88);
    const std::u16string turn = B(100) + u" 7", level = u"P4012";
    ExpectAt(Find(turn), right - Width(turn, FONT_AA_36) - 12, 758);
    const int levelX = right - Width(level, FONT_AA_54) - 12;
    ExpectAt(Find(level), levelX, 798);
    // The rule above the level is a box 2 pixels high, as wide as the level text. Counting matches
    // also catches a rule drawn twice.
    int rules = 0;
    for (const auto& e : Ops("DrawBox"))
        if (Head(e, 4) == std::vector<int>{levelX, 790, right - 12, 792}) ++rules;
    EXPECT_EQ(rules, 1);
}

// ---- Effectiveness marks and captions

TEST_F(CommandScreenTest, MarkWordAndGlowFollowTheResistanceBand) {
    const Rgb tint{kTint[0], kTint[1], kTint[2]};
    const Rgb half{(kTint[0] + 255) / 2, (kTint[1] + 255) / 2, (kTint[2] + 255) / 2};
    const Rgb third{(kTint[0] + 510) / 3, (kTint[1] + 510) / 3, (kTint[2] + 510) / 3};
    // The pairs 33/34 and 199/200 pin the exact borders between two words; the other values sample
    // their bands. Text and glow colours are separate columns because they change at different
    // points: 199 and 200 differ in word and text colour but share a glow.
    const struct {
        int resistance, line;
        Rgb text, glow;
    } cases[] = {
        {33, 120, {128, 0, 0}, {255, 0, 0}},
        {34, 121, {255, 0, 0}, {255, 64, 64}},
        {80, 122, {255, 128, 128}, {255, 128, 128}},
        {100, 123, {255, 255, 255}, {255, 255, 255}},
        {120, 125, {180, 180, 180}, half},
        {199, 126, {150, 150, 150}, third},
        {200, 127, {120, 120, 120}, third},
        {300, 128, {100, 100, 100}, tint},
        {500, 129, {88, 88, 88}, tint},
    };
    Spell();
    CUnit* enemy = Put(13, 101);
    // DEF is looked up in the log by its digits, so it has to differ from the resistances in the
    // table.
    enemy->stats[STAT_DEF] = 345;
    const int sx = CGameSystem::SlotScreenX(13), sy = CGameSystem::SlotScreenY(13);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resistance);
        // Spell() makes a spell without an element, so the neutral resistance is the one that
        // picks the band.
        enemy->stats[STAT_NEUTRAL_RESIST] = c.resistance;
        plat::ClearDrawLog();
        battle->DrawElementEffectiveness(1, 1);
        const auto word = Find(B(c.line));
        ExpectAt(word, sx - Width(B(c.line), FONT_EDGE_26) / 2 - 2, sy - 13);
        ExpectColour(word, c.text);
        if (c.line == 123)
            ExpectBlend(word, plat::kBlendAlpha, 100);
        else
            ExpectBlend(word, plat::kBlendNone, 255);
        // One marked enemy gives two draws of this image: the steady glow first, then the pulsing
        // ring. Other tests rely on the same pair and order.
        const auto glow = Ops("DrawRotaGraph", sys->versatileImages[0]);
        ASSERT_EQ(glow.size(), 2u);
        ExpectBlend(glow[0], plat::kBlendAdd, 200);
        ExpectBright(glow[0], c.glow);
        ExpectBright(glow[1], c.glow);
        // The resistance value ends the second plate row; DEF sits on the first.
        ExpectAt(Find(U(std::to_string(c.resistance))), sx - 23 + 14 + 6 + Width(B(111), FONT_EDGE_14) + 1,
                 sy + 45 + 23 - 1);
        ExpectAt(Find(u"345"), sx + 20 + Width(u"P14 ", FONT_EDGE_14), sy + 45 - 1);
    }
}

// The ring grows and fades with the play clock, whatever the whole seconds; only the two rings shake with the screen.
TEST_F(CommandScreenTest, MarkRingPulsesWithThePlayClockAndAloneShakes) {
    Spell();
    Put(13, 101);
    const int sx = CGameSystem::SlotScreenX(13), sy = CGameSystem::SlotScreenY(13);
    sys->shakeX = 5;
    sys->shakeY = -3;
    // The ring's blend strength is 240 - 4 * frame, so frame 30 gives 120 and frame 59 gives 4.
    // The seconds vary out of step with the frames, so a pulse that took them into account would
    // miss these values.
    const struct { int seconds, frame, param; } cases[] = {{0, 0, 240}, {7, 30, 120}, {2, 59, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        sys->playSeconds = c.seconds;
        sys->frameInSecond = c.frame;
        plat::ClearDrawLog();
        battle->DrawElementEffectiveness(1, 1);
        const auto rings = Ops("DrawRotaGraph", sys->versatileImages[0]);
        ASSERT_EQ(rings.size(), 2u);
        for (const auto& ring : rings)
            EXPECT_EQ(Head(ring, 2), (std::vector<int>{sx + 5, sy - 3}));
        EXPECT_DOUBLE_EQ(rings[0].reals[0], 1.33);
        EXPECT_DOUBLE_EQ(rings[1].reals[0], 1.33 + 0.05 * c.frame);
        ExpectBlend(rings[1], plat::kBlendAdd, c.param);
        ExpectBright(rings[1], {255, 255, 255});

        // From here on the expected positions leave out the shake of (5, -3): word, icons and
        // bands stay at the slot's own place while the rings move.
        ExpectAt(Find(B(123)), sx - Width(B(123), FONT_EDGE_26) / 2 - 2, sy - 13);
        const auto def = Ops("DrawRotaGraph", party->elemIconsG[STAT_DEF]);
        const auto none = Ops("DrawRotaGraph", party->elemIcons[18]);
        ASSERT_EQ(def.size(), 1u);
        ASSERT_EQ(none.size(), 1u);
        EXPECT_EQ(Head(def[0], 2), (std::vector<int>{sx + 12, sy + 45 + 9}));
        EXPECT_EQ(Head(none[0], 2), (std::vector<int>{sx - 23 + 12, sy + 45 + 23 + 11}));
        const auto bands = Ops("DrawModiGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(Head(bands[0], 2), (std::vector<int>{sx + 6, sy + 45 - 1}));
        EXPECT_EQ(Head(bands[1], 2), (std::vector<int>{sx - 23 + 6, sy + 45 + 23 - 1}));
    }
}

// In English the word wraps at 192 pixels and is centred on its last line, the lines above it rising by 16 each.
TEST_F(CommandScreenTest, EnglishMarkWordCentresOnItsLastLine) {
    sys->language = LANG_ENGLISH;
    Spell();
    Put(13, 101);
    const int sx = CGameSystem::SlotScreenX(13), sy = CGameSystem::SlotScreenY(13);
    const int font = Font(FONT_EDGE_26);
    const uint32_t white = plat::GetColour(255, 255, 255);
    for (const std::u16string word : {u"Even", u"Hardly hurt at all by this blow, it seems"}) {
        SCOPED_TRACE(Narrow(word));
        battle->texts.Set(123, word);
        plat::ClearDrawLog();
        battle->DrawElementEffectiveness(1, 1);
        // n is the number of lines above the last one, so a word that fits in 192 pixels gives n =
        // 0.
        const int n = sys->CountWrappedLines(192, font, word) - 1;
        const int w = sys->MeasureWrappedLastLine(192, 1, white, 1, font, word);
        const auto lines = Ops("DrawString", font);
        ASSERT_EQ(static_cast<int>(lines.size()), n + 1);
        // With integer division the first line sits at sy - 15 for n = 0, sy - 31 for n = 1 and sy
        // - 47 for n = 2. The x comes from the width of the last line, not of the first.
        ExpectAt(lines[0], sx - w / 2 - 2, sy - 14 - (26 * n + 2) / 2 - 3 * n);
        ExpectBlend(lines[0], plat::kBlendAlpha, 100);
        // Makes sure the long text really wraps; if a wider limit or a smaller font kept it on one
        // line, the case would test no more than the short word does.
        if (word.size() > 10) EXPECT_GE(n, 1);
    }
}

TEST_F(CommandScreenTest, MarksNeedADamagingSpellAndAnEnemy) {
    Put(12, 101);
    Put(14, 102);
    const int glow = sys->versatileImages[0];
    // The powers count by their sum: 50 and -50 cancel out and leave nothing to mark, while 50 and
    // 0 do. Two marked enemies with two draws each make 4. The actor in slot 0 stays unmarked in
    // every case.
    const struct {
        const char* name;
        bool spell;
        int damageRatio;
        int power0, power1;
        int glows;
    } cases[] = {
        {"no spell", false, 100, 100, 0, 0},
        {"no damage ratio", true, 0, 100, 0, 0},
        {"no weight", true, 100, 50, -50, 0},
        {"damaging", true, 100, 50, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the "no spell" case, which must run with an empty pointer and not with a
        // spell left from another case.
        battle->currentSpell.reset();
        if (c.spell) {
            CSpell& spell = Spell();
            spell.damageRatio = c.damageRatio;
            spell.power[0] = c.power0;
            spell.power[1] = c.power1;
        }
        plat::ClearDrawLog();
        battle->DrawElementEffectiveness(1, 1);
        const auto drawn = Ops("DrawRotaGraph", glow);
        ASSERT_EQ(static_cast<int>(drawn.size()), c.glows);
        // Only the occupied slots 12 and 14 are marked.
        for (size_t k = 0; k < drawn.size(); ++k)
            EXPECT_EQ(drawn[k].ints[0], CGameSystem::SlotScreenX(k < 2 ? 12 : 14));
    }
}

TEST_F(CommandScreenTest, PlateShowsOneIconPerElementOfTheSpell) {
    Put(12, 101);
    const int sx = CGameSystem::SlotScreenX(12), sy = CGameSystem::SlotScreenY(12);
    const struct {
        const char* name;
        std::vector<int> flags; // element flags set; 8 = no element
        std::vector<int> icons;
    } cases[] = {{"no element", {8}, {18}}, {"two elements", {0, 3}, {10, 13}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Spell();
        // Spell() sets this flag, so it has to be cleared or the no-element icon would join the
        // element icons.
        spell.noElement = 0;
        // Element flag f shows icon 10 + f, so flags 0 and 3 give icons 10 and 13. The value 8 is
        // diverted to noElement and never used as an index.
        for (int f : c.flags)
            (f == 8 ? spell.noElement : spell.elementFlags[f]) = 1;
        plat::ClearDrawLog();
        battle->DrawElementEffectiveness(1, 1);
        int x = sx - 23 + 12;
        for (int icon : c.icons) {
            const auto drawn = Ops("DrawRotaGraph", party->elemIcons[icon]);
            ASSERT_EQ(drawn.size(), 1u) << icon;
            EXPECT_EQ(drawn[0].ints[0], x);
            EXPECT_EQ(drawn[0].ints[1], sy + 45 + 23 + 11);
            x += 14;
        }
    }
}

TEST_F(CommandScreenTest, EachModeShowsItsCaption) {
    Spell();
    battle->spellListLast = 0;
    battle->spellList[0] = {21, 1, 0};
    const struct {
        int mode;
        std::u16string title, subtitle; // empty: no caption
    } cases[] = {
        {0, B(101), B(102)}, {10, B(101), B(102)}, {11, B(10), u"Flare"}, {20, B(20), B(21)}, {30, B(60), B(61)},
        {31, B(60), B(61)},  {32, B(60), B(61)},   {40, u"", u""},        {41, u"", u""},     {99, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Redraw(c.mode);
        if (c.title.empty()) {
            EXPECT_FALSE(Drawn(B(101)));
            EXPECT_FALSE(Drawn(B(60)));
        } else {
            const auto title = Find(c.title);
            ExpectAt(title, 1912 - Width(c.title, FONT_AA_88), 4);
            EXPECT_EQ(title.image, Font(FONT_AA_88));
            ExpectBlend(title, plat::kBlendAdd, 200);
            ExpectBright(title, {255, 255, 255});
            ExpectAt(Find(c.subtitle), 1912 - Width(c.subtitle, FONT_AA_36), 88);
        }
        // Drawing must leave blending off and brightness full, or later draws would inherit the
        // state. The start values are wrong on purpose, so a getter that filled in nothing would
        // fail. A sum of 765 means 255 in each channel, as none can exceed it.
        int mode = -1, param = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&mode, &param);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ(mode, plat::kBlendNone);
        EXPECT_EQ(r + g + b, 3 * 255);
    }
}

// ---- Target choice

// The aimed slot's marker grows in with its cursor in the tint; every other slot the spell reaches shows a fully
// grown white one at alpha 170. Only the first ring of a marker is alpha-blended.
TEST_F(CommandScreenTest, AimedSlotAndTheOtherReachedSlotsShowTheirMarkers) {
    Spell();
    const int ring = sys->systemImages[IMG_RECT_ORNAMENT3];
    const struct {
        int mode, cursor;
        std::vector<int> reached;
    } cases[] = {{11, 14, {12, 14, 16}}, {20, 12, {12}}, {11, 2, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        // Flags set by an earlier case would otherwise still count as reached.
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        for (int slot : c.reached)
            battle->targetFlags[slot] = 100;
        battle->targetCursor = c.cursor;
        // Frame 3 of a 12 frame growth, so the aimed marker is caught part-way and its size can be
        // told from a fully grown one.
        battle->targetTimer = 3;
        Redraw(c.mode);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            std::vector<plat::DrawLogEntry> rings;
            for (const auto& e : Ops("DrawRotaGraph", ring))
                if (e.blendMode == plat::kBlendAlpha && e.ints[0] == CGameSystem::SlotScreenX(slot) &&
                    e.ints[1] == CGameSystem::SlotScreenY(slot))
                    rings.push_back(e);
            const bool reached = std::find(c.reached.begin(), c.reached.end(), slot) != c.reached.end();
            if (!reached) {
                EXPECT_TRUE(rings.empty()) << slot;
                continue;
            }
            ASSERT_EQ(rings.size(), 1u) << slot;
            // Slots from SLOT_RESERVE_FIRST upwards use the smaller marker. The aimed marker's
            // growth multiplies this size.
            const double size = slot < SLOT_RESERVE_FIRST ? 0.66 : 0.4;
            if (slot == c.cursor) {
                ExpectBlend(rings[0], plat::kBlendAlpha, 255);
                ExpectBright(rings[0], {kTint[0], kTint[1], kTint[2]});
                EXPECT_DOUBLE_EQ(rings[0].reals[0], size * CGameSystem::TweenReal(1.0, 12, TWEEN_EASE_OUT, 3.0, 3));
            } else {
                ExpectBlend(rings[0], plat::kBlendAlpha, 170);
                ExpectBright(rings[0], {255, 255, 255});
                EXPECT_DOUBLE_EQ(rings[0].reals[0], size);
            }
        }
    }
}

// The sparks that mark the aimed slot, replayed draw by draw: each row's position, speed, divisor, direction, turn,
// scale and divisor, then the two values the pool draws itself (rotation and spin), with the row's alpha, a step of
// -100, additive blending and the tint as both colours.
TEST_F(CommandScreenTest, SlotFocusSparksReplayTheirRowsDrawByDraw) {
    // One kind of spark. A random value is its base plus 0 up to its range, so a divisor with
    // range 10 and base 115 lies between 115 and 125. Directions are in hundredths of a degree,
    // which makes 35999 just under a full turn and -9000 a quarter turn.
    struct Row {
        int count, jitter;
        int speedRange, speedBase, speedDivRange, speedDivBase;
        bool randomDirection;
        int direction;
        bool randomTurn;
        int scaleRange, scaleBase, scaleDivRange, scaleDivBase, alpha;
    };
    constexpr Row kBurst{5, 0, 2000, 100, 10, 115, true, 0, true, 2000, 100, 10, 115, 1200};
    constexpr Row kFirst{3, 0, 2000, 2000, 10, 115, true, 0, true, 2000, 100, 10, 115, 1200};
    constexpr Row kDrift{1, 100, 100, 100, 10, 115, true, 0, true, 400, 100, 10, 115, 1200};
    constexpr Row kRise{1, 60, 10000, 1000, 15, 115, false, -9000, false, 1000, 100, 5, 105, 1500};
    // The burst comes at n 0 and 1, the extra three sparks at n 0 alone. Drift and rise follow the
    // frame counter here: drift shows at 10 and 4, rise at 10 and 15, and 7 brings neither.
    const struct {
        int n, clock;
        std::vector<const Row*> rows;
    } cases[] = {
        {0, 10, {&kBurst, &kFirst, &kDrift, &kRise}},
        {1, 7, {&kBurst}},
        {2, 4, {&kDrift}},
        {9, 15, {&kRise}},
    };
    const int slot = 14;
    const int sx = CGameSystem::SlotScreenX(slot), sy = CGameSystem::SlotScreenY(slot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        sys->ClearOverlayParticles();
        sys->frameCounter = c.clock;
        plat::SeedRand(77);
        commandview::SpawnSlotFocus(*battle, slot, c.n);
        // Seeding again with the same number makes the replay draw the same random sequence as the
        // spawn. It holds only while both ask for values in the same order and with the same
        // ranges, so a reordered or added draw shifts all values after it.
        plat::SeedRand(77);
        int i = 0;
        for (const Row* row : c.rows)
            for (int k = 0; k < row->count; ++k, ++i) {
                SystemParticle e;
                e.x = 100 * sx;
                e.y = 100 * sy;
                // A row without jitter must draw no random numbers here. Asking for two values and
                // ignoring them would shift the rest of the sequence, and the fixed direction and
                // turn below avoid a draw in the same way.
                if (row->jitter > 0) {
                    e.x = 100 * (sx + CGameSystem::RandomSigned(row->jitter));
                    e.y = 100 * (sy + CGameSystem::RandomSigned(row->jitter));
                }
                e.speed = plat::Rand(row->speedRange) + row->speedBase;
                e.speedDivisor = plat::Rand(row->speedDivRange) + row->speedDivBase;
                e.direction = row->randomDirection ? CGameSystem::RandomSigned(35999) : row->direction;
                e.directionStep = row->randomTurn ? CGameSystem::RandomSigned(100) : 0;
                e.scale = plat::Rand(row->scaleRange) + row->scaleBase;
                e.scaleDivisor = plat::Rand(row->scaleDivRange) + row->scaleDivBase;
                e.rotation = plat::Rand(35999);
                e.rotationStep = 100 + plat::Rand(400);
                // The emptied pool fills from index 0 in row order, so i runs on across rows. A
                // new spark has age 1 and a free place age 0, which is why the place after the
                // last expected spark is checked as well.
                const SystemParticle& p = sys->overlayParticles[i];
                EXPECT_EQ(
                    (std::vector<int>{p.age, p.x, p.y, p.speed, p.speedDivisor, p.direction, p.directionStep, p.scale,
                                      p.scaleDivisor, p.rotation, p.rotationStep, p.alpha, p.alphaStep, p.additive}),
                    (std::vector<int>{1, e.x, e.y, e.speed, e.speedDivisor, e.direction, e.directionStep, e.scale,
                                      e.scaleDivisor, e.rotation, e.rotationStep, row->alpha, -100, 1}))
                    << "particle " << i;
                EXPECT_EQ((std::vector<int>{p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen, p.bodyBlue}),
                          (std::vector<int>{kTint[0], kTint[1], kTint[2], kTint[0], kTint[1], kTint[2]}));
            }
        EXPECT_EQ(sys->overlayParticles[i].age, 0) << "no spark beyond the rows";
    }
}

// The two sparks that drift from the selected command's icon every fifth frame: one anywhere within 60 pixels of
// it, one streaking right from the left edge at its height. Ambient sparks share the pool; they are told apart by
// where they start.
TEST_F(CommandScreenTest, IconSparksKeepTheirRangesAndDirections) {
    battle->stepFrames = 20;
    battle->menuTimer = 20; // no burst
    const int cx = 244 - 32, cy = 212 + 40;
    const auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    // Several seeds vary the random values, since these checks test ranges and not exact numbers.
    // The sorting goes by start position alone, so a seed that starts an ambient spark inside
    // either area would upset the counts; keep this in mind when adding one.
    for (uint32_t seed : {3u, 11u, 29u, 101u}) {
        SCOPED_TRACE(seed);
        sys->ClearOverlayParticles();
        sys->frameCounter = 5;
        plat::SeedRand(seed);
        Redraw(0);
        int drifts = 0, streaks = 0;
        for (const SystemParticle& p : sys->overlayParticles) {
            if (p.age < 1) continue;
            // The two areas cannot overlap: the drift starts between x 152 and 272, the streak
            // exactly at x 0.
            const bool streak = p.x == 0 && within(p.y, 100 * cy - 6000, 100 * cy + 6000);
            const bool drift =
                within(p.x, 100 * cx - 6000, 100 * cx + 6000) && within(p.y, 100 * cy - 6000, 100 * cy + 6000);
            if (!streak && !drift) continue;
            EXPECT_EQ((std::vector<int>{p.alphaStep, p.additive, p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed,
                                        p.bodyGreen, p.bodyBlue}),
                      (std::vector<int>{-100, 1, kTint[0], kTint[1], kTint[2], kTint[0], kTint[1], kTint[2]}));
            if (streak) {
                ++streaks;
                EXPECT_EQ((std::vector<int>{p.alpha, p.direction, p.directionStep}), (std::vector<int>{3000, 0, 0}));
                EXPECT_TRUE(within(p.speed, 1000, 11000)) << p.speed;
                EXPECT_TRUE(within(p.speedDivisor, 105, 110)) << p.speedDivisor;
                EXPECT_TRUE(within(p.scale, 100, 1100)) << p.scale;
                EXPECT_TRUE(within(p.scaleDivisor, 105, 110)) << p.scaleDivisor;
            } else {
                ++drifts;
                EXPECT_EQ(p.alpha, 1200);
                EXPECT_TRUE(within(p.speed, 100, 200)) << p.speed;
                EXPECT_TRUE(within(p.speedDivisor, 115, 125)) << p.speedDivisor;
                EXPECT_TRUE(within(p.directionStep, -100, 100)) << p.directionStep;
                EXPECT_TRUE(within(p.scale, 100, 500)) << p.scale;
                EXPECT_TRUE(within(p.scaleDivisor, 115, 125)) << p.scaleDivisor;
            }
        }
        EXPECT_EQ(drifts, 1);
        EXPECT_EQ(streaks, 1);
    }
}

// The large portrait's glow and rings at (1536, 540), the same on the command bar and when inspecting a front-row
// member: the rings grow with the bar's frames there and with the inspect cursor's here.
TEST_F(CommandScreenTest, LargePortraitGlowsAndGrowsItsRings) {
    const int glow = sys->versatileImages[0], ring = sys->systemImages[IMG_RECT_ORNAMENT3];
    const Rgb half = {kTint[0] / 2, kTint[1] / 2, kTint[2] / 2}, whole = {kTint[0], kTint[1], kTint[2]};
    // In the second case the two counters differ, 7 against 3, so rings grown with the bar's
    // counter in inspect mode would have the wrong size.
    const struct { int mode, stepFrames, listTimer, ringFrames; } cases[] = {{0, 4, 0, 4}, {40, 7, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        battle->stepFrames = c.stepFrames;
        battle->listCursor = 0;
        battle->listTimer = c.listTimer;
        Redraw(c.mode);
        std::vector<plat::DrawLogEntry> glows, rings;
        // The same images are drawn elsewhere on the screen, so draws are kept by their centre
        // before they are counted.
        for (const auto& e : Ops("DrawRotaGraph", glow))
            if (e.ints[0] == 1536 && e.ints[1] == 540) glows.push_back(e);
        for (const auto& e : Ops("DrawRotaGraph", ring))
            if (e.ints[0] == 1536 && e.ints[1] == 540) rings.push_back(e);
        // The layers are compared in drawing order. The three equal ones at scale 12 are separate
        // draws that deepen the same area, so the count matters as much as the values.
        const struct {
            int mode, param;
            double scale;
            Rgb bright;
        } layers[] = {{plat::kBlendMul, 200, 24.0, half},   {plat::kBlendAlpha, 200, 16.0, half},
                      {plat::kBlendAlpha, 200, 12.0, half}, {plat::kBlendAlpha, 200, 12.0, half},
                      {plat::kBlendAlpha, 200, 12.0, half}, {plat::kBlendAdd, 150, 8.0, whole}};
        ASSERT_EQ(glows.size(), std::size(layers));
        for (size_t k = 0; k < glows.size(); ++k) {
            SCOPED_TRACE(k);
            ExpectBlend(glows[k], layers[k].mode, layers[k].param);
            ExpectBright(glows[k], layers[k].bright);
            EXPECT_DOUBLE_EQ(glows[k].reals[0], layers[k].scale);
        }
        ASSERT_EQ(rings.size(), 2u);
        EXPECT_DOUBLE_EQ(rings[0].reals[0], CGameSystem::TweenReal(3.0, 10, TWEEN_EASE_OUT, 3, c.ringFrames));
        EXPECT_DOUBLE_EQ(rings[1].reals[0], CGameSystem::TweenReal(2.0, 8, TWEEN_EASE_OUT, 3, c.ringFrames));
        for (const auto& e : rings) {
            ExpectBlend(e, plat::kBlendNone, 255);
            ExpectBright(e, {255, 255, 255});
        }
    }
}

// ---- Swap, inspect and give-up

TEST_F(CommandScreenTest, ConfirmedSwapFlashesBothSlotsForFifteenFrames) {
    battle->listCursor = 1;
    battle->targetCursor = 6;
    const int ornament = sys->systemImages[IMG_RECT_ORNAMENT2];
    // The flash strength is 20 per frame, capped at 255: frame 5 gives 100, and frame 13 would
    // give 260. Frame 0 already draws both flashes at strength 0, and frame 15 is the first
    // without any.
    const struct { int w, flashes, param; } cases[] = {{0, 2, 0}, {5, 2, 100}, {13, 2, 255}, {14, 2, 255}, {15, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        battle->swapFrames = c.w;
        Redraw(32);
        const auto drawn = Ops("DrawRotaGraph", ornament);
        ASSERT_EQ(static_cast<int>(drawn.size()), c.flashes);
        // The slot under the list cursor flashes first, then the one under the target cursor.
        for (int k = 0; k < c.flashes; ++k) {
            const int slot = k == 0 ? 1 : 6;
            EXPECT_EQ(drawn[k].ints[0], CGameSystem::SlotScreenX(slot));
            EXPECT_EQ(drawn[k].ints[1], CGameSystem::SlotScreenY(slot));
            ExpectBlend(drawn[k], plat::kBlendAdd, c.param);
            EXPECT_DOUBLE_EQ(drawn[k].reals[0], 1.2 + CGameSystem::TweenReal(0.5, 15, TWEEN_EASE_OUT, 2.5, c.w));
        }
    }
}

TEST_F(CommandScreenTest, LongEnemyDescriptionNeedsTwentyCharactersAndTheOption) {
    const std::u16string longText = u"A tall beast of the marsh@that guards its nest";
    // Lines of a CRLF table keep their carriage return, and the length counts it: 19 and 20 characters as stored.
    testsupport::WriteBytes("EnemyDesc.tsv", battletest::Utf16le(u"ABCDEFGHIJKLMNOPQR\r\nABCDEFGHIJKLMNOPQRS\r\n"));
    TextTable crlf;
    crlf.LoadLines("EnemyDesc.tsv", 0, 2, 0);
    // The threshold is tested from both sides, 19 and 20 characters, for plain texts and for
    // stored ones. The party member has a text long enough to show, so its missing block comes
    // from the unit and not from the text.
    const struct {
        const char* name;
        int mode, unitId;
        std::u16string text;
        int hide;
        int alpha; // 0: not shown
    } cases[] = {
        {"shown", 40, 101, longText, 0, 255},
        {"dimmed", 41, 101, longText, 0, 25},
        {"nineteen characters", 40, 101, u"ABCDEFGHIJKLMNOPQRS", 0, 0},
        {"twenty characters", 40, 101, u"ABCDEFGHIJKLMNOPQRST", 0, 255},
        {"nineteen stored characters with the CR", 40, 101, crlf.Get(0), 0, 0},
        {"twenty stored characters with the CR", 40, 101, crlf.Get(1), 0, 255},
        {"option set", 40, 101, longText, 1, 0},
        {"party member", 40, 1, longText, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the slot so that Put starts from a vacant place for each unit.
        battle->units[12].reset();
        Put(12, c.unitId);
        battle->texts.Set(BATTLE_TEXT_ENEMY_DESC + c.unitId, c.text);
        sys->hideEnemyDetails = c.hide;
        battle->listCursor = 12;
        Redraw(c.mode);
        if (c.alpha == 0) {
            EXPECT_FALSE(Drawn(B(281)));
            continue;
        }
        // A taller text raises the block by its height.
        const int h = sys->TextLinesHeight(Font(FONT_EDGE_20), 1, c.text);
        const auto note = Find(B(281));
        // The block's lower edge stays at y 1056 and the note stands 18 pixels above the text.
        ExpectAt(note, 1916 - Width(B(281), FONT_EDGE_20), 1056 - h - 18);
        ExpectBlend(note, plat::kBlendAlpha, c.alpha);
        ExpectColour(note, {kTint[0], kTint[1], kTint[2]});
    }
}

TEST_F(CommandScreenTest, InspectingAnEmptySlotDrawsNoWindows) {
    Put(13, 101);
    // The dark gradient over the left third stands for the windows of an occupied slot.
    const auto gradients = [&] {
        int n = 0;
        for (const auto& e : Ops("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]))
            if (e.ints[0] == 0 && e.ints[1] == 0 && e.ints[2] == 633 && e.ints[3] == 1080) ++n;
        return n;
    };
    battle->listCursor = 12;
    Redraw(40);
    EXPECT_EQ(gradients(), 0);
    // The occupied slot is the counter-check: it shows that the gradient would have been found, so
    // the zero for the empty slot has meaning.
    battle->listCursor = 13;
    Redraw(40);
    EXPECT_EQ(gradients(), 1);
}

TEST_F(CommandScreenTest, GiveUpQuestionDrawsOverEveryMode) {
    const struct {
        int mode, step, battleId;
        std::u16string banner, first, second;
    } cases[] = {
        {0, 1, 0, B(257), u"P100", u"P101"},
        {20, 2, 99, B(258), B(255), B(256)},
        {40, 2, 100, B(259), B(255), B(256)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        battle->giveUpStep = c.step;
        battle->battleId = c.battleId;
        Redraw(c.mode);
        EXPECT_TRUE(Drawn(c.banner));
        EXPECT_TRUE(Drawn(c.first));
        EXPECT_TRUE(Drawn(c.second));
    }
    // Step 0 means that no question is open, so the banner of step 1 must be gone in the next
    // frame.
    battle->giveUpStep = 0;
    Redraw(0);
    EXPECT_FALSE(Drawn(B(257)));
}

} // namespace
