// What the classes of character 16's spells share: the summons placed into empty enemy slots and the stack counter
// (buff 347) their rules feed and spend, and the animation families several spells run from one timeline.
#pragma once

#include <cstdint>
#include <string_view>

class CSpell;

namespace character16 {

constexpr int kBuffDeath = 16;
constexpr int kBuffStacks = 347;
constexpr int kBuffAttackStance = 348;
constexpr int kBuffGuardStance = 349;
constexpr int kSummonId = 9999;
constexpr int kOldSummonId = 9998;

// ---- Rules (Character16Rules.cpp). Every rule does nothing when the actor's slot is empty.

// The skill's popup above a slot in cyan, in the caller's format.
void SkillPopupAt(const CSpell& spell, int slot, int skillId, std::u16string_view format);
// The number of summons (enemy ids 9998 and 9999) in the enemy slots.
int SummonCount(const CSpell& spell);
// The lowest empty enemy slot gets a summon copying the actor's level and stored stats, its HP tripled by skill 2859
// or doubled by 2858 (also its max HP when `raiseMaxHp`); without a free slot, skill 2860 gives 1 stack (2 with
// 2861). Returns the slot, or -1.
int SummonStep(CSpell& spell, bool raiseMaxHp);
// The actor's stacks (buff 347), its whole value (0 without an actor).
int64_t ActorStacks(const CSpell& spell);
// The actor's stacks spent by `amount` through the buff rules (recorded).
void SpendStacks(CSpell& spell, int64_t amount);

// Spells 326-329 at the impact: the stack cost, the raise per summon and the reserve's share.
void RaiseByAllies(CSpell& spell);
// Spells 330 and 331 at the impact: a target already in the stance leaves it.
void ToggleStance(CSpell& spell, int buffId);

// ---- Animations; each returns the standard result of its spell's hit and end frames.

// Spell 321: petals and lines close in on the screen centre, a glow fountain, then eight circles with beams.
int AnimateSummonCircle(CSpell& spell, int frame);
// Spell 322: two comets sweep across the screen from either side, shedding afterimages and trails.
int AnimateComets(CSpell& spell, int frame);
// Spells 323 and 324: strikes fly in from far away onto the target; 324 adds circles, mantras, a ring and a pillar.
enum class StrikeSpell { Spell323, Spell324 };
int AnimateStrikes(CSpell& spell, int frame, StrikeSpell which);
// Spell 325: pillars and sparks on an ellipse, a flat circle with balls, rings, mantras and a rain of glows.
int AnimateEllipse(CSpell& spell, int frame);
// Spells 326-329: a spinning card sinks onto the target line over rings, pillars, mantras and sparks.
enum class CardSpell { Spell326, Spell327, Spell328, Spell329 };
int AnimateCard(CSpell& spell, int frame, CardSpell which);
// Spells 330 and 331: a flat circle, balls, fog and streaks closing in on the target, four figures circling it.
enum class StanceSpell { Spell330, Spell331 };
int AnimateStance(CSpell& spell, int frame, StanceSpell which);
// Spells 332-335: glows and flat magic circles, a sinking orb, motes, columns and sparks, a white flash.
enum class SummonSpell { Spell332, Spell333, Spell334, Spell335 };
int AnimateSummon(CSpell& spell, int frame, SummonSpell which);

} // namespace character16
