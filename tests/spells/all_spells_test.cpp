// Every spell id as the battle builds it. The ids with a class of their own are listed with their impact and end
// frames: each runs frame by frame and on far past its end, where the battle keeps calling it until the player
// closes the action. Every other id builds the defend command's class under its own id and row.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "spells/SpellRegistry.h"
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

struct Timeline {
    int id, hit, end;
};

// Impact and end frame of every id with a class of its own, packed as a table.
// clang-format off
constexpr Timeline kTimelines[] = {
    // commands
    {10, 13, 40}, {11, 16, 40}, {12, 15, 40}, {13, 15, 40}, {14, 30, 60}, {15, 13, 40}, {16, 16, 40}, {17, 13, 40},
    {18, 16, 40},
    // character 1
    {21, 48, 76}, {22, 30, 60}, {23, 30, 60}, {24, 30, 64}, {25, 16, 60}, {26, 72, 128}, {27, 32, 96}, {28, 32, 96},
    {39, 12, 54},
    // character 2
    {41, 10, 50}, {42, 10, 44}, {43, 10, 46}, {44, 15, 60}, {45, 15, 60}, {46, 15, 60}, {47, 15, 60}, {48, 16, 72},
    {49, 24, 64},
    // character 3
    {61, 12, 50}, {62, 16, 56}, {63, 36, 66}, {64, 36, 66}, {65, 36, 80}, {66, 18, 50}, {67, 18, 50}, {68, 20, 58},
    // character 4
    {81, 17, 50}, {82, 18, 50}, {83, 20, 50}, {84, 18, 50}, {85, 40, 70}, {86, 20, 60}, {87, 50, 85}, {88, 12, 40},
    {89, 12, 44}, {90, 12, 40},
    // character 5
    {101, 30, 64}, {102, 30, 70}, {103, 16, 66}, {104, 20, 76}, {105, 28, 64}, {106, 36, 74}, {107, 38, 66},
    {108, 30, 70}, {109, 30, 80}, {110, 30, 64},
    // character 6
    {121, 16, 60}, {122, 16, 60}, {123, 28, 74}, {124, 40, 72}, {125, 56, 100}, {126, 80, 110}, {127, 15, 46},
    {128, 20, 58}, {129, 20, 58}, {130, 20, 58},
    // character 7
    {141, 20, 56}, {142, 22, 60}, {143, 22, 60}, {144, 32, 64}, {145, 50, 82}, {146, 56, 94}, {147, 12, 50},
    {148, 12, 50}, {149, 20, 58}, {150, 24, 72},
    // character 8
    {161, 70, 120}, {162, 70, 120}, {163, 70, 120}, {164, 70, 120}, {165, 70, 120}, {166, 70, 120}, {167, 70, 120},
    {168, 70, 120}, {169, 70, 120}, {170, 70, 120}, {171, 64, 120}, {172, 64, 120}, {173, 64, 120}, {174, 64, 120},
    // character 9
    {181, 22, 54}, {182, 26, 48}, {183, 26, 72}, {184, 60, 112}, {185, 24, 56}, {186, 24, 56}, {187, 50, 100},
    {199, 24, 64},
    // character 10
    {201, 30, 88}, {202, 30, 88}, {203, 36, 88}, {204, 36, 88}, {205, 60, 112}, {206, 20, 58}, {207, 20, 58},
    {208, 20, 58}, {209, 20, 58}, {210, 20, 58}, {211, 20, 58}, {212, 10, 44},
    // character 11
    {221, 24, 62}, {222, 26, 72}, {223, 26, 72}, {224, 40, 80}, {225, 32, 80}, {226, 32, 80}, {227, 20, 75},
    {228, 20, 75},
    // character 12
    {241, 26, 68}, {242, 18, 60}, {243, 48, 76}, {244, 32, 96}, {245, 30, 70}, {246, 30, 70}, {247, 24, 72},
    // character 13
    {261, 26, 56}, {262, 18, 80}, {263, 36, 92}, {264, 22, 80}, {265, 64, 148}, {266, 32, 64}, {267, 48, 110},
    {268, 36, 92}, {269, 64, 100}, {270, 104, 148}, {271, 20, 58}, {272, 22, 56},
    // character 14
    {281, 30, 72}, {282, 30, 72}, {283, 22, 78}, {284, 60, 90}, {285, 60, 90}, {286, 50, 84}, {287, 12, 50},
    {288, 10, 44},
    // character 15
    {301, 32, 60}, {302, 40, 80}, {303, 50, 92}, {304, 16, 48}, {305, 16, 48}, {306, 16, 48}, {307, 16, 48},
    {308, 16, 48}, {309, 16, 48}, {310, 16, 48}, {311, 30, 72}, {312, 16, 60}, {319, 30, 70},
    // character 16
    {321, 50, 100}, {322, 24, 68}, {323, 48, 76}, {324, 54, 90}, {325, 26, 80}, {326, 32, 84}, {327, 32, 84},
    {328, 32, 84}, {329, 32, 84}, {330, 12, 44}, {331, 12, 44}, {332, 44, 80}, {333, 44, 80}, {334, 44, 80},
    {335, 44, 80},
    // character 17
    {341, 28, 56}, {342, 45, 72}, {343, 20, 52}, {344, 18, 56}, {345, 20, 58}, {346, 44, 64}, {347, 20, 58},
    {348, 12, 44}, {349, 12, 44}, {356, 10, 46}, {357, 10, 44}, {358, 20, 58}, {359, 20, 58},
    // character 18
    {361, 16, 60}, {362, 20, 64}, {363, 33, 76}, {364, 32, 80}, {365, 50, 92}, {366, 48, 110}, {367, 10, 44},
    {368, 10, 44}, {369, 20, 58}, {379, 12, 54},
    // character 19
    {381, 22, 54}, {382, 22, 78}, {383, 22, 64}, {384, 20, 60}, {385, 40, 84}, {386, 48, 94}, {387, 48, 90},
    {388, 20, 58}, {389, 20, 60},
    // character 20
    {401, 24, 60}, {402, 24, 80}, {403, 18, 56}, {404, 20, 64}, {405, 20, 60}, {406, 24, 80}, {407, 28, 60},
    {408, 60, 96}, {409, 12, 44},
    // character 21
    {421, 12, 44}, {422, 40, 74}, {423, 28, 60}, {424, 16, 60}, {425, 20, 60}, {426, 20, 70}, {427, 16, 64},
    {428, 12, 48}, {429, 12, 48}, {430, 24, 60}, {431, 12, 50}, {432, 32, 80}, {433, 12, 44},
    // character 22
    {441, 32, 84}, {442, 34, 84}, {443, 28, 60}, {444, 40, 70}, {445, 20, 58}, {446, 24, 80}, {447, 80, 130},
    {448, 12, 44}, {449, 24, 64}, {450, 32, 84},
    // character 23
    {461, 18, 50}, {462, 54, 90}, {463, 16, 64}, {464, 16, 60}, {465, 16, 72}, {466, 36, 92}, {467, 16, 48},
    {468, 16, 48}, {469, 20, 52}, {470, 20, 52},
    // character 24
    {481, 20, 64}, {482, 60, 100}, {483, 70, 120}, {484, 20, 64}, {485, 30, 76}, {486, 20, 60}, {487, 20, 60},
    {488, 24, 60}, {489, 12, 60}, {490, 12, 60}, {491, 12, 44}, {492, 12, 44}, {493, 12, 44}, {499, 30, 70},
    // character 25
    {501, 12, 42}, {502, 26, 56}, {503, 48, 80}, {504, 68, 104}, {505, 14, 56}, {506, 48, 80}, {507, 32, 70},
    {508, 44, 80}, {509, 44, 80}, {519, 12, 48},
    // character 26 (the projectile's speed grows a fifth a frame and the streaks' length by half or more: both
    // saturate)
    {521, 30, 100}, {522, 50, 100}, {523, 20, 56}, {524, 22, 60}, {525, 60, 96}, {526, 60, 96}, {527, 40, 100},
    // character 27
    {541, 40, 80}, {542, 30, 70}, {543, 28, 64}, {544, 20, 64}, {545, 28, 64}, {546, 28, 70}, {559, 13, 40},
    // character 28
    {561, 27, 48}, {562, 32, 56}, {563, 32, 64}, {564, 48, 80}, {565, 67, 100}, {566, 12, 44}, {567, 16, 48},
    {568, 22, 48}, {569, 22, 56}, {570, 15, 50}, {571, 40, 84},
    // character 29
    {581, 44, 68}, {582, 44, 74}, {583, 24, 60}, {584, 36, 80}, {585, 40, 74}, {586, 24, 66}, {587, 24, 64},
    {588, 24, 64}, {589, 44, 74}, {590, 44, 74}, {597, 24, 66}, {598, 44, 74}, {599, 30, 64},
    // character 30
    {601, 44, 80}, {602, 32, 68}, {603, 16, 48}, {604, 44, 80}, {605, 12, 50}, {606, 12, 50}, {607, 22, 64},
    {608, 22, 64}, {609, 20, 58}, {610, 20, 60}, {611, 48, 114}, {612, 44, 80}, {614, 22, 60}, {615, 40, 84},
    {616, 20, 58}, {617, 20, 58}, {618, 13, 40}, {619, 20, 48},
    // character 31
    {621, 20, 54}, {622, 22, 60}, {623, 16, 54}, {624, 72, 110}, {625, 26, 56}, {626, 20, 58}, {627, 18, 56},
    {628, 18, 56}, {629, 16, 50}, {630, 28, 80},
    // character 32
    {641, 32, 66}, {642, 16, 56}, {643, 32, 72}, {644, 18, 56}, {645, 20, 54}, {646, 50, 92}, {647, 62, 100},
    // character 33
    {661, 21, 59}, {662, 24, 60}, {663, 46, 80}, {664, 44, 80}, {665, 44, 80}, {666, 48, 80}, {667, 75, 100},
    {668, 18, 56}, {679, 8, 52},
    // character 34
    {681, 12, 40}, {682, 8, 56}, {683, 44, 80}, {684, 44, 88}, {685, 8, 56}, {686, 20, 58}, {699, 16, 50},
    // character 35
    {701, 32, 90}, {702, 32, 90}, {703, 40, 90}, {704, 44, 128}, {705, 10, 44}, {706, 10, 44}, {707, 12, 60},
    {708, 12, 60}, {709, 30, 70}, {710, 10, 44},
    // character 36
    {721, 12, 50}, {722, 24, 64}, {723, 24, 54}, {724, 40, 70}, {725, 24, 60}, {726, 24, 70}, {727, 24, 70},
    {728, 56, 100}, {729, 20, 58}, {730, 20, 58}, {731, 20, 58},
    // character 37
    {741, 28, 72}, {742, 15, 46}, {743, 22, 56}, {744, 50, 92}, {745, 28, 76}, {746, 20, 58}, {747, 20, 58},
    {748, 24, 72}, {749, 12, 44}, {750, 10, 50},
    // character 38 (762's streaks widen by a third every frame for up to 41 frames: their records saturate)
    {761, 18, 44}, {762, 24, 56}, {763, 18, 62}, {764, 18, 74}, {765, 48, 84}, {766, 16, 40}, {767, 16, 64},
    {779, 18, 44},
    // character 39 (798's pillars, 799's spear, press and fog and 783's slash are never freed)
    {781, 22, 60}, {782, 20, 58}, {783, 16, 52}, {784, 20, 58}, {785, 12, 60}, {786, 16, 50}, {787, 20, 58},
    {788, 12, 60}, {798, 56, 90}, {799, 32, 72},
    // character 40
    {801, 26, 72}, {802, 48, 85}, {803, 48, 95}, {804, 16, 60}, {805, 40, 88}, {806, 40, 96}, {807, 40, 88},
    {808, 40, 106}, {809, 40, 106}, {810, 40, 86}, {811, 40, 86}, {812, 40, 86}, {813, 40, 100},
    // character 41
    {821, 26, 50}, {822, 26, 56}, {823, 40, 70}, {824, 30, 66}, {825, 32, 88}, {826, 58, 104}, {827, 24, 60},
    {828, 36, 66}, {829, 20, 58}, {830, 58, 104}, {831, 40, 106}, {832, 10, 44}, {833, 10, 44},
    // character 42
    {841, 30, 64}, {842, 20, 88}, {843, 20, 56}, {844, 22, 60}, {845, 20, 92}, {846, 12, 56}, {847, 12, 64},
    {848, 70, 96}, {849, 20, 60}, {850, 12, 48}, {851, 30, 70}, {852, 30, 80}, {853, 10, 44}, {854, 14, 54},
    {859, 20, 48},
    // character 43
    {861, 24, 62}, {862, 24, 70}, {863, 70, 100}, {864, 20, 58}, {865, 20, 58}, {866, 12, 56}, {867, 12, 56},
    // character 44
    {881, 20, 60}, {882, 20, 70}, {883, 32, 84}, {884, 32, 88}, {885, 50, 104}, {886, 50, 100}, {887, 50, 100},
    {888, 50, 104}, {889, 40, 106}, {890, 20, 60}, {891, 20, 58},
    // character 45
    {901, 30, 70}, {902, 12, 48}, {903, 40, 80}, {904, 40, 75}, {905, 44, 100}, {906, 30, 70}, {907, 30, 64},
    {908, 40, 80}, {909, 72, 100}, {910, 50, 100}, {911, 36, 66}, {912, 40, 72}, {913, 64, 100},
    // character 46
    {921, 26, 66}, {922, 32, 76}, {923, 40, 80}, {924, 50, 94}, {925, 70, 100}, {926, 40, 80}, {927, 22, 56},
    {928, 22, 56}, {939, 8, 36},
    // character 47
    {941, 4, 30}, {942, 6, 32}, {943, 24, 80}, {944, 24, 60}, {945, 24, 60}, {946, 24, 72}, {947, 24, 76},
    {948, 12, 44}, {949, 24, 60}, {950, 24, 60}, {951, 12, 56}, {952, 26, 76}, {958, 24, 54}, {959, 24, 66},
    // character 48
    {961, 28, 60}, {962, 7, 44}, {963, 12, 72}, {964, 30, 100}, {965, 12, 48}, {966, 14, 54}, {967, 14, 60},
    {968, 30, 76}, {969, 16, 60}, {970, 14, 54}, {971, 14, 54}, {972, 10, 44}, {973, 10, 44}, {974, 12, 44},
    // special spell
    {1301, 10, 48},
    // enemy skills
    {1501, 18, 50}, {1502, 18, 50}, {1503, 18, 50}, {1504, 18, 50}, {1505, 18, 50}, {1506, 18, 50}, {1507, 18, 50},
    {1508, 18, 50}, {1511, 18, 50}, {1512, 18, 50}, {1513, 18, 50}, {1514, 18, 50}, {1515, 18, 50}, {1516, 18, 50},
    {1517, 18, 50}, {1518, 18, 50}, {1521, 16, 40}, {1522, 16, 40}, {1523, 16, 40}, {1524, 16, 40}, {1525, 16, 40},
    {1526, 16, 40}, {1527, 16, 40}, {1528, 16, 40}, {1531, 30, 60}, {1541, 18, 50}, {1542, 18, 50}, {1543, 18, 50},
    {1544, 18, 50}, {1545, 18, 50}, {1546, 18, 50}, {1547, 18, 50}, {1548, 18, 50}, {1551, 18, 50}, {1552, 18, 50},
    {1553, 18, 50}, {1554, 18, 50}, {1555, 18, 50}, {1556, 18, 50}, {1557, 18, 50}, {1558, 18, 50}, {1561, 24, 60},
    {1562, 24, 60}, {1563, 24, 60}, {1564, 24, 60}, {1565, 24, 60}, {1566, 24, 60}, {1567, 24, 60}, {1568, 24, 60},
    {1571, 24, 60}, {1572, 24, 60}, {1573, 24, 60}, {1574, 24, 60}, {1575, 24, 60}, {1576, 24, 60}, {1577, 24, 60},
    {1578, 24, 60}, {1581, 8, 52}, {1582, 8, 48}, {1583, 8, 52}, {1584, 8, 48}, {1585, 8, 54}, {1586, 8, 48},
    {1587, 8, 48}, {1591, 16, 54}, {1592, 16, 54}, {1593, 16, 54}, {1594, 16, 54}, {1595, 16, 54}, {1596, 16, 54},
    {1597, 16, 54}, {1601, 12, 44}, {1602, 12, 44}, {1603, 12, 44}, {1604, 12, 44}, {1605, 12, 44}, {1606, 12, 44},
    {1607, 12, 44}, {1611, 10, 50}, {1612, 10, 50}, {1613, 10, 50}, {1614, 10, 50}, {1615, 10, 50}, {1616, 10, 50},
    {1617, 10, 50}, {1618, 10, 50}, {1619, 10, 50}, {1621, 10, 36}, {1622, 10, 36}, {1623, 10, 36}, {1624, 10, 36},
    {1625, 10, 36}, {1626, 10, 36}, {1627, 10, 36}, {1628, 10, 36}, {1629, 10, 36}, {1701, 16, 50}, {1702, 13, 40},
    {1703, 22, 60}, {1704, 10, 44}, {1705, 10, 50}, {1706, 26, 80}, {1707, 18, 56}, {1708, 13, 40}, {1709, 12, 44},
    {1710, 16, 56}, {1711, 70, 120}, {1712, 16, 60}, {1714, 18, 56}, {1715, 18, 56}, {1718, 10, 50}, {1725, 10, 54},
    {1727, 16, 50}, {1730, 36, 72}, {1731, 36, 72}, {1742, 16, 42}, {1743, 18, 50}, {1744, 32, 70}, {1745, 20, 75},
    {1746, 24, 60}, {1747, 12, 50}, {1748, 6, 30}, {1749, 14, 60}, {1750, 20, 40}, {1751, 20, 40}, {1752, 12, 32},
    {1753, 12, 32}, {1754, 20, 40}, {1755, 12, 32}, {1756, 12, 32}, {1757, 20, 45}, {1758, 18, 56}, {1759, 32, 84},
    {1760, 32, 84}, {1761, 10, 50}, {1762, 14, 45}, {1763, 10, 48}, {1764, 20, 40}, {1765, 30, 60}, {1766, 12, 44},
    {1767, 12, 44}, {1768, 20, 40}, {1769, 20, 40}, {1770, 20, 40}, {1771, 20, 40}, {1772, 22, 56}, {1773, 24, 50},
    {1774, 16, 48}, {1775, 16, 48}, {1776, 12, 32}, {1777, 32, 60}, {1778, 40, 80}, {1779, 50, 92}, {1780, 120, 200},
    {1781, 16, 48}, {1782, 42, 66}, {1783, 12, 32}, {1784, 12, 32}, {1785, 12, 32}, {1950, 44, 74}, {1951, 24, 66},
    {1955, 16, 60}, {1956, 12, 60}, {1957, 20, 48}, {1958, 20, 48}, {1959, 20, 48}, {1960, 12, 44}, {1961, 44, 74},
    {1962, 24, 60}, {1963, 30, 64}, {1964, 24, 60}, {1965, 20, 76}, {1966, 24, 64}, {1967, 32, 64}, {1970, 16, 70},
    {1971, 16, 70}, {1975, 40, 74}, {1976, 12, 44}, {1977, 36, 70}, {1978, 36, 70}, {1979, 24, 60}, {1980, 24, 60},
    {1981, 10, 60}, {1982, 10, 60}, {1983, 50, 90}, {1984, 16, 70}, {1985, 24, 76}, {1986, 24, 70}, {1987, 10, 52},
    {1988, 18, 56}, {1989, 40, 90}, {1990, 7, 48}, {1991, 7, 44}, {1992, 16, 56}, {1993, 16, 46}, {1994, 12, 50},
    {1995, 13, 40}, {1996, 18, 60}, {1997, 16, 60}, {1998, 18, 56}, {1999, 30, 70},
};
// clang-format on

std::string ClassName(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "CSpell_%05d", id);
    return name;
}

// The enemy that casts the enemy skills.
constexpr int kEnemyUnit = 106;

class AllSpellsTest : public spelltest::SpellGroupTest {
protected:
    AllSpellsTest() : SpellGroupTest("all_spells", {}) {}

    // The caster the game gives an id: a character casts its own spells (by twenties from id 21; the commands are
    // character 1's unless another is named), an enemy its skills, on the party or on one of its own side.
    void CastOn(int id, bool onParty, int commandCaster = 1) {
        if (id < 1000) {
            const int character = id < 21 ? commandCaster : (id - 1) / 20;
            Unlearn(character);
            Member(0, character);
            Enemy(12);
            Act(0, character, onParty ? 0 : 12);
        } else {
            Member(0, 2);
            Enemy(12);
            Enemy(14);
            Act(14, kEnemyUnit, onParty ? 0 : 12);
        }
    }
};

// The ids that take longest to run far past their end (they keep spawning into a full work area) are tests of their
// own; the others go by tens. Either way the runs spread over the test shards, and a test of ten ids sets up its battle
// once for all of them.
constexpr int kRunAlone[] = {141, 142, 143, 144, 145, 343, 344, 524, 611, 614, 615, 661, 663, 844};

bool RunsAlone(int id) {
    for (int alone : kRunAlone)
        if (alone == id) return true;
    return false;
}

// A test's ids: `first` alone, or the ids of its ten that do not run alone.
struct IdGroup {
    int first;
    bool alone;
    bool Holds(int id) const { return alone ? id == first : !RunsAlone(id) && id / 10 == first / 10; }
};

void PrintTo(const IdGroup& g, std::ostream* os) {
    *os << (g.alone ? "id " : "ids of ") << g.first;
}

std::vector<IdGroup> Groups() {
    std::vector<IdGroup> groups;
    for (const Timeline& t : kTimelines) {
        if (RunsAlone(t.id))
            groups.push_back({t.id, true});
        else if (std::none_of(groups.begin(), groups.end(), [&](const IdGroup& g) { return g.Holds(t.id); }))
            groups.push_back({t.id / 10 * 10, false});
    }
    return groups;
}

class AllSpellsTimelineTest : public AllSpellsTest, public testing::WithParamInterface<IdGroup> {};

// On an enemy with the hit stops off, on a party member with them on.
TEST_P(AllSpellsTimelineTest, RunFarPastTheEndOnAnEnemyAndOnAPartyMember) {
    for (const Timeline& t : kTimelines) {
        if (!GetParam().Holds(t.id)) continue;
        SCOPED_TRACE(t.id);
        EXPECT_EQ(SpellClassOf(t.id), t.id);
        plat::SeedRand(t.id);
        for (bool onParty : {false, true}) {
            SCOPED_TRACE(onParty ? "on a party member" : "on an enemy");
            system->skipHitStop = onParty ? 0 : 1;
            CastOn(t.id, onParty);
            CSpell& s = Make(t.id);
            EXPECT_EQ(s.spellId, t.id);
            EXPECT_NE(std::string(typeid(s).name()).find(ClassName(t.id)), std::string::npos) << typeid(s).name();
            spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
            EXPECT_EQ(s.hitFrame, t.hit);
            EXPECT_EQ(s.endFrame, t.end);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, AllSpellsTimelineTest, testing::ValuesIn(Groups()),
                         [](const testing::TestParamInfo<IdGroup>& info) {
                             const int first = info.param.first;
                             if (info.param.alone) return "Id" + std::to_string(first);
                             return "Ids" + std::to_string(first) + "To" + std::to_string(first + 9);
                         });

// A row of the spell table whose every number sits at one end of the int range: a damaged file of the right size
// can hold any number. The power text's negating form gives every coefficient at once, down to one above INT_MIN;
// its plain form is short and reaches INT_MIN itself in one place at a time.
struct TableEnd {
    const char* name;
    int number;
    const char16_t* power;
    const char16_t* defense;
};
const TableEnd kTableEnds[] = {
    {"top", INT_MAX, u"22,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648", u"1,2147483647,2147483647"},
    {"bottom", INT_MIN, u"22,2147483648,2147483648,2147483648,2147483648,2147483648", u"1,-2147483648,-2147483648"},
    {"bottom, power 0 lowest", INT_MIN, u"1,-2147483648,-99999", u"1,-2147483648,-2147483648"},
    {"bottom, power 1 lowest", INT_MIN, u"1,-9,-2147483648,-99", u"1,-2147483648,-2147483648"},
    {"bottom, power 2 lowest", INT_MIN, u"1,-9,-9,-2147483648", u"1,-2147483648,-2147483648"},
    {"bottom, power 3 lowest", INT_MIN, u"1,0,0,0,-2147483648", u"1,-2147483648,-2147483648"},
    {"bottom, power 4 lowest", INT_MIN, u"1,0,0,0,0,-2147483648", u"1,-2147483648,-2147483648"},
};

// Character n's skills are 2051 + 50n .. 2100 + 50n.
std::vector<int> SkillsOf(int character) {
    std::vector<int> skills;
    for (int skill = 2051 + 50 * character; skill <= 2100 + 50 * character; ++skill)
        skills.push_back(skill);
    return skills;
}

// What a few classes need on the field before they change their numbers: buffs on the caster (value 1), or
// character 16's summon (unit 9999) in an enemy slot.
struct FieldSetUp {
    int id;
    std::vector<int> casterBuffs;
    bool summon = false;
};
const FieldSetUp kFieldSetUps[] = {
    {321, {}, true}, {324, {347}}, {404, {118, 121}}, {408, {119, 123}}, {607, {381}},
};

class AllSpellsTableEndTest : public AllSpellsTest, public testing::WithParamInterface<IdGroup> {
protected:
    // The table's number columns.
    std::array<int*, 13> Columns() const {
        CSpellData& t = *battle->spellData;
        return {t.mpCost,   t.tpCost,        t.range,        t.attribute,        t.damageRatio,
                t.hitBonus, t.actionValue,   t.spellCt,      t.castTurnMultiple, t.castTurnMin,
                t.turnCost, t.damageRateMin, t.damageRateMax};
    }
    // Spell `id`'s row with every number at the end's value; `reaches` gives it a range over every unit instead, so
    // that the damage and the effects run on the end's numbers.
    void SetRow(int id, const TableEnd& end, bool reaches) {
        for (int* column : Columns())
            column[id] = end.number;
        if (reaches) battle->spellData->range[id] = 300;
        battle->spellData->powerText.Set(id, end.power);
        battle->spellData->defenseText.Set(id, end.defense);
    }

    // One whole action of `id` as the battle runs it from the queue: the usability check and the spell's panel, the
    // cast, the targets, hits and damage, the cut-in, then the impact frame (the spell's impact, damage, effects,
    // after-action, cooldown, gauge and costs), its results and the closing. Whether the action hit any unit.
    bool RunAction(int id, bool onParty, int commandCaster) {
        Clear();
        CastOn(id, onParty, commandCaster);
        if (id < 1000) {
            const int character = id < 21 ? commandCaster : (id - 1) / 20;
            Teach(character, SkillsOf(character));
        } else {
            Teach(2, SkillsOf(2));
        }
        // Nobody evades: every unit reached is hit, whatever the hit bonus.
        for (auto& unit : battle->units) {
            if (!unit) continue;
            unit->mp = 100;
            unit->tp = 10;
            for (int stat = STAT_ATK; stat < STAT_EVA; ++stat)
                unit->stats[stat] = 100;
            unit->stats[STAT_EVA] = -100;
            for (int stat = STAT_ELEMENT_RESIST_FIRST; stat <= STAT_NEUTRAL_RESIST; ++stat)
                unit->stats[stat] = 100;
        }
        for (const FieldSetUp& f : kFieldSetUps) {
            if (f.id != id) continue;
            for (int b : f.casterBuffs)
                battle->units[battle->actorSlot]->buffs[b].value = 1;
            if (f.summon) Enemy(13)->unitId = 9999;
        }
        CSpell& s = Make(id);
        battle->CheckSpellUsable();
        battle->DrawSpellPanel(826, 255, 255, 255, 255);
        battle->DrawElementEffectiveness(1, 1);
        s.OnCast();
        battle->MarkTargets(s.range, battle->targetSlot);
        battle->RollHits();
        const bool hit = std::any_of(std::begin(battle->targetFlags), std::end(battle->targetFlags),
                                     [](int flag) { return flag >= 1; });
        battle->ComputeDamage();
        battle->state = BATTLE_ACTION;
        battle->DrawCutIn(10);
        battle->animateResult = ANIMATE_IMPACT;
        battle->impactFrames = 0;
        battle->UpdateAction();
        battle->DrawActionResults(0);
        battle->EndAction();
        return hit;
    }
};

// Every class through one whole action with its row at either end of the range, on an enemy and on a party member;
// the commands with every character as the caster. None may overflow (the sanitizer stops the test).
TEST_P(AllSpellsTableEndTest, OneActionOfEveryClassWithItsRowAtEitherEnd) {
    system->skipHitStop = 1;
    for (const Timeline& t : kTimelines) {
        if (!GetParam().Holds(t.id)) continue;
        SCOPED_TRACE(t.id);
        CSpellData& table = *battle->spellData;
        const std::u16string power = table.powerText.Get(t.id), defense = table.defenseText.Get(t.id);
        std::vector<int> kept;
        for (int* column : Columns())
            kept.push_back(column[t.id]);
        plat::SeedRand(t.id);
        const int lastCaster = t.id < 21 ? PLAYABLE_CHARACTER_COUNT : 1;
        for (const TableEnd& end : kTableEnds)
            for (bool reaches : {false, true}) {
                SCOPED_TRACE(testing::Message() << end.name << (reaches ? ", on every unit" : ""));
                SetRow(t.id, end, reaches);
                for (int caster = 1; caster <= lastCaster; ++caster)
                    for (bool onParty : {false, true}) {
                        SCOPED_TRACE(onParty ? "on a party member" : "on an enemy");
                        const bool hit = RunAction(t.id, onParty, caster);
                        if (reaches) EXPECT_TRUE(hit);
                    }
            }
        for (size_t c = 0; c < kept.size(); ++c)
            Columns()[c][t.id] = kept[c];
        table.powerText.Set(t.id, power);
        table.defenseText.Set(t.id, defense);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, AllSpellsTableEndTest, testing::ValuesIn(Groups()),
                         [](const testing::TestParamInfo<IdGroup>& info) {
                             const int first = info.param.first;
                             if (info.param.alone) return "Id" + std::to_string(first);
                             return "Ids" + std::to_string(first) + "To" + std::to_string(first + 9);
                         });

// Every id of the table is in exactly one test.
// The full-screen flashes drawn additively over the dim, by frame: the box's blend parameter (0 for a frame without
// one) and its colour. The light strike 1708 flashes brighter and fades faster than 1702 and 1727; the orb showers
// flicker in saws of their own, 1985 by sixes from frame 24, 1986 by sevens from frame 28. The boss's glow flashes
// whiten up to their impact and clear after it: 1764 by 16 a frame, 1780 slowly (3 a frame up, 5 down). 1711's amber
// wash rises by 3 a frame from frame 30 and, after its blast, falls from 280 by 9 a frame to frame 89. The icicles,
// shields, orbs, emblems, rocks and lances of characters 9 to 12 fade theirs out from the hit; 203 flashes purple
// three times, 241 at each of its four launches, and 205 purple, then white and aqua together on frames 60 to 69.
// The bubble rain 121, the crossing blades 144 and the tailwind 149 fade theirs by a tenth of their first a frame.
// 270 flashes at its release, then rises by 20 a frame up to its impact and fades from 160 by 10 a frame; 284's
// flash is red.
TEST_F(AllSpellsTest, ScreenFlashesByFrame) {
    system->skipHitStop = 1;
    const int white = 0xFFFFFF, purple = static_cast<int>(plat::GetColour(128, 0, 255));
    const int amber = static_cast<int>(plat::GetColour(255, 200, 128));
    const int aqua = static_cast<int>(plat::GetColour(0, 255, 255));
    const int red = static_cast<int>(plat::GetColour(255, 0, 0));
    struct Case {
        int id, colour;
        std::map<int, int> params; // frame -> blend parameter
    };
    const Case cases[] = {
        {83, white, {{19, 0}, {20, 50}, {29, 5}, {30, 0}}},
        {121, white, {{9, 0}, {10, 100}, {19, 10}, {20, 0}}},
        {144, white, {{35, 0}, {36, 80}, {45, 8}, {46, 0}}},
        {149, white, {{15, 0}, {16, 50}, {25, 5}, {26, 0}}},
        {912, white, {{39, 0}, {40, 120}, {49, 12}, {50, 0}}},
        {913, white, {{49, 0}, {50, 150}, {59, 15}, {60, 0}}},
        {921, white, {{29, 0}, {30, 80}, {39, 8}, {40, 0}}},
        {926, white, {{19, 0}, {20, 80}, {27, 10}, {28, 0}}},
        {943, purple, {{29, 0}, {30, 200}, {39, 20}, {40, 0}}},
        {944, purple, {{23, 0}, {24, 120}, {33, 12}, {34, 0}}},
        {945, purple, {{23, 0}, {24, 180}, {38, 12}, {39, 0}}},
        {1702, white, {{15, 0}, {16, 70}, {25, 7}, {26, 0}}},
        {1708, white, {{15, 0}, {16, 80}, {25, 8}, {26, 0}}},
        {1727, white, {{15, 0}, {16, 70}, {25, 7}, {26, 0}}},
        {1985, white, {{23, 0}, {29, 10}, {30, 60}, {54, 0}}},
        {1986, white, {{27, 0}, {34, 10}, {35, 70}, {49, 0}}},
        {1764, white, {{10, 144}, {30, 140}, {38, 12}, {40, 0}}},
        {1780, white, {{50, 147}, {150, 150}, {170, 50}, {180, 0}}},
        {1711, amber, {{29, 0}, {31, 3}, {59, 87}, {63, 253}, {89, 19}, {90, 0}}},
        {181, white, {{21, 0}, {22, 100}, {31, 10}, {32, 0}}},
        {183, white, {{23, 0}, {24, 100}, {33, 10}, {34, 0}}},
        {184, white, {{55, 0}, {56, 200}, {65, 20}, {66, 0}}},
        {186, white, {{23, 0}, {24, 80}, {31, 10}, {32, 0}}},
        {203, purple, {{29, 0}, {30, 120}, {39, 12}, {45, 0}, {51, 6}, {79, 174}, {80, 180}, {89, 18}, {90, 0}}},
        {204, white, {{30, 120}, {45, 0}, {51, 8}, {69, 152}, {70, 160}, {79, 16}, {80, 0}}},
        {205, purple, {{29, 0}, {31, 6}, {49, 114}, {50, 120}, {59, 12}, {60, 0}}},
        {205, white, {{59, 0}, {60, 120}, {69, 12}, {70, 0}}},
        {205, aqua, {{60, 0}, {61, 8}, {79, 152}, {80, 160}, {89, 16}, {90, 0}}},
        {206, white, {{15, 0}, {16, 90}, {25, 18}, {26, 0}}},
        {209, white, {{15, 0}, {16, 90}, {25, 18}, {26, 0}}},
        {225, white, {{33, 0}, {34, 80}, {41, 10}, {42, 0}}},
        {226, white, {{33, 0}, {34, 80}, {41, 10}, {42, 0}}},
        {241, white, {{7, 0}, {8, 60}, {13, 10}, {14, 60}, {25, 10}, {26, 120}, {37, 10}, {38, 0}}},
        {243, white, {{54, 60}, {63, 6}, {64, 0}}},
        {244, white, {{29, 0}, {30, 36}, {35, 6}, {36, 0}}},
        {265, white, {{59, 0}, {60, 100}, {69, 10}, {70, 0}}},
        {268, white, {{29, 0}, {30, 120}, {39, 12}, {40, 0}}},
        {270, white, {{59, 0}, {60, 100}, {69, 10}, {70, 0}, {95, 20}, {103, 180}, {104, 160}, {119, 10}, {120, 0}}},
        {284, red, {{59, 0}, {60, 100}, {69, 10}, {70, 0}}},
        {285, white, {{59, 0}, {60, 100}, {69, 10}, {70, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CastOn(c.id, false);
        CSpell& s = Make(c.id);
        std::map<int, int> got;
        plat::EnableDrawLog(true);
        for (int f = 1; f <= c.params.rbegin()->first; ++f) {
            plat::ClearDrawLog();
            s.Animate(f);
            if (!c.params.count(f)) continue;
            got[f] = 0;
            for (const plat::DrawLogEntry& e : plat::GetDrawLog())
                if (e.op == "DrawBox" && e.blendMode == plat::kBlendAdd &&
                    e.ints == std::vector<int>{0, 0, 1920, 1080, c.colour, 1})
                    got[f] = e.blendParam;
        }
        plat::ClearDrawLog();
        plat::EnableDrawLog(false);
        EXPECT_EQ(got, c.params);
    }
}

TEST(AllSpellsGroups, HoldEveryIdOnce) {
    const std::vector<IdGroup> groups = Groups();
    for (const Timeline& t : kTimelines)
        EXPECT_EQ(std::count_if(groups.begin(), groups.end(), [&](const IdGroup& g) { return g.Holds(t.id); }), 1)
            << t.id;
}

TEST_F(AllSpellsTest, IdsWithoutAClassBuildTheDefendClassUnderTheirOwnIdAndRow) {
    std::set<int> own;
    for (const Timeline& t : kTimelines)
        own.insert(t.id);
    const CSpell& defendSpell = Make(SPELL_DEFEND);
    const std::string defend = typeid(defendSpell).name();
    for (int id = 0; id < SPELL_ID_COUNT; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(HasOwnSpellClass(id), own.count(id) != 0);
        if (own.count(id) != 0) {
            EXPECT_EQ(SpellClassOf(id), id);
            continue;
        }
        EXPECT_EQ(SpellClassOf(id), SPELL_DEFEND);
        CastOn(id, false);
        const CSpell& s = Make(id);
        EXPECT_EQ(typeid(s).name(), defend);
        EXPECT_EQ(s.spellId, id);
        CSpell row;
        row.Bind(battle, id, 1, CUTIN_NONE);
        EXPECT_EQ(s.mpCost, row.mpCost);
        EXPECT_EQ(s.damageRatio, row.damageRatio);
        EXPECT_EQ(s.actionValue, row.actionValue);
        EXPECT_EQ(s.name, row.name);
    }
}

// A spell with no game system linked, or with neither a system nor a battle, draws nothing, yet still writes its
// impact and end frames and gives its usual result on each frame.
TEST_F(AllSpellsTest, WithoutAGameSystemEveryClassKeepsItsTimeline) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        for (bool noBattle : {false, true}) {
            SCOPED_TRACE(noBattle ? "nor a battle" : "with a battle");
            CastOn(t.id, false);
            CSpell& s = Make(t.id);
            s.system = nullptr;
            if (noBattle) s.battle = nullptr;
            for (int f = 1; f <= t.end + 1; ++f) {
                const int want = f >= t.end ? ANIMATE_DONE : f >= t.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
                const int got = s.Animate(f);
                EXPECT_EQ(got, want) << "frame " << f;
                if (got != want) break;
            }
            EXPECT_EQ(s.hitFrame, t.hit);
            EXPECT_EQ(s.endFrame, t.end);
        }
    }
}

// Whether a spell opens its sound before or after its images on frame 1, for the spells whose first-frame list
// orders them (a row of each shared loader that keeps the sound first stands with them). No file is there, so each
// load reports its path in turn; the report order, kept as one letter a run (S sound, I image), is the load order.
TEST_F(AllSpellsTest, SoundsLoadBeforeOrAfterTheImagesAsListed) {
    const struct {
        int id;
        const char* order;
    } cases[] = {{301, "IS"}, {302, "IS"}, {324, "SIS"}, {382, "IS"}, {385, "IS"}, {404, "IS"}, {445, "IS"},
                 {446, "IS"}, {447, "IS"}, {448, "IS"},  {465, "IS"}, {466, "IS"}, {561, "IS"}, {562, "IS"},
                 {563, "IS"}, {564, "IS"}, {565, "IS"},  {566, "IS"}, {567, "IS"}, {570, "IS"}, {571, "IS"},
                 {583, "IS"}, {584, "IS"}, {586, "IS"},  {587, "IS"}, {597, "IS"}, {701, "IS"}, {702, "IS"},
                 {707, "IS"}, {708, "IS"}, {721, "IS"},  {725, "IS"}, {726, "IS"}, {727, "SI"}, {729, "IS"},
                 {730, "IS"}, {731, "IS"}, {781, "SI"},  {786, "IS"}, {787, "IS"}, {788, "IS"}, {798, "IS"},
                 {799, "IS"}, {841, "SI"}, {844, "ISI"}, {846, "IS"}, {847, "IS"}, {849, "IS"}, {853, "IS"},
                 {854, "IS"}, {859, "IS"}, {941, "IS"},  {942, "IS"}, {943, "IS"}, {944, "IS"}, {945, "IS"},
                 {958, "IS"}, {959, "IS"}, {963, "IS"},  {964, "IS"}, {966, "IS"}, {967, "IS"}, {968, "IS"},
                 {969, "IS"}, {970, "SI"}, {971, "SI"},  {974, "IS"}, {1778, "IS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CastOn(c.id, false);
        CSpell& s = Make(c.id);
        std::string order;
        for (const std::string& path : spelltest::FailedLoads("Content/", [&] { s.Animate(1); })) {
            const char kind = path.starts_with("Content/se1/Spell/")    ? 'S'
                              : path.starts_with("Content/img1/Spell/") ? 'I'
                                                                        : '\0';
            if (kind != '\0' && (order.empty() || order.back() != kind)) order += kind;
        }
        EXPECT_EQ(order, c.order);
    }
}

// The slots each spell loads on frame 1, images or sounds, in load order (no file is there, so every load reports).
std::vector<int> FirstFrameSlots(CSpell& s, const char* kind) {
    std::vector<int> slots;
    const std::string prefix = std::string(kind) + "[";
    for (const std::string& line : spelltest::FilesOfFrame1(s))
        if (line.starts_with(prefix)) slots.push_back(std::stoi(line.substr(prefix.size())));
    return slots;
}

// Spells whose file lists give their images by slot load them in that order, a variant's or a form's own images in
// their places among the shared ones.
TEST_F(AllSpellsTest, ImagesListedBySlotLoadInSlotOrder) {
    for (int id : {356, 465, 466, 546, 563, 608, 708, 949, 950, 963, 964}) {
        SCOPED_TRACE(id);
        CastOn(id, false);
        const std::vector<int> slots = FirstFrameSlots(Make(id), "images");
        EXPECT_FALSE(slots.empty());
        EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end())) << testing::PrintToString(slots);
    }
}

// Spells whose sound list runs in another order than the slots' load their sounds as listed.
TEST_F(AllSpellsTest, SoundsLoadInTheirListedOrder) {
    const struct {
        int id;
        std::vector<int> slots;
    } cases[] = {{486, {10, 0, 2, 1, 3}}, {487, {10, 0, 2, 1, 3, 4, 5}}, {488, {10, 0, 2, 1, 3, 6, 8, 4, 5, 7, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CastOn(c.id, false);
        EXPECT_EQ(FirstFrameSlots(Make(c.id), "sounds"), c.slots);
    }
}

// A stretched record's length scale is size x stretch / 100 / 200 with both divisions real, whichever routine draws
// it. A record of size 333 and stretch 150, planted unturned in each routine's range, draws 2.4975 times the width of
// a 2000-pixel image: 4995 pixels, where a truncated product over 100 would give 4990.
TEST_F(AllSpellsTest, StretchedRecordsDrawTheirLengthInReals) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, record;
    };
    const Case cases[] = {{334, 25, 200}, {384, 25, 200}, {401, 25, 0},   {405, 25, 0},
                          {849, 25, 200}, {881, 25, 100}, {952, 25, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CastOn(c.id, false);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        spelltest::StandInEverySlot(s, 2000, 8);
        SpellInt* r = s.particles.Record(c.record);
        for (int field = 0; field < SPELL_PARTICLE_INTS; ++field)
            r[field] = 0;
        r[PARTICLE_AGE] = 2;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        r[trail::kSpeedFactor] = 100;
        r[trail::kSize] = 333;
        r[trail::kSizeFactor] = 100;
        r[trail::kAlpha] = 255;
        r[trail::kStretch] = 150;
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<int> widths;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            if (e.op != "DrawModiGraph" || e.ints.size() < 8) continue;
            const auto [left, right] = std::minmax({e.ints[0], e.ints[2], e.ints[4], e.ints[6]});
            const auto [top, bottom] = std::minmax({e.ints[1], e.ints[3], e.ints[5], e.ints[7]});
            // The planted record: centred on (960, 540), 8 x 333 / 200 pixels high.
            if (std::abs(left + right - 1920) <= 2 && std::abs(top + bottom - 1080) <= 2 && bottom - top >= 12 &&
                bottom - top <= 14)
                widths.push_back(right - left);
        }
        plat::EnableDrawLog(false);
        ASSERT_FALSE(widths.empty());
        for (int w : widths)
            EXPECT_NEAR(w, 4995, 1);
    }
}

} // namespace
