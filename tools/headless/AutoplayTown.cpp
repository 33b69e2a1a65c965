// The autoplay in the town: the facility, entry and cursor move a player takes there (due scenes, training, recruits,
// formation, skill trees, boosts, the archive, the gate) and the dungeon and entry the gate leads to.
#include "tools/headless/Autoplay.h"

#include "app/World.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/FloorMarkerLists.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "system/CGameSystem.h"
#include "tools/headless/StrikeEstimate.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

namespace headless {
namespace {

// Whether the training can level up anyone: stored exp pays for at least one level of a joined character.
bool TrainingPays(const app::World& world) {
    if (!world.party) return false;
    for (int id = 1; id < CHARACTER_COUNT; ++id)
        if (world.party->joined[id] >= 1 && world.party->CountAffordableLevels(id) >= 1) return true;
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
// over before the gate opens: one left armed, a branch not taken, is never met again) or town scene that is neither
// repeating nor put off and does not stand on a cell the walk never enters.
bool StoryLeft(const markers::FloorMarkerEntry& m, int dungeon, int floor, const CEventManager& events,
               const DungeonWalker& walker) {
    constexpr int kLastPrologueEvent = 1029, kFirstTownScene = 101, kLastTownScene = 159;
    const bool story = m.number > kLastPrologueEvent || (m.number >= kFirstTownScene && m.number <= kLastTownScene);
    return story && m.number < CEventManager::FLAG_COUNT && events.GetFlag(m.number) == EVENT_FLAG_ARMED &&
           !walker.Avoided(m.number) && StepOnMarker(m.number) && !DungeonWalker::Forbidden(dungeon, floor, m.x, m.y);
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

// The damage of a character's best strike against an enemy's guard, by its record's stats and the table rows of
// the plain attack and the learned spells its full MP and TP pay for (attack sum less guard, by the damage ratio; 1
// when it cannot get through); whether one of its spells heals goes to *heals.
int64_t BestStrike(const CCharacter& c, const LostBattle& fight, const CSpellData& spells, bool* heals) {
    constexpr int kStats[5] = {STAT_ATK, STAT_MAG, STAT_DEF, STAT_MND, STAT_SPD};
    constexpr int kPlainAttack = 11, kLastSpell = 1500;
    int64_t best = 1;
    *heals = false;
    const auto consider = [&](int spellId) {
        // One its MP or TP could not pay even when full is no strike of its.
        if (!CSpellData::HasRow(spellId) || spells.mpCost[spellId] > c.stats[STAT_MAX_MP] ||
            spells.tpCost[spellId] > c.stats[STAT_MAX_TP])
            return;
        int power[5] = {}, defense[2] = {};
        DecodePowerText(spells.powerText[spellId], power);
        DecodeDefenseText(spells.defenseText[spellId], defense);
        const int64_t sum = PowerSum(power);
        if (sum < 0) *heals = true;
        if (sum <= 0) return;
        int64_t stats[5] = {};
        for (int k = 0; k < 5; ++k)
            stats[k] = c.stats[kStats[k]];
        best = std::max(best, StrikeEstimate(stats, power, fight.def, fight.mnd, defense, spells.damageRatio[spellId]));
    };
    consider(kPlainAttack);
    for (const int id : c.learnedSkills)
        if (id > 0 && id <= kLastSpell) consider(id);
    return best;
}

// The formation the base is to set: every joined character, the highest levels in the front row; before a fight
// already lost, the members whose best strikes do the most damage against its enemy's guard, one who heals kept
// among them. A member keeps its slot while it stays in its row; the others fill the free slots of their row in
// that order.
void DesiredFormation(const CParty& party, const LostBattle* fight, const CSpellData* spells, int out[12]) {
    constexpr int kFront = 4, kSlots = 12;
    std::vector<int> ids;
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
        if (party.joined[id] >= 1 && party.Character(id)) ids.push_back(id);
    auto inFront = [&](int id) {
        const int slot = party.FindFormationSlot(id);
        return slot >= 0 && slot < kFront;
    };
    int64_t strike[CHARACTER_COUNT] = {};
    bool heals[CHARACTER_COUNT] = {};
    if (fight && spells)
        for (const int id : ids)
            if (id < CHARACTER_COUNT) strike[id] = BestStrike(*party.Character(id), *fight, *spells, &heals[id]);
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        if (strike[a] != strike[b]) return strike[a] > strike[b];
        const int la = party.Character(a)->level, lb = party.Character(b)->level;
        if (la != lb) return la > lb;
        return inFront(a) && !inFront(b);
    });
    if (fight && spells && ids.size() > static_cast<size_t>(kFront) &&
        std::none_of(ids.begin(), ids.begin() + kFront, [&](int id) { return heals[id]; })) {
        const auto healer = std::find_if(ids.begin() + kFront, ids.end(), [&](int id) { return heals[id]; });
        if (healer != ids.end()) std::rotate(ids.begin() + kFront - 1, healer, healer + 1);
    }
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
int FirstFormationDifference(const CParty& party, const LostBattle* fight, const CSpellData* spells) {
    int wanted[12];
    DesiredFormation(party, fight, spells, wanted);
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

// The first front-row member (then any joined character) whose main weapon the stock of materials grades up, 0 when
// none.
int GradableWeapon(const CParty& party, const CItemData& items) {
    const auto gradable = [&](int id) {
        const CCharacter* c = id >= 1 && id < CHARACTER_COUNT ? party.Character(id) : nullptr;
        return c && party.joined[id] >= 1 && items.CanGradeUpMainWeapon(id, c->weaponGrade + 1) >= 1;
    };
    for (int slot = 0; slot < 4; ++slot)
        if (gradable(party.formation[slot])) return party.formation[slot];
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
        if (gradable(id)) return id;
    return 0;
}

// The first sub-equipment a front-row member wears that the workshop can upgrade now (by materials or by spare
// copies), 0 when none.
int UpgradableSubEquip(const CParty& party, const CItemData& items) {
    for (int slot = 0; slot < 4; ++slot) {
        const CCharacter* c = party.formation[slot] >= 1 ? party.Character(party.formation[slot]) : nullptr;
        if (!c) continue;
        for (const int id : c->subEquip)
            if (id >= ITEM_SUB_EQUIP_FIRST && id <= ITEM_SUB_EQUIP_LAST && itemSeen[id] != 0 &&
                subEquipLevel[id] < SUB_EQUIP_MAX_LEVEL && items.GetSubEquipUpgradeState(id) != 0)
                return id;
    }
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

} // namespace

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
            (FirstFormationDifference(*world.party, ComingFight(world), world.spellData.get()) >= 0 ||
             AffordableRecruit(*world.party, world.eventManager.get()) != 0))
            wanted = FACILITY_BASE - 1;
        if (world.party && world.itemData && !(townChores_ & kChoreWorkshop) &&
            (GradableWeapon(*world.party, *world.itemData) != 0 ||
             UpgradableSubEquip(*world.party, *world.itemData) != 0))
            wanted = FACILITY_WORKSHOP - 1;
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
    case FACILITY_WORKSHOP:
        return ChooseInWorkshop(town, system, world);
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
    const LostBattle* fight = ComingFight(world);
    const int slot = FirstFormationDifference(party, fight, world.spellData.get());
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
        DesiredFormation(party, fight, world.spellData.get(), wanted);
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

// The workshop grades up every main weapon its materials pay for, then upgrades the front row's sub-equipment while
// materials or spare copies pay for it, and is left (also when an entry is closed: the menu then stays as it is).
Autoplay::Button Autoplay::ChooseInWorkshop(const CTown& town, const CGameSystem& system, const app::World& world) {
    constexpr int kMenu = 0, kLeaving = 2, kGradeRoster = 10, kGradeConfirm = 11, kForging = 12, kUpgradeList = 20,
                  kUpgradeChoice = 21, kUpgrading = 22;
    constexpr int kGradeEntry = 0, kUpgradeEntry = 1, kPageCells = 20;
    constexpr int kPressLimit = 400, kMenuTries = 4;
    if (town.workshopState == kLeaving || town.workshopState == kForging || town.workshopState == kUpgrading ||
        (town.workshopState == kMenu && system.frameCounter <= 2))
        return Button::None;
    const bool open =
        world.party && world.itemData && !(townChores_ & kChoreWorkshop) && ++chorePresses_ <= kPressLimit;
    const int weapon = open ? GradableWeapon(*world.party, *world.itemData) : 0;
    const int sub = open ? UpgradableSubEquip(*world.party, *world.itemData) : 0;
    if (weapon == 0 && sub == 0) townChores_ |= kChoreWorkshop;
    switch (town.workshopState) {
    case kMenu: {
        if (weapon == 0 && sub == 0) return Button::Cancel;
        const int entry = weapon != 0 ? kGradeEntry : kUpgradeEntry;
        if (town.menuCursor != entry) return town.menuCursor < entry ? Button::Down : Button::Up;
        // A refused entry leaves the menu as it was: the chores are given up after a few tries.
        if (++workshopTries_ > kMenuTries) townChores_ |= kChoreWorkshop;
        return Button::Ok;
    }
    case kGradeRoster:
        if (weapon == 0) return Button::Cancel;
        return Step(RosterStep(town.rosterCursor, weapon - 1));
    case kGradeConfirm:
        if (weapon == 0 || town.rosterCursor != weapon - 1) return Button::Cancel;
        return system.choiceCursor != 0 ? Button::Up : Button::Ok;
    case kUpgradeList: {
        if (sub == 0) return Button::Cancel;
        // Pages of two columns: Right on the right column turns the page; Down moves a row.
        const int page = (sub - 1) / kPageCells, cell = (sub - 1) % kPageCells;
        if (town.rowPage != page) return Button::Right;
        if (town.rowCursor / 2 != cell / 2) return Button::Down;
        if (town.rowCursor != cell) return cell % 2 != 0 ? Button::Right : Button::Left;
        return Button::Ok;
    }
    case kUpgradeChoice: {
        if (sub == 0) return Button::Cancel;
        const int wanted = (world.itemData->GetSubEquipUpgradeState(sub) & UPGRADE_BY_MATERIALS) != 0 ? 0 : 1;
        if (system.choiceCursor != wanted) return system.choiceCursor < wanted ? Button::Down : Button::Up;
        return Button::Ok;
    }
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

} // namespace headless
