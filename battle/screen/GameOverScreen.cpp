// The game-over screen: two images fall onto the darkened field with a flash, a jolt and a sound each, a third flashes
// up under the title band; after an event battle the menu panel of retry, menu, formation and leave opens under it.
// The animation depends only on the state's frame counter; the steps belong to the game-over update.
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"

#include "battle/screen/ScreenDraw.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace screendraw;

namespace {

// Battle.tsv lines.
constexpr int kLineTitle = 159;
constexpr int kLineChoiceFirst = 260;
constexpr int kLineExplanationFirst = 266;
// Menu.tsv line of the empty-front-row warning.
constexpr int kMenuLineFrontEmpty = 40;

constexpr int kChoiceCount = 4;

// The white flash of each landing and of the third image.
int64_t FlashAlpha(int64_t f) {
    if (f >= 20 && f < 40) return 200 - 10 * (f - 20);
    if (f >= 40 && f < 60) return 200 - 10 * (f - 40);
    if (f >= 70 && f < 110) return 240 - 6 * (f - 70);
    return 0;
}

class GameOverPainter {
public:
    explicit GameOverPainter(CBattle& battle)
        : b_(battle), s_(*battle.system), f_(s_.frameCounter), tint_(Tint(battle)) {}

    void Paint() {
        Animation();
        if (b_.battleId != 0 && b_.menuCursor >= GAME_OVER_MENU) MenuPanel();
        if (b_.menuCursor == GAME_OVER_CHOSEN && b_.listCursor == GAME_OVER_FORMATION) FormationView();
        if (b_.menuCursor == GAME_OVER_CHOSEN && b_.listCursor == GAME_OVER_RETRY) RetryTransition();
        ResetDrawState();
    }

private:
    const int* Img() const { return s_.systemImages; }
    int Font(int id) const { return s_.fonts[id]; }

    // An image falling from five times its size onto the centre in 20 frames, from frame `from` on.
    void FallingImage(int image, int64_t from) {
        if (f_ < from) return;
        const int64_t t = f_ - from;
        const double scale = t < 20 ? 5.0 - CGameSystem::TweenReal(4.0, 20, TWEEN_EASE_IN, 3.0, SaturateInt(t)) : 1.0;
        Set(plat::kBlendAlpha, 12 * t, kWhiteRgb);
        s_.DrawRotatedImage(960, 540, scale, 0.0, image, 1, 0, 1);
        ResetDrawState();
    }

    void Animation() {
        s_.FillBox(0, 0, kW, kH, kBlack, plat::kBlendAlpha, 64);
        s_.FillBox(0, 0, kW, kH, kBlack, plat::kBlendAlpha, SaturateInt(std::min<int64_t>(4 * f_, 128)));
        if (f_ >= 70) {
            Set(plat::kBlendAdd, 128, tint_);
            s_.DrawRotatedImage(480, 540, 1.0, angles::kHalfTurn, Img()[IMG_HALF_TONE_W2], 1, 0, 0);
            s_.DrawRotatedImage(1440, 540, 1.0, 0.0, Img()[IMG_HALF_TONE_W2], 1, 0, 0);
            ResetDrawState();
        }
        FallingImage(b_.gameOverImages[0], 0);
        if (f_ == 20) s_.PlaySe(s_.seHandles[SE_GAME_OVER1]);
        FallingImage(b_.gameOverImages[1], 20);
        if (f_ == 40) s_.PlaySe(s_.seHandles[SE_GAME_OVER1]);
        if (f_ >= 70 && f_ < 130) {
            Set(plat::kBlendAlpha, 300 - 5 * (f_ - 70), kWhiteRgb);
            s_.DrawRotatedImage(960, 540, 1.0, 0.0, b_.gameOverImages[2], 1, 0, 0);
            ResetDrawState();
        }
        if (f_ == 70) s_.PlaySe(s_.seHandles[SE_GAME_OVER2]);
        if (f_ >= 70) TitleBand();
        const int64_t flash = FlashAlpha(f_);
        if (flash > 0) s_.FillBox(0, 0, kW, kH, kWhite, plat::kBlendAdd, SaturateInt(flash));
        // A jolt that dies down over 15 frames after each of the first two landings.
        if (f_ >= 20 && f_ <= 35) s_.shakeRequest = SaturateInt(35 - f_);
        if (f_ >= 40 && f_ <= 55) s_.shakeRequest = SaturateInt(55 - f_);
    }

    void TitleBand() {
        s_.FillBox(0, 416, kW, 594, kBlack, plat::kBlendAlpha, 200);
        Set(plat::kBlendAdd, 255, tint_);
        s_.DrawImageStretched(960, 416, kW, 594, Img()[IMG_GRADATION_W_LEFT], 1, 0);
        s_.DrawImageStretched(0, 416, 960, 594, Img()[IMG_GRADATION_W_RIGHT], 1, 0);
        ResetDrawState();
        const std::u16string_view title = Line(b_.texts, kLineTitle);
        const int font = Font(FONT_AA_144);
        const int w = plat::GetStringWidth(title, font);
        plat::DrawString(962 - w / 2, 442, title, kBlack, font);
        s_.DrawGlowText(958 - w / 2, 438, kWhite, tint_.r, tint_.g, tint_.b, 128, 255, 64, font, title);
    }

    void MenuPanel() {
        s_.FillBox(0, 670, kW, 930, Divided(tint_, 3).Colour(), plat::kBlendMul, 255);
        ResetDrawState();
        plat::DrawBox(12, 676, 24, 925, tint_.Colour(), true);
        Set(plat::kBlendAdd, 255, tint_);
        const int glowLeft = CGameSystem::Tween(kW, 20, TWEEN_EASE_OUT, 2.0, SaturateInt(f_ - 70));
        s_.DrawImageStretched(glowLeft, 670, kW, 930, Img()[IMG_GRADATION_W_LEFT], 1, 0);
        ResetDrawState();

        const int cursor = b_.listCursor;
        const int phase = s_.AnimPhase(30);
        for (int i = 0; i < kChoiceCount; ++i) {
            const bool selected = i == cursor;
            // Entries below the selection make room for its explanation line.
            const int x = selected ? 54 : 30;
            const int y = 682 + 49 * i + (i > cursor ? 52 : 0);
            const std::u16string_view label = Line(b_.texts, kLineChoiceFirst + i);
            if (!selected) {
                s_.DrawGlowText(x, y, kBlack, tint_.r, tint_.g, tint_.b, 128, 255, 64, Font(FONT_AA_36), label);
                continue;
            }
            Set(plat::kBlendAdd, 150, tint_);
            s_.DrawImageStretched(0, y - 6, 960, y + 96, Img()[IMG_GRADATION_W_RIGHT], 1, 0);
            Set(plat::kBlendAdd, 210 - 7 * phase, tint_);
            s_.DrawImageStretched(0, y - 6, CGameSystem::Tween(960, 30, TWEEN_EASE_OUT, 3.0, phase), y + 96,
                                  Img()[IMG_GRADATION_W_RIGHT], 1, 0);
            ResetDrawState();
            const int big = Font(FONT_AA_88);
            s_.DrawGlowText(x, y, kWhite, tint_.r, tint_.g, tint_.b, 128, 255, 64, big, label);
            plat::DrawString(x + plat::GetStringWidth(label, big) + 24, y + 58,
                             Line(b_.texts, kLineExplanationFirst + i), kWhite, Font(FONT_EDGE_26));
            plat::DrawBox(0, y + 88, kW, y + 91, tint_.Colour(), true);
        }
        ResetDrawState();
    }

    // The formation editor: the town's slot detail over the roster grid, and the roster picker over a settled slot
    // detail while a character is being chosen.
    void FormationView() {
        const int mode = b_.targetCursor;
        const int hue = b_.tintColor[3];
        if (mode == FORMATION_PICK_CHARACTER) {
            if (!b_.town) return;
            b_.town->DrawSlotDetail(b_.formationCursor, b_.swapTimer, 100, tint_.r, tint_.g, tint_.b, hue, 0);
            b_.town->DrawRosterPicker(b_.rosterCursor, b_.rosterTimer, b_.rosterFrames, tint_.r, tint_.g, tint_.b, hue);
            ResetDrawState();
            return;
        }
        if (b_.party)
            b_.party->DrawRosterGrid(16, 44, b_.rosterCursor, b_.rosterTimer, tint_.r, tint_.g, tint_.b,
                                     SaturateInt(f_), 5);
        ResetDrawState();
        if (b_.town)
            b_.town->DrawSlotDetail(b_.formationCursor, b_.swapTimer, b_.swapFrames, tint_.r, tint_.g, tint_.b, hue, 0);
        ResetDrawState();
        if (mode == FORMATION_FRONT_EMPTY && b_.menu)
            s_.DrawBanner(180, 540, s_.secondaryFrameCounter, tint_.r, tint_.g, tint_.b, 255,
                          Line(b_.menu->text, kMenuLineFrontEmpty));
        ResetDrawState();
    }

    // The screen darkens to black in ten frames; the dungeon's battle-start transition follows from frame 10.
    void RetryTransition() {
        const int64_t r = b_.targetTimer;
        plat::SetDrawBright(tint_.r, tint_.g, tint_.b);
        s_.FillBox(0, 0, kW, kH, kBlack, plat::kBlendAlpha, SaturateInt(25 * r));
        ResetDrawState();
        if (r >= 10 && b_.dungeon)
            b_.dungeon->DrawBattleIntro(SaturateInt(r - 10), tint_.r, tint_.g, tint_.b, b_.tintColor[3], 1);
    }

    CBattle& b_;
    CGameSystem& s_;
    int64_t f_;
    Rgb tint_;
};

} // namespace

void CBattle::DrawGameOver() {
    if (!system) return;
    DrawEndSceneLayers();
    GameOverPainter(*this).Paint();
}
