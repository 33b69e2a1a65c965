// The list of a unit's active buffs: one slanted row per buff with a value, in ascending id, its value written the way
// its kind of buff reads, and in the inspect view the buff's description after it.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cstdint>
#include <string_view>

using namespace screendraw;

namespace {

constexpr uint32_t kFavourable = plat::GetColour(50, 255, 255);
constexpr uint32_t kUnfavourable = plat::GetColour(255, 50, 50);

// Buff.tsv lines that hold words instead of buffs.
constexpr int kWordCount = 5; // C: counts
constexpr int kWordTurns = 6; // T: turns
constexpr int kWordRaise = 7;
constexpr int kWordLower = 8;

// Small marks of CParty::elemIcons.
constexpr int kMarkFavourable = 27;
constexpr int kMarkUnfavourable = 26;

struct Range {
    int first, last;
};
// Buffs that count something (plain "name value").
constexpr Range kCounters[] = {{19, 19},   {80, 82},   {91, 92},   {162, 162}, {166, 168}, {300, 300}, {303, 303},
                               {308, 309}, {323, 323}, {326, 328}, {330, 331}, {333, 334}, {336, 344}, {347, 347},
                               {350, 350}, {352, 354}, {357, 358}, {361, 361}, {364, 367}, {370, 370}, {372, 377},
                               {388, 392}, {396, 398}, {401, 403}, {408, 408}, {418, 420}, {423, 428}, {445, 445},
                               {452, 452}, {455, 455}, {458, 459}, {900, 995}};
// Buffs whose value is a number of turns.
constexpr Range kTurnCounts[] = {{301, 301}, {305, 307}, {320, 320}, {324, 325}, {329, 329}, {332, 332},
                                 {335, 335}, {346, 346}, {351, 351}, {355, 356}, {359, 360}, {363, 363},
                                 {368, 369}, {371, 371}, {379, 379}, {381, 383}, {400, 400}, {405, 405},
                                 {410, 413}, {435, 435}, {451, 451}, {456, 457}, {461, 462}};
constexpr Range kPercents[] = {{130, 157}, {409, 409}};
constexpr Range kPercentTurns[] = {{86, 86}, {88, 88}, {112, 114}, {321, 322}, {430, 433}};
constexpr Range kPercentCounts[] = {{111, 111}, {118, 128}};
constexpr Range kCountSteps[] = {{94, 97}, {99, 104}};

template <size_t N> bool In(const Range (&ranges)[N], int k) {
    for (const Range& r : ranges)
        if (k >= r.first && k <= r.last) return true;
    return false;
}

bool IsAilmentFamily(int k) {
    return (k >= 10 && k <= 16) || (k >= 20 && k <= 26) || (k >= 30 && k <= 36);
}
bool IsStatPercent(int k) {
    return (k >= 40 && k <= 46) || (k >= 50 && k <= 56);
}

// The patterns that exist in a spaced (English) and an unspaced form: name, lead, first number, optionally
// "% / " and a second number, then the unit word after a space only in the spaced form.
struct Form {
    const char16_t* spacedLead;
    const char16_t* plainLead;
    bool twoNumbers;
};
constexpr Form kFormCount{u" ", u" ", false};     // "%s %d %s"
constexpr Form kFormSlash{u" / ", u" / ", false}; // "%s / %d %s"
constexpr Form kFormPercent{u" ", u"", true};     // "%s %d%% / %d %s"
constexpr Form kFormPlus{u" +", u"+", true};      // "%s +%d%% / %d %s"
constexpr Form kFormMinus{u" -", u"-", true};     // "%s -%d%% / %d %s"

enum class IconKind { None, Standard, SmallMark, Ornament };

using RowText = TextBuffer<1024>;

// One row as drawn: icon, name part, optional value part, text multiplier and whether it takes a description.
struct Row {
    IconKind iconKind = IconKind::None;
    int icon = 0;
    RowText name;
    uint32_t nameColour = kWhite;
    RowText value;
    bool hasValue = false;
    uint32_t valueColour = kWhite;
    int multiplier[3] = {255, 255, 255};
    bool description = true;

    void Clear() {
        iconKind = IconKind::None;
        icon = 0;
        name.Clear();
        nameColour = kWhite;
        value.Clear();
        hasValue = false;
        valueColour = kWhite;
        multiplier[0] = multiplier[1] = multiplier[2] = 255;
        description = true;
    }
};

class RowBuilder {
public:
    RowBuilder(const CBattle& battle, const CGameSystem& s)
        : battle_(battle), s_(s), english_(s.language == LANG_ENGLISH) {}

    // Fills row for buff k with value v and turns t; the first matching kind decides.
    void Build(Row& row, int k, int64_t v, int64_t t) const {
        const int* elem = battle_.party ? battle_.party->elemIcons : nullptr;
        const int64_t absV = CGameSystem::Abs64(v);
        row.Clear();
        if (IsAilmentFamily(k)) {
            Icon(row, IconKind::Standard, elem ? elem[19 + k % 10] : 0);
            AppendName(row.name, k);
            Value(row, AttributeColour(s_, 19 + k % 10)).AppendInt(v);
        } else if (IsStatPercent(k) || k == 59) {
            const bool up = v > 0;
            if (k == 59)
                Icon(row, IconKind::SmallMark, elem ? elem[up ? kMarkFavourable : kMarkUnfavourable] : 0);
            else
                Icon(row, IconKind::Standard, StatIcon(up, k % 10));
            NameWithSuffix(row, k, up);
            Value(row, up ? kFavourable : kUnfavourable).AppendInt(absV).Append(u"%");
        } else if (k >= 60 && k <= 68) {
            const bool up = v > 0;
            Icon(row, IconKind::Standard, elem ? elem[k - 50] : 0);
            NameWithSuffix(row, k, up);
            Value(row, up ? kFavourable : kUnfavourable).AppendInt(absV);
        } else if (k >= 70 && k <= 78 && v > 0) {
            Icon(row, IconKind::Standard, elem ? elem[k - 60] : 0);
            Compose(row.name, k, kFormSlash, t, 0, english_, Word(kWordTurns));
        } else if (k == 89 || k == 109 || k == 90 || k == 110) {
            // 89 and 109 hurt when positive, 90 and 110 help: mirror images.
            const bool favourable = (v > 0) == (k == 90 || k == 110);
            Icon(row, IconKind::SmallMark, elem ? elem[favourable ? kMarkFavourable : kMarkUnfavourable] : 0);
            ComposeBy(row.name, k, v > 0 ? kFormPlus : kFormMinus, absV, t, t, kWordCount);
            row.nameColour = favourable ? kFavourable : kUnfavourable;
        } else if (In(kCounters, k)) {
            AppendName(row.name, k).Append(u" ").AppendInt(v);
            if (k == 357) SetMultiplier(row, 255, 75, 75);
            if (k == 358) SetMultiplier(row, 100, 100, 100);
        } else if (In(kTurnCounts, k)) {
            ComposeBy(row.name, k, kFormCount, v, 0, v, kWordTurns);
        } else if (In(kPercents, k)) {
            AppendName(row.name, k).Append(u" ").AppendInt(v).Append(u"%");
        } else if (k == 85 || k == 87) {
            AppendName(row.name, k).Append(u" ").AppendInt(v).Append(u" / ").AppendInt(t).Append(Word(kWordTurns));
            row.description = false;
        } else if (In(kPercentTurns, k)) {
            ComposeBy(row.name, k, kFormPercent, v, t, t, kWordTurns);
        } else if (In(kPercentCounts, k)) {
            ComposeBy(row.name, k, kFormPercent, v, t, t, kWordCount);
        } else if (In(kCountSteps, k)) {
            ComposeBy(row.name, k, kFormSlash, v, 0, v, kWordCount);
        } else if (k == 93 || k == 302) {
            ComposeBy(row.name, k, kFormSlash, t, 0, t, kWordTurns);
        } else if (k == 83 || k == 84) {
            row.name.AppendInt(v).Append(u" ");
            AppendName(row.name, k);
        } else {
            Icon(row, IconKind::Ornament, 0);
            AppendName(row.name, k);
        }
    }

private:
    static void Icon(Row& row, IconKind kind, int image) {
        row.iconKind = kind;
        row.icon = image;
    }
    int StatIcon(bool up, int index) const {
        return index < 0 || index >= 7 ? 0 : (up ? battle_.statUpIcons[index] : battle_.statDownIcons[index]);
    }
    static void SetMultiplier(Row& row, int r, int g, int b) {
        row.multiplier[0] = r;
        row.multiplier[1] = g;
        row.multiplier[2] = b;
    }
    static RowText& Value(Row& row, uint32_t colour) {
        row.hasValue = true;
        row.valueColour = colour;
        return row.value;
    }

    std::u16string_view Word(int line) const { return TextOf(battle_.texts.Get(BATTLE_TEXT_BUFF_NAME + line)); }
    std::u16string_view Singular(int line) const { return TextOf(battle_.texts.Get(BATTLE_TEXT_BUFF_DESC + line)); }

    // A buff whose Buff.tsv line has no name (ids 0 to 2 never get one) shows its id, so it is still told apart.
    RowText& AppendName(RowText& out, int k) const {
        const std::u16string_view name = TextOf(battle_.texts.Get(BATTLE_TEXT_BUFF_NAME + k));
        if (name.empty()) return out.AppendInt(k);
        return out.Append(name);
    }
    void NameWithSuffix(Row& row, int k, bool up) const {
        AppendName(row.name, k).Append(Word(up ? kWordRaise : kWordLower));
    }

    void Compose(RowText& out, int k, const Form& form, int64_t a, int64_t b, bool spaced,
                 std::u16string_view word) const {
        AppendName(out, k).Append(spaced ? form.spacedLead : form.plainLead).AppendInt(a);
        if (form.twoNumbers) out.Append(u"% / ").AppendInt(b);
        if (spaced) out.Append(u" ");
        out.Append(word);
    }
    // The word choice by n: in English the singular for 1 and the word from 2 on, spaced; otherwise unspaced.
    void ComposeBy(RowText& out, int k, const Form& form, int64_t a, int64_t b, int64_t n, int wordLine) const {
        const bool spaced = english_ && n >= 1;
        Compose(out, k, form, a, b, spaced, english_ && n == 1 ? Singular(wordLine) : Word(wordLine));
    }

    const CBattle& battle_;
    const CGameSystem& s_;
    bool english_;
};

} // namespace

void CBattle::DrawBuffList(int x, int y, int slot, int withDescriptions) {
    if (!system || slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    CGameSystem& s = *system;
    const CUnit& unit = *units[slot];
    const int font = s.fonts[FONT_EDGE_26];
    const int* img = s.systemImages;
    const RowBuilder builder(*this, s);
    Row row;
    int rx = x, ry = y;
    for (int k = 0; k < BUFF_COUNT; ++k) {
        const UnitBuff& buff = unit.buffs[k];
        if (buff.value == 0) continue;
        builder.Build(row, k, buff.value, buff.turns);

        Set(plat::kBlendAlpha, 255, kBlackRgb);
        s.DrawSlantedBand(rx, ry, 480, 34, kSlant, img[IMG_GRADATION_W_RIGHT], 1);
        ResetDrawState();

        int cx = rx + 6, cy = ry + 2;
        switch (row.iconKind) {
        case IconKind::Standard:
            s.DrawRotatedImage(cx + 22, cy + 14, 0.7, 0.0, row.icon, 1, 0, 0);
            cx += 36;
            break;
        case IconKind::SmallMark:
            s.DrawRotatedImage(cx + 16, cy + 14, 0.7, 0.0, row.icon, 1, 0, 0);
            cx += 28;
            break;
        case IconKind::Ornament:
            s.DrawRotatedImage(cx + 22, cy + 17, 1.1, 0.0, img[IMG_RECT_ORNAMENT6], 1, 0, 0);
            s.DrawRotatedImage(cx + 22, cy + 17, 0.06, 0.0, img[IMG_RECT_ORNAMENT1], 1, 0, 0);
            cx += 36;
            cy += 2;
            break;
        case IconKind::None:
            break;
        }

        plat::SetDrawBright(row.multiplier[0], row.multiplier[1], row.multiplier[2]);
        plat::DrawString(cx, cy, row.name.View(), row.nameColour, font);
        int end = AddSaturate(cx, plat::GetStringWidth(row.name.View(), font));
        if (row.hasValue) {
            const int vx = AddSaturate(end, 8);
            plat::DrawString(vx, cy, row.value.View(), row.valueColour, font);
            end = AddSaturate(vx, plat::GetStringWidth(row.value.View(), font));
        }
        plat::SetDrawBright(255, 255, 255);

        if (withDescriptions == 1 && row.description) {
            const int e = AddSaturate(end, 12);
            const Rgb light = Light(Tint(*this));
            DrawListText(e, cy, kW - e, light.r, light.g, light.b, Line(texts, BATTLE_TEXT_BUFF_DESC + k));
        }
        CGameSystem::MovePolar(rx, ry, 37, kSlant);
    }
    ResetDrawState();
}

void CBattle::DrawListText(int x, int y, int width, int red, int green, int blue, std::u16string_view text) {
    if (!system) return;
    CGameSystem& s = *system;
    const uint32_t colour = plat::GetColour(red, green, blue);
    const int font14 = s.fonts[FONT_EDGE_14];
    if (s.language != LANG_ENGLISH) {
        plat::DrawString(x, y + 7, text, colour, font14);
        return;
    }
    // One line sits centred on the row; longer texts start at its top, and from three lines on in the smaller font.
    const int lines = s.CountWrappedLines(width, font14, text);
    if (lines <= 1)
        s.DrawWrappedText(x, y + 7, width, 1, colour, 8, font14, text);
    else
        s.DrawWrappedText(x, y, width, 1, colour, 8, lines == 2 ? font14 : s.fonts[FONT_EDGE_12], text);
}
