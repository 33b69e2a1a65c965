#pragma once

#include "tools/gallery/Gallery.h"

namespace gallery {

// One of every drawing operation, blend mode, filter and font style, labelled, in a grid of cells.
class PlatformGallery : public Gallery {
public:
    static constexpr int kColumns = 6, kRows = 5;
    static constexpr int kCellW = 300, kCellH = 195;
    // Every blend and filter cell has a flat probe patch of known colours at this offset from its cell origin,
    // so a test can check exact pixel values.
    static constexpr int kPatchX = 210, kPatchY = 120, kPatchW = 70, kPatchH = 60;

    static int CellX(int column) { return 15 + column * 317; }
    static int CellY(int row) { return 62 + row * 203; }
    // Centre of the probe patch of a cell.
    static int ProbeX(int column) { return CellX(column) + kPatchX + kPatchW / 2; }
    static int ProbeY(int row) { return CellY(row) + kPatchY + kPatchH / 2; }

    PlatformGallery();
    ~PlatformGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    struct Resources;
    std::unique_ptr<Resources> res_;

    void DrawCell(int column, int row, const char16_t* label);
    void DrawShapes(int frame);
    void DrawBlends();
    void DrawFilters(int frame);
    void DrawTexts(int frame);
};

} // namespace gallery
