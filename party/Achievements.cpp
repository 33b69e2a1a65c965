// Achievements: the conditions of ids 1..100 over the whole game state, the count, and the board, detail band and
// name line that the town draws.
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

// Tests the party state against a table of 100 achievement conditions and draws the outcome for
// the town. CheckAchievements gathers quantities from the characters, seen items, events, system
// and town, compares them with thresholds and, in marking mode, writes ACHIEVEMENT_NEW into the
// shared achievements array. CountAchievements and DrawAchievementBoard read that array, so an
// unlock appears there only once a marking check has run. The drawing methods leave the array
// alone; they change the platform's global blend and brightness and put them back at the end.
constexpr int kConditionedAchievements = 100;
// The CParty constructor stores the texts under the same three bases, so both sets must change
// together. Id 1 has its name at 11301, its condition at 11502 and its third text at 11703.
constexpr int kAchievementNameBase = 11300;
constexpr int kAchievementConditionBase = 11501;
constexpr int kAchievementThirdBase = 11702;
using angles::kDegree;
using uidraw::FadeCapped;
using uidraw::kWhite;
using uidraw::Scaled;

// The range is half open: passing array + 1 and array + 141 tests entries 1..140, and entry 141 is
// not read.
int CountAtLeast(const int* first, const int* last, int threshold) {
    return static_cast<int>(std::count_if(first, last, [threshold](int v) { return v >= threshold; }));
}

// Limits the value before narrowing it, so a large 64-bit product cannot wrap when it becomes an
// int. For example -475 becomes -1 and 900 becomes 256.
int ClampParam(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -1, 256));
}

} // namespace

// Returns how many locked ids have their condition met now. A mode below 1 only counts; 1 or more
// also marks them, so a second marking call over the same state returns 0. Ids already unlocked
// are skipped, which keeps them unlocked even when a quantity such as money falls again.
int CParty::CheckAchievements(int mode) {
    // The quantities the conditions compare, over the present state.
    int64_t A = 0, B = 0;
    for (int id = 6001; id <= 6999; ++id)
        if (killCounts[id] >= 1) A = killCounts[id];
    for (int id = 5001; id <= 5999; ++id)
        if (killCounts[id] >= 1) B = killCounts[id];

    // Two kinds of quantity share the loop below: C, G and H add up over the joined characters,
    // while F, P, Q and R keep the best value of a single one.
    int64_t C = 0, F = 0, G = 0, P = 0, Q = 0, R = 0;
    int64_t H[6] = {};
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        const CCharacter* c = Character(id);
        // The null test covers a check made before the records exist, since Character returns null
        // then.
        if (joined[id] < 1 || !c) continue;
        if (c->bond >= 300) ++C;
        int64_t uses = 0;
        for (const int u : c->statItemUses)
            uses += u;
        // Uses are summed per character and not over the party: 3 uses on one and 2 on another
        // give F = 3, which misses the threshold of 5.
        F = std::max(F, uses);
        for (const int b : c->boosts)
            G += b;
        // A grade counts for itself and each lower one, so weaponGrade 3 raises H[1], H[2] and
        // H[3]. H[0] stays unused to let the index equal the grade.
        for (int grade = 1; grade <= 5; ++grade)
            if (c->weaponGrade >= grade) ++H[grade];
        P = std::max(P, c->stats[STAT_MAX_MP]);
        Q = std::max(Q, c->stats[STAT_MAX_TP]);
        R = std::max<int64_t>(R, c->level);
    }

    // An entry of tallyTable packs two numbers: the last digit and the tens above it. An entry of
    // 23 adds 2 to D and, as its last digit is not 0, 1 to N; an entry of 20 adds 2 to D and
    // nothing to N.
    int64_t D = 0;
    for (const int t : tallyTable)
        D += t / 10;
    const int64_t N = std::count_if(std::begin(tallyTable), std::end(tallyTable), [](int t) { return t % 10 >= 1; });

    // The three counts cover ids 1..140, 500..580 and 700..780. An id adds 1 however large its
    // entry is, so E1 can reach at most 140 against its top threshold of 138.
    const int64_t E1 = CountAtLeast(itemSeen + 1, itemSeen + 141, 1);
    const int64_t E2 = CountAtLeast(itemSeen + 500, itemSeen + 581, 1);
    const int64_t E3 = CountAtLeast(itemSeen + 700, itemSeen + 781, 1);
    // The three counts are nested: a level of 10 is included in J3, J6 and J10 alike.
    const int64_t J3 = CountAtLeast(subEquipLevel + 1, subEquipLevel + 141, 3);
    const int64_t J6 = CountAtLeast(subEquipLevel + 1, subEquipLevel + 141, 6);
    const int64_t J10 = CountAtLeast(subEquipLevel + 1, subEquipLevel + 141, 10);
    // The largest single entry, not a total; two items with 30 each give K = 30. Entry 0 is left
    // out.
    const int64_t K = *std::max_element(itemCount + 1, itemCount + ITEM_ID_COUNT);

    int64_t L = 0;
    for (const auto& row : collectionClaimed)
        L += CountAtLeast(std::begin(row), std::end(row), 1);
    const int64_t M = CountAtLeast(std::begin(questStates), std::end(questStates), 1);

    // The event manager, the system and the town may each be absent. Their quantities then read 0,
    // which meets no condition because the thresholds are all at least 1.
    const auto flag = [this](int n) -> int64_t { return eventManager ? eventManager->flags[n] : 0; };
    const int64_t playSeconds = system ? system->playSeconds : 0;
    const int64_t winStreak = town ? town->winStreak : 0;
    const int64_t joinedCount = CountJoined();

    // Each row: the first id, the quantity and its thresholds for that id and the ones after it.
    struct Row {
        int first;
        int64_t value;
        // Entries left out of a row's list are zero-initialised, which is what ends it, so 0
        // cannot serve as a real threshold. A row with four thresholds has no 0 and ends with the
        // array.
        int64_t thresholds[4]; // 0 ends the list
    };
    // The rows must cover 1..100 without gap or overlap: a row's first id plus its number of
    // thresholds is the next row's first id. Row 11 has three thresholds, so the next starts at
    // 14. With an overlap the later row would overwrite the earlier result, and an id in a gap
    // could not unlock.
    const Row rows[] = {
        {1, flag(1030), {2}},
        {2, flag(1215), {2}},
        {3, flag(3016), {2}},
        {4, flag(4211), {2}},
        {5, flag(5211), {2}},
        {6, flag(6211), {2}},
        {7, flag(7211), {2}},
        {8, flag(8213), {2}},
        {9, flag(9311), {2}},
        {10, flag(10313), {1}},
        {11, playSeconds, {18000, 54000, 108000}},
        {14, joinedCount, {12, 24, 36, 48}},
        {18, battlesWon, {300, 2000}},
        {20, A, {5, 30, 100}},
        {23, B, {10, 50, 200}},
        {26, winStreak, {15, 30, 50}},
        {29, C, {4, 12, 24}},
        {32, D, {5, 15, 50}},
        {35, E1, {30, 60, 100, 138}},
        {39, E2, {20, 40, 60, 75}},
        {43, E3, {20, 40, 60, 77}},
        {47, F, {5, 20, 50}},
        {50, G, {500, 1500, 5000}},
        {53, H[1], {8}},
        {54, H[2], {8}},
        {55, H[3], {6}},
        {56, H[4], {3}},
        {57, H[5], {1}},
        {58, J3, {1}},
        {59, J6, {1}},
        {60, J10, {1}},
        {61, J3, {9}},
        {62, J6, {6}},
        {63, J10, {3}},
        {64, subEquipCrafted, {10, 50, 100}},
        // Nothing in play changes this counter: only a loaded value can unlock 67..69.
        {67, spareCount2, {15, 40, 80}},
        {70, purchases, {10, 50, 200}},
        {73, K, {10, 25, 50}},
        {76, salesTotal, {5000, 100000}},
        {78, chestsOpened, {30, 300}},
        {80, sealedChests, {5, 30}},
        {82, money, {10000, 100000, 1000000}},
        {85, gameOvers, {1}},
        {86, escapes, {8}},
        {87, L, {12, 36}},
        {89, M, {10, 50}},
        {91, N, {1, 10}},
        {93, P, {140, 160, 180}},
        {96, Q, {36, 44, 52}},
        {99, steps, {10000}},
        {100, R, {100}},
    };

    bool holds[kConditionedAchievements + 1] = {};
    for (const Row& row : rows) {
        int id = row.first;
        // Thresholds are tested independently against one value. With 60000 play seconds, ids 11
        // and 12 hold (18000 and 54000) and id 13 (108000) does not.
        for (const int64_t threshold : row.thresholds)
            if (threshold != 0) holds[id++] = row.value >= threshold;
    }

    int count = 0;
    for (int id = 1; id <= kConditionedAchievements; ++id) {
        if (achievements[id] != ACHIEVEMENT_LOCKED || !holds[id]) continue;
        ++count;
        if (mode >= 1) achievements[id] = ACHIEVEMENT_NEW;
    }
    return count;
}

// Counts entries of 1 or more over the whole array from id 1, not just up to the last id that has
// a condition.
int CParty::CountAchievements() const {
    return CountAtLeast(achievements + 1, achievements + std::size(achievements), 1);
}

// Draws the number and the name on one line and returns their full width in pixels, including the
// gap of 5. Without a system there are no fonts to measure with, and the result is 0.
int CParty::DrawAchievementName(int x, int y, int id, int font, int red, int green, int blue, int hue, int alpha) {
    (void)hue;
    if (!system) return 0;
    CGameSystem& s = *system;
    // An index outside the font table falls back to handle 0 rather than reading past the array.
    const int fontHandle = font >= 0 && font < SYSTEM_FONT_COUNT ? s.fonts[font] : 0;
    const int numberFont = s.fonts[FONT_EDGE_20];
    const uint32_t colour = plat::GetColour(red, green, blue);
    const std::u16string_view name = TextOf(text.Get(kAchievementNameBase + id));
    TextBuffer<24> number;
    number.AppendInt(id, 3);

    const int w = plat::GetStringWidth(number.View(), numberFont) + 5;
    if (alpha >= 1) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(alpha, 255));
        if (font == FONT_EDGE_26) {
            // Drawn before the number so that the number lies on top of the icon.
            s.DrawRotatedImage(x + 12, y + 13, 0.44, 0.0, town ? town->achievementIcon : 0, 1, 0, 0);
            plat::DrawString(x, y + 7, number.View(), colour, numberFont);
        } else {
            plat::DrawString(x, y + 14, number.View(), colour, numberFont);
        }
        plat::DrawString(x + w, y, name, colour, fontHandle);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    // Measured also at alpha 0: the town sizes its announcement with it.
    return w + plat::GetStringWidth(name, fontHandle);
}

void CParty::DrawAchievementDetail(int y, int id, int showThird, int red, int green, int blue, int hue, int alpha) {
    (void)hue;
    if (!system) return;
    CGameSystem& s = *system;
    // The one fade factor for the band: the layers below scale their own strength by it, so they
    // keep their proportions while fading.
    const double a = FadeCapped(alpha);
    const uint32_t colour = plat::GetColour(red, green, blue);

    // Zero brightness turns the gradation image into a black shadow. It has to be raised again
    // before the message mark, or everything after it would come out black too.
    plat::SetDrawBright(0, 0, 0);
    s.FillBox(0, y, 1920, y + 200, 0, plat::kBlendAlpha, Scaled(128, a));
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(150, a));
    s.DrawImageStretched(0, y + 200, 1920, y + 210, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    plat::SetDrawBright(255, 255, 255);
    s.DrawMessageMark(20, y, red, green, blue, Scaled(255, a));

    TextBuffer<24> number;
    number.AppendInt(id, 3);
    // The number is measured first because the name starts 10 pixels after it; outside English the
    // third text lines up with the same x.
    const int numberWidth = plat::GetStringWidth(number.View(), s.fonts[FONT_EDGE_20]);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    plat::DrawString(150, y + 34, number.View(), colour, s.fonts[FONT_EDGE_20]);
    plat::DrawString(150 + numberWidth + 10, y + 16, TextOf(text.Get(kAchievementNameBase + id)), colour,
                     s.fonts[FONT_EDGE_36]);

    plat::SetDrawBlendMode(plat::kBlendMul, Scaled(128, a));
    uidraw::DrawThreeSlicePlate(s, y + 58, y + 90, s.systemImages[IMG_GRADATION_LEFT],
                                s.systemImages[IMG_GRADATION_RIGHT], plat::GetColour(128, 128, 128));

    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    TextBuffer<4096> condition;
    condition.Append(TextOf(text.Get(160))).Append(u"   ").Append(TextOf(text.Get(kAchievementConditionBase + id)));
    plat::DrawString(180, y + 60, condition.View(), kWhite, s.fonts[FONT_EDGE_26]);

    if (showThird >= 1) {
        // Halfway between the theme colour and white, per channel: 100 becomes (100 + 255) / 2 =
        // 177.
        const uint32_t light = plat::GetColour((red + 255) / 2, (green + 255) / 2, (blue + 255) / 2);
        const std::u16string& third = text.Get(kAchievementThirdBase + id);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        // So wide that only "@" breaks a line.
        if (s.language == LANG_ENGLISH)
            s.DrawWrappedText(174, y + 98, 161280, 1, light, 2, s.fonts[FONT_EDGE_26], third);
        else
            s.DrawTextLines(150 + numberWidth + 10, y + 98, light, 1, s.fonts[FONT_EDGE_26], third);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Draws back to front: heading, panel, colour sweep, the 100 cells, then the cursor. frame drives
// the opening of the panel, the sweep and the fade of the cells, while cursorAnim drives only the
// cursor ring, so the caller can restart the ring without reopening the board.
void CParty::DrawAchievementBoard(int y, int cursor, int cursorAnim, int frame, int red, int green, int blue, int hue,
                                  int alpha) {
    (void)hue;
    if (!system) return;
    CGameSystem& s = *system;
    const double a = FadeCapped(alpha);
    const int* img = s.systemImages;
    const int icon = town ? town->achievementIcon : 0;

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(85, a));
    s.DrawImageStretched(0, y - 70, 960, y - 8, img[IMG_GRADATION_W_RIGHT], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    s.DrawBoxGrid(32, y - 66, 16, 16, 3, 3, 3, red, green, blue);

    TextBuffer<4096> heading;
    const std::u16string_view label = town ? TextOf(town->text.Get(327)) : std::u16string_view();
    // English puts the count before the label, other languages after it.
    if (s.language == LANG_ENGLISH)
        heading.AppendInt(CountAchievements()).Append(u"  ").Append(label);
    else
        heading.Append(label).Append(u"  ").AppendInt(CountAchievements());
    plat::DrawString(104, y - 62, heading.View(), kWhite, s.fonts[FONT_AA_54]);
    s.DrawImageStretched(0, y - 8, 2880, 335, img[IMG_GRADATION_W_RIGHT], 1, 0);
    s.DrawImageStretched(-480, y + 495, 1920, y + 496, img[IMG_GRADATION_W_LEFT], 1, 0);

    const int h = CGameSystem::Tween(488, 12, TWEEN_EASE_OUT, 3.0, frame);
    s.FillBox(0, y, 1920, y + h, 0, plat::kBlendAlpha, Scaled(170, a));

    // A sweep of the theme colour every 100 frames, independent of the panel's alpha.
    const int sweep = frame % 100;
    plat::SetDrawBright(red, green, blue);
    // The strength falls from 100 to 1 while the sweep widens, then both start over.
    plat::SetDrawBlendMode(plat::kBlendAdd, 100 - sweep);
    s.DrawImageStretched(0, y, CGameSystem::Tween(1920, 40, TWEEN_EASE_OUT, 2.0, sweep), y + 488,
                         img[IMG_GRADATION_W_RIGHT], 1, 0);

    // The cells fade in column by column as the frame count grows.
    for (int i = 0; i < kConditionedAchievements; ++i) {
        // Cells are numbered from 0 for the grid, ids from 1. Id 22 is cell 21: column 1, row 1,
        // centred at x 155 and y + 151.
        const int id = i + 1;
        const int state = achievements[id];
        const bool locked = state == ACHIEVEMENT_LOCKED;
        const int cx = (i % 20) * 95 + 60, cy = y + (i / 20) * 95 + 56;
        // Each column starts one frame after the one to its left. At frame 8, column 3 has t = 5,
        // giving a fade of 125 and a glow of 100 before scaling. At frame 0, column 19 has t =
        // -19, and its product of -475 is clamped to -1. The 64-bit type keeps the products from
        // overflowing at a large frame count.
        const int64_t t = static_cast<int64_t>(frame) - i % 20;
        const int fade = alpha < 1 ? 0 : Scaled(ClampParam(std::min<int64_t>(t * 25, 255)), a);
        const int glow = alpha < 1 ? 0 : Scaled(ClampParam(std::min<int64_t>(t * 20, 200)), a);

        // A locked cell shows the same icon, darkened to about a tenth.
        if (locked)
            plat::SetDrawBright(25, 25, 25);
        else
            plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
        s.DrawRotatedImage(cx, cy, 1.0, 0.0, icon, 1, 0, 0);

        plat::SetDrawBright(red, green, blue);
        plat::SetDrawBlendMode(plat::kBlendAdd, glow);
        if (state >= ACHIEVEMENT_NEW) s.DrawRotatedImage(cx, cy, 0.25, 0.0, img[IMG_RECT_ORNAMENT3], 1, 0, 0);

        // The brightness still holds the theme colour from the ornament above, so it is set again
        // before the number.
        if (locked)
            plat::SetDrawBright(85, 85, 85);
        else
            plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
        TextBuffer<24> number;
        number.AppendInt(id);
        plat::DrawString(cx - 40, cy + 12, number.View(), kWhite, s.fonts[FONT_EDGE_26]);

        if (state == ACHIEVEMENT_NEW) {
            plat::SetDrawBright(red, green, blue);
            plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(200, a));
            s.DrawRotatedImage(cx, cy, 0.33, 0.0, img[IMG_ALERT1], 1, 0, 0);
            // Not redundant: additive drawing sums, so the second identical pass makes the alert
            // brighter.
            s.DrawRotatedImage(cx, cy, 0.33, 0.0, img[IMG_ALERT1], 1, 0, 0);
            s.DrawRotatedImage(cx, cy, 0.3, 0.0, img[IMG_RECT_ORNAMENT3], 1, 0, 0);
            // Back to full brightness, so the last alert image keeps its own colours instead of
            // the theme tint.
            plat::SetDrawBright(255, 255, 255);
            plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
            s.DrawRotatedImage(cx, cy, 0.22, 0.0, img[IMG_ALERT2], 1, 0, 0);
        }
    }

    // cursor is a cell index, one less than the achievement id; a value outside 0..99 draws no
    // cursor.
    if (cursor >= 0 && cursor < kConditionedAchievements) {
        const int cx = (cursor % 20) * 95 + 60, cy = y + (cursor / 20) * 95 + 56;
        const double grow = CGameSystem::TweenReal(3.0, 10, TWEEN_EASE_OUT, 3.0, cursorAnim);
        plat::SetDrawBright(red, green, blue);
        // Scaled before the platform's clamp: a faded board still grows the ring to its share of full strength.
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(cursorAnim * 50.0, a));
        // The ring closes in on the cell: as grow goes from 0 to 3, the scale shrinks from 1.6 to
        // 0.4.
        s.DrawRotatedImage(cx, cy, 0.4 * (4.0 - grow), 0.0, img[IMG_RECT_ORNAMENT3], 1, 0, 0);
        // 1.5 degrees per frame; the two ornaments take this angle with opposite signs and so turn
        // against each other. Frame 20 gives 30 degrees each way.
        const double angle = s.frameInSecond * 1.5 * kDegree;
        plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(85, a));
        s.DrawRotatedImage(cx, cy, 0.55, angle, img[IMG_RECT_ORNAMENT3], 1, 0, 0);
        s.DrawRotatedImage(cx, cy, 0.66, -angle, img[IMG_RECT_ORNAMENT3], 1, 0, 0);
    }

    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}
