// Small drawing helpers of the spell timelines of characters 10 and 11: every draw goes through the
// game system with the spells' usual flags (transparent, not mirrored, shaken), blend parameters are clamped.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace c1011draw {

inline void Tint(int r, int g, int b) {
    plat::SetDrawBright(r, g, b);
}
inline void White() {
    plat::SetDrawBright(255, 255, 255);
}

// An additive (or other) box over the whole screen.
inline void Flash(CSpell& s, uint32_t colour, int64_t param, int mode) {
    FillScreen(*s.system, colour, mode, SaturateInt(param));
}
inline double Real(int64_t v) {
    return static_cast<double>(v);
}

} // namespace c1011draw
