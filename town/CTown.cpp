#include "town/CTown.h"

WorkshopOrder workshopOrders[3];

CTown::CTown(CGameSystem* system_) : system(system_) {}

void CTown::Update() {}
