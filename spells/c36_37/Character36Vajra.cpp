// The vajra of 721 and 722, and spell 721: the vajra falls at the target at an angle, scroll ribbons banded red to
// yellow-green sweep down onto it, the target flashes and the screen flashes white.
#include "spells/c36_37/Character36Vajra.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "spells/c36_37/Character36.h"
#include "system/CGameSystem.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace character36 {

// Provides the helpers that spawn, draw, move and decorate a falling vajra, and the frame script
// that uses them for spell 721. Animate721 hands each frame to Strike::Run, which loads on frame
// 1, spawns the vajra on frame 8 and then steps it through StepVajra. State between frames lives
// in the spell's particle records, split into fixed ranges: vajras from 1, shines from 10, scroll
// heads from 300, stamps from 400 and glows from 6000 and 8000. A range passed to a spawner must
// match the one its updater walks. Positions are in 1/100 px and angles in 1/100 degree.
void SpawnVajra(CSpell& s, int first, int end, int64_t tx, int64_t ty, int distance, int speed, int direction) {
    using namespace vajra;
    SpellInt* v = s.SpawnRecord(first, end);
    if (!v) return;
    const double back = Hundredths(int64_t{direction} + 18000);
    v[PARTICLE_X] = tx * 100 + PolarX(distance, back);
    v[PARTICLE_Y] = ty * 100 + PolarY(distance, back);
    v[kSpeed] = speed;
    v[kDirection] = direction;
    v[kScale] = 660;
    v[kAngle] = direction;
    v[kAlpha] = 255;
}

// Shines store no position of their own. They hold flat indices into the particle array that point
// at the vajra's x and y, so they follow the vajra as it moves, and its record must stay in place
// while they live.
void UpdateVajraShines(CSpell& s, int first, int end) {
    using namespace shine;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        clamped::DrawXY(s, s.particles[r[kXIndex].Get()] / 100, s.particles[r[kYIndex].Get()] / 100,
                        static_cast<double>(r[kWidth]) / 1000, static_cast<double>(r[kHeight]) / 1000,
                        Hundredths(r[kAngle]), 22);
        ++r[PARTICLE_AGE];
        // The percentage compounds every frame: at 103, a width of 1000 becomes 1030, then 1060.
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightPercent], 100);
        r[kAngle] += r[kAngleStep];
        r[kAlpha] += r[kAlphaStep];
        // Age 0 frees the record, so this must come after the increment above. With a step of -30,
        // an alpha of 200 is drawn seven times (200 down to 20) and ends at -10. An alpha of
        // exactly 0 survives one more frame.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

void DrawVajra(CSpell& s, const SpellInt* v, int glowImage) {
    using namespace vajra;
    BlendAdd(v[kAlpha]);
    plat::SetDrawBright(255, 255, 255);
    const int64_t x = v[PARTICLE_X] / 100, y = v[PARTICLE_Y] / 100;
    const double scale = static_cast<double>(v[kScale]), angle = Hundredths(v[kAngle]);
    // At the spawn scale of 660 the glow is 2.0 long and about 0.67 high, a streak along the
    // vajra's angle, while the vajra image itself is drawn at 0.66.
    clamped::DrawXY(s, x, y, scale / 330, scale / 330 / 3, angle, glowImage);
    clamped::Draw(s, x, y, scale / 1000, angle, 20);
}

// Runs every group whose age window holds the current age, both ends included. Age is the value
// before MoveVajra advances it, so a group at age 7 fires in the same step that moves the vajra as
// new age 8.
void EmitVajraSparks(CSpell& s, const SpellInt* v, int64_t age, int64_t tx, int64_t ty, const VajraKind& kind) {
    using namespace vajra;
    // A zero spread skips the random call, so the value is exact: the trail's direction spread of
    // 0 sends its sparks straight along the vajra's direction.
    const auto spread = [](int64_t n) { return n > 0 ? SpellRandSigned(n) : 0; };
    for (int e = 0; e < kind.emitterCount; ++e) {
        const VajraEmitter& m = kind.emitters[e];
        if (age < m.fromAge || age > m.toAge) continue;
        // The vajra's point is already in 1/100 px, while the target comes in whole pixels and has
        // to be scaled.
        const int64_t ox = m.atVajra ? int64_t{v[PARTICLE_X]} : tx * 100;
        const int64_t oy = m.atVajra ? int64_t{v[PARTICLE_Y]} : ty * 100;
        for (int i = 0; i < m.count; ++i) {
            const int64_t x = ox + spread(m.xSpread + m.xSpreadPerAge * age);
            const int64_t y = oy + spread(m.ySpread);
            const int speed = m.speedBase + SpellRand(m.speedRange + m.speedRangePerAge * age);
            const int divisor = m.divisorBase + SpellRand(m.divisorRange + m.divisorRangePerAge * age);
            // Summed in 64 bits and then clamped to int. For 721, whose vajra flies at 7500, the
            // -9000 group gives -1500 plus or minus 1600, a spray at right angles to the flight.
            const int direction = SaturateInt((m.alongVajra ? int64_t{v[kDirection]} : 0) + m.directionOffset +
                                              spread(m.directionSpread));
            const int directionStep = SpellRandSigned(200);
            const int rotation = SpellRand(35999);
            const int rotationStep = 100 + SpellRand(400);
            const int scale = m.scaleBase + SpellRand(m.scaleRange + m.scaleRangePerAge * age);
            const int scaleDivisor = m.scaleDivisorBase + SpellRand(5);
            SpawnGlow(s, 8000, 10000,
                      {.x = x,
                       .y = y,
                       .speed = speed,
                       .speedDivisor = divisor,
                       .direction = direction,
                       .directionStep = directionStep,
                       .rotation = rotation,
                       .rotationStep = rotationStep,
                       .scale = scale,
                       .scaleDivisor = scaleDivisor,
                       .alpha = m.vajraAlpha ? v[kAlpha].Get() : 255,
                       .alphaStep = 0,
                       .image = 30});
        }
    }
}

// Adds up to twenty shines per call and stops early once the range is full, so a crowded range
// simply gets fewer.
void SpawnVajraShines(CSpell& s, int index, const VajraKind& kind, int first, int end) {
    using namespace shine;
    const SpellInt* v = s.Particle(index);
    const int64_t vajraAngle = v[vajra::kAngle];
    for (int i = 0; i < 20; ++i) {
        SpellInt* r = s.SpawnRecord(first, end);
        if (!r) return;
        const int k = SpellRand(3);
        r[kXIndex] = int64_t{index} * SPELL_PARTICLE_INTS + PARTICLE_X;
        r[kYIndex] = int64_t{index} * SPELL_PARTICLE_INTS + PARTICLE_Y;
        r[kWidth] = kind.shineBase + SpellRand(kind.shineWidth);
        r[kWidthPercent] = 100 + SpellRand(5);
        r[kHeight] = kind.shineBase + SpellRand(kind.shineHeight);
        r[kHeightPercent] = 100 + SpellRand(5);
        // Leans 8 degrees off the vajra with 12 degrees of play either way, so from -4 to +20
        // degrees around its angle.
        r[kAngle] = vajraAngle + 800 + SpellRandSigned(1200);
        r[kAngleStep] = 0;
        r[kAlpha] = 200 + SpellRand(100);
        r[kAlphaStep] = kind.shineAlphaStep;
        // Kind 0 becomes a long thin ray exactly on the vajra's axis, replacing the random angle:
        // 540 by 240 turns into 1080 by 48. Kind 1 is stretched in height instead, and the rest
        // keep their rolled size.
        if (k == 0) {
            r[kWidth] = ScaleDiv(r[kWidth], 2, 1);
            r[kHeight] /= 5;
            r[kAngle] = vajraAngle;
        } else if (k == 1) {
            r[kHeight] = ScaleDiv(r[kHeight], 2, 1);
        }
        // Some shines of every kind are turned half round and halved, giving shorter rays out of
        // the opposite end. The 1080 by 48 ray becomes 540 by 24.
        if (SpellRand(3) == 0) {
            r[kAngle] += 18000;
            r[kWidth] /= 2;
            r[kHeight] /= 2;
        }
    }
}

// The age advances first, so the slow window is tested against the new age. For 721, counted from
// age 1, six full steps of 15000 cover 90000 and six slow ones of 1500 add 9000. The vajra thus
// hangs 21000 short of the target, then passes it on the second full step after that.
void MoveVajra(SpellInt* v, const VajraKind& kind) {
    using namespace vajra;
    ++v[PARTICLE_AGE];
    const double a = Hundredths(v[kDirection]);
    const bool slow = v[PARTICLE_AGE] >= kind.slowFrom && v[PARTICLE_AGE] <= kind.slowTo;
    const double step = slow ? static_cast<double>(v[kSpeed]) / kind.slowDivisor : static_cast<double>(v[kSpeed]);
    v[PARTICLE_X] += TruncSaturate(step * std::cos(a));
    v[PARTICLE_Y] += TruncSaturate(step * std::sin(a));
}

namespace vajra721 {

// Minus 15 degrees in radians, at right angles to the 75 degree fall.
constexpr double kTilt = -0.26179935;

// The trail, the two sideways sprays and the ring at the target, and the burst before the vajra reaches it.
constexpr VajraEmitter kEmitters[] = {
    kVajraTrail,
    {.fromAge = 7,
     .toAge = 13,
     .count = 10,
     .atVajra = false,
     .xSpread = 0,
     .xSpreadPerAge = 0,
     .ySpread = 0,
     .speedBase = 2000,
     .speedRange = 10000,
     .speedRangePerAge = 0,
     .divisorBase = 120,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = true,
     .directionOffset = -9000,
     .directionSpread = 1600,
     .scaleBase = 500,
     .scaleRange = 4000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 125,
     .vajraAlpha = false},
    {.fromAge = 7,
     .toAge = 13,
     .count = 10,
     .atVajra = false,
     .xSpread = 0,
     .xSpreadPerAge = 0,
     .ySpread = 0,
     .speedBase = 2000,
     .speedRange = 10000,
     .speedRangePerAge = 0,
     .divisorBase = 120,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = true,
     .directionOffset = 9000,
     .directionSpread = 1600,
     .scaleBase = 500,
     .scaleRange = 4000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 125,
     .vajraAlpha = false},
    {.fromAge = 7,
     .toAge = 13,
     .count = 10,
     .atVajra = false,
     .xSpread = 0,
     .xSpreadPerAge = 0,
     .ySpread = 0,
     .speedBase = 500,
     .speedRange = 10000,
     .speedRangePerAge = 0,
     .divisorBase = 125,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = false,
     .directionOffset = 0,
     .directionSpread = 35999,
     .scaleBase = 100,
     .scaleRange = 2000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 115,
     .vajraAlpha = false},
    {.fromAge = 14,
     .toAge = 14,
     .count = 50,
     .atVajra = true,
     .xSpread = 2400,
     .xSpreadPerAge = 0,
     .ySpread = 2400,
     .speedBase = 500,
     .speedRange = 20000,
     .speedRangePerAge = 0,
     .divisorBase = 125,
     .divisorRange = 10,
     .divisorRangePerAge = 0,
     .alongVajra = true,
     .directionOffset = 0,
     .directionSpread = 4500,
     .scaleBase = 500,
     .scaleRange = 3000,
     .scaleRangePerAge = 0,
     .scaleDivisorBase = 120,
     .vajraAlpha = false},
};
// emitterCount must equal the length of kEmitters; a group added to the table without raising it
// is not emitted.
constexpr VajraKind kKind{.shineWidth = 1000,
                          .shineHeight = 400,
                          .shineAlphaStep = -30,
                          .shineBase = 40,
                          .slowFrom = 8,
                          .slowTo = 13,
                          .slowDivisor = 10,
                          .emitters = kEmitters,
                          .emitterCount = 5};

// Slots 11 to 18 are left free for the scroll images that Load adds. The drawing code uses slots
// 20, 21, 22 and 30 by number.
constexpr SpellFile kFiles[] = {
    {0, "Content/img1/Spell/Blur01_WH.png"},   {1, "Content/img1/Spell/Spark01_WH.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Blur01_WH.png"},
    {20, "Content/img1/Spell/Vajra01_YE.png"}, {21, "Content/img1/Spell/Blur01_OR.png"},
    {22, "Content/img1/Spell/Shine02_OR.png"}, {30, "Content/img1/Spell/Blur01_OR.png"},
    {31, "Content/img1/Spell/Spark01_YE.png"}, {32, "Content/img1/Spell/Spark02_WH.png"},
};

// Holds only references and keeps no counters, so the frame number and the particle records decide
// what happens.
class Strike {
public:
    explicit Strike(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 50, 210);
        if (f == 1) Load();
        const double r = CGameSystem::RandomStep(1.0, 0.01);
        const int64_t tcx = s_.TargetCenterX(), tcy = s_.TargetCenterY();
        plat::SetDrawBright(255, 255, 255);
        if (f >= 15 && f <= 24) {
            SpellBlend(plat::kBlendAdd, 255);
            clamped::DrawXY(s_, tcx, tcy, 6 * r, 6 * r, kTilt, 21);
        }
        // Overlaps the round flash on frame 24, then fades: the alpha passed is 300, 270, 240 and
        // so on, reaching 0 at frame 34.
        if (f >= 24) {
            SpellBlend(plat::kBlendAdd, 300 - 30 * (f - 24));
            clamped::DrawXY(s_, tcx, tcy, 6.0, 0.8, kTilt, 21);
            clamped::DrawXY(s_, tcx, tcy, 2.0, 0.4, kTilt, 21);
        }
        // Runs before the vajra steps, so shines made this frame first appear on the next one.
        UpdateVajraShines(s_, 10, 300);
        // Starts 1200 px back along the 75 degree line, about 311 px left of the target and 1159
        // px above it. The path is fixed here, while the target sparks below use the target's
        // current centre.
        if (f == 8) SpawnVajra(s_, 1, 10, tcx, tcy, 120000, 15000, 7500);
        for (int i = 1; i < 10; ++i)
            if (s_.Particle(i)[PARTICLE_AGE] >= 1)
                StepVajra(s_, i, s_.TargetCenterX(), s_.TargetCenterY(), kKind, 10, 300, [](int64_t) {});
        // Comes after the vajra step so that sparks emitted this frame are included in this
        // update.
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        if (f == 10 || f == 20) SpawnHeads(f);
        UpdateScrollHeads(s_, 300, 400, 400, 1000, -10, 11, 6000, 8000, 0);
        UpdateScrollStamps(s_, 400, 1000, 10);
        UpdateTintedGlowParticles(s_, 6000, 8000);
        // Strength falls from 60 at frame 22 to 4 at frame 29; one frame more would make it
        // negative.
        if (f >= 22 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(236 - 8 * f));
        // Written every frame, so the shake clears itself: 20 through frames 14 to 21, a jump to
        // 40 at frame 22, then down by 4 a frame to 0 at frame 32.
        sys_.shakeRequest = f >= 14 && f <= 21 ? 20 : f >= 22 && f <= 31 ? static_cast<int>((32 - f) * 4) : 0;
        s_.HitStop(frame, 15, 18, 50);
    }

private:
    void Load() {
        LoadImagesWithScrolls(s_, kFiles, {}, 11);
        s_.LoadSoundAt(0, "Content/se1/Spell/00721.ogg");
    }

    // Frame 10: three heads near the start point; frame 20: four faster ones spread across the line of flight.
    void SpawnHeads(int64_t f) {
        // The first angle is 7500 minus a half turn, back up the flight line; the second is 7500
        // plus a quarter turn, across it.
        const double from = Hundredths(-10500), across = Hundredths(16500);
        for (int i = 0; i < (f == 10 ? 3 : 4); ++i) {
            int64_t x = int64_t{s_.TargetCenterX()} * 100, y = int64_t{s_.TargetCenterY()} * 100;
            int speed = 0;
            if (f == 10) {
                x += SpellRandSigned(8000) + PolarX(96000, from);
                y += SpellRandSigned(8000) + PolarY(96000, from);
                speed = 8000 + SpellRand(4000);
            } else {
                const int side = SpellRandSigned(45000);
                x += PolarX(96000, from) + PolarX(side, across);
                // A second roll, independent of the first, so x and y offsets do not share one
                // distance. Heads scatter over a box of about 434 px by 116 px either way, not
                // along a single line.
                const int side2 = SpellRandSigned(45000);
                y += PolarY(96000, from) + PolarY(side2, across);
                speed = 20000 + SpellRand(20000);
            }
            SpawnScrollHeadAt(s_, 300, 400, x, y, speed, 7500, 1200, 0, 3);
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace vajra721

void LoadImagesWithScrolls(CSpell& s, std::span<const SpellFile> files, std::span<const SpellFile> added, int first) {
    static constexpr const char* kScrolls[] = {
        "Content/img1/Spell/Scroll01_WH.png", "Content/img1/Spell/Scroll02_WH.png",
        "Content/img1/Spell/Scroll03_WH.png", "Content/img1/Spell/Scroll04_WH.png",
        "Content/img1/Spell/Scroll05_WH.png", "Content/img1/Spell/Scroll06_WH.png",
        "Content/img1/Spell/Scroll07_WH.png", "Content/img1/Spell/Scroll08_WH.png",
    };
    // The stamps take slots first..first + 7; a table's file on the same slot would load first.
    SpellFile scrolls[8];
    // With first at 11, Scroll01 goes to slot 11 and Scroll08 to slot 18.
    for (int i = 0; i < 8; ++i)
        scrolls[i] = {first + i, kScrolls[i]};
    std::span<const SpellFile> tables[] = {files, added, scrolls};
    LoadImageFilesBySlot(s, tables, kFullPaths);
}

int Animate721(CSpell& s, int frame) {
    return RunAnimation<vajra721::Strike>(s, frame, 12, 50);
}

} // namespace character36
