// What the animations of character 34 share: wave ellipses turning at a point with marks on their orbit and the
// sparks they shed, and spark bursts with glows; and the shared motes, orbs, flat circles and light strike they draw
// with. Positions in 1/100 px; record angles in 1/100 degree unless a kind says tenths.
#pragma once

#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/MotesAndOrbs.h"
#include "spells/effects/strikes/LightStrike.h"

#include <cstdint>

class CSpell;

namespace character34 {

using clamped::FlatCircle;
using lightstrike::Fade;
using lightstrike::GatherLight;
using lightstrike::StrikeLines;
using motesorbs::AdvanceFlatSpark;
using motesorbs::AdvanceOrb;
using motesorbs::SpawnMote;
using motesorbs::SpawnOrb;
using motesorbs::UpdateMotes;
namespace orb = motesorbs::orb;

// ---- Wave ellipses (20 ints): they turn ever faster, fade in to 300 and out again.
namespace wave {
constexpr int kAngle = 3, kAngleStep = 4, kAngleStepFactor = 5, kRadius = 6, kRadiusFactor = 7, kXSize = 8,
              kXSizeFactor = 9, kYSize = 10, kYSizeFactor = 11, kAlpha = 12, kAlphaStep = 13, kFading = 14, kPeak = 15,
              kMarkImage = 16, kMarkRotation = 17, kMarkRotationStep = 18;
} // namespace wave
struct WaveLook {
    int first, end;
    int inner, outer;  // image slots drawn at size / 960 and size / 1000
    int markBase;      // marks images[markBase + R(3)] twice at the orbit point; -1: no orbit, no mark
    int alphaStepP[2]; // form P: base + R(range)
    int alphaStepQ[2]; // form Q
    int sparks;        // sparks shed into [200, 1000) a frame from the orbit point
};
// One ellipse of form P (`formQ` false) or Q at (x, y).
void SpawnWave(CSpell& s, const WaveLook& look, int64_t x, int64_t y, bool formQ);
void UpdateWaves(CSpell& s, const WaveLook& look);
// The sparks the ellipses shed (records 200-999, the glow layout in tenths of a degree): images[1] at alpha / 2
// and size / 3000, then images[2] at size / 800 and images[3] at size / `lastDivisor`.
void UpdateWaveSparks(CSpell& s, int lastDivisor);

// A spark burst at (x, y) with twenty glows of image `glowImage` around it.
struct BurstLook {
    int first, end, radius, length, speed, image, glowImage;
};
void SpawnBurstWithGlows(CSpell& s, const BurstLook& look, int64_t x, int64_t y);

} // namespace character34
