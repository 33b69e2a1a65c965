// The card cuts of boss 7015 (skills 1777 and 1778): cuts flash up with cards flying in along them, streaks rush
// through them leaving afterimages, smoke, bursts and glows; wind sweeps across the screen. 1778 adds a spinning
// magic circle at the screen centre and lines of light flashing around it. A member is a table of numbers.
#pragma once

#include <span>

class CSpell;

namespace enemyskill1760cards {

struct Cue {
    int slot;
    int frame;
};

struct Member {
    int hit, end;
    int hitStopFirst, hitStopLast;
    std::span<const Cue> cues;
    bool storm; // 1778: nine cuts anywhere around the screen centre, the circle, the flash lines, brighter cards
};

int Animate(CSpell& spell, int frame, const Member& member);

// The actor's charge counter (buff 168) spent: set back to 0 through the buff rules.
void SpendCharge(CSpell& spell);

extern const Member kThreeCuts1777, kStorm1778;

} // namespace enemyskill1760cards
