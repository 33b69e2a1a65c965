// The tree-M nodes that a new game or the story marks learned at once. The kit's trees hold each at its cell and the
// skill table prices it as it was paid for: otherwise the next recomputation takes it back, or unlearning it later
// refunds a different number of points.
#pragma once

#include <vector>

namespace kit {

struct TaughtNode {
    int character = 0;
    int skill = 0; // 0: whatever node the kit's tree puts at the cell
    int row = 0;
    int column = 0;
    int price = 0;
};

// Every taught node, in the order of its table.
const std::vector<TaughtNode>& TaughtNodes();

// The price a taught node's skill is paid with, or 0 for a skill no table teaches.
int TaughtPrice(int skill);

// The skill id of node (row, column) in the kit's tree M of character n (0: no node).
int TreeMSkillAt(int n, int row, int column);

} // namespace kit
