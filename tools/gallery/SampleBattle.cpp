/*
 * Builds the game objects the galleries draw from, puts a sample party into an event battle, and
 * turns a running frame number into a page.
 */
#include "tools/gallery/SampleBattle.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"

namespace gallery {

namespace {
constexpr int kMembers = 12;
} // namespace

std::unique_ptr<app::World> MakeWorld() {
    auto world = std::make_unique<app::World>();
    world->BuildSystem();
    world->BuildObjects();
    world->party->CreateCharacters();
    return world;
}

std::unique_ptr<app::World> MakeSampleWorld() {
    auto world = MakeWorld();
    sample::PrepareDefaultParty(*world->system);
    return world;
}

void StartSampleBattle(app::World& world, int battleId, int members) {
    CBattle& battle = *world.battle;
    battle.Reset(0);
    battle.SetupEventBattle(battleId);
    // Stops at twelve even if more members are asked for; zero or less adds none.
    for (int slot = 0; slot < members && slot < kMembers; ++slot)
        battle.CreatePartyUnit(slot, slot, 0, 0, 0);
    world.system->scene = SCENE_BATTLE;
}

void BeginFrame(CGameSystem& s) {
    s.UpdateClock();
    plat::SetDrawTarget(plat::kBackScreen);
}

PageFrame PageAt(int frame, int framesPerPage, int pages) {
    // Frames count from 1, hence the shift: with 60 frames and 27 pages, frame 61 is page 1, t 1,
    // and frame 1621 is page 0 again.
    return {((frame - 1) / framesPerPage) % pages, (frame - 1) % framesPerPage + 1};
}

} // namespace gallery
