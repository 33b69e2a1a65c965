// Construction of the ordinary enemies, the rare enemies, the elites and the placeholder units:
// identity, tags, drawing values, stats by variant, resistances, drops, preset buffs and images, one table row per
// class and one per class and variant, checked against the values a spawned unit carries.
#include "tests/battle/BattleFixture.h"

#include "party/CCharacter.h"
#include "party/CParty.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using battletest::OnePixelPng;
using battletest::Utf16le;

// One expected entry of a unit's buff table: id is the index into the unit's buffs, the rest are
// the three fields compared there. {174, 0, 20, 6} asks for buffs[174] with value 0, 20 turns and
// aux 6. At least one of the three must be nonzero, because the test counts a buff as set only
// then.
struct PresetBuff {
    int id;
    int64_t value, turns, aux;
};

// What a class carries at variant 1, the only variant its rows are checked at. The table fills the
// fields by position, so moving or inserting a field means changing each row of kClasses with it.
struct ClassRow {
    int id;
    int unitClass;
    // Indexes of the tags that are 1, in ascending order, since the test collects them by counting
    // up: {1, 3} means tags[1] and tags[3] are set and the other twelve are 0.
    std::vector<int> tags;
    double shadowScale;
    double silhouette;
    std::vector<PresetBuff> presets;
    // Needs all 23 values, zeros included, because the whole vector is compared and a shorter one
    // fails on its size.
    std::vector<int64_t> resists; // stats 10..32
    // Listed in slot order, six at most. Slots after the last entry are expected to be empty, so a
    // class without drops has an empty list here and not a missing check.
    std::vector<UnitDrop> drops;
};

// The numbers one class has at one variant. A variant without values of its own is written out
// too, as level 1 and zeros, so that the fallback is tested like any other row.
struct StatsRow {
    int id;
    int variant;
    int level;
    // The hp column stands for both the current and the maximum HP. The seven columns from atk to
    // eva keep the order of the unit's stats, as they are compared as one run.
    int64_t hp, atk, def, mag, mnd, spd, acc, eva, exp, money;
};

// clang-format off
// Identity, resistances and drops of the classes of this suite, one row per class:
// id, unit class, tags, shadow scale, silhouette, preset buffs {id, value, turns, aux}, resistances (stats 10..32),
// drops {item, rate}.
const ClassRow kClasses[] = {
    {102, UNIT_CLASS_NORMAL, {1, 3}, 0.66, 0.5,
     {},
     {50, 70, 70, 200, 100, 70, 100, 200, 100, 66, 66, 0, 0, 66, 66, 0, 66, 0, 66, 0, 0, 66, 66},
     {{539, 640}, {545, 400}, {25, 480}, {26, 120}, {62, 240}}},
    {103, UNIT_CLASS_NORMAL, {4}, 1.0, 0.5,
     {{161, 1, 0, 0}},
     {70, 124, 100, 166, 70, 100, 70, 50, 100, 0, 0, 256, 256, 0, 0, 0, 0, 0, 0, 0, 256, 256, 0},
     {{545, 720}, {541, 360}, {29, 480}, {30, 120}, {5, 480}}},
    {104, UNIT_CLASS_NORMAL, {3, 5}, 1.0, 0.5,
     {{151, 200, 0, 0}},
     {32, 32, 200, 256, 124, 148, 70, 70, 100, 0, 0, 99, 19, 0, 99, 0, 0, 0, 0, 0, 99, 0, 99},
     {{506, 640}, {523, 480}, {61, 400}, {3, 80}}},
    {105, UNIT_CLASS_NORMAL, {0}, 1.0, 0.5,
     {},
     {100, 100, 128, 128, 128, 54, 174, 100, 100, 72, 24, 24, 24, 0, 24, 24, 12, 12, 12, 12, 12, 24, 24},
     {{533, 720}, {501, 480}, {9, 480}, {63, 320}}},
    {106, UNIT_CLASS_NORMAL, {3, 13}, 1.0, 0.5,
     {{140, 50, 0, 0}},
     {33, 70, 100, 320, 112, 100, 100, 88, 100, 50, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 33},
     {{559, 800}, {523, 640}, {13, 480}, {14, 120}, {43, 320}}},
    {107, UNIT_CLASS_NORMAL, {1, 12}, 1.0, 0.5,
     {{160, 1, 0, 0}},
     {100, 100, 70, 100, 200, 48, 240, 84, 100, 0, 0, 0, 0, 64, 0, 32, 0, 0, 0, 64, 0, 0, 0},
     {{557, 240}, {529, 720}, {65, 320}, {64, 88}}},
    {108, UNIT_CLASS_NORMAL, {1, 3}, 1.0, 0.5,
     {{160, 1, 0, 0}},
     {66, 66, 100, 240, 70, 120, 100, 160, 100, 48, 0, 0, 48, 48, 0, 0, 12, 12, 0, 0, 8, 8, 8},
     {{539, 560}, {561, 560}, {62, 400}, {66, 800}}},
    {109, UNIT_CLASS_NORMAL, {4}, 1.0, 0.5,
     {{154, 200, 0, 0}, {160, 1, 0, 0}},
     {128, 128, 64, 100, 100, 48, 128, 128, 100, 0, 0, 66, 0, 88, 0, 0, 6, 6, 6, 6, 6, 6, 6},
     {{541, 1280}, {18, 560}, {14, 200}, {68, 100}}},
    {110, UNIT_CLASS_NORMAL, {8, 11}, 1.0, 0.5,
     {{73, 1, 4, 0}, {132, 50, 0, 0}},
     {50, 100, 100, 100, 70, 100, 70, 100, 100, 0, 0, 0, 0, 64, 64, 32, 0, 0, 32, 96, 0, 0, 0},
     {{501, 640}, {523, 800}, {21, 640}, {7, 80}}},
    {111, UNIT_CLASS_NORMAL, {3}, 1.0, 0.5,
     {{141, 100, 0, 0}},
     {200, 999, 60, 100, 100, 100, 100, 240, 100, 0, 0, 0, 0, 0, 10, 20, 100, 0, 20, 0, 0, 0, 0},
     {{545, 560}, {561, 800}, {5, 480}, {18, 160}, {86, 20}}},
    {112, UNIT_CLASS_NORMAL, {1, 12}, 1.0, 0.5,
     {},
     {100, 100, 70, 100, 200, 40, 240, 84, 100, 0, 0, 0, 0, 72, 0, 36, 12, 12, 12, 72, 12, 12, 12},
     {{557, 770}, {529, 360}, {65, 640}, {23, 60}, {24, 20}}},
    {113, UNIT_CLASS_NORMAL, {3, 6, 12}, 1.0, 0.5,
     {},
     {100, 50, 50, 100, 150, 50, 200, 150, 100, 0, 0, 50, 0, 0, 0, 50, 8, 0, 0, 0, 0, 0, 0},
     {{539, 1200}, {66, 480}, {43, 320}, {78, 100}}},
    {201, UNIT_CLASS_NORMAL, {12, 13}, 1.0, 0.5,
     {{147, 50, 0, 0}},
     {100, 100, 70, 80, 320, 100, 124, 33, 100, 0, 0, 0, 0, 50, 50, 0, 0, 0, 0, 0, 0, 33, 33},
     {{525, 880}, {559, 800}, {13, 540}, {15, 60}, {22, 120}}},
    {202, UNIT_CLASS_NORMAL, {2, 8}, 1.0, 0.5,
     {{157, 100, 0, 0}},
     {100, 120, 100, 100, 120, 60, 200, 80, 100, 0, 0, 0, 77, 77, 77, 0, 24, 36, 0, 24, 36, 0, 0},
     {{529, 770}, {549, 700}, {67, 360}, {57, 320}, {83, 12}}},
    {203, UNIT_CLASS_NORMAL, {2, 5}, 1.0, 0.5,
     {{174, 0, 20, 6}},
     {144, 144, 100, 80, 200, 100, 128, 50, 100, 0, 0, 0, 0, 120, 0, 0, 32, 32, 32, 0, 32, 32, 32},
     {{506, 960}, {562, 640}, {25, 480}, {70, 320}, {27, 160}}},
    {204, UNIT_CLASS_NORMAL, {8, 11}, 1.0, 0.5,
     {{74, 1, 4, 0}, {132, 50, 0, 0}},
     {100, 100, 70, 70, 100, 100, 100, 50, 100, 0, 0, 0, 0, 64, 64, 32, 0, 0, 32, 96, 0, 0, 0},
     {{501, 960}, {525, 800}, {69, 480}, {45, 320}, {91, 12}}},
    {205, UNIT_CLASS_NORMAL, {4, 12}, 1.0, 0.5,
     {},
     {100, 100, 66, 66, 144, 66, 188, 100, 100, 64, 0, 0, 64, 64, 64, 64, 64, 64, 64, 64, 64, 0, 0},
     {{562, 880}, {537, 600}, {68, 400}, {49, 320}, {95, 16}}},
    {206, UNIT_CLASS_NORMAL, {1, 12}, 1.0, 0.5,
     {},
     {100, 50, 50, 100, 150, 50, 200, 150, 100, 0, 0, 50, 0, 0, 0, 50, 8, 0, 0, 0, 0, 0, 0},
     {{557, 1280}, {529, 770}, {17, 480}, {71, 360}, {50, 200}}},
    {301, UNIT_CLASS_NORMAL, {12, 13}, 0.5, 0.5,
     {},
     {160, 70, 100, 100, 100, 50, 240, 200, 100, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
     {}},
    {302, UNIT_CLASS_NORMAL, {12, 13}, 0.33, 0.5,
     {},
     {300, 50, 100, 100, 100, 25, 500, 300, 100, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
     {}},
    {5011, UNIT_CLASS_NORMAL, {3, 11}, 1.0, 0.5,
     {{165, 1, 0, 0}},
     {50, 70, 70, 200, 100, 70, 100, 200, 100, 99, 99, 0, 0, 99, 99, 0, 99, 99, 99, 99, 0, 99, 99},
     {{801, 400}, {514, 400}, {35, 600}, {6, 600}, {47, 1800}}},
    {5012, UNIT_CLASS_NORMAL, {4, 11}, 1.0, 0.5,
     {{161, 1, 0, 0}},
     {70, 124, 100, 166, 70, 100, 70, 50, 100, 0, 0, 256, 256, 0, 0, 0, 0, 0, 0, 0, 256, 256, 0},
     {{801, 400}, {514, 1600}, {61, 2400}, {2, 800}, {76, 400}}},
    {5013, UNIT_CLASS_NORMAL, {0, 12}, 1.0, 0.5,
     {},
     {100, 128, 156, 156, 100, 50, 256, 100, 100, 72, 24, 24, 24, 172, 24, 72, 0, 48, 0, 48, 0, 48, 48},
     {{801, 400}, {514, 800}, {30, 1200}, {75, 480}, {45, 2400}}},
    {5014, UNIT_CLASS_NORMAL, {0, 3, 11}, 1.0, 0.5,
     {},
     {64, 50, 70, 500, 144, 144, 64, 144, 100, 0, 0, 0, 0, 0, 0, 88, 22, 22, 22, 22, 22, 22, 22},
     {{801, 400}, {514, 800}, {22, 1200}, {44, 480}, {60, 1600}}},
    {5021, UNIT_CLASS_NORMAL, {2, 5, 12}, 1.0, 0.5,
     {},
     {144, 144, 100, 80, 200, 100, 128, 50, 100, 0, 0, 0, 0, 120, 0, 40, 32, 32, 32, 0, 32, 32, 32},
     {{801, 400}, {514, 1600}, {26, 2000}, {33, 120}, {87, 320}}},
    {5997, UNIT_CLASS_NORMAL, {2, 12, 13}, 1.0, 0.5,
     {{181, 1, 0, 0}},
     {100, 100, 100, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {}},
    {5998, UNIT_CLASS_NORMAL, {2, 12, 13}, 1.0, 0.5,
     {{181, 1, 0, 0}},
     {100, 100, 100, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {}},
    {5999, UNIT_CLASS_NORMAL, {2, 12, 13}, 1.0, 0.5,
     {{180, 1, 0, 0}},
     {100, 100, 100, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {}},
    {6011, UNIT_CLASS_ELITE, {0, 1, 3, 4, 5, 13}, 1.0, 0.5,
     {},
     {66, 88, 116, 200, 100, 100, 100, 100, 100, 32, 16, 80, 50, 16, 32, 0, 12, 0, 12, 0, 60, 72, 48},
     {{801, 2400}, {511, 1200}, {523, 6400}, {53, 1440}, {28, 720}}},
    {6012, UNIT_CLASS_ELITE, {0, 1, 3, 4, 5, 12, 13}, 1.0, 0.5,
     {},
     {66, 80, 116, 200, 120, 90, 128, 90, 100, 24, 0, 72, 60, 20, 20, 10, 0, 0, 0, 12, 64, 50, 24},
     {{801, 2400}, {511, 1800}, {557, 8000}, {54, 1600}, {20, 800}}},
    {6013, UNIT_CLASS_ELITE, {1, 3, 4, 6, 8, 11, 12}, 1.0, 0.5,
     {},
     {66, 50, 100, 240, 100, 120, 88, 116, 100, 32, 32, 32, 32, 32, 32, 128, 32, 32, 32, 32, 32, 32, 32},
     {{801, 2400}, {511, 2400}, {10, 1200}, {15, 800}, {78, 200}}},
    {6021, UNIT_CLASS_ELITE, {2, 5, 8, 11, 12, 13}, 1.0, 0.5,
     {},
     {100, 100, 80, 100, 224, 100, 164, 70, 100, 32, 32, 32, 32, 32, 32, 128, 32, 32, 32, 32, 32, 32, 32},
     {{801, 2400}, {511, 3200}, {67, 2000}, {19, 800}, {88, 200}}},
    {6022, UNIT_CLASS_ELITE, {2, 4, 5, 8, 11, 12, 13}, 1.0, 0.5,
     {},
     {128, 128, 70, 70, 266, 70, 200, 100, 100, 32, 32, 32, 32, 32, 32, 64, 32, 32, 32, 32, 32, 32, 32},
     {{801, 2400}, {511, 4000}, {512, 400}, {69, 1600}, {16, 800}, {80, 400}}},
    {9996, UNIT_CLASS_NORMAL, {2}, 1.0, 0.5,
     {},
     {50, 200, 100, 80, 150, 50, 250, 150, 100, 33, 33, 33, 33, 66, 66, 66, 0, 0, 0, 0, 0, 0, 0},
     {}},
    {9997, UNIT_CLASS_NORMAL, {0, 11}, 1.0, 0.5,
     {},
     {100, 100, 100, 100, 100, 200, 100, 100, 100, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33},
     {}},
    {9998, UNIT_CLASS_NORMAL, {5, 11}, 1.0, 0.5,
     {},
     {50, 100, 100, 100, 100, 200, 100, 100, 100, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33},
     {}},
    {9999, UNIT_CLASS_NORMAL, {5, 11}, 1.0, 0.5,
     {},
     {50, 100, 100, 100, 100, 200, 100, 100, 100, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33},
     {}},
};

// Stats by variant: id, variant, level, HP, ATK, DEF, MAG, MND, SPD, ACC, EVA, experience, money; each class at the variants
// its rows name and one beside them (no row: level 1, all 0).
const StatsRow kStats[] = {
    {102, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {102, 1, 2, 40, 102, 128, 12, 12, 32, 88, 0, 2, 3},
    {102, 2, 2, 40, 102, 128, 12, 12, 32, 88, 0, 2, 3},
    {102, 3, 2, 40, 102, 128, 12, 12, 32, 88, 0, 2, 3},
    {103, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {103, 1, 3, 60, 88, 40, 7, 88, 114, 92, 1, 3, 4},
    {103, 2, 3, 60, 88, 40, 7, 88, 114, 92, 1, 3, 4},
    {103, 3, 3, 60, 88, 40, 7, 88, 114, 92, 1, 3, 4},
    {104, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {104, 1, 4, 64, 66, 24, 128, 136, 88, 92, 4, 3, 8},
    {104, 2, 4, 64, 66, 24, 128, 136, 88, 92, 4, 3, 8},
    {104, 3, 4, 64, 66, 24, 128, 136, 88, 92, 4, 3, 8},
    {105, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {105, 1, 5, 136, 116, 104, 120, 130, 84, 92, 2, 4, 6},
    {105, 2, 5, 136, 116, 104, 120, 130, 84, 92, 2, 4, 6},
    {105, 3, 5, 136, 116, 104, 120, 130, 84, 92, 2, 4, 6},
    {106, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {106, 1, 6, 216, 162, 107, 162, 190, 54, 88, 0, 5, 6},
    {106, 2, 6, 216, 162, 107, 162, 190, 54, 88, 0, 5, 6},
    {106, 3, 6, 216, 162, 107, 162, 190, 54, 88, 0, 5, 6},
    {107, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {107, 1, 7, 343, 124, 110, 124, 16, 62, 96, 0, 8, 5},
    {107, 2, 7, 343, 124, 110, 124, 16, 62, 96, 0, 8, 5},
    {107, 3, 7, 343, 124, 110, 124, 16, 62, 96, 0, 8, 5},
    {108, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {108, 1, 8, 192, 276, 181, 20, 90, 32, 80, 0, 7, 11},
    {108, 2, 8, 192, 276, 181, 20, 90, 32, 80, 0, 7, 11},
    {108, 3, 8, 192, 276, 181, 20, 90, 32, 80, 0, 7, 11},
    {109, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {109, 1, 9, 333, 255, 168, 18, 202, 141, 106, 8, 7, 18},
    {109, 2, 9, 333, 255, 168, 18, 202, 141, 106, 8, 7, 18},
    {109, 3, 9, 333, 255, 168, 18, 202, 141, 106, 8, 7, 18},
    {110, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {110, 1, 10, 229, 16, 112, 277, 468, 68, 88, 0, 5, 17},
    {110, 2, 10, 229, 16, 112, 277, 468, 68, 88, 0, 5, 17},
    {110, 3, 10, 229, 16, 112, 277, 468, 68, 88, 0, 5, 17},
    {111, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {111, 1, 11, 50, 452, 768, 18, 512, 116, 72, 0, 10, 8},
    {111, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {111, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {112, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {112, 1, 12, 299, 284, 327, 284, 327, 117, 92, 0, 10, 15},
    {112, 2, 18, 412, 240, 1, 240, 1, 1, 92, 0, 4, 4},
    {112, 3, 18, 412, 240, 1, 240, 1, 1, 92, 0, 4, 4},
    {113, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {113, 1, 13, 1323, 368, 214, 10, 214, 64, 85, 0, 18, 30},
    {113, 2, 13, 1323, 368, 214, 10, 214, 64, 85, 0, 18, 30},
    {113, 3, 13, 1323, 368, 214, 10, 214, 64, 85, 0, 18, 30},
    {201, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {201, 1, 15, 397, 356, 260, 356, 463, 103, 88, 2, 19, 17},
    {201, 2, 15, 397, 356, 260, 356, 463, 103, 88, 2, 19, 17},
    {201, 3, 15, 397, 356, 260, 356, 463, 103, 88, 2, 19, 17},
    {202, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {202, 1, 16, 158, 39, 93, 157, 391, 165, 108, 8, 11, 25},
    {202, 2, 16, 158, 39, 93, 157, 391, 165, 108, 8, 11, 25},
    {202, 3, 16, 158, 39, 93, 157, 391, 165, 108, 8, 11, 25},
    {203, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {203, 1, 18, 946, 44, 18, 1198, 2892, 46, 72, 0, 23, 21},
    {203, 2, 18, 946, 44, 18, 1198, 2892, 46, 72, 0, 23, 21},
    {203, 3, 18, 946, 44, 18, 1198, 2892, 46, 72, 0, 23, 21},
    {204, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {204, 1, 20, 406, 33, 330, 565, 1032, 124, 92, 0, 19, 35},
    {204, 2, 20, 406, 33, 330, 565, 1032, 124, 92, 0, 19, 35},
    {204, 3, 20, 406, 33, 330, 565, 1032, 124, 92, 0, 19, 35},
    {205, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {205, 1, 22, 164, 300, 46, 37, 46, 370, 144, 48, 32, 23},
    {205, 2, 22, 164, 300, 46, 37, 46, 370, 144, 48, 32, 23},
    {205, 3, 22, 164, 300, 46, 37, 46, 370, 144, 48, 32, 23},
    {206, 0, 24, 1104, 665, 844, 665, 844, 153, 92, 0, 39, 38},
    {206, 1, 24, 1104, 665, 844, 665, 844, 153, 92, 0, 39, 38},
    {206, 2, 24, 1008, 624, 396, 240, 844, 336, 94, 1, 55, 44},
    {206, 3, 36, 1924, 896, 724, 430, 1544, 480, 94, 1, 118, 82},
    {301, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {301, 1, 20, 880, 1, 1, 1, 1, 1, 92, 0, 4, 4},
    {301, 2, 20, 880, 1, 1, 1, 1, 1, 92, 0, 4, 4},
    {301, 3, 20, 880, 1, 1, 1, 1, 1, 92, 0, 4, 4},
    {302, 0, 26, 1722, 1, 1, 1, 1, 1, 92, 0, 4, 4},
    {302, 1, 26, 1722, 1, 1, 1, 1, 1, 92, 0, 4, 4},
    {302, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {302, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5011, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5011, 1, 8, 60, 204, 302, 27, 124, 58, 88, 0, 32, 120},
    {5011, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5011, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5012, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5012, 1, 12, 468, 176, 128, 19, 256, 178, 108, 16, 74, 196},
    {5012, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5012, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5013, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5013, 1, 14, 886, 305, 440, 67, 160, 164, 128, 8, 132, 128},
    {5013, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5013, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5014, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5014, 1, 16, 1813, 183, 344, 328, 938, 87, 88, 0, 172, 136},
    {5014, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5014, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5021, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5021, 1, 28, 5378, 76, 985, 2282, 7881, 124, 66, 0, 359, 312},
    {5021, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5021, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6011, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6011, 1, 8, 3322, 197, 136, 138, 241, 60, 128, 0, 92, 142},
    {6011, 2, 8, 3322, 197, 136, 138, 241, 60, 128, 0, 92, 142},
    {6011, 3, 8, 3322, 197, 136, 138, 241, 60, 128, 0, 92, 142},
    {6012, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6012, 1, 12, 5709, 294, 169, 264, 338, 71, 112, 0, 226, 302},
    {6012, 2, 12, 5709, 294, 169, 264, 338, 71, 112, 0, 226, 302},
    {6012, 3, 12, 5709, 294, 169, 264, 338, 71, 112, 0, 226, 302},
    {6013, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6013, 1, 16, 9268, 419, 93, 419, 375, 82, 128, 0, 448, 512},
    {6013, 2, 16, 9268, 419, 93, 419, 375, 82, 128, 0, 448, 512},
    {6013, 3, 16, 9268, 419, 93, 419, 375, 82, 128, 0, 448, 512},
    {6021, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6021, 1, 21, 12075, 567, 263, 567, 1317, 120, 128, 0, 606, 622},
    {6021, 2, 21, 12075, 567, 263, 567, 1317, 120, 128, 0, 606, 622},
    {6021, 3, 21, 12075, 567, 263, 567, 1317, 120, 128, 0, 606, 622},
    {6022, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6022, 1, 24, 15640, 624, 950, 582, 950, 153, 136, 12, 850, 821},
    {6022, 2, 24, 15640, 624, 950, 582, 950, 153, 136, 12, 850, 821},
    {6022, 3, 24, 15640, 624, 950, 582, 950, 153, 136, 12, 850, 821},
    {9996, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {9996, 1, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9996, 2, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9996, 3, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9997, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {9997, 1, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9997, 2, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9997, 3, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9998, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {9998, 1, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9998, 2, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9998, 3, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9999, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {9999, 1, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9999, 2, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
    {9999, 3, 3, 90, 78, 36, 72, 72, 80, 100, 0, 0, 0},
};
// clang-format on

std::u16string Name(int id) {
    // Gives the text expected for an id, for example u"E102" for 102. The number is not padded,
    // unlike in the image file names. SetUp writes the name file with this same function, so the
    // file and the expectations cannot drift apart.
    std::u16string name = u"E";
    // std::to_string yields only ASCII digits here, and these have the same code in UTF-16, so
    // widening each char is a full conversion.
    for (char c : std::to_string(id))
        name.push_back(static_cast<char16_t>(c));
    return name;
}

// A battle whose enemy texts name every id "E<id>" and whose image folder holds only the files a case writes.
class EnemyConstructionTest : public ::testing::Test {
protected:
    // The order matters: the platform comes first, then the name file, so that the names are on
    // disk before any part of the world could read them, then the system, the objects and at last
    // the characters.
    void SetUp() override {
        testsupport::EnsurePlatform();
        std::u16string names;
        for (int line = 1; line <= 9999; ++line)
            names += Name(line) + u"\n";
        testsupport::WriteBytes("Content/txt1/JP/Enemy.tsv", Utf16le(names));
        world.BuildSystem();
        world.BuildObjects();
        // Both pointers are borrowed from the world, which keeps ownership. They can be taken only
        // after BuildObjects.
        battle = world.battle.get();
        party = world.party.get();
        // PartyAtLevel writes levels straight into the characters, so they have to exist before a
        // test body runs.
        party->CreateCharacters();
    }
    // Writes a one-pixel image for each character of suffixes, where '-' stands for the file
    // without a suffix. For id 102, "-TS" gives 00102.png, 00102T.png and 00102S.png. Call it
    // before Spawn, because a unit gets its images while it is being spawned.
    static void WriteImages(int id, const char* suffixes) {
        char base[64];
        // The id is padded to five digits, so 102 becomes 00102. The folder name, five digits and
        // the final zero fit well within the 64 bytes.
        std::snprintf(base, sizeof base, "Content/img1/Enemy/%05d", id);
        for (const char* s = suffixes; *s != 0; ++s) {
            const std::string suffix = *s == '-' ? "" : std::string(1, *s);
            testsupport::WriteBytes(base + suffix + ".png", OnePixelPng());
        }
    }
    // Tells a usable image from a mere handle: 0 means no image, and any other handle counts only
    // if its size can be read. The zero test comes first, so GetImageSize is not called with 0.
    static bool Loaded(int image) {
        int w = 0, h = 0;
        return image != 0 && plat::GetImageSize(image, &w, &h) == 0;
    }
    // Returns a reference to the unit that the battle holds in the slot, not a copy. Spawning into
    // the same slot again puts another unit there, so a test that needs several units at once must
    // give each its own slot. The loops over the tables reuse slot 12 and read each unit before
    // the next spawn.
    const CUnit& Spawn(int id, int variant, int slot = 12) {
        battle->SpawnEnemy(slot, id, variant);
        EXPECT_NE(battle->units[slot], nullptr);
        return *battle->units[slot];
    }
    // Characters 1..n joined, all in the formation at the given level.
    void PartyAtLevel(int n, int level) {
        // Characters count from 1 but formation places from 0, so character k stands at place k -
        // 1: n = 3 gives the formation 1, 2, 3. Entries beyond n are left as they were, so a
        // caller that wants a smaller party clears them first. With n = 0 nothing changes.
        for (int k = 1; k <= n; ++k) {
            party->joined[k] = 1;
            party->formation[k - 1] = k;
            party->characters[k]->level = level;
        }
    }

    // Declared before the world so that it is built first and destroyed last. The world then has
    // its working folder for its whole life, its destruction included.
    testsupport::ScopedWorkDir dir{"enemy_construction"};
    app::World world;
    CBattle* battle = nullptr;
    CParty* party = nullptr;
};

// Spawns each class once at variant 1 and compares everything that does not come from the stats
// table. The lists are compared in full, so a surplus tag, drop or buff fails as surely as a
// lacking one.
TEST_F(EnemyConstructionTest, EveryClassCarriesItsTagsDrawingResistancesDropsAndPresetBuffs) {
    for (const ClassRow& row : kClasses) {
        SCOPED_TRACE(row.id);
        // The images of this id must be on disk before the spawn below, or the image checks at the
        // end of the loop fail.
        WriteImages(row.id, "-TS");
        const CUnit& u = Spawn(row.id, 1);
        EXPECT_EQ(u.unitId, row.id);
        EXPECT_EQ(u.slot, 12);
        EXPECT_EQ(u.battle, battle);
        EXPECT_EQ(u.party, party);
        // Stops the test here on a null name, since the next check dereferences it.
        ASSERT_NE(u.name, nullptr);
        EXPECT_TRUE(*u.name == Name(row.id));
        // Compares pointers, not texts: an enemy's full name has to be the very same string as its
        // name.
        EXPECT_EQ(u.fullName, u.name);
        EXPECT_EQ(u.unitClass, row.unitClass);

        // Turns the flags into a list of indexes in ascending order, the form the rows use.
        std::vector<int> tags;
        for (int j = 0; j < 14; ++j)
            if (u.tags[j] != 0) tags.push_back(j);
        EXPECT_EQ(tags, row.tags);
        // The list above accepts any nonzero value as set. This check narrows it, so that a flag
        // of 2, for example, would fail.
        for (int j = 0; j < 14; ++j)
            EXPECT_TRUE(u.tags[j] == 0 || u.tags[j] == 1) << j;

        EXPECT_DOUBLE_EQ(u.shadowScale, row.shadowScale);
        EXPECT_DOUBLE_EQ(u.silhouetteAlpha, row.silhouette);
        EXPECT_EQ(u.shadowAlpha, 128);

        // The end pointer is one past the last stat, so the range runs from the first elemental
        // resistance through the final entry of the stats array.
        const std::vector<int64_t> resists(u.stats + STAT_ELEMENT_RESIST_FIRST, u.stats + STAT_COUNT);
        EXPECT_EQ(resists, row.resists);
        EXPECT_EQ(u.stats[STAT_NEUTRAL_RESIST], 100);

        // Goes through all six slots and not just the listed ones. Class 104 has four drops, so
        // its slots 4 and 5 must equal a default UnitDrop.
        for (size_t i = 0; i < 6; ++i) {
            const UnitDrop want = i < row.drops.size() ? row.drops[i] : UnitDrop{};
            EXPECT_EQ(u.drops[i].itemId, want.itemId) << "drop " << i;
            EXPECT_EQ(u.drops[i].rate, want.rate) << "drop " << i;
        }

        // Counts the buffs with anything set, in order to catch a buff that no row mentions. All
        // three fields have to be looked at: buff 174 of class 203 has value 0 and would be missed
        // if value alone decided.
        int setBuffs = 0;
        for (const UnitBuff& b : u.buffs)
            setBuffs += b.value != 0 || b.turns != 0 || b.aux != 0;
        EXPECT_EQ(setBuffs, static_cast<int>(row.presets.size()));
        // The count above does not say which buffs are set, so each preset is now checked at its
        // own index.
        for (const PresetBuff& p : row.presets) {
            EXPECT_EQ(u.buffs[p.id].value, p.value) << "buff " << p.id;
            EXPECT_EQ(u.buffs[p.id].turns, p.turns) << "buff " << p.id;
            EXPECT_EQ(u.buffs[p.id].aux, p.aux) << "buff " << p.id;
        }

        EXPECT_TRUE(Loaded(u.sprite));
        EXPECT_TRUE(Loaded(u.trapez));
        EXPECT_TRUE(Loaded(u.standS));
        // A new unit starts with its turn and AI counters at zero, even though the slot held
        // another unit in the round before.
        EXPECT_EQ(u.turnCount, 0);
        for (int64_t c : u.aiCounters)
            EXPECT_EQ(c, 0);
    }
}

// Spawns every class and variant pair of the table. For 111, variant 1 must give level 11 and 50
// HP, while variant 2 must give level 1 and zeros. Images are not written, as nothing here looks
// at them.
TEST_F(EnemyConstructionTest, StatsFollowTheVariantAndAVariantWithoutARowLeavesTheBaseValues) {
    for (const StatsRow& row : kStats) {
        SCOPED_TRACE(testing::Message() << row.id << " variant " << row.variant);
        // Every row goes into the same slot, so the expected zeros also show that nothing is left
        // from the unit before, such as when {111, 2} follows {111, 1}.
        const CUnit& u = Spawn(row.id, row.variant);
        EXPECT_EQ(u.level, row.level);
        // An enemy starts at full health, so its current and maximum HP are both compared with the
        // same column.
        EXPECT_EQ(u.hp, row.hp);
        EXPECT_EQ(u.stats[STAT_MAX_HP], row.hp);
        EXPECT_EQ(u.stats[STAT_MAX_MP], 0);
        EXPECT_EQ(u.stats[STAT_MAX_TP], 0);
        // Takes the stats from ATK through EVA, the + 1 making the last one part of the range. It
        // relies on these seven being adjacent and in the order of the list below. Reordering the
        // stat constants would break it.
        const std::vector<int64_t> main(u.stats + STAT_ATK, u.stats + STAT_EVA + 1);
        const std::vector<int64_t> want = {row.atk, row.def, row.mag, row.mnd, row.spd, row.acc, row.eva};
        EXPECT_EQ(main, want);
        EXPECT_EQ(u.expReward, row.exp);
        EXPECT_EQ(u.moneyReward, row.money);
        // Resistances and drops whatever the variant.
        EXPECT_EQ(u.stats[STAT_NEUTRAL_RESIST], 100);
    }
}

// Shows which parts follow the id and which the fallback class: the name, the unit id and the
// images belong to 150, while the level, stats, drops and resistances are those of class 101.
TEST_F(EnemyConstructionTest, AnIdWithoutAClassHasClass101ValuesUnderItsOwnNameAndImages) {
    // Only images of 150 exist in the folder, so the three image checks would fail if the unit
    // asked for those of 101 instead.
    WriteImages(150, "-TS");
    const CUnit& u = Spawn(150, 1, 14);
    EXPECT_TRUE(*u.name == Name(150));
    EXPECT_EQ(u.unitId, 150);
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(u.hp, 48);
    EXPECT_EQ(u.stats[STAT_ATK], 70);
    EXPECT_EQ(u.drops[0].itemId, 559);
    EXPECT_EQ(u.stats[STAT_ELEMENT_RESIST_FIRST + 4], 66);
    EXPECT_TRUE(Loaded(u.sprite));
    EXPECT_TRUE(Loaded(u.trapez));
    EXPECT_TRUE(Loaded(u.standS));
}

// The expected speeds fit 100 + level * level / 10 with the fraction dropped: level 9 gives 100 +
// 8 = 108 and level 45 gives 100 + 202 = 302. Level 200000 gives 4000000100, which does not fit in
// a signed 32-bit integer, so that case fails if the calculation or the stat is narrowed.
TEST_F(EnemyConstructionTest, RareEnemiesTakeTheirLevelAndSpeedFromThePartysAverageLevel) {
    struct Case {
        int id;
        int members;
        int memberLevel;
        int level;
        int64_t spd;
    };
    // Average = the formation's level sum over the joined count; 1 when that is 0.
    const Case cases[] = {{5998, 4, 20, 20, 140},
                          {5998, 1, 1, 1, 100},
                          {5997, 12, 30, 30, 190},
                          {5999, 3, 9, 9, 108},
                          {5999, 0, 1, 1, 100},
                          {5997, 2, 45, 45, 302},
                          {5999, 4, 200000, 200000, 4000000100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at level " << c.memberLevel);
        // The party is emptied before each case, since PartyAtLevel only adds. Without this, the
        // case of three members at level 9 would still hold nine members at level 30 from an
        // earlier case, and the average would be 297 / 12, so 24 and not 9.
        for (int k = 1; k < CHARACTER_COUNT; ++k)
            party->joined[k] = 0;
        for (int& member : party->formation)
            member = 0;
        PartyAtLevel(c.members, c.memberLevel);
        // Checks the setup before the enemy: if the average itself is wrong, the test stops here
        // and the comparisons below do not mislead.
        ASSERT_EQ(party->GetAverageLevel(), c.level);
        const CUnit& u = Spawn(c.id, 1);
        EXPECT_EQ(u.level, c.level);
        EXPECT_EQ(u.hp, 1);
        EXPECT_EQ(u.stats[STAT_MAX_HP], 1);
        const std::vector<int64_t> main(u.stats + STAT_ATK, u.stats + STAT_EVA + 1);
        // Only the speed changes from case to case. The other six stats, like the single hit
        // point, stay the same at every party level.
        const std::vector<int64_t> want = {10, 10, 10, 10, c.spd, 88, 0};
        EXPECT_EQ(main, want);
        EXPECT_EQ(u.expReward, 0);
        EXPECT_EQ(u.moneyReward, 0);
    }
    // Another variant has no row: the base values.
    PartyAtLevel(4, 20);
    // The party averages level 20 at this point, so the level of 1 below shows that this variant
    // does not take the party's level either.
    const CUnit& other = Spawn(5998, 2);
    EXPECT_EQ(other.level, 1);
    EXPECT_EQ(other.hp, 0);
    EXPECT_EQ(other.stats[STAT_SPD], 0);
}

// Boss 7003's second form takes no row of its table: with no character 2 to mirror it keeps the base values, not
// the first form's row, under the mirror's own resistances.
TEST_F(EnemyConstructionTest, TheMirrorFormWithoutItsCharacterKeepsTheBaseValues) {
    // Removes the character before the spawn, because the form looks for it while the unit is
    // being built.
    party->characters[2].reset();
    const CUnit& u = Spawn(7003, 2, 14);
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(u.hp, 0);
    // Starts at the maximum HP, so that MP and TP are covered as well as the seven main stats.
    const std::vector<int64_t> main(u.stats + STAT_MAX_HP, u.stats + STAT_EVA + 1);
    EXPECT_EQ(main, std::vector<int64_t>(main.size(), 0));
    EXPECT_EQ(u.expReward, 0);
    EXPECT_EQ(u.moneyReward, 0);
    // These two differ from each other and are not zero, which shows that the resistances are set
    // even when there is no character to copy stats from.
    EXPECT_EQ(u.stats[STAT_ELEMENT_RESIST_FIRST + 4], 100);
    EXPECT_EQ(u.stats[STAT_ELEMENT_RESIST_FIRST + 5], 50);
}

// Uses a different slot for each form, so the three references stay usable side by side. Which
// files exist decides the outcome: each form can load only what it really asks for.
TEST_F(EnemyConstructionTest, Class206ShowsItsOwnSpriteOnlyInItsThirdFormAndVariant0LoadsNoImages) {
    // Only the second-form sprite and the portraits exist: the normal sprite fails to load.
    WriteImages(206, "TS");
    // The sprite that variant 3 is expected to pick. As 00206.png is not written, a loaded sprite
    // can only have come from this file.
    testsupport::WriteBytes("Content/img1/Enemy/00206_2.png", OnePixelPng());
    const CUnit& third = Spawn(206, 3);
    EXPECT_EQ(third.level, 36);
    EXPECT_EQ(third.hp, 1924);
    EXPECT_TRUE(Loaded(third.sprite));
    EXPECT_TRUE(Loaded(third.trapez));
    EXPECT_TRUE(Loaded(third.standS));
    // The second form still asks for the normal sprite, so its load fails. The portrait that does
    // load shows that images were requested for this variant at all.
    const CUnit& second = Spawn(206, 2, 13);
    EXPECT_FALSE(Loaded(second.sprite));
    EXPECT_TRUE(Loaded(second.trapez));
    const CUnit& none = Spawn(206, 0, 14);
    EXPECT_EQ(none.level, 24); // v <= 1 holds for 0
    // Compared with 0 directly, because Loaded would also be false for a failed load. The portrait
    // files do exist, so zeros here mean that no image was requested.
    EXPECT_EQ(none.sprite, 0);
    EXPECT_EQ(none.trapez, 0);
    EXPECT_EQ(none.standS, 0);
}

// Spawns each class repeatedly, since part of some values is random, and checks that every result
// lies within inclusive bounds. It does not check that each value in a range turns up.
TEST_F(EnemyConstructionTest, AnimationValuesAndTheirRandomPartsStayInTheirRanges) {
    // Equal bounds mean a fixed value, as with the breath of 102, which must be exactly 24090.
    // Bounds of 0 and 0 mean that the class does not have that animation. Sway has one value
    // because none of the listed classes varies it.
    struct Case {
        int id;
        int breathLow, breathHigh;
        int bobLow, bobHigh;
        int sway;
    };
    const Case cases[] = {
        {102, 24090, 24090, 0, 0, 48360},
        {103, 30090, 30120, 0, 0, 0},
        {110, 0, 0, 12320, 12400, 0},
        {301, 20120, 20168, 0, 0, 0},
        {302, 16300, 16360, 0, 0, 0},
        {104, 0, 0, 0, 0, 0},
        {6013, 0, 0, 0, 0, 0},
        {9999, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One spawn could land inside the range by luck, so forty are made for each class.
        for (int i = 0; i < 40; ++i) {
            const CUnit& u = Spawn(c.id, 1);
            EXPECT_GE(u.breathAnim, c.breathLow);
            EXPECT_LE(u.breathAnim, c.breathHigh);
            EXPECT_GE(u.bobAnim, c.bobLow);
            EXPECT_LE(u.bobAnim, c.bobHigh);
            EXPECT_EQ(u.swayAnim, c.sway);
            // Of the classes listed, 110 is the only one that glows, and its glow has no random
            // part, so exact values are expected in every round.
            if (c.id == 110) {
                EXPECT_EQ(u.glowBlend, 2180);
                EXPECT_EQ(u.glowAlphaRange, 60720);
                // The extra parentheses around the expected vector are needed: without them the
                // preprocessor would split the macro's arguments at the commas inside the braces.
                EXPECT_EQ(std::vector<int>(u.glowColor, u.glowColor + 3), (std::vector<int>{0, 255, 150}));
                EXPECT_DOUBLE_EQ(u.glowScale, 7.2);
            } else {
                // For a class without a glow, the blend and the alpha range must be 0. Its glow
                // colour and scale are left unchecked.
                EXPECT_EQ(u.glowBlend, 0);
                EXPECT_EQ(u.glowAlphaRange, 0);
            }
        }
    }
}

} // namespace
