// Internal queries for tests of the render module; no GL types leak through here.
#pragma once

#include <cstdint>
#include <vector>

namespace plat::detail {

// True when the image's texture has GPU storage (surfaces get it on first use only).
bool ImageHasStorage(int image);

// Framebuffer objects the GL context holds (names 1..65535 that name one), so tests can see that a surface given
// back leaves none behind. 0 without a context.
int LiveFramebuffers();

// True when both images draw from one texture (cells of one sheet, derived images, loads of one file).
bool ImagesShareTexture(int a, int b);

// Switches off the renderer's shortcuts (images decoded at load, opaque 1:1 draws made as copies, draws on texel
// centres (1:1 pictures, shapes) sampled nearest, boxes over the whole target made as clears, twins of a file copied
// instead of decoded), so tests can compare their pixels with the plain path's. On by default.
void SetRenderShortcuts(bool on);

// Shapes covering at least this many pixels (256 x 256 unless set) are drawn by the program for large shapes, so
// tests can reach it with small ones.
void SetLargeShapePixels(int64_t pixels);

// Switches off the sprite programs specialised for one storage kind and blend (every batch then uses the generic
// one), so tests can compare their pixels with it. On by default.
void SetSpriteVariants(bool on);

// Whether same-size copies of stored texels (captures, copy-backs, opaque 1:1 draws, masked-blur cells, the copy a
// surface drawn into itself reads) are drawn instead of blitted, as they are where the rasteriser draws on threads of
// its own; tests switch it to compare the two. Copies drawn so since the start.
bool CopiesDrawn();
void SetCopiesDrawn(bool on);
int64_t DrawnCopies();

// Deletes the programs built on first use (colour dodge, specialised sprite programs), so tests can reach the
// moment each is built again.
void DropBuiltPrograms();

// Draws made by the specialised sprite programs since the start.
int64_t SpriteVariantBatches();

// Pixels (of the rectangles handed to the rasteriser) where pictures' quads sampling only opaque white texels were
// drawn by the program for large shapes, since the start.
int64_t WhiteTexelPixels();

// Batches drawn quad by quad, each quad over its own cells, since the start.
int64_t BatchesDrawnQuadByQuad();

// Batches whose quads all sample texel centres drawn sampling nearest (the filter asked for being bilinear or not),
// since the start.
int64_t BatchesSampledNearestOnTexelCentres();
// Whether quads on texel centres may be sampled nearest (on by default): a benchmark's unit switches it off to keep
// the raster work it is defined by.
void SetTexelCentresSampledNearest(bool on);

// Batches left undrawn (in part or whole) where the quad drawn next covers them opaquely, since the start.
int64_t BatchesLeftUnderOpaqueQuads();

// Every pixel of an image (or of kBackScreen), rows top first, as ReadPixel gives them. False when it cannot be read.
bool ReadImagePixels(int image, std::vector<uint8_t>* rgba);

// Whether every cell that the ink mask of the image's texture (or of kBackScreen) calls clear holds the clear value.
// True when the mask knows nothing; false when the pixels cannot be read.
bool InkMaskHolds(int image);

} // namespace plat::detail
