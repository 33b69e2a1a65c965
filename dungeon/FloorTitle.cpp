// The floor title card shown while the party enters a floor: frame 30 captures and blurs the screen, the card comes
// in until frame 119, holds at 120 until the player confirms, and leaves over the next 60 frames. Every layer is a
// function of the frame, the dungeon, the floor, the theme colour and the language.
#include "dungeon/CDungeon.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace dungeon_floor_title {

// Draws the card by building a new TitlePainter each frame, which keeps nothing between frames.
// DrawFloorTitle takes the blurred backdrop once, on the capture frame, and later frames reuse
// that work screen, so that frame has to be drawn. The painter turns the frame counter into a
// phase that restarts at the hold frame, and Pick and Tw choose between entrance and exit from it.
// Paint lays the layers from back to front, so moving a block changes what covers what.
constexpr int kCaptureFrame = FLOOR_TITLE_CAPTURE_FRAME;
constexpr int kHoldFrame = 120;
constexpr int kLineFloor = 101;
// Beyond the card's own length every fade and glide has settled, so the phase is held there.
constexpr int kPhaseLimit = 10000;
constexpr int kTitleWidth = 1280;
constexpr int kTitleGap = 2;

struct Rgb {
    int r, g, b;
};

// Frame 119 is still entrance; at frame 120 the phase q_ is 0 again and the exit formulas take
// over. Their values at phase 0 are therefore the look of the held card, and should agree with
// where the entrance ends: the backdrop's dimming climbs to 128 and leaves from 128.
class TitlePainter {
public:
    TitlePainter(CDungeon& dungeon, int t)
        : d_(dungeon), s_(*dungeon.system), entrance_(t < kHoldFrame),
          q_(std::min(entrance_ ? t - kCaptureFrame : t - kHoldFrame, kPhaseLimit)), theme_{dungeon.themeColor[0],
                                                                                            dungeon.themeColor[1],
                                                                                            dungeon.themeColor[2]},
          half_{theme_.r / 2, theme_.g / 2, theme_.b / 2}, light_{(theme_.r + 1160) / 5, (theme_.g + 1160) / 5,
                                                                  (theme_.b + 1160) / 5} {}

    void Paint() {
        const int* images = s_.systemImages;
        const int q = q_;
        const std::u16string_view title = Title();
        const bool english = s_.language == LANG_ENGLISH;
        const int titleFont = s_.fonts[english ? FONT_AA_100 : FONT_AA_120];
        // Measured with the same width, font and gap as the drawing further down. The title, its
        // side bar and the gradation all extend upwards by h, so a different layout here would
        // pull them apart.
        const int h = english ? s_.WrappedTextHeight(kTitleWidth, titleFont, kTitleGap, title)
                              : s_.TextLinesHeight(titleFont, kTitleGap, title);

        // Exit values may start above 255 to delay the fade: 300 - 5 * q stays at 255 or more
        // until phase 9 and reaches 0 at phase 60.
        Set(plat::kBlendAlpha, Pick(6 * q, 300 - 5 * q), {255, 255, 255});
        s_.DrawImage(0, 0, s_.workScreens[SCREEN_CAPTURE_BLUR], 1, 0);
        s_.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), plat::kBlendAlpha,
                   Pick(std::min(128, 2 * q), 128 - 3 * q));

        Set(plat::kBlendAlpha, Pick(std::min(255, 4 * q), 250 - 5 * q), half_);
        s_.DrawSlantedBand(72, 0, 960, 1188, 105, images[IMG_GRADATION_W_RIGHT], 0);
        Set(plat::kBlendAlpha, Pick(std::min(128, 2 * q), 128 - 3 * q), half_);
        s_.DrawSlantedBand(1008, 0, 960, 1188, 105, images[IMG_GRADATION_W_LEFT], 0);

        Set(plat::kBlendAdd, Pick(std::min(50, q), 50 - q), theme_);
        s_.DrawImage(960, 0, images[IMG_HALF_TONE_W2], 1, 1);

        // Dark edges above and below the picture band; the upper one is the image turned upside down.
        Set(plat::kBlendAlpha, Pick(std::min(200, 4 * q), 200 - 4 * q), {0, 0, 0});
        s_.DrawImageStretched(0, 360, 1920, 344, images[IMG_GRADATION_W_DOWN], 1, 1);
        s_.DrawImageStretched(0, 1008, 1920, 1024, images[IMG_GRADATION_W_DOWN], 1, 1);

        Set(plat::kBlendAlpha, Pick(4 * q, 360 - 6 * q), {255, 255, 255});
        s_.DrawImage(0, 360, d_.dungeonImageBand, 1, 1);

        Set(plat::kBlendMul, Pick(std::min(100, 2 * q), 100 - 2 * q), half_);
        plat::DrawRectGraph(-160, 360, 0, 0, 960, 648, images[IMG_HALF_TONE_W2], true, true);

        // 4 * q - 110 is negative up to phase 27, so the icon starts to appear later than the band
        // behind it.
        Set(plat::kBlendAdd, Pick(4 * q - 110, 255 - 5 * q), {255, 255, 255});
        // Slides in from x 390 to 480 and leaves from 480 towards 520; the two ranges must meet at
        // 480 or the icon jumps at the hold.
        s_.DrawRotatedImage(Pick(390 + Tw(90, 90, 2), 480 + Tw(40, 60, 2)), 270, 1.0, 0.0, d_.dungeonIcon, 1, 0, 1);

        d_.BeginScreenBlend();
        // 1200 frames at 0.3 degrees make 360, a full turn, so the ornaments do not jump when the
        // phase wraps. They turn in opposite directions.
        const double spin = s_.AnimPhase(1200) * 0.3 * angles::kDegree;
        Set(plat::kBlendAdd, Pick(std::min(128, 4 * q - 110), 128 - 3 * q), light_);
        s_.DrawRotatedImage(480, 270, 2.0, spin, images[IMG_RECT_ORNAMENT3], 1, 0, 1);
        s_.DrawRotatedImage(480, 270, 2.4, -spin, images[IMG_RECT_ORNAMENT3], 1, 0, 1);
        int nameW = 0, nameH = 0;
        plat::GetImageSize(d_.titleNameImage, &nameW, &nameH);
        Set(plat::kBlendAdd, Pick(std::min(85, 2 * q), 85 - 2 * q), {255, 255, 255});
        // Placed by its measured size, so its right and bottom edges stay at 1912 and 1020
        // whatever the name's length.
        s_.DrawImage(1912 - nameW, 1020 - nameH, d_.titleNameImage, 1, 1);
        d_.EndScreenBlend();

        Set(plat::kBlendAlpha, Pick(std::min(200, 4 * q), 170 - 4 * q), theme_);
        s_.DrawImageStretched(0, 340 - h, 1920, 352, images[IMG_GRADATION_W_RIGHT], 1, 1);
        const uint32_t themeColour = plat::GetColour(theme_.r, theme_.g, theme_.b);
        const int barAlpha = Pick(std::min(255, 5 * q), 255 - 5 * q);
        // The theme tint left by the gradation must not carry over to the grid icon below.
        plat::SetDrawBright(255, 255, 255);
        s_.FillBox(8, 348 - h, 20, 348, themeColour, plat::kBlendAlpha, barAlpha);
        plat::SetDrawBlendMode(plat::kBlendAlpha, barAlpha);
        s_.DrawRotatedImage(Pick(1629 + Tw(60, 75, 3), 1689 + Tw(20, 50, 3)), 270, 1.0, 0.0, d_.gridIcon, 1, 0, 1);

        Set(plat::kBlendAlpha, 128, {0, 0, 0});
        s_.DrawRotatedImageXY(1747, 324, 1.5, 0.5, 0.0, s_.versatileImages[1], 1);

        const int textAlpha = Pick(4 * q, 300 - 5 * q);
        Set(plat::kBlendAlpha, textAlpha, {255, 255, 255});
        const int titleX = Pick(204 - Tw(180, 90, 2), 24 - Tw(60, 60, 2));
        if (english)
            s_.DrawWrappedText(titleX, 352 - h, kTitleWidth, 1, uidraw::kWhite, kTitleGap, titleFont, title);
        else
            s_.DrawTextLines(titleX, 352 - h, uidraw::kWhite, kTitleGap, titleFont, title);

        const int lineAlpha = Pick(std::min(170, 4 * q), 170);
        // The line grows from the left on entrance; on exit its left edge runs to the right end,
        // so it wipes away in the same direction. It leaves by narrowing, which is why its exit
        // alpha stays at 170.
        if (entrance_)
            s_.FillBox(8, 360, 8 + Tw(1904, 60, 5), 388, themeColour, plat::kBlendAlpha, lineAlpha);
        else
            s_.FillBox(8 + Tw(1904, 50, 5), 360, 1912, 388, themeColour, plat::kBlendAlpha, lineAlpha);

        Set(plat::kBlendAlpha, textAlpha, {255, 255, 255});
        plat::DrawString(Pick(Tw(90, 90, 2) - 50, 40 + Tw(30, 60, 2)), 362, PlaceName(1), uidraw::kWhite,
                         s_.fonts[FONT_AA_26]);
        TextBuffer<512> floor;
        floor.Append(uidraw::Line(d_.text, kLineFloor)).Append(u" ").AppendInt(d_.floorNo);
        const int floorFont = s_.fonts[FONT_AA_88];
        // The measured width puts the end of the text at 1904, so longer floor numbers grow to the
        // left.
        const int floorX = 1904 - plat::GetStringWidth(floor.View(), floorFont);
        plat::DrawString(Pick(floorX - 120 + Tw(120, 90, 2), floorX + Tw(40, 60, 2)), 268, floor.View(), uidraw::kWhite,
                         floorFont);

        // Blend mode and brightness outlast the painter, so they are reset for whatever is drawn
        // next.
        uidraw::ResetDrawState();
    }

private:
    // Both arguments are evaluated whichever is returned, so neither may have side effects.
    int Pick(int onEntrance, int onExit) const { return entrance_ ? onEntrance : onExit; }
    // Eases out on entrance, to slow down on arrival, and eases in on exit, to gather speed when
    // leaving.
    int Tw(int target, int duration, double exponent) const {
        return CGameSystem::Tween(target, duration, entrance_ ? TWEEN_EASE_OUT : TWEEN_EASE_IN, exponent, q_);
    }
    static void Set(int mode, int param, Rgb c) {
        plat::SetDrawBlendMode(mode, param);
        plat::SetDrawBright(c.r, c.g, c.b);
    }
    // The view points into the stored text and does not own it; a place without a name gives an
    // empty view.
    std::u16string_view PlaceName(int part) const {
        const std::u16string* name = d_.GetPlaceName(d_.dungeonNo, part);
        return name ? TextOf(*name) : std::u16string_view();
    }
    std::u16string_view Title() const { return PlaceName(s_.language == LANG_ENGLISH ? 1 : 3); }

    // Members are initialised in this order, not in the constructor's: entrance_ must precede q_,
    // and theme_ must precede half_ and light_, which are computed from it.
    CDungeon& d_;
    CGameSystem& s_;
    bool entrance_;
    int q_;
    Rgb theme_, half_, light_;
};

} // namespace dungeon_floor_title

void CDungeon::DrawFloorTitle() {
    using namespace dungeon_floor_title;
    CGameSystem& s = *system;
    const int t = s.frameCounter;
    // The capture comes before any part of the card is painted, so the card is not in its own
    // backdrop. The same frame then goes on to paint at phase 0.
    if (t == kCaptureFrame) {
        const int capture = s.workScreens[SCREEN_CAPTURE];
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);
        plat::FilterGauss(capture, s.workScreens[SCREEN_CAPTURE_BLUR], 32, 8000);
    }
    if (t < kCaptureFrame) return;
    TitlePainter(*this, t).Paint();
}
