// The current spell's numbers as text: the damage line (kind, actor stats, ratio, defending stats), one entry per
// effect-table entry, and in the panel layout the spell's description. Read afresh every call, so changes the spell
// makes to its numbers show on the next frame.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

using namespace screendraw;

namespace {

// Battle.tsv lines.
constexpr int kLineHealing = 169, kLineDamage = 170, kLineRatio = 171, kLineDefence = 173, kLineNoDamage = 175;
// Buff.tsv fixed words: the count unit, the turn unit, raised, lowered, recovered.
constexpr int kWordCount = 5, kWordTurns = 6, kWordRaised = 7, kWordLowered = 8, kWordCured = 9;
// Party.tsv: the short name of StatId s is line 10 + s.
constexpr int kStatNameBase = 10;
// Power terms in the order of CSpell::power: ATK, MAG, DEF, MND, SPD.
constexpr int kPowerStats[5] = {STAT_ATK, STAT_MAG, STAT_DEF, STAT_MND, STAT_SPD};
// In the order of CSpell::defense, which Terms walks in step with this list.
constexpr int kDefenceStats[2] = {STAT_DEF, STAT_MND};
// Effect ids double as offsets into the buff names, where 5 to 9 are the fixed words above, so the
// scan for effects starts after them.
constexpr int kFirstEntry = 10;
// An entry whose right edge would pass this x moves to the next row of the panel.
constexpr int kPanelRight = 1880;
constexpr int kDescriptionWidth = 1574;
// Counted in UTF-16 units; a shorter text is treated as no description.
constexpr int kDescriptionMinChars = 6;

// font is an index into the system's fonts, not a handle. The icon offsets run from the entry's
// corner to the icon's drawing point, and textDx is both the shift of the text behind an icon and
// the width that icon adds.
struct Layout {
    int font;
    int gap;
    int iconDx, iconDy;
    int textDx;
    double iconScale;
};
// Mode 0 uses kPanel and any other mode kCutIn.
constexpr Layout kPanel{FONT_EDGE_26, 50, 16, 12, 28, 0.75};
constexpr Layout kCutIn{FONT_EDGE_20, 36, 10, 11, 18, 0.5};

// Selects how Compose words an entry: which of amount, turns and chance appear, and with which
// unit. An id's kind changes only the text, colour and icon, not whether the entry is shown.
enum class EntryKind : uint8_t {
    Plain,         // "%s", coloured by id
    Ailment,       // 10..16
    Stat,          // 40..46
    ElementResist, // 60..68
    Signed,        // 89, 90, 109, 110: amount and turns
    Count,         // "%s %d"
    CountUnit,     // amount of the unit word of line 6
    Percent409,
    NumberTurns,   // 85, 87
    PercentTurns6, // "% / turns" with the unit word of line 6
    PercentTurns5, // the same with line 5
    Times5,        // amount counted in the unit of line 5
    Turns6,        // only turns, in the unit of line 6
};

// Evaluated at compile time, so an id at or beyond SPELL_EFFECT_COUNT stops the build instead of
// writing outside the array. Later assignments replace earlier ones, which matters if a new id
// falls inside an existing range.
constexpr std::array<EntryKind, SPELL_EFFECT_COUNT> MakeEntryKinds() {
    std::array<EntryKind, SPELL_EFFECT_COUNT> k{};
    // An id not listed below prints its name alone, without its amount.
    for (auto& e : k)
        e = EntryKind::Plain;
    // Both ends are included.
    auto range = [&k](int a, int b, EntryKind kind) {
        for (int i = a; i <= b; ++i)
            k[static_cast<size_t>(i)] = kind;
    };
    for (int id : {93, 302})
        range(id, id, EntryKind::Turns6);
    range(94, 97, EntryKind::Times5);
    range(99, 104, EntryKind::Times5);
    range(111, 111, EntryKind::PercentTurns5);
    range(118, 128, EntryKind::PercentTurns5);
    for (int id : {86, 88, 112, 113, 114, 321, 322})
        range(id, id, EntryKind::PercentTurns6);
    range(430, 433, EntryKind::PercentTurns6);
    for (int id : {85, 87})
        range(id, id, EntryKind::NumberTurns);
    range(409, 409, EntryKind::Percent409);
    for (int id : {301, 305, 306, 307, 320, 324, 325, 329, 332, 335, 346, 351, 355, 356, 359, 360, 363, 368,
                   369, 371, 379, 381, 382, 383, 400, 405, 410, 411, 412, 413, 435, 451, 456, 457, 461, 462})
        range(id, id, EntryKind::CountUnit);
    for (int id :
         {19,  80,  81,  91,  92,  300, 303, 308, 309, 323, 326, 327, 328, 330, 331, 333, 334, 347, 350, 352, 353,
          354, 357, 358, 361, 370, 396, 397, 398, 401, 402, 403, 408, 418, 419, 420, 445, 452, 455, 458, 459})
        range(id, id, EntryKind::Count);
    range(337, 344, EntryKind::Count);
    range(364, 367, EntryKind::Count);
    range(372, 377, EntryKind::Count);
    range(388, 392, EntryKind::Count);
    range(423, 428, EntryKind::Count);
    range(900, 995, EntryKind::Count);
    for (int id : {89, 90, 109, 110})
        range(id, id, EntryKind::Signed);
    range(60, 68, EntryKind::ElementResist);
    range(40, 46, EntryKind::Stat);
    range(10, 16, EntryKind::Ailment);
    return k;
}

constexpr std::array<EntryKind, SPELL_EFFECT_COUNT> kEntryKinds = MakeEntryKinds();

using Text = TextBuffer<2100>;

// One effect entry: the text drawn, the text measured (the same unless the row says otherwise), colour and icon.
struct Entry {
    // drawn is what appears; measured only sets the width used for wrapping and for placing the
    // next panel entry.
    Text drawn;
    Text measured;
    bool measureDrawn = true;
    uint32_t colour = kWhite;
    // 0 means no icon, and then the text starts at the entry's own x.
    int icon = 0;
    // Raised stats: the icon twice (plain, then additive) and the text under the raise colour as multiplier.
    bool raised = false;
};

// The three wordings of a count followed by a unit word: singular in English for 1, plural in English above 1,
// and the unspaced form otherwise (Japanese, or 0 and below).
enum class Form { En1, En2, Other };

// In English 1 gives En1 and 3 gives En2; 0, negative numbers and every other language give Other.
Form FormOf(int language, int n) {
    if (language != LANG_ENGLISH || n <= 0) return Form::Other;
    return n == 1 ? Form::En1 : Form::En2;
}

// The singular word is stored in the description block at the same offset as the plural in the
// name block; Other shares the name block with the plural.
std::u16string_view UnitWord(const TextTable& texts, int word, Form form) {
    return Line(texts, (form == Form::En1 ? BATTLE_TEXT_BUFF_DESC : BATTLE_TEXT_BUFF_NAME) + word);
}

// " / T unit" in English, "/Tunit" otherwise.
void AppendPer(Text& out, const TextTable& texts, int word, Form form, int n) {
    // With n = 3, English gets " / 3 " before the unit word and other languages "/3" directly
    // against it.
    if (form == Form::Other)
        out.Append(u"/").AppendInt(n).Append(UnitWord(texts, word, form));
    else
        out.Append(u" / ").AppendInt(n).Append(u" ").Append(UnitWord(texts, word, form));
}

// Lays out one spell's text in one of two layouts. DamageLine keeps its position in pen_ and y_,
// which Put and Terms use, while Entries and Description work from their own coordinates. Compose
// only fills an Entry and DrawEntry only draws it, so the width is known before a position is
// chosen.
class EffectPainter {
public:
    // font_ is looked up through s_ and layout_, so both must stay declared before it. The layouts
    // are namespace constants, which lets layout_ be a plain reference.
    EffectPainter(CBattle& battle, const CSpell& spell, int mode)
        : b_(battle), s_(*battle.system), spell_(spell), layout_(mode == 0 ? kPanel : kCutIn), panel_(mode == 0),
          font_(s_.fonts[layout_.font]), english_(s_.language == LANG_ENGLISH) {}

    // Darkens the ground behind the damage line with two gradations that meet at x = 960. The
    // strength rises by 15 per fade step: 120 at 8, then capped at 128 from 9 on.
    void Band(int y, int fade) {
        Set(plat::kBlendAlpha, std::min<int64_t>(int64_t{15} * fade, 128), kBlackRgb);
        s_.DrawImageStretched(0, y - 3, 960, y + 30, s_.systemImages[IMG_GRADATION_W_LEFT], 1, 1);
        s_.DrawImageStretched(960, y - 3, 1920, y + 30, s_.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        ResetDrawState();
    }

    void DamageLine(int x, int y) {
        pen_ = x;
        y_ = y;
        // A ratio below 1 replaces the whole line with one grey phrase, whatever the stat and
        // defence values are.
        if (spell_.damageRatio < 1) {
            plat::SetDrawBright(170, 170, 170);
            Put(Line(b_.texts, kLineNoDamage));
            plat::SetDrawBright(255, 255, 255);
            return;
        }
        // The sign of the total decides the kind: 50 and -80 add up to -30 and read as healing,
        // while a total of 0 reads as damage. Summed in 64 bits so large values cannot flip the
        // sign.
        int64_t sum = 0;
        for (int v : spell_.power)
            sum += v;
        const bool healing = sum < 0;
        // Put always draws in white, so the brightness acts as the text colour; it stays green
        // through the stat terms and the ratio.
        if (healing) plat::SetDrawBright(128, 255, 128);
        pen_ = AddSaturate(pen_, Put(Line(b_.texts, healing ? kLineHealing : kLineDamage)));
        Terms(spell_.power, kPowerStats, 5);
        pen_ = AddSaturate(pen_, layout_.gap);
        text_.Clear().Append(Line(b_.texts, kLineRatio)).AppendInt(spell_.damageRatio).Append(u"%");
        pen_ = AddSaturate(pen_, int64_t{Put(text_.View())} + layout_.gap);
        // Ends the healing green before the defence part, which has its own grey.
        plat::SetDrawBright(255, 255, 255);
        // The defending stats are listed only when their sum is positive. Widening the first value
        // makes the addition 64-bit.
        if (int64_t{spell_.defense[0]} + spell_.defense[1] >= 1) {
            plat::SetDrawBright(170, 170, 170);
            pen_ = AddSaturate(pen_, Put(Line(b_.texts, kLineDefence)));
            Terms(spell_.defense, kDefenceStats, 2);
            plat::SetDrawBright(255, 255, 255);
        }
    }

    // Takes the same x and y as DamageLine and steps below that line by itself, so both can be
    // called with one position.
    void Entries(int x, int y) {
        int startX = x, ex = x, ey = y;
        // Panel entries flow right and wrap; cut-in entries step down the slant one by one.
        if (panel_) {
            ex = startX = x + 24;
            ey = y + 32;
        } else {
            CGameSystem::MovePolar(ex, ey, 32, 105);
        }
        // One Entry serves the whole loop because its text buffers are large; Compose must
        // therefore reset every field, or an icon or colour would carry over to the next effect.
        Entry e;
        for (int k = kFirstEntry; k < SPELL_EFFECT_COUNT; ++k) {
            // An amount of 0 means the spell lacks this effect, even if turns or chance are set.
            if (spell_.effects[k].amount == 0) continue;
            Compose(k, e);
            // Measured before drawing, because the wrap below needs the full width, including the
            // icon's share.
            int width = plat::GetStringWidth((e.measureDrawn ? e.drawn : e.measured).View(), font_);
            if (e.icon != 0) width = AddSaturate(width, layout_.textDx);
            // With ex = 1700 a width of 190 would end at 1890 and moves to the next row; a width
            // of 180 ends exactly at 1880 and stays.
            if (panel_ && int64_t{ex} + width > kPanelRight) {
                ex = startX;
                ey = AddSaturate(ey, 32);
            }
            DrawEntry(e, ex, ey);
            if (panel_)
                ex = AddSaturate(ex, int64_t{width} + 40);
            else
                CGameSystem::MovePolar(ex, ey, 24, 105);
        }
    }

    // The text hangs from a fixed lower edge, so a longer description starts higher up. Without
    // skill data nothing is drawn.
    void Description(int x, int y) {
        if (!b_.skillData) return;
        const std::u16string_view d = TextOf(b_.skillData->descriptions.Get(spell_.spellId));
        if (d.size() < kDescriptionMinChars) return;
        if (english_) {
            int font = s_.fonts[FONT_EDGE_26];
            // Four or more lines at the larger size switch to the smaller font; the height is then
            // taken with the font actually chosen.
            if (s_.CountWrappedLines(kDescriptionWidth, font, d) >= 4) font = s_.fonts[FONT_EDGE_20];
            const int h = s_.WrappedTextHeight(kDescriptionWidth, font, -3, d);
            s_.DrawWrappedText(x, AddSaturate(y + 160, -int64_t{h}), kDescriptionWidth, 1, kWhite, -3, font, d);
        } else {
            // These texts bring their own line breaks at 28 pixels a line, so two lines start at y
            // + 101.
            s_.DrawTextLines(x, SaturateInt(int64_t{y} + 157 - int64_t{28} * CGameSystem::CountTextLines(d)), kWhite, 1,
                             s_.fonts[FONT_EDGE_26], d);
        }
    }

private:
    // Draws at the pen in white and returns the width.
    int Put(std::u16string_view text) {
        // Does not move the pen; callers add the returned width themselves, together with any gap.
        plat::DrawString(pen_, y_, text, kWhite, font_);
        return plat::GetStringWidth(text, font_);
    }

    // "name  n%" for every non-zero value, " + " between them.
    void Terms(const int* values, const int* stats, int count) {
        for (int i = 0; i < count; ++i) {
            if (values[i] == 0) continue;
            text_.Clear();
            // Without a party there is no stat name, and the percentage stands alone.
            if (b_.party) text_.Append(Line(b_.party->text, kStatNameBase + stats[i]));
            // Prints the magnitude, as the healing or damage word already gives the direction.
            // Widening before the negation keeps the lowest int valid.
            text_.Append(u"  ").AppendInt(values[i] < 0 ? -int64_t{values[i]} : values[i]).Append(u"%");
            pen_ = AddSaturate(pen_, Put(text_.View()));
            bool more = false;
            // Looks ahead for another non-zero value so that no separator trails: 100, 0, 50 gives
            // one " + " between the two terms.
            for (int k = i + 1; k < count; ++k)
                more = more || values[k] != 0;
            if (more) pen_ = AddSaturate(pen_, Put(u" + "));
        }
    }

    // Turns effect k into text, colour and icon without drawing. Amounts of 0 are filtered out by
    // Entries, so each test for a > 0 separates a positive amount from a negative one.
    void Compose(int k, Entry& e) const {
        const TextTable& texts = b_.texts;
        const SpellEffectEntry& entry = spell_.effects[k];
        const int a = entry.amount, t = entry.turns, c = entry.chance;
        // 64-bit so that the lowest int has a magnitude.
        const int64_t absA = a < 0 ? -int64_t{a} : a;
        const std::u16string_view n = Line(texts, BATTLE_TEXT_BUFF_NAME + k);
        const CParty* party = b_.party;
        const int language = s_.language;
        // Both texts start with the effect's name; the measured one is completed only by the kinds
        // that clear measureDrawn, plus the Signed kind.
        e.drawn.Clear().Append(n);
        e.measured.Clear().Append(n);
        e.measureDrawn = true;
        e.colour = kWhite;
        e.icon = 0;
        e.raised = false;
        switch (kEntryKinds[static_cast<size_t>(k)]) {
        case EntryKind::Ailment:
            // Ids 10 to 16 map to icons 19 to 25, and the same index picks the text colour.
            e.icon = party ? party->elemIcons[k + 9] : 0;
            if (a > 0) {
                e.colour = AttributeColour(s_, k + 9);
                e.drawn.Append(u" ");
                // Death and the ailment of id 13 show only the chance.
                if (k != 13 && k != 16) e.drawn.AppendInt(a).Append(u"/");
                e.drawn.AppendInt(c).Append(u"%");
            } else {
                // A negative amount is a cure: the name and the recovered word in green, without
                // amount or chance.
                e.colour = plat::GetColour(128, 255, 128);
                if (english_) e.drawn.Append(u" ");
                e.drawn.Append(Line(texts, BATTLE_TEXT_BUFF_NAME + kWordCured));
            }
            break;
        case EntryKind::Stat: {
            const bool up = a > 0;
            const std::u16string_view word = Line(texts, BATTLE_TEXT_BUFF_NAME + (up ? kWordRaised : kWordLowered));
            e.measureDrawn = false;
            e.drawn.Append(word).AppendInt(absA).Append(u"%");
            // Two spaces wider than the drawn text, which leaves more room before the next panel
            // entry.
            e.measured.Append(word).Append(u"  ").AppendInt(absA).Append(u"%");
            // Only a lowering shows its chance.
            if (!up) {
                e.drawn.Append(u"/").AppendInt(c).Append(u"%");
                e.measured.Append(u"/").AppendInt(c).Append(u"%");
            }
            if (up) {
                // Ids 40 to 46 map to icons 3 to 9 of this second icon set.
                e.icon = party ? party->elemIconsG[k - 37] : 0;
                e.raised = true;
            } else {
                // All lowered stats share icon 26 and its colour, so only the name tells them
                // apart.
                e.icon = party ? party->elemIcons[26] : 0;
                e.colour = AttributeColour(s_, 26);
            }
            break;
        }
        case EntryKind::ElementResist: {
            const bool up = a > 0;
            const std::u16string_view word = Line(texts, BATTLE_TEXT_BUFF_NAME + (up ? kWordRaised : kWordLowered));
            // Ids 60 to 68 map to icons 10 to 18, the same ones that mark a spell's elements.
            e.icon = party ? party->elemIcons[k - 50] : 0;
            e.colour = AttributeColour(s_, up ? 15 : 26);
            e.measureDrawn = false;
            e.drawn.Append(word).AppendInt(absA);
            // The measured form keeps the sign of a lowering.
            e.measured.Append(word).Append(u"  ").AppendInt(a);
            break;
        }
        case EntryKind::Signed: {
            const Form form = FormOf(language, t);
            const bool up = a >= 1;
            // Matters only for a lowering: an amount of -20 is drawn as "-20%" but measured as
            // "+-20%", one sign wider.
            e.measureDrawn = up;
            e.drawn.Append(up ? u"+" : u"-").AppendInt(absA).Append(u"%");
            AppendPer(e.drawn, texts, kWordCount, form, t);
            // A lowering is measured as the raise form with the signed amount.
            e.measured.Append(u"+").AppendInt(a).Append(u"%");
            AppendPer(e.measured, texts, kWordCount, form, t);
            break;
        }
        case EntryKind::Count:
            e.drawn.Append(english_ ? u"  " : u" ").AppendInt(a);
            break;
        case EntryKind::CountUnit: {
            // Here the amount itself is the number being counted, so it selects singular or
            // plural; turns is not read.
            const Form form = FormOf(language, a);
            e.drawn.Append(u" ").AppendInt(a);
            if (form != Form::Other) e.drawn.Append(u" ");
            e.drawn.Append(UnitWord(texts, kWordTurns, form));
            break;
        }
        case EntryKind::Percent409:
            e.drawn.Append(english_ ? u"  " : u" ").AppendInt(a).Append(u"%");
            break;
        case EntryKind::NumberTurns:
            e.drawn.Append(u" ").AppendInt(a);
            AppendPer(e.drawn, texts, kWordTurns, FormOf(language, t), t);
            break;
        case EntryKind::PercentTurns6:
            e.drawn.Append(u" ").AppendInt(a).Append(u"%");
            AppendPer(e.drawn, texts, kWordTurns, FormOf(language, t), t);
            break;
        case EntryKind::PercentTurns5: {
            const Form form = FormOf(language, t);
            // English with at least one turn gets two spaces before the amount, everything else
            // one.
            e.drawn.Append(form == Form::Other ? u" " : u"  ").AppendInt(a).Append(u"%");
            AppendPer(e.drawn, texts, kWordCount, form, t);
            break;
        }
        case EntryKind::Times5:
            // The amount takes the place of the turns: it follows the slash directly and no
            // percentage is printed.
            AppendPer(e.drawn, texts, kWordCount, FormOf(language, a), a);
            break;
        case EntryKind::Turns6:
            AppendPer(e.drawn, texts, kWordTurns, FormOf(language, t), t);
            break;
        case EntryKind::Plain:
            e.colour = PlainBuffColour(k, kWhiteRgb).Colour();
            break;
        }
    }

    // Expects the draw state left by the earlier steps and restores the brightness it changes, so
    // one raised entry does not tint the next.
    void DrawEntry(const Entry& e, int ex, int ey) {
        int textX = ex;
        if (e.raised) {
            const AttributeColor& up = s_.attributeColors[15];
            // Set before the icon so that it colours both the icon and the white text behind it.
            plat::SetDrawBright(up.red, up.green, up.blue);
        }
        if (e.icon != 0) {
            const int ix = AddSaturate(ex, layout_.iconDx), iy = AddSaturate(ey, layout_.iconDy);
            if (e.raised) {
                plat::SetDrawBlendMode(plat::kBlendNone, 255);
                s_.DrawRotatedImage(ix, iy, layout_.iconScale, 0.0, e.icon, 1, 0, 1);
                // The second pass at the same spot adds the icon to itself at half strength, which
                // makes it glow.
                plat::SetDrawBlendMode(plat::kBlendAdd, 128);
                s_.DrawRotatedImage(ix, iy, layout_.iconScale, 0.0, e.icon, 1, 0, 1);
                // Ends additive blending before the text is drawn.
                plat::SetDrawBlendMode(plat::kBlendNone, 255);
            } else {
                s_.DrawRotatedImage(ix, iy, layout_.iconScale, 0.0, e.icon, 1, 0, 1);
            }
            textX = AddSaturate(ex, layout_.textDx);
        }
        plat::DrawString(textX, ey, e.drawn.View(), e.colour, font_);
        if (e.raised) plat::SetDrawBright(255, 255, 255);
    }

    CBattle& b_;
    CGameSystem& s_;
    const CSpell& spell_;
    const Layout& layout_;
    const bool panel_;
    const int font_;
    const bool english_;
    int pen_ = 0, y_ = 0;
    Text text_;
};

} // namespace

// Safe to call with no current spell, when it draws nothing. Mode 0 draws the band first, since it
// would otherwise darken the text, and ends with the description; other modes show only the damage
// line and the entries. fade affects the band alone.
void CBattle::DrawSpellEffectText(int x, int y, int fade, int mode) {
    if (!system || !currentSpell) return;
    EffectPainter painter(*this, *currentSpell, mode);
    if (mode == 0) painter.Band(y, fade);
    painter.DamageLine(x, y);
    painter.Entries(x, y);
    if (mode == 0) painter.Description(x, y);
    ResetDrawState();
}
