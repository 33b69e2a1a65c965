// Spells 84 and 86 of character 4: a glowing ball falls onto the target trailing crescents; from frame 20 a yin-yang
// circle and rings spread while crescents, fragments, rising lines, fog and sparks burst from the target. Spell 86
// is the longer form: orbiting fragments, fog pillars and sparks rising from the bottom of the screen.
//
// Records of the work area (10 ints): 1100-1199 fragments, 1200-1299 light lines, 1300-1399 fog, 1400-1499 trail
// crescents, 1500-1599 burst crescents, 1600-1699 fog pillars; glows 8000-9999 (20 ints).
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace counterball {

namespace tl = targetlayers;

// Record stride shared by the spawn and update calls of the short pools. The field offsets below
// run up to 9, so a longer fragment record would need a larger stride in both kinds of call.
constexpr int kShortInts = 10;
// Both kinds of spark share this one pool, so a single update call moves them together. The end is
// exclusive.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Also the length of the ball's fall. The spawn windows, shake and flash use the literal 20, so
// changing this alone would pull the landing apart from the burst.
constexpr int kLand = 20; // the ball reaches the target's base

// The slot layout matters because images are chosen by arithmetic: crescents take 10 +
// SpellRand(8), and sparks take 30 + 3 * SpellRand(8), which lands on the Blur entry that starts a
// group of three (30, 33, 36 and so on).
constexpr SpellFile kImages[] = {
    {0, "Ball02_GR"},       {1, "YinyangCircle01_GR"}, {2, "SRing02Big_GR"},   {3, "Blur01_OL"},
    {4, "Fragment01_OL"},   {5, "Fog01_CY"},           {6, "Line02_GR"},       {7, "Fog01_OR"},
    {10, "SlashMoon02_RE"}, {11, "SlashMoon02_OR"},    {12, "SlashMoon02_YE"}, {13, "SlashMoon02_OL"},
    {14, "SlashMoon02_GR"}, {15, "SlashMoon02_CY"},    {16, "SlashMoon02_BL"}, {17, "SlashMoon02_PU"},
    {18, "SlashMoon02_PI"}, {20, "Fragment01_RE"},     {21, "Fragment01_OR"},  {22, "Fragment01_YE"},
    {23, "Fragment01_OL"},  {24, "Fragment01_GR"},     {25, "Fragment01_CY"},  {26, "Fragment01_BL"},
    {27, "Fragment01_PU"},  {28, "Fragment01_PI"},     {30, "Blur01_RE"},      {31, "Spark01_YE"},
    {32, "Spark02_WH"},     {33, "Blur01_OR"},         {34, "Spark01_RE"},     {35, "Spark02_WH"},
    {36, "Blur01_YE"},      {37, "Spark01_OR"},        {38, "Spark02_WH"},     {39, "Blur01_OL"},
    {40, "Spark01_YE"},     {41, "Spark02_WH"},        {42, "Blur01_GR"},      {43, "Spark01_OL"},
    {44, "Spark02_WH"},     {45, "Blur01_CY"},         {46, "Spark01_OL"},     {47, "Spark02_WH"},
    {48, "Blur01_BL"},      {49, "Spark01_CY"},        {50, "Spark02_WH"},     {51, "Blur01_PU"},
    {52, "Spark01_BL"},     {53, "Spark02_WH"},        {54, "Blur01_PI"},      {55, "Spark01_PU"},
    {56, "Spark02_WH"}};
constexpr SpellFile kImages84Only[] = {{60, "Blur01_BL"}, {61, "Ball02_CY"}, {62, "Blur01_CY"}};
constexpr SpellFile kSounds84[] = {{0, "light006_2.mp3"}, {1, "light001_2.mp3"}, {2, "bash006.mp3"},
                                   {3, "wind004_2.mp3"},  {4, "bash004.mp3"},    {5, "bash007.mp3"},
                                   {6, "light002_1.mp3"}, {7, "impact003.mp3"}};
// Differs from the sounds of spell 84 in slot 0 alone, so the cue slots mean the same in both
// lists.
constexpr SpellFile kSounds86[] = {{0, "light006_3.mp3"}, {1, "light001_2.mp3"}, {2, "bash006.mp3"},
                                   {3, "wind004_2.mp3"},  {4, "bash004.mp3"},    {5, "bash007.mp3"},
                                   {6, "light002_1.mp3"}, {7, "impact003.mp3"}};
constexpr SoundCue kCues84[] = {{.frame = 1, .count = 3, .slots = {0, 3, 6}},
                                {.frame = 20, .count = 4, .slots = {1, 2, 4, 7}}};
// Slot 0 is played twice here, at the start and again when the ball lands.
constexpr SoundCue kCues86[] = {{.frame = 1, .count = 3, .slots = {0, 3, 6}},
                                {.frame = 20, .count = 5, .slots = {1, 2, 4, 7, 0}}};

// What spell 86 changes.
struct Variant {
    // The last two frames bound the run: endFrame goes to both OpenFrame and RunAnimation,
    // hitFrame to RunAnimation only.
    int endFrame, hitFrame, dimAlpha;
    // The spans own nothing; they view the constant arrays above, which live as long as the
    // program.
    std::span<const SpellFile> extraImages;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    // Inclusive. At two crescents a frame, 22 gives 3 * 2 = 6 crescents and 29 gives 10 * 2 = 20.
    int burstLast; // burst crescents from frame 20 to this
    // The fades are alpha lost per frame of age in the soft and the bright pass; the turn is in
    // tenths of a degree a frame, so 120 is 12 degrees.
    int burstFade, burstAddFade, burstTurn;
    // In whole pixels, unlike the record positions, which are in hundredths.
    int drop; // height the ball falls from
    // Random part of a trail crescent's starting size, on top of a fixed 100.
    int trailSizeRange;
    // Spell 86: crescents rising as they burst, orbiting fragments (else flying ones), fog pillars and sparks from
    // the bottom edge.
    bool longForm;
    // The last spark frame is inclusive: at 12 sparks a frame, 24 gives 60 sparks and 30 gives
    // 132. A random part is added to the divisor base when a spark is made.
    int sparkLast, sparkScaleDivisorBase, sparkAlpha;
    int hitStopLast;
};
constexpr Variant kSpell84{.endFrame = 50,
                           .hitFrame = 18,
                           .dimAlpha = 220,
                           .extraImages = kImages84Only,
                           .sounds = kSounds84,
                           .cues = kCues84,
                           .burstLast = 22,
                           .burstFade = 12,
                           .burstAddFade = 24,
                           .burstTurn = 120,
                           .drop = 800,
                           .trailSizeRange = 800,
                           .longForm = false,
                           .sparkLast = 24,
                           .sparkScaleDivisorBase = 115,
                           .sparkAlpha = 2000,
                           .hitStopLast = 26};
constexpr Variant kSpell86{.endFrame = 60,
                           .hitFrame = 20,
                           .dimAlpha = 210,
                           .extraImages = {},
                           .sounds = kSounds86,
                           .cues = kCues86,
                           .burstLast = 29,
                           .burstFade = 20,
                           .burstAddFade = 30,
                           .burstTurn = 240,
                           .drop = 1000,
                           .trailSizeRange = 1000,
                           .longForm = true,
                           .sparkLast = 30,
                           .sparkScaleDivisorBase = 110,
                           .sparkAlpha = 3000,
                           .hitStopLast = 27};

namespace crescent {
// The trail pool ends where the burst pool begins, so kBurstFirst doubles as the trail's exclusive
// end.
constexpr int kTrailFirst = 1400, kBurstFirst = 1500, kBurstEnd = 1600;
constexpr int kSize = 5, kAngle = 6, kImage = 7;
// In frames. Reaching it sets the age to 0, which marks the record as free for another spawn.
constexpr int kLife = 20;
} // namespace crescent
namespace fragment {
// The 100 records must hold the whole burst, as fragments are never freed: 4 frames of 24 orbiting
// fragments take 96, 4 frames of 20 flying ones take 80.
constexpr int kFirst = 1100, kEnd = 1200;
// Slots 3 and 4 mean different things in the two modes. A run uses one variant throughout, so the
// two layouts never meet in the pool.
constexpr int kDirection = 3, kSpeed = 4; // flying: degrees, 1/100 pixel a frame
constexpr int kRadius = 3, kOrbit = 4;    // orbiting: 1/100 pixel, tenths of a degree
// Units depend on the mode as well. Flying fragments keep size in hundredths and rotation in
// degrees, orbiting ones size in thousandths and rotation in tenths of a degree. The last two
// fields serve orbiting fragments alone.
constexpr int kSize = 5, kRotation = 6, kAlpha = 7, kRise = 8, kOrbitStep = 9;
} // namespace fragment
namespace line {
constexpr int kFirst = 1200, kEnd = 1300;
constexpr int kWidth = 5, kAlpha = 6;
} // namespace line
// Fog and fog pillars stay where they appear and fade.
namespace fog {
// Two separate pools with one field layout; pillars take 4 records on each of 6 frames, 24 in
// total.
constexpr int kFirst = 1300, kEnd = 1400, kPillarFirst = 1600, kPillarEnd = 1700;
constexpr int kSize = 5, kRotation = 6, kAlpha = 7;
} // namespace fog

// Draws one frame per call of Run. The object holds nothing but references, so whatever must last
// from frame to frame is kept in the spell's records, and the frame number drives the rest.
class Animation {
public:
    // Dereferences spell.system, so it must be set beforehand. The variant is kept by reference
    // and has to outlive the object.
    Animation(CSpell& spell, const Variant& v) : s_(spell), sys_(*spell.system), v_(v) {}

    // The order of calls is the order of layers, later draws covering earlier ones. Pools are
    // filled before they are updated, so a new particle is drawn in the frame that creates it.
    void Run(int f) {
        OpenFrame(s_, f, v_.endFrame, v_.dimAlpha, kImages, v_.sounds, v_.cues, v_.extraImages);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        if (f >= 20 && f <= v_.burstLast)
            for (int i = 0; i < 2; ++i)
                SpawnBurstCrescent(f, tx, ty);
        // Runs on every frame, not just while crescents spawn, because those already alive still
        // have to fade and be freed.
        Crescents(crescent::kBurstFirst, crescent::kBurstEnd, v_.burstFade, v_.burstAddFade, v_.burstTurn);
        // Computed outside the ball's own test because the trail needs the same height. After
        // landing the value is no longer used.
        const int yb = BallY(f, ty);
        if (f >= 1 && f < kLand) Ball(f, tx, yb);
        if (f >= kLand) YinyangBurstRings(s_, f, tx, ty);
        // The last trail frame, 19, is also the last frame on which the ball is drawn.
        if (f >= 5 && f <= 19)
            for (int i = 0; i < 2; ++i)
                SpawnTrailCrescent(tx, yb);
        // The trail looks the same in both spells: it turns 480 tenths, or 48 degrees, a frame,
        // much faster than the burst crescents.
        Crescents(crescent::kTrailFirst, crescent::kBurstFirst, 12, 24, 480);
        const bool bursting = f >= 20 && f <= 23;
        if (v_.longForm) {
            if (bursting) SpawnOrbitingFragments(tx, ty);
            OrbitingFragments();
        } else {
            if (bursting) SpawnFlyingFragments(tx, ty);
            FlyingFragments();
        }
        if (bursting) SpawnLinesAndFog(tx, ty);
        Lines();
        Fog();
        if (v_.longForm) {
            // The lower bound must agree with the 22 subtracted in SpawnPillars, or the ring
            // distance could start out negative.
            if (f >= 22 && f <= 27) SpawnPillars(f, tx, ty);
            Pillars();
        }
        Sparks(f, tx, ty);
        // White flash on landing, with levels 50, 40, 30, 20 and 10 on frames 20 to 24.
        if (f >= 20 && f <= 24) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 50 - 10 * (f - 20));
        // Assigned on every frame, so the 0 that Shake returns outside its windows replaces the
        // earlier request.
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, 22, v_.hitStopLast, 50);
    }

private:
    // The tween grows from 0 to the full drop over kLand frames, so the height runs from ty - drop
    // down to ty. Easing in makes the ball start slowly and hit at its fastest.
    int BallY(int f, int ty) const { return ty - v_.drop + CGameSystem::Tween(v_.drop, kLand, TWEEN_EASE_IN, 3.0, f); }

    // Holds 60 for five frames, then fades in a line: spell 86 goes from 46 at frame 25 to 2 at
    // frame 47, spell 84 from 40 at frame 25 to 4 at frame 34.
    int Shake(int f) const {
        if (f >= 20 && f <= 24) return 60;
        if (v_.longForm) return f >= 25 && f <= 47 ? 2 * (48 - f) : 0;
        return f >= 25 && f <= 34 ? 140 - 4 * f : 0;
    }

    void Ball(int f, int tx, int yb) {
        const int64_t t = f;
        // Brightens with the fall: 15 at frame 1, 255 at frame 17 and beyond that on the last two
        // frames.
        BlendAdd(15 * t);
        DrawRotated(s_, tx, yb, 1.5, 0, 0);
        DrawRotated(s_, tx, yb, 2.0, 0, 0);
        BlendAdd(15 * t);
        DrawRotated(s_, tx, yb, 4.0, 0, 3);
        BlendNone();
    }

    // The two forms place crescents differently: the long form varies them by frame, the short one
    // by the record they land in. A full pool simply yields no crescent.
    void SpawnBurstCrescent(int f, int tx, int ty) {
        namespace k = crescent;
        int index = -1;
        SpellInt* r = s_.SpawnRecord(k::kBurstFirst, k::kBurstEnd, kShortInts, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx} * 100;
        const int64_t t = f - 20;
        if (v_.longForm) {
            // Later crescents appear higher and larger.
            r[PARTICLE_Y] = (ty - int64_t{SpellRand(100)} - 20 * t) * 100;
            // Live crescents grow by 240 a frame, so adding 240 * t lets a late one start at the
            // size the first ones have reached. At frame 29 it starts 2160 larger and 180 pixels
            // higher.
            r[k::kSize] = SpellRand(3000) + 240 * t + 2000;
        } else {
            r[PARTICLE_Y] = (ty - int64_t{SpellRand(150)}) * 100;
            // The record's position in the pool sets the extra size: a crescent in record 1505
            // gets 5 * 200 = 1000 more than one in record 1500.
            r[k::kSize] = SpellRand(2000) + 200 * int64_t{index - k::kBurstFirst} + 3000;
        }
        r[k::kAngle] = SpellRand(3599);
        r[k::kImage] = SpellRand(8) + 10;
    }

    // Takes the ball's height on the current frame and never moves afterwards, so successive
    // crescents mark the path of the fall.
    void SpawnTrailCrescent(int tx, int yb) {
        namespace k = crescent;
        SpellInt* r = s_.SpawnRecord(k::kTrailFirst, k::kBurstFirst, kShortInts);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx} * 100;
        r[PARTICLE_Y] = int64_t{yb} * 100;
        r[k::kSize] = SpellRand(v_.trailSizeRange) + 100;
        r[k::kAngle] = SpellRand(3599);
        r[k::kImage] = SpellRand(8) + 10;
    }

    // A crescent grows and turns where it was left: a soft pass and a bright, smaller pass.
    void Crescents(int first, int end, int fade, int addFade, int turn) {
        namespace k = crescent;
        // Sizes are fixed-point and the vertical scale is a third of the horizontal. A size of
        // 3000 gives 3.75 by 1.25 in the soft pass and 3.0 by 1.0 in the bright one.
        s_.ForEachLive(first, end, kShortInts, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[k::kSize]);
            const double a = Tenths(r[k::kAngle]);
            const int64_t age = r[PARTICLE_AGE];
            // With a fade of 12 this falls below zero at age 17, before the record is freed at age
            // 20; with 20 it reaches zero at age 10.
            SpellBlend(plat::kBlendAlpha, 200 - fade * age);
            sys_.DrawTransformedImage(px, py, size / 800, size / 2400, a, s_.Image(r[k::kImage]));
            // Starting at 400 holds the bright pass at full strength for a while: with a fade of
            // 24 it is still 256 at age 6 and drops to 232 at age 7.
            SpellBlend(plat::kBlendAdd, 400 - addFade * age);
            sys_.DrawTransformedImage(px, py, size / 1000, size / 3000, a, s_.Image(r[k::kImage]));
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= k::kLife) r[PARTICLE_AGE] = 0;
            // Growth also touches a record freed just above. That has no effect on its next use,
            // since both spawn methods overwrite size and angle.
            r[k::kSize] += 240;
            r[k::kAngle] += turn;
        });
    }

    void SpawnFlyingFragments(int tx, int ty) {
        namespace k = fragment;
        for (int i = 0; i < 20; ++i) {
            SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts);
            // Stops the whole batch, since a pool without a free record has none for the remaining
            // fragments either.
            if (!r) return;
            r[PARTICLE_X] = (int64_t{tx} + 20 - SpellRand(40)) * 100;
            r[PARTICLE_Y] = (int64_t{ty} + 20 - SpellRand(40)) * 100;
            r[k::kDirection] = SpellRand(359);
            // At least 2000, so the slowest fragment still leaves at 20 pixels a frame; the
            // fastest do about 220.
            r[k::kSpeed] = SpellRand(20000) + 2000;
            r[k::kSize] = SpellRand(45) + 5;
            r[k::kRotation] = SpellRand(359);
            // Starts above 255 so that a fragment keeps full brightness for its first frames; at
            // 20 a frame, 300 becomes 240 after three.
            r[k::kAlpha] = SpellRand(200) + 300;
        }
    }

    // Never freed: the speed settles slightly backwards and the fragments vanish through the clamped alpha.
    void FlyingFragments() {
        namespace k = fragment;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const double size = static_cast<double>(r[k::kSize]);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size / 100, size / 200,
                                    Degrees(r[k::kRotation]), s_.Image(3), 1);
            r[PARTICLE_AGE] += 1;
            const double heading = Degrees(r[k::kDirection]);
            r[PARTICLE_X] += PolarX(r[k::kSpeed], heading);
            // A third of the vertical movement flattens the burst into an ellipse, as if it spread
            // over the ground.
            r[PARTICLE_Y] += PolarY(r[k::kSpeed], heading) / 3;
            // A speed of 22000 becomes 18032 - 50 = 17982. Repeated, this tends to about -277, a
            // drift of under 3 pixels a frame back towards the start.
            r[k::kSpeed] = ScaleDiv(r[k::kSpeed], 100, 122) - 50;
            r[k::kAlpha] -= 20;
            r[k::kSize] = ScaleDiv(r[k::kSize], 100, 103);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnOrbitingFragments(int tx, int ty) {
        namespace k = fragment;
        for (int i = 0; i < 24; ++i) {
            SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts);
            if (!r) return;
            r[PARTICLE_X] = (int64_t{tx} + 20 - SpellRand(40)) * 100;
            r[PARTICLE_Y] = (int64_t{ty} + 20 - SpellRand(40)) * 100;
            // The starting radius is 240 to 600 pixels, so these fragments appear in a wide ring
            // around the target rather than at its centre.
            r[k::kRadius] = SpellRand(36000) + 24000;
            r[k::kOrbit] = SpellRand(3599);
            r[k::kSize] = SpellRand(400) + 100;
            r[k::kRotation] = SpellRand(3599);
            r[k::kAlpha] = SpellRand(320) + 240;
            // Negative is upward: 4.8 to 16.8 pixels a frame.
            r[k::kRise] = -SpellRand(1200) - 480;
            r[k::kOrbitStep] = SpellRand(64) + 24;
        }
    }

    // Each fragment circles a rising centre on a widening flat ellipse; it spins by its own alpha as it fades.
    void OrbitingFragments() {
        namespace k = fragment;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const double orbit = Tenths(r[k::kOrbit]);
            // The record stores the centre of the orbit, and the drawn point is worked out afresh
            // from radius and angle. Writing it back would add the orbit to the centre over and
            // over.
            const int px = SpellPixels(r[PARTICLE_X] + PolarX(r[k::kRadius], orbit));
            const int py = SpellPixels(r[PARTICLE_Y] + PolarY(r[k::kRadius], orbit) / 3);
            const double size = static_cast<double>(r[k::kSize]);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(px, py, size / 1000, size / 2000, Tenths(r[k::kRotation]), s_.Image(3), 1);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[k::kRise];
            // Widens by 2 percent a frame, for example from 24000 to 24480.
            r[k::kRadius] = ScaleDiv(r[k::kRadius], 102, 100);
            r[k::kOrbit] += r[k::kOrbitStep];
            r[k::kSize] = ScaleDiv(r[k::kSize], 102, 100);
            // Uses the alpha before it drops: 400 turns the fragment by 40 degrees in this step,
            // and the spin slows as the light goes.
            r[k::kRotation] += r[k::kAlpha];
            r[k::kAlpha] -= 20;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // The two loops are independent, so a full line pool does not keep the fog from spawning. The
    // spread is 240 pixels sideways but 80 up and down, matching the flattened ground.
    void SpawnLinesAndFog(int tx, int ty) {
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(line::kFirst, line::kEnd, kShortInts)) {
                r[PARTICLE_X] = (int64_t{tx} + SpellRand(480) - 240) * 100;
                r[PARTICLE_Y] = (int64_t{ty} + SpellRand(160) - 80) * 100;
                r[line::kWidth] = SpellRand(500) + 100;
                r[line::kAlpha] = SpellRand(200) + 100;
            }
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(fog::kFirst, fog::kEnd, kShortInts)) {
                r[PARTICLE_X] = (int64_t{tx} + 240 - SpellRand(480)) * 100;
                r[PARTICLE_Y] = (int64_t{ty} + 80 - SpellRand(160)) * 100;
                r[fog::kSize] = SpellRand(1000) + 1000;
                r[fog::kRotation] = SpellRand(3599);
                r[fog::kAlpha] = SpellRand(200) + 120;
            }
    }

    // Upright lines rising 5 pixels a frame while they thin out.
    void Lines() {
        namespace k = line;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            // The quarter turn stands the image upright, so the fixed 3.0 becomes its height and
            // the width field its thickness.
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), 3.0,
                                    static_cast<double>(r[k::kWidth]) / 1000, -angles::kQuarterTurn, s_.Image(6), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] -= 500;
            // The extra 5 takes the width below zero, which is what frees the record; scaling
            // alone would stop at zero and never pass the test below.
            r[k::kWidth] = ScaleDiv(r[k::kWidth], 100, 106) - 5;
            if (r[k::kWidth] < 0) r[PARTICLE_AGE] = 0;
            r[k::kAlpha] -= 5;
        });
    }

    void Fog() {
        namespace k = fog;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const double size = static_cast<double>(r[k::kSize]);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size / 1000, size / 3000,
                                      Tenths(r[k::kRotation]), s_.Image(7));
            r[PARTICLE_AGE] += 1;
            // Fog is not freed but fades out: an alpha of 120 is used up after 12 frames, one of
            // 320 after 32. The 8 records it needs in a run fit the pool easily.
            r[k::kAlpha] -= 10;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Pillars appear on ever wider flattened rings around the target's base.
    void SpawnPillars(int f, int tx, int ty) {
        namespace k = fog;
        for (int i = 0; i < 4; ++i) {
            SpellInt* r = s_.SpawnRecord(k::kPillarFirst, k::kPillarEnd, kShortInts);
            if (!r) return;
            const double d = Degrees(SpellRand(359));
            // The ring moves out by 150 pixels a frame: up to 100 pixels from the target at frame
            // 22, 750 to 850 at frame 27.
            const int64_t distance = 15000 * int64_t{f - 22} + SpellRand(10000);
            r[PARTICLE_X] = int64_t{tx} * 100 + PolarX(distance, d);
            r[PARTICLE_Y] = int64_t{ty} * 100 + PolarY(distance, d) / 3;
            r[k::kSize] = SpellRand(800) + 800;
            r[k::kRotation] = SpellRand(3599);
            r[k::kAlpha] = SpellRand(240) + 320;
        }
    }

    void Pillars() {
        namespace k = fog;
        s_.ForEachLive(k::kPillarFirst, k::kPillarEnd, kShortInts, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[k::kSize]);
            const double turn = Tenths(r[k::kRotation]);
            // The screen blend wraps the fog pass alone and must be closed before the additive
            // blur and line are drawn.
            sys_.BeginScreenBlend();
            SpellBlend(plat::kBlendAlpha, r[k::kAlpha]);
            sys_.DrawTransformedImage(px, py, size / 1000, size / 3000, turn, s_.Image(7));
            sys_.EndScreenBlend();
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawTransformedImage(px, py, size / 700, size / 2100, turn, s_.Image(3));
            // The upright line sits 30 pixels above the ring point, so the pillar seems to stand
            // on the ground there.
            sys_.DrawRotatedImageXY(px, py - 30, 3.0, size / 3000, -angles::kQuarterTurn, s_.Image(6), 1);
            r[PARTICLE_AGE] += 1;
            r[k::kAlpha] -= 20;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Feeds two kinds of spark into the shared pool, then updates it on every frame so that sparks
    // outlive their spawn windows.
    void Sparks(int f, int tx, int ty) {
        if (f >= 20 && f <= v_.sparkLast)
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = (int64_t{tx} + SpellRandSigned(200)) * 100,
                           .y = (int64_t{ty} + SpellRandSigned(60)) * 100,
                           .speed = SpellRand(32000) + 400,
                           .speedDivisor = SpellRand(15) + 115,
                           .direction = SpellRandSigned(100) - 9000,
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(8000) + 100,
                           .scaleDivisor = SpellRand(10) + v_.sparkScaleDivisorBase,
                           .alpha = v_.sparkAlpha,
                           .alphaStep = -100,
                           .image = 3 * SpellRand(8) + 30});
        // Starts two frames before the landing and ignores the target: these sparks are spread
        // over the width from 0 to about 2112 pixels.
        if (v_.longForm && f >= 18 && f <= 27)
            for (int i = 0; i < 10; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, 42, 2000, -100,
                                   kRisingSparkY, {.speed = 64000, .direction = 500, .scale = 10000});
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 25);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Variant& v_;
};

} // namespace counterball

// Anything other than Spell84 gets the long form. The chosen variant supplies the frame limits and
// is also handed to Animation's constructor.
int AnimateCounterBall(CSpell& spell, int frame, CounterBallSpell which) {
    const counterball::Variant& v = which == CounterBallSpell::Spell84 ? counterball::kSpell84 : counterball::kSpell86;
    return RunAnimation<counterball::Animation>(spell, frame, v.hitFrame, v.endFrame, v);
}

} // namespace character3_5
