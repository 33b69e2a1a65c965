// Spells 461 and 462: orbs falling onto the target with converging lines, flattened rings, shines and rising glows;
// 462 drops four orbs in two colours and flings dark gears from the middle of the screen.
#include "spells/RisingSpark.h"
#include "spells/c23_24/Character23.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/strikes/BoltRecords.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <span>

namespace character23 {

namespace orbs23 {

using namespace boltrecords;

// Particle slot ranges. The gap from 100 to 500 belongs to the converging lines, whose range is
// set in kLines.
constexpr int kOrbsFirst = 0, kOrbsEnd = 100;
constexpr int kRingsFirst = 500, kRingsEnd = 600;
constexpr int kRaysFirst = 600, kRaysEnd = 1000;
constexpr int kGearsFirst = 1000, kGearsEnd = 1200;
constexpr int kGlowsFirst = 6000, kGlowsEnd = 10000;

constexpr converginglines::LineSet kLines = {.first = 100,
                                             .end = 500,
                                             .recordInts = SPELL_PARTICLE_INTS,
                                             .lengthRange = 1200,
                                             .shrinkBase = 120,
                                             .shrinkRange = 20,
                                             .lengthDivisor = 0,
                                             .image = 40,
                                             .imageRange = 0};

// A flattened ring that widens and fades.
namespace ring {
constexpr int kScale = 3, kGrowPercent = 4, kAngle = 5, kAlpha = 6, kAlphaStep = 7;
}
// A dark gear flung out from a fixed point; angles in 1/10 degree.
namespace gear {
constexpr int kCentreX = 1, kCentreY = 2, kRadius = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kRadiusPercent = 7,
              kScaleXPercent = 8, kScaleYPercent = 9, kUnused = 10, kImageBase = 11;
}

// The frame-1 files of spell 461 and of its twin form, 462.
constexpr SpellFile kSingleImages[] = {{0, "Press01_PH"},  {1, "Blur01_PU"},   {3, "SRing02Big_PH"},
                                       {10, "Blur01_PU"},  {11, "Spark01_PH"}, {12, "Spark02_WH"},
                                       {40, "CLine01_PH"}, {50, "SRing03_PU"}, {60, "Shine01_CY"}};
// Slots 10 to 12 hold the glow images of the first colour and 13 to 15 those of the second, so 10
// + 3 * variant finds a set. The shines follow the same idea with 60 + variant.
constexpr SpellFile kTwinImages[] = {{0, "Press01_PH"},  {1, "Blur01_PU"},   {3, "SRing02Big_PH"}, {10, "Blur01_RE"},
                                     {11, "Spark01_OR"}, {12, "Spark02_WH"}, {13, "Blur01_BL"},    {14, "Spark01_CY"},
                                     {15, "Spark02_WH"}, {40, "CLine01_PH"}, {41, "Fog01C_PH"},    {50, "SRing03_PU"},
                                     {60, "Shine01_OR"}, {61, "Shine01_CY"}, {71, "Gear01_PH"}};
constexpr SpellFile kSingleSounds[] = {
    {0, "light005_1.mp3"}, {1, "light006_2.mp3"}, {2, "bash006.mp3"}, {3, "fall001.mp3"}};
constexpr SpellFile kTwinSounds[] = {{0, "light005_1.mp3"}, {1, "light006_2.mp3"}, {2, "bash006.mp3"},
                                     {3, "fall001.mp3"},    {4, "fire005.mp3"},    {5, "ice002_1.ogg"},
                                     {6, "impact005.mp3"},  {7, "bash007.ogg"},    {8, "light008_2.mp3"},
                                     {9, "light007_2.mp3"}, {10, "blast001.mp3"}};

// `count` is needed because unused entries of `slots` are zero and 0 is itself a valid sound slot.
struct Cue {
    int frame;
    int slots[8];
    int count;
};
constexpr Cue kSingleCues[] = {{1, {3}, 1}, {18, {0, 1, 2}, 3}};
constexpr Cue kTwinCues[] = {{1, {3}, 1},           {12, {0, 1, 2, 4}, 4}, {18, {3}, 1},
                             {30, {0, 1, 2, 5}, 4}, {44, {3}, 1},          {54, {0, 1, 4, 6, 7, 8, 9, 10}, 8}};

// The rising glows of a frame range: per frame `near` around the target and `wide` over the screen, of one image.
struct RisingRow {
    int first, last;
    bool twinOnly;
    int image;
};
// The second row is limited to the twin form, as slot 13 is not among the images of the single
// one.
constexpr RisingRow kRising[] = {{.first = 16, .last = 19, .twinOnly = false, .image = 10},
                                 {.first = 26, .last = 29, .twinOnly = true, .image = 13}};

// One orb of an emitter: the base point's offset sign (0: on the target), distance, scale and variant.
struct OrbStart {
    int frame;
    int side; // +1: random 0..240 to the right, -1: to the left, 0: on the target
    int distance, scale, variant;
};
constexpr OrbStart kSingleOrbs[] = {{.frame = 8, .side = 0, .distance = 240000, .scale = 400, .variant = 0}};
// The last two orbs share frame and place and differ in variant, so they overlap into one impact
// of both colours. Their longer distance is still covered in ten frames, because the step is a
// tenth of it.
constexpr OrbStart kTwinOrbs[] = {{.frame = 8, .side = 1, .distance = 240000, .scale = 400, .variant = 0},
                                  {.frame = 18, .side = -1, .distance = 240000, .scale = 400, .variant = 1},
                                  {.frame = 44, .side = 0, .distance = 320000, .scale = 600, .variant = 0},
                                  {.frame = 44, .side = 0, .distance = 320000, .scale = 600, .variant = 1}};

class Orbs {
public:
    Orbs(CSpell& spell, bool twin) : s_(spell), sys_(*spell.system), twin_(twin) {}

    // Orbs are handled first because they spawn the rings, shines and glows that the later calls
    // update, so these show on the same frame.
    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, twin_ ? 220 : 210);
        if (f == 1) Load();
        // Read again each frame and before anything uses it: SpawnOrb, Lines and the rising glows
        // all work from these fields.
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        // Must follow Load, since the first cue falls on frame 1.
        Sounds(f);
        // The arrays have different lengths, so both are turned into spans to give the conditional
        // operator one type.
        for (const OrbStart& o : twin_ ? std::span<const OrbStart>(kTwinOrbs) : std::span<const OrbStart>(kSingleOrbs))
            if (o.frame == f) SpawnOrb(o);
        s_.ForEachLive(kOrbsFirst, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orb(r, f); });
        Lines(f);
        Rings();
        // In the twin form each shine carries its image slot in its width step (see Emit); the
        // single form uses slot 60 throughout.
        UpdateRays(s_, kRaysFirst, kRaysEnd, twin_ ? kRayImageFromStep : 60);
        if (twin_) Gears(f);
        Rising(f);
        s_.UpdateGlowParticles(kGlowsFirst, kGlowsEnd, 30, 30);
        // Timed to the landing of the first orb, ten frames after its start on frame 8: 100 on
        // frame 18, 4 on frame 26.
        if (f >= 18 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 12 * (f - 18));
        Shake(f);
        if (twin_) {
            s_.HitStop(f, 20, 22, 35);
            s_.HitStop(f, 30, 32, 35);
            s_.HitStop(f, 43, 48, 35);
            s_.HitStop(f, 56, 60, 50);
        } else {
            s_.HitStop(f, 20, 23, 50);
        }
    }

private:
    void Load() {
        if (twin_)
            LoadSpellFiles(s_, kTwinImages, kTwinSounds);
        else
            LoadSpellFiles(s_, kSingleImages, kSingleSounds);
    }

    // Plays the cues whose frame is exactly this one, so a frame that is passed over would lose
    // its sounds.
    void Sounds(int f) {
        for (const Cue& cue : twin_ ? std::span<const Cue>(kTwinCues) : std::span<const Cue>(kSingleCues))
            if (cue.frame == f)
                for (int i = 0; i < cue.count; ++i)
                    s_.PlaySound(cue.slots[i]);
    }

    void SpawnOrb(const OrbStart& o) {
        SpellInt* r = s_.SpawnRecord(kOrbsFirst, kOrbsEnd);
        if (!r) return;
        using namespace orb;
        // The sign is fixed and just the distance is random, so the first two twin orbs land on
        // opposite sides of the target.
        const int64_t dx = o.side == 0 ? 0 : o.side * int64_t{SpellRand(240)};
        r[kBaseX] = (tx_ + dx) * 100;
        // Orbs off to the side also land up to 80 pixels higher or lower; those aimed at the
        // target land on its row.
        r[kBaseY] = (ty_ + (o.side == 0 ? 0 : SpellRandSigned(80))) * 100;
        r[kDistance] = o.distance;
        r[kDistancePercent] = 100;
        // The orb starts above its base and loses a tenth of the distance per step: 240000, or
        // 2400 pixels, shrinks by 24000 and is used up after ten. The ages tested in Orb and Emit
        // rely on that.
        r[kDistanceStep] = -o.distance / 10;
        r[kDirection] = -9000;
        r[kDirectionStep] = 0;
        r[kScaleX] = o.scale;
        r[kScaleXPercent] = 100;
        r[kScaleY] = o.scale;
        r[kScaleYPercent] = 100;
        r[kAlpha] = 255;
        // Forced to 0 for the single form, which has images for just one colour.
        r[kVariant] = twin_ ? o.variant : 0;
    }

    // Age 10 is the landing. Before it the orb falls; from then on a flattened ring lies at the
    // base. Drawing and emitting use the position computed at the top, and AdvanceOrb moves the
    // record last.
    void Orb(SpellInt* r, int f) {
        using namespace orb;
        const int64_t a = r[PARTICLE_AGE];
        const int64_t px = OrbX(r), py = OrbY(r);
        const int bx = SpellPixels(r[kBaseX]), by = SpellPixels(r[kBaseY]);
        const double direction = Hundredths(r[kDirection]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Three additive passes over the same place make the orb brighter than one could.
        for (int i = 0; i < 3; ++i)
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 500,
                                    static_cast<double>(r[kScaleY]) / 500, direction, s_.Image(0), 1);
        if (a >= 10) {
            // Drops by 18 per step of age, from 480 at landing to 120 at age 30.
            SpellBlend(plat::kBlendAdd, 660 - 18 * a);
            const double k = 4 + 0.06 * static_cast<double>(a - 10);
            // The ring turns 12 degrees a frame; dividing the height by 3 makes it look laid on
            // the ground.
            sys_.DrawTransformedImage(bx, by, k, k / 3, Hundredths(static_cast<double>(f) * 1200), s_.Image(3));
        }
        sys_.BeginScreenBlend();
        // Swells to 200 at landing and is back to 0 at age 20.
        SpellBlend(plat::kBlendAdd, a < 10 ? 20 * a : 400 - 20 * a);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(bx, by - 1200, static_cast<double>(r[kScaleX]) / 50, 0, s_.Image(1), 1, 0, 1);
        sys_.EndScreenBlend();
        Emit(r, a, px, py, f);
        AdvanceOrb(r, 10, 20);
    }

    GlowSpawn Upward(int64_t px, int64_t py, int64_t scaleX, int image) const {
        // Fills a column 160 pixels to each side and up to 320 above the orb, heading within 5
        // degrees of straight up. With a scaleX of 400 the scale reaches 2100.
        return {.x = px + SpellRandSigned(16000),
                .y = py - SpellRand(32000),
                .speed = 100 + SpellRand(10000),
                .speedDivisor = 110 + SpellRand(15),
                .direction = -9000 + SpellRandSigned(500),
                .directionStep = SpellRandSigned(100),
                .rotation = SpellRand(35999),
                .rotationStep = 100 + SpellRand(400),
                .scale = 100 + SpellRand(5 * scaleX),
                .scaleDivisor = 110 + SpellRand(10),
                .alpha = 3000,
                .alphaStep = 0,
                .image = image};
    }
    // The scattering glows: `speed`, `divisor`, `spread` (0: the upper half, else any direction) and `scale` vary.
    GlowSpawn Scatter(int64_t px, int64_t py, int speed, int divisor, int divisorRange, bool anyDirection,
                      int64_t scale, int image) const {
        // Without anyDirection the angle runs from -18000 to 0, which keeps every glow from
        // starting downward.
        return {.x = px + SpellRandSigned(4000),
                .y = py + SpellRandSigned(2000),
                .speed = 100 + SpellRand(speed),
                .speedDivisor = divisor + SpellRand(divisorRange),
                .direction = anyDirection ? SpellRandSigned(36000) : -9000 + SpellRandSigned(9000),
                .directionStep = SpellRandSigned(100),
                .rotation = SpellRand(35999),
                .rotationStep = 100 + SpellRand(400),
                .scale = 100 + SpellRand(scale),
                .scaleDivisor = 115 + SpellRand(10),
                .alpha = 3000,
                .alphaStep = -100,
                .image = image};
    }

    // The orb's age selects what is thrown off: rising glows during the fall and shortly after,
    // shines just before landing, then scattered glows and four rings.
    void Emit(const SpellInt* r, int64_t a, int64_t px, int64_t py, int f) {
        using namespace orb;
        const int64_t variant = r[kVariant];
        // The first slot of the orb's glow set: 10 or 13 in the twin form.
        const int g = twin_ ? SaturateInt(10 + 3 * variant) : 10;
        const int64_t sx = r[kScaleX];
        if (a < 16)
            for (int i = 0; i < 8; ++i)
                SpawnGlow(s_, kGlowsFirst, kGlowsEnd, Upward(px, py, sx, g));
        if (a >= 10 && a <= (twin_ ? 20 : 15))
            for (int i = 0; i < 15; ++i)
                SpawnGlow(s_, kGlowsFirst, kGlowsEnd, Scatter(px, py, 12000, 110, 15, false, 10 * sx, g));
        // By frame 51 the orbs from frames 8 and 18 are well past age 20, so this extra spray
        // belongs to the final pair alone.
        if (twin_ && a >= 10 && a <= 20 && f >= 51) {
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s_, kGlowsFirst, kGlowsEnd, Scatter(px, py, 24000, 120, 10, false, 20 * sx, g));
            for (int i = 0; i < 5; ++i)
                SpawnGlow(s_, kGlowsFirst, kGlowsEnd, Scatter(px, py, 12000, 110, 15, true, 20 * sx, g));
        }
        // One ring at each of four ages; a full range just skips it.
        if (a >= 11 && a <= 14)
            if (SpellInt* q = s_.SpawnRecord(kRingsFirst, kRingsEnd)) {
                q[PARTICLE_X] = r[kBaseX];
                q[PARTICLE_Y] = r[kBaseY];
                // One to two times the orb's scale: 400 to 800 draws at 0.4 to 0.8 before it
                // widens.
                q[ring::kScale] = sx + SpellRand(sx);
                q[ring::kGrowPercent] = 120 + SpellRand(20);
                q[ring::kAngle] = SpellRand(35999);
                // Losing 40 a frame, this turns negative on the eleventh update, which is when
                // Rings retires the record.
                q[ring::kAlpha] = 400;
                q[ring::kAlphaStep] = -40;
            }
        if (a >= 5 && a <= 9) {
            // Serves two purposes in the twin form: it widens the shine each frame and names its
            // image, slot 60 or 61. A change to the step would therefore change the picture as
            // well.
            const int step = SaturateInt(60 + variant);
            if (!twin_) {
                for (int i = 0; i < 20; ++i)
                    Ray(r, 1600, 1, -1);
            } else {
                for (int i = 0; i < 15; ++i)
                    Ray(r, 800, 4, step);
                // As with the glows, the frame test picks out the last pair, the others being past
                // age 9 by then.
                if (f >= 48)
                    for (int i = 0; i < 5; ++i)
                        Ray(r, 1600, 1, step);
            }
        }
    }

    // One shine at the orb's base, its fields drawn in record order; a negative `step` draws a random width step of 20
    // either way.
    void Ray(const SpellInt* o, int widthRange, int alphaRange, int step) {
        SpellInt* r = s_.SpawnRecord(kRaysFirst, kRaysEnd);
        if (!r) return;
        using namespace ray;
        r[kX] = o[orb::kBaseX];
        // 100 pixels above the orb's base.
        r[kY] = o[orb::kBaseY] - 10000;
        r[kWidthScale] = 400 + SpellRand(widthRange);
        r[kHeightPercent] = 1 + SpellRand(200);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(8);
        // Starts below the lowest possible peak of 50, with the fading flag clear, so a shine
        // first brightens.
        r[kAlpha] = 20;
        r[kPeakAlpha] = 50 + SpellRand(100);
        r[kFading] = 0;
        r[kAlphaStep] = 8 + SpellRand(alphaRange);
        r[kWidthScaleStep] = step < 0 ? SpellRandSigned(20) : step;
    }

    void Lines(int f) {
        // The twin form draws lines in for the final impact at frame 54, the single one for its
        // landing at frame 18.
        const bool on = twin_ ? f >= 30 && f <= 55 : f >= 4 && f <= 11;
        // They converge 120 or 80 pixels above the target. Just the spawning depends on the
        // window; the update below runs on, so lines already started can finish.
        if (on) converginglines::Spawn(s_, kLines, tx_, ty_ - (twin_ ? 120 : 80), 12);
        // The twin spell draws a haze under each line.
        if (twin_)
            converginglines::Update(s_, kLines, {41, 100, 16});
        else
            converginglines::Update(s_, kLines);
    }

    // Draws each ring at its fixed centre, then widens and fades it for the next frame.
    void Rings() {
        s_.ForEachLive(kRingsFirst, kRingsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace ring;
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            const double k = static_cast<double>(r[kScale]) / 1000;
            sys_.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), k, k / 3,
                                      Hundredths(r[kAngle]), s_.Image(50));
            r[PARTICLE_AGE] += 1;
            r[kScale] = ScaleDiv(r[kScale], r[kGrowPercent], 100);
            r[kAlpha] += r[kAlphaStep];
            // The fade alone ends a ring, so kAlphaStep has to be negative.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Spawns ten gears in all, two on each even frame from 54 to 62, then draws and advances the
    // live ones on every frame.
    void Gears(int f) {
        using namespace gear;
        if (f >= 54 && f <= 62 && f % 2 == 0)
            for (int i = 0; i < 2; ++i) {
                SpellInt* r = s_.SpawnRecord(kGearsFirst, kGearsEnd);
                // Leaves the loop and not the method, so the gears already flying are still drawn
                // when no slot is free.
                if (!r) break;
                const int64_t radius = (20 + int64_t{SpellRand(200)}) * 100;
                r[kCentreX] = 96000;
                r[kCentreY] = 43200;
                r[kRadius] = radius;
                // Size follows the starting radius: at 10000 the width is 5000 and the height 100
                // to 2100, to which the next line adds up to 30 * (f - 1), or 1590 on frame 54.
                r[kScaleX] = radius / 2;
                const int64_t height = radius / 100 + SpellRand(radius / 5);
                r[kScaleY] = height + SpellRand(30 * (int64_t{f} - 1));
                r[kAngle] = SpellRand(3599);
                // Later gears may fly out faster: up to 146 percent on frame 54 and 150 on frame
                // 62.
                r[kRadiusPercent] = 110 + SpellRand((int64_t{f} - 1) / 2 + 10);
                r[kScaleXPercent] = 120 + SpellRand(10);
                r[kScaleYPercent] = 100 + SpellRand(60);
                r[kUnused] = 1;
                r[kImageBase] = 70;
            }
        // Zero brightness turns the image into a black silhouette. It needs the alpha blend used
        // below, since adding black would show nothing.
        plat::SetDrawBright(0, 0, 0);
        s_.ForEachLive(kGearsFirst, kGearsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kAngle]);
            const int qx = SpellPixels(r[kCentreX] + PolarX(r[kRadius], a));
            const int qy = SpellPixels(r[kCentreY] + PolarY(r[kRadius], a));
            // Fades in with age at 50 per step, passing 255 at age 6.
            SpellBlend(plat::kBlendAlpha, 50 * r[PARTICLE_AGE]);
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImageXY(qx, qy, static_cast<double>(r[kScaleX]) / 1000,
                                        static_cast<double>(r[kScaleY]) / 3300, a, s_.Image(r[kImageBase] + 1), 1);
            r[PARTICLE_AGE] += 1;
            // There is no fade out; a gear vanishes at age 12.
            if (r[PARTICLE_AGE] >= 12) r[PARTICLE_AGE] = 0;
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYPercent], 100);
        });
        // Brightness is drawing state shared with everything that follows, so it has to go back to
        // full or the glows drawn next would be black too.
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void RisingGlow(int64_t x, int image) {
        // Expects x in 1/100 pixel; the callers scale their pixel values.
        SpawnRisingSparkAt(s_, kGlowsFirst, kGlowsEnd, x, image, 255, 0, kRisingSparkY, kRisingSparkRanges);
    }
    void RisingPair(int nearCount, int wideCount, int image) {
        for (int i = 0; i < nearCount; ++i)
            RisingGlow((tx_ + SpellRandSigned(240)) * 100, image);
        // The range of 2112 is wider than the 1920-pixel screen, so some of these start past its
        // right edge.
        for (int i = 0; i < wideCount; ++i)
            RisingGlow(int64_t{SpellRand(2112)} * 100, image);
    }

    void Rising(int f) {
        for (const RisingRow& row : kRising)
            if (f >= row.first && f <= row.last && (twin_ || !row.twinOnly)) RisingPair(4, 3, row.image);
        if (twin_ && f >= 40 && f <= 59) {
            // Integer steps make the glows thicken toward the last impact: one near and one wide
            // on frame 40, two and four by frame 59, for each of the two colours.
            const int nearCount = (f - 40) / 10 + 1, wideCount = (f - 40) / 5 + 1;
            RisingPair(nearCount, wideCount, 10);
            RisingPair(nearCount, wideCount, 13);
        }
    }

    // The single form writes a value on every frame, 0 outside its ranges, while the twin form
    // leaves the request untouched outside its own.
    void Shake(int f) {
        int& shake = sys_.shakeRequest;
        if (!twin_) {
            // Builds to 14 on frame 15, leaps to 40 on frame 16 and decays to 2 on frame 35.
            shake = f >= 8 && f <= 15 ? 2 * f - 16 : f >= 16 && f <= 35 ? 2 * (36 - f) : 0;
            return;
        }
        // Each range restarts the shake: 40 down to 22, 40 again down to 14, a build from 0 to 26,
        // then 60 on frame 54 for the last pair, decaying to 2 on frame 83.
        if (f >= 16 && f <= 25) shake = 2 * (36 - f);
        if (f >= 26 && f <= 39) shake = 2 * (46 - f);
        if (f >= 40 && f <= 53) shake = 2 * f - 80;
        if (f >= 54 && f <= 83) shake = 2 * (84 - f);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool twin_;
    // The target in pixels, refreshed by Run; valid just after that.
    int64_t tx_ = 0, ty_ = 0;
};

} // namespace orbs23

// Frames 54 and 18 are those of the main impact in each form; 90 and 50 are the lengths.
int AnimateOrbs(CSpell& spell, int frame, bool twin) {
    return RunAnimation<orbs23::Orbs>(spell, frame, twin ? 54 : 18, twin ? 90 : 50, twin);
}

} // namespace character23
