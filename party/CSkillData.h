// The skill table: per skill id its name, description, kind and point cost.
#pragma once

class CGameSystem;
class CParty;

class CSkillData {
public:
    explicit CSkillData(CGameSystem* system);
    CSkillData(const CSkillData&) = delete;
    CSkillData& operator=(const CSkillData&) = delete;

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
};
