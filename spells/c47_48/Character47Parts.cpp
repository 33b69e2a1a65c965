// Pieces every animation of character 47 draws with.
#include "spells/c47_48/Character47.h"

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"

#include <cstdio>

namespace character47 {

// Shared helpers that add screen-wide glow particles in records 6000 to 9999 and load a spell's
// sound by its id.
void SpawnScreenSparks(CSpell& spell, int count, int y0, int image) {
    for (int i = 0; i < count; ++i)
        SpawnScreenGlow(spell, 6000, 10000, image, y0);
}

void LoadOwnSound(CSpell& spell) {
    char path[40];
    // Id 946 gives Content/se1/Spell/00946.ogg.
    std::snprintf(path, sizeof path, "Content/se1/Spell/%05d.ogg", spell.spellId);
    spell.LoadSoundAt(0, path);
}

} // namespace character47
