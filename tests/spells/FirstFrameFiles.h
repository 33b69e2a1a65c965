// The files a spell loads on its first frame, each with the slot it went into. The test folders hold no image files
// (and only the sound files a fixture writes), so each load that fails names its path while the slot it goes into
// still holds what it held before: the slot that changes between two reports is the slot of the first.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spelltest {

// Every image slot, then every sound slot.
inline std::vector<int64_t> FileHandles(const CSpell& s) {
    std::vector<int64_t> h(s.images, s.images + SPELL_IMAGE_COUNT);
    h.insert(h.end(), s.sounds, s.sounds + SPELL_SOUND_COUNT);
    return h;
}

// "images[k] = path" or "sounds[k] = path" for each failed load of `spell.Animate(1)`, in load order.
inline std::vector<std::string> FilesOfFrame1(CSpell& spell) {
    struct Log {
        const CSpell* spell = nullptr;
        std::vector<std::string> paths;
        std::vector<std::vector<int64_t>> handles; // as each load began
    };
    Log log{.spell = &spell};
    plat::SetLoadFailureHook(
        [](std::string_view path, plat::LoadFailure, void* context) {
            Log& l = *static_cast<Log*>(context);
            l.paths.emplace_back(path);
            l.handles.push_back(FileHandles(*l.spell));
        },
        &log);
    spell.Animate(1);
    plat::SetLoadFailureHook(nullptr, nullptr);
    log.handles.push_back(FileHandles(spell));
    std::vector<std::string> files;
    for (size_t i = 0; i < log.paths.size(); ++i) {
        std::string slot = "?";
        // The first slot that changes: after the last report a sound that loads changes its slot as well.
        for (int k = 0; k < SPELL_IMAGE_COUNT + SPELL_SOUND_COUNT && slot == "?"; ++k)
            if (log.handles[i][k] != log.handles[i + 1][k])
                slot = k < SPELL_IMAGE_COUNT ? "images[" + std::to_string(k) + "]"
                                             : "sounds[" + std::to_string(k - SPELL_IMAGE_COUNT) + "]";
        files.push_back(slot + " = " + log.paths[i]);
    }
    return files;
}

// The image lines of FilesOfFrame1, in load order.
inline std::vector<std::string> ImagesOfFrame1(CSpell& spell) {
    std::vector<std::string> images;
    for (const std::string& line : FilesOfFrame1(spell))
        if (line.starts_with("images[")) images.push_back(line);
    return images;
}

// "images[k] = Content/img1/Spell/NAME.png" for each (slot, NAME), in the order given.
struct ImageFile {
    int slot;
    const char* name;
};
inline std::vector<std::string> ImageLines(const std::vector<ImageFile>& files) {
    std::vector<std::string> lines;
    for (const ImageFile& f : files)
        lines.push_back("images[" + std::to_string(f.slot) + "] = Content/img1/Spell/" + f.name + ".png");
    return lines;
}

} // namespace spelltest
