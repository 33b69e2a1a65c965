// Spells 108 and 109 of character 5: glows and rings gather at the target, dolls fade in on both sides and circle
// it in mirrored pairs shedding sparks, and from frame 30 an icon, a flare and rings light up with a white flash
// and a short shake. Spell 109 is larger, with two more dolls and streaks converging on the target.
//
// Records of the work area (20 ints): 0-99 dolls, 100-199 converging streaks (109), 8000-9999 sparks.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character3_5 {

namespace dollpairs {

namespace tl = targetlayers;
namespace spark = dollspark;

// Slot numbers are a contract with code outside the class: GatherAtTarget() draws 40 to 42 and
// dollspark::Update() draws 10 to 12. Lights() uses the low slots and Doll() uses 20 and 21, so
// renumbering a slot means changing the draw calls too.
constexpr SpellFile kImages[] = {{0, "IconDef01_PH"}, {1, "Blur01_CY"},         {2, "CLight01_CY"}, {3, "Ring01_PH"},
                                 {10, "Blur01_BL"},   {11, "Spark01_CY"},       {12, "Spark02_WH"}, {20, "Doll02_CY"},
                                 {21, "Blur01_CY"},   {22, "MagicCircle02_CY"}, {40, "Blur01_PH"},  {41, "SRing01_PH"},
                                 {42, "SRing02_PH"}};
constexpr SpellFile kImages109Only[] = {{4, "CLine01_PH"}, {5, "HLight01_CY"}};
constexpr SpellFile kSounds108[] = {{0, "00013.ogg"}, {1, "charge002.mp3"}, {2, "light005.mp3"}};
constexpr SpellFile kSounds109[] = {{0, "00013.ogg"}, {1, "charge002.mp3"}, {2, "00023.ogg"}};
constexpr SoundCue kCues108[] = {{.frame = 1, .count = 2, .slots = {0, 1}}, {.frame = 24, .count = 1, .slots = {2}}};
constexpr SoundCue kCues109[] = {{.frame = 1, .count = 3, .slots = {0, 1, 2}}};
constexpr int kDolls108[] = {1, 6, 12, 18};
constexpr int kDolls109[] = {1, 5, 10, 15, 20, 25};

// What spell 109 changes.
struct Variant {
    // hitFrame goes to RunAnimation() alone. Frame 30 is written out as a number in Run(),
    // Lights() and GatherAtTarget(), so moving the hit means changing those as well.
    int endFrame, hitFrame, dimAlpha;
    std::span<const SpellFile> extraImages;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    std::span<const int> dollFrames;
    // For spell 108 this gives 10 x (10 - 20) = -100 on frame 10, crosses zero at frame 20 and
    // reaches 90 on frame 29; spell 109 runs from 0 to 6 x 19 = 114.
    int glowRise, glowFrom; // additive glowRise x (frame - glowFrom) on frames 10..29
    int iconFade;
    double iconScale;
    int pairSpread; // orbit angle step between pairs
    bool large;     // extra glows and ring, the second flare, streaks, own sparks and wider outer pairs
};
constexpr Variant kSpell108{.endFrame = 70,
                            .hitFrame = 30,
                            .dimAlpha = 210,
                            .extraImages = {},
                            .sounds = kSounds108,
                            .cues = kCues108,
                            .dollFrames = kDolls108,
                            .glowRise = 10,
                            .glowFrom = 20,
                            .iconFade = 15,
                            .iconScale = 1.0,
                            .pairSpread = 4500,
                            .large = false};
constexpr Variant kSpell109{.endFrame = 80,
                            .hitFrame = 30,
                            .dimAlpha = 220,
                            .extraImages = kImages109Only,
                            .sounds = kSounds109,
                            .cues = kCues109,
                            .dollFrames = kDolls109,
                            .glowRise = 6,
                            .glowFrom = 10,
                            .iconFade = 12,
                            .iconScale = 2.0,
                            .pairSpread = 3000,
                            .large = true};

namespace doll {
constexpr int kFirst = 0, kEnd = 100;
// Radius in hundredths of a pixel, angles in hundredths of a degree, scale in thousandths; the
// factors are percentages per frame.
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kOrbitSpeed = 6, kOrbitSpeedFactor = 7, kScale = 8;
constexpr int kScaleFactor = 9, kRotation = 10, kRotationStep = 11, kMirror = 12, kAlpha = 13, kAlphaStep = 14;
constexpr int kRiseUntil = 24;
} // namespace doll

// The range lies right behind the dolls' 0 to 99, so neither spawner can take the other's records.
// Run() touches it for spell 109 only, because image slot 4 is loaded for that spell only.
constexpr converginglines::LineSet kStreaks{.first = 100,
                                            .end = 200,
                                            .recordInts = SPELL_PARTICLE_INTS,
                                            .lengthRange = 1200,
                                            .shrinkBase = 120,
                                            .shrinkRange = 20,
                                            .lengthDivisor = 120,
                                            .image = 4,
                                            .imageRange = 0};

// Additive, with the colour multiplier back to white.
void White(int64_t param) {
    BlendAdd(param);
    plat::SetDrawBright(255, 255, 255);
}

// Holds references and no state of its own: what must outlast a frame sits in the spell's records,
// and the rest is computed from f. v_ refers to a Variant that has to outlive the object, which
// the namespace constants do.
class Animation {
public:
    Animation(CSpell& spell, const Variant& v) : s_(spell), sys_(*spell.system), v_(v) {}

    void Run(int f) {
        OpenFrame(s_, f, v_.endFrame, v_.dimAlpha, kImages, v_.sounds, v_.cues, v_.extraImages);
        const int tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        GatherAtTarget(s_, f, tx, ty);
        Lights(f, tx, ty);
        // The two spells put different spark records into the same range, SpawnDrift() for 109 and
        // SpawnGlow() for 108, so the update chosen here must match the spawner chosen in Doll().
        // Sparks are stepped before the dolls run, so one shed this frame is first drawn on the
        // next.
        if (v_.large) {
            if (f >= 10 && f <= 21) converginglines::Spawn(s_, kStreaks, tx, ty, 6);
            converginglines::Update(s_, kStreaks);
            spark::Update(s_, spark::kFirst, spark::kEnd, spark::kWhiteSparks);
        } else {
            s_.UpdateGlowParticles(spark::kFirst, spark::kEnd, 50, 50);
        }
        for (const int at : v_.dollFrames)
            if (f == at) SpawnDoll(tx, ty);
        s_.ForEachLive(doll::kFirst, doll::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Doll(r); });
        const int64_t t = f;
        // 60 on frame 30, falling to 4 on frame 37; one frame more would give -4, so the window
        // and the slope belong together.
        if (f >= 30 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(300 - 8 * t));
        // Written on each frame, so the request drops back to 0 by itself outside the window;
        // inside it runs from 8 down to 1.
        sys_.shakeRequest = f >= 30 && f <= 37 ? 38 - f : 0;
    }

private:
    void Lights(int f, int tx, int ty) {
        if (f < 10) return;
        const int64_t t = f;
        White(f <= 29 ? v_.glowRise * (t - v_.glowFrom) : 300 - 10 * (t - 30));
        DrawRotated(s_, tx, ty, 3.0, 0, 1);
        if (v_.large) {
            DrawRotated(s_, tx, ty, 6.0, 0, 1);
            // The same glow a second time: additive draws add up, so it gets brighter from the hit
            // on without a higher parameter.
            if (f >= 30) DrawRotated(s_, tx, ty, 6.0, 0, 1);
        }
        if (f >= 30) {
            const int64_t v = t - 30;
            White(300 - v_.iconFade * v);
            DrawRotated(s_, tx, ty + 16, v_.iconScale + 0.01 * static_cast<double>(v), 0, 0);
            if (v_.large) {
                White(450 - 22 * v);
                DrawRotated(s_, tx, ty, 2.66, 0, 5);
            } else {
                White(600 - 30 * v);
                DrawRotated(s_, tx + 12, ty, 15.0, 0, 2);
            }
            White(300 - 10 * v);
            DrawRotated(s_, tx, ty, 0.8, 0, 3);
            DrawRotated(s_, tx, ty, 1.2, 0, 3);
            if (v_.large) DrawRotated(s_, tx, ty, 2.2, 0, 3);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // Pairs on opposite sides of the target, each pair further out and turned on; the odd one is mirrored.
    void SpawnDoll(int tx, int ty) {
        namespace k = doll;
        // SpawnRecord() fills in the slot number, and that number alone decides pair, side and
        // mirroring. With slots 0 to 5, j / 2 gives pairs 0, 0, 1, 1, 2, 2 and j % 2 picks the
        // side.
        int j = -1;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, &j);
        if (!r) return;
        const int64_t pair = j / 2;
        r[PARTICLE_X] = int64_t{tx} * 100;
        r[PARTICLE_Y] = int64_t{ty} * 100;
        // Spell 108 gives 160 and 240 pixels. In spell 109 the j / 4 term starts with the third
        // pair: 160, 240, then 16000 + 12000 + 16000 = 440 pixels.
        r[k::kRadius] = pair * 8000 + (v_.large ? int64_t{j / 4} * 12000 : 0) + 16000;
        r[k::kRadiusFactor] = 100;
        // Even slots start at 180 degrees, odd ones at 360, each less the pair's turn: slots 2 and
        // 3 of spell 108 start at 135 and 315.
        r[k::kAngle] = int64_t{j % 2} * 18000 + 18000 - pair * v_.pairSpread;
        // 30 degrees per frame, cut to 92 percent each frame: the steps add up to about 3000 /
        // 0.08 = 37500, a little over one full turn.
        r[k::kOrbitSpeed] = 3000;
        r[k::kOrbitSpeedFactor] = 92;
        r[k::kScale] = 4000;
        r[k::kScaleFactor] = 85;
        r[k::kRotation] = SpellRandSigned(1200);
        r[k::kRotationStep] = 0;
        r[k::kMirror] = j % 2;
        r[k::kAlpha] = 0;
        r[k::kAlphaStep] = 40;
    }

    void Doll(SpellInt* r) {
        namespace k = doll;
        const double a = Hundredths(r[k::kAngle]);
        const int64_t px = int64_t{r[PARTICLE_X]} + PolarX(r[k::kRadius], a);
        const int64_t py = int64_t{r[PARTICLE_Y]} + PolarY(r[k::kRadius], a);
        const int dx = SpellPixels(px), dy = SpellPixels(py);
        SpellBlend(plat::kBlendAlpha, r[k::kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        sys_.DrawRotatedImage(dx, dy, static_cast<double>(r[k::kScale]) / 1000, Hundredths(r[k::kRotation]),
                              s_.Image(20), 1, r[k::kMirror] != 0 ? 1 : 0, 1);
        White(int64_t{r[k::kAlpha]} / 2);
        DrawRotated(s_, dx, dy, 1.0, -0.43633225, 21);
        SpellBlend(plat::kBlendNone, 255);
        if (!v_.large)
            for (int i = 0; i < 3; ++i)
                SpawnGlow(s_, spark::kFirst, spark::kEnd,
                          {.x = px + SpellRandSigned(3600),
                           .y = py + SpellRandSigned(3600),
                           .speed = SpellRand(2400) + 100,
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = SaturateInt(int64_t{r[k::kAngle]} + 9000 + SpellRandSigned(2000)),
                           .directionStep = SpellRandSigned(240),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(1200) + 240,
                           .scaleDivisor = SpellRand(10) + 106,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
        r[PARTICLE_AGE] += 1;
        r[k::kRadius] = ScaleDiv(r[k::kRadius], r[k::kRadiusFactor], 100);
        r[k::kAngle] += r[k::kOrbitSpeed];
        r[k::kOrbitSpeed] = ScaleDiv(r[k::kOrbitSpeed], 92, 100);
        // The factor climbs from 85 to 100 by one point a frame, so the doll shrinks quickly from
        // 4.0, slows down and settles near 1.1 after 15 frames.
        r[k::kScale] = ScaleDiv(r[k::kScale], r[k::kScaleFactor], 100);
        if (r[k::kScaleFactor] < 100) r[k::kScaleFactor] += 1;
        r[k::kRotation] += r[k::kRotationStep];
        // Alpha gains 40 per frame up to age 23 and then loses 40, so it peaks well beyond 255 and
        // takes many frames to come back under it.
        if (r[PARTICLE_AGE] < k::kRiseUntil)
            r[k::kAlpha] += r[k::kAlphaStep];
        else
            r[k::kAlpha] -= r[k::kAlphaStep];
        // Age 0 frees the record, so this has to follow the increment above; the other way round
        // the doll would come back to life.
        if (r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        if (v_.large) {
            // Along the doll's way round the target, 90 degrees ahead of its radius.
            for (int i = 0; i < 3; ++i)
                spark::SpawnDrift(s_, spark::kFirst, spark::kEnd, px, py, int64_t{r[k::kAngle]} + 9000, r[k::kAlpha]);
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Variant& v_;
};

} // namespace dollpairs

// Needs images 40 to 42 loaded for the spell. Frames outside 10 to 59 draw nothing, and blending
// is put back after each phase.
void GatherAtTarget(CSpell& spell, int f, int tx, int ty) {
    namespace tl = targetlayers;
    if (f >= 10 && f <= 29) {
        const int64_t u = f - 10;
        SpellBlend(plat::kBlendAdd, 12 * u);
        DrawRotated(spell, tx, ty, 10 - 0.5 * static_cast<double>(u), 0, 40);
        DrawRotated(spell, tx, ty, 0.1 * static_cast<double>(u), 0, 40);
        SpellBlend(plat::kBlendAdd, 300 - 15 * u);
        DrawRotated(spell, tx, ty, 13.3 - 0.66 * static_cast<double>(u), 0, 41);
        SpellBlend(plat::kBlendNone, 255);
    }
    if (f >= 30 && f <= 59) {
        const int64_t v = f - 30;
        SpellBlend(plat::kBlendAdd, 495 - 8 * int64_t{f});
        DrawRotated(spell, tx, ty, 2.5, 0, 40);
        // This ring is over early: 300 falls to 0 at frame 36, when the scale has reached 3.6.
        SpellBlend(plat::kBlendAdd, 300 - 50 * v);
        DrawRotated(spell, tx, ty, 3 + 0.1 * static_cast<double>(v), 0, 42);
        SpellBlend(plat::kBlendNone, 255);
    }
}

int AnimateDollPairs(CSpell& spell, int frame, DollPairsSpell which) {
    // Any value other than Spell108 selects 109. The end frame is read from the variant here and
    // in Run(), which keeps the two in step.
    const dollpairs::Variant& v = which == DollPairsSpell::Spell108 ? dollpairs::kSpell108 : dollpairs::kSpell109;
    return RunAnimation<dollpairs::Animation>(spell, frame, v.hitFrame, v.endFrame, v);
}

} // namespace character3_5
