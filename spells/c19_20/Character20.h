// What the classes of character 20's spells share: their numbers by the acting character, and the rules they run
// at the cast and at the impact (front-row heals paid for by weakened enemies, damage deepened by lowered stats,
// elements lent by the actor's stances).
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace character20 {

// The buffs the rules read and write.
constexpr int kBuffDefSecond = 51;
constexpr int kBuffMndSecond = 53;
constexpr int kBuffDeath = 16;
constexpr int kBuffExchange = 355;
constexpr int kRangeOpposingSide = 30;

// The constructor's changes after the table row, for spells 401 to 409 (other ids: none).
void SetUpNumbers(CSpell& spell);
// The cast rule of spells 403, 404, 407 and 408 (other ids: none).
void CastRule(CSpell& spell);
// The impact rule of spells 401, 402, 404, 405, 406 and 408 (other ids: none).
void ImpactRule(CSpell& spell);

} // namespace character20

namespace character20 {

// ---- Spells 403 and 404: orbs, fog, streaks and imploding rings converge on the target; 404 runs longer and adds
// spikes rising around the target's foot, two glow emitters and a white flash.
enum class ConvergeSpell { Spell403, Spell404 };
int AnimateConverge(CSpell& spell, int frame, ConvergeSpell which);

} // namespace character20

namespace character20 {

// ---- Slashes crossing the target (spells 407 and 408). Records of 20 ints: centres 0-99 (kept), slashes 100-199
// (kept), afterimages 200-999, smoke 5000-5999, bursts 6000-7999, glows 8000-9999 (image base 40).
namespace slashcross {
constexpr int kCentreFirst = 0, kCentreEnd = 100;
constexpr int kSmokeFirst = 5000, kSmokeEnd = 6000;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
} // namespace slashcross

// A centre its slash will cross, at (x, y) in 1/100 pixel, with the slash's direction (1/100 degree) and size.
void SpawnSlashCentre(CSpell& spell, int64_t x, int64_t y, int direction, int size);
// What a centre makes at its age (before its increment): its slash at age 1, smoke and a burst at age 4, glows at
// ages 4 to 7; `heavy` adds the larger bursts and glows of a finishing blow.
void EmitFromCentre(CSpell& spell, SpellInt* centre, int smokeSize, int smokeAlphaStep, bool heavy);
// Draws and moves every slash, which sheds afterimages and glows; then the afterimages. With image base b a slash
// draws its haze b + 4, its glows b + 5 and its core line b + 3, which its afterimages draw too.
void UpdateSlashes(CSpell& spell, int imageBase);

} // namespace character20

namespace character20 {

// ---- Spells 401 and 402: light streaks rain onto the target while splashes of wave rings spring up at its foot
// over a dark disc and a turning emblem; a burst and a violet flash at the impact. 402 runs longer, rains harder,
// adds rings at the impact and petals spiralling out.
enum class RainSpell { Spell401, Spell402 };
int AnimateRain(CSpell& spell, int frame, RainSpell which);
// A splash at (x, y) in 1/100 pixel: five wave rings, wider the later `frame`, and eight glows shooting up.
struct RecordRange {
    int first, end;
};
void Splash(CSpell& spell, RecordRange rings, RecordRange glows, int64_t x, int64_t y, int64_t frame);

} // namespace character20

namespace character20 {

// ---- Spells 405 and 406: light falls and wave rings turn round a vortex in the enemy area, out of which a water
// column shoots up; 406 runs longer, with a glow at the bottom edge and rising bubbles.
enum class VortexSpell { Spell405, Spell406 };
int AnimateVortex(CSpell& spell, int frame, VortexSpell which);

} // namespace character20
