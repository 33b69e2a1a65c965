// The enemy registry: the 45 enemy ids with a class of their own, checked at compile time, and the id-indexed
// table the factory reads. Every other id from 101 to 10000 is built by class 101 under its own id.
#include "enemies/EnemyRegistry.h"

#include "battle/CBattle.h"
#include "party/CParty.h"
#include "party/CUnit.h"

#include <array>
#include <cstddef>

// Named, not anonymous: the enemy folder may be compiled as one unity batch.
namespace enemyregistry {

// Turns an enemy id into the function that makes its unit, and fills in units from shared body
// data. The roster below is checked by static_asserts and expanded during compilation into one
// array per question, so both lookups are a range test and an array read. BuildEnemy is the
// filling side: it sets identity first, then applies the tags, stats, resists, drops, images and
// starting buffs of an EnemyBody.
struct EnemyClassEntry {
    int id;
    EnemyFactory make;
};

// Row order carries no meaning, since BuildIdTable places each row by its id. A new row also needs
// the count in the static_assert below raised.
constexpr EnemyClassEntry kEnemyClasses[] = {
    // Ordinary enemies of the area lists and tile rules.
    {101, MakeEnemy_00101},
    {102, MakeEnemy_00102},
    {103, MakeEnemy_00103},
    {104, MakeEnemy_00104},
    {105, MakeEnemy_00105},
    {106, MakeEnemy_00106},
    {107, MakeEnemy_00107},
    {108, MakeEnemy_00108},
    {109, MakeEnemy_00109},
    {110, MakeEnemy_00110},
    {111, MakeEnemy_00111},
    {112, MakeEnemy_00112},
    {113, MakeEnemy_00113},
    // Ordinary enemies of dungeons 2 and 3.
    {201, MakeEnemy_00201},
    {202, MakeEnemy_00202},
    {203, MakeEnemy_00203},
    {204, MakeEnemy_00204},
    {205, MakeEnemy_00205},
    {206, MakeEnemy_00206},
    {301, MakeEnemy_00301},
    {302, MakeEnemy_00302},
    // Special enemies.
    {5011, MakeEnemy_05011},
    {5012, MakeEnemy_05012},
    {5013, MakeEnemy_05013},
    {5014, MakeEnemy_05014},
    {5021, MakeEnemy_05021},
    // Rare enemies.
    {5997, MakeEnemy_05997},
    {5998, MakeEnemy_05998},
    {5999, MakeEnemy_05999},
    // Elites.
    {6011, MakeEnemy_06011},
    {6012, MakeEnemy_06012},
    {6013, MakeEnemy_06013},
    {6021, MakeEnemy_06021},
    {6022, MakeEnemy_06022},
    // Bosses and the companions they summon.
    {7001, MakeEnemy_07001},
    {7003, MakeEnemy_07003},
    {7005, MakeEnemy_07005},
    {7006, MakeEnemy_07006},
    {7008, MakeEnemy_07008},
    {7009, MakeEnemy_07009},
    {7015, MakeEnemy_07015},
    // Placeholder units.
    {9996, MakeEnemy_09996},
    {9997, MakeEnemy_09997},
    {9998, MakeEnemy_09998},
    {9999, MakeEnemy_09999},
};

constexpr bool AllIdsInRange() {
    for (const EnemyClassEntry& entry : kEnemyClasses)
        if (entry.id < ENEMY_ID_FIRST || entry.id > ENEMY_ID_LAST) return false;
    return true;
}

// A repeated id would otherwise go unnoticed: BuildIdTable would let the later row overwrite the
// earlier one.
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

// Indexed by the id itself, hence the extra element for ENEMY_ID_LAST. Entries below
// ENEMY_ID_FIRST keep their null and false defaults.
struct IdTable {
    std::array<EnemyFactory, ENEMY_ID_LAST + 1> make{};
    std::array<bool, ENEMY_ID_LAST + 1> own{};
};

constexpr IdTable BuildIdTable() {
    IdTable table;
    // The default fill must come before the roster pass, or it would overwrite the specific
    // factories with class 101.
    for (int id = ENEMY_ID_FIRST; id <= ENEMY_ID_LAST; ++id)
        table.make[static_cast<size_t>(id)] = MakeEnemy_00101;
    for (const EnemyClassEntry& entry : kEnemyClasses) {
        table.make[static_cast<size_t>(entry.id)] = entry.make;
        table.own[static_cast<size_t>(entry.id)] = true;
    }
    return table;
}

constexpr IdTable kById = BuildIdTable();

// Id 601 stands for the ids in range without a row: make[601] is MakeEnemy_00101 while own[601]
// stays false.
static_assert(kById.own[101] && !kById.own[601] && kById.own[9999]);

} // namespace enemyregistry

EnemyFactory FindEnemyFactory(int enemyId) {
    // Ids 0 to 100 pass this test and still give null, because the table holds no factory there.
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
    // Both names hold the address of the same entry in the battle's texts, so they depend on that
    // entry staying in place. Without a battle they are left as they were.
    if (battle) unit.fullName = unit.name = &battle->texts[BATTLE_TEXT_ENEMY_NAME + enemyId];
}

void BuildEnemy(CUnit& unit, CBattle* battle, int slot, int enemyId, int variant, const EnemyBody& body) {
    // Must run first: the party level read below comes through unit.party, which this sets from
    // the battle.
    SetEnemyIdentity(unit, battle, slot, enemyId);
    unit.unitClass = body.unitClass;
    // Bit i of the mask sets tags[i]; a mask of 36 sets tags 2 and 5. Clear bits leave their tag
    // untouched.
    for (int i = 0; i < kEnemyTagCount; ++i)
        if ((body.tags >> i) & 1) unit.tags[i] = 1;
    if (body.partyLevelStats) {
        // Any other variant gets no stats here, and body.stats is not consulted. Without a party
        // the level counts as 1.
        if (variant == 1) SetRareEnemyStats(unit, unit.party ? unit.party->GetAverageLevel() : 1);
    } else {
        SetVariantStats(unit, body.stats, variant);
    }
    unit.SetResists(body.resists);
    unit.SetDrops(body.drops);
    if (variant != 0) unit.LoadEnemyImages(1);
    unit.silhouetteAlpha = body.silhouette;
    // Ids outside the buff array are skipped; if an id is listed twice, the later entry wins.
    for (const EnemyStartBuff& b : body.buffs)
        if (b.id >= 0 && b.id < BUFF_COUNT) unit.buffs[b.id] = b.buff;
}
