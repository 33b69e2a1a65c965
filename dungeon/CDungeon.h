// The dungeon scene: floors, movement, encounters, the automap and their drawing.
#pragma once

#include "system/TextTable.h"

#include <string>

class CGameSystem;
class CParty;
class CTown;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;

constexpr int DUNGEON_MAP_SIZE = 150;
constexpr int PROVISION_EFFECT_COUNT = 101;

// DungeonState values.
constexpr int DUNGEON_ENTERING = 0;
constexpr int DUNGEON_IDLE = 1;
constexpr int DUNGEON_AFTER_BATTLE = 5;

// Entry of sharedImageHandles holding the battle intro's picture while a long intro runs.
constexpr int SHARED_IMAGE_BATTLE_INTRO = 1000;

class CDungeon {
public:
    explicit CDungeon(CGameSystem* system);
    CDungeon(const CDungeon&) = delete;
    CDungeon& operator=(const CDungeon&) = delete;

    // Draws the dungeon and runs its logic unless an event is current.
    void Update();
    // Ends the expedition: town scene, streak handed to the town, provisions and effects reset, formation restored
    // and healed.
    void ReturnToTown();
    // Count-downs of the provision effects after a won battle, and of those for members who sat it out.
    void TickEffectsAfterBattle();
    void TickEffectsForAbsent();
    // Text 0 (the name) to 3 of place 0 (the town) or of dungeon 1..20; null for any other place or text.
    const std::u16string* GetPlaceName(int place, int part) const;
    // Frame `frame` of the transition announcing a battle, over what the caller drew: variant 0 the short one, 1 the
    // long one. Every call first stores the colour and the hue as the battle's tint; other variants only do that.
    void DrawBattleIntro(int frame, int red, int green, int blue, int hue, int variant);

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;

    int state = 0;
    int encounterGauge = 0;
    // Line n of Dungeon.tsv.
    TextTable text;
    int titleNameImage = 0;

    // The current dungeon (0 in the town) and floor, and the party's cell 0..149.
    int dungeonNo = 0;
    int floorNo = 0;
    int x = 0;
    int y = 0;
    // The floor's main and overlay tile layers, cell (x, y) at [x][y].
    int layerG[DUNGEON_MAP_SIZE][DUNGEON_MAP_SIZE] = {};
    int layerM[DUNGEON_MAP_SIZE][DUNGEON_MAP_SIZE] = {};
    // Entry k: the remaining count of the effect of provision item 700 + k; active while at least 1.
    int provisionEffects[PROVISION_EFFECT_COUNT] = {};
    // The current dungeon's images behind a battle: the scene the battle blurs into its background, and the field.
    int dungeonImage = 0;
    int battleImage = 0;
};
