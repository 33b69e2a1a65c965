// Mantras: glyphs several animations let rise over the screen.
//
// Used by spells 1759 and 1760 and by the shared animations of character 16.
#pragma once

#include "spells/SpellToolkit.h"

class CSpell;

namespace mantras {

// Mantras: glyphs that rise and speed up, fade in to full strength, then fade out, shedding rising sparks in a band
// about their x over the whole screen height while young. Records of 20 ints.
namespace mantra {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kDirectionStep = 6;
constexpr int kScaleX = 7; // 1/1000
constexpr int kScaleXFactor = 8;
constexpr int kScaleY = 9;
constexpr int kScaleYFactor = 10;
constexpr int kRotation = 11; // 1/100 degree
constexpr int kRotationStep = 12;
constexpr int kAlpha = 13;
constexpr int kAlphaStep = 14;
constexpr int kFading = 15;
} // namespace mantra
struct Mantras {
    int first, end;         // records
    int image;              // the glyph
    int glowFirst, glowEnd; // its sparks
    int glowImage;
    bool sparksWhenFreed; // the update that frees a mantra still sheds its sparks
};
// A mantra at (centreX + signed random 960, centreY + signed random 540) pixels, fading in from 0 (or falling, at
// full strength, fading out).
void SpawnMantra(CSpell& spell, const Mantras& m, int centreX, int centreY, bool falling);
void UpdateMantras(CSpell& spell, const Mantras& m);

} // namespace mantras
