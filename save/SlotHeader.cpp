// The slot header: the summary the slot lists show without loading a slot.
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "save/SlotFiles.h"
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "system/io/Files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace slot_header {

constexpr int kReservedBytes = 100;
constexpr int kFirstAchievement = 1;
constexpr int kLastAchievement = 200;

// Joined characters with a record, over ids 1..99.
template <typename Visit> void ForEachMember(const CParty& party, Visit visit) {
    for (int id = 1; id < CHARACTER_COUNT; ++id)
        if (party.joined[id] >= 1)
            if (const CCharacter* c = party.Character(id)) visit(*c);
}

} // namespace slot_header

namespace save_files {

int HeaderMemberCount(const CParty& party) {
    int count = 0;
    slot_header::ForEachMember(party, [&](const CCharacter&) { ++count; });
    return count;
}

int HeaderAverageLevel(const CParty& party) {
    int64_t sum = 0;
    int count = 0;
    slot_header::ForEachMember(party, [&](const CCharacter& c) {
        sum += c.level;
        ++count;
    });
    if (sum == 0 || count == 0) return 0;
    return static_cast<int>(sum / count);
}

int HeaderAchievementCount(const CParty& party) {
    int count = 0;
    for (int id = slot_header::kFirstAchievement; id <= slot_header::kLastAchievement; ++id)
        if (party.achievements[id] >= ACHIEVEMENT_NEW) ++count;
    return count;
}

void EncodeHeader(const CGameSystem& system, io::BinaryWriter& out) {
    const CParty* party = system.party;
    CGameSystem::WriteBigEndian(1, 1, out);
    CGameSystem::WriteBigEndian(system.playSeconds, 8, out);
    CGameSystem::WriteBigEndian(party ? HeaderAverageLevel(*party) : 0, 4, out);
    CGameSystem::WriteBigEndian(party ? HeaderMemberCount(*party) : 0, 4, out);
    CGameSystem::WriteBigEndian(party ? party->money : 0, 8, out);
    CGameSystem::WriteBigEndian(party ? party->battlesWon : 0, 4, out);
    CGameSystem::WriteBigEndian(party ? HeaderAchievementCount(*party) : 0, 4, out);
    for (int slot = 0; slot < 12; ++slot)
        CGameSystem::WriteBigEndian(party ? party->formation[slot] : 0, 4, out);
    out.WriteZeros(slot_header::kReservedBytes);
}

SaveSlotInfo DecodeHeader(io::BinaryReader& in, const CParty* party) {
    SaveSlotInfo info;
    if (in.Size() < kHeaderFieldBytes) return info;
    auto int32 = [&in] { return static_cast<int>(static_cast<uint32_t>(CGameSystem::ReadBigEndian(4, in))); };
    info.used = static_cast<int>(CGameSystem::ReadBigEndian(1, in));
    info.playSeconds = CGameSystem::ReadBigEndian(8, in);
    info.averageLevel = int32();
    info.memberCount = int32();
    info.money = CGameSystem::ReadBigEndian(8, in);
    info.battlesWon = int32();
    info.achievementCount = int32();
    // The lists draw the formation's portraits: only playable characters with a record.
    for (int& id : info.formation) {
        id = int32();
        const bool known = id >= 1 && id <= PLAYABLE_CHARACTER_COUNT && (!party || party->Character(id));
        if (!known) id = 0;
    }
    return info;
}

} // namespace save_files

bool CGameSystem::WriteSlotHeader(int slot) {
    if (slot < 1 || slot > SAVE_SLOT_COUNT) return false;
    io::BinaryWriter out;
    save_files::EncodeHeader(*this, out);
    const std::string path = save_files::HeaderPath(slot);
    save_files::MakeParentFolders(path);
    return out.Commit(path);
}

void CGameSystem::ReadSlotHeader(int slot) {
    if (slot < 1 || slot > SAVE_SLOT_COUNT) return;
    const std::string path = save_files::HeaderPath(slot);
    std::vector<uint8_t> bytes;
    const bool opened = io::ReadFile(path, bytes, save_files::kMaxFileBytes);
    // A missing header is a slot never saved; one that is there but cannot be read, or holds numbers no game
    // writes (a negative play time, say), would otherwise empty the slot or list those numbers without a word. The
    // load refuses such a slot too.
    const bool damaged = opened ? bytes.size() < save_files::kHeaderFieldBytes || !save_files::HeaderSummarySound(bytes)
                                : plat::FileExists(path);
    io::BinaryReader in(std::move(bytes));
    slotSummaries[slot] = opened && !damaged ? save_files::DecodeHeader(in, party) : SaveSlotInfo{};
    if (damaged) io::ReportFailure(path, "read", "damaged", "the slot counts as empty");
}
