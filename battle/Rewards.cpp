// Rewards of defeated enemies: the experience and money added to the battle's totals, the drops rolled into the
// ten-entry drop list, the three bonus percentages behind them and the party's kill counts.
#include "battle/CBattle.h"

#include "dungeon/CDungeon.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kItemExpBonus = 803;
constexpr int kItemMoneyBonus = 804;
constexpr int kItemDropBonus = 805;
// Each held copy adds one percentage point, up to 25. The count comes from itemCount, not from a
// member of the battle.
constexpr int kHeldItemCap = 25;
// The streak counts double, so a streak of 30 gives 60 and the limit of 100 is reached at 50.
constexpr int kStreakCap = 100;
constexpr int kKillCountEntries = 10000;
// Entry k of the dungeon's provision effects belongs to provision item 700 + k.
constexpr int kProvisionBase = 700;

constexpr int kLineDropped = 154;
constexpr int kLineUncommon = 155;
constexpr int kLineRare = 156;

struct Bonus {
    int id; // provision item or skill
    int percent;
};
constexpr Bonus kExpProvisions[] = {{705, 6}, {745, 8}, {746, 20}, {747, 10}, {748, 33}};
constexpr Bonus kMoneyProvisions[] = {{706, 6}, {749, 8}, {750, 20}, {751, 12}, {752, 33}};
constexpr Bonus kDropProvisions[] = {{753, 12}, {754, 30}, {755, 15}, {756, 55}};
// Only the best of these counts.
constexpr Bonus kExpPartySkills[] = {{2584, 10}, {2583, 7}, {2582, 5}, {2581, 2}};

bool ValidSlot(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

// Adds the percent of each listed provision whose effect is at least 1. Unlike the party skills
// these stack: 705 and 745 together give 6 + 8 = 14. Without a dungeon the sum is 0.
int64_t ProvisionBonus(const CDungeon* dungeon, const Bonus* first, const Bonus* last) {
    int64_t sum = 0;
    if (!dungeon) return 0;
    for (const Bonus* b = first; b != last; ++b) {
        // Item 705 reads effect entry 5. The range check below keeps a table id outside the
        // provision block from indexing past the array.
        const int k = b->id - kProvisionBase;
        if (k >= 0 && k < PROVISION_EFFECT_COUNT && dungeon->provisionEffects[k] >= 1) sum += b->percent;
    }
    return sum;
}

// Streak, held bonus items and the party's special effect: the terms all three bonuses share in form.
int64_t CommonBonus(const CBattle& battle, int bonusItem, int specialEffect) {
    // The streak is widened before it is doubled, so a huge streak cannot overflow ahead of the
    // cap.
    int64_t sum = std::min<int64_t>(int64_t{battle.battleStreak} * 2, kStreakCap);
    sum += std::min(itemCount[bonusItem], kHeldItemCap);
    const int effect = battle.GetPartySpecialEffect(specialEffect, 0);
    if (effect >= 1) sum += effect;
    return sum;
}

// 100 + buff 130 + the buffs whose condition holds for the enemy and the spell that struck it; never below 0.
int64_t RewardPercent(const CBattle& battle, int slot) {
    const CUnit& unit = *battle.units[slot];
    const auto value = [&unit](int b) { return unit.buffs[b].value; };
    // With buff 130 at 50 and buff 131 at 20, a spell whose first power is at least 1 gives 100 +
    // 50 + 20 = 170. All buffs are read from the enemy, so its unit must still stand in the slot
    // with its buffs intact.
    int64_t percent = AddSaturate64(100, value(130));
    const auto addIf = [&percent, &value](bool condition, int b) {
        if (condition) percent = AddSaturate64(percent, value(b));
    };
    // Without a current spell the power and element terms drop out, while the conditions on the
    // enemy's own state still count.
    if (const CSpell* spell = battle.currentSpell.get()) {
        addIf(spell->power[0] >= 1, 131);
        addIf(spell->power[1] >= 1, 132);
        for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
            addIf(spell->elementFlags[k] >= 1, 140 + k);
        addIf(spell->noElement >= 1, 148);
    }
    addIf(value(10) >= 1, 150);
    addIf(value(11) >= 1, 151);
    addIf(value(12) >= 1, 152);
    // Either buff is enough, and having both still adds 153 once.
    addIf(value(23) >= 1 || value(33) >= 1, 153);
    addIf(value(14) >= 1, 154);
    addIf(value(15) >= 1, 155);
    addIf(value(16) >= 1, 156);
    addIf(battle.SumStatDowns(slot) >= 1, 157);
    return std::max<int64_t>(percent, 0);
}

} // namespace

int CBattle::GetExpBonus() const {
    int64_t sum = CommonBonus(*this, kItemExpBonus, 70);
    // The table runs from best to worst and the loop stops at the first skill found: a party with
    // 2583 and 2581 gets 7, not 9. A new entry must keep that order.
    for (const Bonus& skill : kExpPartySkills) {
        if (PartyHasSkill(skill.id) >= 1) {
            sum += skill.percent;
            break;
        }
    }
    // Higher tiers are tested first, so 7052 replaces 7051 instead of adding to it. The actor's
    // pair below works the same way.
    if (PartyHasSkill(7052) >= 1)
        sum += 10;
    else if (PartyHasSkill(7051) >= 1)
        sum += 5;
    if (HasSkill(actorSlot, 7050) >= 1)
        sum += 20;
    else if (HasSkill(actorSlot, 7049) >= 1)
        sum += 10;
    sum += ProvisionBonus(dungeon, std::begin(kExpProvisions), std::end(kExpProvisions));
    return SaturateInt(sum);
}

int CBattle::GetMoneyBonus() const {
    const int64_t sum = CommonBonus(*this, kItemMoneyBonus, 71) +
                        ProvisionBonus(dungeon, std::begin(kMoneyProvisions), std::end(kMoneyProvisions));
    return SaturateInt(sum);
}

int CBattle::GetDropBonus() const {
    const int64_t sum = CommonBonus(*this, kItemDropBonus, 72) +
                        ProvisionBonus(dungeon, std::begin(kDropProvisions), std::end(kDropProvisions));
    return SaturateInt(sum);
}

void CBattle::AddEnemyRewards(int slot) {
    if (!ValidSlot(slot) || !units[slot]) return;
    const int64_t e = int64_t{GetExpBonus()} + 100;
    const int64_t m = int64_t{GetMoneyBonus()} + 100;
    const int64_t c = RewardPercent(*this, slot);
    const CUnit& unit = *units[slot];
    // Both factors are percents, hence the division by 10000: a reward of 200 with c = 150 and e =
    // 130 adds 200 * 150 * 130 / 10000 = 390.
    expTotal = AddSaturate64(expTotal, MulMulDivSaturate64(unit.expReward, c, e, 10000));
    moneyTotal = AddSaturate64(moneyTotal, MulMulDivSaturate64(unit.moneyReward, c, m, 10000));
}

void CBattle::RollEnemyDrops(int slot) {
    if (!ValidSlot(slot) || !units[slot]) return;
    const int64_t d = int64_t{GetDropBonus()} + 100;
    const int64_t c = RewardPercent(*this, slot);
    for (const UnitDrop& drop : units[slot]->drops) {
        if (drop.itemId == 0) continue;
        // The drop bonus is applied first, then the enemy's percent: rate 400 with d = 150 becomes
        // 600, and c = 120 makes it 720, which is compared with a draw on the 10000 scale.
        int64_t t = MulDivSaturate64(drop.rate, d, 100);
        t = MulDivSaturate64(t, c, 100);
        // Every listed item draws, whatever its chance: the draws of later rolls depend on it.
        if (plat::Rand(10000) < t) AddDrop(drop.itemId, slot, drop.rate);
    }
}

void CBattle::AddDrop(int itemId, int slot, int rate) {
    // Zero marks a free entry, so the list fills from the front.
    int* entry = std::find(std::begin(droppedItems), std::end(droppedItems), 0);
    // With the list full the item is lost, and neither text nor sound is played.
    if (entry == std::end(droppedItems)) return;
    *entry = itemId;
    // The item is already stored here; a missing system skips only the text and the sound.
    if (!system) return;
    const int x = CGameSystem::SlotScreenX(slot);
    const int y = CGameSystem::SlotScreenY(slot);
    const int font = system->fonts[FONT_EDGE_26];
    // The rate is the enemy's listed one, before bonuses, so a drop raised from 400 to 720 is
    // still announced as uncommon. 100 itself counts as rare, and 401 is the first plain rate.
    if (rate <= 100) {
        system->AddPopupText(x, y, font, 255, 212, 128, u"%s%s", texts.Get(kLineRare), texts.Get(kLineDropped));
        system->PlaySe(system->seHandles[SE_FRIEND_JOIN]);
    } else if (rate <= 400) {
        system->AddPopupText(x, y, font, 220, 128, 255, u"%s%s", texts.Get(kLineUncommon), texts.Get(kLineDropped));
        system->PlaySe(system->seHandles[SE_FORGE]);
    } else {
        system->AddPopupText(x, y, font, 255, 255, 255, u"%s", texts.Get(kLineDropped));
        system->PlaySe(system->seHandles[SE_ITEM_GET]);
    }
}

// The silent counterpart of AddDrop: it uses the same first free entry and also discards the item
// when the list is full.
void CBattle::AppendDrop(int itemId) {
    int* entry = std::find(std::begin(droppedItems), std::end(droppedItems), 0);
    if (entry != std::end(droppedItems)) *entry = itemId;
}

void CBattle::CountEnemyKill(int slot) {
    if (!ValidSlot(slot) || !units[slot] || !party) return;
    const int id = units[slot]->unitId;
    // The table has one entry per id 0..9999; other ids (and a count already at the limit) are left alone.
    if (id < 0 || id >= kKillCountEntries) return;
    int& count = party->killCounts[id];
    count = AddSaturate(count, 1);
}
