// Which file went into which image slot of a spell: every named picture is written with a width of its own, so the
// width a slot's handle reports tells its file.
#pragma once

#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "spells/CSpell.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace spelltest {

// Writes Content/img1/Spell/<name>.png for every name, one pixel high and as wide as its rank among the names: the
// widths by name.
inline std::map<std::string, int> WriteWidthCodedImages(const std::vector<const char*>& names) {
    std::map<std::string, int> widths;
    for (const char* name : names)
        widths.emplace(name, static_cast<int>(widths.size()) + 1);
    for (const auto& [name, width] : widths) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(width) * 4, 200);
        std::vector<uint8_t> png;
        EXPECT_TRUE(plat::detail::EncodePng(pixels.data(), width, 1, width * 4, true, true, &png)) << name;
        testsupport::WriteBytes("Content/img1/Spell/" + name + ".png", std::string(png.begin(), png.end()));
    }
    return widths;
}

// The file of each slot, told by its width.
inline void ExpectSlotFiles(const CSpell& s, std::span<const int> slots, const char* const* files,
                            const std::map<std::string, int>& widths) {
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(slots[i]);
        int width = 0, height = 0;
        ASSERT_EQ(plat::GetImageSize(s.images[slots[i]], &width, &height), 0);
        EXPECT_EQ(width, widths.at(files[i])) << files[i];
    }
}

// A slot and the stem of the file it holds (Content/img1/Spell/<stem>.png).
struct SlotFile {
    int slot;
    const char* stem;
};

// The stems of every listed slot, for WriteWidthCodedImages.
inline std::vector<const char*> Stems(std::span<const std::vector<SlotFile>> lists) {
    std::vector<const char*> stems;
    for (const std::vector<SlotFile>& list : lists)
        for (const SlotFile& f : list)
            stems.push_back(f.stem);
    return stems;
}

// Each listed slot holds its file and every other slot of the spell stays empty.
inline void ExpectOnlySlotFiles(const CSpell& s, const std::vector<SlotFile>& files,
                                const std::map<std::string, int>& widths) {
    std::vector<int> slots;
    std::vector<const char*> stems;
    for (const SlotFile& f : files) {
        slots.push_back(f.slot);
        stems.push_back(f.stem);
    }
    ExpectSlotFiles(s, slots, stems.data(), widths);
    for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) {
            EXPECT_EQ(s.images[slot], 0) << "slot " << slot;
        }
}

} // namespace spelltest
