#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/SpellRegistry.h"

void CBattle::CreateSpell(int spellId, int param, CBattle* battle) {
    // The old object goes first (with the images and sounds it loaded): never two spell objects at once.
    currentSpell.reset();
    currentSpell = MakeSpell(spellId, param, battle);
}
