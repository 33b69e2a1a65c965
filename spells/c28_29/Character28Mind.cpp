// The mind-lowering animations of 561 and 562: red streaks flung out from the middle of the screen, pink rings
// swelling there and a storm of sparks; 562 is stronger and longer, adds dark streaks and a red eye over it all.
#include "spells/c28_29/Character28.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character28 {

namespace character28mind {

// Layers streaks, rings and sparks around the screen centre, with one routine playing both
// strengths from a table of numbers. Every particle lives in the spell's records, each kind in its
// own slot range, and is spawned, drawn and aged once per frame. The drawing order in Run is the
// stacking order, from the screen dim at the back to the flash in front. Frame 1 must run first,
// as it loads the images and the sound.
constexpr int kOuterFirst = 500, kOuterEnd = 1000;
constexpr int kInnerFirst = 1000, kInnerEnd = 1500;
constexpr int kRingFirst = 1, kRingEnd = 500;
constexpr int kSparkFirst = 1500, kSparkEnd = 3000;
constexpr int kDarkFirst = 3000, kDarkEnd = 3500;
// In hundredths of a pixel, the unit of the particle positions; widened before the multiplication.
constexpr int64_t kCx = int64_t{kScreenCentreX} * 100, kCy = int64_t{kScreenCentreY} * 100;

// Slot 21, the eye, is loaded for the strong variant only, so nothing on the weak path may draw
// it.
constexpr SpellFile kImages[] = {{0, "Content/img1/Spell/Blur01_PI.png"},   {1, "Content/img1/Spell/Spark01_RE.png"},
                                 {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Ring02_PI.png"},
                                 {20, "Content/img1/Spell/CLine01_RE.png"}, {21, "Content/img1/Spell/Eye01_RE.png"}};

// The numbers 562 changes.
struct Variant {
    // Frame numbers are inclusive for lastSpawn and lastRing. outerBase is in hundredths of a
    // pixel but outerSpread in whole ones: weak streaks start about 360 to 400 pixels out, strong
    // ones 160 to 320.
    int hit, end, lastSpawn, outerBase, outerSpread, outerX, outerXSpread, outerY, outerYSpread, outerGreen;
    // ringLife 0 means no age limit. ringUpdateEnd is the end of the slots DrawRings walks, not a
    // frame.
    int innerLife, lastRing, ringStep, ringDraws, ringUpdateEnd, ringLife, sparkSpeedPerFrame;
};
// One ring a frame from 6 to 31 makes 26 rings, which fit below slot 50 as long as records are
// handed out from the lowest free slot.
constexpr Variant kWeak{.hit = 27,
                        .end = 48,
                        .lastSpawn = 31,
                        .outerBase = 36000,
                        .outerSpread = 40,
                        .outerX = 100,
                        .outerXSpread = 300,
                        .outerY = 50,
                        .outerYSpread = 350,
                        .outerGreen = 100,
                        .innerLife = 20,
                        .lastRing = 31,
                        .ringStep = 20,
                        .ringDraws = 2,
                        .ringUpdateEnd = 50,
                        .ringLife = 0,
                        .sparkSpeedPerFrame = 100};
// Rings come until frame 39, 34 in all, and each is dropped at age 30.
constexpr Variant kStrong{.hit = 32,
                          .end = 56,
                          .lastSpawn = 47,
                          .outerBase = 16000,
                          .outerSpread = 160,
                          .outerX = 500,
                          .outerXSpread = 1000,
                          .outerY = 50,
                          .outerYSpread = 300,
                          .outerGreen = 50,
                          .innerLife = 15,
                          .lastRing = 39,
                          .ringStep = 33,
                          .ringDraws = 3,
                          .ringUpdateEnd = 500,
                          .ringLife = 30,
                          .sparkSpeedPerFrame = 40};

// Draws each ring ringDraws times, every copy about 1 percent larger than the last (divisors 1000,
// 990, 980), which thickens and brightens it under additive blending.
void DrawRings(CSpell& s, const Variant& v) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(kRingFirst, v.ringUpdateEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[7]);
        const double turn = Hundredths(r[5]);
        for (int k = 0; k < v.ringDraws; ++k)
            sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                 static_cast<double>(r[3]) / (1000.0 - 10.0 * k), turn, s.Image(r[6]), 1, 0, 1);
        ++r[PARTICLE_AGE];
        // Growth compounds: at 120 percent a size of 300 becomes 360 and then 432.
        r[3] = ScaleDiv(r[3], r[4], 100);
        // Brightness starts at 0 and rises by ringStep, so a ring fades in: a weak one reaches 200
        // after ten frames.
        r[7] += r[8];
        if (r[7] < 0 || (v.ringLife > 0 && r[PARTICLE_AGE] >= v.ringLife)) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// The frame number is also the count, so the storm thickens: 6 sparks at frame 6, 31 at frame 31.
// The strong variant spawns 1113 over frames 6 to 47, within the 1500 slots. The reach grows as
// well, from 144 pixels each way at frame 6 to 1128 at frame 47.
void SpawnSparks(CSpell& s, int64_t f, const Variant& v, bool strong) {
    for (int64_t k = 0; k < f; ++k) {
        SpellInt* r = SpawnSpark(s, kSparkFirst, kSparkEnd,
                                 {.x = kCx + SpellRandSigned(2400 * f),
                                  .y = kCy + SpellRandSigned(2400 * f),
                                  .speed = 100 + SpellRand(v.sparkSpeedPerFrame * f),
                                  .speedDivisor = 120 + SpellRand(15),
                                  .direction = SpellRandSigned(3599),
                                  .rotation = SpellRand(3599),
                                  .size = 10 + SpellRand(20 * f + 100),
                                  .rotationStep = 10 + SpellRand(40),
                                  .sizeDivisor = 118 + SpellRand(8),
                                  .directionStep = 20 - SpellRand(40)});
        // Skips a failed spawn before r is used. The random test comes last, so the weak variant
        // draws no number for it.
        if (!r || !strong || SpellRand(4) != 0) continue;
        // These strong sparks are moved to within 120 pixels of the centre and made small, keeping
        // their speed and direction, so the middle stays filled while the rest spread out.
        r[PARTICLE_X] = kCx + SpellRandSigned(12000);
        r[PARTICLE_Y] = kCy + SpellRandSigned(12000);
        r[spark::kSize] = 10 + SpellRand(300);
    }
}

// Needs slot 21, hence the strong variant, and leaves its blend mode set.
void DrawEye(CSpell& s, int blend, int64_t param, int x, int y, double scale) {
    SpellBlend(blend, param);
    DrawRotated(s, x, y, scale, 0, 21);
}

// 562's eye over the middle: layers 1 and 2 (before everything), 3 and the big eyes (after the streaks).
void EyeLayers(CSpell& s, int64_t f, bool early) {
    if (f < 10) return;
    // The eye swells slowly: 0.6 at frame 10, 0.88 at frame 38, 1.06 at frame 56.
    const double scale = 0.6 + 0.01 * static_cast<double>(f - 10);
    if (early) {
        // Fades in from 0 at frame 10 to 270 at frame 37, then goes from 255 at frame 38 down to
        // 15 at frame 46.
        const int64_t a = f <= 37 ? 10 * (f - 10) : 255 - 30 * (f - 38);
        DrawEye(s, plat::kBlendAlpha, a, kScreenCentreX, kScreenCentreY, scale);
        DrawEye(s, plat::kBlendAdd, a, kScreenCentreX, kScreenCentreY, scale);
        return;
    }
    // The front layer is much fainter and has no jump at the turn: 81 at frame 37, 80 at frame 38,
    // and still 26 at the last frame.
    DrawEye(s, plat::kBlendAlpha, f <= 37 ? 3 * (f - 10) : 80 - 3 * (f - 38), kScreenCentreX, kScreenCentreY, scale);
    // Multiplying three times over compounds the effect of the big eye, which sets in at frame 38
    // together with the white flash.
    if (f >= 38)
        for (int k = 0; k < 3; ++k)
            DrawEye(s, plat::kBlendMul, 255 - 30 * (f - 38), kScreenCentreX, 368, 3.0);
    SpellBlend(plat::kBlendNone, 255);
}

// Needs a non-null system, which AnimateMind checks. Updates run on after spawning stops, so
// particles already out can finish.
void Run(CSpell& s, int frame, bool strong) {
    const Variant& v = strong ? kStrong : kWeak;
    CGameSystem& sys = *s.system;
    const int64_t f = frame;
    s.DrawScreenDim(frame, v.end, 210);
    if (frame == 1) {
        for (const SpellFile& i : kImages)
            if (strong || i.slot != 21) s.LoadImageAt(i.slot, i.name);
        s.LoadSoundAt(0, "Content/se1/Spell/00000.ogg");
    }
    // Before the streaks, so that they cross over the eye; the second call near the end puts a
    // faint eye on top again.
    if (strong) EyeLayers(s, f, true);
    if (f >= 6 && f <= v.lastSpawn)
        for (int k = 0; k < 8; ++k)
            SpawnStreak(s, kOuterFirst, kOuterEnd,
                        {.x = kCx,
                         .y = kCy,
                         .distance = v.outerBase + 100 * int64_t{SpellRand(v.outerSpread)},
                         .scaleX = v.outerX + SpellRand(v.outerXSpread),
                         .scaleY = v.outerY + SpellRand(v.outerYSpread),
                         .angle = SpellRand(3599),
                         .growth = 110 + SpellRand(20),
                         .image = 20});
    // Green and blue share one value below red, which tints the streaks red; the strong variant's
    // 50 gives a deeper red than the weak one's 100.
    UpdateStreaks(s, kOuterFirst, kOuterEnd,
                  {.blend = plat::kBlendAlpha,
                   .param = 50,
                   .perAge = 0,
                   .red = 255,
                   .green = v.outerGreen,
                   .blue = v.outerGreen,
                   .yDivisor = 20,
                   .life = 20});
    // Twenty streaks a frame with a life of 20 keep about 400 of the 500 slots in use, so raising
    // either number needs a larger range. Growth rises with the frame, from at least 120 at frame
    // 4, so later streaks stretch faster.
    if (f >= 4 && f <= v.lastSpawn)
        for (int k = 0; k < 20; ++k)
            SpawnStreak(s, kInnerFirst, kInnerEnd,
                        {.x = kCx,
                         .y = kCy,
                         .distance = 100 * (40 + int64_t{SpellRand(240)}),
                         .scaleX = 10 + SpellRand(100),
                         .scaleY = 50 + SpellRand(300),
                         .angle = SpellRand(3599),
                         .growth = f + 116 + SpellRand(16),
                         .image = 20});
    UpdateStreaks(s, kInnerFirst, kInnerEnd,
                  {.blend = plat::kBlendAdd,
                   .param = 0,
                   .perAge = 50,
                   .red = 255,
                   .green = 255,
                   .blue = 255,
                   .yDivisor = 2000,
                   .life = v.innerLife});
    if (f >= 6 && f <= v.lastRing)
        if (SpellInt* r = s.SpawnRecord(kRingFirst, kRingEnd)) {
            r[PARTICLE_X] = kCx + SpellRandSigned(5000);
            r[PARTICLE_Y] = kCy + SpellRandSigned(5000);
            r[3] = 300 + SpellRand(60);
            // Later rings swell faster. Weak growth starts at 114 percent at frame 6 and gains 1 a
            // frame; strong growth starts at 118 and gains 1 every second frame, giving 134 at
            // frame 39, before the random part.
            r[4] = strong ? 118 + (f - 6) / 2 + SpellRand(4) : f + 108 + SpellRand(4);
            r[5] = 1;
            r[6] = 10;
            r[7] = 0;
            r[8] = v.ringStep;
        }
    DrawRings(s, v);
    if (f >= 6 && f <= v.lastSpawn) SpawnSparks(s, f, v, strong);
    UpdateSparks(s, kSparkFirst, kSparkEnd, kPlainSparks);
    // The strong variant finishes inside this block with its own flash, shake and hit stop; what
    // follows it is for the weak one only.
    if (strong) {
        if (f >= 4 && f <= 47)
            SpawnStreak(s, kDarkFirst, kDarkEnd,
                        {.x = kCx,
                         .y = kCy,
                         .distance = 100 * (40 + int64_t{SpellRand(15)}),
                         .scaleX = 100 + SpellRand(250),
                         .scaleY = 50 + SpellRand(200),
                         .angle = SpellRand(3599),
                         .growth = f + 116 + SpellRand(16),
                         .image = 20});
        if (f < 44)
            UpdateStreaks(s, kDarkFirst, kDarkEnd,
                          {.blend = plat::kBlendAlpha,
                           .param = 0,
                           .perAge = 50,
                           .red = 128,
                           .green = 0,
                           .blue = 0,
                           .yDivisor = 2000,
                           .life = 20});
        EyeLayers(s, f, false);
        // Starts at 250 and loses 20 a frame, so it is down to 10 at frame 50.
        if (f >= 38 && f <= 57) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 250 - 20 * (frame - 38));
        // Rises from 0 at frame 8 to 29 at frame 37, peaks at 30 as the flash begins and drops by
        // 2 a frame to 2 at frame 52. The final 0 ends the shaking.
        sys.shakeRequest = f >= 8 && f <= 37 ? frame - 8 : f >= 38 && f <= 52 ? 106 - 2 * frame : 0;
        s.HitStop(frame, 38, 42, 35);
        return;
    }
    // A red wash builds from 0 at frame 12 to 76 at frame 31, then the white flash takes over at
    // 150 and falls to 10 at frame 46.
    if (f >= 12 && f <= 31) FillScreen(sys, 0xFF0000, plat::kBlendAdd, 4 * frame - 48);
    if (f >= 32 && f <= 46) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 470 - 10 * frame);
    // Climbs to 23 at frame 31, peaks at 24 with the white flash and is down to 2 at frame 43.
    sys.shakeRequest = f >= 8 && f <= 31 ? frame - 8 : f >= 32 && f <= 43 ? 88 - 2 * frame : 0;
}

} // namespace character28mind

// Hit and end frames come from the same table that Run uses, and are set even without a system
// because FrameResult is called either way.
int AnimateMind(CSpell& s, int frame, bool strong) {
    const character28mind::Variant& v = strong ? character28mind::kStrong : character28mind::kWeak;
    s.hitFrame = v.hit;
    s.endFrame = v.end;
    if (s.system) character28mind::Run(s, frame, strong);
    return s.FrameResult(frame);
}

} // namespace character28
