// The two system particle pools: spawning, drawing with advancing, tinting and clearing.
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include "platform/plat.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using angles::kHundredthDegree;

// speed x 100 / divisor and the like; a divisor below 1 counts as 100 so that a bad value neither divides by zero
// nor keeps a particle alive for ever (scale still shrinks by 2 a frame).
int Percent(int value, int divisor) {
    if (divisor < 1) divisor = 100;
    // The product is taken in 64 bits because value * 100 can exceed an int. 800 with divisor 115
    // gives 695; a divisor under 100 makes the value grow.
    return SaturateInt(static_cast<int64_t>(value) * 100 / divisor);
}

// trunc(speed x cos) fits in 64 bits for every int speed.
int64_t Step(int speed, double factor) {
    return static_cast<int64_t>(static_cast<double>(speed) * factor);
}

} // namespace

// Takes the first free cell and returns its index, or -1 when the pool is full; a live particle is
// never replaced. The index holds only until the particle dies, as the cell is then reused.
int CGameSystem::SpawnParticle(SystemParticle* pool, int x, int y, int haloRed, int haloGreen, int haloBlue,
                               int bodyRed, int bodyGreen, int bodyBlue, int speed, int speedDivisor, int direction,
                               int directionStep, int scale, int scaleDivisor, int alpha, int alphaStep, int additive) {
    // Both pools are walked with this one count, so the scene pool needs at least as many cells as
    // the overlay pool.
    for (int i = 0; i < OVERLAY_PARTICLE_COUNT; ++i) {
        SystemParticle& p = pool[i];
        if (p.age != 0) continue;
        // A non-zero age marks the cell as taken. Freed cells keep their old values, so every
        // field DrawParticles reads has to be set here.
        p.age = 1;
        p.x = x;
        p.y = y;
        p.speed = speed;
        p.speedDivisor = speedDivisor;
        p.direction = direction;
        // Angles are hundredths of a degree. The image's own spin is random and separate from
        // `direction`, which steers the flight.
        p.rotation = plat::Rand(35999);
        p.scale = scale;
        p.rotationStep = 100 + plat::Rand(400);
        p.scaleDivisor = scaleDivisor;
        p.directionStep = directionStep;
        p.alpha = alpha;
        p.alphaStep = alphaStep;
        p.haloRed = haloRed;
        p.haloGreen = haloGreen;
        p.haloBlue = haloBlue;
        p.bodyRed = bodyRed;
        p.bodyGreen = bodyGreen;
        p.bodyBlue = bodyBlue;
        p.additive = additive;
        return i;
    }
    return -1;
}

int CGameSystem::SpawnOverlayParticle(int x, int y, int haloRed, int haloGreen, int haloBlue, int bodyRed,
                                      int bodyGreen, int bodyBlue, int speed, int speedDivisor, int direction,
                                      int directionStep, int scale, int scaleDivisor, int alpha, int alphaStep,
                                      int additive) {
    return SpawnParticle(overlayParticles, x, y, haloRed, haloGreen, haloBlue, bodyRed, bodyGreen, bodyBlue, speed,
                         speedDivisor, direction, directionStep, scale, scaleDivisor, alpha, alphaStep, additive);
}

int CGameSystem::SpawnSceneParticle(int x, int y, int haloRed, int haloGreen, int haloBlue, int bodyRed, int bodyGreen,
                                    int bodyBlue, int speed, int speedDivisor, int direction, int directionStep,
                                    int scale, int scaleDivisor, int alpha, int alphaStep, int additive) {
    return SpawnParticle(sceneParticles, x, y, haloRed, haloGreen, haloBlue, bodyRed, bodyGreen, bodyBlue, speed,
                         speedDivisor, direction, directionStep, scale, scaleDivisor, alpha, alphaStep, additive);
}

// Drawing also advances every live particle by one frame, so calling this twice in a frame doubles
// the speed and halves the lifetime.
void CGameSystem::DrawParticles(SystemParticle* pool, int haloAlphaPercent, int haloScalePercent) {
    const int a = std::min(100, haloAlphaPercent);
    const int s = std::min(100, haloScalePercent);
    // A percentage below 1 hides the halo instead of dividing by zero.
    const int haloAlphaDivisor = a >= 1 ? static_cast<int>(100.0 / a) : 0;
    // The factor 1000 is there because scale is in thousandths: at 50 percent a scale of 1000 is
    // divided by 2000 and draws at 0.5.
    const double haloScaleDivisor = s >= 1 ? (100.0 / s) * 1000 : 0.0;

    for (int i = 0; i < OVERLAY_PARTICLE_COUNT; ++i) {
        SystemParticle& p = pool[i];
        if (p.age < 1) continue;
        const double angle = p.rotation * kHundredthDegree;
        const int cx = p.x / 100, cy = p.y / 100;
        const int mode = p.additive == 1 ? plat::kBlendAdd : plat::kBlendAlpha;

        plat::SetDrawBlendMode(mode, haloAlphaDivisor > 0 ? p.alpha / haloAlphaDivisor : 0);
        plat::SetDrawBright(p.haloRed, p.haloGreen, p.haloBlue);
        const double haloScale = haloScaleDivisor > 0 ? p.scale / haloScaleDivisor : 0.0;
        DrawRotatedImage(cx, cy, haloScale, angle, versatileImages[1], 1, 0, 1);

        plat::SetDrawBlendMode(mode, p.alpha);
        plat::SetDrawBright(p.bodyRed, p.bodyGreen, p.bodyBlue);
        DrawRotatedImage(cx, cy, p.scale / 1000.0, angle, versatileImages[2], 1, 0, 1);

        // The white core is additive even for particles whose halo and body use alpha blending.
        plat::SetDrawBlendMode(plat::kBlendAdd, p.alpha);
        plat::SetDrawBright(255, 255, 255);
        DrawRotatedImage(cx, cy, p.scale / 1000.0, angle, versatileImages[3], 1, 0, 1);

        // Long-lived particles with extreme values must not overflow; ordinary values never reach the limits.
        p.age = AddSaturate(p.age, 1);
        const double heading = p.direction * kHundredthDegree;
        // Moves with this frame's speed and heading before either changes. Speed 800 at direction
        // 0 goes 8 pixels right, and the next frame uses the reduced speed.
        p.x = AddSaturate(p.x, Step(p.speed, std::cos(heading)));
        p.y = AddSaturate(p.y, Step(p.speed, std::sin(heading)));
        p.speed = Percent(p.speed, p.speedDivisor);
        p.direction = AddSaturate(p.direction, p.directionStep);
        p.rotation = AddSaturate(p.rotation, p.rotationStep);
        // The extra 2 makes the scale shrink even with a divisor of 100. 1000 with divisor 115
        // becomes 869 - 2 = 867.
        p.scale = SaturateInt(static_cast<int64_t>(Percent(p.scale, p.scaleDivisor)) - 2);
        if (p.scale < 10) p.age = 0;
        p.alpha = AddSaturate(p.alpha, p.alphaStep);
        // Alpha 0 still gets one more draw; only a negative value frees the cell. Either limit,
        // scale or alpha, is enough to end a particle.
        if (p.alpha < 0) p.age = 0;
    }

    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void CGameSystem::DrawOverlayParticles(int haloAlphaPercent, int haloScalePercent) {
    DrawParticles(overlayParticles, haloAlphaPercent, haloScalePercent);
}

void CGameSystem::DrawSceneParticles(int haloAlphaPercent, int haloScalePercent) {
    DrawParticles(sceneParticles, haloAlphaPercent, haloScalePercent);
}

// Recolours only the particles alive now; later spawns bring their own colours.
void CGameSystem::TintSceneParticles(int haloRed, int haloGreen, int haloBlue, int bodyRed, int bodyGreen,
                                     int bodyBlue) {
    for (SystemParticle& p : sceneParticles) {
        if (p.age < 1) continue;
        p.haloRed = haloRed;
        p.haloGreen = haloGreen;
        p.haloBlue = haloBlue;
        p.bodyRed = bodyRed;
        p.bodyGreen = bodyGreen;
        p.bodyBlue = bodyBlue;
    }
}

// Relies on a default SystemParticle having age 0, the mark of a free cell. Live particles vanish
// at once, without fading.
void CGameSystem::ClearOverlayParticles() {
    for (SystemParticle& p : overlayParticles)
        p = SystemParticle{};
}

void CGameSystem::ClearSceneParticles() {
    for (SystemParticle& p : sceneParticles)
        p = SystemParticle{};
}
