// The implosion timeline (special spell 1301, and the boss skill that plays the same frames): lines rush in toward
// the target's centre, rings of light swell out from it, dark orbs bloom and spray glowing particles, a white flash
// and a shake. Hit 10, done 48. A spell gives its files; the frames are shared.
//
// Used by spells 1301 and 1763 and by the shared animations of character 21.
#pragma once

#include "spells/SpellFiles.h"

#include <cstdint>
#include <span>

class CSpell;

namespace implosion {

struct Files {
    std::span<const SpellFile> images; // slots 0-4, 31, 32, 34-36, 40, 41
    std::span<const SpellFile> sounds; // slot 0 plays on frame 1, slots 1-4 in order on frame 10
};

// The violet files the special spell 1301 and the boss curse 1763 both play.
inline constexpr SpellFile kVioletImages[] = {{0, "Blur01_PU.png"},   {1, "Spark01_PU.png"},   {2, "Spark02_WH.png"},
                                              {3, "CLine01_PI.png"},  {4, "Fog01C_PU.png"},    {31, "SRing01B_PI.png"},
                                              {32, "SRing04_PU.png"}, {34, "Blur01_PU.png"},   {35, "Ball02_PU.png"},
                                              {36, "Blur01_PI.png"},  {40, "SRing01B_PU.png"}, {41, "SRing04_WH.png"}};
inline constexpr SpellFile kVioletSounds[] = {
    {0, "diffusion001_1.mp3"}, {1, "flare001_3.mp3"}, {2, "00026_2.ogg"}, {3, "impact005.mp3"}, {4, "curse008.mp3"}};
inline constexpr Files kViolet = {kVioletImages, kVioletSounds};

int Animate(CSpell& spell, int frame, const Files& files);

// `count` glows of image 0 flung every way from (x, y) (1/100 pixel) into 6000-9999, quickening and swelling as they
// fly: the implosion's spray, which the knife storm throws from its centre too.
void SprayGlows(CSpell& spell, int64_t x, int64_t y, int count);

} // namespace implosion
