// Spells 901 and 906: coloured fog rising round the target, four jewels swinging in on it, and at the hit a flash,
// an icon, a cross-light and rings. 906 adds a portrait sliding onto the target with a glow and streaks from below.
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/SwingingMarks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character45 {

namespace guard45 {

// Fog fields.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kScaleX = 7, kScaleXFactor = 8,
              kScaleY = 9, kScaleYFactor = 10, kRotation = 11, kRotationStep = 12, kRotationStepFactor = 13,
              kAlpha = 14, kAlphaStep = 15, kImage = 16, kTint = 17;
// Jewel fields (the centre in 1 and 2).
constexpr int kCentreX = PARTICLE_X, kCentreY = PARTICLE_Y, kRadius = swingingmarks::kRadius,
              kAngle = swingingmarks::kOrbit, kSize = swingingmarks::kScale, kJewelRotation = swingingmarks::kRotation,
              kMirrored = swingingmarks::kFlip, kJewelAlpha = swingingmarks::kAlpha;

// Draws a guard spell in a weak and a strong form, with frame 30 as the turning point between
// gathering and hit. Run reads the target's centre, spawns what is due on this frame, and then
// walks each kind of particle to draw and advance it. Fog, jewels and streaks live in separate
// ranges of the spell's records, while their sparks share the glow records from 8000 to 9999. The
// strong flag adds the portrait, the streaks and the hit stop. Load has to run on frame 1, before
// any picture is drawn.
class JewelGuard {
public:
    JewelGuard(CSpell& s, bool strong) : s_(s), sys_(*s.system), strong_(strong) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 70, 210);
        if (f == 1) Load();
        // Read again on each frame before the first use, since the spawners and centre layers
        // below take the target's place from these two members.
        tcx_ = s_.TargetCenterX();
        tcy_ = s_.TargetCenterY();
        // Over 29 frames this makes 290 records of the first kind and 232 of the second, well
        // inside their ranges of 900 and 500.
        if (f <= 29) {
            for (int i = 0; i < 10; ++i)
                SpawnFogA();
            for (int i = 0; i < 8; ++i)
                SpawnFogB();
        }
        Fog();
        CentreLayers(f);
        if (strong_) Portrait(f);
        if (f <= 23)
            SpawnRisingSparkAt(s_, 8000, 10000, (int64_t{tcx_} + SpellRandSigned(384)) * 100, 10, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
        // Glows from the portrait and the rising sparks are already in place and are handled this
        // frame. Those shed by jewels and streaks below come after this pass and wait for the next
        // one.
        s_.UpdateGlowParticles(8000, 10000, 50, 50);
        // Each of the four jewels stores the centre it was given, so it keeps swinging round the
        // point where the target stood when the jewel was made.
        if (f == 1 || f == 6 || f == 12 || f == 18)
            swingingmarks::SpawnMark(s_, 0, 100, int64_t{tcx_} * 100, int64_t{tcy_} * 100);
        Jewels();
        if (strong_) Streaks(f);
        // Fades from 60 to 4 over eight frames, while the shake below falls from 8 to 1 in step
        // with it.
        if (f >= 30 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(60 - 8 * (f - 30)));
        sys_.shakeRequest = f >= 30 && f <= 37 ? SaturateInt(8 - (f - 30)) : 0;
        if (strong_) s_.HitStop(frame, 30, 34, 35);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, strong_ ? "Content/se1/Spell/00906.ogg" : "Content/se1/Spell/00901.ogg");
        LoadImageFiles(s_,
                       {{0, "IconDef01_WH"},
                        {1, "Blur01_RE"},
                        {2, "CLight01_YE"},
                        {3, "Ring01_RE"},
                        {10, "Blur01_RE"},
                        {11, "Spark01_YE"},
                        {12, "Spark02_WH"},
                        {20, "Jewel01_SP1"},
                        {21, "Blur01_RE"},
                        {30, "Fog03_OR"},
                        {31, "Fog03_RE"},
                        {32, "Fog03_YE"},
                        {40, "Blur01_OR"},
                        {41, "SRing01_OR"},
                        {42, "SRing02_OR"}},
                       kSpellImageStems);
        // Slots 70 and 90 are used only by the streaks and the portrait, which the weak form does
        // not draw.
        if (!strong_) return;
        s_.LoadImageAt(70, "Content/img1/Spell/CLine01_RE.png");
        s_.LoadImageAt(90, "Content/img1/Spell/Mandara_45Morvain_01_SP1.png");
    }

    void SpawnFogA() {
        SpellInt* r = s_.SpawnRecord(100, 1000);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tcx_} * 100 + SpellRandSigned(19200);
        // A fixed height of 1188 pixels, whatever the target's height; only the sideways place
        // follows the target.
        r[PARTICLE_Y] = 118800;
        r[kSpeed] = SpellRand(8000) + 4000;
        r[kSpeedFactor] = 94;
        r[kDirection] = -9000;
        r[kDirectionStep] = SpellRandSigned(200);
        r[kScaleX] = SpellRand(600) + 600;
        r[kScaleXFactor] = SpellRand(4) + 102;
        r[kScaleY] = SpellRand(1000) + 500;
        // The same factor for both axes, so a puff grows by 2 to 6 percent a frame without
        // changing its proportions.
        r[kScaleYFactor] = r[kScaleXFactor];
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(800);
        r[kRotationStepFactor] = 95;
        r[kAlpha] = SpellRand(64) + 64;
        // Takes off 4 to 12 a frame. From a start of 64 to 128 that gives a puff between 6 and 33
        // frames of life.
        r[kAlphaStep] = -SpellRand(8) - 4;
        r[kImage] = 30;
        // Either 0 or 1, which Fog uses to choose between bright added light and a dark red tint.
        r[kTint] = SpellRand(1);
    }

    // Smaller and faster puffs than the first kind. Factors of 100 keep their size unchanged, and
    // the picture is one of slots 30 to 32.
    void SpawnFogB() {
        SpellInt* r = s_.SpawnRecord(1000, 1500);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tcx_} * 100 + SpellRandSigned(19200);
        r[PARTICLE_Y] = 118800;
        r[kSpeed] = SpellRand(12000) + 6000;
        r[kSpeedFactor] = 94;
        r[kDirection] = -9000;
        r[kDirectionStep] = SpellRandSigned(100);
        r[kScaleX] = SpellRand(300) + 150;
        r[kScaleXFactor] = 100;
        r[kScaleY] = SpellRand(500) + 250;
        r[kScaleYFactor] = 100;
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(100);
        r[kRotationStepFactor] = 95;
        r[kAlpha] = SpellRand(48) + 48;
        r[kAlphaStep] = -SpellRand(8) - 4;
        r[kImage] = 30 + SpellRand(2);
        r[kTint] = 0;
    }

    // One walk covers both fog ranges, which works because both spawners fill the same fields. A
    // puff is drawn first and moved afterwards.
    void Fog() {
        s_.ForEachLive(100, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[kTint] == 0) {
                SpellBlend(plat::kBlendAdd, r[kAlpha]);
                plat::SetDrawBright(255, 255, 255);
            } else {
                SpellBlend(plat::kBlendAlpha, r[kAlpha]);
                plat::SetDrawBright(64, 0, 0);
            }
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000.0, static_cast<double>(r[kScaleY]) / 1000.0,
                                    Hundredths(r[kRotation]), s_.Image(r[kImage]), 1);
            ++r[PARTICLE_AGE];
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            // Speed loses 6 percent a frame, for example 12000 to 11280, so the fog rises fast and
            // then slows.
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kRotation] += r[kRotationStep];
            r[kRotationStep] = ScaleDiv(r[kRotationStep], r[kRotationStepFactor], 100);
            r[kAlpha] += r[kAlphaStep];
            // Tested after the age has been counted up, so the 0 stays and frees the record.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // The last puff may have left the dark red tint set, which would colour the layers drawn
        // next.
        plat::SetDrawBright(255, 255, 255);
    }

    // Sets the blend mode for itself, so calls can be reordered without one inheriting the mode of
    // another.
    void Draw(int64_t alpha, int blend, int x, int y, double scale, int image) {
        SpellBlend(blend, alpha);
        DrawRotated(s_, x, y, scale, 0.0, image);
    }

    // Builds up over frames 10 to 29 and bursts from frame 30. In the first part one glow shrinks
    // from scale 10 to 0.5 while another grows from 0 to 1.9, and a ring closes in from 13.3 to
    // 0.76.
    void CentreLayers(int64_t f) {
        const double a = static_cast<double>(f - 10), b = static_cast<double>(f - 30);
        if (f >= 10 && f <= 29) {
            Draw(12 * (f - 10), plat::kBlendAdd, tcx_, tcy_, 10 - 0.5 * a, 40);
            Draw(12 * (f - 10), plat::kBlendAdd, tcx_, tcy_, 0.1 * a, 40);
            Draw(300 - 15 * (f - 10), plat::kBlendAdd, tcx_, tcy_, 13.3 - 0.66 * a, 41);
        }
        if (f >= 30 && f <= 59) {
            Draw(255 - 8 * (f - 30), plat::kBlendAdd, tcx_, tcy_, 2.5, 40);
            // Much shorter than the glow above: it starts at 300 and is used up by frame 36.
            Draw(300 - 50 * (f - 30), plat::kBlendAdd, tcx_, tcy_, 3 + 0.1 * b, 42);
        }
        // The value is not above zero until frame 21. It reaches 90 at frame 29, jumps to 300 with
        // the hit and is back to 0 at frame 60.
        if (f >= 10) Draw(f <= 29 ? 10 * (f - 20) : 300 - 10 * (f - 30), plat::kBlendAdd, tcx_, tcy_, 3.0, 1);
        if (f < 30) return;
        // Icon and cross-light both reach 0 at frame 50, the two rings below at frame 60.
        Draw(300 - 15 * (f - 30), plat::kBlendAdd, tcx_, tcy_ + 16, 1 + 0.01 * b, 0);
        Draw(600 - 30 * (f - 30), plat::kBlendAdd, tcx_ + 12, tcy_, 15, 2);
        Draw(300 - 10 * (f - 30), plat::kBlendAdd, tcx_, tcy_, 0.8, 3);
        Draw(300 - 10 * (f - 30), plat::kBlendAdd, tcx_, tcy_, 1.2, 3);
    }

    void Portrait(int64_t f) {
        const int frame = SaturateInt(f);
        // As the tween runs from 0 to 480, the portrait slides from 432 pixels above the target's
        // centre to 48 pixels below it, arriving at frame 30.
        const int y = tcy_ + CGameSystem::Tween(480, 30, TWEEN_EASE_OUT, 3.0, frame) - 432;
        const double scale = 1 + 0.01 * static_cast<double>(f);
        // From frame 31 a solid copy lies under the added-light one. Both run out at frame 55: 300
        // - 12 * 25 and 250 - 10 * 25 are 0.
        if (f >= 31) Draw(300 - 12 * (f - 30), plat::kBlendAlpha, tcx_, y, scale, 90);
        Draw(f < 30 ? 10 * f : 250 - 10 * (f - 30), plat::kBlendAdd, tcx_, y, scale, 90);
        if (f > 49) return;
        // The glows have a slide of their own in hundredths of a pixel, from 480 pixels above the
        // target's centre down to it. It takes 40 frames, so they trail behind the portrait.
        for (int i = 0; i < 2; ++i)
            glowlooks::SpawnPortraitGlow(
                s_, 8000, 10000, int64_t{tcx_} * 100,
                int64_t{tcy_} * 100 + CGameSystem::Tween(48000, 40, TWEEN_EASE_OUT, 3.0, frame) - 48000, 10, 0, 0);
    }

    // Works out the jewel's place from its stored centre, radius and angle, draws it and leaves
    // three trail glows there.
    void Jewels() {
        s_.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t px = r[kCentreX] + PolarX(r[kRadius], a), py = r[kCentreY] + PolarY(r[kRadius], a);
            SpellBlend(plat::kBlendAdd, r[kJewelAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 3330.0,
                                  Hundredths(r[kJewelRotation]), s_.Image(20), 1, r[kMirrored] != 0 ? 1 : 0, 1);
            // The halo has half the jewel's alpha and a fixed scale, so it does not change size
            // with the jewel.
            SpellBlend(plat::kBlendAdd, r[kJewelAlpha] / 2);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), 1.0, -0.43633225, s_.Image(21), 1, 0, 1);
            for (int k = 0; k < 3; ++k)
                glowlooks::SpawnSwingTrailGlow(s_, 8000, 10000, px, py, r[kAngle], 10);
            // Comes last, so that the picture, the halo and the trail use the same position.
            swingingmarks::AdvanceMark(r);
        });
    }

    // Starts 1350 pixels down, whatever the target's height, heading up within 2 degrees. Speed
    // rises with the frame: with 200 and 800 at frame 10 it is 2000 + 6000 plus a draw of up to
    // 32000, so 8000 to 40000.
    void SpawnStreak(int64_t f, int spread, int64_t speedStep, int64_t speedSpread) {
        SpawnTrail(s_, 1500, 2000,
                   {.x = (int64_t{tcx_} + SpellRandSigned(spread)) * 100,
                    .y = 135000,
                    .speed = SaturateInt(speedStep * f + SpellRand(speedSpread * f + 24000) + 6000),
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

    void Streaks(int64_t f) {
        // One streak a frame at first, in a band that widens from 112 to 256 pixels either side of
        // the target.
        if (f <= 13) SpawnStreak(f, SaturateInt(12 * f + 100), 200, 800);
        // Twelve a frame for six frames around the hit, 72 in all, across 800 pixels either side.
        if (f >= 28 && f <= 33)
            for (int i = 0; i < 12; ++i)
                SpawnStreak(f, 800, 400, 1200);
        // Runs on every frame, so streaks already on their way go on rising after the spawning has
        // ended.
        s_.ForEachLive(1500, 2000, SPELL_PARTICLE_INTS, [&](SpellInt* r) { RiseStreak(s_, r, 8000, 10, 12, false); });
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool strong_;
    int tcx_ = 0, tcy_ = 0;
};

} // namespace guard45

// The 30 and 70 match the frame limits written into JewelGuard, such as the flash at 30 and the
// dim of 70 frames, so they have to be changed together.
int AnimateJewelGuard(CSpell& spell, int frame, bool strong) {
    return RunAnimation<guard45::JewelGuard>(spell, frame, 30, 70, strong);
}

} // namespace character45
