// Spells 902 and 907: launchers sweep up above the screen and leave beams of five colours that strike down toward
// points round the target, each ending in a burst. 907 adds a portrait with its glow, a second pair of launchers from
// the right and two hit stops, and draws no beam heads.
#include "spells/c45_46/Character45.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character45 {

namespace beams45 {

// Launcher fields.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kDirectionStepFactor = 7;
// Beam fields (the motion fields are the launcher's).
constexpr int kScaleX = 7, kScaleXFactor = 8, kScaleY = 9, kScaleYFactor = 10, kAngle = 11, kAngleStep = 12,
              kAlpha = 13, kAlphaStep = 14, kImageBase = 15, kTargetX = 17, kTargetY = 18;

// What 907 changes in 902's timeline.
struct BeamVariant {
    // `end` is also the length handed to the screen dim. The frames of the shake, flash and
    // launcher spawns are literals in Run, so changing `hit` or `end` here does not move them.
    int hit, end;
    bool portrait, heads, secondPair;
};
// Indexed by the `strong` flag, so the order matters: entry 0 is 902, entry 1 is 907. The
// constructor and AnimateBeamRain both pick their row this way.
constexpr BeamVariant kVariants[2] = {{.hit = 12, .end = 48, .portrait = false, .heads = true, .secondPair = false},
                                      {.hit = 30, .end = 64, .portrait = true, .heads = false, .secondPair = true}};

// Runs one frame at a time on particle records kept in the spell: slots 0-99 hold launchers,
// 100-199 beams, 3000-4999 burst shards and 5000-9999 glows. Launchers leave beams, and beams in
// turn feed the glow and burst pools. Positions, speeds and angles are in hundredths, and an age
// of 0 marks a launcher or beam record as finished.
class BeamRain {
public:
    BeamRain(CSpell& s, bool strong) : s_(s), sys_(*s.system), strong_(strong), v_(kVariants[strong ? 1 : 0]) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, v_.end, 210);
        // Has to come before the drawing below, because the first launcher is spawned and drawn in
        // frame 1 too.
        if (f == 1) Load();
        if (v_.portrait) Portrait(f);
        if (!v_.secondPair ? (f == 1 || f == 4 || f == 8) : (f == 1 || f == 5)) SpawnLauncher(f, false);
        if (v_.secondPair && (f == 16 || f == 20)) SpawnLauncher(f, true);
        // Launchers run before Beams, so a beam left in this frame is already in its pool when
        // Beams walks it.
        Launchers(f);
        Beams();
        s_.UpdateBurstParticles(3000, 5000);
        s_.UpdateGlowParticles(5000, 10000, 33, 50);
        // White flash fading in steps of ten: strength 100 at frame 14, 50 at frame 19, 10 at
        // frame 23.
        if (f >= 14 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 14)));
        if (!strong_) {
            // Builds up from 0 to 21 over frames 10-17, jumps to 36 at frame 18, then loses one
            // per frame. It is written every frame, so outside these ranges the request goes back
            // to 0.
            sys_.shakeRequest = f >= 10 && f <= 17   ? SaturateInt(3 * (f - 10))
                                : f >= 18 && f <= 53 ? SaturateInt(54 - f)
                                                     : 0;
            s_.HitStop(frame, 14, 18, 50);
        } else {
            // Climbs from 6 to 25 over frames 10-29, jumps to 34 on the hit frame 30, then dies
            // away by one per frame.
            sys_.shakeRequest = f >= 10 && f <= 29 ? SaturateInt(f - 4) : f >= 30 && f <= 63 ? SaturateInt(64 - f) : 0;
            s_.HitStop(frame, 14, 17, 35);
            s_.HitStop(frame, 30, 36, 50);
        }
    }

private:
    // Each colour owns a bank of ten image slots, so a beam stores just its bank's base and adds
    // an offset: 0 is the beam, 1 its glow, 5 its head, 6 the burst. The banks end below slot 50,
    // leaving 90 free for the portrait. Slot 5 is loaded under the same flag that guards its
    // drawing in Beams.
    void Load() {
        s_.LoadSoundAt(0, strong_ ? "Content/se1/Spell/00907.ogg" : "Content/se1/Spell/00902.ogg");
        static constexpr const char* kColours[5] = {"PI", "RE", "YE", "CY", "BL"};
        static constexpr const char* kCores[5] = {"PI", "YE", "OR", "OL", "CY"};
        static constexpr const char* kShards[5] = {"PU", "OR", "OR", "OL", "PU"};
        for (int c = 0; c < 5; ++c) {
            const int b = 10 * c;
            auto load = [&](int k, const char* stem, const char* colour) {
                LoadImageInColour(s_, b + k, stem, colour);
            };
            load(0, "Bullet01C", kColours[c]);
            load(1, "Blur01", kColours[c]);
            load(2, "Spark01", kCores[c]);
            load(3, "Spark02", "WH");
            if (v_.heads) load(5, "Ball02", kColours[c]);
            load(6, "CLine02", kColours[c]);
            load(7, "CLine02", kShards[c]);
            load(8, "Blur01", kColours[c]);
        }
        if (v_.portrait) s_.LoadImageAt(90, "Content/img1/Spell/Mandara_45Morvain_01_SP1.png");
    }

    void Portrait(int64_t f) {
        const int frame = SaturateInt(f);
        const int y = s_.TargetY() + CGameSystem::Tween(320, 40, TWEEN_EASE_OUT, 3.0, frame) - 480;
        const double t = static_cast<double>(f);
        // An extra copy at about four times the size, added over the scene from frame 31 and
        // losing 12 alpha per frame from 238.
        if (f >= 31) {
            SpellBlend(plat::kBlendAdd, 250 - 12 * (f - 30));
            sys_.DrawRotatedImage(960, y, 4.0 + 0.01 * t, 0.0, s_.Image(90), 1, 0, 1);
        }
        // Fades in to 224 at frame 14, peaks at 250 on frame 15 and reaches 0 at frame 40, which
        // is where the glow below stops being spawned as well.
        SpellBlend(plat::kBlendAlpha, f < 15 ? 16 * f : 250 - 10 * (f - 15));
        sys_.DrawRotatedImage(960, y, 1.0 + 0.01 * t, 0.0, s_.Image(90), 1, 0, 1);
        if (f > 39) return;
        // The glow's base sits 320 pixels above the portrait's centre so that, with the tween, it stays on the
        // portrait while the portrait slides down.
        for (int i = 0; i < 2; ++i)
            glowlooks::SpawnPortraitGlow(
                s_, 5000, 10000, 96000,
                int64_t{y} * 100 - 32000 + CGameSystem::Tween(32000, 40, TWEEN_EASE_OUT, 3.0, frame), 1, 4, 10);
    }

    // Places a launcher 1000 pixels or more above the target's base line. Later launchers start
    // further in: from the left x is -20 at frame 1 and 60 at frame 5; from the right it is 1960
    // at frame 16 and 1880 at frame 20. If no record is available, the launcher is left out.
    void SpawnLauncher(int64_t f, bool fromRight) {
        SpellInt* r = s_.SpawnRecord(0, 100);
        if (!r) return;
        r[PARTICLE_X] = fromRight ? (1960 - 20 * (f - 16)) * 100 : (20 * f - 40) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetBaseY()} - 1000 - SpellRand(1000)) * 100;
        r[kSpeed] = SpellRand(8000) + 8000;
        r[kSpeedFactor] = 100;
        r[kDirection] = fromRight ? 18000 : 0;
        // The two sides turn with opposite signs, which mirrors their curves. The step grows by a
        // tenth per frame through its factor of 110, so the path bends ever more tightly, while
        // the speed factor of 100 keeps the pace constant.
        r[kDirectionStep] = fromRight ? 20 * (f - 16) + 200 : -200 - 20 * f;
        r[kDirectionStepFactor] = 110;
    }

    void Launchers(int64_t f) {
        for (int i = 0; i < 100; ++i) {
            SpellInt* r = s_.Particle(i);
            if (r[PARTICLE_AGE] < 1) continue;
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), 1.0, 1.0, 0.0, s_.Image(0),
                                    1);
            const int64_t age = r[PARTICLE_AGE];
            // Even ages 2 to 10 give five beams, one per colour bank. The side is judged by the
            // frame and not by the launcher: one that starts at age 1 on frame 5 makes its last
            // pass on frame 15, so from frame 16 the live ones come from the right.
            if (age % 2 == 0) SpawnBeam(r, i, age, v_.secondPair && f >= 16);
            ++r[PARTICLE_AGE];
            // Ending at 12, before that age can spawn, keeps the image base at 40 or less; age 12
            // would give 50, past the last colour bank.
            if (r[PARTICLE_AGE] >= 12) r[PARTICLE_AGE] = 0;
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kDirectionStep] = ScaleDiv(r[kDirectionStep], r[kDirectionStepFactor], 100);
        }
    }

    void SpawnBeam(const SpellInt* launcher, int i, int64_t age, bool leftward) {
        SpellInt* r = s_.SpawnRecord(100, 200);
        if (!r) return;
        // The aim point moves sideways with both the age and the launcher's slot, which fans the
        // beams out: slot 0 at age 2 reaches 100 pixels, slot 2 at age 10 reaches 1500.
        const int64_t reach = age * 5000 * (i + 1);
        r[PARTICLE_X] = launcher[PARTICLE_X];
        r[PARTICLE_Y] = launcher[PARTICLE_Y];
        r[kTargetX] = launcher[PARTICLE_X] + (leftward ? -reach : reach);
        r[kTargetY] = int64_t{s_.TargetY()} * 100 + SpellRandSigned(12000) - 4000;
        // With no speed and no turn the beam stays where it was left; it strikes by growing in
        // length, 1.4 times per frame from a scale of 0.5.
        r[kSpeed] = 0;
        r[kSpeedFactor] = 100;
        r[kDirection] = 0;
        r[kDirectionStep] = 0;
        r[kScaleX] = 500;
        r[kScaleXFactor] = 140;
        r[kScaleY] = 1000;
        r[kScaleYFactor] = 100;
        r[kAngle] = CGameSystem::AngleHundredths(r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), r[kTargetX].Get(),
                                                 r[kTargetY].Get());
        r[kAngleStep] = 0;
        // Starting far above 255 delays the visible fade: at 15 less per frame the value is still
        // 255 on the 24th pass, and the record is freed on the 41st, when it drops to -15.
        r[kAlpha] = 600;
        r[kAlphaStep] = -15;
        // Ages 2, 4, 6, 8 and 10 become bases 0, 10, 20, 30 and 40.
        r[kImageBase] = (age / 2 - 1) * 10;
    }

    void Beams() {
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const int64_t base = r[kImageBase], age = r[PARTICLE_AGE];
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(r[kScaleX]) / 1000.0,
                                    static_cast<double>(r[kScaleY]) / 1000.0, Hundredths(r[kAngle]), s_.Image(base), 1);
            if (v_.heads)
                for (int k = 0; k < 2; ++k)
                    sys_.DrawRotatedImageXY(x, y, 1.0, 1.0, Hundredths(r[kAngle] + 9000), s_.Image(base + 5), 1);
            const int glowImage = SaturateInt(base + 1);
            // Motes start near the beam's origin and fly within two degrees of its angle. Their
            // top speed rises with age and length: at age 1 it is 1000 + 250 + 10000 = 11250,
            // about 112 pixels per frame.
            if (age < 30)
                for (int k = 0; k < 5; ++k)
                    SpawnGlow(s_, 5000, 10000,
                              {.x = r[PARTICLE_X] + SpellRandSigned(4000),
                               .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                               .speed = SpellRand(1000 * age + r[kScaleX] / 2 + 10000),
                               .speedDivisor = SpellRand(15) + 110,
                               .direction = SaturateInt(r[kAngle] + SpellRandSigned(200)),
                               .directionStep = 0,
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRand(400) + 100,
                               .scale = SpellRand(r[kScaleX] / 1500 + 6400) + 100,
                               .scaleDivisor = SpellRand(10) + 115,
                               .alpha = 255,
                               .alphaStep = 0,
                               .image = glowImage});
            // Seven frames of glow at the aim point, six per frame: three in any direction and
            // three within 15 degrees of -75.
            if (age >= 11 && age <= 17)
                for (int k = 0; k < 6; ++k)
                    SpawnGlow(s_, 5000, 10000,
                              {.x = r[kTargetX] + SpellRandSigned(4000),
                               .y = r[kTargetY] + SpellRandSigned(4000),
                               .speed = SpellRand(10000),
                               .speedDivisor = SpellRand(15) + 110,
                               .direction = k < 3 ? SpellRandSigned(36000) : SpellRandSigned(1500) - 7500,
                               .directionStep = 0,
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRand(400) + 100,
                               .scale = SpellRand(6400) + 100,
                               .scaleDivisor = SpellRand(10) + 115,
                               .alpha = 255,
                               .alphaStep = 0,
                               .image = glowImage});
            // Tested for equality so that a beam bursts once; this relies on the age rising by
            // exactly one per pass.
            if (age == 12) {
                const int bx = SaturateInt(r[kTargetX] + SpellRandSigned(4000));
                const int by = SaturateInt(r[kTargetY] + SpellRandSigned(4000));
                s_.SpawnBurst(3000, 5000, bx, by, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30, SaturateInt(base + 6));
            }
            ++r[PARTICLE_AGE];
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            // The length saturates once it no longer fits: the beam then already reaches far past the screen.
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kAngle] += r[kAngleStep];
            r[kAlpha] += r[kAlphaStep];
            // Must follow the increment above, otherwise the age would go back to 1 and the
            // finished beam would live on.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Selects the sound, shake and hit stops, while `v_` holds the table row; both come from the
    // same constructor argument and so agree.
    bool strong_;
    BeamVariant v_;
};

} // namespace beams45

// `strong` is used twice, here for the hit and end frames and again in BeamRain's constructor, so
// the timing and the drawing come from the same row.
int AnimateBeamRain(CSpell& spell, int frame, bool strong) {
    const beams45::BeamVariant& v = beams45::kVariants[strong ? 1 : 0];
    return RunAnimation<beams45::BeamRain>(spell, frame, v.hit, v.end, strong);
}

} // namespace character45
