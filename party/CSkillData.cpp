#include "party/CSkillData.h"

CSkillData::CSkillData(CGameSystem* system_) : system(system_) {}
