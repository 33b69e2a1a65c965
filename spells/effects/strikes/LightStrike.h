// The light gathering on a point and the strike that bursts out of it, as the counter-attack and the last stand
// draw them. Positions in pixels, record angles in tenths of a degree.
//
// Used by the shared animations of characters 33 and 34; the sparks also by characters 30 and 39.
#pragma once

#include <cstdint>

class CSpell;

namespace lightstrike {

// The timelines' alpha ramp (the platform clamps it): rise x f on frames below `until`, else base - fall x f.
int64_t Fade(int64_t f, int64_t until, int64_t rise, int64_t base, int64_t fall);

// Images 0, 1, 10 on frames 1-15, 7 and 1 from 16; converging lines 10-99 (image 2) on frames 1-9, outward lines
// 2100-2999 (images 3 and 6) and streaks 100-1999 (image 3) on 18-20, sparks 3000-3099 (7, 8, 9) on 16-20.
void GatherLight(CSpell& s, int64_t f, int64_t x, int64_t y);
void StrikeLines(CSpell& s, int64_t f, int64_t x, int64_t y);
// The strike's sparks alone: eight a frame on frames 16-20 within 20 pixels of (x, y), records 3000-3099 drawn with
// images 7, 8 and 9, moving as drifting sparks.
void StrikeSparks(CSpell& s, int64_t f, int64_t x, int64_t y);

} // namespace lightstrike
