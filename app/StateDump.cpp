// The driver's state dump: the members of its JSON object, written from the game objects.
#include "app/StateDump.h"

#include "app/Game.h"
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "system/CGameSystem.h"
#include "title/CTitle.h"
#include "town/CTown.h"

#include "spells/CSpell.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <string>

namespace app {
namespace {

// The JSON is put together by hand from plain numbers, so a new member has to bring its own
// leading comma and a text value would need escaping that nothing here does. Formation and stats
// are bare arrays whose positions carry the meaning.
std::string PartyJson(const CParty& party) {
    std::string out = "{\"money\": " + std::to_string(party.money) +
                      ", \"battlesWon\": " + std::to_string(party.battlesWon) +
                      ", \"gameOvers\": " + std::to_string(party.gameOvers) + ", \"formation\": [";
    for (int i = 0; i < 12; ++i)
        out += (i ? ", " : "") + std::to_string(party.formation[i]);
    out += "], \"characters\": [";
    // Character ids count from 1, so the upper bound is included, and joined is indexed by the
    // same id.
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        const CCharacter* c = party.Character(id);
        // An id without a character object is left out, not written as null, so a reader must go
        // by the id member and not by the position in the array.
        if (!c) continue;
        out += id > 1 ? ", " : "";
        out += "{\"id\": " + std::to_string(id) + ", \"joined\": " + std::to_string(party.joined[id]) +
               ", \"level\": " + std::to_string(c->level) + ", \"exp\": " + std::to_string(c->exp) +
               ", \"hp\": " + std::to_string(c->hp) + ", \"mp\": " + std::to_string(c->mp) +
               ", \"tp\": " + std::to_string(c->tp) + ", \"stats\": [";
        for (int k = 0; k < CHARACTER_STAT_COUNT; ++k)
            out += (k ? ", " : "") + std::to_string(c->stats[k]);
        out += "]}";
    }
    return out + "]}";
}

// The inventory as [id, count] pairs of the items held, and the dealer's offers as [item, percent] by slot.
std::string ItemsJson() {
    // Both tables are reached without a World, so the output is the same whichever set of objects
    // StateJson was given.
    std::string out = "[";
    bool first = true;
    for (int id = 0; id < ITEM_ID_COUNT; ++id) {
        // Only a count of exactly zero is skipped; a negative one would show up in the dump.
        if (itemCount[id] == 0) continue;
        out += (first ? "[" : ", [") + std::to_string(id) + ", " + std::to_string(itemCount[id]) + "]";
        // Skipped ids make the loop index useless for placing commas, so a flag remembers whether
        // a pair has been written yet.
        first = false;
    }
    // The inventory array ends here and a sibling key follows, so the returned text is not a
    // single JSON value. StateJson writes the items key in front of it, and the two arrays end up
    // side by side in the state object.
    out += "], \"dealerOffers\": [";
    // Every slot is written, used or not, so the position in this array is the slot number.
    for (int i = 0; i < DEALER_OFFER_COUNT; ++i)
        out += (i ? ", [" : "[") + std::to_string(dealerOffers[i].itemId) + ", " +
               std::to_string(dealerOffers[i].pricePercent) + "]";
    return out + "]";
}

// The party comes as a pointer because it may not exist; the step count, which the party keeps, is
// then written as 0.
std::string DungeonJson(const CDungeon& dungeon, const CParty* party) {
    return "{\"dungeon\": " + std::to_string(dungeon.dungeonNo) + ", \"floor\": " + std::to_string(dungeon.floorNo) +
           ", \"x\": " + std::to_string(dungeon.x) + ", \"y\": " + std::to_string(dungeon.y) +
           ", \"facing\": " + std::to_string(dungeon.facing) + ", \"state\": " + std::to_string(dungeon.state) +
           ", \"explored\": " + std::to_string(dungeon.CountExploredCells()) +
           ", \"steps\": " + std::to_string(party ? party->steps : 0) + "}";
}

// The current event's number (0 none), every event number whose flag is done or beyond, ascending, and every
// placed marker as [slot, number, x, y, param, symbol], in slot order.
std::string EventJson(const CEventManager& events) {
    std::string out = "{\"current\": " + std::to_string(events.current ? events.current->number : 0) + ", \"done\": [";
    bool first = true;
    for (int n = 0; n < CEventManager::FLAG_COUNT; ++n) {
        if (events.flags[n] < EVENT_FLAG_DONE) continue;
        out += (first ? "" : ", ") + std::to_string(n);
        first = false;
    }
    out += "], \"markers\": [";
    // The flag starts over for the second list. Left false by a finished event, it would put a
    // comma before the first marker and break the JSON.
    first = true;
    for (int slot = 0; slot < CEventManager::MARKER_COUNT; ++slot) {
        const CEvent* m = events.markers[slot].get();
        // Empty slots are skipped, which is why each entry carries its slot number first.
        if (!m) continue;
        out += (first ? "[" : ", [") + std::to_string(slot) + ", " + std::to_string(m->number) + ", " +
               std::to_string(m->x) + ", " + std::to_string(m->y) + ", " + std::to_string(m->param) + ", " +
               std::to_string(m->symbol) + "]";
        first = false;
    }
    return out + "]}";
}

// The state of each facility listed is written whichever one the party is in, so a value may
// belong to a screen that is not showing.
std::string TownJson(const CTown& town) {
    return "{\"facility\": " + std::to_string(town.facility) + ", \"hubState\": " + std::to_string(town.hubState) +
           ", \"hubCursor\": " + std::to_string(town.hubCursor) +
           ", \"trainingState\": " + std::to_string(town.trainingState) +
           ", \"enhanceState\": " + std::to_string(town.enhanceState) +
           ", \"guildState\": " + std::to_string(town.guildState) +
           ", \"workshopState\": " + std::to_string(town.workshopState) +
           ", \"gateState\": " + std::to_string(town.gateState) +
           ", \"archiveState\": " + std::to_string(town.archiveState) +
           ", \"rematchCooldown\": " + std::to_string(town.rematchCooldown) +
           ", \"winStreak\": " + std::to_string(town.winStreak) + "}";
}

// The two option cursors share one array in the menu: element 0 is written as the row, element 1
// as the key cell.
std::string MenuJson(const CMenu& menu) {
    return "{\"screen\": " + std::to_string(menu.screen) + ", \"origin\": " + std::to_string(menu.origin) +
           ", \"barPhase\": " + std::to_string(menu.barPhase) + ", \"barCursor\": " + std::to_string(menu.barCursor) +
           ", \"formationState\": " + std::to_string(menu.formationState) +
           ", \"optionsState\": " + std::to_string(menu.optionsState) +
           ", \"optionRow\": " + std::to_string(menu.optionCursors[0]) +
           ", \"keyCell\": " + std::to_string(menu.optionCursors[1]) + "}";
}

std::string TitleJson(const CTitle& title) {
    return "{\"state\": " + std::to_string(title.state) + ", \"menuCursor\": " + std::to_string(title.menuCursor) +
           ", \"stateFrame\": " + std::to_string(title.stateFrame) + "}";
}

// The running game's slot and the used flag of slots 1..6 as their headers on disk say now.
std::string SaveJson(CGameSystem& system) {
    // ReadSlotHeader puts what it reads into the system's own slotSummaries. The whole array is
    // copied first and put back after the loop, so that taking a dump does not change what the
    // running game holds about its slots.
    const auto kept = std::to_array(system.slotSummaries);
    std::string out = "{\"currentSlot\": " + std::to_string(system.currentSlot) + ", \"slots\": [";
    // Slots count from 1 while the JSON array counts from 0: its first element is slot 1.
    for (int slot = 1; slot <= CGameSystem::SAVE_SLOT_COUNT; ++slot) {
        system.ReadSlotHeader(slot);
        out += (slot > 1 ? ", " : "") + std::to_string(system.slotSummaries[slot].used);
    }
    std::copy(kept.begin(), kept.end(), std::begin(system.slotSummaries));
    return out + "]}";
}

std::string BattleJson(const CBattle& battle) {
    std::string out = "{\"id\": " + std::to_string(battle.battleId) + ", \"state\": " + std::to_string(battle.state) +
                      ", \"streak\": " + std::to_string(battle.battleStreak) +
                      ", \"expTotal\": " + std::to_string(battle.expTotal) +
                      ", \"moneyTotal\": " + std::to_string(battle.moneyTotal) +
                      ", \"offer\": " + std::to_string(battle.victoryOffer) + ", \"drops\": [";
    for (int i = 0; i < DROPPED_ITEM_COUNT; ++i)
        out += (i ? ", " : "") + std::to_string(battle.droppedItems[i]);
    out += "], \"units\": [";
    bool first = true;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* u = battle.units[slot].get();
        // Empty slots are left out; the slot member tells where a unit stands.
        if (!u) continue;
        out += first ? "" : ", ";
        first = false;
        const CUnit& unit = *u;
        // typeid on the reference gives the object's derived class. A slot before the enemies gets
        // 0, an enemy of class CEnemy_00042 gets 42, and an enemy whose class name has another
        // form gets -1.
        const int classId = slot >= SLOT_ENEMY_FIRST ? ClassId(typeid(unit), "CEnemy") : 0;
        out += "{\"slot\": " + std::to_string(slot) + ", \"unitId\": " + std::to_string(u->unitId) +
               ", \"hp\": " + std::to_string(u->hp) + ", \"maxHp\": " + std::to_string(u->stats[STAT_MAX_HP]) +
               ", \"level\": " + std::to_string(u->level) + ", \"class\": " + std::to_string(classId) +
               ", \"stats\": [";
        for (int k = 0; k < STAT_COUNT; ++k)
            out += (k ? ", " : "") + std::to_string(u->stats[k]);
        out += "]}";
    }
    out += "], \"spell\": ";
    // Frame and result are the battle's animation counters, while the hit and end frames belong to
    // the spell. Between actions, with no current spell, the member is null rather than absent.
    if (const CSpell* spell = battle.currentSpell.get()) {
        out += "{\"id\": " + std::to_string(spell->spellId) +
               ", \"class\": " + std::to_string(ClassId(typeid(*spell), "CSpell")) +
               ", \"frame\": " + std::to_string(battle.animateFrame) +
               ", \"result\": " + std::to_string(battle.animateResult) +
               ", \"hitFrame\": " + std::to_string(spell->hitFrame) +
               ", \"endFrame\": " + std::to_string(spell->endFrame) + "}";
    } else {
        out += "null";
    }
    return out + "}";
}

} // namespace

// Outside the loop there are no objects to describe, and the frame number is all that is written.
// It is not reset when a run ends, so afterwards it is still the last frame's.
std::string StateJson() {
    if (const World* world = CurrentWorld()) return StateJson(*world);
    return "\"frame\": " + std::to_string(CurrentFrame());
}

std::string StateJson(const World& world) {
    // The frame is written unconditionally and first, so that each later member can begin with a
    // comma whichever objects exist.
    std::string out = "\"frame\": " + std::to_string(CurrentFrame());
    if (world.system) {
        out += ", \"scene\": " + std::to_string(world.system->scene);
        out += ", \"language\": " + std::to_string(world.system->language);
    }
    if (world.title) out += ", \"title\": " + TitleJson(*world.title);
    if (world.party) out += ", \"party\": " + PartyJson(*world.party);
    // The party may be null here; DungeonJson allows for that.
    if (world.dungeon) out += ", \"dungeon\": " + DungeonJson(*world.dungeon, world.party.get());
    if (world.eventManager) out += ", \"event\": " + EventJson(*world.eventManager);
    if (world.town) out += ", \"town\": " + TownJson(*world.town);
    if (world.menu) out += ", \"menu\": " + MenuJson(*world.menu);
    // A const World fixes only its pointers, not the objects behind them, so SaveJson can be
    // handed a system that it changes for a moment.
    if (world.system) out += ", \"save\": " + SaveJson(*world.system);
    if (world.battle) out += ", \"battle\": " + BattleJson(*world.battle);
    out += ", \"items\": " + ItemsJson();
    return out;
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free and not with
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // When demangling fails the raw type name is used, which ClassId then normally answers with
    // -1.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Classes live in namespaces of their own: the last component is the class.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

int ClassId(const std::type_info& type, const char* prefix) {
    const std::string name = ClassName(type);
    const size_t length = std::strlen(prefix);
    // The length is checked first, which keeps the index of the underscore in range. The 6 is that
    // underscore plus five digits: CSpell_00013 has 6 + 6 = 12 characters.
    if (name.size() != length + 6 || name.compare(0, length, prefix) != 0 || name[length] != '_') return -1;
    int id = 0;
    for (size_t i = length + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        // Leading zeros drop out by themselves: 00013 runs through 0, 0, 0, 1 and 13. Five digits
        // end at 99999 at most, so the int cannot overflow.
        id = id * 10 + (name[i] - '0');
    }
    return id;
}

} // namespace app
