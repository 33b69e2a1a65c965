// What the treasure chests of the floors hold, by chest number.
#pragma once

namespace chestcontents {

struct ChestContent {
    // Item id, 0 for money.
    int item;
    // Count of the item, or the amount of money.
    int count;
};

// The content of a chest; a chest without an entry of its own holds 100 money.
ChestContent LookupChest(int chestNumber);

} // namespace chestcontents
