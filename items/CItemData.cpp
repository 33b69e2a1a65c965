#include "items/CItemData.h"

CItemData::CItemData(CGameSystem* system_) : system(system_) {}
