// The in-game menu: its text table, images and theme colour, the state of all eight screens, the frame every screen
// shares and the main bar. One file per screen implements its drawing and input:
//   menu/CMenu.cpp          construction
//   menu/MenuFrame.cpp      Open, Close, the per-frame dispatch and the bar's input
//   menu/MenuDrawing.cpp    the backdrop, the screen frame, the bar and the return-to-town question
//   menu/StatusScreen.cpp, ItemsScreen.cpp, EquipmentScreen.cpp (+ EquipmentFilter.cpp), ReturnToTownScreen.cpp,
//   FormationScreen.cpp, SkillTreeScreen.cpp, ProvisionsScreen.cpp (+ ProvisionEffects.cpp), OptionsScreen.cpp
#pragma once

#include "system/TextTable.h"

class CGameSystem;
class CParty;
class CTown;
class CDungeon;
class CItemData;
class CSkillData;

// MenuScreen: the screen shown; bar entry k opens screen k + 1.
constexpr int MENU_BAR = 0;
constexpr int MENU_STATUS = 1;
constexpr int MENU_EQUIPMENT = 2;
constexpr int MENU_ITEMS = 3;
constexpr int MENU_RETURN = 4;
constexpr int MENU_FORMATION = 5;
constexpr int MENU_SKILLS = 6;
constexpr int MENU_PROVISIONS = 7;
constexpr int MENU_OPTIONS = 8;
constexpr int MENU_SCREEN_COUNT = 9;

// MenuOrigin: where the menu was opened.
constexpr int MENU_FROM_TOWN = 0;
constexpr int MENU_FROM_DUNGEON = 1;
constexpr int MENU_FROM_BATTLE = 2;

// MenuBarPhase, also the look of the backdrop and the bar content.
constexpr int MENU_BAR_OPENING = 0;
constexpr int MENU_BAR_OPEN = 1;
constexpr int MENU_BAR_CLOSING = 2;

class CMenu {
public:
    static constexpr int kTextLines = 10000;
    static constexpr int kBarEntries = 8;
    // Frames of the bar's opening and closing fades.
    static constexpr int kBarFadeFrames = 20;

    explicit CMenu(CGameSystem* system);
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // ---- Frame and bar (MenuFrame.cpp)
    // Captures and blurs the screen as drawn so far, then switches to the menu scene at the opening bar.
    void Open(int origin);
    // Hands the frame back to the scene the menu was opened from, with the bar reset.
    void Close();
    // Applies the effect of provision `itemId` (701..800); the use itself is taken by the caller.
    void UseProvision(int itemId);
    // Per frame in SCENE_MENU and SCENE_BATTLE_MENU: draws the current screen, then runs its input.
    void Update();
    void UpdateBar();
    // Whether bar entry 0..7 may be opened from the current origin.
    bool IsBarEntryOffered(int entry) const;

    // ---- Shared drawing steps, the bar and the return question (MenuDrawing.cpp)
    void DrawBackdrop(int look, bool withBand);
    // One drifting spark in the theme colour every fourth frame, then the scene particles.
    void DrawDriftingSparks();
    void DrawScreenFrame();
    void DrawBar();
    void DrawReturnToTown();

    // ---- The screens (one file each)
    void DrawStatus();
    void DrawEquipment();
    void DrawItems();
    void DrawFormation();
    void DrawSkillTree();
    void DrawProvisions();
    void DrawOptionsScreen();
    void UpdateStatus();
    void UpdateEquipment();
    void UpdateItems();
    void UpdateReturnToTown();
    void UpdateFormation();
    void UpdateSkillTree();
    void UpdateProvisions();
    void UpdateOptions();

    // ---- Fields, in declaration order
    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CItemData* itemData = nullptr;
    CSkillData* skillData = nullptr;

    // Line n of Menu.tsv (lines 2..9999; 0 and 1 stay empty).
    TextTable text;

    int screen = MENU_BAR;
    int origin = MENU_FROM_TOWN;
    int themeColor[4] = {0, 255, 200, 167}; // r, g, b, hue
    int barPhase = MENU_BAR_OPENING;
    int barCursor = 0;
    // Frames since the bar cursor last moved; raised by the bar, status, equipment and formation inputs.
    int cursorFrame = 0;
    // The formation slot 0..11 the status, equipment, formation and skill-tree screens show.
    int slotCursor = 0;
    // The formation screen's second cursor: the slot to swap with.
    int formationTarget = 0;

    int statusState = 0;
    int statusFrame = 0;

    int equipState = 0;
    int equipRow = 0;
    int pickerPage = 0;
    int pickerCursor = 0;
    // The SP slot 0..4 being filled on the equipment screen; the SP item page dims the items it does not accept.
    int spSlotCursor = 0;
    int spItemPage = 0;
    int spItemCursor = 0;
    int equipCursorFrame = 0;
    int equipFrame = 0;

    int itemsState = 0;
    int itemTab = 0;
    int itemTabFrame = 0;
    int itemCursorFrame = 0;
    int itemPage = 0;
    int itemCursor = 0;

    int returnConfirmed = 0;

    int formationState = 0; // FormationState: 0 first slot, 1 slot to swap with, 10 the front-row message
    int formationFrame = 0;
    int swapFrom = 0;
    int swapTo = 0;
    // Countdown of a screen effect, lowered by the update of the screen that set it.
    int effectTimer = 0;

    int skillState = 0; // SkillScreenState: 0 member choice, 10 tree view
    int skillFrame = 0;
    int skillCursor = 0; // row * 100 + column
    int skillTreeTab = 0;

    int provisionState = 0;
    int provisionCursor = 0; // the provision slot
    int stockCursor = 0;     // position 0..19 on the stock page
    int stockPage = 0;

    int optionsState = 0;       // OptionsState
    int optionCursors[10] = {}; // [0] option row 0..13, [1] key-grid cell column * 10 + row
    // Per panel level of the current screen ([0] main list, [1] sub-panel, [2] dialog): frames since its cursor
    // moved (the skill-tree screen keeps its level warning in [9]) and frames since it opened. Every screen waits for
    // input without end, so its counters stop at the top.
    int cursorFrames[10] = {};
    int panelFrames[10] = {};

    int restDinner = 0;
    int skillTreeBlind = 0;
    int optionImages[10] = {}; // one per dungeon control mode, [0..2] loaded

    // The scene current when the menu was opened. A lost guild rematch runs as SCENE_TOWN_BATTLE and must get that
    // scene back, or the rematch's reset of the guild never runs.
    int openerScene = 0;

    // ---- Equipment screen (menu/EquipmentScreen.cpp)
    // The filter panel over the sub-equipment list while CParty::filterPanelOpen is 1.
    void DrawEquipFilter();

    // ---- Options page and key configuration (menu/OptionsScreen.cpp); the title runs the same page.
    // The page in colour (r, g, b); the hue is the row list's.
    void DrawOptions(int r, int g, int b, int hue);
    // Whether a keyboard key may be bound to a button (the fixed keys and a few others never are).
    static bool IsCapturableKey(int scanCode);

    // ---- The backdrop as last drawn (menu/MenuDrawing.cpp): drawn again from the kept copy while what it was drawn
    // from and over stays.
    // The backdrop over `base`, an opaque image covering the screen drawn just before it (0: over a cleared screen;
    // -1: over anything, never kept).
    void DrawBackdropOver(int look, bool withBand, int base);
    static constexpr int kBackdropKeySize = 17;
    int keptBackdropImage = 0;
    bool keptBackdropReady = false;
    int keptBackdropKey[kBackdropKeySize] = {};
};

// OptionsState: sub-state of the options page.
constexpr int OPTIONS_LIST = 0;
constexpr int OPTIONS_KEYS = 20;
constexpr int OPTIONS_KEY_CAPTURE = 21;
constexpr int OPTIONS_PAD_CAPTURE = 22;
constexpr int OPTIONS_RESET_ASK = 23;
constexpr int OPTIONS_RESET_DONE = 24;
constexpr int OPTIONS_TO_TITLE = 30;
