// The menu's shared drawing: the backdrop over the captured scene, the screen frame every screen that keeps the bar
// in view draws first, the bar with its opening and closing fades, the location line and the return-to-town
// question. Everything is drawn anew each frame; only the two captures made by Open persist.
#include "menu/CMenu.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>

namespace menu_drawing {

using uidraw::kWhite;
using uidraw::Line;
using uidraw::ResetDrawState;

// The bar list shows its rows dimmed under another screen.
constexpr int kListDimmed = 3;
constexpr int kListRowLayout = 5;
constexpr int kLineBarEntries = 10;
constexpr int kLineBarDescriptions = 50;
constexpr int kLineReturnQuestion = 80;
constexpr int kPartyLineFrontHeader = 200;
constexpr int kPartyLineReserveHeader = 201;
constexpr int kPartyLineYes = 100;
constexpr int kPartyLineNo = 101;
// The same number as kPartyLineNo without a clash, because this one indexes the dungeon's text
// table and the kPartyLine values index the party's.
constexpr int kDungeonLineFloorWord = 101;
// The flag that opens the bar's return entry in MenuFrame.cpp has the same number, so the location
// line appears on the bar once that event is done. Keep the two constants equal.
constexpr int kFlagLocationShown = 1029;

// Blend amounts of one layer in the three looks: k * f opening, a constant open, start + step * f closing.
struct Fade {
    int opening;
    int open;
    int closingStart;
    int closingStep;

    // For kBlurFade, frame 10 gives 120 while opening and 250 - 120 = 130 while closing. Results
    // are not limited to 0..255: frame 25 gives 300 while opening, and frame 21 gives -2 while
    // closing.
    int At(int look, int f) const {
        // Widened before multiplying, so a large frame count saturates in SaturateInt instead of
        // overflowing.
        const int64_t t = f;
        if (look == MENU_BAR_OPENING) return SaturateInt(opening * t);
        if (look == MENU_BAR_CLOSING) return SaturateInt(closingStart + closingStep * t);
        return open;
    }
};

// Backdrop layers B1..B6.
constexpr Fade kBlurFade{12, 255, 250, -12};
// The closing start need not equal the open constant: this layer stands at 128 while open and
// begins its closing fade at 255.
constexpr Fade kDarkFade{6, 128, 255, -6};
constexpr Fade kTintDownFade{12, 255, 255, -12};
constexpr Fade kTintUpFade{9, 180, 255, -9};
constexpr Fade kBandFade{10, 200, 200, -10};
// Bar content.
constexpr Fade kMoneyFade{25, 255, 255, -25};
constexpr Fade kLevelFade{32, 255, 255, -32};
constexpr Fade kHeaderFade{12, 128, 128, -12};
// Location line.
constexpr Fade kEmblemFade{12, 255, 255, -20};
constexpr Fade kPlaceTextFade{8, 170, 170, -15};

struct Rgb {
    int r, g, b;
};

Rgb Theme(const CMenu& m) {
    return {m.themeColor[0], m.themeColor[1], m.themeColor[2]};
}
Rgb Half(Rgb c) {
    return {c.r / 2, c.g / 2, c.b / 2};
}
// Brightness stays set for later draws, so each tinted run has to end in ResetDrawState or in an
// explicit return to white.
void Tint(Rgb c) {
    plat::SetDrawBright(c.r, c.g, c.b);
}

// One drifting spark every fourth frame, then the scene particles. The random values are drawn in this order.
void DrawSparks(CMenu& m) {
    CGameSystem& s = *m.system;
    // Spawning depends on the shared frame counter, while the drawing below runs on every call so
    // that sparks already in flight keep showing.
    if (s.frameCounter % 4 == 0) {
        const Rgb c = Theme(m);
        // Each roll has its own statement because C++ leaves the evaluation order of function
        // arguments open; rolling inside the call could change the sequence between compilers.
        const int y = plat::Rand(1080) * 100;
        const int speed = 500 + plat::Rand(2500);
        const int speedDivisor = 102 + plat::Rand(8);
        const int direction = CGameSystem::RandomSigned(600);
        const int turn = CGameSystem::RandomSigned(100);
        const int scale = 100 + plat::Rand(800);
        const int scaleDivisor = 102 + plat::Rand(3);
        s.SpawnSceneParticle(0, y, c.r, c.g, c.b, c.r, c.g, c.b, speed, speedDivisor, direction, turn, scale,
                             scaleDivisor, 12000, -100, 1);
    }
    s.DrawSceneParticles(50, 50);
}

// Reserve cards, the bar list, money, average level, the party bar and the two header labels.
void DrawBarContent(CMenu& m, int look, int listMode) {
    // look selects the fades, while listMode goes to the list window alone. DrawBar passes its
    // phase for both; DrawScreenFrame combines the open look with the dimmed list.
    CGameSystem& s = *m.system;
    const int f = s.frameCounter;
    const Rgb theme = Theme(m);
    const bool closing = look == MENU_BAR_CLOSING;
    const int* img = s.systemImages;

    // The party parts are each skipped when there is no party, and the list, the rule and the
    // header bands are still drawn.
    if (m.party) m.party->DrawBackRowCards(660, 0, theme.r, theme.g, theme.b, look, f, 0);
    s.DrawListWindow(200, 30, 400, theme.r, theme.g, theme.b, m.barCursor, m.cursorFrame, f, CMenu::kBarEntries,
                     listMode, m.text, kLineBarEntries, m.text, kLineBarDescriptions, kListRowLayout);
    // This band has no fade of its own, so it is present only in the steady open look and absent
    // while the bar opens or closes.
    if (look == MENU_BAR_OPEN) {
        Tint(Half(theme));
        plat::SetDrawBlendMode(plat::kBlendMul, 128);
        s.DrawSlantedBand(23, 660, 400, 92, 105, img[IMG_GRADATION_W_LEFT], 0);
        ResetDrawState();
    }
    if (m.party) m.party->DrawMoney(400, 670, kMoneyFade.At(look, f));
    // The rule and the average level below it share one fade and so appear and vanish together.
    s.FillBox(16, 718, 400, 720, kWhite, plat::kBlendAlpha, kLevelFade.At(look, f));
    if (m.party) m.party->DrawAverageLevel(12, 721, 255, 255, 255, kLevelFade.At(look, f));
    ResetDrawState();
    if (m.party) m.party->DrawPartyBar(940, theme.r, theme.g, theme.b, 255, 0);

    // The front-row header slides out to the left while closing.
    const int header = kHeaderFade.At(look, f);
    // Ten pixels a frame, so frame 10 gives -100. Only the front-row header uses it; the reserve
    // header stays in place and just fades.
    const int slide = closing ? SaturateInt(-10 * int64_t{f}) : 0;
    const uint32_t themeColour = plat::GetColour(theme.r, theme.g, theme.b);
    const int font = s.fonts[FONT_EDGE_26];
    const TextTable* partyText = m.party ? &m.party->text : nullptr;
    // While opening, the fade reaches 132 at frame 11 and would go on growing. The cap holds the
    // headers at 128, the strength they have when open.
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(header, 128));
    // Only the left edge moves. The right edge stays at 192, so the strip stretches while its text
    // shifts as a whole.
    s.DrawImageStretched(slide, 923, 192, 956, img[IMG_GRADATION_W_RIGHT], 1, 0);
    if (partyText)
        plat::DrawString(AddSaturate(9, slide), 926, Line(*partyText, kPartyLineFrontHeader), themeColour, font);
    s.DrawSlantedBand(661, 0, 192, 36, 105, img[IMG_GRADATION_W_RIGHT], 0);
    if (partyText) plat::DrawString(666, 4, Line(*partyText, kPartyLineReserveHeader), themeColour, font);
    ResetDrawState();
}

// The dungeon's emblem, glow and "place  floor-word N" at the top right.
void DrawLocationLine(CMenu& m, int look) {
    // Without a dungeon there is no emblem, colour or floor to show, and nothing is drawn.
    if (!m.dungeon) return;
    CGameSystem& s = *m.system;
    const CDungeon& d = *m.dungeon;
    const int f = s.frameCounter;

    const int emblem = kEmblemFade.At(look, f);
    plat::SetDrawBlendMode(plat::kBlendAlpha, emblem);
    // The phase of 360 is taken as degrees, so one cycle is a full turn. The unequal scales
    // flatten the ornament to half its width in height.
    s.DrawTransformedImage(1858, 77, 0.5, 0.25, s.AnimPhase(360) * angles::kDegree, s.systemImages[IMG_RECT_ORNAMENT2]);
    s.DrawRotatedImage(1858, 60, 0.28, 0.0, d.gridIcon, 1, 0, 1);

    double glowScale = 0.25;
    // This value serves the opening look and is also the start for closing, where 20 a frame is
    // taken off: phase 20 at closing frame 5 gives 200 - 100 = 100. The open look replaces both
    // scale and strength.
    int glow = SaturateInt(10 * int64_t{s.AnimPhase(30)});
    if (look == MENU_BAR_OPEN) {
        glowScale = 3.0;
        glow = 2 * s.AnimPhase(60);
    } else if (look == MENU_BAR_CLOSING) {
        glow = SaturateInt(int64_t{glow} - 20 * int64_t{f});
    }
    plat::SetDrawBlendMode(plat::kBlendAdd, glow);
    // The glow and the text take the dungeon's own colour, not the menu's theme. Brightness goes
    // back to white right after the glow so that the tint does not carry over.
    plat::SetDrawBright(d.themeColor[0], d.themeColor[1], d.themeColor[2]);
    s.DrawRotatedImage(1862, 64, glowScale, 0.0, s.versatileImages[0], 1, 0, 1);
    plat::SetDrawBright(255, 255, 255);

    TextBuffer<512> line;
    const std::u16string* place = d.GetPlaceName(d.dungeonNo, 0);
    // A missing place name leaves out only the name; the floor word and number still follow.
    if (place) line.Append(TextOf(*place));
    line.Append(u"  ").Append(Line(d.text, kDungeonLineFloorWord)).Append(u" ").AppendInt(d.floorNo);
    const int font = s.fonts[FONT_EDGE_26];
    plat::SetDrawBlendMode(plat::kBlendAlpha, kPlaceTextFade.At(look, f));
    uidraw::DrawRightAligned(1912, 7, line.View(), plat::GetColour(d.themeColor[0], d.themeColor[1], d.themeColor[2]),
                             font);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
}

// The order of the tests matters: the event manager may be null and is checked before its flags
// are read. DrawScreenFrame asks for the dungeon origin alone.
bool LocationShownOnBar(const CMenu& m) {
    const CEventManager* events = m.system->eventManager;
    return m.origin == MENU_FROM_DUNGEON && events && events->flags[kFlagLocationShown] >= EVENT_FLAG_DONE;
}

} // namespace menu_drawing

// Gives screens in other files, such as the item screen, access to the sparks without the rest of
// the screen frame.
void CMenu::DrawDriftingSparks() {
    menu_drawing::DrawSparks(*this);
}

void CMenu::DrawBackdrop(int look, bool withBand) {
    // Only a rasterised back screen has the backdrop to keep; without rasterising the draw log keeps every draw.
    const bool canKeep = !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen;
    // Passes 0 when nothing has been drawn on the target yet, so the finished backdrop can be
    // kept, and -1 when other pixels are under it or keeping is impossible.
    DrawBackdropOver(look, withBand, canKeep && plat::IsDrawTargetClear() ? 0 : -1);
}

// base tells what lies beneath: -1 for unknown pixels, which rules out keeping; 0 for a clear
// target; a positive handle for an image that already covers the whole screen. The caller must
// have drawn that image first.
void CMenu::DrawBackdropOver(int look, bool withBand, int base) {
    using namespace menu_drawing;
    CGameSystem& s = *system;
    const int f = s.frameCounter;
    const Rgb theme = Theme(*this);
    const int* img = s.systemImages;
    const int blur = s.workScreens[SCREEN_CAPTURE_BLUR];
    // The strengths are worked out before any drawing because they are part of the key. A missing
    // band is stored as -1, which the band's fade cannot produce, as it moves in steps of ten.
    const int blurFade = kBlurFade.At(look, f), dark = kDarkFade.At(look, f), down = kTintDownFade.At(look, f),
              up = kTintUpFade.At(look, f), band = withBand ? kBandFade.At(look, f) : -1;

    // What the backdrop is drawn from: its strengths, tint, pictures and the pixels under it.
    const bool canKeep = base >= 0 && !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen;
    // Open captures into the same work screens each time, so the handles alone would not reveal
    // new pixels. The versions are there to tell one capture from the next.
    const uint64_t blurVersion = plat::GetImageVersion(blur), baseVersion = base > 0 ? plat::GetImageVersion(base) : 0;
    // Entries are compared by position. Whatever changes the backdrop's pixels has to be in this
    // list, with kBackdropKeySize adjusted, or an outdated picture would be shown. Each 64-bit
    // version is split into its low 31 bits and the rest to fit two ints.
    const int key[kBackdropKeySize] = {blurFade,
                                       dark,
                                       down,
                                       up,
                                       band,
                                       theme.r,
                                       theme.g,
                                       theme.b,
                                       blur,
                                       static_cast<int>(blurVersion & 0x7FFFFFFF),
                                       static_cast<int>(blurVersion >> 31),
                                       base,
                                       static_cast<int>(baseVersion & 0x7FFFFFFF),
                                       static_cast<int>(baseVersion >> 31),
                                       img[IMG_GRADATION_W_RIGHT],
                                       img[IMG_GRADATION_W_DOWN],
                                       img[IMG_GRADATION_W_UP]};
    // Changing strengths alter the key from frame to frame during a fade, so the kept picture pays
    // off mainly in the steady open look.
    if (canKeep && keptBackdropReady && std::equal(key, key + kBackdropKeySize, keptBackdropKey)) {
        // The copy already contains all layers and the pixels beneath them, so it must be drawn
        // untinted, unblended and without transparency.
        ResetDrawState();
        plat::DrawGraph(0, 0, keptBackdropImage, false);
        return;
    }

    // Each layer blends with the result of the ones before, so their order determines the picture:
    // capture, darkening, multiply, add, then the optional slanted band.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, blurFade);
    s.DrawImage(0, 0, blur, 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, dark);
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), true);
    s.DrawImageStretched(0, 0, plat::kScreenWidth, plat::kScreenHeight, img[IMG_GRADATION_W_RIGHT], 1, 0);
    Tint(Half(theme));
    plat::SetDrawBlendMode(plat::kBlendMul, down);
    s.DrawImageStretched(0, 0, plat::kScreenWidth, plat::kScreenHeight, img[IMG_GRADATION_W_DOWN], 1, 0);
    Tint(theme);
    plat::SetDrawBlendMode(plat::kBlendAdd, up);
    s.DrawImageStretched(0, 0, plat::kScreenWidth, plat::kScreenHeight, img[IMG_GRADATION_W_UP], 1, 0);
    if (withBand) {
        Tint(Half(theme));
        plat::SetDrawBlendMode(plat::kBlendMul, band);
        s.DrawSlantedBand(2000, 0, 320, 1188, 105, img[IMG_GRADATION_W_UP], 0);
    }
    ResetDrawState();

    // Cleared first, so a frame that cannot be kept, or a copy that fails below, leaves no picture
    // that a later key could match.
    keptBackdropReady = false;
    if (!canKeep) return;
    // The screen-sized image is created once, on the first frame that can be kept, and then
    // overwritten whenever the key changes.
    if (keptBackdropImage == 0) keptBackdropImage = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    // This reads back the whole draw target, so at this point it may hold nothing but the backdrop
    // and its base. Callers draw sparks and bar content afterwards for that reason.
    keptBackdropReady = keptBackdropImage > 0 &&
                        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, keptBackdropImage) == 0;
    std::copy(key, key + kBackdropKeySize, keptBackdropKey);
}

void CMenu::DrawScreenFrame() {
    using namespace menu_drawing;
    plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
    // First among the draws, because the backdrop can be kept only while the target is still
    // clear. The fixed open look means that no fades play under another screen.
    DrawBackdrop(MENU_BAR_OPEN, true);
    DrawSparks(*this);
    DrawBarContent(*this, MENU_BAR_OPEN, kListDimmed);
    if (origin == MENU_FROM_DUNGEON) DrawLocationLine(*this, MENU_BAR_OPEN);
}

void CMenu::DrawBar() {
    using namespace menu_drawing;
    CGameSystem& s = *system;
    const int f = s.frameCounter;
    ResetDrawState();
    s.DrawImage(0, 0, s.workScreens[SCREEN_CAPTURE], 0, 0);
    // The opaque capture covers the screen: the backdrop is drawn over its pixels alone.
    DrawBackdropOver(barPhase, true, s.workScreens[SCREEN_CAPTURE]);
    // The top strip darkens by 10 a frame and reaches its limit of 170 at frame 17. It is left out
    // while closing.
    if (barPhase != MENU_BAR_CLOSING)
        s.FillBox(0, 0, plat::kScreenWidth, 40, plat::GetColour(0, 0, 0), plat::kBlendAlpha,
                  SaturateInt(std::min<int64_t>(10 * int64_t{f}, 170)));
    DrawSparks(*this);
    // The phase doubles as the list mode here, so the list follows the bar's opening and closing.
    DrawBarContent(*this, barPhase, barPhase);
    if (LocationShownOnBar(*this)) DrawLocationLine(*this, barPhase);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CMenu::DrawReturnToTown() {
    using namespace menu_drawing;
    CGameSystem& s = *system;
    const Rgb theme = Theme(*this);
    // The complete bar is drawn beneath the question. The banner runs on secondaryFrameCounter,
    // which UpdateBar sets to zero when this entry is chosen, so its animation is independent of
    // the bar's.
    DrawBar();
    s.DrawBanner(200, 540, s.secondaryFrameCounter, theme.r, theme.g, theme.b, 255, Line(text, kLineReturnQuestion));
    // Without a party the two answers are empty strings, and the choice menu still gets two
    // entries.
    const char16_t* yes = party ? party->text.Get(kPartyLineYes).c_str() : u"";
    const char16_t* no = party ? party->text.Get(kPartyLineNo).c_str() : u"";
    s.DrawChoiceMenu(620, 2, theme.r, theme.g, theme.b, {yes, no});
}
