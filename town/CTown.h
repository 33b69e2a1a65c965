// The town hub scene with its seven facilities.
#pragma once

#include <cstdint>

#include "system/CGameSystem.h"
#include "system/TextTable.h"

class CGameSystem;
class CParty;
class CDungeon;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;

// The screen the town shows; facilities 1..7 are hub destinations 0..6.
enum TownFacility : int {
    FACILITY_HUB = 0,
    FACILITY_TRAINING = 1,
    FACILITY_ENHANCE = 2,
    FACILITY_GUILD = 3,
    FACILITY_WORKSHOP = 4,
    FACILITY_BASE = 5,
    FACILITY_ARCHIVE = 6,
    FACILITY_GATE = 7,
};
constexpr int TOWN_FACILITY_COUNT = 8;
// The characters the base offers to recruit, in the order of its list, and the scene whose end opens the list.
inline constexpr int TOWN_RECRUIT_ORDER[] = {4, 5, 6, 7, 8, 9, 10, 26};
constexpr int TOWN_RECRUIT_FLAG = 137;
constexpr int HUB_DESTINATION_COUNT = 7;

// A timed order of the workshop; the game clock counts workLeft down once per second.
struct WorkshopOrder {
    // The item ordered, 0 = no order; with no work left the order is finished.
    int itemId = 0;
    int workLeft = 0;
    // Kept with the saved game; nothing reads it.
    int spare = 0;
};
extern WorkshopOrder workshopOrders[3];

// One of the workshop dealer's offers, kept with the saved game; itemId 0 = no offer.
struct DealerOffer {
    int itemId = 0;
    // Price asked in percent of the item's value.
    int pricePercent = 0;
};
constexpr int DEALER_OFFER_COUNT = 20;
// The dealer lists and sells only the first 19 offers.
constexpr int DEALER_LISTED_OFFERS = 19;
extern DealerOffer dealerOffers[DEALER_OFFER_COUNT];

// A mapping quest of one dungeon, claimable once enough cells of its floors are mapped.
struct QuestEntry {
    // dungeon x 10 + n; 0 = empty entry.
    int id = 0;
    // dungeon x 10000 + first floor x 100 + last floor.
    int floorCode = 0;
    int targetCells = 0;
    // RewardCode paid on claiming.
    int reward = 0;
    // Mapped cells of those floors when the list was built.
    int mappedCells = 0;
};

constexpr int GUILD_LIST_SIZE = 1000;
constexpr int TOWN_QUEST_COUNT = 20;
constexpr int TOWN_REWARD_TABLE_SIZE = 40;
// Town texts: Town.tsv line n at n; tips title k at TOWN_TIP_TITLE_BASE + k, tip text k at TOWN_TIP_TEXT_BASE + k.
constexpr int TOWN_TIP_TITLE_BASE = 10000;
constexpr int TOWN_TIP_TEXT_BASE = 10100;

class CTown {
public:
    explicit CTown(CGameSystem* system);
    CTown(const CTown&) = delete;
    CTown& operator=(const CTown&) = delete;

    // Draws the current facility, then runs its update unless an event is current.
    void Update();
    // Facility update steps (input and state; the drawings only read what they set).
    void UpdateHub();
    void UpdateTraining();
    void UpdateEnhancement();
    void UpdateGuild();
    void UpdateWorkshop();
    void UpdateBase();
    void UpdateArchive();
    void UpdateGate();
    // The hub: background crossfade, destinations, tags, rematch line and the achievement announcement.
    void DrawHub();
    // The slanted destination list: mode 1 the backdrop and the selected row's bar, mode 0 the backdrop and the rows.
    void DrawDestinationList(int x, int y, int mode);
    // The full-screen background of facility f (0..7); nothing for other values.
    void DrawFacilityBackground(int f);
    // Counts questsReady, collectionsReady and milestonesReady from the party's and dungeon's records.
    void CountReadyRewards();

    // Places the party at a gate entry: dungeon, floor, cell and (where the entry has one) facing. Loads nothing.
    void SetEntryPosition(int entryCode);
    // Dungeons the story has opened, 1..10.
    int CountOpenDungeons() const;
    // Fills entryCodes with the unlocked entry codes of a dungeon; their number (0 for a dungeon without entries).
    int BuildEntryPoints(int dungeon);
    // The gate's screen, and its entry-point panel with its left edge at x in the colour (r, g, b).
    void DrawGate();
    void DrawEntryPoints(int x, int cursor, int cursorFrame, int openFrame, int r, int g, int b);

    // ---- Reward counts of the hub's badges.
    // Fills quests with the mapping quests of a dungeon and their mapped cells now (the second argument is unused).
    void BuildQuestList(int dungeon, int ignored);
    int CountFinishedQuests();
    // Reached, unclaimed kill-collection milestones of range 0..2; 0 for another range.
    int CountClaimableCollections(int range) const;
    int CountClaimableMilestones() const;

    // ---- The archive.
    void DrawArchive();
    // The full-screen save-slot chooser of slots 1..slotCount with `selected` highlighted; hue is not used.
    void DrawSavePanel(int selected, int timer, int slotCount, const char16_t* title, const char16_t* subtitle, int red,
                       int green, int blue, int hue);
    // The slanted side list of type 1 formation presets, 2 held chests, 3 recruits, 4 tips.
    void DrawSideList(int x, int y, int width, int cursor, int cursorFrame, int frame, int type);
    // Entries of recruitList before the first empty one.
    int CountRecruits() const;
    // Seconds until a guild rematch against an enemy of this level pays again.
    static int GetRematchCooldown(int level);
    // Full-screen overlays of the formation editor (the base's and the battle's); they only draw. The slot detail
    // shows formation slot 0..11; mode 0 draws the party's own records, 1 the battle's units.
    void DrawSlotDetail(int slot, int slotFrame, int frame, int r, int g, int b, int hue, int mode);
    // The roster with character pickCursor + 1 highlighted; its formation map marks the slot in `rosterCursor`.
    void DrawRosterPicker(int pickCursor, int cursorFrame, int frame, int r, int g, int b, int hue);

    // ---- Facility displays of the training, enhancement and workshop screens. They only read the town and draw
    // (the growth screens leave the chosen character's stats recomputed as they were).
    // The training facility in its current trainingState.
    void DrawTraining();
    // The enhancement facility in its current enhanceState.
    void DrawEnhancement();
    // The workshop's order price limit on the band from y to y + 104; alpha 0..255 scales every blend.
    void DrawOrderLimitPanel(int y, int alpha);
    // One band per pending order, the first with its top at y, each further one 112 pixels higher.
    void DrawOrderList(int x, int y);
    // The dealer's 19 offers in a panel whose left edge is x; frame drives the slide-in.
    void DrawDealerList(int x, int frame);
    // ---- End of the facility displays.

    // ---- Training and enhancement rules.
    // ---- End of the training and enhancement rules.

    // ---- The guild.
    // Rules
    // Fills listItems with the killed kinds of catalog category 0..3 (another value: 3) in id order, at most
    // GUILD_LIST_SIZE of them; listLast is -1 when none.
    void BuildCatalogList(int category);
    // The rematch roster: each boss on its own row once its story flag is done; rows not yet offered stay 0.
    void BuildRematchList();
    // Screens
    // The whole guild for its guildState. Only draws, except that the previewed enemy's idle animation advances and
    // the catalog re-tints a shared glow image.
    void DrawGuild();
    // The rematch plate (character 10's card and the cooldown line) with its top-left corner at (x, y); nothing
    // until the rematches are open.
    void DrawRematchStatus(int x, int y);
    // The kill catalog (state 10) and the rematch screens (states 40..42) around the enemy previewed in slot 14.
    void DrawCatalogScreen();
    void DrawRematchScreens();
    // The slanted list of catalog entries with the cursor entry on its middle row; entries past listLast are not read.
    void DrawCatalogList(int x, int y, int length, int cursor, int cursorFrame, int openFrame, int r, int g, int b);
    // The slanted rematch list (rows 0..listLast) with its turned title and cooldown status.
    void DrawRematchList(int x, int y, int cursor, int cursorFrame, int openFrame, int r, int g, int b);
    // ---- End of the guild.

    // ---- The workshop.
    void DrawWorkshop();
    // What the dealer asks for an offer: the item's value times the percent / 100, truncated; 0 without an item.
    static int64_t DealerPrice(const DealerOffer& offer);
    // What selling one copy of an item pays: its value, or nothing when the value is below 0 (a damaged item file).
    static int64_t SalePrice(int itemId);
    // ---- End of the workshop.

    // ---- The base.
    // Rules
    // Rebuilds recruitList: characters 4..10 and 26 that have not joined, in that order, once the recruiting story
    // flag is done; empty before.
    void BuildRecruitList();
    // Screens
    // The whole base for its baseState: the backdrop, then the view of that state with its question or message.
    // Only draws, except that the chest views sort the held chests and the backdrop spawns its drifting particles.
    void DrawBase();
    // ---- End of the base.

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;

    // Town.tsv line n at n (2..9999); the tips files at TOWN_TIP_TITLE_BASE + k and TOWN_TIP_TEXT_BASE + k.
    TextTable text;

    int facility = 0;
    // Characters the base offers for recruiting; 0 ends the list.
    int recruitList[50] = {};
    // Seconds until a guild rematch pays out again.
    int rematchCooldown = 0;
    // 1 when the running guild rematch started with its cooldown over (it pays rewards).
    int rematchPays = 0;
    int menuCursor = 0;
    int menuTimer = 0;
    // Roster grid cursor (character number - 1); while the base fills a formation slot, that slot.
    int rosterCursor = 0;
    int rosterTimer = 0;
    int rowCursor = 0;
    // Also the first tip shown by the tips list.
    int rowPage = 0;
    int rowTimer = 0;
    // 0 choosing, 2 leaving for a facility, 1000 achievement announcement, 1001 its closing.
    int hubState = 0;
    int hubCursor = 0;
    int previousHubCursor = 0;
    int hubTimer = 0;
    int questsReady = 0;
    int collectionsReady[3] = {};
    int milestonesReady = 0;
    int trainingState = 0;
    // By character number; one spare entry so character 100 has its place.
    int affordableLevels[101] = {};
    int levelChoice = 0;
    int64_t levelExpCost = 0;
    int effectTimer = 0;
    int growthCursor = 0;
    int growthTimer = 0;
    int maxReachableLevel = 0;
    int statItemList[20] = {};
    int statItemCursor = 0;
    int statItemLast = -1;
    int statItemTimer = 0;
    int enhanceState = 0;
    int enhanceCursor = 0;
    int enhanceCursorTimer = 0;
    int64_t pendingRefund = 0;
    int guildState = 0;
    // The shared list columns: first (kinds, rematch battle codes), second (rematch enemy kind), third (level).
    int listItems[GUILD_LIST_SIZE] = {};
    int listKinds[GUILD_LIST_SIZE] = {};
    int listLevels[GUILD_LIST_SIZE] = {};
    // RewardCode of the kill-collection milestones ([0] kinds 101..4999, [1] 6001..6999, [2] 5001..5999).
    int collectionRewards[3][TOWN_REWARD_TABLE_SIZE] = {};
    QuestEntry quests[TOWN_QUEST_COUNT] = {};
    int questLast = 0;
    int questThumbnail = 0;
    int catalogTab = 0;
    int listLast = -1;
    int listFirstKind = 0;
    int listCursor = 0;
    int listScroll = 0;
    int workshopState = 0;
    int upgradeState = 0;
    int baseState = 0;
    int archiveState = 0;
    int boardCursor = 0;
    int tipsUnlocked = 5;
    int textScroll = 0;
    int textScrollMax = 0;
    // RewardCode of achievement milestone i (paid at 5 x (i + 1) achievements).
    int milestoneRewards[TOWN_REWARD_TABLE_SIZE] = {};
    int winStreak = 0;
    int gateState = 0;
    int entryCodes[20] = {};
    int entryLast = 0;
    int dungeonThumbnail = 0;
    int dungeonGridIcon = 0;
    int gateColor[3] = {};
    int subTimer = 0;
    int subTimer2 = 0;
    int guildSubTimer = 0;
    int stageTimer = 0;
    int stageTimer2 = 0;
    int facilityTimer = 0;
    int guildTimer = 0;
    // Theme colour per TownFacility.
    AttributeColor facilityColors[TOWN_FACILITY_COUNT] = {};
    int backgroundImages[TOWN_FACILITY_COUNT] = {};
    int locationNameImages[TOWN_FACILITY_COUNT] = {};
    int destinationImages[HUB_DESTINATION_COUNT] = {};
    int achievementIcon = 0;
    int chestKeyImage = 0;
};
