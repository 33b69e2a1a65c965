// The one game-system object: links to every scene object, the scene number, language, input, clock, options,
// key bindings, music state, system resources, particle pools, popup texts, the screen transition and the save-slot
// summaries; its methods are the services every scene, event and spell uses.
#pragma once

#include "platform/plat.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"
#include "system/io/Format.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class CTitle;
class CParty;
class CTown;
class CDungeon;
class CBattle;
class CEventManager;
class CMenu;
class CItemData;
class TextTable;

namespace angles {
struct Turn;
} // namespace angles
namespace io {
class BinaryReader;
class BinaryWriter;
} // namespace io

struct KeyBinding {
    int scanCode = 0;
    int padMask = 0;
};

struct AttributeColor {
    int red = 0, green = 0, blue = 0, hue = 0;
};

// One particle of the two system pools; positions and speeds in hundredths of a pixel, angles in hundredths of a
// degree, scale in thousandths.
struct SystemParticle {
    int age = 0;
    int x = 0, y = 0;
    int speed = 0, speedDivisor = 0;
    int direction = 0;
    int rotation = 0;
    int scale = 0;
    int rotationStep = 0;
    int scaleDivisor = 0;
    int directionStep = 0;
    int alpha = 0, alphaStep = 0;
    int haloRed = 0, haloGreen = 0, haloBlue = 0;
    int bodyRed = 0, bodyGreen = 0, bodyBlue = 0;
    int additive = 0;
};

struct PopupText {
    static constexpr int kTextChars = 1024;
    int timer = 0;
    int x = 0, y = 0;
    int font = 0;
    int red = 0, green = 0, blue = 0;
    char16_t text[kTextChars] = {}; // zero-terminated, at most 1023 characters
};

// RowListKind: what the rows of the row list window show.
constexpr int ROW_LIST_MILESTONES = 0;
constexpr int ROW_LIST_OPTIONS = 2;
constexpr int ROW_LIST_KILLS_NORMAL = 3;
constexpr int ROW_LIST_KILLS_6000 = 4;
constexpr int ROW_LIST_KILLS_5000 = 5;

struct TransitionBand {
    int y = 0, height = 0, duration = 0;
};

// The overview of one save slot, as its header file holds it; all zero for an empty slot.
struct SaveSlotInfo {
    int used = 0;
    int64_t playSeconds = 0;
    int averageLevel = 0;
    int memberCount = 0;
    int64_t money = 0;
    int battlesWon = 0;
    int achievementCount = 0;
    int formation[12] = {};
};

class CGameSystem {
public:
    static constexpr int OVERLAY_PARTICLE_COUNT = 500;
    static constexpr int POPUP_TEXT_COUNT = 100;
    static constexpr int TRANSITION_BAND_COUNT = 50;
    static constexpr int SAVE_SLOT_COUNT = 6;
    // Slot 0 given to the loaders starts a new game; slot 6 is written by the game itself.
    static constexpr int NEW_GAME_SLOT = 0;
    static constexpr int AUTOSAVE_SLOT = 6;

    // Loads the system sounds, images and fonts and makes the work surfaces: the platform must be started.
    CGameSystem();
    ~CGameSystem();
    CGameSystem(const CGameSystem&) = delete;
    CGameSystem& operator=(const CGameSystem&) = delete;

    // ---- Input, frame clock and sound
    void UpdateClock();
    void UpdateFps();
    void UpdateInput();
    void UpdateBgmVolume();
    int IsTriggered(int button) const;
    // 1 while the button is down this frame.
    int IsHeld(int button) const;
    void PlayBgm(int number);
    void PlaySe(int sound);
    // One of the system sound effects (SE_DECISION, ...); an id outside the table plays nothing.
    void PlaySystemSe(int id);

    // ---- Cursor navigation
    void UpdateChoiceCursor(int count);
    void MoveCursorUpDown(int& cursor, int max, int& timer);
    void MoveCursorInRange(int& cursor, int min, int max, int& timer);
    void MoveFormationCursor(int& slot, int& timer);
    void MoveEnemyCursor(int& slot, int& timer);
    void MoveFrontRowCursor(int& slot, int& timer);
    void MovePagedListCursor(int& index, int& page, int pageCount, int& timer);
    void MoveRosterCursor(int& index, int& timer);

    // ---- Math, random and tween helpers
    static int Abs(int a);
    static int64_t Abs64(int64_t a);
    static int Max(int a, int b);
    static int64_t Max64(int64_t a, int64_t b);
    static int Min(int a, int b);
    static int AngleTenths(int x1, int y1, int x2, int y2);
    static int AngleHundredths(int x1, int y1, int x2, int y2);
    static double AngleRadians(int x1, int y1, int x2, int y2);
    static void MovePolar(int& x, int& y, int distance, int angle);
    static int Tween(int target, int duration, int type, double exponent, int t);
    static double TweenReal(double target, int duration, int type, double exponent, int t);
    int AnimPhase(int m) const;
    double AnimPhaseReal(double m) const;
    static double RandomStep(double range, double step);
    static int RandomSigned(int a);
    static int SlotScreenX(int slot);
    static int SlotScreenY(int slot);
    static int StoreInFreeCell(int value, int cells[], int count);

    // ---- System particles
    int SpawnOverlayParticle(int x, int y, int haloRed, int haloGreen, int haloBlue, int bodyRed, int bodyGreen,
                             int bodyBlue, int speed, int speedDivisor, int direction, int directionStep, int scale,
                             int scaleDivisor, int alpha, int alphaStep, int additive);
    int SpawnSceneParticle(int x, int y, int haloRed, int haloGreen, int haloBlue, int bodyRed, int bodyGreen,
                           int bodyBlue, int speed, int speedDivisor, int direction, int directionStep, int scale,
                           int scaleDivisor, int alpha, int alphaStep, int additive);
    void DrawOverlayParticles(int haloAlphaPercent, int haloScalePercent);
    void DrawSceneParticles(int haloAlphaPercent, int haloScalePercent);
    void TintSceneParticles(int haloRed, int haloGreen, int haloBlue, int bodyRed, int bodyGreen, int bodyBlue);
    void ClearOverlayParticles();
    void ClearSceneParticles();

    // ---- Popup texts. The format is a literal of the code; texts from tables are only ever arguments.
    template <typename... A>
    void AddPopupText(int x, int y, int font, int red, int green, int blue, std::u16string_view format,
                      const A&... args) {
        AddPopupTextPlain(x, y, font, red, green, blue, io::Format(format, args...));
    }
    void AddPopupTextPlain(int x, int y, int font, int red, int green, int blue, std::u16string_view text);
    void DrawPopupTexts();

    // ---- Screen transition
    void DrawTransition();

    // ---- Image drawing primitives and screen blend
    void FillBox(int x1, int y1, int x2, int y2, uint32_t colour, int blendMode, int blendParam);
    int DrawBoxGrid(int x, int y, int boxWidth, int boxHeight, int columns, int rows, int spacing, int red, int green,
                    int blue);
    void DrawImage(int x, int y, int image, int trans, int shake);
    void DrawImageStretched(int x1, int y1, int x2, int y2, int image, int trans, int shake);
    // Inline: the spells' particles draw thousands of these a frame.
    void DrawRotatedImage(int x, int y, double scale, double angle, int image, int trans, int turn, int shake) {
        const int sx = shake != 0 ? shakeX : 0, sy = shake != 0 ? shakeY : 0;
        plat::DrawRotaGraph(AddSaturate(x, sx), AddSaturate(y, sy), scale, angle, image, trans != 0, turn != 0);
    }
    void DrawRotatedImageXY(int x, int y, double scaleX, double scaleY, double angle, int image, int shake);
    // The same draw with the angle's cosine and sine already computed (a caller that also moves along the angle).
    void DrawTurnedImageXY(int x, int y, double scaleX, double scaleY, const angles::Turn& turn, int image, int shake);
    void DrawQuadImage(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int trans, int shake);
    void DrawTransformedImage(int x, int y, double scaleX, double scaleY, double angle, int image);
    void DrawSlantedBand(int x, int y, int width, int length, int angle, int image, int shake);
    void BeginScreenBlend();
    void EndScreenBlend();
    // A screen-blend group whose layer depends on nothing but its key and is plain draws, as BeginLayerBlend's: the
    // layer last made under the same key in that slot is dodged in again instead of drawn. Begin returns whether the
    // caller draws the layer.
    using BlendLayerKey = std::array<int, 10>;
    bool BeginKeptScreenBlend(int slot, const BlendLayerKey& key);
    void EndKeptScreenBlend(int slot);
    // A screen-blend group whose layer is plain draws (no target set, no screen read): where the screen is
    // rasterised they go to a surface of their own, dodged into the screen where it stands, so that no copy of the
    // screen is made or drawn back. The pixels are those of BeginScreenBlend and EndScreenBlend.
    void BeginLayerBlend();
    void EndLayerBlend();

    // ---- Text lines, word wrap and measuring. A text ends at its end, at a zero or at a carriage return.
    int FontLineHeight(int font) const;
    void DrawTextLines(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text);
    int DrawTextLinesCounted(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text);
    void DrawTextLinesCentred(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text);
    int DrawSlantedTextLines(int x, int y, uint32_t colour, int step, int gap, int font, std::u16string_view text);
    void DrawTextLinesAlongAngle(int x, int y, uint32_t colour, int angle, int gap, int font, std::u16string_view text);
    int DrawColonLines(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text);
    int DrawWrappedText(int x, int y, int maxWidth, int breakFlag, uint32_t colour, int gap, int font,
                        std::u16string_view text);
    int CountWrappedLines(int maxWidth, int font, std::u16string_view text);
    int WrappedTextHeight(int maxWidth, int font, int gap, std::u16string_view text);
    int MeasureWrappedLastLine(int maxWidth, int breakFlag, uint32_t colour, int gap, int font,
                               std::u16string_view text);
    int MeasureWrappedWidth(int maxWidth, int breakFlag, uint32_t colour, int gap, int font, std::u16string_view text);
    static int CountTextLines(std::u16string_view text);
    int TextLinesHeight(int font, int gap, std::u16string_view text) const;
    static int CountColonFields(std::u16string_view text);
    // Up to ten texts; null entries count as absent.
    int MaxTextWidth(int font, std::initializer_list<const char16_t*> texts);

    // ---- Glow text
    int DrawGlowText(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur, int alpha,
                     int silhouette, int font, std::u16string_view text);
    int DrawGlowNumber(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur, int alpha,
                       int silhouette, int font, int value);
    int DrawGlowNumber64(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur, int alpha,
                         int silhouette, int font, int64_t value);

    // ---- Key and joypad button names (lines of the menu's text table)
    int DrawKeyName(int x, int y, uint32_t colour, int font, int scanCode);
    int DrawPadButtonName(int x, int y, uint32_t colour, int font, int mask);
    // The menu line that names a key or a joypad mask (189 when it has no name of its own).
    static int KeyNameLine(int scanCode);
    static int PadButtonNameLine(int mask);

    // ---- Choice menus and plates. Up to ten texts; null entries (and entries past count) are not drawn.
    void DrawChoiceBase(int x, int y, int width, int red, int green, int blue, int alpha, int shadowDx, int shadowDy);
    void DrawChoiceBaseFlat(int x, int y, int width, int red, int green, int blue, int alpha);
    void DrawGradationPlate(int x, int y, int width, int red, int green, int blue, int alpha);
    void DrawChoiceMenu(int y, int count, int red, int green, int blue, std::initializer_list<const char16_t*> texts);
    void DrawPopupChoiceMenu(int x, int y, int count, int cursor, int timer, int red, int green, int blue,
                             std::initializer_list<const char16_t*> texts);

    // ---- Decorations
    void DrawMessageMark(int x, int y, int red, int green, int blue, int alpha);
    void DrawTagLabel(int x, int y, int strength, int red, int green, int blue, int alpha, std::u16string_view text);

    // ---- Markers and notices. Pure functions of their arguments and the clock: the caller owns the frame counter.
    // A glowing triangle: colour kind 0 white, 1 raise (cyan, "+"), 2 lower (red, "-"); direction 0 up, 1 right,
    // 2 down, 3 left; font 0 draws no sign.
    void DrawStatArrow(int x, int y, int colourKind, int direction, double scale, int font);
    // The full-screen notice of an obtained item: item 0 is money, 10000 a message without item; t is the frame
    // since the notice began; chest kind 0 chest, 1 locked chest, 2 opened locked chest, others food.
    void DrawItemGetNotice(int y, int item, int count, int unused, int t, int red, int green, int blue, int hue,
                           int fade, int chestKind);
    // The target marker of a battle slot; dx, dy move the member card's (or reserve column's) highlight only.
    void DrawSlotMarker(int dx, int dy, double scale, int slot, int t, int red, int green, int blue, int fade,
                        int highlight);

    // ---- Banners and captions. Animated by the caller's frame number t; alpha above 255 counts as 255.
    // A full-width band over a darkened screen with a ring ornament centred on (x, y); "@" separates lines.
    void DrawBanner(int x, int y, int t, int red, int green, int blue, int alpha, std::u16string_view text);
    // Two bands sliding out from (x, y): to the left of x for side 3, else to the right. Returns the full band
    // width, max(width of text1, width of text2) + 8.
    int DrawCaptionPair(int x, int y, int side, int t, int red, int green, int blue, int alpha, int shade, int font1,
                        std::u16string_view text1, int font2, std::u16string_view text2);
    // The caption of a character record (id 0..99): level label, level and full name over the class name. Returns
    // the full band width; 0 (nothing drawn) without such a record.
    int DrawCharacterCaption(int x, int y, int side, int t, int character, int red, int green, int blue, int alpha,
                             int shade, int fontLevel, int fontName, int fontClass);

    // ---- List windows. Immediate mode: the caller passes cursor, timers and texts every frame.
    // The slanted menu window of the in-game menu and the town facilities. Row i is named names[nameBase + i] and
    // described by descs[descBase + i]; style: 3 dark panel, 12 fading highlight, 3/13 faint names, 1x dungeon
    // rows (12 from row 1); rowLayout 5 tall rows, 4 standard rows with the cursor row pushed, else standard rows.
    void DrawListWindow(int x, int rowStart, int width, int red, int green, int blue, int cursor, int cursorTimer,
                        int openTimer, int rowCount, int style, const TextTable& names, int nameBase,
                        const TextTable& descs, int descBase, int rowLayout);
    // The slanted window of thin rows sliding in: milestone rewards, options or kill-collection rewards by kind
    // (RowListKind).
    void DrawRowListWindow(int x, int rowStart, int width, int cursor, int cursorTimer, int openTimer, int red,
                           int green, int blue, int kind);

    // ---- Save-file primitives, options and key bindings
    static int64_t ReadBigEndian(int width, io::BinaryReader& file);
    static void WriteBigEndian(int64_t value, int width, io::BinaryWriter& file);
    void CreateSaveFolders();
    // Writes SaveData/opt.vqx; false when it could not be written (the old file then stays).
    bool SaveOptions(int mode);
    void LoadOptions();
    bool SaveKeyConfig(int mode);
    void LoadKeyConfig();
    // Writes every file of a save slot (1..6), the header last; false when the slot could not be written.
    bool SaveGame(int slot);
    // Writes the header of slot 1..6 from the running game; false when it could not be written.
    bool WriteSlotHeader(int slot);
    // Slot 0: a new game's state. Slot 1..6: the slot's files are read and checked first and take effect only when
    // the whole slot is sound; false (and nothing changed, in memory or on disk) otherwise.
    bool LoadGame(int slot);
    // slotSummaries[slot] from the slot's header; a missing or damaged header reads as an empty slot.
    void ReadSlotHeader(int slot);
    // One character's file of slot 1..6 (id 1..48); LoadCharacter with slot 0 gives the new-game values. Both leave
    // the record recomputed with MP and TP full.
    bool SaveCharacter(int slot, int id);
    bool LoadCharacter(int slot, int id);
    // The working automap of a floor from save slot `slot` (0: all unseen); a missing slot copy gives all unseen.
    bool RestoreAutomapFile(int slot, int dungeon, int floor);
    // The working automap of a floor copied into save slot `slot`.
    bool StoreAutomapFile(int slot, int dungeon, int floor);
    // The loaders' parsing of file contents (every value range-checked).
    void LoadOptionsFrom(io::BinaryReader& file);
    void LoadKeyConfigFrom(io::BinaryReader& file);

    // ---- Fields, in declaration order
    CTitle* title = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CMenu* menu = nullptr;
    CItemData* itemData = nullptr;

    int scene = SCENE_TITLE;
    int language = LANG_JAPANESE;
    int triggered[8] = {}; // OK, Cancel, Extra 1, Extra 2, Up, Down, Right, Left
    int held[8] = {};
    int frameCounter = 0;
    int64_t playSeconds = 0;
    int frameInSecond = 0;
    int secondaryFrameCounter = 0;
    int choiceCursor = 0;
    int choiceTimer = 0;
    int fps = 0;
    int fpsLastTime = 0;
    int fpsFrameCount = 0;
    int shakeRequest = 0;
    int shakeX = 0, shakeY = 0;
    int walkThroughWalls = 0;
    int windowSizeIndex = 0;
    int optionsSaved = 0;
    int bgmVolume = 100;
    int seVolume = 100;
    int dungeonControlMode = 0;
    int battleSpeedUp = 0;
    int runInBackground = 0;
    int hideEnemyDetails = 0;
    int skipHitStop = 0;
    int windowMode = 0;
    int waitVSync = 0;
    int autoAdvanceBattle = 0;
    KeyBinding keyBindings[8] = {}; // Up, Down, Right, Left, OK, Cancel, Extra 1, Extra 2
    int bgmId = 0;
    int bgmHandle = 0;
    int bgmPercent = 100;
    int sePercent = 100;
    int bgmAppliedVolume = 100;
    int currentSlot = -1;
    // 1 when slot currentSlot holds this game (it was loaded from it or saved into it); a new game plays in slot 1
    // without owning it, so the archive still asks before overwriting another game's save there.
    int currentSlotOwned = 0;
    SaveSlotInfo slotSummaries[SAVE_SLOT_COUNT + 1] = {};
    SystemParticle overlayParticles[OVERLAY_PARTICLE_COUNT] = {};
    SystemParticle sceneParticles[OVERLAY_PARTICLE_COUNT] = {};
    AttributeColor attributeColors[27] = {};
    int transitionCounter = 0;
    int transitionStyle = 0;
    TransitionBand transitionBands[TRANSITION_BAND_COUNT] = {};
    int skillTreeExtended = 0;
    int skillTreeRowLock = 1;
    int seHandles[SYSTEM_SOUND_COUNT] = {};
    int versatileImages[50] = {};
    int workScreens[WORK_SCREEN_COUNT] = {};
    int systemImages[SYSTEM_IMAGE_COUNT] = {};
    int fonts[SYSTEM_FONT_COUNT] = {};
    int fontEdgeSizes[7] = {};
    PopupText popupTexts[POPUP_TEXT_COUNT] = {};
    int glowBodyImage = 0, glowEdgeImage = 0; // glyph masks
    int glowCanvas = 0;
    int glowHalf = 0, glowBlurred = 0;
    struct KeptBlendLayer {
        int image = 0;        // opaque, made on first use
        bool ready = false;   // image holds the layer drawn under key
        bool reused = false;  // the open group dodges image in without drawing
        bool onImage = false; // the open group draws its layer into image
        BlendLayerKey key{}, pendingKey{};
    };
    KeptBlendLayer keptBlendLayers[KEPT_BLEND_LAYER_COUNT];
    int layerBlendImage = 0;        // opaque, made on first use
    bool layerBlendOnImage = false; // the open group draws into layerBlendImage
    int layerBlendNested = 0;       // groups opened inside it: ordinary groups on its surface

    // Default key bindings, in the order of keyBindings.
    static constexpr KeyBinding kDefaultKeyBindings[8] = {{17, 8},  {31, 1},  {32, 4},  {30, 2},
                                                          {44, 16}, {45, 32}, {46, 64}, {47, 128}};

private:
    struct GlowCache;
    GlowCache* glowCache_ = nullptr; // halos of recent glow texts, by their arguments
    void ReleaseGlowCache();

    int SpawnParticle(SystemParticle* pool, int x, int y, int haloRed, int haloGreen, int haloBlue, int bodyRed,
                      int bodyGreen, int bodyBlue, int speed, int speedDivisor, int direction, int directionStep,
                      int scale, int scaleDivisor, int alpha, int alphaStep, int additive);
    void DrawParticles(SystemParticle* pool, int haloAlphaPercent, int haloScalePercent);
    int DrawGlow(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur, int alpha,
                 int silhouette, int font, std::u16string_view text, int offset);
};

// Image handles shared by the scenes (the dungeon's battle intro keeps its image in entry 1000).
extern int sharedImageHandles[10000];
