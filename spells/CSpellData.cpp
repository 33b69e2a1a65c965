#include "spells/CSpellData.h"

CSpellData::CSpellData(CGameSystem* system_) : system(system_) {}
