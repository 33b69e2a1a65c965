// While a spell or an attack is aimed, every enemy shows how well it would do: a pulsing glow and a word by the
// enemy's resistance, and a small plate with its defences, the spell's elements and the resistance value. Also the
// large caption of the command screen.
#include "battle/CBattle.h"

#include "battle/screen/CommandView.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace commandview;
using namespace screendraw;

namespace {

// Battle.tsv and Party.tsv lines.
constexpr int kLineNeutral = 123;
constexpr int kLineResistanceLabel = 111;
constexpr int kPartyLineStatNames = 10; // + StatId

// Element flag k shows icon 10 + k; the no-element flag follows the eight element flags.
constexpr int kIconElementFirst = 10;
constexpr int kWrapWidth = 192;

// The look of one resistance band, by the line of its word. The glow of the resistant bands mixes white into the
// battle tint: (tint + 255 n) / (n + 1) with n white parts.
struct BandLook {
    int line;
    Rgb text;
    Rgb glow;
    int glowWhiteParts; // -1: the fixed glow colour
};
constexpr BandLook kBands[] = {
    {120, {128, 0, 0}, {255, 0, 0}, -1},
    {121, {255, 0, 0}, {255, 64, 64}, -1},
    {122, {255, 128, 128}, {255, 128, 128}, -1},
    {123, {255, 255, 255}, {255, 255, 255}, -1},
    {125, {180, 180, 180}, {}, 1},
    {126, {150, 150, 150}, {}, 2},
    {127, {120, 120, 120}, {}, 2},
    {128, {100, 100, 100}, {}, 0},
    {129, {88, 88, 88}, {}, 0},
};

const BandLook& LookOf(int line) {
    for (const BandLook& look : kBands)
        if (look.line == line) return look;
    return kBands[3];
}

Rgb GlowOf(const BandLook& look, Rgb tint) {
    if (look.glowWhiteParts < 0) return look.glow;
    const int n = look.glowWhiteParts;
    return {(tint.r + 255 * n) / (n + 1), (tint.g + 255 * n) / (n + 1), (tint.b + 255 * n) / (n + 1)};
}

// A spell that deals damage: a damage ratio and some weight of the actor's stats.
bool DealsDamage(const CSpell& spell) {
    int64_t power = 0;
    for (int p : spell.power)
        power += p;
    return spell.damageRatio >= 1 && power >= 1;
}

class MarkPainter {
public:
    MarkPainter(CBattle& battle, const CSpell& spell)
        : b_(battle), s_(*battle.system), spell_(spell), tint_(Tint(battle)) {}

    void Slot(int slot) {
        const CUnit* unit = b_.units[slot].get();
        if (!unit) return;
        const int sx = CGameSystem::SlotScreenX(slot), sy = CGameSystem::SlotScreenY(slot);
        const int resistance = b_.GetElementResistance(slot);
        const BandLook& look = LookOf(CBattle::GetEffectivenessStyle(resistance));
        Glow(sx, sy, GlowOf(look, tint_));
        Word(sx, sy, look);
        DefencePlate(sx, sy + 45, *unit);
        int x = sx, y = sy + 45;
        CGameSystem::MovePolar(x, y, 33, 135);
        ElementPlate(x, y, resistance);
    }

private:
    // The ring grows from 1.33 to 4.28 and fades once a second, all marks together.
    void Glow(int sx, int sy, Rgb colour) {
        const int image = s_.versatileImages[0];
        Set(plat::kBlendAdd, 200, colour);
        s_.DrawRotatedImage(sx, sy, 1.33, 0, image, 1, 0, 1);
        const int t = s_.AnimPhase(60);
        Set(plat::kBlendAdd, 240 - int64_t{4} * t, colour);
        s_.DrawRotatedImage(sx, sy, 1.33 + 0.05 * t, 0, image, 1, 0, 1);
        ResetDrawState();
    }

    void Word(int sx, int sy, const BandLook& look) {
        if (look.line == kLineNeutral) Set(plat::kBlendAlpha, 100, kWhiteRgb);
        const std::u16string_view word = Line(b_.texts, look.line);
        const int font = s_.fonts[FONT_EDGE_26];
        const uint32_t colour = look.text.Colour();
        if (s_.language == LANG_ENGLISH) {
            // Centred on its last line, the lines above it rising.
            const int n = s_.CountWrappedLines(kWrapWidth, font, word) - 1;
            const int w = s_.MeasureWrappedLastLine(kWrapWidth, 1, colour, 1, font, word);
            s_.DrawWrappedText(sx - w / 2 - 2, sy - 14 - (26 * n + 2) / 2 - 3 * n, kWrapWidth, 1, colour, 1, font,
                               word);
        } else {
            plat::DrawString(sx - plat::GetStringWidth(word, font) / 2 - 2, sy - 13, word, colour, font);
        }
        ResetDrawState();
    }

    void PlateBand(int x, int y, Rgb shade) {
        Set(plat::kBlendAlpha, 128, shade);
        s_.DrawSlantedBand(x + 6, y - 1, 240, 33, 135, s_.systemImages[IMG_GRADATION_W_RIGHT], 0);
        ResetDrawState();
    }

    // DEF and MND as stored, each behind its icon and name.
    void DefencePlate(int x, int y, const CUnit& unit) {
        PlateBand(x, y, kBlackRgb);
        const int* icons = b_.party ? b_.party->elemIconsG : nullptr;
        const TextTable* names = b_.party ? &b_.party->text : nullptr;
        const int f14 = s_.fonts[FONT_EDGE_14], f20 = s_.fonts[FONT_EDGE_20];
        const uint32_t colour = tint_.Colour();
        int pen = x;
        for (int stat : {STAT_DEF, STAT_MND}) {
            plat::SetDrawBright(tint_.r, tint_.g, tint_.b);
            if (icons) s_.DrawRotatedImage(pen + 12, y + 9, 0.5, 0, icons[stat], 1, 0, 0);
            plat::SetDrawBright(255, 255, 255);
            pen = AddSaturate(pen, 20);
            TextBuffer<> name;
            if (names) name.Append(Line(*names, kPartyLineStatNames + stat));
            name.Append(u" ");
            plat::DrawString(pen, y, name.View(), colour, f14);
            pen = AddSaturate(pen, plat::GetStringWidth(name.View(), f14));
            TextBuffer<32> value;
            value.AppendInt(unit.stats[stat]);
            plat::DrawString(pen, y - 1, value.View(), colour, f20);
            pen = AddSaturate(pen, int64_t{plat::GetStringWidth(value.View(), f20)} + 20);
        }
    }

    // The spell's element icons, then the resistance value under its label.
    void ElementPlate(int x, int y, int resistance) {
        PlateBand(x, y, {128, 128, 128});
        const int* icons = b_.party ? b_.party->elemIcons : nullptr;
        int pen = x;
        for (int k = 0; k <= SPELL_ELEMENT_COUNT; ++k) {
            const int flag = k < SPELL_ELEMENT_COUNT ? spell_.elementFlags[k] : spell_.noElement;
            if (flag < 1) continue;
            if (icons) s_.DrawRotatedImage(pen + 12, y + 11, 0.5, 0, icons[kIconElementFirst + k], 1, 0, 0);
            pen += 14;
        }
        pen += 6;
        const int f14 = s_.fonts[FONT_EDGE_14];
        const std::u16string_view label = Line(b_.texts, kLineResistanceLabel);
        plat::DrawString(pen, y + 4, label, 0xFFFFFF, f14);
        pen = AddSaturate(pen, int64_t{plat::GetStringWidth(label, f14)} + 1);
        TextBuffer<32> value;
        value.AppendInt(resistance);
        plat::DrawString(pen, y - 1, value.View(), 0xFFFFFF, s_.fonts[FONT_EDGE_20]);
    }

    CBattle& b_;
    CGameSystem& s_;
    const CSpell& spell_;
    const Rgb tint_;
};

} // namespace

void CBattle::DrawElementEffectiveness(int /*front*/, int enemies) {
    // The front row gets no marks: a spell aimed at allies shows its reach through the slot markers alone.
    if (!system || !currentSpell || enemies < 1 || !DealsDamage(*currentSpell)) return;
    MarkPainter painter(*this, *currentSpell);
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        painter.Slot(slot);
    ResetDrawState();
}

void CBattle::DrawCaption(int x, int y, int red, int green, int blue, int alpha, std::u16string_view title,
                          std::u16string_view subtitle) {
    if (!system) return;
    const double f = std::min(alpha, 255) / 255.0;
    Set(plat::kBlendAdd, TruncSaturate(200 * f), {red, green, blue});
    const int f88 = system->fonts[FONT_AA_88], f36 = system->fonts[FONT_AA_36];
    const std::u16string_view top = TextOf(title), bottom = TextOf(subtitle);
    plat::DrawString(Sub(x, plat::GetStringWidth(top, f88)), y, top, 0xFFFFFF, f88);
    plat::DrawString(Sub(x, plat::GetStringWidth(bottom, f36)), AddSaturate(y, 84), bottom, 0xFFFFFF, f36);
    ResetDrawState();
}
