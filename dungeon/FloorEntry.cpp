// Entering a floor, the return to the town, the dungeons' theme colours, encounter bases and place names.
#include "dungeon/CDungeon.h"

#include "battle/CBattle.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace dungeon_floor_entry {

struct ThemeRow {
    int red, green, blue, hue;
};
// Dungeons 1..10; any other number takes the first row.
constexpr ThemeRow kThemes[10] = {{0, 255, 170, 160}, {200, 50, 255, 284}, {112, 0, 220, 271},   {255, 170, 170, 0},
                                  {0, 200, 155, 166}, {255, 100, 0, 24},   {128, 213, 255, 200}, {170, 255, 220, 150},
                                  {75, 0, 170, 266},  {170, 255, 255, 180}};

struct EncounterBaseRow {
    int dungeon, floor, k;
};
constexpr EncounterBaseRow kEncounterBases[] = {{1, 1, 17}, {1, 2, 20}, {1, 3, 18}, {2, 1, 12}, {2, 2, 12},
                                                {3, 1, 20}, {4, 1, 18}, {4, 2, 18}, {4, 3, 15}, {6, 2, 20}};
constexpr int kDefaultEncounterBase = 18;

constexpr int kFlagFirstDungeonNamed = 132;

} // namespace dungeon_floor_entry

void CDungeon::EnterFloor(int dungeon, int floor) {
    system->frameCounter = 0;
    state = DUNGEON_ENTERING;
    encounterGauge = 0;
    std::fill(std::begin(ambientParticles), std::end(ambientParticles), 0);
    LoadLayer(Layer::B, dungeon, floor);
    LoadLayer(Layer::G, dungeon, floor);
    LoadLayer(Layer::M, dungeon, floor);
    LoadLayer(Layer::H, dungeon, floor);
    LoadFloorGraphics(dungeon, floor);
    if (eventManager) {
        eventManager->PlaceFloorEvents(dungeon, floor);
        eventManager->PlaceGatherPoints(dungeon, floor);
    }
    LoadAutomap(dungeon, floor);
    staleFloor = 0;
    for (int i = 0; i < 4; ++i)
        themeColor[i] = GetThemeColor(dungeon, i, 0);
    encounterBase = EncounterBaseOf(dungeon, floor);
}

void CDungeon::ReturnToTown() {
    state = DUNGEON_ENTERING;
    system->scene = SCENE_TOWN;
    system->frameCounter = 0;
    if (town) {
        town->hubState = 0;
        town->hubCursor = 0;
        town->facility = 0;
    }
    if (town && battle) {
        town->winStreak = battle->battleStreak;
        battle->battleStreak = 0;
    }
    if (!staleFloor) SaveAutomap(dungeonNo, floorNo);
    if (party) {
        // A provision used up on the expedition comes back with one use.
        for (int& slot : party->provisions)
            if (slot / 10 >= 701 && slot % 10 == 0) slot += 1;
    }
    std::fill(std::begin(provisionEffects), std::end(provisionEffects), 0);
    if (party) {
        std::copy(std::begin(party->formationBackup), std::end(party->formationBackup), std::begin(party->formation));
        for (int id : party->formation) {
            // An empty slot holds 0, and record 0 is the preview copy, not a member.
            if (id < 1) continue;
            CCharacter* c = party->Character(id);
            if (!c) continue;
            c->hp = c->stats[STAT_MAX_HP];
            c->mp = c->stats[STAT_MAX_MP];
            c->tp = c->stats[STAT_MAX_TP];
        }
    }
    if (eventManager) eventManager->AdvanceReturnCounters();
    // The second header write gives the same bytes; after a failed save it would put this game's summary over the
    // previous save.
    if (system->SaveGame(CGameSystem::AUTOSAVE_SLOT)) system->WriteSlotHeader(CGameSystem::AUTOSAVE_SLOT);
}

int CDungeon::GetThemeColor(int dungeon, int component, int reserved) {
    (void)reserved;
    const dungeon_floor_entry::ThemeRow& row =
        dungeon >= 1 && dungeon <= 10 ? dungeon_floor_entry::kThemes[dungeon - 1] : dungeon_floor_entry::kThemes[0];
    switch (component) {
    case 0:
        return row.red;
    case 1:
        return row.green;
    case 2:
        return row.blue;
    case 3:
        return row.hue;
    default:
        return 255;
    }
}

int CDungeon::EncounterBaseOf(int dungeon, int floor) {
    for (const auto& row : dungeon_floor_entry::kEncounterBases)
        if (row.dungeon == dungeon && row.floor == floor) return row.k;
    return dungeon_floor_entry::kDefaultEncounterBase;
}

const std::u16string* CDungeon::GetPlaceName(int place, int part) const {
    if (part < 0 || part > 3) return nullptr;
    if (place == 0) return town ? &town->text.Get(349 + part) : nullptr;
    if (place < 1 || place > 20) return nullptr;
    // The first dungeon goes by another name until its story event is done.
    if (place == 1 && (!eventManager || eventManager->flags[dungeon_floor_entry::kFlagFirstDungeonNamed] < 2))
        return &text.Get(10 + part);
    return &text.Get(4 * place + 10 + part);
}
