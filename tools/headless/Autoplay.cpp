#include "tools/headless/Autoplay.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "spells/SpellRegistry.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "title/CTitle.h"
#include "tools/headless/InputScript.h"
#include "tools/headless/StrikeEstimate.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <tuple>
#include <vector>

namespace headless {
namespace {

// The bounds of a percent stat modifier.
constexpr int64_t kModifierLow = -50, kModifierHigh = 100;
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
    const int64_t sum = PowerSum(power);
    return sum > 0 ? MulSaturate64(sum, world.spellData->damageRatio[spellId]) : 0;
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
    int64_t stats[5] = {};
    for (int k = 0; k < 5; ++k)
        stats[k] = actor->stats[kStats[k]];
    const int64_t hit = std::max<int64_t>(StrikeEstimate(stats, power, enemy.stats[STAT_DEF], enemy.stats[STAT_MND],
                                                         defense, world.spellData->damageRatio[spellId]),
                                          1);
    int64_t reached = 1;
    const int range = world.spellData->range[spellId];
    if (range == kRangeRow || range == kRangeAllFoes) {
        int enemies = 0;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            if (battle.units[slot] && battle.units[slot]->hp > 0) ++enemies;
        reached = range == kRangeAllFoes ? enemies : std::min(enemies, 3);
    }
    return MulSaturate64(hit, std::max<int64_t>(reached, 1));
}

// How much a spell heals by its table row (its powers are negative), 0 for any other spell.
int64_t HealStrength(const app::World& world, int spellId) {
    if (!world.spellData || !CSpellData::HasRow(spellId)) return 0;
    int power[5] = {};
    DecodePowerText(world.spellData->powerText[spellId], power);
    const int64_t sum = PowerSum(power);
    return sum < 0 ? MulSaturate64(-sum, std::max(world.spellData->damageRatio[spellId], 1)) : 0;
}

// Percent modifiers on a strike: the striker's ATK and MAG, the target's DEF and MND.
struct Modifiers {
    int64_t atk = 0, mag = 0, def = 0, mnd = 0;
};

int64_t Modified(int64_t stat, int64_t percent) {
    return stat * (100 + std::clamp<int64_t>(percent, kModifierLow, kModifierHigh)) / 100;
}

// The damage of the best strike a front-row member can pay for now (the plain attack or a learned spell, by the
// table) against an enemy under the given modifiers: attack sum less guard by the damage ratio, 1 when it cannot get
// through.
int64_t MemberBestStrike(const app::World& world, const CUnit& member, const CUnit& enemy, const Modifiers& m) {
    constexpr int kPlainAttack = 11, kLastSpell = 1500;
    const CCharacter* c = world.party ? world.party->Character(member.unitId) : nullptr;
    if (!world.spellData) return 1;
    const CSpellData& t = *world.spellData;
    const int64_t stats[5] = {Modified(member.stats[STAT_ATK], m.atk), Modified(member.stats[STAT_MAG], m.mag),
                              member.stats[STAT_DEF], member.stats[STAT_MND], member.stats[STAT_SPD]};
    const int64_t def = Modified(enemy.stats[STAT_DEF], m.def), mnd = Modified(enemy.stats[STAT_MND], m.mnd);
    int64_t best = 1;
    const auto consider = [&](int id) {
        if (!CSpellData::HasRow(id) || t.mpCost[id] > member.mp || t.tpCost[id] > member.tp) return;
        int power[5] = {}, defense[2] = {};
        DecodePowerText(t.powerText[id], power);
        if (PowerSum(power) <= 0) return;
        DecodeDefenseText(t.defenseText[id], defense);
        best = std::max(best, StrikeEstimate(stats, power, def, mnd, defense, t.damageRatio[id]));
    };
    consider(kPlainAttack);
    if (c)
        for (const int id : c->learnedSkills)
            if (id > 0 && id <= kLastSpell) consider(id);
    return best;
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

} // namespace

bool Autoplay::FrontRowTired(const CParty& party) {
    constexpr int kTiredTp = 4;
    for (int slot = 0; slot < 4; ++slot) {
        const CCharacter* c = party.formation[slot] >= 1 ? party.Character(party.formation[slot]) : nullptr;
        if (c && c->tp < kTiredTp) return true;
        if (party.formationBackup[slot] >= 1 && party.FindFormationSlot(party.formationBackup[slot]) < 0) return true;
    }
    return false;
}

namespace {

// Achievements pay the archive's rewards, one of them the item a recruit the story needs asks for. The escape
// achievement is one the party can always earn, and only while random battles happen (the third dungeon's story
// stops them): once the first chapter is over the party escapes from random battles until it holds (when it is not
// grinding after a lost battle; the grind for achievements escapes too, the escape being one of them).
bool EscapeWanted(const app::World& world, const CBattle& battle) {
    constexpr int kEscapeAchievement = 86, kEscapesNeeded = 8, kFirstChapterFlag = 1030;
    if (battle.battleId != 0 || !world.party || !world.eventManager) return false;
    const CParty& party = *world.party;
    return party.achievements[kEscapeAchievement] == ACHIEVEMENT_LOCKED && party.escapes < kEscapesNeeded &&
           world.eventManager->GetFlag(kFirstChapterFlag) >= EVENT_FLAG_DONE;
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
    UpdateDeferrals(world);
    TrackDueScenes(world);
    if (system.scene == SCENE_DUNGEON && !eventRunning && world.dungeon && world.dungeon->state == DUNGEON_IDLE &&
        !returnWanted_) {
        // Walking is held, not pressed: the next step starts on the frame the last one ends.
        const int facing =
            walker_.NextFacing(*world.dungeon, world.eventManager.get(), Grinding(world) || AchievementGrind(world));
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

namespace {

// A lost battle is put off until the party's mean level has risen this much since the last loss.
constexpr int kLevelsAfterLoss = 2;
constexpr int kLossesBeforeDeferring = 2;

// The mean level of the joined characters (the training raises them all).
int MeanLevel(const CParty& party) {
    int sum = 0, count = 0;
    for (int id = 1; id < CHARACTER_COUNT; ++id) {
        const CCharacter* c = party.joined[id] >= 1 ? party.Character(id) : nullptr;
        if (!c) continue;
        sum += c->level;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

} // namespace

void Autoplay::NoteLoss(const app::World& world, const CBattle& battle) {
    const int event = runningEvent_ != 0 ? runningEvent_ : battle.battleId;
    auto it = std::find_if(lost_.begin(), lost_.end(), [&](const LostBattle& l) { return l.event == event; });
    if (it == lost_.end()) {
        constexpr size_t kRemembered = 16;
        if (lost_.size() >= kRemembered) lost_.erase(lost_.begin());
        lost_.push_back(LostBattle{event, 0, 0, 0, 0});
        it = lost_.end() - 1;
    }
    it->losses = std::min(it->losses + 1, 1000);
    if (world.party) it->levelAtLoss = MeanLevel(*world.party);
    const CUnit* strongest = nullptr;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (unit && (!strongest || unit->stats[STAT_MAX_HP] > strongest->stats[STAT_MAX_HP])) strongest = unit;
    }
    if (strongest) {
        it->def = strongest->stats[STAT_DEF];
        it->mnd = strongest->stats[STAT_MND];
    }
    deferralLapsed_ = false;
}

// A battle lost twice or more waits while the party gets stronger elsewhere (the rest of the story, random battles);
// once the walk finds nothing else to do it is taken up again.
void Autoplay::UpdateDeferrals(const app::World& world) {
    if (lost_.empty() || !world.party || !world.eventManager) return;
    const int level = MeanLevel(*world.party);
    for (const LostBattle& l : lost_) {
        const bool armed =
            l.event < CEventManager::FLAG_COUNT && world.eventManager->GetFlag(l.event) == EVENT_FLAG_ARMED;
        walker_.Defer(l.event, armed && !deferralLapsed_ && l.losses >= kLossesBeforeDeferring &&
                                   level < l.levelAtLoss + kLevelsAfterLoss);
    }
}

const LostBattle* Autoplay::ComingFight(const app::World& world) const {
    if (!world.eventManager) return nullptr;
    for (auto it = lost_.rbegin(); it != lost_.rend(); ++it)
        if (it->event < CEventManager::FLAG_COUNT && world.eventManager->GetFlag(it->event) == EVENT_FLAG_ARMED &&
            !walker_.Avoided(it->event))
            return &*it;
    return nullptr;
}

// After a lost event battle the party first wins a number of random battles (more after every loss) before it walks
// into a story marker again; the training between the trips turns their exp into levels. A battle put off that the
// walk came back to for want of anything else is fought again only once the party has grown (or a long grind is
// over).
bool Autoplay::Grinding(const app::World& world) const {
    constexpr int kGrindPerLoss = 4;
    constexpr int kGrindCap = 24, kLongGrind = 90;
    if (eventLosses_ == 0 || !world.dungeon || !world.battle || !world.dungeon->EncountersAllowed()) return false;
    // The wins are counted here: the battle's own streak starts again on every return to the town.
    if (grindWins_ < std::min(kGrindPerLoss * eventLosses_, kGrindCap)) return true;
    if (!deferralLapsed_ || !world.party || !world.eventManager || grindWins_ >= kLongGrind) return false;
    const int level = MeanLevel(*world.party);
    for (const LostBattle& l : lost_)
        if (l.losses >= kLossesBeforeDeferring && level < l.levelAtLoss + kLevelsAfterLoss &&
            l.event < CEventManager::FLAG_COUNT && world.eventManager->GetFlag(l.event) == EVENT_FLAG_ARMED)
            return true;
    return false;
}

// The third achievement milestone pays the item that a recruit of the third dungeon's story asks for, and the scene
// that leads into that story (2112) stops random battles for the rest of the walk: the finale that starts them again
// is never stepped on. Battles won, kills, drops and the escape come almost only from random battles, so while it is
// still to come and the achievements, with those that come on the way whatever the party does (3016's and five hours of
// play), are short of that milestone, the party wins random battles away from the story markers; at most a long
// grind's worth, then it walks on as before.
bool Autoplay::AchievementGrind(const app::World& world) const {
    constexpr int kBattlesStoppingEvent = 2112, kRecruitMilestone = 15, kAchievementGrindCap = 150;
    constexpr int kComingAnyway[] = {3, 11};
    if (achievementGrindWins_ >= kAchievementGrindCap || !world.party || !world.eventManager || !world.dungeon ||
        !world.dungeon->EncountersAllowed() || world.eventManager->GetFlag(kBattlesStoppingEvent) != EVENT_FLAG_ARMED)
        return false;
    const CParty& party = *world.party;
    int count = party.CountAchievements();
    for (const int id : kComingAnyway)
        if (party.achievements[id] == ACHIEVEMENT_LOCKED) ++count;
    return count < kRecruitMilestone;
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
        chorePresses_ = treeNodesLearned_ = workshopTries_ = 0;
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
        // The battles put off are the way on.
        for (const LostBattle& l : lost_)
            if (walker_.Avoided(l.event) && !walker_.Repeating(l.event)) deferralLapsed_ = true;
        // Its story is out of the walk's reach: the gate takes other dungeons until a scene finishes somewhere.
        if (world.dungeon && world.dungeon->dungeonNo >= 1 && world.dungeon->dungeonNo < 32)
            fruitlessDungeons_ |= 1u << world.dungeon->dungeonNo;
        return;
    }
    for (int place = 0; place < TOWN_FACILITY_COUNT; ++place) {
        const int due = events.DueTownEvent(place);
        if (due != 0 && due != dueAtTown_[place]) returnWanted_ = true;
    }
    // A long grind goes back now and then for the training to turn its exp into levels.
    constexpr int kWinsBetweenTraining = 15;
    if (Grinding(world) && grindWins_ >= trainedAtWins_ + kWinsBetweenTraining) {
        trainedAtWins_ = grindWins_;
        returnWanted_ = true;
    }
    // The grind for achievements goes back as often: they are unlocked at the town's hub, and it ends on the count.
    if (AchievementGrind(world) && achievementGrindWins_ >= achievementTrainedAt_ + kWinsBetweenTraining) {
        achievementTrainedAt_ = achievementGrindWins_;
        returnWanted_ = true;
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
        grindWins_ = trainedAtWins_ = 0;
        NoteLoss(world, battle);
    }
    if (battle.state != BATTLE_VICTORY) {
        victoryCounted_ = false;
    } else if (!victoryCounted_ && battle.battleId == 0) {
        victoryCounted_ = true;
        grindWins_ = std::min(grindWins_ + 1, 1000);
        if (AchievementGrind(world)) ++achievementGrindWins_;
    }

    if (battle.state == BATTLE_INTRO) progressTurns_ = -1;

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
        WatchProgress(battle);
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
        const int wanted = hopeless_ || (!Grinding(world) && EscapeWanted(world, battle)) ? COMMAND_ENTRY_ESCAPE
                           : !spellsRefused_                                              ? COMMAND_ENTRY_SPELLS
                           : AnyEnemy(battle)                                             ? COMMAND_ENTRY_ATTACK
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
        // table's powers and damage ratio, a spell that lowers the target's guard or raises the party's attack
        // counting the damage it adds over the next rounds; without one, the usable entry nearest the end (a
        // character's own spells come after the common commands).
        constexpr int kHurtPercent = 45;
        const int last = std::clamp(battle.spellListLast, -1, SPELL_LIST_SIZE - 1);
        const bool healing = FrontRowHurt(battle, kHurtPercent);
        int first = -1, heal = -1;
        int64_t best = 0, bestHeal = 0;
        for (int i = last; i >= 0; --i) {
            if (battle.spellList[i].usability != USABILITY_USABLE) continue;
            if (first < 0) first = i;
            const int64_t strength = ExpectedDamage(world, battle, battle.spellList[i].spellId) +
                                     ModifierGain(world, battle, battle.spellList[i].spellId);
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

// A random battle whose enemies lose HP so slowly that it would outlast many more rounds (an enemy whose defence
// the party's strikes hardly pass) is left by escaping: a player would not spend an hour on it.
void Autoplay::WatchProgress(const CBattle& battle) {
    constexpr int kTurnsBeforeJudging = 8, kRoundsLeftAtMost = 3;
    int64_t left = 0;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (battle.units[slot] && battle.units[slot]->hp > 0) left += battle.units[slot]->hp;
    if (progressTurns_ < 0) {
        progressTurns_ = 0;
        enemyHpAtStart_ = left;
        hopeless_ = false;
    }
    if (battle.battleId != 0 || battle.actorSlot < 0 || battle.actorSlot >= SLOT_ENEMY_FIRST) return;
    ++progressTurns_;
    // After those turns the HP taken so far, taken that many times again, must have reached what is left.
    if (progressTurns_ >= kTurnsBeforeJudging && (enemyHpAtStart_ - left) * kRoundsLeftAtMost < left) hopeless_ = true;
}

void Autoplay::LoadModifierEffects() {
    modifierEffects_.assign(SPELL_ID_COUNT, ModifierEffect{});
    constexpr int kAtk = 40, kDef = 41, kMag = 42, kMnd = 43, kAlways = 10000;
    for (int id = SPELL_ROW_FIRST; id < SPELL_ID_COUNT; ++id) {
        // Built without a battle: the effects its own class always adds, none of the actor's passives.
        const std::unique_ptr<CSpell> spell = MakeSpell(id, 1, nullptr);
        if (!spell) continue;
        const SpellEffectEntry* e = spell->effects;
        ModifierEffect& m = modifierEffects_[static_cast<size_t>(id)];
        m.atkUp = std::max(e[kAtk].amount, 0);
        m.magUp = std::max(e[kMag].amount, 0);
        m.defDown = std::max(-e[kDef].amount, 0);
        m.mndDown = std::max(-e[kMnd].amount, 0);
        int chance = 0;
        for (const int b : {kAtk, kDef, kMag, kMnd})
            if (e[b].amount != 0)
                chance = std::max(chance, e[b].chance >= kAlways ? 100 : std::clamp(e[b].chance, 0, 100));
        m.chance = chance;
    }
}

// The damage a spell's stat modifiers add to the front row's best strikes against the preferred enemy over the next
// rounds (by the chance they take hold), as far as the modifiers' bounds let them move; 0 when the enemy would fall
// before they paid.
int64_t Autoplay::ModifierGain(const app::World& world, const CBattle& battle, int spellId) {
    constexpr int kRounds = 2;
    if (spellId < SPELL_ROW_FIRST || spellId >= SPELL_ID_COUNT || !world.spellData) return 0;
    if (modifierEffects_.empty()) LoadModifierEffects();
    const ModifierEffect& e = modifierEffects_[static_cast<size_t>(spellId)];
    if (e.chance <= 0 || (e.atkUp | e.magUp | e.defDown | e.mndDown) == 0) return 0;
    const int target = PreferredEnemy(battle);
    if (target < 0 || battle.actorSlot < 0 || battle.actorSlot >= SLOT_RESERVE_FIRST) return 0;
    const CUnit& enemy = *battle.units[target];
    const int range = world.spellData->range[spellId];
    int64_t before = 0, after = 0;
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
        const CUnit* member = battle.units[slot].get();
        if (!member || member->hp <= 0) continue;
        const Modifiers now{member->buffs[40].value, member->buffs[42].value, enemy.buffs[41].value,
                            enemy.buffs[43].value};
        Modifiers then = now;
        // A one-ally raise is counted on the actor: which ally it lands on is chosen after the spell.
        const bool raised = slot == battle.actorSlot || !RangeReachesOneUnit(range);
        if (raised) {
            then.atk = std::min(now.atk + e.atkUp, kModifierHigh);
            then.mag = std::min(now.mag + e.magUp, kModifierHigh);
        }
        then.def = std::max(now.def - e.defDown, kModifierLow);
        then.mnd = std::max(now.mnd - e.mndDown, kModifierLow);
        before += MemberBestStrike(world, *member, enemy, now);
        after += MemberBestStrike(world, *member, enemy, then);
    }
    // A battle about to be won has no rounds left for them.
    if (enemy.hp <= before * kRounds) return 0;
    // The strikes are saturated estimates, so their difference over the rounds may not fit either.
    return MulSaturate64(MulSaturate64(after - before, kRounds), e.chance) / 100;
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
