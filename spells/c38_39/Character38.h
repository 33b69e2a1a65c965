// Character 38's timelines: the press dropped onto the target (761, and the counter 779 in other colours) and the
// crescent thrown across the screen (762).
#pragma once

class CSpell;

namespace character38 {

// The press: one timeline (impact 18, end 44); a variant gives its id (its files) and the strength of the dim.
struct Press {
    int id;
    int dimAlpha;
};
int AnimatePress(CSpell& spell, int frame, const Press& v);

int AnimateCrescent(CSpell& spell, int frame); // 762

} // namespace character38
