// Spells 225 and 226's rock barrage: seven rocks hurled from beyond the left edge across the target's height, each
// with a glowing trail and a spark burst, while rock streaks and motes cross the whole screen; 225 in blue and
// purple, 226 in seven colours.
#include "spells/c10_11/Character10_11Draw.h"
#include "spells/c10_11/Character11.h"

namespace character11 {

namespace character11rocks {

// A colour set b: glows from images[b..b+2], bursts from images[b+5..b+7].
struct ColourSet {
    // Serves both as the set's number and as its first image slot. Rock and streak records store
    // this value, so it can be passed directly as a glow image.
    int base;
    const char* blur;
    const char* spark;
    const char* line;
    const char* lineShadow;
};
#define C11_IMG(name) "Content/img1/Spell/" name ".png"
#define C11_SE(name) "Content/se1/Spell/" name
// Bases run from 0 to 60 in steps of 10, and code elsewhere computes them as ten times a number
// from 0 to 6. Slot 70 already belongs to the rocks, so an eighth set at 70 would collide with
// them.
constexpr ColourSet kSets[] = {
    {.base = 0,
     .blur = C11_IMG("Blur01_RE"),
     .spark = C11_IMG("Spark01_OR"),
     .line = C11_IMG("CLine02_RE"),
     .lineShadow = C11_IMG("CLine02_OR")},
    {.base = 10,
     .blur = C11_IMG("Blur01_YE"),
     .spark = C11_IMG("Spark01_OR"),
     .line = C11_IMG("CLine02_YE"),
     .lineShadow = C11_IMG("CLine02_OR")},
    {.base = 20,
     .blur = C11_IMG("Blur01_GR"),
     .spark = C11_IMG("Spark01_OL"),
     .line = C11_IMG("CLine02_GR"),
     .lineShadow = C11_IMG("CLine02_OL")},
    {.base = 30,
     .blur = C11_IMG("Blur01_CY"),
     .spark = C11_IMG("Spark01_BL"),
     .line = C11_IMG("CLine02_CY"),
     .lineShadow = C11_IMG("CLine02_BL")},
    {.base = 40,
     .blur = C11_IMG("Blur01_BL"),
     .spark = C11_IMG("Spark01_CY"),
     .line = C11_IMG("CLine02_BL"),
     .lineShadow = C11_IMG("CLine02_CY")},
    {.base = 50,
     .blur = C11_IMG("Blur01_PU"),
     .spark = C11_IMG("Spark01_BL"),
     .line = C11_IMG("CLine02_PU"),
     .lineShadow = C11_IMG("CLine02_BL")},
    {.base = 60,
     .blur = C11_IMG("Blur01_PI"),
     .spark = C11_IMG("Spark01_RE"),
     .line = C11_IMG("CLine02_PI"),
     .lineShadow = C11_IMG("CLine02_RE")},
};
constexpr const char* kWhiteSpark = C11_IMG("Spark02_WH");
// SpawnRock and SpawnStreak pick among these by adding a random number to 70, so the slots have to
// stay consecutive.
constexpr SpellFile kRocks[] = {{70, C11_IMG("Rock01_BR")}, {71, C11_IMG("Rock02_BR")}, {72, C11_IMG("Rock03_BR")}};
constexpr SpellFile kSounds[] = {{0, C11_SE("00026_2.ogg")},
                                 {1, C11_SE("impact005.mp3")},
                                 {2, C11_SE("charge004.mp3")},
                                 {3, C11_SE("curse001.mp3")},
                                 {4, C11_SE("bash004.mp3")}};
// Loaded and played for the rainbow variant alone, so their slots must not overlap those of
// kSounds.
constexpr SpellFile kRainbowSounds[] = {{5, C11_SE("00025_3.mp3")},
                                        {6, C11_SE("00026_2.ogg")},
                                        {7, C11_SE("light006_3.mp3")},
                                        {8, C11_SE("light009_1.mp3")}};
#undef C11_IMG
#undef C11_SE

// Rock and streak record fields (rocks 0-99, streaks 500-999).
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kSize = 7, kSizeFactor = 8, kAngle = 9,
              kAlpha = 11, kImage = 12, kBurstAge = 13, kStrength = 14, kStretch = 13, kSet = 15;
// Negative because 0 is itself a valid set, the red one.
constexpr int kNoTrail = -1; // the last rock of 225: drawn, without trail or burst

void LoadFiles(CSpell& s, bool rainbow) {
    for (const ColourSet& set : kSets) {
        // The plain variant uses sets 40 and 50 for its rocks, streaks and motes, so the other
        // five are not loaded for it.
        if (!rainbow && set.base != 40 && set.base != 50) continue;
        s.LoadImageAt(set.base, set.blur);
        s.LoadImageAt(set.base + 1, set.spark);
        s.LoadImageAt(set.base + 2, kWhiteSpark);
        s.LoadImageAt(set.base + 5, set.line);
        s.LoadImageAt(set.base + 6, set.lineShadow);
        // The blur is loaded a second time because the burst is given one first slot, set + 5, and
        // takes its three pictures from consecutive slots.
        s.LoadImageAt(set.base + 7, set.blur);
    }
    LoadImageFiles(s, kRocks);
    LoadSoundFiles(s, kSounds);
    if (rainbow) LoadSoundFiles(s, kRainbowSounds);
}

// index receives the number of the record within the range, and both the burst delay and the
// rainbow colour come from it. Seven rocks are spawned within at most 18 frames while a rock lives
// for longer than that, so no record is reused between them.
void SpawnRock(CSpell& s, bool rainbow, int set) {
    int index = -1;
    SpellInt* r = s.SpawnRecord(0, 100, SPELL_PARTICLE_INTS, &index);
    if (!r) return;
    // Hundredths of a pixel: rainbow rocks start 640 pixels left of the screen, the others 480.
    r[PARTICLE_X] = rainbow ? -64000 : -48000;
    // Aims at the target's height with up to 180 pixels of scatter either way.
    r[PARTICLE_Y] = (int64_t{s.TargetCenterY()} + SpellRandSigned(180)) * 100;
    r[kSpeed] = SpellRand(8000) + 24000;
    r[kSpeedFactor] = SpellRand(4) + 100;
    r[kDirection] = SpellRandSigned(200);
    r[kDirectionStep] = SpellRandSigned(90);
    // Faster rocks are larger: a speed of 24000 gives size 480, which is drawn at scale 2.4.
    // Sharing one growth factor of 100 to 104 percent keeps size and speed in step later on.
    r[kSize] = r[kSpeed] / 50;
    r[kSizeFactor] = r[kSpeedFactor];
    // Copied once. Move bends the direction but leaves this angle alone, so the picture keeps its
    // launch tilt along a curved path.
    r[kAngle] = r[kDirection];
    r[kAlpha] = 255;
    r[kImage] = 70 + SpellRand(2);
    // Staggers the bursts: the rock in record 0 bursts at age 4, the one in record 6 at age 10.
    r[kBurstAge] = index + 4;
    r[kStrength] = SpellRand(100);
    // Works as a colour set while index is 0 to 6, which gives bases 0 to 60. For the plain
    // variant the caller chooses the set, which may be kNoTrail.
    r[kSet] = rainbow ? 10 * index : set;
}

// Fills the same field layout as SpawnRock so that Move can serve both. Speed grows with f, from
// at least 10800 at frame 8 to at least 15600 at frame 56.
void SpawnStreak(CSpell& s, int64_t f, bool rainbow) {
    SpellInt* r = s.SpawnRecord(500, 1000);
    if (!r) return;
    r[PARTICLE_X] = -48000;
    r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
    r[kSpeed] = 100 * f + 10000 + SpellRand(400 * f + 24000);
    r[kSpeedFactor] = SpellRand(4) + 100;
    r[kDirection] = SpellRandSigned(200);
    r[kDirectionStep] = SpellRandSigned(90);
    // The larger divisor makes the plain variant's streaks smaller at equal speed: 20000 gives
    // size 40 there and 50 in the rainbow.
    r[kSize] = r[kSpeed] / (rainbow ? 400 : 500);
    r[kSizeFactor] = r[kSpeedFactor];
    r[kAngle] = r[kDirection];
    r[kAlpha] = 255;
    r[kImage] = 70 + SpellRand(2);
    // Shares field 13 with the rocks' burst age. That works because rocks and streaks live in
    // separate record ranges and each update reads its own meaning.
    r[kStretch] = SpellRand(300) + 100;
    // Here the rainbow colour is drawn at random, not taken from the record number, since far more
    // than seven streaks are made.
    r[kSet] = rainbow ? SpellRand(6) * 10 : 40;
}

// Advances a rock or streak by one update, using the current speed and direction before changing
// them. Speeds are hundredths of a pixel: 24000 moves 240 pixels, and at 104 percent the next step
// is 249.6.
void Move(SpellInt* r) {
    r[PARTICLE_AGE] += 1;
    const double d = Hundredths(c1011draw::Real(r[kDirection]));
    r[PARTICLE_X] += PolarX(r[kSpeed], d);
    r[PARTICLE_Y] += PolarY(r[kSpeed], d);
    r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
    r[kDirection] += r[kDirectionStep];
    r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
    // Retires the record by age, without testing its position. Even the slowest streak, at 108
    // pixels a step, covers over 3300 pixels in 31 steps, enough to cross the screen from its
    // start 480 pixels outside.
    if (r[PARTICLE_AGE] > 31) r[PARTICLE_AGE] = 0;
}

// Draws the rock, spawns its trail and burst, then moves it, so that all of them start from the
// position shown in this frame.
void UpdateRocks(CSpell& s) {
    s.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], size = r[kSize], speed = r[kSpeed];
        BlendAlpha(r[kAlpha]);
        DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), c1011draw::Real(size) / 200,
                    Hundredths(c1011draw::Real(r[kAngle])), SaturateInt(r[kImage]));
        BlendNone();
        const int set = r[kSet].Get();
        // The check keeps the value -1 from being used as an image slot for glows or bursts; such
        // a rock is still drawn and moved.
        if (set != kNoTrail) {
            // These six fly within 8 degrees of the rock's direction at up to about its own speed,
            // so they string out behind it as a trail. Their alpha starts far above full, so they
            // stay bright for most of the fade.
            for (int i = 0; i < 6; ++i)
                SpawnGlow(s, 4000, 10000,
                          {.x = x + SpellRandSigned(1200),
                           .y = y + SpellRandSigned(1200),
                           .speed = SpellRand(speed) + 100,
                           .speedDivisor = SpellRand(10) + 125,
                           .direction = SaturateInt(r[kDirection] + SpellRandSigned(800)),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(12 * size) + 100,
                           .scaleDivisor = SpellRand(5) + 110,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = set});
            // These six scatter in any direction and are at most about half as large, forming a
            // haze around the rock.
            for (int i = 0; i < 6; ++i)
                SpawnGlow(s, 4000, 10000,
                          {.x = x + SpellRandSigned(2000),
                           .y = y + SpellRandSigned(2000),
                           .speed = SpellRand(speed) + 100,
                           .speedDivisor = SpellRand(15) + 115,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(6 * size) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = set});
            // Age rises by one per Move, so the equality holds on a single update and a rock
            // bursts once.
            if (r[PARTICLE_AGE] == r[kBurstAge]) {
                const int strength = r[kStrength].Get();
                const int bx = SaturateInt(x + SpellRandSigned(2000));
                const int by = SaturateInt(y + SpellRandSigned(2000));
                // One random strength scales three values together: 60 gives 180, 26 and 1400.
                s.SpawnBurst(2000, 4000, bx, by, strength + 120, strength / 6 + 16, 10 * strength + 800, 15, 9, 6, 4,
                             420, -30, 560, -30, set + 5);
            }
        }
        Move(r);
    });
}

// A streak is a rock picture stretched along its length, followed by the colour set's blur at the
// same place and size. The additive second draw tints the rock and gives it light.
void UpdateStreaks(CSpell& s) {
    s.ForEachLive(500, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], size = r[kSize];
        const double length = StretchedScale(size, r[kStretch], 200);
        const double angle = Hundredths(c1011draw::Real(r[kAngle]));
        const int set = r[kSet].Get();
        BlendAlpha(r[kAlpha]);
        DrawRotatedXY(s, SaturateInt(x / 100), SaturateInt(y / 100), length, c1011draw::Real(size) / 200, angle,
                      SaturateInt(r[kImage]));
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(s, SaturateInt(x / 100), SaturateInt(y / 100), length, c1011draw::Real(size) / 200, angle, set);
        BlendNone();
        // Streaks leave two glows per update against a rock's twelve, at a constant alpha of 128,
        // because many more of them are alive at once.
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s, 4000, 10000,
                      {.x = x + SpellRandSigned(200),
                       .y = y + SpellRandSigned(200),
                       .speed = SpellRand(r[kSpeed]) + 100,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SaturateInt(r[kDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(12 * size) + 100,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 128,
                       .alphaStep = 0,
                       .image = set});
        // Has to come last: the glows above read speed and direction from the record and should
        // match the position just drawn.
        Move(r);
    });
}

} // namespace character11rocks

// Drives both variants; rainbow picks colours, schedule, extra sounds and shake. Frame 1 has to be
// run, since the images and sounds are loaded there. Spawning comes before the updates, so new
// rocks and streaks appear in the frame that creates them.
int AnimateRockBarrage(CSpell& s, int frame, bool rainbow) {
    using namespace character11rocks;
    s.endFrame = 80;
    s.hitFrame = 32;
    if (!s.system) return s.FrameResult(frame);
    const int64_t f = frame;
    s.DrawScreenDim(frame, 80, rainbow ? 220 : 230);
    if (frame == 1) {
        LoadFiles(s, rainbow);
        s.PlaySound(2);
        s.PlaySound(3);
        if (rainbow) {
            s.PlaySound(7);
            s.PlaySound(8);
        }
    }
    if (rainbow && frame == 30) s.PlaySound(6);
    if (frame == 32) {
        s.PlaySound(0);
        s.PlaySound(1);
    }
    if (rainbow && frame == 40) s.PlaySound(5);
    if (frame >= 32 && frame <= 48 && frame % 4 == 0) s.PlaySound(4);
    // Both schedules give seven rocks: frames 30, 33 and on to 48 for the rainbow, frames 30, 32
    // and on to 42 otherwise. The plain rocks take set 40 up to frame 34, set 50 up to frame 40,
    // and the one at 42 gets no trail. SpawnRock ignores the set for the rainbow.
    if (rainbow ? frame >= 30 && frame <= 48 && frame % 3 == 0 : frame >= 30 && frame <= 42 && frame % 2 == 0)
        SpawnRock(s, rainbow, frame == 42 ? kNoTrail : frame <= 34 ? 40 : 50);
    if (frame >= 8 && frame <= 56)
        for (int i = 0; i < 4; ++i)
            SpawnStreak(s, f, rainbow);
    UpdateRocks(s);
    UpdateStreaks(s);
    if (frame >= 28 && frame <= (rainbow ? 63 : 47)) {
        // Integer division steps through the sets over time. The rainbow is at 0 on frame 28, 10
        // from frame 31 and 60 from frame 61 to 63; the plain variant uses 40 on frames 28 to 37
        // and 50 on 38 to 47.
        const int set = rainbow ? (frame - 25) / 6 * 10 : (frame - 28) / 10 * 10 + 40;
        for (int i = 0; i < 3; ++i)
            SpawnGlow(s, 4000, 10000,
                      {.x = -19200,
                       .y = int64_t{SpellRand(1080)} * 100,
                       .speed = SpellRand(40000) + 20000,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(100),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(10000) + 100,
                       .scaleDivisor = SpellRand(10) + 110,
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = set});
    }
    // Trails, streak glows and motes share records 4000-9999, so one call handles them after the
    // last spawn of the frame.
    s.UpdateGlowParticles(4000, 10000, 25, 50);
    s.UpdateBurstParticles(2000, 4000);
    // Fades from 80 at frame 34 to 10 at frame 41.
    if (frame >= 34 && frame <= 41) c1011draw::Flash(s, 0xFFFFFF, 420 - 10 * f, plat::kBlendAdd);
    // Starts from 0 so that frames outside the windows below clear the request. The rainbow holds
    // 60, then falls from 45 at frame 60 to 3 at frame 74; the plain variant holds 48, then falls
    // from 40 at frame 50 to 4 at frame 59.
    int shake = 0;
    if (frame >= 4 && frame <= 29) shake = 10;
    if (rainbow) {
        if (frame >= 30 && frame <= 59) shake = 60;
        if (frame >= 60 && frame <= 74) shake = 3 * (75 - frame);
    } else {
        if (frame >= 30 && frame <= 49) shake = 48;
        if (frame >= 50 && frame <= 59) shake = 4 * (60 - frame);
    }
    s.system->shakeRequest = shake;
    s.HitStop(frame, 36, 40, 67);
    return s.FrameResult(frame);
}

} // namespace character11
