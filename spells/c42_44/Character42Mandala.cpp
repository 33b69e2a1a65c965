// The mandala block: three mandalas circling outwards from an anchor on an orbit flattened to a third of its width,
// each with its coloured blur and a stream of sparks; they fade in, then out from the block's fade frame.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42mandala {

// Fields of one mandala record. The radius is in hundredths of a pixel, like the position it is
// added to, and the angle in hundredths of a degree.
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4; // percent, falling by 2 a frame to 100
constexpr int kRadiusAddend = 5;
constexpr int kAngle = 6;
constexpr int kAngularSpeed = 7;
constexpr int kAngularFactor = 8;
constexpr int kScale = 9; // 1/200 for the blur, 1/1000 for the mandala
constexpr int kScaleFactor = 10;
constexpr int kAlpha = 11;
constexpr int kImageBase = 19; // mandala; + 1 blur, + 2 spark set

} // namespace character42mandala

// Three sets, ten slots apart, in the order mandala, blur, then the spark's three images.
// SpawnMandalas works out the base as 40 + 10 * i, so the spacing and the order inside a set must
// hold.
const SpellFile kMandalaImages[15] = {
    {40, "Content/img1/Spell/Mandara_42nalmi_01.png"}, {41, "Content/img1/Spell/Blur01_GR.png"},
    {42, "Content/img1/Spell/Blur01_GR.png"},          {43, "Content/img1/Spell/Spark01_OL.png"},
    {44, "Content/img1/Spell/Spark02_WH.png"},         {50, "Content/img1/Spell/Mandara_42nalmi_05.png"},
    {51, "Content/img1/Spell/Blur01_RE.png"},          {52, "Content/img1/Spell/Blur01_RE.png"},
    {53, "Content/img1/Spell/Spark01_OR.png"},         {54, "Content/img1/Spell/Spark02_WH.png"},
    {60, "Content/img1/Spell/Mandara_42nalmi_04.png"}, {61, "Content/img1/Spell/Blur01_BL.png"},
    {62, "Content/img1/Spell/Blur01_BL.png"},          {63, "Content/img1/Spell/Spark01_CY.png"},
    {64, "Content/img1/Spell/Spark02_WH.png"},
};

void LoadMandalaImages(CSpell& s, int frame) {
    // Loads on frame 1 alone; a run that starts later gets no images from here.
    if (frame != 1) return;
    LoadImageFiles(s, kMandalaImages);
}

// Adds three records on each call without looking for earlier ones, so it belongs on a single
// frame of the block.
void SpawnMandalas(CSpell& s, const MandalaBlock& b) {
    using namespace character42mandala;
    for (int i = 0; i < 3; ++i) {
        SpellInt* r = s.SpawnRecord(b.first, b.end);
        // A full range leaves the block with fewer than three mandalas, and the missing ones
        // aren't tried again.
        if (!r) return;
        r[PARTICLE_X] = (int64_t{b.anchorX} + (b.zeroSpreads ? SpellRandSigned(0) : 0)) * 100;
        r[PARTICLE_Y] = (int64_t{b.anchorY} + (b.zeroSpreads ? SpellRandSigned(0) : 0)) * 100;
        // The first update takes the radius from 10000 to 12800 (124 percent plus 400) and the
        // next to 16016 (122 percent plus 400). After twelve updates the factor rests at 100 and
        // the orbit widens by a steady 4 pixels a frame.
        r[kRadius] = 10000;
        r[kRadiusFactor] = 124;
        r[kRadiusAddend] = 400;
        // Starts at 24, 144 and 264 degrees, a third of a circle apart. All three get the same
        // angular speed and factor, so they keep that spacing.
        r[kAngle] = 2400 + 12000 * i;
        r[kAngularSpeed] = b.angularSpeed;
        r[kAngularFactor] = b.angularFactor;
        r[kScale] = b.scale;
        // At 100 percent the size stays constant; another value would grow or shrink the mandala
        // every frame.
        r[kScaleFactor] = 100;
        r[kAlpha] = 0;
        r[kImageBase] = 40 + 10 * i;
    }
}

void UpdateMandalas(CSpell& s, const MandalaBlock& b, int frame) {
    using namespace character42mandala;
    s.ForEachLive(b.first, b.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Hundredths(r[kAngle]);
        const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], angle) / 3;
        const int base = SaturateInt(r[kImageBase]);
        // Only the drawing depends on a system. Sparks, movement and fading go on without one, so
        // the records still run their course.
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            const double scale = static_cast<double>(r[kScale]);
            // The blur is drawn twice, which under additive blending doubles its light. The same
            // scale value is divided by 200 here and by 1000 for the mandala, so the blur's factor
            // is five times as large.
            for (int i = 0; i < 2; ++i)
                s.system->DrawRotatedImage(SpellPixels(x), SpellPixels(y), scale / 200, 0, s.Image(base + 1), 1, 0, 1);
            s.system->DrawRotatedImage(SpellPixels(x), SpellPixels(y), scale / 1000, 0, s.Image(base), 1, 0, 1);
        }
        // Sheds four sparks per mandala into slots 8000 to 10000. They are not advanced here, so
        // the caller has to update that range. The speed bonus follows the orbit's growth: its
        // bound is 720 at factor 124 and zero once the factor is 100.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s, 8000, 10000,
                      GlowSpawn{.x = x + SpellRandSigned(1000),
                                .y = y + SpellRandSigned(1000),
                                .speed = 500 + SpellRand(30 * (r[kRadiusFactor] - 100)),
                                .speedDivisor = 125 + SpellRand(10),
                                .direction = SpellRandSigned(36000),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(2400),
                                .scaleDivisor = 110 + SpellRand(5),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = base + 2});
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) + r[kRadiusAddend];
        // Starting from 124 in steps of 2, the factor stops exactly at 100, which also keeps the
        // bound for the spark speed from going negative.
        if (r[kRadiusFactor] > 100) r[kRadiusFactor] -= 2;
        r[kAngle] += r[kAngularSpeed];
        r[kAngularSpeed] = ScaleDiv(r[kAngularSpeed], r[kAngularFactor], 100);
        r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
        // Fading in takes 17 updates, 17 * 15 being exactly 255. Fading out from there passes zero
        // on the thirteenth step, 255 - 13 * 20 = -5, and that ends the record.
        if (frame < b.fadeFrame) {
            if (r[kAlpha] < 255) r[kAlpha] += 15;
        } else {
            r[kAlpha] -= 20;
        }
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    if (s.system) SpellBlend(plat::kBlendNone, 255);
}

} // namespace character42
