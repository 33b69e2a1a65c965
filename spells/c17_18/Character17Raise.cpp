// Spells 347, 358 and 359: raises under a glow on the ground (347 with a turning emblem above the target), a ball
// rising on a small circle, flame strokes rising from a flattened ring, ground circles and climbing streaks; 358
// and 359 add a swarm closing in on the middle of the screen and sparks shooting up from the bottom edge.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character17 {

namespace character17raise {

constexpr int kClimbFirst = 100, kClimbEnd = 200;
constexpr int kClimbAngle = 8; // the climbing streaks' angle field
// The flame range ends exactly where the glow range begins, so it can only grow downward.
constexpr int kFlameFirst = 7800, kFlameEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

using risingorb::SpawnOrbSpark, risingorb::SpawnRingStreak, risingorb::UpdateRingStreaks;

constexpr int kGroundGlow = 1, kGlow = 10, kEmblem = 20, kStroke = 30, kCircle = 32, kBall = 33;

constexpr SpellFile kImages347[] = {{1, "Blur01_OR.png"},         {10, "Blur01_RE.png"},    {11, "Spark01_RE.png"},
                                    {12, "Spark02_WH.png"},       {20, "Yinyang03_RE.png"}, {30, "CLine01_RE.png"},
                                    {32, "MagicCircle03_RE.png"}, {33, "Ball02_RE.png"}};
constexpr SpellFile kSounds347[] = {{0, "buff006.mp3"}, {1, "fire001.ogg"}};
constexpr SoundCue kCues347[] = {{1, 0}, {1, 1}};
constexpr SpellFile kImages358[] = {{1, "Blur01_CY.png"},   {10, "Blur01_CY.png"},  {11, "Spark01_YE.png"},
                                    {12, "Spark02_WH.png"}, {30, "CLine01_CY.png"}, {32, "MagicCircle03_YE.png"},
                                    {33, "Ball02_YE.png"}};
constexpr SpellFile kSounds358[] = {{0, "buff004.ogg"}};
constexpr SoundCue kCues358[] = {{1, 0}};

struct Numbers {
    bool emblem;
    int swarm;         // glows a frame gathering toward the middle of the screen on frames 1-32
    int risingDivisor; // (36 - f) / this sparks shoot up on frames 16-35; 0: none
    FileTable files;
};
// AnimateRaise picks a row by the numeric value of RaiseSpell, so the rows must stay in the order
// of that enum.
constexpr Numbers kRaises[] = {
    {.emblem = true, .swarm = 0, .risingDivisor = 0, .files = Files(kImages347, kSounds347, kCues347)},
    {.emblem = false, .swarm = 8, .risingDivisor = 6, .files = Files(kImages358, kSounds358, kCues358)},
    {.emblem = false, .swarm = 4, .risingDivisor = 12, .files = Files(kImages358, kSounds358, kCues358)},
};

// Plays one row of kRaises. The row is held by reference, so it must outlive the object; the rows
// in kRaises do, being constants with static storage.
class Raise {
public:
    Raise(CSpell& spell, const Numbers& n) : s_(spell), sys_(*spell.system), n_(n) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 58, 210);
        LoadAndPlay(s_, n_.files, f);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        if (f >= 8) {
            // Rises to 225 at frame 17, then jumps to 600 at frame 18 and loses 20 a frame. It
            // stays above 255 through frame 35 and reaches 0 at frame 48, which gives a long hold
            // before the fade.
            BlendAdd(f <= 17 ? 25LL * (f - 8) : 960 - 20LL * f);
            // Each copy is a third as high as it is wide, so the round glow looks as if it lies on
            // the ground.
            for (const double scale : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(tx, ty, scale, scale / 3, 0, s_.Image(kGroundGlow), 1);
            BlendAdd(f <= 17 ? 20LL * (f - 8) : 516 - 12LL * f);
            DrawRotated(s_, tx, ty - 280, 4, 0, kGlow);
            DrawRotated(s_, tx, ty - 280, 2, 0, kGlow);
            // The emblem is drawn under the blend set for the two glows above, so it brightens and
            // fades with them. Its tween counts from frame 8, the first frame it is drawn, so the
            // turn starts from the beginning.
            if (n_.emblem)
                DrawRotated(s_, tx, ty - 280, 0.8, Degrees(CGameSystem::Tween(800, 48, TWEEN_EASE_OUT, 4, f - 8)),
                            kEmblem);
        }
        if (f >= 16) {
            const double turn = Degrees(12.0 * f);
            const int k = f - 16;
            // The ball starts 30 pixels below the target point and the eased tween is subtracted
            // from that, because screen y grows downward. Once the full 240 is covered it stands
            // 210 above the point.
            const int yb = ty + 30 - CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3, k);
            BlendAdd(920 - 20LL * f);
            DrawRotated(s_, tx, yb, 1.33, 0, kBall);
            // The second additive copy makes the ball brighter than one pass could.
            DrawRotated(s_, tx, yb, 1.33, 0, kBall);
            sys_.DrawTransformedImage(tx, yb, 0.75, 0.25, turn, s_.Image(kCircle));
            // The ground circles reach 0 at frame 36, ten frames before the ball and its small
            // circle, which do so at frame 46.
            BlendAdd(720 - 20LL * f);
            const double inner = 1.2 + 0.012 * k, outer = 1.6 + 0.018 * k;
            sys_.DrawTransformedImage(tx, ty - 20, inner, inner / 3, turn, s_.Image(kCircle));
            sys_.DrawTransformedImage(tx, ty - 40, outer, outer / 3, turn, s_.Image(kCircle));
        }
        // The spark source uses the ball's tween in hundredths of a pixel (24000 for 240), with
        // the same length, power and start frame, so it climbs in step with the ball, 30 pixels
        // above it. Change both tweens together.
        if (f >= 16 && f <= 34)
            for (int i = 0; i < 8; ++i)
                SpawnOrbSpark(s_, kGlowFirst, kGlowEnd, int64_t{tx} * 100,
                              int64_t{ty} * 100 - CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3, f - 16), kGlow);
        // The swarm's glows are spawned further down into this same range, so their first update
        // comes on the next frame.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                SpawnRingStreak(s_, kFlameFirst, kFlameEnd, tx, int64_t{ty} - 40, f, kStroke);
        UpdateRingStreaks(s_, kFlameFirst, kFlameEnd);
        if (f <= 19) SpawnClimb(s_, kClimbFirst, kClimbEnd, SPELL_PARTICLE_INTS, s_.TargetCenterX(), kClimbAngle);
        UpdateClimbs(s_, kClimbFirst, kClimbEnd, SPELL_PARTICLE_INTS, kGroundGlow, kClimbAngle);
        if (f <= 32)
            for (int i = 0; i < n_.swarm; ++i)
                SwarmGlow(f);
        // The test for a positive divisor keeps a row with 0 from dividing by zero. Integer
        // division ends the sparks before the window closes: with 6, frame 16 gives 20 / 6 = 3 and
        // frame 30 gives 1, then none; with 12, one a frame through frame 24.
        if (n_.risingDivisor > 0 && f >= 16 && f <= 35)
            for (int i = 0; i < (36 - f) / n_.risingDivisor; ++i)
                RisingSpark(s_, (int64_t{s_.TargetCenterX()} * 100) + SpellRandSigned(32000), kGlow);
        // The flash falls from 50 at frame 16 to 5 at frame 25, while the shake below falls from
        // 48 to 6 by frame 23.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 50 - 5 * (f - 16));
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
        BlendNone();
    }

private:
    // A glow in a square around the middle of the screen that narrows by 50 pixels a side each frame.
    void SwarmGlow(int f) {
        // Half the side of the square in hundredths of a pixel: 275000 at frame 1, 120000 at frame
        // 32. It would reach 0 at frame 56, so the caller's limit of frame 32 keeps the random
        // bound positive. Each offset runs from -m to m - 1.
        const int64_t m = 280000 - int64_t{5000} * f;
        const int64_t ox = SpellRand(2 * m - 1) - m;
        const int64_t oy = SpellRand(2 * m - 1) - m;
        glowlooks::SpawnFadingMote(s_, kGlowFirst, kGlowEnd, 96000 + ox, 54000 + oy, kGlow);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Numbers& n_;
};

} // namespace character17raise

int AnimateRaise(CSpell& spell, int frame, RaiseSpell which) {
    const character17raise::Numbers& n = character17raise::kRaises[static_cast<int>(which)];
    return RunAnimation<character17raise::Raise>(spell, frame, 20, 58, n);
}

} // namespace character17
