// The save-slot decoders on arbitrary bytes: the first byte chooses the file (header, party, the five tables, a
// character), the rest is its content, checked for length as the loader checks it. Every value that indexes a table
// must come out in range, and the recomputation and queries that use them must stay in bounds.
#include "app/World.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "save/SlotFiles.h"
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "town/CTown.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kFileKinds = 2 + save_files::kTableFiles;
constexpr int kCharacter = 5;

app::World* MakeWorld() {
    // Without a started platform every resource load fails harmlessly; only the fields matter here.
    auto* world = new app::World();
    world->BuildSystem();
    world->BuildObjects();
    world->party->CreateCharacters();
    return world;
}

bool IdOk(int id) {
    return id >= 0 && id <= PLAYABLE_CHARACTER_COUNT;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

void CheckParty(const CParty& p) {
    for (int id : p.formation)
        if (!IdOk(id)) std::abort();
    for (const auto& preset : p.formationPresets)
        for (int id : preset)
            if (!IdOk(id)) std::abort();
    for (const auto& preset : p.equipmentPresets)
        for (const auto& e : preset) {
            if (!InRange(e[0], 0, WEAPON_MAX_GRADE)) std::abort();
            for (int k = 1; k <= 3; ++k)
                if (!InRange(e[k], 0, ITEM_SUB_EQUIP_LAST)) std::abort();
        }
    for (int code : p.chests)
        if (!InRange(code, 0, CEventManager::FLAG_COUNT * 100 - 1)) std::abort();
    for (int slot : p.provisions)
        if (slot != 0 && !InRange(slot / 10, ITEM_PROVISION_FIRST, 800)) std::abort();
    for (int id : p.extraSpells)
        if (id != 0 && !InRange(id, 1301, 1400)) std::abort();
    for (const WorkshopOrder& o : workshopOrders)
        if (!InRange(o.itemId, 0, ITEM_ID_COUNT - 1)) std::abort();
    for (const DealerOffer& o : dealerOffers)
        if (!InRange(o.itemId, 0, ITEM_ID_COUNT - 1)) std::abort();
    for (int level : subEquipLevel)
        if (!InRange(level, 0, SUB_EQUIP_MAX_LEVEL)) std::abort();
    for (int seen : itemSeen)
        if (!InRange(seen, 0, 255)) std::abort();
}

void CheckCharacter(const CCharacter& c) {
    if (c.level < 1 || !InRange(c.weaponGrade, 0, WEAPON_MAX_GRADE)) std::abort();
    for (int id : c.subEquip)
        if (!InRange(id, 0, ITEM_SUB_EQUIP_LAST)) std::abort();
    for (int code : c.spSlots)
        if (!InRange(code, 0, 200999)) std::abort();
    for (int r = 0; r < TREE_ROWS; ++r)
        for (int col = 0; col < TREE_COLUMNS; ++col)
            if (!InRange(c.treeMLearned[r][col], 0, 1) || !InRange(c.treeTLearned[r][col], 0, 1)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static app::World* world = MakeWorld();
    if (size < 1) return 0;
    CGameSystem& system = *world->system;
    const int kind = data[0] % kFileKinds;
    io::BinaryReader in(std::vector<uint8_t>(data + 1, data + size));

    if (kind == 0) {
        const SaveSlotInfo info = save_files::DecodeHeader(in, world->party.get());
        for (int id : info.formation)
            if (!IdOk(id)) std::abort();
    } else if (kind <= save_files::kTableFiles) {
        const int file = kind - 1;
        if (in.Size() < save_files::TableFieldBytes(file)) return 0;
        save_files::DecodeTable(system, file, in);
        CheckParty(*world->party);
        (void)world->party->GetAverageLevel();
        (void)world->party->CountKindsKilled();
        world->party->SortChests();
    } else {
        if (in.Size() < save_files::kCharacterFieldBytes) return 0;
        CCharacter& c = *world->party->Character(kCharacter);
        save_files::DecodeCharacter(c, in);
        CheckCharacter(c);
        c.RecalcStats(1, 0, 0, 0, 0);
        world->party->GainLevels(kCharacter, 1);
    }
    return 0;
}
