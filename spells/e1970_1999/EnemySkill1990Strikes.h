// Enemy skills 1992, 1994 and 1995: bolts diving at points from 960 pixels away, leaving afterimages and sparks.
// 1992 showers fourteen points over the whole screen, each with closing rings and a burst; 1994 marches ten points
// along the target's base line, three bolts each, with ring lines, shock lines, streaks and glints; 1995 crosses
// two fans of three bolts on the target under a closing ring, an impact glow, a flare and a flash.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1990 {

class BoltShower : public enemyskill1970::EnemySkill1970 {
public:
    BoltShower(int classId, int spellId, int param, CBattle* battle)
        : EnemySkill1970(classId, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override;

private:
    void UpdateEmitters();
    void UpdateBolts();
};

class MarchingStrikes : public enemyskill1970::EnemySkill1970 {
public:
    MarchingStrikes(int classId, int spellId, int param, CBattle* battle)
        : EnemySkill1970(classId, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override;

private:
    void UpdateEmitters();
    void UpdateBolts();
};

class CrossingBolts : public enemyskill1970::EnemySkill1970 {
public:
    CrossingBolts(int classId, int spellId, int param, CBattle* battle)
        : EnemySkill1970(classId, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override;

private:
    void DrawFlare(int frame);
    void DrawRingAndGlow(int frame);
    void UpdateBolts(int frame);
};

} // namespace enemyskill1990
