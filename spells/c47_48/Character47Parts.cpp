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
                  {.x = 96000 + int64_t{SpellRandSigned(96000)},
                   .y = int64_t{y0} + SpellRandSigned(54000),
                   .speed = 500 + SpellRand(2500),
                   .speedDivisor = 110 + SpellRand(10),
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 10 + SpellRand(500),
                   .scaleDivisor = 104 + SpellRand(8),
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = image});
}

void LoadOwnSound(CSpell& spell) {
    char path[40];
    std::snprintf(path, sizeof path, "Content/se1/Spell/%05d.ogg", spell.spellId);
    spell.LoadSoundAt(0, path);
}

} // namespace character47
