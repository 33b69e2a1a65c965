// The rules of character 43's spells: cut-ins and effect entries, the element copy of 861/862 and the link of 867.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c42_44/Character43.h"
#include "system/SafeMath.h"

namespace character43 {

namespace character43rules {

constexpr int kElementFirst = 436, kElementLast = 444; // 436 + k is element flag k; 444 is "no element"
constexpr int kLink = 434;
constexpr int kHold = 435;
constexpr int kPartySlots = 12;

// The timed percentage buff of 864/865: the base entry, the skills that raise it and the one that moves it.
struct Blessing {
    int id, buff, amount, raiseSkill, raise, turnSkill, moveSkill, movedBuff;
};
constexpr Blessing kBlessings[] = {
    {.id = 864,
     .buff = 430,
     .amount = 20,
     .raiseSkill = 4221,
     .raise = 8,
     .turnSkill = 4222,
     .moveSkill = 4223,
     .movedBuff = 431},
    {.id = 865,
     .buff = 432,
     .amount = 15,
     .raiseSkill = 4224,
     .raise = 5,
     .turnSkill = 4225,
     .moveSkill = 4226,
     .movedBuff = 433},
};

// Classes without a case, such as the element spells 861 and 862 and the blessings 864 and 865,
// get no cut-in.
int CutIn(int classId) {
    switch (classId) {
    case 863:
        return CUTIN_MEDIUM;
    case 866:
    case 867:
        return CUTIN_SHORT;
    default:
        return CUTIN_NONE;
    }
}

// The raise and the extra turn go onto the base entry before the move, so the moved copy carries
// them. With its three skills, 864 raises 20 to 28, adds a turn, then leaves the result in 431 and
// clears 430.
void Bless(CSpell& s, const Blessing& b) {
    s.AddEffect(b.buff, b.amount, 4, 10000);
    if (s.ActorHasSkill(b.raiseSkill)) s.effects[b.buff].amount += b.raise;
    if (s.ActorHasSkill(b.turnSkill)) s.effects[b.buff].turns += 1;
    if (s.ActorHasSkill(b.moveSkill)) {
        s.effects[b.movedBuff] = s.effects[b.buff];
        s.effects[b.buff] = {};
    }
}

// Returns a reference so that Cast can set the flag through it. buffId must lie in 436..444: 436
// gives index 0, 443 index 7, and 444 the separate flag.
int& ElementFlag(CSpell& s, int buffId) {
    return buffId == kElementLast ? s.noElement : s.elementFlags[buffId - kElementFirst];
}

} // namespace character43rules

// A result of 0 means that the class copies no elements; Cast stops on it.
int ElementCopySkill(int classId) {
    return classId == 861 ? 4216 : classId == 862 ? 4228 : 0;
}

void Build(CSpell& s, CBattle* battle, int spellId, int param, int classId) {
    using namespace character43rules;
    s.Bind(battle, spellId, param, CutIn(classId));
    for (const Blessing& b : kBlessings)
        if (b.id == classId) Bless(s, b);
    if (classId == 866) {
        s.AddEffect(kHold, 3, 0, 10000);
        // Adds -2 with saturation, so an extreme cost cannot wrap around.
        if (s.ActorHasSkill(4215)) s.mpCost = AddSaturate(s.mpCost, -2);
    }
}

void Cast(CSpell& s, int classId) {
    using namespace character43rules;
    const int skill = ElementCopySkill(classId);
    if (skill == 0 || !s.ActorSlotHasSkill(skill)) return;
    for (int b = kElementFirst; b <= kElementLast; ++b) {
        int& flag = ElementFlag(s, b);
        // Skips elements the actor has no buff for and those the spell already carries, so a popup
        // appears just for newly gained ones.
        if (s.battle->GetBuff(s.battle->actorSlot, b) < 1 || flag != 0) continue;
        flag = 1;
        s.ActorSkillPopup(skill, PopupColour::Cyan, u"%s %s");
    }
}

void Impact(CSpell& s, int classId) {
    using namespace character43rules;
    if (classId != 867 || !s.battle) return;
    // The old link is cleared before the new one is set; the other way round would erase it. The
    // entry's aux value is kept. Casting on oneself therefore only removes the link.
    for (int slot = 0; slot < kPartySlots; ++slot)
        if (CUnit* u = s.UnitAt(slot)) u->buffs[kLink] = {0, 0, u->buffs[kLink].aux};
    if (s.battle->targetSlot != s.battle->actorSlot) s.battle->AddBuff(s.battle->targetSlot, kLink, 1, 0, 1);
}

} // namespace character43
