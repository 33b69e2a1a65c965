// The implosion timeline (special spell 1301, and the boss skill that plays the same frames): lines rush in toward
// the target's centre, rings of light swell out from it, dark orbs bloom and spray glowing particles, a white flash
// and a shake. Hit 10, done 48. A spell gives its files; the frames are shared.
#pragma once

#include <span>

class CSpell;

namespace implosion {

struct File {
    int slot;
    const char* name; // under Content/img1/Spell/ or Content/se1/Spell/
};

struct Files {
    std::span<const File> images; // slots 0-4, 31, 32, 34-36, 40, 41
    std::span<const File> sounds; // slot 0 plays on frame 1, slots 1-4 in order on frame 10
};

int Animate(CSpell& spell, int frame, const Files& files);

} // namespace implosion
