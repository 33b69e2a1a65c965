// The particle work area of a spell: 10,000 records of 20 ints that the toolkit and the spells' own animations
// use. A spell keeps animating while the battle waits for a button, so values that grow every frame must never
// overflow: every int of the area saturates at the int range, and arithmetic on it is done in 64 bits.
#pragma once

#include "spells/SpellFiles.h"
#include "system/Angles.h"
#include "system/SafeMath.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>

constexpr int SPELL_PARTICLE_COUNT = 10000;
constexpr int SPELL_PARTICLE_INTS = 20;
constexpr int SPELL_PARTICLE_AREA_INTS = SPELL_PARTICLE_COUNT * SPELL_PARTICLE_INTS;

// Field indices shared by every kind of record: the age (0 a free record, counting frames from 1) and the position
// in 1/100 pixel. Angles are in 1/100 degree (angles::kHundredthDegree) unless a kind says otherwise.
constexpr int PARTICLE_AGE = 0;
constexpr int PARTICLE_X = 1;
constexpr int PARTICLE_Y = 2;

// The fields of each kind of record the toolkit spawns and updates. A spell's own records that move and draw the
// same way use the same names (its line of sparks is a glow record, its streaks are burst sparks and debris).

// A glow (SpawnParticle): flies along its direction, slowing, turning, spinning and shrinking; freed below scale 10
// or alpha 0.
namespace glow {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4; // speed x 100 / this each frame
constexpr int kDirection = 5;
constexpr int kRotation = 6;
constexpr int kScale = 7; // 1/1000
constexpr int kRotationStep = 8;
constexpr int kScaleDivisor = 9; // scale x 100 / this - 2 each frame
constexpr int kDirectionStep = 10;
constexpr int kAlpha = 11;
constexpr int kAlphaStep = 12;
constexpr int kImage = 13; // spell image slot of the halo; the body is the next two
} // namespace glow

// A trail (SpawnTrailParticle): a stretched streak that sheds glows; freed after 32 frames or off screen.
namespace trail {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4; // percent kept each frame
constexpr int kDirection = 5;
constexpr int kDirectionStep = 6;
constexpr int kSize = 7;       // 1/200
constexpr int kSizeFactor = 8; // percent kept each frame
constexpr int kRotation = 9;   // of the image
constexpr int kRotationStep = 10;
constexpr int kAlpha = 11;
constexpr int kImage = 12;
constexpr int kStretch = 13; // x scale in percent of the size
constexpr int kChildImage = 15;
} // namespace trail

// The three kinds of record of a burst (SpawnBurst), in three bands of its range.
namespace burst {
// The ring: a growing glow at the centre.
namespace ring {
constexpr int kScale = 3; // 1/1000
constexpr int kAlpha = 4;
constexpr int kAlphaStep = 5;
constexpr int kImage = 12; // the ring draws image + 2
} // namespace ring
// A spark: a streak at its radius from the centre along its angle, moving outwards and slowing.
namespace spark {
constexpr int kRadius = 3; // 1/100 pixel
constexpr int kLength = 4; // 1/100
constexpr int kWidth = 5;  // 1/100
constexpr int kAngle = 6;
constexpr int kSlowDivisor = 7; // speed and width x 100 / this each frame
constexpr int kAlpha = 8;
constexpr int kSpeed = 9;
constexpr int kLengthFactor = 10; // percent kept each frame
constexpr int kAlphaStep = 11;
constexpr int kImage = 12; // shadow image; the body is the next one
} // namespace spark
// Debris: a thinner, longer streak whose width runs out.
namespace debris {
constexpr int kRadius = 3;
constexpr int kLength = 4;
constexpr int kWidth = 5; // 1/1000
constexpr int kAngle = 6;
constexpr int kWidthFactor = 7; // width x this / 100 - 15 each frame
constexpr int kAlpha = 8;
constexpr int kSpeed = 9;
constexpr int kLengthFactor = 10;
constexpr int kAlphaStep = 11;
constexpr int kImage = 12; // drawn as image + 1
} // namespace debris
} // namespace burst

// Smoke (SpawnSmokeParticle): a tilted puff that widens, flattens and fades.
namespace smoke {
constexpr int kWidth = 3; // 1/1000
constexpr int kWidthFactor = 4;
constexpr int kHeight = 5; // 1/1000
constexpr int kHeightFactor = 6;
constexpr int kAngle = 7; // whole degrees
constexpr int kAlpha = 8;
constexpr int kAlphaStep = 9;
constexpr int kImage = 10;
constexpr int kAlphaBlend = 19; // 0 additive, else alpha
} // namespace smoke

// A fog puff (a spell's own record, first laid out by spell 21): a flat puff at its distance from a centre (fields 1
// and 2) along its angle, drawn turned by that angle; each frame the distance and both scales grow by their percents.
// UpdateFogPuffs draws and advances them; the spells fill the fields at spawn.
namespace fogpuff {
constexpr int kDistance = 3;       // 1/100 pixel
constexpr int kWidth = 4;          // x scale in 1/1000
constexpr int kHeight = 5;         // y scale in 1/3300
constexpr int kAngle = 6;          // tenths of a degree
constexpr int kDistanceFactor = 7; // percent each frame
constexpr int kWidthFactor = 8;
constexpr int kHeightFactor = 9;
} // namespace fogpuff

class CSpell;
// Every live fog puff of the records [first, end) of 20 ints, in index order: additive alphaBase + alphaPerAge x age,
// drawn with image slot `image` at its point, scaled by width / 1000 and height / 3300 and turned by its angle; then
// age + 1 (the record is freed when the age reaches `life`), and distance, width and height times their percents.
// Ends with blend mode none.
void UpdateFogPuffs(CSpell& spell, int first, int end, int alphaBase, int alphaPerAge, int image, int life);

// The free-record search skips runs of records it found taken (SpellParticleArea). A record is freed by a store of 0
// to its age, whatever pointer it goes through, so every store of 0 at or after the first int the runs cover keeps
// the lowest address it went to: the ints from g_runsBegin up to g_zeroLow were given no 0 since the last search
// (nothing is watched when both are 0). A store writes no more than that one integer, without a call, so the fields
// a spell works on around it stay in registers.
namespace spellarea {
extern uintptr_t g_runsBegin, g_zeroLow;
// When set, told every range of records [first, end) of `width` ints that a spell walks or searches: the tests check
// with it that no spell keeps records of two widths over the same ints. Never set in the game.
using RangeWatch = void (*)(int first, int end, int width);
extern RangeWatch g_rangeWatch;
} // namespace spellarea

// One int of the work area. Reads give an int64_t, so `r[3] * 100 / r[4]` is computed in 64 bits; every store
// (assignment, +=, ++, ...) clamps to the int range; a real assigned is truncated toward zero.
class SpellInt {
public:
    constexpr SpellInt() = default;
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr SpellInt(T v) : v_(Clamp(v)) {}
    constexpr SpellInt(const SpellInt&) = default;
    constexpr SpellInt& operator=(const SpellInt& other) {
        Store(other.v_);
        return *this;
    }

    constexpr operator int64_t() const { return v_; }
    constexpr int Get() const { return v_; }

    // Only integers are added: a real step is truncated by the caller first (TruncSaturate), as the motion rules
    // truncate each step before adding it.
    template <typename T>
    requires std::is_integral_v<T>
    constexpr SpellInt& operator+=(T d) {
        Store(AddSaturate(v_, Wide(d)));
        return *this;
    }
    template <typename T>
    requires std::is_integral_v<T>
    constexpr SpellInt& operator-=(T d) {
        int64_t difference = 0;
        if (__builtin_sub_overflow(int64_t{v_}, Wide(d), &difference))
            Store(Wide(d) < 0 ? INT_MAX : INT_MIN);
        else
            Store(SaturateInt(difference));
        return *this;
    }
    constexpr SpellInt& operator+=(SpellInt d) { return *this += d.v_; }
    constexpr SpellInt& operator-=(SpellInt d) { return *this -= d.v_; }
    template <typename T>
    requires std::is_integral_v<T>
    constexpr SpellInt& operator*=(T m) {
        Store(SaturateInt(MulSaturate64(v_, Wide(m))));
        return *this;
    }
    // Division truncates toward zero; a divisor of 0 leaves the value as it is.
    template <typename T>
    requires std::is_integral_v<T>
    constexpr SpellInt& operator/=(T d) {
        if (d != 0) Store(SaturateInt(v_ / Wide(d)));
        return *this;
    }
    constexpr SpellInt& operator++() { return *this += 1; }
    constexpr SpellInt& operator--() { return *this -= 1; }
    constexpr SpellInt operator++(int) {
        const SpellInt old = *this;
        *this += 1;
        return old;
    }
    constexpr SpellInt operator--(int) {
        const SpellInt old = *this;
        *this -= 1;
        return old;
    }

private:
    friend class SpellParticleArea;
    constexpr void Store(int v) {
        v_ = v;
        if (v == 0 && !std::is_constant_evaluated()) {
            const auto at = reinterpret_cast<uintptr_t>(this);
            if (at >= spellarea::g_runsBegin && at < spellarea::g_zeroLow) spellarea::g_zeroLow = at;
        }
    }
    template <typename T> static constexpr int64_t Wide(T v) {
        if constexpr (std::is_unsigned_v<T>)
            return v > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(v);
        else
            return static_cast<int64_t>(v);
    }
    template <typename T> static constexpr int Clamp(T v) {
        if constexpr (std::is_floating_point_v<T>)
            return TruncSaturate(static_cast<double>(v));
        else
            return SaturateInt(Wide(v));
    }

    int v_ = 0;
};

// value x multiplier / divisor in 64 bits, clamped to the int range; a divisor of 0 leaves the value unchanged.
constexpr int ScaleDiv(int64_t value, int64_t multiplier, int64_t divisor) {
    if (divisor == 0) return SaturateInt(value);
    const int64_t product = MulSaturate64(value, multiplier);
    if (divisor == -1) return SaturateInt(product == INT64_MIN ? INT64_MAX : -product);
    return SaturateInt(product / divisor);
}

// The length scale of a stretched record, size x stretch / 100 / divisor: the product is an int (clamped), both
// divisions are real, as for every trail.
inline double StretchedScale(int64_t size, int64_t stretch, double divisor) {
    return SaturateInt(MulSaturate64(size, stretch)) / 100.0 / divisor;
}

// The two components of a step of `length` along an angle in radians, each truncated toward zero (the motion rules
// truncate every step before adding it) and clamped to the int range.
inline int PolarX(int64_t length, double radians) {
    return TruncSaturate(static_cast<double>(length) * angles::CosOf(radians));
}
inline int PolarY(int64_t length, double radians) {
    return TruncSaturate(static_cast<double>(length) * angles::SinOf(radians));
}
// A point at `radius` from (cx, cy) along an angle in radians, all in 1/100 pixel, its height divided by `flatten`
// (3: an ellipse lying on the ground): x = trunc(r cos a) + cx, y = trunc(r sin a) / flatten + cy.
inline int64_t OrbitX(int64_t cx, int64_t radius, double radians) {
    return cx + int64_t{PolarX(radius, radians)};
}
inline int64_t OrbitY(int64_t cy, int64_t radius, double radians, int flatten) {
    return cy + int64_t{PolarY(radius, radians)} / flatten;
}

// Angles: radians of an angle counted in whole, tenth or hundredth degrees, in the game's own units. An integer
// angle (a record field, a frame count) becomes a double before the product, exactly as every rotation, heading and
// swing of the game computes it; a real angle is not rounded first.
constexpr double Degrees(double v) {
    return v * angles::kDegree;
}
constexpr double Tenths(double v) {
    return v * angles::kTenthDegree;
}
constexpr double Hundredths(double v) {
    return v * angles::kHundredthDegree;
}

// Full-screen fills: the whole back screen filled with one colour in a blend mode (the flashes, washes and fades).
class CGameSystem;
void FillScreen(CGameSystem& system, uint32_t colour, int blendMode, int blendParam);
// The white additive flash over the whole screen, its parameter clamped to the int range.
void FlashWhite(CSpell& spell, int64_t param);
// The screen shake asked of the battle for this frame, clamped to the int range.
void SetShake(CSpell& spell, int64_t amount);

// The work area itself, allocated (zeroed) on first use: building a spell object only to read its numbers, as the
// spell list does for every listed spell, never pays for it.
//
// The free-record search remembers, for a few ranges, a run of records it found taken, so the next search in that
// range starts after the run instead of walking it again (a spell spawning hundreds of records a frame into a range
// of thousands would otherwise walk it once per record). A record becomes free only by a store of 0 to its age, and
// every store of 0 inside the runs (through any pointer, kept for as long as a spell likes) ends them, at the next
// search, before the lowest record given one. Only the area that searched last has its runs watched; another one
// forgets its runs when it searches again. The area also knows how far anything was ever handed out: the records
// past that are free, so the searches and the loops over a range stop there.
class SpellParticleArea {
public:
    SpellParticleArea() = default;
    // Hands the ints, zeroed again, to the next area allocated.
    ~SpellParticleArea();
    SpellParticleArea(const SpellParticleArea&) = delete;
    SpellParticleArea& operator=(const SpellParticleArea&) = delete;

    // Record `index` of `width` ints (20 for the toolkit's records, 10 for some spells' own): a pointer to its
    // first int. Fields 0..19 of any record inside the area are valid; a record outside the area gives a scratch
    // record that nothing else reads, so a wrong index never touches memory outside the area.
    SpellInt* Record(int index, int width = SPELL_PARTICLE_INTS) {
        if (width <= 0 || width > SPELL_PARTICLE_INTS || index < 0 ||
            int64_t{index} * width >= SPELL_PARTICLE_AREA_INTS)
            return Scratch();
        Expose(index * width);
        return Ints() + static_cast<ptrdiff_t>(index) * width;
    }
    // The first int of the area: record i of a width inside the area is at Data() + i * width. The loops over a
    // range of records step through it instead of asking for each record by index.
    SpellInt* Data() {
        handedEndInt_ = kAllocatedInts;
        return Ints();
    }
    // One int of the area by its absolute index (spells keep single ints of state there); out of range: scratch.
    SpellInt& operator[](int index);

    // Whether anything was ever written (an unused area holds no live record).
    bool Allocated() const { return ints_ != nullptr; }
    // The int at index without allocating: 0 for an area never used or an index out of range.
    int Peek(int index) const;

    // Takes the free record (age 0) with the lowest index in [first, end) of records of `width` ints, sets its age to
    // 1 and returns it (its index in *index when asked); null (index -1) when the range has no free record.
    SpellInt* TakeFree(int first, int end, int width, int* index);

    // For a loop that hands out the records of a range one at a time: the area as Data() gives it, without
    // counting all of it as handed out; the loop calls Expose(first int) for each record before handing it out, and
    // stops at LiveEnd.
    SpellInt* WalkData() { return Ints(); }
    // The 20 ints from `firstInt` are being handed out: they count as handed out.
    void Expose(int firstInt) { MarkHanded(firstInt + SPELL_PARTICLE_INTS); }
    // `end`, or the first record of `width` ints past everything ever handed out if that comes first: the records
    // from there on were never written, so none of them is live.
    int LiveEnd(int end, int width) const {
        const int handed = (handedEndInt_ + width - 1) / width;
        return end < handed ? end : handed;
    }

private:
    SpellInt* Ints() {
        if (!ints_) Allocate();
        return ints_.get();
    }
    void Allocate();
    // A zeroed record that nothing else reads.
    SpellInt* Scratch();
    void MarkHanded(int endInt) {
        if (endInt > handedEndInt_) handedEndInt_ = endInt < kAllocatedInts ? endInt : kAllocatedInts;
    }
    void ForgetTakenRuns();
    // The runs end before the lowest record given a 0 since the last search.
    void EndRunsAtZeroes();
    // The span of the runs left, after a run changed, watched when this area searched last.
    void SpanRuns();
    // The lowest free record of [from, last), -1 when there is none; FirstFree stops its walk at LiveEnd.
    int FirstFree(int from, int last, int width) const;
    int FirstFreeWalkingAll(int from, int last, int width) const;
#ifndef NDEBUG
    // Asserts that the search that walked [start, last) for a record of [from, last) found what the plain walk finds.
    void CheckSkipped(int from, int start, int found, int width) const;
#endif

    // Room past the last record so that fields 0..19 of the last 10-int record stay inside the allocation.
    static constexpr int kSlack = SPELL_PARTICLE_INTS;
    static constexpr int kAllocatedInts = SPELL_PARTICLE_AREA_INTS + kSlack;
    std::unique_ptr<SpellInt[]> ints_;
    // The ints from here on were never handed out by an accessor or the search: they are still zero.
    int handedEndInt_ = 0;
    SpellInt scratch_[SPELL_PARTICLE_INTS] = {};

    // Records [first, end) of 20 ints all taken.
    struct TakenRun {
        int first = 0, end = 0;
    };
    static constexpr int kTakenRuns = 4;
    TakenRun runs_[kTakenRuns];
    int nextRun_ = 0;
    // The ints the runs cover, as one span (empty when there is none): most accessor calls are outside it.
    int runsBeginInt_ = 0, runsEndInt_ = 0;
};

// Random numbers and blend parameters of formulas computed in 64 bits: plat::Rand (0..n) and
// CGameSystem::RandomSigned with the bound clamped to the int range, and the draw blend with its parameter clamped.
int SpellRand(int64_t n);
int SpellRandSigned(int64_t n);
void SpellBlend(int mode, int64_t param);

// The numbers of one glow (CSpell::SpawnParticle). A braced list evaluates left to right, so a spell that writes its
// random draws in the list's order draws them in that order.
struct GlowSpawn {
    int64_t x, y;
    int speed, speedDivisor, direction, directionStep, rotation, rotationStep, scale, scaleDivisor, alpha, alphaStep,
        image;
};
// Spawns it into the first free record of [first, end); the record's index, -1 when the range is full.
int SpawnGlow(CSpell& spell, int first, int end, const GlowSpawn& g);
// For the streaks that draw their stretch after their size: the trail record `index` that
// CSpell::SpawnTrailParticle has just made with stretch 0 gets base + a random 0..range, drawn after the spawn's own
// draw of the size's tripling. The record; null, and nothing drawn, for -1 (a full range).
SpellInt* StretchSpawnedTrail(CSpell& spell, int index, int base, int range);
// A spark rising from a random point of the screen's bottom edge, fast and fading (alpha 2000, -100 a frame).
int SpawnRisingSpark(CSpell& spell, int first, int end, int image);
// A small glow at a random point of the screen, drifting in any direction and fading (alpha 3000, -100 a frame);
// `centreY` (1/100 pixel) is the middle of the band of heights it is drawn from (54000: the screen's middle).
int SpawnScreenGlow(CSpell& spell, int first, int end, int image, int64_t centreY);
// A glitter at a random point of the screen, drifting slowly in any direction, with its alpha and step a frame (255
// and 0: at full strength and kept).
int SpawnScreenGlitter(CSpell& spell, int first, int end, int image, int alpha, int alphaStep);
// A card turning about its vertical axis: its width in thousandths swings by `step` a frame between 1000 and -1000
// (mirrored), reflected at either end; phase 0 narrows, 1 widens.
void SwingCardWidth(SpellInt& width, SpellInt& phase, int step);
// A position in 1/100 pixel as whole pixels, clamped to the int range.
int SpellPixels(int64_t hundredths);
// The same in 64 bits and unclamped, for arithmetic on the pixel before a draw clamps it.
constexpr int64_t PixelsOf(int64_t hundredths) {
    return hundredths / 100;
}
// One more element flag set: rand(7) drawn again until it meets a clear flag; nothing drawn when every flag is set.
void AddRandomElement(CSpell& spell);

// ---- Draw and blend shortcuts. An image slot of the spell drawn through its game system with the flags nearly every
// animation uses: alpha kept, not mirrored, shaken with the screen. Positions in whole pixels; the ...At forms draw
// at a record's point (fields 1 and 2, in 1/100 pixel, as whole pixels).
void DrawRotated(CSpell& spell, int x, int y, double scale, double radians, int64_t slot);
void DrawRotatedXY(CSpell& spell, int x, int y, double scaleX, double scaleY, double radians, int64_t slot);
void DrawTransformed(CSpell& spell, int x, int y, double scaleX, double scaleY, double radians, int64_t slot);
void DrawRotatedAt(CSpell& spell, const SpellInt* r, double scale, double radians, int64_t slot);
void DrawRotatedXYAt(CSpell& spell, const SpellInt* r, double scaleX, double scaleY, double radians, int64_t slot);
// The blend of the draws that follow: additive or alpha with the parameter clamped (SpellBlend), or none.
void BlendAdd(int64_t param);
void BlendAlpha(int64_t param);
void BlendNone();

// ---- Buff ids (the index of CSpell::effects and of a unit's buffs) that spells of several characters name.
namespace buff {
// The stat percent modifiers, in stat order.
constexpr int kAtkPercent = 40;
constexpr int kDefPercent = 41;
constexpr int kMagPercent = 42;
constexpr int kMndPercent = 43;
constexpr int kSpdPercent = 44;
constexpr int kAccPercent = 45;
constexpr int kEvaPercent = 46;
constexpr int kDamageTakenPercent = 89;
constexpr int kDamageDealtPercent = 90;
} // namespace buff

// The frame of a spell whose animation is a class `Animation` built on the spell (and `args`) with a Run(frame): sets
// the hit and end frames, draws the frame when a game system is linked, and gives the standard result.
template <typename Animation, typename Spell, typename... Args>
int RunAnimation(Spell& spell, int frame, int hitFrame, int endFrame, const Args&... args) {
    spell.hitFrame = hitFrame;
    spell.endFrame = endFrame;
    if (spell.system) Animation(spell, args...).Run(frame);
    return spell.FrameResult(frame);
}
