// Factories of the classes of character 41's spells (821..833), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00821(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00822(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00823(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00824(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00825(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00826(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00827(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00828(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00829(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00830(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00831(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00832(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00833(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter41Spells[] = {
    {821, &MakeSpell_00821}, // the mandala sinks and shoots up through the target; may lower ATK
    {822, &MakeSpell_00822}, // 821 with light trails from the bottom edge; may lower ATK by 10
    {823, &MakeSpell_00823}, // the mandala creeps past the target; three bursts; may lower ATK by 12
    {824, &MakeSpell_00824}, // a circle spins and swells with rays and beams; may lower ATK, MAG; spends 12 of 419
    {825, &MakeSpell_00825}, // rings orbit up from the target row; raises ATK..MND, cures 10-12; spends 40 of 419
    {826, &MakeSpell_00826}, // ripples, orbs and fireballs wheel out; spends 50 of 419, heals the caster
    {827, &MakeSpell_00827}, // three claw strikes; fills counter 420, paid with 8 % HP
    {828, &MakeSpell_00828}, // denser claws, falling flames, a shard finale; spends 16 of 420, 12 % HP
    {829, &MakeSpell_00829}, // an orb rises in a magic circle; raises ATK, fills 420, paid with 24 % HP
    {830, &MakeSpell_00830}, // 826 lower and upward; spends 25 of 420, 25 % HP, may deepen the damage
    {831, &MakeSpell_00831}, // the mandala over a ring of light; spends 12 of 420, 30 % HP; may be queued by itself
    {832, &MakeSpell_00832}, // switches mode 421 on or off
    {833, &MakeSpell_00833}, // switches mode 422 on or off
};
