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
    // The item ordered, 0 = no order; with no work left the order is finished.
    int itemId = 0;
    int workLeft = 0;
};
extern WorkshopOrder workshopOrders[3];

// One of the workshop dealer's offers, kept with the saved game; itemId 0 = no offer.
struct DealerOffer {
    int itemId = 0;
    // Price asked in percent of the item's value.
    int pricePercent = 0;
};
constexpr int DEALER_OFFER_COUNT = 20;
extern DealerOffer dealerOffers[DEALER_OFFER_COUNT];

constexpr int GUILD_LIST_SIZE = 1000;

class CTown {
public:
    explicit CTown(CGameSystem* system);
    CTown(const CTown&) = delete;
    CTown& operator=(const CTown&) = delete;

    // Draws the town and runs the current facility unless an event is current.
    void Update();
    // Places the party at a gate entry: dungeon, floor, cell and (where the entry has one) facing. Loads nothing.
    void SetEntryPosition(int entryCode);
    // Seconds until a guild rematch against an enemy of this level pays again.
    static int GetRematchCooldown(int level);
    // Full-screen overlays of the formation editor (the base's and the battle's); they only draw. The slot detail
    // shows formation slot 0..11; mode 0 draws the party's own records, 1 the battle's units.
    void DrawSlotDetail(int slot, int slotFrame, int frame, int r, int g, int b, int hue, int mode);
    // The roster with character rosterCursor + 1 highlighted; its formation map marks the slot in `cursor`.
    void DrawRosterPicker(int rosterCursor, int cursorFrame, int frame, int r, int g, int b, int hue);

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
    // The first cursor of the current facility; while the base fills a formation slot, that slot.
    int cursor = 0;
    // Seconds until a guild rematch pays out again.
    int rematchCooldown = 0;
    // 1 when the running guild rematch started with its cooldown over (it pays rewards).
    int rematchPays = 0;
    int guildState = 0;
    int hubStep = 0;
    int hubCursor = 0;
    int facility = 0;
    // The guild list: enemy kind per row, cursor, first row shown, index of the last entry.
    int listKinds[GUILD_LIST_SIZE] = {};
    int listCursor = 0;
    int listScroll = 0;
    int listLast = 0;
};
