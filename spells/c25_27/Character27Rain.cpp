// The streak rain of spells 543 and 546: light streaks falling onto the target's row, orbs rising from it, a flat
// light ellipse and a turning magic circle, and for 546 waves swirling on the target.
#include "spells/c25_27/Character27.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <span>

namespace character27 {

namespace rain27 {

// A wave also keeps a distance (field 6) growing by its percent (field 7), but swirls in place on the target: both
// draws take the record's own position.
void SpawnWaves(CSpell& s, int x, int y) {
    if (SpellInt* r = s.SpawnRecord(1500, 2000)) {
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = int64_t{y} * 100;
        r[3] = SpellRand(35999);
        r[4] = 1200 + SpellRandSigned(8000);
        r[5] = 90 - SpellRand(5);
        r[6] = 20000 + SpellRand(30000);
        r[7] = 101 + SpellRand(4);
        r[8] = 200 + SpellRand(2000);
        r[9] = 100 + SpellRandSigned(12);
        r[10] = 200 + SpellRand(2000);
        r[11] = 100 + SpellRandSigned(5);
        r[12] = 400;
        r[13] = 20 + SpellRand(20);
    }
    for (int i = 0; i < 3; ++i) {
        SpellInt* r = s.SpawnRecord(1500, 2000);
        if (!r) return;
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = int64_t{y} * 100 + SpellRandSigned(10000);
        r[3] = SpellRand(35999);
        r[4] = 1000 * SpellRand(20);
        r[5] = 90 - SpellRand(5);
        r[6] = 10000 + SpellRand(30000);
        r[7] = 101 + SpellRand(4);
        r[8] = 200 + SpellRand(800);
        r[9] = 101 + SpellRandSigned(5);
        r[10] = r[8] / 3;
        r[11] = r[9];
        r[12] = 500;
        r[13] = 18 + SpellRand(15);
    }
}

} // namespace rain27

int AnimateRain(CSpell& s, int frame, const Rain& n) {
    using namespace rain27;
    s.endFrame = n.end;
    s.hitFrame = n.hit;
    if (!s.system) return s.FrameResult(frame);
    CGameSystem& sys = *s.system;
    const int f = frame;
    s.DrawScreenDim(f, n.end, 210);
    if (f == 1) {
        // The sound, then the images by slot, 546's waves (0, 1) first.
        s.LoadSoundAt(0, kRainSound);
        LoadImageFilesBySlot(s, kRainImages,
                             n.waves ? std::span<const SpellFile>(kWaveImages) : std::span<const SpellFile>());
    }
    const int cx = n.atTargetX ? s.TargetX() : 960, ty = s.TargetY();
    DrawTargetEllipse(s, f, cx, ty,
                      Ellipse{.fall = 15, .glowImage = 91, .circleImage = 90, .circleTarget = n.circleTarget}, true);
    if (f >= 8 && f <= 36) {
        for (int i = 0; i < n.perFrame; ++i) {
            const int x = (cx + SpellRandSigned(32 * (f - 8))) * 100;
            const int speed = 200 * f + 6000 + SpellRand(800 * f + 24000);
            const int factor = 100 + SpellRand(4);
            const int direction = n.slanted ? 9000 + SpellRandSigned(200) : 9000;
            const int step = n.slanted ? SpellRandSigned(90) : 0;
            const int stretch = 100 + SpellRand(300);
            if (s.SpawnTrailParticle(500, 1000, x, -27000, speed, factor, direction, step, 200, stretch, 255, 70, 40,
                                     5) < 0)
                break;
        }
    }
    UpdateRainStreaks(s, kRowRain, 0, trail::kChildImage, 0);
    if (f >= 10 && f <= 42)
        for (int i = 0; i < 6; ++i) {
            const int64_t x = (int64_t{cx} + SpellRandSigned(32 * (f - 8))) * 100;
            SpawnRisingOrb(s, 1000, 1500, x, (int64_t{ty} + SpellRandSigned(160)) * 100, 1500);
        }
    UpdateShadowedOrbs(s, 1000, 1500, 80, 81);
    if (n.waves) {
        if (f >= 10 && f <= 29) SpawnWaves(s, s.TargetX(), ty);
        UpdateWaves(s, 1500, 2000, plat::kBlendAdd, 0, 1);
    }
    s.UpdateGlowParticles(4000, 10000, 25, 50);
    if (f >= n.flashFrom && f < n.flashFrom + n.flashPeak / 10)
        FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, n.flashPeak - 10 * (f - n.flashFrom));
    sys.shakeRequest = RainShake(f);
    s.HitStop(f, 32, 36, 50);
    return s.FrameResult(frame);
}

} // namespace character27
