// The in-game menu with its eight screens, and the options and key-binding screens.
#pragma once

#include "system/TextTable.h"

class CGameSystem;
class CParty;
class CTown;
class CDungeon;
class CItemData;
class CSkillData;

// MenuOrigin: where the menu was opened.
constexpr int MENU_FROM_TOWN = 0;
constexpr int MENU_FROM_DUNGEON = 1;
constexpr int MENU_FROM_BATTLE = 2;

class CMenu {
public:
    explicit CMenu(CGameSystem* system);
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Draws and updates the current menu screen.
    void Update();
    // Opens the menu from the town, the dungeon or a lost battle (MenuOrigin).
    void Open(int origin);
    // Hands control back to where the menu was opened.
    void Close();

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
    int origin = MENU_FROM_TOWN;
};
