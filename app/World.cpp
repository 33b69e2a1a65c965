/*
 * Creates the game's long-lived objects, wires them together and takes them down again. World owns
 * each of them through a unique_ptr, while the links set here are plain pointers that own nothing
 * and hold only as long as the World does. Building takes two calls: BuildSystem first, then
 * BuildObjects, which dereferences the system at once. The caller can settle the language in
 * between.
 */
#include "app/World.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "spells/CSpellData.h"
#include "system/CGameSystem.h"
#include "title/CTitle.h"
#include "town/CTown.h"

namespace app {

// Defined here and not in the header, where the classes are only declared: unique_ptr needs the
// complete types to delete them.
World::World() = default;

World::~World() {
    // Events first: their destructors release resources and may look at the other objects.
    if (eventManager) {
        // After this body the members go in reverse order of declaration, spellData first and
        // system last.
        eventManager->current.reset();
        for (auto& marker : eventManager->markers) marker.reset();
    }
}

void World::BuildSystem() { system = std::make_unique<CGameSystem>(); }

void World::BuildObjects() {
    CGameSystem* s = system.get();

    title = std::make_unique<CTitle>(s);
    // Each block makes an object, links it to earlier ones, then hands its address back to those
    // that use it.
    s->title = title.get();

    party = std::make_unique<CParty>(s);
    s->party = party.get();

    town = std::make_unique<CTown>(s);
    town->party = party.get();
    s->town = party->town = title->town = town.get();

    dungeon = std::make_unique<CDungeon>(s);
    dungeon->party = party.get();
    dungeon->town = town.get();
    s->dungeon = title->dungeon = town->dungeon = dungeon.get();
    // The title was built before the party, so this link has to be added afterwards.
    title->party = party.get();

    menu = std::make_unique<CMenu>(s);
    menu->party = party.get();
    menu->town = town.get();
    menu->dungeon = dungeon.get();
    s->menu = party->menu = town->menu = dungeon->menu = menu.get();

    battle = std::make_unique<CBattle>(s);
    battle->party = party.get();
    battle->town = town.get();
    battle->menu = menu.get();
    battle->dungeon = dungeon.get();
    s->battle = party->battle = town->battle = dungeon->battle = battle.get();

    eventManager = std::make_unique<CEventManager>();
    // The event manager's constructor takes no system, unlike the others, so the link is set by
    // hand.
    eventManager->system = s;
    eventManager->party = party.get();
    eventManager->town = town.get();
    eventManager->menu = menu.get();
    eventManager->dungeon = dungeon.get();
    s->eventManager = party->eventManager = town->eventManager = dungeon->eventManager = battle->eventManager =
        eventManager.get();

    itemData = std::make_unique<CItemData>(s);
    itemData->party = party.get();
    itemData->town = town.get();
    s->itemData = party->itemData = town->itemData = dungeon->itemData = menu->itemData = battle->itemData =
        itemData.get();

    skillData = std::make_unique<CSkillData>(s);
    skillData->party = party.get();
    party->skillData = menu->skillData = battle->skillData = skillData.get();

    spellData = std::make_unique<CSpellData>(s);
    spellData->battle = battle.get();
    battle->spellData = spellData.get();
}

} // namespace app
