// The party bar along the bottom of the screen: four member cards (portrait, level, name, slanted HP, MP and TP
// gauges), in battle with the turn gauge, turn count and status icons; and the front row's equipment lines.
#include "battle/CBattle.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using angles::kDegree;
// Both loops over the front row use this count, in DrawPartyBar and in DrawFrontRowEquipment, so
// the cards and the equipment lines stay in the same four columns.
constexpr int kFrontSlots = 4;
// A turn gauge value at or above this counts as full. A gauge of 2500 fills a quarter of the band,
// 388 * 2500 / 10000 = 97 pixels.
constexpr int kGaugeFull = 10000;
constexpr int kTurnBandMax = 388;
using uidraw::DrawRightAligned;
using uidraw::FadeCapped;
using uidraw::kWhite;
using uidraw::Line;
using uidraw::Scaled;

// Buff ids the card shows as icons.
constexpr int kAilmentFirst = 10, kAilmentLast = 16;
// The battle's icon arrays for raised and lowered stats start at 0, so id 40 reads entry 0 and id
// 46 reads entry 6.
constexpr int kStatChangeFirst = 40, kStatChangeLast = 46;

// A null name becomes an empty view, so the drawing code needs no check of its own.
std::u16string_view NameOf(const std::u16string* name) {
    return name ? TextOf(*name) : std::u16string_view();
}

// The values a card shows, from a character record or from a battle unit.
struct CardValues {
    // DrawMemberCard fills these by position in a braced list, so a field added or moved here must
    // be added or moved in both lists there.
    int level = 0;
    int64_t hp = 0, mp = 0, tp = 0;
    int64_t maxHp = 0, maxMp = 0, maxTp = 0;
    std::u16string_view name;
    int portrait = 0;
    // Borrowed, and null outside battle. DrawFilledCard draws the turn gauge and the status icons
    // only when it is set.
    const CUnit* unit = nullptr;
};

// current / maximum, at most 1 and not bounded below; an empty bar for a maximum of 0 or less.
double FillFraction(int64_t current, int64_t maximum) {
    // This also keeps the division below away from zero.
    if (maximum <= 0) return 0.0;
    return std::min(static_cast<double>(current) / static_cast<double>(maximum), 1.0);
}

// A gauge parallelogram leaning right by its own height.
void DrawGaugeQuad(CGameSystem& s, int gx, int gy, int width, int height, int image) {
    // Corners run clockwise from the top left, the lower two shifted right by the height. With gx
    // 100, width 200 and height 18 the top edge spans 100 to 300 and the bottom edge 118 to 318.
    const int right = AddSaturate(gx, width);
    s.DrawQuadImage(gx, gy, right, gy, AddSaturate(right, height), gy + height, gx + height, gy + height, image, 1, 1);
}

// The layout and colours of one gauge, all relative to the card's corner, so the bar, its sweep
// and its texts take the same origin and cannot drift apart.
struct GaugeStyle {
    int dx, dy; // origin from the card's
    int length, height;
    int fill[3];   // fill multiplier
    int glowParam; // additive glow pass, before the alpha factor
    int label;     // Party.tsv line of the label, 0 for none
    int labelDy;   // label and current value top, from the gauge's
    int maxDy;     // maximum's top, from the gauge's
    int glowColour[3];
};

// Each gauge's origin lies 20 pixels right of and 20 below the one before. As the quads also lean
// one pixel right per pixel down, the left ends of all three bars fall on one slanted line.
constexpr GaugeStyle kHpGauge{59, 63, 379, 18, {255, 0, 0}, 128, 10, -6, -1, {255, 128, 128}};
constexpr GaugeStyle kMpGauge{79, 83, 379, 18, {0, 255, 200}, 128, 11, -5, 0, {128, 255, 225}};
// The label and text offsets are 0 because this gauge never goes through DrawGaugeTexts;
// DrawFilledCard writes its text itself.
constexpr GaugeStyle kTpGauge{99, 103, 406, 8, {255, 255, 255}, 50, 0, 0, 0, {0, 0, 0}};

// Fill and glow pass of one gauge; returns the fill fraction for the sweep.
double DrawGaugeBar(CGameSystem& s, const GaugeStyle& st, int x, int y, int64_t current, int64_t maximum, double a) {
    // The same quad is drawn twice, first as a tinted fill and then additively as a glow. The
    // fraction is handed back so that the sweep ends where the fill does.
    const int bar = s.systemImages[IMG_BAR_H18];
    const double f = FillFraction(current, maximum);
    // HP of 150 out of 200 gives 0.75 * 379 = 284.25, cut to 284 pixels.
    const int width = TruncSaturate(st.length * f);
    const int gx = x + st.dx, gy = y + st.dy;
    plat::SetDrawBright(st.fill[0], st.fill[1], st.fill[2]);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    DrawGaugeQuad(s, gx, gy, width, st.height, bar);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(st.glowParam, a));
    DrawGaugeQuad(s, gx, gy, width, st.height, bar);
    return f;
}

// A brighter copy of the fill growing over `progress` of 60 frames while it fades.
void DrawGaugeSweep(CGameSystem& s, const GaugeStyle& st, int x, int y, double f, int progress, int param, double a) {
    // The width follows progress / 60 of the filled part. Callers pass 0 to 59, so a full HP bar's
    // sweep starts at 0 and ends at 379 * 59 / 60, cut to 372 pixels.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(param, a));
    DrawGaugeQuad(s, x + st.dx, y + st.dy, TruncSaturate(st.length * f * progress / 60.0), st.height,
                  s.systemImages[IMG_BAR_H18]);
}

// Label, glowing label, "/maximum" and the current value of the HP or MP gauge.
void DrawGaugeTexts(CParty& party, const GaugeStyle& st, int x, int y, int64_t current, int64_t maximum, double a) {
    // party.system is used unchecked here; the public drawing methods return early when it is
    // null.
    CGameSystem& s = *party.system;
    const int gx = x + st.dx, gy = y + st.dy;
    const std::u16string_view label = Line(party.text, st.label);
    plat::SetDrawBright(st.fill[0], st.fill[1], st.fill[2]);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    plat::DrawString(gx + 15, gy + st.labelDy, label, kWhite, s.fonts[FONT_EDGE_26]);
    s.DrawGlowText(gx + 15, gy + st.labelDy, kWhite, st.glowColour[0], st.glowColour[1], st.glowColour[2], 120, 225,
                   255, s.fonts[FONT_AA_26], label);

    // The maximum is drawn first because its width decides where the current value ends: 4 pixels
    // left of the slash. The current value therefore moves left as the maximum gains digits.
    TextBuffer<32> number;
    number.Append(u"/").AppendInt(maximum);
    plat::SetDrawBright(st.glowColour[0], st.glowColour[1], st.glowColour[2]);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(150, a));
    const int maxWidth = DrawRightAligned(gx + st.length, gy + st.maxDy, number.View(), kWhite, s.fonts[FONT_EDGE_20]);
    // The buffer is reused, so it has to be cleared or the current value would be appended to the
    // maximum.
    number.Clear().AppendInt(current);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    DrawRightAligned(gx + st.length - maxWidth - 4, gy + st.labelDy, number.View(), kWhite, s.fonts[FONT_EDGE_26]);
}

// The slot must be a valid battle slot holding a unit, since both the battle and the unit are used
// unchecked. DrawFilledCard ensures this by calling only when the card's unit is set, which
// DrawMemberCard takes from that very slot.
void DrawTurnGauge(CParty& party, int x, int y, int slot, int r, int g, int b) {
    CGameSystem& s = *party.system;
    const CBattle& battle = *party.battle;
    const int gauge = battle.gauges[slot];
    const bool full = gauge >= kGaugeFull;
    const int box = s.systemImages[IMG_BOX_WHITE];
    // The product is formed in 64 bits so that a large gauge cannot overflow it, and the cap holds
    // an overfilled gauge at the band's end: 12000 would give 465 and is drawn as 388.
    const int64_t length = std::min<int64_t>(kTurnBandMax, int64_t{kTurnBandMax} * gauge / kGaugeFull);
    // A full gauge pulses in white with the animation phase, while a filling one stands steady in
    // the theme colour.
    if (full) {
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAdd, s.AnimPhase(30) * 10);
    } else {
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
    }
    s.DrawSlantedBand(x + 4, y + 12, static_cast<int>(length), 58, 45, box, 1);

    const int phase = s.AnimPhase(60);
    // A copy that grows from nothing to the current length while its alpha falls by 4 per step.
    // With a gauge of 5000 the length is 194, and at phase 30 the copy is 97 long with alpha 120.
    // The cap matters above 10000, where the copy would run past the band.
    const double sweep = std::min(static_cast<double>(kTurnBandMax),
                                  kTurnBandMax * static_cast<double>(gauge) / kGaugeFull / 60.0 * phase);
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 240 - 4 * phase);
    s.DrawSlantedBand(x + 4, y + 12, TruncSaturate(sweep), 58, 45, box, 1);

    TextBuffer<32> text;
    text.AppendInt(gauge);
    // The number reverses the band's colours: tinted and opaque over the white pulse when full,
    // white and faint while still filling.
    if (full) {
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
    } else {
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
    }
    DrawRightAligned(x + 410, y + 30, text.View(), kWhite, s.fonts[FONT_EDGE_20]);

    const int turns = battle.units[slot]->turnCount;
    TextBuffer<1024> label;
    label.Append(Line(battle.texts, 100)).Append(u"  ").AppendInt(turns);
    plat::SetDrawBright(255, 255, 255);
    // A count of 0 is still written, only dimmed.
    plat::SetDrawBlendMode(plat::kBlendAlpha, turns > 0 ? 255 : 75);
    DrawRightAligned(x + 390, y + 15, label.View(), kWhite, s.fonts[FONT_EDGE_14]);
}

// Ailments, then raised or lowered stats, in one row.
void DrawStatusIcons(CParty& party, int x, int y, const CUnit& unit) {
    CGameSystem& s = *party.system;
    const CBattle& battle = *party.battle;
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    int cx = x + 20;
    // Inactive ids are skipped without moving cx, so the icons close up from the left. With only
    // ids 11 and 14 active they stand at x + 20 and x + 56.
    for (int id = kAilmentFirst; id <= kAilmentLast; ++id) {
        if (unit.buffs[id].value < 1) continue;
        // Ids 10 to 16 read entries 19 to 25 of the shared icon table.
        s.DrawRotatedImage(cx, y - 5, 0.88, 0.0, party.elemIcons[9 + id], 1, 0, 1);
        cx += 36;
    }
    for (int id = kStatChangeFirst; id <= kStatChangeLast; ++id) {
        // Unlike the ailments, a negative value counts here: its sign selects the lowered icon,
        // and only 0 means no icon. cx runs on from the last ailment.
        const int64_t v = unit.buffs[id].value;
        if (v == 0) continue;
        const int icon =
            v >= 1 ? battle.statUpIcons[id - kStatChangeFirst] : battle.statDownIcons[id - kStatChangeFirst];
        s.DrawRotatedImage(cx, y - 5, 0.88, 0.0, icon, 1, 0, 1);
        cx += 36;
    }
}

// Layers go from back to front, so the order of the blocks matters: rings, dark base, portrait,
// name band, then gauges and text. k turns the rings out of step and, when v.unit is set, is also
// the battle slot. battleMode requires party.battle to be present.
void DrawFilledCard(CParty& party, int x, int y, int k, const CardValues& v, int r, int g, int b, double a,
                    bool battleMode) {
    CGameSystem& s = *party.system;
    const int* img = s.systemImages;

    // Rings turning with the play clock, offset per member.
    const int cx = x + 320;
    if (battleMode)
        plat::SetDrawBright(party.battle->tintColor[0], party.battle->tintColor[1], party.battle->tintColor[2]);
    else
        plat::SetDrawBright(255, 255, 255);
    // Both angles make exactly one turn per period (1440 * 0.25 and 720 * 0.5 are 360 degrees), so
    // there is no jump when the phase wraps. The member offsets come to 30 degrees per step of k
    // in both: 120 * 0.25 and 60 * 0.5.
    const double slow = (s.AnimPhase(1440) + 120.0 * k) * 0.25 * kDegree;
    const double fast = (s.AnimPhase(720) + 60.0 * k) * 0.5 * kDegree;
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(128, a));
    s.DrawRotatedImage(cx, y, 1.2, slow, img[IMG_RECT_ORNAMENT1], 1, 0, 1);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(255, a));
    // The negative angle makes this ring turn against the one drawn over it.
    s.DrawRotatedImage(cx, y, 0.8, -fast, img[IMG_RECT_ORNAMENT1], 1, 0, 1);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    s.DrawRotatedImage(cx, y, 0.8, fast, img[IMG_RECT_ORNAMENT4], 1, 0, 1);

    plat::SetDrawBright(0, 0, 0);
    // Two passes darken more than one while the card is fading: at half alpha they cover three
    // quarters of the background instead of half.
    s.DrawImage(x, y, party.charaSDataBase, 1, 1);
    s.DrawImage(x, y, party.charaSDataBase, 1, 1);

    plat::SetDrawBright(255, 255, 255);
    int portraitW = 0, portraitH = 0;
    // A size query that fails leaves the portrait out. Otherwise its bottom edge is set at y + 113
    // whatever its height, so an image 100 pixels tall starts at y + 13.
    if (plat::GetImageSize(v.portrait, &portraitW, &portraitH) == 0)
        s.DrawImage(x + 3, y + 113 - portraitH, v.portrait, 1, 1);

    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(150, a));
    s.DrawImage(x + 4, y + 12, party.charaSDataNameBand, 1, 1);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(150, a));
    s.DrawImage(x + 4, y + 12, party.charaSDataNameBand, 1, 1);

    // Here k serves as the battle slot, which holds because a card with a unit was built from
    // units[k].
    if (v.unit) DrawTurnGauge(party, x, y, k, r, g, b);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    s.DrawImage(x + 48, y + 54, party.charaSDataLine, 1, 1);

    if (v.unit) DrawStatusIcons(party, x, y, *v.unit);

    // Level and name at full strength whatever the alpha.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    const std::u16string_view levelLabel = Line(party.text, 40);
    plat::DrawString(x + 44, y + 27, levelLabel, kWhite, s.fonts[FONT_EDGE_26]);
    // Level label, level number and name follow one another by measured width, so a longer label
    // or a three-digit level pushes the name right instead of overlapping it.
    const int labelWidth = plat::GetStringWidth(levelLabel, s.fonts[FONT_EDGE_26]);
    TextBuffer<32> level;
    level.AppendInt(v.level);
    plat::DrawString(x + 44 + labelWidth, y + 27, level.View(), kWhite, s.fonts[FONT_EDGE_26]);
    const int levelWidth = plat::GetStringWidth(level.View(), s.fonts[FONT_EDGE_26]);
    plat::DrawString(x + 44 + labelWidth + levelWidth + 6, y + 14, v.name, kWhite, s.fonts[FONT_EDGE_36]);

    // The texts above switched blending off, so the card's fade has to be set again before the bar
    // base is drawn.
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    s.DrawImage(x + 54, y + 61, party.charaSDataBarBase, 1, 1);

    // HP and MP sweep once every 120 frames, MP 15 frames behind HP.
    const double hpFill = DrawGaugeBar(s, kHpGauge, x, y, v.hp, v.maxHp, a);
    // The sweep runs during even seconds, with the frame within the second as its progress, while
    // its strength falls by 4 per frame from 240.
    if (s.playSeconds % 2 == 0)
        DrawGaugeSweep(s, kHpGauge, x, y, hpFill, s.frameInSecond, 240 - 4 * s.frameInSecond, a);
    DrawGaugeTexts(party, kHpGauge, x, y, v.hp, v.maxHp, a);

    const double mpFill = DrawGaugeBar(s, kMpGauge, x, y, v.mp, v.maxMp, a);
    const int p = s.AnimPhase(120);
    // The window is 60 frames long: p = 15 gives progress 0 and strength 250, p = 74 gives
    // progress 59 and strength 14.
    if (p >= 15 && p <= 74) DrawGaugeSweep(s, kMpGauge, x, y, mpFill, p - 15, 250 - 4 * (p - 15), a);
    DrawGaugeTexts(party, kMpGauge, x, y, v.mp, v.maxMp, a);

    // TP has no sweep, so the returned fraction is dropped, and its text shows the current value
    // without a maximum.
    DrawGaugeBar(s, kTpGauge, x, y, v.tp, v.maxTp, a);
    TextBuffer<1024> tp;
    tp.AppendInt(v.tp).Append(u" ").Append(Line(party.text, 12));
    plat::SetDrawBright(170, 170, 170);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(200, a));
    plat::DrawString(x + kTpGauge.dx + 360, y + kTpGauge.dy + 2, tp.View(), kWhite, s.fonts[FONT_EDGE_20]);
}

} // namespace

// Draws the tinted strip across the whole screen width and then the four cards on it. The theme
// colour r, g, b is passed on to the cards; battleMode of 1 or more makes them read battle units
// instead of character records.
void CParty::DrawPartyBar(int y, int r, int g, int b, int alpha, int battleMode) {
    if (!system) return;
    CGameSystem& s = *system;
    const double a = FadeCapped(alpha);
    const int bottom = AddSaturate(y, 130);

    // Three layers build the strip: a half-bright fill, a multiplied gradation that darkens, and
    // an additive gradation that lights it in the full theme colour.
    plat::SetDrawBright(r / 2, g / 2, b / 2);
    s.FillBox(0, y, plat::kScreenWidth, bottom, plat::GetColour(r, g, b), plat::kBlendAlpha, Scaled(128, a));
    plat::SetDrawBright(r / 4, g / 4, b / 4);
    plat::SetDrawBlendMode(plat::kBlendMul, Scaled(200, a));
    s.DrawImageStretched(0, y, plat::kScreenWidth, bottom, s.systemImages[IMG_GRADATION_LEFT], 1, 1);
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(200, a));
    s.DrawImageStretched(0, y, plat::kScreenWidth, bottom, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);

    // The card's member argument changes meaning with the mode: the slot number itself in battle,
    // the character id standing in the formation otherwise. The raw alpha is passed on, not a,
    // because DrawMemberCard converts it itself and the fade would otherwise count twice.
    for (int i = 0; i < kFrontSlots; ++i)
        DrawMemberCard(32 + 450 * i, AddSaturate(y, 3), battleMode >= 1 ? i : formation[i], r, g, b, alpha, battleMode);
}

// Gathers the values from one of two sources and leaves the drawing to DrawFilledCard, which need
// not know the source. An index out of range draws nothing, while an empty slot draws a dark
// silhouette.
void CParty::DrawMemberCard(int x, int y, int member, int r, int g, int b, int alpha, int battleMode) {
    if (!system) return;
    const double a = FadeCapped(alpha);
    const bool inBattle = battleMode >= 1;

    CardValues v;
    bool filled = false;
    if (inBattle) {
        if (member < 0 || member >= UNIT_SLOT_COUNT) return;
        // Without a battle, or with nobody in the slot, unit stays null and the card falls through
        // to the silhouette.
        const CUnit* unit = battle ? battle->units[member].get() : nullptr;
        if (unit) {
            filled = true;
            v = {unit->level,
                 unit->hp,
                 unit->mp,
                 unit->tp,
                 unit->stats[STAT_MAX_HP],
                 unit->stats[STAT_MAX_MP],
                 unit->stats[STAT_MAX_TP],
                 NameOf(unit->name),
                 unit->standS,
                 unit};
        }
    } else {
        if (member < 0 || member >= CHARACTER_COUNT) return;
        // Id 0 marks an empty formation slot and goes on to the silhouette; an id without a record
        // draws nothing at all.
        if (member != 0) {
            const CCharacter* c = Character(member);
            if (!c) return;
            filled = true;
            v = {c->level,
                 c->hp,
                 c->mp,
                 c->tp,
                 c->stats[STAT_MAX_HP],
                 c->stats[STAT_MAX_MP],
                 c->stats[STAT_MAX_TP],
                 NameOf(c->name),
                 c->portraits[PORTRAIT_STAND_S],
                 nullptr};
        }
    }

    // Outside battle the member passed on is a character id, so the rings' offset there follows
    // the character and not the position in the row.
    if (filled) {
        DrawFilledCard(*this, x, y, member, v, r, g, b, a, inBattle);
    } else {
        // An empty slot: the card's dark silhouette only.
        plat::SetDrawBright(0, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(200, a));
        system->DrawImage(x, y, charaSDataBase, 1, 1);
    }
    // Plain white without blending is restored here, since the gauges and texts leave tints and
    // alpha behind.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Preset 0 shows what each character wears now; 1 to 5 show the stored presets, kept at indexes 0
// to 4.
void CParty::DrawFrontRowEquipment(int y, int preset) {
    if (!system || preset < 0 || preset > 5) return;
    CGameSystem& s = *system;
    plat::SetDrawBright(255, 255, 255);
    for (int i = 0; i < kFrontSlots; ++i) {
        // An empty slot or a missing record is skipped, but the columns are placed by i, so the
        // other members keep their positions.
        const int m = formation[i];
        const CCharacter* c = m >= 1 ? Character(m) : nullptr;
        if (!c) continue;
        for (int j = 1; j <= 3; ++j) {
            // The two sources count differently: worn items start at index 0, preset items at
            // index 1. For j = 1 this reads subEquip[0] or the preset's entry 1.
            const int item = preset == 0 ? c->subEquip[j - 1] : equipmentPresets[preset - 1][m][j];
            // Each line steps 16 right and 24 down, following the cards' slant. In the first
            // column the lines start at x 28, 44 and 60.
            const int lx = 12 + 450 * i + 16 * j, ly = y + 14 + 24 * j;
            // Item 0 means nothing equipped and gets a faint placeholder text. A real item needs
            // the item data for its name, and its line stays blank without it.
            if (item == 0) {
                plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
                plat::DrawString(lx, ly, Line(text, 69), kWhite, s.fonts[FONT_EDGE_20]);
            } else if (itemData) {
                itemData->DrawItemName(lx, ly, item, 255, 255, 255, 0, 255, 0);
            }
        }
    }
    // The blend mode stays as the last line left it.
}
