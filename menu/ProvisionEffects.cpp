// What eating a provision does. The menu's provisions screen and the gate's automatic use both come here after taking
// the slot's use. Each provision is one row: a shape (which resource moves and how), who it reaches and its numbers.
#include "menu/CMenu.h"

#include "dungeon/CDungeon.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/SafeMath.h"

#include <array>

namespace provision_effects {

// Picks the branch in ApplyToMember, except Counter, which UseProvision handles itself because it
// belongs to the dungeon and not to a member.
enum class Shape {
    Mp,      // MP + amount
    Tp,      // TP + amount
    Rest,    // TP - amount, then MP + factor x the member's MP regeneration (the cost is taken even if unpaid)
    Counter, // the dungeon's counter of this provision + amount
};

// First is the one member GetFirstFrontMember returns, FrontRow is formation slots 0..3 and
// Formation is slots 0..11.
enum class Who { First, FrontRow, Formation };

// The amount is stored positive even for Rest, where it is a cost and is negated when applied. The
// factor is read for Rest alone; the other shapes leave it 0.
struct Row {
    Shape shape;
    Who who;
    int amount;
    int factor;
};

// Sizes kRows. A surplus row fails to compile, but a missing one would be filled silently with
// zeros, which reads as Mp, First, amount 0, so rows and ids must be kept in step by hand.
constexpr int kProvisionCount = ITEM_PROVISION_LAST - ITEM_PROVISION_FIRST + 1;
constexpr int kFrontSlots = 4;
constexpr int kFormationSlots = 12;

constexpr Row Mp(Who who, int amount) {
    return {Shape::Mp, who, amount, 0};
}
constexpr Row Tp(Who who, int amount) {
    return {Shape::Tp, who, amount, 0};
}
constexpr Row Rest(Who who, int tpCost, int factor) {
    return {Shape::Rest, who, tpCost, factor};
}
// Who::First only fills the field here: UseProvision returns before the target of a Counter row is
// looked at.
constexpr Row Counter(int amount) {
    return {Shape::Counter, Who::First, amount, 0};
}

// Rows in id order from the first provision.
constexpr std::array<Row, kProvisionCount> kRows = {{
    Mp(Who::First, 12),         // 701
    Tp(Who::First, 2),          // 702
    Counter(6),                 // 703
    Counter(200),               // 704
    Counter(8),                 // 705
    Counter(8),                 // 706
    Counter(12),                // 707
    Counter(8),                 // 708
    Rest(Who::First, 2, 5),     // 709
    Rest(Who::First, 1, 4),     // 710
    Rest(Who::FrontRow, 2, 5),  // 711
    Rest(Who::FrontRow, 1, 4),  // 712
    Rest(Who::Formation, 2, 5), // 713
    Rest(Who::Formation, 1, 4), // 714
    Mp(Who::First, 24),         // 715
    Mp(Who::First, 40),         // 716
    Mp(Who::FrontRow, 20),      // 717
    Mp(Who::FrontRow, 30),      // 718
    Mp(Who::Formation, 14),     // 719
    Mp(Who::Formation, 24),     // 720
    Tp(Who::First, 3),          // 721
    Tp(Who::First, 5),          // 722
    Tp(Who::FrontRow, 2),       // 723
    Tp(Who::FrontRow, 3),       // 724
    Tp(Who::Formation, 1),      // 725
    Tp(Who::Formation, 2),      // 726
    Counter(4),
    Counter(8),
    Counter(4),
    Counter(3),
    Counter(8),
    Counter(10),
    Counter(8), // 727..733
    Counter(10),
    Counter(8),
    Counter(10),
    Counter(8),
    Counter(10),
    Counter(8),
    Counter(10), // 734..740
    Counter(300),
    Counter(400),
    Counter(500),
    Counter(600), // 741..744
    Counter(20),
    Counter(5),
    Counter(30),
    Counter(5),
    Counter(20),
    Counter(5),
    Counter(30), // 745..751
    Counter(5),
    Counter(20),
    Counter(5),
    Counter(30),
    Counter(5),
    Counter(20), // 752..757
    Counter(24),
    Counter(15),
    Counter(30),
    Counter(2),
    Counter(5),
    Counter(15), // 758..763
    Counter(20),
    Counter(20),
    Counter(15),
    Counter(30),
    Counter(24), // 764..768
    Counter(10),
    Counter(11),
    Counter(12),
    Counter(13), // 769..772
    Counter(10),
    Counter(10),
    Counter(20),
    Counter(20),
    Counter(20),
    Counter(20),
    Counter(10), // 773..779
    Counter(10), // 780
}};

void ApplyToMember(CParty& party, int id, const Row& row) {
    switch (row.shape) {
    case Shape::Mp:
        party.RestoreMp(id, row.amount);
        break;
    case Shape::Tp:
        party.RestoreTp(id, row.amount);
        break;
    // The TP cost goes first, as a negative restore. Rest(Who::First, 2, 5) on a member with
    // mpRegen 6 takes 2 TP and gives 5 x 6 = 30 MP. An id without a character gets no MP, and the
    // product saturates instead of overflowing.
    case Shape::Rest: {
        party.RestoreTp(id, -row.amount);
        const CCharacter* c = party.Character(id);
        if (c) party.RestoreMp(id, SaturateInt(MulSaturate64(row.factor, c->mpRegen)));
        break;
    }
    case Shape::Counter:
        break;
    }
}

// Resolves the row's target to member ids. Id 0 means nobody, so an empty front or an empty
// formation slot is skipped and the others still get the effect.
void ApplyToMembers(CParty& party, const Row& row) {
    if (row.who == Who::First) {
        const int id = party.GetFirstFrontMember();
        if (id != 0) ApplyToMember(party, id, row);
        return;
    }
    const int slots = row.who == Who::FrontRow ? kFrontSlots : kFormationSlots;
    for (int slot = 0; slot < slots; ++slot)
        if (party.formation[slot] != 0) ApplyToMember(party, party.formation[slot], row);
}

} // namespace provision_effects

// Applies the effect only: the caller has already spent the slot's use, so calling this twice for
// one use doubles the effect. Ids outside the provision range are ignored, which also keeps the
// table index valid.
void CMenu::UseProvision(int itemId) {
    using namespace provision_effects;
    if (itemId < ITEM_PROVISION_FIRST || itemId > ITEM_PROVISION_LAST) return;
    // Id 709 gives index 8, the first Rest row.
    const Row& row = kRows[static_cast<size_t>(itemId - ITEM_PROVISION_FIRST)];
    if (row.shape == Shape::Counter) {
        // A running counter is extended, not restarted.
        if (dungeon) {
            // This array is indexed from 700, not from the first provision, so 703 uses entry 3
            // while its row is kRows[2]. With 3 left on that counter, eating 703 makes it 9.
            int& counter = dungeon->provisionEffects[itemId - 700];
            counter = AddSaturate(counter, row.amount);
        }
        return;
    }
    if (party) ApplyToMembers(*party, row);
}
