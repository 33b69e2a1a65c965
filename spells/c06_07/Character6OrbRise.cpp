// Spells 128, 129 and 130's animation: glows and a turning lock-on mark (spells 128 and 129: over a spinning
// crystal) fade in over the target, then an orb rises from it inside spinning magic circles while bubbles, ribbons of
// light, glow particles and rising streaks climb around it, with a short white flash and shake. Spells 128 and 129
// add sparkles (129 also a screen-blended crystal); spell 130 adds light trails shot up from below the screen. The
// hit lands on frame 20; done from frame 58.
//
// Records: 100-199 rising streaks, 5000-5999 light trails (spell 130), 7000-7499 sparkles (128, 129),
// 7500-7799 bubbles (records of 10 ints), 7800-7999 ribbons, 8000-9999 glows; all others of 20 ints.
#include "spells/c06_07/Character6.h"

#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character6 {

namespace orbrise {

// Plays three variants of one rising-orb effect, with the kind choosing the image table, the
// sounds and which optional parts run. Run calls the parts from back to front; most of them spawn
// into their own band of the spell's integer records, then draw, advance and free what is live
// there. The orb and the light trails feed one glow band, which is updated after both so that new
// glows are included. Frame 1 has to come first, because it loads the images and sounds. Positions
// and speeds are in hundredths of a pixel, and setting an age to 0 frees a record.
constexpr int kStreakFirst = 100, kStreakEnd = 200;
constexpr int kTrailFirst = 5000, kTrailEnd = 6000;
constexpr int kSparkleFirst = 7000, kSparkleEnd = 7500;
constexpr int kBubbleFirst = 7500, kBubbleEnd = 7800; // of 10 ints
// The bubble fields run up to index 9 and fill this exactly, so another field needs a larger
// record. SpawnRecord and ForEachLive must be given the same size.
constexpr int kBubbleInts = 10;
constexpr int kRibbonFirst = 7800, kRibbonEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

namespace streak {
constexpr int kSpeed = 3;
// The image is drawn turned by -90 degrees, so its width runs up the screen and its height is the
// streak's thickness.
constexpr int kWidth = 4, kHeight = 5;
constexpr int kAlpha = 6;
constexpr int kWidthFactor = 7;
constexpr int kAngle = 8;
} // namespace streak
namespace sparkle {
constexpr int kSpeed = 3;
constexpr int kScale = 4;
constexpr int kAngle = 5; // tenths of a degree
constexpr int kSpeedFactor = 6, kScaleFactor = 7;
} // namespace sparkle
namespace bubble {
constexpr int kSpeed = 3, kSpeedDivisor = 4;
constexpr int kDirection = 5, kRotation = 6; // tenths of a degree
constexpr int kScale = 7;
constexpr int kRotationStep = 8;
constexpr int kScaleDivisor = 9;
} // namespace bubble
namespace ribbon {
// The radius and phase fix a point on a flattened ring around the record's position. Neither
// changes after the spawn; the position itself moves up.
constexpr int kRadius = 3;
constexpr int kPhase = 4;
constexpr int kSpeed = 5, kSpeedFactor = 6;
// The heading is the way the ribbon moves, the angle the way its image is turned.
constexpr int kHeading = 7, kAngle = 8;
constexpr int kWidth = 9, kHeight = 10;
constexpr int kWidthFactor = 11, kHeightFactor = 12;
// Kept at three times the value so that it can fade by a third of a step: 16 an update is 5 1/3 of
// alpha.
constexpr int kAlpha3 = 13; // three times the alpha
constexpr int kImage = 14;
} // namespace ribbon

// The crystal spells' files, and spell 130's in its olive and green shades.
constexpr SpellFile kCrystalImages[] = {
    {0, "Jewel01_SP1"},       {1, "Blur01_CY"},    {2, "Blur01_CY"},  {10, "Blur01_CY"},  {11, "Spark01_YE"},
    {12, "Spark02_WH"},       {20, "Lockon02_WH"}, {21, "Blur01_PH"}, {30, "CLine01_CY"}, {31, "IconEva01_WH"},
    {32, "MagicCircle03_CY"}, {33, "Ball02_BL"},   {40, "Blur01_YE"}, {41, "Ball02_PH"},  {42, "Blur01_PH"},
    {50, "Blur01_YE"},        {51, "CLight01_CY"}};
// Uses the same slot numbers as the table above, since the drawing code is shared and picks its
// shade by slot. It has no slot 0 or 51; 51 is drawn just by Sparkles, which this kind skips.
constexpr SpellFile kOrbImages[] = {
    {1, "Blur01_OL"},    {2, "Blur01_OL"},  {10, "Blur01_OL"},  {11, "Spark01_YE"},   {12, "Spark02_WH"},
    {20, "Lockon02_WH"}, {21, "Blur01_GR"}, {30, "CLine01_OL"}, {31, "IconEva01_WH"}, {32, "MagicCircle03_OL"},
    {33, "Ball02_GR"},   {40, "Blur01_GR"}, {41, "Ball02_OL"},  {42, "Blur01_OL"},    {50, "CLine01_GR"}};

class Animation {
public:
    Animation(CSpell& spell, OrbRise kind) : s_(spell), sys_(*spell.system), kind_(kind) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 58, 220);
        if (f == 1) Load();
        if (kind_ == OrbRise::BlendedCrystal) ScreenCrystal(f);
        if (f >= 8) LockOn(f);
        if (f >= 16) Orb(f);
        // Called on all frames: the frame tests inside limit the spawning, while bubbles already
        // alive go on moving.
        Bubbles(f);
        if (kind_ != OrbRise::Trails) Sparkles(f);
        Ribbons(f);
        Streaks(f);
        if (kind_ == OrbRise::Trails) {
            if (f >= 10 && f <= 23)
                for (int i = 0; i < 2; ++i)
                    SpawnTrail(f);
            // Drawn once a frame and shared by the trails. Naming the two values also fixes the
            // order of the random draws, which C++ leaves open between arguments of one call.
            const int speedDivisor = R(10) + 125;
            const int scaleDivisor = R(5) + 110;
            s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12,
                                    scaleDivisor);
        }
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Falls from 50 on frame 16 to 5 on frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 50 - 5 * (f - 16));
        // Runs from 48 down to 6, and writes 0 on the other frames, which replaces a request made
        // earlier in the frame.
        sys_.shakeRequest = f >= 16 && f <= 23 ? (24 - f) * 6 : 0;
    }

private:
    void Load() {
        if (kind_ == OrbRise::Trails)
            LoadImageFiles(s_, kOrbImages, kSpellImageStems);
        else
            LoadImageFiles(s_, kCrystalImages, kSpellImageStems);
        s_.LoadSoundAt(0, "Content/se1/Spell/buff004.ogg");
        if (kind_ != OrbRise::Trails) s_.LoadSoundAt(1, "Content/se1/Spell/ice003.mp3");
        if (kind_ == OrbRise::BlendedCrystal) s_.LoadSoundAt(2, "Content/se1/Spell/light009.ogg");
        // Must match the slots loaded above, which are filled from 0 without gaps.
        const int sounds = kind_ == OrbRise::Trails ? 1 : kind_ == OrbRise::BlendedCrystal ? 3 : 2;
        for (int i = 0; i < sounds; ++i)
            s_.PlaySound(i);
    }

    // Eased from 0 on frame 8 over 48 frames. LockOn is its one caller and does not run before
    // frame 8, so the time is never negative.
    static double Turn(int f) { return Degrees(CGameSystem::Tween(800, 48, TWEEN_EASE_OUT, 4.0, f - 8)); }

    void ScreenCrystal(int f) {
        sys_.BeginScreenBlend();
        // Climbs to 225 on frame 17, then runs from 320 on frame 18 down to 0 on frame 58, the
        // last frame. Before frame 8 the crystal is not drawn at all.
        BlendAdd(f >= 8 && f <= 17 ? 25 * (f - 8) : 464 - 8 * int64_t{f});
        if (f >= 8) DrawRotated(s_, SaturateInt(s_.TargetX()), SaturateInt(int64_t{s_.TargetY()} - 320), 2.4, 0, 0);
        sys_.EndScreenBlend();
    }

    // The crystal (never loaded for spell 130), glows and the lock-on mark; they turn 800 degrees by frame 56.
    void LockOn(int f) {
        const bool rising = f <= 17;
        // Fades in to 225 by frame 17, jumps to 600 and falls by 20 a frame. It therefore stays
        // above 255 through frame 35 and reaches 0 on frame 48; the other two reach 0 on frame 43.
        const int64_t p1 = rising ? 25 * (f - 8) : 960 - 20 * int64_t{f};
        const int64_t p2 = rising ? 24 * (f - 8) : 516 - 12 * int64_t{f};
        const int64_t p3 = rising ? 20 * (f - 8) : 516 - 12 * int64_t{f};
        const int tx = s_.TargetX(), ty = s_.TargetY();
        const double crystal = 0.8 + 0.01 * f;
        BlendAdd(p1);
        sys_.DrawTransformedImage(tx, ty, crystal, crystal / 3, Turn(f), s_.Image(0));
        sys_.DrawRotatedImageXY(tx, ty, 1.0, 1.0 / 3, 0, s_.Image(1), 1);
        sys_.DrawRotatedImageXY(tx, ty, 2.0, 2.0 / 3, 0, s_.Image(1), 1);
        BlendAdd(p2);
        sys_.DrawRotatedImageXY(tx, ty, 8.0, 8.0 / 3, 0, s_.Image(1), 1);
        BlendAdd(p3);
        // These are centred 320 px above the feet, while the flattened ones above lie on the
        // ground.
        DrawRotated(s_, SaturateInt(tx), SaturateInt(int64_t{ty} - 320), 4.0, 0, 21);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(int64_t{ty} - 320), 2.0, 0, 21);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(int64_t{ty} - 320), 0.6, Turn(f), 20);
    }

    // The orb rises 240 px over 30 frames inside its circle; two wider circles spin at the target.
    void Orb(int f) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // Starts 30 px above the feet and ends 270 px above them on frame 46, the frame on which
        // the strength below reaches 0.
        const int64_t orbY = int64_t{ty} - 30 - CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        const double spin = Degrees(12.0 * f);
        BlendAdd(920 - 20 * int64_t{f});
        DrawRotated(s_, SaturateInt(tx), SaturateInt(ty), 4.0 + 0.1 * (f - 16), 0,
                    7); // a slot no file is loaded into: draws nothing
        // Drawn twice to make the orb brighter.
        DrawRotated(s_, SaturateInt(tx), SaturateInt(orbY), 1.33, 0, 33);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(orbY), 1.33, 0, 33);
        sys_.DrawTransformedImage(tx, SaturateInt(orbY), 0.75, 0.25, spin, s_.Image(32));
        // The two lower circles fade sooner than the orb and are gone on frame 36.
        BlendAdd(720 - 20 * int64_t{f});
        const double inner = 1.2 + 0.012 * (f - 16), outer = 1.6 + 0.018 * (f - 16);
        sys_.DrawTransformedImage(tx, ty - 80, inner, inner / 3, spin, s_.Image(32));
        sys_.DrawTransformedImage(tx, ty - 100, outer, outer / 3, spin, s_.Image(32));
        // Sparks are shed on frames 16 to 34, eight a frame.
        if (f > 34) return;
        // The height repeats the orbY formula in hundredths of a pixel (3000 for 30, 24000 for
        // 240). Change both together, or the sparks will leave the orb.
        for (int i = 0; i < 8; ++i)
            glowlooks::SpawnOrbSpark(
                s_, kGlowFirst, kGlowEnd, int64_t{tx} * 100,
                int64_t{ty} * 100 - 3000 - CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, f - 16), 10);
    }

    void Bubbles(int f) {
        using namespace bubble;
        if (f >= 16 && f <= 27)
            for (int i = 0; i < 2; ++i) {
                SpellInt* r = s_.SpawnRecord(kBubbleFirst, kBubbleEnd, kBubbleInts);
                // A break, not a return: with the band full, the bubbles already alive must still
                // be drawn and advanced.
                if (!r) break;
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + RS(240)) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} - R(400)) * 100;
                r[kSpeed] = R(400);
                r[kSpeedDivisor] = R(15) + 110;
                r[kDirection] = R(3599);
                r[kRotation] = R(3599);
                r[kScale] = R(2000) + 100;
                r[kRotationStep] = R(4) + 20;
                r[kScaleDivisor] = R(18) + 112;
            }
        SpellBlend(plat::kBlendAlpha, 255);
        // A darkened, alpha-blended backing goes under the bubbles so that the added light stands
        // out. It has its own sweep, so no backing covers another bubble's light.
        plat::SetDrawBright(50, 50, 50);
        s_.ForEachLive(kBubbleFirst, kBubbleEnd, kBubbleInts, [&](SpellInt* r) {
            const double angle = Tenths(r[kRotation]);
            DrawRotated(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                        Ratio(r[kScale], 800), angle, 40);
            DrawRotated(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                        Ratio(r[kScale], 660), angle, 40);
        });
        BlendNone();
        // Restores full brightness; otherwise the sparkles, ribbons and streaks that follow would
        // be drawn with the dark setting.
        White();
        s_.ForEachLive(kBubbleFirst, kBubbleEnd, kBubbleInts, [&](SpellInt* r) {
            const int64_t x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double angle = Tenths(r[kRotation]);
            // The layers go from wide and faint to small and bright. At scale 2000 they are drawn
            // at 3.03, 2.5 and 2.0.
            BlendAdd(33);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), Ratio(r[kScale], 660), angle, 42);
            BlendAdd(66);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), Ratio(r[kScale], 800), angle, 40);
            BlendAdd(255);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), Ratio(r[kScale], 1000), angle, 41);
            BlendNone();
            ++r[PARTICLE_AGE];
            Step(r, PARTICLE_X, PARTICLE_Y, r[kSpeed], Tenths(r[kDirection]));
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            // The fixed 33 makes the shrinking end, since division alone slows down as the scale
            // gets small. A bubble of 100 with divisor 112 goes 56, 17, -18 and is freed on its
            // third update.
            r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - 33;
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
    }

    void Sparkles(int f) {
        using namespace sparkle;
        if (f >= 16 && f <= 29)
            for (int i = 0; i < 5; ++i) {
                SpellInt* r = s_.SpawnRecord(kSparkleFirst, kSparkleEnd);
                if (!r) break;
                // The first of each frame is five times as large and fast, and spread wider.
                const bool large = i == 0;
                const int grow = large ? 5 : 1;
                // Starts within 300 px of the target for the large one and 100 px for the others.
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + RS(large ? 300 : 100)) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} + 40 - R(large ? 500 : 400)) * 100;
                // Negative is upward: 0.5 to 4.5 px a frame, or 2.5 to 22.5 for the large one.
                r[kSpeed] = (-50 - R(400)) * grow;
                r[kScale] = (R(160) + 10) * grow;
                r[kAngle] = R(3599);
                r[kSpeedFactor] = 85 - R(10);
                r[kScaleFactor] = 85;
            }
        s_.ForEachLive(kSparkleFirst, kSparkleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            BlendAdd(255);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), Ratio(r[kScale], 1000), 0, 50);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), Ratio(r[kScale], 1000), 0, 50);
            // Divided by 100, not 1000, so the light image gets ten times the scale of the glow:
            // at 170 it is 1.7 against 0.17.
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), Ratio(r[kScale], 100), Tenths(r[kAngle]), 51);
            BlendNone();
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeed];
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100) - 5;
            // The smallest sparkle starts at 10 and falls below 0 on its second update.
            if (r[kScale] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Ribbons(int f) {
        using namespace ribbon;
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i) {
                int index = -1;
                // The index of the record is needed for the phase below, where odd records are
                // shifted by half a turn.
                SpellInt* r = s_.SpawnRecord(kRibbonFirst, kRibbonEnd, SPELL_PARTICLE_INTS, &index);
                if (!r) break;
                r[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} - 120) * 100;
                r[kRadius] = R(1200) + 12000;
                // Neighbouring records start on opposite sides of the ring; the spawn point turns 12 degrees a frame.
                r[kPhase] = int64_t{f - 16} * 1200 + 2000 - R(4000) + 18000 * (index % 2);
                r[kSpeed] = R(1200) + 4800;
                r[kSpeedFactor] = 80 - R(5);
                r[kHeading] = -9000;
                r[kAngle] = 9000;
                r[kWidth] = R(1200) + 600;
                r[kHeight] = R(800) + 200;
                r[kWidthFactor] = 90;
                r[kHeightFactor] = 95 - R(5);
                // Ribbons spawned later are fainter and shorter-lived: frame 16 gives 960, an
                // alpha of 320, while frame 39 gives 40, which is used up in three updates.
                r[kAlpha3] = 1600 - 40 * f;
                r[kImage] = 30;
            }
        s_.ForEachLive(kRibbonFirst, kRibbonEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double phase = Hundredths(r[kPhase]);
            const int64_t px = PolarX(r[kRadius], phase) + r[PARTICLE_X];
            // Dividing by 3 flattens the ring. The phase stays as spawned, so a ribbon rises
            // straight up; the sense of turning comes from the moving spawn point.
            const int64_t py = PolarY(r[kRadius], phase) / 3 + r[PARTICLE_Y];
            BlendAdd(r[kAlpha3] / 3);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), Ratio(r[kWidth], 1000), Ratio(r[kHeight], 1000),
                                    Hundredths(r[kAngle]), s_.Image(r[kImage]), 1);
            ++r[PARTICLE_AGE];
            Step(r, PARTICLE_X, PARTICLE_Y, r[kSpeed], Hundredths(r[kHeading]));
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100) - 3;
            r[kAlpha3] -= 16;
            // Whichever runs out first, thickness or alpha, ends the ribbon.
            if (r[kHeight] <= 0 || r[kAlpha3] <= 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Streaks(int f) {
        using namespace streak;
        if (f <= 19) {
            SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
            // With the band full this skips the spawn alone, so the live streaks below are still
            // updated.
            if (r) {
                r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + R(400) - 200) * 100;
                r[PARTICLE_Y] = 118800;
                // A steady 20 px upward each frame; unlike the ribbons, the streaks do not slow
                // down.
                r[kSpeed] = -2000;
                r[kWidth] = R(360) + 120;
                r[kHeight] = R(240) + 120;
                r[kAlpha] = R(200) + 100;
                r[kWidthFactor] = R(15) + 115;
                r[kAngle] = -9000;
            }
        }
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Ratio(r[kWidth], 1000),
                                    Ratio(r[kHeight], 1000), Hundredths(r[kAngle]), s_.Image(2), 1);
            BlendNone();
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeed];
            // The streak grows 15 to 30% longer each frame while the next line thins it: 120
            // becomes 114, less 4, so 110.
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], 100, 105) - 4;
            // The thickness decides when a streak ends; the alpha lowered below just dims it.
            if (r[kHeight] < 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 5;
        });
    }

    // Light trails shot straight up from below the screen around the target, shedding glows.
    void SpawnTrail(int f) {
        // The spread widens with the frame, from 160 px either side on frame 10 to 368 px on frame
        // 23. The random values are drawn into locals so that their order does not depend on how
        // the arguments are evaluated.
        const int x = SaturateInt((int64_t{s_.TargetCenterX()} + RS(16 * f)) * 100);
        // The range grows as well: 8000 to 40000 on frame 10, 10600 to 53000 on frame 23.
        const int speed = 6000 + 200 * f + R(800 * int64_t{f} + 24000);
        const int factor = R(4) + 100;
        const int stretch = R(300) + 100;
        s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, x, 135000, speed, factor, -9000, 0, 200, stretch, 255, 50, 10, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Selects the images, the sounds, and whether the screen-blended crystal, the sparkles or the
    // trails run; the other parts are common to all three kinds.
    OrbRise kind_;
};

} // namespace orbrise

int AnimateOrbRise(CSpell& spell, int frame, OrbRise kind) {
    // Hit frame, then end frame. The 58 also appears in the DrawScreenDim call in Run, and
    // ScreenCrystal's fade reaches 0 on it.
    return RunAnimation<orbrise::Animation>(spell, frame, 20, 58, kind);
}

} // namespace character6
