// Five orange blasts with collapsing and wide rings cross the screen at the target's height, each struck by a fire
// streak that leaves afterimages, while a widening wall of red flame tongues and a stream of motes rush in from the
// left.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01958 {

using namespace enemyskill1950blasts;

// The motes shed by tongues have a range apart from the kGlowFirst one used by the stream from the
// left, so the two groups are updated at different points of Run.
constexpr int kFlameFirst = 1000, kFlameEnd = 1500;
constexpr int kFlameGlowFirst = 3000, kFlameGlowEnd = 5000;

// A flame tongue stretched along its heading (1/100 degree), shedding a mote a frame; lives at most 31 frames.
namespace tongue {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kSize = 7, kSizeFactor = 8,
              kRotation = 9, kRotationStep = 10, kStrength = 11, kImage = 12, kStretch = 13;
}

constexpr SpellFile kImages[] = {{0, "SRing01_OR.png"},     {1, "Blur01_OR.png"},   {2, "Blur01_RE.png"},
                                 {10, "CLine01_OR.png"},    {11, "Fog01_OR.png"},   {12, "Blur01_RE.png"},
                                 {13, "SRing02Big_OR.png"}, {20, "CLine02_OR.png"}, {21, "CLine02_RE.png"},
                                 {22, "Blur01_OR.png"},     {30, "Slash01_OR.png"}, {40, "Blur01_YE.png"},
                                 {41, "Spark01_RE.png"},    {42, "Spark02_WH.png"}, {50, "CLine01_RE.png"},
                                 {60, "Blur01_RE.png"},     {61, "Spark01_OR.png"}, {62, "Spark02_WH.png"}};

// With rings and fogTrail on, kImages also has to supply the ring pictures in slots 0 and 13 and
// the fog in 11.
constexpr BlastStyle kStyle{.debrisFlag = true, .rings = true, .fogTrail = true, .smokeDoubleChance = 5};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Tongues are spawned before Tongues runs and so are drawn in their first frame. The motes
    // they shed are updated before smoke and bursts, the stream's motes after them, which puts the
    // stream on top.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 48, 220);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        RunBlasts(s_, frame, kStyle, nullptr);
        // Two tongues a frame over 19 frames, 38 in all. The frame is passed on because spread and
        // speed grow with it.
        if (f >= 8 && f <= 26)
            for (int i = 0; i < 2; ++i)
                SpawnTongue(f);
        Tongues();
        // Five motes a frame for 22 frames, at heights picked from the top 1080 pixels of the
        // screen rather than around the target.
        if (f >= 8 && f <= 29)
            for (int i = 0; i < 5; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = -19200,
                           .y = int64_t{SpellRand(1080)} * 100,
                           .speed = 4000 + SpellRand(50000),
                           .speedDivisor = 110 + SpellRand(15),
                           .direction = SpellRandSigned(100),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(10000),
                           .scaleDivisor = 110 + SpellRand(15),
                           .alpha = 1000,
                           .alphaStep = -50,
                           .image = 60});
        s_.UpdateGlowParticles(kFlameGlowFirst, kFlameGlowEnd, 50, 30);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 30);
        ShakeAndPause(s_, frame);
    }

private:
    // Starts a tongue 192 pixels left of the screen, heading right at angle 0. Without a free
    // record the tongue is dropped.
    void SpawnTongue(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kFlameFirst, kFlameEnd);
        if (!r) return;
        using namespace tongue;
        r[PARTICLE_X] = -19200;
        // Widens the wall: the spread is 0 at frame 8 and reaches 18 * 32 = 576 pixels to either
        // side at frame 26. The sum is in pixels and turned into hundredths at the end.
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} - 80 + SpellRandSigned((f - 8) * 32)) * 100;
        // Later tongues are faster: 13600 to 32160 at frame 8, 17200 to 41520 at frame 26.
        r[kSpeed] = 200 * f + 12000 + SpellRand(320 * f + 16000);
        r[kSpeedFactor] = 100 + SpellRand(4);
        r[kDirection] = 0;
        r[kDirectionStep] = 0;
        // Size follows speed, so kSpeed must be set first. A speed of 13600 gives 68, and a tongue
        // picked by the next line gets 204.
        r[kSize] = r[kSpeed] / 200;
        if (SpellRand(5) == 0) r[kSize] *= 3;
        // The same growth for both, 100 to 104 percent a frame, keeps size in step with speed.
        r[kSizeFactor] = r[kSpeedFactor];
        // The picture is turned to the heading. Both steps are 0, and a curving tongue would need
        // them changed together to stay aligned.
        r[kRotation] = r[kDirection];
        r[kRotationStep] = 0;
        r[kStrength] = 255;
        r[kImage] = 50;
        r[kStretch] = 100 + SpellRand(300);
    }
    // Draws a tongue, sheds a mote where it was drawn, then moves it. The mote goes to another
    // range, so the walk is not disturbed.
    void Tongues() {
        s_.ForEachLive(kFlameFirst, kFlameEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace tongue;
            const int64_t size = r[kSize];
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    StretchedScale(size, r[kStretch], 100), static_cast<double>(size) / 200.0,
                                    Hundredths(r[kRotation]), s_.Image(r[kImage]), 1);
            // The random part of the mote's speed goes up to the tongue's own, so most motes fall
            // behind it. Their size range follows the tongue's too: size 68 allows a scale of 100
            // to 916.
            SpawnGlow(s_, kFlameGlowFirst, kFlameGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = 100 + SpellRand(r[kSpeed]),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = r[kDirection].Get(),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(MulSaturate64(size, 12)),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 60});
            ++r[PARTICLE_AGE];
            const double dir = Hundredths(r[kDirection]);
            // Moves at the current speed before the speed grows. Angle 0 adds the whole speed to
            // X.
            r[PARTICLE_X] += PolarX(r[kSpeed], dir);
            r[PARTICLE_Y] += PolarY(r[kSpeed], dir);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kRotation] += r[kRotationStep];
            // 287999 is just under 2880 pixels. A tongue at a steady 13600 a frame stands at
            // 280000 after 22 moves and is ended by the 23rd, at 293600. Setting the age to 0
            // frees it, so this must follow the increment above.
            if (r[PARTICLE_AGE] > 31 || r[PARTICLE_X] > 287999) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01958 final : public CSpell {
public:
    CSpell_01958(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // Run uses the same 48 for the screen dim.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 20, 48); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01958

std::unique_ptr<CSpell> MakeSpell_01958(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01958::CSpell_01958>(spellId, param, battle);
}
