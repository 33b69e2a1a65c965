// The rock thrown up and dropped onto the target while a column of light presses down on it (641 and 643): ground
// rings, smoke, glows rising from the screen's bottom edge, a white flash and a shake at the impact. The rock and the
// column are never freed: they stay in their records without showing until the action closes.
#include "spells/RisingSpark.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Parts.h"
#include "spells/effects/falling/FallingPress.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character32 {

namespace rockpress {

// Rock fields.
constexpr int kRotation = 6, kSize = 9, kAlpha = 11, kBurst = 12;
// Smoke fields.
constexpr int kRise = 3, kSmokeX = 4, kSmokeY = 5, kSmokeAlpha = 6, kSmokeGrowth = 7, kSmokeAngle = 8;
// Converging line fields (angles in tenths of a degree).
constexpr int kDistance = 3, kLineX = 4, kLineY = 5, kLineAngle = 6, kShrink = 7;
// Ball carrier fields.
constexpr int kCarrierDirection = 4, kCarrierFactor = 8;
// Ball fields: a ball of debris.
constexpr int kBallAngle = debrisball::kAngle, kBallSize = debrisball::kSize;

// Plays one frame of a rock that rises, slides over the target and crashes down, in a small and a
// large form chosen by spec_. Run spawns by frame number, then draws and ages each kind of record
// in its own range: rock from 1, column from 50, lines from 100, ground rings from 300, carriers
// from 500, balls from 600, smoke from 700. The kinds reuse the same field numbers, so the ranges
// must not overlap. The object is rebuilt each frame; what lasts is in the spell's records and
// images.
class RockPress {
public:
    RockPress(CSpell& s, const RockPressSpec& spec) : s_(s), sys_(*s.system), spec_(spec) {}

    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        // Kept for Rock, which mixes the frame number with the rock's own age; the two stay in
        // step only because the rock is spawned on frame 1.
        frame_ = f;
        if (f == 1) Load();
        s_.DrawScreenDim(f, s_.endFrame, 210);
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        // Both rings start at 300 on frame 30. The wide one is nearly gone by frame 36, at 30,
        // having grown from 8 to 17; the other fades to 0 at frame 50, grown from 5 to 7.4.
        if (spec_.large && f >= 30) Ring(f, 1650 - 45 * f, 8 + 1.5 * (f - 30));
        if (f >= 30) Ring(f, 750 - 15 * f, 5 + 0.12 * (f - 30));
        if (f == 1) SpawnRock();
        Rock();
        if (f == 11) SpawnColumn();
        s_.UpdateBurstParticles(4000, 6000);
        Columns();
        if (spec_.large) {
            // Twelve lines a frame overfill the range of 200 on frame 17 (16 frames make 192),
            // before the first ones reach age 20; from then on a line is spawned only where one
            // has been freed.
            if (f <= 31)
                for (int i = 0; i < 12; ++i)
                    SpawnLine();
            Lines();
        }
        if (f >= 30 && f <= 39) SpawnGroundRing(s_, 300, 500, int64_t{tx_} * 100, int64_t{ty_ - 80} * 100, 600);
        UpdateGroundRings(s_, 300, 500, 50);
        if (spec_.large) {
            if (f >= 12 && f <= 23) SpawnCarrier();
            Carriers();
        }
        // Takes in the glows that Rock and Columns spawned this frame. Those from BottomGlows come
        // later, so they first show on the next frame.
        s_.UpdateGlowParticles(6000, 10000, 30, 30);
        if (f <= 19) SpawnSmoke();
        Smoke();
        if (spec_.large) Balls();
        BottomGlows(f);
        // The flash starts at 100 for the large press and 80 for the small, and stops at 10 and
        // 30: the last frame is set so that the alpha never falls below zero.
        const int flashLast = spec_.large ? 41 : 37;
        if (f >= 32 && f <= flashLast) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (spec_.large ? 420 : 400) - 10 * f);
        // The shake creeps from 0 to 8 over frames 12 to 29, jumps to 56 at frame 30 and falls by
        // 2 a frame to 2 at frame 57; on other frames 0 is written, which clears the request.
        sys_.shakeRequest = f >= 12 && f <= 29 ? (f - 12) / 2 : f >= 30 && f <= 57 ? 2 * (58 - f) : 0;
        if (spec_.large) {
            s_.HitStop(f, 20, 23, 35);
            s_.HitStop(f, 33, 36, 50);
        } else {
            s_.HitStop(f, 33, 36, 35);
        }
    }

private:
    // Both forms fill the same slot numbers, mostly with different files, so the drawing code
    // needs no branch. Slots 40 and 60 to 62 are filled only for the large form, and Lines and
    // Balls, which draw them, are called only for it.
    void Load() {
        const bool p = spec_.large;
        s_.LoadSoundAt(0, p ? "Content/se1/Spell/00643.ogg" : "Content/se1/Spell/00641.ogg");
        s_.LoadImageAt(0, "Content/img1/Spell/Press01_OR.png");
        s_.LoadImageAt(1, p ? "Content/img1/Spell/Blur01_OR.png" : "Content/img1/Spell/Blur01_OL.png");
        s_.LoadImageAt(3, p ? "Content/img1/Spell/SRing02Big_PU.png" : "Content/img1/Spell/SRing02Big_GR.png");
        s_.LoadImageAt(10, "Content/img1/Spell/Blur01_OR.png");
        s_.LoadImageAt(11, "Content/img1/Spell/Spark01_YE.png");
        s_.LoadImageAt(12, "Content/img1/Spell/Spark02_WH.png");
        s_.LoadImageAt(20, p ? "Content/img1/Spell/CLine02_PU.png" : "Content/img1/Spell/CLine02_GR.png");
        s_.LoadImageAt(21, p ? "Content/img1/Spell/CLine02_PI.png" : "Content/img1/Spell/CLine02_GR.png");
        s_.LoadImageAt(22, p ? "Content/img1/Spell/Blur01_PU.png" : "Content/img1/Spell/Blur01_GR.png");
        s_.LoadImageAt(30, p ? "Content/img1/Spell/SRing01_PU.png" : "Content/img1/Spell/SRing01_GR.png");
        s_.LoadImageAt(31, p ? "Content/img1/Spell/SRing01B_PU.png" : "Content/img1/Spell/SRing01B_GR.png");
        // The large press's lines and balls take slots between the shared ones: all load in slot order.
        if (p) {
            s_.LoadImageAt(40, "Content/img1/Spell/CLine01_PU.png");
            s_.LoadImageAt(41, "Content/img1/Spell/Fog01C_PU.png");
        }
        s_.LoadImageAt(50, p ? "Content/img1/Spell/SRing03_PU.png" : "Content/img1/Spell/SRing03_GR.png");
        if (p) {
            s_.LoadImageAt(60, "Content/img1/Spell/Blur01_PU.png");
            s_.LoadImageAt(61, "Content/img1/Spell/Ball02_PI.png");
            s_.LoadImageAt(62, "Content/img1/Spell/Blur01_PU.png");
        }
        s_.LoadImageAt(70, "Content/img1/Spell/Rock04_BR.png");
        s_.LoadImageAt(80, "Content/img1/Spell/Blur01_OR.png");
    }

    void Ring(int f, int64_t alpha, double scaleX) {
        BlendAdd(alpha);
        DrawTransformed(s_, tx_, ty_, scaleX, scaleX / 3, Degrees(12.0 * f), 3);
    }

    void Glow(int first, const GlowSpawn& g) { SpawnGlow(s_, first, 10000, g); }

    void SpawnRock() {
        SpellInt* r = s_.SpawnRecord(1, 50);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_ + 180} * 100;
        r[PARTICLE_Y] = int64_t{ty_ - 480} * 100;
        r[kRotation] = 33000;
        r[kSize] = spec_.large ? 1600 : 1100;
        r[kAlpha] = 255;
        // Zero means the rock is in the air; from 1 on it counts the frames since the impact.
        r[kBurst] = 0;
    }

    void Rock() {
        const int f = frame_;
        s_.ForEachLive(1, 50, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[kBurst] == 0) {
                SpellBlend(plat::kBlendAdd, r[kAlpha]);
                sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                      static_cast<double>(r[kSize]) / 1000, Hundredths(r[kRotation]), s_.Image(70), 1,
                                      0, 1);
                const int age = static_cast<int>(r[PARTICLE_AGE]);
                if (age < 30) {
                    r[kRotation] = CGameSystem::Tween(36000, 30, TWEEN_EASE_OUT, 3, age);
                    r[PARTICLE_Y] -= CGameSystem::Tween(3000, 30, TWEEN_EASE_OUT, 3, age);
                    // The sideways steps shrink with the frame: 1682 on frame 1, 2 on frame 29.
                    // They add up to 17110, so the rock covers 171 of the 180 px it started to the
                    // right of the target.
                    r[PARTICLE_X] -= int64_t{2} * (30 - f) * (30 - f);
                }
                // The fall works against the rise until age 30. It adds 343 at frame 13, passes
                // the rise's full 3000 at frame 21 with 3375, and reaches 17576 at frame 32, so
                // the rock slows, turns and crashes down.
                if (age > 12) r[PARTICLE_Y] += int64_t{f - 6} * (f - 6) * (f - 6);
                // Age 32 goes with hitFrame 32. The rest of the call already sees kBurst at 1, so
                // the impact's glows and bursts start on this very frame.
                if (age == 32) r[kBurst] = 1;
            } else {
                // The impact halo draws from a slot that is never loaded, so it shows nothing.
                const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
                SpellBlend(plat::kBlendAdd, 160 - 10 * r[kBurst]);
                sys_.DrawRotatedImage(x, y, static_cast<double>(r[kSize]) / 100, 0, s_.Image(71), 1, 0, 1);
                SpellBlend(plat::kBlendAdd, 320 - 10 * r[kBurst]);
                sys_.DrawRotatedImage(x, y, static_cast<double>(r[kSize]) / 400, 0, s_.Image(71), 1, 0, 1);
                ++r[kBurst];
            }
            ++r[PARTICLE_AGE];
            const int64_t burst = r[kBurst];
            if (burst == 0) {
                const double fade = 1 - 0.04 * static_cast<double>(r[PARTICLE_AGE]);
                for (int i = 0; i < 6; ++i) {
                    const int64_t gx = r[PARTICLE_X] + SpellRandSigned(4800);
                    const int64_t gy = r[PARTICLE_Y] + SpellRandSigned(4800);
                    const int speed = 100 + SpellRand(2400), div = 115 + SpellRand(10), dir = SpellRandSigned(36000);
                    const int dirStep = SpellRandSigned(100), rot = SpellRand(35999), rotStep = 100 + SpellRand(400);
                    const int scale = static_cast<int>((500 + SpellRand(3500)) * fade);
                    Glow(6000, {.x = gx,
                                .y = gy,
                                .speed = speed,
                                .speedDivisor = div,
                                .direction = dir,
                                .directionStep = dirStep,
                                .rotation = rot,
                                .rotationStep = rotStep,
                                .scale = scale,
                                .scaleDivisor = 115 + SpellRand(10),
                                .alpha = 2000,
                                .alphaStep = -100,
                                .image = 10});
                }
            }
            // Four frames of glows from 40 px above the target's point, thrown in a fan around
            // straight up (-90 degrees) that reaches 105 degrees to either side. Their alpha of
            // 2000 loses 100 a frame, so it stays above 255 for 17 steps and the glow goes mainly
            // by shrinking.
            if (burst >= 1 && burst <= 4) {
                const int64_t cx = int64_t{tx_} * 100, cy = int64_t{ty_} * 100 - 4000;
                for (int i = 0, n = spec_.large ? 12 : 8; i < n; ++i)
                    Glow(6000, {.x = cx + SpellRandSigned(4800),
                                .y = cy + SpellRandSigned(4800),
                                .speed = 100 + SpellRand(10000),
                                .speedDivisor = 115 + SpellRand(10),
                                .direction = SpellRandSigned(10500) - 9000,
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(6000),
                                .scaleDivisor = 115 + SpellRand(10),
                                .alpha = 2000,
                                .alphaStep = -100,
                                .image = 10});
            }
            if (burst == 1 || burst == 2) {
                if (spec_.large)
                    s_.SpawnBurst(4000, 6000, tx_ * 100, ty_ * 100 - 4000, 160, 20, 1200, 24, 12, 10, 7, 420, -30, 560,
                                  -30, 20);
                else
                    s_.SpawnBurst(4000, 6000, tx_ * 100, ty_ * 100 - 4000, 160, 20, 1000, 16, 9, 8, 5, 420, -30, 560,
                                  -30, 20);
            }
        });
    }

    void SpawnColumn() {
        fallingpress::Spawn(s_, 50, 100, int64_t{tx_} * 100, int64_t{ty_} * 100, 320000, -16000, 660);
    }

    // The column's glows may use only the upper half of the glow range; the rock's start from
    // 6000, so a column throwing many cannot crowd them out of 6000 to 7999.
    void Columns() {
        fallingpress::UpdateColumns(s_, 50, 100,
                                    {.glowFirst = 8000, .glowEnd = 10000, .halos = spec_.large ? 4 : 2, .haloDx = 0});
    }

    void SpawnSmoke() {
        SpellInt* r = s_.SpawnRecord(700, 800);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_ + SpellRandSigned(200)} * 100;
        r[PARTICLE_Y] = int64_t{ty_ + SpellRandSigned(80)} * 100;
        r[kRise] = -2000;
        r[kSmokeX] = 120 + SpellRand(360);
        r[kSmokeY] = 120 + SpellRand(240);
        r[kSmokeAlpha] = 100 + SpellRand(200);
        r[kSmokeGrowth] = 115 + SpellRand(15);
        // A quarter turn stands the image upright, so kSmokeX scales the height of the plume and
        // kSmokeY its width: as it ages it grows taller and thinner.
        r[kSmokeAngle] = -9000;
    }

    void Smoke() {
        s_.ForEachLive(700, 800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kSmokeAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kSmokeX]) / 1000, static_cast<double>(r[kSmokeY]) / 1000,
                                    Hundredths(r[kSmokeAngle]), s_.Image(80), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kRise];
            r[kSmokeX] = ScaleDiv(r[kSmokeX], r[kSmokeGrowth], 100);
            // Dividing by 1.05 alone would never give a negative number; the flat 4 does, and so
            // frees the record.
            r[kSmokeY] = ScaleDiv(r[kSmokeY], 100, 105) - 4;
            if (r[kSmokeY] < 0) r[PARTICLE_AGE] = 0;
            r[kSmokeAlpha] -= 5;
        });
    }

    void BottomGlow(int64_t x) {
        SpawnRisingSparkAt(s_, 8000, 10000, x, 10, 255, 0, kRisingSparkY, kRisingSparkRanges);
    }

    void BottomGlows(int f) {
        // The first group rises near the target, within 240 px, the second anywhere across 2112
        // px. Together they make 72 glows for the small press and 108 for the large.
        if (f >= 30 && f <= 39)
            for (int i = 0, n = spec_.large ? 6 : 4; i < n; ++i)
                BottomGlow(int64_t{tx_ + SpellRandSigned(240)} * 100);
        if (f >= 30 && f <= 45)
            for (int i = 0, n = spec_.large ? 3 : 2; i < n; ++i)
                BottomGlow(int64_t{SpellRand(2112)} * 100);
    }

    // 643: lines converging on a point above the target. A line that finds no free record draws nothing.
    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(100, 300);
        if (!r) return;
        const int g = SpellRand(2000);
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_ - 80} * 100;
        const int64_t distance = int64_t{g + 320} * 100;
        r[kDistance] = distance;
        r[kLineX] = distance * 100 / 160000 * (200 + SpellRand(1200)) / 100;
        r[kLineY] = distance * 100 / 160000;
        r[kLineAngle] = SpellRand(3599);
        r[kShrink] = 120 + SpellRand(20);
    }

    void Lines() {
        s_.ForEachLive(100, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double dir = Tenths(r[kLineAngle]);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], dir)),
                                    SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], dir)),
                                    static_cast<double>(r[kLineX]) / 100, static_cast<double>(r[kLineY]) / 100, dir,
                                    s_.Image(40), 1);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            for (int field : {kDistance, kLineX, kLineY})
                r[field] = ScaleDiv(r[field], 100, r[kShrink]);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnCarrier() {
        SpellInt* r = s_.SpawnRecord(500, 600);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_ - 80} * 100;
        r[kDistance] = 24000 + SpellRand(240000);
        r[kCarrierDirection] = SpellRand(3599);
        // Percent of the distance kept each frame. After 18 shrinks a factor of 96 leaves 48 % and
        // one of 86 about 7 %, so the balls end up scattered round the centre.
        r[kCarrierFactor] = 96 - SpellRand(10);
    }

    // Carriers draw nothing: each shrinks toward the centre and leaves a ball where it stands at age 20.
    void Carriers() {
        s_.ForEachLive(500, 600, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double dir = Tenths(r[kCarrierDirection]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], dir);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], dir);
            ++r[PARTICLE_AGE];
            r[kDistance] = ScaleDiv(r[kDistance], r[kCarrierFactor], 100);
            if (r[PARTICLE_AGE] == 20) {
                // The place is from before this frame's shrink. Balls runs after Carriers in Run,
                // so the new ball is drawn at once.
                SpawnBall(px, py);
                r[PARTICLE_AGE] = 0;
            }
        });
    }

    void SpawnBall(int64_t x, int64_t y) { SpawnDebrisBall(s_, 600, 700, x, y); }

    // The divisor sets the size against the ball itself, which uses 1000: 800 draws 1.25 times and
    // 660 about 1.5 times as large.
    void DrawBall(const SpellInt* b, int image, double divisor) {
        DrawRotatedAt(s_, b, static_cast<double>(b[kBallSize]) / divisor, Tenths(b[kBallAngle]), image);
    }

    // The dark backing of every ball is drawn before the light of any, so that one ball's backing
    // cannot darken its neighbour.
    void Balls() {
        s_.ForEachLive(600, 700, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(50, 50, 50);
            DrawBall(b, 60, 800);
            DrawBall(b, 60, 660);
        });
        SpellBlend(plat::kBlendNone, 255);
        // The brightness holds for every later draw, so it has to go back to 255 before the light
        // pass.
        plat::SetDrawBright(255, 255, 255);
        s_.ForEachLive(600, 700, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
            SpellBlend(plat::kBlendAdd, 33);
            DrawBall(b, 62, 660);
            SpellBlend(plat::kBlendAdd, 66);
            DrawBall(b, 60, 800);
            SpellBlend(plat::kBlendAdd, 255);
            DrawBall(b, 61, 1000);
            SpellBlend(plat::kBlendNone, 255);
            // Advanced only in this second pass, so both passes see the ball at the same place and
            // size.
            AdvanceDebrisBall(b);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    RockPressSpec spec_;
    int tx_ = 0, ty_ = 0;
    int frame_ = 0;
};

} // namespace rockpress

// The frame marks come before Run, which reads endFrame for the screen dim. Without a system
// nothing is drawn, and the null test guards the constructor, which dereferences the pointer.
int AnimateRockPress(CSpell& spell, int frame, const RockPressSpec& spec) {
    spell.endFrame = spec.large ? 72 : 66;
    spell.hitFrame = 32;
    if (spell.system) rockpress::RockPress(spell, spec).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character32
