// The battle scene: unit slots, gauges, the action queue, the current spell and the battle texts.
#pragma once

#include "system/TextTable.h"

#include <memory>

class CGameSystem;
class CParty;
class CTown;
class CMenu;
class CDungeon;
class CEventManager;
class CItemData;
class CSkillData;
class CSpellData;
class CUnit;

constexpr int UNIT_SLOT_COUNT = 17;

class CBattle {
public:
    explicit CBattle(CGameSystem* system);
    ~CBattle();
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    // Draws the battle and advances its state machine.
    void Update();

    // Base screen position of an enemy slot.
    static int GetEnemySlotX(int slot);
    static int GetEnemySlotY(int slot);

    // The value of a buff on the unit in a slot (low 32 bits); 0 for a slot outside 0..16 or empty.
    int GetBuff(int slot, int buffId) const;

    // Builds a party member's unit in a slot, from a formation slot or a character number, under optional caps.
    void CreatePartyUnit(int slot, int formationSlot, int levelCap, int boostCap, int growthLevelCap);
    void CreateCharacterUnit(int slot, int characterId, int levelCap, int boostCap, int growthLevelCap);

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;
    CSkillData* skillData = nullptr;
    CSpellData* spellData = nullptr;

    // The battle owns its units: 0..3 front party, 4..11 reserve party, 12..16 enemies; null = empty slot.
    std::unique_ptr<CUnit> units[UNIT_SLOT_COUNT];
    int gauges[UNIT_SLOT_COUNT] = {};
    int tintColor[3] = {};
    int statUpIcons[7] = {};
    int statDownIcons[7] = {};
    // Battle text table (Battle.tsv and the buff and enemy tables).
    TextTable texts;
    int levelCap = 0;
};
