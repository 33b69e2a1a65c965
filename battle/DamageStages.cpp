// The passive stages of the damage computation, called in this order for every hit slot; the rules of the passive
// skills, special effects and damage buffs fill them. Until then each stage leaves the pass as it is.
#include "battle/CBattle.h"

// The spell defence reductions: skill 2232 and special effect 66 lower the spell's own defence percents.
void CBattle::DamageStageSpellDefence(DamagePass& pass) {
    (void)pass;
}

// The defence-side rules: the actor's defence piercing, the target's DEF and MND balancing.
void CBattle::DamageStageDefenceSide(DamagePass& pass) {
    (void)pass;
}

// The weak-point mark (buff 17): on the actor it lowers the attack value, on the target the defence value.
void CBattle::DamageStageWeakPointMark(DamagePass& pass) {
    (void)pass;
}

// The attack-side rules after the position percent: percent rules, flat additions of spells, stat-up rules.
void CBattle::DamageStageAttackSide(DamagePass& pass) {
    (void)pass;
}

// The rules on the element resistance just used (special effect 74, skill 4382), before the random factor.
void CBattle::DamageStageResistance(DamagePass& pass) {
    (void)pass;
}

// The element, tag and ailment modifiers, after the charge and guard buffs.
void CBattle::DamageStageElementTagAilment(DamagePass& pass) {
    (void)pass;
}

// The later modifiers: the actor's damage buffs 118..128 through to the target's buffs 996..999.
void CBattle::DamageStageLater(DamagePass& pass) {
    (void)pass;
}

// Shields and nullifiers, damage taken and dealt percents, the guard's second step, the cap, threshold buffs,
// reactions and special effects; the store and the absorb step follow in the frame.
void CBattle::DamageStageShieldsCapsReactions(DamagePass& pass) {
    (void)pass;
}

// The actor's effects once every slot is computed and the drain is added: per-action buffs spent or earned, the
// spread of buff 342, the end of the front row's buffs 406 and 407.
void CBattle::DamageStageActorEffects() {}
