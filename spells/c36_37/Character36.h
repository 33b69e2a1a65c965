// Character 36's animations (721..731) and the scroll comets they share: invisible heads that leave tinted scroll
// stamps and tinted glows every frame and step their tint along a colour wheel, so that the stamps form a banded
// ribbon along the path.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>
#include <span>

class CSpell;

namespace character36 {

// Colour code to tint red, green, blue.
inline constexpr int SCROLL_COLOUR_WHEEL[12][3] = {
    {255, 0, 0},   {255, 127, 0}, {255, 255, 0}, {127, 255, 0}, {0, 255, 0},   {0, 255, 127},
    {0, 255, 255}, {0, 127, 255}, {0, 0, 255},   {127, 0, 255}, {255, 0, 255}, {255, 0, 127},
};

// ScrollHead fields (never drawn). Spell 726's wheel heads read kFirstColour as their fading age and kLastColour as
// their stamps' alpha step.
namespace scroll {
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kStep = 6, kStepPercent = 7, kWidth = 8, kWidthPercent = 9,
              kHeight = 10, kHeightPercent = 11, kAlpha = 12, kAlphaStep = 13, kColour = 14, kCounter = 15,
              kFading = 16, kFirstColour = 17, kLastColour = 18;
// ScrollStamp: the tint and the image slot (angle in kDirection, sizes in kWidth / kHeight, alpha as a head's).
constexpr int kTint = 14, kImage = 17;
// Tinted glows carry the tint in the same ints as stamps.
} // namespace scroll

// The values of a new head, in field order (a braced list evaluates left to right, so random draws written in it
// are drawn in this order). The head's age starts at 1.
struct ScrollHeadValues {
    int64_t x, y;
    int speed, speedPercent, direction, step, stepPercent, width, widthPercent, height, heightPercent, alpha, alphaStep,
        colour, counter, fading, firstColour, lastColour;
};
// Makes a head in the first free record of [first, end); nothing when full.
void SpawnScrollHead(CSpell& s, int first, int end, const ScrollHeadValues& v);
// A head at (x, y) (1/100 pixel) flying toward `direction` at `speed`, slowing and narrowing together, height
// 400 + rand(heightRange), cycling colours firstColour..lastColour.
void SpawnScrollHeadAt(CSpell& s, int first, int end, int64_t x, int64_t y, int speed, int direction, int heightRange,
                       int firstColour, int lastColour);
// A head rising from a random point of a ring of `radius` (1/100 pixel) about the whole pixel (tx, ty), flattened to
// a third of its height: speed speedBase + rand(speedRange), slowing and narrowing together, height
// 400 + rand(heightRange), cycling colours 0..lastColour.
void SpawnRisingScrollHead(CSpell& s, int first, int end, int64_t tx, int64_t ty, int64_t radius, int speedBase,
                           int speedRange, int heightRange, int lastColour);
// Gives record `index` the tint of colour code `code` (codes outside the wheel wrap onto it).
void TintRecord(CSpell& s, int index, int64_t code);

// One step of every live head of [first, end): a stamp into [stampFirst, stampEnd) (alpha step stampAlphaStep, one
// of the eight scroll images from stampImageFirst), four tinted glows into [glowFirst, glowEnd) (halo glowImage),
// then it moves, slows, fades (from age 20 always) and steps its colour through its cycle.
void UpdateScrollHeads(CSpell& s, int first, int end, int stampFirst, int stampEnd, int stampAlphaStep,
                       int stampImageFirst, int glowFirst, int glowEnd, int glowImage);
// The same for heads that run through the whole wheel and carry their own fading age and stamp alpha step.
void UpdateWheelHeads(CSpell& s, int first, int end, int stampFirst, int stampEnd, int stampImageFirst, int glowFirst,
                      int glowEnd, int glowImage);
// Loads a spell's images (`files` and a variant's `added`, each in slot order) with the eight scroll images in slots
// first..first + 7 among them, every slot in order.
void LoadImagesWithScrolls(CSpell& s, std::span<const SpellFile> files, std::span<const SpellFile> added, int first);
// Draws and fades every live stamp of [first, end), over the blur in image slot blurImage.
void UpdateScrollStamps(CSpell& s, int first, int end, int blurImage);
// Draws and advances every live glow of [first, end) in its tint.
void UpdateTintedGlowParticles(CSpell& s, int first, int end);

// VajraBolt fields (721, 722, 727, 728).
namespace vajra {
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionPercent = 6, kScale = 7, kScalePercent = 8,
              kAngle = 9, kAngleStep = 10, kAngleStepPercent = 11, kAlpha = 12, kAlphaStep = 13, kFading = 14;
} // namespace vajra
// VajraShine fields: ints 1 and 2 hold the flat indices of its vajra's x and y.
namespace shine {
constexpr int kXIndex = 1, kYIndex = 2, kWidth = 3, kWidthPercent = 4, kHeight = 5, kHeightPercent = 6, kAngle = 7,
              kAngleStep = 8, kAlpha = 9, kAlphaStep = 10;
} // namespace shine

int Animate721(CSpell& s, int frame);
int Animate722(CSpell& s, int frame);
int AnimateSweep(CSpell& s, int frame, int classId);   // 723, 724
int AnimateEye(CSpell& s, int frame, int classId);     // 725, 726
int AnimateThunder(CSpell& s, int frame, int classId); // 727, 728
int AnimateSigil(CSpell& s, int frame, int classId);   // 729, 730, 731

} // namespace character36
