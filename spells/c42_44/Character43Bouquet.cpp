// Spell 862: petals whirl about the target on a flattened circle shedding glow, a ring shrinks onto the target,
// orbs close in above it and shoot up as bolts, a glow burst spreads from the screen centre, and from the impact a
// bouquet glows over the target, slowly growing and fading, with a white flash and a strong shake.
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character43.h"
#include "spells/c42_44/Character43Orbs.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character43 {

namespace character43bouquet {

// Mixes petals, which this class moves itself, with the shared storm of orbs, bolts, ring and
// burst that it only sets up and calls. Petals and storm run side by side from the first frames,
// and the bouquet joins at frame 24. The petals' glows have a range of their own, 5000 to 6000,
// with other update numbers than the glows from 6000 on; were the two to overlap, a glow would be
// updated twice a frame.
constexpr int kHitFrame = 24, kEndFrame = 70;
constexpr int kPetalFirst = 0, kPetalEnd = 500, kPetalGlowFirst = 5000, kPetalGlowEnd = 6000;

namespace petal {
// These are positions in the record and have to match what orbitingpetals::Spawn writes, because
// Petal reads fields that nothing in this class fills in.
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kScaleX = 7, kScaleY = 8, kScaleFactor = 9,
              kRotation = 10, kRotationStep = 11, kAlpha = 12; // angles in 1/100 degree, scales in 1/1000
} // namespace petal

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_PI.png"},      {1, "Content/img1/Spell/Spark01_RE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {10, "Content/img1/Spell/Bouquet01_RE.png"},
    {11, "Content/img1/Spell/Petal05_PI.png"},    {12, "Content/img1/Spell/Blur01_PI.png"},
    {20, "Content/img1/Spell/Blur01_YE.png"},     {21, "Content/img1/Spell/Ball02_PI.png"},
    {22, "Content/img1/Spell/SRing02Big_PI.png"},
};

class Bouquet {
public:
    explicit Bouquet(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00862.ogg", kImages);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // The 24 repeats kHitFrame, so moving the impact means changing both.
        if (f >= 24) {
            // Begins at 600, is down to 240 at frame 42 and reaches zero at frame 54, while the
            // bouquet grows from 0.84 to 1.14.
            SpellBlend(plat::kBlendAdd, 1080 - int64_t{f} * 20);
            sys_.DrawRotatedImage(tx, ty - 160, 0.6 + f * 0.01, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImageXY(tx, ty - 160, 6.0, 3.0, 0, s_.Image(0), 1);
        }
        // Comes before the petals, so a glow shed in this frame is first updated in the next.
        s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
        // Sixty petals in all, far fewer than the 500 slots.
        for (int i = 0; f >= 1 && f <= 10 && i < 6; ++i)
            SpawnPetal(tx, ty);
        s_.ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [this, f](SpellInt* r) { Petal(r, f); });
        DrawStormRing(s_, f, s_.TargetCenterX(), s_.TargetCenterY());
        // The centre is given in hundredths of a pixel, 100 pixels above the target point. The orb
        // and bolt ranges start where the petals end, and glowImage 0 is the pink blur in slot 0.
        const OrbStorm storm = {.orbFirst = 500,
                                .orbEnd = 600,
                                .boltFirst = 600,
                                .boltEnd = 1000,
                                .cx = int64_t{tx} * 100,
                                .cy = (int64_t{ty} - 100) * 100,
                                .glowImage = 0};
        if (f >= 1 && f <= 23) SpawnStormOrb(s_, storm);
        UpdateStormOrbs(s_, storm, f);
        UpdateStormBolts(s_, storm);
        SpawnStormBurst(s_, f, 0);
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        FinishStorm(s_, f);
    }

private:
    void SpawnPetal(int tx, int ty) {
        // Unlike the storm's centre, this point is handed over in whole pixels.
        orbitingpetals::Spawn(s_, kPetalFirst, kPetalEnd, tx, int64_t{ty} - 80, orbitingpetals::kPetal);
    }

    void Petal(SpellInt* r, int f) {
        using namespace petal;
        const double angle = Hundredths(r[kAngle]);
        const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        // Dividing by three flattens the circle: a petal 30000 out swings up to 300 pixels
        // sideways but at most 100 up or down.
        const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], angle) / 3;
        const double sx = static_cast<double>(r[kScaleX]) / 1000, sy = static_cast<double>(r[kScaleY]) / 1000;
        const double rotation = Hundredths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, rotation, s_.Image(12), 1);
        sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, rotation, s_.Image(11), 1);
        // The glow takes the petal's place, width and strength as just drawn, before the steps
        // below change them.
        glowlooks::SpawnPetalGlow(s_, kPetalGlowFirst, kPetalGlowEnd, x, y, r[kScaleX], r[kAlpha].Get(), 0);
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
        r[kAngle] += r[kAngleStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleFactor], 100);
        r[kRotation] += r[kRotationStep];
        // Happens in one frame only, so the petals drop to half their turning speed once and keep
        // it.
        if (f == 32) r[kAngleStep] /= 2;
        if (f >= 32) {
            // Fading starts at frame 32, whatever the petal's age. A petal at 255 would be freed
            // 22 steps later, at frame 53.
            r[kAlpha] -= 12;
            // Tests for below zero, so a petal at exactly 0 lives one more frame.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character43bouquet

int AnimateBouquet(CSpell& s, int frame) {
    return RunAnimation<character43bouquet::Bouquet>(s, frame, character43bouquet::kHitFrame,
                                                     character43bouquet::kEndFrame);
}

} // namespace character43
