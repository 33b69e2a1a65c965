// Spells 967, 968 and 969: a spinning magic circle and swelling rings over the screen point (960, 432) for 967 and
// 968 (968 adds the mandala, a full circle of strokes and drifting orbs), lines converging and glows bursting; 969
// plays the rings, lines and glows at the target.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character48 {

namespace circle48 {

// Runs one of three timelines chosen by spell id, in which the frame number decides what is
// spawned, drawn, flashed and shaken. Strokes, orbs and glows live on in the spell's records,
// while the magic circle and mandala are worked out afresh from the frame number. Frames must come
// one by one from 1, since loading and the 36 strokes of 968 hang on a single frame.
constexpr int kStrokeFirst = 0, kStrokeEnd = 200, kOrbFirst = 400, kOrbEnd = 600;
// GlowBurst is given no range, so these bounds must cover the records it fills, or its glows would
// not be updated.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int64_t kX = 960, kY = 432;

class Circle {
public:
    Circle(CSpell& s, int spellId) : s_(s), sys_(*s.system), id_(spellId) {}

    void Run(int frame) {
        const int64_t f = frame;
        // An id other than 967 or 968 plays as 969, and AnimateCircle picks its timing by the same
        // fallback.
        if (id_ == 967)
            Run967(f);
        else if (id_ == 968)
            Run968(f);
        else
            Run969(f);
    }

private:
    void Load(const char* sound, bool mandala) {
        LoadCircleImages(s_, mandala);
        s_.LoadSoundAt(0, sound);
    }

    void Run967(int64_t f) {
        s_.DrawScreenDim(SaturateInt(f), 60, 220);
        if (f == 1) Load("Content/se1/Spell/00967.ogg", false);
        MagicCircle(f);
        DrawRingPulse(s_, f, kX, kY);
        // Sixteen strokes, one a frame, with a step of 2250: 16 * 2250 = 36000. Run968 reaches the
        // same product with 36 * 1000, so change count and step together.
        if (f >= 16 && f <= 31) SpawnStroke(s_, kStrokeFirst, kStrokeEnd, kX * 100, kY * 100, -6000, 2250, 400);
        UpdateStrokes(
            s_, kStrokeFirst, kStrokeEnd, 20,
            {.glowFirst = kGlowFirst, .glowAgeFrom = 3, .glowAgeTo = 8, .draws = 1, .thinDivisor = 110, .fade = 10});
        ConvergingLines(s_, f, 19, kX, kY);
        if (f >= 16 && f <= 35) GlowBurst(s_, kX, kY, 36 - f);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(90 - 9 * (f - 16)));
        if (f >= 16 && f <= 35) sys_.shakeRequest = SaturateInt(2 * (36 - f));
        s_.HitStop(SaturateInt(f), 20, 24, 50);
    }

    void Run968(int64_t f) {
        s_.DrawScreenDim(SaturateInt(f), 76, 220);
        if (f == 1) Load("Content/se1/Spell/00968.ogg", true);
        // Both copies rise by 50 a frame to 450 on frame 39 and restart from 400 on frame 40. The
        // small one then reaches 0 on frame 65, the large one on frame 60.
        if (f >= 30) {
            SpellBlend(plat::kBlendAdd, f <= 39 ? 50 * (f - 30) : 400 - 16 * (f - 40));
            DrawRotated(s_, SaturateInt(kX), SaturateInt(kY), 0.5, angles::kHalfTurn, 33);
            SpellBlend(plat::kBlendAdd, f <= 39 ? 50 * (f - 30) : 400 - 20 * (f - 40));
            DrawRotated(s_, SaturateInt(kX), SaturateInt(kY), 1.88, 0, 33);
        }
        MagicCircle(f);
        DrawRingPulse(s_, f, kX, kY);
        // The calls are identical, as k is not passed on, so the fan's spread comes from
        // SpawnStroke itself.
        if (f == 30)
            for (int k = 0; k < 36; ++k)
                SpawnStroke(s_, kStrokeFirst, kStrokeEnd, kX * 100, kY * 100, -9000, 1000, 600);
        UpdateStrokes(
            s_, kStrokeFirst, kStrokeEnd, 20,
            {.glowFirst = kGlowFirst, .glowAgeFrom = 3, .glowAgeTo = 8, .draws = 2, .thinDivisor = 105, .fade = 15});
        ConvergingLines(s_, f, 23, kX, kY);
        if (f >= 24 && f <= 36) SpawnOrbs(s_, kOrbFirst, kOrbEnd, kX, kY, f, 2, 34);
        UpdateOrbs(s_, kOrbFirst, kOrbEnd, 34, 0);
        if (f >= 30 && f <= 50) GlowBurst(s_, kX, kY, 51 - f);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(90 - 9 * (f - 30)));
        if (f >= 30 && f <= 59) sys_.shakeRequest = SaturateInt(2 * (60 - f));
        s_.HitStop(SaturateInt(f), 34, 38, 50);
    }

    void Run969(int64_t f) {
        s_.DrawScreenDim(SaturateInt(f), 60, 220);
        if (f == 1) Load("Content/se1/Spell/00969.ogg", true);
        // Read again each frame, so the effects follow a target that moves.
        const int64_t cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        DrawRingPulse(s_, f, cx, cy);
        ConvergingLines(s_, f, 23, cx, cy);
        // Falls from 7 on frame 10 to 1; the added 1 keeps frames 33 to 35 from dropping to 0.
        if (f >= 10 && f <= 35) GlowBurst(s_, cx, cy, (36 - f) / 4 + 1);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 10 && f <= 24) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(120 - 8 * (f - 10)));
        // Halving in integers gives 10 on frame 10, 1 on frame 28 and 0 on frame 29.
        if (f >= 10 && f <= 29) sys_.shakeRequest = SaturateInt((30 - f) / 2);
        s_.HitStop(SaturateInt(f), 15, 18, 35);
    }

    // The circle spins in shrinking, then a flat copy opens under it from frame 30.
    void MagicCircle(int64_t f) {
        // Ten degrees a frame, a full turn every 36 frames; the flat copy shares this angle and so
        // stays aligned.
        const double turn = Degrees(static_cast<double>(f) * 10);
        BlendAdd(f <= 9 ? 50 * f : 480 - 12 * f);
        DrawRotated(s_, SaturateInt(kX), SaturateInt(kY),
                    3 - CGameSystem::TweenReal(2.5, 27, TWEEN_EASE_OUT, 3.0, SaturateInt(f)), turn, 30);
        // Also keeps the tween below from getting a negative time.
        if (f < 30) return;
        // Climbs to 450 on frame 39, drops to 300 on frame 40 and is 0 by frame 46.
        BlendAdd(f <= 39 ? 50 * (f - 30) : 300 - 50 * (f - 40));
        const double t = CGameSystem::TweenReal(2.5, 10, TWEEN_EASE_OUT, 3.0, SaturateInt(f - 30));
        DrawTransformed(s_, kX, kY, t, t / 3, turn, 30);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int id_;
};

} // namespace circle48

int AnimateCircle(CSpell& s, int frame, int spellId) {
    const int hit = spellId == 967 ? 14 : spellId == 968 ? 30 : 16;
    // These ends match the 76 and 60 passed to DrawScreenDim above, so change them together.
    const int end = spellId == 968 ? 76 : 60;
    return RunAnimation<circle48::Circle>(s, frame, hit, end, spellId);
}

} // namespace character48
