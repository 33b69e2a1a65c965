// The title scene: new game, load, options, help and quit.
#pragma once

class CGameSystem;
class CParty;
class CTown;
class CDungeon;

// TitleState: state of the title scene.
constexpr int TITLE_INTRO = 0;
constexpr int TITLE_MENU = 1;
constexpr int TITLE_NEW_GAME = 12;
constexpr int TITLE_LOAD_LIST = 20;
constexpr int TITLE_LOAD_START = 22;
constexpr int TITLE_OPTIONS = 30;
constexpr int TITLE_HELP = 40;
constexpr int TITLE_QUIT = 50;

class CTitle {
public:
    explicit CTitle(CGameSystem* system);
    CTitle(const CTitle&) = delete;
    CTitle& operator=(const CTitle&) = delete;

    // Draws the title and runs its state machine, once per frame.
    void Update();

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;

    int state = TITLE_INTRO;
    int frame = 0;
    // Highlighted menu entry 1..5 (2: Load) and frames since it moved.
    int menuCursor = 2;
    int highlightTimer = 100;
    // Save slot 1..6 chosen on the load list; 1 for a new game.
    int selectedSlot = 0;
    // Frames since the load-list cursor moved or the load list or a help page opened.
    int listTimer = 0;
    // Frames counted in the current state.
    int stateFrame = 0;
    // Sound handles; [0] also plays in the town archive when a save completes and when a load starts.
    int sounds[100] = {};

private:
    void UpdatePlaceholder();
};
