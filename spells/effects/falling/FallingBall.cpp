/*
 * Draws one frame of an attack in which a ball drops towards the target and bursts on frame 20,
 * with a Style choosing images, counts, strengths and optional layers. Animate builds a Timeline
 * that lasts for that call alone, so particles survive between frames only in the spell's records.
 * The particle layers spawn records during a span of frames, then draw and advance the live ones,
 * where an age of 0 means free. Animate therefore expects one call per frame in rising order,
 * starting with frame 1, which loads the images and sounds. Layers drawn later lie on top.
 */
#include "spells/effects/falling/FallingBall.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cmath>
#include <string>

namespace fallingball {

namespace fallingball_records {
// Range bounds count records, not ints, so the bounds of the 20-int shards cannot be compared
// directly with those of the 10-int streaks and fog. A range must be spawned and walked with the
// same record length.
constexpr int kShort = 10;
constexpr int kSparkFirst = 100, kSparkEnd = 500;
constexpr int kSmokeFirst = 1000, kSmokeEnd = 1100;
constexpr int kStreakFirst = 1200, kStreakEnd = 1300;
constexpr int kFogFirst = 1300, kFogEnd = 1400;
constexpr int kShardFirst = 1250, kShardEnd = 1500;

// A line burst, 10 ints.
namespace line {
constexpr int kRadius = 3, kWidth = 4, kLength = 5, kAngle = 6, kShrink = 7, kAlpha = 8, kSpeed = 9;
}
// A crescent, 10 ints.
namespace crescent {
constexpr int kSize = 5, kAngle = 6;
}
// A spark or shard (20 ints) and an orb (10 ints) share the first fields, a drifting spark's 3 to 10.
namespace spark {
// An orb's ten ints end at field 9, so kDirectionStep, kImage and kAlpha fit only in the 20-int
// records, and of those only shards fill kImage and kAlpha.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10, kImage = 11, kAlpha = 12;
}
// Smoke and fog, 10 ints.
namespace drift {
// Here kDirection is in whole degrees, while kRotation, like the spark angles, is in tenths of a
// degree.
constexpr int kDirection = 3, kSpeed = 4, kSize = 5, kRotation = 6, kAlpha = 7, kRotationStep = 8;
}
// A streak, 10 ints.
namespace streak {
constexpr int kSpeed = 3, kWidth = 4, kLength = 5, kAlpha = 6;
}
} // namespace fallingball_records

using namespace fallingball_records;

namespace {
int R(int64_t n) {
    return SpellRand(n);
}
// Positions are kept in hundredths of a pixel, hence the * 100 at each spawn, so that slow
// movement is not lost to rounding between frames.
int Px(const SpellInt& v) {
    return SpellPixels(v);
}
} // namespace

// The fields a spark and a shard share, from a kind's numbers, drawn once each in field order.
void SpawnSparkFields(CSpell& spell, SpellInt* r, const SparkKind& k, int direction, const Spin& spin) {
    using namespace spark;
    // The spread is centred on the target when the offset is half the range: a shard, with 240 and
    // 120, starts at most 120 pixels to either side.
    r[PARTICLE_X] = (int64_t{spell.TargetX()} + R(k.xRange) - k.xOffset) * 100;
    r[PARTICLE_Y] = (int64_t{spell.TargetY()} + R(k.yRange) - k.yOffset) * 100;
    r[kSpeed] = k.speedBase + R(k.speedRand);
    r[kSpeedDivisor] = k.speedDivisorBase + R(k.speedDivisorRand);
    r[kDirection] = direction;
    r[kRotation] = R(3599);
    r[kSize] = 10 + R(k.sizeRand);
    r[kRotationStep] = spin.rotationStepBase + R(spin.rotationStepRand);
    r[kSizeDivisor] = 106 + R(k.sizeDivisorRand);
    // Subtracting a random part of twice the half-width lets the path bend either way: a
    // half-width of 12 gives steps between 12 and -12.
    r[kDirectionStep] = spin.directionStepHalf - R(2 * int64_t{spin.directionStepHalf});
}

// The alpha argument counts only for layers with a divisor. Sparks and orbs pass 0, so their
// layers need a fixed alpha to show. A layer with ownImage reads kImage, which suits shards but
// lies beyond the end of an orb record.
void DrawSparkLayers(CSpell& spell, const SpellInt* r, std::span<const Layer> layers, int64_t alpha) {
    using namespace spark;
    const double size = static_cast<double>(r[kSize]);
    for (const Layer& layer : layers) {
        // With a record alpha of 400, a divisor of 2 draws at 200; a divisor of 0 selects the
        // layer's own alpha and also avoids the division.
        BlendAdd(layer.alphaDivisor ? alpha / layer.alphaDivisor : layer.alpha);
        DrawRotated(spell, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / layer.sizeDivisor,
                    layer.rotated ? Tenths(r[kRotation]) : 0, layer.ownImage ? int64_t{r[kImage]} : layer.image);
    }
    BlendNone();
}

// Smoke and fog drift: pushed along their direction (a third as far downwards), slowing.
void Drift(SpellInt* r) {
    using namespace drift;
    ++r[PARTICLE_AGE];
    const double direction = Degrees(r[kDirection]);
    r[PARTICLE_X] += PolarX(r[kSpeed], direction);
    r[PARTICLE_Y] += PolarY(r[kSpeed], direction) / 3;
    // A speed of 1000 moves 10 pixels on the first step, then falls to about 819 and 671, so the
    // drift soon dies away.
    r[kSpeed] = ScaleDiv(r[kSpeed], 100, 122);
    r[kRotation] += r[kRotationStep];
}

// Never freed while the action lasts; its speed and turn are 0, so it stays in place.
void StepFog(CSpell& spell) {
    spell.ForEachLive(kFogFirst, kFogEnd, kShort, [&](SpellInt* r) {
        using namespace drift;
        const double size = static_cast<double>(r[kSize]);
        spell.system->BeginScreenBlend();
        BlendAdd(r[kAlpha]);
        spell.system->DrawTransformedImage(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 1000, size / 3000,
                                           Tenths(r[kRotation]), spell.Image(7));
        spell.system->EndScreenBlend();
        Drift(r);
        // Fog starting at alpha 120 reaches 0 after twelve frames and then keeps counting below
        // it.
        r[kAlpha] -= 10;
    });
}

// Fills the fields from speed to size divisor; the caller sets the position first. The direction
// lies between -60 and -120 degrees, a fan of 30 degrees to either side of straight up.
void SpawnOrbMotion(SpellInt* r) {
    using namespace spark;
    r[kSpeed] = 400 + R(1200);
    r[kSpeedDivisor] = 110 + R(15);
    r[kDirection] = -600 - R(600);
    r[kRotation] = R(3599);
    r[kSize] = 100 + R(4000);
    r[kRotationStep] = 20 + R(4);
    r[kSizeDivisor] = 120 + R(20);
}

void Smoke(CSpell& spell, int f, int speedRand) {
    // Eight puffs on each of four frames make 32, which fits the range of 100 records even though
    // none is given back.
    if (f >= 20 && f <= 23)
        for (int i = 0; i < 8; ++i)
            if (SpellInt* r = spell.SpawnRecord(kSmokeFirst, kSmokeEnd, kShort)) {
                using namespace drift;
                r[PARTICLE_X] = (int64_t{spell.TargetX()} + 150 - R(300)) * 100;
                r[PARTICLE_Y] = (int64_t{spell.TargetY()} + 50 - R(100)) * 100;
                r[kDirection] = R(359);
                r[kSpeed] = 1000 + R(speedRand);
                r[kSize] = 500 + R(500);
                r[kRotation] = R(3599);
                r[kAlpha] = 60 + R(60);
                r[kRotationStep] = 20 - R(40);
            }
    // Never freed while the action lasts: each one is its own screen blend, visible or not.
    spell.ForEachLive(kSmokeFirst, kSmokeEnd, kShort, [&](SpellInt* r) {
        using namespace drift;
        spell.system->BeginScreenBlend();
        BlendAdd(r[kAlpha]);
        DrawRotated(spell, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), static_cast<double>(r[kSize]) / 1000,
                    Tenths(r[kRotation]), 5);
        spell.system->EndScreenBlend();
        Drift(r);
        // A puff that starts at 60 is below zero after nine frames, while its size grows by two
        // percent a frame, from 500 to 510 on the first.
        r[kAlpha] -= 7;
        r[kSize] = ScaleDiv(r[kSize], 102, 100);
    });
}

void Streaks(CSpell& spell, int f) {
    if (f >= 20 && f <= 23)
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = spell.SpawnRecord(kStreakFirst, kStreakEnd, kShort)) {
                using namespace streak;
                r[PARTICLE_X] = (int64_t{spell.TargetX()} + R(480) - 240) * 100;
                r[PARTICLE_Y] = (int64_t{spell.TargetY()} + R(160) - 80) * 100;
                r[kSpeed] = -500;
                r[kWidth] = 3000;
                r[kLength] = 100 + R(500);
                r[kAlpha] = 100 + R(200);
            }
    spell.ForEachLive(kStreakFirst, kStreakEnd, kShort, [&](SpellInt* r) {
        using namespace streak;
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(spell, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), static_cast<double>(r[kWidth]) / 1000,
                      static_cast<double>(r[kLength]) / 1000, -angles::kQuarterTurn, 6);
        BlendNone();
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kSpeed];
        // The fixed 5 makes the length pass zero in the end, which the scaling alone would not do:
        // 100 becomes about 89 after one frame. The negative length then frees the record.
        r[kLength] = ScaleDiv(r[kLength], 100, 106) - 5;
        if (r[kLength] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    });
}

// Seven crystals placed once on frame 20 from record 2300 on (a live record is passed over); they stand and fade.
void Crystals(CSpell& spell, int f) {
    struct Crystal {
        // Offsets are pixels from the target, scales are thousandths and the angle is in tenths of
        // a degree, so 1400 draws at 1.4 and -450 turns by -45 degrees.
        int dx, dy, scaleX, scaleY, angle, alpha, image;
    };
    static constexpr Crystal kCrystals[] = {
        {.dx = 0, .dy = -156, .scaleX = 1400, .scaleY = 1400, .angle = -60, .alpha = 450, .image = 14},
        {.dx = -110, .dy = -110, .scaleX = 1240, .scaleY = 1000, .angle = -180, .alpha = 500, .image = 15},
        {.dx = -160, .dy = -50, .scaleX = 660, .scaleY = 800, .angle = -450, .alpha = 475, .image = 15},
        {.dx = 144, .dy = -56, .scaleX = 660, .scaleY = 770, .angle = 400, .alpha = 500, .image = 15},
        {.dx = 108, .dy = -108, .scaleX = 960, .scaleY = 1000, .angle = 120, .alpha = 450, .image = 15},
        {.dx = -50, .dy = -24, .scaleX = 900, .scaleY = 500, .angle = 0, .alpha = 450, .image = 16},
        {.dx = 20, .dy = -48, .scaleX = 1000, .scaleY = 900, .angle = 60, .alpha = 500, .image = 16},
    };
    constexpr int kFirst = 2300, kEnd = 2400;
    if (f == 20) {
        int cursor = kFirst;
        for (const Crystal& c : kCrystals) {
            SpellInt* r = spell.particles.Record(cursor, kShort);
            if (r[PARTICLE_AGE] != 0) continue;
            // A non-zero age makes the record live, so the loop below already draws the crystal on
            // frame 20.
            r[PARTICLE_AGE] = 1;
            r[PARTICLE_X] = (int64_t{spell.TargetX()} + c.dx) * 100;
            r[PARTICLE_Y] = (int64_t{spell.TargetY()} + c.dy) * 100;
            r[3] = c.scaleX;
            r[4] = c.scaleY;
            r[5] = c.angle;
            r[6] = c.alpha;
            r[7] = c.image;
            ++cursor;
        }
    }
    spell.ForEachLive(kFirst, kEnd, kShort, [&](SpellInt* r) {
        BlendAdd(r[6]);
        DrawRotatedXY(spell, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), static_cast<double>(r[3]) / 1000,
                      static_cast<double>(r[4]) / 1000, Tenths(r[5]), static_cast<int>(r[7].Get()));
        BlendNone();
        ++r[PARTICLE_AGE];
        // The starting alpha sets the lifetime: 450 gives 18 drawn frames, the last being frame
        // 37, and 500 gives 20, ending with frame 39.
        r[6] -= 25;
        if (r[6] <= 0) r[PARTICLE_AGE] = 0;
    });
}

// Petals circle on a flattened orbit that widens while their centre rises; never freed.
void Petals(CSpell& spell, int f) {
    // Motes uses this same range with other field meanings, so a style can turn on petals or motes
    // but not both.
    constexpr int kFirst = 5000, kEnd = 5100;
    enum { kRadius = 3, kOrbit = 4, kScale = 5, kRotation = 6, kAlpha = 7, kRise = 8, kOrbitStep = 9 };
    if (f >= 20 && f <= 23)
        for (int i = 0; i < 16; ++i)
            if (SpellInt* r = spell.SpawnRecord(kFirst, kEnd, kShort)) {
                r[PARTICLE_X] = (int64_t{spell.TargetX()} + 20 - R(40)) * 100;
                r[PARTICLE_Y] = (int64_t{spell.TargetY()} + 20 - R(40)) * 100;
                // The orbit radius is in hundredths of a pixel and starts at 240 pixels or more,
                // then widens by one percent a frame.
                r[kRadius] = R(24000) + 24000;
                r[kOrbit] = R(3599);
                r[kScale] = R(300) + 50;
                r[kRotation] = R(3599);
                r[kAlpha] = R(400) + 200;
                r[kRise] = -120 - R(1080);
                r[kOrbitStep] = R(60) + 12;
            }
    spell.ForEachLive(kFirst, kEnd, kShort, [&](SpellInt* r) {
        const double orbit = Tenths(r[kOrbit]), scale = static_cast<double>(r[kScale]);
        const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[kRadius], orbit));
        // Dividing only the vertical part by 3 flattens the circle, so the petals seem to go round
        // the target on a tilted plane.
        const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[kRadius], orbit) / 3);
        BlendAdd(r[kAlpha] / 2);
        DrawRotatedXY(spell, x, y, scale / 1400, scale / 1400, 0, 3);
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(spell, x, y, scale / 1000, scale / 1000, Tenths(r[kRotation]), 20);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kRise];
        r[kRadius] = ScaleDiv(r[kRadius], 101, 100);
        r[kOrbit] += r[kOrbitStep];
        r[kScale] = ScaleDiv(r[kScale], 102, 100);
        // The spin is tied to the fading alpha, so it slows as the petal dims: alpha 200 turns it
        // 20 degrees, and the next frame 18.
        r[kRotation] += r[kAlpha];
        r[kAlpha] -= 20;
        // The orbit slows by a tenth of a degree each frame and stops at 0 without reversing. A
        // step of 12 adds 12 + 11 + ... + 1, or 7.8 degrees in all.
        if (r[kOrbitStep] >= 1) --r[kOrbitStep];
    });
}

// Light motes rising straight up, slowing and shrinking.
void Motes(CSpell& spell, int f) {
    constexpr int kFirst = 5000, kEnd = 5100;
    if (f >= 20 && f <= 24)
        for (int i = 0; i < 8; ++i)
            if (SpellInt* r = spell.SpawnRecord(kFirst, kEnd, kShort)) {
                using namespace spark;
                r[PARTICLE_X] = (int64_t{spell.TargetX()} + R(640) - 320) * 100;
                r[PARTICLE_Y] = (int64_t{spell.TargetY()} + R(120) - 60) * 100;
                r[kSpeed] = R(7500) + 500;
                r[kSpeedDivisor] = R(15) + 115;
                r[kDirection] = -900;
                r[kRotation] = R(3599);
                r[kSize] = R(3200) + 100;
                r[kRotationStep] = R(4) + 20;
                r[kSizeDivisor] = 115;
            }
    spell.ForEachLive(kFirst, kEnd, kShort, [&](SpellInt* r) {
        using namespace spark;
        const double size = static_cast<double>(r[kSize]), turn = Tenths(r[kRotation]);
        BlendAdd(100);
        DrawRotated(spell, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 2500, turn, 13);
        BlendAdd(255);
        DrawRotated(spell, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 1000, turn, 20);
        // The repeated draw is deliberate in effect: under additive blending the second copy adds
        // its light again and brightens the core.
        DrawRotated(spell, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 1000, turn, 20);
        BlendNone();
        driftingsparks::Move(r, 3, false);
    });
}

// Holds references only and owns nothing, so the spell, its system and the style must outlive it.
// It keeps no state of its own from one frame to the next.
class Timeline {
public:
    // Dereferences the system pointer at once, so it must not be null; Animate tests it before
    // building the object.
    Timeline(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 50, st_.dimAlpha);
        // Loading comes before the cues and the image layers, so that a cue set for frame 1
        // already finds its sound in the slot.
        if (f == 1) Load();
        for (const SoundCue& cue : st_.cues)
            if (cue.frame == f) s_.PlaySound(cue.slot);
        if (st_.ringOverTarget && f >= 20) RingOverTarget(int64_t{f} - 20);
        LineBursts(f);
        Crescents(f);
        if (f < 20) {
            // The ball brightens with the square of the frame: 66 on frame 10 and 240 on frame 19.
            // The integer division comes first, so the order of the factors matters.
            BlendAdd(int64_t{f} * f / 3 * 2);
            DrawRotated(s_, s_.TargetX(), BallY(f), 1.5, 0, 0);
        }
        if (f >= 20) ImpactLayers(int64_t{f} - 20);
        // Each further pass spawns, draws and ages the crescents again, now above the ball or
        // impact. With two passes they grow and fade at twice the speed, and two appear on each
        // spawning frame.
        for (int pass = 1; pass < st_.crescentPasses; ++pass)
            Crescents(f);
        Sparks(f);
        Smoke(s_, f, st_.smokeSpeedRand);
        Streaks(s_, f);
        Fog(f);
        Orbs(f);
        if (st_.crystals) Crystals(s_, f);
        if (!st_.shardLayers.empty()) Shards(f);
        if (st_.petals) Petals(s_, f);
        if (st_.motes) Motes(s_, f);
        if (st_.magicCircle && f >= 20) {
            // The circle starts at 300 and reaches 0 on frame 35.
            BlendAdd(300 - 20 * (int64_t{f} - 20));
            sys_.DrawTransformedImage(s_.TargetX(), s_.TargetY() - 60, 3.6, 1.2, 0, s_.Image(20));
        }
        if (f >= 20 && f <= st_.flashLastFrame)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, st_.flashBase - 10 * (f - 20));
        // Written on every frame, so the request goes back to 0 outside the shake. The tail starts
        // at shakeTail on frame 25 and loses shakeStep on each later frame, so frame 27 gets
        // shakeTail minus two steps.
        sys_.shakeRequest = f >= 20 && f <= 24                        ? st_.shakePeak
                            : f >= 25 && f < 25 + st_.shakeTailFrames ? st_.shakeTail - st_.shakeStep * (f - 25)
                                                                      : 0;
        // Holds the picture for 35 milliseconds just after the impact by blocking the calling
        // thread.
        if (st_.pauseOnFrame22 && f == 22) plat::WaitMs(35);
        // Some layers end additive; the battle's own drawing after the action starts from no blending.
        BlendNone();
    }

private:
    // The tween's value is added to a start point st_.drop pixels above the target, so the ball
    // meets the target when the value equals the whole drop. Crescents uses the same height, which
    // keeps the trail on the ball.
    int BallY(int f) const { return s_.TargetY() - st_.drop + CGameSystem::Tween(st_.drop, 20, TWEEN_EASE_IN, 3.0, f); }

    void Load() {
        LoadImageFiles(s_, st_.images, kSpellImages);
        // A sound's position in the style's list becomes its slot, the number the cues play, so
        // reordering the list changes what every cue refers to.
        for (size_t i = 0; i < st_.sounds.size(); ++i)
            s_.LoadSoundAt(static_cast<int>(i), (std::string("Content/se1/Spell/") + st_.sounds[i]).c_str());
        if (st_.quieter) sys_.sePercent = 90;
    }

    void RingOverTarget(int64_t g) {
        BlendAdd(360 - 24 * g);
        // The draw brightness is global to later drawing, so the tint must be set back to 255
        // before returning or the following layers would take the ring's colour.
        plat::SetDrawBright(st_.ringColour[0], st_.ringColour[1], st_.ringColour[2]);
        DrawRotated(s_, s_.TargetX(), s_.TargetY() - 60, 4 + 0.1 * static_cast<double>(g), 0, 52);
        BlendNone();
        plat::SetDrawBright(255, 255, 255);
    }

    void LineBursts(int f) {
        const fallingball::LineBursts& l = st_.lines;
        if (f >= 20 && f <= 22)
            for (int group = 0; group < l.groups; ++group) {
                // Radius, width and angle are drawn once per group, so its eight lines form one
                // bundle; each line then strays a little, by about three degrees at most in angle.
                const int64_t radius = l.radiusBase + R(l.radiusRand);
                const int64_t width = l.widthBase + R(l.widthRand);
                const int64_t angle = R(3599);
                for (int i = 0; i < 8; ++i) {
                    SpellInt* r = s_.SpawnRecord(l.first, l.end, kShort);
                    // A full range ends this group only; the next group still draws its own random
                    // values and tries again.
                    if (!r) break;
                    using namespace line;
                    r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                    r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 80) * 100;
                    r[kRadius] = (radius + R(l.jitter) - l.jitterOffset) * 100;
                    r[kWidth] = width + R(l.widthExtra) - l.widthOffset;
                    r[kLength] = 5 + R(140);
                    r[kAngle] = angle + R(60) - 30;
                    r[kShrink] = 115 + R(10);
                    r[kAlpha] = 300 + R(300);
                    r[kSpeed] = l.speedBase + R(l.speedRand);
                }
            }
        s_.ForEachLive(l.first, l.end, kShort, [&](SpellInt* r) {
            using namespace line;
            const double theta = Tenths(r[kAngle]);
            BlendAdd(r[kAlpha]);
            // The stored position is the fixed centre of the burst. Only the radius moves, by
            // kSpeed a frame, and the line is turned to its own polar angle so that it points
            // along the radius.
            DrawRotatedXY(s_, SpellPixels(PolarX(r[kRadius], theta) + r[PARTICLE_X]),
                          SpellPixels(PolarY(r[kRadius], theta) + r[PARTICLE_Y]), static_cast<double>(r[kWidth]) / 100,
                          static_cast<double>(r[kLength]) / 100, theta, 50);
            BlendNone();
            if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            r[kRadius] += r[kSpeed];
            // The smaller divisor lets the width outlast the length: with kShrink at 115, width is
            // divided by 1.09 and length by 1.15 each frame.
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink] - 6);
            r[kLength] = ScaleDiv(r[kLength], 100, r[kShrink]);
            r[kAlpha] -= 50;
        });
    }

    void Crescents(int f) {
        // One crescent per call is left at the ball's height on frames 8 to 19. It does not follow
        // the ball, so together they trace the fall.
        if (f >= 8 && f <= 19)
            if (SpellInt* r = s_.SpawnRecord(st_.crescentFirst, st_.crescentEnd, kShort)) {
                r[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
                r[PARTICLE_Y] = int64_t{BallY(f)} * 100;
                r[crescent::kSize] = 200 + R(400);
                r[crescent::kAngle] = R(3599);
            }
        s_.ForEachLive(st_.crescentFirst, st_.crescentEnd, kShort, [&](SpellInt* r) {
            using namespace crescent;
            const int64_t age = r[PARTICLE_AGE];
            const double size = static_cast<double>(r[kSize]), angle = Tenths(r[kAngle]);
            // Both alphas drop below zero at age 7, as 100 - 105 and 200 - 210, well before the
            // record is freed at age 20.
            BlendAlpha(100 - 15 * age);
            sys_.DrawTransformedImage(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 800, size / 2400, angle,
                                      s_.Image(8));
            BlendAdd(200 - 30 * age);
            sys_.DrawTransformedImage(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 1000, size / 3000, angle,
                                      s_.Image(9));
            BlendNone();
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kSize] += 240;
            r[kAngle] += 480;
        });
    }

    // Draws the burst from g, the frames since impact, without any records. Images are three times
    // as wide as high so that they lie flat on the ground; only the Seal glow keeps equal scales,
    // 240 pixels above the target.
    void ImpactLayers(int64_t g) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // Any impact kind other than Rings takes the screen-blended image, while the glow further
        // down needs Seal itself.
        if (st_.impact == Impact::Rings) {
            const double fast = 4 + 0.14 * static_cast<double>(g);
            BlendAdd(300 - 30 * g);
            DrawRotatedXY(s_, tx, ty, fast, fast / 3, 0, 2);
        } else {
            sys_.BeginScreenBlend();
            BlendAlpha(300 - 10 * g);
            sys_.DrawTransformedImage(tx, ty, 1.5, 0.5, 0, s_.Image(1));
            sys_.EndScreenBlend();
        }
        const double slow = st_.slowRingBase + st_.slowRingStep * static_cast<double>(g);
        BlendAdd(300 - 15 * g);
        DrawRotatedXY(s_, tx, ty, slow, slow / 3, 0, 2);
        BlendAdd(500 - 35 * g);
        DrawRotatedXY(s_, tx, ty, 1.5, 0.5, 0, 0);
        // This layer and the next reach 0 at g = 30, which is frame 50, the end frame set in
        // Animate; the rings above them fade sooner.
        BlendAdd(360 - 12 * g);
        DrawRotatedXY(s_, tx, ty, 3.0, 1.0, 0, 3);
        BlendAdd(120 - 4 * g);
        DrawRotatedXY(s_, tx, ty, 6.0, 2.0, 0, 3);
        if (st_.impact == Impact::Seal) {
            BlendAdd(st_.glowBase - st_.glowStep * g);
            DrawRotatedXY(s_, tx, ty - 240, 4.0, 4.0, 0, 13);
        }
        BlendNone();
    }

    void Sparks(int f) {
        if (f >= 20 && f <= st_.sparkLastFrame)
            for (const SparkKind& k : st_.sparkKinds)
                for (int i = 0; i < k.count; ++i)
                    if (SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd))
                        SpawnSparkFields(s_, r, k, st_.sparkDirection, kSparkSpin);
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            DrawSparkLayers(s_, r, st_.sparkLayers, 0);
            driftingsparks::Move(r, 3, true);
        });
    }

    void Shards(int f) {
        // Shards fly as the first spark kind with their own direction, spin, size, image and alpha.
        static constexpr SparkKind kShard = {.count = 6,
                                             .xRange = 240,
                                             .xOffset = 120,
                                             .yRange = 80,
                                             .yOffset = 40,
                                             .speedBase = 400,
                                             .speedRand = 12000,
                                             .speedDivisorBase = 115,
                                             .speedDivisorRand = 15,
                                             .sizeRand = 2000,
                                             .sizeDivisorRand = 10};
        static constexpr Spin kShardSpin = {.rotationStepBase = 16, .rotationStepRand = 48, .directionStepHalf = 12};
        if (f >= 20 && f <= 24)
            for (int i = 0; i < kShard.count; ++i)
                if (SpellInt* r = s_.SpawnRecord(kShardFirst, kShardEnd)) {
                    using namespace spark;
                    // Passing -1200 sends the shards off at -120 degrees, up and to one side.
                    // Image and alpha are not part of the shared fields and must be set after this
                    // call.
                    SpawnSparkFields(s_, r, kShard, -1200, kShardSpin);
                    r[kImage] = 14 - R(2);
                    r[kAlpha] = 400 + R(600);
                }
        s_.ForEachLive(kShardFirst, kShardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            DrawSparkLayers(s_, r, st_.shardLayers, r[spark::kAlpha]);
            // The fade is applied only when Move returns true. A shard starting at 400 loses 50 a
            // frame and is freed after eight such steps.
            if (!driftingsparks::Move(r, 3, true)) return;
            r[spark::kAlpha] -= 50;
            if (r[spark::kAlpha] < 1) r[PARTICLE_AGE] = 0;
        });
    }

    void Fog(int f) {
        if (f >= 20 && f <= 23)
            if (SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd, kShort)) {
                using namespace drift;
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + 150 - R(300)) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} + 50 - R(100)) * 100;
                // Fog has no speed, so the direction moves nothing; drawing it still uses up one
                // random number ahead of the size, rotation and alpha.
                if (st_.fogDrawsDirection) r[kDirection] = R(359);
                r[kSize] = 1000 + R(1000);
                r[kRotation] = R(3599);
                r[kAlpha] = 120 + R(200);
            }
        StepFog(s_);
    }

    void Orbs(int f) {
        if (f >= 20 && f <= st_.orbLastFrame)
            for (const OrbKind& k : st_.orbKinds)
                for (int i = 0; i < k.count; ++i)
                    if (SpellInt* r = s_.SpawnRecord(st_.orbFirst, st_.orbEnd, kShort)) {
                        using namespace spark;
                        r[PARTICLE_X] = (int64_t{s_.TargetX()} + R(k.xRange) - k.xOffset) * 100;
                        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + R(k.yRange) - k.yOffset) * 100;
                        SpawnOrbMotion(r);
                    }
        // Each pass walks all orbs before the next begins, so the layers of a later pass cover
        // every orb of an earlier one. One pass should advance the records, and it should be the
        // last, or the passes would draw the orbs at different places.
        for (const OrbPass& pass : st_.orbPasses)
            s_.ForEachLive(st_.orbFirst, st_.orbEnd, kShort, [&](SpellInt* r) {
                // A negative grey means no shadow, while 0 is a valid value and gives a black one.
                if (pass.shadowGrey >= 0) {
                    const double size = static_cast<double>(r[spark::kSize]), turn = Tenths(r[spark::kRotation]);
                    BlendAlpha(255);
                    plat::SetDrawBright(pass.shadowGrey, pass.shadowGrey, pass.shadowGrey);
                    DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 800, turn, 3);
                    if (pass.shadowTwice) DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 660, turn, 3);
                    // When the flag is set, the grey brightness stays on and darkens the layers
                    // too; it is reset to 255 after them in either case.
                    if (!pass.layersUnderShadow) {
                        BlendNone();
                        plat::SetDrawBright(255, 255, 255);
                    }
                }
                if (!pass.layers.empty()) DrawSparkLayers(s_, r, pass.layers, 0);
                plat::SetDrawBright(255, 255, 255);
                if (pass.advances) driftingsparks::Move(r, 20, false);
            });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

int Animate(CSpell& spell, int frame, const Style& style) {
    spell.endFrame = 50;
    // The hit frame comes two frames before the impact layers start on frame 20.
    spell.hitFrame = 18;
    // Without a system nothing is drawn or advanced, yet the end and hit frames are set and the
    // frame result is still returned.
    if (spell.system) Timeline(spell, style).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace fallingball
