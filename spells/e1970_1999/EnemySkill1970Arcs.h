// Enemy skills 1970 and 1971: lines streaming in to the target's base line, and arcs sweeping in from both sides
// that flare, scatter sparks and stars and burst into rays and streaks as they close in. The two differ only in
// their files and in the size of the ray and streak bursts.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1970 {

struct ArcBursts {
    int rayGroups, raysPerGroup, streakGroups, streaksPerGroup;
};

class ArcSkill : public EnemySkill1970 {
public:
    ArcSkill(int classId, int spellId, int param, CBattle* battle, ArcBursts bursts)
        : EnemySkill1970(classId, spellId, param, battle), bursts_(bursts) {}

protected:
    void DrawSkill(int frame) override;

private:
    void SpawnArc();
    void UpdateArcs(int frame);
    void SpawnCentreSparks(const SpellInt* arc);
    void SpawnStars(const SpellInt* arc, int frame);
    void SpawnBursts(const SpellInt* arc);

    ArcBursts bursts_;
};

} // namespace enemyskill1970
