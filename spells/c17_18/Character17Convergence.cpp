// Spell 345: lines close in on the target's centre under a large glow and a shrinking ring, then four emblems drop
// in size and brighten on and around the target, each opening a ring and a burst, under a steady shake.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/CGameSystem.h"

namespace character17 {

namespace character17convergence {

// Each frame AnimateConvergence passes the frame number to Run, which draws the opening glow and
// ring directly from it and keeps everything longer-lived in the spell's records. The streaks are
// the hub: when a streak's age reaches 10 it feeds the burst and glow pools, so Run walks the
// streaks before it updates those two pools. The index ranges below do not overlap, so each walk
// meets only records with its own field layout.
constexpr int kStreakFirst = 0, kStreakEnd = 100;
constexpr int kLineFirst = 100, kLineEnd = 200;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Streak fields.
constexpr int kAngle = 3, kSize = 4, kShrink = 5, kAlpha = 6, kRing = 7;

// Image slots.
constexpr int kEmblem = 10, kHalo = 11, kRingImage = 12, kLine = 20, kGlowBig = 21, kRingBig = 22, kSparks = 30;

// Lines close in by 120..140 percent a frame, their length by 120.
constexpr converginglines::LineSet kLines{.first = kLineFirst,
                                          .end = kLineEnd,
                                          .recordInts = SPELL_PARTICLE_INTS,
                                          .lengthRange = 1200,
                                          .shrinkBase = 120,
                                          .shrinkRange = 20,
                                          .lengthDivisor = 120,
                                          .image = kLine,
                                          .imageRange = 0};

// Slot 0 has no constant here because ScatterGlows names it itself: every glow it spawns uses
// image 0.
constexpr SpellFile kImages[] = {{0, "Blur01_RE.png"},   {1, "Spark01_YE.png"},  {2, "Spark02_WH.png"},
                                 {10, "Cat01_YE.png"},   {11, "Blur01_OR.png"},  {12, "SRing02Big_YE.png"},
                                 {20, "CLine01_OR.png"}, {21, "Blur01_OR.png"},  {22, "SRing01_OR.png"},
                                 {30, "CLine02_OR.png"}, {31, "CLine02_YE.png"}, {32, "Blur01_OR.png"}};
constexpr SpellFile kSounds[] = {{1, "bash004.mp3"}, {2, "bash004_1.mp3"}, {3, "wind004_3.mp3"}, {4, "impact005.mp3"}};
// Sound 1 plays on frames 15, 20, 25 and 30, each four frames after a streak spawn in Run (11, 16,
// 21, 26), so moving the spawns means moving these cues.
constexpr SoundCue kCues[] = {{1, 3}, {15, 1}, {20, 1}, {25, 1}, {30, 2}, {30, 4}, {30, 1}};
constexpr FileTable kFiles = Files(kImages, kSounds, kCues);

class Convergence {
public:
    explicit Convergence(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 58, 210);
        LoadAndPlay(s_, kFiles, f);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f <= 19) {
            BlendAdd(12 * f);
            // The two glows cross in size: scales 9.5 and 0.1 on frame 1 become 0.5 and 1.9 on
            // frame 19. One frame later the first would be down to 0, which is where this block
            // stops.
            sys_.DrawRotatedImage(cx, cy, 10 - 0.5 * f, 0, s_.Image(kGlowBig), 1, 0, 1);
            sys_.DrawRotatedImage(cx, cy, 0.1 * f, 0, s_.Image(kGlowBig), 1, 0, 1);
            BlendAdd(300 - 10 * f);
            sys_.DrawRotatedImage(cx, cy, 13.3 - 0.66 * f, 0, s_.Image(kRingBig), 1, 0, 1);
            BlendNone();
        }
        if (f <= 23) converginglines::Spawn(s_, kLines, cx, cy, 6);
        converginglines::Update(s_, kLines);
        if (f == 11 || f == 16 || f == 21 || f == 26) SpawnStreak(cx, cy);
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Streak(r); });
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 100);
        // Assigned on every frame, so the request falls back to 0 from frame 40 on.
        sys_.shakeRequest = f >= 16 && f <= 39 ? 16 : 0;
        s_.HitStop(f, 17, 21, 35);
        // Streak leaves additive blending set, so the mode is reset here for whatever is drawn
        // next.
        BlendNone();
    }

private:
    // Places a streak up to 280 pixels from the centre on either axis, tilted up to 16 degrees
    // from upright. With the pool full it does nothing.
    void SpawnStreak(int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{cx} + SpellRandSigned(280)) * 100;
        r[PARTICLE_Y] = (int64_t{cy} + SpellRandSigned(280)) * 100;
        r[kAngle] = SpellRandSigned(1600) - 9000;
        r[kSize] = 4000;
        r[kShrink] = 80;
        r[kAlpha] = 0;
        // The ring's size waits unchanged until age 10, then grows by 5 percent a frame, so it is
        // first drawn at about 1.4.
        r[kRing] = 1333;
    }

    void Streak(SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double angle = Hundredths(r[kAngle]);
        const double size = static_cast<double>(r[kSize]);
        BlendAdd(r[kAlpha]);
        sys_.DrawRotatedImage(x, y, size / 330, angle, s_.Image(kHalo), 1, 0, 1);
        sys_.DrawRotatedImage(x, y, size / 1000, angle, s_.Image(kEmblem), 1, 0, 1);
        BlendAdd(r[kAlpha] / 2);
        if (r[PARTICLE_AGE] >= 10)
            sys_.DrawRotatedImage(x, y, static_cast<double>(r[kRing]) / 1000, angle, s_.Image(kRingImage), 1, 0, 1);
        ++r[PARTICLE_AGE];
        // Below age 10 the streak shrinks to 80 percent a frame (4000, 3200, 2560) and gains 30
        // alpha; from then on its size holds, the ring widens and the alpha falls by 20.
        if (r[PARTICLE_AGE] < 10) {
            r[kSize] = ScaleDiv(r[kSize], r[kShrink], 100);
            r[kAlpha] += 30;
        } else {
            r[kRing] = ScaleDiv(r[kRing], 105, 100);
            r[kAlpha] -= 20;
        }
        // The age rises by one per pass, so this equality lets the burst and glows start once per
        // streak.
        if (r[PARTICLE_AGE] != 10) return;
        const int64_t px = r[PARTICLE_X], py = r[PARTICLE_Y];
        s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(px), SaturateInt(py), 120, 16, 1000, 15, 9, 6, 4, 300, -30,
                      500, -30, kSparks);
        ScatterGlows(s_, kGlowFirst, kGlowEnd, px, py, kScatterSlow);
        ScatterGlows(s_, kGlowFirst, kGlowEnd, px, py, kScatterFast);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character17convergence

// Frame 58 is also the length given to DrawScreenDim in Run; change both together.
int AnimateConvergence(CSpell& spell, int frame) {
    return RunAnimation<character17convergence::Convergence>(spell, frame, 20, 58);
}

} // namespace character17
