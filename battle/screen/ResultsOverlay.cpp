// The results of the current action over every unit slot: the damage or healing number with its label, the miss
// text, the element word with its multiplier, the share of the attack the defence cancelled, the applied buffs and
// the effect rolls the target resisted, all growing and sliding in over the frames after the impact.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

using namespace screendraw;

namespace {

// Shared by the healing number and its label, so the two stay in one colour.
constexpr uint32_t kHealColour = plat::GetColour(128, 255, 128);

// Battle.tsv lines.
constexpr int kLineDamage = 130, kLineHeal = 131, kLineMiss = 132;
constexpr int kLineResisted = 133, kLineChance = 134;
// Must equal what GetEffectivenessStyle returns for 81 to 119 percent; Effectiveness compares the
// two to leave the word out.
constexpr int kLineNeutral = 123;
constexpr int kLineCancelled = 129;
// Buff.tsv fixed words: the turn unit, raised, lowered, recovered.
constexpr int kWordTurns = 6, kWordRaised = 7, kWordLowered = 8, kWordCured = 9;

// How an applied buff's line reads; the rows of the line table, first match wins.
enum class LineKind : uint8_t {
    // The default kind: an id that no row of MakeLineKinds names keeps it.
    Plain,         // "%s", coloured by id, larger font
    Ailment,       // 10..16
    StatPercent,   // 40..46, 50..56, 59
    ElementResist, // 60..68
    PlusMinusRed,  // 89, 109: a rise is bad news
    PlusMinusCyan, // 90, 110
    Count,         // list A: "%s %d"
    CountUnit,     // list B: "%s %d%s"
    // The amount applied only decides whether the line appears; the number printed is read from
    // the unit.
    Current,       // 130..157, 409: the unit's current value
    Number,        // "%s%d"
    Percent,       // "%s%d%%"
    Name,          // "%s" in grey
};

// Runs at compile time, so an id outside the array stops the build instead of writing past its
// end; APPLIED_BUFF_COUNT must therefore stay above 995, the highest id named here.
constexpr std::array<LineKind, APPLIED_BUFF_COUNT> MakeLineKinds() {
    std::array<LineKind, APPLIED_BUFF_COUNT> k{};
    for (auto& e : k)
        e = LineKind::Plain;
    // Both ends are included, so a single id is written as range(59, 59, kind). A later call
    // overwrites an earlier one. As the rows stand no id is in two of them, so order starts to
    // matter only when a new row overlaps.
    auto range = [&k](int a, int b, LineKind kind) {
        for (int i = a; i <= b; ++i)
            k[static_cast<size_t>(i)] = kind;
    };
    // Later rows are written first so that the earlier rows of the table win.
    range(93, 97, LineKind::Name);
    range(99, 104, LineKind::Name);
    range(302, 302, LineKind::Name);
    for (int id : {86, 88, 321, 322})
        range(id, id, LineKind::Percent);
    range(111, 114, LineKind::Percent);
    range(118, 128, LineKind::Percent);
    range(430, 433, LineKind::Percent);
    for (int id : {85, 87})
        range(id, id, LineKind::Number);
    range(130, 157, LineKind::Current);
    range(409, 409, LineKind::Current);
    for (int id : {301, 305, 306, 307, 320, 324, 325, 329, 332, 335, 346, 351, 355, 356, 359, 360, 363, 368,
                   369, 371, 379, 381, 382, 383, 400, 405, 410, 411, 412, 413, 435, 451, 456, 457, 461, 462})
        range(id, id, LineKind::CountUnit);
    for (int id :
         {19,  80,  81,  91,  92,  168, 300, 303, 308, 309, 323, 326, 327, 328, 330, 331, 333, 334, 347, 350, 352,
          353, 354, 357, 358, 361, 370, 396, 397, 398, 401, 402, 403, 408, 418, 419, 420, 445, 452, 455, 458, 459})
        range(id, id, LineKind::Count);
    range(337, 344, LineKind::Count);
    range(364, 367, LineKind::Count);
    range(372, 377, LineKind::Count);
    range(388, 392, LineKind::Count);
    range(423, 428, LineKind::Count);
    range(900, 995, LineKind::Count);
    for (int id : {90, 110})
        range(id, id, LineKind::PlusMinusCyan);
    for (int id : {89, 109})
        range(id, id, LineKind::PlusMinusRed);
    range(60, 68, LineKind::ElementResist);
    range(40, 46, LineKind::StatPercent);
    range(50, 56, LineKind::StatPercent);
    range(59, 59, LineKind::StatPercent);
    range(10, 16, LineKind::Ailment);
    return k;
}

constexpr std::array<LineKind, APPLIED_BUFF_COUNT> kLineKinds = MakeLineKinds();

constexpr Rgb kGrey{200, 200, 200};
constexpr Rgb kRaised{128, 255, 255};
constexpr Rgb kLowered{255, 128, 128};

// One line as it is drawn: text, colour, font slot and an optional icon before the text.
struct ResultLine {
    // Clear keeps the one buffer in use for all lines of a slot, first by Compose and then by the
    // resisted rolls.
    TextBuffer<2100> text;
    Rgb colour = kGrey;
    int font = FONT_EDGE_20;
    // Zero means no icon; Lines then skips the image.
    int icon = 0;
    // Moves only the text to make room for the icon; the icon itself is placed from the line's
    // unshifted left edge.
    int textDx = 0;
};

// printf's "%.2f" of a real, which rounds exact halves to even (100 / 800 gives 0.12).
void AppendFixed2(TextBuffer<32>& out, double v) {
    char digits[48];
    const int n = std::snprintf(digits, sizeof digits, "%.2f", v);
    // snprintf returns the full length even when it had to cut the text, and a negative value on
    // failure. The second bound keeps the loop inside what was written, and a failure appends
    // nothing.
    for (int i = 0; i < n && i < static_cast<int>(sizeof digits) - 1; ++i) {
        // Going through unsigned char keeps a byte above 127 from being sign-extended into a wrong
        // UTF-16 unit.
        const char16_t c = static_cast<char16_t>(static_cast<unsigned char>(digits[i]));
        out.Append(std::u16string_view(&c, 1));
    }
}

// Draws one frame of the results. Slot places x_ and y_ for a unit and the other methods draw
// relative to them, so none of them may run before Slot has set the position. The constructor
// dereferences battle.system, which the caller must have checked. Without a current spell ratio_
// is 0, which suppresses the number and leaves only misses and buff lines.
class ResultsPainter {
public:
    ResultsPainter(CBattle& battle, int t)
        : b_(battle), s_(*battle.system), t_(t), spell_(battle.currentSpell.get()),
          ratio_(spell_ ? spell_->damageRatio : 0), quad_(s_.versatileImages[0]) {}

    void Slot(int j) {
        const bool party = j < SLOT_ENEMY_FIRST;
        // Party slots stand 450 pixels apart on one row: slot 0 is centred on 200, slot 1 on 650.
        // Enemy results hang 160 pixels above the slot's own position.
        x_ = party ? 450 * j + 200 : CBattle::GetEnemySlotX(j);
        y_ = party ? 860 : CBattle::GetEnemySlotY(j) - 160;
        // The sign of the flag selects the result: negative is a miss, positive a hit, zero
        // neither. A hit shows a number only if the spell has a damage ratio, while Lines runs in
        // every case because buffs can land without damage.
        if (b_.targetFlags[j] < 0) Miss();
        if (b_.targetFlags[j] > 0 && ratio_ >= 1) Hit(j);
        Lines(j);
    }

private:
    // Integer division darkens the tint: with 3, a channel of 255 becomes 85.
    void Bright(const int* c, int div) { plat::SetDrawBright(c[0] / div, c[1] / div, c[2] / div); }
    void Quad(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
        // Callers compute the edges in 64 bits, and they are narrowed only here, so a far-off
        // position ends at the int limit instead of wrapping round.
        const int l = SaturateInt(x1), r = SaturateInt(x2), top = SaturateInt(y1), bottom = SaturateInt(y2);
        s_.DrawQuadImage(l, top, r, top, r, bottom, l, bottom, quad_, 1, 0);
    }
    int Font(int slot) const { return s_.fonts[slot]; }
    uint32_t Tint() const { return plat::GetColour(b_.tintColor[0], b_.tintColor[1], b_.tintColor[2]); }

    void Miss() {
        const std::u16string_view text = Line(b_.texts, kLineMiss);
        const int w = plat::GetStringWidth(text, Font(FONT_AA_54));
        const int64_t half = w / 2;
        plat::SetDrawBlendMode(plat::kBlendAlpha, Param(int64_t{25} * t_));
        Bright(b_.tintColor, 3);
        // Two passes over the same area make the backing denser than one pass at this alpha.
        for (int k = 0; k < 2; ++k)
            Quad(x_ - half - 100, y_ - 32, x_ + half + 100, y_ + 86);

        double scale = 1.0;
        // Shrinks from 5 to 0.67 at t = 7 (5 - 4.33), then grows by 0.33 to exactly 1.0 at t = 11,
        // so the hand-over to the constant scale shows no jump.
        if (t_ <= 7)
            scale = 5 - CGameSystem::TweenReal(4.33, 7, TWEEN_EASE_IN, 4.0, t_);
        else if (t_ <= 11)
            scale = 0.67 + CGameSystem::TweenReal(0.33, 4, TWEEN_EASE_OUT, 3.0, t_ - 7);
        // The cap takes hold at t = 4, where 50 * 4 would be 200; the miss text stays slightly
        // transparent from then on.
        Set(plat::kBlendAlpha, std::min<int64_t>(170, int64_t{50} * t_), kWhiteRgb);
        plat::DrawStringScaled(SaturateInt(x_ - half), y_, scale, scale, text, kWhite, Font(FONT_AA_54));
        ResetDrawState();
    }

    void Hit(int j) {
        // Negative means healing, and zero counts as damage.
        const int64_t d = b_.pendingDamage[j];
        TextBuffer<32> number;
        number.AppendInt(d);
        // Measured with the minus sign still in the text. The panel, label and glow all hang on
        // this width, and Lines measures the same signed text, so its rows start at the number's
        // left edge when that width is at least 120.
        const int w = plat::GetStringWidth(number.View(), Font(FONT_AA_54));
        const int64_t half = w / 2;
        const int64_t left = x_ - half, right = x_ + half;
        const bool heal = d < 0;

        plat::SetDrawBlendMode(plat::kBlendAlpha, Param(int64_t{25} * t_));
        Bright(b_.tintColor, 3);
        for (int k = 0; k < 2; ++k)
            Quad(left - 240, y_ - 64, right + 240, y_ + 118);

        // Slams in from seven times its size, overshoots to 1.17 at t = 9 and settles at 1.0.
        double scale = 1.0;
        // The first stage ends at 0.4 (7 - 6.6) and the second counts up from 0.5. From t = 10 the
        // scale is 1.0 at once, without easing back from 1.17.
        if (t_ <= 6)
            scale = 7 - CGameSystem::TweenReal(6.6, 6, TWEEN_EASE_IN, 4.0, t_);
        else if (t_ <= 9)
            scale = 0.5 + CGameSystem::TweenReal(0.67, 3, TWEEN_EASE_OUT, 3.0, t_ - 6);
        // Healing is shown without its sign, so -350 reads 350. Subtracting in unsigned arithmetic
        // also gives the right magnitude for the lowest 64-bit value, whose plain negation would
        // overflow.
        if (heal) number.Clear().AppendUnsigned(0 - static_cast<uint64_t>(d));
        Set(plat::kBlendAlpha, int64_t{50} * t_, kWhiteRgb);
        plat::DrawStringScaled(SaturateInt(left), y_, scale, scale, number.View(), heal ? kHealColour : kWhite,
                               Font(FONT_AA_54));

        const std::u16string_view label = Line(b_.texts, heal ? kLineHeal : kLineDamage);
        const int labelWidth = plat::GetStringWidth(label, Font(FONT_AA_14));
        plat::SetDrawBlendMode(plat::kBlendAlpha, Param(int64_t{25} * t_));
        // Right-aligned: the label ends 2 pixels before the number's right edge, whatever its
        // length in the current language.
        plat::DrawString(SaturateInt(right - 2 - labelWidth), y_ + 46, label, heal ? kHealColour : kWhite,
                         Font(FONT_AA_14));

        if (!heal) Effectiveness(j, SaturateInt(right));

        // Blend mode and brightness are both set again because Effectiveness may have changed
        // them. The additive glow grows by 10 a frame and stops at 128 from t = 13.
        plat::SetDrawBlendMode(plat::kBlendAdd, Param(std::min<int64_t>(128, int64_t{10} * t_)));
        Bright(b_.tintColor, 1);
        Quad(left - 160, y_ - 32, right + 160, y_ + 86);

        ResetDrawState();
        // A short flash over the first six frames, drawn after the reset so that neither the tint
        // nor the glow's blending applies. The offset of 27 is the vertical middle of the glow
        // band, which runs from -32 to 86.
        if (t_ < 6)
            for (int k = 0; k < 2; ++k)
                s_.DrawRotatedImageXY(SaturateInt(left), y_ + 27, 8.0, 4.0, 0.0, quad_, 0);
        ResetDrawState();
    }

    // The element word, the multiplier and the defence line, at full strength from the impact frame on.
    void Effectiveness(int j, int right) {
        // Drops the fade that Hit has set for the label; without this the word would fade in with
        // it.
        ResetDrawState();
        const uint32_t tint = Tint();
        const int resistance = b_.GetElementResistance(j);
        const int style = CBattle::GetEffectivenessStyle(resistance);
        int wordWidth = 0;
        if (style != kLineNeutral) {
            const std::u16string_view word = Line(b_.texts, style);
            const int font = Font(FONT_AA_36);
            // English words wrap at 96 pixels. The start moves up 36 pixels for each line past the
            // first, so a two-line word begins at y_ - 34 and grows upwards, away from the defence
            // line. Only this branch sets wordWidth, which pushes the multiplier to the right of
            // the word; otherwise the multiplier sits below it.
            if (s_.language == LANG_ENGLISH) {
                const int n = s_.CountWrappedLines(96, font, word);
                wordWidth = s_.DrawWrappedText(right, y_ + 2 - 36 * (n - 1), 96, 1, tint, 1, font, word);
            } else {
                plat::DrawString(right, y_ + 2, word, tint, font);
            }
        }
        TextBuffer<32> multiplier;
        multiplier.Append(u"x");
        // The multiplier is the inverse of the resistance: 50 gives x2.00 and 200 gives x0.50. The
        // lower bound of 1 prevents a division by zero, so 0 or less reads x100.00.
        AppendFixed2(multiplier, 100.0 / std::max(resistance, 1));
        plat::DrawString(AddSaturate(right, wordWidth), y_ + 22, multiplier.View(), tint, Font(FONT_EDGE_14));

        if (b_.defenseRatio[j] < 1) return;
        // A running left edge: each icon drawn moves it 23 pixels, so the text begins at right + 2
        // with none and at right + 48 with both.
        int cx = AddSaturate(right, 2);
        const int cy = y_ + 46;
        const CParty* party = b_.party;
        for (int k = 0; k < 2; ++k) {
            // Index 0 stands for STAT_DEF and 1 for STAT_MND; only a defence the spell actually
            // counts gets its icon.
            if (!spell_ || spell_->defense[k] < 1) continue;
            const int icon = party ? party->elemIconsG[k == 0 ? STAT_DEF : STAT_MND] : 0;
            Bright(b_.tintColor, 1);
            s_.DrawRotatedImage(AddSaturate(cx, 12), cy, 0.66, 0.0, icon, 1, 0, 0);
            cx = AddSaturate(cx, 23);
        }
        // The icons needed the tint as brightness, but the text carries it in its own colour and
        // would otherwise be tinted twice.
        plat::SetDrawBright(255, 255, 255);
        TextBuffer<1100> cancelled;
        cancelled.AppendInt(b_.defenseRatio[j]).Append(u"%").Append(Line(b_.texts, kLineCancelled));
        plat::DrawString(cx, cy - 4, cancelled.View(), tint, Font(FONT_AA_14));
    }

    // Applied buffs, then resisted rolls, stacking upwards and sliding in one frame apart.
    void Lines(int j) {
        TextBuffer<32> number;
        number.AppendInt(b_.pendingDamage[j]);
        const int w = plat::GetStringWidth(number.View(), Font(FONT_AA_54));
        const int x0 = SaturateInt(x_ - std::max(w, 120) / 2);
        // Without a damage number the first line moves down into the space that the number would
        // have taken.
        int64_t y = ratio_ < 1 ? y_ + 26 : y_ - 20;
        // Counts the lines across both loops and serves as each one's delay in frames, so the
        // resisted rolls follow on after the last buff.
        int c = 0;
        ResultLine line;
        for (int id = 0; id < APPLIED_BUFF_COUNT; ++id) {
            const int64_t v = b_.appliedBuffs[j][id];
            // Zero means the buff was not touched; negative amounts are real results and must
            // pass.
            if (v == 0) continue;
            Compose(j, id, v, line);
            const int x = LineX(x0, c);
            // Line c has alpha 0 at frame c and gains 40 a frame: the line with c = 3 is at 80
            // when t = 5.
            Set(plat::kBlendAlpha, int64_t{40} * (int64_t{t_} - c), kWhiteRgb);
            const int ly = SaturateInt(y);
            if (line.icon != 0)
                s_.DrawRotatedImage(AddSaturate(x, 12), AddSaturate(ly, 12), 0.55, 0.0, line.icon, 1, 0, 0);
            plat::DrawString(AddSaturate(x, line.textDx), ly, line.text.View(), line.colour.Colour(), Font(line.font));
            y -= 22;
            ++c;
        }
        for (int k = 0; k < BUFF_ROLL_COUNT; ++k) {
            const int r = b_.buffRolls[j][k];
            if (r == 0) continue;
            // A stored 0 already means that no roll took place, so a resisted roll with no chance
            // at all is stored as -1 and printed as 0%.
            const int chance = r == -1 ? 0 : r;
            const int x = LineX(x0, c);
            Set(plat::kBlendAlpha, std::min<int64_t>(int64_t{30} * (int64_t{t_} - c), 170), kWhiteRgb);
            const bool ailment = k >= 10 && k <= 16;
            // A failed roll applies nothing: a lowering shows only when the same action lowered the stat otherwise.
            const bool lowering = k >= 40 && k <= 46 && b_.appliedBuffs[j][k] < 0;
            if (ailment || lowering) {
                line.text.Clear().Append(Line(b_.texts, BATTLE_TEXT_BUFF_NAME + k));
                if (lowering) line.text.Append(Line(b_.texts, BATTLE_TEXT_BUFF_NAME + kWordLowered));
                line.text.Append(Line(b_.texts, kLineResisted))
                    .Append(u" (")
                    .Append(Line(b_.texts, kLineChance))
                    .Append(u" ")
                    .AppendInt(chance)
                    .Append(u"%)");
                plat::DrawString(x, SaturateInt(y), line.text.View(), Tint(), Font(FONT_EDGE_14));
            }
            // Done for rolls that print no text too, so they still take up their 16 pixels and one
            // frame of delay.
            y -= 16;
            ++c;
        }
        ResetDrawState();
    }

    int LineX(int x0, int c) const {
        const int64_t t = int64_t{t_} - c;
        // Starts 80 pixels left of x0 and arrives after 8 frames: the line with c = 2 sets off at
        // t = 2 and stands still from t = 10.
        return AddSaturate(x0, int64_t{CGameSystem::Tween(80, 8, TWEEN_EASE_OUT, 4.0, SaturateInt(t))} - 80);
    }

    // Fills the line for one applied buff. The caller passes the same object each time, so text,
    // colour, font and icon are all reset before the switch; a field left out would carry over
    // from the previous buff. Every kind begins with the buff's name and adds its own ending.
    void Compose(int j, int id, int64_t v, ResultLine& line) const {
        const TextTable& texts = b_.texts;
        const std::u16string_view name = Line(texts, BATTLE_TEXT_BUFF_NAME + id);
        const CParty* party = b_.party;
        // "%d" shows the low 32 bits of the amount.
        const int value = static_cast<int>(v);
        // Negated as unsigned, so the lowest 64-bit value does not overflow; like value, the
        // result keeps only the low 32 bits.
        const int magnitude = static_cast<int>(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
        line.text.Clear().Append(name);
        line.colour = kGrey;
        line.font = FONT_EDGE_20;
        line.icon = 0;
        line.textDx = 0;
        auto withIcon = [&line](int icon, int dx) {
            line.icon = icon;
            line.textDx = dx;
        };
        switch (kLineKinds[static_cast<size_t>(id)]) {
        case LineKind::Ailment: {
            // Ids 10 to 16 map to entries 19 to 25, in the icon table and in the colour table
            // alike.
            withIcon(party ? party->elemIcons[id + 9] : 0, 22);
            // A positive amount is an ailment inflicted; a negative one has been removed and gets
            // the word for recovery.
            if (v >= 1) {
                const AttributeColor& a = s_.attributeColors[id + 9];
                line.colour = {a.red, a.green, a.blue};
            } else {
                line.text.Append(Line(texts, BATTLE_TEXT_BUFF_NAME + kWordCured));
                line.colour = {128, 255, 64};
            }
            line.text.Append(u"!");
            break;
        }
        case LineKind::StatPercent: {
            const bool up = v > 0;
            // Id 59 lies outside the seven-entry pattern of 40 to 46 and 50 to 56, so it takes its
            // own pair of icons. The other two groups share theirs: 43 and 53 both use index 3.
            if (id == 59)
                withIcon(party ? party->elemIcons[up ? 27 : 26] : 0, 28);
            else
                withIcon((up ? b_.statUpIcons : b_.statDownIcons)[id >= 50 ? id - 50 : id - 40], 22);
            line.text.Append(Line(texts, BATTLE_TEXT_BUFF_NAME + (up ? kWordRaised : kWordLowered)))
                .Append(u" ")
                .AppendInt(magnitude)
                .Append(u"%");
            line.colour = up ? kRaised : kLowered;
            break;
        }
        case LineKind::ElementResist: {
            const bool up = v > 0;
            // Ids 60 to 68 map to icons 10 to 18.
            withIcon(party ? party->elemIcons[id - 50] : 0, 22);
            line.text.Append(Line(texts, BATTLE_TEXT_BUFF_NAME + (up ? kWordRaised : kWordLowered)))
                .Append(u" ")
                .AppendInt(magnitude);
            line.colour = up ? kRaised : kLowered;
            break;
        }
        case LineKind::PlusMinusRed:
        case LineKind::PlusMinusCyan: {
            const bool rise = v >= 1;
            const bool redRise = kLineKinds[static_cast<size_t>(id)] == LineKind::PlusMinusRed;
            line.text.Append(rise ? u"+" : u"-").AppendInt(magnitude).Append(u"%");
            // Red marks the bad direction for each kind: a rise of 89 or 109 is red and a fall
            // cyan, while for 90 and 110 a fall is red and a rise cyan.
            line.colour = rise == redRise ? kLowered : kRaised;
            break;
        }
        case LineKind::Count:
            line.text.Append(u" ").AppendInt(value);
            break;
        case LineKind::CountUnit:
            line.text.Append(u" ").AppendInt(value).Append(Line(texts, BATTLE_TEXT_BUFF_NAME + kWordTurns));
            break;
        case LineKind::Current: {
            const CUnit* unit = b_.units[j].get();
            // Prints the total the unit now holds, not the amount just applied; an empty slot
            // gives 0.
            line.text.Append(u" ").AppendInt(unit ? static_cast<int>(unit->buffs[id].value) : 0).Append(u"%");
            line.colour = {255, 255, 255};
            line.font = FONT_EDGE_26;
            break;
        }
        case LineKind::Number:
            line.text.AppendInt(value);
            break;
        case LineKind::Percent:
            line.text.AppendInt(value).Append(u"%");
            break;
        case LineKind::Name:
            break;
        case LineKind::Plain:
            line.colour = PlainBuffColour(id, kGrey);
            line.font = FONT_EDGE_26;
            break;
        }
    }

    CBattle& b_;
    CGameSystem& s_;
    const int t_;
    const CSpell* spell_;
    // Zero when there is no current spell; it is initialised from spell_, so spell_ must stay
    // declared before it.
    const int ratio_;
    const int quad_;
    int x_ = 0, y_ = 0;
};

} // namespace

// Turns a resistance percentage into the Battle.tsv line of its word. Each bound is inclusive and
// the first match wins, so the tests must stay in ascending order. Low values mean strong hits: 50
// gives 121, shown beside x2.00, and 150 gives 126, beside x0.67.
int CBattle::GetEffectivenessStyle(int percent) {
    if (percent <= 33) return 120;
    if (percent <= 66) return 121;
    if (percent <= 80) return 122;
    if (percent <= 119) return 123;
    if (percent <= 149) return 125;
    if (percent <= 199) return 126;
    if (percent <= 299) return 127;
    if (percent <= 499) return 128;
    return 129;
}

void CBattle::DrawActionResults(int t) {
    // The painter's constructor dereferences system, so this test has to come first.
    if (!system) return;
    ResultsPainter painter(*this, t);
    // One painter serves all slots, party and enemy alike; Slot sets the position afresh for each,
    // and empty slots need no test here.
    for (int j = 0; j < UNIT_SLOT_COUNT; ++j)
        painter.Slot(j);
}
