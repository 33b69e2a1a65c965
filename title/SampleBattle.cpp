#include "title/SampleBattle.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"

#include <algorithm>
#include <iterator>

namespace sample {
namespace {

constexpr int kMembers = 12;

void LoadDungeonImages(CDungeon& dungeon, int dungeonNo) {
    plat::DeleteImage(dungeon.dungeonImage);
    plat::DeleteImage(dungeon.battleImage);
    dungeon.dungeonImage = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/DungeonImage.png", {dungeonNo}));
    dungeon.battleImage = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/BattleImage.png", {dungeonNo}));
}

} // namespace

void PrepareDefaultParty(CGameSystem& system) {
    CParty& party = *system.party;
    for (int slot = 0; slot < kMembers; ++slot) {
        const int id = slot + 1;
        if (party.joined[id] == 0) {
            party.JoinCharacter(id);
            party.GainLevels(id, 10 + id * 2);
        }
        party.formation[slot] = id;
    }
    std::copy(std::begin(party.formation), std::end(party.formation), std::begin(party.formationBackup));
    std::copy(std::begin(party.formation), std::end(party.formation), std::begin(system.battle->savedFormation));
}

void StartEventBattle(CGameSystem& system, int battleId) {
    PrepareDefaultParty(system);
    CBattle& battle = *system.battle;
    system.dungeon->dungeonNo = 1;
    system.dungeon->floorNo = 1;
    LoadDungeonImages(*system.dungeon, 1);
    battle.Reset(0);
    battle.battleId = battleId;
    battle.SetupEventBattle(battleId);
    // As the story events do: the set-up runs on the first battle frame.
    const bool shortIntro = CBattle::GetIntroStyle(battleId) == 0;
    system.frameCounter = shortIntro ? 60 : 220;
    system.scene = SCENE_BATTLE;
}

void StartEncounter(CGameSystem& system, int d, int f, int x, int y) {
    PrepareDefaultParty(system);
    CBattle& battle = *system.battle;
    CDungeon& dungeon = *system.dungeon;
    dungeon.dungeonNo = d;
    dungeon.floorNo = f;
    dungeon.x = x;
    dungeon.y = y;
    dungeon.state = DUNGEON_IDLE;
    LoadDungeonImages(dungeon, d);
    battle.Reset(0);
    battle.SetupRandomEncounter(d, f, x, y);
    battle.battleId = 0;
    dungeon.encounterGauge = 0;
    // The dungeon switches at its transition's frame 60.
    system.frameCounter = 60;
    system.scene = SCENE_BATTLE;
}

} // namespace sample
