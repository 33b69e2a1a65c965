/*
 * Builds one sample world in Load and draws one of four pages of party and item panels from it on
 * each frame. Draw lets PageAt split the running frame into a page and a frame counted within that
 * page, then passes world and frame to the page's function. The pages share that world, so
 * whatever one of them changes stays for the others unless it puts it back. Load has to run first,
 * because Draw uses world_ unchecked.
 */
#include "tools/gallery/PanelsGallery.h"

#include "app/World.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tools/gallery/SampleBattle.h"

namespace gallery {
namespace {

// A party in mid-game: twelve joined characters in the formation, some levels, equipment, items and money.
void FillSampleParty(app::World& world) {
    CParty& party = *world.party;
    for (int id = 1; id <= 16; ++id) {
        party.joined[id] = 1;
        party.GainLevels(id, 4 + id * 3);
    }
    for (int slot = 0; slot < 12; ++slot)
        party.formation[slot] = slot + 1;
    party.formation[6] = 0; // an empty reserve slot
    party.AddMoney(1234567);
    party.totalExp = 987654;
    for (int id = 1; id <= 140; id += 3)
        world.itemData->AddItem(id, 1 + id % 4);
    for (int id = 501; id <= 580; id += 2)
        world.itemData->AddItem(id, 1 + id % 9);
    for (int id = 701; id <= 780; id += 4)
        world.itemData->AddItem(id, 2);
    for (int id = 1001; id <= 1120; id += 5)
        world.itemData->AddItem(id, 1);
    world.itemData->AddItem(ITEM_KEY, 3);
    for (int id = 1; id <= 12; ++id) {
        CCharacter* c = party.Character(id);
        if (!c) continue;
        // The remainder keeps the id in 1 to 140; character 12 gets 1 + 84 = 85 here and 1 + 156 %
        // 140 = 17 below.
        c->subEquip[0] = 1 + (id * 7) % 140;
        c->subEquip[1] = 1 + (id * 13) % 140;
        c->weaponGrade = id % 6;
        // Comes last so the stats take in the levels, equipment and weapon grade set before it.
        c->RecalcStats(1, 0, 0, 0, 0);
    }
    party.FillRewardQueue(203);
    party.AddChest(203);
    party.AddChest(105);
}

} // namespace

PanelsGallery::PanelsGallery() = default;
PanelsGallery::~PanelsGallery() = default;

void PanelsGallery::Load() {
    world_ = MakeWorld();
    FillSampleParty(*world_);
}

void PanelsGallery::Draw(int frame) {
    CGameSystem& s = *world_->system;
    BeginFrame(s);
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(20, 24, 36), 0, 255);
    const auto [page, t] = PageAt(frame, kFramesPerPage, kPages);
    switch (page) {
    case 0:
        DrawListPanelsPage(*world_, t);
        break;
    case 1:
        DrawStatPanelsPage(*world_, t);
        break;
    case 2:
        DrawPartyBarPanelsPage(*world_, t);
        break;
    default:
        DrawItemAndTreePanelsPage(*world_, t);
        break;
    }
    ResetDrawState();
}

uint32_t PageBackground() {
    return plat::GetColour(20, 24, 36);
}

uint32_t PageLabelColour() {
    return plat::GetColour(255, 220, 120);
}

// Keeps a usable handle and replaces one that is unset or whose size can no longer be read. The
// caller's variable is updated, so it must outlive the frame for the surface to be reused.
int PageSurface(int& handle) {
    int w = 0, h = 0;
    if (handle <= 0 || plat::GetImageSize(handle, &w, &h) != 0)
        handle = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    return handle;
}

} // namespace gallery
