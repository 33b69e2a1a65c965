// The options and key-binding loaders on arbitrary file contents: every loaded value must stay in its range.
#include "system/CGameSystem.h"
#include "system/io/Binary.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a started platform every resource load fails harmlessly; only the fields matter here.
    static CGameSystem* system = new CGameSystem();
    std::vector<uint8_t> bytes(data, data + size);

    io::BinaryReader options(bytes);
    system->LoadOptionsFrom(options);
    if (system->windowSizeIndex < 0 || system->windowSizeIndex > 5 || system->bgmVolume < 0 ||
        system->bgmVolume > 255 || system->seVolume < 0 || system->seVolume > 255 || system->language < 0 ||
        system->language > 1 || system->dungeonControlMode < 0 || system->dungeonControlMode > 2 ||
        system->windowMode < 0 || system->windowMode > 1)
        std::abort();

    io::BinaryReader keys(bytes);
    system->LoadKeyConfigFrom(keys);
    for (const KeyBinding& b : system->keyBindings)
        if (b.scanCode < 1 || b.scanCode > 255 || b.padMask == 0) std::abort();
    return 0;
}
