// The party: most of the persistent game state (character records, roster, formation, money and totals,
// statistics, achievements, chests and the reward queue, kill counts) and the party's texts and panel images.
#pragma once

#include "system/TextTable.h"

#include <cstdint>
#include <memory>

class CGameSystem;
class CTown;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;
class CSkillData;
class CCharacter;
struct AttributeColor;

constexpr int CHARACTER_COUNT = 100;
constexpr int PLAYABLE_CHARACTER_COUNT = 48;
constexpr int64_t MAX_PARTY_TOTAL = 99999999999999999LL;
// The highest level a saved slot may hold. No game reaches it (all the exp there is buys fewer than 15,000,000
// levels), but a slot that holds it with exp to spare must not be levelled past it, or the next save would not load.
constexpr int MAX_CHARACTER_LEVEL = 20000000;

// AchievementState
constexpr int ACHIEVEMENT_LOCKED = 0;
constexpr int ACHIEVEMENT_NEW = 1;
constexpr int ACHIEVEMENT_SEEN = 2;

// Portraits of an event speaker; 0 means not loaded.
struct SpeakerPortrait {
    int standL = 0;
    int rectL = 0;
};

class CParty {
public:
    explicit CParty(CGameSystem* system);
    ~CParty();
    CParty(const CParty&) = delete;
    CParty& operator=(const CParty&) = delete;

    // Builds the 100 character records once every object exists and is linked.
    void CreateCharacters();
    void CopyToPreview(int dst, int src);
    // Rewrites filterResults from the filter's ticked stats and kinds (menu/EquipmentFilter.cpp).
    void RunEquipFilter();

    // ---- Levels, experience, money and joining
    void GainLevels(int id, int levels);
    void AddExp(int id, int64_t amount, int useBonus);
    void AddMoney(int64_t amount);
    void RestoreMp(int id, int amount);
    void RestoreTp(int id, int amount);
    int64_t GetExpToNext(int level, int rate) const;
    int64_t GetExpForLevels(int level, int count, int rate) const;
    int CountAffordableLevels(int id) const;
    int64_t GetBoostCost(int bought, int rate) const;
    void JoinCharacter(int id);

    // ---- Skill trees
    int CanLearnNodeM(int id, int row, int column) const;
    int CanLearnNodeT(int id, int row, int column) const;
    int GetRowLevel(int row, int kind) const;

    // ---- Achievements
    int CheckAchievements(int mode);
    int CountAchievements() const;
    void DrawAchievementBoard(int y, int cursor, int cursorAnim, int frame, int red, int green, int blue, int hue,
                              int alpha);
    void DrawAchievementDetail(int y, int id, int showThird, int red, int green, int blue, int hue, int alpha);
    int DrawAchievementName(int x, int y, int id, int font, int red, int green, int blue, int hue, int alpha);

    // ---- Reward queue and chests
    void FillRewardQueue(int chestCode);
    int PopReward();
    int GetRewardQueueLength() const;
    void AddChest(int chestCode);
    int SortChests();

    // ---- Party queries
    int GetHighestJoinedId() const;
    int CountJoined() const;
    int GetAverageLevel() const;
    int FindFormationSlot(int id) const;
    int GetFirstFrontMember() const;
    int FindExhaustedMember() const;
    int FormationHasSkill(int skillId) const;
    int GetSpecialEffect(int id, int type) const;
    int SumFormationEffect(int type, int wantMax) const;
    int GetLowestBoost(int id) const;
    int CanPayRecruitCost(int id) const;
    int CountKindsKilled() const;
    int CountKindsKilledNormal() const;
    int CountKindsKilled5000() const;
    int CountKindsKilled6000() const;
    static int IsAutoUsableProvision(int itemId);
    int GetCharacterColor(AttributeColor& out, int id) const;
    static int GetPortraitOffsetX(int id);

    // ---- Panels (immediate mode: drawn every frame by the screens that show them)
    // Character introduction
    void DrawCharacterIntro(int id, int frame, int mode);
    // Stat plates
    void DrawStatTable(int x, int y, int id, int r, int g, int b, int hue, int alpha);
    void DrawResistances(int x, int y, int id, int r, int g, int b, int alpha);
    void DrawRegenRates(int x, int y, int id, int r, int g, int b, int alpha);
    // Comparison panels of the preview copy
    void DrawStatComparison(int x, int y, int id, int r, int g, int b, int hue, int alpha);
    void DrawResistanceComparison(int x, int y, int id, int r, int g, int b, int alpha);
    // Stat overview, base-value bars and boost band
    void DrawStatOverview(int x, int y, int id, int r, int g, int b, int hue, int alpha, int layout);
    void DrawBaseStats(int x, int y, int id, int r, int g, int b, int alpha, int frame, int layout);
    void DrawBoostCounts(int y, int id, int r, int g, int b, int hue, int alpha, int settled, int frame);
    // Equipment and effect panels
    void DrawEquipmentSlots(int x, int y, int id, int r, int g, int b, int hue, int alpha);
    void DrawSubEquipList(int x, int y, int id, int r, int g, int b, int hue, int alpha);
    void DrawSpecialEffects(int x, int y, int id, int unused1, int unused2, int r, int g, int b, int hue, int alpha);
    void DrawFilterResults(int y, int cursor, int cursorTime, int listTime, int r, int g, int b, int hue, int alpha,
                           int unused);
    void DrawKeyCount(int y, int count, int r, int g, int b);
    // Party bar and member cards
    void DrawPartyBar(int y, int r, int g, int b, int alpha, int battleMode);
    void DrawMemberCard(int x, int y, int member, int r, int g, int b, int alpha, int battleMode);
    void DrawFrontRowEquipment(int y, int preset);
    // Item pages
    void DrawSpItemPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                        int openFrame, int spMode);
    void DrawMaterialPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                          int openFrame);
    // Formation map, lineup strips and slot cursors
    void DrawFormationMap(int x, int y, int cursor, int r, int g, int b, int alpha);
    void DrawLineup(int x, int y, const int ids[12], int r, int g, int b, int frame, int type);
    void DrawSlotCursor(int y, int r, int g, int b, int slot, int angle, int frame, int layout);
    void DrawSlotCursorScaled(int y, int r, int g, int b, int slot, double scale, int frame, int layout);
    // Money, average level and reward queue panels
    void DrawMoney(int x, int y, int alpha);
    void DrawMoneyBand(int x, int y, int r, int g, int b, int alpha);
    void DrawAverageLevel(int x, int y, int r, int g, int b, int alpha);
    void DrawRewardQueue(int x, int y, int cursor, int cursorFrame, int r, int g, int b, int alpha);
    // Back-row cards and roster grid
    void DrawBackRowCards(int x, int y, int r, int g, int b, int mode, int frame, int source);
    void DrawRosterGrid(int x, int y, int cursor, int cursorFrame, int r, int g, int b, int frame, int purpose);
    // Skill-tree views
    void DrawSkillTreeM(int top, int characterId, int cursorCode, int tab, int cursorFrame, int r, int g, int b,
                        int hue, int alpha, int frame);
    void DrawSkillTreeT(int top, int characterId, int cursorCode, int tab, int cursorFrame, int r, int g, int b,
                        int hue, int alpha, int frame);
    void DrawSkillTreeCursor(int top, int cursorCode, int tab, int r, int g, int b, int hue, int alpha, int frame);
    // Provision, special-item and sub-equipment pages
    void DrawSubEquipPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                          int openFrame);
    void DrawEquipPickerPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha,
                             int settled, int openFrame);
    void DrawSpecialItemPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha,
                             int settled, int openFrame);
    void DrawProvisionPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                           int openFrame, int craftMode);
    void DrawWorkshopPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                          int openFrame, int type);
    // Standing portraits and element rows
    void DrawPortrait(int x, int bottomY, int id, double scale, int mirror);
    void DrawPortraitWithShadow(int x, int bottomY, int id, double scale, int frame, int mirror);
    void DrawElementAffinities(int x, int y, int characterId);

    // The record of a character number, or null outside 0..99 or before the records exist.
    CCharacter* Character(int id) const;

    // ---- Fields, in declaration order
    CGameSystem* system = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;
    CSkillData* skillData = nullptr;
    std::unique_ptr<CCharacter> characters[CHARACTER_COUNT];
    // The party's text table: Party.tsv lines 2..9999, full names at 10000 + id, short names at 11000 + id, class
    // names at 11100 + id, commentaries at 11200 + id, achievement texts from 11301.
    TextTable text;
    int joined[CHARACTER_COUNT] = {};
    int provisions[20] = {};
    int provisionAuto[20] = {};
    int achievements[201] = {};
    int chests[100] = {};
    int rewardQueue[19] = {};
    int openingChestKeys = 0;
    int killCounts[10000] = {};
    int formation[12] = {};
    int formationBackup[12] = {};
    int formationPresets[5][12] = {};
    int equipmentPresets[5][CHARACTER_COUNT][7] = {};
    SpeakerPortrait speakerPortraits[1000] = {};
    int64_t totalExp = 0;
    int64_t totalMoney = 0;
    int64_t money = 0;
    int battlesWon = 0;
    int steps = 0;
    int gameOvers = 0;
    int escapes = 0;
    int subEquipCrafted = 0;
    int spareCount1 = 0;
    int spareCount2 = 0;
    int purchases = 0;
    int64_t salesTotal = 0;
    int chestsOpened = 0;
    int sealedChests = 0;
    int tallyTable[400] = {};
    int collectionClaimed[3][40] = {};
    int milestoneClaimed[40] = {};
    int questStates[400] = {};
    int spareTable1[40] = {};
    int moneyOverflow = 0;
    int spareCount3 = 0, spareCount4 = 0;
    int spareTable2[202] = {};
    int extraSpells[10] = {};
    int elemIcons[28] = {};
    int elemIconsG[28] = {};
    int charaSDataBase = 0;
    int charaSDataBarBase = 0;
    int charaSDataLine = 0;
    int charaSDataNameBand = 0;
    int charaSDataBaseBand = 0;
    int charaSDataBaseGradation = 0;
    int halfToneUp = 0;
    int halfToneDown = 0;
    int growLine = 0;
    int skillTreeBase[5] = {};
    int workshopShades[20] = {};
    int workshopShadesPage = 0;
    int filterPanelOpen = 0;
    int filterCursor = 0;
    int filterStatFlags[29] = {};
    int filterKindFlags[15] = {};
    int filterResults[20] = {};
};
