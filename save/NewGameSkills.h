// The tree-M nodes a new game marks learned: the starting leader's nine and the trainee's one. The content's trees
// must hold these skills at these cells, or the first recomputation takes them back.
#pragma once

namespace new_game {

constexpr int kLeader = 15;
constexpr int kTrainee = 1;
// The points a new game takes for each node it teaches; what unlearning one gives back is its cost in the skill
// table, so the content's table asks the same for these skills.
constexpr int kSkillPrice = 3;

struct StartingSkill {
    int skill, row, column;
};
constexpr StartingSkill kLeaderSkills[] = {
    {.skill = 301, .row = 1, .column = 9},  {.skill = 302, .row = 4, .column = 10},
    {.skill = 307, .row = 2, .column = 5},  {.skill = 304, .row = 2, .column = 1},
    {.skill = 2829, .row = 2, .column = 9}, {.skill = 2830, .row = 4, .column = 9},
    {.skill = 2832, .row = 3, .column = 9}, {.skill = 2833, .row = 3, .column = 10},
    {.skill = 2826, .row = 4, .column = 8},
};
constexpr StartingSkill kTraineeSkills[] = {{.skill = 21, .row = 1, .column = 1}};

} // namespace new_game
