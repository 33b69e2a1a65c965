/*
 * Raises sixty leaning spikes around the target over two frames and lets each throw sparks once.
 * DrawSkill runs the layers from back to front: optional ground lights, spikes, sparks, then the
 * flash. Spikes and sparks live in separate record ranges, and a spike hands its point, grown
 * length and lean to its sparks. The style sets sizes, growth, fading and blending, so the skills
 * that use this class differ in numbers and a few switches.
 */
#include "spells/e1970_1999/EnemySkill1990Spikes.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1990Records.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace enemyskill1990 {

namespace enemyskill1990spikes {

constexpr Range kSpikes = {10, 100};
constexpr Range kSparks = {100, 1000};
constexpr double kUp = -1.5707961;

double Real(int64_t v) {
    return static_cast<double>(v);
}

// The lean of a spike standing at bearing c (1/100 degree) and distance d: straight up, tilted outwards with d.
int64_t Lean(int64_t c, int64_t d, int64_t reach) {
    // The four branches meet at the quarter turns, so the lean has no jumps around the ellipse. At
    // the rim, where d equals reach, bearing 0 gives -4500 and 18000 gives -13500, 45 degrees to
    // either side of upright; 9000 and 27000 stay at -9000. Reach must not be 0.
    if (c < 9000) return -9000 + ((9000 - c) / 2 * d) / reach;
    if (c < 18000) return -9000 - ((c - 9000) / 2 * d) / reach;
    if (c < 27000) return -9000 - ((27000 - c) / 2 * d) / reach;
    return -9000 + ((c - 27000) / 2 * d) / reach;
}

} // namespace enemyskill1990spikes

void SpikeSkill::DrawSkill(int frame) {
    using namespace enemyskill1990spikes;
    if (!system) return;
    if (style_.groundLights && frame >= 10) DrawGroundLights(frame);
    // Two frames of 30 make 60 spikes, which fit the 90 slots; their 540 sparks fit the 900 of the
    // other range.
    if (frame == 10 || frame == 11)
        for (int k = 0; k < 30; ++k)
            SpawnSpike();
    // Spikes come first because they spawn sparks, which are then drawn in the same frame.
    UpdateSpikes();
    UpdateSparks();
    if (frame >= 10 && frame <= 17)
        FillScreen(*system, plat::GetColour(100, 200, 255), plat::kBlendAdd, 160 - 8 * frame);
}

void SpikeSkill::DrawGroundLights(int frame) {
    const int x = TargetX(), y = TargetY();
    const int64_t f = frame;
    // All fades count from frame 10, where the lights start: this one falls from 500 to 0 at frame
    // 20, the others reach 0 at frame 40.
    SpellBlend(plat::kBlendAdd, 500 - 50 * (f - 10));
    plat::SetDrawBright(255, 255, 255);
    const double s = 3 + enemyskill1990spikes::Real(f - 10) * 0.1;
    system->DrawRotatedImageXY(x, y, s, s / 3, 0, images[11], 1);
    system->DrawRotatedImageXY(x, y, s, s / 3, 0, images[12], 1);
    SpellBlend(plat::kBlendAdd, 300 - 10 * (f - 10));
    plat::SetDrawBright(255, 255, 255);
    system->DrawRotatedImageXY(x, y, 5.0, 6.0, enemyskill1990spikes::kUp, images[10], 1);
    system->DrawRotatedImageXY(x, y, 5.0, 3.0, enemyskill1990spikes::kUp, images[10], 1);
    SpellBlend(plat::kBlendAdd, 300 - 10 * (f - 10));
    plat::SetDrawBright(255, 255, 255);
    for (int k = 0; k < 2; ++k)
        system->DrawRotatedImageXY(x, y - 120, 3.0, 3.0, enemyskill1990spikes::kUp, images[4], 1);
    SpellBlend(plat::kBlendAdd, 600 - 20 * (f - 10));
    plat::SetDrawBright(255, 255, 255);
    system->DrawRotatedImageXY(x, y, 6.0, 2.0, 0, images[5], 1);
    system->DrawRotatedImageXY(x, y, 3.0, 1.0, 0, images[6], 1);
}

void SpikeSkill::SpawnSpike() {
    SpellInt* p = SpawnRecord(enemyskill1990spikes::kSpikes.first, enemyskill1990spikes::kSpikes.end);
    if (!p) return;
    const int reach = style_.reach;
    int64_t d = SpellRand(reach);
    // One redraw, kept whatever it gives, thins out the middle: about a quarter of the spikes
    // stand in the inner half instead of half of them.
    if (d < reach / 2) d = SpellRand(reach);
    const int64_t c = SpellRand(35999);
    const int64_t rest = reach - d;
    const double bearing = Hundredths(enemyskill1990spikes::Real(c));
    p[1] = int64_t{TargetX()} * 100 + PolarX(d, bearing);
    p[2] = int64_t{TargetY()} * 100 + PolarY(d, bearing) / 3;
    // What is left of the reach feeds length, width and growth, so spikes near the centre are
    // larger and grow faster. With reach 8000, d 6000 and lengthDivisor 10, the length is 200 +
    // 200 plus the random part.
    p[3] = rest / style_.lengthDivisor + SpellRand(200) + 200;
    p[4] = rest / style_.growthDivisor + 100;
    p[5] = rest / style_.widthDivisor + SpellRand(style_.widthRand) + style_.widthBase;
    p[6] = rest / style_.growthDivisor + 100;
    p[7] = enemyskill1990spikes::Lean(c, d, reach);
    p[8] = 0;
    p[9] = style_.drawsPicture ? SpellRand(0) : 0;
    p[10] = p[3] / 3 + 400;
    p[11] = style_.alphaStep;
}

void SpikeSkill::UpdateSpikes() {
    using enemyskill1990spikes::Real;
    const auto [first, end] = enemyskill1990spikes::kSpikes;
    ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        const int x = SpellPixels(p[1]), y = SpellPixels(p[2]);
        const double t = CGameSystem::TweenReal(1.0, style_.tweenFrames, TWEEN_EASE_OUT, 4.0, p[0].Get());
        const double length = Real(p[3]), width = Real(p[5]), angle = Hundredths(Real(p[7]));
        SpellBlend(plat::kBlendAdd, 2 * p[10]);
        plat::SetDrawBright(255, 255, 255);
        system->DrawRotatedImageXY(x, y, length / 1000.0, width / 1000.0 / 2.4, 0, images[5], 1);
        system->DrawRotatedImageXY(x, y, length / 1500.0, width / 1500.0 / 2.4, 0, images[6], 1);
        // Images[3] takes whichever mode is in force: the spike's own alpha with an additive body,
        // otherwise still the doubled value set for the glows. The other branch therefore has to
        // wait until it is drawn.
        if (style_.additiveBody) {
            SpellBlend(plat::kBlendAdd, p[10]);
            plat::SetDrawBright(255, 255, 255);
        }
        system->DrawRotatedImageXY(x, y, length / 1200.0 * t, width / 1000.0 * t, angle, images[3], 1);
        if (!style_.additiveBody) {
            SpellBlend(plat::kBlendAlpha, p[10]);
            plat::SetDrawBright(255, 255, 255);
        }
        system->DrawRotatedImageXY(x, y, length / 1000.0 * t, width / 1000.0 * t, angle, Image(p[9]), 1);
        SpellBlend(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        ++p[0];
        p[3] = ScaleDiv(p[3], p[4], 100);
        p[5] = ScaleDiv(p[5], p[6], 100);
        // Growth eases off by 2 points a frame and stops at 100 percent; an odd value passes from
        // 101 to 99 and is lifted back to 100.
        for (int k : {4, 6}) {
            if (p[k] > 100) p[k] -= 2;
            if (p[k] < 100) p[k] = 100;
        }
        p[7] += p[8];
        // The step is added, so a style needs a negative alphaStep for its spikes to fade and be
        // freed.
        p[10] += p[11];
        if (p[10] < 0) p[0] = 0;
        // Tested after the fade, so a spike freed in this frame throws nothing. The length passed
        // on has already grown.
        if (p[0] == 2) SpawnSparks(p);
    });
}

void SpikeSkill::SpawnSparks(const SpellInt* spike) {
    const auto [first, end] = enemyskill1990spikes::kSparks;
    const int64_t length = spike[3];
    for (int k = 0; k < 9; ++k) {
        SpellInt* p = SpawnRecord(first, end);
        if (!p) return;
        // Five small sparks keep their alpha and end by shrinking, while four large ones also lose
        // 30 alpha a frame. Speeds scale with the spike: length 600 allows up to 12000, or 120
        // pixels a frame, for small sparks and 9000 for large.
        const bool large = k >= 5;
        p[1] = spike[1] + SpellRandSigned(3200);
        p[2] = spike[2] + SpellRandSigned(3200);
        p[3] = SpellRand(length * (large ? 15 : 20));
        p[4] = large ? SpellRand(20) + 120 : SpellRand(15) + 115;
        p[5] = spike[7] / 10 + SpellRandSigned(large ? 200 : 20);
        p[6] = SpellRand(3599);
        p[7] = large ? int64_t{SpellRand(length * style_.sparkSizeMul)} + 640 : SpellRand(480) + length;
        p[8] = SpellRand(30) + 10;
        p[9] = large ? SpellRand(8) + 108 : SpellRand(10) + 108;
        p[10] = SpellRandSigned(large ? 10 : 20);
        p[11] = large ? SpellRand(600) + 300 : 255;
        p[12] = large ? -30 : 0;
    }
}

void SpikeSkill::UpdateSparks() {
    using enemyskill1990spikes::Real;
    const auto [first, end] = enemyskill1990spikes::kSparks;
    ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        const double size = Real(p[7]);
        SpellBlend(plat::kBlendAdd, p[11]);
        DrawAt(*this, p, size / 2000.0, 0, 7);
        SpellBlend(plat::kBlendAdd, p[11]);
        DrawAt(*this, p, size / 800.0, 0, 8);
        DrawAt(*this, p, size / 1000.0, Tenths(Real(p[6])), 9);
        Drift(p, angles::kTenthDegree);
        // A second way out beside the size limit in Drift: alpha 600 at -30 is freed on the 21st
        // frame.
        p[11] += p[12];
        if (p[11] < 0) p[0] = 0;
    });
}

} // namespace enemyskill1990
