// Enemy skills 1975 and 1976: lances of light, wedges sweeping through the target onto an anchor beyond it, with a
// ring closing in, glints, a spear flying through and bursts once they have passed. 1975 throws three lances with
// sparks, rays and streaks of its own and a red impact picture; 1976 one lance with the framework's glows and burst.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

#include <span>

namespace enemyskill1970 {

struct LanceLaunch {
    int frame;
    int direction;   // 1/100 degree from the target to the anchor; -1: 12000 x the record's index - 9000
    int halfSpread;  // 1/100 degree
    int distance;    // from the target to the anchor, 1/100 px
    int hitStopMs;   // the lance's own stop, 7 frames after it passed the target
    int spearOffset; // of the spear from the target along the direction, 1/100 px
};

struct LanceStyle {
    std::span<const LanceLaunch> launches;
    bool frameworkParticles; // glows and a burst of the framework instead of sparks, rays and streaks
};

class LanceSkill : public EnemySkill1970 {
public:
    LanceSkill(int classId, int spellId, int param, CBattle* battle, const LanceStyle& style)
        : EnemySkill1970(classId, spellId, param, battle), style_(style) {}

protected:
    void DrawSkill(int frame) override;

private:
    void DrawImpactPicture(int frame);
    void Launch(const LanceLaunch& launch);
    void UpdateLances(int frame);
    void EmitOwn(const SpellInt* lance, int p2x, int p2y, int frame);
    void EmitFramework(const SpellInt* lance, int p2x, int p2y);

    LanceStyle style_;
};

} // namespace enemyskill1970
