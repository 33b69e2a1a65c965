// 825: character 41's image, turned a quarter turn, slides down towards the target row and then shoots upward while
// growing, over a widening ring, a spinning flattened circle and beams at the target row; four glowing rings orbit
// outward and upward shedding sparks, motes swirl out from the centre, columns of light and sparks rise from the
// bottom edge, and the screen flashes and shakes harder and harder. The rings are never freed and grow by 2 % a frame
// with a spin that speeds up as age^1.5: their records saturate, and the sparks they shed land far off screen.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character41Parts.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cmath>
#include <cstdint>

namespace character41 {

namespace rings41 {

// Spark fields (angles in whole degrees, scale in hundredths).
constexpr int kSparkHeading = 3, kSparkSpeed = 4, kSparkScale = 5, kSparkShrink = 6, kSparkTurn = 7, kSparkAlpha = 8;
// Ring fields (angles in tenths of a degree).
constexpr int kRadius = 3, kOrbit = 4, kSpin = 5, kRingScale = 6, kBrightness = 7;
// Mote fields (angles in tenths of a degree).
constexpr int kMoteOrbit = 3, kMoteRadius = 4, kMoteStep = 5, kMoteScale = 6, kMoteRise = 7;

// Each start but the last two is also the end of the range before it: sparks 1-199, rings 200-299,
// motes 300-999. Columns end at 1200 and glows at 10000.
constexpr int kSparks = 1, kRings = 200, kMotes = 300, kColumns = 1000, kGlows = 6000;

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Card02_BL.png"},
    {1, "Content/img1/Spell/CLight01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},
    {3, "Content/img1/Spell/SRing02_PH.png"},
    {4, "Content/img1/Spell/YinyangCircle01_BL.png"},
    {5, "Content/img1/Spell/Line02_BL.png"},
    {7, "Content/img1/Spell/Fragment01_BL.png"},
    {8, "Content/img1/Spell/Ball01_CY.png"},
    {9, "Content/img1/Spell/Line02_CY.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Spark01_OR.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
    {13, "Content/img1/Spell/Card01_RE.png"},
    {14, "Content/img1/Spell/Spark01_OR.png"},
    {16, "Content/img1/Spell/Mandara_41Vistra_01.png"},
};

// Pixels slid down by frame t, easing towards 400 over 44 frames. The image, the sparks around it
// and the rings' starting height all use this curve, so a change here moves them together.
int EaseDown(int t) {
    return CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, t);
}

// Positions hang on the target's base row and the fixed middle column 960. Frame 30 is the turning
// point: before it the image slides down and light gathers, from it on the circles open, the rings
// start and the image shoots up.
class OrbitingRings {
public:
    // Needs a spell whose system is set, and reads the base row once, so one object works with a
    // single row throughout.
    explicit OrbitingRings(CSpell& s) : s_(s), sys_(*s.system), b_(s.TargetBaseY()) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 88, 220);
        if (f == 1) LoadFiles(s_, "Content/se1/Spell/00825.ogg", kImages);
        Centre(f);
        Portrait(frame);
        // Three a frame come to at most 120 sparks, fewer than the range's 199 records.
        if (f <= 39)
            for (int i = 0; i < 3; ++i)
                SpawnSpark(frame);
        Sparks();
        // A single frame spawns all four rings, so a run that skips frame 30 has none.
        if (f == 30)
            for (int k = 0; k < 4; ++k)
                SpawnRing(k);
        Rings();
        // 36 frames of 10 make 360 motes for 700 records.
        if (f >= 30 && f <= 65)
            for (int i = 0; i < 10; ++i)
                SpawnMote(f);
        Motes();
        // Even frames only: 15 pairs of columns spread over the 1920-pixel width. Step 0 keeps
        // them at the bottom edge, where they just stretch and thin out.
        if (f >= 30 && f <= 59 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnPillar(s_, kColumns, 1200, int64_t{SpellRand(1920)} * 100, 0, 100, 100, 0);
        UpdatePillars(s_, kColumns, 1200, 9);
        // Integer division raises the count in steps: none up to frame 32, one from 33, two from
        // 38, up to seven from 63.
        if (f >= 28 && f <= 65)
            for (int64_t i = 0; i < (f - 28) / 5; ++i)
                SpawnRisingSparkAt(s_, kGlows, 10000, int64_t{SpellRand(1920)} * 100, 13, 3000, -100, kRisingSparkY,
                                   {.speed = 50000, .direction = 500, .scale = 4000});
        s_.UpdateGlowParticles(kGlows, 10000, 50, 33);
        if (f >= 30 && f <= 35) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(36 - 6 * (f - 30)));
        // Grows by 1 every three frames, from 0 at frame 30 to 16 at frame 78. Outside this window
        // the field is left as it is.
        if (f >= 30 && f <= 79) sys_.shakeRequest = static_cast<int>((f - 30) / 3);
        s_.HitStop(frame, 33, 38, 35);
    }

private:
    // One row drawn alone on a layer blended onto the screen.
    template <typename Draw> void OnLayer(int mode, int64_t param, Draw draw) {
        // The callback runs at once between Begin and End, so its captured locals are still alive.
        // It must return normally, or the layer stays open.
        sys_.BeginScreenBlend();
        SpellBlend(mode, param);
        draw();
        sys_.EndScreenBlend();
    }

    void Centre(int64_t f) {
        const double q = -angles::kQuarterTurn;
        if (f <= 29) {
            OnLayer(plat::kBlendAlpha, 12 * f, [&] { sys_.DrawRotatedImageXY(960, b_, 2, 2, q, s_.Image(5), 1); });
            SpellBlend(plat::kBlendAdd, 10 * f);
            sys_.DrawRotatedImageXY(960, b_ + 60, 1, 1.0 / 3, 0, s_.Image(2), 1);
            return;
        }
        // Sizes count from frame 30, but the spin and the blend values use the whole frame number;
        // 600 - 10f is therefore 300 when this phase starts and 0 at frame 60.
        const double t = static_cast<double>(f - 30);
        // Each width is drawn with a third of it as height, so the circles look laid flat. By
        // frame 60 the widths have gone from 12, 3 and 3.5 to 18, 3.45 and 4.1.
        const double wide = 12 + 0.2 * t, flat = 3 + 0.015 * t, inner = 3.5 + 0.02 * t;
        const double spin = Degrees(static_cast<double>(f) * 8);
        OnLayer(plat::kBlendAdd, 600 - 10 * f,
                [&] { sys_.DrawRotatedImageXY(960, b_ + 96, wide, wide / 3, 0, s_.Image(3), 1); });
        // The cap holds it at 200 up to frame 60; then it loses 5 a frame, so this circle outlasts
        // the others, whose values have reached 0 by then.
        OnLayer(plat::kBlendAlpha, CGameSystem::Min(200, SaturateInt(500 - 5 * f)),
                [&] { sys_.DrawTransformedImage(960, b_ + 96, flat, flat / 3, spin, s_.Image(4)); });
        // Starts at 240 and is the first of the layered rows to run out, at frame 54.
        OnLayer(plat::kBlendAlpha, 540 - 10 * f,
                [&] { sys_.DrawRotatedImageXY(960, b_ + 72, 2, 2.0 / 3, 0, s_.Image(4), 1); });
        OnLayer(plat::kBlendAlpha, 600 - 10 * f, [&] { sys_.DrawRotatedImageXY(960, b_, 2, 2, q, s_.Image(5), 1); });
        SpellBlend(plat::kBlendAdd, 600 - 10 * f);
        sys_.DrawRotatedImageXY(960, b_ + 60, 3, 1, 0, s_.Image(2), 1);
        // Slot 6 stays empty: this layer draws nothing.
        SpellBlend(plat::kBlendAdd, 1200 - 30 * f);
        sys_.DrawRotatedImage(960, b_, 1.2, spin, s_.Image(6), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 600 - 10 * f);
        sys_.DrawRotatedImageXY(960, b_ + 60, inner, inner / 3, 0, s_.Image(3), 1);
        SpellBlend(plat::kBlendNone, 0);
    }

    void Portrait(int frame) {
        if (frame < 1 || frame > 99) return;
        const int f = frame;
        const double q = -angles::kQuarterTurn;
        // 600 at frame 1, 320 at frame 29, 0 at frame 61: the image fades on one line through both
        // phases.
        SpellBlend(plat::kBlendAdd, 610 - 10 * f);
        if (f <= 29) {
            // Starts near 480 pixels above the base row. A finished slide of 400 would leave it 80
            // above, which is the height the upward phase starts from.
            const int y = b_ + EaseDown(f) - 480;
            sys_.DrawRotatedImageXY(960, y, 3, 1.5, q, s_.Image(10), 1);
            sys_.DrawRotatedImage(960, y, 0.66, q, s_.Image(16), 1, 0, 1);
        } else {
            // Quadratic climb: 50 pixels after 10 frames and 450 after 30, by which time the scale
            // has grown from 0.66 to 1.41.
            sys_.DrawRotatedImage(960, b_ - 80 - (f - 30) * (f - 30) / 2, 0.66 + 0.025 * (f - 30), q, s_.Image(16), 1,
                                  0, 1);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnSpark(int frame) {
        SpellInt* r = s_.SpawnRecord(kSparks, kRings);
        if (!r) return;
        // 840 to 1080 pixels, so 120 either side of the middle column.
        r[PARTICLE_X] = (1080 - int64_t{SpellRand(240)}) * 100;
        // From 40 pixels above the sliding image's centre to 200 below it. Sparks spawned after
        // frame 29 keep following the slide, so they stay behind when the image shoots up.
        r[PARTICLE_Y] = (int64_t{b_} + EaseDown(frame) - 280 - SpellRand(240)) * 100;
        r[kSparkHeading] = SpellRand(359);
        r[kSparkSpeed] = SpellRand(800);
        r[kSparkScale] = SpellRand(200) + 50;
        // Hundredths a frame: a starting scale of 50 passes below zero on the 11th update, one of
        // 250 on the 51st. This alone decides how long a spark lives, since its alpha stays at
        // 255.
        r[kSparkShrink] = -5;
        r[kSparkTurn] = SpellRand(359);
        r[kSparkAlpha] = 255;
    }

    void Sparks() {
        s_.ForEachLive(kSparks, kRings, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kSparkAlpha]);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kSparkScale]) / 100, Degrees(r[kSparkTurn]), s_.Image(1), 1, 0,
                                  1);
            r[PARTICLE_AGE] += 1;
            const double heading = Degrees(r[kSparkHeading]);
            r[PARTICLE_X] += PolarX(r[kSparkSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSparkSpeed], heading);
            // Drops a sixth of the speed each frame: 800, 666, 555. Sparks burst out and then
            // nearly stand still.
            r[kSparkSpeed] = r[kSparkSpeed] * 100 / 120;
            r[kSparkScale] += r[kSparkShrink];
            if (r[kSparkScale] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnRing(int k) {
        SpellInt* r = s_.SpawnRecord(kRings, kMotes);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = (int64_t{b_} + EaseDown(30) - 400) * 100;
        r[kRadius] = 30000;
        // Tenths of a degree: -75, 15, 105 and 195 for k = 0 to 3, a quarter turn apart.
        r[kOrbit] = 900 * k - 750;
        r[kSpin] = SpellRand(3599);
        r[kRingScale] = 500;
        // Loses 20 a frame, so it takes 52 updates to reach 0.
        r[kBrightness] = 1040;
    }

    void Rings() {
        s_.ForEachLive(kRings, kMotes, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Tenths(r[kOrbit]);
            // Taken before the record moves and kept for the whole step, so the sparks below start
            // where the ring was drawn. Only the y part is divided by 3, which flattens the orbit.
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], orbit);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], orbit) / 3;
            const int x = SpellPixels(px), y = SpellPixels(py);
            // A copy of the age before its increment; the halo's 300 - 20 x age reaches 0 at age
            // 15, the beam's 500 - 50 x age at age 10.
            const int64_t age = r[PARTICLE_AGE];
            // Slot 6 stays empty: the ring's own spinning image draws nothing.
            SpellBlend(plat::kBlendAdd, r[kBrightness]);
            sys_.DrawRotatedImage(x, y, static_cast<double>(r[kRingScale]) / 1000, Tenths(r[kSpin]), s_.Image(6), 1, 0,
                                  1);
            SpellBlend(plat::kBlendAdd, 300 - 20 * age);
            sys_.DrawRotatedImage(x, y, 2.5 + 0.1 * static_cast<double>(age), 0, s_.Image(3), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 500 - 50 * age);
            sys_.DrawRotatedImageXY(x, y, 3, 1, -angles::kQuarterTurn, s_.Image(5), 1);
            sys_.DrawRotatedImageXY(x, y, 3, 1, -angles::kQuarterTurn, s_.Image(5), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            const double now = static_cast<double>(r[PARTICLE_AGE]);
            r[PARTICLE_Y] -= 200;
            r[kRadius] = ScaleDiv(r[kRadius], 102, 100);
            // Tenths of a degree, from the new age: 10^1.08 gives 12, or 1.2 degrees, and at age
            // 50 it is 68, or 6.8 degrees.
            r[kOrbit] += TruncSaturate(std::pow(now, 1.08));
            // Widened to 64 bits before the 12 is added, so a saturated power can't overflow the
            // sum. At age 10 the step is 31 + 12 = 43, or 4.3 degrees.
            r[kSpin] += int64_t{TruncSaturate(std::pow(now, 1.5))} + 12;
            r[kRingScale] = ScaleDiv(r[kRingScale], 102, 100);
            r[kBrightness] -= 20;
            // The age passes 2 once in a ring's life, so this burst of 25 glows happens once per
            // ring.
            if (r[PARTICLE_AGE] == 2)
                for (int i = 0; i < 25; ++i)
                    glowlooks::SpawnColumnGlow(s_, kGlows, 10000, px, py, 10);
            // Uses the scale and brightness just updated, unlike the position: a ring's first
            // update passes 10 x 510 = 5100 and 1020.
            for (int i = 0; i < 3; ++i)
                glowlooks::SpawnHaloGlow(s_, kGlows, 10000, px, py, 10 * r[kRingScale], r[kBrightness].Get(), 10);
        });
    }

    void SpawnMote(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kMotes, kColumns);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.ScreenCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{b_} * 100;
        r[kMoteOrbit] = SpellRand(3599);
        // The swirl opens with time: 30 to 390 pixels for motes of frame 30, 380 to 740 for those
        // of frame 65.
        r[kMoteRadius] = SpellRand(36000) + 1000 * (f - 30) + 3000;
        // 1 to 4.3 degrees a frame, always in the same direction.
        r[kMoteStep] = SpellRand(33) + 10;
        r[kMoteScale] = SpellRand(4000) + 400;
        r[kMoteRise] = -120 - SpellRand(240);
    }

    void Motes() {
        s_.ForEachLive(kMotes, kColumns, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Tenths(r[kMoteOrbit]);
            const int64_t radius = r[kMoteRadius];
            const int x = SpellPixels(r[PARTICLE_X] + PolarX(radius, orbit));
            // The sine is divided by 3 before truncation, giving a flat ellipse around a centre
            // that rises with the mote.
            const int y =
                SpellPixels(r[PARTICLE_Y] + TruncSaturate(std::sin(orbit) * static_cast<double>(radius) / 3.0));
            const double scale = static_cast<double>(r[kMoteScale]) / 1000;
            // 8 degrees for each frame of age, so motes of the same age share an angle.
            const double turn = Degrees(r[PARTICLE_AGE]) * 8;
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(1), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 0);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kMoteRise];
            r[kMoteOrbit] += r[kMoteStep];
            r[kMoteRadius] = ScaleDiv(r[kMoteRadius], 102, 100);
            // Loses about a tenth and 5 more each frame: 400 becomes 363 - 5 = 358. Starting sizes
            // of 400 to 4400 fall below 10 and free the record after roughly 20 to 44 frames.
            r[kMoteScale] = int64_t{ScaleDiv(r[kMoteScale], 100, 110)} - 5;
            if (r[kMoteScale] < 10) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // The target's base row in whole pixels; it is multiplied by 100 wherever it goes into a
    // record.
    int b_;
};

} // namespace rings41

// 88 is also the length Run gives to DrawScreenDim; the two are separate literals.
int AnimateOrbitingRings(CSpell& spell, int frame) {
    return RunAnimation<rings41::OrbitingRings>(spell, frame, 32, 88);
}

} // namespace character41
