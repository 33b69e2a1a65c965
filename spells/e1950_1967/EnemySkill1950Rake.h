// Blasts raked by slash streaks, as skills 1950 and 1962 draw them: upright lines of light stretching where they
// stand, the blast's flash, closing ring and fading glow, the streaks' cores with their afterimages. Records of 20
// ints; positions in 1/100 pixel, angles in 1/100 degree.
#pragma once

#include "spells/SpellToolkit.h"

class CSpell;

namespace enemyskill1950rake {

// An upright line of light: stretches by a third a frame and thins out by 4 a frame where it stands.
namespace pillar {
constexpr int kSpeedY = 3, kLength = 4, kWidth = 5, kAlpha = 6, kAngle = 7;
}

// A line about the target's foot point, up to 600 pixels above it, in the first free record of [first, end).
void SpawnPillar(CSpell& spell, int first, int end);
// Draws (images[image]) and advances every live line; freed once its width is below 0.
void UpdatePillars(CSpell& spell, int first, int end, int image);

// The image slots of a blast: the flash glow, the closing ring (ages up to 9) and the late glow (age 10 on).
struct BlastImages {
    int glow, ring, late;
};
// One blast drawn at its age `age` (already advanced this frame); ends with blend mode none.
void DrawBlast(CSpell& spell, const SpellInt* blast, int64_t age, const BlastImages& images);

// Draws (images[image]) and advances every live streak of [first, end) (its core only), leaving two afterimages in
// [afterFirst, afterEnd) while its new age is at most 20 and calling `sparks(spell, streak, newAge)` then. Ends with
// blend mode none.
void UpdateStreaks(CSpell& spell, int first, int end, int afterFirst, int afterEnd, int image,
                   void (*sparks)(CSpell&, const SpellInt*, int64_t));
// Every live afterimage at half its alpha, slightly longer than its streak; -30 a frame, freed below 0.
void UpdateAfterimages(CSpell& spell, int first, int end, int image);

} // namespace enemyskill1950rake
