// Character 39's rules (see the header).
#include "spells/c38_39/Character39Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/SafeMath.h"

namespace character39 {

namespace rules39 {

// Impact writes this one straight into the unit, while the countdown and the marks are effect rows
// set up by Build.
constexpr int kReserve = 409;
constexpr int kCountdown = 410;
constexpr int kMark = 411, kSecondMark = 412;

// Reads the battle without a check: Cast and Impact return early when there is none, and a direct
// caller of ReserveValue has to make sure of it too.
bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

} // namespace rules39

// A class without a branch below gets just the binding and its cut-in. Some rows are adjusted
// again in Cast, so their ids must agree in both places.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    using namespace rules39;
    const bool medium = classId == 764 || classId == 782 || classId == 784;
    spell.Bind(battle, spellId, param, medium ? CUTIN_MEDIUM : CUTIN_SHORT);
    if (classId == 765) spell.drainPercent = 20;
    if (classId == 786) spell.AddEffect(413, 4, 0, 10000);
    // Cast may lengthen this row by one turn through skill 4016.
    if (classId == 788) spell.AddEffect(93, 1, 1, 10000);
    if (classId == 787) {
        spell.AddEffect(buff::kDefPercent, 60, 0, 10000);
        spell.AddEffect(buff::kMndPercent, 60, 0, 10000);
        spell.AddEffect(11, 6600, 0, 100);
        spell.AddEffect(12, 13200, 0, 100);
    }
    // Skill 4013 raises the chance of this same row in Cast.
    if (classId == 798) spell.AddEffect(13, 100, 0, 70);
    if (classId == 783) {
        spell.AddEffect(kMark, 2, 0, 10000);
        // The first mark's row is blanked before the second is added, so with skill 4021 the spell
        // carries 412 in place of 411 and not both.
        if (spell.ActorHasSkill(4021)) {
            spell.effects[kMark] = {};
            spell.AddEffect(kSecondMark, 2, 0, 10000);
        }
    }
    if (classId == 784) {
        spell.AddEffect(kCountdown, 3, 0, 10000);
        if (spell.ActorHasSkill(4008)) spell.AddEffect(kCountdown, -1, 0, 0);
    }
}

// Changes the spell's own numbers (power, ratio, drain, effect rows), whereas Impact writes to the
// units and the battle. Without a battle nothing changes.
void Cast(CSpell& s, int classId) {
    if (!s.battle) return;
    if (classId == 781 && rules39::Has(s, 4002) &&
        (s.battle->GetBuff(s.battle->actorSlot, buff::kDefPercent) >= 1 ||
         s.battle->GetBuff(s.battle->actorSlot, buff::kMndPercent) >= 1)) {
        // Only the DEF modifier enters the sums; a raised MND modifier just opens the rule.
        const int d = s.battle->GetBuff(s.battle->actorSlot, buff::kDefPercent);
        // The product is formed in 64 bits and before the division, so small values keep their
        // precision. A modifier of 60 adds 40 to the power and 90 to the ratio; 10 adds 6 and 15.
        // At 0 nothing is added, though the popup still shows.
        s.power[0] = AddSaturate(s.power[0], int64_t{d} * 2 / 3);
        s.damageRatio = AddSaturate(s.damageRatio, int64_t{d} * 3 / 2);
        s.ActorSkillPopup(4002, PopupColour::Cyan, u"%s %s");
    }
    // The skill is tested before the roll, so no random number is drawn without it. Rolls 0 to 24
    // pass.
    if (classId == 788 && rules39::Has(s, 4016) && SpellRand(99) < 25) {
        s.effects[93].turns = AddSaturate(s.effects[93].turns, 1);
        s.ActorSkillPopup(4016, PopupColour::Cyan, u"%s %s");
    }
    // 763 and 764 bite harder and drain while an enemy carries buff 33.
    if ((classId == 763 || classId == 764) && s.battle->MaxEnemyBuff(33) >= 1) {
        if (rules39::Has(s, 3977)) {
            s.power[0] = AddSaturate(s.power[0], 50);
            s.ActorSkillPopup(3977, PopupColour::Cyan, u"%s %s");
        }
        if (rules39::Has(s, 3978)) {
            s.drainPercent = AddSaturate(s.drainPercent, 3);
            s.ActorSkillPopup(3978, PopupColour::Cyan, u"%s %s");
        }
    }
    if (classId == 798 && rules39::Has(s, 4013)) {
        s.effects[13].chance = AddSaturate(s.effects[13].chance, 20);
        s.ActorSkillPopup(4013, PopupColour::Cyan, u"%s %s");
    }
}

// 783 with skill 4022: the actor takes a quarter (at least 1) of each raised modifier of the target, and of each
// positive buff 50..56 while its own is below 10.
namespace rules39 {

// Needs a battle, which Impact has checked. One popup covers the whole theft, and none appears if
// nothing was taken.
void Steal(CSpell& s) {
    CBattle& b = *s.battle;
    const int actor = b.actorSlot, target = b.targetSlot;
    int taken = 0;
    // The loops call this only for values of 1 or more, so the share is at least 1 and never
    // exceeds what the target has: 60 gives 15, 7 gives 1, and 3 gives 1 because 3 / 4 truncates
    // to 0.
    auto take = [&](int id) {
        const int value = b.GetBuff(target, id);
        const int share = value / 4 >= 1 ? value / 4 : 1;
        ++taken;
        b.AddBuff(actor, id, share, 0, 1);
        b.AddBuff(target, id, -share, 0, 1);
    };
    // Walks the ids by number, so it relies on the modifiers from attack to evasion being
    // consecutive.
    for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
        if (b.GetBuff(target, id) >= 1) take(id);
    // The limit looks at the actor's value before the take, and the share is not trimmed to fit:
    // at 9 the actor still takes a full quarter.
    for (int id = 50; id <= 56; ++id)
        if (b.GetBuff(target, id) >= 1 && b.GetBuff(actor, id) < 10) take(id);
    if (taken >= 1) s.ActorSkillPopup(4022, PopupColour::Cyan, u"%s %s");
}

} // namespace rules39

// Healing is negative pending damage, added to what the slot already holds, so a hit and a heal
// net out. A maximum of 5000 HP adds -600. The battle must be set.
void HealFront(CSpell& s, int slot) {
    CUnit* unit = s.UnitAt(slot);
    if (!unit) return;
    CBattle& b = *s.battle;
    b.pendingDamage[slot] =
        AddSaturate64(b.pendingDamage[slot], -(MulDivSaturate64(unit->stats[STAT_MAX_HP], 12, 100)));
}

// The second test overwrites the first, so the order decides the result when both skills are
// present.
int ReserveValue(const CSpell& spell) {
    int v = 40;
    if (rules39::Has(spell, 4009)) v = 32;
    if (rules39::Has(spell, 4010)) v = 25;
    return v;
}

// At most one branch runs per class. The last two have the skill in their condition, so 781 and
// 784 without it do nothing here.
void Impact(CSpell& s, int classId) {
    using namespace rules39;
    if (!s.battle) return;
    if (classId == 782) {
        // A direct write: the reserve is replaced, its turns and recorded amounts stay, no popup.
        if (CUnit* unit = s.UnitAt(s.battle->targetSlot)) unit->buffs[kReserve].value = ReserveValue(s);
    } else if (classId == 783) {
        if (Has(s, 4022)) Steal(s);
    } else if (classId == 798) {
        // The counter heals its holder (4014) and the rest of the front row (4015), 12 % of the maximum HP each.
        const int actor = s.battle->actorSlot;
        if (Has(s, 4014)) {
            HealFront(s, actor);
            s.ActorSkillPopup(4014, PopupColour::Cyan, u"%s %s");
        }
        if (Has(s, 4015))
            for (int i = 0; i < 4; ++i)
                if (i != actor && s.UnitAt(i)) {
                    // Each ally healed is also flagged as a target; the actor's own heal above
                    // leaves its flag untouched.
                    s.battle->targetFlags[i] = 1;
                    HealFront(s, i);
                }
    } else if (classId == 799) {
        // The released countdown guards (4006) and heals (4007) every occupied front slot, the actor included.
        if (Has(s, 4006)) {
            // Guard and heal are separate rules with their own popups, and the loops skip empty
            // slots so only occupied ones are written.
            for (int i = 0; i < 4; ++i)
                if (s.UnitAt(i)) {
                    s.battle->AddBuff(i, buff::kDefPercent, 12, 0, 1);
                    s.battle->AddBuff(i, buff::kMndPercent, 12, 0, 1);
                }
            s.ActorSkillPopup(4006, PopupColour::Cyan, u"%s %s");
        }
        if (Has(s, 4007)) {
            for (int i = 0; i < 4; ++i)
                if (s.UnitAt(i)) {
                    s.battle->targetFlags[i] = 1;
                    HealFront(s, i);
                }
            s.ActorSkillPopup(4007, PopupColour::Cyan, u"%s %s");
        }
    } else if (classId == 781 && Has(s, 4001)) {
        // Cast reads the same DEF and MND modifiers for 781, so what is added here can open the
        // rule of skill 4002 on a later cast.
        s.battle->AddBuff(s.battle->actorSlot, buff::kDefPercent, 10, 0, 1);
        s.battle->AddBuff(s.battle->actorSlot, buff::kMndPercent, 10, 0, 1);
        s.ActorSkillPopup(4001, PopupColour::Cyan, u"%s %s");
    } else if (classId == 784 && Has(s, 4005)) {
        s.battle->AddBuff(s.battle->actorSlot, buff::kDefPercent, 12, 0, 1);
        s.battle->AddBuff(s.battle->actorSlot, buff::kMndPercent, 12, 0, 1);
        s.ActorSkillPopup(4005, PopupColour::Cyan, u"%s %s");
    }
}

} // namespace character39
