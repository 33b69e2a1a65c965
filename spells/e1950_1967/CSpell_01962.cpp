// Three blasts go off around the target, each raked by three parallel orange streaks, while thin upright lines of
// light stretch above it; white flashes and shakes at the blasts, the largest last with the damage.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Rake.h"
#include "spells/e1950_1967/Spells.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01962 {

// Half-open record ranges, one for each kind. Streaks lay their afterimages in 300..999, so
// UpdateStreaks is given both ranges.
constexpr int kLineFirst = 0, kLineEnd = 100;
constexpr int kBlastFirst = 100, kBlastEnd = 200;
constexpr int kStreakFirst = 200, kStreakEnd = 300;
constexpr int kAfterFirst = 300, kAfterEnd = 1000;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A blast raked by three streaks along its angle; never freed.
namespace blast {
constexpr int kAngle = 3, kSize = 4;
}

// The numbers are how the drawing code names the images: 1, 2 and 3 go to DrawBlast, 4 to the
// streaks and their afterimages, 10 to the pillars, 40 to the sparks.
constexpr SpellFile kImages[] = {{1, "Blur01_YE.png"},   {2, "Blur01_RE.png"},   {3, "SRing01B_PH.png"},
                                 {4, "CLine01_OR.png"},  {10, "CLine02_OR.png"}, {30, "CLine02_RE.png"},
                                 {31, "CLine02_OR.png"}, {32, "Blur01_RE.png"},  {40, "Blur01_RE.png"},
                                 {41, "Spark01_YE.png"}, {42, "Spark02_WH.png"}};

// The sparks a streak throws while young: fewer as it ages.
void StreakGlows(CSpell& s, const SpellInt* r, int64_t n) {
    // Integer division makes the count drop every second step: 10 sparks at n = 1, 8 at n = 4, 1
    // at n = 19. From n = 20 the limit is zero or less and the loop does not run. The directions
    // spread up to 10 degrees to one side of the streak, not to both.
    for (int64_t i = 0; i < 10 - n / 2; ++i)
        SpawnGlow(s, kGlowFirst, kGlowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(1000),
                   .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                   .speed = SpellRand(3200) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SaturateInt(r[bossslash::streak::kDirection] + SpellRand(1000)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(480) + 160,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 40});
}

// Each spell defines its own class of this name, and the enclosing namespace keeps them apart.
// Without it the program would have several different classes called Timeline, which C++ forbids.
class Timeline {
public:
    // Dereferences the spell's system pointer at once, so that pointer must be set before a
    // Timeline is built.
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        s_.DrawScreenDim(frame, 60, 210);
        if (frame == 1) LoadImageFiles(s_, kImages, kSpellImages);
        if (frame >= 10 && frame <= 30 && frame % 2 == 0) enemyskill1950rake::SpawnPillar(s_, kLineFirst, kLineEnd);
        enemyskill1950rake::UpdatePillars(s_, kLineFirst, kLineEnd, 10);
        if (frame == 6 || frame == 12 || frame == 24) SpawnBlast(frame);
        // The order follows the chain of spawning: blasts make streaks, streaks make afterimages
        // and sparks, and each update comes after the one that feeds it. Swapping them would delay
        // the new records by a frame.
        Blasts();
        enemyskill1950rake::UpdateStreaks(s_, kStreakFirst, kStreakEnd, kAfterFirst, kAfterEnd, 4, &StreakGlows);
        enemyskill1950rake::UpdateAfterimages(s_, kAfterFirst, kAfterEnd, 4);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Falls from 60 at frame 6 to 4 at frame 13; one frame more would make it negative. The
        // second flash falls from 90 to 9.
        if (frame >= 6 && frame <= 13) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 108 - 8 * frame);
        if (frame >= 24 && frame <= 33) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 90 - 9 * (frame - 24));
        int shake = 0;
        // The three windows do not overlap, so at most one of them sets the value: 18 down to 3
        // for each of the first two blasts, 32 down to 2 for the last.
        if (frame >= 6 && frame <= 11) shake = 3 * (12 - frame);
        if (frame >= 12 && frame <= 17) shake = 3 * (18 - frame);
        if (frame >= 24 && frame <= 39) shake = 2 * (40 - frame);
        // Written on every frame, zero included, so that a shake ends when its window does.
        sys_.shakeRequest = shake;
        s_.HitStop(frame, 26, 30, 50);
    }

private:
    void SpawnBlast(int frame) {
        SpellInt* r = s_.SpawnRecord(kBlastFirst, kBlastEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(16000);
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(16000);
        // The last blast has a fixed angle of 105 degrees and a fixed size. At 8000 it is larger
        // than the others can be, as they reach 6000 at most. Its position is still scattered like
        // theirs.
        if (frame == 24) {
            r[blast::kAngle] = 10500;
            r[blast::kSize] = 8000;
            return;
        }
        // About 150 degrees for the first blast and 30 for the second, each give or take 15, so
        // their rakes cross.
        r[blast::kAngle] = (frame == 6 ? 15000 : 3000) + SpellRandSigned(1500);
        r[blast::kSize] = 4000 + SpellRandSigned(2000);
    }
    void Blasts() {
        s_.ForEachLive(kBlastFirst, kBlastEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            ++r[PARTICLE_AGE];
            const int64_t a = r[PARTICLE_AGE];
            enemyskill1950rake::DrawBlast(s_, r, a, {.glow = 1, .ring = 3, .late = 2});
            // The age rises by one a frame, so this test holds once in a blast's life. A blast
            // that starts at age 1 reaches 2 in the same frame it was spawned.
            if (a == 2)
                for (int i = 0; i < 3; ++i)
                    SpawnStreak(r, i);
            const int x = SaturateInt(r[PARTICLE_X]), y = SaturateInt(r[PARTICLE_Y]);
            if (a == 10) s_.SpawnBurst(kBurstFirst, kBurstEnd, x, y, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30, 30);
            // Four frames of eight sparks, 32 for each blast, starting together with the burst.
            if (a >= 10 && a <= 13)
                for (int i = 0; i < 8; ++i)
                    glowlooks::SpawnBlastSpark(s_, kGlowFirst, kGlowEnd, x, y, 40);
        });
    }
    // Streak i of three side by side, a size apart across the angle, 15 sizes behind the blast.
    void SpawnStreak(const SpellInt* b, int i) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        using namespace bossslash::streak;
        const int64_t size = b[blast::kSize], angle = b[blast::kAngle];
        // For size 4000 the three streaks lie at -40, 0 and 40 pixels across the angle and start
        // 600 pixels back. Their starting speed is 200 pixels a frame, a third of that distance.
        const int64_t across = MulSaturate64(i - 1, size), behind = MulSaturate64(15, size);
        r[PARTICLE_X] =
            b[PARTICLE_X] + PolarX(across, Hundredths(angle + 9000)) + PolarX(behind, Hundredths(angle + 18000));
        r[PARTICLE_Y] =
            b[PARTICLE_Y] + PolarY(across, Hundredths(angle + 9000)) + PolarY(behind, Hundredths(angle + 18000));
        r[kSpeed] = 5 * size;
        r[kSpeedFactor] = 90;
        r[kDirection] = angle;
        r[kDirectionFactor] = 100;
        // Divides before multiplying, so the last digit of the size is dropped: 4005 gives 400 x
        // 12 = 4800.
        r[kStretch] = size / 10 * 12;
        r[kThickness] = size / 2;
        r[kStretchFactor] = 97;
        r[kThicknessFactor] = 95;
        r[kCoreAlpha] = 1;
    }
    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01962 final : public CSpell {
public:
    CSpell_01962(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // 24 is the frame of the last and largest blast, and 60 matches the value given to
    // DrawScreenDim.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 24, 60); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01962

// Hands ownership to the caller, who sees the spell only through its base type.
std::unique_ptr<CSpell> MakeSpell_01962(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01962::CSpell_01962>(spellId, param, battle);
}
