// The heart fountain of spells 281 and 282: glows swell at the target, a fountain of fog and sparks shoots up from
// it at the hit, sparks circle it on a flat ellipse, and glowing hearts with trails rise; 282 adds a bouquet over the
// target, a ring of fog spreading from it, petals circling it and streaks rising from below the screen.
#include "spells/c12_14/Character14.h"

#include "spells/RisingSpark.h"
#include "spells/effects/fog/FogFountain.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"

#include <iterator>

namespace character14 {

namespace character14fountain {

// Plays one frame of a 72-frame animation around the target. Run loads files and starts sounds
// through Start, then spawns and updates one effect after another; what lasts between frames lives
// in the spell's records, split into a fixed range per effect. Hearts, ring fog and streaks shed
// glows into the shared range from 6000, which is advanced after them so that this frame's glows
// are included. Petals shed theirs into 5000..5499. The ranges of different layouts must not
// overlap, since an updater reads the fields of its own layout.
constexpr int kHit = 30;
constexpr int kEnd = 72;

// The fountain of fog: its source in records 0..9, its fog in 10..999 (wide in 10..499, thin in 500..999).
constexpr fogfountain::Look kFountain{.wideFirst = 10,
                                      .wideEnd = 500,
                                      .thinEnd = 1000,
                                      .glowFirst = 6000,
                                      .glowEnd = 10000,
                                      .glowImage = 0,
                                      .scatterDrawnAfter = false};
// Orbit record (1000..1199), angles in tenths of a degree.
namespace orbit {
constexpr int kRadius = 3, kAngle = 4, kScale = 5, kRotation = 6, kAlpha = 7, kRise = 8, kAngleStep = 9;
}
// Ring-fog record (1200..1399) of 282: direction in whole degrees, rotation in tenths.
namespace ringfog {
// kImage holds a base slot: UpdateRingFog draws it and the next two, here 13, 14 and 15.
constexpr int kDirection = 3, kDistance = 4, kSize = 5, kRotation = 6, kAlpha = 7, kImage = 19;
}
// Petal record (1400..1599) of 282.
namespace petal {
// Angles and rotations are in 1/100 degree here, not in tenths as in the orbit records. kImage is
// again a base slot, drawn together with the slot after it.
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kWidth = 7, kHeight = 8, kScaleFactor = 9,
              kRotation = 10, kRotationStep = 11, kAlpha = 12, kImage = 19;
}

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_PI.png"},  {11, "Content/img1/Spell/Blur01_PI.png"},
    {40, "Content/img1/Spell/Blur01_PI.png"}, {1, "Content/img1/Spell/Spark01_OR.png"},
    {4, "Content/img1/Spell/Spark01_OR.png"}, {2, "Content/img1/Spell/Spark02_WH.png"},
    {5, "Content/img1/Spell/Spark02_WH.png"}, {3, "Content/img1/Spell/Blur01_RE.png"},
    {10, "Content/img1/Spell/Fog02_RE.png"},  {41, "Content/img1/Spell/Heart01_PI.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "Content/se1/Spell/00023.ogg"},   {2, "Content/se1/Spell/00021_2.ogg"},
    {3, "Content/se1/Spell/00021_1.ogg"}, {4, "Content/se1/Spell/impact005.mp3"},
    {5, "Content/se1/Spell/fire001.ogg"}, {6, "Content/se1/Spell/fire004_1.mp3"},
};
// Loaded for the bouquet only, so a use of these slots has to stay behind that flag.
constexpr SpellFile kBouquetImages[] = {
    {13, "Content/img1/Spell/Fog01_OR.png"},   {14, "Content/img1/Spell/Blur01_PI.png"},
    {17, "Content/img1/Spell/Blur01_PI.png"},  {19, "Content/img1/Spell/Blur01_PI.png"},
    {15, "Content/img1/Spell/Line02_RE.png"},  {16, "Content/img1/Spell/Bouquet01_RE.png"},
    {18, "Content/img1/Spell/Petal05_PI.png"}, {20, "Content/img1/Spell/CLine01_RE.png"},
};
constexpr SpellFile kBouquetSounds[] = {
    {7, "Content/se1/Spell/light006_3.mp3"},
    {8, "Content/se1/Spell/buff004_1.mp3"},
    {9, "Content/se1/Spell/fire005.mp3"},
};

class Fountain {
public:
    // Dereferences s.system, so the spell must have its game system before this object is built.
    Fountain(CSpell& s, bool bouquet) : s_(s), sys_(*s.system), bouquet_(bouquet) {}

    void Run(int f) {
        // Has to come before the drawing, because on frame 1 it loads the images used below.
        Start(f);
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        // Swells to 174 on frame 29, jumps to 450 at the hit, then loses 15 a frame: 255 on frame
        // 43, 0 on frame 60, negative afterwards.
        const int64_t glow = f < kHit ? 6 * int64_t{f} : 900 - 15 * int64_t{f};
        SpellBlend(plat::kBlendAdd, glow);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 2.0, 5.0 / 6, 0, 10);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 4.0, 4.0 / 3, 0, 11);
        if (f < kHit) {
            SpellBlend(plat::kBlendAdd, 9 * int64_t{f});
            DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty - 120), 4.0, 4.0, 0, 11);
        }
        // A second layer of the same image, rising from 0 on frame 15 to 210 on frame 29, so the
        // light above the target builds faster in the last half second before the hit or so and
        // then stops with it.
        if (f >= 15 && f < kHit) {
            const double scale = bouquet_ ? 7.0 : 4.0;
            SpellBlend(plat::kBlendAdd, 15 * int64_t{f} - 225);
            DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty - 120), scale, scale, 0, 11);
        }
        // Alpha falls from 600 on frame 30 to 0 on frame 60, while the scale creeps from 0.9 to
        // 1.05.
        if (bouquet_ && f >= kHit) {
            SpellBlend(plat::kBlendAdd, 1200 - 20 * int64_t{f});
            DrawRotated(s_, SaturateInt(tx), SaturateInt(ty - 160), 0.75 + 0.005 * f, 0, 16);
            DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty - 160), 6.0, 3.0, 0, 17);
        }
        // The single source is spawned before UpdateSources, which therefore handles it on the hit
        // frame already.
        if (f == kHit)
            fogfountain::SpawnSource(s_, 0, 10, int64_t{s_.TargetX()} * 100, (int64_t{s_.TargetY()} - 54) * 100, 10);
        fogfountain::UpdateSources(s_, 0, 10, kFountain);
        // Six sparks on each of frames 30 to 39, 60 in all. They are never freed, so the total has
        // to fit the range's 200 records.
        for (int i = 0; f >= kHit && f < 40 && i < 6; ++i)
            SpawnOrbit();
        UpdateOrbits();
        // The bounds 10 and 1000 have to agree with wideFirst and thinEnd in kFountain, or some
        // fog would not be updated.
        fogfountain::UpdateShards(s_, 10, 1000, true, true);
        if (bouquet_) {
            for (int i = 0; f >= 4 && f < 14 && i < 2; ++i)
                SpawnRingFog(f);
            UpdateRingFog();
            // Runs before UpdatePetals, so a glow that a petal sheds on this frame is first
            // advanced on the next one.
            s_.UpdateGlowParticles(5000, 5500, 30, 30);
            for (int i = 0; f >= kHit && f <= 45 && i < 4; ++i)
                SpawnPetal();
            UpdatePetals();
        }
        // Eight small, slow hearts before the hit, within 160 pixels of the target; the loop below
        // adds 20 larger and faster ones within 240 pixels.
        if (f >= 4 && f < 12) RisingHeart(16000, 3000, 500, 1200);
        for (int i = 0; f >= kHit && f < 40 && i < 2; ++i)
            RisingHeart(24000, 10000, 2000, 2400);
        // Each live heart sheds two sparks a frame, within 10 pixels of itself and 12 degrees of
        // its own direction, at up to its current speed. This runs before the hearts are advanced,
        // so the sparks start where the heart stood.
        s_.ForEachLive(5500, 6000, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = p[PARTICLE_X] + SpellRandSigned(1000),
                                    .y = p[PARTICLE_Y] + SpellRandSigned(1000),
                                    .speed = SpellRand(p[glow::kSpeed]),
                                    .speedDivisor = SpellRand(10) + 105,
                                    .direction = SaturateInt(p[glow::kDirection] + SpellRandSigned(1200)),
                                    .directionStep = SpellRandSigned(120),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SpellRand(1000) + 100,
                                    .scaleDivisor = SpellRand(10) + 115,
                                    .alpha = 255,
                                    .alphaStep = 0,
                                    .image = 0});
        });
        // Without the bouquet the rising sparks keep to 8000..9999; with it they may use the whole
        // glow range. Both cases are covered by the one update of 6000..9999 below.
        const int riseFirst = bouquet_ ? 6000 : 8000;
        if (f >= 4 && f < 12)
            SpawnGlow(s_, riseFirst, 10000,
                      GlowSpawn{.x = (tx + SpellRandSigned(240)) * 100,
                                .y = ty * 100,
                                .speed = SpellRand(12000) + 1000,
                                .speedDivisor = SpellRand(10) + 115,
                                .direction = SpellRandSigned(500) - 9000,
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(10000) + 100,
                                .scaleDivisor = SpellRand(10) + 110,
                                .alpha = 2000,
                                .alphaStep = -100,
                                .image = 3});
        if (f >= 25 && f < 38)
            SpawnRisingSparkAt(s_, riseFirst, 10000, (tx + SpellRandSigned(960)) * 100, 3, 2000, -100, kRisingSparkY,
                               kRisingSparkRanges);
        if (bouquet_) {
            // Six streaks on each of frames 28 to 43. The spread widens from 896 to 1376 pixels
            // either side, and f serves as both rise and frame, so on frame 28 the speed is 11600
            // plus up to 46400.
            for (int i = 0; f >= 28 && f < 44 && i < 6; ++i)
                RisingStreak(s_, 4000, 5000, s_.TargetX(), 32 * int64_t{f}, f, f, 20, 0);
            // Both divisors are drawn anew each frame and shared by the whole streak range.
            const int speedDivisor = SpellRand(10) + 125;
            const int scaleDivisor = SpellRand(5) + 110;
            s_.UpdateTrailParticles(4000, 5000, 6000, 10000, 2, 200, 1, speedDivisor, 12, scaleDivisor);
        }
        s_.UpdateGlowParticles(5500, 6000, 100, 100);
        // Kept after the heart, fog and streak steps, which all add glows to this range.
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        // The white flash starts at 100 on the hit and is down to 10 on frame 39, its last.
        if (f >= kHit && f < 40) FillScreen(sys_, 0xffffff, plat::kBlendAdd, 400 - 10 * f);
        // The shake begins three frames before the hit at 23 and eases to 1 on frame 49.
        if (f >= 27 && f < 50) sys_.shakeRequest = 50 - f;
        s_.HitStop(f, 34, 38, 50);
    }

private:
    void Start(int f) {
        // Loading comes before PlayOn because sounds 2 and 3 are already needed on frame 1.
        FrameStart(s_, f, kEnd, 220, kImages, kSounds);
        if (f == 1 && bouquet_) LoadSpellFiles(s_, kBouquetImages, kBouquetSounds, kFullPaths, kFullPaths);
        PlayOn(s_, f, 1, {2, 3});
        PlayOn(s_, f, 6, {1});
        PlayOn(s_, f, 15, {2});
        PlayOn(s_, f, kHit, {4, 5, 6});
        if (bouquet_) PlayOn(s_, f, kHit, {7, 8, 9});
    }

    void SpawnOrbit() {
        using namespace orbit;
        SpellInt* r = s_.SpawnRecord(1000, 1200);
        // With no record to be had the spark is simply skipped.
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetX()} + 20 - SpellRand(40)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + 20 - SpellRand(40)) * 100;
        // Radius 240 to 480 pixels, in 1/100 pixel; the angles below are in tenths of a degree, so
        // a step of 12 turns the spark 1.2 degrees a frame.
        r[kRadius] = SpellRand(24000) + 24000;
        r[kAngle] = SpellRand(3599);
        r[kScale] = SpellRand(400) + 100;
        r[kRotation] = SpellRand(3599);
        r[kAlpha] = SpellRand(250) + 200;
        r[kRise] = -120 - SpellRand(1080);
        r[kAngleStep] = SpellRand(80) + 12;
    }

    // Never freed: once faded they stay, drawing nothing.
    void UpdateOrbits() {
        using namespace orbit;
        s_.ForEachLive(1000, 1200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kAngle]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // The orbit's height is divided by 3, and the image is drawn at half height, so spark
            // and path both look flat.
            DrawRotatedXY(s_, SaturateInt(OrbitX(r, r[kRadius], a) / 100),
                          SaturateInt(OrbitY(r, r[kRadius], a, 3) / 100), Real(r[kScale]) / 1000,
                          Real(r[kScale]) / 2000, Tenths(r[kRotation]), 0);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kRise];
            r[kRadius] = ScaleDiv(r[kRadius], 101, 100);
            r[kAngle] += r[kAngleStep];
            r[kScale] = ScaleDiv(r[kScale], 102, 100);
            // Uses the alpha before it drops, so the spin slows as the spark fades: an alpha of
            // 300 turns it 30 degrees, the next frame 28.
            r[kRotation] += r[kAlpha];
            r[kAlpha] -= 20;
        });
        // Resets the blend, which would otherwise stay at the last spark's additive alpha for
        // later draws.
        SpellBlend(plat::kBlendNone, 255);
    }

    // A heart rising from around the target (image group 40), shedding sparks.
    void RisingHeart(int spread, int speedRange, int speedBase, int scaleRange) {
        // The heart starts up to 120 pixels above the target and heads within 24 degrees of
        // straight up (-9000). Alpha 600 with a step of -20 to -40 takes 30 down to 15 steps to
        // reach 0.
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        SpawnGlow(s_, 5500, 6000,
                  GlowSpawn{.x = tx * 100 + SpellRandSigned(spread),
                            .y = ty * 100 - SpellRand(12000),
                            .speed = SpellRand(speedRange) + speedBase,
                            .speedDivisor = SpellRand(10) + 120,
                            .direction = SpellRandSigned(2400) - 9000,
                            .directionStep = SpellRandSigned(240),
                            .rotation = SpellRandSigned(1200) - 9000,
                            .rotationStep = SpellRand(1200) + 100,
                            .scale = SpellRand(scaleRange) + 100,
                            .scaleDivisor = SpellRand(5) + 110,
                            .alpha = 600,
                            .alphaStep = -20 - SpellRand(20),
                            .image = 40});
    }

    void SpawnRingFog(int f) {
        using namespace ringfog;
        SpellInt* r = s_.SpawnRecord(1200, 1400);
        if (!r) return;
        r[kDirection] = SpellRand(359);
        // The ring spreads because later records start farther out, not because they move: frame 4
        // gives 0 to 100 pixels, frame 5 gives 150 to 250, frame 13 gives 1350 to 1450.
        r[kDistance] = (int64_t{f} - 4) * 15000 + SpellRand(10000);
        const double a = Degrees(Real(r[kDirection]));
        r[PARTICLE_X] = int64_t{s_.TargetX()} * 100 + PolarX(r[kDistance], a);
        r[PARTICLE_Y] = int64_t{s_.TargetY()} * 100 + PolarY(r[kDistance], a) / 3;
        r[kSize] = SpellRand(800) + 800;
        r[kRotation] = SpellRand(3599);
        r[kAlpha] = SpellRand(240) + 320;
        r[kImage] = 13;
    }

    // Never freed: they keep their screen blend once faded.
    void UpdateRingFog() {
        using namespace ringfog;
        s_.ForEachLive(1200, 1400, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            const double size = Real(r[kSize]), turn = Tenths(r[kRotation]);
            const int image = r[kImage].Get();
            // Only the fog image itself is drawn in the screen blend; it must be ended before the
            // two additive layers that follow.
            sys_.BeginScreenBlend();
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            DrawTransformed(s_, SaturateInt(x), SaturateInt(y), size / 1000, size / 3000, turn, image);
            sys_.EndScreenBlend();
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawTransformed(s_, SaturateInt(x), SaturateInt(y), size / 700, size / 2100, turn,
                            SaturateInt(int64_t{image} + 1));
            DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y - 30), 3.0, size / 3000, -angles::kQuarterTurn,
                          SaturateInt(int64_t{image} + 2));
            // Faded records stay live, so this age limit is what stops them from shedding sparks
            // for the rest of the animation. The scatter follows the fog's size: 800 gives 40
            // pixels sideways and 16 up or down.
            if (r[PARTICLE_AGE] <= 4)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = r[PARTICLE_X] + SpellRandSigned(5 * r[kSize]),
                                    .y = r[PARTICLE_Y] + SpellRandSigned(2 * r[kSize]),
                                    .speed = SpellRand(4800) + 200,
                                    .speedDivisor = SpellRand(10) + 115,
                                    .direction = SpellRandSigned(500) - 9000,
                                    .directionStep = SpellRandSigned(100),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SpellRand(4000) + 100,
                                    .scaleDivisor = SpellRand(10) + 110,
                                    .alpha = 2000,
                                    .alphaStep = -100,
                                    .image = 3});
            ++r[PARTICLE_AGE];
            r[kAlpha] -= 20;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnPetal() {
        // Each value is a base plus a random part: a radius of 320 to 640 pixels growing by 2
        // percent or more a frame, and a first orbit step of 4 to 20 degrees.
        SpellInt* r = orbitingpetals::Spawn(s_, 1400, 1600, s_.TargetX(), int64_t{s_.TargetY()} - 80,
                                            {.radiusBase = 32000,
                                             .radiusRand = 32000,
                                             .radiusPercentBase = 102,
                                             .radiusPercentRand = 2,
                                             .orbitStepBase = 400,
                                             .orbitStepRand = 1600,
                                             .scaleBase = 150,
                                             .scaleRand = 550,
                                             .scalePercentBase = 102,
                                             .scalePercentRand = 5});
        // UpdatePetals takes its image from this field, so it is set as soon as the record exists.
        if (r) r[petal::kImage] = 18;
    }

    void UpdatePetals() {
        using namespace petal;
        s_.ForEachLive(1400, 1600, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t x = OrbitX(r, r[kRadius], a), y = OrbitY(r, r[kRadius], a, 3);
            const double w = Real(r[kWidth]) / 1000, h = Real(r[kHeight]) / 1000, turn = Hundredths(r[kRotation]);
            const int image = r[kImage].Get();
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // The additive glow in the next slot goes first, so that the petal is drawn over it.
            DrawRotatedXY(s_, SaturateInt(x / 100), SaturateInt(y / 100), w, h, turn, SaturateInt(int64_t{image} + 1));
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(x / 100), SaturateInt(y / 100), w, h, turn, image);
            // Takes x and y in 1/100 pixel, unlike the draws above, and the petal's place before
            // this frame's move.
            glowlooks::SpawnPetalGlow(s_, 5000, 5500, x, y, r[kWidth], r[kAlpha].Get(), 0);
            ++r[PARTICLE_AGE];
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAngle] += r[kAngleStep];
            // The orbit slows while the radius grows: a step of 1000 (10 degrees) becomes about
            // 909, then about 826.
            r[kAngleStep] = ScaleDiv(r[kAngleStep], 100, 110);
            r[kWidth] = ScaleDiv(r[kWidth], r[kScaleFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kScaleFactor], 100);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] -= 16;
            // Petals are freed, unlike the orbiting sparks and the ring fog, which also ends their
            // glow shedding. The test is below 0, so a petal at exactly 0 lives one more frame:
            // from alpha 160 it goes on the 11th update. It has to come after the age increment,
            // which would revive the record.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool bouquet_;
};

} // namespace character14fountain

// The hit frame given to RunAnimation is the constant Run uses, but many timings in Run are plain
// numbers, such as the fades 900 - 15f and 400 - 10f and the limits 40 and 45. Moving kHit means
// adjusting those as well.
int AnimateFountain(CSpell& s, int frame, bool bouquet) {
    return RunAnimation<character14fountain::Fountain>(s, frame, character14fountain::kHit, character14fountain::kEnd,
                                                       bouquet);
}

} // namespace character14
