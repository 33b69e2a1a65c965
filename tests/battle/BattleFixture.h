// A battle among the full set of game objects, small helpers to fill its slots and a look at the random numbers a
// seed will give.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace battletest {

// UTF-16LE bytes of a text, for the table files a test writes.
inline std::string Utf16le(const std::u16string& text) {
    std::string bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// A valid 1x1 PNG, standing in for enemy and battle images.
inline std::string OnePixelPng() {
    static const char kBytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\x60\xf8"
        "\x5f\x0f\x00\x02\x87\x01\x80\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    return std::string(kBytes, sizeof kBytes - 1);
}

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        battle = world.battle.get();
        dungeon = world.dungeon.get();
        events = world.eventManager.get();
    }

    // The numbers the generator gives after SeedRand(seed) for the bounds in order; it is reseeded afterwards.
    static std::vector<int> Peek(uint32_t seed, std::initializer_list<int> bounds) {
        plat::SeedRand(seed);
        std::vector<int> draws;
        for (int n : bounds)
            draws.push_back(plat::Rand(n));
        plat::SeedRand(seed);
        return draws;
    }

    // Seeds the generator with the first seed whose draws for `bounds` satisfy `pred`, and returns those draws.
    template <typename P> static std::vector<int> SeedWhere(std::initializer_list<int> bounds, P pred) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            std::vector<int> draws = Peek(seed, bounds);
            if (pred(draws)) return draws;
        }
        ADD_FAILURE() << "no seed found";
        return {};
    }
    // A plain unit of the given id in a slot (the battle's and the unit's slot alike).
    CUnit* Put(int slot, int unitId) {
        battle->units[slot] = std::make_unique<CUnit>();
        CUnit* unit = battle->units[slot].get();
        unit->battle = battle;
        unit->slot = slot;
        unit->unitId = unitId;
        return unit;
    }
    void Clear() {
        for (auto& unit : battle->units)
            unit.reset();
    }
    // Unit ids of slots 12..16, 0 for an empty slot.
    std::vector<int> EnemyIds() const {
        std::vector<int> ids;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            ids.push_back(battle->units[slot] ? battle->units[slot]->unitId : 0);
        return ids;
    }

    app::World world;
    CBattle* battle = nullptr;
    CDungeon* dungeon = nullptr;
    CEventManager* events = nullptr;
};

} // namespace battletest
