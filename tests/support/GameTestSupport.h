// Helpers for tests of the game objects.
#pragma once

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace testsupport {

// A game-system object on the headless platform (content missing in the test folder: resources are -1 unless a
// test puts handles of its own into the tables).
inline std::unique_ptr<CGameSystem> MakeGameSystem() {
    EnsurePlatform();
    auto system = std::make_unique<CGameSystem>();
    plat::SetDrawTarget(plat::kBackScreen);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    return system;
}

// Holds the given logical keys down for the next UpdateInput (scan codes; scripted input).
inline void HoldKeys(std::initializer_list<int> scanCodes, uint32_t pad = 0) {
    plat::SetScriptedInput(true);
    uint8_t keys[256] = {};
    for (int k : scanCodes)
        if (k >= 0 && k < 256) keys[k] = 1;
    plat::SetScriptedKeys(keys, pad);
}

// Draw-log entries with the given op name since the last ClearDrawLog.
inline std::vector<plat::DrawLogEntry> LoggedOps(const std::string& op) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : plat::GetDrawLog())
        if (e.op == op) out.push_back(e);
    return out;
}

} // namespace testsupport
