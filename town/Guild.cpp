// The guild's rules: the kill catalog, collection milestones, mapping quests and boss rematches.
// Timers of the guild screens: subTimer and subTimer2 are the first two cursor timers, guildSubTimer the range and
// dungeon picker's; stageTimer and stageTimer2 the first two panel timers, guildTimer the picker's panel.
#include "town/CTown.h"
#include "town/FacilitySteps.h"

#include "battle/CBattle.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Path.h"

#include <algorithm>
#include <iterator>

namespace town_guild {

// GuildState.
constexpr int kMenu = 0;
constexpr int kLeaving = 2;
constexpr int kCatalog = 10;
constexpr int kRangePicker = 20;
// States 21 to 26 form three pairs: range r shows its milestones in 21 + 2r and pays out in 22 +
// 2r, so range 2 uses 25 and 26.
constexpr int kMilestonesFirst = 21;
constexpr int kPayoutLast = 26;
constexpr int kDungeonPicker = 30;
constexpr int kQuestList = 31;
constexpr int kQuestPayout = 32;
constexpr int kRematchList = 40;
constexpr int kCapChoice = 41;
constexpr int kRematchStart = 42;

constexpr int kMenuEntries = 4;
constexpr int kCatalogRanges = 4;
constexpr int kCollectionRanges = 3;
constexpr int kMilestones = 20;
constexpr int kCapChoices = 4;
constexpr int kCapBack = 3;
// Frames of the battle intro the guild shows before the rematch begins.
constexpr int kRematchIntroFrames = 60;
// A payout waits this long for its key, with sounds at the two marks.
constexpr int kPayoutFrames = 60;
// Both marks lie below kPayoutFrames, so the sounds come before a key can close the payout.
constexpr int kPayoutSoundFirst = 20;
constexpr int kPayoutSoundSecond = 54;

constexpr int kCollectionCharacter = 7;
constexpr int kQuestCharacter = 10;
constexpr int kRematchFlag = 143;
constexpr int kPreviewSlot = 14;
constexpr int kPreviewVariant = 1;

constexpr int kQuestClaimed = 2;
// Exclusive upper bound for quest ids: CursorQuest accepts 1 to 399, which keeps the index into
// questStates in range.
constexpr int kQuestStateCount = 400;
// Rewards from this value up are money with the base added: 100005000 pays 5000. Smaller values
// are item codes.
constexpr int kRewardMoneyBase = 100000000;

// Both ends are inclusive.
struct KindRange {
    int first, last;
};
// Catalog category 0..3; any other category lists the last range.
constexpr KindRange kCatalogRangesTable[kCatalogRanges] = {{101, 4999}, {6001, 6999}, {5001, 5999}, {7001, 9949}};
// Milestone k of collection range r needs (k + 1) x step kinds.
constexpr int kCollectionSteps[kCollectionRanges] = {8, 2, 3};

// The flag and the battle id are separate fields because they can differ: flag 1215 unlocks battle
// 121502. The level is the cap offered for that battle.
struct RematchRow {
    int flag, battleId, kind, level;
};
// Each boss keeps its row; a boss not yet offered leaves its row empty.
constexpr RematchRow kRematchRoster[] = {
    {1036, 1036, 7001, 1},    {1037, 1037, 7003, 4},  {1114, 1114, 7005, 8},
    {1215, 121502, 7008, 11}, {2111, 2111, 7015, 22},
};

// Without an event manager every flag counts as not done, so whatever depends on it stays locked.
bool FlagDone(const CTown& town, int flag) {
    return town.eventManager && town.eventManager->GetFlag(flag) >= EVENT_FLAG_DONE;
}

bool Joined(const CTown& town, int id) {
    return town.party && town.party->joined[id] != 0;
}

// Entry 3 needs the same party member as entry 2 and a finished event flag as well. An index
// outside 0 to 3 is refused.
bool EntryAvailable(const CTown& town, int entry) {
    switch (entry) {
    case 0:
        return true;
    case 1:
        return Joined(town, kCollectionCharacter);
    case 2:
        return Joined(town, kQuestCharacter);
    case 3:
        return Joined(town, kQuestCharacter) && FlagDone(town, kRematchFlag);
    default:
        return false;
    }
}

// Keeps a cursor inside the list arrays, so -1 reads row 0. It does not check that the row is
// filled.
int Row(int index) {
    return std::clamp(index, 0, GUILD_LIST_SIZE - 1);
}

// Puts the enemy in the one preview slot that the catalog and rematch screens draw from; without a
// battle object nothing happens.
void Preview(CTown& town, int kind) {
    if (town.battle) town.battle->SpawnEnemy(kPreviewSlot, kind, kPreviewVariant);
}

// An empty list spawns nothing, so the previous preview stays.
void PreviewCatalogRow(CTown& town) {
    if (town.listLast >= 0) Preview(town, town.listItems[Row(town.listCursor)]);
}

// Up and Down over rows 0..listLast with wrap; true on a move.
bool MoveListCursor(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    // With no rows the function reports no move, which lets the caller go on to test its other
    // buttons.
    if (town.listLast < 0) return false;
    if (Triggered(s, BUTTON_UP)) {
        // With listLast at 4, Up on row 0 goes to 4 and Down on row 4 goes to 0.
        town.listCursor = town.listCursor - 1 < 0 ? town.listLast : town.listCursor - 1;
    } else if (Triggered(s, BUTTON_DOWN)) {
        town.listCursor = town.listCursor + 1 > town.listLast ? 0 : town.listCursor + 1;
    } else {
        return false;
    }
    // This timer is the list's cursor animation, so a reset makes the box close in on the new row.
    town.subTimer2 = 0;
    s.PlaySystemSe(SE_SELECT);
    return true;
}

// Ranges 0 and 1 have their own counters; any other value is counted as range 2.
int KindsKilled(const CParty& party, int range) {
    switch (range) {
    case 0:
        return party.CountKindsKilledNormal();
    case 1:
        return party.CountKindsKilled6000();
    default:
        return party.CountKindsKilled5000();
    }
}

void ReleaseThumbnail(CTown& town) {
    if (town.questThumbnail > 0) plat::DeleteImage(town.questThumbnail);
    // Clearing the handle makes a second call harmless, which matters because several paths
    // release the thumbnail.
    town.questThumbnail = 0;
}

// Saturation keeps a screen left open for a long time from overflowing its timer.
void Tick(int& timer) {
    timer = AddSaturate(timer, 1);
}

void UpdateMenu(CTown& town) {
    using namespace town_update;
    CGameSystem& s = *town.system;
    if (FirstFrameOfBase(town, town.guildState)) return;
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        // The shared cursor is brought into the menu's range before it is moved.
        town.menuCursor = std::clamp(town.menuCursor, 0, kMenuEntries - 1);
        s.MoveCursorUpDown(town.menuCursor, kMenuEntries - 1, town.menuTimer);
    } else if (Triggered(s, BUTTON_OK)) {
        if (!EntryAvailable(town, town.menuCursor)) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // The state is computed from the cursor: entry 2 gives 30, the dungeon picker. Reordering
        // the menu or renumbering those states breaks this link.
        town.guildState = (town.menuCursor + 1) * 10;
        town.rosterTimer = 0;
        town.rosterCursor = 0;
        s.PlaySystemSe(SE_DECISION);
        switch (town.guildState) {
        case kCatalog:
            // The tab must match the category built on the next line, since the catalog screen
            // highlights the tab from catalogTab.
            town.catalogTab = town.listLast = town.listCursor = town.listScroll = 0;
            town.BuildCatalogList(0);
            PreviewCatalogRow(town);
            break;
        case kRangePicker:
            town.guildTimer = 0;
            town.catalogTab = 0;
            break;
        case kDungeonPicker:
            // Dungeon numbers start at 1, and the picker moves between 1 and the count of open
            // dungeons.
            town.rowCursor = 1;
            break;
        case kRematchList:
            town.catalogTab = town.listLast = town.listCursor = town.listScroll = 0;
            town.BuildRematchList();
            // Here listItems holds battle ids, so the enemy to preview comes from listKinds.
            if (town.listLast >= 0) Preview(town, town.listKinds[Row(town.listCursor)]);
            break;
        default:
            break;
        }
    } else if (Triggered(s, BUTTON_CANCEL)) {
        StartLeaving(s, town.guildState);
    }
}

// Runs each frame until ReturnWhenCovered reports true; the state is reset and the thumbnail freed
// only then.
void UpdateLeaving(CTown& town) {
    if (!town_update::ReturnWhenCovered(town)) return;
    town.guildState = kMenu;
    // The preview enemy stays in its slot: an empty list on the next visit still shows it.
    ReleaseThumbnail(town);
}

void UpdateCatalog(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.stageTimer);
    Tick(town.subTimer);
    Tick(town.subTimer2);
    if (Triggered(s, BUTTON_RIGHT) || Triggered(s, BUTTON_LEFT)) {
        // Left is a step of 3 modulo 4, which avoids a negative remainder: from tab 0 it reaches
        // tab 3. Right wins if both are pressed.
        const int step = Triggered(s, BUTTON_RIGHT) ? 1 : kCatalogRanges - 1;
        town.catalogTab = (std::clamp(town.catalogTab, 0, kCatalogRanges - 1) + step) % kCatalogRanges;
        town.subTimer = 0;
        // The new category may be shorter, so the cursor returns to the top before the list is
        // rebuilt and previewed.
        town.listScroll = town.listCursor = 0;
        town.BuildCatalogList(town.catalogTab);
        PreviewCatalogRow(town);
        s.PlaySystemSe(SE_SELECT);
    } else if (MoveListCursor(town)) {
        PreviewCatalogRow(town);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.subTimer = town.stageTimer = 0;
        town.guildState = kMenu;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateRangePicker(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.guildSubTimer);
    Tick(town.guildTimer);
    if (Triggered(s, BUTTON_OK)) {
        // The chosen range is carried in the state number itself: range 1 gives 1 x 2 + 21 = 23.
        town.guildState = std::clamp(town.catalogTab, 0, kCollectionRanges - 1) * 2 + kMilestonesFirst;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.guildState = kMenu;
        town.stageTimer = town.subTimer = town.rowCursor = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else {
        s.MoveCursorUpDown(town.catalogTab, kCollectionRanges - 1, town.guildSubTimer);
    }
}

void UpdateMilestones(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.subTimer);
    Tick(town.stageTimer);
    const bool ok = Triggered(s, BUTTON_OK), cancel = Triggered(s, BUTTON_CANCEL);
    if (ok) {
        // Recovers the range from the state: 23 gives 1 and 25 gives 2.
        const int range = (town.guildState - kMilestonesFirst) / 2;
        const int k = std::clamp(town.rowCursor, 0, kMilestones - 1);
        // Milestones count different kinds, not kills: in range 0 row 4 needs (4 + 1) x 8 = 40
        // kinds.
        const bool reached = town.party && KindsKilled(*town.party, range) >= (k + 1) * kCollectionSteps[range];
        // A null party makes reached false, so the right-hand side is not evaluated and the claim
        // table is read only with a party.
        if (!reached || town.party->collectionClaimed[range][k] >= 1) {
            s.PlaySystemSe(SE_ERROR);
        } else {
            // Moves to the payout state of the same range. The payout reads rowCursor again, so
            // the cursor must not move in between.
            town.guildState += 1;
            town.stageTimer2 = town.subTimer2 = 0;
            s.PlaySystemSe(SE_DECISION);
        }
    }
    // Tested apart from OK, so if both keys arrive in one frame cancel has the last word on the
    // state. Nothing is lost, as a claim is recorded only in the payout.
    if (cancel) {
        town.guildState = kRangePicker;
        town.stageTimer = town.subTimer = town.rowCursor = town.menuTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else if (!ok) {
        s.MoveCursorUpDown(town.rowCursor, kMilestones - 1, town.subTimer);
    }
}

void UpdateCollectionPayout(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.subTimer2);
    Tick(town.stageTimer2);
    Tick(town.subTimer);
    Tick(town.stageTimer);
    // The timer starts at 0 and rises by one per frame, so an exact comparison plays the sound
    // once.
    if (town.subTimer2 == kPayoutSoundFirst) s.PlaySystemSe(SE_ITEM_GET2);
    if (town.subTimer2 == kPayoutSoundSecond) s.PlaySystemSe(SE_ITEM_GET);
    if (town.subTimer2 < kPayoutFrames) return;
    if (!Triggered(s, BUTTON_OK) && !Triggered(s, BUTTON_CANCEL)) return;
    // Integer division gives the payout state the same range as its milestones: 24 gives 3 / 2 =
    // 1.
    const int range = (town.guildState - kMilestonesFirst) / 2;
    const int k = std::clamp(town.rowCursor, 0, kMilestones - 1);
    // Recorded when the payout is closed, and from then on UpdateMilestones refuses this row.
    if (town.party) town.party->collectionClaimed[range][k] = 1;
    const int code = town.collectionRewards[range][k];
    // The reward code packs two numbers: 1234 is passed as 12 and 34.
    if (town.itemData) town.itemData->AddItem(code / 100, code % 100);
    town.guildState -= 1;
    s.PlaySystemSe(SE_DECISION);
}

void UpdateDungeonPicker(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.guildSubTimer);
    Tick(town.guildTimer);
    if (Triggered(s, BUTTON_OK)) {
        // The list is built before the state changes, so a dungeon without quests can be refused
        // while the picker stays open.
        town.BuildQuestList(town.rowCursor, 0);
        if (town.questLast < 0) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // The old image is freed before its handle is overwritten, or it would leak. The number is
        // padded to two digits, so dungeon 7 loads from D07.
        ReleaseThumbnail(town);
        town.questThumbnail =
            plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/DungeonThumbnail.png", {town.rowCursor}));
        town.guildState = kQuestList;
        town.stageTimer = town.subTimer = town.listCursor = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.guildState = kMenu;
        town.catalogTab = town.guildTimer = town.guildSubTimer = town.rowCursor = town.menuTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else {
        s.MoveCursorInRange(town.rowCursor, 1, town.CountOpenDungeons(), town.guildSubTimer);
    }
}

// The quest under the cursor, or null for a row the list does not hold.
const QuestEntry* CursorQuest(const CTown& town) {
    // The row is checked against both the filled part of the list and the array size, so a stale
    // cursor yields null instead of a bad read.
    if (town.listCursor < 0 || town.listCursor > town.questLast || town.listCursor >= TOWN_QUEST_COUNT) return nullptr;
    const QuestEntry& e = town.quests[town.listCursor];
    if (e.id <= 0 || e.id >= kQuestStateCount) return nullptr;
    return &e;
}

void UpdateQuestList(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.guildSubTimer);
    Tick(town.guildTimer);
    Tick(town.subTimer);
    Tick(town.stageTimer);
    if (Triggered(s, BUTTON_OK)) {
        const QuestEntry* e = CursorQuest(town);
        // The null tests come first because the later ones dereference both pointers. A quest
        // passes once its mapped cells reach the target and it has not been claimed.
        if (!e || !town.party || e->mappedCells < e->targetCells || town.party->questStates[e->id] >= kQuestClaimed) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        town.guildState = kQuestPayout;
        town.stageTimer2 = town.subTimer2 = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        // The image lives only as long as the quest list is in use; choosing a dungeon again loads
        // it anew.
        ReleaseThumbnail(town);
        town.guildState = kDungeonPicker;
        town.guildTimer = town.guildSubTimer = town.listCursor = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else if (town.questLast >= 0) {
        s.MoveCursorUpDown(town.listCursor, town.questLast, town.subTimer);
    }
}

void UpdateQuestPayout(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    // The timers of the picker and the list go on ticking too, so their panels keep their
    // animation behind the payout.
    for (int* timer :
         {&town.guildSubTimer, &town.guildTimer, &town.subTimer, &town.stageTimer, &town.subTimer2, &town.stageTimer2})
        Tick(*timer);
    if (town.subTimer2 == kPayoutSoundSecond) s.PlaySystemSe(SE_ITEM_GET);
    if (town.subTimer2 < kPayoutFrames) return;
    if (!Triggered(s, BUTTON_OK) && !Triggered(s, BUTTON_CANCEL)) return;
    // The quest is looked up again from listCursor, which this state leaves alone, so it is the
    // one accepted in UpdateQuestList.
    if (const QuestEntry* e = CursorQuest(town); e && town.party) {
        // Marking it claimed makes the quest list refuse a second payout.
        town.party->questStates[e->id] = kQuestClaimed;
        // A reward of 100005000 adds 5000 money, while 2503 is passed to AddItem as 25 and 3.
        if (e->reward >= kRewardMoneyBase)
            town.party->AddMoney(static_cast<int64_t>(e->reward) - kRewardMoneyBase);
        else if (town.itemData)
            town.itemData->AddItem(e->reward / 100, e->reward % 100);
    }
    town.guildState = kQuestList;
    town.stageTimer2 = town.subTimer2 = town.stageTimer = town.subTimer = 0;
    s.PlaySystemSe(SE_DECISION);
}

void UpdateRematchList(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.stageTimer);
    Tick(town.subTimer);
    Tick(town.subTimer2);
    if (MoveListCursor(town)) {
        Preview(town, town.listKinds[Row(town.listCursor)]);
    } else if (Triggered(s, BUTTON_OK)) {
        // A zero battle id marks a boss not yet offered. An empty list is refused here as well,
        // because BuildRematchList clears all rows.
        if (town.listItems[Row(town.listCursor)] == 0) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        town.guildState = kCapChoice;
        // The choice cursor and its timers belong to the system, so they are reset to open the
        // question on its first choice.
        s.choiceTimer = s.secondaryFrameCounter = s.choiceCursor = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.subTimer = town.stageTimer = 0;
        town.guildState = kMenu;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateCapChoice(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    Tick(town.stageTimer);
    Tick(town.subTimer);
    Tick(town.subTimer2);
    if (Triggered(s, BUTTON_OK)) {
        s.PlaySystemSe(SE_DECISION);
        const int choice = s.choiceCursor;
        // Going back leaves before any cap or counter is touched.
        if (choice == kCapBack) {
            town.guildState = kRematchList;
            return;
        }
        town.guildState = kRematchStart;
        // StartRematch measures the intro by this counter, so it has to start from zero here.
        s.frameCounter = 0;
        const int level = town.listLevels[Row(town.listCursor + town.listScroll)];
        if (!town.battle) return;
        // Choice 0 changes no cap, choice 1 sets levelCap alone, and choice 2 sets all three to
        // the row's level, for example 22 in the last roster row.
        if (choice == 1) town.battle->levelCap = level;
        if (choice == 2) town.battle->growthLevelCap = town.battle->boostCap = town.battle->levelCap = level;
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.guildState = kRematchList;
        s.PlaySystemSe(SE_CANCEL);
    } else {
        s.UpdateChoiceCursor(kCapChoices);
    }
}

// The battle takes over from here and hands the scene back to the guild or, after a defeat, to the hub.
void StartRematch(CTown& town) {
    CGameSystem& s = *town.system;
    // Called every frame in this state, it does nothing until 60 frames of intro have passed.
    if (s.frameCounter < kRematchIntroFrames || !town.battle) return;
    CBattle& battle = *town.battle;
    // Decided before the battle begins: a cooldown of 0 gives 1, a cooldown of 3 gives 0.
    town.rematchPays = town.rematchCooldown < 1 ? 1 : 0;
    // The whole formation is copied before the battle is set up, so savedFormation must have room
    // for at least as many entries.
    if (town.party)
        std::copy(std::begin(town.party->formation), std::end(town.party->formation),
                  std::begin(battle.savedFormation));
    s.scene = SCENE_TOWN_BATTLE;
    battle.battleId = town.listItems[Row(town.listCursor)];
    battle.SetupEventBattle(battle.battleId);
}

} // namespace town_guild

// Packs the kinds with kills into consecutive rows in ascending order, so listLast is both the
// last row and the count minus one. Without a party it stays at -1, the mark of an empty list.
void CTown::BuildCatalogList(int category) {
    using namespace town_guild;
    const KindRange& range = kCatalogRangesTable[category >= 0 && category < kCatalogRanges ? category : 3];
    listFirstKind = range.first;
    listLast = -1;
    std::fill(std::begin(listItems), std::end(listItems), 0);
    if (!party) return;
    // The size test looks at the next free row, so the list stops when full and drops later kinds.
    // killCounts is indexed by kind and must reach the highest range end, 9949.
    for (int kind = range.first; kind <= range.last && listLast + 1 < GUILD_LIST_SIZE; ++kind)
        if (party->killCounts[kind] != 0) listItems[++listLast] = kind;
}

// Rows match roster positions and are not packed as in the catalog. With only the first and fourth
// flags done, rows 0 and 3 are filled, rows 1 and 2 stay zero and listLast is 3.
void CTown::BuildRematchList() {
    using namespace town_guild;
    listLast = -1;
    // Skipped rows are not written below, so without clearing they would keep entries from the
    // catalog, which shares listItems.
    std::fill(std::begin(listItems), std::end(listItems), 0);
    std::fill(std::begin(listKinds), std::end(listKinds), 0);
    std::fill(std::begin(listLevels), std::end(listLevels), 0);
    for (int row = 0; row < static_cast<int>(std::size(kRematchRoster)); ++row) {
        const RematchRow& boss = kRematchRoster[row];
        if (!FlagDone(*this, boss.flag)) continue;
        listItems[row] = boss.battleId;
        listKinds[row] = boss.kind;
        listLevels[row] = boss.level;
        // The loop ascends, so this ends as the highest offered row, or stays -1 if there is none.
        listLast = row;
    }
}

// Runs the handler of one state per frame; a state set by a handler is acted on in the next frame.
void CTown::UpdateGuild() {
    using namespace town_guild;
    if (!system) return;
    // These two timers advance in every state, while the panel timers are ticked by the handlers
    // that use them.
    menuTimer = AddSaturate(menuTimer, 1);
    facilityTimer = AddSaturate(facilityTimer, 1);
    switch (guildState) {
    case kMenu:
        UpdateMenu(*this);
        break;
    case kLeaving:
        UpdateLeaving(*this);
        break;
    case kCatalog:
        UpdateCatalog(*this);
        break;
    case kRangePicker:
        UpdateRangePicker(*this);
        break;
    case kDungeonPicker:
        UpdateDungeonPicker(*this);
        break;
    case kQuestList:
        UpdateQuestList(*this);
        break;
    case kQuestPayout:
        UpdateQuestPayout(*this);
        break;
    case kRematchList:
        UpdateRematchList(*this);
        break;
    case kCapChoice:
        UpdateCapChoice(*this);
        break;
    case kRematchStart:
        StartRematch(*this);
        break;
    default:
        if (guildState >= kMilestonesFirst && guildState <= kPayoutLast) {
            // An even distance from 21 is a milestone list and an odd one its payout: 23 is a
            // list, 24 a payout.
            if ((guildState - kMilestonesFirst) % 2 == 0)
                UpdateMilestones(*this);
            else
                UpdateCollectionPayout(*this);
        } else {
            // A state no screen knows would leave the guild without input.
            guildState = kMenu;
        }
        break;
    }
}
