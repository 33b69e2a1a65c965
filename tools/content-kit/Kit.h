// The sample content kit: writes a small, complete Content/ tree the game can start and be tested on.
#pragma once

#include <string>
#include <vector>

namespace kit {

struct KitOptions {
    // Font copied to the game's font path; a missing file is skipped (the game then falls back to fontconfig).
    std::string fontSource = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    // When set, filled with the paths two writers wrote with differing bytes (a test's check; see Output).
    std::vector<std::string>* rewrites = nullptr;
};

// Writes <outDir>/Content/... Returns false with a message in *error when something cannot be written.
bool GenerateContent(const std::string& outDir, const KitOptions& options, std::string* error);

} // namespace kit
