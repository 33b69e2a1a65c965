// The town hub scene with its seven facilities.
#pragma once

class CGameSystem;
class CParty;
class CDungeon;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;

// A timed order of the workshop; the game clock counts workLeft down once per second.
struct WorkshopOrder {
    int workLeft = 0;
};
extern WorkshopOrder workshopOrders[3];

class CTown {
public:
    explicit CTown(CGameSystem* system);
    CTown(const CTown&) = delete;
    CTown& operator=(const CTown&) = delete;

    // Draws the town and runs the current facility unless an event is current.
    void Update();

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;

    // Seconds until a guild rematch pays out again.
    int rematchCooldown = 0;
};
