// The victory step: payment on its first frame, then the wait for the player, browsing of the drops, and the
// hand-back to the dungeon (or to the town after a guild rematch).
#include "battle/ActionRules.h"
#include "dungeon/CDungeon.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/SafeMath.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace {

// Runs the victory screen as a per-frame step driven by stepFrames and the transition counter. The
// first frame settles drops, experience, money and a possible dealer offer, all at once. Later
// frames wait for a button, which either opens the list of drops or starts the closing transition.
// When that transition reaches a set count, battle results are handed to the town or the dungeon
// and the battle is reset. The dungeon path also updates streak, bonds, MP and the party records,
// in an order that matters.
constexpr int kItemFullReset = 806;
constexpr int kItemSkillPoint = 817;
constexpr int kItemBond = 818;
constexpr int kItemStatFirst = 807;
constexpr int kFirstCloseFrame = 66;
constexpr int kLeaveAtTransition = 32;

bool KeepsItsMusic(int battleId) {
    return battleId == 1025 || battleId == 1026 || battleId == 1027 || battleId == 301101 || battleId == 301102;
}

bool DeniesEventLevelDrop(int battleId) {
    for (int id : {1025, 1026, 1027, 1028, 121502, 301101, 301102, 301103, 8011})
        if (battleId == id) return true;
    return false;
}

// Rand includes its upper bound, so the roll is 0..99 and Chance(16) holds for the 16 values
// 0..15.
bool Chance(int percent) {
    return plat::Rand(99) < percent;
}

int StatItem() {
    // Yields 807..816, stopping just short of the skill point item.
    return kItemStatFirst + plat::Rand(9);
}

// Effect of provision item 700 + k.
bool Provision(const CBattle& battle, int item) {
    // Item 775 reads entry 75. Without a dungeon the answer is false, so the provision bonuses
    // simply drop out.
    return battle.dungeon && battle.dungeon->provisionEffects[item - 700] >= 1;
}

struct OfferRange {
    int below, first, last;
};
// Which item ids a dealer offer draws from, by a random integer 0..99.
constexpr OfferRange kOfferRanges[] = {{30, 1, 120}, {50, 1, 2}, {80, 501, 561}, {100, 701, 780}};

} // namespace

void CBattle::UpdateVictory() {
    CGameSystem& s = *system;
    // Counts on during the review too. Saturating keeps a long wait from wrapping round to frame 1
    // and paying again.
    stepFrames = AddSaturate(stepFrames, 1);
    if (victoryReview == 1) {
        listFrames = AddSaturate(listFrames, 1);
        listTimer = AddSaturate(listTimer, 1);
        s.MoveCursorUpDown(listCursor, targetCursor, listTimer);
        if (s.IsTriggered(BUTTON_OK)) {
            victoryReview = 0;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            victoryReview = 0;
            s.PlaySystemSe(SE_CANCEL);
        }
        // While the list is open nothing below runs, so the button that closes it cannot also
        // close the screen in the same frame.
        return;
    }

    if (stepFrames == 1) {
        if (!KeepsItsMusic(battleId)) s.PlayBgm(BGM_VICTORY);
        const int r = plat::Rand(99);
        // Rolled once and shared by the next two provisions, so if both succeed they add the same
        // item. Rolls 0..32, 33..65 and 66..99 select the three kinds.
        const int bonusItem = r < 33 ? kItemFullReset : r < 66 ? kItemSkillPoint : kItemBond;
        if (Provision(*this, 775) && plat::Rand(10000) < 120) AppendDrop(bonusItem);
        if (Provision(*this, 776) && plat::Rand(10000) < 250) AppendDrop(bonusItem);
        if (Provision(*this, 777) && plat::Rand(10000) < 80) AppendDrop(StatItem());
        if (Provision(*this, 778) && plat::Rand(10000) < 166) AppendDrop(StatItem());
        if (eventBattleLevel >= 1 && battleId >= 100 && party && party->GetAverageLevel() <= eventBattleLevel &&
            !DeniesEventLevelDrop(battleId))
            AppendDrop(StatItem());

        const bool unpaidRematch = s.scene == SCENE_TOWN_BATTLE && town && town->rematchPays == 0;
        // The screen announces this victory's offer; one an earlier victory made is not this one's.
        victoryOffer = 0;
        // The screen shows the totals and drops as what the party receives; an unpaid rematch gives none of them.
        if (unpaidRematch) {
            // Has to come after the bonus drops above, so that those are cleared as well.
            expTotal = moneyTotal = 0;
            std::fill(std::begin(droppedItems), std::end(droppedItems), 0);
        }
        if (!unpaidRematch && party) {
            // A total already at the cap is left alone; one just below it is cut to the cap.
            if (party->totalExp < MAX_PARTY_TOTAL)
                party->totalExp = std::min(AddSaturate64(party->totalExp, expTotal), MAX_PARTY_TOTAL);
            for (int id = 1; id < CHARACTER_COUNT; ++id)
                if (party->joined[id] >= 1) party->AddExp(id, expTotal, 1);
            party->AddMoney(moneyTotal);
            if (itemData)
                for (int item : droppedItems)
                    if (item != 0) itemData->AddItem(item, 1);
            // The average level is read after the experience has been handed out.
            victoryOffer = RollVictoryOffer(party->GetAverageLevel());
        }
        return;
    }
    if (stepFrames == 10) {
        s.PlaySystemSe(SE_WIN);
        plat::WaitMs(80);
        return;
    }
    // Input counts from frame 66 and only while no transition runs, so a second press cannot
    // restart the closing.
    if (stepFrames >= kFirstCloseFrame && s.transitionCounter == 0) {
        const bool ok = s.IsTriggered(BUTTON_OK) != 0;
        if (ok || s.IsTriggered(BUTTON_CANCEL) || s.IsTriggered(BUTTON_EXTRA2)) {
            s.transitionStyle = 0;
            s.transitionCounter = 100;
            s.PlaySystemSe(ok ? SE_DECISION : SE_CANCEL);
            return;
        }
        const bool up = s.IsTriggered(BUTTON_UP) != 0;
        // The first entry stands for the whole list: if it is empty, there is nothing to browse.
        if (droppedItems[0] != 0 &&
            (up || s.IsTriggered(BUTTON_DOWN) || s.IsTriggered(BUTTON_LEFT) || s.IsTriggered(BUTTON_RIGHT))) {
            victoryReview = 1;
            listFrames = listTimer = 0;
            targetCursor = 0;
            // Ends on the last filled entry. With drops in entries 0..2 targetCursor becomes 2,
            // and opening with UP starts there while the other directions start at 0.
            for (int i = 0; i < DROPPED_ITEM_COUNT; ++i)
                if (droppedItems[i] != 0) targetCursor = i;
            listCursor = up ? targetCursor : 0;
            return;
        }
    }
    if (s.transitionCounter != kLeaveAtTransition) return;

    levelCap = boostCap = growthLevelCap = eventBattleLevel = 0;
    if (s.scene == SCENE_TOWN_BATTLE) {
        s.scene = SCENE_TOWN;
        s.frameCounter = 0;
        // The guild starts no music of its own, so the victory's fanfare would otherwise loop on in the town.
        s.PlayBgm(BGM_TOWN);
        Reset(0);
        if (!town) return;
        town->guildState = 40;
        // The clamp keeps the cursor inside listKinds. The chosen enemy is put back after Reset,
        // and its level then sets the cooldown of a paying rematch.
        const int kind = town->listKinds[std::clamp(town->listCursor, 0, GUILD_LIST_SIZE - 1)];
        SpawnEnemy(14, kind, 1);
        if (town->rematchPays >= 1 && units[14]) town->rematchCooldown = CTown::GetRematchCooldown(units[14]->level);
        return;
    }

    // A streak extra never steps over a multiple of 5.
    battleStreak = AddSaturate(battleStreak, 1);
    const int extras[3][2] = {{707, 16}, {757, 20}, {758, 33}};
    for (const auto& extra : extras)
        if (Provision(*this, extra[0]) && Chance(extra[1]) && battleStreak % 5 != 0)
            battleStreak = AddSaturate(battleStreak, 1);
    if (party) {
        party->battlesWon = AddSaturate(party->battlesWon, 1);
        auto bond = [&](int first, int last, int amount) {
            for (int slot = first; slot <= last; ++slot) {
                if (!units[slot]) continue;
                if (CCharacter* c = party->Character(units[slot]->unitId)) c->bond = AddSaturate(c->bond, amount);
            }
        };
        bond(0, SLOT_RESERVE_FIRST - 1, 1);
        if (Provision(*this, 766) && Chance(50)) bond(0, SLOT_RESERVE_FIRST - 1, 1);
        if (Provision(*this, 768) && Chance(75)) bond(0, SLOT_RESERVE_FIRST - 1, 1);
        // Covers the front again, so a front member gains at least 2 and a reserve member at least
        // 1.
        bond(0, SLOT_ENEMY_FIRST - 1, 1);
        if (Provision(*this, 765) && Chance(20)) bond(0, SLOT_ENEMY_FIRST - 1, 1);
        if (Provision(*this, 767) && Chance(33)) bond(0, SLOT_ENEMY_FIRST - 1, 1);
    }
    // Must precede WriteBackParty, which copies each unit's MP to its record; MP regained later
    // would be lost.
    RegainMpAfterBattle();
    WriteBackParty(0);
    if (dungeon) {
        // Comes after WriteBackParty because the upkeep cost there still reads the provision
        // effects.
        dungeon->TickEffectsAfterBattle();
        dungeon->TickEffectsForAbsent();
        dungeon->state = DUNGEON_AFTER_BATTLE;
        dungeon->encounterGauge = 0;
    }
    s.scene = SCENE_DUNGEON;
    s.frameCounter = 0;
    Reset(0);
}

// Returns 0 for no offer, otherwise item id times 100 plus the row: item 512 in row 0 gives 51200.
int CBattle::RollVictoryOffer(int level) {
    const int chance = Provision(*this, 779) ? 99 : 33;
    if (plat::Rand(99) > chance) return 0;
    // Level 10 gives 100 + 1000 + 2000 = 3100, so v falls in 200..3300 and only items worth no
    // more than v qualify.
    const int64_t limit64 = AddSaturate64(AddSaturate64(MulSaturate64(level, level), MulSaturate64(100, level)), 2000);
    const int limit = SaturateInt(limit64);
    for (int draw = 0; draw < 9999; ++draw) {
        const int64_t v = static_cast<int64_t>(plat::Rand(limit)) + 200;
        const int r = plat::Rand(99);
        const OfferRange* range = &kOfferRanges[0];
        for (const OfferRange& candidate : kOfferRanges) {
            range = &candidate;
            if (r < candidate.below) break;
        }
        const int id = range->first + plat::Rand(range->last - range->first);
        if (id < 0 || id >= ITEM_ID_COUNT) continue;
        if (v >= itemValue[id] && itemOfferable[id] == 1) {
            // Only into a row the dealer lists: the victory screen announces the offer.
            const int slot = plat::Rand(DEALER_LISTED_OFFERS - 1);
            // Gives 5..500, or 2..250 once halved.
            int percent = plat::Rand(495) + 5;
            if (Provision(*this, 780)) percent /= 2;
            dealerOffers[slot] = {id, percent};
            return id * 100 + slot;
        }
    }
    return 0;
}

void CBattle::RegainMpAfterBattle() {
    if (!PartyHasSkill(2110)) return;
    int n = 3;
    if (PartyHasSkill(2111)) n = 5;
    if (PartyHasSkill(2112)) n = 7;
    // Each front unit regains 1..n, with n at 3, 5 or 7; the highest skill held decides.
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
        if (units[slot]) ChangeMp(slot, plat::Rand(n - 1) + 1);
    // Reached only with skill 2110 as well. Slots 4..7 then regain 1 or 2, and slots 8..11
    // nothing.
    if (!PartyHasSkill(2113)) return;
    for (int slot = SLOT_RESERVE_FIRST; slot < 8; ++slot)
        if (units[slot]) ChangeMp(slot, plat::Rand(1) + 1);
}
