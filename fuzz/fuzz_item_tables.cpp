// The item-file readers on arbitrary bytes: the first byte chooses the file, the rest is its UTF-16LE content.
// Every table must stay inside its ranges, and the operations that index by table values must stay in bounds.
#include "items/CItemData.h"
#include "system/io/Scanner.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // No game-system object: no icons, Japanese paths (absent here), so only the scanner feeds the tables.
    static CItemData* items = new CItemData(nullptr);
    io::WideScanner in(io::DecodeUtf16le(std::vector<uint8_t>(data + 1, data + size)));
    items->LoadItemFile(data[0] % CItemData::FILE_COUNT, in);

    auto recipeOk = [](const int* codes, int count) {
        for (int i = 0; i < count; ++i)
            if (codes[i] < 0 || codes[i] / 100 >= ITEM_ID_COUNT) return false;
        return true;
    };
    auto effectOk = [](int code) { return code >= 0 && code / 1000 <= 200; };
    for (int row = 1; row <= 1000; ++row)
        if (!recipeOk(mainEquipRecipe[row], 5)) std::abort();
    for (int k = 1; k <= 80; ++k)
        if (!recipeOk(provisionRecipe[k], 5)) std::abort();
    for (int n = 1; n <= 120; ++n)
        if (!effectOk(spItemEffect[n])) std::abort();
    for (int id = ITEM_SUB_EQUIP_FIRST; id <= ITEM_SUB_EQUIP_LAST; ++id) {
        if (subEquipUpgradeMaterial[id] < 0 || subEquipUpgradeMaterial[id] >= ITEM_ID_COUNT) std::abort();
        if (!recipeOk(subEquipRecipe[id], 4)) std::abort();
        for (int k = 0; k < 3; ++k)
            if (!effectOk(subEquipEffects[id][k])) std::abort();
        subEquipLevel[id] = static_cast<int>(data[id % size]) % 12 - 1; // levels from a damaged save too
        items->SetUpgradeMaterial(id);
        items->MakeScaledSubEquipRow(id, subEquipLevel[id]);
        (void)items->GetSubEquipCraftState(id);
        (void)items->GetSubEquipUpgradeState(id);
        items->UpgradeSubEquip(id, id & 1);
        items->CraftSubEquip(id);
    }
    for (int id = ITEM_PROVISION_FIRST; id <= ITEM_PROVISION_LAST; ++id) {
        (void)items->GetProvisionCraftState(id);
        items->CraftProvision(id);
    }
    for (int id = -1; id <= ITEM_ID_COUNT; ++id)
        (void)items->GetPrice(id);
    for (int t = 0; t < ITEM_TEXT_COUNT; ++t) {
        const size_t limit = t > ITEM_TEXT_EFFECT_NAME ? 9999u : 999u;
        if (items->text[t].size() > limit) std::abort();
    }
    return 0;
}
