// The ailment and lowering animations of 563, 564 and 567: glowing orbs climb above the target and fall back onto
// points around it, trailing glows, sparks and smoke, and burst there while lines converge on the target. 563
// bursts with the toolkit's burst, 564 throws six orbs and bursts into shards with a wide ground ring, 567 drops a
// single orb from high above past a sliding card and throws fragments.
#include "spells/c28_29/Character28.h"

#include "platform/plat.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>

namespace character28 {

namespace character28orbs {

// Splits the spell's records by use. Each range ends where the next begins, with the converging
// lines holding 4000 to 4200, and the ranges must not overlap: the field numbers mean different
// things in each, so an orb walked as a trail glow would have its radial speed taken for a size
// factor. A range's width also caps how many records of that use can live at once.
constexpr int kOrbFirst = 1, kOrbEnd = 100;
constexpr int kTrailFirst = 100, kTrailEnd = 500;
constexpr int kSparkFirst = 500, kSparkEnd = 2000;
// Holds the toolkit's burst particles for 563 and shards for the other two. A run has one kind, so
// the two layouts don't meet in this range.
constexpr int kBurstFirst = 2000, kBurstEnd = 3000;
constexpr int kDebrisFirst = 3000, kDebrisEnd = 4000;
constexpr int kSmokeFirst = 4200, kSmokeEnd = 4300;
constexpr int kFragmentFirst = 4300, kFragmentEnd = 4500;
constexpr converginglines::LineSet kLines{.first = 4000,
                                          .end = 4200,
                                          .recordInts = SPELL_PARTICLE_INTS,
                                          .lengthRange = 1200,
                                          .shrinkBase = 120,
                                          .shrinkRange = 20,
                                          .lengthDivisor = 0,
                                          .image = 13,
                                          .imageRange = 0};

// Orb fields.
constexpr int kDistance = 3, kRadialSpeed = 4, kRadialAccel = 5, kAngle = 6, kTurn = 7, kTurnAccel = 8, kSize = 9,
              kSizeFactor = 10, kAlpha = 11, kBurst = 12;
// Trail glow fields.
constexpr int kTrailSize = 3, kTrailFactor = 4, kTrailAlpha = 5;

// In slot order; the burst's own glow (slot 2) in its place, which the other two skip.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/CLine02_RE.png"},      {1, "Content/img1/Spell/CLine02_PI.png"},
    {2, "Content/img1/Spell/Blur01_PI.png"},       {10, "Content/img1/Spell/SRing01_RE.png"},
    {11, "Content/img1/Spell/Blur01_PI.png"},      {12, "Content/img1/Spell/SRing01B_RE.png"},
    {13, "Content/img1/Spell/CLine01_PI.png"},     {20, "Content/img1/Spell/Ball02_RE.png"},
    {21, "Content/img1/Spell/Ball01_PI.png"},      {22, "Content/img1/Spell/Blur01_PI.png"},
    {23, "Content/img1/Spell/Spark01_RE.png"},     {24, "Content/img1/Spell/Spark02_WH.png"},
    {25, "Content/img1/Spell/Blur01_RE.png"},      {30, "Content/img1/Spell/Ball03_WH.png"},
    {31, "Content/img1/Spell/Ball03_RE.png"},      {40, "Content/img1/Spell/SRing02Big_RE.png"},
    {50, "Content/img1/Spell/Fragment01_RE.png"},  {51, "Content/img1/Spell/Blur01_PI.png"},
    {60, "Content/img1/Spell/Koukasen02_SP1.png"}, {61, "Content/img1/Spell/Card01_PI.png"},
};
// With faded off, the body and core draw at full strength and the halo keeps its fixed 128, so
// these sparks vanish by shrinking rather than by fading.
constexpr SparkLook kSparks{.halo = 22,
                            .haloAlpha = 128,
                            .haloDivisor = 2000,
                            .body = 23,
                            .bodyDivisor = 800,
                            .bodyTurns = false,
                            .core = 24,
                            .coreDivisor = 1000,
                            .directionUnit = angles::kTenthDegree,
                            .faded = false};
// With faded on, each record's own alpha drives both draws and haloAlpha is ignored, so whoever
// spawns a fragment has to set its alpha and alpha step. The core of -1 switches the third draw
// off.
constexpr SparkLook kFragments{.halo = 51,
                               .haloAlpha = 255,
                               .haloDivisor = 2000,
                               .body = 50,
                               .bodyDivisor = 800,
                               .bodyTurns = true,
                               .core = -1,
                               .coreDivisor = 1000,
                               .directionUnit = angles::kTenthDegree,
                               .faded = true};

enum class Kind { Burst, Shards, Drop }; // 563, 564, 567

// Built afresh by AnimateOrbs on each call, so the members carry nothing from one frame to the
// next. What has to last, such as an orb's speed or a trail glow's alpha, lives in the CSpell's
// records; the rest is worked out from the frame number.
class Animation {
public:
    // Dereferences s.system, so the caller has to rule out a null system first.
    Animation(CSpell& s, Kind kind) : s_(s), sys_(*s.system), kind_(kind) {}

    // The order of the calls is also the drawing order, and it decides when a new record first
    // shows. Smoke, shards, debris and trail glows are updated before the orbs, so what an orb
    // spawns there appears a frame later; sparks and fragments are updated after the orbs and
    // appear in the same frame.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, s_.endFrame, 210);
        if (frame == 1) {
            // Each kind loads a prefix of kImages: 15 entries reach slot 31, 16 add slot 40, and
            // 20 add the fragment and card images. An entry inserted into the table shifts what
            // the counts cover, so they have to change with it.
            const int count = kind_ == Kind::Burst ? 15 : kind_ == Kind::Shards ? 16 : 20;
            for (int k = 0; k < count; ++k)
                if (kind_ == Kind::Burst || kImages[k].slot != 2) s_.LoadImageAt(kImages[k].slot, kImages[k].name);
            s_.LoadSoundAt(0, "Content/se1/Spell/00000.ogg");
        }
        // Refreshed before the helpers below read them. An orb copies its anchor at spawn, so a
        // target that moves later doesn't drag a flying orb along.
        tcx_ = s_.TargetCenterX();
        tcy_ = s_.TargetCenterY();
        // Starts on the hit frame of 564. The ring is drawn a third as high as it is wide, which
        // lays it flat on the ground. At frame 48 the scale is 6 and the blend parameter 360; at
        // frame 60 they are 9.6 and 0.
        if (kind_ == Kind::Shards && f >= 48) {
            const double ring = 6 + static_cast<double>(f - 48) * 0.3;
            SpellBlend(plat::kBlendAdd, 1800 - 30 * f);
            sys_.DrawRotatedImageXY(s_.TargetX(), s_.TargetY(), ring, ring / 3, 0, s_.Image(40), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (kind_ == Kind::Drop) Card(frame, f);
        Smoke();
        // The rings close in on the target while the glow at its centre brightens. The limit of 31
        // keeps the ring scale positive: 12 - 0.38 * 31 leaves 0.22, and one more frame would make
        // it -0.16.
        if (kind_ != Kind::Drop && f <= 31) {
            Draw(plat::kBlendAdd, 15 * f, tcx_, tcy_, 1.0, 11, 0);
            const bool atCentre = kind_ == Kind::Burst;
            const int rx = atCentre ? tcx_ : s_.TargetX(), ry = atCentre ? tcy_ : s_.TargetY();
            const double ring = 12 - 0.38 * static_cast<double>(f);
            Draw(plat::kBlendAdd, 480 - 12 * f, rx, ry, ring, 12, 0);
            Draw(plat::kBlendAdd, 480 - 12 * f, rx, ry, ring, 10, 0);
            SpellBlend(plat::kBlendNone, 255);
        }
        // Only the spawning stops after frame 17. The update below runs on every frame, so lines
        // already under way can finish.
        if (f <= 17) {
            const bool centre = kind_ != Kind::Shards;
            converginglines::Spawn(s_, kLines, centre ? tcx_ : s_.TargetX(), centre ? tcy_ : s_.TargetY(), 4);
        }
        converginglines::Update(s_, kLines);
        // Has to make the same choice as Burst does when it spawns, because the range holds
        // whichever record layout that kind put there.
        if (kind_ == Kind::Burst) {
            s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        } else {
            UpdateShards(s_, kBurstFirst, kBurstEnd, 0, 1, 4);
            UpdateDebris(s_, kDebrisFirst, kDebrisEnd, 0);
        }
        Trails();
        SpawnOrbs(f);
        // Runs after SpawnOrbs, so a new orb takes its first step in its spawn frame. Orb spawns
        // only into other ranges and so doesn't add to the one being walked.
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orb(r); });
        UpdateSparks(s_, kSparkFirst, kSparkEnd, kSparks);
        if (kind_ == Kind::Drop) UpdateSparks(s_, kFragmentFirst, kFragmentEnd, kFragments);
        Finish(frame, f);
    }

private:
    // Leaves the blend mode set. Callers go back to kBlendNone after their last draw, or the mode
    // would carry over into whatever is drawn next.
    void Draw(int blend, int64_t param, int x, int y, double scale, int image, double angle) {
        SpellBlend(blend, param);
        DrawRotated(s_, x, y, scale, angle, image);
    }

    void Card(int frame, int64_t f) {
        plat::SetDrawBright(255, 255, 255);
        // Frame 16 is the hit frame of 567 and the frame in which its orb lands. From here the
        // card jumps to a parameter of 784 - 24 * 16 = 400, slides sideways on the tween, sinks
        // two pixels a frame and turns 0.6 degrees a frame.
        if (f >= 16) {
            Draw(plat::kBlendAdd, 880 - 30 * f, tcx_, tcy_, 5.0, 60, 0);
            const int x = SaturateInt(tcx_ + int64_t{CGameSystem::Tween(320, 20, TWEEN_EASE_OUT, 2.5, frame - 16)});
            Draw(plat::kBlendAdd, 784 - 24 * f, x, SaturateInt(tcy_ + 2 * f - 32), 2.0, 61,
                 Degrees(30 + static_cast<double>(f - 16) * 0.6));
        } else {
            // The angle is 30 degrees in radians, the same angle the sliding branch starts from,
            // so the card doesn't jerk round at frame 16.
            Draw(plat::kBlendAdd, 5 * f, tcx_, tcy_, 2.0, 61, 0.5235987);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    void Smoke() {
        SpellBlend(plat::kBlendAlpha, 255);
        // An outline pass over every puff, then the body pass that moves them.
        struct Pass {
            int image;
            double divisor, extra;
        };
        // Drawing all outlines before any body lets overlapping puffs merge into one cloud with a
        // rim. Drawn puff by puff, each outline would cut across the body of the puff before it. A
        // size of 1500 gives an outline scale of 1.51 against about 1.49 for the body.
        for (const Pass pass :
             {Pass{.image = 30, .divisor = 1000.0, .extra = 0.01}, Pass{.image = 31, .divisor = 1005.0, .extra = 0.0}})
            s_.ForEachLive(kSmokeFirst, kSmokeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
                sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                      static_cast<double>(r[spark::kSize]) / pass.divisor + pass.extra,
                                      Tenths(r[spark::kRotation]), s_.Image(pass.image), 1, 0, 1);
                // Moving the puffs in one pass only keeps each body on its outline and stops them
                // from advancing twice a frame.
                if (pass.image == 31) driftingsparks::Move(r, 20, true);
            });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Draws first and decays afterwards, so a glow shows once at the values it was spawned with.
    // The size drops to 96 percent a frame while the alpha falls by a fixed 20.
    void Trails() {
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kTrailSize]);
            SpellBlend(plat::kBlendAdd, r[kTrailAlpha]);
            sys_.DrawRotatedImage(x, y, size / 1500, 0, s_.Image(22), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(21), 1, 0, 1);
            ++r[PARTICLE_AGE];
            r[kTrailSize] = ScaleDiv(r[kTrailSize], r[kTrailFactor], 100);
            r[kTrailAlpha] -= 20;
            // An age of zero marks a record as free. A glow spawned at 200 is drawn with 200, 180
            // and so on down to 0, eleven times, before it goes below zero and gives up its slot.
            if (r[kTrailAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnOrbs(int64_t f) {
        // Gives two orbs for 563, six for 564 (frames 9, 12, 15, 18, 21 and 24) and one for 567.
        const bool due = kind_ == Kind::Burst    ? f == 8 || f == 14
                         : kind_ == Kind::Shards ? f >= 9 && f <= 24 && f % 3 == 0
                                                 : f == 4;
        if (!due) return;
        // Alpha and burst counter are not filled in below. The orb relies on both starting at
        // zero: it fades in from nothing, and a nonzero counter would count as already landed.
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        if (kind_ == Kind::Drop) {
            r[PARTICLE_X] = int64_t{tcx_} * 100;
            r[PARTICLE_Y] = int64_t{tcy_} * 100;
            // Distances are in hundredths of a pixel, so this is 1400 pixels out at -90 degrees,
            // straight up. After n steps the distance is 140000 - 900 * n * (n - 1): 21200 after
            // 12 steps and -400 after 13. Spawned on frame 4, the orb therefore lands on frame 16,
            // which AnimateOrbs sets as the hit frame. Changing the distance, the acceleration or
            // the spawn frame breaks that match.
            r[kDistance] = 140000;
            r[kRadialSpeed] = 0;
            r[kRadialAccel] = -1800;
            r[kAngle] = -9000;
            r[kTurn] = -300;
            r[kTurnAccel] = 7;
            r[kSize] = SpellRand(2000) + 20000;
            r[kSizeFactor] = 85;
            return;
        }
        const bool burst = kind_ == Kind::Burst;
        r[PARTICLE_X] = int64_t{burst ? tcx_ : s_.TargetX()} * 100 + SpellRandSigned(burst ? 10000 : 32000);
        r[PARTICLE_Y] = int64_t{burst ? tcy_ : s_.TargetY()} * 100 + SpellRandSigned(burst ? 10000 : 16000);
        r[kDistance] = SpellRand(burst ? 20000 : 40000) + 40000;
        const int64_t speed = SpellRand(4000) + 4000;
        r[kRadialSpeed] = speed;
        // An eighth of the speed is lost per step, so the orb climbs for about eight steps and
        // then falls back. With speed 4000 and distance 40000 the acceleration is -500 and the
        // distance drops below 1000 on step 24, which for a spawn on frame 8 is frame 31, just
        // before the hit.
        r[kRadialAccel] = -(speed / 8);
        r[kAngle] = SpellRandSigned(4500) - 9000;
        const int64_t turn = SpellRandSigned(burst ? 800 : 450);
        r[kTurn] = turn;
        // The turn loses a fortieth of its starting value each step, so the path straightens
        // gradually: 800 falls by 20 a step and is at 320 after 24 steps.
        r[kTurnAccel] = -(turn / 40);
        r[kSize] = SpellRand(2000) + 16000;
        r[kSizeFactor] = 86;
    }

    // The point at `distance` from the orb's anchor along its angle.
    static void PointAt(const SpellInt* r, int64_t distance, int64_t* x, int64_t* y) {
        // The orb's angle is in hundredths of a degree, unlike the tenths that sparks and shards
        // use.
        const double a = Hundredths(r[kAngle]);
        *x = r[PARTICLE_X] + PolarX(distance, a);
        *y = r[PARTICLE_Y] + PolarY(distance, a);
    }

    // With no free slot the glow is dropped, which costs a little of the trail and nothing else.
    // The alpha is capped because a long flight pushes the orb's own value well past 200.
    void Trail(int64_t x, int64_t y, int64_t size, int64_t alpha) {
        SpellInt* t = s_.SpawnRecord(kTrailFirst, kTrailEnd);
        if (!t) return;
        t[PARTICLE_X] = x;
        t[PARTICLE_Y] = y;
        t[kTrailSize] = size;
        t[kTrailFactor] = 96;
        t[kTrailAlpha] = std::min<int64_t>(200, alpha);
    }

    // An orb has two states, told apart by the burst counter: zero while it flies, then the number
    // of frames since it landed. The position is taken before the move, so the drawing and the
    // first trail glow use the old point, while Shed works out its other points from the new
    // distance.
    void Orb(SpellInt* r) {
        int64_t px = 0, py = 0;
        PointAt(r, r[kDistance], &px, &py);
        const int x = SpellPixels(px), y = SpellPixels(py);
        const int64_t counter = r[kBurst];
        if (counter == 0) {
            Draw(plat::kBlendAdd, r[kAlpha], x, y, static_cast<double>(r[kSize]) / 1000, 20, 0);
            const int64_t age = r[PARTICLE_AGE];
            if (kind_ == Kind::Drop && age < 12) {
                const int ax = SpellPixels(r[PARTICLE_X]), ay = SpellPixels(r[PARTICLE_Y]);
                const double ring = 12.4 - 0.9 * static_cast<double>(age);
                Draw(plat::kBlendAdd, 500 - 30 * age, ax, ay, ring, 12, 0);
                Draw(plat::kBlendAdd, 500 - 30 * age, ax, ay, ring, 10, 0);
            }
            // Distance moves with the old speed before the speed changes. Swapping the two would
            // bring each landing forward and out of step with the hit frames.
            r[kDistance] += r[kRadialSpeed];
            r[kRadialSpeed] += r[kRadialAccel];
            r[kAngle] += r[kTurn];
            r[kTurn] += r[kTurnAccel];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kAlpha] += 25;
        } else {
            // Flying is over, so distance and size stay at their landing values. The 567 orb
            // starts at 20000 or a little more and has shrunk to about 2400 after 13 steps at 85
            // percent, which gives glow scales near 24 and 6.
            const double size = static_cast<double>(r[kSize]);
            Draw(plat::kBlendAdd, 160 - 10 * counter, x, y, size / 100, 25, 0);
            Draw(plat::kBlendAdd, 320 - 10 * counter, x, y, size / 400, 25, 0);
            if (kind_ != Kind::Burst) {
                const double ring = 4 + 0.2 * static_cast<double>(counter);
                SpellBlend(plat::kBlendAdd, 300 - 30 * counter);
                sys_.DrawRotatedImageXY(x, y, ring, ring / 3, 0, s_.Image(40), 1);
            }
            // The counter was raised at the end of the landing frame, so this short pause comes
            // one frame after it, once for each orb.
            if (counter == 1 && sys_.skipHitStop == 0) plat::WaitMs(18);
        }
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        // The distance no longer changes after landing, so this test stays true and the counter
        // climbs by one a frame. Burst times its waves by it.
        if (r[kDistance] < 1000) ++r[kBurst];
        if (r[kBurst] == 0) Shed(r, px, py);
        Burst(r);
    }

    // The three glows fill the gap between the orb's old and new positions, so a fast orb leaves a
    // streak rather than separate dots. Take the 567 orb after five steps: it went from 129200 to
    // 122000 and its speed is now -9000, so the glows sit at 129200, 125000 and 128000.
    void Shed(const SpellInt* r, int64_t px, int64_t py) {
        const int64_t d = r[kDistance], speed = r[kRadialSpeed], size = r[kSize], alpha = r[kAlpha];
        int64_t mx = 0, my = 0, qx = 0, qy = 0;
        PointAt(r, d - speed / 3, &mx, &my);
        PointAt(r, d - (speed / 3) * 2, &qx, &qy);
        Trail(px, py, size, alpha / 4);
        Trail(mx, my, size, alpha / 2);
        Trail(qx, qy, size, alpha / 2);
        // Sparks shed later in the flight are smaller. At age 10 the factor is 0.6, so the
        // smallest base of 500 becomes 300, plus the fixed 100.
        const double fade = 1 - static_cast<double>(r[PARTICLE_AGE]) * 0.04;
        for (int k = 0; k < 5; ++k) {
            const int64_t x = qx + SpellRandSigned(2000);
            const int64_t y = qy + SpellRandSigned(2000);
            const int64_t sp = SpellRand(1600) + 100;
            const int64_t div = SpellRand(15) + 115;
            const int64_t dir = SpellRand(3599);
            const int64_t rot = SpellRand(3599);
            const int64_t sz = TruncSaturate(static_cast<double>(SpellRand(3500) + 500) * fade) + int64_t{100};
            SpawnSpark(s_, kSparkFirst, kSparkEnd,
                       {.x = x,
                        .y = y,
                        .speed = sp,
                        .speedDivisor = div,
                        .direction = dir,
                        .rotation = rot,
                        .size = sz,
                        .rotationStep = SpellRand(30) + 10,
                        .sizeDivisor = SpellRand(10) + 106,
                        .directionStep = 24 - SpellRand(48)});
        }
        const int64_t sx = qx + SpellRandSigned(5000);
        const int64_t sy = qy + SpellRandSigned(5000);
        const int64_t direction = SpellRand(3599);
        SpawnSpark(s_, kSmokeFirst, kSmokeEnd,
                   {.x = sx,
                    .y = sy,
                    .speed = 0,
                    .speedDivisor = 100,
                    .direction = direction,
                    .rotation = SpellRand(3599),
                    .size = SpellRand(1500) + 100,
                    .rotationStep = SpellRand(4) + 20,
                    .sizeDivisor = SpellRand(10) + 115,
                    .directionStep = 0});
    }

    // Called for orbs in flight too, where the counter of 0 matches none of the windows. It spawns
    // around the anchor rather than the orb's last point, which lies within a few pixels of it for
    // a 567 orb.
    void Burst(const SpellInt* r) {
        const int64_t c = r[kBurst], ax = r[PARTICLE_X], ay = r[PARTICLE_Y];
        // Two waves on successive frames. For 564 and 567 each wave asks for 10 groups of 8 shards
        // and 4 groups of 3 debris pieces, so one orb accounts for up to 160 shards and 24 pieces
        // of debris.
        if (c == 1 || c == 2) {
            if (kind_ == Kind::Burst) {
                s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(ax), SaturateInt(ay), 120, 16, 1000, 10, 8, 4, 3, 300,
                              -50, 500, -50, 0);
            } else {
                const bool drop = kind_ == Kind::Drop;
                SpawnShards(s_, kBurstFirst, kBurstEnd, ax, ay, 10,
                            drop ? GroupScale{.range = 48, .base = 24} : GroupScale{.range = 4, .base = 16});
                SpawnDebris(s_, kDebrisFirst, kDebrisEnd, ax, ay, 4,
                            drop ? GroupScale{.range = 88, .base = 36} : GroupScale{.range = 6, .base = 24});
            }
        }
        if (c >= 1 && c <= 4) {
            for (int k = 0; k < 14; ++k) {
                const int64_t x = ax + SpellRandSigned(2000);
                const int64_t y = ay + SpellRandSigned(2000);
                // The first 8 of the 14 sparks are slow and small; the last 6 draw from a wider
                // range of speeds and sizes.
                const bool wide = k >= 8;
                const int64_t speed = SpellRand(wide ? 9000 : 4500) + 500;
                const int64_t div = SpellRand(15) + 115;
                const int64_t dir = wide ? r[kAngle] * 10 + SpellRandSigned(240) : SpellRand(3599);
                const int64_t rot = SpellRand(3599);
                SpawnSpark(s_, kSparkFirst, kSparkEnd,
                           {.x = x,
                            .y = y,
                            .speed = speed,
                            .speedDivisor = div,
                            .direction = dir,
                            .rotation = rot,
                            .size = SpellRand(wide ? 4000 : 2500) + 100,
                            .rotationStep = SpellRand(100) + 20,
                            .sizeDivisor = SpellRand(8) + 112,
                            .directionStep = 20 - SpellRand(40)});
            }
            const bool drop = kind_ == Kind::Drop;
            for (int k = 0; k < (drop ? 2 : 1); ++k) {
                const int64_t x = ax + SpellRandSigned(32000);
                const int64_t y = ay + SpellRandSigned(32000);
                const int64_t speed = SpellRand(1200) + 400;
                const int64_t div = SpellRand(15) + 110;
                const int64_t dir = -600 - SpellRand(600);
                SpawnSpark(s_, kSmokeFirst, kSmokeEnd,
                           {.x = x,
                            .y = y,
                            .speed = speed,
                            .speedDivisor = div,
                            .direction = dir,
                            .rotation = SpellRand(3599),
                            .size = SpellRand(drop ? 3300 : 5000) + 100,
                            .rotationStep = SpellRand(4) + 20,
                            .sizeDivisor = SpellRand(20) + 125,
                            .directionStep = 0});
            }
        }
        // Only 567 has this second stage, four frames long and starting once the waves above are
        // over.
        if (kind_ != Kind::Drop || c < 5 || c > 8) return;
        for (int k = 0; k < 4; ++k) {
            const int64_t x = ax + SpellRandSigned(2000);
            const int64_t y = ay + SpellRandSigned(2000);
            SpawnSpark(s_, kSparkFirst, kSparkEnd,
                       {.x = x,
                        .y = y,
                        .speed = SpellRand(20000) + 500,
                        .speedDivisor = SpellRand(15) + 115,
                        .direction = 3300 + SpellRandSigned(450),
                        .rotation = SpellRand(3599),
                        .size = SpellRand(2000) + 100,
                        .rotationStep = SpellRand(100) + 20,
                        .sizeDivisor = SpellRand(8) + 118,
                        .directionStep = 20 - SpellRand(40)});
        }
        for (int k = 0; k < 12; ++k) {
            const int64_t x = ax + SpellRandSigned(2000);
            const int64_t y = ay + SpellRandSigned(2000);
            const int64_t speed = SpellRand(30000) + 500;
            const int64_t div = SpellRand(15) + 125;
            int64_t dir = 3200 + SpellRandSigned(400);
            // Breaks up the jet: most fragments fly around 320 degrees, and some are sent in a
            // random direction instead.
            if (SpellRand(3) == 0) dir = SpellRand(3599);
            SpellInt* p = SpawnSpark(s_, kFragmentFirst, kFragmentEnd,
                                     {.x = x,
                                      .y = y,
                                      .speed = speed,
                                      .speedDivisor = div,
                                      .direction = dir,
                                      .rotation = SpellRand(3599),
                                      .size = SpellRand(2400) + 100,
                                      .rotationStep = SpellRand(40) + 10,
                                      .sizeDivisor = SpellRand(8) + 118,
                                      .directionStep = SpellRandSigned(20)});
            // SpawnSpark leaves the two alpha fields to its caller, and kFragments reads them.
            // Starting at 400 with a step of -20 takes 20 steps to reach zero.
            if (!p) continue;
            p[spark::kAlpha] = 400;
            p[spark::kAlphaStep] = -20;
        }
    }

    // Runs last so that the flash covers everything drawn before it. A flash of -1 means no flash
    // this frame, which keeps it apart from a fade that has just reached 0.
    void Finish(int frame, int64_t f) {
        int64_t flash = -1, shake = 0;
        switch (kind_) {
        case Kind::Burst:
            // Two equal pulses, one from frame 32 and one from frame 40. Each starts at flash 70
            // and shake 24 and ends eight frames later at 0 and 3.
            if (f >= 32 && f <= 39) flash = 390 - 10 * f, shake = 120 - 3 * f;
            if (f >= 40 && f <= 47) flash = 470 - 10 * f, shake = 144 - 3 * f;
            break;
        case Kind::Shards:
            // Three five-frame flickers lead up to the hit, each going 50, 40, 30, 20, 10. The
            // main flash then starts at 100 on frame 48.
            if (f >= 33 && f <= 47) flash = 50 - ((f - 33) % 5) * 10, shake = 30 - ((f - 33) % 5) * 3;
            if (f >= 48 && f <= 57) flash = 580 - 10 * f, shake = 174 - 3 * f;
            break;
        case Kind::Drop:
            if (f >= 14 && f <= 23) flash = 216 - 9 * f;
            if (f >= 18 && f <= 32) shake = 99 - 3 * f;
            break;
        }
        if (flash >= 0) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(flash));
        // Written on every frame, including zero, so the shake ends by itself when its window
        // closes.
        sys_.shakeRequest = SaturateInt(shake);
        if (kind_ == Kind::Burst) {
            s_.HitStop(frame, 34, 36, 18);
            s_.HitStop(frame, 41, 45, 35);
        } else {
            s_.HitStop(frame, kind_ == Kind::Shards ? 48 : 22, kind_ == Kind::Shards ? 52 : 24, 50);
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
    Kind kind_;
    int tcx_ = 0, tcy_ = 0;
};

} // namespace character28orbs

int AnimateOrbs(CSpell& s, int frame, int spellId) {
    using character28orbs::Kind;
    // Any id other than 563 and 564 runs as the single falling orb.
    const Kind kind = spellId == 563 ? Kind::Burst : spellId == 564 ? Kind::Shards : Kind::Drop;
    // Both frame numbers are set before Run, which hands endFrame to the screen dim. The hit
    // frames are tied to the flash windows in Finish and to the orb timings in SpawnOrbs, so they
    // have to be changed together.
    s.hitFrame = kind == Kind::Burst ? 32 : kind == Kind::Shards ? 48 : 16;
    s.endFrame = kind == Kind::Burst ? 64 : kind == Kind::Shards ? 80 : 48;
    // Without a system nothing is drawn or spawned, but the frame result is still returned, so the
    // caller's frame count goes on as usual.
    if (s.system) character28orbs::Animation(s, kind).Run(frame);
    return s.FrameResult(frame);
}

} // namespace character28
