// Enemy skills 1983 and 1984: lines rushing in to the target while a glow brightens and two rings close on it, and
// fans of light sweeping in onto points near the target that burst into sparks, glows, rays and streaks with a stop.
// 1983 ends with a large fan onto the target's centre and a big green burst; 1984 alternates its fans' sides.
#pragma once

#include "spells/e1970_1999/EnemySkill1970Frame.h"

namespace enemyskill1970 {

struct FanStyle {
    int lineLastFrame;     // lines stream in from frame 1 to this one
    int fanEvery, fanLast; // small fans on the multiples of fanEvery up to fanLast
    bool alternateSides;   // a fan's side follows its record: even from the left half, odd from the right
    int halfSpread;        // of a small fan, 1/100 degree
    int fixedStopMs;       // the stop after a fan's arrival; 0: the fan's own field 16
    bool growingDivisors;  // the trail sparks' and glows' divisors grow with the frame
    bool fanSizedBursts;   // ray, streak and burst spark sizes follow the fan's length and the frame
    int flickerFirst, flickerLast;
    bool finale; // the large fan of frame 44, the big burst from 52 on and its flash
};

class FanSkill : public EnemySkill1970 {
public:
    FanSkill(int classId, int spellId, int param, CBattle* battle, const FanStyle& style)
        : EnemySkill1970(classId, spellId, param, battle), style_(style) {}

protected:
    void DrawSkill(int frame) override;

private:
    void DrawBigBurst(int frame);
    void UpdateGlows();
    void SpawnFan(bool large);
    void UpdateFans(int frame);
    void SpawnArrival(const SpellInt* fan, int frame);

    FanStyle style_;
};

} // namespace enemyskill1970
