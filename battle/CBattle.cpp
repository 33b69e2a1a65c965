#include "battle/CBattle.h"

CBattle::CBattle(CGameSystem* system_) : system(system_) {}

void CBattle::Update() {}

int CBattle::GetEnemySlotX(int slot) {
    if (slot <= 11) return 0;
    switch (slot) {
    case 12: return 400;
    case 13: return 700;
    case 14: return 960;
    case 15: return 1220;
    default: return 1520;
    }
}

int CBattle::GetEnemySlotY(int slot) {
    if (slot < 12) return 0;
    return slot % 2 != 0 ? 640 : 800;
}
