// Spell 854: a great slash across the screen's middle: the mandala block above the strike point, the strike and its
// blade, a fan of yellow rays, trails rising from below the screen, a white flash and a shake.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42greatslash {

// Run aims at a fixed x of 960, the middle of the screen, and takes just the height from the
// target. The mandalas open the scene, the strike is spawned once on its own frame, and rays
// follow one per frame as a fan. Strike, rays and trails feed the shared burst and glow ranges,
// whose updates run near the end of the frame for that reason. Records in the spell keep the
// moving parts alive between calls.
constexpr int kHitFrame = 14, kEndFrame = 54;
constexpr int kRayFirst = 1000, kRayEnd = 1200, kTrailFirst = 4000, kTrailEnd = 5000;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000, kGlowFirst = 8000, kGlowEnd = 10000;
// The same block goes to SpawnStrike and UpdateStrikes, so both agree on slots and looks.
// Direction 9600 is 96 degrees, a little past straight down, as -9000 is straight up.
constexpr StrikeBlock kStrike = {.first = 10,
                                 .end = 100,
                                 .spawnFrame = 10,
                                 .direction = 9600,
                                 .speed = 36000,
                                 .size = 3600,
                                 .imageBase = 10,
                                 .burstFirst = kBurstFirst,
                                 .burstEnd = kBurstEnd,
                                 .glowFirst = kGlowFirst,
                                 .glowEnd = kGlowEnd,
                                 .glowImage = 20,
                                 .smoke = false};

// A ray: a long glow at its distance from the centre along its angle, stretching and fading.
namespace ray {
// Length and width are image scales in thousandths, along and across the ray's angle; distance is
// in hundredths of a pixel.
constexpr int kDistance = 3, kAngle = 4, kLength = 5, kWidth = 6, kAlpha = 7;
} // namespace ray

// Slot 20 serves both the rays and the glows of kStrike, so replacing that picture changes both.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_CY.png"},      {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {3, "Content/img1/Spell/CLine02_PH.png"},
    {4, "Content/img1/Spell/CLine02_YE.png"},     {5, "Content/img1/Spell/Blur01_PH.png"},
    {6, "Content/img1/Spell/Slash01_YE.png"},     {7, "Content/img1/Spell/CLine01_CY.png"},
    {10, "Content/img1/Spell/SRing01_YE.png"},    {11, "Content/img1/Spell/Blur01_BL.png"},
    {12, "Content/img1/Spell/Blur01_PH.png"},     {13, "Content/img1/Spell/CLine01_PH.png"},
    {14, "Content/img1/Spell/Fog01_BL.png"},      {15, "Content/img1/Spell/Blur01_PH.png"},
    {16, "Content/img1/Spell/SRing02Big_YE.png"}, {20, "Content/img1/Spell/Blur01_YE.png"},
    {21, "Content/img1/Spell/CLight01_CY.png"},
};

class GreatSlash {
public:
    explicit GreatSlash(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, nullptr, kImages);
        LoadMandalaImages(s_, f);
        if (f == 1) s_.LoadSoundAt(0, "Content/se1/Spell/00854.ogg");
        // Read on every frame and built into the mandala block again, so the anchor follows the
        // target's height while x stays fixed.
        const int base = s_.TargetBaseY();
        const MandalaBlock mandalas = {.first = 0,
                                       .end = 10,
                                       .anchorX = 960,
                                       .anchorY = base - 80,
                                       .scale = 660,
                                       .fadeFrame = 40,
                                       .angularSpeed = 3200,
                                       .angularFactor = 90,
                                       .zeroSpreads = true};
        // Spawning comes before the trail loop, which also draws random numbers on frame 1;
        // swapping them would change both.
        if (f == 1) SpawnMandalas(s_, mandalas);
        UpdateMandalas(s_, mandalas, f);
        if (f == kStrike.spawnFrame) SpawnStrike(s_, kStrike, 96000, int64_t{base} * 100);
        UpdateStrikes(s_, kStrike);
        Rays(f, base);
        // The number of trails thins out through integer division: 11 on frame 1, 2 on frame 39.
        for (int i = 0; f >= 1 && f <= 39 && i < (40 - f) / 4 + 2; ++i) {
            const int64_t x = (960 + int64_t{SpellRandSigned(72 * (int64_t{f} - 12))}) * 100;
            // The random range stays positive over the whole loop: 15200 on frame 1, 45600 on
            // frame 39.
            const int speed = SaturateInt(6000 + 200 * int64_t{f} + SpellRand(24000 + 800 * (int64_t{f} - 12)));
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(500);
            s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch,
                                  255, 7, 20, 5);
        }
        // Both are drawn before the call to fix their random order, and on every frame, so the
        // numbers used up do not depend on live trails.
        const int childDivisor = 125 + SpellRand(10);
        const int childShrink = 110 + SpellRand(5);
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 1, 200, 1, childDivisor, 12, childShrink);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        // The flash goes from 120 on frame 12 to 15 on frame 19; it begins two frames before
        // kHitFrame.
        if (f >= 12 && f <= 19) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 300 - 15 * f);
        // Counts down from 24 to 1 and leaves the request alone on other frames.
        if (f >= 12 && f <= 35) sys_.shakeRequest = 36 - f;
        s_.HitStop(f, 17, 20, 50);
    }

private:
    void Rays(int f, int base) {
        using namespace ray;
        if (f >= 8 && f <= 17) {
            // SpawnRecord fills this in with the slot it used, which the angle below is derived
            // from.
            int index = -1;
            if (SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, &index)) {
                r[PARTICLE_X] = 96000;
                r[PARTICLE_Y] = (int64_t{base} - 80) * 100;
                r[kDistance] = 12000;
                // The slot number sets the angle, 6 degrees apart. Ten rays in consecutive slots
                // run from -6300 to -11700, a fan of 54 degrees centred on straight up. This needs
                // the early rays to outlive the spawning, since a slot freed and used again before
                // frame 17 would repeat an angle.
                r[kAngle] = -6300 - 600 * int64_t{index - kRayFirst};
                r[kLength] = 600;
                r[kWidth] = 10000;
                r[kAlpha] = 400;
            }
        }
        // Draws the ray, lets it throw glows and then advances it, so the picture and the glows
        // use the same angle and age.
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], angle)),
                                    SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], angle)),
                                    static_cast<double>(r[kLength]) / 1000, static_cast<double>(r[kWidth]) / 1000,
                                    angle, s_.Image(20), 1);
            // Put back inside the loop, before this ray spawns glows, so each ray sets its own
            // blend again.
            SpellBlend(plat::kBlendNone, 255);
            const int64_t age = r[PARTICLE_AGE];
            // Each ray gives off glows for nine frames of its life, two per frame. They start
            // around the fan's centre, not at the ray's own distance, and fly within about a
            // degree of its angle.
            for (int i = 0; age >= 8 && age <= 16 && i < 2; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          GlowSpawn{.x = r[PARTICLE_X] + SpellRandSigned(2400),
                                    .y = r[PARTICLE_Y] + SpellRandSigned(2400),
                                    .speed = 2000 + SpellRand(40000),
                                    .speedDivisor = 105 + SpellRand(25),
                                    .direction = SaturateInt(r[kAngle] + SpellRandSigned(100)),
                                    .directionStep = 0,
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = 160 + SpellRand(1600),
                                    .scaleDivisor = 106 + SpellRand(10),
                                    .alpha = 255,
                                    .alphaStep = 0,
                                    .image = 0});
            ++r[PARTICLE_AGE];
            r[kDistance] += 100;
            // The ray stretches as it thins: the first update takes length from 600 to 720 and
            // width from 10000 to about 9090.
            r[kLength] = ScaleDiv(r[kLength], 120, 100);
            r[kWidth] = ScaleDiv(r[kWidth], 100, 110);
            r[kAlpha] -= 10;
            // Alpha falls from 400 by 10, reaching 0 on the 40th update. Zero still passes, so the
            // record is freed on the 41st, well after the last ray has been spawned.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    // Both references are borrowed; the spell and its system must outlive this object.
    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character42greatslash

// kHitFrame goes to RunAnimation alone; the flash, shake and rays use literal frames and the
// strike uses kStrike.spawnFrame, so a change of timing has to touch them all.
int AnimateGreatSlash(CSpell& s, int frame) {
    return RunAnimation<character42greatslash::GreatSlash>(s, frame, character42greatslash::kHitFrame,
                                                           character42greatslash::kEndFrame);
}

} // namespace character42
