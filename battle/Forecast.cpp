// The turn-order forecast the battle screen shows: the units able to act, ordered by their current gauges.
#include "battle/CBattle.h"

#include "party/CUnit.h"

void CBattle::BuildTurnForecast() {
    for (int& entry : turnForecast)
        entry = -1;

    bool taken[UNIT_SLOT_COUNT] = {};
    int count = 0;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        // Reserve members rest instead of acting.
        taken[slot] = !units[slot] || (slot >= SLOT_RESERVE_FIRST && slot < SLOT_ENEMY_FIRST);
        if (!taken[slot]) ++count;
    }

    for (int i = 0; i < count; ++i) {
        int pick = -1;
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            // Ties go to the later slot (the turn order itself gives them to the earlier one).
            if (!taken[slot] && (pick < 0 || gauges[slot] >= gauges[pick])) pick = slot;
        }
        turnForecast[i] = pick;
        taken[pick] = true;
    }
}
