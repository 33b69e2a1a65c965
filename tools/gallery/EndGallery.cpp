/*
 * Shows the battle's end screens by writing the state, counters and cursors they read and then
 * calling CBattle's own draw methods. Load prepares the data once: totals, drops, buffs, tags and
 * the game-over images, which the destructor releases. Draw picks a screen by page and sets its
 * fields again on each frame. The first frame of a page also refreshes the captured and blurred
 * battle field in the system's work screens, which later frames of that page reuse.
 */
#include "tools/gallery/EndGallery.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tools/gallery/SampleBattle.h"

namespace gallery {
namespace {

constexpr int kInspectedSlot = 14;

enum class Screen { Victory, VictoryInspect, GameOverMenu, GameOverRandom, Windows };
// The position in this array is the page number, so reordering the entries reorders the pages.
constexpr Screen kScreens[EndGallery::kPages] = {Screen::Victory, Screen::VictoryInspect, Screen::GameOverMenu,
                                                 Screen::GameOverRandom, Screen::Windows};

// A spread of buffs covering the row kinds of the buff list.
struct SampleBuff {
    // Used directly as an index into the unit's buffs, so it must lie within that table.
    int id;
    int value;
    int turns;
};
constexpr SampleBuff kBuffs[] = {{11, 3, 2},  {44, -20, 3}, {43, 15, 2}, {59, 10, 1}, {63, 40, 2}, {72, 1, 3},
                                 {89, 10, 1}, {90, -5, 3},  {301, 2, 0}, {357, 4, 0}, {85, 30, 2}, {112, 25, 1},
                                 {94, 2, 0},  {93, 1, 1},   {83, 2, 0},  {139, 50, 0}};

void ClearScreen() {
    ResetDrawState();
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0, true);
}

} // namespace

EndGallery::EndGallery() = default;
EndGallery::~EndGallery() {
    // The world is null if Load never ran. This body runs before world_ is destroyed, so the
    // battle and its image handles are still there to read.
    if (!world_ || !world_->battle) return;
    for (int& image : world_->battle->gameOverImages)
        if (image > 0) plat::DeleteImage(image);
}

void EndGallery::Load() {
    world_ = MakeSampleWorld();
    StartSampleBattle(*world_, kSampleBattle, 12);
    CBattle& battle = *world_->battle;
    if (CUnit* enemy = battle.units[kInspectedSlot].get()) {
        enemy->tags[0] = enemy->tags[5] = 1;
        enemy->drops[2] = {501, 1234};
        enemy->drops[5] = {3, 5};
    }
    if (CUnit* member = battle.units[0].get())
        for (const SampleBuff& b : kBuffs)
            member->buffs[b.id] = {b.value, b.turns, 0};
    battle.expTotal = 12345;
    battle.moneyTotal = 678;
    battle.battleStreak = 7;
    const int drops[] = {501, 3, 702, 10};
    for (int i = 0; i < 4; ++i)
        battle.droppedItems[i] = drops[i];
    battle.victoryOffer = 12 * 100 + 4;
    battle.actorSlot = 0;
    // Loaded by the game-over update after the state's first frame.
    const char* images[] = {"Content/img1/Battle/GameOver00.png", "Content/img1/Battle/GameOver01.png",
                            "Content/img1/Battle/GameOver02.png"};
    for (int i = 0; i < 3; ++i)
        battle.gameOverImages[i] = plat::LoadImage(images[i]);
}

void EndGallery::Draw(int frame) {
    CGameSystem& s = *world_->system;
    CBattle& battle = *world_->battle;
    BeginFrame(s);
    const auto [page, t] = PageAt(frame, kFramesPerPage, kPages);
    const Screen screen = kScreens[page];
    if (t == 1) {
        s.ClearOverlayParticles();
        // The victory background is the blurred field of the moment the battle was won.
        ClearScreen();
        // The field is drawn only to be captured; the ClearScreen after this block wipes it before
        // the page's own screen is drawn.
        battle.DrawWait();
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, s.workScreens[SCREEN_CAPTURE]);
        // Blurs into a second surface, leaving the sharp capture intact.
        plat::FilterGauss(s.workScreens[SCREEN_CAPTURE], s.workScreens[SCREEN_CAPTURE_BLUR], 32, 8000);
    }
    // Set on every frame because the language stays in the system between pages, and an English
    // page may be followed by a Japanese one.
    s.language = screen == Screen::Windows || screen == Screen::VictoryInspect ? LANG_ENGLISH : LANG_JAPANESE;
    ClearScreen();
    switch (screen) {
    case Screen::Victory:
    case Screen::VictoryInspect:
        battle.state = BATTLE_VICTORY;
        battle.stepFrames = t - 1;
        // The inspection opens at t = 71, leaving 30 of the page's 100 frames for it. The plain
        // victory page never opens it.
        battle.victoryReview = screen == Screen::VictoryInspect && t > 70 ? 1 : 0;
        battle.listCursor = 1;
        // Counts from the opening of the inspection: 1 at t = 71, and zero or below before that.
        battle.listFrames = battle.listTimer = t - 70;
        battle.DrawVictory();
        break;
    case Screen::GameOverMenu:
    case Screen::GameOverRandom:
        battle.state = BATTLE_GAME_OVER;
        battle.battleId = screen == Screen::GameOverMenu ? kSampleBattle : 0;
        // The menu page starts its clock at 41 and reaches 70 at t = 30, when the cursor below
        // moves from 0 to 1. The random-battle page runs from 1 and keeps the cursor at 0.
        s.frameCounter = screen == Screen::GameOverMenu ? t + 40 : t;
        battle.menuCursor = screen == Screen::GameOverMenu && s.frameCounter >= 70 ? 1 : 0;
        battle.listCursor = 1;
        battle.DrawGameOver();
        break;
    case Screen::Windows: {
        battle.state = BATTLE_WAIT;
        // Copied before DrawWait, so all the windows below share one tint whatever that call does
        // to the battle's colour.
        const int tint[3] = {battle.tintColor[0], battle.tintColor[1], battle.tintColor[2]};
        // Has to come first, as the unit windows are laid over the field. Slot 0 carries the
        // sample buffs and the inspected slot the tags set in Load.
        battle.DrawWait();
        battle.DrawUnitFrame(48, 0, 0);
        battle.DrawStatList(1180, 556, 0, tint[0], tint[1], tint[2]);
        battle.DrawBuffList(452, 132, 0, 1);
        battle.DrawUnitStatWindow(1600, 0, kInspectedSlot, tint[0], tint[1], tint[2], 255);
        battle.DrawUnitTagLineRight(464, 1000, 600, kInspectedSlot, tint[0], tint[1], tint[2], 255,
                                    CBattle::TAG_LINE_LEFT);
        battle.DrawUnitTagLineRight(1590, 1040, 600, kInspectedSlot, tint[0], tint[1], tint[2], 255,
                                    CBattle::TAG_LINE_RIGHT);
        break;
    }
    }
    s.DrawOverlayParticles(50, 50);
    ResetDrawState();
}

} // namespace gallery
