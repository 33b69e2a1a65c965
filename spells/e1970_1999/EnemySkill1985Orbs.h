// Enemy skills 1985 and 1986: orbs that fly out from their landing points, curve back and burst there with a flash,
// a stop, rays, streaks and sparks, leaving trails of glowing puffs and sparks. 1985 rains fourteen orbs along the
// target's row; 1986 gathers ten onto the target under converging lines, a glow and contracting rings.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1970 {

struct OrbStyle {
    int launchFirst, launchLast;  // orbs on the even frames between them
    bool gathered;                // landing points on the target, orbs from any side, faster and more varied
    int flashParam, flashDivisor; // of the smaller landing flash
    int trailPoints;              // puffs along the trail besides the orb's own point; sparks at the last one
    int flickerFirst, flickerLast, flickerPeak, flickerPeriod;
};

class OrbSkill : public EnemySkill1970 {
public:
    OrbSkill(int classId, int spellId, int param, CBattle* battle, const OrbStyle& style)
        : EnemySkill1970(classId, spellId, param, battle), style_(style) {}

protected:
    void DrawSkill(int frame) override;

private:
    void Launch(int frame);
    void UpdateOrbs();
    void UpdatePuffs();
    void SpawnPuff(int64_t x, int64_t y, const SpellInt* orb, int64_t param);
    void SpawnTrailSparks(int64_t x, int64_t y, int64_t orbAge);
    void SpawnBurstSparks(const SpellInt* orb);

    OrbStyle style_;
};

} // namespace enemyskill1970
