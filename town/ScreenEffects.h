// The backdrop and the particles several facility screens share; each caller passes its own colour.
#pragma once

#include <cstdint>
#include <string_view>

class CGameSystem;

namespace town_effects {

// The coloured band along the lower middle and the half-tone behind the keeper, then the plain draw state;
// `toneTrans` is the half-tone's transparency flag.
void DrawBandAndHalfTone(CGameSystem& s, int r, int g, int b, int toneTrans);
// The hub-coloured edge bar and caption box (from boxLeft) with the caption at captionX, then the place's name plate
// sliding in over `t` frames at blend alpha `alpha`, then the plain draw state.
void DrawNamePlate(CGameSystem& s, uint32_t hubColour, int boxLeft, int captionX, std::u16string_view caption,
                   int plate, int alpha, int t);
// One spark drifting in from the left edge at a random height.
void SpawnDriftingSpark(CGameSystem& s, int r, int g, int b);
// `count` sparks rising from the bottom across the whole width.
void SpawnRisingBurst(CGameSystem& s, int count, int r, int g, int b);

} // namespace town_effects
