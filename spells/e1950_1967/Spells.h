// Factories of the classes of the enemy skills 1950 to 1967 (1966 lives with the boss skills), and their registry
// table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01950(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01951(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01955(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01956(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01957(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01958(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01959(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01960(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01961(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01962(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01963(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01964(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01965(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01967(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1950Spells[] = {
    {1950, &MakeSpell_01950}, // a skull in a sinking orb, pillars of light, four blasts struck by parallel slashes
    {1951, &MakeSpell_01951}, // six icy comets bursting into spinning rings; ailment 11
    {1955, &MakeSpell_01955}, // a band of pink spikes sweeping across, pink pulses
    {1956, &MakeSpell_01956}, // fifteen pink slashes closing in, bursting into fans of streaks
    {1957, &MakeSpell_01957}, // five blasts struck by fire streaks, embers with spark trails
    {1958, &MakeSpell_01958}, // five ringed blasts, streak afterimages, a wall of flame tongues
    {1959, &MakeSpell_01959}, // five ringed cuts crossed by streaks with afterimages
    {1960, &MakeSpell_01960}, // a red wedge closing on the target, rings, rays and splashes
    {1961, &MakeSpell_01961}, // a sinking purple orb and a column of fog shards; ailment 14
    {1962, &MakeSpell_01962}, // three blasts raked by parallel streaks, upright lines, white flashes
    {1963, &MakeSpell_01963}, // five fliers casting stretching strikes at the target's row
    {1964, &MakeSpell_01964}, // fifteen beams shrinking onto a row in the lower left, waves from the left edge
    {1965, &MakeSpell_01965}, // twenty rays sweeping in on curving paths, trails round a wheel of colours
    {1967, &MakeSpell_01967}, // a slash laid as stretching fog bands, sparks streaming to its swinging end
};
