#include "tools/headless/Autoplay.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/FloorMarkerLists.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "system/CGameSystem.h"
#include "title/CTitle.h"
#include "tools/headless/InputScript.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

namespace headless {
namespace {

// A turn that has not found its command after this many frames falls back to the plain attack.
constexpr int kTurnPatience = 600;
constexpr int kTargetPatience = 6;
// Moves of the target cursor toward the preferred enemy before the one under it is taken.
constexpr int kAimPatience = 10;
// Frames an event may keep its step while OK is pressed before Cancel is tried.
constexpr int kEventPatience = 1200;
// The sealed chest marker: its choice step and the entry that takes the chest home.
constexpr int kSealedChestEvent = 5;
constexpr int kSealedChestChoiceStep = 10;
constexpr int kSealedChestTakeHome = 2;

bool Occupied(const CBattle& battle, int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT && battle.units[slot] != nullptr;
}

bool AnyEnemy(const CBattle& battle) {
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (Occupied(battle, slot)) return true;
    return false;
}

// The enemy to strike: never a placeholder unit while a real enemy stands (they need not be defeated; some fight for
// the party), then a boss (its summons come back while it lives), else the one with the least HP left; -1 without an
// enemy.
int PreferredEnemy(const CBattle& battle) {
    const auto rank = [](const CUnit& unit) {
        const bool placeholder = unit.unitId >= ENEMY_PLACEHOLDER_FIRST && unit.unitId <= ENEMY_PLACEHOLDER_LAST;
        return std::tuple{placeholder, unit.unitClass != UNIT_CLASS_BOSS, unit.hp};
    };
    int best = -1;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (!unit || unit->hp <= 0) continue;
        if (best < 0 || rank(*unit) < rank(*battle.units[best])) best = slot;
    }
    return best;
}

// Whether the target cursor, on an enemy, should move on toward the preferred one (a few tries at most).
bool AimElsewhere(const CBattle& battle) {
    const int wanted = PreferredEnemy(battle);
    return battle.targetCursor >= SLOT_ENEMY_FIRST && wanted >= 0 && battle.targetCursor != wanted;
}

// Whether the defeat menu lets the party leave: once the first dungeon's scene that allows it has been seen, and
// never in the scripted battles that can only be retried.
bool LeaveAllowed(const app::World& world, int battleId) {
    constexpr int kFlagLeaveAllowed = 1030, kFlagDone = 2;
    if (battleId >= 301101 && battleId <= 301103) return false;
    return world.eventManager && world.eventManager->flags[kFlagLeaveAllowed] >= kFlagDone;
}

// How hard a spell strikes by its table row: the sum of its attack powers times its damage ratio; 0 for a heal, a
// buff or an id without a row.
int64_t StrikeStrength(const app::World& world, int spellId) {
    if (!world.spellData || !CSpellData::HasRow(spellId)) return 0;
    int power[5] = {};
    DecodePowerText(world.spellData->powerText[spellId], power);
    int64_t sum = 0;
    for (int p : power)
        sum += p;
    return sum > 0 ? sum * world.spellData->damageRatio[spellId] : 0;
}

// The damage a strike of the actor is expected to deal: its attack sum less the preferred enemy's defence, by the
// damage ratio, times the enemies its range reaches. A strike that cannot get through counts as 1 per enemy; 0 for a
// spell that is no strike. Without an enemy in view it is the table's plain strength.
int64_t ExpectedDamage(const app::World& world, const CBattle& battle, int spellId) {
    constexpr int kStats[5] = {STAT_ATK, STAT_MAG, STAT_DEF, STAT_MND, STAT_SPD};
    constexpr int kRangeRow = 10, kRangeAllFoes = 30;
    const int64_t plain = StrikeStrength(world, spellId);
    const int target = PreferredEnemy(battle);
    const CUnit* actor =
        battle.actorSlot >= 0 && battle.actorSlot < UNIT_SLOT_COUNT ? battle.units[battle.actorSlot].get() : nullptr;
    if (plain <= 0 || target < 0 || !actor) return plain;
    const CUnit& enemy = *battle.units[target];
    int power[5] = {}, defense[2] = {};
    DecodePowerText(world.spellData->powerText[spellId], power);
    DecodeDefenseText(world.spellData->defenseText[spellId], defense);
    int64_t attack = 0;
    for (int k = 0; k < 5; ++k)
        attack += actor->stats[kStats[k]] * power[k] / 100;
    const int64_t guard = (enemy.stats[STAT_DEF] * defense[0] + enemy.stats[STAT_MND] * defense[1]) / 100;
    const int64_t hit = std::max<int64_t>((attack - guard) * world.spellData->damageRatio[spellId] / 100, 1);
    int64_t reached = 1;
    const int range = world.spellData->range[spellId];
    if (range == kRangeRow || range == kRangeAllFoes) {
        int enemies = 0;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            if (battle.units[slot] && battle.units[slot]->hp > 0) ++enemies;
        reached = range == kRangeAllFoes ? enemies : std::min(enemies, 3);
    }
    return hit * std::max<int64_t>(reached, 1);
}

// How much a spell heals by its table row (its powers are negative), 0 for any other spell.
int64_t HealStrength(const app::World& world, int spellId) {
    if (!world.spellData || !CSpellData::HasRow(spellId)) return 0;
    int power[5] = {};
    DecodePowerText(world.spellData->powerText[spellId], power);
    int64_t sum = 0;
    for (int p : power)
        sum += p;
    return sum < 0 ? -sum * std::max(world.spellData->damageRatio[spellId], 1) : 0;
}

// Whether a front-row member standing is down to under `percent` of its max HP.
bool FrontRowHurt(const CBattle& battle, int percent) {
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (!unit || unit->hp <= 0 || unit->stats[STAT_MAX_HP] <= 0) continue;
        if (unit->hp * 100 < unit->stats[STAT_MAX_HP] * percent) return true;
    }
    return false;
}

// Whether the training can level up anyone: stored exp pays for at least one level of a joined character.
bool TrainingPays(const app::World& world) {
    if (!world.party) return false;
    for (int id = 1; id < CHARACTER_COUNT; ++id)
        if (world.party->joined[id] >= 1 && world.party->CountAffordableLevels(id) >= 1) return true;
    return false;
}

// Whether a front-row member is about to drop out for want of TP, or already has since the party left the town.
bool FrontRowTired(const CParty& party) {
    constexpr int kTiredTp = 4;
    for (int slot = 0; slot < 4; ++slot) {
        const CCharacter* c = party.formation[slot] >= 1 ? party.Character(party.formation[slot]) : nullptr;
        if (c && c->tp < kTiredTp) return true;
        if (party.formationBackup[slot] >= 1 && party.FindFormationSlot(party.formationBackup[slot]) < 0) return true;
    }
    return false;
}

// Whether the markers of an event class start it when the party steps on them (the only ones the walk seeks).
bool StepOnMarker(int number) {
    const EventClassRow* row = FindEventClass(number);
    return row && row->blocks == 0 && row->trigger == TRIGGER_STEP_ON;
}

// The gate's entry row to take: the deepest entry point above no floor that still holds an armed story marker (the
// walk only ever goes down; a marker known to repeat does not count), the start when the dungeon's markers are not
// listed.
// Whether a placed marker is story the walk is to step on: an armed story event after the prologue (whose scenes are
// over before the gate opens: one left armed, a branch not taken, is never met again) or town scene that does not
// repeat and does not stand on a cell the walk never enters.
bool StoryLeft(const markers::FloorMarkerEntry& m, int dungeon, int floor, const CEventManager& events,
               const DungeonWalker& walker) {
    constexpr int kLastPrologueEvent = 1029, kFirstTownScene = 101, kLastTownScene = 159;
    const bool story = m.number > kLastPrologueEvent || (m.number >= kFirstTownScene && m.number <= kLastTownScene);
    return story && m.number < CEventManager::FLAG_COUNT && events.GetFlag(m.number) == EVENT_FLAG_ARMED &&
           !walker.Repeating(m.number) && StepOnMarker(m.number) && !DungeonWalker::Forbidden(dungeon, floor, m.x, m.y);
}

bool FloorHasStory(int dungeon, int floor, const CEventManager& events, const DungeonWalker& walker) {
    for (const auto list : {markers::FloorMarkerList(dungeon, floor), markers::ExtraMarkerList(dungeon, floor)})
        for (const markers::FloorMarkerEntry& m : list)
            if (StoryLeft(m, dungeon, floor, events, walker)) return true;
    return false;
}

// The dungeon the gate is to take: the highest open one with story left on its floors (the later chapters' scenes
// stand in the first dungeon's row of story markers) that the walk has not left empty-handed, else the highest open
// one.
int StoryDungeon(int open, const CEventManager* events, const DungeonWalker& walker, unsigned fruitless) {
    constexpr int kFloors = 3;
    if (!events) return open;
    for (int dungeon = open; dungeon >= 1; --dungeon)
        for (int floor = 1; floor <= kFloors && !(dungeon < 32 && (fruitless & (1u << dungeon))); ++floor)
            if (FloorHasStory(dungeon, floor, *events, walker)) return dungeon;
    return open;
}

int EntryRow(const CTown& town, const CEventManager* events, const DungeonWalker& walker) {
    constexpr int kFloors = 3;
    const int dungeon = town.menuCursor;
    if (!events || markers::FloorMarkerList(dungeon, 1).empty()) return 0;
    int storyFloor = kFloors;
    for (int floor = kFloors; floor >= 1; --floor)
        if (FloorHasStory(dungeon, floor, *events, walker)) storyFloor = floor;
    int row = 0;
    for (int i = 0; i <= town.entryLast && i < static_cast<int>(std::size(town.entryCodes)); ++i) {
        const int code = town.entryCodes[i];
        const int floor = code < 1000 ? 1 : code % 1000 / 100 + 1;
        if (floor <= storyFloor) row = i;
    }
    return row;
}

// Whether a tree-M node is one the autoplay learns: a spell, or a passive that raises a stat.
bool WantedNode(int skillId) {
    constexpr int kLastSpell = 1500, kFirstStatPassive = 7001, kLastStatPassive = 7050;
    return (skillId > 20 && skillId <= kLastSpell) || (skillId >= kFirstStatPassive && skillId <= kLastStatPassive);
}

// The next tree-M node to learn in the town's menu: the formation slot of its member and the cell as row × 100 +
// column; spells go before passives, higher rows before lower ones. False when no member can learn a wanted node.
bool NextTreeNode(const CParty& party, const CGameSystem& system, int* slot, int* cell) {
    constexpr int kFirstRow = 1, kLastRow = 8, kLastOpenRow = 4;
    const int lastRow = system.skillTreeRowLock == 1 ? kLastOpenRow : kLastRow;
    for (const bool spells : {true, false}) {
        for (int s = 0; s < 12; ++s) {
            const int id = party.formation[s];
            const CCharacter* c = id >= 1 ? party.Character(id) : nullptr;
            if (!c) continue;
            for (int row = kFirstRow; row <= lastRow; ++row) {
                for (int column = 0; column < TREE_COLUMNS; ++column) {
                    const int node = c->treeM[row][column];
                    if (!WantedNode(node) || (node <= 1500) != spells || c->treeMLearned[row][column] != 0) continue;
                    if (c->treeMPoints < SkillCost(node) || party.CanLearnNodeM(id, row, column) <= 0) continue;
                    *slot = s;
                    *cell = row * 100 + column;
                    return true;
                }
            }
        }
    }
    return false;
}

// The formation the base is to set: every joined character, the highest levels in the front row. A member keeps
// its slot while it stays in its row; the others fill the free slots of their row in order of level.
void DesiredFormation(const CParty& party, int out[12]) {
    constexpr int kFront = 4, kSlots = 12;
    std::vector<int> ids;
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
        if (party.joined[id] >= 1 && party.Character(id)) ids.push_back(id);
    auto inFront = [&](int id) {
        const int slot = party.FindFormationSlot(id);
        return slot >= 0 && slot < kFront;
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        const int la = party.Character(a)->level, lb = party.Character(b)->level;
        if (la != lb) return la > lb;
        return inFront(a) && !inFront(b);
    });
    if (ids.size() > static_cast<size_t>(kSlots)) ids.resize(kSlots);
    std::fill(out, out + kSlots, 0);
    for (int row = 0; row < 2; ++row) {
        const size_t first = row == 0 ? 0 : kFront;
        const size_t last = std::min(ids.size(), static_cast<size_t>(row == 0 ? kFront : kSlots));
        const int lowSlot = row == 0 ? 0 : kFront, highSlot = row == 0 ? kFront : kSlots;
        std::vector<int> rest;
        for (size_t i = first; i < last; ++i) {
            const int slot = party.FindFormationSlot(ids[i]);
            if (slot >= lowSlot && slot < highSlot)
                out[slot] = ids[i];
            else
                rest.push_back(ids[i]);
        }
        size_t next = 0;
        for (int slot = lowSlot; slot < highSlot && next < rest.size(); ++slot)
            if (out[slot] == 0) out[slot] = rest[next++];
    }
}

// The first formation slot that differs from the wanted formation, -1 when it is set.
int FirstFormationDifference(const CParty& party) {
    int wanted[12];
    DesiredFormation(party, wanted);
    for (int slot = 0; slot < 12; ++slot)
        if (party.formation[slot] != wanted[slot]) return slot;
    return -1;
}

// The cheapest boost step the money pays for among the front row's members (character id and stat row), false when
// none is affordable.
bool CheapestBoost(const CParty& party, int* id, int* row) {
    int64_t best = -1;
    for (int slot = 0; slot < 4; ++slot) {
        const CCharacter* c = party.Character(party.formation[slot]);
        if (party.formation[slot] < 1 || !c) continue;
        for (int r = 0; r < 6; ++r) {
            const int64_t price = party.GetBoostCost(c->boosts[r], c->boostCostRate);
            if (price > party.money || (best >= 0 && price >= best)) continue;
            best = price;
            *id = party.formation[slot];
            *row = r;
        }
    }
    return best >= 0;
}

// The first recruit of the base's list that the held items pay for, 0 when none (or before the list opens).
int AffordableRecruit(const CParty& party, const CEventManager* events) {
    if (!events || events->GetFlag(TOWN_RECRUIT_FLAG) < EVENT_FLAG_DONE) return 0;
    for (const int id : TOWN_RECRUIT_ORDER)
        if (party.joined[id] == 0 && party.CanPayRecruitCost(id) == 1) return id;
    return 0;
}

// The first achievement milestone the archive pays now, -1 when none.
int ClaimableMilestone(const CParty& party) {
    constexpr int kMilestones = 20, kAchievementsEach = 5;
    const int unlocked = party.CountAchievements();
    for (int i = 0; i < kMilestones; ++i)
        if (party.milestoneClaimed[i] == 0 && unlocked >= kAchievementsEach * (i + 1)) return i;
    return -1;
}

// Achievements pay the archive's rewards, one of them the item a recruit the story needs asks for. The escape
// achievement is one the party can always earn, and only while random battles happen (the third dungeon's story
// stops them): once the first chapter is over the party escapes from random battles until it holds (when it is not
// grinding).
bool EscapeWanted(const app::World& world, const CBattle& battle) {
    constexpr int kEscapeAchievement = 86, kEscapesNeeded = 8, kFirstChapterFlag = 1030;
    if (battle.battleId != 0 || !world.party || !world.eventManager) return false;
    const CParty& party = *world.party;
    return party.achievements[kEscapeAchievement] == ACHIEVEMENT_LOCKED && party.escapes < kEscapesNeeded &&
           world.eventManager->GetFlag(kFirstChapterFlag) >= EVENT_FLAG_DONE;
}

// The button that moves a roster cursor (character index, 12 to a row) toward `target`: rows by Down, then Right.
// Moves toward a cursor target: 0 there (OK), 1 Right, 2 Down, 3 Left.
constexpr int kStepOk = 0, kStepRight = 1, kStepDown = 2, kStepLeft = 3;

// Within a row of `width` entries that wraps: Right or Left, whichever is the shorter way.
int RowStep(int column, int target, int width) {
    if (column == target) return kStepOk;
    return (target - column + width) % width <= width / 2 ? kStepRight : kStepLeft;
}

int RosterStep(int cursor, int target) {
    if (cursor / 12 != target / 12) return kStepDown;
    return RowStep(cursor % 12, target % 12, 12);
}

// The same for a formation cursor: Down switches between the front row and the reserve, Right walks within a row.
int FormationStep(int cursor, int target) {
    if ((cursor < 4) != (target < 4)) return kStepDown;
    return target < 4 ? RowStep(cursor, target, 4) : RowStep(cursor - 4, target - 4, 8);
}

// The buttons that walk toward a facing under the dungeon's control mode.
void HoldFacing(int mode, int facing, uint8_t keys[256]) {
    const char* first = nullptr;
    const char* second = nullptr;
    switch (mode) {
    case CONTROL_ROTATED:
        first = facing == FACING_UP ? "right" : facing == FACING_RIGHT ? "down" : facing == FACING_DOWN ? "left" : "up";
        break;
    case CONTROL_DIAGONAL:
        first = facing == FACING_UP || facing == FACING_LEFT ? "up" : "down";
        second = facing == FACING_UP || facing == FACING_RIGHT ? "right" : "left";
        break;
    default:
        first = facing == FACING_UP ? "up" : facing == FACING_RIGHT ? "right" : facing == FACING_DOWN ? "down" : "left";
        break;
    }
    for (const char* name : {first, second}) {
        if (!name) continue;
        const int code = InputScript::KeyCode(name);
        if (code >= 0 && code < 256) keys[code] = 1;
    }
}

} // namespace

void Autoplay::Decide(const app::World& world, uint8_t keys[256]) {
    const CGameSystem& system = *world.system;
    const bool eventRunning = world.eventManager && world.eventManager->current;
    const int eventNow = eventRunning ? world.eventManager->current->number : 0;
    // An event that ended in the dungeon without a lost battle and left its flag armed repeats (a barrier); one whose
    // battle was lost is tried again later.
    if (runningEvent_ != 0 && eventNow != runningEvent_ && world.eventManager && system.scene == SCENE_DUNGEON &&
        eventLosses_ == lossesAtEventStart_)
        walker_.EventEnded(runningEvent_, *world.eventManager);
    // A scene that finished may have armed story where the walk found none.
    if (runningEvent_ != 0 && eventNow != runningEvent_ && world.eventManager &&
        world.eventManager->GetFlag(runningEvent_) >= EVENT_FLAG_DONE)
        fruitlessDungeons_ = 0;
    if (eventNow != runningEvent_) lossesAtEventStart_ = eventLosses_;
    runningEvent_ = eventNow;
    TrackDueScenes(world);
    if (system.scene == SCENE_DUNGEON && !eventRunning && world.dungeon && world.dungeon->state == DUNGEON_IDLE &&
        !returnWanted_) {
        // Walking is held, not pressed: the next step starts on the frame the last one ends.
        const int facing = walker_.NextFacing(*world.dungeon, world.eventManager.get(), Grinding(world));
        if (facing != 0) HoldFacing(system.dungeonControlMode, facing, keys);
        return;
    }
    if (pressedLast_) {
        pressedLast_ = false;
        return;
    }
    const char* name = nullptr;
    switch (Choose(world)) {
    case Button::Up:
        name = "up";
        break;
    case Button::Down:
        name = "down";
        break;
    case Button::Right:
        name = "right";
        break;
    case Button::Left:
        name = "left";
        break;
    case Button::Ok:
        name = "ok";
        break;
    case Button::Cancel:
        name = "cancel";
        break;
    case Button::None:
        break;
    }
    if (!name) return;
    const int code = InputScript::KeyCode(name);
    if (code >= 0 && code < 256) keys[code] = 1;
    pressedLast_ = true;
}

// After a lost event battle the party first wins a number of random battles (more after every loss) before it walks
// into a story marker again; the training between the trips turns their exp into levels.
bool Autoplay::Grinding(const app::World& world) const {
    constexpr int kGrindPerLoss = 4;
    constexpr int kGrindCap = 24;
    if (eventLosses_ == 0 || !world.dungeon || !world.battle || !world.dungeon->EncountersAllowed()) return false;
    // The wins are counted here: the battle's own streak starts again on every return to the town.
    return grindWins_ < std::min(kGrindPerLoss * eventLosses_, kGrindCap);
}

void Autoplay::TrackDueScenes(const app::World& world) {
    if (!world.eventManager) return;
    const CEventManager& events = *world.eventManager;
    const int scene = world.system->scene;
    // A walk that meets neither a story scene nor a battle for long has nothing left to find here: the town's
    // chores (and the achievements its hub unlocks) may open the way on.
    constexpr int kQuietFrames = 100000, kFirstStoryNumber = 100;
    const bool story = events.current && events.current->number >= kFirstStoryNumber;
    quietFrames_ = scene == SCENE_DUNGEON && !story ? std::min(quietFrames_ + 1, kQuietFrames) : 0;
    if (scene != SCENE_TOWN) visitedPlaces_ = 0;
    if (scene == SCENE_DUNGEON) {
        townChores_ = 0;
        chorePresses_ = treeNodesLearned_ = 0;
    }
    if (scene == SCENE_TOWN) staminaReturnRefused_ = staminaReturn_ = false;
    if (scene == SCENE_TOWN || !dueSeen_ || resnapshot_) {
        resnapshot_ = false;
        for (int place = 0; place < TOWN_FACILITY_COUNT; ++place)
            dueAtTown_[place] = events.DueTownEvent(place);
        dueSeen_ = true;
        returnWanted_ = false;
        return;
    }
    if (scene != SCENE_DUNGEON || returnWanted_ || events.current) return;
    if (quietFrames_ >= kQuietFrames) {
        returnWanted_ = true;
        quietFrames_ = 0;
        // Its story is out of the walk's reach: the gate takes other dungeons until a scene finishes somewhere.
        if (world.dungeon && world.dungeon->dungeonNo >= 1 && world.dungeon->dungeonNo < 32)
            fruitlessDungeons_ |= 1u << world.dungeon->dungeonNo;
        return;
    }
    for (int place = 0; place < TOWN_FACILITY_COUNT; ++place) {
        const int due = events.DueTownEvent(place);
        if (due != 0 && due != dueAtTown_[place]) returnWanted_ = true;
    }
    // A tired front row goes back to rest before its members drop out of the formation.
    if (!staminaReturnRefused_ && world.party && FrontRowTired(*world.party)) {
        returnWanted_ = true;
        staminaReturn_ = true;
    }
}

// The bar's return entry when the party is to go back to the town (given up when the game does not offer it),
// the question's first answer; any other screen, or the bar without a return wanted, is left.
Autoplay::Button Autoplay::ChooseInMenu(const CMenu& menu, const CGameSystem& system, const app::World& world) {
    constexpr int kReturnEntry = MENU_RETURN - 1;
    if (menu.origin == MENU_FROM_TOWN) return ChooseInTownMenu(menu, system, world);
    if (menu.screen == MENU_RETURN) {
        if (menu.returnConfirmed != 0) return Button::None;
        if (!returnWanted_) return Button::Cancel;
        return system.choiceCursor != 0 ? Button::Up : Button::Ok;
    }
    if (menu.screen != MENU_BAR || !returnWanted_) return Button::Cancel;
    if (!menu.IsBarEntryOffered(kReturnEntry)) {
        // The scenes due now wait for the next return.
        returnWanted_ = false;
        if (staminaReturn_) staminaReturnRefused_ = true;
        resnapshot_ = true;
        return Button::Cancel;
    }
    if (menu.barCursor == kReturnEntry) return Button::Ok;
    return menu.barCursor < kReturnEntry ? Button::Down : Button::Up;
}

Autoplay::Button Autoplay::Choose(const app::World& world) {
    const CGameSystem& system = *world.system;
    if (system.scene == SCENE_TITLE && world.title) return ChooseInTitle(*world.title, system);
    if (world.eventManager && world.eventManager->current && system.scene != SCENE_BATTLE &&
        system.scene != SCENE_TOWN_BATTLE) {
        // A choice goes to its first entry before it is confirmed. A cursor that Up leaves where it was belongs to no
        // open menu: it is not pressed again until the cursor moves.
        const CEvent& event = *world.eventManager->current;
        // An event whose step has not moved for a while though OK was pressed waits for Cancel (a list it opened).
        if (event.number != stallEvent_ || event.step != stallStep_) {
            stallEvent_ = event.number;
            stallStep_ = event.step;
            stallFrames_ = 0;
        }
        stallFrames_ += 2;
        if (stallFrames_ > kEventPatience) {
            stallFrames_ = 0;
            return Button::Cancel;
        }
        // The sealed chest is taken home (its first entry only shows the contents, which waits for Cancel).
        if (event.number == kSealedChestEvent && event.step == kSealedChestChoiceStep) {
            if (system.choiceCursor < kSealedChestTakeHome) return Button::Down;
            if (system.choiceCursor > kSealedChestTakeHome) return Button::Up;
            return Button::Ok;
        }
        if (system.choiceCursor == 0) choiceUpAt_ = -1;
        if (system.choiceCursor != 0 && system.choiceCursor != choiceUpAt_) {
            choiceUpAt_ = system.choiceCursor;
            return Button::Up;
        }
        return Button::Ok;
    }
    if (system.scene == SCENE_DUNGEON && world.dungeon) {
        switch (world.dungeon->state) {
        case DUNGEON_MAP_VIEW:
            return Button::Cancel;
        case DUNGEON_IDLE:
            // Cancel opens the menu, whose return takes the party to the town.
            return returnWanted_ ? Button::Cancel : Button::None;
        case DUNGEON_STEPPING:
            return Button::None;
        default:
            return Button::Ok;
        }
    }
    if (system.scene == SCENE_TOWN && world.town) return ChooseInTown(*world.town, system, world);
    if (system.scene == SCENE_MENU && world.menu) return ChooseInMenu(*world.menu, system, world);
    if (system.scene != SCENE_BATTLE && system.scene != SCENE_TOWN_BATTLE) return Button::None;
    const CBattle& battle = *world.battle;
    if (battle.state != BATTLE_COMMAND) turnActor_ = -1;
    if (battle.state != BATTLE_GAME_OVER) {
        defeatCounted_ = false;
    } else if (!defeatCounted_ && battle.battleId != 0) {
        defeatCounted_ = true;
        eventLosses_ = std::min(eventLosses_ + 1, 1000);
        grindWins_ = 0;
    }
    if (battle.state != BATTLE_VICTORY) {
        victoryCounted_ = false;
    } else if (!victoryCounted_ && battle.battleId == 0) {
        victoryCounted_ = true;
        grindWins_ = std::min(grindWins_ + 1, 1000);
    }

    switch (battle.state) {
    case BATTLE_ACTION:
        return battle.giveUpStep != 0 ? Button::Cancel : Button::Ok;
    case BATTLE_GAME_OVER:
        // A lost event battle is left for the town when the game allows it, else retried.
        if (battle.menuCursor == GAME_OVER_MENU && LeaveAllowed(world, battle.battleId))
            return battle.listCursor != GAME_OVER_LEAVE ? Button::Down : Button::Ok;
        return Button::Ok;
    case BATTLE_KNOCKOUT:
    case BATTLE_VICTORY:
        return Button::Ok;
    case BATTLE_COMMAND:
        break;
    default:
        return Button::None;
    }

    if (battle.actorSlot != turnActor_) {
        turnActor_ = battle.actorSlot;
        turnFrames_ = 0;
        spellsRefused_ = triedSpells_ = false;
        targetTries_ = aimTries_ = 0;
    }
    turnFrames_ += 2;
    if (turnFrames_ > kTurnPatience) spellsRefused_ = true;
    if (battle.giveUpStep != 0) return Button::Cancel;

    switch (battle.commandMode) {
    case COMMAND_BAR: {
        // Entry 0 was confirmed last time and the bar is still open: the list was refused.
        if (triedSpells_) spellsRefused_ = true;
        // With no enemy to aim at the plain attack is not usable either: defend ends the turn.
        const int wanted = !Grinding(world) && EscapeWanted(world, battle) ? COMMAND_ENTRY_ESCAPE
                           : !spellsRefused_                               ? COMMAND_ENTRY_SPELLS
                           : AnyEnemy(battle)                              ? COMMAND_ENTRY_ATTACK
                                                                           : COMMAND_ENTRY_DEFEND;
        if (battle.menuCursor != wanted) return Button::Down;
        if (battle.okArmed != 1) return Button::None;
        triedSpells_ = wanted == COMMAND_ENTRY_SPELLS;
        targetTries_ = aimTries_ = 0;
        return Button::Ok;
    }
    case COMMAND_SPELL_LIST: {
        triedSpells_ = false;
        // With a front-row member badly hurt, the strongest usable heal; else the strongest usable strike by the
        // table's powers and damage ratio; without one, the usable entry nearest the end (a character's own spells
        // come after the common commands).
        constexpr int kHurtPercent = 45;
        const int last = std::clamp(battle.spellListLast, -1, SPELL_LIST_SIZE - 1);
        const bool healing = FrontRowHurt(battle, kHurtPercent);
        int first = -1, heal = -1;
        int64_t best = 0, bestHeal = 0;
        for (int i = last; i >= 0; --i) {
            if (battle.spellList[i].usability != USABILITY_USABLE) continue;
            if (first < 0) first = i;
            const int64_t strength = ExpectedDamage(world, battle, battle.spellList[i].spellId);
            if (strength > best) {
                best = strength;
                first = i;
            }
            const int64_t mend = healing ? HealStrength(world, battle.spellList[i].spellId) : 0;
            if (mend > bestHeal) {
                bestHeal = mend;
                heal = i;
            }
        }
        if (heal >= 0) first = heal;
        if (first < 0 || spellsRefused_) {
            spellsRefused_ = true;
            return Button::Cancel;
        }
        if (battle.listCursor < first) return Button::Down;
        if (battle.listCursor > first) return Button::Up;
        targetTries_ = aimTries_ = 0;
        return Button::Ok;
    }
    case COMMAND_SPELL_TARGET:
        if (AimElsewhere(battle) && ++aimTries_ <= kAimPatience) return Button::Right;
        if (Occupied(battle, battle.targetCursor)) return Button::Ok;
        if (++targetTries_ > kTargetPatience) {
            spellsRefused_ = true;
            return Button::Cancel;
        }
        return Button::Right;
    case COMMAND_ATTACK_TARGET:
        if (!AnyEnemy(battle)) return Button::Cancel;
        if (AimElsewhere(battle) && ++aimTries_ <= kAimPatience) return Button::Right;
        return Occupied(battle, battle.targetCursor) ? Button::Ok : Button::Right;
    default:
        return Button::Cancel;
    }
}

// A facility whose scene is due, the training's "level up all" while stored exp pays for a level, then the hub's gate,
// the highest open dungeon the gate lets the party into, its first entry point; an announcement is closed and any other
// facility left.
Autoplay::Button Autoplay::ChooseInTown(const CTown& town, const CGameSystem& system, const app::World& world) {
    constexpr int kTrainingDestination = FACILITY_TRAINING - 1;
    constexpr int kGateDestination = FACILITY_GATE - 1;
    constexpr int kAnnouncing = 1000;
    constexpr int kAnnouncementClosable = 180;
    constexpr int kGateDungeons = 0;
    constexpr int kGateEntries = 10;
    constexpr int kTrainMenu = 0, kTrainLevelAll = 20, kLevelAllEntry = 1, kLevelAllClosable = 20;
    switch (town.facility) {
    case FACILITY_HUB: {
        if (town.hubState == kAnnouncing) return town.stageTimer >= kAnnouncementClosable ? Button::Ok : Button::None;
        // The first two frames of an arrival take no input.
        if (town.hubState != 0 || system.frameCounter <= 2) return Button::None;
        // A facility whose scene is due (once per visit of the town), else the training when it pays, the base while
        // the formation leaves a joined character out, the enhancement while the money buys a boost, else the gate.
        int wanted = kGateDestination;
        int boostId = 0, boostRow = 0;
        if (world.party && !(townChores_ & kChoreEnhance) && CheapestBoost(*world.party, &boostId, &boostRow))
            wanted = FACILITY_ENHANCE - 1;
        if (world.party && !(townChores_ & kChoreBase) &&
            (FirstFormationDifference(*world.party) >= 0 ||
             AffordableRecruit(*world.party, world.eventManager.get()) != 0))
            wanted = FACILITY_BASE - 1;
        // The archive's milestone rewards come first: one of them pays a recruit.
        if (world.party && !(townChores_ & kChoreArchive) && ClaimableMilestone(*world.party) >= 0)
            wanted = FACILITY_ARCHIVE - 1;
        if (TrainingPays(world)) wanted = kTrainingDestination;
        // The skill trees are learned through the menu, which Cancel opens from the hub.
        int treeSlot = 0, treeCell = 0;
        const bool treesWanted =
            !(townChores_ & kChoreSkills) && world.party && NextTreeNode(*world.party, system, &treeSlot, &treeCell);
        for (int place = FACILITY_GATE - 1; place >= FACILITY_TRAINING; --place)
            if (world.eventManager && world.eventManager->DueTownEvent(place) != 0 && !(visitedPlaces_ & (1u << place)))
                wanted = place - 1;
        // The menu opens once the hub has settled after an arrival (it may still announce achievements).
        constexpr int kMenuSettle = 60;
        if (treesWanted && (wanted == kGateDestination || wanted == FACILITY_ENHANCE - 1)) {
            bool sceneDue = false;
            for (int place = FACILITY_TRAINING; place < FACILITY_GATE; ++place)
                if (world.eventManager && world.eventManager->DueTownEvent(place) != 0 &&
                    !(visitedPlaces_ & (1u << place)))
                    sceneDue = true;
            if (!sceneDue) return system.frameCounter > kMenuSettle ? Button::Cancel : Button::None;
        }
        if (town.hubCursor == wanted) {
            visitedPlaces_ |= 1u << (wanted + 1);
            chorePresses_ = 0;
            return Button::Ok;
        }
        // The hub's list wraps: go the shorter way round.
        const int down = (wanted - town.hubCursor + HUB_DESTINATION_COUNT) % HUB_DESTINATION_COUNT;
        return down <= HUB_DESTINATION_COUNT / 2 ? Button::Down : Button::Up;
    }
    case FACILITY_TRAINING:
        if (town.trainingState == kTrainLevelAll)
            return system.frameCounter > kLevelAllClosable ? Button::Ok : Button::None;
        if (town.trainingState != kTrainMenu) return Button::Cancel;
        // The menu's first frames may start a due scene: no input before they have passed.
        if (system.frameCounter <= 2) return Button::None;
        if (!TrainingPays(world)) return Button::Cancel;
        if (town.menuCursor == kLevelAllEntry) return Button::Ok;
        return town.menuCursor > kLevelAllEntry ? Button::Up : Button::Down;
    case FACILITY_BASE:
        return ChooseInBase(town, system, world);
    case FACILITY_ENHANCE:
        return ChooseInEnhancement(town, system, world);
    case FACILITY_ARCHIVE:
        return ChooseInArchive(town, system, world);
    case FACILITY_GATE: {
        if (town.gateState == kGateEntries) {
            gateOkAt_ = -1;
            const int row = EntryRow(town, world.eventManager.get(), walker_);
            if (town.rowCursor == row) return Button::Ok;
            return town.rowCursor < row ? Button::Down : Button::Up;
        }
        if (town.gateState != kGateDungeons || system.frameCounter <= 1) return Button::None;
        // A confirmed row that left the gate on its list has no entry point: aim below it.
        if (gateOkAt_ >= 1 && town.menuCursor == gateOkAt_) gateRefusedAt_ = std::min(gateRefusedAt_, gateOkAt_);
        gateOkAt_ = -1;
        const int open = std::min(town.CountOpenDungeons(), gateRefusedAt_ - 1);
        const int target = std::max(1, StoryDungeon(open, world.eventManager.get(), walker_, fruitlessDungeons_));
        if (town.menuCursor == target) {
            gateOkAt_ = target;
            return Button::Ok;
        }
        return town.menuCursor == 0 || town.menuCursor > target ? Button::Up : Button::Down;
    }
    default:
        // A facility's first frames may start its due scene: it is left only after them.
        return system.frameCounter <= 2 ? Button::None : Button::Cancel;
    }
}

// The town's menu learns the skill-tree nodes of NextTreeNode one by one, then closes.
Autoplay::Button Autoplay::ChooseInTownMenu(const CMenu& menu, const CGameSystem& system, const app::World& world) {
    constexpr int kSkillsEntry = MENU_SKILLS - 1;
    constexpr int kMemberChoice = 0, kTree = 10;
    constexpr int kPressLimit = 3000;
    int slot = 0, cell = 0;
    // A few nodes a visit: the trees of a large roster are learned over the visits rather than in one.
    constexpr int kNodesPerVisit = 4;
    const bool more = world.party && !(townChores_ & kChoreSkills) && ++chorePresses_ <= kPressLimit &&
                      treeNodesLearned_ < kNodesPerVisit && NextTreeNode(*world.party, system, &slot, &cell);
    if (!more) {
        townChores_ |= kChoreSkills;
        return Button::Cancel;
    }
    if (menu.screen == MENU_BAR) {
        if (menu.barCursor == kSkillsEntry) return Button::Ok;
        return menu.barCursor < kSkillsEntry ? Button::Down : Button::Up;
    }
    if (menu.screen != MENU_SKILLS) return Button::Cancel;
    if (menu.skillState == kMemberChoice) {
        return Step(FormationStep(menu.slotCursor, slot));
    }
    if (menu.skillState != kTree) return Button::None;
    if (menu.slotCursor != slot || menu.skillTreeTab != 0) return Button::Cancel;
    const int row = menu.skillCursor / 100, column = menu.skillCursor % 100;
    // The tab row above the tree is left by OK, which moves to the first row.
    if (row == 0) return Button::Ok;
    if (row != cell / 100) return row < cell / 100 ? Button::Down : Button::Up;
    if (column != cell % 100) return Step(RowStep(column, cell % 100, TREE_COLUMNS));
    // The node is learned on this OK.
    ++treeNodesLearned_;
    return Button::Ok;
}

Autoplay::Button Autoplay::Step(int step) {
    switch (step) {
    case kStepOk:
        return Button::Ok;
    case kStepRight:
        return Button::Right;
    case kStepLeft:
        return Button::Left;
    default:
        return Button::Down;
    }
}

// The base's formation: each slot that differs from the wanted formation gets its character through the roster
// picker; once the formation is set (or after too many presses) the base is left.
Autoplay::Button Autoplay::ChooseInBase(const CTown& town, const CGameSystem& system, const app::World& world) {
    constexpr int kMenu = 0, kFormation = 10, kPicker = 11, kFormationEntry = 0;
    constexpr int kRecruits = 70, kRecruitQuestion = 71, kRecruitFlash = 72, kIntroduction = 73, kRecruitEntry = 6;
    // The introduction can be skipped once it has shown this long; its timer then jumps past kIntroSkipped.
    constexpr int kIntroReadAt = 60, kIntroSkipped = 10000;
    constexpr int kPressLimit = 400;
    if (!world.party) return Button::Cancel;
    const CParty& party = *world.party;
    if (town.baseState == kMenu && system.frameCounter <= 2) return Button::None;
    if (town.baseState == kRecruitFlash) return Button::None;
    if (town.baseState == kIntroduction)
        return system.choiceTimer >= kIntroReadAt && system.choiceTimer < kIntroSkipped ? Button::Ok : Button::None;
    // Recruits first: the formation then takes them in.
    const int recruit = AffordableRecruit(party, world.eventManager.get());
    if (recruit != 0 && chorePresses_ < kPressLimit) {
        ++chorePresses_;
        switch (town.baseState) {
        case kMenu:
            if (town.menuCursor != kRecruitEntry) return town.menuCursor < kRecruitEntry ? Button::Down : Button::Up;
            return Button::Ok;
        case kRecruits: {
            const int* entry = std::find(std::begin(town.recruitList), std::end(town.recruitList), recruit);
            const int row = static_cast<int>(entry - std::begin(town.recruitList));
            if (entry == std::end(town.recruitList)) return Button::Cancel;
            if (town.rosterCursor != row) return town.rosterCursor < row ? Button::Down : Button::Up;
            return Button::Ok;
        }
        case kRecruitQuestion:
            return system.choiceCursor != 0 ? Button::Up : Button::Ok;
        default:
            return Button::Cancel;
        }
    }
    const int slot = FirstFormationDifference(party);
    if (slot < 0 || ++chorePresses_ > kPressLimit) {
        townChores_ |= kChoreBase;
        return town.baseState == kMenu || town.baseState == kFormation || town.baseState == kPicker ||
                       town.baseState == kRecruits || town.baseState == kRecruitQuestion
                   ? Button::Cancel
                   : Button::Ok;
    }
    switch (town.baseState) {
    case kMenu:
        if (town.menuCursor != kFormationEntry) return Button::Up;
        return Button::Ok;
    case kFormation:
        return Step(FormationStep(town.rosterCursor, slot));
    case kPicker: {
        int wanted[12];
        DesiredFormation(party, wanted);
        // An empty wanted slot is cleared by picking its present occupant again.
        const int id = wanted[slot] != 0 ? wanted[slot] : party.formation[slot];
        return Step(RosterStep(town.rowCursor, id - 1));
    }
    default:
        return Button::Cancel;
    }
}

// The archive pays every achievement milestone reached, one after the other, then is left.
Autoplay::Button Autoplay::ChooseInArchive(const CTown& town, const CGameSystem& system, const app::World& world) {
    constexpr int kMenu = 0, kLeaving = 2, kRewardList = 50, kRewardClaim = 51, kRewardsEntry = 4;
    // The claim's notice takes a key only after this many frames.
    constexpr int kClaimReady = 60;
    constexpr int kPressLimit = 400;
    if (town.archiveState == kLeaving || (town.archiveState == kMenu && system.frameCounter <= 2)) return Button::None;
    if (town.archiveState == kRewardClaim) return town.subTimer2 >= kClaimReady ? Button::Ok : Button::None;
    const int row = world.party && !(townChores_ & kChoreArchive) && ++chorePresses_ <= kPressLimit
                        ? ClaimableMilestone(*world.party)
                        : -1;
    if (row < 0) townChores_ |= kChoreArchive;
    switch (town.archiveState) {
    case kMenu:
        if (row < 0) return Button::Cancel;
        if (town.menuCursor != kRewardsEntry) return town.menuCursor < kRewardsEntry ? Button::Down : Button::Up;
        return Button::Ok;
    case kRewardList:
        if (row < 0) return Button::Cancel;
        if (town.rowCursor != row) return town.rowCursor < row ? Button::Down : Button::Up;
        return Button::Ok;
    default:
        return Button::Cancel;
    }
}

// The enhancement buys the cheapest boost step of a front-row member while the money pays for one.
Autoplay::Button Autoplay::ChooseInEnhancement(const CTown& town, const CGameSystem& system, const app::World& world) {
    constexpr int kMenu = 0, kPick = 10, kBuy = 11;
    constexpr int kPressLimit = 2000;
    if (!world.party) return Button::Cancel;
    if (town.enhanceState == kMenu && system.frameCounter <= 2) return Button::None;
    int id = 0, row = 0;
    if (!CheapestBoost(*world.party, &id, &row) || ++chorePresses_ > kPressLimit) {
        townChores_ |= kChoreEnhance;
        return Button::Cancel;
    }
    switch (town.enhanceState) {
    case kMenu:
        return town.menuCursor != 0 ? Button::Up : Button::Ok;
    case kPick:
        return Step(RosterStep(town.rosterCursor, id - 1));
    case kBuy:
        if (town.rosterCursor != id - 1) return Button::Cancel;
        if (town.enhanceCursor != row) return Button::Down;
        return Button::Ok;
    default:
        return Button::Cancel;
    }
}

// The load list reads the six slot headers when it opens: it goes to slot 6 when used, else to the lowest used slot;
// with none used it is left again and the menu starts a new game. Options and help are left, the rest waits.
Autoplay::Button Autoplay::ChooseInTitle(const CTitle& title, const CGameSystem& system) {
    constexpr int kNewGameEntry = 1;
    constexpr int kLoadEntry = 2;
    switch (title.state) {
    case TITLE_INTRO:
        return Button::Ok;
    case TITLE_MENU: {
        const int wanted = noSavedGame_ ? kNewGameEntry : kLoadEntry;
        if (title.menuCursor == wanted) return Button::Ok;
        return title.menuCursor > wanted ? Button::Up : Button::Down;
    }
    case TITLE_LOAD_LIST: {
        int target = 0;
        for (int slot = CGameSystem::SAVE_SLOT_COUNT; slot >= 1; --slot)
            if (system.slotSummaries[slot].used != 0) target = slot;
        if (system.slotSummaries[CGameSystem::AUTOSAVE_SLOT].used != 0) target = CGameSystem::AUTOSAVE_SLOT;
        if (target == 0) {
            noSavedGame_ = true;
            return Button::Cancel;
        }
        if (title.selectedSlot == target) return Button::Ok;
        // The list wraps: go the shorter way round.
        const int down = (target - title.selectedSlot + CGameSystem::SAVE_SLOT_COUNT) % CGameSystem::SAVE_SLOT_COUNT;
        return down <= CGameSystem::SAVE_SLOT_COUNT / 2 ? Button::Down : Button::Up;
    }
    case TITLE_OPTIONS:
    case TITLE_HELP:
        return Button::Cancel;
    default:
        return Button::None;
    }
}

} // namespace headless
