// The character record: construction, the learned-skill list and the portraits.
#include "party/CCharacter.h"

#include "party/CParty.h"
#include "platform/plat.h"
#include "system/io/Path.h"

#include <algorithm>

// Builds a character's record and maintains its learned-skill list and portrait handles. The
// constructor sets neutral values first, then points the names into the party's text tables, loads
// base stats and trees, and computes the stats last from what was loaded. The list is derived from
// the learned marks of both trees, with 0 marking a free slot.
CCharacter::CCharacter(int id_, CParty* party_) : party(party_), id(id_) {
    // The default member initialisers hold the cleared record: level 1, 10 in every stat and base, the percent
    // modifiers, growth allocation 100 % to max HP, empty trees and 3 tree-M points.
    std::fill(std::begin(stats), std::end(stats), 10);
    statPercent[STAT_MAX_HP] = 100;
    for (int s = STAT_ATK; s <= STAT_SPD; ++s)
        statPercent[s] = 100;
    std::fill(std::begin(bases), std::end(bases), 10);
    growthAlloc[0] = 100;

    // Static, so the text pointers of a record without a party remain valid after the constructor
    // returns.
    static const std::u16string kNoText;
    fullName = party ? &party->text.Get(10000 + id) : &kNoText;
    name = party ? &party->text.Get(11000 + id) : &kNoText;
    className = party ? &party->text.Get(11100 + id) : &kNoText;
    commentary = party ? &party->text.Get(11200 + id) : &kNoText;

    LoadBaseStats(id);
    LoadTreeM(id);
    LoadTreeT();
    RecalcStats(1, 0, 0, 0, 0);
    LoadPortraits(id);
}

// Expects a real skill id, because 0 would match a free slot.
int CCharacter::HasSkill(int skillId) const {
    return std::find(std::begin(learnedSkills), std::end(learnedSkills), skillId) != std::end(learnedSkills) ? 1 : 0;
}

// Takes the first free slot without looking for duplicates; with all 200 slots taken the id is
// dropped.
void CCharacter::AddLearnedSkill(int skillId) {
    int* free = std::find(std::begin(learnedSkills), std::end(learnedSkills), 0);
    if (free != std::end(learnedSkills)) *free = skillId;
}

void CCharacter::RebuildLearnedList() {
    std::fill(std::begin(learnedSkills), std::end(learnedSkills), 0);
    // Starts at row 1 because row 0 of the trees is unused.
    for (int r = 1; r < TREE_ROWS; ++r) {
        for (int c = 0; c < TREE_COLUMNS; ++c) {
            if (treeMLearned[r][c] > 0) AddLearnedSkill(treeM[r][c]);
            if (treeTLearned[r][c] > 0) AddLearnedSkill(treeT[r][c]);
        }
    }
}

void CCharacter::LoadPortraits(int n) {
    // Ids outside the playable range keep their portrait handles unchanged.
    if (n < 1 || n > PLAYABLE_CHARACTER_COUNT) return;
    portraits[PORTRAIT_STAND_L] = plat::LoadImage(io::PathOf("Content/img1/Chara/StandL_%03d.png", {n}));
    portraits[PORTRAIT_STAND_S] = plat::LoadImage(io::PathOf("Content/img1/Chara/StandS_%03d.png", {n}));
    portraits[PORTRAIT_RECT_L] = plat::LoadImage(io::PathOf("Content/img1/Chara/RectL_%03d.png", {n}));
    portraits[PORTRAIT_TRAPEZ] = plat::LoadImage(io::PathOf("Content/img1/Chara/Trapez_%03d.png", {n}));
    portraits[PORTRAIT_RECT_L_CUT] = plat::DerivedImage(0, 0, 100, 240, portraits[PORTRAIT_RECT_L]);
    int width = 0, height = 0;
    plat::GetImageSize(portraits[PORTRAIT_STAND_S], &width, &height);
    // Cuts 60 pixels off the bottom, so the real size is needed first: a height of 300 leaves 240.
    portraits[PORTRAIT_STAND_S_CUT] = plat::DerivedImage(0, 0, width, height - 60, portraits[PORTRAIT_STAND_S]);
}
