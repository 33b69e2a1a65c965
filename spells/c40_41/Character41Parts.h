// Pieces that more than one of character 41's animations draw.
#pragma once

#include "spells/SpellFiles.h"

#include <cstdint>

class CSpell;

namespace character41 {

// Frame 1's loads: the sound into sounds[0] (never played), then every image in the table's order.
void LoadFiles(CSpell& spell, const char* sound, const SpellFile* images, int count);
template <int N> void LoadFiles(CSpell& spell, const char* sound, const SpellFile (&images)[N]) {
    LoadFiles(spell, sound, images, N);
}

// A thin pillar of light rising (`step` hundredths of a pixel a frame, 0 for one that stays) from 108 pixels below the
// screen's bottom edge at x (hundredths of a pixel), stood upright by a quarter turn: it grows taller and thinner,
// fading from `alphaBase` + random `alphaRange`. `storedTurn` is the angle kept in its record (hundredths of a degree;
// the drawing always stands it upright).
void SpawnPillar(CSpell& spell, int first, int end, int64_t x, int step, int alphaBase, int alphaRange, int storedTurn);
// A pillar near the target's centre, 20 pixels up a frame.
void SpawnTargetPillar(CSpell& spell, int first, int end, int storedTurn);
// Draws (additive, image slot `image`) and advances every live pillar of [first, end).
void UpdatePillars(CSpell& spell, int first, int end, int image);

// A glowing orb with a dark halo (822's balls, 826's orbs, 831's embers): drifts slowing, spins, shrinks by a third of
// its divisor a frame, freed below size 10. Records: 3 speed, 4 speed divisor, 5 heading and 6 turn (tenths of a
// degree), 7 size (1/1000), 8 spin, 9 size divisor.
// One orb around (960, yCentre) in frame `frame`, `spread` pixels either side, 10 x frame + 80 up or down; its size
// grows with the frame and is doubled when `doubled`.
void SpawnGlowOrb(CSpell& spell, int first, int end, int64_t frame, int64_t spread, int yCentre, bool doubled);
// The shadow pass (image slot `shade`, dark), then the glow pass (slots `outer`, `shade`, `core`) with the update;
// with `sparks` an orb larger than 330 sheds a glow spark of image 2 into 6000-9999 first.
void UpdateGlowOrbs(CSpell& spell, int first, int end, int shade, int outer, int core, bool sparks);

// A streamer of light along a straight line (828's flame lines, 822/823's trails): spawned at (x, y) in frame `frame`
// heading `heading` +-2 degrees (hundredths), fast and speeding up by 0-4 % a frame, drawn with image slot `image`;
// its sparks go into 8000-9999 with image slot `glowImage`.
void SpawnStreamer(CSpell& spell, int first, int end, int64_t frame, int64_t x, int64_t y, int heading, int image,
                   int glowImage);
// Draws every live streamer of [first, end) with two sparks a frame (alpha `glowAlpha`, step `glowFade`), advances
// it and frees it at age 32 or once y leaves [minY, maxY).
void UpdateStreamers(CSpell& spell, int first, int end, int glowAlpha, int glowFade, int64_t minY, int64_t maxY);

} // namespace character41
