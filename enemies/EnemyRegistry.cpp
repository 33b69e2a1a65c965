// The enemy registry: the 45 enemy ids with a class of their own, checked at compile time, and the id-indexed
// table the factory reads. Every other id from 101 to 10000 is built by class 101 under its own id.
#include "enemies/EnemyRegistry.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"

#include <array>
#include <cstddef>

// Named, not anonymous: the enemy folder may be compiled as one unity batch.
namespace enemyregistry {

struct EnemyClassEntry {
    int id;
    EnemyFactory make;
};

// A class of the enemy roster that is not written yet: its id is built by class 101 meanwhile. Writing a class
// means replacing kNotYetBuilt on its line by its MakeEnemy_<id>.
constexpr EnemyFactory kNotYetBuilt = MakeEnemy_00101;

constexpr EnemyClassEntry kEnemyClasses[] = {
    // Ordinary enemies of the area lists and tile rules.
    {101, MakeEnemy_00101},
    {102, kNotYetBuilt},
    {103, kNotYetBuilt},
    {104, kNotYetBuilt},
    {105, kNotYetBuilt},
    {106, kNotYetBuilt},
    {107, kNotYetBuilt},
    {108, kNotYetBuilt},
    {109, kNotYetBuilt},
    {110, kNotYetBuilt},
    {111, kNotYetBuilt},
    {112, kNotYetBuilt},
    {113, kNotYetBuilt},
    // Ordinary enemies of dungeons 2 and 3.
    {201, kNotYetBuilt},
    {202, kNotYetBuilt},
    {203, kNotYetBuilt},
    {204, kNotYetBuilt},
    {205, kNotYetBuilt},
    {206, kNotYetBuilt},
    {301, kNotYetBuilt},
    {302, kNotYetBuilt},
    // Special enemies.
    {5011, kNotYetBuilt},
    {5012, kNotYetBuilt},
    {5013, kNotYetBuilt},
    {5014, kNotYetBuilt},
    {5021, kNotYetBuilt},
    // Rare enemies.
    {5997, kNotYetBuilt},
    {5998, kNotYetBuilt},
    {5999, kNotYetBuilt},
    // Elites.
    {6011, kNotYetBuilt},
    {6012, kNotYetBuilt},
    {6013, kNotYetBuilt},
    {6021, kNotYetBuilt},
    {6022, kNotYetBuilt},
    // Bosses and the companions they summon.
    {7001, kNotYetBuilt},
    {7003, kNotYetBuilt},
    {7005, kNotYetBuilt},
    {7006, kNotYetBuilt},
    {7008, kNotYetBuilt},
    {7009, kNotYetBuilt},
    {7015, kNotYetBuilt},
    // Placeholder units.
    {9996, kNotYetBuilt},
    {9997, kNotYetBuilt},
    {9998, kNotYetBuilt},
    {9999, kNotYetBuilt},
};

constexpr bool AllIdsInRange() {
    for (const EnemyClassEntry& entry : kEnemyClasses)
        if (entry.id < ENEMY_ID_FIRST || entry.id > ENEMY_ID_LAST) return false;
    return true;
}

constexpr bool NoDuplicateIds() {
    constexpr size_t count = std::size(kEnemyClasses);
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            if (kEnemyClasses[i].id == kEnemyClasses[j].id) return false;
    return true;
}

static_assert(std::size(kEnemyClasses) == 45, "the roster has 45 enemy classes");
static_assert(AllIdsInRange(), "an enemy class id lies outside 101..10000");
static_assert(NoDuplicateIds(), "an enemy id is listed twice");

struct IdTable {
    std::array<EnemyFactory, ENEMY_ID_LAST + 1> make{};
    std::array<bool, ENEMY_ID_LAST + 1> own{};
};

constexpr IdTable BuildIdTable() {
    IdTable table;
    for (int id = ENEMY_ID_FIRST; id <= ENEMY_ID_LAST; ++id)
        table.make[static_cast<size_t>(id)] = MakeEnemy_00101;
    for (const EnemyClassEntry& entry : kEnemyClasses) {
        table.make[static_cast<size_t>(entry.id)] = entry.make;
        table.own[static_cast<size_t>(entry.id)] = true;
    }
    return table;
}

constexpr IdTable kById = BuildIdTable();

static_assert(kById.own[101] && !kById.own[601] && kById.own[9999]);

} // namespace enemyregistry

EnemyFactory FindEnemyFactory(int enemyId) {
    if (enemyId < 0 || enemyId > ENEMY_ID_LAST) return nullptr;
    return enemyregistry::kById.make[static_cast<size_t>(enemyId)];
}

int HasOwnEnemyClass(int enemyId) {
    if (enemyId < 0 || enemyId > ENEMY_ID_LAST) return 0;
    return enemyregistry::kById.own[static_cast<size_t>(enemyId)] ? 1 : 0;
}

void SetEnemyIdentity(CUnit& unit, CBattle* battle, int slot, int enemyId) {
    unit.battle = battle;
    if (battle) {
        unit.system = battle->system;
        unit.party = battle->party;
    }
    unit.slot = slot;
    unit.unitId = enemyId;
    if (battle) unit.fullName = unit.name = &battle->texts[BATTLE_TEXT_ENEMY_NAME + enemyId];
}
