// Passes buff 332 on: purple sparks rise from the bottom edge and around the target, then a burst at the target with a
// flattened turning magic circle, fog and glow, sparks, shards thrown upward and purple strokes rising around it.
#include "spells/c12_14/Spells13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00272 {

// Plays a build-up on frames 1 to 22 and an impact from frame 23, all timed by the frame number
// given to Run. Sparks come from two tables of rows, one for each phase, which Sparks turns into
// glows; shards and rising lines have their own record ranges and are stepped after they are
// spawned. The fog, circle and glow of the impact are worked out from the frame alone. Frame 1 has
// to run first because it loads the images and sounds.
constexpr int kShardFirst = 100, kShardEnd = 500;
constexpr int kLineFirst = 500, kLineEnd = 1000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kGlowImage = 10;

// Shard fields: position in 1 and 2, angles in tenths of a degree.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9;

// The number is the slot passed to Image(). Slots 3, 10 and 20 hold the same picture for three
// uses: the impact glow, the sparks and the core of a shard.
constexpr SpellFile kImages[] = {{2, "Fog01_PI"},    {3, "Blur01_PU"},     {10, "Blur01_PU"},       {20, "Blur01_PU"},
                                 {4, "Ball02_OR"},   {5, "SRing02Big_OR"}, {6, "MagicCircle02_PI"}, {7, "Line02_PI"},
                                 {11, "Spark01_OR"}, {12, "Spark02_WH"},   {21, "CLight01_PI"},     {30, "Blood01_RE"},
                                 {40, "CLine01_PU"}};
constexpr const char* kSounds[] = {"00022.ogg", "00023.ogg", "00021_2.ogg", "00021_1.ogg", "00023_1.ogg"};

// One row of sparks: where they start and how fast and large they are (all fly upwards).
struct SparkRow {
    // Sparks spawned per frame, not in total.
    int count;
    int spreadX, baseY, spreadY; // around the target; spreadX < 0: anywhere along the bottom edge
    int speedBase, speedRange;   // speedRange < 0: 400 x frame
    int scaleBase, scaleRange, scaleDivisorBase, scaleDivisorRange;
};
// Seven sparks a frame. The second row's top speed grows with the frame, from 8 pixels a frame at
// frame 1 to 92 at frame 22, so the rise around the target gathers pace.
constexpr SparkRow kFlight[] = {{.count = 3,
                                 .spreadX = -1,
                                 .baseY = 0,
                                 .spreadY = 0,
                                 .speedBase = 300,
                                 .speedRange = 10000,
                                 .scaleBase = 100,
                                 .scaleRange = 3300,
                                 .scaleDivisorBase = 110,
                                 .scaleDivisorRange = 10},
                                {.count = 4,
                                 .spreadX = 240,
                                 .baseY = -40,
                                 .spreadY = 80,
                                 .speedBase = 400,
                                 .speedRange = -1,
                                 .scaleBase = 10,
                                 .scaleRange = 3600,
                                 .scaleDivisorBase = 110,
                                 .scaleDivisorRange = 10}};
// Eleven sparks a frame for twelve frames. The second row is a narrow, fast jet at the target; the
// last is a wide, slow drift of small sparks above it.
constexpr SparkRow kImpact[] = {{.count = 2,
                                 .spreadX = -1,
                                 .baseY = 0,
                                 .spreadY = 0,
                                 .speedBase = 3000,
                                 .speedRange = 30000,
                                 .scaleBase = 100,
                                 .scaleRange = 10000,
                                 .scaleDivisorBase = 110,
                                 .scaleDivisorRange = 10},
                                {.count = 1,
                                 .spreadX = 80,
                                 .baseY = -40,
                                 .spreadY = 80,
                                 .speedBase = 18000,
                                 .speedRange = 24000,
                                 .scaleBase = 1000,
                                 .scaleRange = 6000,
                                 .scaleDivisorBase = 110,
                                 .scaleDivisorRange = 10},
                                {.count = 4,
                                 .spreadX = 240,
                                 .baseY = -40,
                                 .spreadY = 80,
                                 .speedBase = 4000,
                                 .speedRange = 8000,
                                 .scaleBase = 10,
                                 .scaleRange = 3600,
                                 .scaleDivisorBase = 110,
                                 .scaleDivisorRange = 10},
                                {.count = 4,
                                 .spreadX = 500,
                                 .baseY = -240,
                                 .spreadY = 240,
                                 .speedBase = 100,
                                 .speedRange = 1600,
                                 .scaleBase = 10,
                                 .scaleRange = 1200,
                                 .scaleDivisorBase = 105,
                                 .scaleDivisorRange = 5}};

class Overflow {
public:
    explicit Overflow(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 56, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundsBySlot(s_, kSounds);
            for (int slot : {0, 2, 3})
                s_.PlaySound(slot);
        }
        if (f == 6) s_.PlaySound(1);
        if (f == 15) s_.PlaySound(2);
        if (f == 30) s_.PlaySound(4);
        const int tx = s_.TargetX();
        const int ty = s_.TargetY();
        // Drawn before the sparks and shards so that they land on top of the fog and the circle.
        if (f >= 24) ImpactLayers(f, tx, ty);
        if (f >= 1 && f <= 22)
            for (const SparkRow& row : kFlight)
                Sparks(row, f, tx, ty);
        if (f >= 23 && f <= 34)
            for (const SparkRow& row : kImpact)
                Sparks(row, f, tx, ty);
        if (f >= 23 && f <= 42)
            for (int i = 0; i < 2; ++i)
                SpawnShard(tx, ty);
        s_.ForEachLive(kShardFirst, kShardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepShard(r); });
        // The lines spread out as the frames pass, from 50 pixels either side of the target's
        // centre to 430 at frame 39.
        if (f >= 1 && f <= 39)
            character13::SpawnRisingLine(s_, kLineFirst, kLineEnd,
                                         s_.TargetCenterX() + SpellRandSigned(10 * int64_t{f} + 40));
        character13::UpdateRisingLines(s_, kLineFirst, kLineEnd, 7);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        // The flash starts at 160 and is cut off at 90 after frame 31 instead of fading to 0.
        if (f >= 24 && f <= 31) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 400 - 10 * f);
        // Integer division lowers the shake by one every second frame: 22 at frame 24, 21 at
        // frames 25 and 26, down to 12 at frame 43. Other frames write 0, which ends it.
        sys_.shakeRequest = f >= 24 && f <= 43 ? (68 - f) / 2 : 0;
        s_.HitStop(f, 24, 28, 35);
    }

private:
    // The fog, the flattened turning circle and the glow at the target, fading as the counter c rises.
    void ImpactLayers(int f, int tx, int ty) {
        // The first call comes at frame 24, so c starts at 1.
        const int64_t c = f - 23;
        // The three layers run out at different times: the fog reaches 0 at frame 43, the circle
        // at frame 35, and the wide glow is still at 4 on frame 56.
        SpellBlend(plat::kBlendAdd, 400 - 20 * c);
        sys_.DrawRotatedImageXY(tx, ty, 2.0, 1.0, 0, s_.Image(2), 1);
        SpellBlend(plat::kBlendAdd, 480 - 40 * c);
        const double m = 1.5 + 0.066 * static_cast<double>(c);
        sys_.DrawTransformedImage(tx, ty, m, m / 3, Degrees(10.0 * f), s_.Image(6));
        SpellBlend(plat::kBlendAdd, 400 - 12 * c);
        for (double scale : {1.0, 2.0, 4.0})
            sys_.DrawRotatedImageXY(tx, ty, scale, scale / 2, 0, s_.Image(3), 1);
        SpellBlend(plat::kBlendNone, 255);
    }
    void Sparks(const SparkRow& row, int f, int tx, int ty) {
        for (int i = 0; i < row.count; ++i) {
            // A negative spreadX is a marker, not a distance: x then falls anywhere from 0 to 2112
            // pixels and y is 1188, below the bottom edge. Otherwise the spark starts around the
            // target.
            const int64_t x =
                row.spreadX < 0 ? int64_t{100} * SpellRand(2112) : (int64_t{tx} + SpellRandSigned(row.spreadX)) * 100;
            const int64_t y = row.spreadX < 0 ? 118800 : (int64_t{ty} + row.baseY + SpellRand(row.spreadY)) * 100;
            // A negative speedRange is a marker too and must not reach SpellRand; the frame number
            // sets the range in its place.
            const int speed = row.speedBase + SpellRand(row.speedRange < 0 ? 400 * int64_t{f} : row.speedRange);
            // The direction stays within 3 degrees of straight up. An alpha of 3000 losing 100 a
            // step takes 30 steps to run out.
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x,
                       .y = y,
                       .speed = speed,
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SpellRandSigned(300) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = row.scaleBase + SpellRand(row.scaleRange),
                       .scaleDivisor = row.scaleDivisorBase + SpellRand(row.scaleDivisorRange),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = kGlowImage});
        }
    }
    void SpawnShard(int tx, int ty) {
        SpellInt* r = s_.SpawnRecord(kShardFirst, kShardEnd);
        // With the range full the shard is simply left out.
        if (!r) return;
        r[PARTICLE_X] = (int64_t{tx} + SpellRandSigned(600)) * 100;
        r[PARTICLE_Y] = (int64_t{ty} - 440 + SpellRand(440)) * 100;
        r[kSpeed] = 400 + SpellRand(800);
        r[kSpeedDivisor] = 110 + SpellRand(15);
        // In tenths of a degree, unlike the glows: -60 to -120 degrees, which is upward within 30
        // degrees of vertical.
        r[kDirection] = -600 - SpellRand(600);
        r[kRotation] = SpellRand(3599);
        r[kSize] = 100 + SpellRand(1600);
        r[kRotationStep] = 20 + SpellRand(4);
        r[kSizeDivisor] = 120 + SpellRand(20);
    }
    void StepShard(SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]);
        const int y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kSize]);
        const double rotation = Tenths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, 100);
        sys_.DrawRotatedImage(x, y, size / 1000, rotation, s_.Image(20), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        // About three times as wide as the core drawn above, with the same turn, so the two stay
        // aligned.
        sys_.DrawRotatedImage(x, y, size / 330, rotation, s_.Image(21), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        const double d = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kSpeed], d);
        // A divisor above 100 slows the shard: at 110, a speed of 1200 drops to about 1090 after
        // one step.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // The fixed 20 ends small shards quickly. With divisor 120, a size of 100 goes to 63, then
        // about 32, then below 10, so the shard is freed after three draws.
        r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - int64_t{20};
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00272 final : public CSpell {
public:
    CSpell_00272(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        // Follows Bind, so Construct is given a spell that already has its battle, id and
        // parameter.
        character13::Construct(*this);
    }

    // 22 is also the last frame of the build-up sparks, and 56 the number given to DrawScreenDim.
    int Animate(int frame) override { return RunAnimation<Overflow>(*this, frame, 22, 56); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00272

// The caller owns the returned spell, while battle is passed on as a plain pointer.
std::unique_ptr<CSpell> MakeSpell_00272(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00272::CSpell_00272>(spellId, param, battle);
}
