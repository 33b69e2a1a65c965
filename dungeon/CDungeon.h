// The dungeon scene: floors, movement, encounters, the automap and their drawing.
//
// Files: CDungeon.cpp (construction, the frame and its state overlays), Movement.cpp (facing, passability, rafts,
// ice, steps, confirm), Encounters.cpp (gauge, roll, provision-effect count-downs, workshop orders), FloorEntry.cpp
// (entering a floor, the return to town, theme colours, place names), StateMachine.cpp, MapLayers.cpp (the layer
// files), FloorGraphics.cpp with TileTables.h, Automap.cpp, BattleIntro.cpp; the drawings: MapView.cpp (view, party
// sprite, place line), MapSymbols.cpp, AmbientEffects.cpp, FullMap.cpp (full map, minimap), MarkerIcons.cpp, Hud.cpp
// (HUD, objectives, provision effects), FloorTitle.cpp.
#pragma once

#include "system/TextTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CGameSystem;
class CParty;
class CTown;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;

constexpr int DUNGEON_MAP_SIZE = 150;
constexpr int DUNGEON_MAP_CELLS = DUNGEON_MAP_SIZE * DUNGEON_MAP_SIZE;

// An automap file (a floor's working file or a slot's copy) as its DUNGEON_MAP_CELLS cell bytes: a file that is
// missing (a floor never entered) or cannot be read is all unseen, a short one has its missing cells unseen and only
// the first cells of a longer one count. Only the game writes these files, always whole, so one of another length is
// damaged and reported once.
std::vector<uint8_t> ReadAutomapCells(std::string_view path);
constexpr int PROVISION_EFFECT_COUNT = 101;
constexpr int TILE_ID_COUNT = 101;
constexpr int AMBIENT_PARTICLE_INTS = 5000;

// DungeonState values.
constexpr int DUNGEON_ENTERING = 0;
constexpr int DUNGEON_IDLE = 1;
constexpr int DUNGEON_STEPPING = 2;
constexpr int DUNGEON_MAP_VIEW = 3;
constexpr int DUNGEON_AFTER_BATTLE = 5;
constexpr int DUNGEON_MEMBER_EXHAUSTED = 6;
constexpr int DUNGEON_PARTY_DEFEATED = 7;
constexpr int DUNGEON_BATTLE_START = 10;

// Facing values; each names the neighbour cell it points at.
constexpr int FACING_UP = 1;
constexpr int FACING_RIGHT = 2;
constexpr int FACING_DOWN = 4;
constexpr int FACING_LEFT = 8;

// DungeonControlMode values (CGameSystem::dungeonControlMode).
constexpr int CONTROL_DIRECT = 0;
constexpr int CONTROL_ROTATED = 1;
constexpr int CONTROL_DIAGONAL = 2;

// AutomapCell states; the last two digits count the map view's fade-in.
constexpr int AUTOMAP_UNSEEN = 0;
constexpr int AUTOMAP_SEEN = 100;
constexpr int AUTOMAP_MAPPED = 200;

// Steps of a step: a cell takes this many frames.
constexpr int DUNGEON_STEP_FRAMES = 12;

// Frame of the floor title on which it keeps a blurred copy of the screen for the frames after.
constexpr int FLOOR_TITLE_CAPTURE_FRAME = 30;

// Entry of sharedImageHandles holding the battle intro's picture while a long intro runs.
constexpr int SHARED_IMAGE_BATTLE_INTRO = 1000;

using MapLayer = int[DUNGEON_MAP_SIZE][DUNGEON_MAP_SIZE];

class CDungeon {
public:
    explicit CDungeon(CGameSystem* system);
    ~CDungeon();
    CDungeon(const CDungeon&) = delete;
    CDungeon& operator=(const CDungeon&) = delete;

    // ---- Frame (CDungeon.cpp)
    // Draws the dungeon and runs its logic unless an event is current.
    void Update();
    void Draw();
    // The frame's first layer, the background picture in the tint given; drawn again from a kept copy while nothing
    // it depends on changed.
    void DrawBackground(int red, int green, int blue);
    // Whether this frame's drawing is hidden whole by what is drawn over it later in the frame: the current event's
    // opaque cover (CEvent::CoversNextFrame), or in the battle start the intro's wipe band. Then it goes to a
    // one-pixel sink, and the full-screen passes are left out, while its effects on the state stay the same; in the
    // battle start the intro itself is drawn on the screen.
    bool FrameIsHidden() const;
    // Whether draws can go to the sink now: rasterising onto the back screen (the draw log keeps every draw where it
    // went otherwise).
    bool CanHideDraws() const;
    // Draws from here to EndHiddenDraws go to the sink (made on first use); false, with nothing changed, when it
    // cannot be had.
    bool BeginHiddenDraws();
    void EndHiddenDraws();
    // Whether the pixels of an image are all opaque (small images only; larger ones count as not), as last read for
    // the image's version.
    bool IsOpaqueImage(int image) const;
    // A screen-blend group of plain draws (CGameSystem::BeginLayerBlend / EndLayerBlend); on a hidden frame only its
    // draw state.
    void BeginScreenBlend();
    void EndScreenBlend();
    // Right after the background: whether this frame's overlays can be drawn only where the map view draws, the
    // rest coming from the kept background with the overlays over it (made again here when what it depends on
    // changed); then it starts noting where the map view draws.
    void PrepareKeptOverlays();
    // Marks the screen cells a draw may touch: a box, or an image centred at (x, y) at any angle and scale.
    void NoteDrawn(int x1, int y1, int x2, int y2);
    void NoteImageAround(int x, int y, double scale, int image);

    // ---- State machine (StateMachine.cpp)
    void UpdateState();
    // Dungeon 3's restart after a defeat before its story moves on: the five fixed members, healed, at (75, 41).
    void ApplyScriptedRestart();

    // ---- Movement (Movement.cpp)
    int IsDirectionHeld(int facing) const;
    // Main-layer tile of the neighbour toward facing (of the cell itself for another value); 0 off the map.
    int GetTileToward(int x, int y, int facing) const;
    int IsWalkableTile(int tile) const;
    int IsSlideTile(int tile) const;
    int CanEnterCell(int x, int y) const;
    int CanMove(int direction) const;
    int CountRaftSteps(int facing) const;
    int CountIceSteps(int facing) const;
    int HasUnmappedWalkableNeighbour(int x, int y) const;
    // The idle state's direction input: turns and starts a step, a raft crossing or a slide. True when a step began.
    bool TryStartStep();
    // Completes one cell of the running step (frame counter at least 12).
    void CompleteStep();
    // OK in the idle state: the confirm marker here or ahead, else the grid overlay.
    void Confirm();

    // ---- Encounters and expedition effects (Encounters.cpp)
    int EncountersAllowed() const;
    int AddEncounterGauge(int k);
    // One step's rise of the gauge after the provision effects and the formation's skills.
    int ReduceEncounterIncrease(int inc) const;
    int RollEncounter(int gauge);
    void StartRandomEncounter();
    void TickEffectsPerStep();
    void TickEffectsAtEncounter();
    // Count-downs of the provision effects after a won battle, and of those for members who sat it out.
    void TickEffectsAfterBattle();
    void TickEffectsForAbsent();
    void AdvanceWorkshopOrders();

    // ---- Floor entry and the return (FloorEntry.cpp)
    void EnterFloor(int dungeon, int floor);
    // Ends the expedition: town scene, streak handed to the town, automap stored, provisions and effects reset,
    // formation restored and healed, return counters, autosave.
    void ReturnToTown();
    static int GetThemeColor(int dungeon, int component, int reserved);
    static int EncounterBaseOf(int dungeon, int floor);
    // Text 0 (the name) to 3 of place 0 (the town) or of dungeon 1..20; null for any other place or text.
    const std::u16string* GetPlaceName(int place, int part) const;

    // ---- Map layers (MapLayers.cpp): B, G, M, H of a floor.
    enum class Layer { B, G, M, H };
    void LoadLayer(Layer layer, int dungeon, int floor);
    // Reads layer file bytes into a grid ([x][y]); values the tiles cannot name are cleared as the layer needs.
    // False when the bytes are damaged: a row that does not scan whole, or a value beyond the tile table.
    static bool ReadLayer(std::string_view bytes, Layer layer, MapLayer& out);

    // ---- Floor graphics (FloorGraphics.cpp)
    void LoadFloorGraphics(int dungeon, int floor);
    // The party's own walking sprite, in place of any that a story event swapped in.
    void LoadOwnPartySprite();

    // ---- Automap (Automap.cpp)
    void RevealAround(int x, int y);
    void LoadAutomap(int dungeon, int floor);
    // False when the working file could not be written (the map stays in memory).
    bool SaveAutomap(int dungeon, int floor);
    int CountMappedCells(int dungeon, int floor) const;
    // Cells of the current floor's automap that are mapped.
    int CountExploredCells() const;

    // ---- Drawing of the view (MapView.cpp, MapSymbols.cpp, AmbientEffects.cpp)
    void DrawMapView(int facing, int stepFrame);
    void DrawPartySprite(int x, int y, int facing, int motion, int withShadow);
    void DrawPlaceLine(int x, int y, int dungeon, int floor, int red, int green, int blue, int font);
    void DrawMapSymbol(int symbol, int x, int y, int param, double opacity);
    void DrawAmbientEffects(int dungeon);
    // The dungeon's full-screen overlays (the first part of its ambient effect); with onlyNoted, only over the cells
    // the map view drew into, the others taken from the kept overlaid background.
    void DrawOverlays(int dungeon, bool onlyNoted);
    // Whether the dungeon's overlays are all screen-sized pictures drawn at the origin (so any part of them can be
    // drawn alone).
    bool OverlaysArePlainPictures() const;
    // ---- Maps and panels (FullMap.cpp, Hud.cpp, FloorTitle.cpp)
    void DrawFullMap(int frame);
    void DrawMarkerIcon(int symbol, int x, int y, double opacity);
    void DrawHud();
    int DrawObjectives(int x, int y, int r, int g, int b);
    int DrawProvisionEffects(int right, int top, int r, int g, int b);
    void DrawFloorTitle();
    // Frame `frame` of the transition announcing a battle, over what the caller drew: variant 0 the short one, 1 the
    // long one. Every call first stores the colour and the hue as the battle's tint; other variants only do that.
    void DrawBattleIntro(int frame, int red, int green, int blue, int hue, int variant);
    // Whether frame `frame` of the intro's variant draws its wipe band opaque over the whole screen, hiding whatever
    // that frame drew before it.
    bool BattleIntroCovers(int frame, int variant) const;

    // ---- Fields, in declaration order
    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;

    // Line n of Dungeon.tsv.
    TextTable text;

    int state = 0;
    // The current dungeon (0 before the first floor) and floor, and the party's cell 0..149.
    int dungeonNo = 0;
    int floorNo = 0;
    // 1 from the load of a game until the next EnterFloor: the floor in memory is the game before's, and the return to
    // the town must not store its automap over the loaded one.
    int staleFloor = 0;
    int x = 0;
    int y = 0;
    int encounterGauge = 0;
    int encounterBase = 0;
    int facing = FACING_UP;
    int spriteCounter = 0;

    // The floor's layers and its automap, cell (x, y) at [x][y].
    MapLayer layerB = {};
    MapLayer layerG = {};
    MapLayer layerM = {};
    MapLayer layerH = {};
    MapLayer automap = {};

    int walkableTiles[10] = {};
    // Entry 0: the ice tile, 0 = no ice.
    int slideTiles[10] = {};
    // Red, green, blue and hue in degrees of the current dungeon.
    int themeColor[4] = {};
    int ambientParticles[AMBIENT_PARTICLE_INTS] = {};
    int mapScrollX = 0;
    int mapScrollY = 0;
    int gridOverlay = 0;
    int raftSteps = 0;
    int iceSteps = 0;
    // Entry k: the remaining count of the effect of provision item 700 + k; active while at least 1.
    int provisionEffects[PROVISION_EFFECT_COUNT] = {};

    int partySprite[32] = {};
    int companionImage[10] = {};
    int tileImages[TILE_ID_COUNT] = {};
    int tileOffsets[TILE_ID_COUNT][2] = {};
    int dungeonIcon = 0;
    int gridIcon = 0;
    // The current dungeon's images behind a battle: the scene the battle blurs into its background, and the field.
    int dungeonImage = 0;
    int dungeonImageBand = 0;
    int battleImage = 0;
    int symbolImages[50] = {};
    int blurScreen = 0;
    int blurMaskImage = 0;
    // The tinted background as last drawn (a frame's first draw), and what it was drawn with: picture, tint, shake,
    // blend state.
    static constexpr int kBackgroundKeySize = 8;
    int keptBackgroundImage = 0;
    bool keptBackgroundReady = false;
    int keptBackgroundKey[kBackgroundKeySize] = {};
    // The background with the overlays over it as last made, and what it was made from: the background's key, the
    // dungeon, the theme colour, the two overlay pictures and their pixels' versions.
    static constexpr int kOverlaidKeySize = kBackgroundKeySize + 8;
    int keptOverlaidImage = 0;
    bool keptOverlaidReady = false;
    int64_t keptOverlaidKey[kOverlaidKeySize] = {};
    // This frame draws its overlays only over the noted cells.
    bool overlaysFromKept = false;
    // Where the map view drew this frame, in square cells, while noting.
    static constexpr int kNoteCell = 32;
    static constexpr int kNoteCols = (1920 + kNoteCell - 1) / kNoteCell;
    static constexpr int kNoteRows = (1080 + kNoteCell - 1) / kNoteCell;
    bool noting = false;
    unsigned char notedCells[kNoteRows][kNoteCols] = {};
    // The one-pixel surface a hidden frame draws into (-1 when it could not be made), and whether the frame being
    // drawn is one.
    int hiddenSink = 0;
    bool drawHidden = false;
    // The image last read by IsOpaqueImage, the version read and the answer.
    mutable int opaqueImage = 0;
    mutable uint64_t opaqueVersion = 0;
    mutable bool opaqueAnswer = false;
    int backgroundImage = 0;
    int shadowImage = 0;
    int titleNameImage = 0;
    int miniMapImage = 0;
    int miniMapGridImage = 0;
    int gridImage = 0;
    int gridImage2 = 0;
};
