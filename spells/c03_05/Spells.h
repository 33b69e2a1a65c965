// Factories of the classes of characters 3 to 5 (spell ids 61..119), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00061(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00062(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00063(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00064(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00065(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00066(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00067(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00068(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00081(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00082(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00083(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00084(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00085(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00086(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00087(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00088(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00089(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00090(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00101(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00102(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00103(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00104(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00105(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00106(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00107(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00108(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00109(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00110(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter3_5Spells[] = {
    {61, &MakeSpell_00061},  // character 3: yin-yang circle, converging lines, shards; buff steal
    {62, &MakeSpell_00062},  // character 3: orbs and streaks under a flat circle; cooldown, MP and range rules
    {63, &MakeSpell_00063},  // character 3: every shared layer, ring lines and an eye; buff steal
    {64, &MakeSpell_00064},  // character 3: converging lines, drifting sparks and a moon; buff steal
    {65, &MakeSpell_00065},  // character 3: full circle and paralysis marks, lowered sounds; floor and MAG rules
    {66, &MakeSpell_00066},  // character 3: gathering light and a flare; DEF and MND up
    {67, &MakeSpell_00067},  // character 3: circle at the side's middle; heal, bonus and gauges by turns
    {68, &MakeSpell_00068},  // character 3: eye and rising orb; the actor pays HP for the raises
    {81, &MakeSpell_00081},  // character 4: converging light and a burst
    {82, &MakeSpell_00082},  // character 4: falling orb; spends the counter
    {83, &MakeSpell_00083},  // character 4: nine-colour burst; ATK by the counter
    {84, &MakeSpell_00084},  // character 4: falling ball and burst; spends two counts
    {85, &MakeSpell_00085},  // character 4: crossing ball; spends a count, ailment by the count
    {86, &MakeSpell_00086},  // character 4: the longer falling-ball burst under buff 301
    {87, &MakeSpell_00087},  // character 4: three crossing balls; ends buff 301
    {88, &MakeSpell_00088},  // character 4: green circle with converging lights
    {89, &MakeSpell_00089},  // character 4: pillar with climbing rings; damage by the counter, refill
    {90, &MakeSpell_00090},  // character 4: cyan circle with streaks; a full count becomes buff 301
    {101, &MakeSpell_00101}, // character 5: thrown doll explosion; doll stacks for MAG
    {102, &MakeSpell_00102}, // character 5: larger doll explosion with a spark rain; doll stacks for MAG
    {103, &MakeSpell_00103}, // character 5: dolls spiralling out of a magic circle
    {104, &MakeSpell_00104}, // character 5: three circles, six dolls and comet strikes
    {105, &MakeSpell_00105}, // character 5: one plunging doll (also a follow-up)
    {106, &MakeSpell_00106}, // character 5: three plunging dolls (also a follow-up)
    {107, &MakeSpell_00107}, // character 5: twelve dolls, threads and marks over the screen (also a follow-up)
    {108, &MakeSpell_00108}, // character 5: dolls circling the target in mirrored pairs
    {109, &MakeSpell_00109}, // character 5: larger circling dolls with streaks; spends three doll stacks
    {110, &MakeSpell_00110}, // character 5: diving dolls; grants the follow-up state
};
