// Read-only questions about the party: roster, formation, special effects, kills, average level, display constants.
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kFormationSlots = 12;
// The front row is the first four of the twelve formation slots, so slots 0 to 3 count as front.
constexpr int kFrontSlots = 4;
constexpr int kSpecialEffectCount = 201;

// Counts the entries with at least one kill, not the kills themselves. Both bounds are inclusive,
// hence the + 1 on the end pointer, and last must stay below 10000.
int CountKilled(const int (&killCounts)[10000], int first, int last) {
    return static_cast<int>(
        std::count_if(killCounts + first, killCounts + last + 1, [](int kills) { return kills >= 1; }));
}

struct PortraitOffset {
    int id, offset;
};
constexpr PortraitOffset kPortraitOffsets[] = {
    {3, 140},   {4, -102}, {5, -140}, {6, 80},   {7, -172}, {8, 96},   {10, -18}, {11, 72},  {12, 32},
    {13, -114}, {14, 60},  {16, -88}, {17, 100}, {18, -88}, {19, -36}, {21, 88},  {27, -60}, {32, 108},
    {33, -64},  {37, 110}, {43, 64},  {45, -27}, {46, -28}, {47, -90}, {48, 128},
};

} // namespace

int CParty::GetHighestJoinedId() const {
    for (int id = PLAYABLE_CHARACTER_COUNT; id >= 1; --id)
        if (joined[id] >= 1) return id;
    return 0;
}

int CParty::CountJoined() const {
    // Index 0 is skipped because id 0 stands for nobody. The range runs to the end of the
    // character ids, while GetAverageLevel stops at the playable ones.
    return static_cast<int>(std::count_if(joined + 1, joined + CHARACTER_COUNT, [](int j) { return j >= 1; }));
}

int CParty::GetAverageLevel() const {
    // Joined playable characters are counted whether or not they stand in the formation. With
    // levels 10, 20 and 30 in formation and five joined, the result is 60 / 5 = 12.
    const int n = static_cast<int>(
        std::count_if(joined + 1, joined + PLAYABLE_CHARACTER_COUNT + 1, [](int j) { return j >= 1; }));
    int64_t sum = 0;
    for (const int member : formation) {
        if (member == 0) continue;
        if (const CCharacter* c = Character(member)) sum += c->level;
    }
    // The formation's sum over the number of joined characters, at most 12.
    const int64_t average = n == 0 ? 0 : sum / std::min(n, kFormationSlots);
    // An empty party, or a sum smaller than the divisor, reports level 1 instead of 0.
    if (average == 0) return 1;
    return SaturateInt(average);
}

// Passing 0 finds the first empty slot, since empty slots hold 0.
int CParty::FindFormationSlot(int id) const {
    for (int slot = 0; slot < kFormationSlots; ++slot)
        if (formation[slot] == id) return slot;
    return -1;
}

int CParty::GetFirstFrontMember() const {
    for (int slot = 0; slot < kFrontSlots; ++slot)
        if (formation[slot] != 0) return formation[slot];
    return 0;
}

// Returns a slot index, not a character id. Slot 0 is a valid answer, so -1 means that nobody is
// out of TP.
int CParty::FindExhaustedMember() const {
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        if (formation[slot] == 0) continue;
        const CCharacter* c = Character(formation[slot]);
        if (c && c->tp < 1) return slot;
    }
    return -1;
}

int CParty::FormationHasSkill(int skillId) const {
    for (const int member : formation) {
        if (member < 1) continue;
        const CCharacter* c = Character(member);
        if (c && c->HasSkill(skillId) > 0) return 1;
    }
    return 0;
}

int CParty::GetSpecialEffect(int id, int type) const {
    // An empty slot's id 0 ends here with 0, which lets SumFormationEffect pass formation entries
    // unchecked.
    if (id < 1 || id > PLAYABLE_CHARACTER_COUNT || type < 0 || type >= kSpecialEffectCount) return 0;
    const CCharacter* c = Character(id);
    return c ? c->specialEffects[type] : 0;
}

// Values of 0 or less are ignored in both modes. Effects of 5, -3 and 8 give 13 as a sum, or 8
// when wantMax is nonzero.
int CParty::SumFormationEffect(int type, int wantMax) const {
    int64_t sum = 0;
    int best = 0;
    for (const int member : formation) {
        const int value = GetSpecialEffect(member, type);
        if (value <= 0) continue;
        sum += value;
        best = std::max(best, value);
    }
    if (wantMax != 0) return best;
    return SaturateInt(sum);
}

// A result of 0 can mean an absent character as well as a lowest boost of 0.
int CParty::GetLowestBoost(int id) const {
    if (id < 0 || id >= CHARACTER_COUNT || joined[id] < 1) return 0;
    const CCharacter* c = Character(id);
    if (!c) return 0;
    return *std::min_element(std::begin(c->boosts), std::end(c->boosts));
}

// Only checks the stock and takes nothing from it. A cost entry packs item id x 100 + count: 1403
// asks for three of item 14. Entries of 0 are unused, so a character without costs passes.
int CParty::CanPayRecruitCost(int id) const {
    const CCharacter* c = Character(id);
    if (!c) return 0;
    for (const int code : c->recruitCost) {
        if (code == 0) continue;
        const int item = code / 100;
        // The range test must come before the itemCount lookup, which it keeps inside the table.
        if (item < 0 || item >= ITEM_ID_COUNT || itemCount[item] < code % 100) return 0;
    }
    return 1;
}

int CParty::CountKindsKilled() const {
    return CountKilled(killCounts, 0, 9949);
}
// Ids 0 to 100, 5000, 6000 and those from 7000 up belong to none of the three partial ranges, so
// their counts need not add up to CountKindsKilled.
int CParty::CountKindsKilledNormal() const {
    return CountKilled(killCounts, 101, 4999);
}
int CParty::CountKindsKilled5000() const {
    return CountKilled(killCounts, 5001, 5999);
}
int CParty::CountKindsKilled6000() const {
    return CountKilled(killCounts, 6001, 6999);
}

// Ids 709 to 726 lie between the two accepted ranges and yield 0.
int CParty::IsAutoUsableProvision(int itemId) {
    return (itemId >= 703 && itemId <= 708) || (itemId >= 727 && itemId <= 800) ? 1 : 0;
}

// On -1 the caller's colour is left untouched.
int CParty::GetCharacterColor(AttributeColor& out, int id) const {
    if (id < 1 || id > PLAYABLE_CHARACTER_COUNT) return -1;
    const CCharacter* c = Character(id);
    if (!c) return -1;
    out.red = c->color[0];
    out.green = c->color[1];
    out.blue = c->color[2];
    out.hue = c->color[3];
    return 0;
}

int CParty::GetPortraitOffsetX(int id) {
    for (const PortraitOffset& p : kPortraitOffsets)
        if (p.id == id) return p.offset;
    return 0;
}
