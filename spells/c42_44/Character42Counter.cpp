// Spell 859: the counter-attack: rings expanding on the target, a face with a red glow, the strike and its blade
// sweeping in from below, cracks bursting outwards, sparks over the whole screen, a white flash and a shake.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character42 {

namespace character42counter {

// Layers a counter-attack on the target's centre, frame by frame. Run reads that centre first,
// because Rings, Cracks, the strike and both passes of the face are placed by it. The face is
// drawn once beneath the strike and cracks and once above them, which sets the order of the calls.
// The spawners fill fixed record ranges, and the smoke, burst and glow updates near the end of Run
// work through them, so a range changed in one place must be changed in the other.
constexpr int kHitFrame = 20, kEndFrame = 48;
constexpr int kCrackFirst = 1000, kCrackEnd = 1200;
// The burst and glow ranges here are repeated as plain numbers in Run's update calls and must
// match them. Direction 30000 is 300 degrees, which points up and to the right.
constexpr StrikeBlock kStrike = {.first = 0,
                                 .end = 100,
                                 .spawnFrame = 16,
                                 .direction = 30000,
                                 .speed = 36000,
                                 .size = 4800,
                                 .imageBase = 20,
                                 .burstFirst = 4000,
                                 .burstEnd = 6000,
                                 .glowFirst = 6000,
                                 .glowEnd = 10000,
                                 .glowImage = 0,
                                 .smoke = true};

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_PU.png"},    {1, "Content/img1/Spell/Spark01_BL.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {10, "Content/img1/Spell/CLine01_BL.png"},
    {11, "Content/img1/Spell/Fog01C_PU.png"},   {20, "Content/img1/Spell/SRing01_PH.png"},
    {21, "Content/img1/Spell/Blur01_BL.png"},   {22, "Content/img1/Spell/Blur01_PH.png"},
    {23, "Content/img1/Spell/CLine01_PH.png"},  {24, "Content/img1/Spell/Fog01_BL.png"},
    {25, "Content/img1/Spell/Blur01_PH.png"},   {26, "Content/img1/Spell/SRing02Big_PH.png"},
    {40, "Content/img1/Spell/SRing01B_PU.png"}, {41, "Content/img1/Spell/SRing04_WH.png"},
    {80, "Content/img1/Spell/Face01_PU.png"},   {81, "Content/img1/Spell/Blur01_RE.png"},
};

class Counter {
public:
    explicit Counter(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) LoadImagesThenSound(s_, kImages, "Content/se1/Spell/00859.ogg");
        // Read again each frame, so whatever is drawn through Draw follows a target that moves.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        Rings(f);
        // Grows slowly from 0.98 at frame 20 to 1.12 at frame 48; the glow behind the face is four
        // times as large.
        const double face = 0.88 + 0.005 * f;
        if (f >= 20) {
            // 600 at frame 20 and 0 at frame 40, the same frame at which the second pass below
            // reaches 0.
            SpellBlend(plat::kBlendAdd, 1200 - 30 * int64_t{f});
            plat::SetDrawBright(255, 255, 255);
            Draw(face, 80);
            Draw(4 * face, 81);
        }
        // The strike is spawned once, from the target's centre at frame 16, converted to
        // hundredths of a pixel.
        if (f == kStrike.spawnFrame) SpawnStrike(s_, kStrike, int64_t{cx_} * 100, int64_t{cy_} * 100);
        UpdateStrikes(s_, kStrike);
        Cracks(f);
        const int64_t spread = 5000 * (int64_t{f} - 60) + 20000;
        // The frame test is part of the loop condition, so frames outside 1 to 24 spawn nothing;
        // inside them it is twelve sparks per frame.
        for (int i = 0; f >= 1 && f <= 24 && i < 12; ++i)
            glowlooks::SpawnCentreSpark(s_, 6000, 10000, spread, 0);
        // Second pass, now over the strike and cracks. It uses ordinary alpha at half the first
        // pass's strength and puts the glow down before the face, so that the face ends on top.
        if (f >= 20) {
            SpellBlend(plat::kBlendAlpha, 600 - 15 * int64_t{f});
            plat::SetDrawBright(255, 255, 255);
            Draw(4 * face, 81);
            Draw(face, 80);
            SpellBlend(plat::kBlendNone, 255);
        }
        s_.UpdateSmokeParticles(3000, 4000);
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        if (f >= 20 && f <= 31) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 220 - 8 * f);
        // Fades from 20 at the hit to 1 at frame 39. Outside these frames the request is left
        // alone.
        if (f >= 20 && f <= 39) sys_.shakeRequest = 40 - f;
        s_.HitStop(f, 22, 25, 50);
    }

private:
    void Draw(double scale, int image) { DrawRotated(s_, cx_, cy_, scale, 0, image); }

    void Rings(int f) {
        if (f < 10) return;
        const int64_t f64 = f;
        // Rises from 0 to 135 while the rings gather, then jumps to 300 at the hit frame and loses
        // 20 per frame.
        SpellBlend(plat::kBlendAdd, f <= 19 ? 15 * (f64 - 10) : 700 - 20 * f64);
        const int t = f - 10;
        // The time passed in counts from frame 10, so the 12-frame tween is complete at frame 22.
        const auto eased = [t](double v, double x) { return CGameSystem::TweenReal(v, 12, TWEEN_EASE_IN, x, t); };
        const double scales[] = {0.5 + 0.05 * t + eased(4, 2), 0.5 + 0.1 * t + eased(8, 4),
                                 0.5 + 0.1 * t + eased(12, 4)};
        for (double scale : scales)
            for (int image : {40, 40, 41, 41})
                Draw(scale, image);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Cracks(int f) {
        // Built anew each frame, so new rays start from the present centre. Four per frame over 19
        // frames is 76 in all, well within the 200 records.
        const RayBurst burst = {.first = kCrackFirst,
                                .end = kCrackEnd,
                                .x = int64_t{cx_} * 100,
                                .y = int64_t{cy_} * 100,
                                .lengthFactor = 116,
                                .imageBase = 10};
        for (int i = 0; f >= 1 && f <= 19 && i < 4; ++i)
            SpawnRay(s_, burst, f);
        UpdateRays(s_, kCrackFirst, kCrackEnd, false);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int cx_ = 0, cy_ = 0;
};

} // namespace character42counter

int AnimateCounter(CSpell& s, int frame) {
    return RunAnimation<character42counter::Counter>(s, frame, character42counter::kHitFrame,
                                                     character42counter::kEndFrame);
}

} // namespace character42
