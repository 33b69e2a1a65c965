/*
 * Changes the battle directly for the boss skills: it removes, builds or strengthens units through
 * CBattle. The rules that act on the battle first look for it or for the actor and do nothing
 * without one. Transform and Merge destroy units outright, so pointers to them die there; the last
 * acts only set the actor's knocked-out flag and leave its unit in place, so its slot and rewards
 * can still be used.
 */
#include "spells/e1760_1785/EnemySkill1760Rules.h"

#include "battle/CBattle.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace enemyskill1760rules {

namespace enemyskill1760rules_detail {

constexpr int kBuffGrowth = 162;
constexpr int kTreasureRate = 10000;
// Past this many steps every value a step changes has long stopped changing (saturated or too small to grow).
constexpr int64_t kMaxGrowthSteps = 10000;

bool IsActor(const CBattle& b, int slot) {
    return slot == b.actorSlot;
}

// The actor's slot when it holds a unit and is a battle slot, else -1.
int ActorSlot(const CSpell& spell) {
    return spell.ActorUnit() ? spell.battle->actorSlot : -1;
}

// Items never left: 120 and 526, and the one past the last of a kind that high levels reach (sub-equipment goes on
// to 140, so its draw's last, 121, is a real item).
bool IsMissingItem(int item) {
    switch (item) {
    case 120:
    case 526:
    case 581:
    case 781:
    case 1121:
        return true;
    default:
        return false;
    }
}

} // namespace enemyskill1760rules_detail

using namespace enemyskill1760rules_detail;

void Summon(CSpell& spell, int enemyId, int times) {
    if (!spell.battle) return;
    for (int i = 0; i < times; ++i)
        spell.battle->SummonEnemy(enemyId, 1);
}

void Transform(CSpell& spell, int enemyId, bool keepGrowth) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    CBattle& b = *spell.battle;
    // Read before the reset, which destroys the actor and leaves the pointer dangling.
    const int slot = actor->slot;
    const int64_t growth = actor->buffs[kBuffGrowth].value;
    b.units[b.actorSlot].reset();
    if (slot < 0 || slot >= UNIT_SLOT_COUNT) return;
    b.SpawnEnemy(slot, enemyId, 1);
    CUnit* grown = b.units[slot].get();
    if (!keepGrowth || growth < 1 || !grown) return;
    grown->buffs[kBuffGrowth].value = growth;
    // The value is carried over whole but the steps are capped: growth 25000 keeps 25000 and runs
    // 10000 steps.
    for (int64_t i = 0; i < std::min(growth, kMaxGrowthSteps); ++i)
        CBattle::GrowDevourer(*grown);
}

void Merge(CSpell& spell, int enemyId) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e)
        b.units[e].reset();
    // An enemy actor is gone by now too, but its slot number lives in the battle and still tells
    // where to build.
    if (b.actorSlot >= 0 && b.actorSlot < UNIT_SLOT_COUNT) b.SpawnEnemy(b.actorSlot, enemyId, 1);
}

void ChangeSprite(CSpell& spell, const char* path) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    // The unit owns its image, so the old one is freed before its handle is overwritten.
    if (actor->sprite != 0) plat::DeleteImage(actor->sprite);
    actor->sprite = plat::LoadImage(path);
}

int TreasureItem(int level) {
    const int64_t l = level;
    for (;;) {
        int64_t base = 1, count = 1;
        // SpellRand includes its limit, so a 3 falls to the default. At level 60 the kinds give
        // 1001 to 1062, 1 to 42, 701 to 732 and 501 to 532.
        switch (SpellRand(3)) {
        case 0:
            base = 1001, count = std::min<int64_t>(l, 119) + 1;
            break;
        case 1:
            base = 1, count = std::min<int64_t>(2 * l / 3, 119) + 1;
            break;
        case 2:
            base = 701, count = std::min<int64_t>(l / 2, 79) + 1;
            break;
        default:
            base = 501, count = std::min<int64_t>(l / 2, 79) + 1;
            break;
        }
        const int item = SaturateInt(base + SpellRand(count));
        if (!IsMissingItem(item)) return item;
    }
}

void LeaveTreasure(CSpell& spell) {
    const int slot = ActorSlot(spell);
    if (slot < 0) return;
    CBattle& b = *spell.battle;
    b.koFlags[slot] = 1;
    CUnit& u = *b.units[slot];
    // Without a party both rewards are 0.
    const int64_t reward = b.party ? b.party->GetExpToNext(u.level, 100) : 0;
    u.expReward = reward;
    u.moneyReward = reward;
    // Three separate draws, so an item can come up more than once.
    for (int d = 0; d < 3; ++d)
        u.drops[d] = {TreasureItem(u.level), kTreasureRate};
}

void Toughen(CSpell& spell) {
    const int slot = ActorSlot(spell);
    if (slot < 0) return;
    CBattle& b = *spell.battle;
    b.koFlags[slot] = 1;
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e) {
        if (!b.units[e] || IsActor(b, e)) continue;
        b.targetFlags[e] = 1;
        CUnit& u = *b.units[e];
        // Maximum and current HP are tripled alike, so 400 of 1000 becomes 1200 of 3000; the
        // saturating product stops at the limit instead of wrapping.
        u.stats[STAT_MAX_HP] = MulSaturate64(u.stats[STAT_MAX_HP], 3);
        u.hp = MulSaturate64(u.hp, 3);
        b.AddBuff(e, 59, 50, 0, 0);
        b.AddBuff(e, 130, 500, 0, 0);
    }
}

void Strengthen(CSpell& spell) {
    const int slot = ActorSlot(spell);
    if (slot < 0) return;
    CBattle& b = *spell.battle;
    b.koFlags[slot] = 1;
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e) {
        if (!b.units[e] || IsActor(b, e)) continue;
        b.targetFlags[e] = 1;
        b.AddBuff(e, 49, 100, 0, 0);
    }
    // Less one for the actor, whose unit is still in its slot.
    const int others = b.CountEnemies() - 1;
    for (int p = 0; p < SLOT_ENEMY_FIRST; ++p) {
        if (!b.units[p]) continue;
        b.ChangeTp(p, others);
        // The popup needs both the system and the party, as its font and text come from them; with
        // no other enemy none is shown.
        if (p < SLOT_RESERVE_FIRST && others >= 1 && spell.system && b.party)
            spell.system->AddPopupText(CGameSystem::SlotScreenX(p), CGameSystem::SlotScreenY(p),
                                       spell.system->fonts[FONT_EDGE_26], 150, 255, 0, u"%s%s %d",
                                       b.party->text.Get(12), b.BuffName(9), others);
    }
}

} // namespace enemyskill1760rules
