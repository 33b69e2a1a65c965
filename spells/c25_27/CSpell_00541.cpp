// Spell 541: a spinning pink magic circle at the screen's centre, rings, forty light strokes circling it both ways;
// at the impact twenty of them flash, spraying glows and fog streaks, then purple sparks drift. Ailments 13 and 14;
// the cast rules read ailment 14 on the enemies and the actor's stack of missed rolls.
#include "spells/c25_27/Spells27.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "spells/c25_27/Character27.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace spell00541 {

using namespace character27;

// Both constants go to RunAnimation, but the drawing code spells the impact out as literal 40s:
// the flash spawn, the white fill and the shake. Moving kHitFrame alone would pull the hit away
// from the picture.
constexpr int kHitFrame = 40, kEndFrame = 80;

// The first number is the slot that Image() and the draw helpers are given, not a position in the
// array. Some pictures fill several slots (Blur01_PU is in 30, 41 and 50), so one effect's picture
// can be swapped without touching the others.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Line01_PI.png"},         {10, "Content/img1/Spell/Blur01_PI.png"},
    {11, "Content/img1/Spell/MagicCircle02_PI.png"}, {12, "Content/img1/Spell/Ball02_PI.png"},
    {20, "Content/img1/Spell/Fog02_PU.png"},         {30, "Content/img1/Spell/Blur01_PU.png"},
    {31, "Content/img1/Spell/Spark01_PI.png"},       {32, "Content/img1/Spell/Spark02_WH.png"},
    {40, "Content/img1/Spell/MagicCircle02_PI.png"}, {41, "Content/img1/Spell/Blur01_PU.png"},
    {42, "Content/img1/Spell/SRing01B_PI.png"},      {43, "Content/img1/Spell/SRing04_PI.png"},
    {50, "Content/img1/Spell/Blur01_PU.png"},
};

// Stroke records (0..99): circling the centre at their radius.
namespace stroke {
// Positions and the radius are in 1/100 pixel, angles in 1/100 degree and scales in 1/1000. The
// centre sits in the record beside the radius, and the drawn position is worked out afresh from
// both on each pass.
constexpr int kCentreX = 1, kCentreY = 2, kRadius = 3, kRadiusStep = 4, kAngle = 5, kAngleSpeed = 6, kScaleX = 7,
              kScaleY = 8, kTurn = 9, kTurnSpeed = 10, kAlpha = 11, kKind = 12;
}
// Flash records (100..199).
namespace flash {
// The two percent fields multiply their scale once per pass, so 100 means no change.
constexpr int kTurn = 3, kTurnStep = 4, kScaleX = 5, kScaleXPercent = 6, kScaleY = 7, kScaleYPercent = 8, kAlpha = 9,
              kAlphaStep = 10;
}
// Fog records (200..999).
namespace fog {
constexpr int kTurn = 3, kScaleX = 4, kScaleY = 5, kScaleXPercent = 6, kScaleYPercent = 7, kAlpha = 8, kAlphaStep = 9;
}
// Spark records (1000..1499), directions in 1/10 degree.
namespace spark {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kScale = 7, kScaleDivisor = 9, kDirectionStep = 10;
}

// Draws one frame per Run call. The object itself keeps no moving state: whatever lasts between
// frames lives in the spell's records, split by index into strokes 0-99, flashes 100-199, fog
// 200-999, sparks 1000-1499 and glows 6000-9999. The ranges must stay apart, because each updater
// reads its records with its own field layout.
class Animation {
public:
    // Dereferences s.system at once, so the spell needs its system pointer set before an Animation
    // is built.
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    // The order of the updaters matters. Strokes spawns the flashes at frame 40, Flashes then
    // spawns fog and glows, and Fog and the glow updater come later, so the whole chain shows up
    // within the same frame. Reversing it would delay each link by a frame.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00541.ogg", kImages);
        Circle(f);
        if (f >= 25) Rings(f);
        if (f == 1) SpawnStrokes();
        Strokes(f);
        Flashes();
        Fog();
        if (f >= 41 && f <= 55)
            for (int i = 0; i < 2; ++i)
                SpawnSpark();
        Sparks();
        s_.UpdateGlowParticles(6000, 10000, 25, 50);
        if (f >= 40 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - (f - 40) * 10);
        // Assigned on each frame, so it also clears the request: 20 at frame 40, 1 at frame 59,
        // and 0 outside that span.
        sys_.shakeRequest = f >= 40 && f <= 59 ? 60 - f : 0;
        s_.HitStop(f, 36, 40, 50);
    }

private:
    // The strength climbs by 25 a frame to 225 at frame 9, jumps to 500 at frame 10 and then loses
    // 12 a frame. It drops below 255 at frame 31 and below zero at frame 52, so the circle is
    // fading during the impact.
    void Circle(int f) {
        const double d = f;
        BlendAdd(f <= 9 ? 25 * int64_t{f} : 500 - (int64_t{f} - 10) * 12);
        // Twelve degrees a frame gives a full turn in 30 frames. The 0.02 per frame keeps the
        // circle growing slowly on top of the eased scale.
        DrawRotated(s_, 960, 540, CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 2.0, f) + 0.02 * d, Degrees(d * 12),
                    40);
        // Three unrotated copies of one blur are stacked at different sizes to form a bright core
        // with a wide halo. At frame 40 their scales are 4.7, 2.35 and 1.13.
        DrawRotated(s_, 960, 540, 1.5 + 0.08 * d, 0, 41);
        DrawRotated(s_, 960, 540, 0.75 + 0.04 * d, 0, 41);
        DrawRotated(s_, 960, 540, 0.33 + 0.02 * d, 0, 41);
        BlendNone();
    }
    // Counts from frame 25 as k. The strength rises to 135 at k = 9, jumps to 300 at k = 10 (frame
    // 35) and reaches 0 at k = 25 (frame 50).
    void Rings(int f) {
        const int64_t k = int64_t{f} - 25;
        BlendAdd(k <= 9 ? k * 15 : 300 - (k - 10) * 20);
        const double scale = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, f - 25);
        // Both ring pictures are listed twice on purpose: under additive blending a second pass at
        // the same place makes them brighter.
        for (int image : {42, 42, 43, 43})
            DrawRotated(s_, 960, 540, scale, 0, image);
        BlendNone();
    }
    // Makes two sets of twenty strokes that start at the same points and circle in opposite
    // directions. It must run once, hence the test for frame 1 in Run; a second call would add
    // another forty to a range of 100 records.
    void SpawnStrokes() {
        using namespace stroke;
        for (int i = 0; i < 40; ++i) {
            SpellInt* r = s_.SpawnRecord(0, 100);
            if (!r) return;
            const bool first = i < 20;
            // Twenty starts, 18 degrees apart. Strokes 5 and 25 both get 9000, which is 90
            // degrees.
            const int angle = 1800 * (i % 20);
            r[kCentreX] = 96000;
            r[kCentreY] = 54000;
            r[kRadius] = 10000;
            r[kRadiusStep] = 0;
            r[kAngle] = angle;
            r[kAngleSpeed] = first ? 1200 : -1200;
            r[kScaleX] = 10000;
            r[kScaleY] = 50;
            // A quarter turn away from the radius lays the long thin stroke along the circle, with
            // the two sets facing opposite ways. As kTurnSpeed starts equal to kAngleSpeed and is
            // damped by the same factor, the stroke stays tangent while it slows.
            r[kTurn] = first ? angle - 9000 : angle + 9000;
            r[kTurnSpeed] = r[kAngleSpeed];
            // Falls by 10 per pass: drawn at 500 on frame 1, at 110 on frame 40 and at 0 on frame
            // 51.
            r[kAlpha] = 500;
            r[kKind] = first ? 1 : 0;
        }
    }
    void Strokes(int f) {
        using namespace stroke;
        s_.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            const int64_t x = int64_t{PolarX(r[kRadius], angle)} + r[kCentreX];
            const int64_t y = int64_t{PolarY(r[kRadius], angle)} + r[kCentreY];
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), static_cast<double>(r[kScaleX]) / 1000,
                                    static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kTurn]), s_.Image(0), 1);
            ++r[PARTICLE_AGE];
            r[kRadius] += r[kRadiusStep];
            r[kAngle] += r[kAngleSpeed];
            // Damps the orbit by about 5% per pass, so 1200 becomes about 1143 and then about
            // 1088. Any change here needs the same change for kTurnSpeed below.
            r[kAngleSpeed] = ScaleDiv(r[kAngleSpeed], 100, 105);
            r[kTurn] += r[kTurnSpeed];
            r[kTurnSpeed] = ScaleDiv(r[kTurnSpeed], 100, 105);
            r[kAlpha] -= 10;
            // Kind 1 marks the first set, so twenty of the forty strokes flash. The position is
            // the one just drawn, while kTurn has already been advanced by this pass. Spawning
            // inside the loop does not disturb it, since flashes live in another range.
            if (f == 40 && r[kKind] == 1) SpawnFlash(x, y, r[kTurn]);
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // Starts a flash that keeps its size and angle, as its step is 0 and its percents are 100.
    // Alpha runs from 600 down by 30, reaches 0 on the 20th pass and goes negative on the 21st,
    // which frees the record.
    void SpawnFlash(int64_t x, int64_t y, int64_t turn) {
        using namespace flash;
        SpellInt* r = s_.SpawnRecord(100, 200);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kTurn] = turn;
        r[kTurnStep] = 0;
        r[kScaleX] = 500;
        r[kScaleXPercent] = 100;
        r[kScaleY] = 500;
        r[kScaleYPercent] = 100;
        r[kAlpha] = 600;
        r[kAlphaStep] = -30;
    }
    // Draws each flash as three stacked pictures, ages it, then uses it as an emitter for glows
    // and fog. While all twenty flashes live they can ask for 480 glows a frame from the 4000
    // records of the glow range, so raise the counts below with care.
    void Flashes() {
        using namespace flash;
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            for (int image : {10, 11, 12})
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                        static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                        Hundredths(r[kTurn]), s_.Image(image), 1);
            // The age is read after the increment, so it is 1 on the first pass.
            const int64_t age = ++r[PARTICLE_AGE];
            r[kTurn] += r[kTurnStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYPercent], 100);
            r[kAlpha] += r[kAlphaStep];
            // Setting the age to 0 gives the record back. The flag remembers this for the fog test
            // at the end of the pass.
            const bool freed = r[kAlpha] < 0;
            if (freed) r[PARTICLE_AGE] = 0;
            const int64_t fx = r[PARTICLE_X], fy = r[PARTICLE_Y], turn = r[kTurn];
            // A slow, wide spray within 45 degrees of the direction opposite to the flash's turn.
            // It takes the flash's current alpha, so later glows start fainter.
            for (int i = 0; i < 4; ++i)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = fx + SpellRandSigned(3600),
                                    .y = fy + SpellRandSigned(3600),
                                    .speed = SpellRand(2400) + 100,
                                    .speedDivisor = SpellRand(15) + 110,
                                    .direction = SaturateInt(turn + 18000 + SpellRandSigned(4500)),
                                    .directionStep = SpellRandSigned(240),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SpellRand(1200) + 240,
                                    .scaleDivisor = SpellRand(10) + 106,
                                    .alpha = r[kAlpha].Get(),
                                    .alphaStep = 0,
                                    .image = 30});
            // The fast jet: exactly along the flash's turn, with speeds of 5000 and more against
            // 100 to 2500 for the spray. It waits until the third pass and stops after the 19th.
            if (age >= 3 && age <= 19)
                for (int i = 0; i < 20; ++i)
                    SpawnGlow(s_, 6000, 10000,
                              GlowSpawn{.x = fx + SpellRandSigned(2400),
                                        .y = fy + SpellRandSigned(2400),
                                        .speed = SpellRand(30000) + 5000,
                                        .speedDivisor = SpellRand(15) + 120,
                                        .direction = SaturateInt(turn),
                                        .directionStep = 0,
                                        .rotation = SpellRand(35999),
                                        .rotationStep = SpellRand(400) + 100,
                                        .scale = SpellRand(3000) + 10,
                                        .scaleDivisor = SpellRand(8) + 110,
                                        .alpha = 255,
                                        .alphaStep = 0,
                                        .image = 30});
            if (!freed && age >= 1 && age <= 19) SpawnFog(fx, fy, turn, age);
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void SpawnFog(int64_t x, int64_t y, int64_t turn, int64_t flashAge) {
        using namespace fog;
        SpellInt* r = s_.SpawnRecord(200, 1000);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kTurn] = turn;
        r[kScaleX] = 1000;
        // The thickness shrinks with the square of the time left to age 10: a fog born at flash
        // age 1 gets 25 + 10 * 81 = 835, at age 5 it gets 275, and from age 10 on it stays at 25.
        // The early streaks are thus broad and the later ones thin.
        r[kScaleY] = flashAge < 10 ? 25 + 10 * (10 - flashAge) * (10 - flashAge) : 25;
        r[kScaleXPercent] = 166;
        r[kScaleYPercent] = 100;
        r[kAlpha] = 300;
        r[kAlphaStep] = -30;
    }
    // Stretches each streak by 66% per pass while its alpha falls from 300 to below zero on the
    // 11th pass. With one new streak per flash and frame, about 220 are alive at the peak, well
    // within the 800 records.
    void Fog() {
        using namespace fog;
        s_.ForEachLive(200, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The random part of the height is added for this draw and not stored, so the streak
            // flickers without its thickness drifting.
            sys_.DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kScaleX]) / 1000,
                static_cast<double>(r[kScaleY]) / 1000 + SpellRand(300) * 0.001, Hundredths(r[kTurn]), s_.Image(20), 1);
            ++r[PARTICLE_AGE];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYPercent], 100);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // Scatters a spark anywhere on the 1920 by 1080 screen, in 1/100 pixel. Run asks for two a
    // frame over 15 frames, thirty in all.
    void SpawnSpark() {
        using namespace spark;
        SpellInt* r = s_.SpawnRecord(1000, 1500);
        if (!r) return;
        r[PARTICLE_X] = SpellRand(1920) * 100;
        r[PARTICLE_Y] = SpellRand(1080) * 100;
        r[kSpeed] = SpellRand(2400) + 100;
        r[kSpeedDivisor] = SpellRand(3) + 105;
        r[kDirection] = SpellRand(3599);
        r[kScale] = SpellRand(2000) + 100;
        r[kScaleDivisor] = SpellRand(4) + 108;
        r[kDirectionStep] = SpellRandSigned(20);
    }
    // Sparks keep full strength and disappear by shrinking, not by fading.
    void Sparks() {
        using namespace spark;
        s_.ForEachLive(1000, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kScale]) / 1000, 0, s_.Image(50), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            const double heading = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // The division alone removes less and less as the scale gets small; the fixed 3 makes
            // sure that the spark soon falls below 10 and is freed.
            r[kScale] = int64_t{ScaleDiv(r[kScale], 100, r[kScaleDivisor])} - 3;
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

// Joins the picture above to the battle rules in character27. Bind comes first in the constructor
// so that Construct541 works on a spell that already knows its battle and id. Nothing is left to
// do at the impact.
class CSpell_00541 final : public CSpell {
public:
    CSpell_00541(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        Construct541(*this);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { Cast541(*this); }
    void OnImpact() override {}
};

} // namespace spell00541

std::unique_ptr<CSpell> MakeSpell_00541(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00541::CSpell_00541>(spellId, param, battle);
}
