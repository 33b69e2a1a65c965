// Spells 903 and 908: a cyan magic circle and a jewel at the screen centre draw in converging streaks and spiralling
// stars, then burst into twelve glowing nodes on a ring that throw sparks and leave fog streaks. 908 adds a flat
// circle, character 45's image sinking to the centre and streaks shooting up from below the screen.
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Parts.h"
#include "spells/c45_46/Character45Streaks.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character45 {

namespace stars45 {

// Star fields.
constexpr int kOriginX = 1, kOriginY = 2, kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kScaleX = 7,
              kScaleXFactor = 8, kScaleY = 9, kScaleYFactor = 10, kRotation = 11, kRotationStep = 12, kAlpha = 13,
              kAlphaStep = 14;
// Node fields.
constexpr int kNodeAngle = 3, kNodeAngleStep = 4, kNodeScaleX = 5, kNodeScaleXFactor = 6, kNodeScaleY = 7,
              kNodeScaleYFactor = 8, kNodeAlpha = 9, kNodeAlphaStep = 10;
// Fog fields.
constexpr int kFogAngle = 3, kFogScaleX = 4, kFogScaleY = 5, kFogScaleXFactor = 6, kFogScaleYFactor = 7, kFogAlpha = 8,
              kFogAlphaStep = 9;

// What 908 changes in the node sparks of 903.
struct NodeSparks {
    // Glows per node and step toward the centre and away from it, with the numbers that set their
    // scatter and shrinking.
    int inward, inwardDivisorBase, outward, outwardSpread, outwardDivisorSpread, outwardDivisorBase;
    // With a node scale of 1000, 4500 gives a width of 0.22 against a height of 0.67; 908's 1500
    // makes both equal, so its circle is round.
    int circleWidthDivisor; // of the second node image: 903 flattens it
    // Start of the glow update. 908 needs 5000 because its rising streaks put their glows there,
    // while the other spawners use 6000.
    int glowFirst;
};
constexpr NodeSparks kVariants[2] = {{.inward = 4,
                                      .inwardDivisorBase = 106,
                                      .outward = 12,
                                      .outwardSpread = 1600,
                                      .outwardDivisorSpread = 8,
                                      .outwardDivisorBase = 116,
                                      .circleWidthDivisor = 4500,
                                      .glowFirst = 6000},
                                     {.inward = 3,
                                      .inwardDivisorBase = 115,
                                      .outward = 8,
                                      .outwardSpread = 3200,
                                      .outwardDivisorSpread = 10,
                                      .outwardDivisorBase = 115,
                                      .circleWidthDivisor = 1500,
                                      .glowFirst = 5000}};

// Keeps its lasting state in the spell's records, by range: streaks 0-99, stars 100-199, nodes
// 200-299, fog 300-999, trails 1000-1499 and glows above. Frame 40 is the turning point: streaks
// and stars gather before it, nodes and fog burst out from it. Positions are in hundredths of a
// pixel round the screen centre, 96000 by 54000.
class StarCircle {
public:
    // Dereferences `s.system`, so it must be set beforehand.
    StarCircle(CSpell& s, bool strong) : s_(s), sys_(*s.system), strong_(strong), v_(kVariants[strong ? 1 : 0]) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 80, 210);
        // The slots filled here are used by number throughout the class, so frame 1 has to run
        // first.
        if (f == 1) Load();
        CentreLayers(f);
        if (strong_) Flat(f);
        if (f <= 23)
            for (int i = 0; i < 6; ++i)
                MakeStreak(s_, 0, 100, 96000, 54000, 0, 160000);
        UpdateStreaks(s_, 0, 100, 10);
        // One star a frame for the first 15 frames.
        if (f <= 15) SpawnStar();
        Stars();
        // Twelve nodes, 30 degrees apart. They are created ahead of Nodes, which spawns the fog
        // ahead of Fog, so the whole burst shows on frame 40.
        if (f == 40)
            for (int i = 0; i < 12; ++i)
                SpawnNode(i);
        Nodes();
        Fog();
        if (strong_) Streaks(f);
        // Follows the passes that shed glows and covers both glow ranges of 908.
        s_.UpdateGlowParticles(v_.glowFirst, 10000, 33, 50);
        // White flash: 100 at frame 40, down by 10 a frame to 10 at frame 49.
        if (f >= 40 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 40)));
        // A steady 8 during the gathering, then 30 at frame 40 sinking to 1 at frame 69. Later
        // frames write 0, which ends the shake.
        sys_.shakeRequest = f >= 1 && f <= 39 ? 8 : f >= 40 && f <= 69 ? SaturateInt(70 - f) : 0;
        s_.HitStop(frame, 10, 14, 35);
        s_.HitStop(frame, 40, 45, 35);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, strong_ ? "Content/se1/Spell/00908.ogg" : "Content/se1/Spell/00903.ogg");
        LoadImageFiles(s_,
                       {{0, "Jewel01_SP1"},
                        {1, "Blur01_CY"},
                        {10, "CLine01_PH"},
                        {20, "Blur01_CY"},
                        {21, "CLight01_CY"},
                        {30, "Blur01_PU"},
                        {31, "Spark01_CY"},
                        {32, "Spark02_WH"},
                        {40, "MagicCircle02_CY"},
                        {50, "Ball02_CY"},
                        {51, "Blur01_CY"},
                        {52, "MagicCircle02_CY"},
                        {60, "Fog01C_CY"}},
                       kSpellImageStems);
        // The rising streaks' image and the sinking figure belong to 908 alone.
        if (!strong_) return;
        s_.LoadImageAt(70, "Content/img1/Spell/CLine01_BL.png");
        s_.LoadImageAt(90, "Content/img1/Spell/Mandara_45Morvain_01_SP1.png");
    }

    // Sets the blend mode and alpha, then draws at the middle of the screen; the order of calls is
    // therefore the order of layers.
    void Centre(int blend, int64_t alpha, double scale, double angle, int image) {
        SpellBlend(blend, alpha);
        DrawRotated(s_, 960, 540, scale, angle, image);
    }

    void CentreLayers(int64_t f) {
        const int frame = SaturateInt(f);
        const double t = static_cast<double>(f), after = static_cast<double>(f - 40);
        // Climbs to 585 at frame 39, restarts at 400 on the burst and is below 0 from frame 67.
        // The circle keeps growing slowly throughout.
        Centre(plat::kBlendAdd, f < 40 ? 15 * f : 400 - 15 * (f - 40), 0.66 + 0.01 * t, Degrees(t * 8), 40);
        // From the burst, a second copy turning the other way swells toward three times its size
        // and fades to 0 at frame 80, the last frame.
        if (f >= 40)
            Centre(plat::kBlendAdd, 400 - 10 * (f - 40),
                   CGameSystem::TweenReal(3.0, 10, TWEEN_EASE_IN, 3.0, frame - 40) + 0.01 * after, Degrees(-t * 8), 40);
        // `after` is negative before the burst, so the jewel grows from 0.61 at frame 1 to 1.0 at
        // frame 40. It stays until frame 49, overlapping the burst layers below.
        if (f < 50) Centre(plat::kBlendAdd, 10 * f, 1 + 0.01 * after, 0.0, 0);
        if (f < 40) return;
        // Both tweens start two frames after the burst and take 7 frames, while the small linear
        // term keeps the layers growing once they have finished.
        const double glow = CGameSystem::TweenReal(10.0, 7, TWEEN_EASE_IN, 3.0, frame - 42) + 0.01 * after;
        const double jewel = CGameSystem::TweenReal(1.0, 7, TWEEN_EASE_IN, 3.0, frame - 42) + 0.002 * after;
        Centre(plat::kBlendAdd, 400 - 10 * (f - 40), glow, 0.0, 1);
        // The jewel is drawn normally and then again additively, between two layers of glow: the
        // first copy gives it body, the second makes it shine.
        Centre(plat::kBlendAlpha, 300 - 7 * (f - 40), jewel, 0.0, 0);
        Centre(plat::kBlendAdd, 400 - 10 * (f - 40), jewel, 0.0, 0);
        Centre(plat::kBlendAdd, 200 - 5 * (f - 40), glow, 0.0, 1);
    }

    // 908: the flat circle, its burst, the sinking character image and its sparks.
    void Flat(int64_t f) {
        const int frame = SaturateInt(f);
        const double t = static_cast<double>(f), angle = Degrees(t * 8);
        // Same alpha as the upright circle in CentreLayers, so the two brighten and fade together.
        SpellBlend(plat::kBlendAdd, f < 40 ? 15 * f : 400 - 15 * (f - 40));
        // One third of the width in height lays the circle flat.
        sys_.DrawTransformedImage(960, 540, 1.66 + 0.01 * t, (1.66 + 0.01 * t) / 3, angle, s_.Image(40));
        if (f >= 40) {
            SpellBlend(plat::kBlendAdd, 400 - 10 * (f - 40));
            // The flat counterpart of the swelling copy in CentreLayers.
            const double s = CGameSystem::TweenReal(3.0, 10, TWEEN_EASE_IN, 3.0, frame - 40) + 0.02 * t;
            sys_.DrawTransformedImage(960, 540, s, s / 3, angle, s_.Image(40));
        }
        // Grows by 10 a frame to 390, restarts at 250 on the burst and falls by 12, below 0 from
        // frame 61.
        SpellBlend(plat::kBlendAlpha, f < 40 ? 10 * f : 250 - 12 * (f - 40));
        // Sinks from 60 pixels below the top edge to 60 + 480 = 540, the screen centre, arriving
        // on frame 40.
        sys_.DrawRotatedImage(960, CGameSystem::Tween(480, 40, TWEEN_EASE_OUT, 3.0, frame) + 60, 1 + 0.01 * t, 0.0,
                              s_.Image(90), 1, 0, 1);
        if (f > 55) return;
        // The glows follow the image: the same tween in hundredths of a pixel, ending at 48000 +
        // 6000 = 54000.
        for (int i = 0; i < 2; ++i)
            glowlooks::SpawnPortraitGlow(s_, 6000, 10000, 96000,
                                         int64_t{CGameSystem::Tween(48000, 40, TWEEN_EASE_OUT, 3.0, frame)} + 6000, 30,
                                         0, 0);
    }

    void SpawnStar() {
        SpellInt* r = s_.SpawnRecord(100, 200);
        // With no record to be had, this frame just adds no star.
        if (!r) return;
        r[kOriginX] = (int64_t{SpellRandSigned(100)} + 960) * 100;
        r[kOriginY] = (int64_t{SpellRandSigned(100)} + 540) * 100;
        // At least 400 pixels from the centre, plus a random distance.
        r[kRadius] = int64_t{SpellRand(1920)} * 100 + 40000;
        // Percent of the radius kept per step, at most 88. Both scales take the same factor below,
        // so a star shrinks as it nears the centre and keeps its shape.
        r[kRadiusFactor] = 88 - SpellRand(6);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(800);
        r[kScaleX] = (100000 - r[kRadius]) / 6;
        r[kScaleXFactor] = r[kRadiusFactor];
        // Height as 50 percent of the width or more, chosen at random.
        r[kScaleY] = (int64_t{SpellRand(50)} + 50) * r[kScaleX] / 100;
        r[kScaleYFactor] = r[kRadiusFactor];
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(1600);
        r[kAlpha] = 0;
        r[kAlphaStep] = SpellRand(8) + 16;
    }

    void Stars() {
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            // Computed before the step, so the glows come from the place where the star was drawn.
            const int64_t px = r[kOriginX] + PolarX(r[kRadius], a), py = r[kOriginY] + PolarY(r[kRadius], a);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 330.0,
                                    static_cast<double>(r[kScaleY]) / 330.0, Hundredths(r[kRotation]), s_.Image(21), 1);
            ++r[PARTICLE_AGE];
            // The fixed 400 takes the radius below 0, which a percentage alone never does; that is
            // the condition for freeing the star. From 40000 at 88 percent the next radius is
            // 35200 - 400 = 34800.
            r[kRadius] = int64_t{ScaleDiv(r[kRadius], r[kRadiusFactor], 100)} - 400;
            r[kAngle] += r[kAngleStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] += r[kAlphaStep];
            // Zeroing the age frees the record, but the fields remain readable, so the two glows
            // below still appear on this last step.
            if (r[kRadius] < 0) r[PARTICLE_AGE] = 0;
            for (int k = 0; k < 2; ++k)
                SpawnGlow(s_, 6000, 10000,
                          {.x = px + SpellRandSigned(r[kRadius] / 20),
                           .y = py + SpellRandSigned(r[kRadius] / 20),
                           .speed = SpellRand(1000) + 100,
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(r[kScaleX]) + int64_t{1000}),
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = r[kAlpha].Get(),
                           .alphaStep = -5,
                           .image = 20});
        });
    }

    void SpawnNode(int i) {
        SpellInt* r = s_.SpawnRecord(200, 300);
        if (!r) return;
        // Twelve steps of 30 degrees close the circle. The radius of 540 pixels reaches from the
        // screen centre to its top and bottom edges.
        const double a = Hundredths(int64_t{i} * 3000);
        r[PARTICLE_X] = 96000 + PolarX(54000, a);
        r[PARTICLE_Y] = 54000 + PolarY(54000, a);
        // Turns the node's images and also gives its sparks and fog their outward direction.
        r[kNodeAngle] = i * 3000;
        r[kNodeAngleStep] = SpellRandSigned(0);
        r[kNodeScaleX] = 1000;
        // 100 percent: the size stays as it is, and the node ends by fading.
        r[kNodeScaleXFactor] = 100;
        r[kNodeScaleY] = 1000;
        r[kNodeScaleYFactor] = 100;
        r[kNodeAlpha] = 900;
        // 900 reaches 0 after 30 steps; the 31st makes it negative and Nodes frees the record.
        r[kNodeAlphaStep] = -30;
    }

    // Draws a node's layers, advances it, then lets it throw sparks both ways and leave one fog
    // streak per step.
    void Nodes() {
        s_.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double sx = static_cast<double>(r[kNodeScaleX]), sy = static_cast<double>(r[kNodeScaleY]);
            const double a = Hundredths(r[kNodeAngle]);
            SpellBlend(plat::kBlendAdd, r[kNodeAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImageXY(x, y, sx / 1000, sy / 1000, a, s_.Image(51), 1);
            sys_.DrawRotatedImageXY(x, y, sx / v_.circleWidthDivisor, sy / 1500, a, s_.Image(52), 1);
            sys_.DrawRotatedImageXY(x, y, sx / 1000, sy / 1000, a, s_.Image(50), 1);
            SpellBlend(plat::kBlendAlpha, r[kNodeAlpha]);
            // A quarter turn back from the node's angle, so the jewel's upright axis lies along
            // the ray from the centre.
            sys_.DrawRotatedImageXY(x, y, sx / 4000, sy / 4000, Hundredths(r[kNodeAngle] - 9000), s_.Image(0), 1);
            ++r[PARTICLE_AGE];
            r[kNodeAngle] += r[kNodeAngleStep];
            r[kNodeScaleX] = ScaleDiv(r[kNodeScaleX], r[kNodeScaleXFactor], 100);
            r[kNodeScaleY] = ScaleDiv(r[kNodeScaleY], r[kNodeScaleYFactor], 100);
            r[kNodeAlpha] += r[kNodeAlphaStep];
            if (r[kNodeAlpha] < 0) r[PARTICLE_AGE] = 0;
            // Read after the possible freeing above: a freed node has age 0 and passes neither of
            // the age tests, so it sheds nothing more.
            const int64_t age = r[PARTICLE_AGE];
            // Sparks thrown back toward the centre: the node's angle plus 180 degrees, straying up
            // to 45. They stop at age 24, the outward ones at 30.
            if (age >= 1 && age < 24)
                for (int k = 0; k < v_.inward; ++k)
                    SpawnGlow(s_, 6000, 10000,
                              {.x = r[PARTICLE_X] + SpellRandSigned(3600),
                               .y = r[PARTICLE_Y] + SpellRandSigned(3600),
                               .speed = SpellRand(8000) + 100,
                               .speedDivisor = SpellRand(15) + 110,
                               .direction = SaturateInt(r[kNodeAngle] + SpellRandSigned(4500) + 18000),
                               .directionStep = SpellRandSigned(240),
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRand(400) + 100,
                               .scale = SpellRand(2400) + 240,
                               .scaleDivisor = SpellRand(10) + v_.inwardDivisorBase,
                               .alpha = r[kNodeAlpha].Get(),
                               .alphaStep = 0,
                               .image = 30});
            // Leaves the lambda for this node; the other nodes are still handled.
            if (age < 1 || age >= 30) return;
            // Outward sparks keep the node's exact angle, so the spread comes from their starting
            // points. They are much faster than the inward ones.
            for (int k = 0; k < v_.outward; ++k)
                SpawnGlow(s_, 6000, 10000,
                          {.x = r[PARTICLE_X] + SpellRandSigned(v_.outwardSpread),
                           .y = r[PARTICLE_Y] + SpellRandSigned(v_.outwardSpread),
                           .speed = SpellRand(30000) + 10000,
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = r[kNodeAngle].Get(),
                           .directionStep = SpellRandSigned(0),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(3000) + 10,
                           .scaleDivisor = SpellRand(v_.outwardDivisorSpread) + v_.outwardDivisorBase,
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 30});
            SpellInt* fog = s_.SpawnRecord(300, 1000);
            // A missing record costs one fog streak; the sparks above are already out.
            if (!fog) return;
            fog[PARTICLE_X] = r[PARTICLE_X];
            fog[PARTICLE_Y] = r[PARTICLE_Y];
            fog[kFogAngle] = r[kNodeAngle];
            fog[kFogScaleX] = 1000;
            // Tall at first and flattening as the node ages: 50 + 10 * 10 * 30 = 3050 at age 5, 80
            // at age 14, then a constant 50. The square makes the drop steep at the start.
            fog[kFogScaleY] = age < 15 ? 50 + (15 - age) * (15 - age) * 30 : 50;
            // Widens by two thirds per step, from 1000 to 1660 to 2755, while the height factor of
            // 100 leaves the height alone: a streak pulled out along the ray.
            fog[kFogScaleXFactor] = 166;
            fog[kFogScaleYFactor] = 100;
            fog[kFogAlpha] = 300;
            // Gone after 11 steps: 300 reaches 0 at the tenth, and the next is negative.
            fog[kFogAlphaStep] = -30;
        });
    }

    // Draws and ages the streaks the nodes leave behind; they outlive the step that made them but
    // not their own fading.
    void Fog() {
        s_.ForEachLive(300, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kFogAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The random part is added to the height for this drawing and not stored, so the
            // streak flickers without drifting in size.
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kFogScaleX]) / 1000.0,
                                    static_cast<double>(r[kFogScaleY]) / 1000.0 + CGameSystem::RandomStep(0.3, 0.001),
                                    Hundredths(r[kFogAngle]), s_.Image(60), 1);
            ++r[PARTICLE_AGE];
            r[kFogScaleX] = ScaleDiv(r[kFogScaleX], r[kFogScaleXFactor], 100);
            r[kFogScaleY] = ScaleDiv(r[kFogScaleY], r[kFogScaleYFactor], 100);
            r[kFogAlpha] += r[kFogAlphaStep];
            if (r[kFogAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    // 908: streaks shooting up from below the screen, before and after the burst.
    void Streaks(int64_t f) {
        // Four streaks a frame while gathering, none from frame 25 to 39, ten a frame after the
        // burst.
        const int count = f >= 1 && f <= 24 ? 4 : f >= 40 && f <= 64 ? 10 : 0;
        for (int i = 0; i < count; ++i) {
            // Before the burst the band widens with time: up to 48 pixels either side at frame 1,
            // 960 at frame 20. Afterwards it spans the screen's full width.
            const int64_t spread = f <= 24 ? SpellRandSigned(48 * f) : SpellRandSigned(960);
            SpawnTrail(s_, 1000, 1500,
                       {.x = (spread + 960) * 100,
                        .y = 135000,
                        .speed = SaturateInt(200 * f + SpellRand(800 * f + 24000) + 6000),
                        .factor = SpellRand(4) + 100,
                        .direction = SpellRandSigned(200) - 9000,
                        .directionStep = SpellRandSigned(90),
                        .sizeDivisor = 200,
                        .stretch = SpellRand(300) + 100,
                        .alpha = 255,
                        .image = 70,
                        .childImage = 40,
                        .tripleChance = 5});
        }
        // Called on every frame, so streaks keep rising after the spawning stops. Their glows go
        // in from record 5000, which is why 908's `glowFirst` has to start there.
        s_.ForEachLive(1000, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* r) { RiseStreak(s_, r, 5000, 30, 12, true); });
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool strong_;
    NodeSparks v_;
};

} // namespace stars45

int AnimateStarCircle(CSpell& spell, int frame, bool strong) {
    // Both spells share hit frame 40, when the nodes burst, and end frame 80, which is also the
    // length given to the screen dim in Run.
    return RunAnimation<stars45::StarCircle>(spell, frame, 40, 80, strong);
}

} // namespace character45
