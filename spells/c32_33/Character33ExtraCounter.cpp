// 679: light gathers on the target while bubbles rise; a streak shoots down onto it from the upper right with
// afterimages and sparks, and the strike bursts out in lines, rays and sparks under a white flash and a shake.
#include "spells/c32_33/Character33Extra.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "spells/effects/strikes/LightStrike.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character33extra {

namespace counter679 {

// The streak's state in ints 0-7 of the work area.
constexpr int kX = 0, kY = 1, kSpeed = 2, kXScale = 3, kYScale = 4, kSpeedFactor = 5, kXFactor = 6, kYFactor = 7;
// Bubbles (records 9000-9099), direction in hundredths of a degree.
constexpr int kBubbleSpeed = 3, kBubbleFactor = 4, kBubbleDirection = 5, kBubbleTurn = 6, kBubbleSize = 7,
              kBubbleLife = 8, kBubblePops = 9, kBubblePopAlpha = 10;
// Afterimages (records 5000-5099): the streak's fields 2-7 copied into 3-8.
constexpr int kAfterAngle = 9, kAfterAlpha = 10;

// The slot numbers are what the draw calls pass, so renumbering here changes what is drawn there:
// 20 is the streak, 21 its afterimage, 22 to 24 its sparks, 30 to 32 the bubbles and their pops,
// 33 the glow behind the target.
constexpr SpellFile kImages[] = {
    {0, "SRing01_PH"},   {1, "Blur01_PH"},    {2, "CLine01_PU"},  {3, "CLine02_PU"}, {4, "SRing02_PH"},
    {5, "Ball01_PH"},    {6, "CLine02_PU"},   {7, "Blur01_PU"},   {8, "Spark01_PH"}, {9, "Spark02_WH"},
    {10, "SRing01B_PU"}, {20, "CLine01_PH"},  {21, "CLine01_PU"}, {22, "Blur01_PU"}, {23, "Spark01_PH"},
    {24, "Spark02_WH"},  {30, "Bubble01_DA"}, {31, "Blur01_PI"},  {32, "Ball01_PU"}, {33, "Blur01_PU"},
    {34, "Spark01_PI"},  {35, "Spark02_WH"},
};

// One object serves one call and keeps nothing between frames. Whatever must last until the next
// frame sits in the spell's work area: the streak in ints 0 to 7, bubbles, afterimages and sparks
// in their own record ranges.
class Counter {
public:
    // Dereferences the system pointer, so it must be non-null before a Counter is made;
    // AnimateCounter tests it.
    explicit Counter(CSpell& s) : s_(s), sys_(*s.system), a_(s.particles) {}

    // Works on a 64-bit frame number, so the products below cannot overflow for a large int frame.
    // Calls run from back to front, since later draws land on top of earlier ones.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 52, 220);
        const int64_t tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        // The streak's start state and the images are set on frame 1 alone; the streak then waits
        // in the work area until frame 10.
        if (f == 1) Start(tx, ty);
        SpellBlend(plat::kBlendAdd, lightstrike::Fade(f, 20, 12, 360, 6));
        DrawRotated(s_, SaturateInt(s_.TargetX()), SaturateInt(int64_t{s_.TargetY()} - 60), 3.0, 0, 33);
        Bubbles(f, tx, ty);
        // Runs before Afterimages and StreakSparks so that records spawned here are already there
        // when those two loops draw.
        if (f >= 10) Streak(f);
        Afterimages();
        StreakSparks();
        lightstrike::GatherLight(s_, f, tx, ty);
        lightstrike::StrikeLines(s_, f, tx, ty);
        // The flash falls by 5 a frame: 50 at frame 16, 5 at frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(50 - 5 * (f - 16)));
        // Written on each frame, so the zero outside the window also ends the shake. Inside it the
        // strength runs 48, 42 and so on down to 6 at frame 23.
        sys_.shakeRequest = f >= 16 && f <= 23 ? static_cast<int>(6 * (24 - f)) : 0;
    }

private:
    void Start(int64_t tx, int64_t ty) {
        s_.LoadSoundAt(0, "Content/se1/Spell/00679.ogg");
        LoadImageFiles(s_, kImages, kSpellImageStems);
        // Positions are in hundredths of a pixel and y grows downward, so 64000 at -75 degrees
        // starts the streak 640 pixels from the target's centre, about 166 to the right and 618
        // above.
        const double up = Degrees(-75);
        a_[kX] = tx * 100 + PolarX(64000, up);
        a_[kY] = ty * 100 + PolarY(64000, up);
        // 200 pixels per frame at first. With the falling factor the moves are 200, 180, about 157
        // and 132, so the 640 pixels are covered during frame 13.
        a_[kSpeed] = 20000;
        a_[kXScale] = 3600;
        a_[kYScale] = 10000;
        a_[kSpeedFactor] = 90;
        a_[kXFactor] = 90;
        // Starts at 100, so the length keeps its full value through the first step and shrinks
        // only from the second on, while the width shrinks at once.
        a_[kYFactor] = 100;
    }

    void Bubbles(int64_t f, int64_t tx, int64_t ty) {
        // Four bubbles on each of four frames, 16 at most, against a range of 100 records.
        if (f >= 14 && f <= 17)
            for (int i = 0; i < 4; ++i) {
                SpellInt* r = s_.SpawnRecord(9000, 9100);
                if (!r) break;
                r[PARTICLE_X] = (tx + 140 - SpellRand(280)) * 100;
                r[PARTICLE_Y] = (ty + SpellRand(80)) * 100;
                r[kBubbleSpeed] = (4 + int64_t{SpellRand(20)}) * 100;
                r[kBubbleFactor] = 94 - SpellRand(6);
                // Straight up, in hundredths of a degree; the turn below is added on each frame
                // and bends the path steadily to one side.
                r[kBubbleDirection] = -9000;
                r[kBubbleTurn] = 200 - SpellRand(400);
                r[kBubbleSize] = 60 + SpellRand(660);
                r[kBubbleLife] = 10 + SpellRand(20);
                // Decided once from the full size: bubbles of 540 or more pop at the end of their
                // life, smaller ones simply stop being drawn.
                r[kBubblePops] = r[kBubbleSize] >= 540 ? 1 : 0;
                r[kBubblePopAlpha] = 300;
            }
        s_.ForEachLive(9000, 9100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            // While alive, a bubble is drawn and moved, and its age counts toward its life. The
            // stored size stays unchanged here, because the pop starts from it.
            if (r[PARTICLE_AGE] < r[kBubbleLife]) {
                const double g = CGameSystem::Tween(r[kBubbleSize].Get(), r[kBubbleLife].Get(), TWEEN_EASE_OUT, 2,
                                                    r[PARTICLE_AGE].Get());
                SpellBlend(plat::kBlendAdd, 200);
                DrawRotated(s_, SaturateInt(x), SaturateInt(y), g / 1800, 0, 31);
                SpellBlend(plat::kBlendAdd, 255);
                DrawRotated(s_, SaturateInt(x), SaturateInt(y), g / 1000, 0, 30);
                ++r[PARTICLE_AGE];
                const double d = Hundredths(r[kBubbleDirection]);
                r[PARTICLE_X] += PolarX(r[kBubbleSpeed], d);
                r[PARTICLE_Y] += PolarY(r[kBubbleSpeed], d);
                r[kBubbleSpeed] = ScaleDiv(r[kBubbleSpeed], r[kBubbleFactor], 100);
                r[kBubbleDirection] += r[kBubbleTurn];
            } else if (r[kBubblePops] == 1) {
                // The pop stays where the bubble ended, grows by 6 percent a frame and loses 30
                // alpha a frame, so from 300 it is down to 0 after ten frames.
                SpellBlend(plat::kBlendAdd, r[kBubblePopAlpha]);
                DrawRotated(s_, SaturateInt(x), SaturateInt(y), static_cast<double>(r[kBubbleSize]) / 1440, 0, 32);
                ++r[PARTICLE_AGE];
                r[kBubbleSize] = ScaleDiv(r[kBubbleSize], 106, 100);
                r[kBubblePopAlpha] -= 30;
            }
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Streak(int64_t f) {
        // The image tilt and the heading are 180 degrees apart: the streak lies along the line to
        // the target and travels down it, away from where it started.
        const double tilt = Degrees(-75), heading = Degrees(105);
        // Already 300 at frame 10 and rising, so the streak does not fade out; it disappears
        // because its scales shrink.
        SpellBlend(plat::kBlendAdd, 60 * (f - 5));
        // Drawn twice at the same place to double the light it adds.
        for (int i = 0; i < 2; ++i)
            DrawRotatedXY(s_, SaturateInt(SpellPixels(a_[kX])), SaturateInt(SpellPixels(a_[kY])),
                          static_cast<double>(a_[kXScale]) / 1000, static_cast<double>(a_[kYScale]) / 1000, tilt, 20);
        a_[kX] += PolarX(a_[kSpeed], heading);
        a_[kY] += PolarY(a_[kSpeed], heading);
        a_[kSpeed] = ScaleDiv(a_[kSpeed], a_[kSpeedFactor], 100);
        a_[kXScale] = ScaleDiv(a_[kXScale], a_[kXFactor], 100);
        a_[kYScale] = ScaleDiv(a_[kYScale], a_[kYFactor], 100);
        // The factors fall too, so each step slows and narrows the streak more than the last:
        // speed 20000 becomes 18000 at 90 percent, then 15660 at 87.
        a_[kSpeedFactor] -= 3;
        a_[kXFactor] -= 3;
        a_[kYFactor] -= 2;
        // The return comes after the update, so the streak itself goes on moving and shrinking
        // past frame 20 and only the spawning stops.
        if (f > 20) return;
        for (int i = 0; i < 2; ++i) {
            SpellInt* r = s_.SpawnRecord(5000, 5100);
            if (!r) break;
            // Shifted by one because a record keeps its age in field 0. The streak's x and y
            // scale, ints 3 and 4, thus land in fields 4 and 5, where Afterimages reads them; a
            // change to the streak's layout must be made there too.
            for (int k = kX; k <= kYFactor; ++k)
                r[k + 1] = a_[k];
            r[kAfterAngle] = -750;
            r[kAfterAlpha] = 500;
        }
        // The glow layout, named in full: kSpeed here is the streak's own field 2.
        for (int64_t i = 0; i < 25 - f; ++i) {
            SpellInt* r = s_.SpawnRecord(5100, 5200);
            if (!r) break;
            r[PARTICLE_X] = a_[kX] + 2000 - SpellRand(4000);
            r[PARTICLE_Y] = a_[kY] + 4000 - SpellRand(8000);
            r[glow::kSpeed] = 100 + SpellRand(1600);
            r[glow::kSpeedDivisor] = 110 + SpellRand(15);
            // Around -75 degrees in tenths, so the sparks fly back up the path the streak came
            // down.
            r[glow::kDirection] = -650 - SpellRand(200);
            r[glow::kRotation] = SpellRand(3599);
            r[glow::kScale] = 160 + SpellRand(480);
            r[glow::kRotationStep] = 10 + SpellRand(30);
            r[glow::kScaleDivisor] = 106 + SpellRand(10);
            r[glow::kDirectionStep] = 24 - SpellRand(48);
        }
    }

    void Afterimages() {
        s_.ForEachLive(5000, 5100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Alpha is stored at ten times its drawn value: 500 draws as 50 and loses 5 a frame,
            // reaching 0 after ten frames. Nothing else changes, so an afterimage stays where the
            // streak left it.
            BlendAdd(r[kAfterAlpha] / 10);
            DrawRotatedXY(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                          static_cast<double>(r[4]) / 1000, static_cast<double>(r[5]) / 1000, Tenths(r[kAfterAngle]),
                          21);
            ++r[PARTICLE_AGE];
            r[kAfterAlpha] -= 50;
        });
    }

    void StreakSparks() {
        using namespace glow;
        s_.ForEachLive(5100, 5200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kScale]);
            SpellBlend(plat::kBlendAdd, 128);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 2000, 0, 22);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 800, 0, 23);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 1000, Tenths(r[kRotation]), 24);
            SpellBlend(plat::kBlendNone, 255);
            // Moves the spark only after its three layers are drawn, so they share one position
            // and size.
            driftingsparks::Move(r, 3, true);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    SpellParticleArea& a_;
};

} // namespace counter679

// The end and hit frames are set before the test for a system, so the result is worked out from
// them even when nothing can be drawn.
int AnimateCounter(CSpell& spell, int frame) {
    spell.endFrame = 52;
    spell.hitFrame = 8;
    if (spell.system) counter679::Counter(spell).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character33extra
