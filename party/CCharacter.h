// The persistent record of one character: level and experience, current HP/MP/TP, computed stats and what they
// are computed from, equipment, boosts, growth allocation, the two skill trees and the learned-skill list.
#pragma once

#include <cstdint>
#include <string>

class CParty;

// StatId: index into a stat vector. A record keeps entries 0..26, a battle unit all 33.
constexpr int STAT_MAX_HP = 0;
constexpr int STAT_MAX_MP = 1;
constexpr int STAT_MAX_TP = 2;
constexpr int STAT_ATK = 3;
constexpr int STAT_DEF = 4;
constexpr int STAT_MAG = 5;
constexpr int STAT_MND = 6;
constexpr int STAT_SPD = 7;
constexpr int STAT_ACC = 8;
constexpr int STAT_EVA = 9;
constexpr int STAT_ELEMENT_RESIST_FIRST = 10;
constexpr int STAT_NEUTRAL_RESIST = 18;
constexpr int STAT_AILMENT_RESIST_FIRST = 19;
constexpr int STAT_DEBUFF_RESIST_FIRST = 26;
constexpr int STAT_COUNT = 33;
constexpr int CHARACTER_STAT_COUNT = 27;

// The growth order of bases, boosts, growth allocation and growth shares: max HP, ATK, DEF, MAG, MND, SPD.
constexpr int GROWTH_STATS[6] = {STAT_MAX_HP, STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD};

constexpr int TREE_ROWS = 21; // rows 1..20 used
constexpr int TREE_COLUMNS = 12;
constexpr int LEARNED_SKILL_COUNT = 200;

// Portrait entries of CCharacter::portraits.
constexpr int PORTRAIT_STAND_L = 0;
constexpr int PORTRAIT_STAND_S = 1;
constexpr int PORTRAIT_STAND_S_CUT = 2;
constexpr int PORTRAIT_RECT_L = 3;
constexpr int PORTRAIT_RECT_L_CUT = 4;
constexpr int PORTRAIT_TRAPEZ = 5;

class CCharacter {
public:
    // Builds the record of character number `id` for `party` (base values, trees, stats, portraits).
    CCharacter(int id, CParty* party);
    CCharacter(const CCharacter&) = delete;
    CCharacter& operator=(const CCharacter&) = delete;

    // 1 when the skill or spell id is in the learned list, else 0.
    int HasSkill(int skillId) const;
    void AddLearnedSkill(int skillId);
    void RebuildLearnedList();
    void LoadPortraits(int id);

    // Base stat table.
    void LoadBaseStats(int id);

    // Skill trees.
    void LoadTreeM(int id);
    void LoadTreeT();
    void ValidateTrees();

    // Stat calculation.
    void RecalcStats(int refill, int preview, int levelCap, int boostCap, int growthLevelCap);
    int SplitGrowthPoints(int category, int points, const int* allocation) const;
    int GetGrowthTotal() const;

    // ---- Fields, in declaration order
    CParty* party = nullptr;
    const std::u16string* fullName = nullptr;
    const std::u16string* name = nullptr;
    const std::u16string* className = nullptr;
    const std::u16string* commentary = nullptr;
    int id = 0;
    int level = 1;
    int rewardedLevel = 1;
    int64_t exp = 0;
    int expRate = 0;
    int boostCostRate = 0;
    int hpRegen = 0;
    int mpRegen = 0;
    int color[4] = {}; // red, green, blue, hue
    int64_t hp = 0, mp = 0, tp = 0;
    int64_t stats[CHARACTER_STAT_COUNT] = {};
    int64_t statPercent[CHARACTER_STAT_COUNT] = {};
    int64_t bases[6] = {};
    int specialEffects[201] = {};
    int boosts[6] = {};
    int spareA[8] = {};
    int growthAlloc[6] = {};
    int statItemUses[10] = {};
    int skillItemUses = 0;
    int treeKind = 0;
    int classPicks[6] = {};
    int recruitCost[5] = {};
    int learnedSkills[LEARNED_SKILL_COUNT] = {};
    int treeM[TREE_ROWS][TREE_COLUMNS] = {};
    int treeMLearned[TREE_ROWS][TREE_COLUMNS] = {};
    int treeMPrereq[TREE_ROWS][TREE_COLUMNS][3] = {};
    int treeT[TREE_ROWS][TREE_COLUMNS] = {};
    int treeTLearned[TREE_ROWS][TREE_COLUMNS] = {};
    int treeTPrereq[TREE_ROWS][TREE_COLUMNS][3] = {};
    int treeMPoints = 3;
    int treeTPoints = 0;
    int bond = 0;
    int weaponGrade = 0;
    int subEquip[3] = {};
    int spareB[3] = {};
    int spSlots[10] = {};
    int portraits[6] = {};
};
