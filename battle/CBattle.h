// The battle scene: unit slots, gauges, the action queue, the current spell and the battle texts.
#pragma once

class CGameSystem;
class CParty;
class CTown;
class CMenu;
class CDungeon;
class CEventManager;
class CItemData;
class CSkillData;
class CSpellData;

class CBattle {
public:
    explicit CBattle(CGameSystem* system);
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    // Draws the battle and advances its state machine.
    void Update();

    // Base screen position of an enemy slot.
    static int GetEnemySlotX(int slot);
    static int GetEnemySlotY(int slot);

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;
    CSkillData* skillData = nullptr;
    CSpellData* spellData = nullptr;
};
