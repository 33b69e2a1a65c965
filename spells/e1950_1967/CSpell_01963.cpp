// Five fliers cross the sky above the target's row, two and then one from the left and two from the right; every
// second frame each casts a strike, a line turned toward a point near the target that stretches fast, throwing
// sparks along itself and later a burst and fans of sparks about that point.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01963 {

// Half-open record ranges. Fliers feed strikes, and strikes feed bursts and glows, which is also
// the order in which Run updates them.
constexpr int kFlierFirst = 0, kFlierEnd = 100;
constexpr int kStrikeFirst = 100, kStrikeEnd = 200;
constexpr int kBurstFirst = 3000, kBurstEnd = 5000;
constexpr int kGlowFirst = 5000, kGlowEnd = 10000;

// A flier: flies along its direction, turning ever faster away.
namespace flier {
// Angles are in hundredths of a degree and factors in percent, so a factor of 100 leaves its value
// alone.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kTurn = 6, kTurnFactor = 7;
}
// A strike: a line that stays where it was made and stretches along x; its image group picks its line, sparks and
// burst images.
namespace strike {
// Scales are in thousandths, angles in hundredths of a degree, and the aim point in hundredths of
// a pixel, like the positions.
constexpr int kScaleX = 7, kScaleXFactor = 8, kScaleY = 9, kScaleYFactor = 10, kAngle = 11, kAngleStep = 12,
              kStrength = 13, kStrengthStep = 14, kGroup = 15, kAimX = 17, kAimY = 18;
}

// The strike groups are 0, 10, 20, 30 and 40, and each must have a line image under its own
// number. Number 0 serves twice: as the fliers' image and as the line of group 0.
constexpr SpellFile kImages[] = {{0, "Mandara_41Vistra_01.png"}, {10, "Blur01_PI.png"},  {11, "Spark01_PI.png"},
                                 {12, "Spark02_WH.png"},         {20, "CLine02_PI.png"}, {21, "CLine02_PU.png"},
                                 {22, "Blur01_PI.png"},          {30, "Blur01_YE.png"},  {31, "Ball02_RE.png"},
                                 {40, "CLine01_RE.png"}};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 64, 210);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        // On frame 1 two fliers start at x = -20 pixels with a turn of -220; on frame 5 one starts
        // at 60 pixels with -300. They head right, and with Y growing downward a negative turn
        // bends them up.
        if (f == 1 || f == 5)
            for (int i = 0; i < (f == 1 ? 2 : 1); ++i)
                SpawnFlier((20 * f - 40) * 100, 0, -200 - 20 * f);
        // The mirror of the left side: x is 1960 pixels on frame 16 and 1880 on frame 20. As these
        // fliers head left, it takes a positive turn to bend them upward.
        if (f == 16 || f == 20) SpawnFlier((1960 - 20 * (f - 16)) * 100, 18000, 200 + 20 * (f - 16));
        Fliers(f);
        Strikes();
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        if (f >= 14 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - (f - 14) * 10));
        int64_t shake = 0;
        // Climbs from 6 at frame 10 to 25 at frame 29, jumps to 34 at frame 30, then falls by one
        // a frame to 1 at frame 63.
        if (f >= 10 && f <= 29) shake = f - 4;
        if (f >= 30 && f <= 63) shake = 64 - f;
        sys_.shakeRequest = SaturateInt(shake);
        s_.HitStop(frame, 14, 17, 35);
        s_.HitStop(frame, 30, 36, 50);
    }

private:
    void SpawnFlier(int64_t x, int direction, int64_t turn) {
        SpellInt* r = s_.SpawnRecord(kFlierFirst, kFlierEnd);
        if (!r) return;
        using namespace flier;
        r[PARTICLE_X] = x;
        // Between 1000 and 2000 pixels above the target's base line.
        r[PARTICLE_Y] = (int64_t{s_.TargetBaseY()} - 1000 - SpellRand(1000)) * 100;
        r[kSpeed] = 8000 + SpellRand(8000);
        r[kSpeedFactor] = 100;
        r[kDirection] = direction;
        r[kTurn] = turn;
        r[kTurnFactor] = 110;
    }
    void Fliers(int64_t f) {
        // Walks the records by hand because the slot number is needed below to set how far each
        // flier's strikes are aimed. An age below 1 marks a free record.
        for (int slot = kFlierFirst; slot < kFlierEnd; ++slot) {
            SpellInt* r = s_.Particle(slot);
            if (r[PARTICLE_AGE] < 1) continue;
            using namespace flier;
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), 1.0, 1.0, 0, s_.Image(0),
                                    1);
            const int64_t a = r[PARTICLE_AGE];
            // Even ages below 12 are 2, 4, 6, 8 and 10, so each flier casts five strikes. The
            // frame tells the sides apart: a flier spawned at age 1 on frame 5 is freed on frame
            // 15, so the left ones are gone before the first right one appears on frame 16. Longer
            // lives or later spawns on the left would turn some aims the wrong way.
            if (a % 2 == 0) SpawnStrike(r, a, f < 16 ? slot + 1 : -(slot + 1));
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 12) r[PARTICLE_AGE] = 0;
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            // The turn is applied first and then grows by a tenth: -220 is followed by -242.
            r[kDirection] += r[kTurn];
            r[kTurn] = ScaleDiv(r[kTurn], r[kTurnFactor], 100);
        }
    }
    // `side` x 50 pixels per frame of the flier's age: the aim's offset across the row.
    void SpawnStrike(const SpellInt* flier, int64_t age, int64_t side) {
        SpellInt* r = s_.SpawnRecord(kStrikeFirst, kStrikeEnd);
        if (!r) return;
        using namespace strike;
        const int64_t x = flier[PARTICLE_X], y = flier[PARTICLE_Y];
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[4] = 100;
        // The length grows by 40 percent a frame, 500, 700, 980 and so on, while the height stays
        // at 1000, which is scale 1.
        r[kScaleX] = 500;
        r[kScaleXFactor] = 140;
        r[kScaleY] = 1000;
        r[kScaleYFactor] = 100;
        // Loses 15 a frame: zero after 40 steps, and negative, which frees the strike, on the
        // 41st.
        r[kStrength] = 600;
        r[kStrengthStep] = -15;
        // Ages 2 to 10 give groups 0 to 40. This relies on the caller casting only at even ages
        // from 2 up, as age 0 would give -10.
        r[kGroup] = (age / 2 - 1) * 10;
        // At age 4 with side -2 the aim lies 4 x 5000 x -2 = -40000, or 400 pixels to the left of
        // the flier. Older fliers aim further out.
        r[kAimX] = x + age * 5000 * side;
        r[kAimY] = int64_t{s_.TargetY()} * 100 - 4000 + SpellRandSigned(12000);
        // Must follow the lines that store the position and the aim, since it reads both back from
        // the record.
        r[kAngle] =
            CGameSystem::AngleHundredths(r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), r[kAimX].Get(), r[kAimY].Get());
        r[kAngleStep] = 0;
    }
    void Strikes() {
        s_.ForEachLive(kStrikeFirst, kStrikeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace strike;
            // Taken before the record is advanced at the end, so that drawing and sparks use the
            // same values for this frame.
            const int64_t a = r[PARTICLE_AGE], g = r[kGroup], scaleX = r[kScaleX];
            const int image = SaturateInt(g);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(scaleX) / 1000.0, static_cast<double>(r[kScaleY]) / 1000.0,
                                    Hundredths(r[kAngle]), s_.Image(image), 1);
            // Five sparks a frame up to age 29. Their top speed rises with the age and the length
            // of the line: at age 1 and length 500 it is 1000 + 250 + 10000 = 11250.
            for (int i = 0; a < 30 && i < 5; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(4000),
                           .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                           .speed = SpellRand(a * 1000 + scaleX / 2 + 10000),
                           .speedDivisor = 110 + SpellRand(15),
                           .direction = SaturateInt(r[kAngle] + SpellRandSigned(200)),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(scaleX / 1500 + 6400),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = image + 1});
            // Seven frames of six sparks: three in any direction and three within 15 degrees of
            // -75 degrees.
            if (a >= 11 && a <= 17) {
                for (int i = 0; i < 3; ++i)
                    AimSpark(r, 0, 36000, image);
                // A fan pointing up and slightly to the right.
                for (int i = 0; i < 3; ++i)
                    AimSpark(r, -7500, 1500, image);
            }
            // The scatter of up to 40 pixels moves only the burst; the stored aim point stays as
            // it is for the sparks of later frames.
            if (a == 12) {
                const int x = SaturateInt(r[kAimX] + SpellRandSigned(4000));
                const int y = SaturateInt(r[kAimY] + SpellRandSigned(4000));
                s_.SpawnBurst(kBurstFirst, kBurstEnd, x, y, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30, image + 6);
            }
            ++r[PARTICLE_AGE];
            // Saturates long after the line has outgrown the screen.
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kStrength] += r[kStrengthStep];
            if (r[kStrength] < 0) r[PARTICLE_AGE] = 0;
        });
        // Each strike sets its own blend before drawing, so one reset after the loop is enough.
        SpellBlend(plat::kBlendNone, 255);
    }
    // A spark about the aim point, its direction within `spread` of `direction`.
    void AimSpark(const SpellInt* r, int direction, int spread, int image) {
        using namespace strike;
        // Sparks start within 40 pixels of the aim on each axis, and their speed may be as low as
        // zero, so some hardly leave it.
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = r[kAimX] + SpellRandSigned(4000),
                   .y = r[kAimY] + SpellRandSigned(4000),
                   .speed = SpellRand(10000),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = direction + SpellRandSigned(spread),
                   .directionStep = 0,
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(6400),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = image + 1});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01963 final : public CSpell {
public:
    CSpell_01963(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // Frame 30 is where the shake jumps to its peak, and 64 matches DrawScreenDim and the end of
    // the shake.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 30, 64); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01963

// The only way in from outside the namespace; the caller owns the result.
std::unique_ptr<CSpell> MakeSpell_01963(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01963::CSpell_01963>(spellId, param, battle);
}
