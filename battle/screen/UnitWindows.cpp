// The unit information windows: the stat window with an enemy's drop list, the tag line in its two layouts, the
// acting unit's stat list and its portrait frame. They read the unit in the slot and the text tables only, so the
// town's guild can show an enemy with them outside any battle.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace screendraw;

namespace {

constexpr uint32_t kGrey = plat::GetColour(128, 128, 128);
constexpr int kStatPanelWidth = 266;

// Battle.tsv lines.
constexpr int kLineHeadingMain = 110;
constexpr int kLineHeadingElements = 111;
constexpr int kLineHeadingAilments = 112;
constexpr int kLineHeadingLowering = 113;
constexpr int kLineHeadingRewards = 114;
constexpr int kLineExpLabel = 115;
constexpr int kLineMoneyLabel = 116;
// Party.tsv lines.
constexpr int kPartyLineStatName = 10;
constexpr int kPartyLineTagLabelTail = 167;
constexpr int kPartyLineNoTag = 168;
constexpr int kPartyLineTagLabelHead = 169;
constexpr int kPartyLineTagName = 170;

constexpr int kTagCount = 14;
constexpr int kDropCount = 6;

// The fade factor of an alpha argument (above 255 counts as 255) and a blend amount scaled by it.
using uidraw::FadeCapped;
using uidraw::Scaled;

struct Pen {
    int x, y;
    void Move(int distance) { CGameSystem::MovePolar(x, y, distance, kSlant); }
};

// How a stat row names and marks its stat: the label line, the icon, and whether both take the window colour (the
// main stats and the stat-lowering resistances) or the stat's own colour (elements and ailments).
struct StatLook {
    int line;
    int icon;
    bool windowColoured;
};
StatLook LookOf(const CBattle& battle, int stat) {
    const CParty* party = battle.party;
    if (stat >= STAT_DEBUFF_RESIST_FIRST) return {stat - 13, party ? party->elemIconsG[stat - 23] : 0, true};
    if (stat >= STAT_AILMENT_RESIST_FIRST) return {stat + 11, party ? party->elemIcons[stat] : 0, false};
    if (stat >= STAT_ELEMENT_RESIST_FIRST) return {stat + 10, party ? party->elemIcons[stat] : 0, false};
    return {kPartyLineStatName + stat, party ? party->elemIconsG[stat] : 0, true};
}

class StatWindow {
public:
    StatWindow(CBattle& battle, const CUnit& unit, Rgb colour, double f)
        : battle_(battle), s_(*battle.system), unit_(unit), colour_(colour), f_(f),
          english_(s_.language == LANG_ENGLISH) {}

    void Heading(Pen pen, int line, int dx, int width) {
        Set(plat::kBlendMul, Scaled(150, f_), Divided(colour_, 2));
        s_.DrawSlantedBand(pen.x - dx, pen.y - 2, width, 27, kSlant, s_.systemImages[IMG_GRADATION_W_RIGHT], 0);
        Body();
        plat::DrawString(pen.x - 6, pen.y, Line(battle_.texts, line), kGrey, s_.fonts[FONT_EDGE_20]);
    }

    // A main-stat row: large icon, label and a value column at a fixed offset.
    void MainRow(Pen q, int stat) {
        const StatLook look = LookOf(battle_, stat);
        Icon(q.x + 13, q.y + 13, 0.85, look);
        const int font = s_.fonts[FONT_EDGE_26];
        plat::DrawString(q.x + 30, q.y, Line(PartyText(battle_), look.line), LabelColour(stat, look), font);
        const bool wide = english_ && (stat == STAT_MAG || stat == STAT_MND);
        Value(q.x + (wide ? 106 : 94), q.y, unit_.stats[stat], font);
    }

    // A small cell of the two-column rows; the value follows its label by gap pixels.
    void Cell(Pen q, int stat, int englishGap) {
        const StatLook look = LookOf(battle_, stat);
        Icon(q.x + 11, q.y + 11, 0.6, look);
        const int font = s_.fonts[FONT_EDGE_20];
        const std::u16string_view label = Line(PartyText(battle_), look.line);
        plat::DrawString(q.x + 20, q.y, label, LabelColour(stat, look), font);
        Value(q.x + 20 + plat::GetStringWidth(label, font) + (english_ ? englishGap : 1), q.y, unit_.stats[stat], font);
    }

    // Stats first..last in two columns; a stat of the left parity opens a row, the other closes it.
    void Columns(Pen& pen, int first, int last, int leftParity) {
        for (int stat = first; stat <= last; ++stat) {
            if ((stat & 1) == leftParity) {
                Cell(pen, stat, 7);
            } else {
                Cell({pen.x + 124, pen.y}, stat, 7);
                pen.Move(25);
            }
        }
    }

    // A reward line: label in the window colour, the value 16 pixels after it.
    void Reward(Pen pen, int line, int64_t value) {
        const int font = s_.fonts[FONT_EDGE_20];
        const std::u16string_view label = Line(battle_.texts, line);
        plat::DrawString(pen.x, pen.y, label, Colour(), font);
        Value(pen.x + plat::GetStringWidth(label, font) + 16, pen.y, value, font);
    }

    void Body() { Set(plat::kBlendAlpha, Scaled(255, f_), kWhiteRgb); }

private:
    uint32_t Colour() const { return colour_.Colour(); }
    uint32_t LabelColour(int stat, const StatLook& look) const {
        return look.windowColoured ? Colour() : AttributeColour(s_, stat);
    }
    void Icon(int x, int y, double scale, const StatLook& look) {
        if (look.windowColoured) plat::SetDrawBright(colour_.r, colour_.g, colour_.b);
        s_.DrawRotatedImage(x, y, scale, 0.0, look.icon, 1, 0, 0);
        plat::SetDrawBright(255, 255, 255);
    }
    void Value(int x, int y, int64_t value, int font) {
        TextBuffer<24> text;
        text.AppendInt(value);
        plat::DrawString(x, y, text.View(), kWhite, font);
    }

    CBattle& battle_;
    CGameSystem& s_;
    const CUnit& unit_;
    Rgb colour_;
    double f_;
    bool english_;
};

// Nothing to draw without the system.
const CUnit* UnitIn(const CBattle& battle, int slot) {
    return battle.system ? UnitAt(battle, slot) : nullptr;
}

// The texts of a tag line, in the order the layouts visit them: the tags from the highest index down.
class TagTexts {
public:
    explicit TagTexts(const CBattle& battle, const CUnit& unit)
        : table_(PartyText(battle)), english_(battle.system->language == LANG_ENGLISH) {
        for (int j = kTagCount - 1; j >= 0; --j)
            if (unit.tags[j] > 0) shown_[count_++] = j;
        label_.Append(Line(table_, kPartyLineTagLabelHead)).Append(Line(table_, kPartyLineTagLabelTail));
    }
    int Count() const { return count_; }
    std::u16string_view Label() const { return label_.View(); }
    std::u16string_view NoTag() const { return Line(table_, kPartyLineNoTag); }
    // Tag i of the visit; in English every name but the last one read carries a comma.
    std::u16string_view Tag(int i, bool lastRead) {
        text_.Clear().Append(Line(table_, kPartyLineTagName + shown_[i]));
        if (english_ && !lastRead) text_.Append(u",");
        return text_.View();
    }

private:
    const TextTable& table_;
    bool english_;
    int shown_[kTagCount] = {};
    int count_ = 0;
    TextBuffer<512> label_;
    TextBuffer<512> text_;
};

// The box is as high as the caller's font needs: 20, 24 or 30 pixels.
int DrawTagLineRight(CBattle& battle, int x, int y, int width, int slot, Rgb colour, int font, int height) {
    const CUnit* unit = UnitIn(battle, slot);
    if (!unit) return 0;
    plat::DrawBox(x - width, y, x, y + height, plat::GetColour(3 * colour.r / 4, 3 * colour.g / 4, 3 * colour.b / 4),
                  true);
    TagTexts texts(battle, *unit);
    int pen = x - 8;
    // Drawn right to left: the highest index stands last in reading order.
    auto put = [&](std::u16string_view text) {
        pen = AddSaturate(pen, -int64_t{plat::GetStringWidth(text, font)});
        plat::DrawString(pen, y + 3, text, kWhite, font);
        pen = AddSaturate(pen, -10);
    };
    for (int i = 0; i < texts.Count(); ++i)
        put(texts.Tag(i, i == 0));
    if (texts.Count() == 0) put(texts.NoTag());
    pen = AddSaturate(pen, -int64_t{plat::GetStringWidth(texts.Label(), font)});
    plat::DrawString(pen + 10, y + 3, texts.Label(), kWhite, font);
    return SaturateInt(CGameSystem::Abs64(pen));
}

} // namespace

void CBattle::DrawUnitStatWindow(int x, int y, int slot, int red, int green, int blue, int alpha) {
    const CUnit* unit = UnitIn(*this, slot);
    if (!unit) return;
    CGameSystem& s = *system;
    const double f = FadeCapped(alpha);
    Set(plat::kBlendAdd, Scaled(85, f), {red, green, blue});
    s.DrawSlantedBand(x, y, kStatPanelWidth, 1188, kSlant, s.systemImages[IMG_BOX_WHITE], 0);
    StatWindow w(*this, *unit, {red, green, blue}, f);
    w.Body();

    Pen pen{x + 8, y};
    pen.Move(20);
    // The town's English header is taller; the panel itself stays put.
    if (s.language == LANG_ENGLISH && s.scene == SCENE_TOWN) pen.Move(28);

    w.Heading(pen, kLineHeadingMain, 8, kStatPanelWidth);
    pen.Move(28);
    for (int stat : {STAT_MAX_HP, STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) {
        w.MainRow(pen, stat);
        if (stat == STAT_MAX_HP) pen.Move(8);
        pen.Move(33);
    }
    w.Cell(pen, STAT_ACC, 9);
    w.Cell({pen.x + 124, pen.y}, STAT_EVA, 9);
    pen.Move(56);

    w.Heading(pen, kLineHeadingElements, 10, 200);
    pen.Move(26);
    w.Columns(pen, STAT_ELEMENT_RESIST_FIRST, STAT_ELEMENT_RESIST_FIRST + 7, 0);
    pen.Move(33);

    w.Heading(pen, kLineHeadingAilments, 12, 200);
    pen.Move(26);
    w.Columns(pen, STAT_AILMENT_RESIST_FIRST, STAT_AILMENT_RESIST_FIRST + 6, 1);
    pen.Move(56);

    w.Heading(pen, kLineHeadingLowering, 15, kStatPanelWidth);
    pen.Move(26);
    w.Columns(pen, STAT_DEBUFF_RESIST_FIRST, STAT_DEBUFF_RESIST_FIRST + 6, 0);
    pen.Move(80);

    if (IsEnemySlot(slot)) {
        w.Heading(pen, kLineHeadingRewards, 18, kStatPanelWidth);
        pen.Move(26);
        w.Reward(pen, kLineExpLabel, unit->expReward);
        pen.Move(25);
        w.Reward(pen, kLineMoneyLabel, unit->moneyReward);
        pen.Move(28);
        ResetDrawState();
        DrawEnemyDrops(pen.x - 20, pen.y, slot, red, green, blue, 255);
    }
    ResetDrawState();
}

void CBattle::DrawEnemyDrops(int x, int y, int slot, int red, int green, int blue, int alpha) {
    if (!IsEnemySlot(slot)) return;
    const CUnit* unit = UnitIn(*this, slot);
    if (!unit || !itemData) return;
    CGameSystem& s = *system;
    const double f = FadeCapped(alpha);

    // The item line's own drawing is what yields its width: measure invisibly, off the screen.
    int rowWidth = 320;
    for (const UnitDrop& drop : unit->drops)
        if (drop.itemId != 0)
            rowWidth = std::max(rowWidth, AddSaturate(itemData->DrawItemLine(0, -200, drop.itemId, red, green, blue,
                                                                             red, green, blue, 0, 10),
                                                      140));

    Pen pen{x, y};
    for (int i = 0; i < kDropCount; ++i) {
        const UnitDrop& drop = unit->drops[i];
        if (drop.itemId == 0) continue;
        Set(plat::kBlendAlpha, Scaled(200, f), Divided({red, green, blue}, 3));
        s.DrawSlantedBand(pen.x + 20, pen.y, rowWidth, 35, kSlant, s.systemImages[IMG_BOX_WHITE], 0);
        Set(plat::kBlendAlpha, Scaled(200, f), {2 * (red / 6), 2 * (green / 6), 2 * (blue / 6)});
        s.DrawSlantedBand(pen.x + 20, pen.y, rowWidth, 35, kSlant, s.systemImages[IMG_GRADATION_W_RIGHT], 0);
        Set(plat::kBlendAlpha, Scaled(255, f), kWhiteRgb);
        const int w =
            itemData->DrawItemLine(pen.x + 24, pen.y + 3, drop.itemId, red, green, blue, red, green, blue, alpha, 10);
        // The stored chance in ten-thousandths as a percent with one truncated decimal.
        TextBuffer<48> chance;
        chance.AppendInt(drop.rate / 100).Append(u".").AppendInt((drop.rate % 100) / 10).Append(u"%");
        plat::DrawString(AddSaturate(pen.x + 48, w), pen.y + 3, chance.View(), kWhite, s.fonts[FONT_EDGE_26]);
        pen.Move(37);
    }
    ResetDrawState();
}

int CBattle::DrawUnitTagLineRight(int x, int y, int width, int slot, int red, int green, int blue, int alpha,
                                  int layout) {
    const CUnit* unit = UnitIn(*this, slot);
    if (!unit) return 0;
    CGameSystem& s = *system;
    const int font = s.fonts[FONT_AA_26];
    if (layout == TAG_LINE_RIGHT) return DrawTagLineRight(*this, x, y, width, slot, {red, green, blue}, font, 30);
    if (layout != TAG_LINE_LEFT) return 0;

    Set(plat::kBlendAlpha, alpha, {3 * red / 4, 3 * green / 4, 3 * blue / 4});
    s.DrawSlantedBand(x, y, width, 33, kSlant, s.systemImages[IMG_BOX_WHITE], 0);
    ResetDrawState();
    TagTexts texts(*this, *unit);
    plat::DrawString(x + 8, y + 3, texts.Label(), kWhite, font);
    int pen = AddSaturate(x + 8, plat::GetStringWidth(texts.Label(), font));
    // Left to right from the highest index: the lowest index is read last.
    for (int i = 0; i < texts.Count(); ++i) {
        const std::u16string_view tag = texts.Tag(i, i == texts.Count() - 1);
        plat::DrawString(pen, y + 3, tag, kWhite, font);
        pen = AddSaturate(pen, int64_t{plat::GetStringWidth(tag, font)} + 12);
    }
    if (texts.Count() == 0) {
        plat::DrawString(pen, y + 3, texts.NoTag(), kWhite, font);
        pen = AddSaturate(pen, plat::GetStringWidth(texts.NoTag(), font));
    }
    return pen;
}

int CBattle::DrawUnitTagLine(int x, int y, int width, int slot, int red, int green, int blue, int font) {
    if (!system) return 0;
    const int height = font == system->fonts[FONT_AA_14] ? 20 : (font == system->fonts[FONT_AA_20] ? 24 : 30);
    return DrawTagLineRight(*this, x, y, width, slot, {red, green, blue}, font, height);
}

void CBattle::DrawStatList(int x, int y, int slot, int red, int green, int blue) {
    const CUnit* unit = UnitIn(*this, slot);
    if (!unit) return;
    CGameSystem& s = *system;
    const uint32_t colour = plat::GetColour(red, green, blue);
    const TextTable& partyText = PartyText(*this);

    // One stat laid out leftward from the right end of its value; returns the label's left edge.
    auto item = [&](int right, int y0, int stat, int font, int labelGap, int iconGap, int iconDown, double scale) {
        TextBuffer<24> value;
        value.AppendInt(GetStat(slot, stat, 0, 0, 0));
        const int valueX = right - plat::GetStringWidth(value.View(), font);
        plat::DrawString(valueX, y0, value.View(), kWhite, font);
        const std::u16string_view label = Line(partyText, kPartyLineStatName + stat);
        const int labelX = valueX - labelGap - plat::GetStringWidth(label, font);
        plat::DrawString(labelX, y0, label, colour, font);
        plat::SetDrawBright(red, green, blue);
        s.DrawRotatedImage(labelX - iconGap, y0 + iconDown, scale, 0.0, party ? party->elemIconsG[stat] : 0, 1, 0, 0);
        plat::SetDrawBright(255, 255, 255);
        return labelX;
    };

    // Row r hangs 34 r pixels down the slant from (x, y), in one move, so the truncations do not add up.
    auto anchor = [x, y](int row) {
        Pen p{x, y};
        p.Move(34 * row);
        return p;
    };
    int row = 0;
    for (int stat : {STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) {
        const Pen a = anchor(row++);
        item(a.x, a.y, stat, s.fonts[FONT_EDGE_26], 10, 12, 15, 0.8);
    }
    const Pen last = anchor(row);
    const int evaLabel = item(last.x, last.y, STAT_EVA, s.fonts[FONT_EDGE_20], 4, 10, 13, 0.6);
    item(evaLabel - 36, last.y, STAT_ACC, s.fonts[FONT_EDGE_20], 4, 10, 13, 0.6);
    ResetDrawState();
}

void CBattle::DrawUnitFrame(int x, int y, int slot) {
    const CUnit* unit = UnitIn(*this, slot);
    if (!unit) return;
    CGameSystem& s = *system;
    s.DrawImage(x - 263, y - 96, unit->trapez, 1, 0);
    const Rgb tint = Tint(*this);
    Set(plat::kBlendAlpha, 128, tint);
    s.DrawSlantedBand(x, y, 160, 1188, kSlant, s.systemImages[IMG_GRADATION_W_UP], 0);
    Set(plat::kBlendAdd, 170, tint);
    s.DrawSlantedBand(x, y, 160, 1188, kSlant, s.systemImages[IMG_GRADATION_W_UP], 0);
    ResetDrawState();
}
