// The town hub scene with its seven facilities.
#pragma once

#include "system/TextTable.h"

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

    // Line n of Town.tsv.
    TextTable text;
    int achieveIcon = 0;
    int gateGridIcon = 0;
    // RewardCode of the achievement milestones (entry k for 5 x (k + 1) achievements) and of the kill-collection
    // milestones ([0] kinds 101..4999, [1] 6001..6999, [2] 5001..5999).
    int milestoneRewards[20] = {};
    int collectionRewards[3][40] = {};
    int winStreak = 0;
    int textScroll = 0;
    int textScrollMax = 0;
    int affordableLevels[101] = {};
    int cursor = 0;
    // Seconds until a guild rematch pays out again.
    int rematchCooldown = 0;
};
