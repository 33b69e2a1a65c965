// Enemy skills 1979-1982: strikes, narrow wedges of a line image that rush along their direction and close in on an
// end point, shedding afterimages and trail sparks. 1979 sweeps its strikes across the target's row under a glow and
// light bands, each crossing its point with a burst, rays, streaks and a stop; 1980 lands them on a fixed row;
// 1981 throws three broad wedges at the target; 1982 shoots them upward through scattered points.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "spells/e1970_1999/EnemySkill1979Bursts.h"

namespace enemyskill1970 {

enum class StrikeAim {
    SweepRow,  // across the screen at the target's height, beyond the point by d
    FixedRow,  // across the screen onto a fixed row, the point itself
    AtTarget,  // from any side onto a point 240 px from the target
    ScatterUp, // upward through a point anywhere in the upper screen
};

struct StrikeStyle {
    int launchFirst, launchLast, launchEvery; // launch frames: multiples of launchEvery within the bounds
    StrikeAim aim;
    int headDistance, halfAngle, hitStopMs;
    bool crosses;         // counts frames past its point and fades out; otherwise dies once its length runs out
    int afterimagePasses; // afterimages while fewer frames past the point (crossing strikes)
    int trailPasses;      // trail sparks while fewer frames past the point; 0: while younger than trailAge
    int trailAge;
    bool trailSlowsWithAge; // the trail spark's speed divisor grows with the strike's age
    int trailSizeSpan;      // the trail spark's size grows with the head distance / this
    int trailSizeDivisor;   // base of the trail spark's size divisor
    int burstSparks;        // per frame in the three frames from the pass
    bool burstMirrored;     // bursts fly along the direction mirrored at the horizontal
    int rayShadowImage, rayImage;
    bool glowAndBands, flicker;
    bursts::Range afterimages, sparks;
    bursts::SparkLook sparkLook;
};

// The sparks of the narrow strikes: a soft halo under two turning cores; of the broad wedges: a smaller halo and
// wider first core.
constexpr bursts::SparkLook kStrikeSparks = {.layers = {{.param = 128, .image = 1, .divisor = 1280.0, .turns = false},
                                                        {.param = 255, .image = 2, .divisor = 1000.0, .turns = true},
                                                        {.param = 255, .image = 3, .divisor = 1000.0, .turns = true}},
                                             .shrink = 10,
                                             .sizeTimesRate = false};
constexpr bursts::SparkLook kWedgeSparks = {.layers = {{.param = 255, .image = 1, .divisor = 2000.0, .turns = false},
                                                       {.param = 255, .image = 2, .divisor = 800.0, .turns = true},
                                                       {.param = 255, .image = 3, .divisor = 1000.0, .turns = true}},
                                            .shrink = 3,
                                            .sizeTimesRate = false};

class StrikeSkill : public EnemySkill1970 {
public:
    StrikeSkill(int classId, int spellId, int param, CBattle* battle, const StrikeStyle& style)
        : EnemySkill1970(classId, spellId, param, battle), style_(style) {}

protected:
    void DrawSkill(int frame) override;

private:
    void Launch(int frame);
    void UpdateStrikes();
    void SpawnAfterimage(const records::Corners& c);
    void SpawnTrail(const SpellInt* s, const records::Corners& c, int64_t age);
    void SpawnBurst(const SpellInt* s);
    void UpdateAfterimages();
    void UpdateBands(int frame);

    StrikeStyle style_;
};

} // namespace enemyskill1970
