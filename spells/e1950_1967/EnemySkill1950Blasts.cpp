/*
 * Runs a row of blasts one frame at a time. RunBlasts first spawns a blast if one is due, then
 * draws and ages the blasts, and last updates the streaks that new blasts have just made, so each
 * stage sees what the one before it added. A blast also emits smoke, bursts, motes and optional
 * embers at set ages, and streaks shed glows as they move. What lasts between frames lives in the
 * spell's records, split by the slot ranges of the header; ShakeAndPause stands apart and works
 * from the frame number alone.
 */
#include "spells/e1950_1967/EnemySkill1950Blasts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace enemyskill1950blasts {

namespace blast {
using namespace bossslash::cut;
constexpr int kDebris = 19;
} // namespace blast

void SpawnBlast(CSpell& s, int64_t f, bool debrisFlag) {
    SpellInt* r = s.SpawnRecord(kBlastFirst, kBlastEnd);
    if (!r) return;
    // In hundredths of a pixel: frame 8 gives 14000, frame 11 gives 56000 and frame 20 gives
    // 182000, so the blasts march right 420 pixels at a time, each shifted at random by up to 50.
    r[PARTICLE_X] = 14000 * f - 98000 + SpellRandSigned(5000);
    r[PARTICLE_Y] = int64_t{s.TargetY()} * 100 - 10000 + SpellRandSigned(10000);
    r[blast::kAngle] = 8000 - 240 * f;
    r[blast::kLength] = 36000;
    r[blast::kSize] = 2400;
    if (debrisFlag) r[blast::kDebris] = 1;
}

// Smoke at age 4, a burst at ages 4..6, two kinds of motes at ages 4..9.
void Debris(CSpell& s, const SpellInt* r, int64_t a, int doubleChance) {
    const int x = SaturateInt(r[PARTICLE_X]), y = SaturateInt(r[PARTICLE_Y]);
    // With the spawn size of 2400 the smoke gets 2400 / 60 + 30 = 70, and the burst gets 60, 12
    // and 600.
    const int64_t size = r[blast::kSize];
    if (a == 4)
        for (int i = 0; i < 30; ++i)
            s.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, x, y, SaturateInt(size / 60 + 30), 108, 85, doubleChance, 400,
                                 -28, 30, 0);
    if (a >= 4 && a <= 6)
        s.SpawnBurst(kBurstFirst, kBurstEnd, x, y, SaturateInt(size / 40), SaturateInt(size / 200),
                     SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, 20);
    if (a < 4 || a > 9) return;
    glowlooks::SpawnBlastMotes(s, kGlowFirst, kGlowEnd, x, y, size, 40, 16, 12);
}

void BlastPass(CSpell& s, const BlastStyle& style, void (*spawnEmber)(CSpell&, int, int)) {
    s.ForEachLive(kBlastFirst, kBlastEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t a = r[PARTICLE_AGE], size = r[blast::kSize];
        // Without the style's flag every blast counts as having debris; with it, the record's own
        // field decides.
        const bool debris = !style.debrisFlag || r[blast::kDebris] != 0;
        const double sz = static_cast<double>(size);
        if (a <= 5) {
            SpellBlend(plat::kBlendAdd, a * 50);
            DrawRotatedAt(s, r, sz / 5000.0, 0, 1);
            DrawRotatedAt(s, r, sz / 10000.0, 0, 1);
            if (style.rings) {
                SpellBlend(plat::kBlendAdd, a * 30);
                // Shrinks from 4.8 at age 1 to 0 at age 5, just as this first phase ends.
                if (debris) DrawRotatedAt(s, r, 6 - 1.2 * static_cast<double>(a), 0, 0);
            }
        } else {
            // Fades from 300 at age 6, reaching 0 at age 26.
            SpellBlend(plat::kBlendAdd, 390 - 15 * a);
            DrawRotatedAt(s, r, sz / 1600.0, 0, 2);
            DrawRotatedAt(s, r, sz / 4000.0, 0, 1);
            if (style.rings) {
                SpellBlend(plat::kBlendAdd, 432 - 22 * a);
                if (debris) DrawRotatedAt(s, r, sz / 1000.0, 0, 13);
            }
        }
        SpellBlend(plat::kBlendNone, 255);
        // The age goes up once a pass, so each blast makes its streak a single time.
        if (a == 1) bossslash::SpawnStreak(s, r, kStreakFirst, kStreakEnd);
        if (a >= 6 && a <= 16 && spawnEmber) spawnEmber(s, SaturateInt(r[PARTICLE_X]), SaturateInt(r[PARTICLE_Y]));
        if (debris) Debris(s, r, a, style.smokeDoubleChance);
        ++r[PARTICLE_AGE];
    });
}

// Both loops test n themselves, so a streak at age 0 or past 12 sheds nothing. The counts fall
// with age: n = 2 gives 10 small motes and 4 large ones, n = 6 gives 6 and none.
void StreakMotes(CSpell& s, const SpellInt* r, int64_t n) {
    const int64_t dir = r[bossslash::streak::kDirection];
    for (int64_t i = 0; n >= 1 && n <= 12 && i < 12 - n; ++i)
        SpawnGlow(s, kGlowFirst, kGlowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                   .y = r[PARTICLE_Y] + SpellRandSigned(2400),
                   .speed = 100 + SpellRand(6400),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = SaturateInt(dir + SpellRandSigned(100)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 160 + SpellRand(640),
                   .scaleDivisor = 106 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 40});
    for (int64_t i = 0; n >= 1 && n <= 6 && i < 6 - n; ++i)
        SpawnGlow(s, kGlowFirst, kGlowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(4800),
                   .y = r[PARTICLE_Y] + SpellRandSigned(4800),
                   .speed = 100 + SpellRand(25600),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = SaturateInt(dir + SpellRandSigned(100)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 2400 + SpellRand(7200),
                   .scaleDivisor = 106 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 40});
}

// The plain streak: haze and core, no band and no afterimages.
void PlainStreakPass(CSpell& s) {
    s.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace bossslash::streak;
        const double w = static_cast<double>(r[kStretch]), h = static_cast<double>(r[kThickness]);
        const double angle = Hundredths(r[kDirection]);
        SpellBlend(plat::kBlendAdd, 300 - 10 * r[PARTICLE_AGE]);
        DrawRotatedXYAt(s, r, w / 1000.0 + 3.3, h / 1000.0 + 3.3, angle, 12);
        DrawRotatedXYAt(s, r, w / 1000.0 + 0.6, h / 1000.0 + 0.6, angle, 12);
        SpellBlend(plat::kBlendAdd, r[kCoreAlpha]);
        DrawRotatedXYAt(s, r, w / 1000.0, h / 1000.0, angle, 10);
        // The haze strength above uses the age before this step and the motes the age after it. If
        // the step leaves the age at 0, StreakMotes adds nothing.
        bossslash::AdvanceStreak(r);
        StreakMotes(s, r, r[PARTICLE_AGE]);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void RunBlasts(CSpell& spell, int frame, const BlastStyle& style, void (*spawnEmber)(CSpell&, int x, int y)) {
    // True on frames 8, 11, 14, 17 and 20, which makes the five blasts.
    if (frame >= 8 && frame <= 20 && (frame - 8) % 3 == 0) SpawnBlast(spell, frame, style.debrisFlag);
    BlastPass(spell, style, spawnEmber);
    if (style.fogTrail)
        bossslash::UpdateStreaks(spell,
                                 {.streakFirst = kStreakFirst,
                                  .streakEnd = kStreakEnd,
                                  .afterFirst = kAfterimageFirst,
                                  .afterEnd = kAfterimageEnd},
                                 {.band = 11, .haze = 12, .core = 10, .afterimage = 10, .glow = 40});
    else
        PlainStreakPass(spell);
}

void ShakeAndPause(CSpell& spell, int frame) {
    // Starts from 0 and is written on every call, so frames outside both spans clear the request.
    // The shake climbs to 38 at frame 19, jumps to 60 at frame 20 and falls to 3 at frame 39.
    int shake = 0;
    if (frame >= 1 && frame <= 19) shake = 2 * frame;
    if (frame >= 20 && frame <= 39) shake = 120 - 3 * frame;
    spell.system->shakeRequest = shake;
    spell.HitStop(frame, 27, 30, 35);
}

} // namespace enemyskill1950blasts
