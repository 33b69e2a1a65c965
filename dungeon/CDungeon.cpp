/*
 * Draws one frame of the dungeon and then runs the state logic, unless an event is current. Draw
 * builds the frame from back to front: background, map view, party sprite, particles, a masked
 * blur of all that, party bar, HUD, and last the picture of the current state. The background, and
 * the background with its overlays, are kept as screen copies and reused while a key of their
 * inputs stays equal. DrawBackground therefore has to run before PrepareKeptOverlays, and that
 * before DrawMapView. A frame that will be covered whole is sent to a one-pixel sink through
 * drawHidden.
 */
#include "dungeon/CDungeon.h"

#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/io/Path.h"

#include <algorithm>
#include <cmath>

namespace dungeon_frame {

// Dungeon.tsv lines of the overlays.
constexpr int kLineExhaustedCaption = 122;
constexpr int kLineExhaustedHeading = 123;
constexpr int kLineDefeatBanner = 124;
constexpr int kLineDefeatHeading = 125;

// Index into the event manager's flags; Draw shows the objectives panel while the value there is
// above 1.
constexpr int kFlagMapOpen = 1027;
// The dungeon whose background is plain white.
constexpr int kWhiteDungeon = 3;

} // namespace dungeon_frame

CDungeon::CDungeon(CGameSystem* system_) {
    // Steps 1 and 2 of the construction are the members' initialisers.
    blurScreen = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, true);
    blurMaskImage = plat::LoadImage("Content/img1/Dungeon/GaussBlend01.png");
    backgroundImage = plat::LoadImage("Content/img1/Dungeon/BackGround00.png");
    shadowImage = plat::LoadImage("Content/img1/Dungeon/CharaShadow00.png");
    titleNameImage = plat::LoadImage("Content/img1/Dungeon/TitleName.png");
    miniMapImage = plat::LoadImage("Content/img1/Dungeon/MiniMap.png");
    miniMapGridImage = plat::LoadImage("Content/img1/Dungeon/MiniMapGrid.png");
    gridImage = plat::LoadImage("Content/img1/Dungeon/NormalMapGrid.png");
    gridImage2 = plat::LoadImage("Content/img1/Dungeon/NormalMapGrid2.png");
    // A null system gets through construction and selects the Japanese table, but Draw and
    // DrawBackground dereference it unchecked, so a frame needs a real one.
    system = system_;
    // One header line, then lines 2..999; a missing or short table leaves its lines empty.
    text.LoadLines(io::TextPath(system ? system->language : LANG_JAPANESE, "Dungeon.tsv"), 1, 998, 2);
    LoadOwnPartySprite();
    companionImage[0] = plat::LoadImage("Content/img1/Dungeon/CharaOption00.png");
    for (int k = 0; k < 50; ++k)
        symbolImages[k] = plat::LoadImage(io::PathOf("Content/img1/Dungeon/Symbol/Symbol%02d.png", {k}));
}

CDungeon::~CDungeon() = default;

// Can be called again at any time: the 32 old handles are released first, so a reload does not
// leak them, and zeroed, so no entry keeps a deleted handle if the load fails. The sheet is 8
// columns by 4 rows of 96 by 128 pixels.
void CDungeon::LoadOwnPartySprite() {
    for (int& image : partySprite) {
        plat::DeleteImage(image);
        image = 0;
    }
    plat::LoadDivImage("Content/img1/Dungeon/CharaDot00.png", 32, 8, 4, 96, 128, partySprite);
}

// Drawing comes first, so the screen shows the state as the previous update left it. The event is
// looked up after the draw, and a missing event manager counts as no event.
void CDungeon::Update() {
    Draw();
    if (!eventManager || !eventManager->current) UpdateState();
}

void CDungeon::DrawBackground(int red, int green, int blue) {
    CGameSystem& s = *system;
    int mode = plat::kBlendNone, param = 255;
    plat::GetDrawBlendMode(&mode, &param);
    // Shake and blend state belong to the key because they are already baked into the captured
    // pixels; a change in one of the eight values forces a fresh draw.
    const int key[kBackgroundKeySize] = {backgroundImage, red, green, blue, s.shakeX, s.shakeY, mode, param};
    // Only a rasterised back screen has the picture to keep; without rasterising the draw log keeps every draw.
    const bool canKeep = !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen;
    if (canKeep && keptBackgroundReady && std::equal(key, key + kBackgroundKeySize, keptBackgroundKey)) {
        // The frame starts on a cleared screen, so the kept one is what drawing the picture again would give.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::DrawGraph(0, 0, keptBackgroundImage, false);
        // The copy went down unblended because its pixels already hold the blended result; the
        // caller's mode is then put back.
        plat::SetDrawBlendMode(mode, param);
        return;
    }
    plat::SetDrawBright(red, green, blue);
    // At 1.02 a picture of 1920 by 1080 overhangs the screen by about 19 pixels at the sides and
    // 11 at top and bottom.
    s.DrawRotatedImage(960, 540, 1.02, 0.0, backgroundImage, 1, 0, 1);
    plat::SetDrawBright(255, 255, 255);
    // Cleared before the early return, so a frame drawn into another target leaves no copy marked
    // ready and the next frame on the back screen draws and captures again.
    keptBackgroundReady = false;
    if (!canKeep) return;
    // Made once and reused. A failed creation leaves a negative handle, which is not 0, so it is
    // not tried again and the picture is simply drawn each frame.
    if (keptBackgroundImage == 0)
        keptBackgroundImage = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    keptBackgroundReady =
        keptBackgroundImage > 0 &&
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, keptBackgroundImage) == 0;
    std::copy(key, key + kBackgroundKeySize, keptBackgroundKey);
}

void CDungeon::PrepareKeptOverlays() {
    using namespace dungeon_frame;
    // Both flags are reset before the first return, so every early exit means that the overlays
    // are drawn the ordinary way.
    overlaysFromKept = false;
    noting = false;
    // The white dungeon is excluded below because Draw fills its screen without calling
    // DrawBackground, so the kept background could still be that of another dungeon.
    const bool canKeep = !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen;
    // The kept background is what the screen holds now: the frame's first draw came from it or made it.
    if (!canKeep || drawHidden || dungeonNo == kWhiteDungeon || !keptBackgroundReady || !OverlaysArePlainPictures())
        return;
    int64_t key[kOverlaidKeySize] = {};
    std::copy(keptBackgroundKey, keptBackgroundKey + kBackgroundKeySize, key);
    int64_t* more = key + kBackgroundKeySize;
    more[0] = dungeonNo;
    more[1] = themeColor[0];
    more[2] = themeColor[1];
    more[3] = themeColor[2];
    more[4] = tileImages[99];
    more[5] = tileImages[100];
    // The versions catch a picture whose pixels changed while its handle stayed the same.
    more[6] = static_cast<int64_t>(plat::GetImageVersion(tileImages[99]));
    more[7] = static_cast<int64_t>(plat::GetImageVersion(tileImages[100]));
    if (!keptOverlaidReady || !std::equal(key, key + kOverlaidKeySize, keptOverlaidKey)) {
        keptOverlaidReady = false;
        if (keptOverlaidImage == 0)
            keptOverlaidImage = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
        if (keptOverlaidImage <= 0) return;
        // The overlays are drawn on the real back screen over the fresh background, captured, and
        // then wiped by drawing the plain background again, since the map view has to lie beneath
        // them.
        DrawOverlays(dungeonNo, false);
        keptOverlaidReady =
            plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, keptOverlaidImage) == 0;
        std::copy(key, key + kOverlaidKeySize, keptOverlaidKey);
        // Back to the plain background for the map view.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::DrawGraph(0, 0, keptBackgroundImage, false);
        uidraw::ResetDrawState();
        if (!keptOverlaidReady) return;
    }
    overlaysFromKept = true;
    noting = true;
    // The marks of the previous frame are dropped; only cells touched from now on need their
    // overlays drawn again.
    for (auto& row : notedCells)
        std::fill(std::begin(row), std::end(row), static_cast<unsigned char>(0));
}

// Marks every 32-pixel cell the widened box touches; the corners may come in either order. For
// example, x from 30 to 40 widens to 28 to 42 and marks columns 0 and 1.
void CDungeon::NoteDrawn(int x1, int y1, int x2, int y2) {
    if (!noting) return;
    // Two pixels of margin on every side for the rasteriser's edges and filtering.
    const int64_t left = int64_t{std::min(x1, x2)} - 2, right = int64_t{std::max(x1, x2)} + 2;
    const int64_t top = int64_t{std::min(y1, y2)} - 2, bottom = int64_t{std::max(y1, y2)} + 2;
    if (right < 0 || bottom < 0 || left >= plat::kScreenWidth || top >= plat::kScreenHeight) return;
    // Clamping to the screen keeps the indices inside notedCells: pixel 1919 gives column 59 of
    // 60, and pixel 1079 gives row 33 of 34.
    const int c0 = static_cast<int>(std::max<int64_t>(0, left) / kNoteCell);
    const int c1 = static_cast<int>(std::min<int64_t>(plat::kScreenWidth - 1, right) / kNoteCell);
    const int r0 = static_cast<int>(std::max<int64_t>(0, top) / kNoteCell);
    const int r1 = static_cast<int>(std::min<int64_t>(plat::kScreenHeight - 1, bottom) / kNoteCell);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            notedCells[r][c] = 1;
}

// Notes the square around the image's turning circle. A 96 by 128 image at scale 1 has a diagonal
// of 160, so reach is 82 and r is 83. An image whose size cannot be read marks nothing.
void CDungeon::NoteImageAround(int x_, int y_, double scale, int image) {
    if (!noting) return;
    int w = 0, h = 0;
    if (plat::GetImageSize(image, &w, &h) != 0) return;
    // Any turn stays within the circle through the corners.
    const double reach = std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h) / 2 * std::abs(scale) + 2;
    // Written as a negation so that NaN lands here too; converting such a value, or a huge one, to
    // int would be undefined. The whole screen is marked instead.
    if (!(reach < 1e6)) {
        NoteDrawn(0, 0, plat::kScreenWidth, plat::kScreenHeight);
        return;
    }
    const int r = static_cast<int>(reach) + 1;
    NoteDrawn(SaturateInt(int64_t{x_} - r), SaturateInt(int64_t{y_} - r), SaturateInt(int64_t{x_} + r),
              SaturateInt(int64_t{y_} + r));
}

// A sink of 0 still passes, as it is yet to be made; a negative one records a failed creation and
// rules hiding out for good.
bool CDungeon::CanHideDraws() const {
    return !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen && hiddenSink >= 0 && system;
}

bool CDungeon::BeginHiddenDraws() {
    if (!CanHideDraws()) return false;
    // Made on the first hidden draw, so that handles stay as they were for runs that never have one.
    if (hiddenSink == 0) hiddenSink = plat::MakeScreen(1, 1, false);
    // True only once the target has really switched, so the caller may take the result as its
    // drawHidden flag.
    return hiddenSink > 0 && plat::SetDrawTarget(hiddenSink) == 0;
}

void CDungeon::EndHiddenDraws() {
    plat::SetDrawTarget(plat::kBackScreen);
}

// Remembers just one image, so asking for two in turn reads the pixels again each time. The limit
// is 4096 pixels: 64 by 64 is read, 96 by 128 is answered false.
bool CDungeon::IsOpaqueImage(int image) const {
    constexpr int kMostPixels = 64 * 64;
    if (plat::IsNoRaster()) return false;
    // A loaded picture never drawn into keeps version 0.
    const uint64_t version = plat::GetImageVersion(image);
    if (image == opaqueImage && version == opaqueVersion) return opaqueAnswer;
    int w = 0, h = 0;
    bool opaque = plat::GetImageSize(image, &w, &h) == 0 && w > 0 && h > 0 && int64_t{w} * h <= kMostPixels;
    // Both loops stop at the first pixel that is unreadable or has an alpha below 255.
    for (int py = 0; opaque && py < h; ++py)
        for (int px = 0; opaque && px < w; ++px) {
            uint8_t rgba[4] = {};
            opaque = plat::ReadPixel(image, px, py, rgba) == 0 && rgba[3] == 255;
        }
    opaqueImage = image;
    opaqueVersion = plat::GetImageVersion(image);
    opaqueAnswer = opaque;
    return opaque;
}

bool CDungeon::FrameIsHidden() const {
    // In the battle start the intro alone decides, whatever event is current.
    if (!CanHideDraws()) return false;
    // The intro draws last, so its wipe hides the rest of the frame; the intro itself is seen.
    if (state == DUNGEON_BATTLE_START) return BattleIntroCovers(system->frameCounter, 0);
    if (!eventManager || !eventManager->current || !eventManager->current->CoversNextFrame()) return false;
    // The floor title's frame that keeps a copy of what it drew for later frames draws as always.
    if (state == DUNGEON_ENTERING && system->frameCounter == FLOOR_TITLE_CAPTURE_FRAME) return false;
    return true;
}

// Must be paired with EndScreenBlend under the same drawHidden value, or a layer would be opened
// and not closed, or the reverse.
void CDungeon::BeginScreenBlend() {
    if (drawHidden) {
        uidraw::ResetDrawState();
        return;
    }
    system->BeginLayerBlend();
}

void CDungeon::EndScreenBlend() {
    if (drawHidden) {
        uidraw::ResetDrawState();
        return;
    }
    system->EndLayerBlend();
}

void CDungeon::Draw() {
    using namespace dungeon_frame;
    using uidraw::ResetDrawState;
    CGameSystem& s = *system;
    const int t = s.frameCounter;
    const int r = themeColor[0], g = themeColor[1], b = themeColor[2], h = themeColor[3];
    // The test comes before the switch, so a visible frame does not create the sink. If the sink
    // cannot be had, the frame is drawn normally.
    drawHidden = FrameIsHidden() && BeginHiddenDraws();

    if (dungeonNo == kWhiteDungeon) {
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(255, 255, 255), plat::kBlendNone, 255);
    } else {
        // Darkens the picture while keeping a trace of the theme: a component of 0 gives 34 and
        // one of 255 gives 68.
        DrawBackground((2 * r + 510) / 15, (2 * g + 510) / 15, (2 * b + 510) / 15);
    }
    ResetDrawState();
    PrepareKeptOverlays();

    DrawMapView(facing, state == DUNGEON_STEPPING ? t : 0);
    // What follows lies above the overlays, so it must neither mark cells nor use the kept copy.
    noting = false;
    overlaysFromKept = false;
    ResetDrawState();
    const int motion = state == DUNGEON_IDLE ? 0 : state == DUNGEON_STEPPING ? 1 : -1;
    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    DrawPartySprite(960, 398, facing, motion, 1);
    ResetDrawState();
    s.DrawSceneParticles(50, 50);
    ResetDrawState();

    // The blur band: the frame so far, blurred, shown where the mask is opaque.
    if (!drawHidden && plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, blurScreen) == 0) {
        // The capture is taken before the party bar and HUD are drawn, so these stay sharp. If it
        // fails, the band is left out.
        plat::FilterGaussMasked(blurScreen, blurScreen, 8, 1600, blurMaskImage);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 190);
        plat::DrawGraph(0, 0, blurScreen, true);
        ResetDrawState();
    }

    if (party) party->DrawPartyBar(940, r, g, b, 255, 0);
    ResetDrawState();
    DrawHud();
    ResetDrawState();
    if (eventManager && eventManager->flags[kFlagMapOpen] > 1) DrawObjectives(12, 12, r, g, b);
    ResetDrawState();
    DrawProvisionEffects(plat::kScreenWidth, 324, r, g, b);
    ResetDrawState();

    switch (state) {
    case DUNGEON_ENTERING:
        DrawFloorTitle();
        break;
    case DUNGEON_MAP_VIEW:
        DrawFullMap(t);
        break;
    case DUNGEON_AFTER_BATTLE:
        // The black starts at 300, above the full 255, falls to 250 at frame 5 and reaches 0 at
        // frame 30.
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), plat::kBlendAlpha,
                  300 - 10 * t);
        break;
    case DUNGEON_MEMBER_EXHAUSTED: {
        // Without a party or an exhausted member the slot is -1 and c becomes 0, which leaves out
        // portrait and name but keeps the bands and the heading.
        const int slot = party ? party->FindExhaustedMember() : -1;
        const int c = slot >= 0 ? party->formation[slot] : 0;
        if (slot >= 0) party->DrawPortraitWithShadow(1440, 1080, c, 1.0, t, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 85);
        plat::SetDrawBright(0, 0, 0);
        s.DrawImageStretched(960, 706, 1920, 926, s.systemImages[IMG_GRADATION_W_LEFT], 1, 1);
        // These screens wait for a key without end, so the fading strength is computed wide.
        plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(400 - int64_t{20} * t));
        plat::SetDrawBright(r, g, b);
        s.DrawImageStretched(1920 - CGameSystem::Tween(1920, 12, TWEEN_EASE_OUT, 4.0, t), 706, 1920, 926,
                             s.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        ResetDrawState();
        uidraw::DrawRightAligned(1908, 712, uidraw::Line(text, kLineExhaustedHeading), plat::GetColour(r, g, b),
                                 s.fonts[FONT_AA_88]);
        const CCharacter* member = c >= 1 && party ? party->Character(c) : nullptr;
        if (member) {
            const std::u16string_view name = member->fullName ? TextOf(*member->fullName) : std::u16string_view();
            s.DrawCaptionPair(1908, 800, 3, t, r, g, b, 255, 128, s.fonts[FONT_AA_88], name, s.fonts[FONT_AA_26],
                              uidraw::Line(text, kLineExhaustedCaption));
        }
        break;
    }
    case DUNGEON_PARTY_DEFEATED: {
        // The banner and the heading follow the secondary counter, while the light bands follow
        // the main one. The added glow below fades from 300 to 0 in 10 frames.
        const int u = s.secondaryFrameCounter;
        s.DrawBanner(200, 540, u, r, g, b, 255, uidraw::Line(text, kLineDefeatBanner));
        plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(300 - int64_t{30} * t));
        plat::SetDrawBright(r, g, b);
        s.DrawImageStretched(1920 - CGameSystem::Tween(1920, 10, TWEEN_EASE_OUT, 4.0, t), 372, 1920, 464,
                             s.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        plat::SetDrawBlendMode(plat::kBlendAdd, 85);
        s.DrawImageStretched(960, 372, 1920, 464, s.systemImages[IMG_GRADATION_W_LEFT], 1, 1);
        ResetDrawState();
        const int font = s.fonts[FONT_AA_88];
        const std::u16string_view heading = uidraw::Line(text, kLineDefeatHeading);
        const int right = CGameSystem::Tween(1920, 10, TWEEN_EASE_OUT, 4.0, u) - 8;
        uidraw::DrawRightAligned(right, 380, heading, plat::GetColour(r, g, b), font);
        break;
    }
    case DUNGEON_BATTLE_START:
        // The intro must reach the screen, so the sink is left before it draws. Clearing the flag
        // also gives its blend groups their real layers again.
        if (drawHidden) {
            EndHiddenDraws();
            drawHidden = false;
        }
        // The variant has to match the one FrameIsHidden passes to BattleIntroCovers; otherwise
        // layers could be hidden that the intro does not cover.
        DrawBattleIntro(t, r, g, b, h, 0);
        break;
    default:
        break;
    }
    ResetDrawState();
    if (drawHidden) {
        // Whatever drew into another target meanwhile has put the back screen back already.
        plat::SetDrawTarget(plat::kBackScreen);
        drawHidden = false;
    }
}
