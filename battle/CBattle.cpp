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

CBattle::CBattle(CGameSystem* system_) : system(system_) {}

CBattle::~CBattle() = default;

void CBattle::Update() {}

int CBattle::GetEnemySlotX(int slot) {
    if (slot <= 11) return 0;
    switch (slot) {
    case 12: return 400;
    case 13: return 700;
    case 14: return 960;
    case 15: return 1220;
    default: return 1520;
    }
}

int CBattle::GetEnemySlotY(int slot) {
    if (slot < 12) return 0;
    return slot % 2 != 0 ? 640 : 800;
}

int CBattle::GetBuff(int slot, int buffId) const {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot] || buffId < 0 || buffId >= BUFF_COUNT) return 0;
    return static_cast<int>(units[slot]->buffs[buffId].value);
}

void CBattle::CreatePartyUnit(int slot, int formationSlot, int levelCap, int boostCap, int growthLevelCap) {
    if (!party || formationSlot < 0 || formationSlot >= 12) return;
    const int id = party->formation[formationSlot];
    if (id < 1 || id >= CHARACTER_COUNT) return;
    BuildCharacterUnit(*this, slot, party->characters[id].get(), party->joined[id] >= 1, levelCap, boostCap,
                       growthLevelCap);
}

void CBattle::CreateCharacterUnit(int slot, int characterId, int levelCap, int boostCap, int growthLevelCap) {
    if (!party || characterId < 0 || characterId >= CHARACTER_COUNT) return;
    BuildCharacterUnit(*this, slot, party->characters[characterId].get(), true, levelCap, boostCap, growthLevelCap);
}
