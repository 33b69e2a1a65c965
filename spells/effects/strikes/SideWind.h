// The wind of the card cuts (character 15's spells 301 and 302, boss 7015's cuts): glows shooting in from the left
// screen edge into glows 8000-9999 (slot 0), four a frame at about the target's height on frames 14, 15, 18 and 19,
// ten a frame at any height on frames 28 to 35.
//
// Used by spells 301 and 302 and by the shared animations of enemy skill 1760.
#pragma once

#include <cstdint>

class CSpell;

namespace sidewind {

void Blow(CSpell& spell, int64_t frame);

} // namespace sidewind
