// Six icy comets dive in from the upper left onto points marching across the screen at the target's foot height,
// each bursting into a flat spinning ring with sparks and ice flakes; blue lines shoot up from the bottom edge.
// Inflicts ailment 11.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01951 {

// Runs a shower of comets from one timeline over four ranges of particle records. A comet record
// holds a fixed landing point and a shrinking distance from it; Comets works out the head from
// these on every frame, sheds the trail there and, from age 20, throws the burst. Glows and flakes
// from different sources share two ranges that are updated once a frame, so those updates come
// after everything that spawns into them. Angles are in 1/100 degree and positions in 1/100 pixel.
constexpr int kCometFirst = 0, kCometEnd = 100;
constexpr int kLineFirst = 100, kLineEnd = 300;
constexpr int kFlakeFirst = 7500, kFlakeEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A comet: its head at a distance from the landing point along a direction (1/100 degree); never freed.
namespace comet {
constexpr int kDistance = 3, kDistanceFactor = 4, kDistanceStep = 5, kDirection = 6, kDirectionStep = 7, kStrength = 12;
}
// A line shooting up from the bottom edge, growing longer and thinner until its thickness runs out.
namespace rising {
constexpr int kSpeedY = 3, kLength = 4, kThickness = 5, kStrength = 6, kLengthFactor = 7, kAngle = 8;
}

constexpr SpellFile kImages[] = {{3, "SRing02Big_CY.png"}, {10, "Blur01_BL.png"}, {11, "Spark01_CY.png"},
                                 {12, "Spark02_WH.png"},   {40, "Blur01_BL.png"}, {41, "Blur01_CY.png"},
                                 {42, "IceC04_CY.png"},    {50, "Line02_BL.png"}};

// One shower of the burst: `count` glows at the head with these position spreads and speed, direction and scale.
struct Shower {
    int spreadX, spreadY, speedRand, directionRand, directionBase, scaleRand;
};
// The first shower goes up and to the right, 21 to 51 degrees above level, carrying on the comet's
// sideways motion. The second fills the upper half circle, and the third goes all round with the
// smallest glows.
constexpr Shower kShowers[] = {{.spreadX = 8000,
                                .spreadY = 4000,
                                .speedRand = 13200,
                                .directionRand = 1500,
                                .directionBase = -3600,
                                .scaleRand = 6600},
                               {.spreadX = 4000,
                                .spreadY = 4000,
                                .speedRand = 6600,
                                .directionRand = 9000,
                                .directionBase = -9000,
                                .scaleRand = 4400},
                               {.spreadX = 4000,
                                .spreadY = 4000,
                                .speedRand = 6600,
                                .directionRand = 35999,
                                .directionBase = 0,
                                .scaleRand = 3300}};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 66, 210);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        if (f >= 3 && f <= 18 && f % 3 == 0) SpawnComet(f);
        Comets(f);
        // One line at a time up to frame 6, two from frame 8 to 14 and three from 16 to 22, which
        // makes 23.
        if (f >= 2 && f <= 22 && f % 2 == 0)
            for (int64_t i = 0; i < f / 8 + 1; ++i)
                SpawnLine(f);
        Lines();
        // Sparks along the bottom thin out from four a frame at frame 20 to one a frame from 29
        // on.
        if (f >= 20 && f <= 31)
            for (int64_t i = 0; i < (32 - f) / 4 + 1; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                                   kRisingSparkRanges);
        s_.UpdateGlowParticles(kFlakeFirst, kFlakeEnd, 100, 100);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 25, 50);
        if (f >= 24 && f <= 33) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 340 - 10 * frame);
        int shake = 0;
        // Builds up slowly to 10 by frame 21, jumps to 40 while comets are landing, then runs down
        // from 32 to 2.
        if (f >= 1 && f <= 21) shake = (frame - 1) / 2;
        if (f >= 22 && f <= 39) shake = 40;
        if (f >= 40 && f <= 55) shake = 2 * (56 - frame);
        sys_.shakeRequest = shake;
        s_.HitStop(frame, 16, 20, 35);
        s_.HitStop(frame, 25, 29, 35);
    }

private:
    void SpawnComet(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        if (!r) return;
        using namespace comet;
        // The landing points march to the right by 318 pixels a comet: 198 on frame 3, 1788 on
        // frame 18, each with up to 180 pixels of scatter either way.
        r[PARTICLE_X] = 10600 * f + 100 * int64_t{SpellRandSigned(180)} - 12000;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + SpellRandSigned(120)) * 100;
        // 2000 pixels, covered at 100 a frame. The factor of 100 percent leaves the distance as it
        // is, so twenty steps bring it to exactly 0.
        r[kDistance] = 200000;
        r[kDistanceFactor] = 100;
        r[kDistanceStep] = -10000;
        // Minus 120 degrees points up and to the left from the landing point: the head starts
        // about 1000 pixels to its left and 1732 above it.
        r[kDirection] = -12000;
        r[kDirectionStep] = 0;
        r[kStrength] = 255;
    }
    // Draws at the landing point and not at the head, so the ring marks the spot while the comet
    // is still on its way. A third of the height makes it lie flat.
    void Ring(const SpellInt* r, double scale, double angle, int image) {
        DrawTransformed(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, scale / 3, angle, image);
    }
    void Comets(int64_t f) {
        // Taken from the frame and not from a comet's age, so the rings of all comets turn in
        // step, 12 degrees a frame.
        const double ringAngle = Hundredths(f * 1200);
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace comet;
            const int64_t a = r[PARTICLE_AGE];
            const double dir = Hundredths(r[kDirection]);
            const int64_t hx = r[PARTICLE_X] + PolarX(r[kDistance], dir);
            const int64_t hy = r[PARTICLE_Y] + PolarY(r[kDistance], dir);
            // Frames since age 20, negative before it. The main ring grows by 0.12 a frame and
            // reaches scale 2 at age 20, when the extra ring starts at 4 and widens by 1 a frame.
            const double late = static_cast<double>(a - 20);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            // The extra ring fades fast, from 300 at age 20 to 30 at age 26. The blend set after
            // it, 300 at age 20 and 0 at age 40, replaces the comet's own strength for the two
            // rings below.
            if (a >= 20) {
                SpellBlend(plat::kBlendAdd, 1200 - 45 * a);
                Ring(r, 4 + late, ringAngle, 3);
                SpellBlend(plat::kBlendAdd, 600 - 15 * a);
            }
            Ring(r, 2 + 0.12 * late, ringAngle, 3);
            Ring(r, 2 + 0.06 * late, ringAngle, 41);
            // Trail glows start around and above the head and fly within 5 degrees of the
            // direction the comet came from, so they stream out behind it.
            if (a < 22)
                for (int i = 0; i < 12; ++i)
                    SpawnGlow(s_, kGlowFirst, kGlowEnd,
                              {.x = hx + SpellRandSigned(16000),
                               .y = hy - SpellRand(32000),
                               .speed = SpellRand(10000) + 100,
                               .speedDivisor = SpellRand(15) + 110,
                               .direction = SaturateInt(r[kDirection] + SpellRandSigned(500)),
                               .directionStep = SpellRandSigned(100),
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRand(400) + 100,
                               .scale = SpellRand(4000) + 100,
                               .scaleDivisor = SpellRand(10) + 110,
                               .alpha = 255,
                               .alphaStep = 0,
                               .image = 10});
            // Each shower gives 32 - age glows: 12 at age 20 and 2 at age 30, or 36 and 6 for the
            // three together.
            if (a >= 20 && a <= 30)
                for (const Shower& w : kShowers)
                    for (int64_t i = 0; i < 32 - a; ++i)
                        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                                  {.x = hx + SpellRandSigned(w.spreadX),
                                   .y = hy + SpellRandSigned(w.spreadY),
                                   .speed = SpellRand(w.speedRand) + 100,
                                   .speedDivisor = SpellRand(15) + 110,
                                   .direction = SpellRandSigned(w.directionRand) + w.directionBase,
                                   .directionStep = SpellRandSigned(100),
                                   .rotation = SpellRand(35999),
                                   .rotationStep = SpellRand(400) + 100,
                                   .scale = SpellRand(w.scaleRand) + 100,
                                   .scaleDivisor = SpellRand(10) + 115,
                                   .alpha = 255,
                                   .alphaStep = 0,
                                   .image = 10});
            // Without the age test the count alone would give 20 flakes at age 5, from a comet
            // still in the air. From age 20 this fan gives 5, 4, 3, 2, 1 and the wider one below
            // 3, 2, 1.
            for (int64_t i = 0; a >= 20 && i < 25 - a; ++i)
                Flake(hx, hy, 17600, 3000, -4500, 1500);
            for (int64_t i = 0; a >= 20 && i < 23 - a; ++i)
                Flake(hx, hy, 8800, 9000, -9000, 1200);
            ++r[PARTICLE_AGE];
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            // The test holds the head at the landing point; a negative distance would carry it on
            // past that point.
            if (r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
            r[kDirection] += r[kDirectionStep];
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // Flakes start with a strength of 600, which at -30 a frame takes 20 frames to reach 0.
    void Flake(int64_t hx, int64_t hy, int speedRand, int directionRand, int directionBase, int scaleRand) {
        SpawnGlow(s_, kFlakeFirst, kFlakeEnd,
                  {.x = hx + SpellRandSigned(8000),
                   .y = hy + SpellRandSigned(4000),
                   .speed = SpellRand(speedRand) + 100,
                   .speedDivisor = SpellRand(15) + 115,
                   .direction = SpellRandSigned(directionRand) + directionBase,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(900) + 100,
                   .scale = SpellRand(scaleRand) + 100,
                   .scaleDivisor = SpellRand(5) + 105,
                   .alpha = 600,
                   .alphaStep = -30,
                   .image = 40});
    }

    void SpawnLine(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
        if (!r) return;
        using namespace rising;
        // Centred on 160 pixels at frame 2 and 1760 at frame 22, so the lines sweep to the right
        // along with the comets.
        r[PARTICLE_X] = (80 * f + SpellRandSigned(320)) * 100;
        r[PARTICLE_Y] = 108000;
        // The point stays on the bottom edge, at 1080 pixels; the line shoots up by its length
        // alone, which grows to 150 to 200 percent of itself each frame.
        r[kSpeedY] = 0;
        r[kLength] = SpellRand(360) + 360;
        r[kThickness] = SpellRand(240) + 120;
        r[kStrength] = SpellRand(200) + 500;
        r[kLengthFactor] = SpellRand(50) + 150;
        r[kAngle] = -6000;
    }
    // The length grows geometrically; the saturating record holds it at the int range, far past the screen.
    void Lines() {
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace rising;
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImageXY(
                    SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kLength]) / 1000,
                    static_cast<double>(r[kThickness]) / 1000, Hundredths(r[kAngle]), s_.Image(50), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeedY];
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            // From 120 the next value is 114 - 4 = 110. Without the 4 the thickness would settle
            // at 0, the test below would never be met and the record would not be freed.
            r[kThickness] = int64_t{ScaleDiv(r[kThickness], 100, 105)} - 4;
            if (r[kThickness] < 0) r[PARTICLE_AGE] = 0;
            r[kStrength] -= 5;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01951 final : public CSpell {
public:
    CSpell_01951(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        // Ailment 11 is attached when the spell is built; OnCast and OnImpact add nothing.
        AddEffect(11, 6000, 0, 66);
    }
    // Frame 24 is also where the white flash starts, and 66 matches the length given to
    // DrawScreenDim.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 24, 66); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01951

std::unique_ptr<CSpell> MakeSpell_01951(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01951::CSpell_01951>(spellId, param, battle);
}
