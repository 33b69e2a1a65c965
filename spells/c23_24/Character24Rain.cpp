// Spells 484 and 485, the bolt rain: rays spin about a point above the top centre of the screen, wedge-shaped bolts
// fall at random places across the whole width down to the target's height and burst there into sparks and glints,
// horizontal light bands flare from the left edge near the target, and white flashes pulse over the screen. 485 plays
// longer, with more rays and bolts, bolts that close in faster and are mostly wider, and glows rising from below.
#include "spells/RisingSpark.h"
#include "spells/c23_24/Character24.h"
#include "spells/c23_24/Character24Bolts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/strikes/BoltRecords.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character24 {

namespace rain24 {

namespace br = boltrecords;

// The ends are exclusive and most ranges touch: trails start where bolts stop, glints where trails
// stop. Enlarging one means moving its neighbours, or two kinds of particle would write to the
// same records.
constexpr int kBoltFirst = 1, kBoltEnd = 100;
constexpr int kTrailFirst = 100, kTrailEnd = 1000;
constexpr int kGlintFirst = 1000, kGlintEnd = 3000;
constexpr int kSmallFirst = 3000, kSmallEnd = 4000;
constexpr int kBigFirst = 4000, kBigEnd = 5000;
constexpr int kBandFirst = 5000, kBandEnd = 5100;
constexpr int kRayFirst = 5100, kRayEnd = 5300;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// In whole pixels, 216 above the top edge; SpawnRay multiplies by 100 to get particle units.
constexpr int kSkyX = 960, kSkyY = -216;

// The glint record (20 ints): a glowing spark of one halo and two cores.
namespace glint {
// 1/100 pixel per frame, like the position it is added to.
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4; // speed x 100 / this each frame
constexpr int kDirection = 5;    // tenths of a degree
constexpr int kRotation = 6;     // tenths of a degree
constexpr int kScale = 7;        // 1/1000
constexpr int kRotationStep = 8;
constexpr int kScaleDivisor = 9; // scale x 100 / this - 10 each frame
// Tenths of a degree added to the heading each frame; zero for glints that fly straight.
constexpr int kDirectionStep = 10;
} // namespace glint

// The spark record (20 ints): a short line thrown out from an origin along its own direction.
namespace spark {
// 1/100 pixel from the origin, which itself stays where the bolt was aimed.
constexpr int kDistance = 3;
constexpr int kScaleX = 4;    // 1/100
constexpr int kScaleY = 5;    // 1/100 for small sparks, 1/1000 for big ones
constexpr int kDirection = 6; // tenths of a degree; also the draw angle
// Used in two ways: small sparks divide by it (106 and up) to slow down and flatten, while big
// sparks take it as the percent of kScaleY kept (80 and below).
constexpr int kFactor = 7;
constexpr int kAlpha = 8;
// 1/100 pixel per frame; it decays for small sparks and stays constant for big ones.
constexpr int kDistanceStep = 9;
constexpr int kScaleXPercent = 10;
} // namespace spark

// The band record (20 ints): a horizontal light band.
namespace band {
constexpr int kScaleX = 4; // 1/1000
constexpr int kScaleY = 5;
// Set once at the spawn; a band ends by losing its height, not by fading.
constexpr int kAlpha = 6;
} // namespace band

// Drawing code refers to these slots by number: 1 to 3 build a glint, 10 and 11 the sparks, 20 to
// 22 the light at the sky point.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/CLine01_RE.png"},   {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Spark01_PI.png"},   {3, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/CLine02_RE.png"},  {11, "Content/img1/Spell/CLine02_PH.png"},
    {20, "Content/img1/Spell/SRing01_RE.png"},  {21, "Content/img1/Spell/Blur01_OR.png"},
    {22, "Content/img1/Spell/SRing01B_PI.png"}, {30, "Content/img1/Spell/Shine01_PI.png"},
};

// What the longer spell does differently.
struct Variant {
    int hit, end;
    const char* rush;
    // Last frames, inclusive, of three spawn windows that open at frame 16: a single ray on even
    // frames, ten fan rays on each frame, two bolts on even frames.
    int rayALast, rayBLast, boltLast;
    // Handed on unchanged to SpawnFallingBolt, together with `wide`.
    int directionSpread, decayPercent;
    bool wide;   // half widths 400 + random 0..4000 (else 600)
    bool rising; // glows rising from below the screen
};
// Bolts fall on the even frames 16 to 32, nine frames with two each, so 18 in all.
constexpr Variant kShort = {.hit = 20,
                            .end = 64,
                            .rush = "Content/se1/Spell/rush003_1.mp3",
                            .rayALast = 30,
                            .rayBLast = 31,
                            .boltLast = 32,
                            .directionSpread = 5000,
                            .decayPercent = 66,
                            .wide = false,
                            .rising = false};
// Bolts fall on the even frames 16 to 44, which makes 15 frames and 30 bolts.
constexpr Variant kLong = {.hit = 30,
                           .end = 76,
                           .rush = "Content/se1/Spell/rush003_2.mp3",
                           .rayALast = 42,
                           .rayBLast = 43,
                           .boltLast = 44,
                           .directionSpread = 4500,
                           .decayPercent = 60,
                           .wide = true,
                           .rising = true};

class Rain {
public:
    // Both pointers are dereferenced here, so neither may be null. The variant is kept by
    // reference and has to outlive this object.
    Rain(CSpell& spell, const Variant* v) : s_(spell), sys_(*spell.system), v_(*v) {}

    // One call per frame. The state that lasts between frames is in the spell's particle records;
    // this class holds only references.
    void Run(int f) {
        s_.DrawScreenDim(f, v_.end, 220);
        // Later steps on this frame already draw with the images, so loading comes first.
        if (f == 1) Load();
        if (f == 16) {
            s_.PlaySound(0);
            if (v_.rising) s_.PlaySound(4);
        }
        // The light climbs to 210 on frame 7, jumps to 400 on frame 8, when the shake and the
        // white flashes begin too, and is down to 0 on frame 48.
        SpellBlend(plat::kBlendAdd, f < 8 ? 30 * int64_t{f} : 400 - 10 * (int64_t{f} - 8));
        DrawRotated(s_, kSkyX, kSkyY, 3 + 0.2 * f, 0, 21);
        // The light closes in on the sky point: the first layer shrinks from 9.45 to 1.75 and the
        // other two from 12.6 to 2.8. The window must stay short, since the scales would turn
        // negative by frame 19 or 20.
        if (f >= 1 && f <= 15) {
            SpellBlend(plat::kBlendAdd, 12 * f);
            DrawRotated(s_, kSkyX, kSkyY, 10 - 0.55 * f, 0, 21);
            SpellBlend(plat::kBlendAdd, 480 - 20 * f);
            DrawRotated(s_, kSkyX, kSkyY, 13.3 - 0.7 * f, 0, 22);
            DrawRotated(s_, kSkyX, kSkyY, 13.3 - 0.7 * f, 0, 20);
            SpellBlend(plat::kBlendNone, 255);
        }
        // The even frames give single rays, while the fan below adds ten on each frame of its
        // window.
        if (f >= 16 && f <= v_.rayALast && f % 2 == 0) SpawnRay(f, false);
        if (f >= 16 && f <= v_.rayBLast)
            for (int i = 0; i < 10; ++i)
                SpawnRay(f, true);
        br::UpdateRays(s_, kRayFirst, kRayEnd, 30);
        if (f >= 16 && f <= v_.boltLast && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnBolt();
        // Bolts go first because they create trails, glints and sparks; the passes that follow
        // then pick those up on the same frame.
        UpdateBolts();
        br::UpdateBoltTrails(s_, kTrailFirst, kTrailEnd, 0);
        UpdateGlints();
        // Must run before UpdateSmallSparks, which moves the sparks: this way shadow and light are
        // drawn at the same point, with the shadow underneath.
        SmallSparkShadows();
        UpdateSmallSparks();
        UpdateBigSparks();
        // Frames 3, 6 and so on up to 24, eight bands in all.
        if (f >= 3 && f <= 24 && f % 3 == 0) SpawnBand();
        UpdateBands();
        // The glow range is filled and updated for the longer spell alone, six glows on each of 34
        // frames.
        if (v_.rising) {
            if (f >= 16 && f <= 49)
                for (int i = 0; i < 6; ++i)
                    SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(1920)} * 100, 1, 2000, -100,
                                       kRisingSparkY, kRisingSparkRanges);
            s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        }
        // Alpha runs 60, 50, 40, 30, 20, 10 and starts again, so the 30 frames hold five full
        // pulses.
        if (f >= 8 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 60 - ((f - 8) % 6) * 10);
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, 20, 23, 50);
    }

private:
    void Load() {
        LoadImageFiles(s_, kImages);
        s_.LoadSoundAt(0, v_.rush);
        s_.LoadSoundAt(1, "Content/se1/Spell/zp_wix_001.mp3");
        s_.LoadSoundAt(2, "Content/se1/Spell/magic009_1.ogg");
        // Slots 3 and 4 are filled for the longer spell alone; Run tests the same flag before it
        // plays slot 4 on frame 16.
        if (v_.rising) {
            s_.LoadSoundAt(3, "Content/se1/Spell/diffusion001_1.mp3");
            s_.LoadSoundAt(4, "Content/se1/Spell/blast003_1.mp3");
            s_.PlaySound(3);
        }
        s_.PlaySound(1);
        s_.PlaySound(2);
    }
    void SpawnRay(int f, bool fan) { SpawnSkyRay(s_, kRayFirst, kRayEnd, kSkyX * 100, kSkyY * 100, f, fan); }
    // Anywhere across the screen's width, at the target's height.
    void SpawnBolt() {
        // 1/100 pixel over a width of 1920 pixels. The scatter of up to 60 pixels added next can
        // put an aim point slightly past either edge.
        const int64_t across = SpellRand(192000);
        const int64_t aimX = across + SpellRandSigned(6000);
        const int64_t aimY = int64_t{s_.TargetY()} * 100 + SpellRandSigned(6000);
        SpawnFallingBolt(s_, kBoltFirst, kBoltEnd, aimX, aimY, {v_.directionSpread, v_.decayPercent, v_.wide});
    }
    void UpdateBolts() {
        // One image serves all bolts, so its width is fetched once and not for each record.
        const int width = BoltImageWidth(s_);
        s_.ForEachLive(kBoltFirst, kBoltEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace br::bolt;
            // Draws and advances the bolt first; the pass count and distance read below are
            // therefore the values after this frame's step.
            const br::Wedge w = DrawAndAdvanceBolt(s_, r, width, kTrailFirst, kTrailEnd);
            const int64_t passes = r[kPassFrames];
            // The burst lasts two frames. Each of them asks for 10 groups of 8 small sparks and 4
            // groups of 3 big ones, 92 sparks per bolt.
            if (passes == 5 || passes == 6) {
                for (int g = 0; g < 10; ++g)
                    SparkGroup(r, false);
                for (int g = 0; g < 4; ++g)
                    SparkGroup(r, true);
            }
            if (passes < 10) {
                const int64_t distance = r[kDistance];
                // The middle between two corners of the wedge just drawn, so the glints follow the
                // bolt as it moves.
                const int64_t midX = (w.x[1] + w.x[2]) / 2, midY = (w.y[1] + w.y[2]) / 2;
                for (int i = 0; i < 8; ++i) {
                    SpellInt* g = s_.SpawnRecord(kGlintFirst, kGlintEnd);
                    // A full range ends this loop but not the bolt, which goes on without the
                    // extra glints.
                    if (!g) break;
                    g[PARTICLE_X] = midX + SpellRandSigned(distance / 10);
                    g[PARTICLE_Y] = midY + SpellRandSigned(distance / 10);
                    // Multiplied before the division by 100 so that the random percentage is not
                    // lost: a distance of 10000 and a draw of 50 give 2000 * 50 / 100 = 1000.
                    // Glints get slower as the bolt closes in.
                    g[glint::kSpeed] = distance / 5 * SpellRand(100) / 100;
                    // The bolt's age is added, so glints shed late in its life brake harder than
                    // early ones.
                    g[glint::kSpeedDivisor] = 112 + r[PARTICLE_AGE] + SpellRand(12);
                    // From hundredths to tenths of a degree, the unit of the glint record.
                    g[glint::kDirection] = r[kDirection] / 10;
                    g[glint::kRotation] = SpellRand(3599);
                    g[glint::kScale] = 160 + distance / 10 * SpellRand(100) / 100;
                    g[glint::kRotationStep] = 10 + SpellRand(30);
                    g[glint::kScaleDivisor] = 110 + SpellRand(4);
                    g[glint::kDirectionStep] = 0;
                }
            }
            if (passes >= 1 && passes <= 3)
                for (int i = 0; i < 6; ++i) {
                    SpellInt* g = s_.SpawnRecord(kGlintFirst, kGlintEnd);
                    if (!g) break;
                    g[PARTICLE_X] = r[kAimX] + SpellRandSigned(2000);
                    g[PARTICLE_Y] = r[kAimY] + SpellRandSigned(2000);
                    g[glint::kSpeed] = 500 + SpellRand(8000);
                    g[glint::kSpeedDivisor] = 115 + SpellRand(15);
                    // Taking the angle from a full turn mirrors it top to bottom, so glints spray
                    // back up from the impact: 9000, straight down, becomes 3600 - 900 = 2700
                    // tenths, straight up, give or take 15 degrees.
                    g[glint::kDirection] = 3600 - r[kDirection] / 10 + SpellRandSigned(150);
                    g[glint::kRotation] = SpellRand(3599);
                    g[glint::kScale] = 100 + SpellRand(5000);
                    g[glint::kRotationStep] = 20 + SpellRand(100);
                    g[glint::kScaleDivisor] = 112 + SpellRand(8);
                    // Between -20 and 20 tenths of a degree per frame, so these glints curve to
                    // either side.
                    g[glint::kDirectionStep] = 20 - SpellRand(40);
                }
        });
    }
    // A group of small (or `big`) sparks thrown out from the bolt's aim point around one direction.
    void SparkGroup(const SpellInt* bolt, bool big) {
        using namespace spark;
        // Distance, width and direction are drawn once per group, and each spark then varies them
        // a little. That keeps a group together as one tuft, within about 3 degrees of its
        // direction.
        const int g = big ? 200 + SpellRand(50) : 120 + SpellRand(40);
        const int d = big ? 24 + SpellRand(6) : 16 + SpellRand(4);
        const int a = SpellRand(3599);
        for (int i = 0; i < (big ? 3 : 8); ++i) {
            SpellInt* r = big ? s_.SpawnRecord(kBigFirst, kBigEnd) : s_.SpawnRecord(kSmallFirst, kSmallEnd);
            // With the range full, the remaining sparks of the group would fail too, so the group
            // is given up.
            if (!r) return;
            r[PARTICLE_X] = bolt[br::bolt::kAimX].Get();
            r[PARTICLE_Y] = bolt[br::bolt::kAimY].Get();
            r[kDistance] = (int64_t{g} - 10 + SpellRand(20)) * 100;
            // The spread stays below the base, 22 against at least 24 and 12 against at least 16,
            // so a spark starts with a positive length.
            r[kScaleX] = big ? d - 22 + SpellRand(44) : d - 12 + SpellRand(24);
            r[kScaleY] = big ? 100 + SpellRand(1500) : 5 + SpellRand(120);
            r[kDirection] = a - 30 + SpellRand(60);
            r[kFactor] = big ? 80 - SpellRand(20) : 106 + SpellRand(10);
            r[kAlpha] = 300 + SpellRand(300);
            r[kDistanceStep] = big ? 1200 + SpellRand(2400) : 1200 + SpellRand(1200);
            r[kScaleXPercent] = big ? 90 + SpellRand(12) : 76 + SpellRand(12);
        }
    }
    // Turns origin, distance and direction into whole screen pixels; the shadow pass and both
    // spark updates share it so that they agree on the position.
    static void SparkPoint(const SpellInt* r, int* x, int* y) {
        const double a = Tenths(r[spark::kDirection]);
        *x = SpellPixels(r[PARTICLE_X] + PolarX(r[spark::kDistance], a));
        *y = SpellPixels(r[PARTICLE_Y] + PolarY(r[spark::kDistance], a));
    }
    void UpdateGlints() {
        s_.ForEachLive(kGlintFirst, kGlintEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace glint;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]);
            SpellBlend(plat::kBlendAdd, 128);
            // The halo needs no rotation; the two cores over it share one angle and one scale.
            DrawRotated(s_, x, y, scale / 1280, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, x, y, scale / 1000, Tenths(r[kRotation]), 2);
            DrawRotated(s_, x, y, scale / 1000, Tenths(r[kRotation]), 3);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Taken before kDirection changes, so both axes move along the same heading.
            const double heading = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
            // A speed of 1000 with a divisor of 125 becomes 800.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // A scale of 1000 with a divisor of 125 becomes 800 - 10 = 790; below 10 the glint is
            // freed.
            r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - int64_t{10};
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
    }
    void SmallSparkShadows() {
        s_.ForEachLive(kSmallFirst, kSmallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int x = 0, y = 0;
            SparkPoint(r, &x, &y);
            // A quarter of the spark's alpha in normal blending. Dividing by 92 and not 100 makes
            // the shadow about 9 percent larger, so it shows as a rim around the bright line.
            BlendAlpha(r[spark::kAlpha] / 4);
            DrawRotatedXY(s_, x, y, static_cast<double>(r[spark::kScaleX]) / 92,
                          static_cast<double>(r[spark::kScaleY]) / 92, Tenths(r[spark::kDirection]), 10);
        });
    }
    void UpdateSmallSparks() {
        s_.ForEachLive(kSmallFirst, kSmallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            int x = 0, y = 0;
            SparkPoint(r, &x, &y);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, x, y, static_cast<double>(r[kScaleX]) / 100, static_cast<double>(r[kScaleY]) / 100,
                          Tenths(r[kDirection]), 11);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
            r[kDistance] += r[kDistanceStep];
            // A step of 1200 with a factor of 110 becomes 1090, so the spark slows down while
            // still moving outward.
            r[kDistanceStep] = ScaleDiv(r[kDistanceStep], 100, r[kFactor]);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], 100, r[kFactor]);
            // A spark that started at 300 is down to 0 after six updates.
            r[kAlpha] -= 50;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void UpdateBigSparks() {
        s_.ForEachLive(kBigFirst, kBigEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            int x = 0, y = 0;
            SparkPoint(r, &x, &y);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, x, y, static_cast<double>(r[kScaleX]) / 100, static_cast<double>(r[kScaleY]) / 1000,
                          Tenths(r[kDirection]), 10);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kDistance] += r[kDistanceStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            // Here the factor is a percentage: 1000 with 70 becomes 700 - 15 = 685. The fixed 15
            // brings the thickness to zero, which can free the spark before the age limit of 20.
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kFactor], 100) - int64_t{15};
            if (r[kScaleY] <= 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 30;
        });
    }
    void SpawnBand() {
        SpellInt* r = s_.SpawnRecord(kBandFirst, kBandEnd);
        if (!r) return;
        // 100 pixels left of the screen edge, from where the growing width sweeps across.
        r[PARTICLE_X] = -10000;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + SpellRandSigned(300)) * 100;
        r[band::kScaleX] = 120 + SpellRand(360);
        r[band::kScaleY] = 60 + SpellRand(80);
        r[band::kAlpha] = 100 + SpellRand(150);
    }
    // A band roughly doubles its width every frame; its width saturates at the int range, which still covers the
    // whole screen many times over, so it keeps covering the width until its height runs out.
    void UpdateBands() {
        s_.ForEachLive(kBandFirst, kBandEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace band;
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXYAt(s_, r, static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000, 0,
                            1);
            r[PARTICLE_AGE] += 1;
            r[kScaleX] += ScaleDiv(r[kScaleX], 100, 94);
            // A band that starts at 60 reaches 0 after 15 updates and is freed on the 16th.
            r[kScaleY] -= 4;
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    int Shake(int f) const {
        if (v_.rising) {
            if (f >= 8 && f <= 47) return 40;
            // Drops from 40 to 20 on frame 48, then loses 1 a frame down to 1 on frame 67.
            return f >= 48 && f <= 67 ? 68 - f : 0;
        }
        if (f >= 8 && f <= 37) return 30;
        // Frame 38 still gives 30, then it loses 3 a frame down to 3 on frame 47.
        return f >= 38 && f <= 47 ? 30 - 3 * (f - 38) : 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Variant& v_;
};

} // namespace rain24

int AnimateRain(CSpell& spell, int frame, bool longer) {
    // Both variants are constants with static lifetime, so the reference that Rain keeps stays
    // valid.
    const rain24::Variant* v = longer ? &rain24::kLong : &rain24::kShort;
    return RunAnimation<rain24::Rain>(spell, frame, v->hit, v->end, v);
}

} // namespace character24
