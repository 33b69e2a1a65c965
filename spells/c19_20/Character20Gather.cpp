// The rays closing in on a point.
#include "spells/c19_20/Character20.h"

#include "spells/CSpell.h"
#include "spells/ConvergingLines.h"
#include "spells/SpellToolkit.h"

namespace character20 {

// Both wrappers pass a record range and one shared set of ray numbers to converginglines; SpawnRay
// first saturates the 64-bit centre, so an oversized value clamps to the int range instead of
// wrapping.
void SpawnRay(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int image) {
    converginglines::Spawn(spell, {first, end, SPELL_PARTICLE_INTS, 1200, 120, 20, 120, image, 0}, SaturateInt(centreX),
                           SaturateInt(centreY), 1);
}

void UpdateRays(CSpell& spell, int first, int end) {
    converginglines::Update(spell, {first, end, SPELL_PARTICLE_INTS, 1200, 120, 20, 120, 0, 0});
}

} // namespace character20
