// Enemy skill 1999: a glow swelling above the target, jets of spray curling up from around it, thirty bubbles that
// rise, curl and burst into a ball of light and eight droplets, and a pulsing coloured light over the screen.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1990 {

class BubbleBurst : public enemyskill1970::EnemySkill1970 {
public:
    BubbleBurst(int classId, int spellId, int param, CBattle* battle)
        : EnemySkill1970(classId, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override;

private:
    void UpdateSpray(int frame);
    void UpdateBubbles(int frame);
    void UpdateDroplets();
    void SpawnDroplets(const SpellInt* bubble);
};

} // namespace enemyskill1990
