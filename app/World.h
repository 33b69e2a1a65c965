// The eleven long-lived objects, built in their fixed order and linked to each other by plain pointers.
#pragma once

#include <memory>

class CGameSystem;
class CTitle;
class CParty;
class CTown;
class CDungeon;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;
class CSkillData;
class CSpellData;

namespace app {

struct World {
    std::unique_ptr<CGameSystem> system;
    std::unique_ptr<CTitle> title;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CMenu> menu;
    std::unique_ptr<CBattle> battle;
    std::unique_ptr<CEventManager> eventManager;
    std::unique_ptr<CItemData> itemData;
    std::unique_ptr<CSkillData> skillData;
    std::unique_ptr<CSpellData> spellData;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Makes the game-system object (the platform must be started; its constructor loads the system resources).
    void BuildSystem();
    // Makes and links the other ten objects, in order; each constructor sees only the objects built before it.
    // The language must be final: the constructors read their text tables in it.
    void BuildObjects();
};

} // namespace app
