// What the render module offers the text module: textures and textured quads drawn with the global blend state.
#pragma once

#include <cstdint>

namespace plat::detail {

using TextureId = uint32_t; // 0 = none

// RGBA8 texture, straight alpha; pixels may be null (then transparent). Returns 0 on failure.
// In no-raster mode textures are bookkeeping only.
TextureId CreateTexture(int width, int height, const uint8_t* rgba);
void UpdateTexture(TextureId tex, int x, int y, int width, int height, const uint8_t* rgba, int strideBytes);
void DestroyTexture(TextureId tex);
// A glyph atlas: draws as an RGBA texture that starts transparent black and into which cells of white pixels with
// the coverage as alpha are written would, in half the memory. 0 on failure.
TextureId CreateCoverageTexture(int width, int height);
// A cell of coverage bytes (rows strideBytes apart) into a glyph atlas, clipped to it.
void UpdateCoverage(TextureId tex, int x, int y, int width, int height, const uint8_t* coverage, int strideBytes);

struct QuadVertex {
    float x, y; // target pixels
    float u, v; // normalised texture coordinates
};

// Draws a textured quad (corners TL, TR, BR, BL) into the current draw target with the current blend mode,
// blend parameter and colour multiplier, the texel colour multiplied by colour (0x00RRGGBB). Batched.
void SubmitTexturedQuad(TextureId tex, const QuadVertex corners[4], uint32_t colour, bool trans);

// Coverage masks: between Begin and End, textured quads go into `image` (a drawable image with alpha, cleared to
// transparent by Begin) as they are, keeping the larger value in every channel, whatever the blend state, colour
// multiplier and filtering. End restores the draw target. Begin is false (and End then not needed) when not
// rasterising or for another kind of image.
bool BeginCoverageMask(int image);
void EndCoverageMask();

// Replaces the top-left width x height pixels of a live image (CPU image upload). False for an invalid image.
bool WriteImagePixels(int image, const uint8_t* rgba, int width, int height, int strideBytes);

// Current draw target (kBackScreen or an image handle), for the draw log.
int CurrentDrawTarget();

} // namespace plat::detail
