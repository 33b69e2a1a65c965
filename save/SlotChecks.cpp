// The check of a whole slot image before any of it reaches the game: every field, in the order the files lay them
// out, against what a game can write. Files of the right size may still hold anything (a disk fault, a hand edit);
// such a slot is refused whole rather than loaded field by field.
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "save/SlotFiles.h"
#include "save/SlotRanges.h"
#include "town/CTown.h"

#include <cstdint>
#include <vector>

namespace slot_checks {

using namespace slot_ranges;

// Reads the big-endian fields of one file in order and notes whether each was in its range. The image's files were
// checked for their length, so the fields read are all there.
class Fields {
public:
    explicit Fields(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    uint64_t Raw(int width) {
        uint64_t v = 0;
        for (int i = 0; i < width; ++i)
            v = (v << 8) | (pos_ < bytes_.size() ? bytes_[pos_++] : 0u);
        return v;
    }
    // A field of `width` bytes in lo..hi (both non-negative); its value, or lo when it is not.
    int64_t Take(int width, int64_t lo, int64_t hi) {
        const uint64_t v = Raw(width);
        if (v < static_cast<uint64_t>(lo) || v > static_cast<uint64_t>(hi)) {
            sound_ = false;
            return lo;
        }
        return static_cast<int64_t>(v);
    }
    int Int(int64_t lo = 0, int64_t hi = kIntMax) { return static_cast<int>(Take(4, lo, hi)); }
    int64_t Int64(int64_t hi = kInt64Max) { return Take(8, 0, hi); }
    void Ints(int count, int64_t lo = 0, int64_t hi = kIntMax) {
        for (int i = 0; i < count; ++i)
            Int(lo, hi);
    }
    // 0 or a value in lo..hi.
    void EmptyOr(int count, int64_t lo, int64_t hi) {
        for (int i = 0; i < count; ++i) {
            const uint64_t v = Raw(4);
            if (v != 0 && (v < static_cast<uint64_t>(lo) || v > static_cast<uint64_t>(hi))) sound_ = false;
        }
    }
    void Fail() { sound_ = false; }
    bool Sound() const { return sound_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t pos_ = 0;
    bool sound_ = true;
};

// A formation or preset: empty places or playable characters, none twice. The front row may be empty: a town scene
// takes its leavers out of their places, however few stay in front, and the game saves the formation as it is.
void CheckLineup(Fields& in) {
    int ids[kFormationSlots] = {};
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        ids[slot] = in.Int(0, PLAYABLE_CHARACTER_COUNT);
        if (ids[slot] == 0) continue;
        for (int other = 0; other < slot; ++other)
            if (ids[other] == ids[slot]) in.Fail();
    }
}

// The header's fields before the formation: what the slot lists show as numbers.
void CheckHeaderSummary(Fields& in) {
    in.Take(1, 1, 1); // used
    in.Int64();       // play time
    in.Int(0, kMaxLevel);
    in.Int(0, PLAYABLE_CHARACTER_COUNT);
    in.Int64(MAX_PARTY_TOTAL);
    in.Int(); // battles won
    in.Int(0, kLastAchievement);
}

bool HeaderSound(const std::vector<uint8_t>& bytes) {
    Fields in(bytes);
    CheckHeaderSummary(in);
    in.Ints(kFormationSlots, 0, PLAYABLE_CHARACTER_COUNT);
    return in.Sound();
}

bool PartySound(const std::vector<uint8_t>& bytes) {
    Fields in(bytes);
    // Only the playable characters ever join.
    for (int id = 0; id < CHARACTER_COUNT; ++id)
        in.Int(0, id >= 1 && id <= PLAYABLE_CHARACTER_COUNT ? 1 : 0);
    CheckLineup(in);
    in.Int64(); // play time
    in.Int64(); // total exp
    in.Int64(MAX_PARTY_TOTAL);
    in.Int64(MAX_PARTY_TOTAL);
    in.Ints(5); // battles won, steps, game overs, crafted, spare
    in.Int64(); // sales
    in.Ints(2); // chests opened, sealed chests
    in.Ints(400);
    in.Ints(3 * 40, 0, 1); // kill-collection milestones claimed
    in.Ints(40, 0, 1);     // achievement milestones claimed
    in.Ints(400, 0, kMaxQuestState);
    in.Int();   // money overflow
    in.Ints(2); // spare
    in.Int(0, 0);
    in.Ints(kLastAchievement, 0, kMaxAchievementState);
    in.Ints(100, 0, kLastChestCode);
    for (int preset = 0; preset < 5; ++preset)
        CheckLineup(in);
    for (int preset = 0; preset < 5; ++preset)
        for (int id = 0; id < CHARACTER_COUNT; ++id) {
            in.Int(0, WEAPON_MAX_GRADE);
            in.Ints(3, 0, ITEM_SUB_EQUIP_LAST);
            in.Ints(3);
        }
    for (int order = 0; order < 3; ++order) {
        in.Int(0, ITEM_ID_COUNT - 1);
        in.Ints(2); // work left, spare
    }
    for (int offer = 0; offer < DEALER_OFFER_COUNT; ++offer) {
        in.Int(0, ITEM_ID_COUNT - 1);
        in.Int(); // price percent
    }
    in.EmptyOr(20, kFirstProvisionSlot, kLastProvisionSlot);
    in.Ints(40);  // spare
    in.Ints(200); // spare
    in.EmptyOr(10, kFirstExtraSpell, kLastExtraSpell);
    in.Ints(2); // spare, escapes
    // The format number: any but 110 loads as the current format.
    in.Int();
    in.Int(); // purchases
    in.Ints(20, 0, 1);
    return in.Sound();
}

bool TableSound(int file, const std::vector<uint8_t>& bytes) {
    using namespace save_files;
    Fields in(bytes);
    switch (file) {
    case FILE_PARTY:
        return PartySound(bytes);
    case FILE_KILL_COUNTS:
        in.Ints(10000);
        break;
    case FILE_ITEM_SEEN:
        // One byte per item: whatever it holds is a seen flag.
        break;
    case FILE_ITEM_COUNTS:
        in.Ints(ITEM_ID_COUNT);
        break;
    case FILE_EVENT_FLAGS:
        in.Ints(CEventManager::FLAG_COUNT);
        break;
    case FILE_SUB_LEVELS:
        in.Ints(ITEM_SUB_EQUIP_LAST + 1, 0, SUB_EQUIP_MAX_LEVEL);
        break;
    default:
        return false;
    }
    return in.Sound();
}

} // namespace slot_checks

namespace save_files {

bool HeaderSummarySound(const std::vector<uint8_t>& bytes) {
    slot_checks::Fields in(bytes);
    slot_checks::CheckHeaderSummary(in);
    return in.Sound();
}

bool CharacterFileSound(const std::vector<uint8_t>& bytes) {
    using namespace slot_checks;
    Fields in(bytes);
    in.Int(1, kMaxLevel);
    in.Int(1, kMaxLevel); // rewarded level
    in.Int64();           // exp
    in.Ints(6);           // boosts
    in.Ints(8);           // spare
    int growthTotal = 0;
    for (int g = 0; g < 6; ++g) {
        const int percent = in.Int(0, kGrowthTotal);
        if (percent % kGrowthStep != 0) in.Fail();
        growthTotal += percent;
    }
    if (growthTotal > kGrowthTotal) in.Fail();
    in.Ints(10, 0, kMaxItemUses);
    in.Int(0, kMaxItemUses);
    in.Ints(2 * TREE_ROWS * TREE_COLUMNS, 0, 1);
    // Tree-M gifts are taken whatever the balance, so any 32-bit balance is one the game saves.
    in.Raw(4);
    // A node costs what the skill table says, unchecked: a negative cost gives points when learned and takes them
    // back whatever the balance when unlearned, so the tree-T balance may be any 32-bit value too.
    in.Raw(4);
    in.Int(); // bond
    in.Int(0, WEAPON_MAX_GRADE);
    in.Ints(3, 0, ITEM_SUB_EQUIP_LAST);
    in.Ints(3); // spare
    in.Ints(10, 0, kLastEffectCode);
    return in.Sound();
}

bool SlotImageSound(const SlotImage& image) {
    using namespace slot_checks;
    if (!HeaderSound(image.header)) return false;
    for (int file = 0; file < kTableFiles; ++file)
        if (!TableSound(file, image.tables[file])) return false;
    for (const std::vector<uint8_t>& character : image.characters)
        if (!CharacterFileSound(character)) return false;
    // The automap copies are opaque cells: any byte is copied as it stands.
    return true;
}

} // namespace save_files
