// What the spell classes of character 10 share: the cast and impact rules of the orb and emblem spells, the layers
// of the orb timelines (201-205), the emblem drop (206-211) and the rising light pillar (212).
#pragma once

#include <cstdint>

class CSpell;

namespace character10 {

// ---- Rules
// The actor's stack of buff 328 (0 without an actor).
int64_t ActorStack(const CSpell& spell);
// 201 at the cast: skill 2566 adds 4 MAG percent per stack point.
void Orb201Cast(CSpell& spell);
// 201 at the impact: skill 2564 raises the actor's DEF and MND by 12; skill 2565 heals the actor 2a + 5 percent.
void Orb201Impact(CSpell& spell);
// 202 at the cast: skill 2569 adds 6 damage-ratio points per stack point.
void Orb202Cast(CSpell& spell);
// 202 at the impact: skill 2567 raises the actor's ATK and MAG by 8; skill 2568 heals the front row a percent.
void Orb202Impact(CSpell& spell);
// 206/207 at the cast: with the skill, a cast on oneself adds 2 to the entry of the buff.
void EmblemSelfCast(CSpell& spell, int buffId, int skillId);
// 209/210 at the impact: with the skill, the caster gains one point of a stacking buff.
void EmblemCasterStack(CSpell& spell, int buffId, int skillId);

// ---- Orb timelines (201..205): one per spell, on the shared layers.
enum class OrbPalette { Purple, Cyan };
// 201 (purple) and 202 (cyan): hit 30, done 88.
int AnimateOrb(CSpell& spell, int frame, OrbPalette palette);
// 203 (purple, collapsing circles) and 204 (cyan, opening circles): hit 36, done 88.
int AnimateCircleOrb(CSpell& spell, int frame, OrbPalette palette);
// 205, both palettes on one timeline: hit 60, done 112.
int AnimateTwinOrb(CSpell& spell, int frame);

// ---- Emblem drop (206..211): hit 20, done 58.
enum class Emblem { Spear, Bead, Mirror };
// 206/207/208 on the target; 209/210/211 (`large`) centred, with the ring, orbiting copies and light streams.
int AnimateEmblem(CSpell& spell, int frame, Emblem emblem, bool large);

// ---- 212: hit 10, done 44.
int AnimatePillar(CSpell& spell, int frame);

} // namespace character10
