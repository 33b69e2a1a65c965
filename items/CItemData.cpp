// The item tables, the item files and the inventory operations: adding, crafting, grading up, upgrading, prices.
#include "items/CItemData.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Files.h"
#include "system/io/Path.h"
#include "system/io/Scanner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

int itemCount[ITEM_ID_COUNT];
int itemSeen[ITEM_ID_COUNT];
int itemValue[ITEM_ID_COUNT];
int itemOfferable[ITEM_ID_COUNT];
int mainEquipRecipe[1001][5];
int spItemEffect[121];
int spItemSlots[121][10];
int subEquipFilter[141][15];
int subEquipStats[141][27];
int subEquipRegen[141][2];
int subEquipLevelPercent[141];
int subEquipEffects[141][3];
int subEquipRecipe[141][5];
int subEquipUpgradeMaterial[141];
int subEquipLevel[141];
int provisionRecipe[81][5];
int upgradeMultiplier[11];

int ProvisionSlotsOpen(int capacity) {
    constexpr int kSlotItem = 819, kBaseSlots = 3;
    return static_cast<int>(std::min<int64_t>(capacity, int64_t{kBaseSlots} + std::max(itemCount[kSlotItem], 0)));
}

bool CountCanGrow(int id) {
    return id >= 0 && id < ITEM_ID_COUNT && itemCount[id] < INT_MAX;
}

namespace {

// Names and descriptions are cut at this many characters; the special-effect names at 9,999 (the line buffer).
constexpr size_t kTextLimit = 999;
constexpr int kEffectLineBuffer = 10000;
constexpr int kEffectTypes = 200;

constexpr const char* kFileNames[CItemData::FILE_COUNT] = {
    "MainEquip.tsv", "MainSPItem.tsv",  "SubEquip.tsv",      "MaterialItem.tsv",
    "RestItem.tsv",  "SpecialItem.tsv", "SpecialEffect.csv",
};
// The files framed by a closing tab take their first character as part of the first name: no mark to skip.
constexpr io::TableMark kFileMarks[CItemData::FILE_COUNT] = {
    io::TableMark::Required, io::TableMark::Required, io::TableMark::Optional, io::TableMark::Optional,
    io::TableMark::Optional, io::TableMark::Optional, io::TableMark::Required,
};

struct IconSheet {
    const char* path;
    int cell;
};
constexpr IconSheet kIconSheets[6] = {
    {"Content/img1/etc/Item_ItemIcon048.png", 48},   {"Content/img1/etc/Item_ItemIcon048G.png", 48},
    {"Content/img1/etc/Item_ItemIcon048W.png", 48},  {"Content/img1/etc/Item_ItemIcon300.png", 300},
    {"Content/img1/etc/Item_ItemIcon300G.png", 300}, {"Content/img1/etc/Item_ItemIcon300W.png", 300},
};
static_assert(std::size(kIconSheets) * 5 == sizeof(CItemData::icons) / sizeof(CItemData::icons[0]));

constexpr int kUpgradeMultipliers[11] = {1, 1, 3, 2, 2, 4, 3, 3, 3, 5, 5};

// A record format: a text, `numbers` integers, then `tail`; each field after the first is led by a tab, which
// scans as "any white space".
std::string RecordFormat(int numbers, std::string_view tail) {
    std::string format = "%[^\t]";
    for (int i = 0; i < numbers; ++i)
        format += "\t%d";
    format += tail;
    return format;
}

// The destinations of one record's conversions, in the order the format names them.
class Record {
public:
    Record& Text(std::u16string& s) {
        args_.emplace_back(io::Into(s, kTextLimit));
        return *this;
    }
    Record& Ints(int* first, int count) {
        for (int i = 0; i < count; ++i)
            args_.emplace_back(first + i);
        return *this;
    }
    // False when a field before the end of the file did not read: the rest of that record is then read as the next
    // one. A file that ends inside a record is only short.
    bool Scan(io::WideScanner& in, const std::string& format) {
        return in.ScanArgs(format, args_.data(), args_.size()) == static_cast<int>(args_.size()) || in.AtEnd();
    }

private:
    std::vector<io::ScanArg<char16_t>> args_;
};

bool IsItemId(int id) {
    return id >= 0 && id < ITEM_ID_COUNT;
}
bool IsSubEquip(int id) {
    return id >= ITEM_SUB_EQUIP_FIRST && id <= ITEM_SUB_EQUIP_LAST;
}
bool IsProvision(int id) {
    return id >= ITEM_PROVISION_FIRST && id <= ITEM_PROVISION_LAST;
}

// Counts of ids outside the id space (a damaged recipe) read as never held and never seen.
int64_t CountOf(int id) {
    return IsItemId(id) ? itemCount[id] : 0;
}

// Recipe rules of a RecipeCode e: item e / 100, quantity e % 100.
bool Known(int code) {
    if (code == 0) return true;
    if (code < 1 || !IsItemId(code / 100)) return false;
    return itemSeen[code / 100] >= 1;
}

void Consume(int code, int multiplier) {
    if (code < 1) return;
    const int id = code / 100;
    if (!IsItemId(id)) return;
    const int64_t left = static_cast<int64_t>(itemCount[id]) - static_cast<int64_t>(code % 100) * multiplier;
    itemCount[id] = left < 0 ? 0 : SaturateInt(left);
}

// One entry of a cost: a recipe code and how many times its quantity is needed.
struct Need {
    int code = 0;
    int64_t multiplier = 1;
};

// Entries naming the same item are needed together: consumption takes each in turn from one count, so a material
// listed twice (an upgrade's extra material that is also in the recipe) must cover the sum, not each part alone.
bool AllInStock(const Need* needs, int count) {
    for (int i = 0; i < count; ++i) {
        if (needs[i].code < 1) continue;
        const int id = needs[i].code / 100;
        int64_t total = 0;
        for (int j = 0; j < count; ++j)
            if (needs[j].code >= 1 && needs[j].code / 100 == id)
                total += int64_t{needs[j].code % 100} * needs[j].multiplier;
        if (CountOf(id) < total) return false;
    }
    return true;
}

bool AllInStock(const int* recipe, int count, int multiplier) {
    Need needs[5];
    for (int i = 0; i < count && i < 5; ++i)
        needs[i] = {recipe[i], multiplier};
    return AllInStock(needs, std::min(count, 5));
}

int CraftState(const int* recipe, int count) {
    if (recipe[0] == 0) return CRAFT_NO_RECIPE;
    if (AllInStock(recipe, count, 1)) return CRAFT_READY;
    for (int i = 0; i < count; ++i)
        if (!Known(recipe[i])) return CRAFT_UNSEEN;
    return CRAFT_SHORT;
}

void MarkSeen(int id) {
    if (itemSeen[id] < 1) itemSeen[id] = 1;
}

void AddCount(int id, int count) {
    itemCount[id] = SaturateInt(static_cast<int64_t>(itemCount[id]) + count);
}

// Codes read from the files name an item (recipes) or an effect type (effects) that later index tables: a code
// outside its space is read as an empty entry.
void KeepRecipeCodes(int* codes, int count) {
    for (int i = 0; i < count; ++i)
        if (codes[i] < 0 || codes[i] >= ITEM_ID_COUNT * 100) codes[i] = 0;
}
void KeepEffectCodes(int* codes, int count) {
    for (int i = 0; i < count; ++i)
        if (codes[i] < 0 || codes[i] >= 201 * 1000) codes[i] = 0;
}

template <typename T, size_t N> void Clear(T (&table)[N]) {
    std::fill(std::begin(table), std::end(table), T{});
}
template <typename T, size_t N, size_t M> void Clear(T (&table)[N][M]) {
    for (auto& row : table)
        Clear(row);
}

} // namespace

CItemData::CItemData(CGameSystem* system_) : system(system_) {
    if (system) {
        for (int s = 0; s < 6; ++s)
            plat::LoadDivImage(kIconSheets[s].path, 5, 5, 1, kIconSheets[s].cell, kIconSheets[s].cell, &icons[5 * s]);
    }

    std::copy(std::begin(kUpgradeMultipliers), std::end(kUpgradeMultipliers), upgradeMultiplier);
    // Every table starts empty, so whatever a missing or short file does not give stays zero.
    Clear(itemCount);
    Clear(itemSeen);
    Clear(itemValue);
    Clear(itemOfferable);
    Clear(mainEquipRecipe);
    Clear(spItemEffect);
    Clear(spItemSlots);
    Clear(subEquipFilter);
    Clear(subEquipStats);
    Clear(subEquipRegen);
    Clear(subEquipLevelPercent);
    Clear(subEquipEffects);
    Clear(subEquipRecipe);
    Clear(subEquipUpgradeMaterial);
    Clear(subEquipLevel);
    Clear(provisionRecipe);
    text.Set(ITEM_TEXT_COUNT - 1, {});

    const int language = system ? system->language : LANG_JAPANESE;
    for (int file = 0; file < FILE_COUNT; ++file) {
        io::WideScanner in;
        const std::string path = io::TextPath(language, kFileNames[file]);
        if (io::OpenWide(path, in, kFileMarks[file]) && !LoadItemFile(file, in)) io::ReportDamaged(path, "damaged");
    }
    for (int id = ITEM_SPECIAL_FIRST; id <= ITEM_SPECIAL_LAST; ++id)
        itemSeen[id] = 1;
    for (int id = ITEM_SUB_EQUIP_FIRST; id <= ITEM_SUB_EQUIP_LAST; ++id)
        SetUpgradeMaterial(id);
}

int CItemData::CategoryOf(int id) {
    if (id < 1 || id > 1200) return -1;
    if (id <= 500) return ITEM_CATEGORY_SUB_EQUIP;
    if (id <= 700) return ITEM_CATEGORY_MATERIAL;
    if (id <= 800) return ITEM_CATEGORY_PROVISION;
    if (id <= 1000) return ITEM_CATEGORY_SPECIAL;
    return ITEM_CATEGORY_SP;
}

// ---- Item files

bool CItemData::LoadItemFile(int file, io::WideScanner& in) {
    bool whole = true;
    switch (file) {
    case FILE_MAIN_EQUIP:
        for (int row = 1; row <= 1000; ++row)
            whole = ReadMainEquipRow(in, row) && whole;
        break;
    case FILE_MAIN_SP_ITEM:
        for (int n = 1; n <= ITEM_SP_LAST - 1000; ++n)
            whole = ReadMainSPItemRow(in, n) && whole;
        break;
    case FILE_SUB_EQUIP:
        for (int id = ITEM_SUB_EQUIP_FIRST; id <= ITEM_SUB_EQUIP_LAST; ++id)
            whole = ReadSubEquipRow(in, id) && whole;
        break;
    case FILE_MATERIAL_ITEM:
        for (int id = ITEM_MATERIAL_FIRST; id <= ITEM_MATERIAL_LAST; ++id)
            whole = ReadMaterialItemRow(in, id) && whole;
        break;
    case FILE_REST_ITEM:
        for (int id = ITEM_PROVISION_FIRST; id <= ITEM_PROVISION_LAST; ++id)
            whole = ReadRestItemRow(in, id) && whole;
        break;
    case FILE_SPECIAL_ITEM:
        for (int id = ITEM_SPECIAL_FIRST; id <= ITEM_SPECIAL_LAST; ++id) {
            whole = ReadSpecialItemRow(in, id) && whole;
            itemSeen[id] = 1;
        }
        break;
    case FILE_SPECIAL_EFFECT: {
        in.Skip(1); // byte-order mark
        std::vector<std::u16string> lines = io::ReadLineTableFrom(in, 0, kEffectTypes, kEffectLineBuffer);
        for (size_t t = 0; t < lines.size(); ++t)
            text.Set(ITEM_TEXT_EFFECT_NAME + 1 + static_cast<int>(t), std::move(lines[t]));
        break;
    }
    default:
        break;
    }
    return whole;
}

// The two files framed by line ends: a byte-order mark before the first record, CR LF before every later one.
bool CItemData::ReadMainEquipRow(io::WideScanner& in, int row) {
    static const std::string kFormat = RecordFormat(5, "");
    in.Skip(row == 1 ? 1 : 2);
    std::u16string name;
    const bool whole = Record().Text(name).Ints(mainEquipRecipe[row], 5).Scan(in, kFormat);
    KeepRecipeCodes(mainEquipRecipe[row], 5);
    if (!name.empty()) text.Set(ITEM_TEXT_MAIN_EQUIP + row, std::move(name));
    return whole;
}

bool CItemData::ReadMainSPItemRow(io::WideScanner& in, int n) {
    static const std::string kFormat = RecordFormat(13, "");
    in.Skip(n == 1 ? 1 : 2);
    const int id = 1000 + n;
    std::u16string name;
    const bool whole = Record()
                           .Text(name)
                           .Ints(&spItemEffect[n], 1)
                           .Ints(&itemValue[id], 1)
                           .Ints(&itemOfferable[id], 1)
                           .Ints(spItemSlots[n], 10)
                           .Scan(in, kFormat);
    KeepEffectCodes(&spItemEffect[n], 1);
    if (!name.empty()) text.Set(id, std::move(name));
    return whole;
}

// The other four files end every record with a tab, and their closing white space runs up to the next record.
bool CItemData::ReadSubEquipRow(io::WideScanner& in, int id) {
    static const std::string kFormat = RecordFormat(55, "\t%[^\t]\t");
    std::u16string name, description;
    const bool whole = Record()
                           .Text(name)
                           .Ints(subEquipFilter[id], 15)
                           .Ints(subEquipStats[id], 27)
                           .Ints(subEquipRegen[id], 2)
                           .Ints(&subEquipLevelPercent[id], 1)
                           .Ints(&itemValue[id], 1)
                           .Ints(&itemOfferable[id], 1)
                           .Ints(subEquipRecipe[id], 4)
                           .Ints(subEquipEffects[id], 3)
                           .Ints(&subEquipUpgradeMaterial[id], 1)
                           .Text(description)
                           .Scan(in, kFormat);
    KeepRecipeCodes(subEquipRecipe[id], 4);
    KeepEffectCodes(subEquipEffects[id], 3);
    // The material becomes part of a recipe code (id x 100 + quantity): keep it inside the id space.
    if (!IsItemId(subEquipUpgradeMaterial[id])) subEquipUpgradeMaterial[id] = 0;
    if (!name.empty()) text.Set(id, std::move(name));
    if (!description.empty()) text.Set(ITEM_TEXT_DESCRIPTION + id, std::move(description));
    return whole;
}

bool CItemData::ReadMaterialItemRow(io::WideScanner& in, int id) {
    static const std::string kFormat = RecordFormat(2, "\t%[^\t]\t");
    std::u16string name, description;
    const bool whole =
        Record().Text(name).Ints(&itemValue[id], 1).Ints(&itemOfferable[id], 1).Text(description).Scan(in, kFormat);
    if (!name.empty()) text.Set(id, std::move(name));
    if (!description.empty()) text.Set(ITEM_TEXT_DESCRIPTION + id, std::move(description));
    return whole;
}

bool CItemData::ReadRestItemRow(io::WideScanner& in, int id) {
    static const std::string kFormat = RecordFormat(7, "\t%[^\t]\t");
    std::u16string name, description;
    const bool whole = Record()
                           .Text(name)
                           .Ints(&itemValue[id], 1)
                           .Ints(&itemOfferable[id], 1)
                           .Ints(provisionRecipe[id - 700], 5)
                           .Text(description)
                           .Scan(in, kFormat);
    KeepRecipeCodes(provisionRecipe[id - 700], 5);
    if (!name.empty()) text.Set(id, std::move(name));
    if (!description.empty()) text.Set(ITEM_TEXT_DESCRIPTION + id, std::move(description));
    return whole;
}

bool CItemData::ReadSpecialItemRow(io::WideScanner& in, int id) {
    static const std::string kFormat = RecordFormat(0, "\t%[^\t]\t");
    std::u16string name, description;
    const bool whole = Record().Text(name).Text(description).Scan(in, kFormat);
    if (!name.empty()) text.Set(id, std::move(name));
    if (!description.empty()) text.Set(ITEM_TEXT_DESCRIPTION + id, std::move(description));
    return whole;
}

// ---- Inventory, crafting and upgrades

void CItemData::AddItem(int id, int count) {
    if (id == 0) {
        if (party) {
            party->money = AddSaturate64(party->money, count);
        }
        return;
    }
    if (id < 1 || id >= ITEM_ID_COUNT) return;
    if (itemSeen[id] == 0) itemSeen[id] = 1;
    AddCount(id, count);
}

void CItemData::CraftProvision(int id) {
    if (!IsProvision(id)) return;
    for (int code : provisionRecipe[id - 700])
        Consume(code, 1);
    MarkSeen(id);
    AddCount(id, 1);
}

void CItemData::CraftSubEquip(int id) {
    if (!IsSubEquip(id)) return;
    for (int i = 0; i < 4; ++i)
        Consume(subEquipRecipe[id][i], 1);
    MarkSeen(id);
    AddCount(id, 1);
    if (party && party->subEquipCrafted < INT_MAX) ++party->subEquipCrafted;
}

void CItemData::GradeUpMainWeapon(int character) {
    if (!party || character < 0 || character >= CHARACTER_COUNT || party->joined[character] == 0) return;
    CCharacter* record = party->Character(character);
    if (!record) return;
    const int grade = record->weaponGrade;
    if (grade < 0 || grade >= WEAPON_MAX_GRADE) return;
    for (int code : mainEquipRecipe[character * 10 + grade + 1])
        Consume(code, 1);
    record->weaponGrade = std::min(grade + 1, WEAPON_MAX_GRADE);
}

void CItemData::UpgradeSubEquip(int id, int byDuplicates) {
    if (!IsSubEquip(id)) return;
    const int level = subEquipLevel[id];
    if (level < 0 || level >= SUB_EQUIP_MAX_LEVEL) return;
    int* recipe = subEquipRecipe[id];
    if (byDuplicates == 0) {
        for (int i = 0; i < 4; ++i)
            Consume(recipe[i], upgradeMultiplier[level]);
    } else {
        itemCount[id] = SaturateInt(std::max<int64_t>(0, static_cast<int64_t>(itemCount[id]) - (level + 1)));
    }
    Consume(recipe[4], 1);
    subEquipLevel[id] = std::min(level + 1, SUB_EQUIP_MAX_LEVEL);
    SetUpgradeMaterial(id);
    // The level belongs to the item id, so every equipped copy changes at once.
    if (!party) return;
    for (int c = 1; c < CHARACTER_COUNT; ++c) {
        if (party->joined[c] < 1) continue;
        if (CCharacter* record = party->Character(c)) record->RecalcStats(1, 0, 0, 0, 0);
    }
}

void CItemData::SetUpgradeMaterial(int id) {
    if (!IsSubEquip(id)) return;
    // The extra material stands right before the levels that unlock an effect (3, 6, 10).
    const int level = subEquipLevel[id];
    const int quantity = level == 2 ? 1 : level == 5 ? 2 : level == 9 ? 3 : 0;
    subEquipRecipe[id][4] = quantity != 0 ? subEquipUpgradeMaterial[id] * 100 + quantity : 0;
}

int CItemData::CanGradeUpMainWeapon(int character, int grade) const {
    if (!party || character < 1 || character >= CHARACTER_COUNT || party->joined[character] == 0) return 0;
    if (grade < 1 || grade > WEAPON_MAX_GRADE) return 0;
    return AllInStock(mainEquipRecipe[character * 10 + grade], 5, 1) ? 1 : 0;
}

int CItemData::GetProvisionCraftState(int id) const {
    if (!IsProvision(id)) return CRAFT_NO_RECIPE;
    return CraftState(provisionRecipe[id - 700], 5);
}

int CItemData::GetSubEquipCraftState(int id) const {
    if (!IsSubEquip(id)) return CRAFT_NO_RECIPE;
    return CraftState(subEquipRecipe[id], 4);
}

int CItemData::GetSubEquipUpgradeState(int id) const {
    if (!IsSubEquip(id)) return 0;
    const int level = subEquipLevel[id];
    if (level < 0 || level >= SUB_EQUIP_MAX_LEVEL) return 0;
    const int* recipe = subEquipRecipe[id];
    int state = 0;
    const int m = upgradeMultiplier[level];
    const Need materials[5] = {{recipe[0], m}, {recipe[1], m}, {recipe[2], m}, {recipe[3], m}, {recipe[4], 1}};
    if (AllInStock(materials, 5)) state += UPGRADE_BY_MATERIALS;
    // The item's own copies count as one more entry, in case the extra material is the item itself. A damaged
    // extra material (below 0) closes this route, though the materials route reads it as empty.
    const Need duplicates[2] = {{id * 100 + level + 1, 1}, {recipe[4], 1}};
    if (recipe[4] >= 0 && AllInStock(duplicates, 2)) state += UPGRADE_BY_DUPLICATES;
    return state;
}

int CItemData::GetPrice(int id) const {
    // A negative value (damaged file) prices like 0 instead of taking the root of a negative number.
    const int value = IsItemId(id) ? std::max(itemValue[id], 0) : 0;
    const int p = static_cast<int>(std::sqrt(static_cast<double>(value)) * 100.0) + 200;
    return p - p % 10;
}

int CItemData::GetPriceLimit() const {
    return SaturateInt(static_cast<int64_t>(itemCount[ITEM_ORDER_CREDIT]) * 1000);
}
