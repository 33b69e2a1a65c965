// Factories of the classes of character 30's spells (601..612, 614..619), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00601(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00602(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00603(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00604(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00605(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00606(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00607(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00608(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00609(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00610(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00611(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00612(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00614(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00615(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00616(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00617(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00618(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00619(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter30Spells[] = {
    {601, &MakeSpell_00601}, // marker 378 on the units hit
    {602, &MakeSpell_00602}, // 378 spent for 379 (2); two pairs of bites
    {603, &MakeSpell_00603}, // 378 spent for 379 (3); the row burst
    {604, &MakeSpell_00604}, // marker 380 on the units hit
    {605, &MakeSpell_00605}, // 380 spent; countdowns 381 and 382 on the units hit
    {606, &MakeSpell_00606}, // 380 spent; countdowns 381 and 383 on the units hit
    {607, &MakeSpell_00607}, // comet
    {608, &MakeSpell_00608}, // comet with streaks, waves and balls
    {609, &MakeSpell_00609}, // four stats up
    {610, &MakeSpell_00610}, // the seal: damage taken up, dealt down
    {611, &MakeSpell_00611}, // both markers spent for 379 and 819
    {612, &MakeSpell_00612}, // 379 back to 378, 381 back to 380, with bonuses
    {614, &MakeSpell_00614}, // delayed strike at the run-out of 382
    {615, &MakeSpell_00615}, // delayed strike at the run-out of 383
    {616, &MakeSpell_00616}, // turn-start tending of a holder of 380
    {617, &MakeSpell_00617}, // turn-start tending of a holder of 378
    {618, &MakeSpell_00618}, // turn-start strike of a holder of 380
    {619, &MakeSpell_00619}, // turn-start strike of a holder of 378
};
