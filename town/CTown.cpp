#include "town/CTown.h"

#include "system/SafeMath.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"

WorkshopOrder workshopOrders[3];
DealerOffer dealerOffers[DEALER_OFFER_COUNT];

CTown::CTown(CGameSystem* system_) : system(system_) {
    // One header line, then lines 2..9999.
    text.LoadLines(io::TextPath(system->language, "Town.tsv"), 1, 9998, 2);
    achieveIcon = plat::LoadImage("Content/img1/Town/AchieveIcon0.png");
}

void CTown::Update() {}

int CTown::GetRematchCooldown(int level) {
    return SaturateInt(AddSaturate64(MulSaturate64(level, level), 600));
}
