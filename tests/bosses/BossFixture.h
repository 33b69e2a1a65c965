// A battle for the bosses and their companions, in a folder holding their images (a 1x1 PNG each).
#pragma once

#include "tests/battle/BattleFixture.h"

#include "party/CParty.h"

#include <cstdio>
#include <string>

namespace bosstest {

// The classes of Parts 8.101 and 8.103 this folder tests.
constexpr int kBossAndCompanionIds[] = {7001, 7003, 7005, 7006, 7008, 7009, 7015};

class BossTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        world.party->CreateCharacters(); // boss 7003's second form reads character 2's record
        const std::string png = battletest::OnePixelPng();
        for (int id : kBossAndCompanionIds)
            for (const char* suffix : {"", "T", "S"}) {
                char path[64];
                std::snprintf(path, sizeof path, "Content/img1/Enemy/%05d%s.png", id, suffix);
                testsupport::WriteBytes(path, png);
            }
    }

    // Builds the enemy in the slot through the battle's factory.
    CUnit& Spawn(int slot, int enemyId, int variant) {
        battle->SpawnEnemy(slot, enemyId, variant);
        return *battle->units[slot];
    }
    CCharacter& Character(int id) { return *world.party->characters[id]; }

    testsupport::ScopedWorkDir dir{"bosses"};
};

} // namespace bosstest
