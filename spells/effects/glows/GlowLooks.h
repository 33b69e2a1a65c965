// Glow-spawn recipes that several animations share: each spawns glows (SpawnGlow) into the first free records of
// [first, end) with the image slot given, drawing its random numbers in the order of the GlowSpawn fields. Positions
// in 1/100 pixel unless a name says otherwise; directions in hundredths of a degree. Each returns the index of the
// (last) record spawned, -1 when the range is full.
//
// Used by spells 149, 267, 271, 284, 287, 288, 312, 626, 1961 and 1962; by the shared animations of characters 6, 10,
// 11, 12, 13, 14, 16, 17, 18, 19, 20, 23, 24, 25, 26, 29, 30, 34, 35, 37, 38, 39, 40, 41, 42, 43, 45 and 48 and of
// enemy skills 1701-1759 and 1950; and by the effects RisingOrbRaise, SlashStroke, StanceEmblem and TargetLayers.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;
struct GlowSpawn;

namespace glowlooks {

// The motes of a blast at (x, y) of the given size: `smallCount` small ones, then `largeCount` faster, larger ones,
// all within 20 pixels of the point, flying in any direction at full strength.
int SpawnBlastMotes(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t size, int image,
                    int64_t smallCount, int64_t largeCount);
// A small mote within 24 pixels of a burst's centre, shooting out in any direction at `alpha`, changing by
// `alphaStep` a frame.
int SpawnBurstMote(CSpell& spell, int first, int end, int64_t x, int64_t y, int image, int alpha, int alphaStep);
// A tiny spark anywhere within `spread` of the screen's centre, drifting in any direction and fading (3000, -100).
int SpawnCentreSpark(CSpell& spell, int first, int end, int64_t spread, int image);
// A glow rising off a portrait: within 160 pixels across and 320 up or down of (x, y), drifting upward and fading
// (2000, -100). With an imageCount above 0 the slot is `image` plus imageStride times a roll of 0..imageCount (one of
// imageCount + 1 slots), drawn last (a count of 1 still draws); with 0 it is `image` and the stride is unused.
int SpawnPortraitGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image, int imageCount,
                      int imageStride);
// A spark shed by a moving streak at (x, y): within 2 pixels, about the streak's direction and at most its speed,
// sized by the streak, at full strength.
int SpawnStreakSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speed, int64_t direction,
                     int64_t size, int image);
// A slow spark within 30 pixels of (x, y), drifting in any direction at full strength.
int SpawnOrbSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// A glow sprayed upward from within 60 pixels across and 40 up or down of the whole pixel (x, y), at full strength.
int SpawnUpwardGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// A mote within 8 pixels of (x, y), drifting slowly toward `direction` (up to 12 degrees off), sized by `size`.
int SpawnInwardMote(CSpell& spell, int first, int end, int64_t x, int64_t y, int direction, int64_t size, int image);

// A glow trailing a mark that swings round a centre: within 36 pixels of (x, y), drifting across the swing (its
// angle `orbit` plus 90 degrees, up to 20 off) at full strength.
int SpawnSwingTrailGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t orbit, int image);
// A glow shed by a shrinking orb at (x, y): within twice its size, drifting any way at up to three times its size,
// sized by it, fading (3000, -100).
int SpawnShedGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t size, int image);
// A glow of a column rising from (x, y): within 24 pixels across and up to 600 above, shooting straight up and fading
// (3000, -100).
int SpawnColumnGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// A glow of a halo within 30 pixels of (x, y), drifting slowly any way at the halo's alpha; its scale
// 100 + rand(scaleRange).
int SpawnHaloGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t scaleRange, int alpha, int image);
// A glow thrown upwards from (x, y) (up to `directionSpread` hundredths of a degree off, fast) at full strength; its
// scale scaleBase + rand(scaleRange).
int SpawnFountainGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int scaleBase, int scaleRange, int image,
                      int directionSpread);
// A glow thrown off a widening ring within 10 pixels of (x, y), any way at up to `speedRange` + 500, at the ring's
// alpha.
int SpawnRingBurstGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speedRange, int alpha,
                       int image);

// A faint mote at (x, y) drifting slowly in any direction, turning and shrinking, fading from 3000 by 100 a frame.
int SpawnFadingMote(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);

// A glow about an image sinking onto a centre: within `spreadX` across and 240 pixels up or down of (x, y), drifting
// upward and fading (2000, -100).
int SpawnSinkingGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spreadX, int image);

// A glow streaking in from 192 pixels left of the screen at any height, fast and straight right (up to 1 degree
// off), fading from 1000 by 50 a frame.
int SpawnLeftEdgeStreakGlow(CSpell& spell, int first, int end, int image);

// The numbers of a glow shed by a mark spiralling in on a point, left to the caller to spawn (one spawns through a
// sink of its own): within `spread` of (x, y), drifting slowly any way at the mark's alpha; its scale
// 1000 + rand(scaleRange).
GlowSpawn SpiralShedGlow(int64_t x, int64_t y, int64_t spread, int64_t scaleRange, int alpha, int image);

// What a flying orb sheds from (x, y), its position after its step, given its speed and direction: a spark of its
// trail within `spreadX` across and 200 pixels up or down, up to 12 degrees off its direction and at most its speed,
// at `alpha` changing by `alphaStep` a frame; its scale 100 + rand(scaleRange).
int SpawnOrbTrailSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speed, int64_t direction,
                       int image, int64_t scaleRange, int alpha, int alphaStep, int64_t spreadX);
// A feather within 100 pixels, up to 18 degrees short of its direction or 6 past it and at most its speed, turning
// fast and fading from 600 by 20..40 a frame; its scale 100 + rand(scaleRange).
int SpawnOrbFeather(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t speed, int64_t direction,
                    int64_t scaleRange, int image);
// A spark off the live glow record `feather` (one of those feathers): within 10 pixels of it, up to 12 degrees off its
// direction and at most its speed, at `alpha` changing by `alphaStep` a frame.
int SpawnFeatherSpark(CSpell& spell, int first, int end, const SpellInt* feather, int image, int alpha, int alphaStep);
// A spark shooting in from 192 pixels left of the screen at any height, fast and up to 5 degrees off straight right,
// at full strength.
int SpawnLeftEdgeSpark(CSpell& spell, int first, int end, int image);

// The summoning animations' pieces. A glow shed by the summoning orb at (x, y): within 80 pixels, drifting up (up to
// 5 degrees off) and fading (2000, -100).
int SpawnSummoningOrbGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// A glow rising off the ground point (x, y) in whole pixels on `frame`: within 2.4 pixels a frame across and 21 up or
// down, shooting up (up to 5 degrees off) the faster the later, fading (3000, -100).
int SpawnGroundRiseGlow(CSpell& spell, int first, int end, int x, int y, int frame, int image);

// A spark flung from (x, y): within 40 pixels, any way at up to 200 pixels a frame, turning, large, at full strength.
int SpawnFlungSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// A glow left where a petal is drawn at (x, y): barely moving, any way, its scale 100 + rand(width), at the petal's
// alpha.
int SpawnPetalGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t width, int alpha, int image);
// A glow shed by an orb: within 80 pixels of (x, y), drifting slowly to the right (up to 20 degrees off), fading
// (2000, -100).
int SpawnOrbDriftGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// A spark of a blast within 20 pixels of (x, y), flying any way at 5 to 50 pixels a frame, at full strength.
int SpawnBlastSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// A glow rising off (x, y): within `spread` across and up to twice that above, shooting upward (up to 5 degrees off)
// at `alpha`; its scale 100 + rand(scaleRange).
int SpawnRisingGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spread, int64_t scaleRange,
                    int alpha, int image);
// A glow shed by a point on a widening spiral at (x, y) that turns `spin` a frame and is `age` frames old: within 32
// pixels, any way at up to twice its spin, the larger the older, at the point's alpha, brightening by 15 a frame.
int SpawnSpiralGlow(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spin, int64_t age, int alpha,
                    int image);

} // namespace glowlooks
