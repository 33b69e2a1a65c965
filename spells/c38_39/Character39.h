// Character 39's timelines, and character 38's bites that share their slash: the files of a spell, the reserve
// pillar (782, 784), the pillars (781, 798), the spear (799), the sweep (785), the mark (783), the bites (763, 765),
// the spiral (764), the lure (786), the raise (787) and the shield (788), with the columns and edge glows they share.
#pragma once

#include "spells/SpellFiles.h"

#include <cstdint>
#include <span>

class CSpell;

namespace character39 {

// Loads the sound into sounds[0], then the images in order.
void LoadFiles(CSpell& spell, const char* sound, std::span<const SpellFile> images);

// The reserve timeline (impact 20, end 58); 784 plays it at the actor with a falling spear.
int AnimateReserve(CSpell& spell, int frame, bool spear);

int AnimatePillars(CSpell& spell, int frame); // 798: five small rock pillars round the target, then a large one
int AnimateDrop(CSpell& spell, int frame);    // 781: one rock pillar dropped onto the target

int AnimateSpear(CSpell& spell, int frame);  // 799: a spear flies in and falls, a press drops at the screen's middle
int AnimateRaise(CSpell& spell, int frame);  // 787: a disc and a magic circle over the target, a spiral of streaks
int AnimateShield(CSpell& spell, int frame); // 788: a mandala, rings, spiralling discs and magatama over the target
// A column of light rising from (x, y) (1/100 pixel), widening and thinning as it fades; drawn from image `slot`.
// `rise` is its vertical speed, its alpha 100 + rand(alphaRange).
void SpawnColumn(CSpell& spell, int first, int end, int64_t x, int64_t y, int rise, int alphaRange);
void UpdateColumns(CSpell& spell, int first, int end, int slot);

int AnimateSweep(CSpell& spell, int frame); // 785: rock pillars erupt in a sweep across the screen
int AnimateMark(CSpell& spell, int frame);  // 783: a slash across the target's centre with a seal

// Character 38's bites: 763's double bite on the target, 765's frenzy of small bites, a big one and blood stains.
int AnimateBite(CSpell& spell, int frame);
int AnimateFrenzy(CSpell& spell, int frame);

int AnimateSpiral(CSpell& spell, int frame); // 764: a spiral of light balls round the screen's centre

int AnimateLure(CSpell& spell, int frame); // 786: light gathers into the actor, then rings, streaks and sparks burst

} // namespace character39
