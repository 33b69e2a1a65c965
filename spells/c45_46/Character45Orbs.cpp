// Spells 904 and 909: two flat magic circles turn round the target while orbs spiral in from far outside toward
// points near it, shedding sparks, with streaks converging on their centres; each orb ends in a ring of 24 shards.
// 909 runs longer, sends a second pair of orbs, and adds a mandala sliding onto the target and light trails.
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Parts.h"
#include "spells/c45_46/Character45Streaks.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character45 {

namespace orbs45 {

// Orb fields.
constexpr int kCentreX = 1, kCentreY = 2, kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kHeadScale = 7,
              kHeadScaleFactor = 8, kImageBase = 9, kHeadAlpha = 10;
// Shard fields.
constexpr int kScaleX = 5, kScaleXFactor = 6, kScaleY = 7, kScaleYFactor = 8, kRotation = 9, kRotationStep = 10,
              kImage = 11;

// 909's differences from 904.
struct OrbVariant {
    // The frames AnimateOrbSpiral passes to RunAnimation; `end` is also the length given to the
    // screen dim.
    int hit, end;
    int circlePivot;    // frame the large circles start fading
    int secondOrbFrame; // frame of the second orb
    int radiusFactor;   // of the first two orbs
    // In hundredths of the image size: base 1200 starts an orb's head at 12 times the image or
    // more, and spread 600 bounds the random extra.
    int headScaleBase, headScaleSpread;
    int burstAge;  // an orb bursts (and stops drawing) at this age
    int streakAge; // it makes streaks while its age is below this
};
// Index 0 is 904 and index 1 is 909. The constructor and AnimateOrbSpiral both index with
// `strong`, so the order must stay.
constexpr OrbVariant kVariants[2] = {{.hit = 40,
                                      .end = 75,
                                      .circlePivot = 40,
                                      .secondOrbFrame = 12,
                                      .radiusFactor = 90,
                                      .headScaleBase = 1200,
                                      .headScaleSpread = 600,
                                      .burstAge = 40,
                                      .streakAge = 24},
                                     {.hit = 72,
                                      .end = 100,
                                      .circlePivot = 30,
                                      .secondOrbFrame = 10,
                                      .radiusFactor = 88,
                                      .headScaleBase = 900,
                                      .headScaleSpread = 300,
                                      .burstAge = 30,
                                      .streakAge = 20}};

// Draws and advances one frame per Run. What lasts between frames sits in the spell's records,
// split by range: orbs 0-99, streaks 100-199, shards 200-499, trails 1000-1499, glows from 6000.
// The ranges must not overlap, since each pass treats whatever it finds in its range as its own
// kind. Positions and radii are in hundredths of a pixel, angles in hundredths of a degree.
class OrbSpiral {
public:
    // Dereferences `s.system` at once, so the spell needs its system before this is built.
    OrbSpiral(CSpell& s, bool strong) : s_(s), sys_(*s.system), strong_(strong), v_(kVariants[strong ? 1 : 0]) {}

    void Run(int frame) {
        const int64_t f = frame;
        frame_ = f;
        // Drawn before everything else, so the circles, orbs and glows lie over the dimming.
        s_.DrawScreenDim(frame, v_.end, 210);
        // Images and sound are loaded on frame 1 alone, so an animation has to begin there.
        if (f == 1) Load();
        // Read again on every frame for the circles and the mandala. An orb copies its centre when
        // it spawns and does not follow the target afterwards.
        tcx_ = s_.TargetCenterX();
        tcy_ = s_.TargetCenterY();
        Circles(f);
        if (strong_) Mandala(f);
        // The two orbs take records 0 and 1, hence the green and the pink image set.
        if (f == 1 || f == v_.secondOrbFrame) SpawnOrb(240, v_.radiusFactor, v_.headScaleBase, v_.headScaleSpread, 0);
        if (strong_ && f == 40)
            for (int k = 0; k < 2; ++k)
                SpawnOrb(16, 85, 1200, 600, 2);
        // Orbs must come before the two passes below: it creates the streaks and, on a burst, the
        // shards, which are then drawn on the same frame.
        Orbs();
        UpdateStreaks(s_, 100, 200, -1);
        Shards();
        if (strong_) Trails(f);
        // Comes after the passes that shed glows, so new glows are handled on the frame they
        // appear.
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        // A second, faint mandala laid over the glows while it slides: alpha is 0 at frame 30 and
        // 78 at frame 69.
        if (strong_ && f >= 30 && f <= 69) MandalaDraw(2 * f - 60, 1.5);
        if (!strong_) {
            // Assigned on every frame, so the shake falls back to 0 by itself. It runs from 20
            // down to 9 over frames 40-51, then restarts at 20 on frame 52 and reaches 1 on frame
            // 71.
            sys_.shakeRequest = f >= 40 && f <= 51 ? SaturateInt(60 - f) : f >= 52 && f <= 71 ? SaturateInt(72 - f) : 0;
            s_.HitStop(frame, 12, 18, 35);
            s_.HitStop(frame, 54, 58, 50);
        } else {
            // Three shakes, each starting at 20: frames 30-39 (down to 11), 40-59 (down to 1) and
            // 70-89 (down to 1). Frames 60-69 are still.
            sys_.shakeRequest = f >= 30 && f <= 39   ? SaturateInt(50 - f)
                                : f >= 40 && f <= 59 ? SaturateInt(60 - f)
                                : f >= 70 && f <= 89 ? SaturateInt(90 - f)
                                                     : 0;
            s_.HitStop(frame, 42, 48, 35);
            s_.HitStop(frame, 72, 76, 50);
        }
    }

private:
    // Fills two image sets with the same layout, green from slot 0 and pink from slot 50, so an
    // orb needs just its base number. Within a set, +0 to +3 are the orb and its circles, +10 the
    // image given to its glows, +20 its streaks and +30 its shards. Shards relies on the distance
    // of 20 between the shard and glow slots.
    void Load() {
        s_.LoadSoundAt(0, strong_ ? "Content/se1/Spell/00909.ogg" : "Content/se1/Spell/00904.ogg");
        for (int set = 0; set < 2; ++set) {
            const int b = 50 * set;
            const bool green = set == 0;
            s_.LoadImageAt(b + 0, green ? "Content/img1/Spell/Ball02_GR.png" : "Content/img1/Spell/Ball02_PI.png");
            s_.LoadImageAt(b + 1, green ? "Content/img1/Spell/Blur01_GR.png" : "Content/img1/Spell/Blur01_PI.png");
            s_.LoadImageAt(b + 2, green ? "Content/img1/Spell/MagicCircle03_GR.png"
                                        : "Content/img1/Spell/MagicCircle03_PI.png");
            s_.LoadImageAt(b + 3, green ? "Content/img1/Spell/MagicCircle02_GR.png"
                                        : "Content/img1/Spell/MagicCircle02_PI.png");
            s_.LoadImageAt(b + 10, green ? "Content/img1/Spell/Blur01_GR.png" : "Content/img1/Spell/Blur01_PI.png");
            s_.LoadImageAt(b + 11, green ? "Content/img1/Spell/Spark01_OL.png" : "Content/img1/Spell/Spark01_PI.png");
            s_.LoadImageAt(b + 12, "Content/img1/Spell/Spark02_WH.png");
            s_.LoadImageAt(b + 20, green ? "Content/img1/Spell/CLine01_GR.png" : "Content/img1/Spell/CLine01_PI.png");
            s_.LoadImageAt(b + 30, green ? "Content/img1/Spell/CLine01C_GR.png" : "Content/img1/Spell/CLine01C_PI.png");
        }
        if (!strong_) return;
        // Slot 90 is the mandala; 91 and 92 must stay neighbours, because Trails picks between
        // them by adding a random 0 or 1.
        s_.LoadImageAt(90, "Content/img1/Spell/Mandara_45Morvain_01_SP1.png");
        s_.LoadImageAt(91, "Content/img1/Spell/CLine01_GR.png");
        s_.LoadImageAt(92, "Content/img1/Spell/CLine01_PI.png");
    }

    void Circles(int64_t f) {
        const int frame = SaturateInt(f);
        const double angle = Degrees(static_cast<double>(f) * 8);
        sys_.BeginScreenBlend();
        // The alpha climbs by 10 a frame, is set to 300 at the pivot and falls by 10. It reaches 0
        // at frame 70 for 904 (pivot 40) and at frame 60 for 909 (pivot 30).
        SpellBlend(plat::kBlendAdd, f < v_.circlePivot ? f * 10 : 300 - (f - v_.circlePivot) * 10);
        const double a = CGameSystem::TweenReal(2.66, 30, TWEEN_EASE_OUT, 3.0, frame);
        // A height of one third of the width makes the circle look as if it lies on the ground.
        // The pink one below is larger and turns the other way.
        sys_.DrawTransformedImage(tcx_, tcy_, a, a / 3, angle, s_.Image(2));
        const double b = CGameSystem::TweenReal(3.33, 40, TWEEN_EASE_OUT, 3.0, frame);
        sys_.DrawTransformedImage(tcx_, tcy_, b, b / 3, -angle, s_.Image(52));
        sys_.EndScreenBlend();
    }

    void MandalaDraw(int64_t alpha, double scale) {
        BlendAlpha(alpha);
        // Starts 480 pixels above the target at frame 30 and arrives 40 frames later, at frame 70,
        // when Mandala adds the large flare.
        const int y = tcy_ - 480 + CGameSystem::Tween(480, 40, TWEEN_EASE_OUT, 3.0, SaturateInt(frame_ - 30));
        DrawRotated(s_, tcx_, y, scale, 0.0, 90);
    }

    // 909: the mandala sliding onto the target, its flare, and the sparks rising round it.
    void Mandala(int64_t f) {
        if (f < 30) return;
        // Rises by 15 a frame to 585 at frame 69, then restarts at 250 and drops by 12, passing
        // below 0 at frame 91.
        const int64_t alpha = f <= 69 ? (f - 30) * 15 : 250 - (f - 70) * 12;
        MandalaDraw(alpha, 1.5);
        // The same image at six times the size, sharing the fading alpha: the flare on arrival.
        if (f >= 70) MandalaDraw(alpha, 9.0);
        if (f > 84) return;
        for (int k = 0; k < 2; ++k)
            glowlooks::SpawnPortraitGlow(s_, 6000, 10000, int64_t{tcx_} * 100,
                                         int64_t{tcy_} * 100 - 48000 +
                                             CGameSystem::Tween(48000, 40, TWEEN_EASE_OUT, 3.0, SaturateInt(f)),
                                         10, 1, 50);
    }

    // `baseShift` 2 gives the second pair of 909 (records 2 and 3) the green and pink sets again.
    void SpawnOrb(int spread, int radiusFactor, int headBase, int headSpread, int baseShift) {
        // SpawnRecord stores the index of the record it took here; the image set below is derived
        // from it.
        int i = -1;
        SpellInt* r = s_.SpawnRecord(0, 100, SPELL_PARTICLE_INTS, &i);
        // Without a record the orb is left out, and so are its streaks and shards.
        if (!r) return;
        r[kCentreX] = (int64_t{tcx_} + SpellRandSigned(spread)) * 100;
        r[kCentreY] = (int64_t{tcy_} + SpellRandSigned(spread)) * 100;
        // Starts 1600 pixels out plus a random part, so the head comes from beyond the target's
        // surroundings.
        r[kRadius] = (int64_t{SpellRand(1600)} + 1600) * 100;
        // Percent kept per frame: at 90, a radius of 160000 becomes 144000, then 129600.
        r[kRadiusFactor] = radiusFactor;
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRand(600) + 600;
        r[kHeadScale] = SpellRand(headSpread) + headBase;
        r[kHeadScaleFactor] = 90;
        // Record 0 gives base 0 and record 1 gives 50; with a shift of 2, records 2 and 3 give 0
        // and 50 again. This holds because burst orbs keep their records: were they freed, the
        // second pair could land in record 0 and get base -100.
        r[kImageBase] = 50 * (i - baseShift);
        r[kHeadAlpha] = 0;
    }

    // For each unburst orb, draws the head on its spiral and the circles at its centre, then
    // advances the record and sheds glows and streaks.
    void Orbs() {
        const int frame = SaturateInt(frame_);
        const double spin = Degrees(static_cast<double>(frame_) * 8);
        // Timed by the spell's frame, not the orb's age: growth runs from frame 15 to 45. The
        // second pair of 909, spawned at frame 40, therefore shows its circles almost full size.
        auto tween = [&](double v) { return CGameSystem::TweenReal(v, 30, TWEEN_EASE_OUT, 3.0, frame - 15); };
        for (int i = 0; i < 100; ++i) {
            SpellInt* r = s_.Particle(i);
            // An orb stays at burstAge after bursting, so it is skipped here while still holding
            // its record.
            if (r[PARTICLE_AGE] < 1 || r[PARTICLE_AGE] >= v_.burstAge) continue;
            const int64_t base = r[kImageBase];
            const double a = Hundredths(r[kAngle]);
            // Taken before the step below, so the glows appear where the head was drawn.
            const int64_t hx = r[kCentreX] + PolarX(r[kRadius], a), hy = r[kCentreY] + PolarY(r[kRadius], a);
            SpellBlend(plat::kBlendAdd, r[kHeadAlpha]);
            sys_.DrawRotatedImage(SpellPixels(hx), SpellPixels(hy), static_cast<double>(r[kHeadScale]) / 100.0, 0.0,
                                  s_.Image(base), 1, 0, 1);
            const int cx = SpellPixels(r[kCentreX]), cy = SpellPixels(r[kCentreY]);
            // Not above 0 until age 16, where it is 20; the circles stay hidden while the head is
            // still far out.
            SpellBlend(plat::kBlendAdd, r[PARTICLE_AGE] * 20 - 300);
            sys_.DrawRotatedImage(cx, cy, tween(1.0), spin, s_.Image(base), 1, 0, 1);
            sys_.DrawRotatedImage(cx, cy, tween(5.0), spin, s_.Image(base + 1), 1, 0, 1);
            sys_.DrawRotatedImage(cx, cy, tween(1.0), spin, s_.Image(base + 2), 1, 0, 1);
            sys_.DrawTransformedImage(cx, cy, tween(1.2), tween(1.2) / 3, spin, s_.Image(base + 3));
            ++r[PARTICLE_AGE];
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAngle] += r[kAngleStep];
            r[kHeadScale] = ScaleDiv(r[kHeadScale], r[kHeadScaleFactor], 100);
            r[kHeadAlpha] += 12;
            // Half of the already reduced radius. It sets the scatter and speed of the glows, and
            // their size also follows the radius, so the sparks tighten as the head closes in: a
            // radius of 144000 scatters them up to 720 pixels.
            const int64_t half = r[kRadius] / 2;
            for (int k = 0; k < 12; ++k)
                SpawnGlow(s_, 6000, 10000,
                          {.x = hx + SpellRandSigned(half),
                           .y = hy + SpellRandSigned(half),
                           .speed = SaturateInt(SpellRand(half) + int64_t{100}),
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = SpellRandSigned(35999),
                           .directionStep = SpellRandSigned(240),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(r[kRadius] / 5) + int64_t{100}),
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = r[kHeadAlpha].Get(),
                           .alphaStep = 0,
                           .image = SaturateInt(base + 10)});
            // Tested after the age has gone up; streaks stop well before the burst, 16 steps
            // earlier in 904 and 10 in 909.
            if (r[PARTICLE_AGE] < v_.streakAge)
                for (int k = 0; k < 5; ++k)
                    MakeStreak(s_, 100, 200, r[kCentreX], r[kCentreY], SaturateInt(base + 20), 160000);
            // Equality right after the increment fires once per orb, since the check at the top of
            // the loop skips it from then on.
            if (r[PARTICLE_AGE] == v_.burstAge) Burst(r);
        }
    }

    // Sets 24 shards on a circle of 120 pixels round the orb's centre, as two interleaved dozens
    // that lean opposite ways.
    void Burst(const SpellInt* orb) {
        for (int j = 0; j < 24; ++j) {
            SpellInt* r = s_.SpawnRecord(200, 500);
            // Ends the loop: the rest of the ring is dropped when no record is to be had.
            if (!r) return;
            // The integer division shifts the second dozen by 10 degrees: j = 0 stands at 0
            // degrees, j = 1 at 30, j = 12 at 370, which is 10.
            const double theta = Hundredths(3000 * j + 1000 * (j / 12));
            r[PARTICLE_X] = orb[kCentreX] + PolarX(12000, theta);
            r[PARTICLE_Y] = orb[kCentreY] + PolarY(12000, theta);
            r[kScaleX] = 1500;
            r[kScaleXFactor] = 115;
            // Thousandths: a shard begins 1.5 wide and 66 high, then gains 15 percent in width and
            // loses a third of its height per frame, collapsing into a thin line.
            r[kScaleY] = 66000;
            r[kScaleYFactor] = 66;
            // The first dozen points 10 degrees ahead of its place, the second 20 degrees behind:
            // j = 12 stands at 370 degrees and points to 350.
            r[kRotation] = j < 12 ? 3000 * j + 1000 : 3000 * j - 1000;
            r[kRotationStep] = 0;
            r[kImage] = orb[kImageBase] + 30;
        }
    }

    void Shards() {
        s_.ForEachLive(200, 500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double rot = Hundredths(r[kRotation]);
            const int image = s_.Image(r[kImage]);
            const int64_t age = r[PARTICLE_AGE];
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(r[kScaleX]) / 1000.0,
                                    static_cast<double>(r[kScaleY]) / 1000.0, rot, image, 1);
            // A fixed thin line over the shard, fading by 10 per step to 0 at age 30.
            SpellBlend(plat::kBlendAdd, 300 - age * 10);
            sys_.DrawRotatedImageXY(x, y, 10.0, 0.066, rot, image, 1);
            // Shard slot minus 20 is the glow slot of the same set: 30 gives 10, 80 gives 60.
            const int glowImage = SaturateInt(r[kImage] - 20);
            for (int k = 0; k < 3; ++k) {
                // Two of the three sparks fly almost straight along the shard; the third is
                // larger, slower and strays up to 24 degrees.
                const bool wide = k == 2;
                SpawnGlow(s_, 6000, 10000,
                          {.x = r[PARTICLE_X] + SpellRandSigned(1600),
                           .y = r[PARTICLE_Y] + SpellRandSigned(1600),
                           .speed = SpellRand(wide ? 6000 : 12000) + 100,
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = SaturateInt(r[kRotation] + SpellRandSigned(wide ? 2400 : 100)),
                           .directionStep = wide ? SpellRandSigned(120) : 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(wide ? 2400 : 400) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = SaturateInt(wide ? 800 - 60 * age : 600 - 30 * age),
                           .alphaStep = 0,
                           .image = glowImage});
            }
            ++r[PARTICLE_AGE];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            // The extra 5 ends the shard. A percentage alone never takes the height below 0, so
            // the record would not be freed. From 66000 it goes to 43555, then 28741, and is
            // negative at the 21st step.
            r[kScaleY] = int64_t{ScaleDiv(r[kScaleY], r[kScaleYFactor], 100)} - 5;
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
    }

    // 909: light trails from below the screen, one a frame from frame 30 and three to four from frame 70.
    void Trails(int64_t f) {
        // Integer division sets the number: 1 at frames 30-39, 2 at 40, 3 at 70-79 and 4 at 80.
        if ((f >= 30 && f <= 40) || (f >= 70 && f <= 80))
            for (int64_t k = 0; k < f / 20; ++k)
                SpawnTrail(s_, 1000, 1500,
                           {.x = (int64_t{tcx_} + SpellRandSigned(800)) * 100,
                            .y = 135000,
                            .speed = SpellRand(24000) + 24000,
                            .factor = SpellRand(4) + 100,
                            .direction = SpellRandSigned(200) - 9000,
                            .directionStep = SpellRandSigned(90),
                            .sizeDivisor = 200,
                            .stretch = SpellRand(300) + 100,
                            .alpha = 255,
                            .image = 91 + SpellRand(1),
                            .childImage = 40,
                            .tripleChance = 5});
        // Runs outside the spawn frames too, so trails already launched finish their flight. Image
        // 91 sheds green glows, 92 pink ones.
        s_.ForEachLive(1000, 1500, SPELL_PARTICLE_INTS,
                       [&](SpellInt* r) { RiseStreak(s_, r, 6000, r[trail::kImage] == 91 ? 10 : 60, 10, true); });
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool strong_;
    OrbVariant v_;
    // Set at the start of Run for the helpers that take no frame argument.
    int64_t frame_ = 0;
    int tcx_ = 0, tcy_ = 0;
};

} // namespace orbs45

int AnimateOrbSpiral(CSpell& spell, int frame, bool strong) {
    // Picks the row OrbSpiral will pick, so the hit and end frames match what is drawn: 40 and 75
    // for 904, 72 and 100 for 909.
    const orbs45::OrbVariant& v = orbs45::kVariants[strong ? 1 : 0];
    return RunAnimation<orbs45::OrbSpiral>(spell, frame, v.hit, v.end, strong);
}

} // namespace character45
