// The skull-orb animations of 589 (purple then green circle, the orb fading after its descent, embers rising from the
// target) and of 590 and 598 (the orb vanishing at the impact in a white flash).
#include "spells/c28_29/Character29.h"

#include "platform/plat.h"
#include "spells/effects/glows/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character29 {

namespace character29skull {

// Both animations share these frames. In AnimateSkullSummon the circle is last drawn on 43, the
// flash peaks on 44, and its last step falls on 73, the frame before kEnd.
constexpr int kHit = 44, kEnd = 74;
// Each effect has its own range of particle records, so an update handles one kind alone.
// Neighbouring ranges share a bound (5000, 5100, 6000), so the end must stay exclusive or one
// record would belong to two kinds.
constexpr int kSkullFirst = 10, kSkullEnd = 100;
constexpr int kSparkFirst = 3000, kSparkEnd = 5000;
constexpr int kStreakFirst = 5000, kStreakEnd = 5100;
constexpr int kMoteFirst = 5100, kMoteEnd = 6000;
constexpr int kEmberFirst = 6000, kEmberEnd = 6100;
constexpr int kFading = 11; // of a skull orb of 589

// Slots 1 and 2 serve the first circle, 3 and 4 the second, and UpdateEmbers draws 20 and 21.
// Slots 0 and 1 must hold the pictures kLook names.
constexpr SpellFile kRaiseImages[] = {
    {0, "Content/img1/Spell/Skull02_DA.png"},       {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/MagicCircle03_PU.png"}, {3, "Content/img1/Spell/Blur01_GR.png"},
    {4, "Content/img1/Spell/MagicCircle03_GR.png"}, {10, "Content/img1/Spell/Blur01_PU.png"},
    {11, "Content/img1/Spell/Spark01_PI.png"},      {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Blur01_GR.png"},       {21, "Content/img1/Spell/CLight01_OL.png"},
};
// Slots 3, 4, 20 and 21 are absent here, so AnimateSkullSummon cannot use the second circle or the
// embers without adding them.
constexpr SpellFile kSummonImages[] = {
    {0, "Content/img1/Spell/Skull02_DA.png"},       {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/MagicCircle03_PU.png"}, {10, "Content/img1/Spell/Blur01_PU.png"},
    {11, "Content/img1/Spell/Spark01_PI.png"},      {12, "Content/img1/Spell/Spark02_WH.png"},
};
constexpr sinkingorb::OrbLook kLook{.halo = 1, .core = 0};

// Motes that spread wider and grow larger the older the orb is (age a).
struct WideMotes {
    // The PerAge values are multiplied by the orb's age and added to their base. Spread is in
    // hundredths of a pixel; size bounds the random part of a mote's size; alphaStep is a minimum
    // that chance can raise to its double.
    int count, spreadPerAge, spread, sizePerAge, size, alphaStep, image;
};
void SpawnWideMotes(CSpell& s, const SpellInt* orb, int64_t a, const WideMotes& m) {
    // With spreadPerAge 600 and spread 14400, age 16 gives 24000, so a mote starts up to 240
    // pixels from the orb on either axis; age 32 gives 336 pixels.
    const int64_t r = m.spreadPerAge * a + m.spread;
    for (int i = 0; i < m.count; ++i)
        driftingsparks::SpawnAt(s, kMoteFirst, kMoteEnd, [&] {
            // Braced initializers are evaluated in the written order, so the random numbers are
            // drawn field by field; moving a line changes which field gets which number.
            return driftingsparks::Spawn{.x = orb[PARTICLE_X] + SpellRandSigned(r),
                                         .y = orb[PARTICLE_Y] + SpellRandSigned(r),
                                         .speed = SpellRand(100 * a + 400) + 200,
                                         .speedDivisor = SpellRand(15) + 110,
                                         .direction = SpellRandSigned(100) - 900,
                                         .rotation = SpellRand(3599),
                                         .size = SpellRand(m.sizePerAge * a + m.size) + 320,
                                         .rotationStep = SpellRand(30) + 10,
                                         .sizeDivisor = SpellRand(10) + 106,
                                         .directionStep = SpellRandSigned(24),
                                         .alpha = 0,
                                         .alphaStep = SpellRand(m.alphaStep) + m.alphaStep,
                                         .image = m.image};
        });
}

void UpdateEmbers(CSpell& s) {
    s.ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Without a system the drawing is skipped, but Drift still runs, so the embers' records go
        // on changing.
        if (s.system) {
            const double size = static_cast<double>(r[glow::kScale]);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            // The blur is laid down first at half the scale and half the alpha of the turning
            // picture over it: a size of 2000 gives scales 1 and 2.
            SpellBlend(plat::kBlendAdd, r[glow::kAlpha] / 2);
            s.system->DrawRotatedImage(x, y, size / 2000, 0, s.Image(20), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
            s.system->DrawRotatedImage(x, y, size / 1000, Tenths(r[glow::kRotation]), s.Image(21), 1, 0, 1);
            // Additive mode would otherwise stay set for whatever is drawn next.
            SpellBlend(plat::kBlendNone, 255);
        }
        driftingsparks::Drift(r, true, 3, angles::kTenthDegree);
    });
}

void Streaks(CSpell& s, int frame, int from, int to, int image) {
    // Both bounds count and odd frames are skipped, so 20 to 40 spawns 11 streaks. The update
    // below runs outside the window too, letting the last ones play out.
    if (frame >= from && frame <= to && frame % 2 == 0) SpawnFootStreak(s, kStreakFirst, kStreakEnd, 240);
    lightpillar::UpdatePillars(s, kStreakFirst, kStreakEnd, image);
}

} // namespace character29skull

int AnimateSkullRaise(CSpell& s, int frame) {
    using namespace character29skull;
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00589.ogg", kRaiseImages, {}, SoundOrder::BeforeImages))
        return s.FrameResult(frame);
    if (frame >= 1 && frame <= 49) GlowCircle(s, frame, frame < 25 ? 550 - 12 * frame : 10 * frame, 1, 2, kGlowHeights);
    // The value climbs by 12 a frame to 228 on 39, stands at 240 on 40, then loses 10 a frame and
    // reaches 0 on 64.
    if (frame >= 20)
        GlowCircle(s, frame, frame <= 39 ? 12 * (frame - 20) : 240 - 10 * (int64_t{frame} - 40), 3, 4, kGlowHeights);
    if (frame == 8) SpawnSkullOrb(s, kSkullFirst, kSkullEnd);
    s.ForEachLive(kSkullFirst, kSkullEnd, SPELL_PARTICLE_INTS, [&](SpellInt* o) {
        sinkingorb::DrawOrb(s, o, kLook);
        sinkingorb::AdvanceOrb(o);
        // From its 24th frame on the orb loses what it gained.
        if (o[PARTICLE_AGE] == 24 && o[kFading] == 0) {
            o[kFading] = 1;
            o[sinkingorb::kAlphaStep] = -o[sinkingorb::kAlphaStep];
        }
        // Read after AdvanceOrb, so the tests below see the age as this frame's step left it.
        const int64_t a = o[PARTICLE_AGE];
        if (a < 20) {
            driftingsparks::SkullSparks(s, o, kSparkFirst, kSparkEnd, 3, 10);
            driftingsparks::SkullMotes(s, o, kMoteFirst, kMoteEnd, 4, 1);
        }
        // At ages 16 to 19 these overlap the smaller motes above and compete with them for the
        // same records.
        if (a >= 16 && a <= 32)
            SpawnWideMotes(s, o, a,
                           {.count = 3,
                            .spreadPerAge = 600,
                            .spread = 14400,
                            .sizePerAge = 80,
                            .size = 720,
                            .alphaStep = 12,
                            .image = 3});
    });
    // Updated after the orb has shed its sparks and motes, so new ones can appear in the same
    // frame, over the orb.
    UpdateSparks(s, kSparkFirst, kSparkEnd);
    UpdateMotes(s, kMoteFirst, kMoteEnd, -1);
    // 24 frames of three embers make 72, which fits the range's 100 records even if none has
    // ended.
    if (frame >= 24 && frame <= 47)
        for (int i = 0; i < 3; ++i)
            driftingsparks::SpawnAt(s, kEmberFirst, kEmberEnd, [&] {
                // The offset is in whole pixels, up to 200 each way, and becomes hundredths after
                // the sum. Direction is in tenths of a degree: -900 points up, give or take 12
                // degrees. UpdateEmbers draws fixed slots and does not read the image.
                return driftingsparks::Spawn{.x = (int64_t{s.TargetCenterX()} + SpellRandSigned(200)) * 100,
                                             .y = (int64_t{s.TargetCenterY()} + SpellRandSigned(200)) * 100,
                                             .speed = SpellRand(800) + 100,
                                             .speedDivisor = SpellRand(15) + 110,
                                             .direction = SpellRandSigned(120) - 900,
                                             .rotation = SpellRand(3599),
                                             .size = SpellRand(2400) + 160,
                                             .rotationStep = SpellRand(30) + 10,
                                             .sizeDivisor = SpellRand(10) + 112,
                                             .directionStep = SpellRandSigned(24),
                                             .alpha = 255,
                                             .alphaStep = 0,
                                             .image = 0};
            });
    UpdateEmbers(s);
    Streaks(s, frame, 20, 40, 3);
    return s.FrameResult(frame);
}

int AnimateSkullSummon(CSpell& s, int frame) {
    using namespace character29skull;
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00590.ogg", kSummonImages, {}, SoundOrder::BeforeImages))
        return s.FrameResult(frame);
    if (frame >= 1 && frame <= 43) GlowCircle(s, frame, 10 * frame, 1, 2, kGlowHeights);
    if (frame == 8) SpawnSkullOrb(s, kSkullFirst, kSkullEnd);
    sinkingorb::UpdateOrbs(s, kSkullFirst, kSkullEnd, kLook, frame, kHit, [&](const SpellInt* o, int a) {
        if (a < 20) driftingsparks::SkullSparks(s, o, kSparkFirst, kSparkEnd, 3, 10);
        if (a < 36) driftingsparks::SkullMotes(s, o, kMoteFirst, kMoteEnd, 4, 1);
        // At age 16 the spread is 800 * 16 + 11200 = 24000, the same as in AnimateSkullRaise, but
        // it grows faster. The age test also keeps the size bound positive: 160 * a - 160 is 2400
        // at 16 but negative at 0.
        if (a >= 16)
            SpawnWideMotes(s, o, a,
                           {.count = 4,
                            .spreadPerAge = 800,
                            .spread = 11200,
                            .sizePerAge = 160,
                            .size = -160,
                            .alphaStep = 24,
                            .image = 1});
    });
    UpdateSparks(s, kSparkFirst, kSparkEnd);
    UpdateMotes(s, kMoteFirst, kMoteEnd, 1);
    Streaks(s, frame, 10, 30, 1);
    // The flash builds from 0 to 234 just before the impact, jumps to 450 on frame 44 and then
    // loses 15 a frame, down to 15 on 73.
    if (frame >= 34 && frame <= 43) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 26 * (frame - 34));
    if (frame >= 44 && frame <= 73) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 450 - 15 * (frame - 44));
    return s.FrameResult(frame);
}

} // namespace character29
