/*
 * Animates orbs and the debris they shed as integer records kept in separate index ranges.
 * DrawSkill spawns, draws and advances them for the given frame. An orb is held in polar form, as
 * a distance and a direction from its landing point, and a braking speed makes that distance grow
 * and then shrink again. Until it lands it sheds puffs and sparks along its path; from then on a
 * landing counter drives the flash and the bursts. Field 0 of a record is its age, and setting it
 * to 0 frees the record. Positions and distances are in 1/100 pixel.
 */
#include "spells/e1970_1999/EnemySkill1985Orbs.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "spells/e1970_1999/EnemySkill1979Bursts.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace enemyskill1970 {

namespace enemyskill1985orbs {

// Each range ends where the next one begins, so widening one would mix two kinds of record in the
// same slots.
constexpr int kOrbFirst = 1, kOrbEnd = 100;
constexpr int kPuffFirst = 100, kPuffEnd = 500;
constexpr bursts::Range kSparks = {500, 2000}, kRays = {2000, 3000}, kStreaks = {3000, 4000};

// The orb's point at `distance` from its landing point along its direction.
int64_t OrbX(const SpellInt* o, int64_t distance) {
    return o[1] + PolarX(distance, Hundredths(o[6]));
}
int64_t OrbY(const SpellInt* o, int64_t distance) {
    return o[2] + PolarY(distance, Hundredths(o[6]));
}

} // namespace enemyskill1985orbs

// Orb fields: 1 and 2 landing point, 3 distance from it, 4 and 5 speed and braking, 6 direction in
// 1/100 degree, 7 and 8 turn step and its change, 9 size, 10 size percent per frame, 11 blend
// strength, 12 landing counter.
void OrbSkill::Launch(int frame) {
    using namespace enemyskill1985orbs;
    SpellInt* o = SpawnRecord(kOrbFirst, kOrbEnd);
    if (!o) return;
    // Without gathering, the landing point moves 60 pixels right per frame, so launches on even
    // frames land about 120 pixels apart before the random offset.
    o[1] = style_.gathered ? int64_t{TargetCenterX()} * 100 + SpellRandSigned(20000)
                           : int64_t{frame} * 6000 + SpellRandSigned(40000);
    o[2] = int64_t{TargetCenterY()} * 100 + SpellRandSigned(20000);
    o[3] = 40000 + SpellRand(20000);
    o[4] = 4000 + SpellRand(style_.gathered ? 4000 : 2000);
    // With speed 4000 the braking is 500: a distance of 40000 climbs to 58000 in eight updates,
    // stands still for one and drops below 1000, the landing mark, on the 24th.
    o[5] = -(o[4] / 8);
    o[6] = style_.gathered ? SpellRandSigned(35999) : SpellRandSigned(6000) - 9000;
    o[7] = SpellRandSigned(800);
    o[8] = -(o[7] / 40);
    o[9] = 6000 + SpellRand(6000);
    o[10] = 87;
    o[11] = 0;
    o[12] = 0;
}

void OrbSkill::SpawnPuff(int64_t x, int64_t y, const SpellInt* orb, int64_t param) {
    using namespace enemyskill1985orbs;
    SpellInt* p = SpawnRecord(kPuffFirst, kPuffEnd);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    p[3] = orb[9];
    p[4] = 96;
    p[5] = std::min<int64_t>(200, param);
}

void OrbSkill::SpawnTrailSparks(int64_t x, int64_t y, int64_t orbAge) {
    using namespace enemyskill1985orbs;
    for (int k = 0; k < 3; ++k) {
        SpellInt* p = SpawnRecord(kSparks.first, kSparks.end);
        if (!p) return;
        p[1] = x + SpellRandSigned(2000);
        p[2] = y + SpellRandSigned(2000);
        p[3] = 100 + SpellRand(1600);
        p[4] = 110 + SpellRand(15);
        p[5] = SpellRand(3599);
        p[6] = SpellRand(3599);
        // An old orb's sparks start at size 0 or less: drawn once, freed at their first update.
        p[7] = static_cast<double>(500 + SpellRand(3500)) * (1 - 0.04 * static_cast<double>(orbAge));
        p[8] = 10 + SpellRand(30);
        p[9] = 106 + SpellRand(10);
        p[10] = 24 - SpellRand(48);
    }
}

void OrbSkill::SpawnBurstSparks(const SpellInt* o) {
    using namespace enemyskill1985orbs;
    for (int k = 0; k < 8; ++k) {
        SpellInt* p = SpawnRecord(kSparks.first, kSparks.end);
        if (!p) return;
        p[1] = o[1] + SpellRandSigned(2000);
        p[2] = o[2] + SpellRandSigned(2000);
        p[3] = 500 + SpellRand(4500);
        p[4] = 115 + SpellRand(15);
        p[5] = SpellRand(3599);
        p[6] = SpellRand(3599);
        p[7] = 100 + SpellRand(2500);
        p[8] = 20 + SpellRand(100);
        p[9] = 112 + SpellRand(8);
        p[10] = 20 - SpellRand(40);
    }
}

void OrbSkill::UpdatePuffs() {
    using namespace enemyskill1985orbs;
    CGameSystem& sys = *system;
    ForEachLive(kPuffFirst, kPuffEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[5]);
        const int x = SpellPixels(p[1]), y = SpellPixels(p[2]);
        sys.DrawRotatedImage(x, y, static_cast<double>(p[3]) / 1500.0, 0, images[22], 1, 0, 1);
        sys.DrawRotatedImage(x, y, static_cast<double>(p[3]) / 1000.0, 0, images[21], 1, 0, 1);
        ++p[0];
        p[3] = ScaleDiv(p[3], p[4], 100);
        p[5] -= 20;
        // The test must follow the age increment, or the freed record would count as live again. A
        // puff starting at 200 is drawn eleven times, at 200, 180 and so on down to 0.
        if (p[5] < 0) p[0] = 0;
    });
}

void OrbSkill::UpdateOrbs() {
    using namespace enemyskill1985orbs;
    CGameSystem& sys = *system;
    ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* o) {
        // Taken before the orb moves, so the puff spawned further down sits exactly where the orb
        // was drawn.
        const int64_t px = OrbX(o, o[3]), py = OrbY(o, o[3]);
        if (o[12] == 0) {
            SpellBlend(plat::kBlendAdd, o[11]);
            sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), static_cast<double>(o[9]) / 1000.0, 0, images[20], 1,
                                 0, 1);
            o[3] += o[4];
            o[4] += o[5];
            o[6] += o[7];
            o[7] += o[8];
            o[9] = ScaleDiv(o[9], o[10], 100);
            o[11] += 25;
        } else {
            const double size = static_cast<double>(o[9]);
            SpellBlend(plat::kBlendAdd, 160 - 10 * int64_t{o[12]});
            sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), size / 100.0, 0, images[25], 1, 0, 1);
            SpellBlend(plat::kBlendAdd, style_.flashParam - 10 * int64_t{o[12]});
            sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), size / style_.flashDivisor, 0, images[25], 1, 0, 1);
            HitStop(static_cast<int>(o[12]), 1, 1, 18);
        }
        ++o[0];
        // A landed orb no longer moves, so its distance stays below 1000 and the counter rises on
        // each update. The landing update still draws the orb; the flash starts on the next one.
        if (o[3] < 1000) ++o[12];
        if (o[12] == 0) {
            SpawnPuff(px, py, o, o[11] / 4);
            // Trail points between the orb and where it was, the last one shedding sparks.
            for (int k = 1; k <= style_.trailPoints; ++k) {
                // On the way back the speed is negative, so the point still falls behind the orb:
                // at distance 50000 and speed -3000, half a step back is 51500.
                const int64_t back = style_.trailPoints == 1 ? o[4] / 2 : o[4] / 3 * k;
                const int64_t d = int64_t{o[3]} - back;
                SpawnPuff(OrbX(o, d), OrbY(o, d), o, o[11] / 2);
                if (k == style_.trailPoints) SpawnTrailSparks(OrbX(o, d), OrbY(o, d), o[0]);
            }
        }
        if (o[12] == 1 || o[12] == 2) {
            bursts::SpawnRays(*this, kRays, o[1], o[2], 10, 8, 4);
            bursts::SpawnStreaks(*this, kStreaks, o[1], o[2], 4, 3, 6);
        }
        if (o[12] >= 1 && o[12] <= 4) SpawnBurstSparks(o);
    });
}

void OrbSkill::DrawSkill(int frame) {
    using namespace enemyskill1985orbs;
    if (!system) return;
    if (style_.gathered) {
        if (frame >= 1 && frame <= 31) bursts::DrawCentreRings(*this, frame, 480, 12.0);
        bursts::UpdateConvergingLines(*this, frame, 35);
    }
    bursts::UpdateRays(*this, kRays, 0, 1, 4);
    bursts::UpdateStreaks(*this, kStreaks, 0);
    UpdatePuffs();
    // Launching before UpdateOrbs lets a new orb move in its launch frame. Puffs, rays and streaks
    // are updated earlier, so those spawned by an orb first show a frame later and lie beneath the
    // orbs.
    if (frame >= style_.launchFirst && frame <= style_.launchLast && frame % 2 == 0) Launch(frame);
    UpdateOrbs();
    bursts::UpdateSparks(*this, kSparks, bursts::kEmberSparks);
    if (frame >= style_.flickerFirst && frame <= style_.flickerLast) {
        // The period must not be 0. With a peak of 60 and a period of 8 the strength runs 60, 50
        // and so on to 0, is held at 0 instead of -10, then jumps back to 60.
        const int64_t param = style_.flickerPeak - 10 * ((int64_t{frame} - style_.flickerFirst) % style_.flickerPeriod);
        FillScreen(*system, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(param, 0, 255)));
    }
}

} // namespace enemyskill1970
