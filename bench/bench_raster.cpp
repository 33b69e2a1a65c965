// Raster cost of the game's heavy frame patterns as multiples of one full-screen textured copy (1920x1080: a picture
// with transparent parts drawn with alpha blending and sampled bilinear, so that every pixel goes through the sprite
// shader, the filter and the blend)
// measured in the same run on the same machine: the screen-blend group, each Gauss strength the game uses, the
// glow-text chain, the title frame, a battle command-screen frame with all 17 slots filled and a battle frame with a
// spell animating (each also lit in a dungeon's hue), and a representative frame of every scene as a player meets it
// (scene/...: the title's New game, the town's hub and facilities, the in-game menu's screens, a story scene, the
// dungeon's walk and turn, the battle's intro, target choice, the heaviest spells (each as the mean frame of its whole
// animation), victory, game over and New game's hand-over to the prologue's battle). Run it in a game folder
// (build/game) with LP_NUM_THREADS=0 so the content loads and the rasteriser works on the benchmark's thread; the ratio
// table follows the usual benchmark output, by the thread's CPU time, which a busy machine disturbs less than the wall
// clock. Every iteration waits for the GPU, so its work is timed where it happens.
// MIREHOLD_BENCH_SHOTS=DIR runs no benchmark: it writes the scenes' frames to DIR/<scene>.png instead, the same
// frames on every run, for comparing the pixels of two builds. MIREHOLD_BENCH_SPELLS=ID,ID,... measures those spells'
// scenes instead of the heaviest (to rank candidates over the battle).
#include "app/World.h"
#include "battle/CBattle.h"
#include "battle/screen/CommandView.h"
#include "bench/support/BenchWorld.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "platform/render/render_probe.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "title/CTitle.h"
#include "title/SampleBattle.h"
#include "town/CTown.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Frames measured per scene after its set-up (a frame that the host interrupts moves a mean of few a lot), and
// full-screen copies in the unit run before each scene.
constexpr int kSceneFrames = 12;
constexpr int kUnitCopiesNearScene = 16;

app::World* g_world = nullptr;
int g_fullScreen = 0;                    // opaque 1920x1080 picture: the blurs' source
int g_unitPicture = 0;                   // 1920x1080 picture with alpha: the unit's source
int g_sprite = 0;                        // 64x64 sprite with alpha: the screen blend's layer
int g_glowSrc = 0, g_glowDst = 0;        // the glow chain's half-size silhouette and blur target
int g_picture = 0, g_pictureQuarter = 0; // a loaded full-screen picture, and its top-left quarter

void Prepare() {
    g_fullScreen = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    plat::SetDrawTarget(g_fullScreen);
    for (int i = 0; i < 40; ++i)
        plat::DrawBox(i * 48, 0, i * 48 + 24, plat::kScreenHeight, plat::GetColour(255, i * 6, 40), true);
    g_unitPicture = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, true);
    plat::SetDrawTarget(g_unitPicture);
    for (int i = 0; i < 40; ++i)
        plat::DrawBox(i * 48, 0, i * 48 + 36, plat::kScreenHeight, plat::GetColour(40, i * 6, 255), true);
    g_sprite = plat::MakeScreen(64, 64, true);
    plat::SetDrawTarget(g_sprite);
    plat::DrawCircle(32, 32, 28, plat::GetColour(255, 200, 120), true);
    g_glowSrc = plat::MakeScreen(512, 80, true);
    g_glowDst = plat::MakeScreen(512, 80, true);
    plat::SetDrawTarget(g_glowSrc);
    plat::DrawBox(40, 20, 300, 60, plat::GetColour(200, 200, 200), true);
    plat::SetDrawTarget(plat::kBackScreen);
    g_picture = plat::LoadImage("Content/img1/Dungeon/D01/DungeonImage.png");
    g_pictureQuarter = plat::DerivedImage(0, 0, plat::kScreenWidth / 2, plat::kScreenHeight / 2, g_picture);
}

// Runs `once` a few times untimed (the software rasteriser compiles its shader variants on first use), then timed.
template <typename F> void Measure(benchmark::State& state, F&& once) {
    for (int i = 0; i < 3; ++i) {
        once();
        bench::Sync();
    }
    for (auto _ : state) {
        once();
        bench::Sync();
    }
}

void BM_FullScreenCopy(benchmark::State& state) {
    plat::SetDrawTarget(plat::kBackScreen);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
    // Sampled bilinear as the game's 1:1 draws once were, so the unit stays the work that the figures were first
    // measured against.
    plat::detail::SetTexelCentresSampledNearest(false);
    Measure(state, [] { plat::DrawGraph(0, 0, g_unitPicture, true); });
    plat::detail::SetTexelCentresSampledNearest(true);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// An opaque full-screen picture drawn over the screen without blending, as scenes draw their backgrounds.
void BM_OpaqueBackground(benchmark::State& state) {
    plat::SetDrawTarget(plat::kBackScreen);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    Measure(state, [] { plat::DrawGraph(0, 0, g_fullScreen, true); });
}

// A screen of pixels drawn with each blend mode the game uses (strength 200 where it has one): a loaded picture
// (kind 0), a quarter of it stretched over the screen (kind 1) and a filled box (kind 2).
void BM_FullScreenDraw(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0)), kind = static_cast<int>(state.range(1));
    plat::SetDrawTarget(plat::kBackScreen);
    Measure(state, [&] {
        plat::SetDrawBlendMode(mode, mode == plat::kBlendNone ? 255 : 200);
        if (kind == 0)
            plat::DrawGraph(0, 0, g_picture, true);
        else if (kind == 1)
            plat::DrawExtendGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, g_pictureQuarter, true);
        else
            plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(40, 80, 120), true);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    });
}

// The game's group: capture, clear, the layer (one small sprite here), capture, colour dodge, draw back.
void BM_ScreenBlendGroup(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    plat::SetDrawTarget(plat::kBackScreen);
    plat::DrawGraph(0, 0, g_fullScreen, false);
    Measure(state, [&] {
        s.BeginScreenBlend();
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        plat::DrawGraph(900, 500, g_sprite, true);
        s.EndScreenBlend();
    });
}

// The group's parts: a full-screen capture, and the colour dodge of two full-screen images.
void BM_ScreenCapture(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    plat::SetDrawTarget(plat::kBackScreen);
    Measure(state, [&] {
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, s.workScreens[SCREEN_BLEND_LAYER]);
    });
}

void BM_DodgePass(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    Measure(state, [&] { plat::BlendDodge(s.workScreens[SCREEN_BLEND_BASE], s.workScreens[SCREEN_BLEND_LAYER], 255); });
}

// A glow halo's blur: the half-size silhouette (512x80) at the strengths the glow texts use.
void BM_GaussGlow(benchmark::State& state) {
    const int strength = static_cast<int>(state.range(0));
    Measure(state, [&] { plat::FilterGauss(g_glowSrc, g_glowDst, 8, strength); });
}

// The full-screen blurs of the battle: (16, 2400) of the dungeon picture, (32, 8000) of a captured screen.
void BM_GaussFullScreen(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    const int pixelWidth = static_cast<int>(state.range(0)), strength = static_cast<int>(state.range(1));
    Measure(state, [&] { plat::FilterGauss(g_fullScreen, s.workScreens[SCREEN_CAPTURE_BLUR], pixelWidth, strength); });
}

// The glow text of a number that changes every frame, as the title draws it: a new halo each call.
void BM_GlowNumberChain(benchmark::State& state) {
    CGameSystem& s = *g_world->system;
    int value = 1000;
    Measure(state, [&] {
        s.DrawGlowNumber(128, 250, plat::GetColour(200, 220, 255), 120, 60, 200, 96, 255, 64, s.fonts[FONT_AA_36],
                         ++value);
    });
}

void BM_TitleFrame(benchmark::State& state) {
    g_world->system->scene = SCENE_TITLE;
    for (int i = 0; i < 30; ++i) // past the first frames' one-off work
        bench::RunFrame(*g_world);
    Measure(state, [] { bench::RunFrame(*g_world); });
}

bool g_battleStarted = false;

// The spells whose effects cost the most to rasterise over the battle here with the sample kit's pictures; 466, 888,
// 171 and 49 come a few copies behind. bench_spells_all's BM_AllSpellRasterFrames (mean frame) only shortlists them,
// as an effect alone on a cleared screen can rank above what it costs here (its second, 803, costs about as much as
// 49). The ranking follows the pictures' sizes and what the rasteriser spends on each draw: scan again when the kit's
// spell pictures or the platform's drawing change.
constexpr int kHeavySpells[] = {826, 1996, 285};

// The heavy spells' scenes: kHeavySpells, or the ids listed in MIREHOLD_BENCH_SPELLS (e.g. "49,703"), to compare
// candidates over the battle.
std::vector<int> HeavySpells() {
    std::vector<int> ids;
    if (const char* list = std::getenv("MIREHOLD_BENCH_SPELLS")) {
        for (const char* p = list; *p;) {
            char* end = nullptr;
            const long id = std::strtol(p, &end, 10);
            if (end == p) {
                ++p;
                continue;
            }
            if (id > 0 && id < 2000) ids.push_back(static_cast<int>(id));
            p = end;
        }
    }
    if (ids.empty()) ids.assign(std::begin(kHeavySpells), std::end(kHeavySpells));
    return ids;
}

void EnsureBattle() {
    if (g_battleStarted) return;
    g_battleStarted = true;
    bench::StartFullBattle(*g_world);
}

// The command bar's layers grow and fade in over its first 16 frames (the portrait's backdrop starts four frames
// late); the frame measured is the bar as a player looks at it while choosing, grown in.
constexpr int kCommandGrownFrames = 24;

void BM_BattleCommandFrame(benchmark::State& state) {
    EnsureBattle();
    CBattle& battle = *g_world->battle;
    battle.state = BATTLE_COMMAND;
    for (int i = 0; i < kCommandGrownFrames && battle.stepFrames < kCommandGrownFrames; ++i)
        bench::RunFrame(*g_world);
    Measure(state, [] { bench::RunFrame(*g_world); });
    if (battle.state != BATTLE_COMMAND) state.SkipWithError("the battle left its command state");
}

void BM_BattleSpellFrame(benchmark::State& state) {
    EnsureBattle();
    bench::StartSpellAction(*g_world);
    for (int i = 0; i < 3; ++i)
        bench::RunFrame(*g_world);
    for (auto _ : state) {
        // Replays the animation's middle: the frames between cast and impact.
        if (!bench::SpellActionRunning(*g_world)) {
            state.PauseTiming();
            bench::StartSpellAction(*g_world);
            state.ResumeTiming();
        }
        bench::RunFrame(*g_world);
        bench::Sync();
    }
}

// The same frames lit in the first dungeon's hue, as battles entered from it are: the full battle above keeps the
// untinted state it starts in, in which the tinted layers are drawn black and the additive ones add nothing.
template <typename F> void Tinted(benchmark::State& state, F&& run) {
    EnsureBattle();
    int* tint = g_world->battle->tintColor;
    int saved[4] = {};
    for (int i = 0; i < 4; ++i) {
        saved[i] = tint[i];
        tint[i] = CDungeon::GetThemeColor(1, i, 0);
    }
    run(state);
    for (int i = 0; i < 4; ++i)
        tint[i] = saved[i];
}

void BM_BattleCommandFrameTinted(benchmark::State& state) {
    Tinted(state, BM_BattleCommandFrame);
}

void BM_BattleSpellFrameTinted(benchmark::State& state) {
    Tinted(state, BM_BattleSpellFrame);
}

// ---- Every scene's frame: `setup` brings the game there as a player would get there (or as the driver's scenario
// starts do), `pin` holds what would move on before each measured frame.

struct Scene {
    std::string name;
    std::function<void()> setup;
    std::function<void()> pin;
};

void Frames(int n) {
    for (int i = 0; i < n; ++i)
        bench::RunFrame(*g_world);
}

// Frames that only bring the game on (nothing they draw is kept): not rasterised, which saves most of a set-up's time.
void FramesUnrasterised(int n) {
    plat::SetNoRaster(true);
    Frames(n);
    plat::SetNoRaster(false);
}

void ResetWorldState() {
    CGameSystem& s = *g_world->system;
    plat::SeedRand(1);
    g_world->eventManager->current.reset();
    s.ClearSceneParticles();
    s.shakeRequest = 0;
}

void StartTownFacility(int facility) {
    CGameSystem& s = *g_world->system;
    ResetWorldState();
    sample::StartTown(s);
    FramesUnrasterised(60);
    g_world->eventManager->current.reset();
    CTown& town = *g_world->town;
    town.facility = facility;
    s.frameCounter = 0;
    FramesUnrasterised(60);
    Frames(30);
    g_world->eventManager->current.reset();
}

void StartMenuScreen(int screen) {
    CGameSystem& s = *g_world->system;
    ResetWorldState();
    sample::StartMenu(s);
    Frames(30);
    CMenu& menu = *g_world->menu;
    if (screen != MENU_BAR) {
        menu.barPhase = MENU_BAR_OPEN;
        menu.screen = screen;
        s.frameCounter = 0;
    }
    Frames(40);
}

// The first dungeon's first floor with its title card closed: `dungeonState` at frame `frame` of it.
void StartDungeonFloor() {
    CGameSystem& s = *g_world->system;
    ResetWorldState();
    sample::StartDungeon(s, 1, 1, false, 0, 0);
    FramesUnrasterised(40);
    CDungeon& d = *g_world->dungeon;
    d.state = DUNGEON_IDLE;
    s.frameCounter = 2;
    Frames(20);
}

void PinDungeon(int dungeonState, int frame) {
    CDungeon& d = *g_world->dungeon;
    d.state = dungeonState;
    g_world->system->frameCounter = frame - 1;
    g_world->system->scene = SCENE_DUNGEON;
}

// The full battle (bench::StartFullBattle) in `battleState` at frame `frame`, lit in the first dungeon's hue.
void StartBattleState(int battleState, int frame) {
    ResetWorldState();
    EnsureBattle();
    CBattle& b = *g_world->battle;
    for (int i = 0; i < 4; ++i)
        b.tintColor[i] = CDungeon::GetThemeColor(1, i, 0);
    g_world->system->scene = SCENE_BATTLE;
    b.state = battleState;
    b.commandMode = commandview::kModeBar;
    g_world->system->frameCounter = frame - 1;
    Frames(10);
}

void PinBattle(int battleState, int frame, int commandMode) {
    CBattle& b = *g_world->battle;
    b.state = battleState;
    b.commandMode = commandMode;
    g_world->system->scene = SCENE_BATTLE;
    g_world->system->frameCounter = frame - 1;
}

// A spell's whole animation over the tinted full battle, replayed from its cast: the measured frame is the mean.
struct SpellReplay {
    int id = 0;
    int frame = 0;
};
SpellReplay g_replay;

void CastForReplay(int id) {
    CGameSystem& s = *g_world->system;
    CBattle& b = *g_world->battle;
    b.actorSlot = 0;
    b.actorUnitId = id < 21 ? 1 : (id - 1) / 20;
    b.targetSlot = 14;
    if (id >= 1501) {
        b.actorSlot = 14;
        b.actorUnitId = 7005;
        b.targetSlot = 0;
    }
    b.CreateSpell(id, 1, &b);
    b.currentSpell->OnCast();
    b.MarkTargets(b.currentSpell->range, b.targetSlot);
    b.RollHits();
    b.ComputeDamage();
    b.impactFrames = 0;
    b.animateResult = 0;
    b.state = BATTLE_ACTION;
    s.frameCounter = 0;
    g_replay.frame = 0;
}

// One frame of the spell's animation as the battle draws it (the field, the units, the effect), never its impact.
void PinSpell() {
    CBattle& b = *g_world->battle;
    const int end = b.currentSpell ? b.currentSpell->endFrame : 0;
    if (!b.currentSpell || b.state != BATTLE_ACTION || g_replay.frame >= std::max(end, 2) - 1) {
        b.state = BATTLE_COMMAND;
        CastForReplay(g_replay.id);
    }
    ++g_replay.frame;
    b.animateResult = 0;
    b.impactFrames = 0;
}

// New game's run-up played out on the title until the game switches to the dungeon with the prologue running, then
// the prologue's hand-over up to its frame `frame` (its still copy of the screen taken on the way, as a player's run
// takes it).
int g_handOverCounter = 0; // the frame counter on that frame

void StartHandOver(int frame) {
    CGameSystem& s = *g_world->system;
    ResetWorldState();
    s.scene = SCENE_TITLE;
    CTitle& title = *g_world->title;
    title.state = TITLE_NEW_GAME;
    title.stateFrame = CTitle::kNewGameFrames - 5;
    s.frameCounter = title.stateFrame;
    Frames(5);
    for (int i = 0; i < frame - 1 && s.scene == SCENE_DUNGEON && g_world->eventManager->current; ++i)
        Frames(1);
    g_handOverCounter = s.frameCounter + 1;
}

void PinHandOver(int frame) {
    CGameSystem& s = *g_world->system;
    if (CEvent* e = g_world->eventManager->current.get()) {
        e->step = 0;
        e->frame = frame - 1;
    }
    s.scene = SCENE_DUNGEON;
    s.frameCounter = g_handOverCounter - 1;
}

std::vector<Scene> MakeScenes() {
    std::vector<Scene> v;
    v.push_back({"title/menu",
                 [] {
                     ResetWorldState();
                     g_world->system->scene = SCENE_TITLE;
                     g_world->title->state = TITLE_MENU;
                     Frames(30);
                 },
                 [] {}});
    // New game's run-up on the title, between the choice and the encounter sound.
    v.push_back({"title/new-game",
                 [] {
                     ResetWorldState();
                     g_world->system->scene = SCENE_TITLE;
                     g_world->title->state = TITLE_NEW_GAME;
                     g_world->title->stateFrame = 200;
                     g_world->system->frameCounter = 200;
                     Frames(5);
                 },
                 [] {
                     g_world->title->state = TITLE_NEW_GAME;
                     g_world->title->stateFrame = 240;
                     g_world->system->frameCounter = 240;
                 }});
    const std::pair<const char*, int> facilities[] = {
        {"hub", FACILITY_HUB},         {"training", FACILITY_TRAINING}, {"enhance", FACILITY_ENHANCE},
        {"guild", FACILITY_GUILD},     {"workshop", FACILITY_WORKSHOP}, {"base", FACILITY_BASE},
        {"archive", FACILITY_ARCHIVE}, {"gate", FACILITY_GATE},
    };
    for (const auto& [name, facility] : facilities) {
        const int f = facility;
        v.push_back({std::string("town/") + name, [f] { StartTownFacility(f); },
                     [] { g_world->eventManager->current.reset(); }});
    }
    const std::pair<const char*, int> screens[] = {
        {"bar", MENU_BAR},
        {"status", MENU_STATUS},
        {"equipment", MENU_EQUIPMENT},
        {"items", MENU_ITEMS},
        {"formation", MENU_FORMATION},
        {"skills", MENU_SKILLS},
        {"provisions", MENU_PROVISIONS},
        {"options", MENU_OPTIONS},
    };
    for (const auto& [name, screen] : screens) {
        const int m = screen;
        v.push_back({std::string("menu/") + name, [m] { StartMenuScreen(m); }, [] {}});
    }
    v.push_back({"event/story-01026",
                 [] {
                     ResetWorldState();
                     sample::StartEvent(*g_world->system, 1026);
                     Frames(120);
                 },
                 [] {}});
    v.push_back({"dungeon/walk", StartDungeonFloor, [] { PinDungeon(DUNGEON_STEPPING, 6); }});
    // A turn on the spot: the facing changes on the idle frame, as a direction held towards a wall does.
    v.push_back({"dungeon/turn", StartDungeonFloor, [] {
                     CDungeon& d = *g_world->dungeon;
                     d.facing = d.facing == FACING_UP ? FACING_RIGHT : FACING_UP;
                     PinDungeon(DUNGEON_IDLE, 5);
                 }});
    v.push_back({"dungeon/battle-start", StartDungeonFloor, [] { PinDungeon(DUNGEON_BATTLE_START, 30); }});
    v.push_back({"battle/intro", [] { StartBattleState(BATTLE_INTRO, 71); },
                 [] { PinBattle(BATTLE_INTRO, 71, commandview::kModeBar); }});
    v.push_back({"battle/target", [] { StartBattleState(BATTLE_COMMAND, 30); },
                 [] { PinBattle(BATTLE_COMMAND, 30, commandview::kModeAttackTarget); }});
    for (int id : HeavySpells()) {
        v.push_back({"battle/spell-" + std::to_string(id),
                     [id] {
                         StartBattleState(BATTLE_COMMAND, 30);
                         g_replay.id = id;
                         CastForReplay(id);
                     },
                     PinSpell});
    }
    v.push_back({"battle/victory",
                 [] {
                     // The result screen names the last actor: the enemy in slot 14, whichever spell scenes ran
                     // before.
                     EnsureBattle();
                     CBattle& b = *g_world->battle;
                     b.actorSlot = 14;
                     b.actorUnitId = 7005;
                     b.targetSlot = 0;
                     StartBattleState(BATTLE_COMMAND, 30);
                     CGameSystem& s = *g_world->system;
                     plat::GetDrawScreenGraph(0, 0, 1920, 1080, s.workScreens[SCREEN_CAPTURE]);
                     plat::FilterGauss(s.workScreens[SCREEN_CAPTURE], s.workScreens[SCREEN_CAPTURE_BLUR], 32, 8000);
                     PinBattle(BATTLE_VICTORY, 1, commandview::kModeBar);
                     Frames(60);
                 },
                 [] { PinBattle(BATTLE_VICTORY, 60, commandview::kModeBar); }});
    v.push_back({"battle/game-over",
                 [] {
                     StartBattleState(BATTLE_GAME_OVER, 1);
                     Frames(60);
                 },
                 [] { PinBattle(BATTLE_GAME_OVER, 60, commandview::kModeBar); }});
    // New game's hand-over from the title to the prologue's first battle: where most is drawn over the still copy of
    // the screen, and after the story's backdrop has come in under it. Last, because they start a new game in the
    // shared world.
    for (const auto& [name, frame] : {std::pair{"title/hand-over", 15}, std::pair{"title/hand-over-late", 45}}) {
        const int f = frame;
        v.push_back({name, [f] { StartHandOver(f); }, [f] { PinHandOver(f); }});
    }
    return v;
}

void RunScene(benchmark::State& state, const Scene& scene) {
    scene.setup();
    Measure(state, [&] {
        scene.pin();
        bench::RunFrame(*g_world);
    });
}

// A heavy spell's whole animation over the tinted full battle: after the scene's warm-up frames a fresh cast plays
// from its frame 2 to its last frame before the end in one iteration (frame 1, which loads the spell's files, runs
// untimed); the ratio table divides by the frames played (counter "frames"), giving the mean frame.
void RunSpellScene(benchmark::State& state, const Scene& scene, int id) {
    scene.setup();
    for (int i = 0; i < 3; ++i) {
        scene.pin();
        bench::RunFrame(*g_world);
        bench::Sync();
    }
    CBattle& b = *g_world->battle;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.state = BATTLE_COMMAND;
        CastForReplay(id);
        PinSpell();
        bench::RunFrame(*g_world);
        bench::Sync();
        state.ResumeTiming();
        frames = 0;
        while (b.currentSpell && g_replay.frame < std::max(b.currentSpell->endFrame, 2) - 1) {
            PinSpell();
            bench::RunFrame(*g_world);
            bench::Sync();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}

bool IsHeavySpellScene(const std::string& name, int& id) {
    for (int heavy : HeavySpells())
        if (name == "battle/spell-" + std::to_string(heavy)) {
            id = heavy;
            return true;
        }
    return false;
}

// The scenes' frames as PNG files: each scene set up, pinned and drawn four times, then its back screen written.
int WriteSceneShots(const char* dir) {
    int failures = 0;
    for (const Scene& scene : MakeScenes()) {
        scene.setup();
        for (int i = 0; i < 4; ++i) {
            scene.pin();
            bench::RunFrame(*g_world);
        }
        std::string name = scene.name;
        for (char& c : name)
            if (c == '/') c = '_';
        const std::string path = std::string(dir) + "/" + name + ".png";
        if (!plat::SaveScreenshot(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

// The unit runs first and last, so a drift of the machine's speed during the run shows.
BENCHMARK(BM_FullScreenCopy)->Name("unit/FullScreenCopy")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpaqueBackground)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenDraw)
    ->ArgNames({"mode", "kind"})
    ->ArgsProduct({{plat::kBlendNone, plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendMul, plat::kBlendAddBright},
                   {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenBlendGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenCapture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DodgePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GaussGlow)
    ->ArgName("strength")
    ->Arg(64)
    ->Arg(80)
    ->Arg(96)
    ->Arg(120)
    ->Arg(128)
    ->Arg(255)
    ->Arg(256)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GaussFullScreen)
    ->ArgNames({"pixelWidth", "strength"})
    ->Args({16, 2400})
    ->Args({32, 8000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlowNumberChain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleCommandFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSpellFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleCommandFrameTinted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSpellFrameTinted)->Unit(benchmark::kMicrosecond);

// The usual console output, and the times kept for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                // A run that plays several frames an iteration is kept per frame.
                const auto frames = run.counters.find("frames");
                const double perIteration =
                    frames != run.counters.end() && frames->second.value > 0 ? frames->second.value : 1;
                names_.push_back(run.benchmark_name());
                micros_[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() / perIteration * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        ConsoleReporter::ReportRuns(runs);
    }

    // Each figure against the mean of all unit runs, and against the unit runs just before and after it: the host's
    // load drifts over a run, and the nearest units were measured under the load the figure was.
    void PrintRatios() const {
        double unit = 0;
        int units = 0;
        for (const std::string& name : names_)
            if (IsUnit(name)) {
                unit += micros_.at(name);
                ++units;
            }
        if (units == 0 || unit <= 0) return;
        unit /= units;
        std::printf(
            "\nIn full-screen copies (thread CPU time; 1 copy = %.1f us, mean of %d runs; then against the unit "
            "runs next to it):\n",
            unit, units);
        for (size_t i = 0; i < names_.size(); ++i) {
            if (IsUnit(names_[i])) continue;
            const double time = micros_.at(names_[i]);
            const double local = NearbyUnit(i);
            std::printf("  %-48s %8.2f %8.2f\n", names_[i].c_str(), time / unit, local > 0 ? time / local : 0.0);
        }
    }

private:
    static bool IsUnit(const std::string& name) { return name.rfind("unit/", 0) == 0; }

    // The mean of the last unit run before the figure and the first after it (either alone at the ends).
    double NearbyUnit(size_t at) const {
        double sum = 0;
        int n = 0;
        for (size_t i = at; i-- > 0;)
            if (IsUnit(names_[i])) {
                sum += micros_.at(names_[i]);
                ++n;
                break;
            }
        for (size_t i = at + 1; i < names_.size(); ++i)
            if (IsUnit(names_[i])) {
                sum += micros_.at(names_[i]);
                ++n;
                break;
            }
        return n > 0 ? sum / n : 0;
    }

    std::vector<std::string> names_;
    std::map<std::string, double> micros_;
};

} // namespace

int main(int argc, char** argv) {
    if (!bench::StartPlatform()) return 1;
    {
        std::unique_ptr<app::World> world = bench::MakeWorld();
        g_world = world.get();
        Prepare();
        if (const char* dir = std::getenv("MIREHOLD_BENCH_SHOTS")) {
            const int status = WriteSceneShots(dir);
            g_world = nullptr;
            world.reset();
            plat::Shutdown();
            return status;
        }
        for (const Scene& scene : MakeScenes()) {
            int id = 0;
            // A short unit run before every scene, to measure it against.
            benchmark::RegisterBenchmark(("unit/FullScreenCopy/before-" + scene.name).c_str(), BM_FullScreenCopy)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(kUnitCopiesNearScene);
            if (IsHeavySpellScene(scene.name, id))
                benchmark::RegisterBenchmark(("scene/" + scene.name).c_str(),
                                             [scene, id](benchmark::State& st) { RunSpellScene(st, scene, id); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
            else
                benchmark::RegisterBenchmark(("scene/" + scene.name).c_str(),
                                             [scene](benchmark::State& st) { RunScene(st, scene); })
                    ->Unit(benchmark::kMicrosecond)
                    ->Iterations(kSceneFrames); // one set-up, then its frames: set-ups take many frames
        }
        benchmark::RegisterBenchmark("unit/FullScreenCopy/again", BM_FullScreenCopy)->Unit(benchmark::kMicrosecond);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatios();
        benchmark::Shutdown();
        g_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
