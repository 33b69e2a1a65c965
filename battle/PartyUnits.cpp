// The party side of a battle: CFriend units built from the character records, optionally under rematch caps.
#include "battle/CBattle.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"

#include <memory>

namespace {

// Builds the unit of a character record in a slot. A capped unit takes its stats from the record recomputed under
// the caps; the record then gets its full stats back (its HP full again, MP and TP as lowered by the capped pass).
void BuildCharacterUnit(CBattle& battle, int slot, CCharacter* record, bool joined, int levelCap, int boostCap,
                        int growthLevelCap) {
    if (!record || slot < 0 || slot >= UNIT_SLOT_COUNT) return;
    const bool capped = (levelCap >= 1 || boostCap >= 1 || growthLevelCap >= 1) && joined;
    if (capped) record->RecalcStats(0, 0, levelCap, boostCap, growthLevelCap);
    battle.units[slot].reset();
    battle.units[slot] = std::make_unique<CFriend>(record, &battle, slot);
    if (levelCap >= 1 && battle.units[slot]->level > levelCap) battle.units[slot]->level = levelCap;
    if (capped) record->RecalcStats(0, 0, 0, 0, 0);
}

} // namespace

void CBattle::CreatePartyUnit(int slot, int formationSlot, int levelCap_, int boostCap_, int growthLevelCap_) {
    if (!party || formationSlot < 0 || formationSlot >= 12) return;
    const int id = party->formation[formationSlot];
    // 0 is an empty formation slot; other ids without a record are treated alike.
    if (id < 1 || id >= CHARACTER_COUNT) return;
    BuildCharacterUnit(*this, slot, party->characters[id].get(), party->joined[id] >= 1, levelCap_, boostCap_,
                       growthLevelCap_);
}

void CBattle::CreateCharacterUnit(int slot, int characterId, int levelCap_, int boostCap_, int growthLevelCap_) {
    if (!party || characterId < 0 || characterId >= CHARACTER_COUNT) return;
    BuildCharacterUnit(*this, slot, party->characters[characterId].get(), true, levelCap_, boostCap_, growthLevelCap_);
}
