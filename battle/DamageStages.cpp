// The passive stages of the damage computation before and right after the base formula: the spell defence
// reductions, the defence-side and weak-point rules, the attack-side rules, the rules on the resistance just used and
// the element, tag and ailment modifiers. Each table runs top to bottom and every row sees what the rows above left.
#include "battle/DamagePassives.h"

using namespace damagepassives;

namespace {

int64_t PowerSum(const CSpell& spell) {
    int64_t sum = 0;
    for (int power : spell.power)
        sum += power;
    return sum;
}

// The attack-side tables need a positive attack value, and all but one row a front actor.
bool AttackRow(const PassRules& r) {
    return r.p.attackValue >= 1 && r.FrontActor();
}

// ---- Spell-specific flat additions to the attack value (the points count before the defence).

struct FlatRow {
    int firstSpell, lastSpell;
    int skill;
    // The points the row adds (0: the row does not fire); the popup skill may be changed.
    int64_t (*points)(const PassRules& r, int& popupSkill);
    int popupSkill;
};

int64_t Magnitude(const PassRules& r, int buffId) {
    const int64_t v = r.TargetValue(buffId);
    return v < 0 ? MulSaturate64(v, -1) : 0;
}
int CountActive(const PassRules& r, std::initializer_list<int> buffs) {
    int n = 0;
    for (int buffId : buffs)
        n += r.TargetBuff(buffId) ? 1 : 0;
    return n;
}

constexpr FlatRow kFlatRows[] = {
    {107, 107, 2312,
     [](const PassRules& r, int& popup) -> int64_t {
         const int n = CountActive(r, {11, 12}) + (r.TargetValue(44) < 0 ? 1 : 0);
         if (n == 0) return 0;
         const int64_t points = r.ActorHas(2313) ? 25 * n : 20;
         if (points >= 25) popup = 2313;
         return points;
     },
     2312},
    {585, 585, 3524,
     [](const PassRules& r, int&) -> int64_t {
         return CountActive(r, {14, 12}) >= 1 ? (r.ActorHas(3525) ? 40 : 24) : 0;
     },
     3524},
    {625, 625, 3606, [](const PassRules& r, int&) -> int64_t { return r.TargetValue(41) < 0 ? 20 : 0; }, 3606},
    {966, 966, 4475,
     [](const PassRules& r, int&) -> int64_t { return r.ActorValue(458) >= 3 && r.TargetValue(42) < 0 ? 40 : 0; },
     4475},
    {952, 952, 4412,
     [](const PassRules& r, int&) -> int64_t {
         const int sum = r.b.SumStatDowns(r.t);
         return sum >= 1 ? sum / 5 + 10 : 0;
     },
     4412},
    {924, 924, 4366, [](const PassRules& r, int&) -> int64_t { return r.TargetBuff(15) ? 66 : 0; }, 4366},
    // The popup names the upgrade, 4376, whether or not the actor has it.
    {921, 921, 4375,
     [](const PassRules& r, int&) -> int64_t {
         if (r.TargetValue(89) >= 0) return 0;
         return r.ActorHas(4376) ? 100 : 60;
     },
     4376},
    {886, 886, 4279, [](const PassRules& r, int&) -> int64_t { return Magnitude(r, 43); }, 4279},
    {821, 823, 4123, [](const PassRules& r, int&) -> int64_t { return Magnitude(r, 40); }, 4123},
    {824, 824, 4108, [](const PassRules& r, int&) -> int64_t { return r.TargetValue(40) < 0 ? 24 : 0; }, 4108},
    {810, 810, 4076,
     [](const PassRules& r, int&) -> int64_t {
         return 25 * CountActive(r, {14, 15});
     },
     4076},
    {764, 764, 3979,
     [](const PassRules& r, int&) -> int64_t {
         return r.TargetValue(46) < 0 ? AddSaturate64(12, Magnitude(r, 46)) : 0;
     },
     3979},
    {745, 745, 3916, [](const PassRules& r, int&) -> int64_t { return r.TargetBuff(11) ? 80 : 0; }, 3916},
    {683, 683, 3776,
     [](const PassRules& r, int&) -> int64_t {
         const int n = CountActive(r, {10, 11, 15});
         return int64_t{n} * (r.ActorHas(3777) ? 30 : 20);
     },
     3776},
    {681, 681, 3761, [](const PassRules& r, int&) -> int64_t { return r.TargetBuff(15) ? 30 : 0; }, 3761},
    // 3707 raises the points but this popup names 3708; the spell's impact shows 3707's own.
    {663, 663, 3707, [](const PassRules& r, int&) -> int64_t { return r.TargetBuff(10) ? 40 : 0; }, 3708},
    {564, 564, 3475, [](const PassRules& r, int&) -> int64_t { return Magnitude(r, 43); }, 3475},
    {564, 564, 3477, [](const PassRules& r, int&) -> int64_t { return r.TargetBuff(33) ? 50 : 0; }, 3477},
    {563, 563, 3472, [](const PassRules& r, int&) -> int64_t { return r.b.CountAilments(r.t) >= 1 ? 40 : 0; }, 3472},
    {561, 561, 3451, [](const PassRules& r, int&) -> int64_t { return Magnitude(r, 43); }, 3451},
    // The skill the popup names governs the bonus; 3452 is spell 561's.
    {562, 562, 3455,
     [](const PassRules& r, int&) -> int64_t {
         return 30 * CountActive(r, {14, 15});
     },
     3455},
};

constexpr int kSpellMarkedDouble = 785;

// ---- Element, tag and ailment modifiers

// A front-row skill keyed by an element or a tag: +base % (the upgrade's % with B in the front row), then the
// extra skill C's buff.
struct KeyedSkill {
    int key;
    int skill, upgrade, extra;
};

constexpr KeyedSkill kFrontElementSkills[] = {
    {0, 4101, 4102, 4103}, {1, 2366, 2367, 0}, {2, 3917, 3918, 3919}, {3, 4036, 4037, 4038},
    {4, 2713, 2714, 0},    {5, 2987, 2988, 0}, {6, 3368, 3369, 0},    {7, 3185, 3186, 3187},
};
constexpr KeyedSkill kFrontElementGuards[] = {
    {0, 3631, 3632, 3633}, {1, 2530, 2531, 2532}, {2, 2401, 2402, 2403}, {3, 3088, 3089, 3090},
    {4, 3478, 3479, 3480}, {5, 2101, 2102, 2103}, {6, 3785, 3786, 3787}, {7, 3031, 3032, 3033},
};
constexpr KeyedSkill kFrontTagSkills[] = {
    {0, 3381, 3382, 3383},  {1, 2114, 2115, 2116},  {2, 4051, 4052, 4053},  {3, 3339, 3340, 3341},
    {4, 3570, 3571, 3572},  {5, 3980, 3981, 3982},  {6, 3734, 3735, 3736},  {7, 2354, 2355, 2356},
    {8, 2329, 2330, 2331},  {9, 3669, 3670, 3671},  {11, 3085, 3086, 3087}, {12, 2638, 2639, 2640},
    {13, 2172, 2173, 2174}, {13, 2938, 2939, 2940},
};

// The actor's element skills: either element of a pair.
struct PairSkill {
    int firstElement;
    int skill, upgrade;
};
constexpr PairSkill kActorElementSkills[] = {{0, 2183, 2184}, {2, 2185, 2186}, {4, 2187, 2188}, {6, 2189, 2190}};

// A special effect whose total x changes the damage by +x % (or -x % for the protective ones) when its condition holds.
enum class When {
    Always,
    Element,           // element arg
    ElementRange,      // any of elements arg..arg + 3
    TargetTag,         // the target's tag arg
    ActorTag,          // the actor's tag arg
    ActorBuffNonZero,  // the actor's buff arg is not 0
    TargetBuffNonZero, // the target's buff arg is not 0
    ActorBuffActive,   // the actor's buff arg is at least 1
    TargetBuffActive,  // the target's buff arg is at least 1
    ActorStatDown,     // the actor has a lowered stat
    TargetStatDown,    // the target has a lowered stat
};
struct EffectRow {
    int type;
    When when;
    int arg;
};

bool Holds(const PassRules& r, When when, int arg) {
    const auto tag = [&](int slot) {
        return r.b.units[slot] && arg >= 0 && arg < 14 && r.b.units[slot]->tags[arg] >= 1;
    };
    switch (when) {
    case When::Always:
        return true;
    case When::Element:
        return r.Element(arg);
    case When::ElementRange:
        return r.AnyElement(arg, arg + 3);
    case When::TargetTag:
        return tag(r.t);
    case When::ActorTag:
        return tag(r.a);
    case When::ActorBuffNonZero:
        return r.ActorValue(arg) != 0;
    case When::TargetBuffNonZero:
        return r.TargetValue(arg) != 0;
    case When::ActorBuffActive:
        return r.ActorBuff(arg);
    case When::TargetBuffActive:
        return r.TargetBuff(arg);
    case When::ActorStatDown:
        return r.b.CountStatDowns(r.a) >= 1;
    case When::TargetStatDown:
        return r.b.CountStatDowns(r.t) >= 1;
    }
    return false;
}

// The rows of one effect table in order: the total of `holder` raises (sign 1) or lowers (sign -1) the damage.
template <size_t N> void EffectRows(PassRules& r, const EffectRow (&rows)[N], Rules::Who holder, int sign) {
    for (const EffectRow& row : rows) {
        if (!r.Live()) return;
        const int x = r.SpecialEffect(holder, row.type);
        if (x < 1 || !Holds(r, row.when, row.arg)) continue;
        r.Step(sign, x);
    }
}

constexpr EffectRow kActorElementEffects[] = {
    {23, When::Element, 0},      {24, When::Element, 1},      {25, When::Element, 2}, {26, When::Element, 3},
    {27, When::Element, 4},      {28, When::Element, 5},      {29, When::Element, 6}, {30, When::Element, 7},
    {31, When::ElementRange, 0}, {32, When::ElementRange, 4}, {33, When::Always, 0},
};
constexpr EffectRow kActorTagEffects[] = {
    {95, When::TargetTag, 0},   {96, When::TargetTag, 1},   {97, When::TargetTag, 2},   {98, When::TargetTag, 3},
    {99, When::TargetTag, 4},   {100, When::TargetTag, 5},  {101, When::TargetTag, 6},  {102, When::TargetTag, 7},
    {103, When::TargetTag, 8},  {104, When::TargetTag, 9},  {105, When::TargetTag, 10}, {106, When::TargetTag, 11},
    {107, When::TargetTag, 12}, {108, When::TargetTag, 13},
};
// The actor's series looks at buff 33 in the fourth place, the target's at buff 13.
constexpr EffectRow kActorAilmentEffects[] = {
    {123, When::ActorBuffNonZero, 10},  {124, When::ActorBuffNonZero, 11},  {125, When::ActorBuffNonZero, 12},
    {126, When::ActorBuffNonZero, 33},  {127, When::ActorBuffNonZero, 14},  {128, When::ActorBuffNonZero, 15},
    {129, When::ActorBuffNonZero, 16},  {130, When::ActorStatDown, 0},      {139, When::TargetBuffNonZero, 10},
    {140, When::TargetBuffNonZero, 11}, {141, When::TargetBuffNonZero, 12}, {142, When::TargetBuffNonZero, 13},
    {143, When::TargetBuffNonZero, 14}, {144, When::TargetBuffNonZero, 15}, {145, When::TargetBuffNonZero, 16},
    {146, When::TargetStatDown, 0},
};
constexpr EffectRow kPartyProtectionEffects[] = {
    {109, When::ActorTag, 0},          {110, When::ActorTag, 1},          {111, When::ActorTag, 2},
    {112, When::ActorTag, 3},          {113, When::ActorTag, 4},          {114, When::ActorTag, 5},
    {115, When::ActorTag, 6},          {116, When::ActorTag, 7},          {117, When::ActorTag, 8},
    {118, When::ActorTag, 9},          {119, When::ActorTag, 10},         {120, When::ActorTag, 11},
    {121, When::ActorTag, 12},         {122, When::ActorTag, 13},         {131, When::TargetBuffActive, 10},
    {132, When::TargetBuffActive, 11}, {133, When::TargetBuffActive, 12}, {134, When::TargetBuffActive, 33},
    {135, When::TargetBuffActive, 14}, {136, When::TargetBuffActive, 15}, {137, When::TargetBuffActive, 16},
    {138, When::TargetStatDown, 0},    {147, When::ActorBuffActive, 10},  {148, When::ActorBuffActive, 11},
    {149, When::ActorBuffActive, 12},  {150, When::ActorBuffActive, 33},  {151, When::ActorBuffActive, 14},
    {152, When::ActorBuffActive, 15},  {153, When::ActorBuffActive, 16},  {154, When::ActorStatDown, 0},
};

} // namespace

// Skill 2232 and special effect 66 lower the spell's own defence percents, again in every later slot's pass.
void CBattle::DamageStageSpellDefence(DamagePass& pass) {
    if (!currentSpell) return;
    PassRules r(*this, pass);
    CSpell& spell = r.spell;
    const int64_t powerSum = PowerSum(spell);
    if (r.ActorHas(2232) && spell.spellId != 65 && powerSum >= 1) {
        for (int& percent : spell.defense)
            if (percent >= 10) percent -= 10;
        r.SkillAt(r.a, kWhite, 2232, u"%s%s");
    }
    if (const int cut = r.SpecialEffect(Rules::kActor, 66); cut != 0 && powerSum >= 1)
        for (int& percent : spell.defense)
            if (percent >= 1) percent = std::max(AddSaturate(percent, -int64_t{cut}), 1);
}

// The actor's defence piercing, then the target's (or the front row's) DEF and MND balancing.
void CBattle::DamageStageDefenceSide(DamagePass& pass) {
    if (!currentSpell) return;
    PassRules r(*this, pass);
    if (AttackRow(r) && r.EnemyTarget()) {
        struct Pierce {
            int skill;
            int64_t numerator, denominator;
        };
        static constexpr Pierce kPierce[] = {{3486, 1, 4}, {3485, 1, 2}, {3484, 3, 4}};
        for (const Pierce& row : kPierce) {
            if (!r.ActorHas(row.skill)) continue;
            pass.defenseValue = MulDivSaturate64(pass.defenseValue, row.numerator, row.denominator);
            r.SkillAt(r.t, kCyan, row.skill, u"%s %s");
            break;
        }
    }

    const bool own = r.TargetHas(2657);
    if (!own && !r.FrontHas(2654)) return;
    int64_t d = GetStat(r.t, STAT_DEF, 1, 1, 1);
    int64_t m = GetStat(r.t, STAT_MND, 1, 1, 1);
    if (own) {
        const int64_t level = r.TargetHas(2658) ? std::max(d, m) : WeightedAverage64(d, 1, m, 1);
        (d < m ? d : m) = level;
    } else {
        const int64_t n = r.Tier(Rules::kFront, 8, {{2655, 6}, {2656, 4}});
        if (d < m)
            d = WeightedAverage64(d, n - 1, m, 1);
        else
            m = WeightedAverage64(d, 1, m, n - 1);
    }
    // Both terms weigh by the DEF percent.
    const int64_t balanced = AddSaturate64(Percent(d, r.spell.defense[0]), Percent(m, r.spell.defense[0]));
    if (pass.defenseValue < balanced) pass.defenseValue = balanced;
}

// The weak-point mark lowers the attack value of its holder and the defence value of a marked target.
void CBattle::DamageStageWeakPointMark(DamagePass& pass) {
    if (!currentSpell) return;
    PassRules r(*this, pass);
    const int strongHolder = FindPartySkill(2603);
    const bool stronger =
        r.FrontHas(2602) || (r.PartyHas(2603) && strongHolder >= 0 && r.Value(strongHolder, 330) >= 5);
    if (r.ActorBuff(kBuffWeakPoint) && pass.attackValue != 0)
        pass.attackValue = Percent(pass.attackValue, stronger ? 85 : 90);
    if (r.TargetBuff(kBuffWeakPoint) && pass.attackValue >= 1)
        pass.defenseValue = Percent(pass.defenseValue, stronger ? 50 : 67);
}

// Percent rules, then the flat additions of particular spells, then the stat-up rules.
void CBattle::DamageStageAttackSide(DamagePass& pass) {
    if (!currentSpell) return;
    PassRules r(*this, pass);
    const CSpell& spell = r.spell;
    int64_t& attack = pass.attackValue;
    auto raise = [&](int64_t p) { attack = AddPercent64(attack, p); };

    if (AttackRow(r) && spell.spellId == 861 && r.ActorHas(4217) && r.EnemyTarget()) {
        const int64_t eva = units[r.t]->stats[STAT_EVA];
        if (eva >= 2) {
            raise(std::min<int64_t>(eva, 100) * 2 / 3);
            r.SkillAt(r.t, kCyan, 4217, u"%s%s");
        }
    }
    if (AttackRow(r) && r.ActorHas(4202) && r.EnemyTarget()) {
        const int64_t p = r.ActorHas(4203) ? 24 : 16;
        for (int k = 0; k < kNineFlags; ++k) {
            if (!r.ActorBuff(436 + k) || !r.Element(k)) continue;
            raise(p);
            r.SkillAt(r.a, kCyan, 4202, u"%s%s");
        }
    }
    if (AttackRow(r) && r.ActorHas(3414) && r.EnemyTarget() && r.TargetBuff(14)) {
        raise(r.Tier(Rules::kActor, 16, {{3415, 24}, {3416, 32}}));
        r.SkillAt(r.t, kCyan, 3414, u"%s%s");
    } else if (AttackRow(r) && r.FrontHas(3417) && r.EnemyTarget() && r.TargetBuff(14)) {
        raise(r.Tier(Rules::kFront, 6, {{3418, 9}, {3419, 12}}));
        // Both rules of the buff-14 target show skill 3414's name.
        r.SkillAt(r.t, kCyan, 3414, u"%s%s");
    }
    if (AttackRow(r) && spell.power[0] >= 1 && r.ActorHas(2191)) {
        raise(4);
        r.SkillAt(r.a, kCyan, 2191, u"%s%s");
    }
    if (AttackRow(r) && spell.power[1] >= 1 && r.ActorHas(2192)) {
        raise(4);
        r.SkillAt(r.a, kCyan, 2192, u"%s%s");
    }
    if (AttackRow(r) && spell.spellId == 63 && r.ActorHas(2214)) {
        int64_t lowered = 0;
        for (int b = kBuffStatFirst; b <= kBuffStatFirst + 6; ++b)
            lowered = AddSaturate64(lowered, std::max<int64_t>(MulSaturate64(r.TargetValue(b), -1), 0));
        raise(lowered / 4);
        r.SkillAt(r.t, kCyan, 2214, u"%s%s");
    }

    for (const FlatRow& row : kFlatRows) {
        if (!AttackRow(r) || spell.spellId < row.firstSpell || spell.spellId > row.lastSpell) continue;
        if (!r.ActorHas(row.skill)) continue;
        int popupSkill = row.popupSkill;
        const int64_t points = row.points(r, popupSkill);
        if (points == 0) continue;
        attack = AddSaturate64(attack, points);
        r.SkillAt(r.t, kCyan, popupSkill, u"%s%s");
    }
    if (AttackRow(r) && spell.spellId == kSpellMarkedDouble && (r.TargetBuff(411) || r.TargetBuff(412))) {
        attack = MulSaturate64(attack, 2);
        if (!r.ActorHas(4023)) {
            const int ended = r.TargetBuff(411) ? 411 : 412;
            End(r.BuffOf(r.t, ended));
            r.BuffAt(r.t, kRose, ended, kTextLost, u"%s %s");
        }
    }

    if (r.AttackSpell() && attack >= 1) {
        if (r.FrontActor() && r.EnemyTarget() && r.ActorHas(3983) && CountStatUps(r.t) >= 1) {
            raise(r.ActorHas(3984) ? 20 : 12);
            r.SkillAt(r.t, kCyan, 3983, u"%s%s");
        }
        if (r.EnemyActor() && r.FrontTarget() && r.TargetHas(3983) && CountStatUps(r.a) >= 1) {
            attack = AddSaturate64(attack, -(MulDivSaturate64(attack, r.TargetHas(3984) ? 16 : 10, 100)));
            r.SkillAt(r.t, kCyan, 3983, u"%s%s");
        }
    }
}

// Special effect 74 and skill 4382 look at the element resistance the base formula just used.
void CBattle::DamageStageResistance(DamagePass& pass) {
    if (!currentSpell) return;
    PassRules r(*this, pass);
    if (pass.attackValue < 1) return;
    if (const int x = r.SpecialEffect(Rules::kActor, 74);
        x >= 1 && r.FrontActor() && r.EnemyTarget() && r.Resistance() <= kWeakResistance) {
        r.Up(x);
        r.EffectAt(r.t, kWhite, 74, u"%s %s");
    }
    if (r.EnemyActor() && r.FrontTarget() && r.TargetHas(4382) &&
        r.Resistance() < r.Tier(Rules::kTarget, 66, {{4383, 90}, {4384, 120}}))
        for (int b = kBuffStatFirst; b <= kBuffStatFirst + 4; ++b)
            AddBuff(r.t, b, 10, 0, 1);
}

// The front row's and the actor's element skills and special effects, the front row's element guards, the skills
// against enemy tags, the tag and ailment effects and the party's protections against an enemy.
void CBattle::DamageStageElementTagAilment(DamagePass& pass) {
    if (!currentSpell) return;
    PassRules r(*this, pass);

    // One keyed front-row skill: +12 % or the upgrade's percent, its popup, then the extra skill's buff.
    auto keyed = [&](const KeyedSkill& row, int sign, int64_t upgraded, int extraSlot, int extraBuff,
                     int64_t extraAmount, bool extraPopup) {
        if (!r.Live() || !r.FrontHas(row.skill)) return;
        const int64_t p = r.FrontHas(row.upgrade) ? upgraded : 12;
        r.Step(sign, p);
        r.SkillAt(r.t, kWhite, row.skill, u"%s %s");
        if (row.extra == 0 || !r.FrontHas(row.extra)) return;
        AddBuff(extraSlot, extraBuff, extraAmount, 1, 1);
        if (extraPopup) r.SkillAt(r.a, kCyan, row.extra, u"%s %s");
    };

    if (r.FrontActor()) {
        for (const KeyedSkill& row : kFrontElementSkills)
            if (r.Element(row.key)) keyed(row, 1, 18, r.a, kBuffDamageTaken, -8, false);
        for (const PairSkill& row : kActorElementSkills) {
            if (!r.Live() || !r.AnyElement(row.firstElement, row.firstElement + 1) || !r.ActorHas(row.skill)) continue;
            r.Up(r.FrontHas(row.upgrade) ? 16 : 8);
            r.SkillAt(r.t, kWhite, row.skill, u"%s %s");
        }
        EffectRows(r, kActorElementEffects, Rules::kActor, 1);
    }
    if (r.FrontTarget())
        for (const KeyedSkill& row : kFrontElementGuards)
            if (r.Element(row.key)) keyed(row, -1, 18, r.t, kBuffDamageDealt, 16, false);
    if (r.FrontActor()) {
        const CUnit& target = *units[r.t];
        for (const KeyedSkill& row : kFrontTagSkills)
            if (target.tags[row.key] >= 1) keyed(row, 1, 20, r.a, kBuffDamageTaken, -10, true);
        EffectRows(r, kActorTagEffects, Rules::kActor, 1);
        EffectRows(r, kActorAilmentEffects, Rules::kActor, 1);
    }
    if (r.EnemyActor() && r.PartyTarget()) EffectRows(r, kPartyProtectionEffects, Rules::kTarget, -1);
}
