// The comet of spells 607 and 608: a point that falls from the upper right onto the target, slowing to rest just
// below it, throwing glows up and sideways, with a burst, a white flash, two large glows, a mandala and a flat ring
// at the hit. 608 adds streaks and fog converging on the target, spinning waves, dark balls and sparks from below.
#include "spells/c30_31/Character30.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <span>

namespace character30 {

namespace character30comet {

// Plays one of two looks of a falling comet over 64 frames, with the hit at frame 22. AnimateComet
// picks the look and goes through RunAnimation to Comet::Run, which loads at frame 1, spawns a
// single comet record at frame 2 and then steps the layers in drawing order. CometFrame emits
// glows and bursts by the record's age, while waves, balls, flash and shake go by the frame
// number. What lasts between frames sits in the spell's record pools, so a spawner has to run
// before its pool's update pass for new records to show in the same frame.
constexpr int kHitFrame = 22, kEndFrame = 64;
constexpr int kCometFirst = 0, kCometEnd = 100, kBurstFirst = 6000, kBurstEnd = 8000, kGlowFirst = 8000;
// These pools must not overlap, since the same field index means different things in each: field 3
// is the comet's distance, a wave's turn and a ball's speed. A record stepped by the wrong layer
// would be read as nonsense.
constexpr int kStreakFirst = 100, kStreakEnd = 500, kWaveFirst = 500, kWaveEnd = 600, kBallFirst = 600, kBallEnd = 700;

// Comet fields: the point lies at the distance along the direction (1/100 degree) from the anchor (fields 1, 2).
constexpr int kDistance = 3, kDistanceFactor = 4, kDistanceStep = 5, kDirection = 6, kTurn = 7, kScale = 8,
              kScaleFactor = 9;
// Wave fields.
constexpr int kWaveTurn = 3, kWaveSpin = 4, kWaveSpinFactor = 5, kWaveScaleX = 8, kWaveScaleXFactor = 9,
              kWaveScaleY = 10, kWaveScaleYFactor = 11, kWaveAlpha = 12, kWaveAlphaStep = 13, kWaveFading = 14,
              kWavePeak = 15;
// Ball fields (angles in tenths of a degree).
constexpr int kBallSpeed = 3, kBallDivisor = 4, kBallDirection = 5, kBallTurn = 6, kBallScale = 7, kBallTurnStep = 8,
              kBallScaleDivisor = 9;

// The image slot here matches the line slot that Run hands to UpdateFogLines, so change both
// together.
constexpr converginglines::LineSet kStreaks = {.first = kStreakFirst,
                                               .end = kStreakEnd,
                                               .recordInts = SPELL_PARTICLE_INTS,
                                               .lengthRange = 1200,
                                               .shrinkBase = 120,
                                               .shrinkRange = 20,
                                               .lengthDivisor = 0,
                                               .image = 40,
                                               .imageRange = 0};

// One row of numbers per spell, letting a single code path serve both. The letters A to F name the
// glow emitters in CometFrame; positions and spreads are in 1/100 pixel, so abSpreadX 16000 is 160
// px to either side.
struct CometLook {
    int id;
    const char* sound;
    bool extras; // 608's added layers
    // The mandala's blend strength is base - step x frame: 607 starts at 846 - 18 x 23 = 432 and
    // reaches 0 at frame 47.
    int mandalaBase, mandalaStep;
    double mandalaScale;
    // Fields ending in Below are exclusive age limits, while those ending in Last are inclusive:
    // aAgeBelow 20 stops A after age 19, but defLast 28 still emits at age 28.
    int aAgeBelow;
    bool aHalved; // A makes (age / 2) x 3 glows a frame instead of age
    int abSpreadX, abRiseY, abSpeed;
    int bAgeBelow, bCalls, cLast, cCalls, defLast, defCalls, dSpreadY;
    int deSpeed, deSpeedRange, deScaleRange, fScaleRange;
    int burstRadius, burstLength, burstSpeed;
    // Two spans of frames, each handed to HitStop with its own delay, one around the approach and
    // one after the hit.
    int stop1First, stop1Last, stop1Ms, stop2First, stop2Last, stop2Ms;
};

constexpr CometLook k607 = {.id = 607,
                            .sound = "Content/se1/Spell/00607.ogg",
                            .extras = false,
                            .mandalaBase = 846,
                            .mandalaStep = 18,
                            .mandalaScale = 0.5,
                            .aAgeBelow = 20,
                            .aHalved = false,
                            .abSpreadX = 16000,
                            .abRiseY = 32000,
                            .abSpeed = 10000,
                            .bAgeBelow = 30,
                            .bCalls = 10,
                            .cLast = 34,
                            .cCalls = 10,
                            .defLast = 28,
                            .defCalls = 12,
                            .dSpreadY = 4000,
                            .deSpeed = 5000,
                            .deSpeedRange = 20000,
                            .deScaleRange = 4000,
                            .fScaleRange = 10000,
                            .burstRadius = 240,
                            .burstLength = 32,
                            .burstSpeed = 1600,
                            .stop1First = 16,
                            .stop1Last = 20,
                            .stop1Ms = 35,
                            .stop2First = 28,
                            .stop2Last = 30,
                            .stop2Ms = 35};
// 608's mandala fades by 780 - 15 x frame, the same line as the large glows in HitLayers, so they
// run out together at frame 52. It is also the heavier load on the glow pool: at age 23 A gives 33
// glows, B 12, C 15, and D, E and F 45, which makes 105 in one frame.
constexpr CometLook k608 = {.id = 608,
                            .sound = "Content/se1/Spell/00608.ogg",
                            .extras = true,
                            .mandalaBase = 780,
                            .mandalaStep = 15,
                            .mandalaScale = 0.65,
                            .aAgeBelow = 24,
                            .aHalved = true,
                            .abSpreadX = 20000,
                            .abRiseY = 40000,
                            .abSpeed = 8000,
                            .bAgeBelow = 36,
                            .bCalls = 12,
                            .cLast = 38,
                            .cCalls = 15,
                            .defLast = 32,
                            .defCalls = 15,
                            .dSpreadY = 4500,
                            .deSpeed = 4000,
                            .deSpeedRange = 24000,
                            .deScaleRange = 4800,
                            .fScaleRange = 12000,
                            .burstRadius = 320,
                            .burstLength = 40,
                            .burstSpeed = 2000,
                            .stop1First = 15,
                            .stop1Last = 19,
                            .stop1Ms = 35,
                            .stop2First = 26,
                            .stop2Last = 30,
                            .stop2Ms = 50};

// The draws name slots by plain number, so a slot changed here must change there too: 1 is the
// light above the target, 3 the flat ring, 10 the glows and 50 the mandala.
constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_PU.png"},   {3, "Content/img1/Spell/SRing02Big_PU.png"},
    {10, "Content/img1/Spell/Blur01_PU.png"},  {11, "Content/img1/Spell/Spark01_BL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/CLine02_PU.png"},
    {21, "Content/img1/Spell/CLine02_BL.png"}, {50, "Content/img1/Spell/Mandara_30Dulva_05_SP1.png"},
};
// Loaded for 608 alone. Slots 30 and 31 serve Waves, 40 and 41 the converging lines, and 60 the
// balls, which is why those layers run only when extras is set.
constexpr SpellFile kExtraImages[] = {
    {30, "Content/img1/Spell/Wave02_CY.png"},  {31, "Content/img1/Spell/Wave01B_CY.png"},
    {40, "Content/img1/Spell/CLine01_PU.png"}, {41, "Content/img1/Spell/Fog01C_PU.png"},
    {60, "Content/img1/Spell/Ball01_PU.png"},
};

// Holds references only; anything that must survive to the next frame belongs in a spell record,
// not in a member here.
class Comet {
public:
    Comet(CSpell& s, const CometLook& look) : s_(s), sys_(*s.system), k_(look) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) {
            // The sound, then the images by slot, 608's extras among them.
            if (k_.sound) s_.LoadSoundAt(0, k_.sound);
            // Both arms of the conditional are written as spans so that they share one type; 607
            // passes an empty one and gets just the common images.
            LoadImageFilesBySlot(s_, kImages,
                                 k_.extras ? std::span<const SpellFile>(kExtraImages) : std::span<const SpellFile>());
        }
        // Drawn ahead of the moving layers, so the comet's glows, the waves and the balls land on
        // top of it.
        HitLayers(f);
        // Frame 2 comes after the load at frame 1, and the spawn precedes the loop below, so the
        // comet already emits on the frame it appears.
        if (f == 2) SpawnComet();
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { CometFrame(r); });
        if (k_.extras) {
            // The frame window is part of the loop condition, so nothing runs outside frames 1 to
            // 19. Integer division gives 6 spawns a frame up to frame 9 and 7 from frame 10.
            for (int i = 0; f >= 1 && f <= 19 && i < f / 10 + 6; ++i)
                converginglines::Spawn(s_, kStreaks, s_.TargetCenterX(), s_.TargetCenterY(), 1);
            UpdateFogLines(s_, kStreakFirst, kStreakEnd, 41, 40);
            Waves(f);
        }
        // A second pass in the same frame, which also reaches the bursts CometFrame has just
        // spawned. Burst particles are therefore updated twice a frame, and removing either call
        // changes their pace.
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        // The balls darken what is already on screen, so they come after the waves and before the
        // glows, which stay bright over them.
        if (k_.extras) Balls(f);
        s_.UpdateGlowParticles(kGlowFirst, 10000, 25, 50);
        for (int i = 0; k_.extras && f >= 20 && f <= 35 && i < 3; ++i)
            SpawnRisingSparkAt(s_, kGlowFirst, 10000, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
        if (f >= 22 && f <= 31) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 320 - 10 * f);
        // Shake climbs from 0 at frame 1 to 20 at frame 21, jumps to 2 x 26 = 52 at the hit and
        // loses 2 a frame down to 2 at frame 47. Writing 0 on other frames is what ends it.
        sys_.shakeRequest = f >= 1 && f <= 21 ? f - 1 : f >= 22 && f <= 47 ? 2 * (48 - f) : 0;
        s_.HitStop(f, k_.stop1First, k_.stop1Last, k_.stop1Ms);
        s_.HitStop(f, k_.stop2First, k_.stop2Last, k_.stop2Ms);
    }

private:
    // The glows, mandala and flat ring left over the target by the hit.
    void HitLayers(int f) {
        const int x = s_.TargetCenterX() - 40, y = s_.TargetCenterY() - 120;
        const double tilt = Degrees(6);
        // Starts one frame after the hit. The glows begin at 780 - 15 x 23 = 435, stay at 255 or
        // more through frame 35 and reach 0 at frame 52, so they hold at full strength before they
        // fade.
        if (f >= 23) {
            SpellBlend(plat::kBlendAdd, 780 - 15 * int64_t{f});
            DrawRotated(s_, x, y, 1.6, tilt, 10);
            DrawRotated(s_, x, y, 6.6, tilt, 10);
            SpellBlend(plat::kBlendAdd, k_.mandalaBase - int64_t{k_.mandalaStep} * f);
            DrawRotated(s_, x, y, k_.mandalaScale, tilt, 50);
        }
        // The ring is brief: strength 300 at frame 24, 30 at frame 30 and below zero from frame
        // 31. Meanwhile it widens by 1.5 a frame from a scale of 11; the y scale is a third of x,
        // which makes it look flat, and it turns 12 degrees a frame.
        if (f >= 24) {
            SpellBlend(plat::kBlendAdd, 1380 - 45 * int64_t{f});
            const double scale = 8 + 1.5 * (f - 22);
            sys_.DrawTransformedImage(s_.TargetCenterX(), s_.TargetCenterY(), scale, scale / 3,
                                      Hundredths(int64_t{f} * 1200), s_.Image(3));
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // Sets the anchor 120 px below the target's centre and the point 66000 / 100 = 660 px away
    // from it at -60 degrees, so it starts up and to the right. The age is not written here and is
    // whatever SpawnRecord gives.
    void SpawnComet() {
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        // With no record there is no comet for the whole run, and none of its glows or bursts,
        // because the spawn is not tried again.
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 120) * 100;
        r[kDistance] = 66000;
        r[kDistanceFactor] = 100;
        r[kDistanceStep] = -6600;
        r[kDirection] = -6000;
        // A turn of 0 and a scale factor of 100 leave the direction and the scale as they are;
        // CometFrame still applies both each frame.
        r[kTurn] = 0;
        r[kScale] = 660;
        r[kScaleFactor] = 100;
    }

    // A glow whose drawn values come in the table's order (x, y, speed, divisor, direction, ...).
    template <typename X, typename Y, typename V, typename D, typename S>
    void Emit(X x, Y y, V speed, D direction, S scale, int scaleBase) {
        // The emitters pass lambdas rather than values so that the random draws happen here, in
        // this fixed order. The divisor is drawn between speed and direction, which plain
        // arguments could not do, and C++ leaves the order in which arguments are evaluated open.
        // Moving a line changes which random number each value receives.
        const int64_t gx = x(), gy = y();
        const int v = speed();
        const int divisor = 110 + SpellRand(15);
        const int d = direction();
        const int step = SpellRandSigned(100), rotation = SpellRand(35999), spin = 100 + SpellRand(400);
        const int sc = scale();
        const int sd = scaleBase + SpellRand(10);
        SpawnGlow(s_, kGlowFirst, 10000,
                  GlowSpawn{.x = gx,
                            .y = gy,
                            .speed = v,
                            .speedDivisor = divisor,
                            .direction = d,
                            .directionStep = step,
                            .rotation = rotation,
                            .rotationStep = spin,
                            .scale = sc,
                            .scaleDivisor = sd,
                            .alpha = 255,
                            .alphaStep = 0,
                            .image = 10});
    }

    // Draws the light above, emits by age and only then advances the record, so the emitters of
    // one frame share the same age and point. The record is not freed here: once age passes cLast
    // (34 or 38) the emitters are spent and it merely goes on aging.
    void CometFrame(SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const double a = Hundredths(r[kDirection]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], a), py = r[PARTICLE_Y] + PolarY(r[kDistance], a);
        sys_.BeginScreenBlend();
        // Strength climbs to 190 at age 19, drops to 100 at age 20 and reaches 0 at age 30.
        SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 300 - 10 * age);
        const double glowScale = static_cast<double>(r[kScale]) / 50;
        // Four additive draws of the same image build up the light. It hangs 1200 px above the
        // fixed anchor and does not follow the moving point; the scale is 660 / 50 = 13.2.
        for (int i = 0; i < 4; ++i)
            DrawRotated(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]) - 1200, glowScale, 0, 1);
        sys_.EndScreenBlend();

        const int64_t d = r[kDirection];
        // Shared by A and B: a glow starts beside or above the point and heads up, within 5
        // degrees of vertical.
        auto rising = [&](int64_t spread, int64_t rise, int speed) {
            Emit([&] { return px + SpellRandSigned(spread); }, [&] { return py - SpellRand(rise); },
                 [&] { return 100 + SpellRand(speed); }, [&] { return -9000 + SpellRandSigned(500); },
                 [&] { return 100 + SpellRand(4000); }, 110);
        };
        // The halving comes before the multiplication, so ages 4 and 5 both give 6 glows and the
        // count grows by 3 every second frame.
        const int64_t aCalls = age < k_.aAgeBelow ? (k_.aHalved ? age / 2 * 3 : age) : 0;
        for (int64_t i = 0; i < aCalls; ++i)
            rising(k_.abSpreadX, k_.abRiseY, k_.abSpeed);
        for (int i = 0; age < k_.bAgeBelow && i < k_.bCalls; ++i)
            rising(k_.abSpreadX, k_.abRiseY, k_.abSpeed);
        for (int i = 0; age >= 22 && age <= k_.cLast && i < k_.cCalls; ++i)
            Emit([&] { return px + SpellRandSigned(40000); }, [&] { return py + 6000 - SpellRand(16000); },
                 [&] { return 100 + SpellRand(5000); }, [&] { return -9000 + SpellRandSigned(500); },
                 [&] { return 100 + SpellRand(1200); }, 110);
        const bool sideways = age >= 20 && age <= k_.defLast;
        // Emitters D and E: their turns, and their y spreads, where only D's differs between 607 and 608.
        struct Sideways {
            int64_t turn, spreadY;
        };
        // The two turns lie 180 degrees apart. With the comet's direction of -6000 they give 2000
        // and -16000, so one jet leaves to the right and slightly down and the other goes the
        // opposite way.
        for (const Sideways e : {Sideways{8000, k_.dSpreadY}, Sideways{-10000, 4000}})
            for (int i = 0; sideways && i < k_.defCalls; ++i)
                Emit([&] { return px + SpellRandSigned(4000); }, [&] { return py - 4000 + SpellRandSigned(e.spreadY); },
                     [&] { return k_.deSpeed + SpellRand(k_.deSpeedRange); },
                     [&] { return SaturateInt(d + e.turn + SpellRandSigned(1000)); },
                     [&] { return 400 + SpellRand(k_.deScaleRange); }, 120);
        // Emitter F uses the same ages and count as D and E, but throws larger glows in every
        // direction.
        for (int i = 0; sideways && i < k_.defCalls; ++i)
            Emit([&] { return px + SpellRandSigned(4000); }, [&] { return py + SpellRandSigned(4000); },
                 [&] { return k_.deSpeed + SpellRand(k_.deSpeedRange); }, [&] { return SpellRandSigned(35999); },
                 [&] { return 2000 + SpellRand(k_.fScaleRange); }, 120);
        // Taking 12000 off the anchor's y cancels the 120 px added at the spawn, so the bursts
        // open at the target's centre.
        if (age >= 22 && age <= 26)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(r[PARTICLE_X]), SaturateInt(r[PARTICLE_Y] - 12000),
                          k_.burstRadius, k_.burstLength, k_.burstSpeed, 16, 10, 6, 6, 500, -20, 500, -25, 20);

        ++r[PARTICLE_AGE];
        r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
        // The step is added only while the distance is positive, so the step that takes it past
        // zero is the last and the point then stays put. Starting from 66000 it goes to 59400 and
        // 52525, and the ninth step leaves it roughly 43 px beyond the anchor.
        if (r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
        // Multiplies the step by 100 / 96, so -6600 becomes -6875 for the next frame.
        if (r[PARTICLE_AGE] < 20) r[kDistanceStep] = ScaleDiv(r[kDistanceStep], 100, 96);
        r[kDirection] += r[kTurn];
        r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
    }

    // The first kind draws its width and height separately. The second fixes the height at a third
    // of the width and copies the growth factor, so it stays flat in the same proportion while it
    // grows or shrinks.
    void SpawnWave(bool second) {
        SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
        r[kWaveTurn] = SpellRand(35999);
        r[kWaveSpin] = 100 + SpellRandSigned(600);
        // At 103 or more the factor speeds the spin up every frame: 700 becomes 721.
        r[kWaveSpinFactor] = 103 + SpellRand(second ? 2 : 4);
        r[kWaveScaleX] = 300 + SpellRand(1200);
        r[kWaveScaleXFactor] = 100 + SpellRandSigned(5);
        if (second) {
            r[kWaveScaleY] = r[kWaveScaleX] / 3;
            r[kWaveScaleYFactor] = r[kWaveScaleXFactor];
        } else {
            r[kWaveScaleY] = 300 + SpellRand(1200);
            r[kWaveScaleYFactor] = 100 + SpellRandSigned(5);
        }
        r[kWaveAlpha] = 0;
        r[kWaveAlphaStep] = second ? 24 + SpellRand(24) : 32 + SpellRand(32);
        r[kWaveFading] = 0;
        r[kWavePeak] = 300;
    }

    // Spawns four waves a frame, two of each kind, from frame 18 to 22, so 20 in all for a pool of
    // 100.
    void Waves(int f) {
        if (f >= 18 && f <= 22)
            for (bool second : {false, false, true, true})
                SpawnWave(second);
        s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double sx = static_cast<double>(r[kWaveScaleX]), sy = static_cast<double>(r[kWaveScaleY]);
            const double turn = Hundredths(r[kWaveTurn]);
            SpellBlend(plat::kBlendAdd, r[kWaveAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The two images share centre and turn, but the smaller divisor makes this one about
            // 4% larger: a scale of 960 gives 1.0 here and 0.96 below.
            sys_.DrawTransformedImage(x, y, sx / 960, sy / 960, turn, s_.Image(31));
            sys_.DrawTransformedImage(x, y, sx / 1000, sy / 1000, turn, s_.Image(30));
            ++r[PARTICLE_AGE];
            r[kWaveTurn] += r[kWaveSpin];
            r[kWaveSpin] = ScaleDiv(r[kWaveSpin], r[kWaveSpinFactor], 100);
            r[kWaveScaleX] = ScaleDiv(r[kWaveScaleX], r[kWaveScaleXFactor], 100);
            r[kWaveScaleY] = ScaleDiv(r[kWaveScaleY], r[kWaveScaleYFactor], 100);
            if (r[kWaveFading] == 0)
                r[kWaveAlpha] += r[kWaveAlphaStep];
            else
                r[kWaveAlpha] -= r[kWaveAlphaStep];
            // Age 0 gives the record back, and it is reached only on the way down because the
            // strength starts at 0 and first rises. With a step of 40 it hits 320 after 8 frames,
            // turns, is back at 0 after 8 more and goes to -40 on the next, which frees it.
            if (r[kWaveAlpha] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // The flag is not cleared again, so a wave brightens once and then fades out.
            if (r[kWaveAlpha] >= r[kWavePeak]) r[kWaveFading] = 1;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Runs two passes over the pool. The first lays down every dark body; the second adds the
    // light on top and then moves the balls. Moving them in the first pass would shift the light
    // off the bodies.
    void Balls(int f) {
        for (int i = 0; f >= 20 && f <= 27 && i < 2; ++i) {
            SpellInt* r = s_.SpawnRecord(kBallFirst, kBallEnd);
            // Once the pool gives no record, the second try of this frame is skipped as well.
            if (!r) break;
            r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(40000);
            r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(40000);
            r[kBallSpeed] = SpellRand(200);
            r[kBallDivisor] = 110 + SpellRand(15);
            r[kBallDirection] = SpellRand(3599);
            r[kBallTurn] = SpellRand(3599);
            r[kBallScale] = 1000 + SpellRand(2000);
            r[kBallTurnStep] = 20 + SpellRand(4);
            r[kBallScaleDivisor] = 115 + SpellRand(20);
        }
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[kBallScale]);
            SpellBlend(plat::kBlendAlpha, 255);
            // Brightness is shared drawing state, so it is set back to 255 after each ball or
            // later draws would come out dark.
            plat::SetDrawBright(50, 50, 50);
            DrawRotatedAt(s_, r, scale / 800, Tenths(r[kBallTurn]), 60);
            DrawRotatedAt(s_, r, scale / 660, Tenths(r[kBallTurn]), 60);
            SpellBlend(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        });
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kBallScale]), turn = Tenths(r[kBallTurn]);
            // Slots 61 and 62 are never loaded: their draws show nothing.
            SpellBlend(plat::kBlendAdd, 33);
            DrawRotated(s_, x, y, scale / 660, turn, 62);
            SpellBlend(plat::kBlendAdd, 66);
            DrawRotated(s_, x, y, scale / 800, turn, 60);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, x, y, scale / 1000, turn, 61);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            const double a = Tenths(r[kBallDirection]);
            r[PARTICLE_X] += PolarX(r[kBallSpeed], a);
            r[PARTICLE_Y] += PolarY(r[kBallSpeed], a);
            r[kBallSpeed] = ScaleDiv(r[kBallSpeed], 100, r[kBallDivisor]);
            r[kBallScale] = ScaleDiv(r[kBallScale], 100, r[kBallScaleDivisor]);
            // The fixed 33 keeps the shrinking from trailing off at small sizes. With a divisor of
            // 115, 230 goes to 200 and then to 167; below 10 the ball is freed.
            r[kBallScale] -= 33;
            if (r[kBallScale] < 10) r[PARTICLE_AGE] = 0;
            r[kBallTurn] += r[kBallTurnStep];
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Refers to k607 or k608 and keeps no copy, so a look passed in must outlive this object.
    const CometLook& k_;
};

} // namespace character30comet

// Draws records laid out by converginglines::Spawn and pulls them in towards their anchor. The
// pool passed must hold that kind of record, because the angle, radius, length, width and shrink
// fields are read from it.
void UpdateFogLines(CSpell& s, int first, int end, int fogImage, int lineImage) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[converginglines::kAngle]);
        const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[converginglines::kRadius], a));
        const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[converginglines::kRadius], a));
        const double length = static_cast<double>(r[converginglines::kLength]);
        const double width = static_cast<double>(r[converginglines::kWidth]);
        SpellBlend(plat::kBlendAdd, 100);
        // The same line drawn with a divisor of 16 instead of 100 is 6.25 times as long and wide,
        // a faint haze around the sharper streak drawn next.
        sys.DrawRotatedImageXY(x, y, length / 16, width / 16, a, s.Image(fogImage), 1);
        SpellBlend(plat::kBlendAdd, 200);
        sys.DrawRotatedImageXY(x, y, length / 100, width / 100, a, s.Image(lineImage), 1);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= converginglines::kLife) r[PARTICLE_AGE] = 0;
        const int64_t shrink = r[converginglines::kShrink];
        // Radius, length and width share one divisor, so a streak keeps its shape as it closes in.
        // A shrink of 120 takes 1200 to 1000, and a larger one pulls in faster.
        r[converginglines::kRadius] = ScaleDiv(r[converginglines::kRadius], 100, shrink);
        r[converginglines::kLength] = ScaleDiv(r[converginglines::kLength], 100, shrink);
        r[converginglines::kWidth] = ScaleDiv(r[converginglines::kWidth], 100, shrink);
    });
    SpellBlend(plat::kBlendNone, 255);
}

int AnimateComet(CSpell& spell, int frame, int id) {
    using namespace character30comet;
    // Any id other than 608 gets 607's look.
    return RunAnimation<Comet>(spell, frame, kHitFrame, kEndFrame, id == 608 ? k608 : k607);
}

} // namespace character30
