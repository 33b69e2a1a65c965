// The title scene: the intro, the five-entry menu and what each entry leads to (new game, load list, options, help,
// quit). CTitle.cpp holds the object and its state machine, TitleDrawing.cpp what each state draws.
#pragma once

#include "system/TextTable.h"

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
    // The story event a new game starts with.
    static constexpr int EVENT_PROLOGUE = 1025;
    // Frames of the new-game start sequence and of the intro.
    static constexpr int kNewGameFrames = 370;
    static constexpr int kIntroFrames = 120;

    // Loads the title's text, images and sounds in the language in force now.
    explicit CTitle(CGameSystem* system);
    CTitle(const CTitle&) = delete;
    CTitle& operator=(const CTitle&) = delete;

    // Draws the title, then runs its state machine; once per frame while the scene is SCENE_TITLE.
    void Update();
    // The whole title screen for the current state, from the values of the previous update.
    void Draw();

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;

    // Title.tsv line n at n (2..9999; 0 and 1 stay empty).
    TextTable text;
    int state = TITLE_INTRO;
    // Highlighted menu entry 1..5 (2: Load) and frames since it moved.
    int menuCursor = 2;
    int highlightTimer = 100;
    // Save slot 1..6 chosen on the load list; 1 for a new game.
    int selectedSlot = 0;
    // Frames since the load-list cursor moved or the load list or a help page opened.
    int listTimer = 0;
    // Frames counted in the current state.
    int stateFrame = 0;
    // Image handles: [0] logo, [1] background, [3] overlay, [4..6] rings, [7..11] the start sequence, [12] corner.
    int images[100] = {};
    // Sound handles; [0] also plays in the town archive when a save completes and when a load starts.
    int sounds[100] = {};

private:
    void UpdateIntro();
    void UpdateMenu();
    void UpdateNewGame();
    void UpdateLoadList();
    void UpdateLoadStart();
    void UpdateHelp();
    void UpdateQuit();
    void StartNewGame();
};
