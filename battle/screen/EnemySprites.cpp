// The enemies on the field: the centre line of each slot, the sprite with its idle breathing, bob and sway, the dark
// backdrop and pulsing glow behind it, the floor ring, the silhouette on the floor and the target highlight.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

using namespace screendraw;

namespace {

using angles::kTenthDegree;
constexpr double kBackRowShrink = 0.88;
// Packed idle motion when an enemy sets none: amplitude x 1000 + period.
constexpr int kDefaultBossBreath = 20120;
constexpr int kDefaultBreath = 50240;

bool IsBackRow(int slot, int backRowShrink) {
    return backRowShrink >= 1 && slot % 2 == 1;
}

// A packed animation value split into its half period and the unit's phase within the full period. False when the
// value packs no usable period.
struct Cycle {
    int half = 0;
    int phase = 0;
};
bool CycleOf(int packed, int counter, Cycle* out) {
    const int period = packed % 1000;
    if (period <= 0) return false;
    out->half = period / 2;
    out->phase = counter % period;
    return true;
}

// Scale pulse: 0 at the start of the cycle, the full amplitude at its middle, easing both ways.
double BreathFactor(int packed, int counter) {
    Cycle c;
    if (!CycleOf(packed, counter, &c)) return 0.0;
    const double amplitude = (packed / 1000) / 1000.0;
    if (c.phase < c.half) return CGameSystem::TweenReal(amplitude, c.half, TWEEN_EASE_OUT, 2.0, c.phase);
    return amplitude - CGameSystem::TweenReal(amplitude, c.half, TWEEN_EASE_OUT, 2.0, c.phase - c.half);
}

// Vertical offset of the bob: rises by the amplitude and comes back.
int BobOffset(int packed, int counter) {
    Cycle c;
    if (!CycleOf(packed, counter, &c)) return 0;
    const int amplitude = packed / 1000;
    if (c.phase < c.half) return -CGameSystem::Tween(amplitude, c.half, TWEEN_EASE_OUT, 2.0, c.phase);
    return CGameSystem::Tween(amplitude, c.half, TWEEN_EASE_OUT, 2.0, c.phase - c.half) - amplitude;
}

// Sway angle in radians: a linear swing from +A/2 to -A/2 and back.
double SwayAngle(int packed, int counter) {
    Cycle c;
    if (!CycleOf(packed, counter, &c)) return 0.0;
    const double amplitude = (packed / 1000) * kTenthDegree;
    if (c.phase < c.half)
        return amplitude / 2 - CGameSystem::TweenReal(amplitude, c.half, TWEEN_EASE_OUT, 1.0, c.phase);
    return -amplitude / 2 + CGameSystem::TweenReal(amplitude, c.half, TWEEN_EASE_OUT, 1.0, c.phase - c.half);
}

// The glow's strength this frame, before the caller's alpha.
int GlowStrength(const CUnit& unit) {
    Cycle c;
    if (!CycleOf(unit.glowBlend, unit.animCounter, &c)) return 0;
    const int lo = unit.glowAlphaRange / 1000;
    const int hi = unit.glowAlphaRange % 1000;
    if (c.phase < c.half) return lo + CGameSystem::Tween(hi - lo, c.half, TWEEN_LINEAR, 1.0, c.phase);
    return hi - CGameSystem::Tween(hi - lo, c.half, TWEEN_LINEAR, 1.0, c.phase - c.half);
}

} // namespace

int CBattle::GetEnemyCenterY(int slot) const {
    if (slot < SLOT_ENEMY_FIRST) return 0;
    const int ground = GetEnemySlotY(slot);
    const CUnit* unit = EnemyAt(*this, slot);
    if (!unit) return ground - 120;
    if (unit->unitClass == UNIT_CLASS_BOSS) return ground - 200;
    int w = 0, h = 0;
    plat::GetImageSize(unit->sprite, &w, &h);
    return ground - TruncSaturate(0.44 * h);
}

void CBattle::DrawEnemySprite(int slot, double scale, int backRowShrink, int dx, int dy, int blendMode, int alpha,
                              int r, int g, int b, int withExtras) {
    const CUnit* unit = EnemyAt(*this, slot);
    if (!unit || !system) return;
    CGameSystem& s = *system;
    int w = 0, h = 0;
    plat::GetImageSize(unit->sprite, &w, &h);
    const bool boss = unit->unitClass == UNIT_CLASS_BOSS;

    double sc = IsBackRow(slot, backRowShrink) ? scale * kBackRowShrink : scale;
    int yOff = AddSaturate(dy, TruncSaturate(h * (1 - sc) / 3));
    double angle = 0.0;
    const int counter = unit->animCounter;
    if (unit->breathAnim >= 1000) sc *= 1 + BreathFactor(unit->breathAnim, counter);
    if (unit->bobAnim >= 1000) yOff = AddSaturate(yOff, BobOffset(unit->bobAnim, counter));
    if (unit->swayAnim >= 1000) angle = SwayAngle(unit->swayAnim, counter);
    if (unit->breathAnim == 0 && unit->bobAnim == 0 && unit->swayAnim == 0)
        sc *= 1 + BreathFactor(boss ? kDefaultBossBreath : kDefaultBreath, counter);

    const int x = AddSaturate(GetEnemySlotX(slot), dx);
    const int centreY = AddSaturate(GetEnemyCenterY(slot), yOff);
    const int glowImage = s.versatileImages[0];
    if (withExtras >= 1) {
        Set(plat::kBlendAlpha, int64_t{unit->shadowAlpha} * alpha / 255, kBlackRgb);
        s.DrawRotatedImage(x, centreY, (w + h) / 2.0 / 70.0 * unit->shadowScale, 0.0, glowImage, 1, 0, 1);
        ResetDrawState();
    }
    if (withExtras >= 1 && unit->glowBlend >= 1) {
        plat::SetDrawBright(unit->glowColor[0], unit->glowColor[1], unit->glowColor[2]);
        // Strengths above 255 are drawn as several full passes and one partial pass.
        for (int64_t a = int64_t{GlowStrength(*unit)} * alpha / 255; a >= 1; a -= 255) {
            plat::SetDrawBlendMode(unit->glowBlend / 1000, SaturateInt(a));
            s.DrawRotatedImage(x, centreY, sc * unit->glowScale, 0.0, glowImage, 1, 0, 1);
        }
        ResetDrawState();
    }

    Set(blendMode, alpha, {r, g, b});
    // A boss stands on the bottom edge of the screen, still.
    if (boss)
        s.DrawRotatedImage(x, plat::kScreenHeight - h / 2, sc, 0.0, unit->sprite, 1, 0, 1);
    else
        s.DrawRotatedImage(x, centreY, sc, angle, unit->sprite, 1, 0, 1);
    ResetDrawState();
}

void CBattle::DrawFloorRing(int slot, double scale, int backRowShrink, int dx, int dy) {
    if (!system) return;
    CGameSystem& s = *system;
    if (EnemyAt(*this, slot))
        ResetDrawState();
    else
        Set(plat::kBlendAlpha, 128, kWhiteRgb);
    double sx = scale * 0.75;
    double sy = sx / 3;
    if (IsBackRow(slot, backRowShrink)) {
        sx *= kBackRowShrink;
        sy *= kBackRowShrink;
    }
    // All rings turn together with the play clock, once in 720 frames.
    const double angle = s.AnimPhase(720) / 2 * kDegree;
    s.DrawTransformedImage(AddSaturate(GetEnemySlotX(slot), dx), AddSaturate(GetEnemySlotY(slot), int64_t{dy} - 40), sx,
                           sy, angle, s.systemImages[IMG_RECT_ORNAMENT3]);
    ResetDrawState();
}

void CBattle::DrawEnemySilhouette(int slot, double scale, int backRowShrink, int alpha, int dx, int dy) {
    const CUnit* unit = EnemyAt(*this, slot);
    if (!unit || !system) return;
    int w = 0, h = 0;
    plat::GetImageSize(unit->sprite, &w, &h);
    const int a = std::min(alpha, 255);
    const bool backRow = IsBackRow(slot, backRowShrink);
    const double sc = backRow ? scale * kBackRowShrink : scale;
    const int64_t hw = TruncSaturate(w * sc / 2);
    const int64_t hh = TruncSaturate(h * sc / 2);
    const int64_t q = hh / 2;
    const int64_t x = int64_t{GetEnemySlotX(slot)} + dx;
    const int64_t y = int64_t{GetEnemyCenterY(slot)} + dy;

    // Upside down in front of the enemy: the near edge a quarter of the sprite above its lower edge, the far edge
    // twice as wide, leaning outward on the outer slots.
    int64_t farLean = 0;
    int sideShift = 0;
    switch (slot) {
    case 12:
        farLean = -3 * hw;
        sideShift = 20;
        break;
    case 13:
        farLean = -2 * hw;
        sideShift = 10;
        break;
    case 15:
        farLean = 2 * hw;
        sideShift = -10;
        break;
    case 16:
        farLean = 3 * hw;
        sideShift = -20;
        break;
    default:
        break;
    }
    const int64_t shift = int64_t{w} * sideShift / 100;
    const int64_t lower = backRow ? TruncSaturate(h * scale * 0.06) : 0;
    const int64_t farY = y + 3 * hh - q + lower;
    const int64_t nearY = y + hh - q + lower;
    const int x1 = SaturateInt(x - 2 * hw + farLean + shift), x2 = SaturateInt(x + 2 * hw + farLean + shift);
    const int x3 = SaturateInt(x + hw + shift), x4 = SaturateInt(x - hw + shift);

    Set(plat::kBlendAlpha, TruncSaturate(a * unit->silhouetteAlpha), kBlackRgb);
    system->DrawQuadImage(x1, SaturateInt(farY), x2, SaturateInt(farY), x3, SaturateInt(nearY), x4, SaturateInt(nearY),
                          unit->sprite, 1, 1);
    ResetDrawState();
}

void CBattle::DrawTargetHighlight(int slot) {
    if (slot < SLOT_ENEMY_FIRST || slot >= UNIT_SLOT_COUNT || !system) return;
    const int p = system->AnimPhase(60);
    DrawEnemySprite(slot, 1 + 0.005 * p, 1, 0, 0, plat::kBlendAdd, 120 - 2 * p, 255, 255, 255, 1);
}
