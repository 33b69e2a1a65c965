// Character 43's spells (861..867): the rules of the constructors, casts and impacts, and the animations.
//
// Character 43 holds element buffs (436..444) that 861 and 862 copy into their elements, hands out the timed
// percentage buffs 430..433 (864, 865), holds an ally's element with buff 435 (866) and links one party member to
// itself with buff 434 (867).
#pragma once

#include "spells/CSpell.h"

class CBattle;

namespace character43 {

// ---- Rules (Character43Rules.cpp)
// Binds the spell with its cut-in and applies the constructor's effect entries and skill changes.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
// 861 (skill 4216) and 862 (skill 4228): the elements of the element buffs the actor holds.
void Cast(CSpell& spell, int classId);
// 867: the link moves to the target, or is dissolved when the actor targets itself.
void Impact(CSpell& spell, int classId);

// The skill that lets 861 or 862 take on the actor's elements; 0 for any other spell.
int ElementCopySkill(int classId);

// ---- Animations
int AnimateStorm(CSpell& s, int frame);            // 861 (Character43Storm.cpp)
int AnimateBouquet(CSpell& s, int frame);          // 862 (Character43Bouquet.cpp)
int AnimateMandalas(CSpell& s, int frame);         // 863 (Character43Mandalas.cpp)
int AnimateBlessing(CSpell& s, int frame, int id); // 864, 865 (Character43Blessing.cpp)
int AnimateHold(CSpell& s, int frame);             // 866 (Character43Link.cpp)
int AnimateLink(CSpell& s, int frame);             // 867 (Character43Link.cpp)

} // namespace character43
