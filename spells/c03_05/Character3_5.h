// What the classes of characters 3 to 5 share: their construction from one table of rows (cut-in level,
// unconditional changes, skill rows), the cast and impact rules of characters 3 and 4, and the animations that are
// one routine driven by a table of differences.
#pragma once

#include "spells/SpellFiles.h"
#include "system/Angles.h"

#include <cstdint>
#include <span>

class CSpell;
class CBattle;
class SpellInt;

namespace character3_5 {

// The construction of class `classId` (61..68, 81..90, 101..110): binds the spell with the class's cut-in level,
// loads the table row, then applies the class's unconditional changes and, for a party actor with a record, the
// changes of the skills it has learned, row by row in table order.
void Construct(CSpell& spell, int classId, int spellId, int param, CBattle* battle);
// Whether the table has rows for the class.
bool HasConstructorRows(int classId);

// ---- Character 3
// Spells 61 to 65 at the impact: the buff steal, when the spell's trigger holds.
void StealBuffs(CSpell& spell);
// Spell 62: skill 2207 widens the range at the cast; at the impact the cooldown shortens and the MP cost doubles.
void Spell62Cast(CSpell& spell);
void Spell62Impact(CSpell& spell);
// Spell 65 at the cast: the damage floor by the turn count, MAG by the missing HP.
void Spell65Cast(CSpell& spell);
// Spell 67 at the impact: heal, damage-dealt bonus and gauge move by the turn count.
void Spell67Impact(CSpell& spell);
// Spell 68 at the impact: the actor pays a share of its HP, and may gain a turn.
void Spell68Impact(CSpell& spell);

// ---- Character 4
// Spell 82 at the impact: spends one count of buff 300 (not under buff 301), skills give some back.
void Spell82Impact(CSpell& spell);
// Spell 83: ATK power by the count at the cast; skill 2253 may add a count at the impact.
void Spell83Cast(CSpell& spell);
void Spell83Impact(CSpell& spell);
// Spell 84 spends two counts at the impact (none under buff 301).
void Spell84Impact(CSpell& spell);
// Spell 85 spends one count; with skill 2255 the count (10 under buff 301) strengthens its ailment-11 entry.
void Spell85Impact(CSpell& spell);
// Spell 87 ends buff 301.
void Spell87Impact(CSpell& spell);
// Spell 89: with skill 2284 the damage ratio grows 4 % per count at the cast; at the impact it spends one count and
// the skill may refill up to two.
void Spell89Cast(CSpell& spell);
void Spell89Impact(CSpell& spell);
// Spell 90: with skill 2272 a count of 9 or more becomes buff 301 for the units hit instead of more counts.
void Spell90Impact(CSpell& spell);

// ---- Character 5
// Spells 101 and 102 at the cast: with skill 2320 every doll stack (buff 303) is spent for +8 % MAG power each.
void SpendDollsForMagic(CSpell& spell);
// Spell 109 at the impact: spends three doll stacks (floored at 0) and says so.
void Spell109Impact(CSpell& spell);
// Spell 110 at the impact: skills 2307 and 2308 may lengthen the follow-up state it grants.
void Spell110Impact(CSpell& spell);

// ---- Animations
// Spells 61 to 67: the purple yin-yang family drawn from the shared target layers (spell 67 at the middle of the
// screen on the target side's base line, the others at the target's centre).
enum class YinyangSpell { Spell61, Spell62, Spell63, Spell64, Spell65, Spell66, Spell67 };
int AnimateYinyang(CSpell& spell, int frame, YinyangSpell which);
// Spell 68: an eye over the target, a rising orb with magic circles, shadowed orbs and fanning lines.
int AnimateSpell68(CSpell& spell, int frame);
// Spells 81 and 83: converging light, then a layered turning circle and an explosion; spell 82: a falling orb.
enum class BurstSpell { Spell81, Spell83 };
int AnimateBurst(CSpell& spell, int frame, BurstSpell which);
int AnimateSpell82(CSpell& spell, int frame);
// Spells 84 and 86: a ball falls onto the target and bursts into crescents, fragments, lines, fog and sparks.
enum class CounterBallSpell { Spell84, Spell86 };
int AnimateCounterBall(CSpell& spell, int frame, CounterBallSpell which);
// Spells 85 and 87: a ball crosses the screen at the target's height, gathering streaks, and bursts into fragments
// and flash bands.
enum class CrossingBallSpell { Spell85, Spell87 };
int AnimateCrossingBall(CSpell& spell, int frame, CrossingBallSpell which);
// Spells 88 and 90: a spinning circle, converging lights and fog at the target's centre (spell 90 adds streaks).
enum class GatherSpell { Spell88, Spell90 };
int AnimateGatherCircle(CSpell& spell, int frame, GatherSpell which);
// Spell 89: a pillar of light with climbing rings, rising sparks and streaks from below.
int AnimateSpell89(CSpell& spell, int frame);
// A thin line (records of 10 ints) rising from below the screen within `spread` pixels of x, lengthening and
// thinning out as it climbs (spells 89 and 110); UpdateRisingLines draws them with image slot `image`.
void SpawnRisingLine(CSpell& spell, int first, int end, int x, int spread);
void UpdateRisingLines(CSpell& spell, int first, int end, int image);
// Spells 101 and 102: a doll thrown in an arc onto the target bursts into a fiery explosion.
enum class DollThrowSpell { Spell101, Spell102 };
int AnimateDollThrow(CSpell& spell, int frame, DollThrowSpell which);
// Spells 103 and 104: dolls spiral out of a turning magic circle; spell 104 adds circles, dolls and comet strikes.
enum class DollCircleSpell { Spell103, Spell104 };
int AnimateDollCircle(CSpell& spell, int frame, DollCircleSpell which);
// The turning magic circle at (960, 432) of spells 103, 104 and 107 (slot 0, additive 25 f, then fadeBase - 15 f),
// its three halos (slot 1) in the blend then set, and the sparks of those spells (records 8000-9999, slots 20-22).
void DrawMagicCircle(CSpell& spell, int frame, int64_t fadeBase);
void DrawCircleHalos(CSpell& spell, int frame);
void UpdateCircleSparks(CSpell& spell);
// Spells 105 and 106: dolls plunge in from above the screen, trailing fog and sparks, throwing rings at their aim.
enum class DollDiveSpell { Spell105, Spell106 };
int AnimateDollDive(CSpell& spell, int frame, DollDiveSpell which);
// Spell 107: twelve dolls from the circle, thread-like lines, red marks over the whole screen.
int AnimateSpell107(CSpell& spell, int frame);
// Glows (slot 40) and a ring (slot 41) closing in on (x, y) on frames 10..29, then a glow and a widening ring (slot
// 42) on frames 30..59: spells 108 to 110.
void GatherAtTarget(CSpell& spell, int frame, int x, int y);
// Spells 108 and 109: dolls circling the target in mirrored pairs under an icon, a flare and rings.
enum class DollPairsSpell { Spell108, Spell109 };
int AnimateDollPairs(CSpell& spell, int frame, DollPairsSpell which);
// Spell 110: three diving dolls, a ground glow, rising lines and floating balls at the target.
int AnimateSpell110(CSpell& spell, int frame);

// ---- The sound cues and the layers these animations share
// The sounds that start on one frame, in order: the first `count` slots.
struct SoundCue {
    int frame;
    int count;
    int slots[6];
};
void PlayCues(CSpell& spell, int frame, std::span<const SoundCue> cues);
// How every frame of these animations opens: the screen dims (alpha `dimAlpha`) until `end`, frame 1 loads the
// images with a variant's `moreImages` merged in by slot, then the sounds, and the frame's cues start.
void OpenFrame(CSpell& spell, int frame, int end, int dimAlpha, std::span<const SpellFile> images,
               std::span<const SpellFile> sounds, std::span<const SoundCue> cues,
               std::span<const SpellFile> moreImages = {});

// Light gathering on (x, y) before the strike: a large glow shrinking and a small one growing (slot 1, additive
// 12 f), and a ring closing in (slot ringImage, additive ringBase - ringFall x f).
void GatheringLight(CSpell& spell, int frame, int x, int y, int64_t ringBase, int64_t ringFall, int ringImage);
// A streak rising from below the screen at x (1/100 pixel) into the trail range 5000-5999, faster on later frames,
// shedding glows of image 10; UpdateRisingStreaks draws and advances them.
void SpawnRisingStreak(CSpell& spell, int frame, int64_t x, int image);
void UpdateRisingStreaks(CSpell& spell);
// The strike's flare on (x, y): a magic circle (slot 5) in a screen blend and plain, and a white ball (slot 7).
void BurstCircle(CSpell& spell, int frame, int x, int y);
// From frame 20 at the target's base (x, y): the flat yin-yang circle (slot 1) in a screen blend, two widening rings
// (slot 2), the ball (slot 0) and two blurs (slot 3) fading at their own paces.
void YinyangBurstRings(CSpell& spell, int frame, int x, int y);

// ---- The sparks of character 5's doll spells (records of 20 ints, 8000-9999 unless a spell says otherwise): they
// fly along their direction in tenths of a degree, slowing, turning, spinning and shrinking.
namespace dollspark {
constexpr int kFirst = 8000, kEnd = 10000;
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8;
constexpr int kScaleDivisor = 9, kDirectionStep = 10, kAlpha = 11;
// The numbers of one spark, in the order the spells draw them.
struct Spark {
    int64_t x, y;
    int speed, speedDivisor, direction, rotation, scale, rotationStep, scaleDivisor, directionStep, alpha;
};
void Spawn(CSpell& spell, int first, int end, const Spark& spark);
// One step along the direction (in tenths of a degree, or the unit given in radians), then the speed slows by its
// divisor.
void Move(SpellInt* record, double radiansPerUnit);
// The common step of a spark after its draw: age + 1, the move, the turn, and a shrink by its divisor less `shrink`,
// freed below `minScale`; then the spin.
void Advance(SpellInt* record, double radiansPerUnit, int shrink, int minScale);
// A spark shed behind a moving doll (x, y in 1/100 pixel): within 36 pixels of it, slow, heading `direction`
// (hundredths of a degree) give or take 20 degrees, at the doll's alpha (spells 105, 106, 109, 110).
void SpawnDrift(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t direction, int64_t alpha);
// `count` sparks within 24 pixels of a spiralling doll (spells 103, 104, 107), sized by the doll's scale.
void SpawnAroundDoll(CSpell& spell, int64_t x, int64_t y, int64_t dollScale, int count, int speedRange, int speedBase);
// How a spell draws its sparks (slots 10, 11, 12): the halo at alpha / haloAlphaDivisor and scale / haloScale, the
// body at the spark's alpha and scale / 1000, with the colour multiplier set back to white when asked; then the
// common step with its unit, shrink and smallest scale.
struct Look {
    int haloAlphaDivisor, haloScale;
    double radiansPerUnit;
    int shrink, minScale;
    bool white;
};
void Update(CSpell& spell, int first, int end, const Look& look);
// The white sparks of spells 109 and 110.
constexpr Look kWhiteSparks{.haloAlphaDivisor = 2,
                            .haloScale = 1600,
                            .radiansPerUnit = angles::kHundredthDegree,
                            .shrink = 3,
                            .minScale = 10,
                            .white = true};
} // namespace dollspark

// ---- The diving dolls of spells 105, 106 and 110 (records of 20 ints): a doll flying along its direction
// (hundredths of a degree) while an aim point slides away along its own.
namespace divingdoll {
constexpr int kSpeed = 3, kDirection = 4, kAimX = 5, kAimY = 6, kAimSpeed = 7, kAimSpeedFactor = 8;
constexpr int kAimDirection = 9, kAimDirectionStep = 10, kAlpha = 11, kAlphaStep = 12;
constexpr int kSlowUntil = 24; // the age until which the doll slows; it speeds up after
// Its glow twice (slot 21) and its small magic circle turned toward the aim point (slot 22), in the blend set.
void DrawGlowAndCircle(CSpell& spell, const SpellInt* record);
// Age + 1, both moves, the aim's slowing and turning, the fade, the doll's speed (x 90 %, later x lateSpeedFactor %)
// and its turn of -3.2 degrees.
void Step(SpellInt* record, int lateSpeedFactor);
} // namespace divingdoll

} // namespace character3_5
