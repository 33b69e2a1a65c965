// The sweep of enemy skills 1521 to 1528: under a dimmed screen a bright line sweeps in from the left edge above the
// target, dives and curves upwards while it slows and thins, leaving afterimages, mist, sparks and smoke; thin
// streaks shoot out of the left edge, fast trails fly in shedding glowing sparks, and a white flash and a shake go
// with the sweep. Hit 16, done 40. The members differ only in their files and the percentage of their opening sounds.
#pragma once

#include <span>

class CSpell;

namespace sweep {

// The files of one member: images 0 to 3, 5, 6, 10, 11 and 13 in that order (4 and 12 are always the white spark),
// and its sounds under Content/se1/Spell/ in slot order.
struct Style {
    const char* images[9];
    std::span<const char* const> sounds;
    int sePercent; // of the opening sounds; set back to 100 on every frame
};

// One frame: sets the hit and end frames, draws when a game system is linked, and gives the standard result.
int Animate(CSpell& spell, int frame, const Style& style);

} // namespace sweep
