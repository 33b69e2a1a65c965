// Cost of the stat computation (CCharacter::RecalcStats) on a full world: one character with every node of both
// trees learned (the validation's worst case), one with empty trees, and all 100 records in a row, as a load or a
// level gain for the whole party does. Run it in a game folder (build/game) so the trees and the skill table load;
// without content the trees are empty and only the second case is meaningful.
#include "app/World.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"

#include <benchmark/benchmark.h>

namespace {

app::World* g_world = nullptr;

// Learns every node the character can learn, repeating until nothing changes, at level 99.
void LearnEverything(CCharacter& c) {
    c.level = 99;
    CParty& party = *g_world->party;
    for (bool progress = true; progress;) {
        progress = false;
        for (int r = 1; r < TREE_ROWS; ++r)
            for (int col = 0; col < TREE_COLUMNS; ++col) {
                if (!c.treeMLearned[r][col] && party.CanLearnNodeM(c.id, r, col) == 1) {
                    c.treeMLearned[r][col] = 1;
                    progress = true;
                }
                if (!c.treeTLearned[r][col] && party.CanLearnNodeT(c.id, r, col) == 1) {
                    c.treeTLearned[r][col] = 1;
                    progress = true;
                }
            }
    }
}

void BM_RecalcStatsFullTrees(benchmark::State& state) {
    CCharacter& c = *g_world->party->Character(1);
    LearnEverything(c);
    for (auto _ : state) {
        c.RecalcStats(1, 0, 0, 0, 0);
        benchmark::DoNotOptimize(c.stats);
    }
}
BENCHMARK(BM_RecalcStatsFullTrees)->Unit(benchmark::kMicrosecond);

void BM_RecalcStatsEmptyTrees(benchmark::State& state) {
    CCharacter& c = *g_world->party->Character(60);
    for (auto _ : state) {
        c.RecalcStats(1, 0, 0, 0, 0);
        benchmark::DoNotOptimize(c.stats);
    }
}
BENCHMARK(BM_RecalcStatsEmptyTrees)->Unit(benchmark::kMicrosecond);

void BM_RecalcStatsAllRecords(benchmark::State& state) {
    CParty& party = *g_world->party;
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
        LearnEverything(*party.Character(id));
    for (auto _ : state)
        for (int id = 0; id < CHARACTER_COUNT; ++id)
            party.Character(id)->RecalcStats(1, 0, 0, 0, 0);
}
BENCHMARK(BM_RecalcStatsAllRecords)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    plat::SeedRand(1);
    if (plat::Init() != 0) return 1;
    {
        app::World world;
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        g_world = &world;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_world = nullptr;
    }
    plat::Shutdown();
    return 0;
}
