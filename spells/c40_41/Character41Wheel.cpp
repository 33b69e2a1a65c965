// 826 and 830: a magic circle and character 41's mandala turn flat under the centre while ripples open out from it,
// glowing orbs with dark halos drift, fireballs wheel outward trailing sparks and sparks burst from the middle; 826
// adds gear shadows, mist and character 41's image above, 830 sits lower on the screen, throws its fireballs and
// sparks upward only and swells its ripples and orbs after the flash.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40Parts.h"
#include "spells/c40_41/Character41Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character41 {

namespace wheel41 {

// Ripple fields (angles in hundredths of a degree).
constexpr int kRippleTurn = 3, kRippleSpin = 4, kSpinGrowth = 5, kRippleScaleX = 8, kGrowthX = 9, kRippleScaleY = 10,
              kGrowthY = 11, kRippleAlpha = 12, kRippleAlphaStep = 13, kFalling = 14;
// Mist and gear fields (angle in tenths of a degree; y scale in 3300ths).
constexpr int kRadius = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kRadiusGrowth = 7, kScaleXGrowth = 8,
              kScaleYGrowth = 9;
// Fireball fields.
constexpr int kBallRadius = 3, kBallHeading = 4, kBallScale = 5, kFlameTurn = 6, kFlameSpin = 7, kBallGrowth = 8,
              kPush = 10, kBallTurn = 12;

// The first five ranges lie end to end, apart from the fireballs' own end at 1500, and each next
// constant serves as the end of the range before it: orbs run from 10 up to 200, ripples from 200
// up to 500. Moving one constant therefore also resizes its neighbour.
constexpr int kOrbs = 10, kRipples = 200, kMist = 500, kGears = 1000, kFireballs = 1200, kGlows = 6000;

// Both spells load the same table. Slots 21, 32 and 35 are drawn just by 826, for the mist, the
// image above and the gears.
constexpr SpellFile kImages[] = {
    {2, "Content/img1/Spell/Blur01_RE.png"},
    {3, "Content/img1/Spell/Spark01_YE.png"},
    {4, "Content/img1/Spell/Spark02_WH.png"},
    {5, "Content/img1/Spell/CLine02_PU.png"},
    {6, "Content/img1/Spell/CLine02_PI.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Ball02_OR.png"},
    {12, "Content/img1/Spell/Blur01_OR.png"},
    {20, "Content/img1/Spell/CLine01_YE.png"},
    {21, "Content/img1/Spell/Fog01C_RE.png"},
    {30, "Content/img1/Spell/Mandara_41Vistra_02.png"},
    {31, "Content/img1/Spell/Wave01B_PU.png"},
    {32, "Content/img1/Spell/Mandara_41Vistra_01.png"},
    {33, "Content/img1/Spell/Mandara_41Vistra_02.png"},
    {34, "Content/img1/Spell/Fog01C_PH.png"},
    {35, "Content/img1/Spell/Gear01_PH.png"},
    {36, "Content/img1/Spell/Ball02_RE.png"},
    {37, "Content/img1/Spell/Blur01_OR.png"},
    {38, "Content/img1/Spell/MagicCircle02_OR.png"},
};

// What must last between frames is kept in the spell's particle records. The members hold just the
// choice of spell and the height of the centre, so the object can be rebuilt from the id at any
// time.
class Wheel {
public:
    // 830 moves the centre from 540 down to 756, which leaves more room above it for fireballs and
    // sparks that fly upward only.
    Wheel(CSpell& s, int id) : s_(s), sys_(*s.system), low_(id == 830), y_(id == 830 ? 756 : 540) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 104, 220);
        if (f == 1) {
            s_.LoadSoundAt(0, low_ ? "Content/se1/Spell/00830.ogg" : "Content/se1/Spell/00826.ogg");
            LoadImageFiles(s_, kImages);
        }
        // Six degrees a frame give a full turn in 60 frames. The circle and the mandala share this
        // angle, so they turn as one.
        const double turn = Degrees(static_cast<double>(f) * 6);
        // The eased part changes quickly at first, and the steady 0.066 a frame keeps the circle
        // growing once the easing is over.
        const double circle =
            CGameSystem::TweenReal(4.0, 40, TWEEN_EASE_OUT, 3.0, frame) + 0.066 * static_cast<double>(f);
        // The strength passes 255 by frame 8 and is back at exactly 255 on frame 50, from where it
        // falls by 7 a frame and is used up after frame 86.
        SpellBlend(plat::kBlendAdd, f < 50 ? 33 * f : 605 - 7 * f);
        // A height of a quarter of the width turns the round image into a flat ellipse, as if it
        // lay on the ground.
        sys_.DrawTransformedImage(960, y_, circle, circle / 4, turn, s_.Image(38));
        sys_.BeginLayerBlend();
        // The second formula starts at 600 on frame 50, so it does not get below 255 until frame
        // 64. It reaches 0 at frame 74, earlier than the circle around it.
        SpellBlend(plat::kBlendAdd, f < 50 ? 25 * f : 1850 - 25 * f);
        const double m = 1.33 + 0.01 * static_cast<double>(f);
        sys_.DrawTransformedImage(960, y_, m, m / 4, turn, s_.Image(33));
        sys_.EndLayerBlend();
        SpawnRipples(f);
        Ripples();
        if (!low_) {
            // Two gears on each even frame from 50 to 72 make 24 attempts in all.
            if (f >= 50 && f <= 72 && f % 2 == 0)
                for (int i = 0; i < 2; ++i)
                    SpawnGear(f);
            Gears();
            sys_.BeginLayerBlend();
            // Rises to 245 by frame 49, jumps to 800 with the flash on frame 50 and sinks by 16 a
            // frame to 0 at frame 100.
            SpellBlend(plat::kBlendAdd, f < 50 ? 5 * f : 1600 - 16 * f);
            sys_.DrawRotatedImage(960, 324, 3.33 + 0.01 * static_cast<double>(f - 50), -angles::kQuarterTurn,
                                  s_.Image(32), 1, 0, 1);
            sys_.EndLayerBlend();
        }
        if (f % 2 == 0 && f >= 2 && f <= (low_ ? 80 : 50))
            SpawnGlowOrb(s_, kOrbs, kRipples, f, 20 * f + 120, y_, low_ && f >= 50);
        UpdateGlowOrbs(s_, kOrbs, kRipples, 10, 12, 11, true);
        if (!low_) {
            // The mist thickens with time: one puff a frame up to frame 7, two from frame 8 and
            // ten from frame 72 to 79. After that the existing puffs just run out.
            if (f <= 79)
                for (int64_t i = 0; i < f / 8 + 1; ++i)
                    SpawnMist(f);
            Mist();
        }
        // 830 throws 13 fireballs, on each fourth frame from 8 to 56. 826 throws 15, on each
        // second frame from 30 to 58.
        if (low_ ? f >= 8 && f <= 56 && f % 4 == 0 : f >= 30 && f <= 58 && f % 2 == 0) SpawnFireball();
        // A fireball lives for up to 30 frames, so the late ones are still alive at frame 80. From
        // then on they are neither drawn nor aged and throw no more sparks.
        if (f < 80) Fireballs();
        // Twelve sparks burst from the centre on each frame. The upper limits of their speed and
        // size grow with the frame number, so the burst gets wilder as the spell goes on.
        if (f <= (low_ ? 75 : 83))
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, kGlows, 10000,
                          {.x = 96000,
                           .y = int64_t{y_} * 100,
                           .speed = SpellRand(600 * f + 3000) + 100,
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = low_ ? SpellRandSigned(9000) - 9000 : SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(100 * f + 1000) + 100,
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 2});
        // Comes after both the central burst and Fireballs, since both put their sparks into this
        // range.
        s_.UpdateGlowParticles(kGlows, 10000, 50, 50);
        // The flash starts at 150 on frame 50 and loses 15 a frame, ending at 15 on frame 59.
        if (f >= 50 && f <= 59) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(150 - 15 * (f - 50)));
        // The shake builds slowly from 0 to 12 by frame 44, then the next line takes over at 49 *
        // 3 / 2 = 73 on frame 45 and lets it die away to 1 at frame 93.
        if (f >= 20 && f <= 44) sys_.shakeRequest = static_cast<int>((f - 20) / 2);
        if (f >= 45 && f <= 93) sys_.shakeRequest = static_cast<int>((94 - f) * 3 / 2);
        s_.HitStop(frame, 40, 44, 35);
        s_.HitStop(frame, 54, 60, 50);
    }

private:
    void SpawnRipples(int64_t f) {
        // Uneven ripples come on each frame of their span and even ones on its even frames, so an
        // even frame adds one of both kinds.
        const bool a = low_ ? f >= 8 && f <= 73 : f >= 48 && f <= 63;
        const bool b = f % 2 == 0 && (low_ ? f >= 8 && f <= 72 : f >= 48 && f <= 68);
        if (a) SpawnRipple(f, false);
        if (b) SpawnRipple(f, true);
    }

    void SpawnRipple(int64_t f, bool even) {
        // When the range is full no record comes back and this ripple is simply left out.
        SpellInt* r = s_.SpawnRecord(kRipples, kMist);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = int64_t{y_} * 100;
        r[kRippleTurn] = SpellRand(35999);
        r[kRippleSpin] = SpellRandSigned(600) + 100;
        // A percentage above 100, applied to the spin on each frame, so ripples turn faster and
        // faster.
        r[kSpinGrowth] = SpellRand(even ? 2 : 4) + 103;
        if (even) {
            r[kRippleScaleX] = low_ ? SpellRand(600) + 8 * f + 200 : SpellRand(600) + 200;
            r[kGrowthX] = SpellRandSigned(12) + 108;
            // Copying the x values keeps an even ripple round for its whole life. The uneven kind
            // draws its own size and growth for y, so it starts as an ellipse and changes shape as
            // it goes.
            r[kRippleScaleY] = r[kRippleScaleX];
            r[kGrowthY] = r[kGrowthX];
        } else {
            r[kRippleScaleX] = low_ ? 10 * f + SpellRand(1200) + 300 : SpellRand(1200) + 300;
            r[kGrowthX] = SpellRandSigned(5) + 100;
            r[kRippleScaleY] = SpellRand(1200) + 300;
            r[kGrowthY] = SpellRandSigned(5) + 100;
        }
        r[kRippleAlpha] = 0;
        r[kRippleAlphaStep] = SpellRand(32) + 32;
        r[kFalling] = 0;
        // From here on just 830 is adjusted: ripples born before frame 50 start at half size,
        // later ones grow by four more percentage points a frame. This must come after both
        // branches above, because it changes the values they set.
        if (!low_) return;
        if (f < 50) {
            r[kRippleScaleX] = r[kRippleScaleX] / 2;
            r[kRippleScaleY] = r[kRippleScaleY] / 2;
        } else {
            r[kGrowthX] += 4;
            r[kGrowthY] += 4;
        }
    }

    void Ripples() {
        sys_.BeginLayerBlend();
        s_.ForEachLive(kRipples, kMist, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double sx = static_cast<double>(r[kRippleScaleX]), sy = static_cast<double>(r[kRippleScaleY]);
            const double turn = Hundredths(r[kRippleTurn]);
            // The strength climbs from 0 by its step until it reaches 300, then falls by the same
            // step. With a step of 50 the ripple is drawn at 0, 50 and so on up to 300 and back to
            // 0, which makes 13 drawings.
            SpellBlend(plat::kBlendAdd, r[kRippleAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawTransformedImage(x, y, sx / 960, sy / 960, turn, s_.Image(31));
            sys_.DrawTransformedImage(x, y, sx / 1000, sy / 1000, turn, s_.Image(30));
            r[PARTICLE_AGE] += 1;
            r[kRippleTurn] += r[kRippleSpin];
            r[kRippleSpin] = ScaleDiv(r[kRippleSpin], r[kSpinGrowth], 100);
            r[kRippleScaleX] = ScaleDiv(r[kRippleScaleX], r[kGrowthX], 100);
            r[kRippleScaleY] = ScaleDiv(r[kRippleScaleY], r[kGrowthY], 100);
            // Taken before the strength changes, so the step that reaches 300 still counts as
            // rising and the fall begins on the next frame.
            const bool rising = r[kFalling] == 0;
            if (rising)
                r[kRippleAlpha] += r[kRippleAlphaStep];
            else
                r[kRippleAlpha] -= r[kRippleAlphaStep];
            // Steps are positive and the start is 0, so a negative strength can come up only while
            // falling. It frees the record.
            if (r[kRippleAlpha] < 0) r[PARTICLE_AGE] = 0;
            if (rising && r[kRippleAlpha] >= 300) r[kFalling] = 1;
        });
        sys_.EndLayerBlend();
    }

    // A mist puff or a gear shadow: a flat image out from the centre along its angle, growing.
    void SpawnSpread(int first, int end, int64_t radius, int64_t scaleY, int radiusGrowth, int scaleXGrowth,
                     int scaleYGrowth, int angle) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        r[kRadius] = radius;
        r[kScaleX] = radius / 2;
        r[kScaleY] = scaleY;
        r[kAngle] = angle;
        r[kRadiusGrowth] = radiusGrowth;
        r[kScaleXGrowth] = scaleXGrowth;
        r[kScaleYGrowth] = scaleYGrowth;
    }

    void SpawnGear(int64_t f) {
        // Gives 20 to about 220 pixels, in hundredths. The random values are drawn in separate
        // statements because C++ does not fix the order in which call arguments are evaluated;
        // with several draws inside the call, the order could differ between builds.
        const int64_t radius = (int64_t{SpellRand(200)} + 20) * 100;
        const int64_t scaleSpread = SpellRand(radius / 5);
        const int64_t scaleY = radius / 100 + scaleSpread + SpellRand(30 * (f - 1));
        const int angle = SpellRand(3599);
        // The upper limit rises with the frame: at frame 50 it is 49 / 2 + 10 = 34, so the radius
        // grows by 10 to 44 percent a frame.
        const int growth = SpellRand((f - 1) / 2 + 10) + 110;
        const int growthX = SpellRand(10) + 120;
        SpawnSpread(kGears, kFireballs, radius, scaleY, growth, growthX, SpellRand(60) + 100, angle);
    }

    void SpawnMist(int64_t f) {
        const int64_t radius = (int64_t{SpellRand(100)} + 20) * 100;
        const int angle = SpellRand(3599);
        const int growth = SpellRand((f - 1) / 10 + 10) + 130;
        const int growthX = SpellRand(10) + 120;
        // The starting height grows with the frame: a radius of 6600 at frame 11 gives 200 + 30 =
        // 230, drawn as 230 / 3300 of the image height.
        SpawnSpread(kMist, kGears, radius, radius / 33 + 3 * (f - 1), growth, growthX, SpellRand(f + 9) + 130, angle);
    }

    // Draws a spread record `draws` times at its point, then ages and grows it; freed at age `life`.
    void Spread(SpellInt* r, int image, int draws, int life) {
        const double angle = Tenths(r[kAngle]);
        // The stored position stays at the centre and only the radius moves the image. The same
        // angle turns the image, so its long side points along the ray it travels on.
        const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[kRadius], angle));
        const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[kRadius], angle));
        for (int i = 0; i < draws; ++i)
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(r[kScaleX]) / 1000,
                                    static_cast<double>(r[kScaleY]) / 3300, angle, s_.Image(image), 1);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= life) r[PARTICLE_AGE] = 0;
        // Growth is compound: a radius of 2000 at 110 percent becomes 2200, then 2420, so the
        // images speed up on their way out.
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusGrowth], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXGrowth], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYGrowth], 100);
    }

    void Gears() {
        // Zero brightness turns the gear image into a black shape. It must be set back to 255
        // after the loop, or whatever is drawn next would be black as well.
        plat::SetDrawBright(0, 0, 0);
        s_.ForEachLive(kGears, kFireballs, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The shadow gets denser with age, by 50 per frame, and passes 255 at age 6, so it
            // fades in but vanishes at once when Spread frees it at age 12.
            BlendAlpha(50 * r[PARTICLE_AGE]);
            Spread(r, 35, 2, 12);
        });
        plat::SetDrawBright(255, 255, 255);
        BlendNone();
    }

    void Mist() {
        s_.ForEachLive(kMist, kGears, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(100);
            Spread(r, 21, 1, 20);
            BlendAdd(255);
        });
        BlendNone();
    }

    void SpawnFireball() {
        SpellInt* r = s_.SpawnRecord(kFireballs, 1500);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = int64_t{y_} * 100;
        r[kBallRadius] = SpellRand(2000) + 400;
        // In tenths of a degree. For 830 the range is centred on -90 degrees, straight up, with up
        // to 90 degrees to either side, which keeps its fireballs in the upper half.
        r[kBallHeading] = low_ ? SpellRandSigned(900) - 900 : SpellRand(3599);
        r[kBallScale] = low_ ? SpellRand(36) + 12 : SpellRand(50) + 15;
        r[kFlameTurn] = SpellRand(3599);
        r[kFlameSpin] = SpellRand(48) - 24;
        r[kBallGrowth] = SpellRand(15) + 110;
        // Negative on purpose: Fireballs subtracts it from the radius, so it adds a steady push
        // outward of 10 to 40 hundredths of a pixel a frame.
        r[kPush] = -10 - SpellRand(30);
        r[kBallTurn] = SpellRand(35999);
    }

    void Fireballs() {
        s_.ForEachLive(kFireballs, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double heading = Tenths(r[kBallHeading]);
            // Worked out before the radius grows, so the sparks below start where the ball was
            // just drawn.
            const int64_t px = r[PARTICLE_X] + PolarX(r[kBallRadius], heading);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kBallRadius], heading);
            const double scale = static_cast<double>(r[kBallScale]) / 500;
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale, Hundredths(r[kBallTurn]), s_.Image(36), 1, 0,
                                  1);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale, Tenths(r[kFlameTurn]), s_.Image(37), 1, 0,
                                  1);
            r[PARTICLE_AGE] += 1;
            // With a radius of 1000, a growth of 120 and a push of -30 the new radius is 1200 + 30
            // = 1230.
            r[kBallRadius] = int64_t{ScaleDiv(r[kBallRadius], r[kBallGrowth], 100)} - r[kPush];
            // Size and radius share one growth rate, so a ball swells as it gets farther from the
            // centre and seems to fly toward the viewer.
            r[kBallScale] = ScaleDiv(r[kBallScale], r[kBallGrowth], 100);
            r[kFlameTurn] += r[kFlameSpin];
            // The scale after growth sets the scatter, speed and size of the sparks. At 50, the
            // six sparks of the second loop start within 5 pixels of the ball, while the two of
            // the first loop scatter over a fixed 12 pixels.
            const int64_t s = r[kBallScale];
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, kGlows, 10000,
                          {.x = px + SpellRandSigned(1200),
                           .y = py + SpellRandSigned(1200),
                           .speed = 100,
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(2 * s) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 2});
            for (int i = 0; i < 6; ++i)
                SpawnGlow(s_, kGlows, 10000,
                          {.x = px + SpellRandSigned(10 * s),
                           .y = py + SpellRandSigned(10 * s),
                           .speed = SpellRand(2 * s) + 100,
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(5 * s) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 2});
            if (r[PARTICLE_AGE] >= 30) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool low_;
    int y_;
};

} // namespace wheel41

// The 104 is also the length that Run gives to DrawScreenDim, so the two must be changed together.
int AnimateWheel(CSpell& spell, int frame, int id) {
    return RunAnimation<wheel41::Wheel>(spell, frame, 58, 104, id);
}

} // namespace character41
