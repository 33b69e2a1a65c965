// The mist that gathering spells of several characters let drift around a point above their target: puffs in records
// 1-199 within 80 pixels of the point, drifting flat (a third vertically), growing 2 % a frame, drawn once additive at
// half their alpha with image 3.
//
// Used by spell 287 and by the shared animations of character 24.
#pragma once

#include "spells/SpellToolkit.h"
#include "spells/effects/glows/TargetLayers.h"

namespace targetmist {

inline constexpr targetlayers::Drift kMist = {.first = 1,
                                              .end = 200,
                                              .recordInts = SPELL_PARTICLE_INTS,
                                              .spreadX = 80,
                                              .spreadY = 80,
                                              .speedBase = 1000,
                                              .speedRange = 2400,
                                              .alphaBase = 70,
                                              .alphaRange = 70,
                                              .draw = targetlayers::DriftDraw::SingleHalf,
                                              .yDivisor = 3,
                                              .growth = 102,
                                              .image = 3};

} // namespace targetmist
