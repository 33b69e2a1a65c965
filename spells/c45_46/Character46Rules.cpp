// Character 46's rules.
#include "spells/c45_46/Character46Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c45_46/Character45Rules.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace character46 {

namespace rules46 {

constexpr int kCharge = 453, kPrime = 454;
constexpr int kFireResist = 16; // the resistance stat of element flag 6

bool Has(const CSpell& s, int skillId) {
    return s.ActorSlotHasSkill(skillId);
}

void Popup(CSpell& s, int skillId) {
    s.ActorSkillPopup(skillId, PopupColour::Cyan);
}

void Drain(CSpell& s) {
    if (!Has(s, 4364) || s.battle->GetBuff(s.battle->actorSlot, kPrime) <= 0) return;
    s.drainPercent = Has(s, 4365) ? 4 : 2;
    Popup(s, 4364);
}

} // namespace rules46

void Cast921(CSpell& s) {
    using namespace rules46;
    const CUnit* actor = s.ActorUnit();
    const int turns = actor ? actor->turnCount : 0;
    if (Has(s, 4372)) s.power[0] = AddSaturate(s.power[0], 24);
    const bool turnSkill = Has(s, 4374) && turns >= 1;
    if (turnSkill) {
        if (SpellRand(99) < int64_t{12} * turns) character45::AddRandomElements(s, 1);
        Popup(s, 4374);
    }
    Drain(s);
    if (turnSkill) {
        const int n = std::min(turns, 10);
        s.damageRateMin -= 4 * n;
        s.damageRateMax += 6 * n;
        Popup(s, 4374);
    }
}

void Impact921(CSpell& s) {
    using namespace rules46;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const CUnit* actor = s.ActorUnit();
    if (!actor) return;
    if (Has(s, 4377)) {
        const int chance = Has(s, 4378) ? 33 : 20;
        if (SpellRand(99) < chance) {
            b.AddBuff(a, kCharge, 1, 0, 1);
            Popup(s, 4377);
        }
    }
    int64_t d = actor->stats[STAT_ATK] / 2;
    if (Has(s, 4372)) d = AddSaturate64(d, MulSaturate64(d, 4) / 10);
    if (Has(s, 4373)) d /= 2;
    const int64_t resist = actor->stats[kFireResist];
    d = resist > 0 ? MulSaturate64(d, 100) / resist : 0;
    if (d >= actor->hp) d = actor->hp - 1;
    b.targetFlags[a] = 1;
    b.pendingDamage[a] = std::max<int64_t>(d, 0);
}

void Cast922(CSpell& s) {
    using namespace rules46;
    if (Has(s, 4368)) {
        Popup(s, 4368);
        const CUnit* actor = s.ActorUnit();
        const int turns = actor ? actor->turnCount : 0;
        if (turns % 4 == 0 || s.battle->GetBuff(s.battle->actorSlot, kCharge) > 0) {
            s.power[0] = AddSaturate(s.power[0], 24);
            s.AddEffect(13, 100, 0, 66);
            Popup(s, 4369);
        }
    }
    Drain(s);
}

void Impact922(CSpell& s) {
    using namespace rules46;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    if (!Has(s, 4370) || b.GetBuff(a, kPrime) <= 0) return;
    const int m = Has(s, 4371) ? 16 : 10;
    b.ChangeMp(a, m);
    Popup(s, 4370);
    if (s.system)
        s.system->AddPopupText(CGameSystem::SlotScreenX(a), CGameSystem::SlotScreenY(a), s.system->fonts[FONT_EDGE_26],
                               50, 255, 200, u"%s %d", b.texts.Get(96), m);
}

} // namespace character46
