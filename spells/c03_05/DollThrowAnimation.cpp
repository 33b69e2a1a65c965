// Spells 101 and 102 of character 5: a large doll is thrown in a high arc from the upper right onto the target and
// bursts into a fiery explosion with sparks, glowing flares, a white flash and a shake. Spell 102 lasts longer, adds
// a ball and a ring to the explosion, a rain of sparks from the bottom edge and more of everything.
//
// Records of the work area (20 ints): 1-99 the thrown doll, 7500-7999 glow flares, 8000-9999 sparks.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character3_5 {

namespace dollthrow {

namespace tl = targetlayers;

// The fall is tuned to this frame: with a still target, the doll spawned on frame 8 passes the
// target's y on its 23rd step, which is frame 30. Changing kSpawnFrame, the start height, the
// launch speed or the gravity can move the impact but not kHit.
constexpr int kHit = 30;
constexpr int kSpawnFrame = 8;

// Loaded in slot order: spell 102's ball and ring come before the spark images.
constexpr SpellFile kImages101[] = {{0, "Doll02_CY"},   {1, "Blur01_OR"},  {2, "Fog01_YE"},
                                    {3, "Blur01_RE"},   {10, "Blur01_OR"}, {11, "Spark01_RE"},
                                    {12, "Spark02_WH"}, {20, "Blur01_YE"}, {21, "Ball02_RE"}};
// Slots 4 and 5 are drawn by Explosion() under ballAndRing, so that flag and this list belong
// together. Slots 10 to 12 are fixed by dollspark::Update(), 20 and 21 by Flares().
constexpr SpellFile kImages102[] = {{0, "Doll02_CY"},   {1, "Blur01_OR"},     {2, "Fog01_YE"},   {3, "Blur01_RE"},
                                    {4, "Ball02_OR"},   {5, "SRing02Big_OR"}, {10, "Blur01_OR"}, {11, "Spark01_RE"},
                                    {12, "Spark02_WH"}, {20, "Blur01_YE"},    {21, "Ball02_RE"}};
constexpr SpellFile kSounds101[] = {
    {0, "wind004_2.mp3"}, {1, "fire001_1.ogg"}, {2, "fire004.ogg"}, {3, "bomb001_2.mp3"}};
constexpr SpellFile kSounds102[] = {{0, "wind004_2.mp3"}, {1, "fire001_1.ogg"}, {2, "fire004.ogg"},
                                    {3, "bomb001_2.mp3"}, {4, "impact005.mp3"}, {5, "impact003.mp3"}};
constexpr SoundCue kCues101[] = {{.frame = 1, .count = 1, .slots = {0}}, {.frame = 32, .count = 3, .slots = {1, 2, 3}}};
constexpr SoundCue kCues102[] = {{.frame = 1, .count = 1, .slots = {0}},
                                 {.frame = 32, .count = 5, .slots = {1, 2, 3, 4, 5}}};

// What spell 102 changes.
struct Variant {
    int endFrame;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    bool ballAndRing, rain;
    // burstFrames, like flareFrames below, counts from the impact frame itself: with the impact on
    // frame 30, 6 means frames 30 to 35.
    int trailSparks, burstFrames, burst1SpeedRange, burst2Count, burst3Spread;
    int flareFrames, flareSpreadX, flareRise;
    int hitStopLast;
};
constexpr Variant kSpell101{.endFrame = 64,
                            .images = kImages101,
                            .sounds = kSounds101,
                            .cues = kCues101,
                            .ballAndRing = false,
                            .rain = false,
                            .trailSparks = 2,
                            .burstFrames = 6,
                            .burst1SpeedRange = 12000,
                            .burst2Count = 10,
                            .burst3Spread = 480,
                            .flareFrames = 8,
                            .flareSpreadX = 320,
                            .flareRise = 240,
                            .hitStopLast = 35};
constexpr Variant kSpell102{.endFrame = 70,
                            .images = kImages102,
                            .sounds = kSounds102,
                            .cues = kCues102,
                            .ballAndRing = true,
                            .rain = true,
                            .trailSparks = 5,
                            .burstFrames = 12,
                            .burst1SpeedRange = 24000,
                            .burst2Count = 12,
                            .burst3Spread = 500,
                            .flareFrames = 10,
                            .flareSpreadX = 600,
                            .flareRise = 440,
                            .hitStopLast = 37};

namespace doll {
constexpr int kFirst = 1, kEnd = 100;
// This layout has its own y field, so code handling the doll reads kY and not PARTICLE_Y.
// Positions and speeds are hundredths of a pixel; kImpact is 0 in flight and then counts frames
// from 1.
constexpr int kVelocityX = 2, kFactorX = 3, kY = 4, kVelocityY = 5, kFactorY = 6, kScale = 7, kScaleFactor = 8;
constexpr int kRotation = 9, kRotationStep = 10, kAlpha = 11, kAlphaStep = 12, kImpact = 13;
} // namespace doll
namespace spark = dollspark;
// Flares share the sparks' record layout and Spawn(), but are drawn by Flares() with other images,
// hence a range of their own that ends where the sparks begin.
constexpr int kFlareFirst = 7500;
using dollspark::Move;
using dollspark::Spawn;

class Animation {
public:
    Animation(CSpell& spell, const Variant& v) : s_(spell), sys_(*spell.system), v_(v) {}

    void Run(int f) {
        OpenFrame(s_, f, v_.endFrame, 210, v_.images, v_.sounds, v_.cues);
        if (f == kSpawnFrame) SpawnDoll();
        // Comes first because it spawns: flares and sparks created in here are drawn on the same
        // frame and lie over the doll and the explosion.
        Dolls();
        Flares();
        dollspark::Update(s_, spark::kFirst, spark::kEnd,
                          {.haloAlphaDivisor = 2,
                           .haloScale = 2000,
                           .radiansPerUnit = angles::kTenthDegree,
                           .shrink = 2,
                           .minScale = 5,
                           .white = false});
        const int64_t t = f;
        // 80 on frame 32, fading to 10 on frame 39.
        if (f >= 32 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(400 - 10 * t));
        // 40 on frame 32 down to 2 on frame 51, and 0 on the other frames so that the shake stops.
        sys_.shakeRequest = f >= 32 && f <= 51 ? 104 - 2 * f : 0;
        s_.HitStop(f, 32, v_.hitStopLast, 35);
    }

private:
    void SpawnDoll() {
        namespace k = doll;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        // At 12.5 pixels per frame the 23 steps to the impact cover 287.5 of these 300 pixels, so
        // the doll comes down about 12 pixels to the right of TargetX().
        r[PARTICLE_X] = (int64_t{s_.TargetX()} + 300) * 100;
        r[k::kVelocityX] = -1250;
        r[k::kFactorX] = 100;
        r[k::kY] = (int64_t{s_.TargetY()} - 400) * 100;
        // 48 pixels per frame upwards. The gravity of 600 per step uses that up in 8 steps, so the
        // doll peaks about 616 pixels above the target before it falls.
        r[k::kVelocityY] = -4800;
        r[k::kFactorY] = 100;
        r[k::kScale] = 6000;
        r[k::kScaleFactor] = 92;
        r[k::kRotation] = SpellRand(35999);
        r[k::kRotationStep] = 1600;
        r[k::kAlpha] = 0;
        r[k::kAlphaStep] = 50;
        r[k::kImpact] = 0;
    }

    // The doll flies until it passes the target's base, then stays as the explosion's fading layers.
    void Dolls() {
        namespace k = doll;
        const int tx = s_.TargetX(), ty = s_.TargetY();
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // c is the count before this frame's step and picks what is drawn; the value read
            // again below as after picks what is spawned. On the impact frame the doll itself is
            // still drawn while the first sparks already fly.
            const int64_t c = r[k::kImpact];
            if (c == 0) {
                const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[k::kY]);
                const double scale = static_cast<double>(r[k::kScale]) / 1000;
                const double turn = Hundredths(r[k::kRotation]);
                SpellBlend(plat::kBlendAlpha, r[k::kAlpha]);
                DrawRotated(s_, px, py, scale, turn, 0);
                SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
                DrawRotated(s_, px, py, scale, turn, 1);
            } else {
                Explosion(c, tx, ty);
            }
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Counts before the impact test below, so a fresh impact stays at 1 for this frame and
            // the explosion is first drawn with c = 1 on the next.
            if (c > 0) r[k::kImpact] += 1;
            r[PARTICLE_X] += r[k::kVelocityX];
            r[k::kVelocityX] = ScaleDiv(r[k::kVelocityX], r[k::kFactorX], 100);
            r[k::kY] += r[k::kVelocityY];
            r[k::kVelocityY] = ScaleDiv(r[k::kVelocityY], r[k::kFactorY], 100);
            // Gravity, added after the move, so it counts from the next frame. The factor of 100
            // set at spawn leaves the speed itself unchanged.
            r[k::kVelocityY] += 600;
            r[k::kScale] = ScaleDiv(r[k::kScale], r[k::kScaleFactor], 100);
            r[k::kRotation] += r[k::kRotationStep];
            r[k::kAlpha] += r[k::kAlphaStep];
            // The test for 0 makes the impact happen once. Without it the counter would be set
            // back to 1 on each later frame, since the record goes on falling below the target.
            if (r[k::kImpact] == 0 && int64_t{ty} * 100 < r[k::kY]) r[k::kImpact] = 1;
            const int64_t after = r[k::kImpact];
            if (after == 0) TrailSparks(r);
            if (after >= 1 && after <= v_.burstFrames) Bursts(tx, ty);
            if (after >= 1 && after <= v_.flareFrames) SpawnFlares(tx, ty);
        });
    }

    // c starts at 1 and each layer fades at its own rate: image 2 reaches 0 at c = 20, the ball at
    // 25 and the ring at 12, while the wide glows stay above 0 until c = 33.
    void Explosion(int64_t c, int tx, int ty) {
        SpellBlend(plat::kBlendAdd, 400 - 20 * c);
        sys_.DrawRotatedImageXY(tx, ty, 2.0, 1.0, 0, s_.Image(2), 1);
        if (v_.ballAndRing) {
            SpellBlend(plat::kBlendAdd, 500 - 20 * c);
            sys_.DrawRotatedImageXY(tx, ty - 60, 4.0, 4.0, 0, s_.Image(4), 1);
            SpellBlend(plat::kBlendAdd, 480 - 40 * c);
            // The ring grows from 5.5 at c = 1 to 22 at c = 12, where its blend value reaches 0; a
            // third of the height makes it look flat on the ground.
            const double ring = 4 + 1.5 * static_cast<double>(c);
            sys_.DrawRotatedImageXY(tx, ty, ring, ring / 3, 0, s_.Image(5), 1);
        }
        SpellBlend(plat::kBlendAdd, 400 - 12 * c);
        for (const double sx : {1.0, 2.0, 4.0})
            sys_.DrawRotatedImageXY(tx, ty, sx, sx / 2, 0, s_.Image(3), 1);
    }

    void TrailSparks(const SpellInt* r) {
        namespace k = doll;
        // The cloud shrinks with the doll: after the first step the scale is 5520, which gives
        // 17760 or about 178 pixels, and near the impact it is down to about 40.
        const int64_t spread = 3 * int64_t{r[k::kScale]} + 1200;
        for (int i = 0; i < v_.trailSparks; ++i)
            Spawn(s_, spark::kFirst, spark::kEnd,
                  {.x = int64_t{r[PARTICLE_X]} + SpellRandSigned(spread),
                   .y = int64_t{r[k::kY]} + SpellRandSigned(spread),
                   .speed = SpellRand(1000) + 100,
                   .speedDivisor = SpellRand(15) + 115,
                   .direction = SpellRand(3599),
                   .rotation = SpellRand(3599),
                   .scale = SpellRand(int64_t{r[k::kScale]} + 100),
                   .rotationStep = SpellRand(100) + 20,
                   .scaleDivisor = SpellRand(8) + 112,
                   .directionStep = 20 - SpellRand(40),
                   .alpha = SaturateInt(r[k::kAlpha])});
    }

    // One burst: `count` sparks rising from a band around the target.
    struct Burst {
        // spreadX, baseY and rangeY are whole pixels, multiplied by 100 on spawning, while speeds
        // are already in hundredths. direction is in tenths of a degree to match the kTenthDegree
        // that Run() passes. Sparks start between baseY and baseY + rangeY from the target.
        int count, spreadX, baseY, rangeY, speedRange, speedBase, speedDivisorRange, direction, scaleRange, scaleBase,
            rotationStepRange, rotationStepBase, scaleDivisorRange, scaleDivisorBase;
    };
    void SpawnBurst(int tx, int ty, const Burst& b) {
        for (int i = 0; i < b.count; ++i)
            Spawn(s_, spark::kFirst, spark::kEnd,
                  {.x = (int64_t{tx} + SpellRandSigned(b.spreadX)) * 100,
                   .y = (int64_t{ty} + b.baseY + SpellRand(b.rangeY)) * 100,
                   .speed = SpellRand(b.speedRange) + b.speedBase,
                   .speedDivisor = SpellRand(b.speedDivisorRange) + 110,
                   .direction = b.direction,
                   .rotation = SpellRand(3599),
                   .scale = SpellRand(b.scaleRange) + b.scaleBase,
                   .rotationStep = SpellRand(b.rotationStepRange) + b.rotationStepBase,
                   .scaleDivisor = SpellRand(b.scaleDivisorRange) + b.scaleDivisorBase,
                   .directionStep = 24 - SpellRand(48),
                   .alpha = 255});
    }

    // Runs once per burst frame, so the totals grow with burstFrames: spell 101 asks for 24 sparks
    // a frame over 6 frames, 144 in all, and spell 102 for 31 over 12 frames, 372 in all.
    void Bursts(int tx, int ty) {
        // The rain ignores the target: x is spread over 2112 pixels and y starts at 1188. A
        // direction of -1100 is -110 degrees, up and leaning to the left.
        if (v_.rain)
            for (int i = 0; i < 5; ++i)
                Spawn(s_, spark::kFirst, spark::kEnd,
                      {.x = int64_t{SpellRand(2112)} * 100,
                       .y = 118800,
                       .speed = SpellRand(30000) + 3000,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = -1100,
                       .rotation = SpellRand(3599),
                       .scale = SpellRand(10000) + 100,
                       .rotationStep = SpellRand(100) + 20,
                       .scaleDivisor = SpellRand(10) + 110,
                       .directionStep = 24 - SpellRand(48),
                       .alpha = 255});
        // Few, large and very fast: they start at 180 pixels per frame or more.
        SpawnBurst(tx, ty,
                   {.count = 2,
                    .spreadX = 80,
                    .baseY = -40,
                    .rangeY = 80,
                    .speedRange = v_.burst1SpeedRange,
                    .speedBase = 18000,
                    .speedDivisorRange = 15,
                    .direction = -1100,
                    .scaleRange = 7200,
                    .scaleBase = 3600,
                    .rotationStepRange = 100,
                    .rotationStepBase = 20,
                    .scaleDivisorRange = 10,
                    .scaleDivisorBase = 110});
        SpawnBurst(tx, ty,
                   {.count = v_.burst2Count,
                    .spreadX = 240,
                    .baseY = -40,
                    .rangeY = 80,
                    .speedRange = 8000,
                    .speedBase = 4000,
                    .speedDivisorRange = 15,
                    .direction = -1100,
                    .scaleRange = 3600,
                    .scaleBase = 10,
                    .rotationStepRange = 100,
                    .rotationStepBase = 20,
                    .scaleDivisorRange = 10,
                    .scaleDivisorBase = 110});
        // Slow embers going straight up at -90 degrees, from anywhere between 240 pixels above the
        // target and the target itself.
        SpawnBurst(tx, ty,
                   {.count = 12,
                    .spreadX = v_.burst3Spread,
                    .baseY = -240,
                    .rangeY = 240,
                    .speedRange = 1600,
                    .speedBase = 100,
                    .speedDivisorRange = 15,
                    .direction = -900,
                    .scaleRange = 1200,
                    .scaleBase = 10,
                    .rotationStepRange = 40,
                    .rotationStepBase = 10,
                    .scaleDivisorRange = 5,
                    .scaleDivisorBase = 105});
    }

    // Directions run from -60 to -120 degrees, a fan centred on straight up. alpha can stay 0
    // because Flares() draws with fixed blend values and does not read it.
    void SpawnFlares(int tx, int ty) {
        for (int i = 0; i < 2; ++i)
            Spawn(s_, kFlareFirst, spark::kFirst,
                  {.x = (int64_t{tx} + SpellRandSigned(v_.flareSpreadX)) * 100,
                   .y = (int64_t{ty} - v_.flareRise + SpellRand(v_.flareRise)) * 100,
                   .speed = SpellRand(800) + 400,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = -600 - SpellRand(600),
                   .rotation = SpellRand(3599),
                   .scale = SpellRand(4000) + 100,
                   .rotationStep = SpellRand(4) + 20,
                   .scaleDivisor = SpellRand(20) + 120,
                   .directionStep = 0,
                   .alpha = 0});
    }

    void Flares() {
        namespace k = spark;
        s_.ForEachLive(kFlareFirst, k::kFirst, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[k::kScale]) / 1000;
            const double turn = Tenths(r[k::kRotation]);
            SpellBlend(plat::kBlendAdd, 100);
            DrawRotated(s_, px, py, scale, turn, 20);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, px, py, scale, turn, 21);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            Move(r, angles::kTenthDegree);
            // The fixed 20 ends small flares soon: with a divisor of 120, a scale of 100 goes to
            // about 63, 32 and 6, which is below the limit of 10. Division alone would take off
            // less and less as the scale shrinks.
            r[k::kScale] = ScaleDiv(r[k::kScale], 100, r[k::kScaleDivisor]) - 20;
            // Has to come after the age increment, or the freed record would count as live again.
            if (r[k::kScale] < 10) r[PARTICLE_AGE] = 0;
            r[k::kRotation] += r[k::kRotationStep];
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Variant& v_;
};

} // namespace dollthrow

int AnimateDollThrow(CSpell& spell, int frame, DollThrowSpell which) {
    // Any value other than Spell101 selects 102. Both spells share the hit frame kHit; the end
    // frame comes from the variant, as it does in Run().
    const dollthrow::Variant& v = which == DollThrowSpell::Spell101 ? dollthrow::kSpell101 : dollthrow::kSpell102;
    return RunAnimation<dollthrow::Animation>(spell, frame, dollthrow::kHit, v.endFrame, v);
}

} // namespace character3_5
