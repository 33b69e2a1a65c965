// The in-game menu with its eight screens, and the options and key-binding screens.
#pragma once

#include "system/TextTable.h"

class CGameSystem;
class CParty;
class CTown;
class CDungeon;
class CItemData;
class CSkillData;

class CMenu {
public:
    explicit CMenu(CGameSystem* system);
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Draws and updates the current menu screen.
    void Update();

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CItemData* itemData = nullptr;
    CSkillData* skillData = nullptr;

    // Line n of Menu.tsv.
    TextTable text;

    // The SP slot 0..4 being filled on the equipment screen; the SP item page dims the items it does not accept.
    int spSlotCursor = 0;
};
