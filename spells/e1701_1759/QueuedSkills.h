// What the enemy skills the enemy scripts queue (1703 to 1759) share: their construction (no cut-in, the row's
// numbers, a few ailment or lowering entries), the files they load on frame 1, the screen-wide flashes, the rules
// some of them apply at impact, and the two animation families of 1752 to 1757 (a glow burst at the target and
// splats or shards over it).
#pragma once

#include "spells/CSpell.h"

#include <cstdint>
#include <memory>
#include <span>

class CBattle;

namespace queuedskills {

// A sound slot started on a frame; cues of one frame play in list order.
struct Cue {
    int slot;
    int frame;
};

// Links the spell to the battle with no cut-in and its table row.
void Construct(CSpell& spell, CBattle* battle, int spellId, int param);
// The entries of 1714 and 1715: DEF and MND -36 at 72 %.
void LowerDefenceAndMind(CSpell& spell);
// Loads the files into their slots.
void LoadFiles(CSpell& spell, std::span<const SpellFile> images, std::span<const SpellFile> sounds);
// Loads the sounds first and then the images, for the skills that open their sound before their images.
void LoadSoundsThenImages(CSpell& spell, std::span<const SpellFile> sounds, std::span<const SpellFile> images);
// Starts the sounds cued on frame f.
void PlayCues(CSpell& spell, std::span<const Cue> cues, int f);

// A skill that changes nothing at cast: built as every queued skill is.
class QueuedSkill : public CSpell {
public:
    QueuedSkill(int spellId, int param, CBattle* battle) { Construct(*this, battle, spellId, param); }
    void OnCast() override {}
    void OnImpact() override {}
};

// A box over the whole screen in white, additive (black, alpha blended), at parameter p.
void WhiteFlash(CSpell& spell, int64_t p);
void BlackFade(CSpell& spell, int64_t p);
// The flash that swells to full strength on frame 20 and is gone by frame 40: 16 (f - 1) on frames 1..19,
// 300 - 16 (f - 20) on 20..39; `black` fades the screen to black instead of white.
void SwellingFlash(CSpell& spell, int f, bool black);

// ---- Impact rules. Each acts on the battle's actor and target slots; an empty slot makes it do nothing.
// Summons one enemy of kind 102 into the first free (or placeholder) enemy slot.
void SummonHelper(CBattle& battle);
// The target leaves at the end of the action with no experience, money or drop; the actor's reward bonus +100.
void SendTargetAway(CBattle& battle);
// The actor is deleted and a new enemy of `enemyId` takes its slot, acting out the rest of the action.
void ReplaceActor(CBattle& battle, int enemyId);
// Kinds 110 and 204 take the images of their second form; every actor's reward bonus +600.
void TakeSecondForm(CBattle& battle);
// The actor's buff 164 is set to 100 for 100 turns.
void MarkActor(CBattle& battle);
// The actor's reward bonus +100, and it takes damage equal to its HP as a unit hit by the action.
void KnockOutSelf(CBattle& battle);

// ---- Splats and shards: records of 20 ints that bloom where they appear or fly out, growing, then fade; angles in
// tenths of a degree, drawn at scale / 800 with image slot 30.
struct SplatStyle {
    int spread;           // x and y: centre + RandomSigned(spread), in 1/100 pixel
    int yOffset;          // added to y
    int speed, speedRand; // speed + random 0..speedRand (no draw for 0)
    int scale, scaleRand; // scale + random 0..scaleRand
    int angleStepRand;    // angle step RandomSigned(this) (0: no draw)
};
void SpawnSplat(CSpell& spell, int first, int end, const SplatStyle& style);
void UpdateSplats(CSpell& spell, int first, int end);

// ---- Motes, rays and crawlers that several skills draw around the target.
// The fields of a mote (the glow layout with angles in tenths of a degree; some kinds add an alpha, its step and an
// image choice) and of a ray (drawn at its origin, fields 1 and 2, + radius along its angle in tenths of a degree).
namespace mote {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8;
constexpr int kScaleDivisor = 9, kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12, kImage = 13;
} // namespace mote
namespace ray {
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kDivisor = 7, kWidthPercent = 7, kAlpha = 8;
constexpr int kRadialSpeed = 9, kLengthPercent = 10;
} // namespace ray
inline double Real(int64_t v) {
    return static_cast<double>(v);
}

// A mote (glow layout: speed, its divisor, direction and rotation in tenths of a degree, scale, rotation step, scale
// divisor, direction step) at a point in 1/100 pixel: speed 500 + random 0..speedRand, scale 10 + random, direction
// step turn - random 0..2 turn. A `spread` other than 0 moves the point by RandomSigned(spread) each way (x first);
// like every other number it is drawn only once a free record has been found.
struct MoteSpawn {
    int speedRand, speedDivisorBase, speedDivisorRand, scaleRand, scaleDivisorBase, scaleDivisorRand, turn;
};
inline constexpr MoteSpawn kSparkle = {.speedRand = 7500,
                                       .speedDivisorBase = 115,
                                       .speedDivisorRand = 20,
                                       .scaleRand = 2000,
                                       .scaleDivisorBase = 112,
                                       .scaleDivisorRand = 8,
                                       .turn = 20};
void SpawnMote(CSpell& spell, int first, int end, int64_t x, int64_t y, const MoteSpawn& m, int spread);
// The same within 20 pixels of a point in pixels (x drawn first); like the rest, the offsets are drawn only once a
// free record has been found, so a full range spends no random number on them.
void SpawnMoteNear(CSpell& spell, int first, int end, int cx, int cy, const MoteSpawn& m);
// A spark shed by a streak record (direction in field 5, ten times the motes' unit): within 10 pixels across and 40
// along it (x drawn first), heading its direction +/- 10 degrees, speed 100 + random 0..speedRand, scale 160 + random
// 0..scaleRand, direction step turn - random 0..2 turn; nothing drawn when [first, end) is full.
void ShedStreakSpark(CSpell& spell, int first, int end, const SpellInt* streak, int speedRand, int scaleRand, int turn);
// Ages a mote and moves it along its direction, slowing and turning; then shrinks it (freed below scale 10) and
// spins it.
void MoveMote(SpellInt* r);
void ShrinkMote(SpellInt* r, int shrink);
// Sparkles (motes in 3000-3099) drawn with images 7 (halo), 8 and 9, then moved.
constexpr int kSparkleFirst = 3000, kSparkleEnd = 3100;
void UpdateSparkles(CSpell& spell);

// Converging lines (10-99): from 320..2320 pixels around a centre (cx, cy) in pixels along a random angle (or,
// `fromAbove`, 30..100 degrees above the rightward horizontal), shrinking onto it; drawn with image 2. The length is
// the width x lengthFactor / 100 x (200 + random 0..1200) / 100.
void SpawnConvergingLine(CSpell& spell, int cx, int cy, int lengthFactor, bool fromAbove, int divisorBase);
void UpdateConvergingLines(CSpell& spell);
// The two sets of radial streaks of a burst at a centre: inner streaks (2100-2999, shadow image 3, glow image 6) and
// outer ones (100-1999, image 3); `spawn` places one frame's groups around (cx, cy) first.
void InnerStreaks(CSpell& spell, bool spawn, int cx, int cy);
void OuterStreaks(CSpell& spell, bool spawn, int cx, int cy);
// A ray record (origin, distance, length, width, angle in tenths of a degree, divisor, alpha, speed, length factor)
// at the first free record of [first, end) with its origin at (cx, cy) in pixels; null when the range is full.
SpellInt* SpawnRay(CSpell& spell, int first, int end, int cx, int cy);
// Short rays: a shadow pass (alpha blending at alpha / 4, image `shadow`), then a light pass (additive at alpha /
// alphaDivisor, image `light`) that ages them (freed after 10 frames), slows them and fades them by `fade`.
void UpdateShortRays(CSpell& spell, int first, int end, int shadow, int light, int alphaDivisor, int fade);
// Long rays: additive at their alpha with image `image`; freed after 20 frames or when they have thinned out.
void UpdateLongRays(CSpell& spell, int first, int end, int image);

// Crawlers (9000-9099), never drawn, wander out of the target's centre and leave a flicker (9100-9499, images 30 or
// 31 over a halo of 32) every frame; with `sparkles` each also throws 8 sparkles every 6 frames of its age.
void SpawnCrawler(CSpell& spell);
void UpdateCrawlers(CSpell& spell, bool sparkles);
void UpdateFlickers(CSpell& spell);

// The sweeping wedge of 1704 and 1705: a 90-degree wedge of line image 20, as long as a share of the width of
// images[0], appears far off to the upper right of the target and sweeps in through it, shrinking onto a point below
// and left of it, and leaves a fading afterimage every frame. The afterimages are drawn first, under the wedge.
void UpdateWedgeAfterimages(CSpell& spell);
void SpawnWedge(CSpell& spell);
void UpdateWedges(CSpell& spell);

// Drifting glows (motes in 1000-1499) anywhere on the screen, drawn with one image and moved.
void SpawnDriftingGlow(CSpell& spell);
void UpdateDriftingGlows(CSpell& spell, int image);

// ---- The shower of 1714 and 1758: sparks fall across the whole screen curving one way and then the other while
// soft glows drift; impact 18, done 56.
struct ShowerStyle {
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds; // started on frame 1
};
int AnimateShower(CSpell& spell, int frame, const ShowerStyle& style);

// ---- The glow burst of 1752, 1753, 1755 and 1756: sparks burst around the target's centre for 19 frames; 1756
// adds an ice glyph that fades. Impact 12, done 32.
struct GlowBurstStyle {
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    int largeY;                     // added to the large glows' y
    int largeSpeedRand;             // speed 100 + random 0..this
    int largeScale, largeScaleRand; // scale base + random 0..this
    int smallCount, smallSpeedRand;
    bool glyph;
};
int AnimateGlowBurst(CSpell& spell, int frame, const GlowBurstStyle& style);

// ---- The shard family of 1754 and 1757: splats or shards over the target in a widening glow cloud while a white
// flash swells to the hit on frame 20.
struct ShardStyle {
    int endFrame, dimAlpha;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const Cue> cues;
    int firstShardFrame;
    SplatStyle shard;
};
int AnimateShards(CSpell& spell, int frame, const ShardStyle& style);

// ---- The bite of 1743 and 1744: pairs of bite images open around a point near the target and snap shut on it;
// each bite's impact flashes, throws a slash across the point that leaves streaks and sparks, and bursts with slash
// marks and sparks.
struct BiteStyle {
    int endFrame, hitFrame;
    int pairEvery, lastPairFrame; // pairs on frames 1, 1 + every, ... up to the last
    int anchorSpread;             // the pair's point: the target's centre + RandomSigned(this) each way (0: no draw)
    int baseAngle, angleRand;     // hundredths of a degree; + RandomSigned(angleRand) (0: no draw)
    int speed, scale, divisor;
    int (*shake)(int frame);
    int stopFrom, stopTo;
};
int AnimateBite(CSpell& spell, int frame, const BiteStyle& style);

// A class of a family: the constructor, the style's animation and optionally an impact rule.
template <typename Style, int (*AnimateFn)(CSpell&, int, const Style&)> class FamilySkill : public QueuedSkill {
public:
    FamilySkill(int spellId, int param, CBattle* battle, const Style& style, void (*impact)(CBattle&) = nullptr)
        : QueuedSkill(spellId, param, battle), style_(style), impact_(impact) {}
    int Animate(int frame) override { return AnimateFn(*this, frame, style_); }
    void OnImpact() override {
        if (impact_ && battle) impact_(*battle);
    }

private:
    const Style& style_;
    void (*impact_)(CBattle&);
};
class GlowBurstSkill : public FamilySkill<GlowBurstStyle, &AnimateGlowBurst> {
public:
    using FamilySkill::FamilySkill;
};
class ShardSkill : public FamilySkill<ShardStyle, &AnimateShards> {
public:
    using FamilySkill::FamilySkill;
};
class BiteSkill : public FamilySkill<BiteStyle, &AnimateBite> {
public:
    using FamilySkill::FamilySkill;
};
class ShowerSkill : public FamilySkill<ShowerStyle, &AnimateShower> {
public:
    using FamilySkill::FamilySkill;
};

// The purple and blue burst of 1752, 1753 and 1755; 1755 starts its large sparks `largeY` lower.
inline constexpr SpellFile kPurpleBurstImages[] = {{0, "Blur01_PU.png"}, {1, "Spark01_BL.png"}, {2, "Spark02_WH.png"}};
inline constexpr SpellFile kPurpleBurstSounds[] = {{0, "diffusion002.mp3"}};
constexpr GlowBurstStyle PurpleBurst(int largeY) {
    return {.images = kPurpleBurstImages,
            .sounds = kPurpleBurstSounds,
            .largeY = largeY,
            .largeSpeedRand = 2400,
            .largeScale = 200,
            .largeScaleRand = 2000,
            .smallCount = 4,
            .smallSpeedRand = 4000,
            .glyph = false};
}

} // namespace queuedskills
