// The skill table: per skill id its name, description, kind and point cost, and the passive skills that change a
// character's stats directly.
#pragma once

#include "system/TextTable.h"

class CGameSystem;
class CParty;
class CCharacter;

constexpr int SKILL_ID_COUNT = 10001; // ids 1..10000; skill and spell ids share the space
constexpr int SKILL_DEFAULT_COST = 3;

// Skill points a tree node costs to learn (and refunds), and the node's two-digit kind code (tens digit: category,
// units digit 1: the views draw the category's icon). Index = skill id; 3 and 0 until the table is read.
extern int skillCost[SKILL_ID_COUNT];
extern int skillKind[SKILL_ID_COUNT];

// The tables read with a range check: an id outside 0..10000 gets the defaults.
inline int SkillCost(int id) {
    return id >= 0 && id < SKILL_ID_COUNT ? skillCost[id] : SKILL_DEFAULT_COST;
}
inline int SkillKind(int id) {
    return id >= 0 && id < SKILL_ID_COUNT ? skillKind[id] : 0;
}

class CSkillData {
public:
    // Resets the two global tables and reads Skill.tsv in the current language (a missing or short file leaves
    // the defaults and empty texts).
    explicit CSkillData(CGameSystem* system);
    CSkillData(const CSkillData&) = delete;
    CSkillData& operator=(const CSkillData&) = delete;

    // Adds the bonuses of the record's learned passives to its growth bases and stats (null does nothing).
    void ApplyPassiveBonuses(CCharacter* record) const;
    // The 250-pixel information band of a skill with its top edge at y; id 0 (or below) draws the empty band.
    void DrawSkillInfo(int y, int id, int red, int green, int blue, int alpha);

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    // Name and description per skill id (empty for 0 and for ids the file does not reach).
    TextTable names;
    TextTable descriptions;
};
