// The later modifiers of one slot's pass: the actor's damage buffs, ailments, weapon grade, HP and stacks, the front
// row's buffs 406 and 407, the marks 337..343, evasion and element guards, and the formation buffs 996..999. Every
// row needs damage >= 1 when it is reached; popups follow the change unless a row shows its popup first.
#include "battle/DamagePassives.h"

using namespace damagepassives;

namespace {

using Who = Rules::Who;

// One object serves one slot's pass. The damage being reworked is p.damage, so each rule takes its
// percent of what the rules before it left, and two rises compound: 100 raised by 80 and then by
// 20 gives 216, not 200.
class Later : public PassRules {
public:
    using PassRules::PassRules;

    // The order matters beyond rounding: rules also spend stacks, end buffs and queue damage on
    // other slots, and later rules read that changed state. Moving a call can change which later
    // rules fire.
    void Run() {
        ActorDamageBuffs();
        AilmentsGradeHpStacks();
        FrontGuardBuffs();
        HpAndStacks();
        MarkChains();
        EvasionStacksGuards();
    }

private:
    // Sides of a row: front actor with an enemy target (F->E), enemy actor with a front target (E->F), ...
    bool FE() const { return FrontActor() && EnemyTarget(); }
    bool EF() const { return EnemyActor() && FrontTarget(); }
    // F and E test only the actor, so rows that use them leave the target's side open; FE and EF
    // fix both sides.
    bool F() const { return FrontActor(); }
    bool E() const { return EnemyActor(); }
    // Both ends of the range count. A value of 0 or below is not active, so 446..450 yields 0 to
    // 5.
    int CountActiveOf(int slot, int first, int last) const {
        int n = 0;
        for (int buffId = first; buffId <= last; ++buffId)
            n += Value(slot, buffId) >= 1 ? 1 : 0;
        return n;
    }
    // Several active buffs from the list still give one true, so a row using this applies its
    // percent once, however many of them the target has.
    bool AnyTargetBuff(std::initializer_list<int> buffs) const {
        for (int buffId : buffs)
            if (TargetBuff(buffId)) return true;
        return false;
    }

    void ActorDamageBuffs();
    void AilmentsGradeHpStacks();
    void FrontGuardBuffs();
    void HpAndStacks();
    void MarkChains();
    void EvasionStacksGuards();
};

void Later::ActorDamageBuffs() {
    // The buff's value is itself the percent. A spell weighted on both powers passes this row and
    // the next, and takes both rises.
    if (Live() && spell.power[0] >= 1 && ActorBuff(118)) Up(ActorValue(118));
    if (Live() && spell.power[1] >= 1 && ActorBuff(119)) Up(ActorValue(119));
    // Buff 120 + k belongs to element k. A spell with several elements takes a separate,
    // compounding rise for each matching buff.
    for (int k = 0; k < kNineFlags; ++k)
        if (Live() && Element(k) && ActorBuff(120 + k)) Up(ActorValue(120 + k));
}

void Later::AilmentsGradeHpStacks() {
    // The rise comes first, the roll to end buff 11 after it.
    if (Live() && F() && TargetBuff(11) && ActorHas(2280)) {
        Up(ActorHas(2281) ? 80 : 50);
        // The roll is from 0 to 99, so the chance is an exact percent. It runs from 5 (2282 and
        // 2283 without 2281) to 25 (2281 alone), which means 2281 raises the damage and also makes
        // the buff end sooner.
        const int chance = 20 + (ActorHas(2281) ? 5 : 0) - (ActorHas(2282) ? 10 : 0) - (ActorHas(2283) ? 5 : 0);
        if (plat::Rand(99) < chance) {
            // From here on the target no longer counts as having buff 11, so the row of skill 2309
            // below needs another buff from its list to fire.
            BuffOf(t, 11).value = 0;
            b.appliedBuffs[t][11] = -1;
        }
        SkillAt(t, kWhite, 2280, u"%s %s");
    }
    if (Live() && F() && ActorHas(3624) && TargetBuff(14)) {
        Up(ActorHas(3625) ? 20 : 12);
        SkillAt(t, kWhite, 3624, u"%s %s");
    } else if (Live() && F() && FrontHas(3626) && TargetBuff(14)) {
        Up(10);
        SkillAt(a, kWhite, 3626, u"%s %s");
        SkillAt(t, kWhite, 3624, u"%s %s");
    }
    // The upgrade lowers the rise.
    if (Live() && F() && ActorHas(2309) && AnyTargetBuff({10, 11, 12, 14, 15})) {
        Up(ActorHas(2310) ? 8 : 16);
        SkillAt(t, kWhite, 2309, u"%s %s");
    }
    // The weapon grade of the party side.
    if (const int g = b.GetWeaponGrade(a); Live() && FE() && g >= 1) Up(int64_t{g} * (ActorHas(4454) ? 4 : 2));
    // The initializer runs before the side tests, so the grade is read for whatever stands in the
    // slot and is used only if the tests pass. Grade 3 lowers the damage by 6, or by 12 with 4454.
    if (const int g = b.GetWeaponGrade(t); Live() && EF() && g >= 1) Down(int64_t{g} * (TargetHas(4454) ? 4 : 2));
    if (Live() && FE() && ActorHas(4392)) {
        const int64_t h = b.GetHpPercent(a);
        if (h < 100) {
            // The percent grows with the missing HP and is cut to a whole number: at 40 % HP it is
            // 60 * 24 / 100 = 14, or 21 with 4393. At 96 % it comes to 0 without the upgrade,
            // which the next test drops.
            const int64_t p = (100 - h) * (ActorHas(4393) ? 36 : 24) / 100;
            if (p >= 1) Up(p);
        }
    }
    // The first active buff earns nothing and each further one adds 4: two give 4, all five give
    // 16.
    if (const int n = CountActiveOf(a, 446, 450); Live() && FE() && ActorHas(4324) && n >= 2) Up(4 * n - 4);
    if (const int n = CountActiveOf(t, 446, 450); Live() && EF() && TargetHas(4324) && n >= 2) {
        Down(4 * n - 4);
        SkillAt(t, kCyan, 4324, u"%s %s");
    }
    if (Live() && FE() && ActorHas(4271) && ActorBuff(445)) {
        // The product saturates, so a huge buff value ends at the limit of the type instead of
        // wrapping to a negative percent.
        Up(MulSaturate64(ActorValue(445), 4));
        SkillAt(a, kCyan, 4271, u"%s %s");
    }
    if (Live() && EF() && TargetHas(4271) && TargetBuff(445)) {
        // On the defending side this buff is a drawback, and the upgrades soften it: a value of 5
        // raises the damage by 30, by 15 with 4272, and by nothing with 4273, which also
        // suppresses the popup.
        int64_t p = MulSaturate64(TargetValue(445), TargetHas(4272) ? 3 : 6);
        if (TargetHas(4273)) p = 0;
        if (p != 0) {
            Up(p);
            SkillAt(t, kRose, 4271, u"%s %s");
        }
    }
    if (Live() && FE() && FrontHas(4218) && Resistance() <= kWeakResistance) {
        Up(FrontHas(4219) ? 20 : 12);
        SkillAt(t, kCyan, 4218, u"%s %s");
    } else if (Live() && FE() && PartyHas(4220) && Resistance() <= kWeakResistance) {
        // Reached only when no front member has 4218, since the other conditions are the same in
        // both branches; the two rises therefore cannot add up.
        Up(FrontHas(4219) ? 20 : 8);
        // The party-wide form shows the front skill's name, as the rule above does.
        SkillAt(t, kCyan, 4218, u"%s %s");
    }
    // One step and one popup per matching element guard.
    if (Live() && EF() && TargetHas(4204)) {
        const int64_t p = TargetHas(4205) ? 30 : 20;
        // Buff j guards element j - 436. A hit of elements 0 and 2 against buffs 436 and 438 is
        // lowered twice: 1000 becomes 800, then 640.
        for (int j = 436; j <= 444; ++j) {
            if (!TargetBuff(j) || !Element(j - 436)) continue;
            Down(p);
            SkillAt(t, kCyan, 4204, u"%s%s");
        }
    }
    // Buff 429 only opens the rule; the size comes from buff 426, 5 percent per point.
    if (Live() && EF() && TargetHas(4174) && TargetBuff(429) && TargetBuff(426))
        Down(MulSaturate64(TargetValue(426), 5));
    if (Live() && FE() && ActorBuff(428)) Up(MulSaturate64(ActorValue(428), 4));
    if (Live() && EF() && TargetBuff(428)) Down(MulSaturate64(TargetValue(428), 4));

    // A skill with one upgrade, a buff on one side, a popup.
    struct Row {
        bool frontToEnemy; // F->E, else E->F
        Who owner;         // whose skills
        int skill, upgrade;
        int64_t base, upgraded;
        Who buffHolder;
        int buffId;
        // Passed to Step as is: 1 raises the damage, -1 lowers it.
        int sign;
        Who popupAt;
    };
    // The last two rows share skill 4003: its holder hits a marked target harder, and is hit less
    // hard by a marked actor.
    static constexpr Row kRows[] = {
        {false, Rules::kTarget, 4017, 4018, 12, 20, Rules::kTarget, 11, -1, Rules::kTarget},
        {true, Rules::kActor, 4019, 4020, 20, 30, Rules::kActor, 12, 1, Rules::kActor},
        {true, Rules::kActor, 4003, 4004, 16, 24, Rules::kTarget, kBuffWeakPoint, 1, Rules::kTarget},
        {false, Rules::kTarget, 4003, 4004, 10, 15, Rules::kActor, kBuffWeakPoint, -1, Rules::kTarget},
    };
    for (const Row& row : kRows) {
        if (!Live() || !(row.frontToEnemy ? FE() : EF())) continue;
        if (!Has(row.owner, row.skill) || !Active(row.buffHolder, row.buffId)) continue;
        const int64_t p = Has(row.owner, row.upgrade) ? row.upgraded : row.base;
        Step(row.sign, p);
        SkillAt(SlotOf(row.popupAt), kCyan, row.skill, u"%s %s");
    }
}

void Later::FrontGuardBuffs() {
    struct Row {
        int buffId;
        bool singleTarget;
        int64_t base;
        int upgrade1, upgrade2;
        int64_t upgraded1, upgraded2;
        int holderSkill;
        int64_t holderExtra;
        int64_t stacks; // buff 408 given by skill 3963
    };
    static constexpr Row kRows[] = {
        {406, true, 20, 3953, 3954, 25, 30, 3955, 10, 2},
        {407, false, 15, 3958, 0, 20, 0, 3959, 12, 1},
    };
    for (const Row& row : kRows) {
        // One holder in the front row covers every front target, so the struck member need not
        // have the buff.
        if (!Live() || !EF() || b.MaxFrontBuff(row.buffId) < 1) continue;
        // A range of 0 is the single-target case. Buff 406 answers only such hits and buff 407
        // only the others, so one hit cannot use both rows.
        if ((spell.range == 0) != row.singleTarget) continue;
        int64_t p = Tier(Rules::kFront, row.base, {{row.upgrade1, row.upgraded1}, {row.upgrade2, row.upgraded2}});
        // The extra needs the struck member to be the holder that the search returns; with 406 and
        // no upgrades the cut then goes from 20 to 30.
        if (FrontHas(row.holderSkill) && t == b.FindFrontWithBuff(row.buffId)) p += row.holderExtra;
        Down(p);
        BuffAt(t, kCyan, row.buffId, kTextActed, u"%s %s");
        // The search gives a negative slot when nobody in front has 3963. The stacks go to that
        // skill's owner, who may be neither the target nor the buff's holder.
        if (const int h = b.FindFrontSkill(3963); h >= 0) b.AddBuff(h, 408, row.stacks, 0, 1);
    }
}

void Later::HpAndStacks() {
    if (Live() && F() && ActorHas(3763) && ActorBuff(396) && TargetBuff(15)) {
        Up(MulSaturate64(ActorValue(396), 6));
        SkillAt(t, kCyan, 3763, u"%s %s");
    }
    // The missing HP of the target, of the actor.
    if (Live() && F() && ActorHas(3681)) {
        if (const int64_t h = b.GetHpPercent(t); h < 100) {
            // A smaller divisor means a larger rise. With 60 % of the HP missing, 600 is divided
            // by 50, 33 or 25, giving 12, 18 or 24 percent.
            const int64_t divisor = Tier(Rules::kActor, 50, {{3682, 33}, {3683, 25}});
            Up((100 - h) * 10 / divisor);
            SkillAt(t, kCyan, 3681, u"%s %s");
        }
    }
    if (Live() && F() && ActorHas(3629)) {
        if (const int64_t h = b.GetHpPercent(a); h < 100) {
            Up((100 - h) / (ActorHas(3630) ? 2 : 3));
            SkillAt(t, kCyan, 3629, u"%s %s");
        }
    }
    // Only a lowered value counts: at -30 the damage rises by 10, or by 15 with 3613.
    if (Live() && F() && ActorHas(3612) && TargetValue(41) < 0) {
        // The quotient is negated, not the value: a value at the bottom of its range has no opposite.
        Up(-(TargetValue(41) / (ActorHas(3613) ? 2 : 3)));
        SkillAt(t, kCyan, 3612, u"%s %s");
    }
    // The decoys of id 9996 take a share each, the target keeps the rest (one division).
    if (const int n = b.CountEnemiesOfId(9996); Live() && EF() && TargetHas(3509) && n >= 1) {
        const int64_t share = TargetHas(3510) ? 12 : 8;
        for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e) {
            if (!b.units[e] || b.units[e]->unitId != 9996) continue;
            b.targetFlags[e] = 1;
            // The share is added to what the slot already has pending. It must be taken before
            // p.damage is reduced below, or the decoys would get a share of the remainder.
            b.pendingDamage[e] = AddSaturate64(b.pendingDamage[e], Percent(p.damage, share));
        }
        // With 1000 damage, two decoys and a share of 8, each decoy gets 80 and the target keeps
        // 840.
        p.damage = AddSaturate64(p.damage, -(MulDivSaturate64(p.damage, n * share, 100)));
        SkillAt(t, kCyan, 3509, u"%s %s");
    }
    if (Live() && F() && ActorHas(3428) && ActorBuff(372)) {
        Up(MulSaturate64(ActorValue(372), 6));
        SkillAt(a, kCyan, 3428, u"%s %s");
    }
    if (Live() && EF() && TargetHas(3426) && TargetBuff(373)) {
        Down(MulSaturate64(TargetValue(373), 5));
        SkillAt(t, kCyan, 3426, u"%s %s");
    }
    if (Live() && E() && TargetHas(3408) && ActorBuff(14)) {
        Down(Tier(Rules::kTarget, 16, {{3409, 24}, {3410, 32}}));
        SkillAt(t, kCyan, 3408, u"%s %s");
    } else if (Live() && EF() && FrontHas(3411) && ActorBuff(14)) {
        Down(Tier(Rules::kFront, 8, {{3412, 12}, {3413, 16}}));
        SkillAt(t, kCyan, 3411, u"%s %s");
    }
    // Ailments and lowered stats only have to be present; their number does not change the rise.
    if (Live() && F() && ActorHas(3129) && b.CountAilments(a) + b.CountStatDowns(a) >= 1) {
        Up(Tier(Rules::kActor, 12, {{3130, 18}, {3140, 24}}));
        SkillAt(a, kCyan, 3129, u"%s %s");
    }
    if (Live() && E() && TargetHas(3129) && b.CountAilments(t) + b.CountStatDowns(t) >= 1) {
        Down(Tier(Rules::kTarget, 8, {{3130, 12}, {3140, 16}}));
        SkillAt(t, kCyan, 3129, u"%s %s");
    }
    // Two and a half times against a target whose turn count is a multiple of 9.
    if (Live() && F() && ActorHas(2963) && spell.spellId == 363 && b.units[t]->turnCount % 9 == 0) {
        // Both terms read the damage before the assignment: 1001 becomes 2002 + 500 = 2502. A turn
        // count of 0 also passes the test above.
        p.damage = AddSaturate64(MulSaturate64(p.damage, 2), p.damage / 2);
        SkillAt(t, kCyan, 2963, u"%s %s");
    }
    // The minimum of 3 matches the larger divisor, so the rise is at least 1: a value of 7 gives
    // 2, or 3 with 2955.
    if (Live() && F() && ActorHas(2953) && ActorValue(352) >= 3) {
        Up(ActorValue(352) / (ActorHas(2955) ? 2 : 3));
        SkillAt(a, kCyan, 2953, u"%s %s");
    }
    // The same idea with 9 as the larger divisor, but the quotient counts thousandths: a value of
    // 45 takes off 5 per mille, or 7 with 2956.
    if (Live() && E() && TargetHas(2954) && TargetValue(353) >= 9) {
        PerMilleDown(TargetValue(353) / (TargetHas(2956) ? 6 : 9));
        SkillAt(t, kCyan, 2954, u"%s %s");
    }
    if (Live() && F() && ActorHas(2926) && spell.range == 0) {
        Up(20);
        SkillAt(t, kCyan, 2926, u"%s %s");
    }
    // The other half of skill 2926: its holder pays with 10 percent on attack spells that are not
    // single-target. The range tests exclude each other, so only one half applies.
    if (Live() && F() && ActorHas(2926) && spell.range != 0 && AttackSpell()) {
        Down(10);
        SkillAt(t, kRose, 2926, u"%s %s");
    }
    // One stack of buff 347 spent per hit.
    if (Live() && F() && ActorBuff(348) && ActorBuff(347)) {
        Up(MulSaturate64(ActorValue(347), Tier(Rules::kActor, 4, {{2870, 5}, {2871, 6}})));
        BuffAt(a, kCyan, 348, kTextActed, u"%s %s");
        // Spent after the rise has read the stacks, so the stack being used still counts: five
        // stacks give 5 * 4 = 20 percent, not 16. Buff 348 only enables the rule and is not spent.
        b.AddBuff(a, 347, -1, 0, 1);
    }
    if (Live() && E() && TargetBuff(349) && TargetBuff(347)) {
        PerMilleDown(MulSaturate64(TargetValue(347), Tier(Rules::kTarget, 25, {{2876, 33}, {2877, 40}})));
        BuffAt(t, kCyan, 349, kTextActed, u"%s %s");
        b.AddBuff(t, 347, -1, 0, 1);
    }
    // The minimum equals the price of 3 stacks, so the cost can always be paid. The cut uses the
    // full count first: 7 stacks lower the damage by 14 percent.
    if (Live() && E() && TargetHas(2836) && TargetValue(344) >= 3) {
        Down(MulSaturate64(TargetValue(344), 2));
        SkillAt(t, kCyan, 2836, u"%s %s");
        b.AddBuff(t, 344, -3, 0, 1);
    }
}

void Later::MarkChains() {
    struct Link {
        Who who;
        int skill;
        int64_t p;
    };
    struct Chain {
        bool byFront; // F->, else E->
        int marks[4]; // 0: none
        // Listed by priority; only the first link whose skill is held takes effect.
        Link links[3];
        int sign;
    };
    static constexpr Chain kChains[] = {
        {true,
         {337, 339, 341, 342},
         {{Rules::kActor, 2808, 12}, {Rules::kFront, 2809, 12}, {Rules::kParty, 2810, 6}},
         1},
        {false,
         {338, 340, 343, 0},
         {{Rules::kTarget, 2811, 8}, {Rules::kFront, 2812, 8}, {Rules::kParty, 2813, 8}},
         -1},
    };
    for (const Chain& chain : kChains) {
        bool marked = false;
        // The marks are alternatives: one is enough, and several on the same target do not
        // strengthen the step.
        for (int mark : chain.marks)
            marked = marked || (mark != 0 && TargetBuff(mark));
        if (!Live() || !(chain.byFront ? F() : E()) || !marked) continue;
        for (const Link& link : chain.links) {
            if (!Has(link.who, link.skill)) continue;
            Step(chain.sign, link.p);
            SkillAt(t, kWhite, link.skill, u"%s %s");
            // Without this the links would stack. An actor with 2808 gives 12 percent even if the
            // front row also has 2809; the party's 6 is only the fallback.
            break;
        }
    }
}

void Later::EvasionStacksGuards() {
    // A share of the target's evasion, capped.
    if (Live() && TargetHas(2791)) {
        const int64_t eva = b.GetStat(t, STAT_EVA, 1, 1, 1);
        // The caps bind from an evasion of 165 (a fifth, at most 33) or 150 (a third, at most 50).
        // At 90 the cuts are 18 and 30.
        Down(TargetHas(2792) ? std::min<int64_t>(eva / 3, 50) : std::min<int64_t>(eva / 5, 33));
        SkillAt(t, kWhite, 2791, u"%s %s");
    }
    // The actor's buff 330.
    if (Live() && F() && ActorHas(2628) && ActorBuff(330)) {
        // Two percent per point of the buff, with one division at the end: a value of 10 turns
        // 1000 into 1200.
        p.damage = AddSaturate64(p.damage, MulMulDivSaturate64(p.damage, ActorValue(330), 2, 100));
        SkillAt(a, kWhite, 2628, u"%s %s");
    }
    if (Live() && TargetHas(2629) && ActorBuff(330)) {
        // The same buff of the actor works against it here, one percent per point. If both rules
        // apply at a value of 10, 1000 goes to 1200 and then to 1080.
        Down(ActorValue(330));
        SkillAt(t, kWhite, 2629, u"%s %s");
    }
    // The two buffs are pooled, so 3 and 2 are enough; the saturating sum cannot wrap below the
    // threshold.
    if (Live() && F() && ActorHas(2563) && AddSaturate64(ActorValue(326), ActorValue(327)) >= 5) {
        Up(20);
        SkillAt(a, kWhite, 2563, u"%s %s");
    }
    if (Live() && TargetHas(2563) && AddSaturate64(TargetValue(326), TargetValue(327)) >= 5) {
        Down(10);
        SkillAt(t, kWhite, 2563, u"%s %s");
    }
    // Each element guard 310..317 lowers the damage and may break; damage is not tested inside the loop.
    if (Live() && TargetHas(2456)) {
        const int64_t cut = Tier(Rules::kTarget, 20, {{2457, 40}, {2458, 60}});
        // Remembers a match so that the popup and the healing below come once per hit, however
        // many guards matched and even if the damage has dropped to 0.
        bool matched = false;
        for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k) {
            if (!Element(k) || !TargetBuff(310 + k)) continue;
            matched = true;
            Down(cut);
            // The same number is the cut and the chance to break: stronger guards at 60 also end
            // in 60 of 100 cases.
            if (plat::Rand(99) < cut) {
                BuffOf(t, 310 + k).value = 0;
                BuffAt(t, kWhite, 310 + k, kTextLost, u"%s %s");
            }
        }
        if (matched) {
            SkillAt(t, kWhite, 2456, u"%s %s");
            if (TargetHas(2459)) {
                // Heals every occupied slot before the reserve, not just the target. Dividing
                // first drops the remainder: a maximum of 2550 gives 25 * 12 = 300.
                for (int s = 0; s < SLOT_RESERVE_FIRST; ++s)
                    if (b.units[s]) b.ChangeHp(s, MulSaturate64(b.units[s]->stats[STAT_MAX_HP] / 100, 12));
                SkillAt(t, kWhite, 2459, u"%s %s");
            }
        }
    }
    // Whether the other side holds raised stats plays no part.
    if (Live() && F() && (ActorHas(2218) || ActorHas(2220))) {
        // Skill 2220 replaces 2218 for a holder of both; the percents are not added.
        const bool strong = ActorHas(2220);
        Up(strong ? 16 : 10);
        SkillAt(t, kWhite, strong ? 2220 : 2218, u"%s %s");
    }
    // Independent of the actor's rule above, so both can act on one hit: 1000 raised by 16 and
    // lowered by 10 gives 1160, then 1044.
    if (Live() && (TargetHas(2218) || TargetHas(2220))) {
        const bool strong = TargetHas(2220);
        Down(strong ? 16 : 10);
        SkillAt(t, kWhite, strong ? 2220 : 2218, u"%s %s");
    }
    // The formation buffs.
    struct Row {
        bool actorSide; // the actor's buff, front actors only; else the target's buff, any sides
        int buffId;
        int64_t p;
    };
    static constexpr Row kRows[] = {{true, 997, 16}, {true, 996, 24}, {false, 999, 12}, {false, 998, 20}};
    for (const Row& row : kRows) {
        // Nothing follows the loop, so leaving the method is enough once the damage is used up.
        if (!Live()) return;
        if (row.actorSide ? !(F() && ActorBuff(row.buffId)) : !TargetBuff(row.buffId)) continue;
        if (row.actorSide)
            Up(row.p);
        else
            Down(row.p);
        BuffAt(t, kWhite, row.buffId, kTextActed, u"%s %s");
    }
}

} // namespace

// Entry point of this stage. The rule object is temporary; its results stay in the pass and in the
// battle's buffs, HP and pending damage.
void CBattle::DamageStageLater(DamagePass& pass) {
    // The rules use the spell and the struck unit without testing them again, for instance when
    // reading its turn count, so a missing one has to end the stage here.
    if (!currentSpell || !units[pass.slot]) return;
    Later(*this, pass).Run();
}
