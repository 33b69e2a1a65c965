// Pieces every animation of character 47 draws with.
#include "spells/c47_48/Character47.h"

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"

#include <cstdio>

namespace character47 {

void SpawnScreenSparks(CSpell& spell, int count, int y0, int image) {
    for (int i = 0; i < count; ++i)
        SpawnGlow(spell, 6000, 10000,
                  {96000 + int64_t{SpellRandSigned(96000)}, int64_t{y0} + SpellRandSigned(54000), 500 + SpellRand(2500),
                   110 + SpellRand(10), SpellRandSigned(35999), SpellRandSigned(100), SpellRand(35999),
                   100 + SpellRand(400), 10 + SpellRand(500), 104 + SpellRand(8), 3000, -100, image});
}

void LoadOwnSound(CSpell& spell) {
    char path[40];
    std::snprintf(path, sizeof path, "Content/se1/Spell/%05d.ogg", spell.spellId);
    spell.LoadSoundAt(0, path);
}

} // namespace character47
