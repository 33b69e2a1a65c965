// The dungeon scene: floors, movement, encounters, the automap and their drawing.
#pragma once

class CGameSystem;
class CParty;
class CTown;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;

class CDungeon {
public:
    explicit CDungeon(CGameSystem* system);
    CDungeon(const CDungeon&) = delete;
    CDungeon& operator=(const CDungeon&) = delete;

    // Draws the dungeon and runs its logic unless an event is current.
    void Update();
    // Leaves the dungeon for the town.
    void ReturnToTown();

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;

    int state = 0;
};
