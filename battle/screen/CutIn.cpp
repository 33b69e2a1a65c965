// The presentation of the current spell: the cut-in of every action (a portrait sweep whose length and strength follow
// the spell's cut-in level, and the banner with the actor, the spell's name, its elements and its effect text), and
// the spell panel of the command screen and the skill-tree screen.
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
#include <cstdint>
#include <string_view>

using namespace screendraw;

namespace {

// Colour of the limit terms in the numbers line, so cooldowns, cast limits and turn costs stand
// out from the white values before them.
constexpr uint32_t kRed = plat::GetColour(255, 128, 128);
constexpr int kFlagCount = SPELL_ELEMENT_COUNT + 1; // the eight elements, then "no element"
// Flag k shows elemIcons[10 + k], so the no-element flag, k = 8, shows icon 18.
constexpr int kElementIconBase = 10;
// Counting, height, drawing and last-line measurement must all use this one width; otherwise the
// extra height and the icon position would not match the title as drawn.
constexpr int kNameWrapWidth = 1536;

// Battle.tsv lines of the panel's numbers line.
constexpr int kLineHit = 172, kLineMp = 174, kLineActionValue = 176;
// Before/After pairs enclose a number. The two cast limits open with the same line and differ only
// in the closing one.
constexpr int kLineCtBefore = 177, kLineCtAfter = 178, kLineCastBefore = 179, kLineCastMultiple = 180,
              kLineCastMin = 181, kLineTurnBefore = 182, kLineTurnAfter = 183, kLineTurnFull = 184;
constexpr int kLineRangeLabel = 199, kLineRangeSuffix1 = 198, kLineRangeSuffix2 = 197;

// Ease-out slide: 0 up to u = 0, a from u = d on.
int E(int a, int d, double e, int64_t u) {
    // The 64-bit u lets callers shift the clock without overflow: t - 4 delays a slide by four
    // frames, t + 4 gives it a head start.
    return CGameSystem::Tween(a, d, TWEEN_EASE_OUT, e, SaturateInt(u));
}

// Treats noElement as one more flag after the array, so one loop up to kFlagCount covers both.
// Callers count a flag as set from 1 up.
int ElementFlag(const CSpell& spell, int k) {
    return k < SPELL_ELEMENT_COUNT ? spell.elementFlags[k] : spell.noElement;
}

// The Battle.tsv line naming a range code's tens, 0 for codes without one.
int RangeLine(int tens) {
    if ((tens >= 0 && tens <= 3) || (tens >= 10 && tens <= 13) || (tens >= 20 && tens <= 22)) return 200 + tens;
    if (tens == 30) return 230;
    // 40 breaks the 200 + tens pattern, which 30 still follows.
    if (tens == 40) return 231;
    return 0;
}

// Each s is the blend strength lost per frame and each d the length of a slide in frames; the
// starting strengths are in Level(). In all three rows a slide ends before its layer has faded:
// the short sweep arrives at frame 8 and reaches zero at frame 10 (200 / 20).
struct LevelTiming {
    int s1, d1;    // sweep
    int s2, d2;    // band
    int s3, d3;    // shadow portrait
    int s4, d4, m; // lit portrait and its drift
};

// Indexed by cutInLevel - CUTIN_SHORT, so the rows must stay in the order of the levels.
constexpr LevelTiming kLevels[3] = {
    {20, 8, 20, 18, 15, 16, 24, 20, 2}, // short
    {10, 16, 10, 22, 7, 20, 12, 24, 1}, // medium
    {7, 24, 7, 22, 5, 20, 8, 24, 1},    // long
};

struct Ornament {
    int image; // system image, or -1 for versatile image 0
    bool additive;
    bool fading;
    double scale;
    double degreesPerFrame;
    // Length of the slide-in, counted from frame 4.
    int d;
};

// Drawn in this order around one shared centre. The different d values make them arrive one after
// another: the one with d = 16 settles at frame 20, the one with d = 36 at frame 40.
constexpr Ornament kOrnaments[] = {
    {-1, true, true, 6.0, 0.0, 36},
    {IMG_RECT_ORNAMENT1, true, true, 1.66, -12.0, 32},
    {IMG_RECT_ORNAMENT5, true, true, 1.0, 0.0, 20},
    {IMG_RECT_ORNAMENT5, false, false, 0.51, 0.0, 16},
    {IMG_RECT_ORNAMENT4, true, false, 1.0, -1.6, 24},
};

// Paints one frame purely from t_ and the battle's data; nothing is remembered between frames. It
// holds references to the spell and the actor, so it must not outlive the call that creates it.
class CutInPainter {
public:
    // Dereferences battle.system without a check; DrawCutIn tests it first.
    CutInPainter(CBattle& battle, const CSpell& spell, const CUnit& actor, int t)
        : b_(battle), s_(*battle.system), spell_(spell), actor_(actor), t_(t),
          partyActor_(battle.actorSlot < SLOT_ENEMY_FIRST), tint_(Tint(battle)) {}

    // Later layers cover earlier ones: sweep, slanted band, dark portrait, lit portrait, then the
    // long level's ornament. A level outside short to long draws nothing here and leaves only the
    // banner.
    void Level() {
        const int level = spell_.cutInLevel;
        if (level < CUTIN_SHORT || level > CUTIN_LONG) return;
        const LevelTiming& k = kLevels[level - CUTIN_SHORT];
        // Widened so that products such as k.s4 * t cannot overflow at any frame number.
        const int64_t t = t_;
        const int* img = s_.systemImages;

        Set(plat::kBlendAdd, 200 - k.s1 * t, tint_);
        s_.DrawImageStretched(0, 0, E(1920, k.d1, 5.0, t), 1080, img[IMG_GRADATION_W_LEFT], 1, 0);

        // Without a large portrait image the band is dropped together with both portraits; the
        // sweep and the long level's ornament do not depend on it.
        if (actor_.standL != 0) {
            Set(plat::kBlendAdd, 500 - k.s2 * t, tint_);
            s_.DrawSlantedBand(1600, 0, E(640, k.d2, 4.0, t), 1188, 105, img[IMG_BOX_WHITE], 0);
            if (CParty* party = b_.party) {
                Set(plat::kBlendAlpha, 300 - k.s3 * t, kBlackRgb);
                party->DrawPortrait(E(1920, k.d3, 4.0, t) - 144, 1944, actor_.unitId, 2.0, 0);
                // One part tint to two parts white: a channel of 60 becomes (60 + 510) / 3 = 190,
                // so the lit portrait keeps only a hint of the battle colour.
                Set(plat::kBlendAdd, 600 - k.s4 * t, {(tint_.r + 510) / 3, (tint_.g + 510) / 3, (tint_.b + 510) / 3});
                // Starts four frames into its slide, ahead of the shadow, and keeps drifting by m
                // pixels a frame after the slide ends. At the medium level, frame 30 gives 1920 +
                // 30 - 192 = 1758.
                party->DrawPortrait(SaturateInt(E(1920, k.d4, 3.0, t + 4) + k.m * t - 192), 1920, actor_.unitId, 2.0,
                                    0);
            }
            ResetDrawState();
        }

        if (level == CUTIN_LONG) {
            // Reaches zero at frame 50, well after the 24-frame slide; the 3 * t term keeps the
            // ornament moving meanwhile.
            Set(plat::kBlendAdd, 350 - 7 * t, tint_);
            s_.DrawRotatedImage(SaturateInt(E(2112, 24, 5.0, t) + 3 * t - 384), 1296, 36.0, 0.0, s_.versatileImages[0],
                                1, 0, 1);
            ResetDrawState();
        }
    }

    void Banner() {
        const int64_t t = t_;
        const int* img = s_.systemImages;
        const std::u16string_view name = TextOf(spell_.Name());
        const int nameFont = s_.fonts[FONT_AA_88];
        const bool english = s_.language == LANG_ENGLISH;
        int extra = 0;
        // Only an English name that wraps adds height. What exceeds the 88 pixels allowed for one
        // line becomes extra, which moves the banner's lower edge, the icons and the effect text
        // down together: a height of 180 gives extra 92 and bottom 282.
        if (english && s_.CountWrappedLines(kNameWrapWidth, nameFont, name) >= 2)
            extra = s_.WrappedTextHeight(kNameWrapWidth, nameFont, 4, name) - 88;
        const int bottom = AddSaturate(190, extra);

        Set(plat::kBlendAdd, 50, tint_);
        s_.DrawImageStretched(0, 32, 1920, bottom, img[IMG_GRADATION_W_LEFT], 1, 0);
        Set(plat::kBlendAlpha, 255, kWhiteRgb);
        // The three widths overlap, so the strip is strongest up to x = 480, weaker up to 640 and
        // weakest up to 960.
        for (int w : {960, 640, 480})
            s_.DrawImageStretched(0, 32, w, 94, img[IMG_GRADATION_W_RIGHT], 1, 0);
        // Zero brightness turns the same gradation black, which darkens the ground behind the
        // name.
        plat::SetDrawBright(0, 0, 0);
        for (int w : {960, 640, 480})
            s_.DrawImageStretched(0, 94, w, bottom, img[IMG_GRADATION_W_RIGHT], 1, 0);
        plat::SetDrawBright(255, 255, 255);

        // Cyan for the party's actions, red for the enemies'.
        if (partyActor_)
            plat::SetDrawBright(100, 255, 255);
        else
            plat::SetDrawBright(255, 50, 50);
        for (const Ornament& o : kOrnaments) {
            // Changes the blend mode alone, because the cyan or red brightness set above must last
            // through the whole loop. Fading ornaments reach zero at frame 50.
            plat::SetDrawBlendMode(o.additive ? plat::kBlendAdd : plat::kBlendAlpha,
                                   o.fading ? Param(350 - 7 * t) : 255);
            const int image = o.image < 0 ? s_.versatileImages[0] : img[o.image];
            // The centre travels from x = 2133 to 213. The angle follows the undelayed t, so -12
            // degrees a frame makes a full turn every 30 frames.
            s_.DrawRotatedImage(2133 - E(1920, o.d, 4.0, t - 4), 111, o.scale,
                                o.degreesPerFrame * static_cast<double>(t) * kDegree, image, 1, 0, 0);
        }
        ResetDrawState();

        // The small portrait, the names and the element icons share its fade-in.
        plat::SetDrawBlendMode(plat::kBlendAlpha, Param(30 * t));
        int w = 0, h = 0;
        // If the size cannot be read, a height of 0 leaves the portrait centred on y = 188.
        if (plat::GetImageSize(actor_.standS, &w, &h) != 0) h = 0;
        // h * 10 / 11 approximates the height at scale 0.91; raising the centre by half of it
        // keeps the lower edge near y = 188 for portraits of different heights. A height of 220
        // puts the centre at 88.
        s_.DrawRotatedImage(480 - E(384, 20, 4.0, t), 188 - (h * 10 / 11) / 2, 0.91, 0.0, actor_.standS, 1, 0, 0);

        const std::u16string* actorName = partyActor_ ? actor_.fullName : actor_.name;
        plat::DrawString(E(960, 8, 2.0, t) - 750, 40, actorName ? TextOf(*actorName) : std::u16string_view(), 0,
                         s_.fonts[FONT_AA_54]);

        // Starts two frames after the actor's name, and the icons follow two frames later still.
        const int nameX = E(960, 8, 2.0, t - 2) - 780;
        if (english)
            s_.DrawWrappedText(nameX, 102, kNameWrapWidth, 1, kWhite, 4, nameFont, name);
        else
            plat::DrawString(nameX, 102, name, kWhite, nameFont);

        // The title rests at x = 180, so + 220 puts the first icon's centre 40 pixels past the end
        // of its last line. A wrapped title needs the width of that line, not of the whole name.
        const bool wrapped = english && extra > 0;
        int64_t base = (wrapped ? s_.MeasureWrappedLastLine(kNameWrapWidth, 1, kWhite, 4, nameFont, name)
                                : plat::GetStringWidth(name, nameFont)) +
                       220;
        const int slide = E(960, 8, 2.0, t - 4) - 960;
        const CParty* party = b_.party;
        for (int k = 0; k < kFlagCount; ++k) {
            if (ElementFlag(spell_, k) < 1) continue;
            const int icon = party ? party->elemIcons[kElementIconBase + k] : 0;
            s_.DrawRotatedImage(SaturateInt(base + slide), AddSaturate(150, extra), 1.66, 0.0, icon, 1, 0, 0);
            base += wrapped ? -40 : 40;
        }

        // A sweep along the title that restarts every 30 frames and has faded out by frame 120.
        Set(plat::kBlendAdd, 240 - 2 * t, tint_);
        // Each pass starts dimmer than the one before: 240, 180, 120 and 60 at frames 0, 30, 60
        // and 90.
        s_.DrawImageStretched(0, 94, E(1920, 30, 4.0, t % 30), bottom, img[IMG_GRADATION_W_LEFT], 1, 0);

        ResetDrawState();
        // Mode 1 selects the cut-in layout, which ignores the fade argument passed here as t_.
        b_.DrawSpellEffectText(164, AddSaturate(194, extra), t_, 1);
    }

private:
    CBattle& b_;
    CGameSystem& s_;
    const CSpell& spell_;
    const CUnit& actor_;
    const int t_;
    const bool partyActor_;
    const Rgb tint_;
};

} // namespace

// Draws nothing unless the system, the spell and a unit in the actor's slot all exist, since the
// painter dereferences all three. The banner comes second so that it lies over the full-screen
// sweep.
void CBattle::DrawCutIn(int frame) {
    if (!system || !currentSpell || actorSlot < 0 || actorSlot >= UNIT_SLOT_COUNT || !units[actorSlot]) return;
    CutInPainter painter(*this, *currentSpell, *units[actorSlot], frame);
    painter.Level();
    painter.Banner();
}

void CBattle::DrawSpellPanel(int y, int r, int g, int b, int fade) {
    if (!system) return;
    CGameSystem& s = *system;
    const double f = std::min(fade, 255) / 255.0;
    // Scales a full-strength blend value by the panel's fade: at fade 128, param(128) gives 64.
    auto param = [f](int p) { return TruncSaturate(p * f); };

    Set(plat::kBlendAlpha, param(128), kBlackRgb);
    plat::DrawBox(0, y, 1920, AddSaturate(y, 250), 0, true);
    plat::SetDrawBlendMode(plat::kBlendAlpha, param(150));
    s.DrawImageStretched(0, AddSaturate(y, 250), 1920, AddSaturate(y, 260), s.systemImages[IMG_BAND_SHADOW_GRADATION],
                         1, 0);
    plat::SetDrawBright(255, 255, 255);
    s.DrawMessageMark(5, y, r, g, b, param(255));
    // The box, its shadow and the mark are still drawn without a spell, and the draw state must be
    // restored on this exit too.
    if (!currentSpell) {
        ResetDrawState();
        return;
    }
    const CSpell& spell = *currentSpell;

    plat::SetDrawBlendMode(plat::kBlendAlpha, param(255));
    // Each set flag takes a 36-pixel cell with the icon centred in it, and the name starts after
    // the last cell: two icons put it at x = 204.
    int x = 132;
    for (int k = 0; k < kFlagCount; ++k) {
        if (ElementFlag(spell, k) < 1) continue;
        const int icon = party ? party->elemIcons[kElementIconBase + k] : 0;
        s.DrawRotatedImage(x + 18, AddSaturate(y, 34), 1.2, 0.0, icon, 1, 0, 1);
        x += 36;
    }
    plat::DrawString(x, AddSaturate(y, 16), TextOf(spell.Name()), kWhite, s.fonts[FONT_EDGE_36]);

    // The numbers line: each term moves the pen by its width and its own gap.
    const int font = s.fonts[FONT_EDGE_20];
    const int ny = AddSaturate(y, 54);
    // Kept in 64 bits and saturated only when drawing, so a run of long terms cannot wrap it
    // round.
    int64_t pen = 172;
    TextBuffer<2100> text;
    // Prints whatever text holds, so every term must clear and refill the buffer first.
    auto put = [&](uint32_t colour, int after) {
        plat::DrawString(SaturateInt(pen), ny, text.View(), colour, font);
        pen += plat::GetStringWidth(text.View(), font) + after;
    };
    text.Clear().Append(Line(texts, kLineMp)).Append(u" :").AppendInt(spell.mpCost);
    put(kWhite, 20);
    text.Clear().Append(Line(texts, kLineRangeLabel)).Append(u" :");
    put(kWhite, 2);
    if (const int line = RangeLine(spell.range / 10); line != 0) {
        text.Clear().Append(Line(texts, line));
        put(kWhite, 0);
    }
    if (spell.range % 10 == 1 || spell.range % 10 == 2) {
        text.Clear().Append(Line(texts, spell.range % 10 == 1 ? kLineRangeSuffix1 : kLineRangeSuffix2));
        put(kWhite, 0);
    }
    // Added whether or not a range name or suffix was printed, so the next term keeps its
    // distance.
    pen += 24;
    // A bonus of 0 or of 10000 and more is not shown. The plus sign is written here, while a
    // negative number brings its own minus.
    if (spell.hitBonus > 0 && spell.hitBonus < 10000) {
        text.Clear().Append(Line(texts, kLineHit)).Append(u" :+").AppendInt(spell.hitBonus);
        put(kWhite, 24);
    } else if (spell.hitBonus < 0) {
        text.Clear().Append(Line(texts, kLineHit)).Append(u" :").AppendInt(spell.hitBonus);
        put(kWhite, 24);
    }
    text.Clear().Append(Line(texts, kLineActionValue)).Append(u" :").AppendInt(spell.actionValue);
    put(kWhite, 48);
    auto limit = [&](int before, int value, int after) {
        text.Clear().Append(Line(texts, before)).Append(u" ").AppendInt(value).Append(u" ").Append(Line(texts, after));
        put(kRed, 20);
    };
    // A limit of 1 or less is left out of the line.
    if (spell.spellCt >= 2) limit(kLineCtBefore, spell.spellCt, kLineCtAfter);
    if (spell.castTurnMultiple >= 2) limit(kLineCastBefore, spell.castTurnMultiple, kLineCastMultiple);
    if (spell.castTurnMin >= 2) limit(kLineCastBefore, spell.castTurnMin, kLineCastMin);
    // From 100 up a fixed phrase replaces the number; 1 to 99 prints the number, and 0 or less
    // prints nothing.
    if (spell.turnCost >= 100) {
        text.Clear().Append(Line(texts, kLineTurnFull));
        put(kRed, 0);
    } else if (spell.turnCost >= 1) {
        limit(kLineTurnBefore, spell.turnCost, kLineTurnAfter);
    }

    // Mode 0 adds the dark band and the description; a fade of 255 gives that band its full
    // strength.
    DrawSpellEffectText(160, AddSaturate(y, 80), 255, 0);
    ResetDrawState();
}
