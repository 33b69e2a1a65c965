// Spell 850: a large mandala over the target, purple fog rising from below, lines converging on the target, rings
// closing in and bursting, four yin-yang emblems on a flat ellipse, sparks over the whole screen, a flash and shake.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42stance {

// Builds each frame from the target centre by drawing the mandala directly and leaving the fog,
// streaks, rings, sparks and emblems to the stanceemblem helpers, whose particles live in the
// spell's records. Run spawns each kind before it updates that kind, so new particles take part in
// the same frame. The class keeps no state of its own between frames.
constexpr int kHitFrame = 12, kEndFrame = 48;
constexpr int kStreakFirst = 1500, kStreakEnd = 1800;
// Character43Link.cpp has its own constant with the same three numbers, so a change here leaves
// the emblems there as they are.
constexpr stanceemblem::EmblemLook kLook = {.heightDivisor = 3, .sizeDivisor = 3330, .peakAge = 16};

// Run passes on or draws slots 80, 81 and 82 alone. The stanceemblem calls are given no other
// image number, so do not take a row for spare because its slot is not named below.
constexpr SpellFile kImages[] = {
    {10, "Content/img1/Spell/Blur01_PU.png"},  {11, "Content/img1/Spell/Spark01_BL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Yinyang01_PU.png"},
    {21, "Content/img1/Spell/Blur01_PU.png"},  {30, "Content/img1/Spell/Fog03_PU.png"},
    {31, "Content/img1/Spell/Fog03_PU.png"},   {32, "Content/img1/Spell/Fog03_PU.png"},
    {40, "Content/img1/Spell/Blur01_PU.png"},  {41, "Content/img1/Spell/SRing01_PU.png"},
    {42, "Content/img1/Spell/SRing02_PU.png"}, {80, "Content/img1/Spell/Mandara_42nalmi_04.png"},
    {81, "Content/img1/Spell/Blur01_PU.png"},  {82, "Content/img1/Spell/CLine01_PU.png"},
};

class Stance {
public:
    explicit Stance(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00850.ogg", kImages);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        const double scale = 0.66 + 0.005 * f;
        // Starts far above 255, is still 260 at frame 22 and reaches zero at frame 35, so the
        // mandala stays strong for long and then fades quickly.
        SpellBlend(plat::kBlendAdd, 700 - 20 * int64_t{f});
        sys_.DrawRotatedImage(cx, cy, scale, 0, s_.Image(80), 1, 0, 1);
        sys_.DrawRotatedImage(cx, cy, 2 * scale, 0, s_.Image(81), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        if (f >= 1 && f <= 29) {
            for (int i = 0; i < 10; ++i)
                stanceemblem::SpawnFogA(s_, cx);
            for (int i = 0; i < 8; ++i)
                stanceemblem::SpawnFogB(s_, cx);
        }
        // Six a frame for 23 frames make 138 streaks, which fit the 300 slots even if none is
        // freed.
        for (int i = 0; f >= 1 && f <= 23 && i < 6; ++i)
            stanceemblem::SpawnStreak(s_, kStreakFirst, kStreakEnd, int64_t{cx} * 100, int64_t{cy} * 100);
        stanceemblem::UpdateStreaks(s_, kStreakFirst, kStreakEnd, 82);
        stanceemblem::UpdateFog(s_);
        stanceemblem::DrawClosingRings(s_, f, cx, cy);
        stanceemblem::DrawRingBurst(s_, f, cx, cy);
        stanceemblem::SpawnScreenSparks(s_, f);
        s_.UpdateGlowParticles(stanceemblem::kGlowFirst, stanceemblem::kGlowEnd, 50, 50);
        // One call on each of four staggered frames, so the emblems differ in age.
        if (f == 1 || f == 4 || f == 8 || f == 12)
            stanceemblem::SpawnEmblem(s_, int64_t{cx} * 100, int64_t{cy} * 100, stanceemblem::Orbit::Four);
        stanceemblem::UpdateEmblems(s_, kLook);
        // Brightest at the start, 108 at frame 4, and down to 52 at frame 11, after which it
        // stops.
        if (f >= 4 && f <= 11) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 140 - 8 * f);
        // Falls from 21 at frame 4 to 6 at frame 19. It is written every frame, so the zero clears
        // the request once the window is over.
        sys_.shakeRequest = f >= 4 && f <= 19 ? 25 - f : 0;
        s_.HitStop(f, 4, 8, 35);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character42stance

int AnimateStance(CSpell& s, int frame) {
    return RunAnimation<character42stance::Stance>(s, frame, character42stance::kHitFrame,
                                                   character42stance::kEndFrame);
}

} // namespace character42
