// What the classes of character 17's spells share: the flame counter (buff 350) and the mark (buff 351) their rules
// fill and spend, the constructor numbers of the thirteen classes, and the routines their animations share.
#pragma once

#include "spells/SpellFiles.h"

#include <cstddef>

class CSpell;
class CBattle;

namespace character17 {

constexpr int kBuffCounter = 350;
constexpr int kBuffMark = 351;
constexpr int kBuffHalfGauge = 13;

// Links the spell, sets its cut-in level, reads its table row and adds the class's effect entries and the changes
// of the acting character's learned skills. Ids without numbers of their own get the row and no entries.
void Construct(CSpell& spell, int spellId, int param, CBattle* battle);

// Spell 341's cast: while the actor bears the mark, the attack takes 24 percent more ATK, with the mark's popup.
void MarkPowerRule(CSpell& spell);

// The impact rule of spells 341 to 346: step A (skill 2913 adds one to the counter), step B when `mark` (skill 2914
// sets the mark to 2), then step C when `cost` is above 0 (spends the counter; skills 2924 and 2925 may save one).
void CounterRule(CSpell& spell, bool mark, int cost);

// ---- The frame-1 files of an animation: slots and names under Content/img1/Spell/ or Content/se1/Spell/, and the
// frames on which the sounds play (a sound played twice is listed twice).
struct SoundCue {
    int frame;
    int slot;
};
struct FileTable {
    const SpellFile* images;
    int imageCount;
    const SpellFile* sounds;
    int soundCount;
    const SoundCue* cues;
    int cueCount;
};
// The frame-1 files of an animation and their cues, from whole tables.
template <std::size_t I, std::size_t S, std::size_t C>
constexpr FileTable Files(const SpellFile (&images)[I], const SpellFile (&sounds)[S], const SoundCue (&cues)[C]) {
    return {images, static_cast<int>(I), sounds, static_cast<int>(S), cues, static_cast<int>(C)};
}
// Loads the files on frame 1, then plays the sounds whose frame it is.
void LoadAndPlay(CSpell& spell, const FileTable& files, int frame);

// ---- Spells 341 and 342: strikes shooting in from afar through aim points at the target.
enum class StrikeSpell { Spell341, Spell342 };
int AnimateStrikes(CSpell& spell, int frame, StrikeSpell which);

// ---- Spells 343 and 344: a fireball on an accelerating arc across the screen, trailing sparks and feathers; 344
// is faster, denser and leaves burning ribbons.
enum class FireballSpell { Spell343, Spell344 };
int AnimateFireball(CSpell& spell, int frame, FireballSpell which);

// 20 glows (image slot 0) scattered from a point in every direction: speed 100 + random 0..speedMax, speed divisor
// divisorBase + random 0..divisorRange, direction step signed random stepRange, scale 100 + random 0..scaleMax.
struct ScatterShape {
    int speedMax, divisorBase, divisorRange, stepRange, scaleMax;
};
void ScatterGlows(CSpell& spell, int first, int end, long long x, long long y, const ScatterShape& shape);
constexpr ScatterShape kScatterSlow{
    .speedMax = 3200, .divisorBase = 115, .divisorRange = 15, .stepRange = 100, .scaleMax = 3200};
constexpr ScatterShape kScatterFast{
    .speedMax = 10000, .divisorBase = 120, .divisorRange = 10, .stepRange = 120, .scaleMax = 5000};
// A fast glow shooting up from 108 pixels below the bottom edge at x (1/100 pixel), image slot `image`.
void RisingSpark(CSpell& spell, long long x, int image);
// Streaks climbing 20 pixels a frame from 108 pixels below the bottom edge near x (pixels), turned upright, that
// lengthen as they climb and thin out; records of `width` ints in [first, end). Records that keep their angle hold it
// in `angleField` (1/100 degree, upright at spawn); with -1 they keep none and are drawn upright.
void SpawnClimb(CSpell& spell, int first, int end, int width, int x, int angleField);
void UpdateClimbs(CSpell& spell, int first, int end, int width, int image, int angleField);

// ---- Spell 345: lines converging on the target under a shrinking glow, then four streaks opening into ring
// bursts on and around it.
int AnimateConvergence(CSpell& spell, int frame);

// ---- Spell 346: four emblems stepping in toward the target, then a large one on it throwing sparks upward.
int AnimateStepStrike(CSpell& spell, int frame);

// ---- Spells 347, 358 and 359: a flat glow (and for 347 a turning emblem) over the target, a rising ball on a
// small circle, flame strokes rising from a ring around it, growing ground circles and streaks climbing from the
// bottom of the screen; 358 and 359 add a swarm gathering toward the middle and sparks shooting up.
enum class RaiseSpell { Spell347, Spell358, Spell359 };
int AnimateRaise(CSpell& spell, int frame, RaiseSpell which);

// ---- Spells 348 and 349: a spinning circle on the target's centre in a screen blend, orbs closing in, drifting
// haze and converging lines; 349 adds two rings turning against each other.
enum class GatherSpell { Spell348, Spell349 };
int AnimateGather(CSpell& spell, int frame, GatherSpell which);

// ---- Spells 356 and 357: crescents spinning flat on stacked levels of the target, lines and sparkles rising
// through it and sparks shooting up from the bottom edge; 357 is the lighter one.
enum class CrescentSpell { Spell356, Spell357 };
int AnimateCrescents(CSpell& spell, int frame, CrescentSpell which);

} // namespace character17
