// Spells 864 and 865, one animation in two colours: glowing ellipses at the target, two glows above it, a magic
// circle and orbs rising over the target, streaks spiralling up around it, beams and sparks rising from the bottom
// of the screen, a glow burst, a light flash and a short shake.
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character43.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/rising/RisingCircle.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character43 {

namespace character43blessing {

// Plays both spells through one Run, where the id picks just the sound and the image table and the
// timing is shared. The first frames hold beams and drifting motes, the ellipses and upper glows
// come in from frame 8, and from frame 16 Circle adds the rising orb, with streaks, flash and
// shake. Motes, rising sparks and the circle's glows share one record range and are moved by a
// single update.
constexpr int kHitFrame = 20, kEndFrame = 58;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kStreakFirst = 7800, kStreakEnd = 8000, kBeamFirst = 100, kBeamEnd = 200;

// 864 in green and olive, 865 in purple.
constexpr SpellFile k864Images[] = {
    {1, "Content/img1/Spell/Blur01_GR.png"},     {2, "Content/img1/Spell/Line01_GR.png"},
    {10, "Content/img1/Spell/Blur01_OL.png"},    {11, "Content/img1/Spell/Spark01_GR.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},   {30, "Content/img1/Spell/CLine01_OL.png"},
    {31, "Content/img1/Spell/IconAtk01_WH.png"}, {32, "Content/img1/Spell/MagicCircle03_OL.png"},
    {33, "Content/img1/Spell/Ball02_GR.png"},
};
// Both tables must fill the same slots, because the drawing code asks for a slot without looking
// at the id.
constexpr SpellFile k865Images[] = {
    {1, "Content/img1/Spell/Blur01_PU.png"},     {2, "Content/img1/Spell/Line01_PU.png"},
    {10, "Content/img1/Spell/Blur01_PU.png"},    {11, "Content/img1/Spell/Spark01_PI.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},   {30, "Content/img1/Spell/CLine01_PU.png"},
    {31, "Content/img1/Spell/IconAtk01_WH.png"}, {32, "Content/img1/Spell/MagicCircle03_PU.png"},
    {33, "Content/img1/Spell/Ball02_BL.png"},
};

class Blessing {
public:
    Blessing(CSpell& s, int id) : s_(s), sys_(*s.system), id_(id), tx_(s.TargetX()), ty_(s.TargetY()) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        // Any id other than 865 gets the sound and images of 864.
        if (id_ == 865)
            LoadOnFirst(s_, f, "Content/se1/Spell/00865.ogg", k865Images);
        else
            LoadOnFirst(s_, f, "Content/se1/Spell/00864.ogg", k864Images);
        const int64_t f64 = f;
        const bool rising = f >= 8 && f <= 17;
        // Rises from 0 at frame 8 to 225 at frame 17, jumps to 600 at frame 18 and falls to zero
        // at frame 48. Before frame 8 the value is large too, but nothing is drawn with it.
        SpellBlend(plat::kBlendAdd, rising ? (f64 - 8) * 25 : 960 - f64 * 20);
        if (f >= 8) {
            // images[0] is never loaded: this layer draws nothing.
            sys_.DrawTransformedImage(tx_, ty_ + 60, 0.8 + 0.01 * f, (0.8 + 0.01 * f) / 3,
                                      Degrees(CGameSystem::Tween(800, 48, TWEEN_EASE_OUT, 4.0, f - 8)), s_.Image(0));
            // Each glow is a third as high as it is wide, so the three look like light lying on
            // the ground.
            for (double k : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(tx_, ty_, k, k / 3, 0, s_.Image(1), 1);
        }
        // The same pattern for the upper glows, which peak at 300 in frame 18 and are gone sooner,
        // at frame 43.
        SpellBlend(plat::kBlendAdd, rising ? (f64 - 8) * 20 : 516 - f64 * 12);
        if (f >= 8)
            for (double scale : {4.0, 2.0})
                sys_.DrawRotatedImage(tx_, ty_ - 280, scale, 0, s_.Image(10), 1, 0, 1);
        // Circle counts its growth from frame 16, so it must not be called earlier.
        if (f >= 16) Circle(f);
        // Glows from Circle are handled in this frame; the motes and sparks spawned further down
        // wait for the next one.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        for (int i = 0; f >= 16 && f <= 39 && i < 6; ++i)
            risingorb::SpawnRingStreak(s_, kStreakFirst, kStreakEnd, tx_, ty_ - 40, f, 30);
        risingorb::UpdateRingStreaks(s_, kStreakFirst, kStreakEnd);
        if (f >= 1 && f <= 19) risingcircle::SpawnBeam(s_, kBeamFirst, kBeamEnd);
        risingcircle::UpdateBeams(s_, kBeamFirst, kBeamEnd, 1);
        if (f >= 1 && f <= 32) {
            // In hundredths of a pixel, from 2750 pixels at frame 1 down to 1200 at frame 32
            // around the point 960, 540. The motes may start outside the screen and gather towards
            // the middle.
            const int64_t spread = 280000 - f64 * 5000;
            for (int i = 0; i < 8; ++i) {
                const int64_t x = 96000 + SpellRandSigned(spread);
                const int64_t y = 54000 + SpellRandSigned(spread);
                glowlooks::SpawnFadingMote(s_, kGlowFirst, kGlowEnd, x, y, 10);
            }
        }
        // The whole-number division thins the sparks out: three a frame at 16 to 18, two at 19 to
        // 24, one at 25 to 30 and none from 31 on.
        for (int i = 0; f >= 16 && f <= 35 && i < (36 - f) / 6; ++i)
            SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(1920)} * 100, 10, 2000, -100, kRisingSparkY,
                               kRisingSparkRanges);
        // Falls from 50 at frame 16 to 5 at frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - f * 5);
        // From 48 at frame 16 down to 6 at frame 23, and zero in every other frame.
        sys_.shakeRequest = f >= 16 && f <= 23 ? (24 - f) * 6 : 0;
    }

private:
    // The magic circle and the orbs rising over the target from frame 16, with sparks about them until frame 34.
    void Circle(int f) {
        const int64_t f64 = f;
        // The lift is taken off the height, so the orb climbs from 30 pixels below the target
        // point to 210 above it by frame 46.
        const int h = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        const double turn = Degrees(static_cast<double>(f) * 12);
        // Also reaches zero at frame 46, so the orb fades out just as its climb ends.
        SpellBlend(plat::kBlendAdd, 920 - f64 * 20);
        // images[7] is never loaded: this layer draws nothing.
        sys_.DrawRotatedImage(tx_, ty_ + 60, 4 + 0.1 * (f - 16), 0, s_.Image(7), 1, 0, 1);
        // Drawn twice for a brighter orb, as the light adds up.
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(tx_, ty_ + 30 - h, 1.33, 0, s_.Image(33), 1, 0, 1);
        sys_.DrawTransformedImage(tx_, ty_ + 30 - h, 0.75, 0.25, turn, s_.Image(32));
        // The two lower circles fade earlier, at frame 36, while the one on the orb keeps going.
        SpellBlend(plat::kBlendAdd, 720 - f64 * 20);
        // Both grow slowly and are drawn a third as high as wide, sharing one turn of 12 degrees a
        // frame.
        const double near = 1.2 + (f - 16) * 0.012, far = 1.6 + (f - 16) * 0.018;
        sys_.DrawTransformedImage(tx_, ty_ - 20, near, near / 3, turn, s_.Image(32));
        sys_.DrawTransformedImage(tx_, ty_ - 40, far, far / 3, turn, s_.Image(32));
        risingcircle::SpawnGlows(s_, kGlowFirst, kGlowEnd, f, tx_, ty_);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int id_, tx_, ty_;
};

} // namespace character43blessing

int AnimateBlessing(CSpell& s, int frame, int id) {
    return RunAnimation<character43blessing::Blessing>(s, frame, character43blessing::kHitFrame,
                                                       character43blessing::kEndFrame, id);
}

} // namespace character43
