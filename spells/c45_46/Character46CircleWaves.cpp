// Spell 925: a purple glow at the left edge and a thickening red line across the screen; a magic circle slides right
// and five waves of circles roll across; flashes with sweeping beams go off around the target's height, streams of
// red streaks and purple glow shoot in from the left, and a large flash bursts at the centre.
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Beams.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character46 {

namespace circles46 {

// Runs the spell as particles kept in spans of the spell's record slots: Run spawns into a span
// before it updates that span, so a new particle gets its first step in the frame it appears. Ends
// are exclusive, since each equals the next span's first slot; moving one bound means moving its
// neighbour. The slots below 1000 belong to the flash records laid out in kLook, and the sparks
// set there share the glow span. The class itself holds only references, so whatever lasts from
// frame to frame is in the spell.
constexpr int kDriftFirst = 3000, kDriftEnd = 4000, kTrailFirst = 4000, kTrailEnd = 5000, kSmokeFirst = 5000,
              kSmokeEnd = 6000, kBurstFirst = 6000, kBurstEnd = 8000, kGlowFirst = 8000, kGlowEnd = 10000;

// The flashes use image base 10; their smoke (6), burst (3) and sparks (0) come from the shared slots below it.
constexpr BeamLook kLook = {
    .flashFirst = 0,
    .flashEnd = 100,
    .beamFirst = 100,
    .beamEnd = 200,
    .afterFirst = 200,
    .afterEnd = 1000,
    .fogBlend = plat::kBlendAlpha,
    .fogFade = 20,
    .afterFade = 20,
    .beamGlows = true,
    .beamGlowOffset = -10,
    .bigRing = false,
    .smokeFirst = kSmokeFirst,
    .smokeEnd = kSmokeEnd,
    .smokeOffset = -4,
    .burstFirst = kBurstFirst,
    .burstEnd = kBurstEnd,
    .burstOffset = -7,
    .burstLastAge = 6,
    .burstRadiusDiv = 40,
    .burstLengthDiv = 200,
    .burstSpeedDiv = 4,
    .sparkGroups = 15,
    .sparksPerGroup = 9,
    .debrisGroups = 6,
    .debrisPerGroup = 4,
    .sparkFirst = kGlowFirst,
    .sparkEnd = kGlowEnd,
    .sparkOffset = -10,
    .smallSparks = 4,
    .largeSparks = 4,
};

// The five waves of circles: start frame and sliding frames.
constexpr int kWaves[5][2] = {{24, 24}, {36, 20}, {48, 16}, {60, 16}, {72, 16}};

// The slot numbers are fixed by the drawing code. The blurs at 0 and 30 are each followed by two
// spark images, the three-slot layout that glow particles use in the other spells here too, so a
// set has to move as a whole.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},   {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {3, "Content/img1/Spell/CLine02_PI.png"},
    {4, "Content/img1/Spell/CLine02_RE.png"},  {5, "Content/img1/Spell/Blur01_PI.png"},
    {6, "Content/img1/Spell/Slash01_OR.png"},  {10, "Content/img1/Spell/SRing01_OR.png"},
    {11, "Content/img1/Spell/Blur01_RE.png"},  {12, "Content/img1/Spell/Blur01_YE.png"},
    {13, "Content/img1/Spell/CLine01_YE.png"}, {14, "Content/img1/Spell/Fog01_RE.png"},
    {15, "Content/img1/Spell/Blur01_OR.png"},  {20, "Content/img1/Spell/CLine01_RE.png"},
    {30, "Content/img1/Spell/Blur01_PU.png"},  {31, "Content/img1/Spell/Spark01_PU.png"},
    {32, "Content/img1/Spell/Spark02_NA.png"}, {33, "Content/img1/Spell/MagicCircle02_PI.png"},
};

class CircleWaves {
public:
    // Needs s.system to be set, because it is dereferenced here to make sys_.
    explicit CircleWaves(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 100, 220);
        // Loading must come before the first s_.Image call, as the glow at the left edge already
        // uses slot 30 on frame 1.
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00925.ogg");
            LoadImageFiles(s_, kImages);
        }
        // The line fades while it thickens: the blend parameter runs from 680 at frame 12 to 0 at
        // frame 80, and over the same frames the vertical scale grows from 1.44 to 9.6.
        if (f >= 12) {
            SpellBlend(plat::kBlendAdd, 800 - 10 * f);
            sys_.DrawRotatedImageXY(960, 540, 20.0, 0.12 * static_cast<double>(f), 0.0, s_.Image(20), 1);
        }
        // From frame 90 the glow keeps the line's parameter, which is below 0 by then: it no longer shows.
        SpellBlend(plat::kBlendAdd, f <= 11 ? 22 * f : f <= 89 ? 920 - 10 * f : 800 - 10 * f);
        // The centre lies 480 px left of the screen, so just the right part of the glow reaches
        // into view. Its parameter climbs from 22 to 242 over frames 1 to 11, jumps to 800 at
        // frame 12 and is down to 30 at frame 89.
        sys_.DrawRotatedImage(-480, 540, 15.0, 0.0, s_.Image(30), 1, 0, 1);
        Circles(f);
        SpawnFlashes(f);
        UpdateFlashBeams(s_, kLook);
        Streams(f);
        // The number per frame grows by one every four frames, from 1 at frame 32 to 12 at frame
        // 77. That makes 288 in all, which fits the 1000 drift slots even if none were freed.
        if (f >= 32 && f <= 77)
            for (int64_t i = 0; i < (f - 32) / 4 + 1; ++i)
                SpawnGlow(s_, kDriftFirst, kDriftEnd,
                          {.x = -48000,
                           .y = int64_t{SpellRand(1080)} * 100,
                           .speed = 4000 + SpellRand(50000),
                           .speedDivisor = 110 + SpellRand(15),
                           .direction = SpellRandSigned(500),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(10000),
                           .scaleDivisor = 110 + SpellRand(10),
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 30});
        // C++ leaves the evaluation order of function arguments open, so rolling these in two
        // statements fixes the order in which the random numbers are used. One roll serves all
        // trail particles of the frame.
        const int speedDivisor = 125 + SpellRand(10);
        const int scaleDivisor = 110 + SpellRand(5);
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12,
                                scaleDivisor);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticlesAlpha(kDriftFirst, kDriftEnd, 50, 50);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The shake falls from 44 to 6 over frames 10 to 29, builds from 0 to 78 until frame 69,
        // then drops from 80 to 4 by frame 89. On other frames shakeRequest is left as it was.
        if (f >= 10 && f <= 29) sys_.shakeRequest = SaturateInt(2 * (32 - f));
        if (f >= 30 && f <= 69) sys_.shakeRequest = SaturateInt(2 * f - 60);
        if (f >= 70 && f <= 89) sys_.shakeRequest = SaturateInt(4 * (90 - f));
        s_.HitStop(frame, 14, 17, 67);
        s_.HitStop(frame, 73, 77, 50);
    }

private:
    // All circles share one angle, 8 degrees further each frame, which is a full turn in 45
    // frames. Drawing them a third as wide as high makes them look turned edge-on to the viewer.
    void Circles(int64_t f) {
        const double turn = Degrees(static_cast<double>(f) * 8);
        if (f >= 12) {
            // Reaches 0 at frame 36, just when the 24 frames of the slide that began at frame 12
            // are over.
            SpellBlend(plat::kBlendAdd, 360 - 10 * f);
            const double s = 2 + 0.12 * static_cast<double>(f - 12);
            const int t = SaturateInt(f - 12);
            sys_.DrawTransformedImage(720 + CGameSystem::Tween(480, 24, TWEEN_EASE_OUT, 4.0, t), 540, s / 3, s, turn,
                                      s_.Image(33));
        }
        for (const auto& w : kWaves) {
            if (f < w[0]) continue;
            // A wave is faded out 20 frames after its start, whatever its sliding time: the first,
            // from frame 24, is gone at frame 44 with four sliding frames left, and the last at
            // frame 92.
            SpellBlend(plat::kBlendAdd, 200 - 10 * (f - w[0]));
            const int t = SaturateInt(f - w[0]);
            sys_.DrawTransformedImage(CGameSystem::Tween(1920, w[1], TWEEN_EASE_OUT, 4.0, t) - 192, 540, 1.0, 3.0, turn,
                                      s_.Image(33));
        }
        // Puts the blend state back so that later drawing doesn't inherit the additive mode.
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnFlashes(int64_t f) {
        if (f == 8) SpawnFlash(s_, kLook, 60000, 30000, 15000, 36000, 3600, 10, 0);
        if (f == 12) SpawnFlash(s_, kLook, 96000, 54000, 0, 36000, 4800, 10, 1);
        if (f == 70) SpawnFlash(s_, kLook, 96000, 54000, SpellRandSigned(3000), 50000, 8000, 10, 1);
        // Gives nine flashes, at frames 42, 45 and so on to 66. They range over the full screen
        // width but stay within 240 px of the target's height.
        if (f >= 40 && f <= 66 && f % 3 == 0) {
            const int64_t x = 96000 + 100 * int64_t{SpellRandSigned(960)};
            const int64_t y = 100 * int64_t{s_.TargetCenterY()} + SpellRandSigned(24000);
            SpawnFlash(s_, kLook, SaturateInt(x), SaturateInt(y), SpellRandSigned(3000), 50000, 4000, 10, 1);
        }
    }

    // Streaks flying right from 480 px left of the screen, in bands about the middle of the screen.
    void Streams(int64_t f) {
        // Frames outside the three windows keep a count of 0 and spawn nothing. The count goes
        // from 3 at frame 20 to 7 at frame 53, then from 6 to 9 by frame 79, about 410 streaks in
        // all against 1000 slots. The band is a half-height in pixels: 192 at frame 8, 540 (the
        // whole screen) from frame 54.
        int64_t count = 0, band = 0;
        if (f >= 8 && f <= 11) count = 8, band = 24 * f;
        if (f >= 20 && f <= 53) count = f / 8 + 1, band = 12 * (f - 6);
        if (f >= 54 && f <= 79) count = f / 8, band = 540;
        for (int64_t i = 0; i < count; ++i) {
            const int64_t y = (540 + int64_t{SpellRandSigned(band)}) * 100;
            // Both the floor and the random part rise with the frame: 7600 plus up to 30400 at
            // frame 8, 21800 plus up to 87200 at frame 79.
            const int speed = SaturateInt(6000 + 200 * f + int64_t{SpellRand(800 * f + 24000)});
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, -48000, SaturateInt(y), speed, factor, 0, 0, 200, stretch,
                                  255, 20, 0, 5);
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace circles46

// The 100 matches the length Run gives DrawScreenDim; change the two together.
int AnimateCircleWaves(CSpell& spell, int frame) {
    return RunAnimation<circles46::CircleWaves>(spell, frame, 70, 100);
}

} // namespace character46
