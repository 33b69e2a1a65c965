// Spells 222 and 223's bubble burst: two magic circles spin on the target, light rays rush in, bubbles spiral in
// growing brighter and pop at the centre into glows and a rising ball; red for 222, blue for 223.
#include "spells/c10_11/Character10_11Draw.h"
#include "spells/c10_11/Character11.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/GlowLooks.h"

namespace character11 {

namespace character11bubbles {

// The path is built by joining adjacent string literals, so the argument has to be a literal
// itself. Both macros are undefined again after the tables.
#define C11_IMG(name) "Content/img1/Spell/" name ".png"
#define C11_SE(name) "Content/se1/Spell/" name
// Both tables fill the same slots, so the drawing code below uses one set of image numbers for
// either colour.
constexpr SpellFile kRedImages[] = {
    {30, C11_IMG("Bubble01_RE")}, {31, C11_IMG("Blur01_RE")},  {40, C11_IMG("Blur01_PU")},
    {41, C11_IMG("Spark01_RE")},  {42, C11_IMG("Spark02_WH")}, {50, C11_IMG("CLine01_RE")},
    {60, C11_IMG("Blur01_PI")},   {61, C11_IMG("Ball02_RE")},  {70, C11_IMG("MagicCircle02_PI")}};
constexpr SpellFile kBlueImages[] = {
    {30, C11_IMG("Bubble01_BL")}, {31, C11_IMG("Blur01_BL")},  {40, C11_IMG("Blur01_BL")},
    {41, C11_IMG("Spark01_PU")},  {42, C11_IMG("Spark02_WH")}, {50, C11_IMG("CLine01_BL")},
    {60, C11_IMG("Blur01_PU")},   {61, C11_IMG("Ball02_BL")},  {70, C11_IMG("MagicCircle02_PU")}};
// The sounds around the element's own (slot 3): both spells load them all by slot.
constexpr SpellFile kSoundsBelow[] = {
    {0, C11_SE("pan001.mp3")}, {1, C11_SE("debuff001_1.mp3")}, {2, C11_SE("magic002.ogg")}};
constexpr SpellFile kSoundAbove{4, C11_SE("bubble02_2.mp3")};
// Fire and ice share slot 3; whichever one is loaded is what PlaySound(3) plays.
constexpr SpellFile kFire{3, C11_SE("fire001.ogg")};
constexpr SpellFile kIce{3, C11_SE("ice002_2.ogg")};
#undef C11_IMG
#undef C11_SE

// Rays falling in on the target (records 0-99).
constexpr converginglines::LineSet kRays{.first = 0,
                                         .end = 100,
                                         .recordInts = SPELL_PARTICLE_INTS,
                                         .lengthRange = 1200,
                                         .shrinkBase = 120,
                                         .shrinkRange = 20,
                                         .lengthDivisor = 120,
                                         .image = 50,
                                         .imageRange = 0};

// Bubble record fields (records 100-199).
constexpr int kRadius = 3, kRadiusFactor = 4, kOrbit = 5, kOrbitStep = 6, kScaleX = 7, kScaleXFactor = 8, kScaleY = 9,
              kScaleYFactor = 10, kRotation = 11, kRotationStep = 12, kAlpha = 13, kAlphaStep = 14;
// Ball record fields (records 2000-2099).
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kBallRotation = 6, kScale = 7, kBallRotationStep = 8,
              kScaleDivisor = 9;

// Starts a bubble on a wide orbit around a point within 240 px of the target's centre; when
// records 100-199 are full, nothing is added. Alpha starts at 0 and gains at least 12 a frame, so
// the bubble fades in as it closes.
void SpawnBubble(CSpell& s) {
    SpellInt* r = s.SpawnRecord(100, 200);
    if (!r) return;
    r[PARTICLE_X] = (int64_t{s.TargetCenterX()} + SpellRandSigned(240)) * 100;
    r[PARTICLE_Y] = (int64_t{s.TargetCenterY()} + SpellRandSigned(240)) * 100;
    const int64_t radius = int64_t{SpellRand(1920)} * 100 + 40000;
    r[kRadius] = radius;
    r[kRadiusFactor] = 93 - SpellRand(4);
    r[kOrbit] = SpellRand(35999);
    r[kOrbitStep] = SpellRandSigned(800);
    // The width follows from the radius: 40000 (400 px) gives 10000, drawn at 10 times. It then
    // shrinks by the radius's own factor, so size and distance fall together. The height is at
    // least half the width.
    const int64_t scaleX = (100000 - radius) / 6;
    r[kScaleX] = scaleX;
    r[kScaleXFactor] = r[kRadiusFactor];
    r[kScaleY] = (SpellRand(50) + 50) * scaleX / 100;
    r[kScaleYFactor] = r[kRadiusFactor];
    r[kRotation] = SpellRand(35999);
    r[kRotationStep] = SpellRandSigned(1600);
    r[kAlpha] = 0;
    r[kAlphaStep] = SpellRand(8) + 12;
}

// Takes the position in 1/100 pixel. The direction is in tenths of a degree, from -60 to about
// -120 degrees, which is within 30 degrees of straight up because y grows downward.
void SpawnBall(CSpell& s, int64_t x, int64_t y) {
    SpellInt* r = s.SpawnRecord(2000, 2100);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = SpellRand(1200) + 400;
    r[kSpeedDivisor] = SpellRand(15) + 110;
    r[kDirection] = -600 - SpellRand(600);
    r[kBallRotation] = SpellRand(3599);
    r[kScale] = SpellRand(4000) + 100;
    r[kBallRotationStep] = SpellRand(4) + 20;
    r[kScaleDivisor] = SpellRand(15) + 115;
}

// Draws each bubble before stepping it, so px and py stay the drawn position while the radius,
// scale and alpha passed on to the glows are already the next frame's.
void UpdateBubbles(CSpell& s) {
    s.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double o = Hundredths(c1011draw::Real(r[kOrbit]));
        const int64_t px = PolarX(r[kRadius], o) + r[PARTICLE_X];
        const int64_t py = PolarY(r[kRadius], o) + r[PARTICLE_Y];
        const double sx = c1011draw::Real(r[kScaleX]) / 1000, sy = c1011draw::Real(r[kScaleY]) / 1000;
        const double rotation = Hundredths(c1011draw::Real(r[kRotation]));
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(s, SaturateInt(px / 100), SaturateInt(py / 100), sx, sy, rotation, 31);
        for (int i = 0; i < 3; ++i)
            DrawRotatedXY(s, SaturateInt(px / 100), SaturateInt(py / 100), sx, sy, rotation, 30);
        r[PARTICLE_AGE] += 1;
        // The radius shrinks by a percentage and then by a fixed 4 px: at factor 93, 40000 becomes
        // 37200 and then 36800. That bubble falls below the pop limit of 1000 after 27 updates.
        if (r[kRadius] >= 0) {
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            if (r[kRadius] >= 0) r[kRadius] -= 400;
        }
        r[kOrbit] += r[kOrbitStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        r[kRotation] += r[kRotationStep];
        r[kAlpha] += r[kAlphaStep];
        const int64_t spread = r[kRadius] / 20;
        // At 10 px or more from its centre the bubble sheds two glows and lives on. The return
        // ends this record's turn, not the loop.
        if (r[kRadius] >= 1000) {
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s, 6000, 10000, glowlooks::SpiralShedGlow(px, py, spread, r[kScaleX], r[kAlpha].Get(), 40));
            return;
        }
        // The pop: the radius is now below 1000, so the spread is under 50, less than half a
        // pixel, and the glows burst from practically one point in random directions.
        for (int i = 0; i < 16; ++i)
            SpawnGlow(s, 6000, 10000,
                      {.x = px + SpellRandSigned(spread),
                       .y = py + SpellRandSigned(spread),
                       .speed = SpellRand(6600) + 100,
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = SpellRand(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(660) + 1000,
                       .scaleDivisor = SpellRand(8) + 116,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 40});
        // The ball takes over at the bubble's last drawn position; age 0 then frees the bubble's
        // record for reuse.
        SpawnBall(s, px, py);
        r[PARTICLE_AGE] = 0;
    });
    BlendNone();
}

// Draws a faint blur under a full-strength ball, then moves it. Speed is divided down each frame,
// so the ball rises quickly at first and slows.
void UpdateBalls(CSpell& s) {
    s.ForEachLive(2000, 2100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double scale = c1011draw::Real(r[kScale]) / 1000;
        const double rotation = Tenths(c1011draw::Real(r[kBallRotation]));
        BlendAdd(100);
        DrawRotated(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100), scale, rotation, 60);
        BlendAdd(255);
        DrawRotated(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100), scale, rotation, 61);
        r[PARTICLE_AGE] += 1;
        const double d = Tenths(c1011draw::Real(r[kDirection]));
        r[PARTICLE_X] += PolarX(r[kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kSpeed], d);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // The fixed 20 shortens the tail of the shrinking: 2300 with divisor 115 becomes 2000,
        // then 1980. Below 10 the record is freed.
        r[kScale] = int64_t{ScaleDiv(r[kScale], 100, r[kScaleDivisor])} - 20;
        if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        r[kBallRotation] += r[kBallRotationStep];
    });
    BlendNone();
}

} // namespace character11bubbles

int AnimateBubbleBurst(CSpell& s, int frame, Deepen kind) {
    using namespace character11bubbles;
    // Set ahead of the system check, so a call without a system still reports the timing although
    // it draws and plays nothing.
    s.endFrame = 72;
    s.hitFrame = 26;
    if (!s.system) return s.FrameResult(frame);
    const bool blue = kind == Deepen::LoweredStats;
    const int64_t f = frame;
    s.DrawScreenDim(frame, 72, 210);
    if (frame == 1) {
        if (blue)
            LoadImageFiles(s, kBlueImages);
        else
            LoadImageFiles(s, kRedImages);
        LoadSoundFiles(s, kSoundsBelow);
        // This load comes before the cue below, because the fire sound already plays on frame 1;
        // the ice sound waits until frame 10.
        const SpellFile& element = blue ? kIce : kFire;
        s.LoadSoundAt(element.slot, element.name);
        s.LoadSoundAt(kSoundAbove.slot, kSoundAbove.name);
        s.PlaySound(1);
    }
    if (frame == (blue ? 10 : 1)) s.PlaySound(3);
    if (frame == 30) s.PlaySound(2);
    if (frame == 20) s.PlaySound(4);
    // Plays on frames 30, 36, 42, 48 and 54.
    if (frame >= 30 && frame <= 54 && frame % 6 == 0) s.PlaySound(0);
    const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
    const double turn = Degrees(c1011draw::Real(16 * f));
    // Alpha drops below 255 at frame 18 (240) and reaches 0 at frame 30. The second circle fades
    // half as fast, reaching 0 at frame 60, and both turn 16 degrees a frame.
    BlendAdd(600 - 20 * f);
    DrawRotated(s, SaturateInt(cx), SaturateInt(cy), CGameSystem::TweenReal(12.0, 40, TWEEN_EASE_OUT, 3.0, frame), turn,
                70);
    BlendAdd(600 - 10 * f);
    DrawRotated(s, SaturateInt(cx), SaturateInt(cy), CGameSystem::TweenReal(4.0, 40, TWEEN_EASE_OUT, 3.0, frame), turn,
                70);
    BlendNone();
    if (frame >= 6 && frame <= 47) converginglines::Spawn(s, kRays, cx, cy, 6);
    converginglines::Update(s, kRays);
    // Nine frames of three make 27 bubbles, well within their 100 records.
    if (frame >= 1 && frame <= 9)
        for (int i = 0; i < 3; ++i)
            SpawnBubble(s);
    // Runs before the ball and glow updates, so what a popping bubble spawns is drawn in the same
    // frame.
    UpdateBubbles(s);
    // The call order sets the layering: red balls lie under the glows, blue balls over them.
    if (!blue) UpdateBalls(s);
    s.UpdateGlowParticles(6000, 10000, 50, 50);
    if (blue) UpdateBalls(s);
    if (frame >= 30 && frame <= 39) c1011draw::Flash(s, 0xFFFFFF, 400 - 10 * f, plat::kBlendAdd);
    // Written each frame so that the shake ends by itself: 20 at frame 30, 1 at frame 68, and 0
    // from frame 69.
    s.system->shakeRequest = frame >= 30 && frame <= 69 ? (70 - frame) / 2 : 0;
    s.HitStop(frame, 24, 28, 50);
    return s.FrameResult(frame);
}

} // namespace character11
