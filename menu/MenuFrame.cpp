// Opening and closing the menu, the per-frame dispatch to the nine screens and the main bar's input.
#include "menu/CMenu.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace menu_frame {

// The bar's cursor moves over its eight entries with wrap-around.
constexpr int kLastEntry = CMenu::kBarEntries - 1;
constexpr int kEntryReturn = MENU_RETURN - 1;
constexpr int kEntryProvisions = MENU_PROVISIONS - 1;

// The return to town is open once the dungeon's first event is done, and closed while a later story step forbids
// leaving until its own event is done.
constexpr int kFlagReturnOpens = 1029;
constexpr int kFlagReturnLocked = 2112;
constexpr int kFlagReturnUnlocked = 136;

// The opening burst lasts this many frames of the opening.
constexpr int kBurstFrames = 12;

// What each origin's scene gets back: the dungeon resumes past its arrival checks (frame 1 of its idle state), the
// battle's game-over screen fully shown.
struct OriginReturn {
    int scene;
    int frameCounter;
};
constexpr OriginReturn kOriginReturns[] = {
    {SCENE_TOWN, 0},     // MENU_FROM_TOWN
    {SCENE_DUNGEON, 2},  // MENU_FROM_DUNGEON
    {SCENE_BATTLE, 200}, // MENU_FROM_BATTLE
};
static_assert(std::size(kOriginReturns) == MENU_FROM_BATTLE + 1);

int Flag(const CGameSystem& s, int flag) {
    if (!s.eventManager || flag < 0 || flag >= CEventManager::FLAG_COUNT) return 0;
    return s.eventManager->flags[flag];
}

// One spark of the opening burst, cyan, flying in from beyond the left edge; the random values are drawn in this
// order so that a seeded run does not depend on the compiler's argument order.
void SpawnOpeningSpark(CGameSystem& s) {
    const int y = plat::Rand(1080) * 100;
    const int speed = 20000 + plat::Rand(40000);
    const int speedDivisor = 110 + plat::Rand(10);
    const int direction = CGameSystem::RandomSigned(600);
    const int turn = CGameSystem::RandomSigned(100);
    const int scale = 1000 + plat::Rand(10000);
    const int scaleDivisor = 115 + plat::Rand(10);
    s.SpawnOverlayParticle(-48000, y, 0, 255, 170, 0, 255, 255, speed, speedDivisor, direction, turn, scale,
                           scaleDivisor, 3000, -100, 1);
}

} // namespace menu_frame

void CMenu::Open(int origin_) {
    CGameSystem& s = *system;
    const int capture = s.workScreens[SCREEN_CAPTURE];
    plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);
    plat::FilterGauss(capture, s.workScreens[SCREEN_CAPTURE_BLUR], 32, 8000);
    s.frameCounter = 0;
    barPhase = MENU_BAR_OPENING;
    origin = origin_;
    openerScene = s.scene;
    s.scene = SCENE_MENU;
}

void CMenu::Close() {
    using namespace menu_frame;
    CGameSystem& s = *system;
    barPhase = MENU_BAR_OPENING;
    barCursor = 0;
    cursorFrame = 0;
    const OriginReturn back = kOriginReturns[origin >= 0 && origin <= MENU_FROM_BATTLE ? origin : MENU_FROM_TOWN];
    s.scene = back.scene;
    s.frameCounter = back.frameCounter;
    if (origin == MENU_FROM_BATTLE && openerScene == SCENE_TOWN_BATTLE) s.scene = SCENE_TOWN_BATTLE;
}

void CMenu::Update() {
    switch (screen) {
    case MENU_BAR:
        DrawBar();
        break;
    case MENU_STATUS:
        DrawStatus();
        break;
    case MENU_EQUIPMENT:
        DrawEquipment();
        break;
    case MENU_ITEMS:
        DrawItems();
        break;
    case MENU_RETURN:
        DrawReturnToTown();
        break;
    case MENU_FORMATION:
        DrawFormation();
        break;
    case MENU_SKILLS:
        DrawSkillTree();
        break;
    case MENU_PROVISIONS:
        DrawProvisions();
        break;
    case MENU_OPTIONS:
        DrawOptionsScreen();
        break;
    default:
        break;
    }
    // A screen changed by the input is drawn from the next frame on.
    switch (screen) {
    case MENU_BAR:
        UpdateBar();
        break;
    case MENU_STATUS:
        UpdateStatus();
        break;
    case MENU_EQUIPMENT:
        UpdateEquipment();
        break;
    case MENU_ITEMS:
        UpdateItems();
        break;
    case MENU_RETURN:
        UpdateReturnToTown();
        break;
    case MENU_FORMATION:
        UpdateFormation();
        break;
    case MENU_SKILLS:
        UpdateSkillTree();
        break;
    case MENU_PROVISIONS:
        UpdateProvisions();
        break;
    case MENU_OPTIONS:
        UpdateOptions();
        break;
    default:
        break;
    }
}

bool CMenu::IsBarEntryOffered(int entry) const {
    using namespace menu_frame;
    if (entry == kEntryReturn) {
        const CGameSystem& s = *system;
        return origin == MENU_FROM_DUNGEON && Flag(s, kFlagReturnOpens) >= EVENT_FLAG_DONE &&
               !(Flag(s, kFlagReturnLocked) == EVENT_FLAG_DONE && Flag(s, kFlagReturnUnlocked) != EVENT_FLAG_DONE);
    }
    if (entry == kEntryProvisions) return origin != MENU_FROM_BATTLE;
    return entry >= 0 && entry <= kLastEntry;
}

void CMenu::UpdateBar() {
    using namespace menu_frame;
    CGameSystem& s = *system;
    cursorFrame = AddSaturate(cursorFrame, 1);
    if (barPhase == MENU_BAR_OPENING && s.frameCounter <= kBurstFrames) {
        SpawnOpeningSpark(s);
        SpawnOpeningSpark(s);
    }

    if (barPhase == MENU_BAR_CLOSING) {
        // No input while closing.
        if (s.frameCounter >= kBarFadeFrames) Close();
        return;
    }
    if (barPhase == MENU_BAR_OPENING && s.frameCounter == kBarFadeFrames) {
        barPhase = MENU_BAR_OPEN;
        s.frameCounter = 0;
        return;
    }

    if (s.IsTriggered(BUTTON_UP)) {
        barCursor = barCursor <= 0 ? kLastEntry : barCursor - 1;
        cursorFrame = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (s.IsTriggered(BUTTON_DOWN)) {
        barCursor = barCursor >= kLastEntry ? 0 : barCursor + 1;
        cursorFrame = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (s.IsTriggered(BUTTON_OK)) {
        // OK ends the opening at once, even on a refused entry.
        s.frameCounter = 0;
        barPhase = MENU_BAR_OPEN;
        if (!IsBarEntryOffered(barCursor)) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        screen = barCursor + 1;
        if (screen == MENU_RETURN) {
            // The question opens on its second answer, which declines.
            s.choiceCursor = 1;
            s.choiceTimer = 0;
            s.secondaryFrameCounter = 0;
        }
        s.PlaySystemSe(SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        barPhase = MENU_BAR_CLOSING;
        s.frameCounter = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}
