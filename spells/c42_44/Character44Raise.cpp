// Spell 891: the stack raise. Flattened glows and the character's mandalas over the target, orbs and a magic circle
// rising above it, streaks rising around it on an ellipse, beams rising from the bottom of the screen.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "spells/effects/rising/RisingCircle.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character44 {

namespace character44raise {

// Plays one timeline on and around the target, with fixed frame windows deciding when each layer
// appears and fades. The circle, beams and streaks come from the shared risingcircle and risingorb
// helpers; this code gives them their record ranges, positions and frames. New particles are
// spawned just before their range is updated, so they show on the same frame.
constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_OR.png"},
    {2, "Content/img1/Spell/Line01_RE.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Mandara_44Kelpa_01_YE.png"},
    {21, "Content/img1/Spell/Mandara_44Kelpa_02_YE.png"},
    {30, "Content/img1/Spell/CLine01_RE.png"},
    {31, "Content/img1/Spell/IconAtk01_WH.png"},
    {32, "Content/img1/Spell/MagicCircle03_RE.png"},
    {33, "Content/img1/Spell/Ball02_RE.png"},
};
// Ranges must stay apart: streaks end at 8000, exactly where the glows begin.
constexpr int kBeamFirst = 100, kBeamEnd = 200, kStreakFirst = 7800, kStreakEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

class Raise {
public:
    explicit Raise(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, 58, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00891.ogg", kImages);
        const int x = s_.TargetX(), y = s_.TargetY();
        const bool rising = f >= 8 && f <= 17;
        // Climbs from 0 on frame 8 to 225 on frame 17, then jumps to 600 and falls to 0 on frame
        // 48.
        SpellBlend(plat::kBlendAdd, rising ? 25 * f64 - 200 : 960 - 20 * f64);
        if (f >= 8)
            for (double scale : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(x, y, scale, scale / 3, 0, s_.Image(1), 1);
        SpellBlend(plat::kBlendAdd, rising ? 20 * f64 - 160 : 516 - 12 * f64);
        if (f >= 8) {
            sys_.DrawRotatedImage(x, y - 280, 4.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(x, y - 280, 2.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(x, y - 280, 0.8 + 0.01 * f, Degrees(4.0 * f), s_.Image(20), 1, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, f < 20 ? 15 * f64 : 500 - 10 * f64);
        // The two mandalas slide apart by 8 pixels each per frame, so on frame 20 they stand 160
        // pixels either side of the target.
        sys_.DrawRotatedImage(SaturateInt(x + 8 * f64), y - 440, 0.8, 0, s_.Image(21), 1, 0, 1);
        sys_.DrawRotatedImage(SaturateInt(x - 8 * f64), y - 120, 0.8, 0, s_.Image(21), 1, 0, 1);
        if (f >= 16) {
            risingcircle::DrawCircles(s_, f, x, y + 30);
            risingcircle::SpawnGlows(s_, kGlowFirst, kGlowEnd, f, x, y);
        }
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Six streaks on each of 24 frames make 144, which fit in the 200 records.
        for (int i = 0; f >= 16 && f <= 39 && i < 6; ++i)
            risingorb::SpawnRingStreak(s_, kStreakFirst, kStreakEnd, x, y - 40, f, 30);
        risingorb::UpdateRingStreaks(s_, kStreakFirst, kStreakEnd);
        if (f >= 1 && f <= 19) risingcircle::SpawnBeam(s_, kBeamFirst, kBeamEnd);
        risingcircle::UpdateBeams(s_, kBeamFirst, kBeamEnd, 1);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        // Falls from 48 on frame 16 to 6 on frame 23, and writes 0 on the other frames, so no
        // shake lingers.
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character44raise

int AnimateRaise(CSpell& s, int frame) {
    return RunAnimation<character44raise::Raise>(s, frame, 20, 58);
}

} // namespace character44
