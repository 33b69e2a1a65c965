// A skull in a dark purple orb sinks over the target, shedding motes, while pillars of light shoot up around it;
// four blasts go off about the target, each struck by three parallel slashes from far away and throwing two fans
// of streaks.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Orb.h"
#include "spells/e1950_1967/EnemySkill1950Rake.h"
#include "spells/e1950_1967/EnemySkill1950Wedge.h"
#include "spells/e1950_1967/Spells.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01950 {

using enemyskill1950wedge::RayGroup;

// Plays a fixed timeline in which each effect owns its own range of the spell's particle records,
// so a pass finds its particles by range alone and the ranges must not overlap. Timeline::Run
// starts things by frame number and updates them in the order in which they feed one another: orbs
// shed motes, blasts throw slashes and rays, slashes shed sparks. A new record can thus be drawn
// on the frame that spawned it. Positions are in 1/100 pixel. The spell class binds itself to the
// battle and hands its frames to Timeline.
constexpr int kLongFirst = 100, kLongEnd = 2000;
constexpr int kShortFirst = 2100, kShortEnd = 3000;
constexpr int kSlashFirst = 5000, kSlashEnd = 5100;
constexpr int kAfterFirst = 5100, kAfterEnd = 5700;
constexpr int kSlashSparkFirst = 5700, kSlashSparkEnd = 6700;
constexpr int kOrbFirst = 6700, kOrbEnd = 6800;
constexpr int kRisingFirst = 6800, kRisingEnd = 7000;
constexpr int kPillarFirst = 7000, kPillarEnd = 7100;
constexpr int kMoteFirst = 7100, kMoteEnd = 8000;
constexpr int kBlastFirst = 9990, kBlastEnd = 10000;

// A blast: the direction its slashes fly in; never freed.
namespace blast {
constexpr int kDirection = 3;
}
// The spark fields the passes read (angles in 1/10 degree).
namespace spark {
constexpr int kRotation = 6, kSize = 7, kStrength = 11, kImage = 13;
}

// Sparks draws a base slot and the two after it, so 22, 23 and 24 must stay in a row as glow,
// coloured spark and white spark; 40 to 42 have the same order.
constexpr SpellFile kImages[] = {{1, "Blur01_PH.png"},   {3, "CLine02_PH.png"},   {6, "CLine02_PH.png"},
                                 {7, "Blur01_PU.png"},   {10, "SRing01B_PH.png"}, {21, "CLine01_PH.png"},
                                 {22, "Blur01_PU.png"},  {23, "Spark01_PH.png"},  {24, "Spark02_WH.png"},
                                 {30, "Skull02_DA.png"}, {31, "Blur01_PU.png"},   {40, "Blur01_PU.png"},
                                 {41, "Spark01_PI.png"}, {42, "Spark02_WH.png"}};

constexpr RayGroup kShortStreaks{.distanceBase = 120,
                                 .distanceRand = 40,
                                 .lengthBase = 16,
                                 .lengthSpread = 12,
                                 .widthBase = 5,
                                 .widthRand = 120,
                                 .divisorBase = 110,
                                 .divisorRand = 10,
                                 .divisorSign = 1,
                                 .speedBase = 1200,
                                 .speedRand = 1200,
                                 .factorBase = 70,
                                 .factorRand = 12};

// Handed to UpdateStreaks as the callback for the flying slashes. The count falls with age by
// integer division: 10 at age 1, 8 at age 4, none from age 20 on.
void SlashSparks(CSpell& s, const SpellInt* r, int64_t age) {
    // Slashes keep their direction in 1/100 degree and sparks in 1/10, so 9000 becomes 900; each
    // spark then strays up to 10 degrees to either side.
    const int64_t direction = r[bossslash::streak::kDirection] / 10;
    for (int64_t i = 0; i < 10 - age / 2; ++i)
        driftingsparks::SpawnAt(s, kSlashSparkFirst, kSlashSparkEnd, [&] {
            // Strength and image can stay 0 because Sparks, called for this range with motes
            // false, uses fixed strengths and slot 22 instead of reading them.
            return driftingsparks::Spawn{.x = r[PARTICLE_X] + 1000 - SpellRand(2000),
                                         .y = r[PARTICLE_Y] + 4000 - SpellRand(8000),
                                         .speed = SpellRand(3200) + 100,
                                         .speedDivisor = SpellRand(15) + 110,
                                         .direction = SaturateInt(direction + 100 - SpellRand(200)),
                                         .rotation = SpellRand(3599),
                                         .size = SpellRand(480) + 160,
                                         .rotationStep = SpellRand(30) + 10,
                                         .sizeDivisor = SpellRand(10) + 106,
                                         .directionStep = 2 - SpellRand(4),
                                         .alpha = 0,
                                         .alphaStep = 0,
                                         .image = 0};
        });
}

// Holds nothing but references, so whatever must last from one frame to the next has to live in
// the spell's records.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 74, 210);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        if (f >= 1 && f <= 43) enemyskill1950orb::GroundGlow(s_, f, 31);
        if (f == 8) enemyskill1950orb::SpawnOrb(s_, kOrbFirst, kOrbEnd);
        Orbs(f);
        Sparks(kMoteFirst, kMoteEnd, true);
        Rising();
        if (f >= 10 && f <= 30 && f % 2 == 0) enemyskill1950rake::SpawnPillar(s_, kPillarFirst, kPillarEnd);
        enemyskill1950rake::UpdatePillars(s_, kPillarFirst, kPillarEnd, 31);
        // Four blasts, which fit the ten records of their range although none is given back.
        if (f == 18 || f == 24 || f == 30 || f == 36) SpawnBlast();
        // Has to come before the streak and ray passes below, which draw what the blasts spawn on
        // this frame; UpdateStreaks in turn comes before the Sparks call for the slash sparks.
        Blasts();
        enemyskill1950rake::UpdateStreaks(s_, kSlashFirst, kSlashEnd, kAfterFirst, kAfterEnd, 21, &SlashSparks);
        enemyskill1950rake::UpdateAfterimages(s_, kAfterFirst, kAfterEnd, 21);
        Sparks(kSlashSparkFirst, kSlashSparkEnd, false);
        enemyskill1950wedge::UpdateShortRays(s_, kShortFirst, kShortEnd, 3, 6, 4, 60);
        enemyskill1950wedge::UpdateLongRays(s_, kLongFirst, kLongEnd, 3);
        // The two white flashes fade evenly: 60 down to 10 over frames 18 to 23, then 90 down to
        // 15 over frames 44 to 49.
        if (f >= 18 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(240 - 10 * f));
        if (f >= 44 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(750 - 15 * f));
        // Four jolts of six frames, each falling 24, 20, 16, 12, 8, 4. Outside frames 26 to 49 the
        // request is set back to 0, so the shake does not linger.
        sys_.shakeRequest = f >= 26 && f <= 49 ? SaturateInt(24 - 4 * ((f - 26) % 6)) : 0;
        s_.HitStop(frame, 27, 30, 18);
        s_.HitStop(frame, 44, 47, 50);
    }

private:
    void Orbs(int64_t f) {
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace enemyskill1950orb::orb;
            enemyskill1950orb::DrawOrb(s_, r, 1000, 31, 30);
            enemyskill1950orb::MoveOrb(r);
            r[kAlpha] += r[kAlphaStep];
            // Age 0 gives the record back and also passes both age limits below, so a last lot of
            // sparks and motes leaves the orb on this frame whatever age it had reached. Its
            // position is still intact, as nothing but the age was cleared.
            if (f == 44) r[PARTICLE_AGE] = 0;
            // The orb's last spawns, on the impact frame, see the age of the freed record.
            const int64_t age = r[PARTICLE_AGE];
            if (age < 20) driftingsparks::SkullSparks(s_, r, kMoteFirst, kMoteEnd, 3, 40);
            if (age < 36) driftingsparks::SkullMotes(s_, r, kRisingFirst, kRisingEnd, 4, 0);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Motes (their own images, fading by strength) or slash sparks (images 22..24 at fixed strengths).
    void Sparks(int first, int end, bool motes) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            // One size sets three scales: at 800 the glow is drawn at 0.4, the coloured spark at 1
            // and the white one at 0.8. Only the white one turns.
            const double size = static_cast<double>(r[kSize]);
            const double turn = Tenths(r[kRotation]);
            const int64_t image = motes ? int64_t{r[kImage]} : 22;
            SpellBlend(plat::kBlendAdd, motes ? r[kStrength] / 2 : 128);
            sys_.DrawRotatedImage(x, y, size / 2000, 0, s_.Image(image), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, motes ? int64_t{r[kStrength]} : 255);
            sys_.DrawRotatedImage(x, y, size / 800, 0, s_.Image(image + 1), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, turn, s_.Image(image + 2), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            driftingsparks::Drift(r, motes, 3, angles::kTenthDegree);
        });
    }
    // Rising sparks fade in from strength 0 and end once shrunk away.
    void Rising() {
        s_.ForEachLive(kRisingFirst, kRisingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kSize]) / 1000, 0, s_.Image(31), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            driftingsparks::Drift(r, true, 3, angles::kTenthDegree);
        });
    }

    // Places a blast within 160 pixels of the target's centre on each axis. When the range is
    // full, the blast is left out.
    void SpawnBlast() {
        SpellInt* r = s_.SpawnRecord(kBlastFirst, kBlastEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(16000);
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(16000);
        // Between 45 and 135 degrees, in 1/100 degree, so the slashes fly downwards, leaning to
        // one side or the other.
        r[blast::kDirection] = SpellRandSigned(4500) + 9000;
    }
    void Blasts() {
        s_.ForEachLive(kBlastFirst, kBlastEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Ages the blast first, so the tests below see the new value: slashes come once, at
            // age 2, and rays twice, at ages 10 and 11.
            ++r[PARTICLE_AGE];
            const int64_t a = r[PARTICLE_AGE];
            enemyskill1950rake::DrawBlast(s_, r, a, {.glow = 1, .ring = 10, .late = 7});
            if (a == 2)
                for (int j = 0; j < 3; ++j)
                    SpawnSlash(r, j);
            if (a == 10 || a == 11) {
                enemyskill1950wedge::SpawnRays(s_, r[PARTICLE_X], r[PARTICLE_Y], kShortFirst, kShortEnd, 10, 8,
                                               kShortStreaks, 4);
                enemyskill1950wedge::SpawnRays(s_, r[PARTICLE_X], r[PARTICLE_Y], kLongFirst, kLongEnd, 8, 3,
                                               enemyskill1950wedge::kLongRays, 6);
            }
        });
    }
    // Slash j of three, 50 pixels apart, 960 pixels back along the blast's direction.
    void SpawnSlash(const SpellInt* b, int j) {
        SpellInt* r = s_.SpawnRecord(kSlashFirst, kSlashEnd);
        if (!r) return;
        using namespace bossslash::streak;
        // Half a turn from the flight direction: 9000 gives 270 degrees, which starts the slash
        // 960 pixels straight above its blast.
        const double back = Hundredths(b[blast::kDirection] + 18000);
        // Offsets of -50, 0 and 50 pixels for j 0, 1 and 2, along x alone. The slashes stay
        // parallel, but at 45 degrees the gap across them is only about 35 pixels.
        r[PARTICLE_X] = b[PARTICLE_X] + 5000 * j - 5000 + PolarX(96000, back);
        r[PARTICLE_Y] = b[PARTICLE_Y] + PolarY(96000, back);
        r[kSpeed] = 21000;
        r[kSpeedFactor] = 90;
        r[kDirection] = b[blast::kDirection];
        r[kDirectionFactor] = 100;
        r[kStretch] = 4000;
        r[kThickness] = 1800;
        r[kStretchFactor] = 97;
        r[kThicknessFactor] = 95;
        r[kCoreAlpha] = 1;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01950 final : public CSpell {
public:
    CSpell_01950(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // On frame 44 the orb goes and the second flash starts. 74 is also the length given to
    // DrawScreenDim, so the two must change together.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 44, 74); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01950

std::unique_ptr<CSpell> MakeSpell_01950(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01950::CSpell_01950>(spellId, param, battle);
}
