// Which class builds which spell id: the class table (the ids that have a class of their own) and the registry of
// the classes built so far. Every other id is built with the defend command's class under its own id.
#pragma once

#include <memory>

class CSpell;
class CBattle;

using SpellFactory = std::unique_ptr<CSpell> (*)(int spellId, int param, CBattle* battle);

// One registered class: the id it is built for and its factory. Each spell folder's Spells.h holds the table of its
// classes; an entry {0, nullptr} is a folder's placeholder before its first class and is skipped.
struct SpellClassEntry {
    int id;
    SpellFactory make;
};

struct SpellIdRange {
    int first, last; // inclusive
};

// The 719 ids that have a class of their own, by owner: the commands, characters 1..48 (character N owns
// 20N+1..20N+19), the special spell and the enemy skills.
inline constexpr SpellIdRange kSpellClassRanges[] = {
    {10, 18},                 // commands
    {21, 28},     {39, 39},   // 1
    {41, 49},                 // 2
    {61, 68},                 // 3
    {81, 90},                 // 4
    {101, 110},               // 5
    {121, 130},               // 6
    {141, 150},               // 7
    {161, 174},               // 8
    {181, 187},   {199, 199}, // 9
    {201, 212},               // 10
    {221, 228},               // 11
    {241, 247},               // 12
    {261, 272},               // 13
    {281, 288},               // 14
    {301, 312},   {319, 319}, // 15
    {321, 335},               // 16
    {341, 349},   {356, 359}, // 17
    {361, 369},   {379, 379}, // 18
    {381, 389},               // 19
    {401, 409},               // 20
    {421, 433},               // 21
    {441, 450},               // 22
    {461, 470},               // 23
    {481, 493},   {499, 499}, // 24
    {501, 509},   {519, 519}, // 25
    {521, 527},               // 26
    {541, 546},   {559, 559}, // 27
    {561, 571},               // 28
    {581, 590},   {597, 599}, // 29
    {601, 612},   {614, 619}, // 30
    {621, 630},               // 31
    {641, 647},               // 32
    {661, 668},   {679, 679}, // 33
    {681, 686},   {699, 699}, // 34
    {701, 710},               // 35
    {721, 731},               // 36
    {741, 750},               // 37
    {761, 767},   {779, 779}, // 38
    {781, 788},   {798, 799}, // 39
    {801, 813},               // 40
    {821, 833},               // 41
    {841, 854},   {859, 859}, // 42
    {861, 867},               // 43
    {881, 891},               // 44
    {901, 913},               // 45
    {921, 928},   {939, 939}, // 46
    {941, 952},   {958, 959}, // 47
    {961, 974},               // 48
    {1301, 1301},             // special spell
    {1501, 1508}, {1511, 1518}, {1521, 1528}, {1531, 1531}, {1541, 1548}, {1551, 1558},
    {1561, 1568}, {1571, 1578}, {1581, 1587}, {1591, 1597}, {1601, 1607}, {1611, 1619},
    {1621, 1629}, {1701, 1712}, {1714, 1715}, {1718, 1718}, {1725, 1725}, {1727, 1727},
    {1730, 1731}, {1742, 1785}, {1950, 1951}, {1955, 1967}, {1970, 1971}, {1975, 1999}, // enemy skills
};

// Whether the class table gives the id a class of its own.
constexpr bool HasOwnSpellClass(int spellId) {
    for (const SpellIdRange& r : kSpellClassRanges)
        if (spellId >= r.first && spellId <= r.last) return true;
    return false;
}

// The number of the class the factory builds for an id: the id itself when its class is registered, else the
// defend command's class (13).
int SpellClassOf(int spellId);
// Builds the object for any id (also ids without a row: it then keeps the base numbers). The object always
// reports the requested id.
std::unique_ptr<CSpell> MakeSpell(int spellId, int param, CBattle* battle);
