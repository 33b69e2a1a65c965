// Enemy skill 1701: a green gust of petals and olive sparks sweeps across the screen at the target's height, drifting
// right and curling upward, then a green flash; may lower SPD.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01701 {

// Both handles of one file load together, in their list's order.
constexpr SpellFile kImages[] = {{0, "Blur01_OL.png"},  {3, "Blur01_OL.png"},  {1, "Ball01_GR.png"},
                                 {2, "Petal02_GR.png"}, {4, "Spark01_OL.png"}, {5, "Spark02_WH.png"}};
constexpr SpellFile kSounds[] = {{0, "00000.ogg"}};

// Records of 20 ints, never freed; directions in hundredths of a degree.
constexpr int kPetalFirst = 10, kPetalEnd = 500;
// The gust range begins where the petal range ends; widening one means moving the other.
constexpr int kGustFirst = 500, kGustEnd = 600;
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kTurn = 6, kSize = 7, kAlpha = 9, kSizePercent = 10;
constexpr int kRotation = 11, kRotationStep = 12; // petals only

// Each frame spawns, then draws, then moves, so a new record is first drawn exactly where Spawn
// put it.
class CSpell_01701 final : public queuedskills::QueuedSkill {
public:
    CSpell_01701(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(44, -16, 0, 50);
    }

    int Animate(int f) override {
        endFrame = 50;
        hitFrame = 16;
        // The two frame numbers are set before this return, so they hold even when there is no
        // system to draw with.
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 50, 200);
        if (f == 1) queuedskills::LoadFiles(*this, kImages, kSounds);
        if (f < 16)
            for (int i = 0; i < 5; ++i)
                Spawn(kPetalFirst, kPetalEnd, f, 160, true);
        ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]) / 1000.0;
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            DrawRotatedAt(*this, r, size, 0, 0);
            DrawRotatedAt(*this, r, size, Hundredths(r[kRotation]), 2);
            Move(r);
            r[kRotation] += r[kRotationStep];
        });
        if (f < 24)
            for (int i = 0; i < 5; ++i)
                Spawn(kGustFirst, kGustEnd, f, 120, false);
        ForEachLive(kGustFirst, kGustEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Gust sparks have no rotation field: their constant turn, read here as tenths of a
            // degree, tilts the sprite, while Move adds the same number to a direction in
            // hundredths. A turn of 80 tilts by 8 degrees and bends the path by 0.8 a frame.
            const double size = static_cast<double>(r[kSize]), angle = Tenths(r[kTurn]);
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            DrawRotatedAt(*this, r, size / 1500.0, 0, 3);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedAt(*this, r, size / 600.0, angle, 4);
            DrawRotatedAt(*this, r, size / 1000.0, angle, 5);
            // Drawn a second time because additive blending then brightens the core.
            DrawRotatedAt(*this, r, size / 1000.0, angle, 5);
            Move(r);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // The flash starts on the hit frame at 228 - 128 = 100 and ends at 44 on frame 23.
        if (f >= 16 && f <= 23) FillScreen(*system, 0x64FFAF, plat::kBlendAdd, 228 - 8 * f);
        // Falls from 19 on frame 1 to 1 / 2 = 0 on frame 39, so the last request written is zero
        // and no shake is left over.
        if (f >= 1 && f <= 39) system->shakeRequest = (40 - f) / 2;
        return FrameResult(f);
    }

private:
    // Petals and gust sparks start on a line that moves right by `step` pixels a frame from off the left edge.
    void Spawn(int first, int end, int f, int step, bool petal) {
        SpellInt* r = SpawnRecord(first, end);
        if (!r) return;
        // Positions are hundredths of a pixel. For petals the line's right end is -2 x 160 + 48 =
        // -272 pixels on frame 1 and 1968 on frame 15; the random part only moves a start further
        // left.
        r[PARTICLE_X] = (int64_t{f - 3} * step + 48 - SpellRand(480)) * 100;
        r[PARTICLE_Y] = (int64_t{TargetCenterY()} + 180 - SpellRand(240)) * 100;
        if (petal) {
            r[kSpeed] = (10 + SpellRand(10)) * 100;
            r[kSpeedPercent] = 97 - SpellRand(4);
            r[kDirection] = -600 - SpellRand(600);
            // Mostly negative, so nearly every path bends the same way, by up to about 7 degrees a
            // frame.
            r[kTurn] = 80 - SpellRand(800);
            r[kSize] = 300 + SpellRand(300);
            r[kAlpha] = 200 + SpellRand(400);
            r[kSizePercent] = 97 - SpellRand(3);
            r[kRotation] = SpellRand(35999);
            r[kRotationStep] = -240 - SpellRand(800);
        } else {
            r[kSpeed] = (20 + SpellRand(80)) * 100;
            r[kSpeedPercent] = 96 - SpellRand(12);
            r[kDirection] = -300 - SpellRand(300);
            r[kTurn] = 80 - SpellRand(800);
            r[kSize] = 400 + SpellRand(2000);
            r[kAlpha] = 400 + SpellRand(200);
            r[kSizePercent] = 94 - SpellRand(6);
        }
    }
    // Serves both kinds of record. The position takes the speed and direction before they change,
    // so the first step uses the spawned values: a speed of 1000 at 97 percent moves 10 pixels,
    // then 9.7.
    static void Move(SpellInt* r) {
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
        r[kDirection] += r[kTurn];
        r[kSize] = ScaleDiv(r[kSize], r[kSizePercent], 100);
        // Petals may start as low as 200, which lasts 20 moves.
        r[kAlpha] -= 10;
    }
};

} // namespace spell01701

std::unique_ptr<CSpell> MakeSpell_01701(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01701::CSpell_01701>(spellId, param, battle);
}
