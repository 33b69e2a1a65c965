// Spells 227 and 228's bubble vortex: a magic circle spins open in the middle of the screen, fog streaks fly out
// of it and bubbles orbit it inside a screen blend, shedding glows; blue for 227, pink for 228.
#include "spells/c10_11/Character10_11Draw.h"
#include "spells/c10_11/Character11.h"

namespace character11 {

namespace character11vortex {

#define C11_IMG(name) "Content/img1/Spell/" name ".png"
#define C11_SE(name) "Content/se1/Spell/" name
// Both colour tables fill the same slots, so the drawing code never has to ask which colour is
// active. A slot added to one table is needed in the other.
constexpr SpellFile kBlueImages[] = {{0, C11_IMG("Blur01_BL")},     {1, C11_IMG("Spark01_PU")},
                                     {2, C11_IMG("Spark02_WH")},    {11, C11_IMG("Fog01C_BL")},
                                     {20, C11_IMG("Blur01_BL")},    {21, C11_IMG("Bubble02_SP1")},
                                     {22, C11_IMG("Bubble03_SP1")}, {30, C11_IMG("MagicCircle02_CY")}};
constexpr SpellFile kPinkImages[] = {{0, C11_IMG("Blur01_PI")},     {1, C11_IMG("Spark01_RE")},
                                     {2, C11_IMG("Spark02_WH")},    {11, C11_IMG("Fog01C_PI")},
                                     {20, C11_IMG("Blur01_PI")},    {21, C11_IMG("Bubble02_SP1")},
                                     {22, C11_IMG("Bubble03_SP1")}, {30, C11_IMG("MagicCircle02_CH")}};
constexpr SpellFile kSounds[] = {{3, C11_SE("impact005.mp3")},
                                 {4, C11_SE("water002.mp3")},
                                 {5, C11_SE("water004.mp3")},
                                 {6, C11_SE("water001.mp3")}};
// Both use slot 0, so the PlaySound(0) at frame 1 plays whichever one was loaded.
constexpr SpellFile kBlueFirst{0, C11_SE("magic002_1.mp3")};
constexpr SpellFile kPinkFirst{0, C11_SE("magic002_2.mp3")};
#undef C11_IMG
#undef C11_SE

// The middle of the 1920 by 1080 screen in hundredths of a pixel, the unit of record positions.
constexpr int kCentreX = 96000, kCentreY = 54000;

// Bubble record fields (records 300-499).
constexpr int kRadius = 3, kRadiusGrowth = 4, kOrbit = 5, kOrbitStep = 6, kScaleX = 7, kScaleY = 8, kScaleGrowth = 9,
              kRotation = 10, kRotationStep = 11, kAlpha = 12, kAlphaStep = 13, kImage = 14;

// Adds one streak at the centre with a random starting distance of 20 to 220 pixels. f must be at
// least 1, since the random ranges are built from f - 1.
void SpawnFog(CSpell& s, int f, int widthGrowthBase) {
    SpellInt* r = s.SpawnRecord(0, 300);
    if (!r) return;
    r[PARTICLE_X] = kCentreX;
    r[PARTICLE_Y] = kCentreY;
    const int64_t radius = (int64_t{SpellRand(200)} + 20) * 100;
    r[fogpuff::kDistance] = radius;
    r[fogpuff::kWidth] = radius / 2;
    const int64_t height = radius / 100 + SpellRand(radius / 5);
    // Later streaks can be thicker: the extra range is 0 at frame 1 and 1440 at frame 49.
    r[fogpuff::kHeight] = height + SpellRand(30 * (int64_t{f} - 1));
    r[fogpuff::kAngle] = SpellRand(3599);
    // The range of the distance factor widens with time too, from 120-140 at frame 1 to 120-164 at
    // frame 49.
    r[fogpuff::kDistanceFactor] = SpellRand((int64_t{f} - 1) / 2 + 20) + 120;
    r[fogpuff::kWidthFactor] = SpellRand(10) + widthGrowthBase;
    r[fogpuff::kHeightFactor] = SpellRand(60) + 100;
}

// Large bubbles start bigger but grow more slowly, by 5 to 15 percent an update against 10 to 50
// for small ones.
void SpawnBubble(CSpell& s, bool large) {
    SpellInt* r = s.SpawnRecord(300, 500);
    if (!r) return;
    r[PARTICLE_X] = kCentreX;
    r[PARTICLE_Y] = kCentreY;
    r[kRadius] = int64_t{SpellRand(100)} * 100 + 10000;
    r[kRadiusGrowth] = SpellRand(4) + 104;
    r[kOrbit] = SpellRand(35999);
    r[kOrbitStep] = SpellRandSigned(800);
    r[kRotation] = SpellRand(35999);
    r[kRotationStep] = SpellRandSigned(400);
    r[kImage] = 21 + SpellRand(1);
    r[kScaleX] = SpellRand(40) + (large ? 60 : 20);
    r[kScaleY] = SpellRand(40) + (large ? 60 : 20);
    r[kScaleGrowth] = large ? SpellRand(10) + 105 : SpellRand(40) + 110;
    // Alpha and its step set the lifetime. A large bubble falls below 0 after 26 to 38 updates, a
    // small one after 19 to 33.
    r[kAlpha] = large ? 300 : 130;
    r[kAlphaStep] = large ? -(SpellRand(4) + 8) : -(SpellRand(3) + 4);
}

// Places each bubble on an orbit around the centre whose radius widens by 4 to 8 percent an
// update, so it spirals outward while it turns, grows and fades.
void UpdateBubbles(CSpell& s) {
    s.ForEachLive(300, 500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double o = Hundredths(c1011draw::Real(r[kOrbit]));
        const int64_t x = PolarX(r[kRadius], o) + r[PARTICLE_X];
        const int64_t y = PolarY(r[kRadius], o) + r[PARTICLE_Y];
        const double sx = c1011draw::Real(r[kScaleX]) / 1000, sy = c1011draw::Real(r[kScaleY]) / 1000;
        const double rotation = Tenths(c1011draw::Real(r[kRotation]));
        BlendAdd(r[kAlpha]);
        // Slot 20, a blur, goes under the bubble picture with the same scale and rotation, giving
        // it a coloured glow.
        DrawRotatedXY(s, SaturateInt(x / 100), SaturateInt(y / 100), sx, sy, rotation, 20);
        DrawRotatedXY(s, SaturateInt(x / 100), SaturateInt(y / 100), sx, sy, rotation, SaturateInt(r[kImage]));
        // Shedding stops at age 20, before bubbles have faded out, which limits the number of
        // glows.
        if (r[PARTICLE_AGE] < 20) {
            // The sum of both scales ties the glows to the bubble's size: scales of 80 and 60 give
            // k = 140, so glows scatter by up to 14 pixels.
            const int64_t k = r[kScaleX] + r[kScaleY];
            const int alpha = r[kAlpha].Get();
            SpawnGlow(s, 6000, 10000,
                      {.x = x + SpellRandSigned(10 * k),
                       .y = y + SpellRandSigned(10 * k),
                       .speed = SpellRand(10 * k) + 100,
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(3 * k) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = alpha,
                       .alphaStep = 0,
                       .image = 0});
            // The second glow appears at the orbit's centre instead of at the bubble, with twice
            // the alpha. The doubling is done in 64 bits and then clamped to int.
            SpawnGlow(s, 6000, 10000,
                      {.x = r[PARTICLE_X] + SpellRandSigned(10 * k),
                       .y = r[PARTICLE_Y] + SpellRandSigned(10 * k),
                       .speed = SpellRand(10 * k) + 100,
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(3 * k) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = SaturateInt(2 * int64_t{alpha}),
                       .alphaStep = 0,
                       .image = 0});
        }
        r[PARTICLE_AGE] += 1;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusGrowth], 100);
        r[kOrbit] += r[kOrbitStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleGrowth], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleGrowth], 100);
        r[kRotation] += r[kRotationStep];
        r[kAlpha] += r[kAlphaStep];
        // Age 0 frees the record. This must follow the age increment above, which would otherwise
        // make it live again.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    BlendNone();
}

// Adds twelve glows to the core of the vortex per call. The first four are large, 400 to 800, the
// other eight 40 to 200. Their alpha of 800 loses 40 a step and so reaches 0 after 20.
void SpawnCentreGlows(CSpell& s) {
    for (int i = 0; i < 12; ++i) {
        GlowSpawn g{.x = kCentreX,
                    .y = kCentreY,
                    .speed = SpellRand(12000) + 400,
                    .speedDivisor = 90 - SpellRand(10),
                    .direction = SpellRandSigned(35999),
                    .directionStep = SpellRandSigned(1200),
                    .rotation = SpellRand(35999),
                    .rotationStep = SpellRand(900) + 100,
                    .scale = 0,
                    .scaleDivisor = 0,
                    .alpha = 800,
                    .alphaStep = -40,
                    .image = 0};
        // Filled in after the initializer because the range depends on the position in the batch.
        g.scale = i < 4 ? SpellRand(400) + 400 : SpellRand(160) + 40;
        g.scaleDivisor = 90 - SpellRand(10);
        SpawnGlow(s, 6000, 10000, g);
    }
}

} // namespace character11vortex

// kind decides the colours, the first sound and the fog's width growth; timing and movement are
// otherwise shared. Frame 1 has to be run, because it loads the images and sounds used later.
int AnimateBubbleVortex(CSpell& s, int frame, Strip kind) {
    using namespace character11vortex;
    s.endFrame = 75;
    s.hitFrame = 20;
    if (!s.system) return s.FrameResult(frame);
    const bool pink = kind == Strip::DamageTaken;
    const int64_t f = frame;
    s.DrawScreenDim(frame, 75, 220);
    if (frame == 1) {
        if (pink)
            LoadImageFiles(s, kPinkImages);
        else
            LoadImageFiles(s, kBlueImages);
        // The colour's own first sound comes before the shared ones, by slot.
        const SpellFile& first = pink ? kPinkFirst : kBlueFirst;
        s.LoadSoundAt(first.slot, first.name);
        LoadSoundFiles(s, kSounds);
        s.PlaySound(0);
    }
    // Plays the four shared sounds together, five frames ahead of the hit at frame 20.
    if (frame == 15)
        for (int slot = 3; slot <= 6; ++slot)
            s.PlaySound(slot);
    // The circle's light falls by 10 a frame and reaches 0 at frame 60. It stays above 255 up to
    // frame 34, so the fade becomes visible only after that.
    BlendAdd(600 - 10 * f);
    // The added 0.012 a frame keeps the circle growing once the 40-frame tween has ended, and it
    // turns by 8 degrees a frame.
    DrawRotated(s, 960, 540, 0.012 * c1011draw::Real(f) + CGameSystem::TweenReal(4.5, 40, TWEEN_EASE_OUT, 3.0, frame),
                Degrees(c1011draw::Real(8 * f)), 30);
    BlendNone();
    if (frame >= 1 && frame <= 49)
        for (int i = 0; i < 2; ++i)
            SpawnFog(s, frame, pink ? 120 : 116);
    UpdateFogPuffs(s, 0, 300, 0, 30, 11, 12);
    // Thirteen small and 39 large bubbles are made in all, well within the 200 records of their
    // range.
    if (frame >= 1 && frame <= 40 && frame % 3 == 0) SpawnBubble(s, false);
    if (frame >= 1 && frame <= 39) SpawnBubble(s, true);
    // The bubbles have to be drawn between these two calls to get the screen blend. The glows they
    // shed are just spawned here and are drawn later by UpdateGlowParticles, outside the blend.
    s.system->BeginScreenBlend();
    UpdateBubbles(s);
    s.system->EndScreenBlend();
    if (frame >= 1 && frame <= 39) SpawnCentreGlows(s);
    s.UpdateGlowParticles(6000, 10000, 33, 50);
    // Builds up towards the hit instead of fading: 20 at frame 15, 120 at frame 20.
    if (frame >= 15 && frame <= 20) c1011draw::Flash(s, 0xFFFFFF, 20 * (f - 14), plat::kBlendAdd);
    // Shake holds at 32 for twenty frames from the hit, then falls from 24 at frame 40 to 1 at
    // frame 63.
    if (frame >= 20 && frame <= 39) s.system->shakeRequest = 32;
    if (frame >= 40 && frame <= 63) s.system->shakeRequest = 64 - frame;
    s.HitStop(frame, 16, 20, 50);
    return s.FrameResult(frame);
}

} // namespace character11
