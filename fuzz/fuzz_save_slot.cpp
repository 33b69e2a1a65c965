// The save-slot decoders on arbitrary bytes: the first byte chooses the file (header, party, the five tables, a
// character), the rest is its content, checked for length as the loader checks it. Every value that indexes a table
// must come out in range, and the recomputation and queries that use them must stay in bounds.
#include "app/World.h"
#include "events/CEventManager.h"
#include "fuzz/SaveChecks.h"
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

using namespace save_checks;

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
