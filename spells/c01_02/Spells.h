// Factories of the classes of the common commands and of characters 1 and 2 (spell ids 10..59).
#pragma once

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00010(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00011(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00012(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00013(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00014(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00015(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00016(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00017(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00018(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00021(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00022(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00023(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00024(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00025(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00026(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00027(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00028(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00039(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00041(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00042(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00043(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00044(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00045(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00046(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00047(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00048(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00049(int spellId, int param, CBattle* battle);
