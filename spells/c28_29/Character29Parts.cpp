// The records character 29's animations share: sparks and motes that drift, the foot glow, the skull orb and its
// sheddings, and the streaks at the target's feet.
#include "spells/c28_29/Character29.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character29 {

namespace character29parts {

// The extra width is added after the division, so it is a scale and not thousandths: 0.1 turns a
// width of 4000 from 4.0 into 4.1.
void DrawBeam(CSpell& s, const SpellInt* r, double widthAdd, int image) {
    DrawRotatedXYAt(s, r, static_cast<double>(r[beam::kWidth]) / 1000 + widthAdd,
                    static_cast<double>(r[beam::kHeight]) / 1000, Hundredths(r[beam::kDirection]), image);
}

} // namespace character29parts

using namespace character29parts;

void UpdateSparks(CSpell& s, int first, int end) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            const double size = static_cast<double>(r[glow::kScale]);
            const int64_t image = r[glow::kImage];
            SpellBlend(plat::kBlendAdd, r[glow::kAlpha] / 2);
            DrawRotatedAt(s, r, size / 2000, 0, SaturateInt(image));
            SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
            DrawRotatedAt(s, r, size / 800, 0, SaturateInt(image + 1));
            DrawRotatedAt(s, r, size / 1000, Tenths(r[glow::kRotation]), SaturateInt(image + 2));
            // Put back so that later draws do not inherit the additive blend.
            SpellBlend(plat::kBlendNone, 255);
        }
        // Outside the test for the system, so records go on moving and ageing even when nothing
        // can be drawn.
        driftingsparks::Drift(r, true, 3, angles::kTenthDegree);
    });
}

// An image of 0 or more is used for the whole range; a negative one lets each record use the image
// it carries.
void UpdateMotes(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
            DrawRotatedAt(s, r, static_cast<double>(r[glow::kScale]) / 1000, 0,
                          image >= 0 ? image : r[glow::kImage].Get());
            SpellBlend(plat::kBlendNone, 255);
        }
        driftingsparks::Drift(r, true, 3, angles::kTenthDegree);
    });
}

// Lays a wide and a narrow copy of the halo over each other at the target's feet. A negative
// circle number stops after these halos, which is how FootGlow uses it.
void GlowCircle(CSpell& s, int frame, int64_t param, int halo, int circle, GlowHeights heights) {
    if (!s.system) return;
    const int x = s.TargetX();
    const int y = s.TargetY();
    SpellBlend(plat::kBlendAdd, param);
    s.system->DrawRotatedImageXY(x, y, 2.4, heights.wide, 0, s.Image(halo), 1);
    s.system->DrawRotatedImageXY(x, y, 1.2, heights.narrow, 0, s.Image(halo), 1);
    if (circle < 0) return;
    SpellBlend(plat::kBlendAdd, param);
    // The circle widens by 0.015 a frame, so it is 1.8 wide at frame 40, and is drawn a third as
    // high to lie flat.
    const double wide = 1.2 + 0.015 * frame;
    s.system->DrawTransformedImage(x, y, wide, wide / 3, Degrees(static_cast<double>(frame) * 9), s.Image(circle));
}

// The strength climbs by 10 a frame to 430 at frame 43, and from frame 44 on nothing is drawn.
void FootGlow(CSpell& s, int frame, int halo, GlowHeights heights) {
    if (frame >= 1 && frame <= 43) GlowCircle(s, frame, 10 * frame, halo, -1, heights);
}

void SpawnSkullOrb(CSpell& s, int first, int end) {
    summoning::SpawnOrb(s, first, end);
}

// The random draws must keep their order, since each takes the next number of the sequence.
// Initialisers in braces run from left to right, so the fields set to 0 there are filled in
// afterwards, where their turn comes. The order argument decides whether the direction step is
// drawn before the size or after the size divisor.
void SkullWisps(CSpell& s, const SpellInt* orb, int first, int end, int count, WispDraws order) {
    for (int i = 0; i < count; ++i)
        driftingsparks::SpawnAt(s, first, end, [&] {
            driftingsparks::Spawn d{.x = orb[PARTICLE_X] + SpellRandSigned(12000),
                                    .y = orb[PARTICLE_Y] + SpellRandSigned(9000) - 2000,
                                    .speed = SpellRand(1600) + 100,
                                    .speedDivisor = SpellRand(15) + 110,
                                    .direction = SpellRandSigned(100) - 900,
                                    .rotation = 0,
                                    .size = 0,
                                    .rotationStep = 0,
                                    .sizeDivisor = 0,
                                    .directionStep = 0,
                                    .alpha = 0,
                                    .alphaStep = 0,
                                    .image = 31};
            if (order == WispDraws::StepAfterDirection) d.directionStep = SpellRandSigned(24);
            d.size = SpellRand(1200) + 160;
            d.sizeDivisor = SpellRand(10) + 106;
            if (order == WispDraws::StepLast) d.directionStep = SpellRandSigned(24);
            // A wisp starts at alpha 0, so this positive step makes it fade in.
            d.alphaStep = SpellRand(12) + 12;
            return d;
        });
}

void SkullGlows(CSpell& s, const SpellInt* orb, int first, int end) {
    for (int i = 0; i < 3; ++i)
        glowlooks::SpawnOrbDriftGlow(s, first, end, orb[PARTICLE_X], orb[PARTICLE_Y], 40);
}

// The spread is in pixels to each side of the feet; the sum is scaled to 1/100 pixel only
// afterwards. The start height lies up to about 600 pixels above the feet.
void SpawnFootStreak(CSpell& s, int first, int end, int spread) {
    lightpillar::SpawnPillar(s, first, end,
                             {.x = (int64_t{s.TargetX()} + SpellRandSigned(spread)) * 100,
                              .y = (int64_t{s.TargetY()} - SpellRand(600)) * 100,
                              .rise = 0,
                              .length = SpellRand(240) + 120,
                              .width = SpellRand(80) + 80,
                              .alpha = SpellRand(150) + 100,
                              .rotation = -9000});
}

} // namespace character29

namespace character29 {

namespace character29rays {

// A ray's x and y stay at the centre of the burst; only its radius grows. The drawn place is
// worked out here, and the image is turned by the same angle so that it points along its path.
// Radius 12000 puts it 120 pixels out.
void DrawRay(CSpell& s, const SpellInt* r, double width, double height, int image) {
    const double angle = Tenths(r[ray::kAngle]);
    const int64_t radius = r[ray::kRadius];
    DrawRotatedXY(s, SpellPixels(r[PARTICLE_X] + PolarX(radius, angle)),
                  SpellPixels(r[PARTICLE_Y] + PolarY(radius, angle)), width, height, angle, image);
}

} // namespace character29rays

using namespace character29rays;

// A group draws its bases only once its first record is found: the wheels' bursts of 584 do fill the ring-line
// range, and a group that cannot be made must not shift the draws after it.
void SpawnShortRays(CSpell& s, int first, int end, int64_t x, int64_t y, const RayGroups& g) {
    for (int group = 0; group < g.groups; ++group) {
        SpellInt* r = s.SpawnRecord(first, end);
        if (!r) return; // nothing frees a record while a burst spawns, so no later group finds one either
        // Radius, width and angle are drawn once for a group and then varied a little for each
        // ray, which bunches the rays. A group angle of 450 gives rays between about 42 and 48
        // degrees.
        const int base = SpellRand(40) + 120;
        const int width = SpellRand(g.widthSpread) + 16;
        const int angle = SpellRand(3599);
        for (int i = 0; i < g.perGroup; ++i) {
            // The first ray uses the record already taken above; asking again would leave that one
            // live with its fields unset.
            if (i > 0) r = s.SpawnRecord(first, end);
            if (!r) return;
            r[PARTICLE_X] = x;
            r[PARTICLE_Y] = y;
            r[ray::kRadius] = (int64_t{base} + SpellRand(20) - 10) * 100;
            // The group's width is at least 16, so taking off 12 still leaves a positive width.
            r[ray::kWidth] = width + SpellRand(24) - 12;
            r[ray::kHeight] = SpellRand(120) + 5;
            r[ray::kAngle] = angle + SpellRand(60) - 30;
            r[ray::kDivisor] = SpellRand(10) + g.divisorBase;
            r[ray::kAlpha] = SpellRand(300) + 300;
            r[ray::kSpeed] = SpellRand(1200) + 1200;
            r[ray::kWidthPercent] = SpellRand(12) + g.widthPercentBase;
        }
    }
}

// Builds groups as SpawnShortRays does, but the records are meant for UpdateLongRays and must not
// share a range with short rays, because the two updates read some fields differently.
void SpawnLongRays(CSpell& s, int first, int end, int64_t x, int64_t y, int groups, int perGroup, int widthSpread) {
    for (int group = 0; group < groups; ++group) {
        SpellInt* r = s.SpawnRecord(first, end);
        if (!r) return; // nothing frees a record while a burst spawns, so no later group finds one either
        const int base = SpellRand(50) + 200;
        const int width = SpellRand(widthSpread) + 24;
        const int angle = SpellRand(3599);
        for (int i = 0; i < perGroup; ++i) {
            if (i > 0) r = s.SpawnRecord(first, end);
            if (!r) return;
            r[PARTICLE_X] = x;
            r[PARTICLE_Y] = y;
            r[ray::kRadius] = (int64_t{base} + SpellRand(20) - 10) * 100;
            r[ray::kWidth] = width + SpellRand(44) - 22;
            r[ray::kHeight] = SpellRand(1500) + 100;
            r[ray::kAngle] = angle + SpellRand(60) - 30;
            // Despite the field's name, UpdateLongRays multiplies by this as a percentage, so it
            // must stay below 100 for the ray to shorten. Short rays divide by theirs, which is
            // why those lie above 100.
            r[ray::kDivisor] = 80 - SpellRand(20);
            r[ray::kAlpha] = SpellRand(300) + 300;
            r[ray::kSpeed] = SpellRand(2400) + 1200;
            r[ray::kWidthPercent] = SpellRand(12) + 90;
        }
    }
}

void UpdateShortRays(CSpell& s, int first, int end, int shadow, int image, int secondDivisor, int alphaLoss) {
    // A pass of its own, so that all shadows lie under all bright rays. Dividing by 92 instead of
    // 100 makes a shadow about 9 percent larger than its ray, which leaves a rim.
    if (s.system)
        s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAlpha, r[ray::kAlpha] / 4);
            DrawRay(s, r, static_cast<double>(r[ray::kWidth]) / 92, static_cast<double>(r[ray::kHeight]) / 92, shadow);
        });
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[ray::kAlpha] / secondDivisor);
            DrawRay(s, r, static_cast<double>(r[ray::kWidth]) / 100, static_cast<double>(r[ray::kHeight]) / 100, image);
        }
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
        // Moves by the current speed before slowing it: with divisor 110, a speed of 1200 adds
        // 1200 now and about 1090 next time.
        r[ray::kRadius] += r[ray::kSpeed];
        r[ray::kSpeed] = ScaleDiv(r[ray::kSpeed], 100, r[ray::kDivisor]);
        r[ray::kWidth] = ScaleDiv(r[ray::kWidth], r[ray::kWidthPercent], 100);
        r[ray::kHeight] = ScaleDiv(r[ray::kHeight], 100, r[ray::kDivisor]);
        r[ray::kAlpha] -= alphaLoss;
    });
}

void UpdateLongRays(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[ray::kAlpha]);
            // Height is in thousandths here but width in hundredths: width 40 and height 1600 give
            // scales of 0.4 and 1.6.
            DrawRay(s, r, static_cast<double>(r[ray::kWidth]) / 100, static_cast<double>(r[ray::kHeight]) / 1000,
                    image);
        }
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[ray::kRadius] += r[ray::kSpeed];
        r[ray::kWidth] = ScaleDiv(r[ray::kWidth], r[ray::kWidthPercent], 100);
        // Height 1000 at 70 percent becomes 685. The fixed loss of 15 brings it down to 0, which
        // frees the ray: even 1600 at 80 percent gets there in about 14 updates, before the age
        // limit of 20.
        r[ray::kHeight] = ScaleDiv(r[ray::kHeight], r[ray::kDivisor], 100);
        r[ray::kHeight] -= 15;
        if (r[ray::kHeight] <= 0) r[PARTICLE_AGE] = 0;
        r[ray::kAlpha] -= 30;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Draws and moves the beams, lets each leave trail copies and call the shed callback, then draws
// and fades the trails. Beams are not freed here: their width shrinks away instead, from 4000 to
// about 1 after 20 updates with the values from SpawnBeam.
void UpdateBeams(CSpell& s, const BeamRanges& ranges, BeamShed shed) {
    s.ForEachLive(ranges.first, ranges.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[beam::kAlpha]);
        DrawBeam(s, r, 0, ranges.image);
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[beam::kDirection]);
        r[PARTICLE_X] += PolarX(r[beam::kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[beam::kSpeed], direction);
        // The percentage itself drops after each use, so the braking grows: 21000 becomes 18900,
        // then 16821.
        r[beam::kSpeed] = ScaleDiv(r[beam::kSpeed], r[beam::kSpeedPercent], 100);
        --r[beam::kSpeedPercent];
        r[beam::kDirection] = ScaleDiv(r[beam::kDirection], r[beam::kDirectionPercent], 100);
        r[beam::kWidth] = ScaleDiv(r[beam::kWidth], r[beam::kWidthPercent], 100);
        r[beam::kHeight] = ScaleDiv(r[beam::kHeight], r[beam::kHeightPercent], 100);
        r[beam::kWidthPercent] -= 3;
        --r[beam::kHeightPercent];
        r[beam::kAlpha] += 35;
        const int64_t age = r[PARTICLE_AGE];
        // Ends only the shedding; the beam has already been drawn and moved. Glitter relies on
        // this limit for its count.
        if (age > 20) return;
        for (int i = 0; i < 2; ++i) {
            SpellInt* t = s.SpawnRecord(ranges.trailFirst, ranges.trailEnd);
            // Leaves the loop rather than the update, so a full trail range does not keep the
            // callback from running.
            if (!t) break;
            // The copy is made after the move, so it sits where the beam is drawn next. The trail
            // loop below reads only these fields, the alpha and the age.
            for (int field : {PARTICLE_X, PARTICLE_Y, beam::kWidth, beam::kHeight, beam::kDirection})
                t[field] = r[field];
            // The beam gains 35 an update from 1, so the cap takes hold at the tenth, where it
            // would be 351. A trail starting at 320 loses 30 a time and is freed after 11 updates.
            t[beam::kAlpha] = CGameSystem::Min(r[beam::kAlpha].Get(), 320);
        }
        shed(s, r, age);
    });
    s.ForEachLive(ranges.trailFirst, ranges.trailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[beam::kAlpha] / 2);
        DrawBeam(s, r, 0.1, ranges.image);
        ++r[PARTICLE_AGE];
        r[beam::kAlpha] -= 30;
        if (r[beam::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

void UpdateSplashes(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        s.system->DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                   static_cast<double>(r[glow::kScale]) / 800, Tenths(r[glow::kRotation]),
                                   s.Image(image), 1, 0, 1);
        ++r[PARTICLE_AGE];
        // The divisor field works as a percentage: above 100 the splash grows, and as it drops by
        // 2 a time the growth slows. From an even start it settles at 100 and the size holds; from
        // an odd one it ends at 99 and the splash slowly shrinks.
        r[glow::kScale] = ScaleDiv(r[glow::kScale], r[glow::kScaleDivisor], 100);
        if (r[glow::kScale] < 10) r[PARTICLE_AGE] = 0;
        if (r[glow::kScaleDivisor] > 100) r[glow::kScaleDivisor] -= 2;
        r[glow::kAlpha] += r[glow::kAlphaStep];
        // Faded out, it stays put and unseen.
        if (r[glow::kAlpha] < 0) r[glow::kAlphaStep] = 0;
    });
}

// When the range is full the beam is simply left out. The percentages set here are those that
// UpdateBeams applies and lowers at each step.
void SpawnBeam(CSpell& s, int first, int end, const BeamSpawn& b) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = b.x;
    r[PARTICLE_Y] = b.y;
    r[beam::kSpeed] = b.speed;
    r[beam::kSpeedPercent] = 90;
    r[beam::kDirection] = b.direction;
    // At 100 percent the direction does not change, so the beam flies straight.
    r[beam::kDirectionPercent] = 100;
    r[beam::kWidth] = b.width;
    r[beam::kHeight] = b.height;
    r[beam::kWidthPercent] = 97;
    r[beam::kHeightPercent] = 95;
    // Starts almost unseen; UpdateBeams adds 35 at each step to fade it in.
    r[beam::kAlpha] = 1;
}

} // namespace character29
