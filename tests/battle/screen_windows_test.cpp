// The unit windows, the buff list and the victory and game-over screens, through the draw log: texts read back as
// their own line numbers, stand-in images, a fixed battle tint.
#include "battle/CBattle.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/battle/ScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace screentest;

// All three components are multiples of 6, so this tint gives the same shade whether a third or
// twice a sixth is taken. The band test passes 100, 200, 50 instead to tell the two apart.
constexpr int kTint[3] = {90, 150, 210};
// The colours in which the buff rows write their last text. The tests compare them as plain
// numbers with the colour kept in the log entry.
constexpr uint32_t kFavourable = plat::GetColour(50, 255, 255);
constexpr uint32_t kUnfavourable = plat::GetColour(255, 50, 50);
constexpr uint32_t kWhite = 0xFFFFFF;

// Extends the shared battle fixture with the images, texts and words that the windows draw. The
// tests find log entries by image handle or by exact text, so whatever a test looks up must be
// filled in here or in the test itself.
class WindowsTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The tests pick plates, gradients and ornaments out of the log by these handles, so each
        // index gets an image of its own.
        for (int index : {IMG_GRADATION_W_RIGHT, IMG_GRADATION_W_LEFT, IMG_BOX_WHITE, IMG_RECT_ORNAMENT1,
                          IMG_RECT_ORNAMENT6, IMG_HALF_TONE_W2, IMG_CHOICE_BASE1_1})
            sys->systemImages[index] = MakeImage(16, 16);
        for (int k = 0; k < 28; ++k)
            party->elemIcons[k] = MakeImage(16, 16);
        for (int k = 0; k < 7; ++k) {
            battle->statUpIcons[k] = MakeImage(16, 16);
            battle->statDownIcons[k] = MakeImage(16, 16);
        }
        for (int line = 100; line <= 300; ++line)
            battle->texts.Set(line, B(line));
        // Naming starts at id 3 on purpose: id 2 keeps an empty name line, and the last case of
        // the buff value test needs that to see the id drawn in place of the name.
        for (int id = 3; id < 1000; ++id) {
            battle->texts.Set(BATTLE_TEXT_BUFF_NAME + id, U("Buff" + std::to_string(id)));
            battle->texts.Set(BATTLE_TEXT_BUFF_DESC + id, U("Desc" + std::to_string(id)));
        }
        // The first form is the plural and the second the singular. English rows expect "1 hit"
        // and "3 hits", while Japanese rows keep the first form even for one, as in "1hits".
        SetWord(5, u"hits", u"hit");
        SetWord(6, u"turns", u"turn");
        SetWord(7, u"Up", u"");
        SetWord(8, u"Down", u"");
        for (int c = 0; c < 3; ++c)
            battle->tintColor[c] = kTint[c];
        // Many expectations add a measured text width to a position. If every width were 0 they
        // would still hold and prove much less, so the setup stops here when the font does not
        // measure.
        ASSERT_GT(Width(u"0", FONT_EDGE_26), 0);

        StartLog();
    }
};

// ---- Unit windows

TEST_F(WindowsTest, DropChancesAreTruncatedAndEmptyEntriesLeaveNoGap) {
    // Slot 14 is an enemy slot. Only entries 2, 4 and 5 get filled below, so a row placed by its
    // entry index instead of its count would land too low.
    CUnit* enemy = Put(14, 101);
    // An entry is an item id and a chance in hundredths of a percent. 5 is 0.05%, which rounding
    // would show as 0.1% but truncation shows as 0.0%; 1234 is 12.34% and reads 12.3%.
    enemy->drops[2] = {3, 5};
    enemy->drops[4] = {4, 1234};
    enemy->drops[5] = {5, 10000};
    battle->DrawEnemyDrops(300, 400, 14, 90, 150, 210, 255);
    const plat::DrawLogEntry* rows[] = {Lookup(u"0.0%"), Lookup(u"12.3%"), Lookup(u"100.0%")};
    for (const auto* row : rows)
        ASSERT_NE(row, nullptr);
    // Consecutive filled entries stand one step of 37 pixels along the slant apart: 35 down, 9 left.
    EXPECT_EQ(rows[0]->ints[1], 403);
    // Each step is truncated by itself. Two steps give 35 + 35 = 70, whereas one move of 74 pixels
    // down a 105 degree slant would give 71 and fail the second pass.
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(rows[i]->ints[1] - rows[i - 1]->ints[1], 35);

    // Every plate has the width of the widest item line plus 140, and at least 320.
    const auto plateWidths = [&] {
        std::vector<int> widths;
        // The logged numbers are corners, so the width is right minus left.
        for (const plat::DrawLogEntry& e : Ops("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]))
            widths.push_back(e.ints[2] - e.ints[0]);
        return widths;
    };
    EXPECT_EQ(plateWidths(), std::vector<int>(3, 320));
    // Only the item of the middle row gets the long name, yet all three plates must widen, since
    // they share the width of the widest line.
    battle->itemData->text.Set(4, u"A name long enough to widen every plate");
    // Measures the line by drawing it above the screen and taking the returned extent. The call
    // leaves entries in the log, so the log is cleared before the real draw.
    const int longest = battle->itemData->DrawItemLine(0, -200, 4, 90, 150, 210, 90, 150, 210, 0, 10);
    // Without this the minimum of 320 could still decide the width, and the check after it would
    // not show any widening.
    ASSERT_GT(longest + 140, 320);
    plat::ClearDrawLog();
    battle->DrawEnemyDrops(300, 400, 14, 90, 150, 210, 255);
    EXPECT_EQ(plateWidths(), std::vector<int>(3, longest + 140));

    // Party slots have no drop list; an empty slot draws nothing at all.
    Put(2, 1)->drops[0] = {3, 5};
    // Both draws share one log, so the final check covers a filled party slot and an empty enemy
    // slot at once.
    plat::ClearDrawLog();
    battle->DrawEnemyDrops(300, 400, 2, 90, 150, 210, 255);
    battle->DrawUnitStatWindow(216, 0, 15, 90, 150, 210, 255);
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

// Each drop row lays a band in a third of the colour and over it the gradient in twice its sixth (the two differ
// where a component is not a multiple of 6), both at 200 scaled by the fade; the item line and chance at full.
TEST_F(WindowsTest, DropRowsShadeTheirBandsFromTheColour) {
    CUnit* enemy = Put(14, 101);
    enemy->drops[1] = {3, 5};
    // Red is the component that separates the two formulas: 100 / 3 is 33 but 2 * (100 / 6) is 32.
    // Green gives 66 and blue 16 either way.
    const int r = 100, g = 200, b = 50;
    // The strength is 200 * alpha / 255, cut to an integer: 128 gives 100.39 and so 100. An alpha
    // of 400 still gives 200, so the fade is capped at 255 before it scales.
    const struct { int alpha, bandParam; } cases[] = {{255, 200}, {128, 100}, {400, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        plat::ClearDrawLog();
        battle->DrawEnemyDrops(300, 400, 14, r, g, b, c.alpha);
        const auto box = Ops("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]);
        const auto gradient = Ops("DrawModiGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
        ASSERT_EQ(box.size(), 1u);
        ASSERT_EQ(gradient.size(), 1u);
        EXPECT_EQ((std::vector<int>{box[0].blendMode, box[0].blendParam, box[0].r, box[0].g, box[0].b}),
                  (std::vector<int>{plat::kBlendAlpha, c.bandParam, r / 3, g / 3, b / 3}));
        EXPECT_EQ((std::vector<int>{gradient[0].blendMode, gradient[0].blendParam, gradient[0].r, gradient[0].g,
                                    gradient[0].b}),
                  (std::vector<int>{plat::kBlendAlpha, c.bandParam, 2 * (r / 6), 2 * (g / 6), 2 * (b / 6)}));
        // The band and its gradient start at the same corner, 20 pixels right of the x passed in
        // and level with its y.
        EXPECT_EQ(Head(box[0], 2), (std::vector<int>{320, 400}));
        EXPECT_EQ(Head(gradient[0], 2), (std::vector<int>{320, 400}));
    }
}

TEST_F(WindowsTest, TagLinesOrderTagsAndCommasByLayout) {
    for (int j = 0; j < 14; ++j)
        party->text.Set(170 + j, U("T" + std::to_string(j)));
    party->text.Set(167, u"L2");
    party->text.Set(168, u"none");
    party->text.Set(169, u"L1");
    CUnit* enemy = Put(14, 101);
    // The texts are listed in drawing order, not reading order. In English the comma belongs to
    // every tag except the one that ends the line on screen, so it sits on T5 in the left layout
    // and on T0 in the right one; Japanese has no comma.
    const struct {
        int language;
        int tags[2];
        std::vector<std::u16string> left, right;
    } cases[] = {
        {LANG_ENGLISH, {0, 5}, {u"L1L2", u"T5,", u"T0"}, {u"T5", u"T0,", u"L1L2"}},
        {LANG_JAPANESE, {0, 5}, {u"L1L2", u"T5", u"T0"}, {u"T5", u"T0", u"L1L2"}},
        {LANG_ENGLISH, {-1, -1}, {u"L1L2", u"none"}, {u"none", u"L1L2"}},
    };
    for (const auto& c : cases) {
        sys->language = c.language;
        for (int& tag : enemy->tags)
            tag = 0;
        // A tag of -1 means none, so the third case leaves every flag at 0.
        for (int j : c.tags)
            if (j >= 0) enemy->tags[j] = 1;
        plat::ClearDrawLog();
        // In the left layout the result is the x where the line ends. After a tag it includes 12
        // pixels of spacing, after the "none" text it is the bare end of that text.
        const int end = battle->DrawUnitTagLineRight(464, 91, 600, 14, 90, 150, 210, 255, CBattle::TAG_LINE_LEFT);
        EXPECT_EQ(TextList(), c.left);
        const auto left = Texts();
        EXPECT_EQ(end, left.back().ints[0] + plat::GetStringWidth(left.back().text, sys->fonts[FONT_AA_26]) +
                           (c.tags[0] >= 0 ? 12 : 0));

        plat::ClearDrawLog();
        // In the right layout the result is a length, not a position. With x at 0 a label starting
        // at -200 must return 210, its distance from x plus 10.
        const int extent = battle->DrawUnitTagLineRight(0, 41, 600, 14, 90, 150, 210, 255, CBattle::TAG_LINE_RIGHT);
        // Drawn from the right end leftward: the first text drawn ends 8 pixels left of x, the label starts the line.
        EXPECT_EQ(TextList(), c.right);
        const auto right = Texts();
        EXPECT_EQ(right.front().ints[0] + plat::GetStringWidth(right.front().text, sys->fonts[FONT_AA_26]), -8);
        EXPECT_EQ(extent, 10 - right.back().ints[0]);
    }
    // An unknown layout value yields 0, and so does a slot that holds no unit.
    EXPECT_EQ(battle->DrawUnitTagLineRight(0, 0, 600, 14, 90, 150, 210, 255, 2), 0);
    EXPECT_EQ(battle->DrawUnitTagLineRight(0, 0, 600, 13, 90, 150, 210, 255, CBattle::TAG_LINE_RIGHT), 0);
}

TEST_F(WindowsTest, TagLineBoxIsAsHighAsItsFont) {
    Put(14, 101);
    // The real handles are kept so that the swaps made by the cases can be undone at the end.
    const int small = sys->fonts[FONT_AA_14], middle = sys->fonts[FONT_AA_20], own = sys->fonts[FONT_AA_26];
    // The last rows share one handle among the fonts, as when their faces fail to load alike: the tag line's own
    // layout keeps its height whatever the handle.
    const struct {
        int small, middle, own;
        bool ownLayout;
        int font;
        int height;
    } cases[] = {
        {small, middle, own, false, small, 20}, {small, middle, own, false, middle, 24},
        {small, middle, own, false, own, 30},   {small, middle, own, true, own, 30},
        {own, own, own, true, own, 30},         {own, own, own, false, own, 20},
    };
    // The plain tag line picks its height by comparing the font handle, smallest font first, so
    // with one shared handle it takes 20. The line with its own layout does not depend on that
    // comparison and stays at 30.
    for (const auto& c : cases) {
        sys->fonts[FONT_AA_14] = c.small;
        sys->fonts[FONT_AA_20] = c.middle;
        sys->fonts[FONT_AA_26] = c.own;
        plat::ClearDrawLog();
        if (c.ownLayout)
            battle->DrawUnitTagLineRight(1912, 41, 600, 14, 90, 150, 210, 255, CBattle::TAG_LINE_RIGHT);
        else
            battle->DrawUnitTagLine(1912, 41, 600, 14, 90, 150, 210, c.font);
        const auto boxes = Ops("DrawBox");
        ASSERT_EQ(boxes.size(), 1u);
        // The x passed in is the right edge and 600 the width, so the box runs from 1912 - 600 =
        // 1312 to 1912, and only its lower edge follows the font.
        EXPECT_EQ(Head(boxes[0], 4), (std::vector<int>{1312, 41, 1912, 41 + c.height}))
            << c.ownLayout << " " << c.height;
    }
    sys->fonts[FONT_AA_14] = small;
    sys->fonts[FONT_AA_20] = middle;
    sys->fonts[FONT_AA_26] = own;
}

// Values start 64 pixels right of where their label starts. In English MAG and MND start at 76
// instead, and the other rows must not move with them.
TEST_F(WindowsTest, StatWindowValueColumnMovesOnlyForEnglishMagicRows) {
    for (int line = 10; line <= 36; ++line)
        party->text.Set(line, U("P" + std::to_string(line)));
    CUnit* enemy = Put(14, 101);
    // Every stat gets a value of its own, so finding the text "1003" in the log identifies stat 3
    // without knowing where it was drawn.
    for (int s = 0; s < STAT_COUNT; ++s)
        enemy->stats[s] = 1000 + s;
    for (int language : {LANG_JAPANESE, LANG_ENGLISH}) {
        sys->language = language;
        plat::ClearDrawLog();
        battle->DrawUnitStatWindow(216, 0, 14, 90, 150, 210, 255);
        for (int stat : {STAT_ATK, STAT_MAG, STAT_MND, STAT_SPD}) {
            const plat::DrawLogEntry* label = Lookup(U("P" + std::to_string(10 + stat)));
            const plat::DrawLogEntry* value = Lookup(U(std::to_string(1000 + stat)));
            ASSERT_TRUE(label && value);
            const bool moved = language == LANG_ENGLISH && (stat == STAT_MAG || stat == STAT_MND);
            EXPECT_EQ(value->ints[0] - label->ints[0], moved ? 76 : 64) << stat;
        }
        // The stat-lowering rows carry the names of ATK to EVA.
        EXPECT_NE(Lookup(u"P13"), nullptr);
        EXPECT_NE(Lookup(u"P19"), nullptr);
        EXPECT_NE(Lookup(B(115)), nullptr);
    }
}

// The two-column rows: each value follows its own label by 9 pixels (ACC and EVA) or 7 (the resistances) in English
// and by 1 otherwise; a row's right cell stands 124 pixels right of its left one. Elements open their rows with an
// even stat, ailments with an odd one, the stat-lowering resistances with an even one.
TEST_F(WindowsTest, StatWindowCellsPlaceTheirValuesByLanguage) {
    for (int line = 10; line <= 36; ++line)
        party->text.Set(line, U("P" + std::to_string(line)));
    CUnit* enemy = Put(14, 101);
    for (int s = 0; s < STAT_COUNT; ++s)
        enemy->stats[s] = 1000 + s;
    // The parity says whether an even or an odd stat opens a row, so a stat of the other parity
    // stands in the right column.
    const struct {
        int first, last, englishGap, leftParity;
    } sections[] = {
        {STAT_ACC, STAT_EVA, 9, STAT_ACC & 1},
        {STAT_ELEMENT_RESIST_FIRST, STAT_ELEMENT_RESIST_FIRST + 7, 7, 0},
        {STAT_AILMENT_RESIST_FIRST, STAT_AILMENT_RESIST_FIRST + 6, 7, 1},
        {STAT_DEBUFF_RESIST_FIRST, STAT_DEBUFF_RESIST_FIRST + 6, 7, 0},
    };
    for (int language : {LANG_JAPANESE, LANG_ENGLISH}) {
        SCOPED_TRACE(language);
        sys->language = language;
        plat::ClearDrawLog();
        battle->DrawUnitStatWindow(216, 0, 14, 90, 150, 210, 255);
        const auto& log = plat::GetDrawLog();
        // The value of a stat and the label drawn just before it.
        const auto cell = [&](int stat) {
            const std::u16string value = U(std::to_string(1000 + stat));
            // The search goes from the value back to its label, because the label texts are not
            // unique: the stat-lowering rows reuse the names of ATK to EVA. It starts at 1 so that
            // an entry before it always exists.
            for (size_t k = 1; k < log.size(); ++k)
                if (log[k].op == "DrawString" && log[k].text == value && log[k - 1].op == "DrawString")
                    return std::pair{log[k - 1], log[k]};
            ADD_FAILURE() << "stat " << stat << " not drawn";
            // ADD_FAILURE records the miss but does not leave the lambda, so a pair of blank
            // entries is returned.
            return std::pair{plat::DrawLogEntry{}, plat::DrawLogEntry{}};
        };
        for (const auto& sec : sections) {
            for (int stat = sec.first; stat <= sec.last; ++stat) {
                SCOPED_TRACE(stat);
                const auto [label, value] = cell(stat);
                const int gap = language == LANG_ENGLISH ? sec.englishGap : 1;
                EXPECT_EQ(value.ints[0], label.ints[0] + Width(label.text, FONT_EDGE_20) + gap);
                EXPECT_EQ(value.ints[1], label.ints[1]);
                // The first stat of a section may itself be a right cell. Its left neighbour then
                // belongs to no cell of this section, so it is skipped.
                if ((stat & 1) != sec.leftParity && stat > sec.first) {
                    const auto left = cell(stat - 1).first;
                    EXPECT_EQ((std::vector<int>{label.ints[0] - left.ints[0], label.ints[1] - left.ints[1]}),
                              (std::vector<int>{124, 0}));
                }
            }
        }
    }
}

// Each row's anchor is one move of 34 r pixels down the slant, not r moves of 34 (whose truncations add up).
TEST_F(WindowsTest, StatListRowsHangFromOneAnchorDownTheSlant) {
    for (int line = 10; line <= 20; ++line)
        party->text.Set(line, U("P" + std::to_string(line)));
    CUnit* actor = Put(0, 1);
    for (int s = 0; s < STAT_COUNT; ++s)
        actor->stats[s] = 1000 + s;
    battle->DrawStatList(1180, 556, 0, 90, 150, 210);
    struct Row {
        int r, stat, font;
    };
    // The first five rows use the large font. The sixth holds EVA, with ACC beside it, in the
    // smaller one, so widths must be measured with the font of the row.
    for (const Row& row :
         {Row{0, STAT_ATK, FONT_EDGE_26}, Row{1, STAT_DEF, FONT_EDGE_26}, Row{2, STAT_MAG, FONT_EDGE_26},
          Row{3, STAT_MND, FONT_EDGE_26}, Row{4, STAT_SPD, FONT_EDGE_26}, Row{5, STAT_EVA, FONT_EDGE_20}}) {
        const double radians = 105 * 0.01745329;
        // The cast cuts toward zero once per row. Row 4 moves 136 pixels, giving 35 left and 131
        // down; four separate moves of 34 would give only 4 * 8 = 32 and 4 * 32 = 128.
        const int ax = 1180 + static_cast<int>(34 * row.r * std::cos(radians));
        const int ay = 556 + static_cast<int>(34 * row.r * std::sin(radians));
        const std::u16string value = U(std::to_string(1000 + row.stat));
        const plat::DrawLogEntry v = Find(value);
        // Values are aligned to the right: it is their end, not their start, that touches the
        // anchor.
        EXPECT_EQ(v.ints[0] + Width(value, row.font), ax) << "row " << row.r;
        EXPECT_EQ(v.ints[1], ay) << "row " << row.r;
        const std::u16string label = U("P" + std::to_string(10 + row.stat));
        const plat::DrawLogEntry l = Find(label);
        // The label in turn ends a fixed gap before the value starts, so it shifts left as the
        // value gets wider: 10 pixels in the large rows, 4 in the last one.
        EXPECT_EQ(l.ints[0] + Width(label, row.font), v.ints[0] - (row.r < 5 ? 10 : 4)) << "row " << row.r;
        EXPECT_EQ(l.ints[1], ay) << "row " << row.r;
    }
    // ACC shares the last row and ends 36 pixels before EVA's label.
    const std::u16string acc = U(std::to_string(1000 + STAT_ACC));
    EXPECT_EQ(Find(acc).ints[0] + Width(acc, FONT_EDGE_20), Find(U("P" + std::to_string(10 + STAT_EVA))).ints[0] - 36);
}

// ---- Buff list

TEST_F(WindowsTest, BuffRowsWriteValuesByTheirKind) {
    CUnit* unit = Put(0, 1);
    // The id decides how value and turns are read. Buff 44 at -20 turns the sign into the word
    // "Down" and shows 20%, while 89 and 110 keep the sign in the number. 301 counts its turns in
    // the value, 302 in the turns field. Whether a value is favourable also depends on the id:
    // +10% is unfavourable for 89 and favourable for 90.
    const struct {
        int id;
        int value;
        int turns;
        int language;
        std::vector<std::u16string> texts;
        uint32_t colour; // of the last text
        int icon;        // drawn icon, 0 for none checked
    } cases[] = {
        {44, -20, 2, LANG_JAPANESE, {u"Buff44Down", u"20%"}, kUnfavourable, battle->statDownIcons[4]},
        {44, 20, 2, LANG_JAPANESE, {u"Buff44Up", u"20%"}, kFavourable, battle->statUpIcons[4]},
        {89, 10, 1, LANG_ENGLISH, {u"Buff89 +10% / 1 hit"}, kUnfavourable, party->elemIcons[26]},
        {89, 10, 3, LANG_ENGLISH, {u"Buff89 +10% / 3 hits"}, kUnfavourable, party->elemIcons[26]},
        {89, 10, 1, LANG_JAPANESE, {u"Buff89+10% / 1hits"}, kUnfavourable, party->elemIcons[26]},
        {110, -10, 2, LANG_ENGLISH, {u"Buff110 -10% / 2 hits"}, kUnfavourable, party->elemIcons[26]},
        {301, 1, 0, LANG_ENGLISH, {u"Buff301 1 turn"}, kWhite, 0},
        {301, 2, 0, LANG_ENGLISH, {u"Buff301 2 turns"}, kWhite, 0},
        {93, 1, 0, LANG_ENGLISH, {u"Buff93 / 0turns"}, kWhite, 0},
        {85, 30, 1, LANG_ENGLISH, {u"Buff85 30 / 1turns"}, kWhite, 0},
        {83, 2, 0, LANG_JAPANESE, {u"2 Buff83"}, kWhite, 0},
        {70, -5, 0, LANG_JAPANESE, {u"Buff70"}, kWhite, sys->systemImages[IMG_RECT_ORNAMENT6]},
        {12, 4, 0, LANG_JAPANESE, {u"Buff12", u"4"}, 0, party->elemIcons[21]},
        {59, -7, 0, LANG_JAPANESE, {u"Buff59Down", u"7%"}, kUnfavourable, party->elemIcons[26]},
        {62, 30, 0, LANG_JAPANESE, {u"Buff62Up", u"30"}, kFavourable, party->elemIcons[12]},
        {62, -30, 0, LANG_JAPANESE, {u"Buff62Down", u"30"}, kUnfavourable, party->elemIcons[12]},
        // Absorption always takes the plural word, spaced only in English.
        {71, 5, 1, LANG_ENGLISH, {u"Buff71 / 1 turns"}, kWhite, party->elemIcons[11]},
        {71, 5, 1, LANG_JAPANESE, {u"Buff71 / 1turns"}, kWhite, party->elemIcons[11]},
        {90, 10, 2, LANG_ENGLISH, {u"Buff90 +10% / 2 hits"}, kFavourable, party->elemIcons[27]},
        {140, 25, 3, LANG_ENGLISH, {u"Buff140 25%"}, kWhite, 0},
        {86, 15, 1, LANG_ENGLISH, {u"Buff86 15% / 1 turn"}, kWhite, 0},
        {86, 15, 3, LANG_JAPANESE, {u"Buff8615% / 3turns"}, kWhite, 0},
        {111, 20, 2, LANG_ENGLISH, {u"Buff111 20% / 2 hits"}, kWhite, 0},
        {95, 1, 4, LANG_ENGLISH, {u"Buff95 / 1 hit"}, kWhite, 0},
        {302, 3, 2, LANG_ENGLISH, {u"Buff302 / 2 turns"}, kWhite, 0},
        {445, 3, 0, LANG_ENGLISH, {u"Buff445 3"}, kWhite, 0},
        {400, 2, 0, LANG_ENGLISH, {u"Buff400 2 turns"}, kWhite, 0},
        // A buff whose name line is empty shows its id in place of the name.
        {2, 7, 0, LANG_JAPANESE, {u"2"}, kWhite, sys->systemImages[IMG_RECT_ORNAMENT6]},
    };
    for (const auto& c : cases) {
        sys->language = c.language;
        // The list shows every buff that has a value, so those of the previous case must go first.
        for (auto& buff : unit->buffs)
            buff = {};
        unit->buffs[c.id] = {c.value, c.turns, 0};
        unit->buffs[c.id + 1].turns = 5; // turns without a value list nothing
        plat::ClearDrawLog();
        battle->DrawBuffList(728, 8, 0, 0);
        // The complete list of texts is compared, so a row drawn for the neighbouring buff, which
        // has turns but no value, would fail here as well.
        EXPECT_EQ(TextList(), c.texts) << c.id;
        const auto strings = Texts();
        const AttributeColor ailment = sys->attributeColors[21];
        // Buff 12 takes its colour from attribute 21, which is known only at run time; its table
        // entry therefore carries 0 as a placeholder.
        const uint32_t expected = c.id == 12 ? plat::GetColour(ailment.red, ailment.green, ailment.blue) : c.colour;
        ASSERT_FALSE(strings.empty());
        // For a string the third logged number is the colour. Only the last text is checked, as a
        // row may write its name and its value as separate texts.
        EXPECT_EQ(static_cast<uint32_t>(strings.back().ints[2]), expected) << c.id;
        if (c.icon != 0) {
            EXPECT_EQ(Ops("DrawRotaGraph", c.icon).size(), 1u) << c.id;
        }
    }
}

// Where each kind of row icon stands from the row's start (6, 2) past its band, and where the name begins after it:
// a standard icon, a small mark, the ornament pair (whose name sits 2 pixels lower) or none.
TEST_F(WindowsTest, BuffRowIconsAndNamesStandByTheirKind) {
    CUnit* unit = Put(14, 101);
    // Buff 500 appears twice because its ornament consists of two images at one centre with
    // different scales, and each case checks one of them. Buff 59 takes icon 27 here for a gain;
    // with a loss it takes icon 26.
    const struct {
        int k, v;
        int image;
        int dx, dy;
        double scale;
        int nameDx, nameDy;
        std::u16string name;
    } cases[] = {
        {44, 20, battle->statUpIcons[4], 22, 14, 0.7, 36, 0, u"Buff44Up"},
        {59, 10, party->elemIcons[27], 16, 14, 0.7, 28, 0, u"Buff59Up"},
        {500, 1, sys->systemImages[IMG_RECT_ORNAMENT6], 22, 17, 1.1, 36, 2, u"Buff500"},
        {500, 1, sys->systemImages[IMG_RECT_ORNAMENT1], 22, 17, 0.06, 36, 2, u"Buff500"},
        {19, 5, 0, 0, 0, 0.0, 0, 0, u"Buff19 5"},
    };
    // The offsets in the table count from this point, not from the x and y passed to the list.
    const int x = 728, y = 8, cx = x + 6, cy = y + 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        for (UnitBuff& buff : unit->buffs)
            buff = {};
        unit->buffs[c.k].value = c.v;
        plat::ClearDrawLog();
        battle->DrawBuffList(x, y, 14, 0);
        if (c.image != 0) {
            const auto icon = Ops("DrawRotaGraph", c.image);
            ASSERT_EQ(icon.size(), 1u);
            EXPECT_EQ(Head(icon[0], 2), (std::vector<int>{cx + c.dx, cy + c.dy}));
            EXPECT_DOUBLE_EQ(icon[0].reals[0], c.scale);
        } else {
            EXPECT_TRUE(Ops("DrawRotaGraph", party->elemIcons[27]).empty());
        }
        const plat::DrawLogEntry name = Find(c.name);
        EXPECT_EQ(Head(name, 2), (std::vector<int>{cx + c.nameDx, cy + c.nameDy}));
    }
}

TEST_F(WindowsTest, DescriptionsFollowTheRowTextAndSkipBuff85) {
    sys->language = LANG_JAPANESE;
    CUnit* unit = Put(0, 1);
    // Ten ids in ascending order, which is also the order of the rows. Buff 85 must still take up
    // a row although its description is left out, or buff 500 would not be the tenth.
    const int ids[] = {44, 85, 120, 130, 300, 301, 302, 320, 400, 500};
    for (int id : ids)
        unit->buffs[id] = {3, 2, 0};
    battle->DrawBuffList(452, 132, 0, 1);
    const plat::DrawLogEntry* first = Lookup(u"Buff44Up");
    const plat::DrawLogEntry* value = Lookup(u"3%");
    const plat::DrawLogEntry* desc = Lookup(u"Desc44");
    ASSERT_TRUE(first && value && desc);
    // The description has no column of its own: it starts 12 pixels after the end of the last row
    // text, here the "3%" of buff 44, and sits 7 pixels lower.
    EXPECT_EQ(desc->ints[0], value->ints[0] + plat::GetStringWidth(u"3%", sys->fonts[FONT_EDGE_26]) + 12);
    EXPECT_EQ(desc->ints[1], value->ints[1] + 7);
    EXPECT_EQ(Lookup(u"Desc85"), nullptr);
    EXPECT_NE(Lookup(u"Desc120"), nullptr);
    // The tenth row's band lies 315 pixels lower and 81 further left than the first.
    const plat::DrawLogEntry* last = Lookup(u"Buff500");
    // Nine steps separate the first row from the tenth, each 35 down and 9 left: 9 * 35 = 315 and
    // 9 * 9 = 81.
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->ints[1] - first->ints[1], 315 + 2); // the ornament row sits 2 lower
    EXPECT_EQ(last->ints[0] - first->ints[0], -81);

    plat::ClearDrawLog();
    // Slot 5 holds no unit, so not even an empty band may be drawn for it.
    battle->DrawBuffList(452, 132, 5, 1);
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

TEST_F(WindowsTest, EnglishDescriptionsSitByTheirLineCount) {
    sys->language = LANG_ENGLISH;
    // The character @ breaks the line. A single line is lowered by 7 pixels, two lines start at
    // the given y, and three start there too but change to the smaller font.
    const struct {
        const char16_t* text;
        int y;
        int font;
    } cases[] = {
        {u"one", 107, FONT_EDGE_14},
        {u"one@two", 100, FONT_EDGE_14},
        {u"one@two@three", 100, FONT_EDGE_12},
    };
    for (const auto& c : cases) {
        plat::ClearDrawLog();
        battle->DrawListText(500, 100, 800, 255, 255, 255, c.text);
        const auto strings = Texts();
        ASSERT_FALSE(strings.empty());
        EXPECT_EQ(strings.front().ints[1], c.y) << Narrow(c.text);
        // For a string the image field of the log entry holds the font handle.
        EXPECT_EQ(strings.front().image, sys->fonts[c.font]) << Narrow(c.text);
    }
}

// ---- Victory

class EndScreenTest : public WindowsTest {
protected:
    // The victory screen takes its time from stepFrames, whereas the game-over screen below reads
    // the system's frame counter. The log is cleared before each draw, so it holds exactly one
    // frame.
    void DrawVictoryAt(int f) {
        battle->stepFrames = f;
        plat::ClearDrawLog();
        battle->DrawVictory();
    }
    void DrawGameOverAt(int f) {
        sys->frameCounter = f;
        plat::ClearDrawLog();
        battle->DrawGameOver();
    }
    // Menu labels are logged displaced by the edge size of their font in both directions.
    // Subtracting it gives the position of the label itself. Any font other than FONT_AA_36 is
    // taken to be the large one of the selected entry.
    int GlowOffset(int font) const { return font == FONT_AA_36 ? sys->fontEdgeSizes[3] : sys->fontEdgeSizes[5]; }
};

TEST_F(EndScreenTest, VictoryHitStopsAndTotalsAtTheirFinalValues) {
    battle->expTotal = 12345;
    battle->moneyTotal = 678;
    for (int f = 5; f <= 9; ++f) {
        // The counter adds up all waits so far, so the wait of one frame is the difference around
        // its draw. Frames 6, 7 and 8 wait 50 ms each, the frames on both sides not at all.
        const int64_t before = plat::GetStats().waitMsTotal;
        DrawVictoryAt(f);
        EXPECT_EQ(plat::GetStats().waitMsTotal - before, f >= 6 && f <= 8 ? 50 : 0) << f;
    }
    DrawVictoryAt(39);
    EXPECT_EQ(Lookup(u"12345"), nullptr);
    // The count must end exactly on the total at frame 40 and stay there. A result cut one short
    // would read 12344, which is why that text is excluded too.
    for (int f : {40, 41, 70}) {
        DrawVictoryAt(f);
        EXPECT_NE(Lookup(u"12345"), nullptr) << f;
        EXPECT_EQ(Lookup(u"12344"), nullptr);
    }
    EXPECT_NE(Lookup(u"678"), nullptr);
}

TEST_F(EndScreenTest, VictoryDropPlatesHintAndCaption) {
    Put(13, 101); // the last action was an enemy's: no portrait, the no-actor caption
    battle->actorSlot = 13;
    auto plateAlphas = [&] {
        // Collects the strength of every item plate in drawing order, so that position 0 in the
        // result is the plate of droppedItems[0].
        std::vector<int> alphas;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawGraph" && e.image == sys->systemImages[IMG_CHOICE_BASE1_1]) alphas.push_back(e.blendParam);
        return alphas;
    };
    DrawVictoryAt(80);
    EXPECT_NE(Lookup(B(152)), nullptr);
    EXPECT_EQ(Lookup(B(139)), nullptr);
    EXPECT_EQ(plateAlphas(), std::vector<int>(10, 85));

    battle->droppedItems[0] = 3;
    DrawVictoryAt(80);
    EXPECT_NE(Lookup(B(139)), nullptr);
    std::vector<int> expected(10, 85);
    expected[0] = 255;
    EXPECT_EQ(plateAlphas(), expected);
}

// ---- Game over

TEST_F(EndScreenTest, GameOverShakesAfterEachLanding) {
    // The two landings are at frames 20 and 40, and each starts a shake of 15 that falls by one
    // per frame: frame 27 gives 35 - 27 = 8. It reaches 0 at frames 35 and 55.
    const struct {
        int f, shake;
    } cases[] = {{19, -1}, {20, 15}, {27, 8}, {35, 0}, {36, -1}, {40, 15}, {55, 0}, {56, -1}};
    for (const auto& c : cases) {
        // -1 marks that no request was made. It must be set again before every draw, because 0 is
        // a real request, made on the last frame of each shake.
        sys->shakeRequest = -1;
        DrawGameOverAt(c.f);
        EXPECT_EQ(sys->shakeRequest, c.shake) << c.f;
    }
}

TEST_F(EndScreenTest, GameOverImagesFallFlashAndFade) {
    for (int& image : battle->gameOverImages)
        image = MakeImage(16, 16);
    // Different amounts in x and y show a swapped axis. A shaken image must be centred at 960 + 7
    // = 967 and 540 - 5 = 535.
    sys->shakeX = 7;
    sys->shakeY = -5;
    // The expected scale of a falling image t frames after it appears: it starts from 5 and
    // shrinks by 4 over 20 frames, so it lands at its natural size.
    auto fall = [](int t) { return 5.0 - CGameSystem::TweenReal(4.0, 20, TWEEN_EASE_IN, 3.0, t); };
    struct Draw {
        int image, alpha;
        double scale;
        bool shaken;
    };
    // The falling images gain 12 alpha per frame up to 255, the second one 20 frames after the
    // first: at frame 21 they stand at 252 and 12. The flash after a landing loses 10 per frame,
    // 190 at frame 21 and 150 at 25, and repeats from frame 40. The third image comes with a
    // slower flash, fades and is gone by frame 130.
    const struct {
        int f;
        std::vector<Draw> images;
        int flash; // additive strength of the white box, 0 for none
    } cases[] = {
        {2, {{0, 24, fall(2), true}}, 0},
        {19, {{0, 228, fall(19), true}}, 0},
        {21, {{0, 252, 1.0, true}, {1, 12, fall(1), true}}, 190},
        {25, {{0, 255, 1.0, true}, {1, 60, fall(5), true}}, 150},
        {45, {{0, 255, 1.0, true}, {1, 255, 1.0, true}}, 150},
        {65, {{0, 255, 1.0, true}, {1, 255, 1.0, true}}, 0},
        {75, {{0, 255, 1.0, true}, {1, 255, 1.0, true}, {2, 255, 1.0, false}}, 210},
        {90, {{0, 255, 1.0, true}, {1, 255, 1.0, true}, {2, 200, 1.0, false}}, 120},
        {130, {{0, 255, 1.0, true}, {1, 255, 1.0, true}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        DrawGameOverAt(c.f);
        // Other images may be drawn in the same frame, so only the game-over ones are kept. Their
        // order in the log is the stacking order that the table expects.
        std::vector<plat::DrawLogEntry> drawn;
        for (const auto& e : Ops("DrawRotaGraph"))
            for (int image : battle->gameOverImages)
                if (e.image == image) drawn.push_back(e);
        ASSERT_EQ(drawn.size(), c.images.size());
        for (size_t k = 0; k < drawn.size(); ++k) {
            const Draw& d = c.images[k];
            EXPECT_EQ(drawn[k].image, battle->gameOverImages[d.image]) << k;
            ExpectBlend(drawn[k], plat::kBlendAlpha, d.alpha);
            ExpectBright(drawn[k], 255, 255, 255);
            EXPECT_EQ((std::vector<int>{drawn[k].ints[0], drawn[k].ints[1]}),
                      d.shaken ? (std::vector<int>{967, 535}) : (std::vector<int>{960, 540}))
                << k;
            EXPECT_DOUBLE_EQ(drawn[k].reals[0], d.scale) << k;
            EXPECT_EQ(drawn[k].reals[1], 0.0) << k;
        }
        std::vector<int> flashes;
        for (const auto& e : Ops("DrawBox"))
            if (e.blendMode == plat::kBlendAdd && e.ints[4] == static_cast<int>(kWhite))
                flashes.push_back(e.blendParam);
        // Comparing whole lists also rules out a second white flash in the same frame, and any
        // flash at all where the table says 0.
        EXPECT_EQ(flashes, c.flash > 0 ? std::vector<int>{c.flash} : std::vector<int>{});
    }
}

// Entries follow each other at 49 pixels, but the one after the selection comes 101 below it. With
// cursor 1 the rows are 682, 731, 731 + 101 = 832 and 881; with cursor 3 nothing follows, so the
// spacing stays even.
TEST_F(EndScreenTest, GameOverMenuMakesRoomUnderTheSelection) {
    battle->battleId = 4211;
    battle->menuCursor = 1;
    const struct {
        int cursor;
        int y[4];
    } cases[] = {{0, {682, 783, 832, 881}}, {3, {682, 731, 780, 829}}, {1, {682, 731, 832, 881}}};
    for (const auto& c : cases) {
        battle->listCursor = c.cursor;
        DrawGameOverAt(120);
        for (int i = 0; i < 4; ++i) {
            const plat::DrawLogEntry* label = Lookup(B(260 + i));
            ASSERT_NE(label, nullptr);
            // The selected entry uses the large font and is indented 24 pixels further than the
            // others, 54 against 30.
            const int font = i == c.cursor ? FONT_AA_88 : FONT_AA_36;
            EXPECT_EQ(label->ints[1] - GlowOffset(font), c.y[i]) << c.cursor << " " << i;
            EXPECT_EQ(label->ints[0] - GlowOffset(font), i == c.cursor ? 54 : 30);
        }
        const plat::DrawLogEntry* explanation = Lookup(B(266 + c.cursor));
        ASSERT_NE(explanation, nullptr);
        // The explanation lies in the room made under the selected label, 58 pixels below its top.
        // With cursor 0 that is 740, clear of the next entry at 783.
        EXPECT_EQ(explanation->ints[1], c.y[c.cursor] + 58);
        // Only the explanation of the selected entry may show. The modulo makes the entry after
        // the last one the first.
        EXPECT_EQ(Lookup(B(266 + (c.cursor + 1) % 4)), nullptr);
    }
}

TEST_F(EndScreenTest, NoMenuPanelAfterARandomBattle) {
    battle->battleId = 0;
    // The cursors point at valid entries, so it is the battle id of 0 that must keep the panel
    // away.
    battle->menuCursor = 2;
    battle->listCursor = 3;
    DrawGameOverAt(171);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Lookup(B(260 + i)), nullptr);
    EXPECT_NE(Lookup(B(159)), nullptr);
    // Battle 2 leaves by itself too, yet shows the panel with the last entry selected.
    battle->battleId = 2;
    DrawGameOverAt(171);
    EXPECT_NE(Lookup(B(269)), nullptr);
}

} // namespace
