// What the boss skills 1764-1785 do to the battle at cast and impact: summons, transformations, the merge of a
// whole enemy side, a new sprite, and the last acts of enemies that leave treasure or strengthen the others. Every
// rule reads the units anew from the battle: the ones before it may have destroyed or replaced any of them.
#pragma once

#include <cstdint>

class CSpell;
class CUnit;

namespace enemyskill1760rules {

// The enemy `enemyId` (variant 1) summoned `times` times into free enemy slots or over placeholders.
void Summon(CSpell& spell, int enemyId, int times);
// The actor destroyed without rewards and enemy `enemyId` (variant 1) built in its slot; with `keepGrowth` the new
// enemy takes over the actor's buff 162 value and as many growth steps.
void Transform(CSpell& spell, int enemyId, bool keepGrowth);
// Every enemy destroyed without rewards, then enemy `enemyId` (variant 1) built in the actor's slot.
void Merge(CSpell& spell, int enemyId);
// The actor's sprite replaced by the image at `path`, which the unit then owns.
void ChangeSprite(CSpell& spell, const char* path);
// The actor marked knocked out, its rewards the experience its level needs and three drops that are all but certain.
void LeaveTreasure(CSpell& spell);
// The actor marked knocked out; every other enemy counts as hit and has its HP tripled and buffs 59 and 130 raised.
void Toughen(CSpell& spell);
// The actor marked knocked out; every other enemy counts as hit and has buff 49 raised, and every party member gains
// TP for each of them (with a popup on the front row).
void Strengthen(CSpell& spell);

// The item of a treasure drop of a unit of `level`: drawn by kind, drawn again (kind included) while it is 120, 526 or
// one past the last item of its kind.
int TreasureItem(int level);

} // namespace enemyskill1760rules
