// The row of five blasts (or cuts) along the target's height shared by skills 1957, 1958 and 1959: each flashes,
// sends a streak down through itself (the boss cuts' streak records) and throws smoke, a burst and motes; the
// stronger form adds collapsing and wide rings and the streaks' band and afterimages. Also the screen shake and
// pauses these skills share.
#pragma once

#include "spells/SpellToolkit.h"

class CSpell;

namespace enemyskill1950blasts {

struct BlastStyle {
    bool debrisFlag; // the record carries a debris flag (field 19, set at spawn) that gates rings and debris
    bool rings;      // the blast draws its collapsing ring (images[0]) and wide ring (images[13])
    bool fogTrail;   // the streak draws its band (images[11]) and leaves afterimages (records 200..999)
    int smokeDoubleChance;
};

// Slots of the records: blasts 0..99, streaks 100..199, afterimages 200..999.
constexpr int kBlastFirst = 0, kBlastEnd = 100;
constexpr int kStreakFirst = 100, kStreakEnd = 200;
constexpr int kAfterimageFirst = 200, kAfterimageEnd = 1000;
constexpr int kSmokeFirst = 5000, kSmokeEnd = 6000;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// The blast spawn, blast pass, streak pass and (with fogTrail) afterimage pass of one frame. A non-null
// `spawnEmber(x, y)` is called once a frame for each blast of age 6..16, at its position.
void RunBlasts(CSpell& spell, int frame, const BlastStyle& style, void (*spawnEmber)(CSpell&, int x, int y));
// The shake request (2 x frame up to 19, then 120 - 3 x frame to 39) and the 35 ms pauses on frames 27..30.
void ShakeAndPause(CSpell& spell, int frame);

} // namespace enemyskill1950blasts
