// Enemy skills 1990 and 1991: spikes (crystals) bursting out of the ground over a flat ellipse around the target's
// slot point, each over two flattened glows, growing, lengthening and fading, and throwing nine sparks along its
// lean; a bluish flash. 1991 stands on a smaller ellipse under rings, a pillar of light and ground glows.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1990 {

struct SpikeStyle {
    int reach;         // distances are rand(reach), drawn once more when below half of it
    int lengthDivisor; // length: (reach - d) / this + rand(200) + 200
    int growthDivisor; // growth: (reach - d) / this + 100
    int widthDivisor, widthRand, widthBase;
    bool drawsPicture; // the picture index is drawn as rand(0)
    int alphaStep;
    int tweenFrames;   // the spike reaches its full drawn size at this age
    bool additiveBody; // the body and its core drawn additive at the spike's alpha, not at double / alpha blended
    int sparkSizeMul;  // of the larger sparks: rand(length x this) + 640
    bool groundLights; // rings, pillar and ground glows from frame 10 on
};

class SpikeSkill : public enemyskill1970::EnemySkill1970 {
public:
    SpikeSkill(int classId, int spellId, int param, CBattle* battle, const SpikeStyle& style)
        : EnemySkill1970(classId, spellId, param, battle), style_(style) {}

protected:
    void DrawSkill(int frame) override;

private:
    void DrawGroundLights(int frame);
    void SpawnSpike();
    void UpdateSpikes();
    void SpawnSparks(const SpellInt* spike);
    void UpdateSparks();

    SpikeStyle style_;
};

} // namespace enemyskill1990
