#include "events/CEventManager.h"

CEventManager::CEventManager() {
    // Flags 0..99, 901..929 and 1025 start armed.
    for (int i = 0; i <= 99; ++i) flags[i] = 1;
    for (int i = 901; i <= 929; ++i) flags[i] = 1;
    flags[1025] = 1;
}

int CEventManager::PickTownEvent() { return 0; }

std::unique_ptr<CEvent> CEventManager::CreateEvent(int x, int y, int number, int param, int markerSlot) {
    (void)x;
    (void)y;
    (void)number;
    (void)param;
    (void)markerSlot;
    return nullptr;
}
