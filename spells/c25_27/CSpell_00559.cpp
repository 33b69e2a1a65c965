// Spell 559, the counter: rings and lines close in on the target, a narrowing spear of light drives down into it from
// the upper right, and sparks, debris and sparkles burst from it. With both stacks, skills 3431 and 3432 raise the
// ratio and the ATK share at impact, after this action's damage is already computed.
#include "spells/c25_27/Spells27.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "spells/c25_27/Character27.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cmath>

namespace spell00559 {

using namespace character27;

constexpr int kHitFrame = 13, kEndFrame = 40;
// In radians, with y growing downward. This is the direction from the target to the spear's
// starting point and also the tilt of its picture.
constexpr double kSpearAngle = -1.30899675; // 75 degrees above the rightward direction
// 105 degrees, which is kSpearAngle turned by 180, so the spear flies straight through the target
// centre. Changing one angle alone makes it miss.
constexpr double kSpearHeading = 1.83259545;

// The draw calls name these slots by number. Some pictures are loaded under two numbers, so one
// effect's picture can be replaced without touching the other's.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},   {1, "Content/img1/Spell/Blur01_PH.png"},
    {2, "Content/img1/Spell/CLine01_PH.png"},   {3, "Content/img1/Spell/CLine02_PH.png"},
    {4, "Content/img1/Spell/SRing02_PH.png"},   {5, "Content/img1/Spell/Ball01_PH.png"},
    {6, "Content/img1/Spell/CLine02_PU.png"},   {7, "Content/img1/Spell/Blur01_PU.png"},
    {8, "Content/img1/Spell/Spark01_PH.png"},   {9, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/SRing01B_PH.png"}, {20, "Content/img1/Spell/CLine01_PH.png"},
    {21, "Content/img1/Spell/CLine01_PU.png"},  {22, "Content/img1/Spell/Blur01_PU.png"},
    {23, "Content/img1/Spell/Spark01_PH.png"},  {24, "Content/img1/Spell/Spark02_WH.png"},
};

// The spear, record 0: it has no age, field 0 is its x.
namespace spear {
// Positions are in 1/100 pixel and scales in 1/1000. The three keep fields are percentages applied
// each frame, and they shrink as well. Without an age the record cannot be walked by ForEachLive,
// so it is reached by its index.
constexpr int kX = 0, kY = 1, kSpeed = 2, kScaleX = 3, kScaleY = 4, kSpeedKeep = 5, kScaleXKeep = 6, kScaleYKeep = 7;
}
// Spear trails (5000..5099).
namespace afterglow {
// The scales are copied from the spear and share its unit of 1/1000.
constexpr int kScaleX = 4, kScaleY = 5, kAngle = 9, kAlpha = 10; // angle in 1/10 degree, alpha x 10
}
// Closing lines (10..99).
namespace line {
// Length and width are in 1/100 of the picture's scale. The divisor is a percentage above 100, so
// dividing by it shrinks the line.
constexpr int kDistance = 3, kLength = 4, kWidth = 5, kAngle = 6, kDivisor = 7;
}

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system), tx_(s.TargetCenterX()), ty_(s.TargetCenterY()) {}

    // The order of calls is also the order of the layers. Each spawner runs before the update of
    // its range, so new records are drawn in the frame that makes them.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 180);
        LoadOnFirst(s_, f, "Content/se1/Spell/00559.ogg", kImages);
        // Spear reads record 0 from frame 10 on without any check, so this must have run first.
        if (f == 1) StartSpear();
        if (f >= 10) Spear(f);
        Trails();
        UpdateSparks(5100, 5200, [&](const SpellInt* r, int x, int y, double scale, double turn) {
            (void)r;
            // The blend is set again for each spark, because the previous one left it at 255 and
            // the halo is to be drawn at 128.
            SpellBlend(plat::kBlendAdd, 128);
            DrawRotated(s_, x, y, scale / 2000, 0, 22);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, x, y, scale / 800, 0, 23);
            DrawRotated(s_, x, y, scale / 1000, turn, 24);
        });
        if (f <= 15) ClosingRings(f);
        if (f >= 16) Glow(f);
        // Five lines on each of nine frames make 45, which fits the 90 records even though none
        // has aged out by then.
        if (f <= 9)
            for (int i = 0; i < 5; ++i)
                SpawnLine();
        Lines();
        // Three calls ask for 480 sparks and 72 debris pieces in all, well within their ranges of
        // 900 and 1900 records.
        if (f >= 18 && f <= 20) SpawnBurst();
        BurstSparks();
        Debris();
        if (f >= 16 && f <= 20)
            for (int i = 0; i < 8; ++i)
                SpawnSparkle();
        UpdateSparks(3000, 3100, [&](const SpellInt* r, int x, int y, double scale, double turn) {
            (void)r;
            SpellBlend(plat::kBlendAdd, 128);
            DrawRotated(s_, x, y, scale / 2000, 0, 7);
            DrawRotated(s_, x, y, scale / 500, turn, 8);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, x, y, scale / 1000, turn, 8);
            DrawRotated(s_, x, y, scale / 1000, turn, 9);
        });
        // The flash runs from 50 on frame 16 down to 5 on frame 25; frame 26 would give 0.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        // The request falls from 48 to 6. Outside these frames the spell leaves it untouched.
        if (f >= 16 && f <= 23) sys_.shakeRequest = 6 * (24 - f);
        s_.HitStop(f, 18, 21, 50);
    }

private:
    void StartSpear() {
        using namespace spear;
        SpellInt* r = s_.Particle(0);
        // The distance is 640 pixels, which puts the start about 166 pixels right of the target
        // centre and 618 above it.
        r[kX] = tx_ * 100.0 + 64000 * std::cos(kSpearAngle);
        r[kY] = ty_ * 100.0 + 64000 * std::sin(kSpearAngle);
        r[kSpeed] = 20000;
        r[kScaleX] = 3600;
        r[kScaleY] = 10000;
        r[kSpeedKeep] = 90;
        r[kScaleXKeep] = 90;
        r[kScaleYKeep] = 100;
    }
    // Draws the spear, moves it, slows and narrows it, and until frame 20 sheds trails and sparks
    // at the new position.
    void Spear(int f) {
        using namespace spear;
        SpellInt* r = s_.Particle(0);
        SpellBlend(plat::kBlendAdd, 60 * int64_t{f} - 300);
        // Drawing the same picture twice under additive blending makes it brighter than a single
        // draw could.
        for (int i = 0; i < 2; ++i)
            DrawRotatedXY(s_, SpellPixels(r[kX]), SpellPixels(r[kY]), static_cast<double>(r[kScaleX]) / 1000,
                          static_cast<double>(r[kScaleY]) / 1000, kSpearAngle, 20);
        SpellBlend(plat::kBlendNone, 255);
        r[kX] += PolarX(r[kSpeed], kSpearHeading);
        r[kY] += PolarY(r[kSpeed], kSpearHeading);
        // The move above uses the old speed. The steps are 20000, 18000, 15660 and about 13154, in
        // sum 66814, so the spear passes the target, 64000 away, in the move of frame 13, the hit
        // frame. Changing speed or keep shifts that moment.
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedKeep], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXKeep], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYKeep], 100);
        // The factor itself drops, so the braking gets harder every frame. Starting at 90 on frame
        // 10 it reaches 0 on frame 40; a longer timeline would make it negative and turn the spear
        // round.
        r[kSpeedKeep] -= 3;
        r[kScaleXKeep] -= 3;
        r[kScaleYKeep] -= 2;
        // The spear goes on flying and shrinking after this frame but leaves nothing more behind.
        if (f > 20) return;
        for (int i = 0; i < 2; ++i) {
            // Two identical copies are spawned to add up in brightness. A null result means the
            // range is full, so trying again in this frame would be useless.
            SpellInt* t = s_.SpawnRecord(5000, 5100);
            if (!t) break;
            t[PARTICLE_X] = r[kX];
            t[PARTICLE_Y] = r[kY];
            t[afterglow::kScaleX] = r[kScaleX];
            t[afterglow::kScaleY] = r[kScaleY];
            // This is kSpearAngle in tenths of a degree and must follow it.
            t[afterglow::kAngle] = -750;
            t[afterglow::kAlpha] = 500;
        }
        // The count falls from 15 on frame 10 to 5 on frame 20. That is 110 over all frames for
        // 100 records, so later sparks depend on earlier ones having shrunk away, and are dropped
        // if no record is free.
        for (int i = 0; i < 25 - f; ++i) {
            SpellInt* p = s_.SpawnRecord(5100, 5200);
            if (!p) break;
            p[PARTICLE_X] = r[kX] + 2000 - SpellRand(4000);
            p[PARTICLE_Y] = r[kY] + 4000 - SpellRand(8000);
            p[glow::kSpeed] = 100 + SpellRand(1600);
            p[glow::kSpeedDivisor] = 110 + SpellRand(15);
            // The sparks leave at 65 to 85 degrees upward, a fan around the spear's own 75, so
            // they fly back along the path it came from.
            p[glow::kDirection] = -650 - SpellRand(200);
            p[glow::kRotation] = SpellRand(3599);
            p[glow::kScale] = 160 + SpellRand(480);
            p[glow::kRotationStep] = 10 + SpellRand(30);
            p[glow::kScaleDivisor] = 106 + SpellRand(10);
            // The step may have either sign, so the sparks curve to both sides.
            p[glow::kDirectionStep] = 24 - SpellRand(48);
        }
    }
    // Nothing is freed here. Spear makes two trails on each of 11 frames, 22 in all, which the 100
    // records hold. Their alpha starts at 50 and loses 5 per frame.
    void Trails() {
        using namespace afterglow;
        s_.ForEachLive(5000, 5100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 10);
            DrawRotatedXYAt(s_, r, static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                            Tenths(r[kAngle]), 21);
            ++r[PARTICLE_AGE];
            r[kAlpha] -= 50;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // Sparks and sparkles: drawn by `draw`, then moved, slowed, turned and shrunk; freed below scale 10.
    template <typename DrawRecord> void UpdateSparks(int first, int end, DrawRecord&& draw) {
        using namespace glow;
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            draw(r, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kScale]),
                 Tenths(r[kRotation]));
            ++r[PARTICLE_AGE];
            const double heading = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // Dividing shrinks by a share and the 3 takes off a fixed amount, which finishes small
            // sparks quickly. With divisor 110, scale 440 becomes 397.
            r[kScale] = int64_t{ScaleDiv(r[kScale], 100, r[kScaleDivisor])} - 3;
            // Age 0 hands the record back for reuse. The rotation written afterwards does no harm.
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // The soft glow brightens from 12 to 180 while the two rings fade from 460 to 180, so all meet
    // at the same strength on frame 15. The scales stay above 0 until then; the ring scale would
    // reach 0 on frame 19.
    void ClosingRings(int f) {
        BlendAdd(12 * f);
        DrawRotated(s_, tx_, ty_, 10 - 0.55 * f, 0, 1);
        BlendAdd(480 - 20 * f);
        DrawRotated(s_, tx_, ty_, 13.3 - 0.7 * f, 0, 10);
        DrawRotated(s_, tx_, ty_, 13.3 - 0.7 * f, 0, 0);
        BlendNone();
    }
    // Takes over one frame after the closing rings end. The wide glow fades to 0 by frame 36,
    // while the small one still has 60 on frame 40.
    void Glow(int f) {
        BlendAdd(540 - 15 * int64_t{f});
        DrawRotated(s_, tx_, ty_, 4 + 0.1 * (f - 16), 0, 7);
        BlendAdd(460 - 10 * int64_t{f});
        DrawRotated(s_, tx_, ty_, 0.5 + 0.01 * (f - 16), 0, 1);
        BlendNone();
    }
    void SpawnLine() {
        using namespace line;
        SpellInt* r = s_.SpawnRecord(10, 100);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100;
        r[kDistance] = (320 + SpellRand(2000)) * 100;
        // Width follows from distance and length from width, so this order is needed. A distance
        // of 80000 gives width 50, and with a random part of 400 a length of 300, drawn at scales
        // 0.5 and 3.
        r[kWidth] = r[kDistance] * 100 / 160000;
        r[kLength] = r[kWidth] * (200 + SpellRand(1200)) / 100;
        r[kAngle] = SpellRand(3599);
        r[kDivisor] = 120 + SpellRand(20);
    }
    // The point at a record's distance from its centre along its angle (1/10 degree).
    static void Along(const SpellInt* r, int distanceField, int angleField, int64_t* x, int64_t* y) {
        // The field indices are passed in because lines, sparks and debris have different layouts.
        // The record keeps its centre; only the distance changes over time, and the point is
        // worked out anew for each draw.
        const double a = Tenths(r[angleField]);
        *x = r[PARTICLE_X] + PolarX(r[distanceField], a);
        *y = r[PARTICLE_Y] + PolarY(r[distanceField], a);
    }
    void Lines() {
        using namespace line;
        SpellBlend(plat::kBlendAdd, 200);
        s_.ForEachLive(10, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t x = 0, y = 0;
            Along(r, kDistance, kAngle, &x, &y);
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kLength]) / 100,
                          static_cast<double>(r[kWidth]) / 100, Tenths(r[kAngle]), 2);
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Dividing all three by the same number keeps the line's proportions while it closes
            // in. With divisor 125, distance 80000, length 300 and width 50 become 64000, 240 and
            // 40.
            for (int field : {kDistance, kLength, kWidth})
                r[field] = ScaleDiv(r[field], 100, r[kDivisor]);
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // Sparks and debris come in clusters: each group draws a common radius, length and angle, and
    // its members vary a little around them. A full range ends only the current group's loop.
    void SpawnBurst() {
        for (int group = 0; group < 20; ++group) {
            const int d = 120 + SpellRand(40), e = 16 + SpellRand(4), g = SpellRand(3599);
            for (int i = 0; i < 8; ++i) {
                using namespace burst::spark;
                SpellInt* r = s_.SpawnRecord(2100, 3000);
                if (!r) break;
                r[PARTICLE_X] = int64_t{tx_} * 100;
                r[PARTICLE_Y] = int64_t{ty_} * 100;
                r[kRadius] = (d + SpellRand(20) - 10) * 100;
                // The smallest base is 16 and the most taken off is 12, so the length always
                // starts positive.
                r[kLength] = e + SpellRand(24) - 12;
                r[kWidth] = 5 + SpellRand(120);
                // The spread is 3 degrees to either side of the group's angle, which makes the
                // members look like one bundle.
                r[kAngle] = g + SpellRand(60) - 30;
                r[kSlowDivisor] = 110 + SpellRand(10);
                r[kAlpha] = 300 + SpellRand(300);
                r[kSpeed] = 1200 + SpellRand(1200);
                r[kLengthFactor] = 70 + SpellRand(12);
            }
        }
        for (int group = 0; group < 8; ++group) {
            const int d = 200 + SpellRand(50), e = 24 + SpellRand(6), g = SpellRand(3599);
            for (int i = 0; i < 3; ++i) {
                using namespace burst::debris;
                SpellInt* r = s_.SpawnRecord(100, 2000);
                if (!r) break;
                r[PARTICLE_X] = int64_t{tx_} * 100;
                r[PARTICLE_Y] = int64_t{ty_} * 100;
                r[kRadius] = (d + SpellRand(20) - 10) * 100;
                r[kLength] = e + SpellRand(44) - 22;
                r[kWidth] = 100 + SpellRand(1500);
                r[kAngle] = g + SpellRand(60) - 30;
                r[kWidthFactor] = 80 - SpellRand(20);
                r[kAlpha] = 300 + SpellRand(300);
                r[kSpeed] = 1200 + SpellRand(2400);
                // The factor may go slightly above 100, so some pieces grow longer while they thin
                // out.
                r[kLengthFactor] = 90 + SpellRand(12);
            }
        }
    }
    // Two passes, so that every dark underlay lies beneath every bright spark. Only the second
    // ages and moves the records; doing so in the first would pull the two layers apart.
    void BurstSparks() {
        using namespace burst::spark;
        s_.ForEachLive(2100, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t x = 0, y = 0;
            Along(r, kRadius, kAngle, &x, &y);
            SpellBlend(plat::kBlendAlpha, r[kAlpha] / 2);
            // Dividing by 92 instead of 100 makes the underlay about 9 % larger, so it shows as an
            // edge around the spark.
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kLength]) / 92,
                          static_cast<double>(r[kWidth]) / 92, Tenths(r[kAngle]), 3);
        });
        s_.ForEachLive(2100, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t x = 0, y = 0;
            Along(r, kRadius, kAngle, &x, &y);
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 4);
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kLength]) / 100,
                          static_cast<double>(r[kWidth]) / 100, Tenths(r[kAngle]), 6);
            if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            r[kRadius] += r[kSpeed];
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSlowDivisor]);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            // The width shrinks by the same divisor as the speed, so a spark that brakes harder
            // also thins faster.
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kSlowDivisor]);
            r[kAlpha] -= 60;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void Debris() {
        using namespace burst::debris;
        s_.ForEachLive(100, 2000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t x = 0, y = 0;
            Along(r, kRadius, kAngle, &x, &y);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), static_cast<double>(r[kLength]) / 100,
                          static_cast<double>(r[kWidth]) / 1000, Tenths(r[kAngle]), 3);
            if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            // Unlike the sparks, debris keeps its speed. It ends by thinning out or fading.
            r[kRadius] += r[kSpeed];
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            // With factor 80 a width of 1000 becomes 785. The fixed 15 brings thin pieces below 1,
            // where the next line frees them. Width is in 1/1000 here, not 1/100 as for the
            // sparks.
            r[kWidth] = int64_t{ScaleDiv(r[kWidth], r[kWidthFactor], 100)} - 15;
            if (r[kWidth] < 1) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 30;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void SpawnSparkle() {
        using namespace glow;
        SpellInt* r = s_.SpawnRecord(3000, 3100);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{tx_} + SpellRand(40) - 20) * 100;
        r[PARTICLE_Y] = (int64_t{ty_} + SpellRand(40) - 20) * 100;
        r[kSpeed] = 500 + SpellRand(4500);
        r[kSpeedDivisor] = 115 + SpellRand(15);
        r[kDirection] = SpellRand(3599);
        r[kRotation] = SpellRand(3599);
        // A sparkle that starts at the minimum of 10 falls below the limit in its first update and
        // is seen for one frame only.
        r[kScale] = 10 + SpellRand(1500);
        r[kRotationStep] = 20 + SpellRand(100);
        r[kScaleDivisor] = 112 + SpellRand(8);
        r[kDirectionStep] = 20 - SpellRand(40);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Whole pixels, read once at construction; they are multiplied by 100 wherever they go into a
    // record.
    int tx_, ty_;
};

class CSpell_00559 final : public CSpell {
public:
    CSpell_00559(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { Impact559(*this); }
};

} // namespace spell00559

std::unique_ptr<CSpell> MakeSpell_00559(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00559::CSpell_00559>(spellId, param, battle);
}
