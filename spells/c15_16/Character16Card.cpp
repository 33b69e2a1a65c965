// Spells 326 to 329: a spinning card sinks 400 pixels onto the target's base line, shedding flakes; from frame 30
// ground rings and a flat yin-yang circle open beneath it, light pillars grow up from below the screen, mantras and
// sparks rise over its whole width, and the screen flashes and shakes. 328 and 329 add a second, larger disc and two
// growing magic circles, start their mantras earlier and shake harder. 326 and 328 burn red, 327 and 329 blue.
//
// Records of 20 ints: 1-199 flakes, 200-399 pillars, 400-499 mantras, 6000-9999 glows; the card's width (1/1000,
// negative when mirrored) and turn (0 narrowing, 1 widening) in ints 99999 and 99998.
#include "spells/c15_16/Character16.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/rising/Mantras.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <iterator>

namespace character16 {

namespace card16 {

using namespace mantras;

// In each pair the first record belongs to the pool and the end does not. The pools must stay
// apart, because each kind reads the ints of a record in its own way.
constexpr int kFlakeFirst = 1, kFlakeEnd = 200;
constexpr int kPillarFirst = 200, kPillarEnd = 400;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// These are plain int indices, not record numbers. With 20 ints to a record they are the last two
// ints of record 4999 (4999 x 20 = 99980), which lies between the mantras and the glows, so no
// pool of this spell touches them.
constexpr int kWidthIndex = 99999, kTurnIndex = 99998;
// The middle of the 1920-pixel screen. The card and everything under it stand here whatever the
// target's own x is; only the heights follow the target.
constexpr int kX = 960;

// A flake: flies off the card along its direction, slowing and shrinking.
namespace flake {
// Whole degrees, unlike the hundredths that the records of spells 321 and 322 use.
constexpr int kDirection = 3; // degrees
// In 1/100 pixel per frame, like the position.
constexpr int kSpeed = 4;
constexpr int kScale = 5; // 1/100
constexpr int kScaleStep = 6;
constexpr int kAngle = 7; // degrees
// Stays at its starting 255; a flake disappears by shrinking, not by fading.
constexpr int kAlpha = 8;
} // namespace flake

// A light pillar: stands on the bottom edge, lengthening and thinning out.
namespace pillar {
constexpr int kStep = 3; // vertical
// Scale in 1/1000 along the image's own x axis. The image is drawn a quarter turn round, so this
// is the height on the screen, and kWidth is the horizontal size.
constexpr int kLength = 4;
constexpr int kWidth = 5;
constexpr int kAlpha = 6;
// Percent applied to the length on each frame; above 100 it lengthens.
constexpr int kGrowth = 7;
} // namespace pillar

struct Style {
    bool red;        // the red set (326, 328), else the blue one
    bool grand;      // 328 and 329: the second disc, the magic circles, earlier mantras, harder shake
    // Null for the red spells, whose branch in LoadFiles does not read it.
    const char* ice; // sound 4 of the blue spells
    int haloAlpha;   // of the glows
};
// Indexed by the value of CardSpell, so the rows must stay in the order of that enum, 326 to 329.
constexpr Style kStyles[] = {
    {.red = true, .grand = false, .ice = nullptr, .haloAlpha = 33},
    {.red = false, .grand = false, .ice = "Content/se1/Spell/ice005.ogg", .haloAlpha = 50},
    {.red = true, .grand = true, .ice = nullptr, .haloAlpha = 33},
    {.red = false, .grand = true, .ice = "Content/se1/Spell/ice001.mp3", .haloAlpha = 33},
};

constexpr SpellFile kRedImages[] = {
    {0, "Content/img1/Spell/Card02_OR.png"},          {1, "Content/img1/Spell/CLight01_RE.png"},
    {2, "Content/img1/Spell/Blur01_OR.png"},          {3, "Content/img1/Spell/SRing02_OR.png"},
    {4, "Content/img1/Spell/YinyangCircle01_RE.png"}, {5, "Content/img1/Spell/Line02_RE.png"},
    {6, "Content/img1/Spell/Yinyang01_RE.png"},       {9, "Content/img1/Spell/Line02_OR.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},         {11, "Content/img1/Spell/Spark01_YE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},        {13, "Content/img1/Spell/Mantra01_RE.png"},
    {14, "Content/img1/Spell/Yinyang04_RE2.png"},     {15, "Content/img1/Spell/MagicCircle04_RE.png"},
};
// Slot for slot the counterpart of the red table. LoadFiles picks one of the two with a
// conditional expression and builds a span from it, which compiles only while both arrays have the
// same length.
constexpr SpellFile kBlueImages[] = {
    {0, "Content/img1/Spell/Card02_BL.png"},          {1, "Content/img1/Spell/CLight01_BL.png"},
    {2, "Content/img1/Spell/Blur01_CY.png"},          {3, "Content/img1/Spell/SRing02_CY.png"},
    {4, "Content/img1/Spell/YinyangCircle01_BL.png"}, {5, "Content/img1/Spell/Line02_BL.png"},
    {6, "Content/img1/Spell/Yinyang01_BL.png"},       {9, "Content/img1/Spell/Line02_CY.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},         {11, "Content/img1/Spell/Spark01_CY.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},        {13, "Content/img1/Spell/Mantra01_BL.png"},
    {14, "Content/img1/Spell/Yinyang04_BL2.png"},     {15, "Content/img1/Spell/MagicCircle04_BL.png"},
};
// LoadFiles cuts this many entries off the end for 326 and 327, so slots 14 and 15 have to remain
// the last two in both tables.
constexpr int kGrandImages = 2; // the last two of a table: 328 and 329 only
constexpr SpellFile kCommonSounds[] = {
    {0, "Content/se1/Spell/00027.ogg"},
    {1, "Content/se1/Spell/00026_1.ogg"},
    {2, "Content/se1/Spell/00021_1.ogg"},
    {3, "Content/se1/Spell/00012.ogg"},
};
constexpr SpellFile kFireSounds[] = {{4, "Content/se1/Spell/fire003.mp3"}, {5, "Content/se1/Spell/fire001_1.ogg"}};
constexpr SpellFile kGrandSounds[] = {{10, "Content/se1/Spell/magic002_1.mp3"},
                                      {11, "Content/se1/Spell/buff004_1.mp3"}};
constexpr Mantras kMantras{.first = 400,
                           .end = 500,
                           .image = 13,
                           .glowFirst = kGlowFirst,
                           .glowEnd = kGlowEnd,
                           .glowImage = 10,
                           .sparksWhenFreed = false};

// Draws one frame of the card spells. What lasts from frame to frame sits in the spell's particle
// ints: the flakes, pillars, mantras and glows, and the card's width and turn. The card's height
// and the blend strengths of the layers are recomputed from the frame number.
class Card {
public:
    Card(CSpell& spell, CardSpell which)
        : s_(spell), sys_(*spell.system), st_(kStyles[static_cast<int>(which)]), b_(spell.TargetBaseY()) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 84, 220);
        if (f == 1) {
            LoadFiles();
            // Full width, about to narrow. Both values must be in place before Layers runs further
            // down, as it reads them on this same frame.
            s_.particles[kWidthIndex] = 1000;
            s_.particles[kTurnIndex] = 0;
        }
        if (f == 1) s_.PlaySound(2);
        // One list of slots for the four spells. Slot 5 is loaded for the red ones only, 10 and 11
        // for 328 and 329 only.
        if (f == 30)
            for (int slot : {0, 1, 3, 4, 5, 10, 11})
                s_.PlaySound(slot);
        // The card's height: it starts 400 pixels above the base line and eases down over 44
        // frames, so it is still sinking when the ground opens on frame 30.
        const int64_t c = b_ - 400 + CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3, f);
        Layers(f, c);
        // One flake a frame makes 39 in all, far fewer than the 199 records. It starts at the
        // card's current height c, so c has to be computed first.
        if (f >= 1 && f <= 39) SpawnFlake(c);
        s_.ForEachLive(kFlakeFirst, kFlakeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Flake(r); });
        // Ends the additive blend the flakes have left set.
        BlendNone();
        // The even frames from 30 to 58 are 15, so 30 pillars are made.
        if (f >= 30 && f <= 58 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnPillar();
        s_.ForEachLive(kPillarFirst, kPillarEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Pillar(r); });
        // The grand spells get a mantra on 24, 27 and so on to 48, nine in all; the others on 30,
        // 35, 40, 45 and 50, five in all.
        const bool mantraFrame = st_.grand ? f >= 24 && f <= 48 && f % 3 == 0 : f >= 30 && f <= 50 && f % 5 == 0;
        if (mantraFrame) SpawnMantra(s_, kMantras, kX, s_.TargetCenterY(), false);
        UpdateMantras(s_, kMantras);
        // The count grows through integer division: none up to frame 32, one a frame from 33,
        // eight on frame 69.
        if (f >= 28 && f <= 69)
            for (int i = 0; i < (f - 28) / 5; ++i)
                SpawnRisingSpark(s_, kGlowFirst, kGlowEnd, 10);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, st_.haloAlpha, 33);
        // Falls from 36 on frame 30 to 6 on frame 35; frame 36 would give 0.
        if (f >= 30 && f <= 35) FlashWhite(s_, 216 - 6 * int64_t{f});
        // The shake builds up to 19 on frame 69 for the grand spells and 13 for the others. The
        // next line takes over at 20 or 10 and lets it die down to 2 or 1 on frame 79.
        if (f >= 30 && f <= 69) SetShake(s_, st_.grand ? (f - 30) / 2 : (f - 30) / 3);
        if (f >= 70 && f <= 79) SetShake(s_, st_.grand ? 2 * (80 - f) : 80 - f);
        s_.HitStop(f, 33, 38, 35);
    }

private:
    void LoadFiles() {
        const std::span<const SpellFile> images(st_.red ? kRedImages : kBlueImages);
        // Both tables hold 14 entries, so 326 and 327 load the first 12.
        LoadSpellFiles(s_, images.first(images.size() - (st_.grand ? 0 : kGrandImages)), kCommonSounds, kFullPaths,
                       kFullPaths);
        if (st_.red)
            LoadSoundFiles(s_, kFireSounds);
        else
            s_.LoadSoundAt(4, st_.ice);
        if (st_.grand) LoadSoundFiles(s_, kGrandSounds);
    }

    // A draw inside a screen-blend pass.
    template <typename D> void Pass(D&& drawIt) {
        // Keeps begin and end paired. The callable runs at once, so the lambdas may capture locals
        // by reference, and a return inside one still reaches the closing call.
        sys_.BeginScreenBlend();
        drawIt();
        sys_.EndScreenBlend();
    }

    // Draws from back to front: first the ground under the card, then the card itself at height c.
    // Before frame 30 the ground is just a beam and a glow that brighten; from 30 on the rings and
    // circles replace them and fade. It also advances the card's spin, so it must run exactly once
    // per frame.
    void Layers(int f, int64_t c) {
        const int64_t t = int64_t{f} - 30, ff = f, b = b_;
        // Turns an image that lies along the x axis upright.
        const double up = -angles::kQuarterTurn;
        if (f <= 29) {
            Pass([&] {
                BlendAlpha(12 * ff);
                DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(b), 2, 2, up, 5);
            });
            BlendAdd(10 * ff);
            DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(b + 60), 1, 1.0 / 3, 0, 2);
        } else {
            Pass([&] {
                // The fades written as 600 - 10 x frame start at 300 on frame 30 and reach 0 on
                // frame 60. The glow thus carries on from the 290 it had on frame 29.
                BlendAdd(600 - 10 * ff);
                const double s = 12 + 0.2 * static_cast<double>(t);
                DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(b + 96), s, s / 3, 0, 3);
            });
            Pass([&] {
                // The cap holds the circle at 200 through frame 56; from 57 the falling term is
                // smaller (198) and takes it down to 0 on frame 90.
                BlendAlpha(std::min<int64_t>(200, 540 - 6 * ff));
                const double s = 3 + 0.015 * static_cast<double>(t);
                DrawTransformed(s_, SaturateInt(kX), SaturateInt(b + 96), s, s / 3, Degrees(8.0 * f), 4);
            });
            Pass([&] {
                BlendAlpha(540 - 10 * ff);
                DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(b + 72), 2, 2.0 / 3, 0, 4);
            });
            Pass([&] {
                BlendAlpha(600 - 10 * ff);
                DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(b), 2, 2, up, 5);
            });
            if (st_.grand) {
                BlendAdd(480 - 8 * ff);
                DrawTransformed(s_, SaturateInt(kX), SaturateInt(b + 120), 6, 2, Degrees(-6.0 * f), 14);
            }
            BlendAdd(600 - 10 * ff);
            DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(b + 60), 3, 1, 0, 2);
            // The quickest fade of the set, from 300 on frame 30 to 0 on frame 40.
            BlendAdd(1200 - 30 * ff);
            DrawRotated(s_, SaturateInt(kX), SaturateInt(b), 1.2, Degrees(8.0 * f), 6);
            BlendAdd(600 - 10 * ff);
            const double s = 3.5 + 0.02 * static_cast<double>(t);
            DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(b + 60), s, s / 3, 0, 3);
            BlendNone();
            if (st_.grand) {
                BlendAdd(450 - 5 * ff);
                // The ease comes on top of the slow linear growth, so the circle opens gently and
                // then ever faster. The second circle does the same on a larger scale and turns
                // the other way.
                const double ease6 = CGameSystem::TweenReal(6, 60, TWEEN_EASE_IN, 2, SaturateInt(t));
                const double s13 = 3 + 0.02 * static_cast<double>(t) + ease6;
                DrawTransformed(s_, SaturateInt(kX), SaturateInt(b + 60), s13, s13 / 3, Degrees(8.0 * f), 15);
                const double ease8 = CGameSystem::TweenReal(8, 60, TWEEN_EASE_IN, 2, SaturateInt(t));
                const double s14 = 4.5 + 0.03 * static_cast<double>(t) + ease8;
                DrawTransformed(s_, SaturateInt(kX), SaturateInt(b + 60), s14, s14 / 3, Degrees(-8.0 * f), 15);
                BlendNone();
            }
        }
        // From frame 100 the card is neither drawn nor turned any further.
        if (f > 99) return;
        // A reference into the spell's ints, because SwingCardWidth below writes the new width
        // back through it.
        SpellInt& w = s_.particles[kWidthIndex];
        const double width = static_cast<double>(w) / 1000;
        const int64_t g = f < 30 ? 15 * ff : 600 - 10 * ff;
        BlendAdd(g);
        DrawRotatedXY(s_, SaturateInt(kX), SaturateInt(c), 1, 1, 0, 2);
        // From the impact on the card is drawn twice: an alpha-blended copy gives it body beneath
        // the additive one. It starts at 255 on frame 30.
        if (f >= 30) {
            BlendAlpha(495 - 8 * ff);
            DrawTransformed(s_, SaturateInt(kX), SaturateInt(c), width, 1, 0, 0);
        }
        BlendAdd(g);
        DrawTransformed(s_, SaturateInt(kX), SaturateInt(c), width, 1, 0, 0);
        BlendNone();
        // The card spins fast and settles: the step is 39 x 39 + 30 = 1551 on frame 1, 130 on
        // frame 30, and 30 from frame 40 on.
        const int step = f < 40 ? (40 - f) * (40 - f) + 30 : 30;
        // Comes after the draws, so the new width shows on the next frame.
        SwingCardWidth(w, s_.particles[kTurnIndex], step);
    }

    void SpawnFlake(int64_t c) {
        SpellInt* r = s_.SpawnRecord(kFlakeFirst, kFlakeEnd);
        if (!r) return;
        using namespace flake;
        // Spread around x = 960 by about 50 pixels to either side and stored in 1/100 pixel.
        r[PARTICLE_X] = (1010 - int64_t{SpellRand(100)}) * 100;
        r[PARTICLE_Y] = (c + 50 - SpellRand(100)) * 100;
        r[kDirection] = SpellRand(359);
        r[kSpeed] = SpellRand(800);
        r[kScale] = 33 + SpellRand(100);
        r[kScaleStep] = -5;
        r[kAngle] = SpellRand(359);
        r[kAlpha] = 255;
    }

    // Draws first and moves afterwards, so a flake is seen once at the spot where it was made.
    void Flake(SpellInt* r) {
        using namespace flake;
        BlendAdd(r[kAlpha]);
        DrawRotated(s_, SaturateInt(PixelsOf(r[PARTICLE_X])), SaturateInt(PixelsOf(r[PARTICLE_Y])), r[kScale] / 100.0,
                    Degrees(r[kAngle]), 1);
        ++r[PARTICLE_AGE];
        const double heading = Degrees(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        // Loses a sixth of its speed per frame: 600 becomes 500.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, 120);
        r[kScale] += r[kScaleStep];
        // An age of 0 frees the record. The scale drops by 5 a frame, so a flake that starts at 33
        // goes on its seventh update, at -2.
        if (r[kScale] < 0) r[PARTICLE_AGE] = 0;
    }

    void SpawnPillar() {
        SpellInt* r = s_.SpawnRecord(kPillarFirst, kPillarEnd);
        if (!r) return;
        using namespace pillar;
        r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
        // 1188 pixels, 108 below the lower edge of a 1080-pixel screen, which hides the foot of
        // the pillar.
        r[PARTICLE_Y] = 118800;
        // With a step of 0 the pillar stays where it is; the movement seen is its growth alone.
        r[kStep] = 0;
        r[kLength] = 120 + SpellRand(360);
        r[kWidth] = 120 + SpellRand(240);
        r[kAlpha] = 100 + SpellRand(100);
        r[kGrowth] = 115 + SpellRand(15);
    }

    void Pillar(SpellInt* r) {
        using namespace pillar;
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(s_, SaturateInt(PixelsOf(r[PARTICLE_X])), SaturateInt(PixelsOf(r[PARTICLE_Y])),
                      r[kLength] / 1000.0, r[kWidth] / 1000.0, -angles::kQuarterTurn, 9);
        BlendNone();
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kStep];
        // With a growth of 115 a length of 200 becomes 230.
        r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
        // The subtraction is what ends a pillar: scaling alone would never take the width below 0,
        // and the test on the next line would not free the record. A width of 210 becomes 200 - 4
        // = 196; the narrowest start, 120, lasts about 17 updates.
        r[kWidth] = ScaleDiv(r[kWidth], 100, 105) - int64_t{4};
        if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
    // The target's base line in pixels, read once per object and kept in 64 bits so that offsets
    // can be added before clamping.
    int64_t b_;
};

} // namespace card16

// The hit frame is 32, two frames after the ground opens, and the end frame 84 is the one given to
// the screen dim.
int AnimateCard(CSpell& spell, int frame, CardSpell which) {
    return RunAnimation<card16::Card>(spell, frame, 32, 84, which);
}

} // namespace character16
