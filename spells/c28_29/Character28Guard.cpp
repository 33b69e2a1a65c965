// The guarding animations of 568 and 569 at the target: a glow and swelling rings, streaks flung outward, sparks
// gathering in, and an eye over the target at the end; 569 adds shock rings, a moon brightened onto the screen, a
// dark blot and a burst of sparks.
#include "spells/c28_29/Character28.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <span>

namespace character28 {

namespace character28guard {

// Both variants share one timeline: streaks and sparks build up around the target, and frame 24
// brings the eye, the flash and the shake. Run reads the target centre first, then draws either
// the plain glow and rings or StrongLayers, then streaks and sparks, and last the eye and flash on
// top. Streaks and sparks live in the spell's records from frame to frame; the other layers are
// worked out from the frame number alone. The strong variant differs by added layers, longer ramps
// and a hit stop.
constexpr int kStreakFirst = 7000, kStreakEnd = 8000;
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;
constexpr SpellFile kImages[] = {{0, "Content/img1/Spell/Blur01_PI.png"},   {1, "Content/img1/Spell/Spark01_RE.png"},
                                 {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Ring03_RE.png"},
                                 {20, "Content/img1/Spell/CLine01_PI.png"}, {21, "Content/img1/Spell/Eye01_RE.png"},
                                 {22, "Content/img1/Spell/Moon01_OR.png"},  {23, "Content/img1/Spell/SRing01B_RE.png"},
                                 {24, "Content/img1/Spell/SRing04_RE.png"}};
// Depends on the order of kImages: the first six entries fill slots 0, 1, 2, 10, 20 and 21, which
// the plain variant draws. Slots 22 to 24 are used in StrongLayers, so new shared images belong
// before them.
constexpr int kBaseImages = 6; // 568 loads the first six

class Animation {
public:
    Animation(CSpell& s, bool strong) : s_(s), sys_(*s.system), strong_(strong) {}

    void Run(int frame) {
        const int64_t f = frame;
        // The dim lasts until endFrame, so AnimateGuard has to set that field before calling Run.
        s_.DrawScreenDim(frame, s_.endFrame, 210);
        if (frame == 1) LoadImageFiles(s_, std::span(kImages).first(strong_ ? 9 : kBaseImages));
        // Read again each frame, before any helper uses them, so the effect stays on a target that
        // moves.
        tx_ = s_.TargetCenterX();
        ty_ = s_.TargetCenterY();
        if (strong_) {
            StrongLayers(frame, f);
        } else {
            // Strength climbs by 12 to 108 on frame 9, jumps to 300 on frame 10 and falls by 10 to
            // reach 0 on frame 40. The rings switch on the same frame from slow growth to the
            // eased swell.
            const int64_t a = f <= 9 ? 12 * f : 300 - 10 * (f - 10);
            Draw(plat::kBlendAdd, a, tx_, ty_, 1.0 + 0.1 * static_cast<double>(f), 0);
            const double ring = f <= 9 ? 0.1 + 0.01 * static_cast<double>(f)
                                       : 0.2 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 3.0, frame - 10);
            Draw(plat::kBlendAdd, a, tx_, ty_, ring, 10);
            Draw(plat::kBlendAdd, a, tx_, ty_, ring, 10);
        }
        Streaks(f);
        Sparks(frame, f);
        if (f >= 24) {
            // The small eye starts at 300 in both variants. The plain one reaches 0 on frame 34,
            // the strong one drops below 0 on frame 37.
            const int64_t small = strong_ ? 300 - 24 * (f - 24) : 300 - 30 * (f - 24);
            Draw(plat::kBlendAdd, small, tx_, ty_ - 24, 0.5, 21);
            Draw(plat::kBlendAdd, small, tx_, ty_ - 24, 0.5, 21);
            // The large eye darkens the scene in the strong variant and fades out on frame 49
            // while growing; in the plain one it is a faint additive image of fixed size.
            if (strong_)
                Draw(plat::kBlendMul, 300 - 12 * (f - 24), tx_, ty_ - 48, 2.5 + 0.01 * static_cast<double>(f - 24), 21);
            else
                Draw(plat::kBlendAdd, 128 - 5 * (f - 24), tx_, ty_ - 48, 2.5, 21);
            SpellBlend(plat::kBlendNone, 255);
        }
        // The flash and the shake share this last frame. Strong: flash 100 down to 10 and shake 10
        // down to 1 over ten frames; plain: 60 to 10 and 6 to 1 over six.
        const int flashEnd = strong_ ? 33 : 29;
        if (f >= 24 && f <= flashEnd)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (strong_ ? 100 : 60) - 10 * (frame - 24));
        sys_.shakeRequest = f >= 24 && f <= flashEnd ? flashEnd + 1 - frame : 0;
        if (strong_) s_.HitStop(frame, 24, 27, 35);
    }

private:
    void Draw(int blend, int64_t param, int x, int y, double scale, int image) {
        SpellBlend(blend, param);
        DrawRotated(s_, x, y, scale, 0, image);
    }

    void StrongLayers(int frame, int64_t f) {
        if (f >= 4) {
            const double scale = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, frame - 4);
            // Rises to 285 on frame 23, peaks at 300 on frame 24 and is gone by frame 34. Image 23
            // is drawn twice to make it brighter.
            const int64_t a = f <= 23 ? 15 * (f - 4) : 300 - 30 * (f - 24);
            for (int image : {23, 23, 24})
                Draw(plat::kBlendAdd, a, tx_, ty_, scale, image);
        }
        if (f >= 24) {
            // The dark tint turns the glow image into a blot. Draw brightness stays in force for
            // later draws, so it must be put back to full right after.
            plat::SetDrawBright(50, 50, 50);
            Draw(plat::kBlendMul, 450 - 15 * f, tx_, ty_, 5.0 + 0.05 * static_cast<double>(f), 0);
            plat::SetDrawBright(255, 255, 255);
        }
        const int64_t glow = f <= 9 ? 12 * f : 370 - 7 * f;
        Draw(plat::kBlendAdd, glow, tx_, ty_, 0.5 + 0.05 * static_cast<double>(f), 0);
        Draw(plat::kBlendAdd, glow, tx_, ty_, 1.5 + 0.1 * static_cast<double>(f), 0);
        // Used by both the moon and the rings: 108 on frame 9, 300 on frame 10, 196 on frame 23,
        // where the moon ends and the dark blot takes over on the next frame.
        const int64_t moon = f <= 9 ? 12 * f : 380 - 8 * f;
        if (f <= 23) {
            const double scale = 0.33 + 0.0066 * static_cast<double>(f);
            // The moon is drawn once inside the screen blend and once more as a plain additive
            // image. Begin and End must stay paired around the first draw.
            sys_.BeginScreenBlend();
            Draw(plat::kBlendAdd, moon, tx_, ty_, scale, 22);
            sys_.EndScreenBlend();
            Draw(plat::kBlendAdd, moon, tx_, ty_, scale, 22);
        }
        SpellBlend(plat::kBlendAdd, moon);
        if (f <= 9) {
            sys_.DrawRotatedImage(tx_, ty_, 0.4 + 0.01 * static_cast<double>(f), 0, s_.Image(10), 1, 0, 1);
        } else {
            // Four rings start five frames apart, each swelling over 20 frames from scale 0.5 by
            // its target, so the later ones overtake with larger sizes.
            constexpr struct {
                int from;
                double target;
            } kRings[] = {{10, 8.0}, {15, 8.0}, {20, 10.0}, {25, 12.0}};
            for (const auto& r : kRings)
                if (f >= r.from)
                    sys_.DrawRotatedImage(
                        tx_, ty_, 0.5 + CGameSystem::TweenReal(r.target, 20, TWEEN_EASE_IN, 3.0, frame - r.from), 0,
                        s_.Image(10), 1, 0, 1);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    void Streaks(int64_t f) {
        const int64_t last = strong_ ? 35 : 29;
        if (f >= 10 && f <= last)
            for (int k = 0; k < (strong_ ? 5 : 3); ++k)
                SpawnStreak(s_, kStreakFirst, kStreakEnd,
                            {.x = int64_t{tx_} * 100,
                             .y = int64_t{ty_} * 100,
                             .distance = 100 * (340 + 2 * f + SpellRand(40)),
                             .scaleX = 300 + SpellRand(3300),
                             .scaleY = 50 + SpellRand(350),
                             .angle = SpellRand(3599),
                             .growth = 118 + SpellRand(20),
                             .image = 20});
        UpdateStreaks(s_, kStreakFirst, kStreakEnd,
                      {.blend = plat::kBlendAdd,
                       .param = 200,
                       .perAge = 0,
                       .red = 255,
                       .green = 255,
                       .blue = 255,
                       .yDivisor = 2000,
                       .life = 20});
    }

    void Sparks(int frame, int64_t f) {
        const int64_t cx = int64_t{tx_} * 100, cy = int64_t{ty_} * 100;
        if (f >= 3 && f <= 31)
            for (int64_t k = 0; k < f / 3; ++k)
                SpawnSpark(s_, kSparkFirst, kSparkEnd,
                           {.x = cx + SpellRandSigned(3000 * f - 26000),
                            .y = cy + SpellRandSigned(3000 * f - 26000),
                            .speed = 100 + SpellRand(800),
                            .speedDivisor = 115 + SpellRand(15),
                            .direction = SpellRand(3599),
                            .rotation = SpellRand(3599),
                            .size = 100 + SpellRand(10 * f + 400),
                            .rotationStep = 20 + SpellRand(100),
                            .sizeDivisor = 112 + SpellRand(8),
                            .directionStep = 20 - SpellRand(40)});
        if (strong_ && frame == 24)
            for (int k = 0; k < 48; ++k) {
                // The position is picked first because the spark's direction depends on it: the
                // angle from the centre to that point, so the burst flies outward. The angle is in
                // tenths of a degree, the unit kPlainSparks expects.
                const int64_t x = cx + SpellRandSigned(100000);
                const int64_t y = cy + SpellRandSigned(100000);
                SpawnSpark(s_, kSparkFirst, kSparkEnd,
                           {.x = x,
                            .y = y,
                            .speed = 100 + SpellRand(5000),
                            .speedDivisor = 115 + SpellRand(15),
                            .direction = CGameSystem::AngleTenths(SaturateInt(cx), SaturateInt(cy), SaturateInt(x),
                                                                  SaturateInt(y)),
                            .rotation = SpellRand(3599),
                            .size = 100 + SpellRand(5000),
                            .rotationStep = 20 + SpellRand(100),
                            .sizeDivisor = 108 + SpellRand(8),
                            .directionStep = 20 - SpellRand(40)});
            }
        UpdateSparks(s_, kSparkFirst, kSparkEnd, kPlainSparks);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool strong_;
    int tx_ = 0, ty_ = 0;
};

} // namespace character28guard

int AnimateGuard(CSpell& s, int frame, bool strong) {
    // Both frames are set before the system check, so FrameResult has its timing even when there
    // is no system and nothing is drawn.
    s.hitFrame = 22;
    s.endFrame = strong ? 56 : 48;
    if (s.system) character28guard::Animation(s, strong).Run(frame);
    return s.FrameResult(frame);
}

} // namespace character28
