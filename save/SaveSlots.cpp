// The save slots. Until the slot files are written, a save reports that nothing was saved.
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Files.h"
#include "system/io/Path.h"

#include <cstdint>
#include <vector>

namespace save_slots {

constexpr size_t kAutomapBytes = 22500;
// Anything beyond this is not an automap.
constexpr size_t kMaxAutomapBytes = 1u << 20;

std::string WorkingAutomap(int dungeon, int floor) {
    return io::PathOf("Content/data1/Dungeon/OD/%02d%02d_OD.txt", {dungeon, floor});
}

std::string SlotAutomap(int slot, int dungeon, int floor) {
    return io::PathOf("SaveData/Save%02d/%02d%02d_OD.txt", {slot, dungeon, floor});
}

// The first 22,500 bytes of an automap file, missing bytes 0; all 0 when it cannot be read.
std::vector<uint8_t> ReadAutomap(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadFile(path, bytes, kMaxAutomapBytes)) bytes.clear();
    bytes.resize(kAutomapBytes, 0);
    return bytes;
}

} // namespace save_slots

bool CGameSystem::SaveGame(int slot) {
    (void)slot;
    return false;
}

bool CGameSystem::WriteSlotHeader(int slot) {
    (void)slot;
    return false;
}

bool CGameSystem::RestoreAutomapFile(int slot, int dungeon, int floor) {
    using namespace save_slots;
    const std::vector<uint8_t> bytes =
        slot == 0 ? std::vector<uint8_t>(kAutomapBytes, 0) : ReadAutomap(SlotAutomap(slot, dungeon, floor));
    return io::WriteFile(WorkingAutomap(dungeon, floor), bytes.data(), bytes.size());
}

bool CGameSystem::StoreAutomapFile(int slot, int dungeon, int floor) {
    using namespace save_slots;
    const std::vector<uint8_t> bytes = ReadAutomap(WorkingAutomap(dungeon, floor));
    return io::WriteFile(SlotAutomap(slot, dungeon, floor), bytes.data(), bytes.size());
}
