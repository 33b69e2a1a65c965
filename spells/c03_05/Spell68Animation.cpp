// Spell 68 of character 3: flattened glows at the target's feet, an eye above it, an orb rising with magic
// circles, shadowed orbs, lines fanning up around it, glows rising from below the screen, still sparks, rising
// streaks and a white flash.
//
// Records of the work area: 100-199 rising glows (20 ints), 200-499 still sparks (20), 5000-5999 rising streaks
// (20), 7500-7799 orbs (10 ints), 7800-7999 fanning lines (20), 8000-9999 glows (20).
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "spells/effects/rising/RisingCircle.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace spell68 {

namespace tl = targetlayers;

constexpr int kEnd = 58, kHit = 20;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kRiserFirst = 100, kRiserEnd = 200, kFanFirst = 7800, kFanEnd = 8000;

constexpr SpellFile kImages[] = {
    {1, "Blur01_PU"},     {2, "Blur01_PU"},         {10, "Blur01_BL"},  {11, "Spark01_PU"},
    {12, "Spark02_WH"},   {20, "Eye02_PU"},         {21, "Blur01_PU"},  {30, "CLine01_PU"},
    {31, "IconEva01_WH"}, {32, "MagicCircle03_PU"}, {33, "Ball02_PU"},  {40, "Blur01_BL"},
    {41, "Ball02_PU"},    {42, "Blur01_PU"},        {50, "CLine01_PU"}, {60, "Paralys01_PU"}};
// The first two sounds are lowered by two octaves and one.
constexpr SpellFile kSounds[] = {{11, "00025.ogg", -2400},
                                 {12, "debuff001.mp3", -1200},
                                 {13, "fire002.ogg", 0},
                                 {14, "bash002.mp3"},
                                 {16, "fire002.ogg"}};
constexpr SoundCue kCues[] = {{1, 2, {12, 16}}, {9, 3, {11, 13, 14}}};

constexpr tl::ShadowOrbs kOrbs{
    .first = 7500, .end = 7800, .recordInts = 10, .shadow = 40, .core = 41, .halo = 42, .glowFirst = 0, .glowImage = 0};
constexpr tl::Marks kStillSparks{.first = 200,
                                 .end = 500,
                                 .spreadBase = 120,
                                 .spreadPerFrame = 8,
                                 .yOffset = -120,
                                 .sizePerFrame = 0,
                                 .sizeRangeBase = 800,
                                 .sizeRangePerFrame = 20,
                                 .image = 60};

// Curves that rise over frames 8..17 and then fall.
int64_t Rise(int f, int64_t perFrame, int64_t base, int64_t fall) {
    return f >= 8 && f <= 17 ? perFrame * (f - 8) : base - fall * f;
}

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        OpenFrame(s_, f, kEnd, 220, kImages, kSounds, kCues);
        if (f >= 8) TargetLayers(f, tx, ty);
        risingcircle::SpawnGlows(s_, kGlowFirst, kGlowEnd, f, tx, ty);
        if (f >= 16 && f <= 27)
            for (int i = 0; i < 2; ++i) {
                const int64_t x = (tx + int64_t{SpellRandSigned(240)}) * 100;
                const int64_t y = (ty - int64_t{SpellRand(400)}) * 100;
                tl::SpawnShadowOrb(s_, kOrbs, x, y, 400, 100, 2000);
            }
        tl::UpdateShadowOrbs(s_, kOrbs);
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                risingorb::SpawnRingStreak(s_, kFanFirst, kFanEnd, tx, ty - 120, f, 30);
        risingorb::UpdateRingStreaks(s_, kFanFirst, kFanEnd);
        BlendNone();
        if (f >= 1 && f <= 19) risingcircle::SpawnBeam(s_, kRiserFirst, kRiserEnd);
        risingcircle::UpdateBeams(s_, kRiserFirst, kRiserEnd, 2);
        if (f >= 1 && f <= 23) tl::SpawnMarks(s_, f, s_.TargetCenterX(), s_.TargetCenterY(), kStillSparks, 6);
        tl::UpdateMarks(s_, kStillSparks);
        if (f >= 8) Eye(f, tx, ty);
        if (f >= 10 && f <= 23)
            for (int i = 0; i < 2; ++i)
                SpawnRisingStreak(s_, f, (s_.TargetCenterX() + int64_t{SpellRandSigned(16 * int64_t{f})}) * 100, 50);
        UpdateRisingStreaks(s_);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
    }

private:
    // Glows flattened at the target's feet; from frame 16 an orb rises with a small circle, over two wider ones.
    void TargetLayers(int f, int tx, int ty) {
        SpellBlend(plat::kBlendAdd, Rise(f, 25, 960, 20));
        sys_.DrawRotatedImageXY(tx, ty, 1.0, 1.0 / 3, 0, s_.Image(1), 1);
        sys_.DrawRotatedImageXY(tx, ty, 2.0, 2.0 / 3, 0, s_.Image(1), 1);
        SpellBlend(plat::kBlendAdd, Rise(f, 24, 516, 12));
        sys_.DrawRotatedImageXY(tx, ty, 8.0, 8.0 / 3, 0, s_.Image(1), 1);
        if (f >= 16) risingcircle::DrawCircles(s_, f, tx, ty - 30);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Eye(int f, int tx, int ty) {
        const int64_t c = f >= 8 && f <= 17 ? 20 * (int64_t{f} - 8) : 516 - 12 * int64_t{f};
        BlendAlpha(c);
        DrawRotated(s_, tx, ty - 240, 1 + 0.005 * f, 0, 20);
        BlendAdd(c);
        DrawRotated(s_, tx, ty - 240, 4.0, 0, 21);
        DrawRotated(s_, tx, ty - 240, 2.0, 0, 21);
        BlendNone();
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace spell68

int AnimateSpell68(CSpell& spell, int frame) {
    return RunAnimation<spell68::Animation>(spell, frame, spell68::kHit, spell68::kEnd);
}

} // namespace character3_5
