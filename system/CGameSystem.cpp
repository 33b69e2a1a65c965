// The game-system object's fields, defaults and the resources its constructor loads.
#include "system/CGameSystem.h"

#include "platform/plat.h"
#include "system/io/Path.h"

#include <string>

// Lives outside the object, yet constructing a CGameSystem sets every entry to 0.
int sharedImageHandles[10000];

namespace {

// The position in this list is the sound's id, as seHandles is filled by the same index. Moving an
// entry changes which sound an id plays.
constexpr const char* kSoundFiles[SYSTEM_SOUND_COUNT] = {
    "Content/se1/Decision.wav",   "Content/se1/Select.wav",     "Content/se1/Cancel.wav",
    "Content/se1/Error.wav",      "Content/se1/Register.wav",   "Content/se1/ItemGet.ogg",
    "Content/se1/ItemGet2.ogg",   "Content/se1/Forge.ogg",      "Content/se1/Rest.ogg",
    "Content/se1/Unlock.wav",     "Content/se1/Encount.wav",    "Content/se1/BossEncount.ogg",
    "Content/se1/EnemyDown.wav",  "Content/se1/FriendDown.wav", "Content/se1/FriendAct.wav",
    "Content/se1/FriendJoin.ogg", "Content/se1/Win.ogg",        "Content/se1/GameOver1.wav",
    "Content/se1/GameOver2.wav"};

// Indexed by the IMG_ constants, so the order must follow theirs. SystemImagePath adds folder and
// extension: index 0 becomes Content/img1/System/HalfToneW1.png.
constexpr const char* kImageStems[SYSTEM_IMAGE_COUNT] = {
    "HalfToneW1",          "HalfToneW2",          "HalfToneW3",          "Triangle",
    "TriangleM",           "TriangleGauss",       "TriangleMGauss",      "TriangleL",
    "BoxWhite",            "AcsCircle",           "Tresure",             "LockTresure",
    "LockTresure_Open",    "Food",                "RectOrnament1",       "RectOrnament2",
    "RectOrnament3",       "RectOrnament4",       "RectOrnament5",       "RectOrnament5G",
    "RectOrnament6",       "RectOrnament6G",      "RectOrnament3Sup1",   "RectOrnament3Sup2",
    "RectOrnamentShadow",  "Select01",            "Select02",            "Alert1",
    "Alert2",              "Gradation_Up",        "Gradation_Down",      "Gradation_Left",
    "Gradation_Right",     "GradationW_Up",       "GradationW_Down",     "GradationW_Left",
    "GradationW_Right",    "Bar_H18",             "ChoiceBase1_1",       "ChoiceBase1_2",
    "ChoiceBase1_3",       "ChoiceBaseShadow1_1", "ChoiceBaseShadow1_2", "ChoiceBaseShadow1_3",
    "ChoiceBaseGradation1_1", "ChoiceBaseGradation1_2", "MessageBase1",   "MessageBase2",
    "MessageBase1L",       "MessageBase2L",       "BandShadow",          "BandShadowGradation",
    "Line1",               "Line2",               "RectLSelect",         "RectSSelect",
    "Trapezoid",           "Trapezoid2",          "Trapezoid2HalfTone",  "Trapezoid2Shadow"};

// Each number is both the file's name and its place in versatileImages: 5 loads 05.png into entry
// 5. Entries not listed stay 0, and a number must stay below that array's 50.
constexpr int kVersatileNumbers[] = {0, 1, 2, 3, 5, 10, 11, 20, 21, 22, 23, 24, 25};

// edgeIndex is a position in fontEdgeSizes, not a thickness.
struct FontEntry {
    int slot, size, type, edgeIndex, spacing; // edgeIndex -1: no edge; spacing kNoSpacing: never set
};
// The mark for "never set" lies far outside the real spacings, because small negative values such
// as -1 are in use.
constexpr int kNoSpacing = 1000;
constexpr FontEntry kFonts[] = {
    {FONT_EDGE_14, 14, plat::kFontTypeAaEdge, 0, -3},       {FONT_EDGE_12, 12, plat::kFontTypeAaEdge, 0, -3},
    {FONT_EDGE_20, 20, plat::kFontTypeAaEdge, 1, -4},       {FONT_EDGE_26, 26, plat::kFontTypeAaEdge, 2, -4},
    {FONT_EDGE_26_NO_AA, 26, plat::kFontTypeEdge, 2, -4},   {FONT_EDGE_36, 36, plat::kFontTypeAaEdge, 3, -6},
    {FONT_EDGE_54, 54, plat::kFontTypeAaEdge, 4, -7},       {FONT_EDGE_88, 88, plat::kFontTypeAaEdge, 5, -9},
    {FONT_AA_14, 14, plat::kFontTypeAa, -1, kNoSpacing},    {FONT_AA_20, 20, plat::kFontTypeAa, -1, kNoSpacing},
    {FONT_AA_26, 26, plat::kFontTypeAa, -1, -1},            {FONT_AA_36, 36, plat::kFontTypeAa, -1, -1},
    {FONT_AA_54, 54, plat::kFontTypeAa, -1, -1},            {FONT_AA_88, 88, plat::kFontTypeAa, -1, -5},
    {FONT_AA_100, 100, plat::kFontTypeAa, -1, -6},          {FONT_AA_120, 120, plat::kFontTypeAa, -1, -7},
    {FONT_AA_144, 144, plat::kFontTypeAa, -1, -1},          {FONT_EDGE_26B, 26, plat::kFontTypeAaEdge, 2, -4},
};

// The fourth value is the hue in degrees of the colour before it, 0 for white: 85, 175, 255 gives
// 240 - 60 * 90 / 170, about 208. Whoever changes a colour has to change its hue too.
constexpr AttributeColor kAttributeColors[27] = {
    {255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0},
    {255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0}, {255, 255, 255, 0},
    {255, 128, 128, 0}, {85, 175, 255, 208}, {255, 255, 170, 60}, {128, 255, 170, 140}, {255, 128, 255, 300},
    {128, 255, 255, 180}, {170, 100, 255, 267}, {128, 170, 200, 205}, {255, 255, 255, 0}, {255, 128, 255, 300},
    {255, 255, 128, 60}, {150, 180, 180, 180}, {255, 200, 128, 34}, {128, 128, 225, 240}, {128, 255, 200, 154},
    {200, 100, 150, 330}, {255, 100, 100, 0},
};

std::string SystemImagePath(int index) { return std::string("Content/img1/System/") + kImageStems[index] + ".png"; }

} // namespace

// Relies on the member initialisers having set the image slots to 0, since the later image pass
// reads 0 as not loaded yet.
CGameSystem::CGameSystem() {
    // Scalar, key, music and slot defaults come from the member initialisers.
    for (int i = 0; i < 8; ++i) keyBindings[i] = kDefaultKeyBindings[i];

    for (int i = 0; i < SYSTEM_SOUND_COUNT; ++i) seHandles[i] = plat::LoadSound(kSoundFiles[i], 3);

    // These three are loaded ahead of the rest; the full pass further down finds their slots
    // filled and skips them.
    for (int index : {IMG_HALF_TONE_W3, IMG_RECT_ORNAMENT5_G, IMG_RECT_ORNAMENT6_G})
        systemImages[index] = plat::LoadImage(SystemImagePath(index));

    for (int& handle : sharedImageHandles) handle = 0;
    for (int i = 0; i < 27; ++i) attributeColors[i] = kAttributeColors[i];

    for (int n : kVersatileNumbers) {
        versatileImages[n] = plat::LoadImage(io::PathOf("Content/img1/System/Versatile/%02d.png", {n}));
    }

    // One flag per work surface, in slot order: 0 and 2 are made without an alpha channel, the
    // others with one.
    const bool alpha[WORK_SCREEN_COUNT] = {false, true, false, true, true, true};
    for (int i = 0; i < WORK_SCREEN_COUNT; ++i)
        workScreens[i] = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, alpha[i]);

    // Without the test the three images loaded earlier would be loaded again and their first
    // handles lost.
    for (int i = 0; i < SYSTEM_IMAGE_COUNT; ++i)
        if (systemImages[i] == 0) systemImages[i] = plat::LoadImage(SystemImagePath(i));

    // Must be filled before the font loop, which looks its edge sizes up here: FONT_EDGE_14 has
    // index 0 and gets 1, FONT_EDGE_88 has index 5 and gets 5.
    const int edges[7] = {1, 2, 2, 3, 4, 5, 6};
    for (int i = 0; i < 7; ++i) fontEdgeSizes[i] = edges[i];
    for (const FontEntry& f : kFonts) {
        const int edge = f.edgeIndex >= 0 ? fontEdgeSizes[f.edgeIndex] : 0;
        fonts[f.slot] = plat::CreateFont(SYSTEM_FONT_FACE, f.size, 7, f.type, edge);
    }
    // Runs after the creation loop because spacing is set on a finished font handle. Fonts marked
    // kNoSpacing keep the platform's default.
    for (const FontEntry& f : kFonts)
        if (f.spacing != kNoSpacing) plat::SetFontSpacing(fonts[f.slot], f.spacing);

    // Three surfaces of full size and two of half the width and height, 512 x 80 against 1024 x
    // 160. The destructor deletes all five.
    glowBodyImage = plat::MakeScreen(1024, 160, true);
    glowEdgeImage = plat::MakeScreen(1024, 160, true);
    glowCanvas = plat::MakeScreen(1024, 160, true);
    glowHalf = plat::MakeScreen(512, 80, true);
    glowBlurred = plat::MakeScreen(512, 80, true);
}

CGameSystem::~CGameSystem() {
    // The music is the system's own: a system torn down (a tool's sample world) leaves none playing.
    plat::DeleteSound(bgmHandle);
    // The cached halos belong to this object through a raw pointer, so they have to be released by
    // hand.
    ReleaseGlowCache();
    for (int image : {glowBodyImage, glowEdgeImage, glowCanvas, glowHalf, glowBlurred}) plat::DeleteImage(image);
    // These layers are made on first use; a slot that never was still holds 0 and has nothing to
    // delete.
    for (const KeptBlendLayer& kept : keptBlendLayers)
        if (kept.image > 0) plat::DeleteImage(kept.image);
    if (layerBlendImage > 0) plat::DeleteImage(layerBlendImage);
}
