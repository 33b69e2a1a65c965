/*
 * Launches wedge-shaped strikes on set frames, drives them along their axis and lets them shed
 * further particles. DrawSkill launches first, then runs UpdateStrikes, which spawns into other
 * record ranges, and updates those ranges afterwards, so new pieces are drawn on the frame they
 * appear. The style's crosses flag splits the life of a strike in two: a crossing one runs on the
 * end point and counters in fields 9 to 16, the other ends by its length alone. The afterimage
 * fields follow the same flag, so aim and crosses have to fit each other.
 */
#include "spells/e1970_1999/EnemySkill1979Strikes.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace enemyskill1970 {

namespace enemyskill1979strikes {

using namespace records;

// These ranges share one pool with the style's afterimage and spark ranges, which must stay clear
// of them: an update treats any live record in its range as its own kind.
constexpr int kStrikeFirst = 1, kStrikeEnd = 100;
constexpr bursts::Range kRays = {3000, 4000}, kStreaks = {4000, 5000};
constexpr int kBandFirst = 5000, kBandEnd = 5100;

void DrawQuad(CGameSystem& sys, const Corners& c, int image) {
    sys.DrawQuadImage(SpellPixels(c.x[0]), SpellPixels(c.y[0]), SpellPixels(c.x[1]), SpellPixels(c.y[1]),
                      SpellPixels(c.x[2]), SpellPixels(c.y[2]), SpellPixels(c.x[3]), SpellPixels(c.y[3]), image, 1, 1);
}

void WhiteFlash(CGameSystem& sys, int64_t param) {
    FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(param, 0, 255)));
}

} // namespace enemyskill1979strikes

void StrikeSkill::Launch(int frame) {
    using namespace enemyskill1979strikes;
    SpellInt* s = SpawnRecord(kStrikeFirst, kStrikeEnd);
    if (!s) return;
    const int64_t f = frame;
    switch (style_.aim) {
    case StrikeAim::SweepRow:
    case StrikeAim::FixedRow:
        // The axis turns with the launch frame: 105 degrees on frame 0, 75 on frame 25, each time
        // with up to 8 degrees of scatter.
        s[1] = 10500 - 120 * f + SpellRandSigned(800);
        break;
    case StrikeAim::AtTarget:
        s[1] = SpellRand(35999);
        break;
    case StrikeAim::ScatterUp:
        s[1] = -9000 + SpellRandSigned(4500);
        break;
    }
    const double theta = Hundredths(s[1]);
    s[5] = style_.headDistance;
    s[6] = 66;
    s[7] = 16000;
    s[8] = style_.halfAngle;
    // This aim returns early and leaves fields 9 to 16 unset. UpdateStrikes reads them for
    // crossing strikes, so a style with this aim must not set crosses.
    if (style_.aim == StrikeAim::AtTarget) {
        s[3] = int64_t{TargetCenterX()} * 100 + SpellRandSigned(10000) + PolarX(24000, theta);
        s[4] = int64_t{TargetCenterY()} * 100 + SpellRandSigned(10000) + PolarY(24000, theta);
        return;
    }
    switch (style_.aim) {
    case StrikeAim::SweepRow:
        // The end points walk across the screen with the launches: frame 10 aims at 26000, or 260
        // pixels, give or take 240, while frame 0 starts from 400 pixels left of the edge.
        s[9] = 6600 * f - 40000 + SpellRandSigned(24000);
        s[10] = int64_t{TargetCenterY()} * 100 + SpellRandSigned(12000);
        s[14] = 36000 + SpellRand(12000);
        break;
    case StrikeAim::FixedRow:
        s[9] = 6400 * f - 40000 + SpellRandSigned(24000);
        s[10] = 86400 + SpellRandSigned(12000);
        // Distance 0 puts the origin on the end point itself. The pass test s[5] < s[14] then
        // cannot hold for a shrinking positive distance, so this aim relies on crosses being off,
        // where the length ends the strike.
        s[14] = 0;
        break;
    default:
        s[9] = SpellRand(1920) * 100;
        s[10] = SpellRand(720) * 100;
        s[14] = 24000 + SpellRand(160);
        break;
    }
    s[3] = s[9] + PolarX(s[14], theta);
    s[4] = s[10] + PolarY(s[14], theta);
    s[11] = 600;
    s[12] = -40;
    s[13] = 300;
    s[15] = 0;
    s[16] = style_.hitStopMs;
}

void StrikeSkill::SpawnAfterimage(const records::Corners& c) {
    SpellInt* p = SpawnRecord(style_.afterimages.first, style_.afterimages.end);
    if (!p) return;
    // Fields 1 to 8 hold x and y of the four corners in turn; UpdateAfterimages reads them back in
    // the same order.
    for (int k = 0; k < 4; ++k) {
        p[1 + 2 * k] = c.x[k];
        p[2 + 2 * k] = c.y[k];
    }
    // A crossing strike's afterimage keeps half its parameter and its step; the others twice the parameter.
    if (style_.crosses) {
        p[9] = 150;
        p[10] = -12;
    } else {
        p[9] = 300;
    }
}

void StrikeSkill::SpawnTrail(const SpellInt* s, const records::Corners& c, int64_t age) {
    const int64_t r = s[5];
    for (int k = 0; k < 8; ++k) {
        SpellInt* p = SpawnRecord(style_.sparks.first, style_.sparks.end);
        if (!p) return;
        p[1] = (int64_t{c.x[1]} + c.x[2]) / 2 + SpellRandSigned(r / 10);
        p[2] = (int64_t{c.y[1]} + c.y[2]) / 2 + SpellRandSigned(r / 10);
        p[3] = ScaleDiv(r / 5, SpellRand(100), 100);
        // With the age added, sparks shed later brake harder: at age 10 the divisor starts from
        // 122 instead of 112.
        p[4] = 112 + SpellRand(12) + (style_.trailSlowsWithAge ? age : 0);
        p[5] = s[1] / 10;
        p[6] = SpellRand(3599);
        // A style that sheds a trail needs a non-zero trailSizeSpan. The added 160 keeps a spark
        // well above the size of 10 at which UpdateSparks frees it, even if the random part is 0.
        p[7] = int64_t{ScaleDiv(r / style_.trailSizeSpan, SpellRand(100), 100)} + 160;
        p[8] = 10 + SpellRand(30);
        p[9] = style_.trailSizeDivisor + SpellRand(4);
        p[10] = 0;
    }
}

void StrikeSkill::SpawnBurst(const SpellInt* s) {
    for (int k = 0; k < style_.burstSparks; ++k) {
        SpellInt* p = SpawnRecord(style_.sparks.first, style_.sparks.end);
        if (!p) return;
        p[1] = s[9] + SpellRandSigned(2000);
        p[2] = s[10] + SpellRandSigned(2000);
        p[3] = 500 + SpellRand(8000);
        p[4] = 115 + SpellRand(15);
        // Mirroring turns a strike angle of 10500, or 105 degrees, into 3600 - 1050 = 2550, or 255
        // degrees.
        p[5] = (style_.burstMirrored ? 3600 - s[1] / 10 : s[1] / 10) + SpellRandSigned(150);
        p[6] = SpellRand(3599);
        p[7] = 100 + SpellRand(5000);
        p[8] = 20 + SpellRand(100);
        p[9] = 112 + SpellRand(8);
        p[10] = 20 - SpellRand(40);
    }
}

void StrikeSkill::UpdateStrikes() {
    using namespace enemyskill1979strikes;
    CGameSystem& sys = *system;
    const int width = SweepImageWidth(*this);
    for (int i = kStrikeFirst; i < kStrikeEnd; ++i) {
        SpellInt* s = Particle(i);
        if (s[0] < 1) continue;
        // Taken before the fields change, so the afterimage and trail match the wedge drawn on
        // this frame.
        const Corners c = SweepCorners(s, width);
        // The wedge is drawn twice, additive at full brightness and then darkened with alpha over
        // it. The brightness is set back at once, or it would tint the draws that follow.
        SpellBlend(plat::kBlendAdd, 255);
        DrawQuad(sys, c, images[0]);
        SpellBlend(plat::kBlendAlpha, 255);
        plat::SetDrawBright(100, 100, 100);
        DrawQuad(sys, c, images[0]);
        plat::SetDrawBright(255, 255, 255);

        // The rest runs on the updated fields, also for a strike just freed.
        ++s[0];
        const int64_t age = s[0]; // as counted this frame, also once the record is freed
        s[5] = ScaleDiv(s[5], s[6], 100);
        s[7] = ScaleDiv(s[7], s[6], 100);
        if (!style_.crosses) {
            // With 66 percent kept per frame, the starting length of 16000 goes to 10560 and falls
            // below 10 on the 18th update.
            if (s[7] < 10) s[0] = 0;
            SpawnAfterimage(c);
            if (age < style_.trailAge) SpawnTrail(s, c, age);
            // Keeps a strike that does not cross away from the fields below, which Launch may not
            // have filled.
            continue;
        }
        // The head distance only shrinks and s[14] stays fixed, so once this holds it holds on
        // each later update, and field 15 counts the frames since the pass, the first being 1.
        const bool passed = s[5] < s[14];
        s[11] += s[12];
        if (passed) s[13] -= 100;
        // Both counters must be below 0. Field 11 gets there on the 16th update (600 - 640), field
        // 13 on the fourth frame past the point (300 - 400). A strike that passes on update 9
        // therefore lives to update 16 with field 15 at 8; one passing after update 11 misses part
        // or all of the ray frames below.
        if (s[11] < 0 && s[13] < 0) s[0] = 0;
        if (passed) ++s[15];

        // A stop of 0 ms would return at once: no wait at all.
        if (s[16] > 0) HitStop(static_cast<int>(s[15]), 8, 8, static_cast<int>(s[16]));
        // The two frames ask for 160 rays and 24 streaks per strike. The 1000 ray records hold
        // about six such strikes at once; beyond that SpawnRays simply stops early.
        if (s[15] == 5 || s[15] == 6) {
            bursts::SpawnRays(*this, kRays, s[9], s[10], 10, 8, 4);
            bursts::SpawnStreaks(*this, kStreaks, s[9], s[10], 4, 3, 6);
        }
        if (s[15] < style_.afterimagePasses) SpawnAfterimage(c);
        // Field 15 stays 0 until the pass, so a trail limited by passes runs through the whole
        // approach.
        const bool trail = style_.trailPasses > 0 ? s[15] < style_.trailPasses : age < style_.trailAge;
        if (trail) SpawnTrail(s, c, age);
        if (s[15] >= 1 && s[15] <= 3) SpawnBurst(s);
    }
}

void StrikeSkill::UpdateAfterimages() {
    using namespace enemyskill1979strikes;
    CGameSystem& sys = *system;
    ForEachLive(style_.afterimages.first, style_.afterimages.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        // A crossing strike's afterimage starts at 2 x 150 = 300 and is drawn 13 times at a step
        // of -12; the others start at 300 / 2 = 150 and are drawn 16 times at -20.
        SpellBlend(plat::kBlendAdd, style_.crosses ? 2 * int64_t{p[9]} : p[9] / 2);
        Corners c{};
        for (int k = 0; k < 4; ++k) {
            c.x[k] = p[1 + 2 * k].Get();
            c.y[k] = p[2 + 2 * k].Get();
        }
        DrawQuad(sys, c, images[0]);
        ++p[0];
        // Field 10 is filled only for crossing strikes, hence the constant for the others.
        p[9] += style_.crosses ? int64_t{p[10]} : -20;
        if (p[9] < 0) p[0] = 0;
    });
}

void StrikeSkill::UpdateBands(int frame) {
    using namespace enemyskill1979strikes;
    CGameSystem& sys = *system;
    // Eight bands, on frames 3 to 24. The condition covers only the spawning, so live bands still
    // run out afterwards.
    if (frame >= 1 && frame <= 24 && frame % 3 == 0)
        if (SpellInt* b = SpawnRecord(kBandFirst, kBandEnd)) {
            b[1] = -10000;
            b[2] = (int64_t{TargetCenterY()} + SpellRandSigned(300)) * 100;
            // The width more than doubles on each update below: 470 grows by 500 to 970.
            b[4] = 120 + SpellRand(360);
            b[5] = 60 + SpellRand(80);
            b[6] = 100 + SpellRand(150);
        }
    ForEachLive(kBandFirst, kBandEnd, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
        SpellBlend(plat::kBlendAdd, b[6]);
        sys.DrawRotatedImageXY(SpellPixels(b[1]), SpellPixels(b[2]), static_cast<double>(b[4]) / 1000.0,
                               static_cast<double>(b[5]) / 1000.0, 0, images[1], 1);
        ++b[0];
        // The width saturates long after the band spans the whole screen.
        b[4] += ScaleDiv(b[4], 100, 94);
        // The height alone ends a band: from 60 it drops below 0 on the 16th update, from 120 on
        // the 31st.
        b[5] -= 4;
        if (b[5] < 0) b[0] = 0;
    });
}

void StrikeSkill::DrawSkill(int frame) {
    using namespace enemyskill1979strikes;
    if (!system) return;
    CGameSystem& sys = *system;
    const int64_t f = frame;
    if (style_.glowAndBands) {
        // The glow climbs to 210 on frame 7, jumps to 400 on frame 8, where the flicker can also
        // begin, and is back at 0 on frame 48.
        SpellBlend(plat::kBlendAdd, f <= 7 ? 30 * f : 480 - 10 * f);
        sys.DrawRotatedImage(-96, TargetCenterY(), 3 + 0.2 * static_cast<double>(f), 0, images[1], 1, 0, 1);
    }
    // Launching before UpdateStrikes gets a strike drawn on its launch frame. launchEvery must not
    // be 0.
    if (frame >= style_.launchFirst && frame <= style_.launchLast && frame % style_.launchEvery == 0) Launch(frame);
    UpdateStrikes();
    UpdateAfterimages();
    bursts::UpdateSparks(*this, style_.sparks, style_.sparkLook);
    // Only the crossing branch of UpdateStrikes spawns rays and streaks, so there is nothing to
    // update otherwise.
    if (style_.crosses) {
        bursts::UpdateRays(*this, kRays, style_.rayShadowImage, style_.rayImage, 1);
        bursts::UpdateStreaks(*this, kStreaks, style_.rayShadowImage);
    }
    if (style_.glowAndBands) UpdateBands(frame);
    // Five ramps of six frames, each falling from 60 to 10.
    if (style_.flicker && frame >= 8 && frame <= 37) WhiteFlash(sys, 60 - 10 * ((f - 8) % 6));
}

} // namespace enemyskill1970
