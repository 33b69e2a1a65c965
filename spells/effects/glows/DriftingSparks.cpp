/*
 * Moves and fills drift records. Step and Shrink are the two halves of a frame, and Move and Drift
 * join them for the common cases. Step must run first: it raises the age, and doing so after
 * Shrink has set the age to 0 would bring a freed record back to life.
 */
#include "spells/effects/glows/DriftingSparks.h"

namespace driftingsparks {

// Moves by the old speed and direction before changing either. A divisor above 100 slows the
// drift: speed 1000 at divisor 125 becomes 800.
void Step(SpellInt* r, double radiansPerUnit, bool turns) {
    using namespace glow;
    ++r[PARTICLE_AGE];
    const double direction = static_cast<double>(r[kDirection]) * radiansPerUnit;
    r[PARTICLE_X] += PolarX(r[kSpeed], direction);
    r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
    r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
    if (turns) r[kDirection] += r[kDirectionStep];
}

// The loss comes off after the division: size 220 at divisor 110 with a loss of 5 becomes 195. A
// size equal to `floor` stays alive.
bool Shrink(SpellInt* r, int64_t loss, int64_t floor) {
    using namespace glow;
    r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - loss;
    r[kRotation] += r[kRotationStep];
    if (r[kScale] < floor) {
        r[PARTICLE_AGE] = 0;
        return false;
    }
    return true;
}

bool Move(SpellInt* r, int64_t loss, bool turns) {
    Step(r, angles::kTenthDegree, turns);
    return Shrink(r, loss, 10);
}

// Alpha is stepped even if Shrink has just freed the record, which does no harm as the age stays
// 0.
void Drift(SpellInt* r, bool fades, int64_t loss, double radiansPerUnit) {
    using namespace glow;
    Step(r, radiansPerUnit, true);
    Shrink(r, loss, 10);
    if (!fades) return;
    r[kAlpha] += r[kAlphaStep];
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

// Leaves the age alone; that field belongs to SpawnRecord and the steps above.
void Write(SpellInt* r, const Spawn& d) {
    using namespace glow;
    r[PARTICLE_X] = d.x;
    r[PARTICLE_Y] = d.y;
    r[kSpeed] = d.speed;
    r[kSpeedDivisor] = d.speedDivisor;
    r[kDirection] = d.direction;
    r[kRotation] = d.rotation;
    r[kScale] = d.size;
    r[kRotationStep] = d.rotationStep;
    r[kScaleDivisor] = d.sizeDivisor;
    r[kDirectionStep] = d.directionStep;
    r[kAlpha] = d.alpha;
    r[kAlphaStep] = d.alphaStep;
    r[kImage] = d.image;
}

// Directions here are in tenths of a degree, so these records need a step that uses that unit, as
// Move does.
void SkullSparks(CSpell& s, const SpellInt* orb, int first, int end, int count, int image) {
    for (int i = 0; i < count; ++i)
        SpawnAt(s, first, end, [&] {
            return Spawn{.x = orb[PARTICLE_X] + SpellRandSigned(8000),
                         .y = orb[PARTICLE_Y] + SpellRandSigned(8000),
                         .speed = SpellRand(800) + 100,
                         .speedDivisor = SpellRand(15) + 110,
                         .direction = SpellRandSigned(3599),
                         .rotation = SpellRand(3599),
                         .size = SpellRand(1600) + 160,
                         .rotationStep = SpellRand(30) + 10,
                         .sizeDivisor = SpellRand(10) + 106,
                         .directionStep = SpellRandSigned(24),
                         .alpha = 255,
                         .alphaStep = 0,
                         .image = image};
        });
}

// Alpha starts at 0 and gains 12 to 24 a frame, passing 255 after 11 to 22 steps, so the motes
// show only if their update steps the alpha.
void SkullMotes(CSpell& s, const SpellInt* orb, int first, int end, int count, int image) {
    for (int i = 0; i < count; ++i)
        SpawnAt(s, first, end, [&] {
            return Spawn{.x = orb[PARTICLE_X] + SpellRandSigned(12000),
                         .y = orb[PARTICLE_Y] + SpellRandSigned(9000) - 2000,
                         .speed = SpellRand(1600) + 100,
                         .speedDivisor = SpellRand(15) + 110,
                         .direction = SpellRandSigned(100) - 900,
                         .rotation = SpellRand(3599),
                         .size = SpellRand(1200) + 160,
                         .rotationStep = SpellRand(30) + 10,
                         .sizeDivisor = SpellRand(10) + 106,
                         .directionStep = SpellRandSigned(24),
                         .alpha = 0,
                         .alphaStep = SpellRand(12) + 12,
                         .image = image};
        });
}

} // namespace driftingsparks
