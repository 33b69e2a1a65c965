// The item and equipment tables, the inventory, crafting and upgrades, equipment effects and the item panels.
#pragma once

#include "system/TextTable.h"

class CGameSystem;
class CParty;
class CTown;

namespace io {
template <typename Ch> class Scanner;
}

// Item id space (ItemCategory = the category of an id and the cell of its icon).
constexpr int ITEM_SUB_EQUIP_FIRST = 1;
constexpr int ITEM_SUB_EQUIP_LAST = 140;
constexpr int ITEM_MATERIAL_FIRST = 501;
constexpr int ITEM_MATERIAL_LAST = 580;
constexpr int ITEM_PROVISION_FIRST = 701;
constexpr int ITEM_PROVISION_LAST = 780;
constexpr int ITEM_SPECIAL_FIRST = 801;
constexpr int ITEM_SPECIAL_LAST = 860;
constexpr int ITEM_SP_FIRST = 1001;
constexpr int ITEM_SP_LAST = 1120;
constexpr int ITEM_ID_COUNT = 1201; // ids 0..1200

constexpr int ITEM_CATEGORY_SUB_EQUIP = 0;
constexpr int ITEM_CATEGORY_MATERIAL = 1;
constexpr int ITEM_CATEGORY_PROVISION = 2;
constexpr int ITEM_CATEGORY_SPECIAL = 3;
constexpr int ITEM_CATEGORY_SP = 4;

constexpr int ITEM_KEY = 801;
constexpr int ITEM_ORDER_CREDIT = 821;
constexpr int SUB_EQUIP_MAX_LEVEL = 10;
constexpr int WEAPON_MAX_GRADE = 5;

// Bits of GetSubEquipUpgradeState.
constexpr int UPGRADE_BY_MATERIALS = 1;
constexpr int UPGRADE_BY_DUPLICATES = 2;

// CraftState
constexpr int CRAFT_NO_RECIPE = -1;
constexpr int CRAFT_UNSEEN = 0;
constexpr int CRAFT_READY = 1;
constexpr int CRAFT_SHORT = 10;

// ItemLineMode of DrawItemLine: plain, dimmed when not held and seen (callers pass 1; 1..9 act alike), or always
// the item's own name.
constexpr int ITEM_LINE_PLAIN = 0;
constexpr int ITEM_LINE_DIM = 1;
constexpr int ITEM_LINE_REVEAL = 10;

// Layout of CItemData::text.
constexpr int ITEM_TEXT_DESCRIPTION = 1201; // + id
constexpr int ITEM_TEXT_MAIN_EQUIP = 2402;  // + MainEquipRow
constexpr int ITEM_TEXT_EFFECT_NAME = 3403; // + SpecialEffectType
constexpr int ITEM_TEXT_COUNT = 3604;

// The item tables: global, indexed by item id (or as named), program lifetime. itemCount, itemSeen and
// subEquipLevel are the saved inventory; the others are read from the item files at start-up.
extern int itemCount[ITEM_ID_COUNT];
extern int itemSeen[ITEM_ID_COUNT];
extern int itemValue[ITEM_ID_COUNT];
extern int itemOfferable[ITEM_ID_COUNT];
extern int mainEquipRecipe[1001][5]; // by MainEquipRow = character x 10 + grade
extern int spItemEffect[121];        // by SP item id - 1000
extern int spItemSlots[121][10];     // by SP item id - 1000, slot
extern int subEquipFilter[141][15];
extern int subEquipStats[141][27]; // row 0: scratch of MakeScaledSubEquipRow
extern int subEquipRegen[141][2];  // row 0: scratch
extern int subEquipLevelPercent[141];
extern int subEquipEffects[141][3];
extern int subEquipRecipe[141][5]; // entries 0..3 crafting, 4 the extra upgrade material of the level
extern int subEquipUpgradeMaterial[141];
extern int subEquipLevel[141];
extern int provisionRecipe[81][5]; // by provision id - 700
extern int upgradeMultiplier[11];

// The provision slots open: 3, and one more for each slot item (819) held, at most `capacity` however many are
// held (a saved count may be anything up to INT_MAX).
int ProvisionSlotsOpen(int capacity);

// Whether one more copy of item `id` can be added: a count at INT_MAX cannot grow, and a purchase or a craft that
// adds it would spend its money or materials for nothing.
bool CountCanGrow(int id);

class CItemData {
public:
    explicit CItemData(CGameSystem* system);
    CItemData(const CItemData&) = delete;
    CItemData& operator=(const CItemData&) = delete;

    // ItemCategory of an id, -1 outside 1..1200.
    static int CategoryOf(int id);

    // The item files in reading order (ItemFile).
    static constexpr int FILE_MAIN_EQUIP = 0;
    static constexpr int FILE_MAIN_SP_ITEM = 1;
    static constexpr int FILE_SUB_EQUIP = 2;
    static constexpr int FILE_MATERIAL_ITEM = 3;
    static constexpr int FILE_REST_ITEM = 4;
    static constexpr int FILE_SPECIAL_ITEM = 5;
    static constexpr int FILE_SPECIAL_EFFECT = 6;
    static constexpr int FILE_COUNT = 7;
    // Reads every record of one item file from an open scanner (positioned at the file's first character) into
    // the tables and texts, as construction does for that file. Other files are ignored. False when a record before
    // the end of the file did not read all its fields.
    bool LoadItemFile(int file, io::Scanner<char16_t>& in);

    // ---- Inventory, crafting and upgrades
    // Adds items, or money for id 0 (to the held money only). Ids outside 0..1200 are ignored.
    void AddItem(int id, int count);
    void CraftProvision(int id);
    void CraftSubEquip(int id);
    void GradeUpMainWeapon(int character);
    void UpgradeSubEquip(int id, int byDuplicates);
    void SetUpgradeMaterial(int id);
    int CanGradeUpMainWeapon(int character, int grade) const;
    int GetProvisionCraftState(int id) const;
    int GetSubEquipCraftState(int id) const;
    int GetSubEquipUpgradeState(int id) const;
    int GetPrice(int id) const;
    int GetPriceLimit() const;

    // ---- Equipment effects on characters (by character number; 0 is the preview copy)
    void MakeScaledSubEquipRow(int id, int level);
    void ApplySubEquip(int character, int id);
    void ApplyMainWeaponEffects(int character);
    void ApplySpecialEffect(int character, int type, int value);

    // ---- Item name and list lines
    int DrawItemLine(int x, int y, int id, int textR, int textG, int textB, int iconR, int iconG, int iconB, int alpha,
                     int mode);
    int DrawCatalogLine(int x, int y, int id, int textR, int textG, int textB, int iconR, int iconG, int iconB,
                        int alpha, int dim);
    int DrawItemName(int x, int y, int id, int r, int g, int b, int spare, int alpha, int dim);
    int DrawNumberedName(int x, int y, int id, int r, int g, int b, int spare, int alpha, int dim);

    // ---- Item information panel
    void DrawItemInfo(int y, int id, int r, int g, int b, int spare, int alpha);
    void DrawSubEquipStats(int x, int y, int id, int r, int g, int b, int spare, int alpha);
    void DrawSubEquipEffects(int x, int y, int id, int level, int r, int g, int b, int spare, int alpha);

    // ---- Main-weapon panel
    void DrawMainWeaponPanel(int y, int character, int grade, int r, int g, int b, int spare, int alpha);
    int DrawGradeTitle(int x, int y, int character, int grade, int r, int g, int b, int spare, int alpha);
    int DrawGradeName(int x, int y, int character, int grade, int r, int g, int b, int spare, int alpha);

    // ---- Recipe and craft boxes
    int MeasureGradeUpBox(int character, int grade);
    void DrawGradeUpBox(int x, int y, int character, int grade, int r, int g, int b, int spare, int alpha);
    void DrawProvisionRecipeBox(int y, int id, int r, int g, int b, int spare, int alpha);
    void DrawSubEquipCraftBox(int y, int id, int level, int r, int g, int b, int spare, int alpha);

    // ---- Upgrade and price boxes
    void DrawSubEquipUpgradeBox(int y, int id, int level, int r, int g, int b, int spare, int alpha,
                                int withDuplicates);
    void DrawDuplicateUpgradeBox(int x, int y, int id, int level, int r, int g, int b, int spare, int alpha);
    void DrawPriceBox(int y, int id, int level, int r, int g, int b, int spare, int alpha);

    // ---- Fields, in declaration order
    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    // Item texts: names at id, descriptions at 1201 + id, main-weapon rows at 2402 + row, effect names at 3403 + type.
    TextTable text;
    int icons[30] = {}; // sheet s, cell k at 5 s + k

private:
    bool ReadMainEquipRow(io::Scanner<char16_t>& in, int row);
    bool ReadMainSPItemRow(io::Scanner<char16_t>& in, int n);
    bool ReadSubEquipRow(io::Scanner<char16_t>& in, int id);
    bool ReadMaterialItemRow(io::Scanner<char16_t>& in, int id);
    bool ReadRestItemRow(io::Scanner<char16_t>& in, int id);
    bool ReadSpecialItemRow(io::Scanner<char16_t>& in, int id);
};
