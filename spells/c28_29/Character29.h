// Character 29's spells (581..590, 597..599): summoned units (enemy 9996) made in free enemy slots, counted to
// strengthen the spells and spent at impact, and the records their animations share.
//
// Most animations start alike: a glow at the target's feet, a skull orb sinking onto the target (sinkingorb records)
// that sheds sparks and rising motes, and upright streaks (lightpillar records). Sparks and motes are drifting sparks
// (spells/effects/glows/DriftingSparks.h) that fade and shrink by 3 after their divisor each frame.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/DriftingSparks.h"

#include <cstdint>
#include <span>

namespace character29 {

constexpr int kSummonId = 9996;
constexpr int kBuffSummonCharge = 377;

// ---- Rules (Character29Rules.cpp)
// Summons standing in enemy slots, knocked out or not.
int SummonCount(const CSpell& s);
// Marks `count` different unmarked summons for removal, each drawn uniformly by redrawing slot 12 + rand(4); nothing
// when fewer than `count` are unmarked (the redraw is capped, so a missing unit never hangs the battle). Then, with
// skill 3506, every positive pending damage rises by the summed turn counts in percent, with one popup. Returns the
// summed turn count.
int64_t ConsumeSummons(CSpell& s, int count);
// The usual impact: with at least `needed` summons and rand(99) < chance (no roll when chance is negative), spends
// `needed` of them.
void ConsumeOnChance(CSpell& s, int needed, int chance);
// One creation attempt: a summon in the first free enemy slot with the caster's level and stats 3..7 and max HP
// hp(caster's max HP) (x 1.5 with skill 2859); with every slot taken, skill 3527 may raise buff 377 instead.
enum class SummonHp { OneAndAHalf, Tenth };
void TrySummon(CSpell& s, SummonHp hp);

void Cast581(CSpell& s);
void Impact581(CSpell& s);
void Construct588(CSpell& s);
void Cast588(CSpell& s);
void Impact599(CSpell& s);
void Cast582(CSpell& s);
void Construct585(CSpell& s);
void Cast585(CSpell& s);
void Cast583(CSpell& s);
void Cast584(CSpell& s);
void Construct586(CSpell& s);
void Cast586(CSpell& s);
// 586 and 597: the spend, then the next 597 of the chain while an unmarked summon stands.
void ImpactChain(CSpell& s);
void Construct587(CSpell& s);
void Cast587(CSpell& s);
void Impact589(CSpell& s);
void Impact590(CSpell& s);
void Impact598(CSpell& s);

// ---- Shared records (Character29Parts.cpp)
// Where a spell's single sound goes among its frame-1 loads: before its images or after all of them.
enum class SoundOrder { BeforeImages, AfterImages };

// The start of every frame of these animations: the hit and end frames; then, with a game system, the screen dim of
// 210 and the loads of frame 1 (the images, then any further images of the spell, with the sound where its order
// puts it). False without a game system (nothing to draw).
template <int N>
bool BeginFrame(CSpell& s, int frame, int hit, int end, const char* sound, const SpellFile (&images)[N],
                std::span<const SpellFile> moreImages, SoundOrder order) {
    s.hitFrame = hit;
    s.endFrame = end;
    if (!s.system) return false;
    s.DrawScreenDim(frame, end, 210);
    if (frame == 1) {
        if (order == SoundOrder::BeforeImages) s.LoadSoundAt(0, sound);
        LoadImageFiles(s, images);
        LoadImageFiles(s, moreImages);
        if (order == SoundOrder::AfterImages) s.LoadSoundAt(0, sound);
    }
    return true;
}

// Sparks: additive alpha / 2 image at size / 2000, additive alpha image + 1 at size / 800 and image + 2 at size /
// 1000 turned by the rotation; then the drift.
void UpdateSparks(CSpell& s, int first, int end);
// Motes: additive alpha, one image (`image`, or the record's own when negative) at size / 1000; then the drift.
void UpdateMotes(CSpell& s, int first, int end, int image);

// The heights of the halo pair under the target, 2.4 and 1.2 wide: most timelines write 0.8 and 0.4, the chain strikes
// a third of each width, which is a hair less as a double and can end a draw one pixel short.
struct GlowHeights {
    double wide, narrow;
};
inline constexpr GlowHeights kGlowHeights{0.8, 0.4};
inline constexpr GlowHeights kGlowThirdHeights{2.4 / 3, 1.2 / 3};
// Additive `param`: the halo at 2.4 and 1.2 wide under the target, then (circle >= 0) the circle laid flat,
// 1.2 + 0.015 x frame wide, a third as high, turning 9 degrees a frame.
void GlowCircle(CSpell& s, int frame, int64_t param, int halo, int circle, GlowHeights heights);
// The foot glow of frames 1..43: the halo pair at additive 10 x frame.
void FootGlow(CSpell& s, int frame, int halo, GlowHeights heights);
// The skull orb of frame 8, 240 px above the target's centre, sinking.
void SpawnSkullOrb(CSpell& s, int first, int end);
// The rising wisps of 582, 585, 586, 587 and 597: motes without a spin (no rotation or rotation step is drawn).
// 582 and 585 draw the direction step last; 586, 587 and 597 right after the direction.
enum class WispDraws { StepLast, StepAfterDirection };
void SkullWisps(CSpell& s, const SpellInt* orb, int first, int end, int count, WispDraws order);
// Splashes (drift records that stay put): additive alpha, `image` at size / 800 turned by the rotation; the size
// grows by the percent in the size-divisor field, which falls by 2 a frame down to 100; once faded they stay, unseen.
void UpdateSplashes(CSpell& s, int first, int end, int image);
// Three toolkit glows around a skull orb (alpha 2000 fading by 100), for 582, 585 and 586.
void SkullGlows(CSpell& s, const SpellInt* orb, int first, int end);
// One upright streak near the target's feet (x spread ±spread px).
void SpawnFootStreak(CSpell& s, int first, int end, int spread);

// Rays around a centre (fields 1, 2), each at its radius along its angle (tenths of a degree), flying outward: short
// rays (drawn twice: alpha blend alpha / 4 with `shadow` at scale / 92, then additive alpha / secondDivisor with
// `image` at scale / 100; gone after 10 frames) and long rays (additive alpha, width / 100 by height / 1000; gone
// after 20 frames or when the height runs out).
namespace ray {
constexpr int kRadius = 3;
constexpr int kWidth = 4;
constexpr int kHeight = 5;
constexpr int kAngle = 6;
constexpr int kDivisor = 7; // short: radial speed and height x 100 / this; long: height percent
constexpr int kAlpha = 8;
constexpr int kSpeed = 9;
constexpr int kWidthPercent = 10;
} // namespace ray
struct RayGroups {
    int groups, perGroup, widthSpread, divisorBase, widthPercentBase;
};
// Short rays: groups of the same base radius, width and angle.
void SpawnShortRays(CSpell& s, int first, int end, int64_t x, int64_t y, const RayGroups& g);
void SpawnLongRays(CSpell& s, int first, int end, int64_t x, int64_t y, int groups, int perGroup, int widthSpread);
void UpdateShortRays(CSpell& s, int first, int end, int shadow, int image, int secondDivisor, int alphaLoss);
void UpdateLongRays(CSpell& s, int first, int end, int image);

// A beam or slash (and its afterimages): flies along its direction, slowing more every frame, narrows and brightens;
// never freed. For its first 20 frames it leaves two afterimages a frame (alpha / 2, 0.1 wider, fading by 30) and
// sheds what its spell makes it shed.
namespace beam {
constexpr int kSpeed = 3;
constexpr int kSpeedPercent = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kDirectionPercent = 6;
constexpr int kWidth = 7; // 1/1000
constexpr int kHeight = 8;
constexpr int kWidthPercent = 9;
constexpr int kHeightPercent = 10;
constexpr int kAlpha = 11;
} // namespace beam
// A new beam: speed percent 90, direction kept, width and height percents 97 and 95, alpha 1.
struct BeamSpawn {
    int64_t x, y, speed, direction, width, height;
};
void SpawnBeam(CSpell& s, int first, int end, const BeamSpawn& b);
struct BeamRanges {
    int first, end, trailFirst, trailEnd, image;
};
using BeamShed = void (*)(CSpell& s, const SpellInt* beam, int64_t age);
void UpdateBeams(CSpell& s, const BeamRanges& ranges, BeamShed shed);

// ---- Animations (Character29Skull.cpp)
// 589 (the skull orb over two circles, then embers) and 590 / 598 (the skull orb that ends in a white flash): hit
// 44, end 74.
int AnimateSkullRaise(CSpell& s, int frame);
int AnimateSkullSummon(CSpell& s, int frame);
// 581 (the orb, then four flashes with rays and beams; hit 44, end 68) and 588 (the orb under a growing magic circle
// with glows rising; hit 24, end 64), in Character29Orb.cpp.
int AnimateOrbBurst(CSpell& s, int frame);
int AnimateOrbCircle(CSpell& s, int frame);
// 586 (each ghost drawn twice), 597 (once) and 587 (no ghosts or columns), in Character29Chain.cpp: hit 24, end
// 66 / 64.
int AnimateChainStrike(CSpell& s, int frame);
int AnimateChainRepeat(CSpell& s, int frame);
int AnimateChainAilment(CSpell& s, int frame);
// 582 (Character29Rings.cpp): eight small rings that each send three slashes and a burst, then a large one; hit
// 44, end 74.
int AnimateRingStrike(CSpell& s, int frame);
// 585 (Character29Rings.cpp): the spears; hit 40, end 74.
int AnimateSpearStrike(CSpell& s, int frame);
// 583 (one wheel; hit 24, end 60) and 584 (three wheels and three circles; hit 36, end 80), in
// Character29Wheel.cpp. A wheel's bursts pause the program (35 ms in 583; 0, 0 and 18 ms for 584's wheels).
int AnimateWheelRoll(CSpell& s, int frame);
int AnimateWheelCircles(CSpell& s, int frame);
// 599 at the summon's own slot (Character29Burst.cpp): hit 30, end 64.
int AnimateSummonBurst(CSpell& s, int frame);

} // namespace character29
