#include "title/SampleBattle.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/FloorMarkerLists.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace sample {
namespace {

constexpr int kMembers = 12;
// A battle-intro variant that draws nothing and only stores the tint.
constexpr int kTintOnly = 2;
// Flags a new game's prologue leaves done: the map and objectives, and random battles.
constexpr int kFlagMapOpen = 1027;
constexpr int kFlagEncountersOpen = 1029;
constexpr int kGateFloorDungeons = 8;
constexpr int kAutomapDungeons = 10, kAutomapFloors = 5;

// Where the party first reaches floor f (from 2) of dungeon d: the arrival of the stairs down of the floor above.
bool StairsArrival(int d, int f, int& x, int& y, int& facing) {
    for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(d, f - 1)) {
        if (e.number != markers::MARKER_STAIRS_DOWN) continue;
        const markers::StairsDestination to = markers::DecodeStairs(e.param);
        x = to.x;
        y = to.y;
        facing =
            to.facing == FACING_UP || to.facing == FACING_RIGHT || to.facing == FACING_DOWN || to.facing == FACING_LEFT
                ? to.facing
                : FACING_RIGHT;
        return true;
    }
    return false;
}

void LoadDungeonImages(CDungeon& dungeon, int dungeonNo) {
    plat::DeleteImage(dungeon.dungeonImage);
    plat::DeleteImage(dungeon.battleImage);
    dungeon.dungeonImage = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/DungeonImage.png", {dungeonNo}));
    dungeon.battleImage = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/BattleImage.png", {dungeonNo}));
}

} // namespace

void PrepareDefaultParty(CGameSystem& system) {
    CParty& party = *system.party;
    for (int slot = 0; slot < kMembers; ++slot) {
        const int id = slot + 1;
        if (party.joined[id] == 0) {
            party.JoinCharacter(id);
            party.GainLevels(id, 10 + id * 2);
        }
        party.formation[slot] = id;
    }
    std::copy(std::begin(party.formation), std::end(party.formation), std::begin(party.formationBackup));
    std::copy(std::begin(party.formation), std::end(party.formation), std::begin(system.battle->savedFormation));
}

void StartEventBattle(CGameSystem& system, int battleId) {
    PrepareDefaultParty(system);
    CBattle& battle = *system.battle;
    system.dungeon->dungeonNo = 1;
    system.dungeon->floorNo = 1;
    LoadDungeonImages(*system.dungeon, 1);
    battle.Reset(0);
    battle.battleId = battleId;
    battle.SetupEventBattle(battleId);
    // As the story events do: the set-up runs on the first battle frame.
    const bool shortIntro = CBattle::GetIntroStyle(battleId) == 0;
    system.frameCounter = shortIntro ? 60 : 220;
    system.scene = SCENE_BATTLE;
}

void StartEncounter(CGameSystem& system, int d, int f, int x, int y) {
    // On the floor itself, so that the party stands on a loaded floor when the battle hands back to it.
    StartDungeon(system, d, f, true, x, y);
    CBattle& battle = *system.battle;
    CDungeon& dungeon = *system.dungeon;
    // The battle starts past the floor's first frame, which maps the cells around the party.
    dungeon.RevealAround(x, y);
    dungeon.state = DUNGEON_IDLE;
    // The tint the dungeon's battle intro would have left for the battle's labels and bands.
    dungeon.DrawBattleIntro(0, CDungeon::GetThemeColor(d, 0, 0), CDungeon::GetThemeColor(d, 1, 0),
                            CDungeon::GetThemeColor(d, 2, 0), CDungeon::GetThemeColor(d, 3, 0), kTintOnly);
    battle.Reset(0);
    battle.SetupRandomEncounter(d, f, x, y);
    battle.battleId = 0;
    // The dungeon switches at its transition's frame 60.
    system.frameCounter = 60;
    system.scene = SCENE_BATTLE;
}

void StartDungeon(CGameSystem& system, int d, int f, bool atCell, int x, int y) {
    PrepareDefaultParty(system);
    CDungeon& dungeon = *system.dungeon;
    if (CEventManager* events = system.eventManager) {
        events->flags[kFlagMapOpen] = 2;
        events->flags[kFlagEncountersOpen] = 2;
    }
    for (int dd = 1; dd <= kAutomapDungeons; ++dd)
        for (int ff = 1; ff <= kAutomapFloors; ++ff)
            system.RestoreAutomapFile(0, dd, ff);
    system.scene = SCENE_DUNGEON;
    bool placed = atCell;
    dungeon.facing = FACING_RIGHT;
    if (atCell) {
        dungeon.x = x;
        dungeon.y = y;
    } else if (f == 1 && d <= kGateFloorDungeons && system.town) {
        system.town->SetEntryPosition(d);
        placed = true;
    } else if (f > 1) {
        placed = StairsArrival(d, f, dungeon.x, dungeon.y, dungeon.facing);
    }
    dungeon.dungeonNo = d;
    dungeon.floorNo = f;
    dungeon.EnterFloor(d, f);
    if (placed) return;
    for (int cy = 0; cy < DUNGEON_MAP_SIZE; ++cy) {
        for (int cx = 0; cx < DUNGEON_MAP_SIZE; ++cx) {
            if (!dungeon.CanEnterCell(cx, cy)) continue;
            dungeon.x = cx;
            dungeon.y = cy;
            return;
        }
    }
}

bool StartEvent(CGameSystem& system, int number) {
    CEventManager* events = system.eventManager;
    if (!events || !system.dungeon || !IsSceneEvent(number)) return false;
    int x = 0, y = 0;
    if (number <= EVENT_TOWN_LAST) {
        PrepareDefaultParty(system);
        if (system.town) system.town->facility = 0;
        system.dungeon->dungeonNo = 0;
        system.scene = SCENE_TOWN;
    } else {
        // DDFNN: dungeon DD, floor F counted from 0.
        StartDungeon(system, number / 1000, number / 100 % 10 + 1, false, 0, 0);
        x = system.dungeon->x;
        y = system.dungeon->y;
        // Every story scene after the one that lets a lost battle be left comes after it in any game.
        constexpr int kLeaveScene = 1030;
        if (number > kLeaveScene) events->flags[kLeaveScene] = EVENT_FLAG_DONE;
    }
    events->flags[number] = EVENT_FLAG_ARMED;
    events->current = events->CreateEvent(x, y, number, 0, -1);
    return events->current != nullptr;
}

void StartTown(CGameSystem& system) {
    CEventManager* events = system.eventManager;
    if (!events || !system.town || !system.dungeon || !system.party) return;
    events->Reset(0);
    for (const int done : {1025, 1026, 1027, 1028, 1029, 1039})
        events->flags[done] = EVENT_FLAG_DONE;
    for (const int armed : {101, 102, 103, 104, 105, 106, 1030, 1032, 1033, 1034, 1035, 1036, 1037, 1038})
        events->flags[armed] = EVENT_FLAG_ARMED;
    PrepareDefaultParty(system);
    CTown& town = *system.town;
    town.facility = FACILITY_HUB;
    town.hubState = 0;
    town.hubCursor = town.previousHubCursor = 0;
    town.hubTimer = 0;
    system.dungeon->dungeonNo = 0;
    system.scene = SCENE_TOWN;
    system.frameCounter = 0;
}

void StartMenu(CGameSystem& system) {
    StartTown(system);
    if (system.menu) system.menu->Open(MENU_FROM_TOWN);
}

bool StartLoadedGame(CGameSystem& system, int slot) {
    if (slot < 1 || slot > CGameSystem::SAVE_SLOT_COUNT || !system.town) return false;
    system.ReadSlotHeader(slot);
    if (system.slotSummaries[slot].used == 0 || !system.LoadGame(slot)) return false;
    system.scene = SCENE_TOWN;
    system.PlayBgm(BGM_TOWN);
    system.frameCounter = 0;
    system.town->facility = FACILITY_HUB;
    return true;
}

} // namespace sample
