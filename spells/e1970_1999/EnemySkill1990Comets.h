// Enemy skills 1996, 1997 and 1998: glowing comets with trails of puffs over dim drifting motes. 1996 drops
// nineteen comets that fade in and out, shedding trails and sparks, under a white flash; 1997 launches eleven
// comets from the target's base line that sweep right and curl, shedding rising puffs, under a white flash; 1998
// rains forty-six comets that curl one way and then the other, without flash or shake.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1990 {

class FallingComets : public enemyskill1970::EnemySkill1970 {
public:
    FallingComets(int classId, int spellId, int param, CBattle* battle)
        : EnemySkill1970(classId, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override;

private:
    void SpawnComet(bool large);
    void UpdateComets(int frame);
    void UpdateTrails();
};

class SweepingComets : public enemyskill1970::EnemySkill1970 {
public:
    SweepingComets(int classId, int spellId, int param, CBattle* battle)
        : EnemySkill1970(classId, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override;

private:
    void SpawnComet(int frame);
    void UpdateComets(int frame);
    void SpawnTrail(const SpellInt* comet, bool large);
};

class CometShower : public enemyskill1970::EnemySkill1970 {
public:
    CometShower(int classId, int spellId, int param, CBattle* battle)
        : EnemySkill1970(classId, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override;

private:
    void SpawnComet(bool large);
    void UpdateComets(int frame);
};

} // namespace enemyskill1990
