// Enemy skills 1977 and 1978: a glow at the left, streaks shooting across the screen shedding embers and sparks, and
// an arc band sweeping in from the left onto the strike point, where it bursts; 1977 adds flares at the left edge
// and three ray bursts, 1978 is tinted green and sheds more embers as its streaks age.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1970 {

struct BandStyle {
    int innerRadius, thickness, arrivalRadius, pauseMs; // of the band at its spawn
    int emissionSparks, emissionSizeBase;               // sparks shed by the band each frame while it is wide
    int glowStep, glowPeakFrame;                        // glow parameter step x frame up to the peak frame
    int tint[3];                                        // brightness of the flash image at the strike point
    double flashAngle;
    bool ringsTinted;  // the rings keep the flash image's brightness
    bool flares;       // flares at the left edge on frames 1-35
    bool frameBursts;  // ray bursts on frames 36, 38 and 40
    bool agingStreaks; // streaks shed one ember, more as they age, and no sparks; their core at full alpha
};

class BandSkill : public EnemySkill1970 {
public:
    BandSkill(int classId, int spellId, int param, CBattle* battle, const BandStyle& style)
        : EnemySkill1970(classId, spellId, param, battle), style_(style) {}

protected:
    void DrawSkill(int frame) override;

private:
    void DrawStrikePoint(int frame);
    void UpdateFlares(int frame);
    void UpdateStreaks(int frame);
    void UpdateEmbers();
    void UpdateBand(int frame);
    void SpawnStreakEmber(const SpellInt* streak);
    void SpawnArrival(const SpellInt* band);

    BandStyle style_;
};

} // namespace enemyskill1970
