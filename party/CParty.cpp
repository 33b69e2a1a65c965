#include "party/CParty.h"

CParty::CParty(CGameSystem* system_) : system(system_) {}

void CParty::CreateCharacters() {}

int CParty::GetHighestJoinedId() const { return 0; }
