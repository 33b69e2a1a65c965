// From frame 10 one ray a frame starts on a wide ellipse about the target's centre and sweeps in on a curving path
// toward and past the target, slowing and shrinking; it leaves a still trail of blurred marks and sparks whose
// colour steps round a wheel of twelve colours every frame.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <iterator>

namespace spell01965 {

// Half-open record ranges. The trail range must hold every mark of the whole action, because marks
// keep their records: 20 rays with 29 marks each, counting ages 1 to 29, need 580 of its 900. More
// rays or longer trails need a larger range.
constexpr int kRayFirst = 1, kRayEnd = 100;
constexpr int kTrailFirst = 100, kTrailEnd = 1000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A ray, and a trail mark (the ray's fields frozen: no speed, every factor 100); the mark's tint sits where the ray
// keeps its colour index and flight counter.
namespace ray {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kTurn = 6, kTurnFactor = 7, kLength = 8, kLengthFactor = 9,
              kWidth = 10, kWidthFactor = 11, kStrength = 12, kStrengthStep = 13, kColour = 14, kFlight = 15;
}
// The tint r, g, b of a trail mark or a spark.
constexpr int kTintR = 14;

constexpr SpellFile kImages[] = {{0, "Blur01_WH.png"},   {1, "Spark01_WH.png"},   {2, "Spark02_WH.png"},
                                 {10, "CLine01_YE.png"}, {11, "Scroll01_WH.png"}, {12, "Blur01_WH.png"}};

// Neighbours differ in one channel by about half its range, and the last entry is as close to the
// first as any other pair, so stepping past the end shows no jump.
constexpr int kWheel[12][3] = {{255, 0, 0}, {255, 127, 0}, {255, 255, 0}, {127, 255, 0},
                               {0, 255, 0}, {0, 255, 127}, {0, 255, 255}, {0, 127, 255},
                               {0, 0, 255}, {127, 0, 255}, {255, 0, 255}, {255, 0, 127}};

void SetTint(SpellInt* r, int64_t colour) {
    // The clamp keeps the lookup inside the table; a colour of 12 would give the last entry. The
    // tint goes into fields 14 to 16, which for a spark relies on the glow code leaving those
    // fields alone.
    const int* c = kWheel[std::clamp<int64_t>(colour, 0, 11)];
    for (int i = 0; i < 3; ++i)
        r[kTintR + i] = c[i];
}
// The brightness is a global drawing state that lasts until it is set again, so users of this
// function must see to it that white is restored.
void UseTint(const SpellInt* r) {
    plat::SetDrawBright(SaturateInt(r[kTintR]), SaturateInt(r[kTintR + 1]), SaturateInt(r[kTintR + 2]));
}

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 76, 210);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        // One ray on each of frames 10 to 29, 20 in all.
        if (f >= 10 && f <= 29) SpawnRay();
        Rays();
        Trails();
        plat::SetDrawBright(255, 255, 255);
        // Sparks are updated one by one here because each needs its own tint set before it is
        // drawn.
        for (int i = kGlowFirst; i < kGlowEnd; ++i) {
            const SpellInt* r = s_.Particle(i);
            if (r[PARTICLE_AGE] < 1) continue;
            UseTint(r);
            s_.UpdateGlowParticle(i, 20, 50);
        }
        // Without this the white flash below, and whatever is drawn next, would take on the last
        // spark's colour.
        plat::SetDrawBright(255, 255, 255);
        // Falls from 60 at frame 10 to 4 at frame 17.
        if (f >= 10 && f <= 17) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(140 - 8 * f));
        int64_t shake = 0;
        if (f >= 10 && f <= 29) shake = 20;
        if (f >= 30 && f <= 49) shake = 50 - f;
        sys_.shakeRequest = SaturateInt(shake);
    }

private:
    void SpawnRay() {
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        if (!r) return;
        using namespace ray;
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100, cy = int64_t{s_.TargetCenterY()} * 100;
        const double a = Hundredths(SpellRand(35999));
        r[PARTICLE_X] = cx + PolarX(192000, a);
        // A third of the height makes the ellipse 1920 pixels wide and 640 high from centre to
        // edge. Rays flattens the vertical movement by the same third, so the paths match the
        // ellipse.
        r[PARTICLE_Y] = cy + PolarY(192000, a) / 3;
        r[kSpeed] = 38000;
        r[kSpeedFactor] = 90;
        // Aims 32 degrees to one side of the centre. The turn adds 6 degrees a frame, so after
        // five frames the ray is 2 degrees short of its first bearing to the centre and after six
        // it is 4 past it, which gives the curve.
        r[kDirection] = int64_t{CGameSystem::AngleHundredths(r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), SaturateInt(cx),
                                                             SaturateInt(cy))} -
                        3200;
        r[kTurn] = 600;
        r[kTurnFactor] = 100;
        // Taken from the speed, so it must come after the speed is set: 38000 / 3 = 12666. Both
        // then shrink by a tenth a frame and keep their ratio, apart from rounding.
        r[kLength] = r[kSpeed] / 3;
        r[kLengthFactor] = 90;
        r[kWidth] = 4000;
        r[kWidthFactor] = 90;
        r[kStrength] = 50;
        r[kStrengthStep] = 50;
        r[kColour] = 0;
        r[kFlight] = 1;
    }
    void Rays() {
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace ray;
            // The speed is kept from before the update, so that sparks, movement and slowing all
            // use the same value.
            const int64_t age = r[PARTICLE_AGE], speed = r[kSpeed];
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kLength]) / 5000.0, static_cast<double>(r[kWidth]) / 1000.0,
                                    Hundredths(r[kDirection] + 9000), s_.Image(10), 1);
            // Up to age 29 a ray leaves one mark and four sparks a frame. They are made before the
            // ray moves, so they lie where it was just drawn.
            if (age < 30) {
                SpawnMark(r);
                for (int i = 0; i < 4; ++i) {
                    const int index = SpawnGlow(s_, kGlowFirst, kGlowEnd,
                                                {.x = r[PARTICLE_X] + SpellRandSigned(speed),
                                                 .y = r[PARTICLE_Y] + SpellRandSigned(speed),
                                                 .speed = SpellRand(speed),
                                                 .speedDivisor = 125 + SpellRand(10),
                                                 .direction = r[kDirection].Get(),
                                                 .directionStep = SpellRandSigned(40),
                                                 .rotation = SpellRand(35999),
                                                 .rotationStep = 100 + SpellRand(400),
                                                 .scale = SpellRand(r[kLength]),
                                                 .scaleDivisor = 110 + SpellRand(5),
                                                 .alpha = 255,
                                                 .alphaStep = 0,
                                                 .image = 0});
                    // A negative index means no spark was made, and there is then no record to
                    // tint.
                    if (index >= 0) SetTint(s_.Particle(index), r[kColour]);
                }
            }
            // Stepped ahead of the two tests that may free the ray. The later writes to a freed
            // record do no harm, as SpawnRay fills all these fields again.
            ++r[PARTICLE_AGE];
            if (r[kFlight] > 0) ++r[kFlight];
            if (r[PARTICLE_AGE] > 39) r[PARTICLE_AGE] = 0;
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(speed, d);
            r[PARTICLE_Y] += PolarY(speed, d) / 3;
            r[kSpeed] = ScaleDiv(speed, r[kSpeedFactor], 100);
            r[kDirection] += r[kTurn];
            r[kTurn] = ScaleDiv(r[kTurn], r[kTurnFactor], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kStrength] += r[kStrengthStep];
            // Every ray starts at colour 0, so rays of the same age share a colour; 11 is followed
            // by 0.
            r[kColour] = (r[kColour] + 1) % 12;
            // Gone once beyond the screen by a tenth of its size on both axes at once.
            const int64_t px = r[PARTICLE_X] / 100, py = r[PARTICLE_Y] / 100;
            // Rays may start outside the screen, so the test waits until the flight count is 10,
            // nine frames after a start at 1. A ray at (2200, 500) stays because only one axis is
            // out; at (2200, 1200) it is freed.
            if (r[kFlight] >= 10 && (px < -192 || px > 2112) && (py < -108 || py > 1188)) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // The parameter has the same name as the namespace. The using line still finds the namespace,
    // as lookup there considers namespaces alone, while ray[...] below means the record.
    void SpawnMark(const SpellInt* ray) {
        SpellInt* r = s_.SpawnRecord(kTrailFirst, kTrailEnd);
        if (!r) return;
        using namespace ray;
        r[PARTICLE_X] = ray[PARTICLE_X];
        r[PARTICLE_Y] = ray[PARTICLE_Y];
        r[kSpeed] = 0;
        r[kSpeedFactor] = 100;
        r[kDirection] = ray[kDirection];
        r[kTurn] = 0;
        r[kTurnFactor] = 100;
        r[kLength] = ray[kLength];
        r[kLengthFactor] = 100;
        r[kWidth] = ray[kWidth];
        r[kWidthFactor] = 100;
        // A ray's strength grows by 50 a frame and passes 255 on its sixth. The cap lets the mark
        // begin to fade at once: from 255 it drops below zero after 43 steps of 6.
        r[kStrength] = std::min<int64_t>(ray[kStrength], 255);
        r[kStrengthStep] = -6;
        SetTint(r, ray[kColour]);
    }
    // Marks are never freed within the action: once faded they draw nothing visible.
    void Trails() {
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace ray;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            const double d = Hundredths(r[kDirection]);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            UseTint(r);
            // A blurred patch first, then a streak over it that is three times as far stretched in
            // length and equally scaled in width.
            sys_.DrawRotatedImageXY(x, y, length / 3000.0, width / 3000.0, d, s_.Image(12), 1);
            sys_.DrawRotatedImageXY(x, y, length / 1000.0, width / 1000.0 / 3, d, s_.Image(11), 1);
            ++r[PARTICLE_AGE];
            r[kStrength] += r[kStrengthStep];
        });
        // Resets the blend but not the brightness, which still holds the last mark's tint; Run
        // sets it back to white right after this call.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01965 final : public CSpell {
public:
    CSpell_01965(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // 76 is also the number given to DrawScreenDim; change both together.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 20, 76); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01965

// Returns the spell as its base type, owned by the caller.
std::unique_ptr<CSpell> MakeSpell_01965(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01965::CSpell_01965>(spellId, param, battle);
}
