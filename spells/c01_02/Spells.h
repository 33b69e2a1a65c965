// Factories of the classes of the common commands and of characters 1 and 2 (spell ids 10..59).
#pragma once

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00013(int spellId, int param, CBattle* battle);
