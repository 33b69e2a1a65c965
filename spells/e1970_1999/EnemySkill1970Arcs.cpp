/*
 * Every frame DrawSkill steps the stars and the inflowing lines, starts new arcs on frames 8 to
 * 23, then lets UpdateArcs draw and advance the live ones. All pieces are integer records in one
 * particle pool, split by slot range, where element 0 is the age and 0 marks a free slot. An arc's
 * counter in element 15 decides what it throws off: sparks and stars first, rays and streaks next.
 * Stars are updated before the arcs, so new ones wait a frame, while sparks, afterimages, rays and
 * streaks are updated after them.
 */
#include "spells/e1970_1999/EnemySkill1970Arcs.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "system/CGameSystem.h"

namespace enemyskill1970 {

namespace enemyskill1970arcs {

using namespace records;

// The two ranges adjoin at 4200, so widening one runs into the other's records.
constexpr int kInflowFirst = 4000, kInflowEnd = 4200;
constexpr int kStarFirst = 4200, kStarEnd = 5000;
constexpr SweepLook kLook = {.ringScale = 9.6, .ringTurns = false, .ringImages = {12, 10}, .glowScale = 1.0};

// The base direction of the sparks and stars of an arc: down-left for an arc coming from the right, else down-right.
int BaseDirection(const SpellInt* arc) {
    // The axis is in hundredths of a degree and the result in tenths: an axis of 12000 (120
    // degrees) gives 2100 (210 degrees).
    return arc[1] >= 9000 && arc[1] <= 26999 ? 2100 : 3300;
}

} // namespace enemyskill1970arcs

// Starts one arc near the target, or none when no slot is free. Positions are in hundredths of a
// pixel, so 96000 is x = 960.
void ArcSkill::SpawnArc() {
    using namespace enemyskill1970arcs;
    int index = -1;
    SpellInt* a = SpawnRecord(kSweepFirst, kSweepEnd, SPELL_PARTICLE_INTS, &index);
    if (!a) return;
    // Even slots take an axis from 90 to about 270 degrees and odd slots are turned half a circle,
    // so neighbouring slots come from opposite sides. An odd axis may exceed 36000, and
    // BaseDirection then treats it as outside its range.
    a[1] = 9000 + SpellRand(18000) + (index % 2 == 1 ? 18000 : 0);
    a[2] = 0;
    a[9] = 96000 + SpellRandSigned(16000);
    a[10] = int64_t{TargetBaseY()} * 100 + SpellRandSigned(16000);
    const double axis = Hundredths(a[1]);
    // The arc starts 240 pixels from its target point along the axis. Element 14 below keeps the
    // same 24000, so change them together.
    a[3] = a[9] + PolarX(24000, axis);
    a[4] = a[10] + PolarY(24000, axis);
    a[5] = 240000;
    a[6] = 70;
    a[7] = 50000;
    a[8] = 5000;
    a[11] = 600;
    a[12] = -40;
    a[13] = 300;
    a[14] = 24000;
    a[15] = 0;
}

// Scatters up to eight sparks around the arc's target point, within 45 degrees of its base
// direction. A full pool ends the batch early.
void ArcSkill::SpawnCentreSparks(const SpellInt* arc) {
    using namespace enemyskill1970arcs;
    for (int i = 0; i < 8; ++i) {
        SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
        if (!p) return;
        p[1] = arc[9] + SpellRandSigned(2000);
        p[2] = arc[10] + SpellRandSigned(2000);
        p[3] = 500 + SpellRand(10000);
        p[4] = 115 + SpellRand(15);
        p[5] = BaseDirection(arc) + SpellRandSigned(450);
        p[6] = SpellRand(3599);
        p[7] = 100 + SpellRand(3500);
        p[8] = 20 + SpellRand(100);
        p[9] = 112 + SpellRand(8);
        p[10] = 20 - SpellRand(40);
    }
}

void ArcSkill::SpawnStars(const SpellInt* arc, int frame) {
    using namespace enemyskill1970arcs;
    for (int i = 0; i < 4; ++i) {
        SpellInt* p = SpawnRecord(kStarFirst, kStarEnd);
        if (!p) return;
        p[1] = arc[9] + SpellRandSigned(2000);
        p[2] = arc[10] + SpellRandSigned(2000);
        p[3] = SpellRand(10000);
        p[4] = 115 + SpellRand(15);
        p[5] = BaseDirection(arc) + SpellRandSigned(600);
        // A minority of the stars ignore the base direction and may fly any way.
        if (SpellRand(4) == 0) p[5] = SpellRandSigned(3599);
        p[6] = SpellRand(3599);
        p[7] = 80 + SpellRand(1200);
        p[8] = SpellRand(320);
        p[9] = 110 + SpellRand(5) + frame / 10;
        p[10] = 0;
        p[11] = 500 + SpellRand(250);
        p[12] = -20;
    }
}

void ArcSkill::SpawnBursts(const SpellInt* arc) {
    records::SpawnRays(*this, arc[9], arc[10], bursts_.rayGroups, bursts_.raysPerGroup, 4);
    records::SpawnStreaks(*this, arc[9], arc[10], bursts_.streakGroups, bursts_.streaksPerGroup, 6);
}

// The corners are taken before UpdateSweep, so the drawn body and the afterimage show the same
// position, while the spawns below read the radius, thickness and counter after the step.
void ArcSkill::UpdateArcs(int frame) {
    using namespace enemyskill1970arcs;
    const int width = SweepImageWidth(*this);
    for (int i = kSweepFirst; i < kSweepEnd; ++i) {
        SpellInt* a = Particle(i);
        if (a[0] < 1) continue;
        const Corners c = SweepCorners(a, width);
        DrawSweepBody(*this, a, c, kLook);
        UpdateSweep(a);

        // The rest runs on the updated fields, also for an arc just freed.
        HitStop(static_cast<int>(a[15]), 8, 8, 35);
        // Element 7 starts at 50000, and once it has shrunk to 100 or less the arc leaves no more
        // afterimages or edge sparks.
        if (a[7] > 100) {
            SpawnAfterimage(*this, a, c);
            for (int k = 0; k < 8; ++k) {
                SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
                if (!p) break;
                const int64_t r = a[5];
                // Sparks start around the midpoint of corners 1 and 2, and their spread follows
                // the current radius.
                p[1] = (int64_t{c.x[1]} + c.x[2]) / 2 + SpellRandSigned(r / 2);
                p[2] = (int64_t{c.y[1]} + c.y[2]) / 2 + SpellRandSigned(r / 2);
                p[3] = ScaleDiv(r / 3, SpellRand(100), 100);
                p[4] = 112 + SpellRand(12);
                p[5] = a[1] / 10;
                p[6] = SpellRand(3599);
                p[7] = int64_t{ScaleDiv(r / 5, SpellRand(100), 100)} + 160;
                p[8] = 10 + SpellRand(30);
                p[9] = 104 + SpellRand(4) + frame / 10;
                p[10] = 0;
            }
        }
        if (a[15] == 5 || a[15] == 6) SpawnBursts(a);
        if (a[15] >= 1 && a[15] <= 4) {
            SpawnCentreSparks(a);
            SpawnStars(a, frame);
        }
    }
}

void ArcSkill::DrawSkill(int frame) {
    using namespace enemyskill1970arcs;
    if (!system) return;
    CGameSystem& sys = *system;

    // Stars.
    records::UpdateStarGlows(*this, kStarFirst, kStarEnd);

    // Lines streaming in to the point beside the screen's centre.
    if (frame >= 1 && frame <= 31)
        for (int i = 0; i < 4; ++i) {
            SpellInt* p = SpawnRecord(kInflowFirst, kInflowEnd);
            if (!p) break;
            p[1] = 96000;
            p[2] = int64_t{TargetBaseY()} * 100;
            p[3] = (320 + SpellRand(2000)) * 100;
            // The scales follow the distance: 160000 gives 100, a factor of 1.00 across, and a
            // draw of 300 makes the length 100 * 500 / 100 = 500, a factor of 5.00.
            p[5] = p[3] * 100 / 160000;
            p[4] = p[3] * 100 / 160000 * (200 + SpellRand(1200)) / 100;
            p[6] = SpellRand(3599);
            p[7] = 120 + SpellRand(20);
        }
    ForEachLive(kInflowFirst, kInflowEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, 200);
        const double direction = Tenths(p[6]);
        sys.DrawRotatedImageXY(SpellPixels(p[1] + PolarX(p[3], direction)), SpellPixels(p[2] + PolarY(p[3], direction)),
                               static_cast<double>(p[4]) / 100.0, static_cast<double>(p[5]) / 100.0, direction,
                               images[13], 1);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        if (p[0] > 19) p[0] = 0;
        // Dividing by 1.2 to 1.4 each frame pulls the line inwards while it shrinks: with 125, a
        // distance of 100000 becomes 80000.
        for (int k : {3, 4, 5})
            p[k] = ScaleDiv(p[k], 100, p[7]);
    });

    // Even frames always try for an arc and odd ones only when the draw is 0, which makes 8 to 16
    // attempts in all.
    if (frame >= 8 && frame <= 23 && (frame % 2 == 0 || SpellRand(1) == 0)) SpawnArc();
    UpdateArcs(frame);

    UpdateAfterimages(*this);
    UpdateSparks(*this);
    UpdateRays(*this, 20, 21);
    UpdateStreaks(*this, 20);
}

} // namespace enemyskill1970
