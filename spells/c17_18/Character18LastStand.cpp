// Spell 379's animation: the burst of a fallen member's last stand.
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character18 {

namespace character18laststand {

using character17::SoundCue;

// Three glow ranges overlap here by design. Ring lights and rain spawn inside 6000 to 9999, so the
// single glow update in Run covers them. Both start at 7000, which leaves the first thousand
// records to the glows shed by the trails.
constexpr int kOrbitFirst = 500, kOrbitEnd = 1000;
constexpr int kLineFirst = 1000, kLineEnd = 1500;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kOrbitGlowFirst = 7000, kOrbitGlowEnd = 8000;
constexpr int kRainFirst = 7000;
constexpr LightRing kOrbits = {.first = kOrbitFirst,
                               .end = kOrbitEnd,
                               .glowFirst = kOrbitGlowFirst,
                               .glowEnd = kOrbitGlowEnd,
                               .image = 30,
                               .glowImage = 10,
                               .rises = false};

constexpr SpellFile kImages[] = {
    {0, "Yinyang04_CY.png"}, {1, "Blur01_CY.png"},         {2, "Ball01_YE.png"},   {3, "Fog01_CY.png"},
    {4, "CLine01_CY.png"},   {10, "Blur01_CY.png"},        {11, "Spark01_YE.png"}, {12, "Spark02_WH.png"},
    {20, "Gear01_CY.png"},   {21, "MagicCircle03_CY.png"}, {22, "Ring02_CY.png"},  {30, "CLight01_YE.png"},
    {31, "Blur01_CY.png"},   {40, "CLine01_CY.png"},
};
constexpr SpellFile kSounds[] = {{0, "hl001.ogg"}, {1, "00021_1.ogg"}, {2, "00021_2.ogg"}, {3, "00026_4.ogg"}};
constexpr SoundCue kCues[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}};
constexpr character17::FileTable kFiles = Files(kImages, kSounds, kCues);

// Run draws the ground glow, then lets Orbits and Lines spawn and advance their own records. Both
// also shed glows, which Run updates last so that those made on this frame are included. Unlike
// fixed-point animations, it takes its centre from the screen and its ground line from the
// target's base.
class LastStand {
public:
    explicit LastStand(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 54, 220);
        character17::LoadAndPlay(s_, kFiles, f);
        const int cx = s_.ScreenCenterX();
        const int base = s_.TargetBaseY();
        // The wide glow rises to 108 on frame 9, is 120 on frame 10 and fades to 0 on frame 30.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * t : 180 - 6 * t);
        s_.system->DrawRotatedImage(cx, base + 40, 6.0, 0, s_.Image(1), 1, 0, 1);
        // The smaller, stronger glow peaks at 255 on frame 10 and lasts until frame 52, outliving
        // the wide one.
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * t : 315 - 6 * t);
        s_.system->DrawRotatedImage(cx, base, 4.0, 0, s_.Image(1), 1, 0, 1);
        Orbits(f, cx, base);
        Lines(f, cx);
        if (f <= 35)
            for (int i = 0; i < 5; ++i)
                SpawnRisingSpark(s_, kRainFirst, kGlowEnd, 10);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 20);
        // The shake holds at 8, and 32 - f takes over at exactly 8 on frame 24, so it eases to 1
        // on frame 31 without a jump.
        s_.system->shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? 32 - f : 0;
        s_.HitStop(f, 12, 16, 35);
    }

private:
    void Orbits(int f, int cx, int base) {
        // Integer division adds one light every three frames: 3 on frame 1, 4 on frame 3 and 13 on
        // frame 30. They start 80 pixels above the base line.
        if (f >= 1 && f <= 30)
            for (int i = 0; i < f / 3 + 3; ++i)
                SpawnRingLight(s_, kOrbits, int64_t{cx} * 100, (int64_t{base} - 80) * 100, f);
        UpdateRingLights(s_, kOrbits, f, 32);
    }

    // Trails shoot up from y 1350, and both their spread and speed grow with the frame. On frame 8
    // they start within 400 pixels of the centre, on frame 28 within 1400.
    void Lines(int f, int cx) {
        using namespace trail;
        const int64_t t = f;
        if (f >= 8 && f <= 28)
            for (int i = 0; i < 8; ++i) {
                // Drawn one by one, in the order the numbers are listed.
                const int64_t x = (int64_t{cx} + SpellRandSigned(50 * t)) * 100;
                const int speed = SaturateInt(200 * t + 6000 + SpellRand(800 * t + 24000));
                const int factor = 100 + SpellRand(4);
                const int direction = -9000 + SpellRandSigned(200);
                const int step = SpellRandSigned(90);
                const int stretch = 100 + SpellRand(300);
                s_.SpawnTrailParticle(kLineFirst, kLineEnd, SaturateInt(x), 135000, speed, factor, direction, step, 200,
                                      stretch, 255, 40, 10, 5);
            }
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t size = r[kSize];
            // With size 200 and stretch 250 the image is drawn at 200 * 250 / 20000 = 2.5 by 200 /
            // 200 = 1.
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            s_.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                          // One division: its length scale is size x stretch / 20000.
                                          static_cast<double>(MulSaturate64(size, r[kStretch])) / 20000,
                                          static_cast<double>(size) / 200, Hundredths(r[kRotation]),
                                          s_.Image(r[kImage]), 1);
            // Members in braces are evaluated in the order written, so the random numbers are
            // drawn in a fixed sequence; plain function arguments would not promise that. The glow
            // is spawned before the trail moves, within 2 pixels of where it was just drawn.
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = 100 + SpellRand(r[kSpeed]),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SaturateInt(r[kDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(MulSaturate64(size, 12)),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = r[kChildImage].Get()});
            r[PARTICLE_AGE] += 1;
            const double direction = Hundredths(r[kDirection]);
            // The move uses this frame's speed and direction; both change only afterwards. A
            // factor of 103 turns a speed of 10000 into 10300 for the next frame.
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kRotation] += r[kRotationStep];
            // The lower limit is 1620 pixels and not the screen's edge, because trails start at
            // 1350 and would otherwise be freed on their first frame.
            if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
};

} // namespace character18laststand

// The 54 matches the number Run gives to DrawScreenDim.
int AnimateLastStand(CSpell& spell, int frame) {
    return RunAnimation<character18laststand::LastStand>(spell, frame, 12, 54);
}

} // namespace character18
