// Records of 20 ints in the spell's work area; angles in tenths of a degree:
//   1-999 thin streaks   1000-1499 sparks (never freed)   1500-1999 broad streaks   2000-2299 fog wisps
#include "spells/e1561_1587/RadialBurst.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <string>

namespace radialburst {

// Plays one frame of a burst around a fixed centre: Animate has RunAnimation drive a Burst, whose
// Run loads, sounds, spawns and draws in back-to-front order. Burst holds nothing but references,
// so whatever moves from frame to frame lives in the spell's records, split into the half-open
// ranges below. Spawners fill free records, and the drawing passes also advance them, so each
// advancing pass must run once per frame. Frame 1 has to be played, since it loads the files.
constexpr int kThinFirst = 1, kThinEnd = 1000;
constexpr int kSparkFirst = 1000, kSparkEnd = 1500;
constexpr int kBroadFirst = 1500, kBroadEnd = 2000;
constexpr int kFogFirst = 2000, kFogEnd = 2300;
constexpr int kCenterX = 960, kCenterY = 432;

// A streak lies at its distance from the centre along its angle; each frame its distance, length and width grow.
namespace streak {
// Streaks and sparks reuse the same indices for different things (3 is a distance here, a speed
// there), so read a record only with the names of its own range.
constexpr int kDistance = 3, kLength = 4, kWidth = 5, kAngle = 6, kGrowth = 7, kImage = 8;
constexpr int kLife = 20;
} // namespace streak
// A spark flies from the centre, speeding up, turning less and less, and fades in, then out.
namespace spark {
constexpr int kSpeed = 3, kAcceleration = 4, kDirection = 5, kRotation = 6, kScale = 7, kSpin = 8, kGrowth = 9;
constexpr int kTurn = 10, kAlpha = 11, kPhase = 12;
} // namespace spark

void Off() {
    BlendNone();
    plat::SetDrawBright(255, 255, 255);
}
// Unpacks 0xRRGGBB: 0xC86464 gives 200, 100, 100.
void Bright(int rgb) {
    plat::SetDrawBright((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
// Rises over its frames up to 24, then falls with 600 - 10 f.
int64_t RiseThenFall(int f, int from, int rise) {
    // The two branches do not meet: Glow (from 10, rise 20) gives 280 on frame 24, 350 on 25 and 0
    // on 60, while ShockRing (8, 80) peaks at 1280 on 24. Nothing is limited to 255 here.
    return f <= 24 ? int64_t{rise} * (f - from) : 600 - int64_t{10} * f;
}

class Burst {
public:
    // Dereferences the system pointer, so a game system must be linked. The style is not copied
    // and must outlive the Burst.
    Burst(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    void Run(int f) {
        // Drawn first so that the dimming lies under the whole effect.
        s_.DrawScreenDim(f, s_.endFrame, st_.dimAlpha);
        // Must precede the sounds and draws of frame 1, which use the loaded slots.
        if (f == 1) Load();
        if (st_.magic) {
            if (f == 1) s_.PlaySound(0);
            sys_.sePercent = st_.sePercent;
            Cues(f);
            sys_.sePercent = 100;
            // The sound level belongs to the shared game system, so it is back at 100 before
            // anything else runs.
            Circles(f);
        } else {
            Cues(f);
        }
        Glow(f);
        ShockRing(f);
        // Spawning comes before the drawing pass, so new streaks show on the frame they are made.
        // 18 frames of 8 make 144 records, well inside the 500 of the range.
        if (f >= 12 && f <= 29)
            for (int i = 0; i < 8; ++i)
                SpawnStreak(kBroadFirst, kBroadEnd, 110, 50, 350, st_.broadImage);
        Streaks(kBroadFirst, kBroadEnd, st_.broadBlend, st_.broadParam, st_.broadBright, 20.0);
        if (f >= st_.thinFirstFrame && f <= 37)
            for (int i = 0; i < st_.thinPerFrame; ++i) {
                // With 18 streaks a frame, i = 16 and 17 are the wide ones.
                const bool wide = st_.thinWideRand > 0 && i >= st_.thinPerFrame - 2;
                SpawnStreak(kThinFirst, kThinEnd, 118, wide ? 800 : 50, wide ? st_.thinWideRand : 350, 0);
            }
        Streaks(kThinFirst, kThinEnd, plat::kBlendAdd, 200, -1, 2000.0);
        SpawnSparks(f);
        // Has to run before Sparks, both to lie underneath and because Sparks moves the records;
        // afterwards the halos would be a frame ahead of their sparks.
        if (st_.sparkShadow) SparkShadows();
        Sparks();
        if (st_.magic) Fog(f);
        // Fades from 60 on frame 20 to 10 on frame 25.
        if (f >= 20 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(60 - int64_t{10} * (f - 20)));
        // Climbs from 0 on frame 10 to 20 on frame 20, then falls by 1 every second frame to 5 on
        // frame 51. Assigning it on every frame is what ends the shake on 52.
        sys_.shakeRequest = f >= 10 && f <= 19 ? 2 * f - 20 : f >= 20 && f <= 51 ? 20 - (f - 20) / 2 : 0;
        if (st_.magic) s_.HitStop(f, 24, 28, 50);
        if (f == 1) s_.PlaySound(0);
    }

private:
    void Load() {
        LoadImageFiles(s_, st_.images, kSpellImages);
        LoadSoundFiles(s_, st_.sounds, kSpellSounds);
    }
    void Cues(int f) {
        for (const Cue& cue : st_.cues)
            if (cue.frame == f) s_.PlaySound(cue.slot);
    }
    void Draw(int image, double scale, double angle) { DrawRotated(s_, kCenterX, kCenterY, scale, angle, image); }

    // The magic circle spinning up, the large one turning the other way from frame 20, and the opening rings.
    void Circles(int f) {
        if (f >= 20) {
            // 600 on frame 20, down to 0 on frame 60.
            SpellBlend(plat::kBlendAdd, 900 - int64_t{15} * f);
            Draw(14, 0.015 * f + CGameSystem::TweenReal(5.0, 40, TWEEN_EASE_OUT, 3.0, f - 20), Degrees(-8.0 * f));
        }
        SpellBlend(plat::kBlendAdd, st_.circleBase - int64_t{st_.circleStep} * f);
        plat::SetDrawBright(255, 255, 255);
        // From frame 10 the scale carries on from 0.66 in a straight line, reaching 0.86 on frame
        // 20.
        Draw(10, f <= 9 ? CGameSystem::TweenReal(0.66, 10, TWEEN_EASE_OUT, 3.0, f) : 0.66 + 0.02 * (f - 10),
             Degrees(8.0 * f));
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (f < 10) return;
        SpellBlend(plat::kBlendAdd, st_.ringsBase - int64_t{12} * f);
        // All three rings start at scale 0.1 and spread because their rates differ: on frame 20
        // they are at 0.6, 0.76 and 0.9.
        for (double step : {0.05, 0.066, 0.08})
            for (int n = st_.ringsTwice ? 2 : 1; n > 0; --n)
                Draw(11, 0.1 + step * (f - 10), Degrees(12.0 * f));
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    void Glow(int f) {
        if (f < 10) return;
        BlendAdd(RiseThenFall(f, 10, 20));
        // Additive draws sum, so the second pass strengthens the light.
        Draw(5, st_.glowScale, 0);
        Draw(5, st_.glowScale, 0);
        Off();
    }
    void ShockRing(int f) {
        if (f < 8) return;
        BlendAdd(RiseThenFall(f, 8, 80));
        const double scale = CGameSystem::TweenReal(40.0, 20, TWEEN_EASE_IN, 6.6, f - 8);
        Draw(6, scale, 0);
        Draw(6, scale, 0);
        Off();
    }

    // The width is widthBase + random 0..widthRand, drawn in its turn after the distance and the length.
    void SpawnStreak(int first, int end, int growthBase, int widthBase, int widthRand, int image) {
        SpellInt* r = s_.SpawnRecord(first, end);
        // A full range just drops the streak.
        if (!r) return;
        using namespace streak;
        r[PARTICLE_X] = kCenterX * 100;
        r[PARTICLE_Y] = kCenterY * 100;
        // Distances are in hundredths of a pixel, so streaks start 360 to 400 pixels out.
        r[kDistance] = 100 * (360 + SpellRand(40));
        r[kLength] = 300 + SpellRand(3300);
        r[kWidth] = widthBase + SpellRand(widthRand);
        r[kAngle] = SpellRand(3599);
        r[kGrowth] = growthBase + SpellRand(20);
        r[kImage] = image;
    }
    // Draws every live streak of the range (width scale = width / widthDivisor) and advances it.
    void Streaks(int first, int end, int blend, int param, int bright, double widthDivisor) {
        using namespace streak;
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Tenths(r[kAngle]);
            SpellBlend(blend, param);
            if (bright >= 0) Bright(bright);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kDistance], angle)}),
                                    SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], angle)}),
                                    static_cast<double>(r[kLength]) / 1000.0,
                                    static_cast<double>(r[kWidth]) / widthDivisor, angle, s_.Image(r[kImage]), 1);
            Off();
            // Age 0 frees the record. The growth below still writes to it, which does no harm
            // because SpawnStreak sets those fields afresh.
            if (++r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
            // Growth is a percentage: 118 takes 36000 to 42480. At the largest growth, 138, 20
            // frames multiply by about 627, so 40000 ends near 25 million and still fits 32 bits.
            r[kDistance] = ScaleDiv(r[kDistance], r[kGrowth], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kGrowth], 100);
        });
    }

    // A spark at the centre with its speed, acceleration and scale drawn from their ranges (base + random 0..range),
    // its growth set by `growth` (which may free the record again), then its turn and fade; dropped when the range
    // is full.
    template <typename Growth>
    void SpawnSpark(int speed, int speedRand, int acceleration, int accelerationRand, int scale, int scaleRand,
                    Growth growth) {
        using namespace spark;
        SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        r[PARTICLE_X] = kCenterX * 100;
        r[PARTICLE_Y] = kCenterY * 100;
        r[kSpeed] = speed + SpellRand(speedRand);
        r[kAcceleration] = acceleration + SpellRand(accelerationRand);
        r[kDirection] = SpellRand(3599);
        r[kRotation] = SpellRand(3599);
        r[kScale] = scale + SpellRand(scaleRand);
        r[kSpin] = 40 + SpellRand(120);
        // Has to follow the acceleration, which one of the callbacks reads. If it frees the
        // record, the writes below are simply overwritten by the next spawn.
        growth(r);
        r[kTurn] = SpellRand(100);
        // Starting below zero delays the spark: at +32 a frame it is first visible six frames
        // after its birth, so one born on frame 10 appears on 16.
        r[kAlpha] = -160;
        r[kPhase] = 0;
    }
    void SpawnSparks(int f) {
        using namespace spark;
        // Kept sparks hold their records to the end, so the range must fit every attempt: at 40
        // attempts, 11 x 40 here plus 14 x 4 below is 496 of 500. Check this sum before raising a
        // count.
        if (f >= 10 && f <= 20)
            for (int i = 0; i < st_.sparkAttempts; ++i)
                SpawnSpark(40, 160, 110, 30, 10, 200, [](SpellInt* r) {
                    // The faster a spark speeds up, the less it grows; the slower-growing ones are kept only half
                    // of the time.
                    r[kGrowth] = 105 - (r[kAcceleration] - 100) / 7 + SpellRand(1);
                    if (r[kGrowth] <= 103 && SpellRand(1) == 0) r[PARTICLE_AGE] = 0;
                });
        if (f >= 10 && f <= 23)
            for (int i = 0; i < 4; ++i)
                SpawnSpark(100, 50, 120, 10, 100, 100, [](SpellInt* r) { r[kGrowth] = 110 + SpellRand(5); });
    }
    void SparkShadows() {
        using namespace spark;
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[kAlpha] <= 0) return; // nothing would show
            // Alpha blending with black brightness darkens the background, which the additive
            // spark layers cannot do.
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            plat::SetDrawBright(0, 0, 0);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            sys_.DrawRotatedImage(x, y, static_cast<double>(r[kScale]) / 2400.0, 0, s_.Image(1), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, static_cast<double>(r[kScale]) / 3000.0, 0, s_.Image(1), 1, 0, 1);
        });
        Off();
    }
    void Sparks() {
        using namespace spark;
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // A spark with no strength left draws nothing; its draws are skipped, not its motion.
            if (r[kAlpha] > 0) {
                const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
                for (const SparkLayer& layer : st_.sparkLayers) {
                    const int64_t a = r[kAlpha];
                    // At the peak alpha of 320 the shares give 320, 213 and 160.
                    SpellBlend(plat::kBlendAdd, layer.share == Share::Whole       ? a
                                                : layer.share == Share::TwoThirds ? 2 * a / 3
                                                                                  : a / 2);
                    // Brightness carries over to later layers and later sparks, as only the blend
                    // mode is reset below. A list that tints a layer must therefore set white
                    // again, as kWarm does on its second layer.
                    if (layer.bright >= 0) Bright(layer.bright);
                    sys_.DrawRotatedImage(x, y, static_cast<double>(r[kScale]) / layer.divisor,
                                          layer.rotated ? Tenths(r[kRotation]) : 0.0, s_.Image(layer.image), 1, 0, 1);
                }
                plat::SetDrawBlendMode(plat::kBlendNone, 255);
            }
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[kDirection]);
            // Moves with the current speed and direction; the changes below take effect on the
            // next frame.
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kAcceleration], 100);
            r[kDirection] += r[kTurn].Get();
            r[kScale] = ScaleDiv(r[kScale], r[kGrowth], 100);
            r[kRotation] += r[kSpin].Get();
            // The turn shrinks by 0.1 degree a frame to 0, so the path straightens: a start of 30
            // bends it by 46.5 degrees in all.
            if (r[kTurn] >= 1) --r[kTurn];
            if (r[kPhase] == 0)
                r[kAlpha] += 32;
            else
                r[kAlpha] -= 12;
            // Reached after 15 steps, at 320. The fall of 12 a frame then takes 27 more steps to
            // pass zero, and the phase never returns to 0, so the spark stays dark.
            if (r[kPhase] == 0 && r[kAlpha] >= 300) r[kPhase] = 1;
        });
    }

    void Fog(int f) {
        if (f >= 20 && f <= 39)
            for (int i = 0; i < 8; ++i) {
                SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
                if (!r) continue;
                using namespace fogpuff;
                r[PARTICLE_X] = kCenterX * 100;
                r[PARTICLE_Y] = kCenterY * 100;
                r[kDistance] = 100 * (20 + SpellRand(200));
                r[kWidth] = r[kDistance] / 2;
                // Drawn in its own statement because C++ does not fix the order in which two calls
                // within one sum run; merging it below could swap the random numbers.
                const int64_t heightSpread = SpellRand(r[kDistance] / 5);
                // The last term grows with the frame, up to 570 on frame 20 and 1140 on 39, so
                // later wisps can be taller.
                r[kHeight] = r[kDistance] / 100 + heightSpread + SpellRand(30 * (f - 1));
                r[kAngle] = SpellRand(3599);
                r[kDistanceFactor] = 120 + SpellRand((f - 1) / 2 + 20);
                r[kWidthFactor] = 120 + SpellRand(10);
                r[kHeightFactor] = 100 + SpellRand(60);
                r[10] = 1;  // visible
                r[11] = 12; // image base: the wisp draws the next slot
            }
        UpdateFogPuffs(s_, kFogFirst, kFogEnd, 0, 30, 13, 12);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

// 24 is the hit frame and 60 the end frame; the fades above that reach 0 on frame 60 rely on that
// end.
int Animate(CSpell& spell, int frame, const Style& style) {
    return RunAnimation<Burst>(spell, frame, 24, 60, style);
}

} // namespace radialburst
