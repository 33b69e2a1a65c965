// Records of summoning animations: a sinking orb (a glow that sinks, slowing, while it brightens) with the motes it
// sheds, and light pillars (thin upright streaks that lengthen by a third a frame while they thin out). Each kind
// keeps records of 20 ints in a range the caller names; positions in 1/100 pixel. Every draw is shaken. Also the
// summoning's own orb, pillars and ground circle, as the summoning animations place them.
//
// Used by the shared animations of characters 25, 29 and 30.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

#include <cstdint>

namespace sinkingorb {

// The orb record.
constexpr int kSpeedX = 3; // added to x each frame
constexpr int kSpeedXPercent = 4;
constexpr int kSpeedY = 5; // added to y each frame
constexpr int kSpeedYPercent = 6;
constexpr int kSize = 7; // its draws divide it
constexpr int kSizePercent = 8;
constexpr int kAlpha = 9;
constexpr int kAlphaStep = 10;

struct OrbSpawn {
    int64_t x, y;
    int speedX, speedXPercent, speedY, speedYPercent, size, sizePercent, alpha, alphaStep;
};
SpellInt* SpawnOrb(CSpell& s, int first, int end, const OrbSpawn& o);

// The orb's three draws: alpha 2 b with the halo at size / 250, additive b with the halo at size / 500, additive
// b - 160 with the core at size / 1000 (b its blend parameter).
struct OrbLook {
    int halo, core;
};
// Draws and advances every live orb of [first, end); on `freeFrame` it is freed after its advance. shed(orb, age)
// runs after each advance with its new age (0 once freed), for what it throws from its moved position.
template <typename Shed>
void UpdateOrbs(CSpell& s, int first, int end, const OrbLook& look, int frame, int freeFrame, Shed&& shed);
void DrawOrb(CSpell& s, const SpellInt* o, const OrbLook& look);
void AdvanceOrb(SpellInt* o);

// A mote: a glow rising along its direction (tenths of a degree) that slows, shrinks and brightens.
constexpr int kMoteSpeed = 3;
constexpr int kMoteSpeedDivisor = 4; // speed x 100 / this each frame
constexpr int kMoteDirection = 5;    // tenths of a degree, -900 up
constexpr int kMoteRotation = 6;     // advanced, never drawn
constexpr int kMoteSize = 7;         // freed below 10
constexpr int kMoteRotationStep = 8;
constexpr int kMoteSizeDivisor = 9; // size x 100 / this - 3 each frame
constexpr int kMoteTurn = 10;       // added to the direction each frame
constexpr int kMoteAlpha = 11;      // the drawn parameter times the caller's divisor; freed below 0
constexpr int kMoteAlphaStep = 12;

struct MoteSpawn {
    int64_t x, y;
    int speed, speedDivisor, direction, rotation, size, rotationStep, sizeDivisor, turn, alpha, alphaStep;
};
void SpawnMote(CSpell& s, int first, int end, const MoteSpawn& m);
// Additive alpha / alphaDivisor: image `outer` at size / 900 and `inner` at size / 1100; then the advance.
void UpdateMotes(CSpell& s, int first, int end, int outer, int inner, int alphaDivisor);

template <typename Shed>
void UpdateOrbs(CSpell& s, int first, int end, const OrbLook& look, int frame, int freeFrame, Shed&& shed) {
    for (int i = first; i < end && i < SPELL_PARTICLE_COUNT; ++i) {
        SpellInt* o = s.Particle(i);
        if (o[PARTICLE_AGE] < 1) continue;
        DrawOrb(s, o, look);
        AdvanceOrb(o);
        if (frame == freeFrame) o[PARTICLE_AGE] = 0;
        shed(static_cast<const SpellInt*>(o), o[PARTICLE_AGE].Get());
    }
}

} // namespace sinkingorb

namespace lightpillar {

constexpr int kRise = 3;   // added to y each frame
constexpr int kLength = 4; // x scale, 1/1000; x 133 / 100 each frame
constexpr int kWidth = 5;  // y scale, 1/1000; -4 each frame, freed below 0
constexpr int kAlpha = 6;
constexpr int kRotation = 7; // 1/100 degree; -9000 stands the length upright

struct PillarSpawn {
    int64_t x, y;
    int rise, length, width, alpha, rotation;
};
void SpawnPillar(CSpell& s, int first, int end, const PillarSpawn& p);
// Additive at its alpha, image slot `image` stretched along its rotation; then the advance. The length keeps
// growing by a third until the width runs out, saturating at the int range.
void UpdatePillars(CSpell& s, int first, int end, int image);

} // namespace lightpillar

// The pieces the summoning animations share.
namespace summoning {

// The summoning orb, sinking onto the target's centre from 240 pixels above it, slowing and fading in (a
// sinkingorb record).
void SpawnOrb(CSpell& spell, int first, int end);
// A light pillar (a lightpillar record) standing up within 240 pixels across and 600 above the ground point (x, y).
void SpawnPillar(CSpell& spell, int first, int end, int x, int y);
// The summoning circle at the ground point (x, y) on `frame`: three widening glows (slot 3), two flat ones (slot 1)
// and the magic circle (slot 2) turning 9 degrees a frame, additive at 20 and 10 a frame; an outer image slot (>= 0)
// adds a larger circle turning with it, kNoOuterCircle none.
constexpr int kNoOuterCircle = -1;
void DrawCircle(CSpell& spell, int frame, int x, int y, int outerImage);

} // namespace summoning
