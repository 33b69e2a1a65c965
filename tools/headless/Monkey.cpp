#include "tools/headless/Monkey.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "system/CGameSystem.h"
#include "title/CTitle.h"
#include "tools/headless/InputScript.h"
#include "town/CTown.h"

#include <fstream>
#include <unistd.h>

namespace headless {
namespace {

// The logical buttons, as the input script names them.
constexpr const char* kButtonNames[] = {"up", "down", "left", "right", "ok", "cancel", "extra1", "extra2"};
constexpr int kButtonCount = 8;
constexpr unsigned kOkBit = 1u << 4;
constexpr unsigned kDownBit = 1u << 1;
// The title menu's last entry, which ends the program when confirmed.
constexpr int kTitleQuitEntry = 5;

// A small mixing hash: one value after another folded into the print.
struct Print {
    uint64_t value = 0xcbf29ce484222325ULL;
    void Add(int64_t v) { value ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ULL + (value << 6) + (value >> 2); }
};

// What a player can see change: the scene, its cursors and steps, the walk, the turns, the hit points and the
// formation. Timers and animations are left out, so a screen that ignores every button keeps the same print.
uint64_t ObservablePrint(const app::World& world) {
    Print p;
    const CGameSystem& system = *world.system;
    p.Add(system.scene);
    p.Add(system.choiceCursor);
    p.Add(system.currentSlot);
    if (world.title) {
        p.Add(world.title->state);
        p.Add(world.title->menuCursor);
        p.Add(world.title->selectedSlot);
    }
    if (world.town) {
        const CTown& t = *world.town;
        for (int v : {t.facility, t.hubState, t.hubCursor, t.trainingState, t.enhanceState, t.guildState,
                      t.workshopState, t.gateState, t.archiveState})
            p.Add(v);
    }
    if (world.menu) {
        const CMenu& m = *world.menu;
        for (int v : {m.screen, m.barCursor, m.formationState, m.optionsState, m.optionCursors[0], m.optionCursors[1]})
            p.Add(v);
    }
    if (world.eventManager && world.eventManager->current) {
        const CEvent& e = *world.eventManager->current;
        p.Add(e.number);
        p.Add(e.step);
        p.Add(e.currentLine);
    }
    if (world.dungeon) {
        const CDungeon& d = *world.dungeon;
        for (int v : {d.dungeonNo, d.floorNo, d.x, d.y, d.facing, d.state})
            p.Add(v);
    }
    if (world.battle && (system.scene == SCENE_BATTLE || system.scene == SCENE_TOWN_BATTLE)) {
        const CBattle& b = *world.battle;
        p.Add(b.state);
        p.Add(b.actorSlot);
        // The cursors and sub-modes of the command step, the drops, the game-over menu and its formation editor.
        for (int v : {b.commandMode, b.menuCursor, b.listCursor, b.targetCursor, b.formationCursor, b.rosterCursor})
            p.Add(v);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            p.Add(b.units[slot] ? b.units[slot]->hp : -1);
    }
    if (world.party) {
        p.Add(world.party->money);
        for (int member : world.party->formation)
            p.Add(member);
    }
    return p.value;
}

} // namespace

long long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Monkey::Monkey(uint32_t seed, int frames)
    : rng_(0x853c49e6748fea9bULL ^ (static_cast<uint64_t>(seed) << 1)), halfFrame_(frames / 2) {}

uint32_t Monkey::Next() {
    // splitmix64, kept apart from the game's own generator so the game draws what it would draw anyway.
    uint64_t z = (rng_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

void Monkey::PickButtons(const app::World& world) {
    // Mostly one button for a short press, sometimes none (a pause) or two at once, now and then a long hold.
    const int kind = Below(100);
    held_ = 0;
    if (kind >= 10) held_ |= 1u << Below(kButtonCount);
    if (kind >= 90) held_ |= 1u << Below(kButtonCount);
    holdLeft_ = Below(100) < 85 ? 1 + Below(6) : 10 + Below(120);
    const CGameSystem& system = *world.system;
    if (system.scene == SCENE_TITLE && world.title && world.title->state == TITLE_MENU &&
        world.title->menuCursor == kTitleQuitEntry && (held_ & kOkBit)) {
        held_ = kDownBit;
    }
}

void Monkey::Watch(const app::World& world, int frame) {
    const int scene = world.system->scene;
    if (scene >= 0 && scene < 64) scenes_ |= 1ULL << scene;
    const uint64_t print = ObservablePrint(world);
    if (print != lastPrint_ || frame == 1) {
        lastPrint_ = print;
        sameSince_ = frame;
    }
    const int same = frame - sameSince_;
    if (same > longestSame_) {
        longestSame_ = same;
        longestScene_ = scene;
        longestEndFrame_ = frame;
    }
    lastFrame_ = frame;
    if (frame == kMemorySampleFrame || frame == halfFrame_ || frame % 4096 == 0) {
        const long long rss = ResidentKb();
        if (frame == kMemorySampleFrame) rssAtSample_ = rss;
        if (frame == halfFrame_) rssAtHalf_ = rss;
        if (rss > rssPeak_) rssPeak_ = rss;
    }
}

void Monkey::Decide(const app::World& world, int frame, uint8_t keys[256]) {
    Watch(world, frame);
    // A button held over the whole span is one press; a gap of one frame between spans makes the next a new press.
    if (holdLeft_ <= 0) {
        PickButtons(world);
        return;
    }
    --holdLeft_;
    // A quit entry reached while OK is held is not confirmed either.
    const CGameSystem& system = *world.system;
    if (system.scene == SCENE_TITLE && world.title && world.title->menuCursor == kTitleQuitEntry) held_ &= ~kOkBit;
    for (int b = 0; b < kButtonCount; ++b) {
        if (!(held_ & (1u << b))) continue;
        const int code = InputScript::KeyCode(kButtonNames[b]);
        if (code >= 0 && code < 256) keys[code] = 1;
    }
}

std::string Monkey::StateJson() const {
    std::string scenes;
    for (int s = 0; s < 64; ++s)
        if (scenes_ & (1ULL << s)) scenes += (scenes.empty() ? "" : ", ") + std::to_string(s);
    const long long rssEnd = ResidentKb();
    return "{\"scenes\": [" + scenes + "], \"frames\": " + std::to_string(lastFrame_) +
           ", \"longestUnchanged\": " + std::to_string(longestSame_) +
           ", \"longestUnchangedScene\": " + std::to_string(longestScene_) +
           ", \"longestUnchangedEnd\": " + std::to_string(longestEndFrame_) +
           ", \"rssAt100k\": " + std::to_string(rssAtSample_) + ", \"rssAtHalf\": " + std::to_string(rssAtHalf_) +
           ", \"rssEnd\": " + std::to_string(rssEnd) +
           ", \"rssPeak\": " + std::to_string(rssPeak_ > rssEnd ? rssPeak_ : rssEnd) + "}";
}

} // namespace headless
