// The falling card of character 1's spells 22, 23 and 24: one timeline, a table of numbers per spell.
//
// The work area: sparkle records of 10 ints 1-199 (shed by the card) and 200-299 (the burst at frame 30); trail
// records 7000-7999 (spell 24) and glows 8000-9999 of 20 ints; the card's width factor and flip phase in two ints.
#include "spells/c01_02/Character1.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character1::card {

constexpr int kSparkleFirst = 1, kSparkleEnd = 200;
constexpr int kBurstFirst = 200, kBurstEnd = 300;
constexpr int kSparkInts = 10;
constexpr int kTrailFirst = 7000, kTrailEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kTrailImage = 22;
// The card's width factor in thousandths (-1000..1000; negative mirrors it) and its flip phase (0 narrowing,
// 1 widening).
constexpr int kWidthIndex = 99999, kPhaseIndex = 99998;
constexpr int kHitFrame = 30;
constexpr int kCardLastFrame = 99;

// A sparkle or burst spark: moves along its direction, slowing, and shrinks until its scale falls below 0.
namespace spark {
constexpr int kDirection = 3; // whole degrees
constexpr int kSpeed = 4;     // 1/100 pixel per frame
constexpr int kScale = 5;     // 1/100
constexpr int kScaleStep = 6;
constexpr int kRotation = 7; // whole degrees
constexpr int kAlpha = 8;
constexpr int kSpeedDivisor = 9; // burst sparks only
} // namespace spark

struct Cue {
    int frame, sound;
};

// What one spell of the family changes.
struct Style {
    int endFrame;
    const char* images[13];   // slots 0..12 (null: the slot stays empty)
    const char* trailImage;   // slot 22: the rising trail's streak (null: no trail)
    const char* sounds[5];    // slots 0..4
    Cue cues[6];              // in playing order; frame 0 ends the list
    int sparkleScaleRange;    // random 0..n, plus 33
    int burstScaleRange;      // random 0..n, plus 50
    int glowALast, glowBLast; // the glow emitters run from frame 28 to these frames,
    int glowCountBase;        // count base - f particles per frame each
    int hitStopMs;
};

constexpr Style kStyles[] = {
    // Spell 22: blue card, magenta glow.
    {.endFrame = 60,
     .images = {"Card02_BL", "CLight01_BL", "Blur01_PH", "SRing02_PH", "YinyangCircle01_BL", "Line02_BL",
                "Yinyang01_BL", nullptr, nullptr, nullptr, "Blur01_BL", "Spark01_CY", "Spark02_WH"},
     .trailImage = nullptr,
     .sounds = {"00022.ogg", "00021_2.ogg"},
     .cues = {{.frame = 1, .sound = 0}, {.frame = 1, .sound = 1}},
     .sparkleScaleRange = 166,
     .burstScaleRange = 250,
     .glowALast = 35,
     .glowBLast = 37,
     .glowCountBase = 38,
     .hitStopMs = 35},
    // Spell 23: cyan card, green lights.
    {.endFrame = 60,
     .images = {"Card02_CY", "CLight01_GR", "Blur01_CY", "SRing02_CY", "YinyangCircle01_GR", "Line02_CY",
                "Yinyang01_CY", nullptr, nullptr, nullptr, "Blur01_GR", "Spark01_OL", "Spark02_WH"},
     .trailImage = nullptr,
     .sounds = {"00023.ogg", "00021_2.ogg"},
     .cues = {{.frame = 1, .sound = 0}, {.frame = 1, .sound = 1}},
     .sparkleScaleRange = 100,
     .burstScaleRange = 150,
     .glowALast = 35,
     .glowBLast = 37,
     .glowCountBase = 38,
     .hitStopMs = 35},
    // Spell 24: red card, orange glow, a trail rising from below the screen.
    {.endFrame = 64,
     .images = {"Card02_RE", "CLight01_RE", "Blur01_OR", "SRing02_OR", "YinyangCircle01_RE", "Line02_OR",
                "Yinyang01_OR", nullptr, nullptr, nullptr, "Blur01_RE", "Spark01_OR", "Spark02_WH"},
     .trailImage = "CLine01_YE",
     .sounds = {"00022.ogg", "00023.ogg", "00021_2.ogg", "00021_1.ogg", "00023_1.ogg"},
     .cues = {{.frame = 1, .sound = 0},
              {.frame = 1, .sound = 2},
              {.frame = 1, .sound = 3},
              {.frame = 6, .sound = 1},
              {.frame = 15, .sound = 2},
              {.frame = 30, .sound = 4}},
     .sparkleScaleRange = 100,
     .burstScaleRange = 150,
     .glowALast = 39,
     .glowBLast = 39,
     .glowCountBase = 40,
     .hitStopMs = 50},
};

int R(int64_t n) {
    return plat::Rand(SaturateInt(n));
}
int RS(int64_t n) {
    return CGameSystem::RandomSigned(SaturateInt(n));
}

class Card {
public:
    Card(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    void Run(int f) {
        s_.DrawScreenDim(f, st_.endFrame, 220);
        if (f == 1) {
            Load();
            s_.particles[kWidthIndex] = 1000;
            s_.particles[kPhaseIndex] = 0;
        }
        for (const Cue& cue : st_.cues)
            if (cue.frame != 0 && cue.frame == f) s_.PlaySound(cue.sound);
        Sigil(f);
        if (f >= 1 && f <= kCardLastFrame) DrawCard(f);
        if (f >= 1 && f <= 39) SpawnSparkle(f);
        s_.ForEachLive(kSparkleFirst, kSparkleEnd, kSparkInts, [&](SpellInt* r) { DrawSpark(r, false); });
        if (f == kHitFrame)
            for (int i = 0; i < 30; ++i)
                SpawnBurstSpark(f);
        s_.ForEachLive(kBurstFirst, kBurstEnd, kSparkInts, [&](SpellInt* r) { DrawSpark(r, true); });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (st_.trailImage && f >= 28 && f <= 35)
            for (int i = 0; i < 6; ++i)
                SpawnTrail(f);
        if (f >= 28 && f <= st_.glowALast)
            for (int i = 0; i < st_.glowCountBase - f; ++i)
                RisingGlow();
        if (f >= 28 && f <= st_.glowBLast)
            for (int i = 0; i < st_.glowCountBase - f; ++i)
                BurstGlow();
        if (st_.trailImage) {
            const int scaleDivisor = 110 + R(5);
            const int speedDivisor = 125 + R(10);
            s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12,
                                    scaleDivisor);
        }
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 320 - 8 * f);
        if (f >= 30 && f <= 37) sys_.shakeRequest = 38 - f;
        s_.HitStop(f, 32, 35, st_.hitStopMs);
    }

private:
    void Load() {
        LoadImagesBySlot(s_, st_.images);
        LoadImageFiles(s_, {{kTrailImage, st_.trailImage}}, kSpellImageStems);
        LoadSoundsBySlot(s_, st_.sounds);
    }

    int Tx() const { return s_.TargetCenterX(); }
    int Ty() const { return s_.TargetCenterY(); }
    // The card's centre: 374 px above the target on frame 1, easing down onto it by frame 44.
    int CardY(int f) const { return Ty() + CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, f) - 400; }

    void InScreenBlend(int64_t alpha, int dy, double sx, double sy, double angle, int image) {
        sys_.BeginScreenBlend();
        BlendAlpha(alpha);
        DrawRotatedXY(s_, Tx(), Ty() + dy, sx, sy, angle, image);
        sys_.EndScreenBlend();
    }

    // The line turned a quarter turn and a flat glow fade in; from the impact the circle, line, glows and the slowly
    // widening ring fade out (nothing is left to draw from frame 60, so the layers and their screen blends stop).
    void Sigil(int f) {
        const int64_t t = f;
        if (f <= 29) {
            InScreenBlend(12 * t, 0, 2.0, 2.0, -angles::kQuarterTurn, 5);
            BlendAdd(10 * t);
            sys_.DrawRotatedImageXY(Tx(), Ty() + 60, 1.0, 1.0 / 3, 0, s_.Image(2), 1);
        } else if (f < 60) {
            InScreenBlend(540 - 10 * t, 72, 2.0, 2.0 / 3, 0, 4);
            InScreenBlend(600 - 10 * t, 0, 2.0, 2.0, -angles::kQuarterTurn, 5);
            BlendAdd(600 - 10 * t);
            sys_.DrawRotatedImageXY(Tx(), Ty() + 60, 3.0, 1.0, 0, s_.Image(2), 1);
            BlendAdd(1200 - 30 * t);
            sys_.DrawRotatedImage(Tx(), Ty(), 1.2, 0, s_.Image(6), 1, 0, 1);
            BlendAdd(600 - 10 * t);
            const double ring = 3.5 + 0.02 * (f - 30);
            sys_.DrawRotatedImageXY(Tx(), Ty() + 60, ring, ring / 3, 0, s_.Image(3), 1);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // The glow behind the card, then (from the impact) the card alpha-blended, then additively; its width swings
    // between +1 and -1 times its size, faster at first.
    void DrawCard(int f) {
        const int64_t g = f < 30 ? 15 * f : 600 - 10 * f;
        const int y = CardY(f);
        const double width = static_cast<double>(s_.particles[kWidthIndex]) / 1000.0;
        BlendAdd(g);
        sys_.DrawRotatedImageXY(Tx(), y, 1.0, 1.0, 0, s_.Image(2), 1);
        if (f >= 30) {
            BlendAlpha(248 - 4 * f);
            sys_.DrawTransformedImage(Tx(), y, width, 1.0, 0, s_.Image(0));
        }
        BlendAdd(g);
        sys_.DrawTransformedImage(Tx(), y, width, 1.0, 0, s_.Image(0));
        plat::SetDrawBlendMode(plat::kBlendNone, 255);

        const int d = f < 40 ? (40 - f) * (40 - f) + 30 : 30;
        SpellInt& w = s_.particles[kWidthIndex];
        SpellInt& phase = s_.particles[kPhaseIndex];
        if (phase == 0) {
            w -= d;
            if (w < -1000) {
                phase = 1;
                w = -2000 - int64_t{w};
            }
        } else {
            w += d;
            if (w > 1000) {
                phase = 0;
                w = 2000 - int64_t{w};
            }
        }
    }

    void SpawnSparkle(int f) {
        SpellInt* r = s_.SpawnRecord(kSparkleFirst, kSparkleEnd, kSparkInts);
        if (!r) return;
        using namespace spark;
        r[PARTICLE_X] = (int64_t{Tx()} + 50 - R(100)) * 100;
        r[PARTICLE_Y] = (int64_t{CardY(f)} + 50 - R(100)) * 100;
        r[kDirection] = R(359);
        r[kSpeed] = R(800);
        r[kScale] = R(st_.sparkleScaleRange) + 33;
        r[kScaleStep] = -5;
        r[kRotation] = R(359);
        r[kAlpha] = 255;
    }

    void SpawnBurstSpark(int f) {
        SpellInt* r = s_.SpawnRecord(kBurstFirst, kBurstEnd, kSparkInts);
        if (!r) return;
        using namespace spark;
        r[PARTICLE_X] = int64_t{Tx()} * 100;
        r[PARTICLE_Y] = (int64_t{CardY(f)} + 20) * 100;
        r[kDirection] = R(359);
        r[kSpeed] = R(3000) + 1200;
        r[kScale] = R(st_.burstScaleRange) + 50;
        r[kScaleStep] = -5;
        r[kRotation] = R(359);
        r[kAlpha] = 255;
        r[kSpeedDivisor] = R(10) + 115;
    }

    // Sparkles slow by a fifth each frame; burst sparks by their own divisor, and also shrink by 2 percent.
    void DrawSpark(SpellInt* r, bool burst) {
        using namespace spark;
        BlendAdd(r[kAlpha]);
        sys_.DrawRotatedImage(SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                              static_cast<double>(r[kScale]) / 100.0, Degrees(r[kRotation]), s_.Image(1), 1, 0, 1);
        ++r[PARTICLE_AGE];
        const double direction = Degrees(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        if (burst) {
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kScale] = ScaleDiv(r[kScale], 100, 102);
        } else {
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 120);
        }
        r[kScale] += r[kScaleStep];
        if (r[kScale] < 0) r[PARTICLE_AGE] = 0;
    }

    // 270 px below the screen's bottom edge under the target, flying straight up and speeding up.
    void SpawnTrail(int f) {
        const int64_t t = f;
        const int x = SaturateInt((int64_t{Tx()} + RS(40 * (t - 28))) * 100);
        const int speed = R(800 * t + 8000) + SaturateInt(200 * t + 2000);
        const int factor = R(4) + 100;
        const int stretch = R(300) + 100;
        s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, x, 135000, speed, factor, -9000, 0, 200, stretch, 255,
                              kTrailImage, 10, 5);
    }

    // Steeply up (-90 degrees within 5), drawn with the card itself as the halo.
    void RisingGlow() {
        const int x = SaturateInt(int64_t{Tx()} * 100 + int64_t{RS(96)} * 100);
        const int y = SaturateInt(int64_t{Ty()} * 100 + RS(12000));
        const int speed = R(32000) + 4000;
        const int speedDivisor = R(15) + 110;
        const int direction = RS(500) - 9000;
        const int directionStep = RS(100);
        const int rotation = R(35999);
        const int rotationStep = R(400) + 100;
        const int scale = R(1200) + 100;
        const int scaleDivisor = R(10) + 110;
        s_.SpawnParticle(kGlowFirst, kGlowEnd, x, y, speed, speedDivisor, direction, directionStep, rotation,
                         rotationStep, scale, scaleDivisor, 2000, -100, 0);
    }

    // Out of the target's centre in every direction.
    void BurstGlow() {
        const int speed = R(8800) + 100;
        const int speedDivisor = R(10) + 115;
        const int direction = RS(35999);
        const int directionStep = RS(100);
        const int rotation = R(35999);
        const int rotationStep = R(400) + 100;
        const int scale = R(4800) + 100;
        const int scaleDivisor = R(10) + 115;
        s_.SpawnParticle(kGlowFirst, kGlowEnd, SaturateInt(int64_t{Tx()} * 100), SaturateInt(int64_t{Ty()} * 100),
                         speed, speedDivisor, direction, directionStep, rotation, rotationStep, scale, scaleDivisor,
                         3000, -100, 10);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

} // namespace character1::card

namespace character1 {

int AnimateCard(CSpell& spell, int frame, CardSpell which) {
    const card::Style& style = card::kStyles[static_cast<int>(which)];
    spell.endFrame = style.endFrame;
    spell.hitFrame = card::kHitFrame;
    if (spell.system) card::Card(spell, style).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character1
