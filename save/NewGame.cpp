// The state of a new game: everything a slot holds back at its start value, the opening flags, fresh character
// records and unseen floors, and the starting party (character 15 alone, character 1 trained but not yet joined).
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "save/NewGameSkills.h"
#include "save/SlotFiles.h"
#include "system/CGameSystem.h"
#include "system/io/Files.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace new_game {

constexpr int kLeaderLevels = 39;
constexpr int kTraineeLevels = 5;
// Boosts of max HP, ATK, DEF, MAG, MND and SPD.
constexpr int kLeaderBoosts[6] = {128, 70, 70, 70, 70, 70};
constexpr int kNewGameFlagsMode = 0;

template <typename T, size_t N> void Clear(T (&values)[N]) {
    std::fill(std::begin(values), std::end(values), T{});
}

template <typename T, size_t N, size_t M> void Clear(T (&values)[N][M]) {
    for (auto& row : values)
        Clear(row);
}

// Learned at once, in the skill list and the tree; the next recomputation rebuilds the list from the tree.
template <size_t N> void Teach(CCharacter* c, const StartingSkill (&skills)[N]) {
    if (!c) return;
    for (size_t k = 0; k < N; ++k) {
        c->learnedSkills[k] = skills[k].skill;
        c->treeMPoints -= kSkillPrice;
        c->treeMLearned[skills[k].row][skills[k].column] = 1;
    }
}

} // namespace new_game

namespace save_files {

bool StartNewGame(CGameSystem& system) {
    using namespace new_game;
    // The unseen floors go in first: a new game that cannot have them changes nothing, so it never starts on the
    // maps of another game.
    {
        std::vector<uint8_t> unseen[kAutomapFiles];
        for (std::vector<uint8_t>& map : unseen)
            map.assign(kAutomapBytes, 0);
        if (!ReplaceWorkingAutomaps(unseen)) {
            io::ReportFailure(kWorkingAutomapFolder, "replace the floor maps in",
                              "they are kept as they were and the game is not changed");
            return false;
        }
    }
    CParty* party = system.party;
    ResetUnsavedState(system);
    if (party) {
        Clear(party->joined);
        Clear(party->formation);
    }

    system.playSeconds = 0;
    if (party) {
        CParty& p = *party;
        p.money = p.totalMoney = p.totalExp = 0;
        p.gameOvers = p.steps = p.battlesWon = p.spareCount1 = p.subEquipCrafted = p.purchases = 0;
        p.salesTotal = 0;
        p.sealedChests = p.chestsOpened = 0;
        Clear(p.tallyTable);
        Clear(p.collectionClaimed);
        Clear(p.milestoneClaimed);
        Clear(p.questStates);
        p.moneyOverflow = 0;
        Clear(p.achievements);
        Clear(p.chests);
        Clear(p.formationPresets);
        for (auto& preset : p.equipmentPresets)
            Clear(preset);
    }
    for (WorkshopOrder& o : workshopOrders)
        o = WorkshopOrder{};
    for (DealerOffer& o : dealerOffers)
        o = DealerOffer{};
    if (party) {
        CParty& p = *party;
        Clear(p.provisions);
        Clear(p.spareTable1);
        // Entries 0 and 1 belong to the running program, not to a game.
        std::fill(std::begin(p.spareTable2) + 2, std::end(p.spareTable2), 0);
        Clear(p.extraSpells);
        p.spareCount2 = p.escapes = p.purchases = 0;
        Clear(p.provisionAuto);
        Clear(p.killCounts);
    }
    Clear(itemCount);
    Clear(itemSeen);
    Clear(subEquipLevel);
    if (system.eventManager) system.eventManager->Reset(kNewGameFlagsMode);

    for (int id = 1; id <= kCharacterFiles; ++id)
        system.LoadCharacter(CGameSystem::NEW_GAME_SLOT, id);

    system.currentSlotOwned = 0;
    if (!party) return true;
    party->formation[0] = kLeader;
    party->joined[kLeader] = 1;
    party->GainLevels(kLeader, kLeaderLevels);
    party->GainLevels(kTrainee, kTraineeLevels);
    CCharacter* leader = party->Character(kLeader);
    CCharacter* trainee = party->Character(kTrainee);
    if (leader) std::copy(std::begin(kLeaderBoosts), std::end(kLeaderBoosts), std::begin(leader->boosts));
    if (leader) leader->RecalcStats(1, 0, 0, 0, 0);
    if (trainee) trainee->RecalcStats(1, 0, 0, 0, 0);
    Teach(leader, kLeaderSkills);
    Teach(trainee, kTraineeSkills);
    return true;
}

} // namespace save_files
