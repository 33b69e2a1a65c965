// Spells 85 and 87 of character 4: a white ball crosses the screen from the left edge at the target's height,
// gathering streaks while it charges, leaving coloured crescents, and bursts into coloured fragments and white
// flash bands behind a white flash. Spell 87 adds a wide light band and two more balls and lasts longer.
//
// Records of the work area (10 ints): 1-99 balls, 100-499 trail crescents, 500-999 converging streaks, 1000-1499
// fragments, 1500-1999 flash bands.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace crossingball {

namespace tl = targetlayers;

// The pools in this file share this stride, including the streaks, which receive it through
// LineSet.
constexpr int kShortInts = 10;
// Streaks are last spawned on frame 26, when the first ball hands Shed an age of 27, so they have
// 13 further frames to run in.
constexpr int kStreaksUntil = 40; // streaks still alive at this frame are never drawn again

// Groups of colours are ten slots apart and in the same order, because Fragments adds 10 to a
// fragment's image (30 and up) to find the blur of the same colour (40 and up).
constexpr SpellFile kImages[] = {
    {0, "Ball01_WH"},       {1, "SRing02Big_SP1"},  {2, "CLine01_CY"},      {10, "SlashMoon02_RE"},
    {11, "SlashMoon02_OR"}, {12, "SlashMoon02_YE"}, {13, "SlashMoon02_OL"}, {14, "SlashMoon02_GR"},
    {15, "SlashMoon02_CY"}, {16, "SlashMoon02_BL"}, {17, "SlashMoon02_PU"}, {18, "SlashMoon02_PI"},
    {20, "CLine01_RE"},     {21, "CLine01_OR"},     {22, "CLine01_YE"},     {23, "CLine01_OL"},
    {24, "CLine01_GR"},     {25, "CLine01_CY"},     {26, "CLine01_BL"},     {27, "CLine01_PU"},
    {28, "CLine01_PI"},     {30, "Fragment01_RE"},  {31, "Fragment01_OR"},  {32, "Fragment01_YE"},
    {33, "Fragment01_OL"},  {34, "Fragment01_GR"},  {35, "Fragment01_CY"},  {36, "Fragment01_BL"},
    {37, "Fragment01_PU"},  {38, "Fragment01_PI"},  {40, "Blur01_RE"},      {41, "Blur01_OR"},
    {42, "Blur01_YE"},      {43, "Blur01_OL"},      {44, "Blur01_GR"},      {45, "Blur01_CY"},
    {46, "Blur01_BL"},      {47, "Blur01_PU"},      {48, "Blur01_PI"},      {49, "Blur01_WH"}};
// Slot 3 is what the light band draws, so a variant with lightBand set also needs this list as its
// extra images.
constexpr SpellFile kImages87Only[] = {{3, "LINE04_SP1"}};
constexpr SpellFile kSounds85[] = {{0, "light002_1.mp3"}, {1, "charge001.mp3"}, {2, "impact005.mp3"}};
constexpr SpellFile kSounds87[] = {
    {0, "light002_1.mp3"}, {1, "charge001.mp3"}, {2, "impact005.mp3"}, {3, "light006_3.mp3"}, {4, "bomb001_1.mp3"}};
constexpr SoundCue kCues85[] = {{.frame = 1, .count = 2, .slots = {0, 1}}, {.frame = 35, .count = 2, .slots = {0, 2}}};
// The cues at frames 35 and 45 coincide with the two starts of the white flash in Run.
constexpr SoundCue kCues87[] = {{.frame = 1, .count = 3, .slots = {0, 3, 1}},
                                {.frame = 35, .count = 3, .slots = {0, 2, 4}},
                                {.frame = 45, .count = 1, .slots = {2}}};

// A ball that joins later: its frame, its age then, and its height off the target's centre.
struct LateBall {
    // The age is a head start along the tween, and offsetY is in whole pixels.
    int frame, age, offsetY;
};
// In hundredths of a pixel, so late balls start 240 pixels left of the screen.
constexpr int kLateStartX = -24000;
// A ball added at frame 36 with age 30 reaches age 40 in Shed at frame 45, so its flash bands come
// with the second flash and its sound. The other ball gets there at frame 51.
constexpr LateBall kLateBalls87[] = {{.frame = 36, .age = 30, .offsetY = -200},
                                     {.frame = 44, .age = 32, .offsetY = 240}};

// What spell 87 changes.
struct Variant {
    int endFrame, hitFrame, dimAlpha;
    std::span<const SpellFile> extraImages;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    bool lightBand;
    std::span<const LateBall> lateBalls;
    // Added to the start position, and the sum must pass kRightEdge. Late balls start at -24000:
    // with 345600 they end at 321600, while 288000 would leave them at 264000, still on the way.
    int travel;       // tween target of the drawn x
    // A skipped ball no longer ages, so its position stays past the edge and it is skipped on the
    // following frames too.
    bool skipPassed;  // a ball past the right edge is skipped whole, else drawn once more and freed
    int streakLength; // converging streak length range
    int bands;        // flash bands per ball
};
constexpr Variant kSpell85{.endFrame = 70,
                           .hitFrame = 40,
                           .dimAlpha = 220,
                           .extraImages = {},
                           .sounds = kSounds85,
                           .cues = kCues85,
                           .lightBand = false,
                           .lateBalls = {},
                           .travel = 288000,
                           .skipPassed = false,
                           .streakLength = 1200,
                           .bands = 14};
constexpr Variant kSpell87{.endFrame = 85,
                           .hitFrame = 50,
                           .dimAlpha = 200,
                           .extraImages = kImages87Only,
                           .sounds = kSounds87,
                           .cues = kCues87,
                           .lightBand = true,
                           .lateBalls = kLateBalls87,
                           .travel = 345600,
                           .skipPassed = true,
                           .streakLength = 1800,
                           .bands = 24};

// Hundredths of a pixel, that is 2880 pixels.
constexpr int kRightEdge = 288000;

namespace ball {
constexpr int kFirst = 1, kEnd = 100;
} // namespace ball
namespace trail {
constexpr int kFirst = 100, kEnd = 500;
// Rotation is in tenths of a degree here but in whole degrees for fragments; scale is in
// thousandths for both.
constexpr int kSpeed = 3, kScale = 5, kRotation = 6, kImage = 7;
constexpr int kLife = 20;
} // namespace trail
namespace fragment {
constexpr int kFirst = 1000, kEnd = 1500;
constexpr int kSpeed = 3, kScale = 5, kRotation = 6, kImage = 7, kSpeedDivisor = 8;
} // namespace fragment
namespace band {
constexpr int kFirst = 1500, kEnd = 2000;
constexpr int kScaleX = 4, kScaleY = 5, kAlpha = 6, kImage = 7;
} // namespace band

// Spawning and updating must describe the same pool, so both build their LineSet here with the
// variant's length. Images begin at slot 20.
converginglines::LineSet Streaks(int lengthRange) {
    return converginglines::LineSet{.first = 500,
                                    .end = 1000,
                                    .recordInts = kShortInts,
                                    .lengthRange = lengthRange,
                                    .shrinkBase = 120,
                                    .shrinkRange = 20,
                                    .lengthDivisor = 120,
                                    .image = 20,
                                    .imageRange = 8};
}

// Draws one frame per call of Run. Balls are the source of the other particles: Balls moves them
// and calls Shed, which fills the pools that the remaining methods draw and age. State between
// frames lives in the spell's records.
class Animation {
public:
    Animation(CSpell& spell, const Variant& v) : s_(spell), sys_(*spell.system), v_(v) {}

    void Run(int f) {
        const int64_t t = f;
        OpenFrame(s_, f, v_.endFrame, v_.dimAlpha, kImages, v_.sounds, v_.cues, v_.extraImages);
        if (v_.lightBand && f < 70) {
            // Centred on the left edge, growing to the right.
            SpellBlend(plat::kBlendAdd, f < 30 ? 20 * t : 540 - 8 * t);
            sys_.DrawRotatedImageXY(0, 540, 2 + 0.2 * f, 1.0, 0, s_.Image(3), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        // Drawn ahead of the balls so that they cover the fragments. Fragments shed on this frame
        // therefore first show on the next one, while bands, streaks and crescents, drawn after
        // Balls, show at once.
        Fragments();
        // The age starts at 1 because 0 marks a free record. It then equals the frame number
        // whenever Balls begins its work on this ball.
        if (f == 1) AddBall(1, 8000, 0);
        for (const LateBall& late : v_.lateBalls)
            if (f == late.frame) AddBall(late.age, kLateStartX, late.offsetY);
        Balls();
        Bands();
        if (f < kStreaksUntil) converginglines::Update(s_, Streaks(v_.streakLength));
        Trails();
        // Spell 85 fades from 80 at frame 35 to 24 at frame 49. Spell 87 fades from 90 to 36 by
        // frame 44, jumps back to 80 at frame 45 and ends at 24 on frame 59.
        const int64_t flash = v_.lightBand ? (f >= 35 && f <= 44   ? 300 - 6 * t
                                              : f >= 45 && f <= 59 ? 260 - 4 * t
                                                                   : 0)
                                           : (f >= 35 && f <= 49 ? 220 - 4 * t : 0);
        if (flash > 0) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(flash));
        sys_.shakeRequest = Shake(f);
    }

private:
    // Both spells build up while charging, in whole steps from 0 at frame 10 to 6 at frame 34.
    // Then spell 87 holds 60 and fades to 3 by frame 74, while spell 85 drops from 100 to 4 by
    // frame 59.
    int Shake(int f) const {
        if (f >= 10 && f <= 34) return (f - 10) / 4;
        if (v_.lightBand) return f >= 35 && f <= 54 ? 60 : f >= 55 && f <= 74 ? 225 - 3 * f : 0;
        return f >= 35 && f <= 59 ? 240 - 4 * f : 0;
    }

    // Units differ: startX is already in hundredths of a pixel, offsetY in pixels. The height is
    // taken from the target once, so the ball flies level even if the target moves later.
    void AddBall(int age, int startX, int offsetY) {
        SpellInt* r = s_.SpawnRecord(ball::kFirst, ball::kEnd, kShortInts);
        if (!r) return;
        r[PARTICLE_AGE] = age;
        r[PARTICLE_X] = startX;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + offsetY) * 100;
    }

    // The ball accelerates across the screen; on its way it sheds crescents, gathers streaks while young, throws
    // fragments once charged and, at one age, the flash bands.
    void Balls() {
        s_.ForEachLive(ball::kFirst, ball::kEnd, kShortInts, [&](SpellInt* r) {
            const int a = r[PARTICLE_AGE];
            // The record keeps the start position and the tween supplies the distance for the
            // current age. Such a steep ease-in leaves the ball almost still for most of its 50
            // frames and then flings it across.
            const int64_t x = int64_t{r[PARTICLE_X]} + CGameSystem::Tween(v_.travel, 50, TWEEN_EASE_IN, 10.0, a);
            if (v_.skipPassed && x >= kRightEdge) return;
            const int64_t y = r[PARTICLE_Y];
            const int px = SpellPixels(x), py = SpellPixels(y);
            const double turn = Tenths(a * 160);
            const bool late = a >= 40;
            // Passes 255 at age 9, so late balls, which join at 30 or older, appear at full
            // brightness.
            SpellBlend(plat::kBlendAdd, 30 * int64_t{a});
            // The ball jumps in size at age 40: this layer goes from 1.58 at age 39 to 2.4.
            DrawRotated(s_, px, py, late ? 1.2 + 0.03 * a : 0.8 + 0.02 * a, turn, 1);
            DrawRotated(s_, px, py, late ? 1.8 + 0.045 * a : 1.2 + 0.03 * a, turn, 1);
            DrawRotated(s_, px, py, late ? 1.5 + 0.036 * a : 1 + 0.024 * a, 0, 0);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Reached by spell 85 only, as skipPassed returns earlier. The ball has been drawn one
            // last time and sheds nothing more.
            if (x >= kRightEdge) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // Passes the age after the increment, so the limits in Shed come one frame earlier
            // than the same limits in Balls: the first ball reaches Shed with 40 on frame 39.
            Shed(x, y, r[PARTICLE_AGE]);
        });
    }

    void Shed(int64_t x, int64_t y, int64_t age) {
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(trail::kFirst, trail::kEnd, kShortInts)) {
                r[PARTICLE_X] = x + SpellRand(10000) - 5000;
                r[PARTICLE_Y] = y;
                // Crescents stay where they were shed until age 35; later ones drift right, at age
                // 45 by 2000, or 20 pixels a frame.
                r[trail::kSpeed] = age >= 35 ? (age - 35) * 200 : 0;
                r[trail::kScale] = SpellRand(800) + 100;
                r[trail::kRotation] = SpellRand(3599);
                r[trail::kImage] = 10 + SpellRand(8);
            }
        // Late balls enter with ages above 28, so the first ball alone gathers streaks.
        if (age < 28) converginglines::SpawnAround(s_, Streaks(v_.streakLength), x, y, 12);
        if (age >= 30)
            for (int i = 0; i < 10; ++i)
                if (SpellInt* r = s_.SpawnRecord(fragment::kFirst, fragment::kEnd, kShortInts)) {
                    // Places the fragment 250 to 350 pixels behind the ball.
                    r[PARTICLE_X] = x + SpellRand(10000) - 35000;
                    r[PARTICLE_Y] = y + SpellRand(20000) - 10000;
                    // Zero at age 30 and 32000 at age 40, which is 320 pixels a frame, so the
                    // spray gets fiercer as the ball speeds up.
                    r[fragment::kSpeed] = (age - 30) * 3200;
                    r[fragment::kScale] = SpellRand(1240) + 240;
                    r[fragment::kRotation] = SpellRand(359);
                    r[fragment::kImage] = 30 + SpellRand(8);
                    r[fragment::kSpeedDivisor] = SpellRand(10) + 105;
                }
        // Ages rise by one a frame, so the equality holds once per ball, provided the ball was
        // added at an age below 40.
        if (age == 40)
            for (int i = 0; i < v_.bands; ++i)
                if (SpellInt* r = s_.SpawnRecord(band::kFirst, band::kEnd, kShortInts)) {
                    // Bands start from the left edge whatever the ball's position, and share only
                    // its height, within 160 pixels.
                    r[PARTICLE_X] = -10000;
                    r[PARTICLE_Y] = y + 16000 - SpellRand(32000);
                    r[band::kScaleX] = SpellRand(360) + 120;
                    r[band::kScaleY] = SpellRand(80) + 60;
                    r[band::kAlpha] = SpellRand(150) + 100;
                    r[band::kImage] = 49;
                }
    }

    void Fragments() {
        namespace k = fragment;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[k::kScale]) / 1000;
            const double turn = Degrees(r[k::kRotation]);
            SpellBlend(plat::kBlendAdd, 128);
            // A half-strength blur from the matching slot ten higher goes under the sharp fragment
            // and gives it a glow of its own colour.
            DrawRotated(s_, px, py, scale, turn, SaturateInt(int64_t{r[k::kImage]} + 10));
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, px, py, scale, turn, r[k::kImage]);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_X] += r[k::kSpeed];
            // The divisor is 105 or more, so the speed shrinks each frame, after the old value has
            // been used for the move.
            r[k::kSpeed] = ScaleDiv(r[k::kSpeed], 100, r[k::kSpeedDivisor]);
            r[k::kScale] = ScaleDiv(r[k::kScale], 100, 104) - 5;
            if (r[k::kScale] < 10) r[PARTICLE_AGE] = 0;
        });
    }

    // A band centred on the left edge more than doubles its width every frame (saturating) while it thins out.
    void Bands() {
        namespace k = band;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[k::kScaleX]) / 1000,
                                    static_cast<double>(r[k::kScaleY]) / 1000, 0, s_.Image(r[k::kImage]), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // A width of 120 becomes 120 + 127 = 247. Growing like this it would leave the range
            // of a 32-bit int after some 21 to 24 frames, and thick bands can live longer, hence
            // the need for saturation.
            r[k::kScaleX] += ScaleDiv(r[k::kScaleX], 100, 94);
            // The thickness sets the lifetime: a band starting at 60 is freed on its 16th update,
            // one at 140 on its 36th.
            r[k::kScaleY] -= 4;
            if (r[k::kScaleY] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Trails() {
        namespace k = trail;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[k::kScale]);
            SpellBlend(plat::kBlendAdd, 400 - 24 * int64_t{r[PARTICLE_AGE]});
            // Three times as tall as wide, so the crescents stand upright across the ball's path.
            sys_.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale / 3000,
                                      scale / 1000, Tenths(r[k::kRotation]), s_.Image(r[k::kImage]));
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= k::kLife) r[PARTICLE_AGE] = 0;
            r[PARTICLE_X] += r[k::kSpeed];
            r[k::kScale] += 240;
            r[k::kRotation] += 480;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Variant& v_;
};

} // namespace crossingball

// Values other than Spell85 select spell 87. The variant is a constant with static lifetime, so
// Animation can hold it by reference.
int AnimateCrossingBall(CSpell& spell, int frame, CrossingBallSpell which) {
    const crossingball::Variant& v =
        which == CrossingBallSpell::Spell85 ? crossingball::kSpell85 : crossingball::kSpell87;
    return RunAnimation<crossingball::Animation>(spell, frame, v.hitFrame, v.endFrame, v);
}

} // namespace character3_5
