// Random encounters: the enemies of a battle drawn from the map, from the party's winning streak and from the
// weighted list of the area around the party's cell.
#include "battle/CBattle.h"

#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

// A flag of 1 does not count as done; the encounter kinds tied to an event open from 2 up.
constexpr int kEventFlagDone = 2;
constexpr int kEventStreakEncounters = 2011;
constexpr int kEventRareEncounters = 4010;

// Provision effects (entry k of CDungeon::provisionEffects, provision item 700 + k).
constexpr int kEffectNoEliteA = 59;
constexpr int kEffectNoEliteB = 60;
// The two elite boosts are the only effects this code uses up. The others are just read here.
constexpr int kEffectEliteA = 61;
constexpr int kEffectEliteB = 62;
constexpr int kEffectMoreSpecialA = 63;
constexpr int kEffectMoreSpecialB = 64;
constexpr int kEffectFewerEnemies = 73;
constexpr int kEffectMoreEnemies = 74;

constexpr int kRareEnemyFirst = 5997;
constexpr int kSpecialFallbackFirst = 601;
constexpr int kSpecialFallbackLast = 699;
constexpr int kLoneEliteSlot = 14;
constexpr int kRareSlotTries = 100;

// A tile id appears once in each table, because the search stops at the first rule that names the
// tile. The chance goes to TrySpawnMapEnemy together with the cell's distance.
struct TileRule {
    int tile;
    int maxDistance;
    int enemyId;
    int chance;
};

constexpr TileRule kDungeon1Floor1[] = {
    {4, 2, 102, 100},  {5, 1, 104, 200},  {8, 0, 103, 100},   {9, 0, 105, 100},  {10, 1, 103, 100}, {11, 1, 108, 200},
    {12, 2, 5013, 50}, {13, 1, 108, 100}, {14, 0, 108, 100},  {15, 3, 5014, 50}, {16, 1, 109, 200}, {18, 1, 113, 200},
    {19, 1, 113, 200}, {20, 0, 113, 100}, {23, 3, 5011, 100}, {24, 2, 5013, 50},
};
// Floor 2 has one rule more than floor 1.
constexpr TileRule kDungeon1Floor2[] = {
    {4, 2, 102, 100},  {5, 1, 104, 200},  {7, 1, 109, 100},  {8, 0, 103, 100},   {9, 0, 105, 100},  {10, 1, 103, 100},
    {11, 1, 108, 200}, {12, 2, 5013, 50}, {13, 1, 108, 100}, {14, 0, 108, 100},  {15, 3, 5014, 50}, {16, 1, 109, 200},
    {18, 1, 113, 200}, {19, 1, 113, 200}, {20, 0, 113, 100}, {23, 3, 5011, 100}, {24, 2, 5013, 50},
};
// Tile ids change meaning between floors, so rows can't be copied across: tile 11 brings 108 on
// floors 1 and 2, but 5013 here.
constexpr TileRule kDungeon1Floor3[] = {
    {5, 1, 104, 200},  {7, 1, 109, 100},  {9, 0, 105, 100},  {10, 1, 103, 100}, {11, 2, 5013, 50},
    {12, 1, 108, 100}, {13, 0, 108, 100}, {14, 3, 5014, 50}, {15, 1, 109, 100}, {18, 1, 113, 200},
    {19, 1, 113, 100}, {20, 0, 113, 100}, {21, 2, 102, 100},
};
constexpr TileRule kDungeon2[] = {
    {2, 0, 206, 25},   {3, 0, 206, 50},   {8, 3, 203, 200},  {11, 3, 204, 200}, {12, 3, 204, 200},
    {13, 3, 204, 200}, {14, 3, 203, 200}, {16, 0, 206, 100}, {17, 0, 205, 100}, {18, 0, 206, 100},
};

// An empty span is a valid answer: no tile then places an enemy, and the weighted list has to fill
// the battle.
std::span<const TileRule> TileRules(int dungeonNo, int floorNo) {
    if (dungeonNo == 1 && floorNo == 1) return kDungeon1Floor1;
    if (dungeonNo == 1 && floorNo == 2) return kDungeon1Floor2;
    if (dungeonNo == 1 && floorNo == 3) return kDungeon1Floor3;
    if (dungeonNo == 2) return kDungeon2;
    return {};
}

// distance is |dx| + |dy| written out, so {-2, 1} has 3. It must be kept in step with the offsets,
// as the rules compare against it.
struct Offset {
    int dx;
    int dy;
    int distance;
};

// The 25 cells within Manhattan distance 3, in sampling order.
constexpr Offset kSampleCells[] = {
    {0, 0, 0},   {1, 0, 1},   {-1, 0, 1},  {0, 1, 1},  {0, -1, 1}, {2, 0, 2},  {-2, 0, 2}, {0, 2, 2},  {0, -2, 2},
    {1, 1, 2},   {-1, -1, 2}, {1, -1, 2},  {-1, 1, 2}, {3, 0, 3},  {-3, 0, 3}, {0, 3, 3},  {0, -3, 3}, {2, 1, 3},
    {-2, -1, 3}, {1, 2, 3},   {-1, -2, 3}, {2, -1, 3}, {-2, 1, 3}, {-1, 2, 3}, {1, -2, 3},
};
// Both map layers are read at each cell, so 25 cells make 50 samples.
static_assert(std::size(kSampleCells) * 2 == ENCOUNTER_SAMPLE_COUNT);

// A weight is a number of table entries, not a percentage. The weights of kD1F1 add up to 415, so
// 5011 with its 5 gets about 1.2% of the draws if the table holds them all.
struct Weighted {
    int enemyId;
    int weight;
};

constexpr Weighted kD1F1East[] = {{101, 100}, {102, 75}, {103, 50}};
constexpr Weighted kD1F1[] = {{102, 80}, {103, 100}, {104, 100}, {105, 80}, {106, 50}, {5011, 5}};
constexpr Weighted kD1F2[] = {{104, 80}, {105, 100}, {106, 100}, {107, 100},
                              {108, 40}, {5011, 3},  {5012, 3},  {5013, 3}};
constexpr Weighted kD1F3NorthWest[] = {{106, 40},  {107, 60}, {108, 80}, {109, 100}, {110, 100},
                                       {111, 100}, {5011, 3}, {5012, 3}, {5013, 3},  {5014, 3}};
constexpr Weighted kD1Deep[] = {{108, 40}, {109, 60}, {110, 80}, {111, 100}, {112, 120},
                                {113, 80}, {5011, 4}, {5012, 4}, {5013, 4},  {5014, 4}};
constexpr Weighted kD2F1[] = {{107, 40}, {112, 70}, {201, 100}, {202, 100}, {203, 75}, {204, 50}, {5021, 1}};
constexpr Weighted kD2[] = {{107, 20},  {112, 40}, {201, 60}, {202, 80}, {203, 100},
                            {204, 100}, {205, 50}, {206, 25}, {5021, 3}};
constexpr Weighted kD3F1Pond[] = {{107, 100}, {112, 100}};
constexpr Weighted kD3F1[] = {{107, 100}, {112, 100}, {206, 100}};

} // namespace

void CBattle::SetupRandomEncounter(int dungeonNo, int floorNo, int x, int y) {
    // Without a dungeon every effect reads as 0. That also keeps consume from touching a null
    // dungeon, since it asks lasts first.
    const auto effect = [this](int k) { return dungeon ? dungeon->provisionEffects[k] : 0; };
    const auto lasts = [&effect](int k) { return effect(k) >= 1; };
    const auto consume = [this, &lasts](int k) {
        if (lasts(k)) --dungeon->provisionEffects[k];
    };
    const auto eventDone = [this](int number) { return eventManager && eventManager->flags[number] >= kEventFlagDone; };

    // AddEncounterEntries appends behind whatever is in the table, so entries left from an earlier
    // battle would join this one's draw.
    for (EncounterEntry& entry : encounterTable)
        entry = {};
    // The slots must be empty before anything is placed: the later steps skip occupied slots and
    // count the free ones.
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        units[slot].reset();

    // n is the number of enemies aimed at and placed is how many count towards it so far. The
    // steps below run from the most special source to the most general, and the weighted list gets
    // what remains.
    int n = 0;
    switch (floorNo) {
    case 1:
        n = 1 + plat::Rand(2);
        break;
    case 2:
        n = 1 + plat::Rand(3);
        break;
    case 3:
        n = 1 + plat::Rand(4);
        break;
    default:
        n = 2 + plat::Rand(3);
        break;
    }
    if (lasts(kEffectFewerEnemies)) --n;
    if (lasts(kEffectMoreEnemies)) ++n;
    // A draw of 1 with the fewer-enemies effect gives 0, which is raised to 1 so that the battle
    // has an enemy to aim for. With both effects active they cancel out.
    n = std::clamp(n, 1, ENCOUNTER_MAX_ENEMIES);
    int placed = 0;

    // The streak may come from a save file: 64-bit so that no value overflows the chances below.
    const int64_t b = battleStreak;
    const bool streakOpen = eventDone(kEventStreakEncounters);
    // Every tenth battle of a streak brings a lone elite or, failing that, one special enemy. A
    // streak of 0 also divides by 10, hence the test for at least 1.
    if (b % 10 == 0 && b >= 1 && streakOpen) {
        int chance = b == 30 ? 100 : 50;
        if (lasts(kEffectNoEliteA)) chance = 0;
        if (lasts(kEffectNoEliteB)) chance = 0;
        // The boosts are tested after the blocking effects, so a boost wins over them. If both
        // boosts are active, both lose one use here even though one would do.
        if (lasts(kEffectEliteA)) {
            chance = 100;
            consume(kEffectEliteA);
        }
        if (lasts(kEffectEliteB)) {
            chance = 100;
            consume(kEffectEliteB);
        }
        if (plat::Rand(99) < chance) {
            SpawnEnemy(kLoneEliteSlot, GetEliteEnemyId(dungeonNo, floorNo), 1);
            // An elite fights alone: returning here skips the rare enemy, the map tiles and the
            // weighted list.
            return;
        }
        SpawnEnemy(SLOT_ENEMY_FIRST + plat::Rand(4), GetSpecialEnemyId(dungeonNo, floorNo), 1);
        ++placed;
    } else if ((lasts(kEffectEliteA) || lasts(kEffectEliteB)) && b % 5 != 0 && streakOpen) {
        // Off the multiples of five, the boosts give 1% each, 2% together. They are used up only
        // if the elite appears; otherwise the battle is filled as usual.
        const int chance = (lasts(kEffectEliteA) ? 1 : 0) + (lasts(kEffectEliteB) ? 1 : 0);
        if (plat::Rand(99) < chance) {
            SpawnEnemy(kLoneEliteSlot, GetEliteEnemyId(dungeonNo, floorNo), 1);
            consume(kEffectEliteA);
            consume(kEffectEliteB);
            return;
        }
    } else if (b % 5 == 0 && b >= 1 && streakOpen) {
        // The chance grows with the streak: 10% at 5, 30% at 15, 50% at 25, and certain from 55
        // on. Multiples of ten never get here, as the first branch takes them.
        if (plat::Rand(99) < b / 5 * 10) {
            SpawnEnemy(SLOT_ENEMY_FIRST + plat::Rand(4), GetSpecialEnemyId(dungeonNo, floorNo), 1);
            ++placed;
        }
    }

    // Counted in ten-thousandths: about 1% without a streak, 6% at 50, and capped at about 25%
    // from a streak of 240.
    const int64_t rareChance = std::min<int64_t>(10 * b + 100, 2500);
    if (plat::Rand(10000) < rareChance && eventDone(kEventRareEncounters)) {
        // The streak's special enemy may already hold one of these slots, so an occupied one is
        // drawn again. The limit on tries keeps the loop finite.
        for (int i = 0; i < kRareSlotTries; ++i) {
            const int slot = SLOT_ENEMY_FIRST + plat::Rand(4);
            if (units[slot]) continue;
            SpawnEnemy(slot, kRareEnemyFirst + plat::Rand(2), 1);
            ++placed;
            // A rare enemy brings a full group, whatever number was drawn or changed by the
            // effects above.
            n = ENCOUNTER_MAX_ENEMIES;
            break;
        }
    }

    // Cells off the floor read as tile 0, which no rule names.
    const auto tileAt = [this](bool overlay, int64_t cx, int64_t cy) {
        if (!dungeon || cx < 0 || cy < 0 || cx >= DUNGEON_MAP_SIZE || cy >= DUNGEON_MAP_SIZE) return 0;
        return overlay ? dungeon->layerM[cx][cy] : dungeon->layerG[cx][cy];
    };
    const std::span<const TileRule> rules = TileRules(dungeonNo, floorNo);
    // Cells are sampled from the nearest outwards, so when places run short the closer tiles win.
    for (const Offset& cell : kSampleCells) {
        for (const bool overlay : {false, true}) {
            const int tile = tileAt(overlay, int64_t{x} + cell.dx, int64_t{y} + cell.dy);
            for (const TileRule& rule : rules) {
                if (rule.tile != tile) continue;
                if (rule.maxDistance >= cell.distance &&
                    TrySpawnMapEnemy(rule.enemyId, 1, rule.chance, cell.distance) != 0)
                    ++placed;
                // The first rule naming the tile settles the sample, even if the cell is too far
                // away or nothing spawned.
                break;
            }
            if (placed >= n) return;
        }
    }

    std::span<const Weighted> list;
    if (dungeonNo == 1 && floorNo == 1) {
        if (x >= 84 || (x >= 72 && x <= 83 && y >= 48 && y <= 75)) {
            // This area fills the table directly and leaves list empty, so the shared loop below
            // adds nothing more. At (80, 60) enemy 104 joins with 66 of 291 entries; at (90, 60)
            // it is left out.
            for (const Weighted& w : kD1F1East)
                AddEncounterEntries(w.enemyId, 1, w.weight);
            if (y >= 56 && x <= 86) AddEncounterEntries(104, 1, 66);
        } else {
            list = kD1F1;
        }
    } else if (dungeonNo == 1 && floorNo == 2) {
        list = kD1F2;
    } else if (dungeonNo == 1 && floorNo == 3 && x <= 70 && y <= 70) {
        list = kD1F3NorthWest;
    } else if (dungeonNo == 1) {
        // Reached by floor 3 outside its north-west part and by floors other than 1 to 3, so the
        // order of these tests matters.
        list = kD1Deep;
    } else if (dungeonNo == 2) {
        // The casts are needed because the two arrays differ in length and so share no common type
        // for the conditional.
        list = floorNo == 1 ? std::span<const Weighted>(kD2F1) : std::span<const Weighted>(kD2);
    } else if (dungeonNo == 3 && floorNo == 1) {
        list = x >= 70 && x <= 80 && y >= 40 && y <= 66 ? std::span<const Weighted>(kD3F1Pond)
                                                        : std::span<const Weighted>(kD3F1);
    }
    for (const Weighted& w : list)
        AddEncounterEntries(w.enemyId, 1, w.weight);

    if (placed < n) SpawnFromEncounterTable(n - placed);
}

void CBattle::AddEncounterEntries(int enemyId, int variant, int weight) {
    // The effects add up: a weight of 10 becomes 20 with the first, 30 with the second and 40 with
    // both. 64 bits keep the sum from overflowing.
    int64_t copies = weight;
    if (enemyId >= kSpecialFallbackFirst && enemyId <= kSpecialFallbackLast && dungeon) {
        if (dungeon->provisionEffects[kEffectMoreSpecialA] >= 1) copies += weight;
        if (dungeon->provisionEffects[kEffectMoreSpecialB] >= 1) copies += 2 * static_cast<int64_t>(weight);
    }
    int next = 0;
    for (int64_t i = 0; i < copies; ++i) {
        while (next < ENCOUNTER_TABLE_SIZE && encounterTable[next].enemyId != 0)
            ++next;
        // A full table silently drops the remaining copies, so lists added late lose their share
        // first.
        if (next >= ENCOUNTER_TABLE_SIZE) return;
        encounterTable[next] = {enemyId, variant};
    }
}

void CBattle::SpawnFromEncounterTable(int count) {
    int used = 0;
    while (used < ENCOUNTER_TABLE_SIZE && encounterTable[used].enemyId != 0)
        ++used;
    // An area without a list leaves the table empty, and the draw below would then have no valid
    // index.
    if (used == 0) return;
    // Never ask for more places than are free: the draw below would not end.
    int free = 0;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (!units[slot]) ++free;
    count = std::min(count, free);
    while (count > 0) {
        const int slot = SLOT_ENEMY_FIRST + plat::Rand(4);
        // Drawing evenly over the entries is what turns copies into weights. Entries stay in the
        // table, so one enemy can be drawn several times.
        const EncounterEntry entry = encounterTable[plat::Rand(used - 1)];
        // Both slot and entry are drawn afresh after a clash, and count stays as it is.
        if (units[slot]) continue;
        SpawnEnemy(slot, entry.enemyId, entry.variant);
        // An entry whose id builds nothing (outside 101..10000) leaves the slot empty: count it all the same.
        --count;
    }
}

int CBattle::GetSpecialEnemyId(int dungeonNo, int floorNo) {
    if (dungeonNo == 1) {
        if (floorNo == 2) return 5012;
        if (floorNo == 3) return 5013;
        return 5011;
    }
    if (dungeonNo == 2) return 5021;
    // This id lies in the range whose weight AddEncounterEntries raises; the ids of dungeons 1 and
    // 2 do not.
    return 601;
}

int CBattle::GetEliteEnemyId(int dungeonNo, int floorNo) {
    if (dungeonNo == 1) {
        if (floorNo == 2) return 6012;
        if (floorNo == 3) return 6013;
        return 6011;
    }
    // Floor 2 alone has its own elite here; the other floors share 6021 with the dungeons that
    // have no case of their own.
    if (dungeonNo == 2) return floorNo == 2 ? 6022 : 6021;
    return 6021;
}
