// Character 7's spell 149, the tailwind: raises speed (and evasion with skill 2425); at the impact it may raise the
// four fighting stats and add to buff 309. A ball of light and a small circle rise over the target, two flat circles
// spin around it, columns of light shoot up around it, glows rise from below the screen, sparks scatter over the
// whole screen, and a short flash and shake end it.
//
// Records of 20 ints: 100-199 rising glows; 7800-7999 light columns; 8000-9999 sparks.
#include "spells/c06_07/Spells7.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c06_07/Character7.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"

namespace spell00149 {

using character7::R;
using character7::RS;

// Paints a 58-frame animation from the frame number and the target's position, and keeps whatever
// drifts from frame to frame in the spell's particle records. Run redraws the fixed shapes from
// formulas, then fills and advances three slot ranges. Those ranges must stay apart, because an
// updater walks its whole range and would read another kind's fields as its own. Frame 1 loads the
// images that later frames draw with, so it cannot be skipped. The spell class joins this to the
// rules: raises at construction, drawing through Animate, and a further effect at the impact.
constexpr int kGlowFirst = 100, kGlowEnd = 200;
constexpr int kColumnFirst = 7800, kColumnEnd = 8000;
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;

// A light column: a point of a flat ellipse around a centre that rises, slowing, while the column narrows and fades.
namespace column {
// These index a 20-int record that also holds PARTICLE_AGE, so a new field needs a free index
// below 20. Positions, radius and speed are in 1/100 pixel, angles in 1/100 degree and scales in
// 1/1000.
constexpr int kCentreX = 1;
constexpr int kCentreY = 2;
constexpr int kRadius = 3;
constexpr int kPlace = 4; // 1/100 degree on the ellipse
constexpr int kSpeed = 5;
constexpr int kSpeedKept = 6; // percent
constexpr int kDirection = 7;
constexpr int kAngle = 8;
constexpr int kScaleX = 9;
constexpr int kScaleY = 10;
constexpr int kAlpha = 11;
constexpr int kScaleXKept = 12;
constexpr int kScaleYKept = 13;
constexpr int kImage = 14;
} // namespace column

constexpr SpellFile kImages[] = {
    {1, "Blur01_CY"},   {2, "Line01_CY"},     {10, "Blur01_CY"},        {11, "Spark01_YE"}, {12, "Spark02_WH"},
    {30, "CLine01_CY"}, {31, "IconAgl01_WH"}, {32, "MagicCircle03_YE"}, {33, "Ball02_YE"},
};
constexpr SpellFile kSounds[] = {{0, "buff004.ogg"}};

class Animation {
public:
    // Dereferences spell.system at once, so a game system must be linked before this is built.
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 58, 210);
        if (f == 1) {
            LoadSpellFiles(s_, kImages, kSounds);
            s_.PlaySound(0);
        }
        const int tx = s_.TargetX(), ty = s_.TargetY();
        const int64_t g = int64_t{f};
        if (f >= 8) {
            // The computed strength climbs from 0 at frame 8 to 225 at frame 17, jumps to 600 at
            // frame 18 and is back at 0 on frame 48.
            SpellBlend(plat::kBlendAdd, f <= 17 ? 25 * (g - 8) : 600 - 20 * (g - 18));
            for (double s : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(tx, ty, s, s / 3, 0, s_.Image(1), 1);
            SpellBlend(plat::kBlendAdd, f <= 17 ? 20 * (g - 8) : 300 - 12 * (g - 18));
            for (double s : {4.0, 2.0})
                sys_.DrawRotatedImage(tx, ty - 280, s, 0, s_.Image(10), 1, 0, 1);
        }
        // The ball spawns its sparks before the spark range is updated below, so they show on the
        // frame they are born; sparks spawned further down wait for the next frame.
        if (f >= 16) RisingBall(f, tx, ty);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 20, 50);
        Columns(f, tx, ty);
        if (f >= 1 && f <= 19) SpawnRisingGlow();
        character7::UpdateHangingStreaks(s_, kGlowFirst, kGlowEnd, 1, 1);
        if (f >= 1 && f <= 32)
            for (int i = 0; i < 8; ++i) {
                // In 1/100 pixel and negative throughout: -275000 on frame 1, -120000 on frame 32.
                // Its size therefore shrinks from 2750 to 1200 pixels around the point 960, 540.
                const int64_t spread = 5000 * g - 280000;
                SpawnGlow(s_, kSparkFirst, kSparkEnd,
                          {.x = 96000 + RS(spread),
                           .y = 54000 + RS(spread),
                           .speed = R(1200) + 100,
                           .speedDivisor = R(10) + 110,
                           .direction = RS(35999),
                           .directionStep = RS(100),
                           .rotation = R(35999),
                           .rotationStep = R(400) + 100,
                           .scale = R(800) + 10,
                           .scaleDivisor = R(8) + 102,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = 10});
            }
        // The integer division thins the sparks out: three a frame up to frame 18, two up to 24,
        // one up to 30, and none on frames 31 to 35.
        if (f >= 16 && f <= 35)
            for (int i = (36 - f) / 6; i > 0; --i)
                SpawnRisingSparkAt(s_, kSparkFirst, kSparkEnd, int64_t{s_.TargetCenterX()} * 100 + RS(32000), 10, 2000,
                                   -100, kRisingSparkY, kRisingSparkRanges);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 50 - 5 * (f - 16));
        // Assigned on each frame, so the request also returns to 0 by itself: 48 on frame 16, 6 on
        // frame 23, then 0.
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
    }

private:
    // The ball and small circle rise 240 px over 30 frames (an ease-out); two flat circles spin below them.
    void RisingBall(int f, int tx, int ty) {
        const int64_t g = int64_t{f} - 16;
        const int h = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        const double turn = Degrees(12.0 * f);
        // Reaches 0 on frame 46, as the 30-frame rise ends. The ball is drawn twice because
        // additive passes add up to a brighter core.
        SpellBlend(plat::kBlendAdd, 600 - 20 * g);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(tx, ty + 30 - h, 1.33, 0, s_.Image(33), 1, 0, 1);
        sys_.DrawTransformedImage(tx, ty + 30 - h, 0.75, 0.25, turn, s_.Image(32));
        // The flat circles fade sooner than the ball, reaching 0 on frame 36, while s1 and s2 keep
        // widening them.
        SpellBlend(plat::kBlendAdd, 400 - 20 * g);
        const double s1 = 1.2 + 0.012 * static_cast<double>(g), s2 = 1.6 + 0.018 * static_cast<double>(g);
        sys_.DrawTransformedImage(tx, ty - 20, s1, s1 / 3, turn, s_.Image(32));
        sys_.DrawTransformedImage(tx, ty - 40, s2, s2 / 3, turn, s_.Image(32));
        if (f > 34) return;
        // The same curve as h but in 1/100 pixel, which keeps the sparks' origin about 60 pixels
        // above the ball's centre (ty - 30 against ty + 30).
        const int lift = CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        for (int i = 0; i < 8; ++i)
            glowlooks::SpawnOrbSpark(s_, kSparkFirst, kSparkEnd, int64_t{tx} * 100, int64_t{ty} * 100 - 3000 - lift,
                                     10);
    }

    void Columns(int f, int tx, int ty) {
        using namespace column;
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i) {
                int index = -1;
                SpellInt* r = s_.SpawnRecord(kColumnFirst, kColumnEnd, SPELL_PARTICLE_INTS, &index);
                // Nothing in this loop frees a slot, so once one request fails the rest of the
                // batch would fail too.
                if (!r) break;
                r[kCentreX] = int64_t{tx} * 100;
                r[kCentreY] = (int64_t{ty} - 40) * 100;
                r[kRadius] = R(1200) + 12000;
                // Two opposite points sweep round at 12 degrees a frame, the rate at which the
                // flat circles turn, with up to 20 degrees of scatter. On frame 26 even slots
                // start near 120 degrees and odd slots near 300.
                r[kPlace] = 1200 * (int64_t{f} - 16) + 2000 - R(4000) + (index % 2 == 1 ? 18000 : 0);
                // With roughly 75 to 80 percent of the speed kept per frame, the steps add up to a
                // limited climb: 60 pixels at 80 percent approaches 300 in total.
                r[kSpeed] = R(1200) + 4800;
                r[kSpeedKept] = 80 - R(5);
                r[kDirection] = -9000;
                r[kAngle] = 9000;
                r[kScaleX] = R(1200) + 600;
                r[kScaleY] = R(800) + 200;
                // Later columns start fainter and so live shorter. One born on frame 16 starts at
                // 960; one born on frame 39 starts at 40 and, losing 16 a frame, is drawn three
                // times.
                r[kAlpha] = 1600 - 40 * int64_t{f};
                r[kScaleXKept] = 90;
                r[kScaleYKept] = 95 - R(5);
                r[kImage] = 30;
            }
        s_.ForEachLive(kColumnFirst, kColumnEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double place = Hundredths(r[kPlace]);
            const int64_t px = r[kCentreX] + PolarX(r[kRadius], place);
            // Dividing by 3 flattens the orbit as much as the circles drawn at a third of their
            // width, so the columns appear to stand on the same ground plane.
            const int64_t py = r[kCentreY] + PolarY(r[kRadius], place) / 3;
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 3);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 1000,
                                    static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kAngle]), s_.Image(r[kImage]),
                                    1);
            ++r[PARTICLE_AGE];
            const double heading = Hundredths(r[kDirection]);
            r[kCentreX] += PolarX(r[kSpeed], heading);
            r[kCentreY] += PolarY(r[kSpeed], heading);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedKept], 100);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXKept], 100);
            // A percentage alone approaches zero ever more slowly; taking 3 more off makes the
            // scale reach it, and the test below then frees the record.
            r[kScaleY] = int64_t{ScaleDiv(r[kScaleY], r[kScaleYKept], 100)} - 3;
            r[kAlpha] -= 16;
            if (r[kScaleY] <= 0 || r[kAlpha] <= 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void SpawnRisingGlow() {
        using namespace character7::hanging;
        SpellInt* r = s_.SpawnRecord(kGlowFirst, kGlowEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + R(400) - 200) * 100;
        // Starts at 1188 pixels, below a 1080-pixel screen, so the glow slides into view instead
        // of popping up.
        r[PARTICLE_Y] = 118800;
        r[kSpeedY] = -2000;
        r[kScaleX] = R(360) + 120;
        r[kScaleY] = R(240) + 120;
        r[kAlpha] = R(200) + 100;
        r[kGrowth] = R(15) + 115;
        r[kAngle] = -9000;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00149 final : public CSpell {
public:
    CSpell_00149(int spellId, int param, CBattle* battle) {
        // Bind comes first so that the helper receives a spell already tied to its battle, id and
        // parameter.
        Bind(battle, spellId, param, CUTIN_SHORT);
        character7::AddTailwindRaises(*this);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 20, 58); }
    void OnCast() override {}
    void OnImpact() override { character7::StrengthenTailwind(*this); }
};

} // namespace spell00149

std::unique_ptr<CSpell> MakeSpell_00149(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00149::CSpell_00149>(spellId, param, battle);
}
