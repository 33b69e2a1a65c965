// The backdrop and the particles several facility screens share; each caller passes its own colour.
#pragma once

class CGameSystem;

namespace town_effects {

// The coloured band along the lower middle and the half-tone behind the keeper, then the plain draw state;
// `toneTrans` is the half-tone's transparency flag.
void DrawBandAndHalfTone(CGameSystem& s, int r, int g, int b, int toneTrans);
// One spark drifting in from the left edge at a random height.
void SpawnDriftingSpark(CGameSystem& s, int r, int g, int b);
// `count` sparks rising from the bottom across the whole width.
void SpawnRisingBurst(CGameSystem& s, int count, int r, int g, int b);

} // namespace town_effects
