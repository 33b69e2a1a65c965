// The large image of character 19 that falls onto the target (381, and larger with symbols and bursts, 383) or
// rises in a row of copies through the field (382): one record layout, one advance, two timelines.
#include "spells/RisingSpark.h"
#include "spells/c19_20/Character19.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character19 {

namespace fall19 {

// The falling image's record (20 ints): an anchor, and the image at its distance from it along its direction.
constexpr int kDistance = 3; // 1/100 pixel
// Percentage applied to the distance in Advance before the step is added. SpawnImage sets it to
// 100, which leaves the distance to the step alone.
constexpr int kDistanceFactor = 4;
// Added once per frame in the distance's own unit. The spawns here make it negative, so the image
// closes in on its anchor.
constexpr int kDistanceStep = 5;
constexpr int kDirection = 6; // 1/100 degree, also the image's rotation
constexpr int kDirectionStep = 7;
constexpr int kScaleX = 8; // 1/1000
constexpr int kScaleXFactor = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYFactor = 11;
constexpr int kAlpha = 12;

// The rising symbols of 383 (20 ints).
constexpr int kSymSpeed = 3;
// Percent per frame. SpawnSymbol sets 105, so a speed of 4000 becomes 4200 and then 4410.
constexpr int kSymSpeedFactor = 4;
constexpr int kSymDirection = 5;
constexpr int kSymDirectionStep = 6;
constexpr int kSymScaleX = 7;
constexpr int kSymScaleXFactor = 8;
constexpr int kSymScaleY = 9;
constexpr int kSymScaleYFactor = 10;
constexpr int kSymRotation = 11;
constexpr int kSymRotationStep = 12;
constexpr int kSymAlpha = 13;
constexpr int kSymAlphaStep = 14;

// Ranges are half-open: images take 0 to 99 and symbols start at 100. The two layouts give the
// same offsets different meanings, so a record read through the other range's constants would
// yield nonsense.
constexpr int kRecordsEnd = 100;
constexpr int kSymbolsFirst = 100;
constexpr int kSymbolsEnd = 200;
// The end of the glow range in both timelines. The start differs: Fall uses 8000 because its
// bursts occupy 6000 to 7999, while RisingRow uses 6000 because its bursts occupy 4000 to 5999.
constexpr int kGlowEnd = 10000;

// The number is the slot that the draw calls below pass: 0 for the image, 1 for the tall glow, 3
// for the ring and 10 for the glows. Images and sounds are numbered separately, so slot 3 exists
// in both.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Mandara_19Irvel_01C_BR.png"},
    {1, "Content/img1/Spell/Blur01_BR.png"},
    {3, "Content/img1/Spell/SRing02Big_OR.png"},
    {10, "Content/img1/Spell/Blur01_BR.png"},
    {11, "Content/img1/Spell/Spark01_OR.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/CLine02_RE.png"},
    {21, "Content/img1/Spell/CLine02_OR.png"},
    {22, "Content/img1/Spell/Blur01_RE.png"},
    {30, "Content/img1/Spell/SRing01_PI.png"},
    {31, "Content/img1/Spell/SRing01B_PI.png"},
};
// Slot 41 is drawn by the heavy fall and by the rising row, and slot 40 by the heavy fall's
// symbols. The light fall draws neither and does not load them.
constexpr SpellFile kSymbolImages[] = {
    {40, "Content/img1/Spell/Mantra01_OR.png"},
    {41, "Content/img1/Spell/YinyangCircle01_OR.png"},
};
constexpr SpellFile kSounds[] = {
    {3, "Content/se1/Spell/wind003.mp3"},
    {11, "Content/se1/Spell/impact005.mp3"},
    {12, "Content/se1/Spell/bash007.ogg"},
    {13, "Content/se1/Spell/light001_2.mp3"},
};
// Slots 3, 11, 12 and 13 hold the same files as in kSounds, which lets Sounds play them without
// asking which table was loaded. Slots 1, 2 and 14 exist here alone and must stay behind the heavy
// check.
constexpr SpellFile kHeavySounds[] = {
    {0, "Content/se1/Spell/00381.ogg"},       {1, "Content/se1/Spell/light006_1.mp3"},
    {2, "Content/se1/Spell/charge001.mp3"},   {3, "Content/se1/Spell/wind003.mp3"},
    {11, "Content/se1/Spell/impact005.mp3"},  {12, "Content/se1/Spell/bash007.ogg"},
    {13, "Content/se1/Spell/light001_2.mp3"}, {14, "Content/se1/Spell/impact001.mp3"},
};

// The start values that differ between the two timelines. Positions are in 1/100 pixel and 64 bits
// wide, so callers widen the pixel coordinate before multiplying by 100.
struct Spawn {
    int64_t x, y;
    int distance, step, direction, scaleX, scaleY, alpha;
};

// Fills the fields that Advance reads, apart from the age, with neutral values for those a caller
// cannot choose: factors of 100 and no turning. A field added to Advance has to be given a value
// here as well.
void SpawnImage(CSpell& s, const Spawn& v) {
    SpellInt* r = s.SpawnRecord(0, kRecordsEnd);
    // With no free record the image is simply left out, and the rest of the timeline runs on
    // without it.
    if (!r) return;
    r[PARTICLE_X] = v.x;
    r[PARTICLE_Y] = v.y;
    r[kDistance] = v.distance;
    r[kDistanceFactor] = 100;
    r[kDistanceStep] = v.step;
    r[kDirection] = v.direction;
    r[kDirectionStep] = 0;
    r[kScaleX] = v.scaleX;
    r[kScaleXFactor] = 100;
    r[kScaleY] = v.scaleY;
    r[kScaleYFactor] = 100;
    r[kAlpha] = v.alpha;
}

// The image's point in 1/100 pixel.
int64_t PointX(const SpellInt* r) {
    // The anchor itself does not move; motion comes from the changing distance. With a direction
    // of -9000 (-90 degrees) and a distance of 320000 the point lies 3200 pixels straight above
    // the anchor, and with 9000 it lies below.
    return r[PARTICLE_X] + PolarX(r[kDistance], Hundredths(r[kDirection]));
}
int64_t PointY(const SpellInt* r) {
    return r[PARTICLE_Y] + PolarY(r[kDistance], Hundredths(r[kDirection]));
}

// One frame of motion. A falling image stops at its anchor (the step only while the distance is positive); a rising
// one flies on past it.
void Advance(SpellInt* r, int alphaDrop, bool stepAlways) {
    // The age is raised before the fade test at the end, so the first drop in alpha happens in the
    // call that brings the age to 24.
    r[PARTICLE_AGE] += 1;
    r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
    // A falling image comes to rest exactly on its anchor only if the distance is a multiple of
    // the step. 320000 with -16000 gives 0 after 20 calls, but -15000 would stop at -10000, which
    // is 100 pixels past it. With stepAlways the distance turns negative and the image goes on
    // along the same line beyond the anchor.
    if (stepAlways || r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
    r[kDirection] += r[kDirectionStep];
    r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
    r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
    if (r[PARTICLE_AGE] >= 24) r[kAlpha] -= alphaDrop;
}

// A glow of the family: slowing, turning and shrinking, aimed within 5 degrees of `direction`, with its scale up to
// `scaleSpread` above 100; the random draws in the order of the call.
void Glow(CSpell& s, int first, int64_t x, int64_t y, int speed, int direction, int scaleSpread) {
    // Braced initialisers are evaluated from left to right, so the order of the fields fixes which
    // random number each of them gets. Moving a draw changes the look of the glows that follow it.
    SpawnGlow(s, first, kGlowEnd,
              {.x = x,
               .y = y,
               .speed = speed,
               .speedDivisor = 110 + SpellRand(15),
               .direction = direction + SpellRandSigned(500),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = 100 + SpellRand(scaleSpread),
               .scaleDivisor = 110 + SpellRand(10),
               .alpha = 255,
               .alphaStep = 0,
               .image = 10});
}

// A spark rising from below the screen at x (1/100 pixel).
void RisingSpark(CSpell& s, int first, int64_t x) {
    // `first` must be the start of the glow range that the calling timeline updates, 8000 for Fall
    // and 6000 for RisingRow. RisingRow would otherwise place sparks among records it treats
    // differently.
    SpawnRisingSparkAt(s, first, kGlowEnd, x, 10, 255, 0, kRisingSparkY, kRisingSparkRanges);
}

// The tall glow above (or below) an anchor, drawn as a separate screen layer.
void TallGlow(CSpell& s, int64_t x, int64_t y, double scale, int64_t age) {
    // The four copies have to lie between the begin and end calls to land on the separate layer.
    // They are drawn at one place so that their light adds up.
    s.system->BeginScreenBlend();
    // Brightens by 10 per frame to 190 at age 19, continues from 100 at age 20 and reaches 0 at
    // age 30.
    BlendAdd(age < 20 ? 10 * age : 300 - 10 * age);
    for (int i = 0; i < 4; ++i)
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale, 0, 1);
    s.system->EndScreenBlend();
}

// Keeps nothing from frame to frame in its own members: what lasts lies in the spell's records,
// and the rest is worked out from the frame number. The light and heavy forms share the landing in
// frame 22, and most of the later cues are placed around it.
class Fall {
public:
    Fall(CSpell& spell, bool heavy) : s_(spell), heavy_(heavy) {}

    // The order within a frame matters. Files are loaded before the first sound is played, the
    // rings are drawn before the image so that it lies over them, and the glows are updated after
    // the steps that spawn them.
    void Run(int f) {
        const int64_t end = s_.endFrame;
        s_.DrawScreenDim(f, SaturateInt(end), 210);
        if (f == 1) Load();
        Sounds(f);
        Rings(f);
        // Both forms need 20 steps to the target, 320000 / 16000 and 400000 / 20000. Spawned and
        // first drawn in frame 2, the image therefore reaches it in frame 22 either way. Changing
        // a distance without its step would pull the landing away from the flash and the shake.
        if (f == 2)
            SpawnImage(s_, {.x = int64_t{s_.TargetX()} * 100,
                            .y = int64_t{s_.TargetY()} * 100,
                            .distance = heavy_ ? 400000 : 320000,
                            .step = heavy_ ? -20000 : -16000,
                            .direction = -9000,
                            .scaleX = heavy_ ? 1440 : 660,
                            .scaleY = heavy_ ? 1440 : 660,
                            .alpha = heavy_ ? 300 : 255});
        // Runs before the image, which spawns the bursts, so a new burst gets its first update in
        // the next frame. The glows, updated further down, get theirs in the frame they are
        // spawned.
        if (heavy_) s_.UpdateBurstParticles(6000, 8000);
        s_.ForEachLive(0, kRecordsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Image(r); });
        if (heavy_) Symbols(f);
        // Sparks concentrated within 240 pixels of the target's x, starting two frames before the
        // landing.
        if (f >= 20 && f <= 29)
            for (int i = 0, n = heavy_ ? 8 : 6; i < n; ++i)
                RisingSpark(s_, 8000, (int64_t{s_.TargetX()} + SpellRandSigned(240)) * 100);
        // The heavy form adds two sprays that overlap in frames 20 and 21: the growing one gives
        // 10 and the steady one 8, so 18 sparks rise in each of those frames, then 8 from frame
        // 22. The light form has just the steady spray, with 3.
        const int sprays =
            heavy_ ? (f >= 1 && f <= 21 ? f / 2 : 0) + (f >= 20 && f <= 35 ? 8 : 0) : (f >= 20 && f <= 35 ? 3 : 0);
        // These sparks are spread over a width of 2112 pixels, wherever the target stands.
        for (int i = 0; i < sprays; ++i)
            RisingSpark(s_, 8000, int64_t{SpellRand(2112)} * 100);
        s_.UpdateGlowParticles(8000, kGlowEnd, 25, 50);
        // Starts at 100 in the landing frame and loses 10 per frame, ending with 10 in frame 31.
        if (f >= 22 && f <= 31) FlashWhite(s_, 100 - 10 * (int64_t{f} - 22));
        // The shake builds up during the fall, to 28 (heavy) or 20 (light) in frame 21, jumps to
        // 78 or 52 on landing and runs down to 3 or 2 in frame 47. The last branch sets it back to
        // 0, so the final shake value does not linger.
        if (f >= 1 && f <= 21)
            SetShake(s_, heavy_ ? f + 7 : f - 1);
        else if (f >= 22 && f <= 47)
            SetShake(s_, (heavy_ ? 3 : 2) * (48 - int64_t{f}));
        else
            SetShake(s_, 0);
        if (heavy_) {
            s_.HitStop(f, 12, 20, 35);
            s_.HitStop(f, 28, 34, 55);
        } else {
            s_.HitStop(f, 16, 20, 35);
            s_.HitStop(f, 28, 30, 35);
        }
    }

private:
    // Has to run before Sounds in frame 1, because Sounds plays slots in that same frame. The
    // heavy form loads its symbol images together with its larger sound table.
    void Load() {
        LoadImageFiles(s_, kImages);
        if (heavy_) {
            LoadSpellFiles(s_, kSymbolImages, kHeavySounds, kFullPaths, kFullPaths);
        } else {
            LoadSoundFiles(s_, kSounds);
        }
    }

    void Sounds(int f) {
        if (f == 1) {
            if (heavy_) {
                s_.PlaySound(1);
                s_.PlaySound(2);
            }
            s_.PlaySound(3);
        }
        // The impact sounds start two frames after the image has reached the target, together with
        // the widening ring.
        if (f == 24) {
            s_.PlaySound(11);
            s_.PlaySound(12);
            s_.PlaySound(13);
            if (heavy_) s_.PlaySound(14);
        }
    }

    void Rings(int f) {
        const int x = s_.TargetX();
        const int y = s_.TargetY();
        // 12 degrees per frame, a full turn in 30 frames. It depends on the frame and not on a
        // record, so the rings turn in step with one another.
        const double angle = Hundredths(int64_t{f} * 1200);
        // Frames since the landing, negative while the image is still falling.
        const int64_t d = int64_t{f} - 22;
        // The circle under the target belongs to the build-up: it brightens from 20 to 420 and
        // disappears in frame 22, when the image lands. Here and below, a height of one third of
        // the width makes the shape look as if it lay on the ground.
        if (heavy_ && f >= 1 && f <= 21) {
            BlendAdd(20 * int64_t{f});
            DrawTransformed(s_, SaturateInt(x), SaturateInt(y), 1.6, 1.6 / 3, angle, 41);
        }
        // The shock ring. In frame 24 it is 9.32 wide in the heavy form and 11 in the light one.
        // The light ring grows faster but loses 45 per frame and is down to 30 in frame 30; the
        // heavy one loses 15 and reaches 0 in frame 44.
        if (f >= 24) {
            const double s = heavy_ ? 8 + 0.66 * static_cast<double>(d) : 8 + 1.5 * static_cast<double>(d);
            BlendAdd(300 - (heavy_ ? 15 : 45) * (int64_t{f} - 24));
            DrawTransformed(s_, SaturateInt(x), SaturateInt(y), s, s / 3, angle, 3);
        }
        // The standing ring, present from the first frame: about 2.5 wide in frame 1, 5 at the
        // landing, and still growing slowly afterwards.
        const double s = 5 + 0.12 * static_cast<double>(d);
        // Rises to 420 in frame 21, drops to 300 on landing, starts again from 300 in frame 24 and
        // fades to 0 in frame 44.
        BlendAdd(f <= 21 ? 20 * int64_t{f} : f <= 23 ? 300 - 15 * d : 300 - 15 * (int64_t{f} - 24));
        DrawTransformed(s_, SaturateInt(x), SaturateInt(y), s, s / 3, angle, 3);
    }

    // Draws the image where it stands now, throws off the particles for that place and moves it
    // last. The point is computed once at the top, so image and glows agree within a frame.
    void Image(SpellInt* r) {
        const int64_t px = PointX(r);
        const int64_t py = PointY(r);
        const int64_t age = r[PARTICLE_AGE];
        BlendAdd(r[kAlpha]);
        // Two additive copies at the same place double the light of the image.
        for (int i = 0; i < 2; ++i)
            DrawRotatedXY(s_, SaturateInt(PixelsOf(px)), SaturateInt(PixelsOf(py)), r[kScaleX] / 1000.0,
                          r[kScaleY] / 1000.0, Hundredths(r[kDirection]), 0);
        // Placed 1200 pixels above the anchor and not above the moving image, so it marks the
        // landing place from the start. The divisors give scales of about 21.8 for the heavy image
        // (1440 / 66) and 13.2 for the light one (660 / 50).
        TallGlow(s_, PixelsOf(r[PARTICLE_X]), PixelsOf(r[PARTICLE_Y]) - 1200, r[kScaleX] / (heavy_ ? 66.0 : 50.0), age);
        if (age < 30)
            for (int i = 0; i < 16; ++i) {
                // The glows start up to 160 pixels to either side of the image and up to 320 above
                // it, which leaves them in its wake. x and y are drawn in statements of their own
                // because C++ does not fix the order in which function arguments are evaluated.
                const int64_t x = px + SpellRandSigned(16000);
                const int64_t y = py - SpellRand(32000);
                Glow(s_, 8000, x, y, 100 + SpellRand(10000), -9000, 4000);
            }
        // A second cloud around the landing: 400 pixels to either side, from 60 below to 100 above
        // the image's point, with smaller and slower glows than the wake.
        if (heavy_ && age >= 22 && age <= 34)
            for (int i = 0; i < 16; ++i) {
                const int64_t x = px + SpellRandSigned(40000);
                const int64_t y = py + 6000 - SpellRand(16000);
                const int speed = 100 + SpellRand(5000);
                SpawnGlow(s_, 8000, kGlowEnd,
                          {.x = x,
                           .y = y,
                           .speed = speed,
                           .speedDivisor = 110 + SpellRand(15),
                           .direction = -9000 + SpellRandSigned(500),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(1200),
                           .scaleDivisor = 110 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
            }
        // Three bursts, one in each of three successive frames, centred on the anchor and not on
        // the image's point.
        if (heavy_ && age >= 22 && age <= 24)
            s_.SpawnBurst(6000, 8000, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), 240, 32, 3200, 24, 12, 12, 8, 400, -20,
                          500, -25, 20);
        // Moves last, after everything that uses this frame's position. The heavy alpha of 300
        // takes 38 drops of 8 to fall below zero, the light 255 takes 22 drops of 12.
        Advance(r, heavy_ ? 8 : 12, false);
    }

    // Called for the heavy form alone, which is the one that loads image 40. The eight symbols are
    // spawned before the loop, so they are drawn in their first frame too.
    void Symbols(int f) {
        if (f == 22)
            for (int i = 0; i < 8; ++i)
                SpawnSymbol();
        s_.ForEachLive(kSymbolsFirst, kSymbolsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAlpha(r[kSymAlpha]);
            plat::SetDrawBright(255, 255, 255);
            DrawRotatedXY(s_, SaturateInt(PixelsOf(r[PARTICLE_X])), SaturateInt(PixelsOf(r[PARTICLE_Y])),
                          r[kSymScaleX] / 1000.0, r[kSymScaleY] / 1000.0, Hundredths(r[kSymRotation]), 40);
            r[PARTICLE_AGE] += 1;
            // Speed and direction are used for this frame's move before they are changed below, so
            // a symbol covers its first stretch at the speed it was spawned with.
            const double direction = Hundredths(r[kSymDirection]);
            r[PARTICLE_X] += PolarX(r[kSymSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSymSpeed], direction);
            r[kSymSpeed] = ScaleDiv(r[kSymSpeed], r[kSymSpeedFactor], 100);
            r[kSymDirection] += r[kSymDirectionStep];
            r[kSymScaleX] = ScaleDiv(r[kSymScaleX], r[kSymScaleXFactor], 100);
            r[kSymScaleY] = ScaleDiv(r[kSymScaleY], r[kSymScaleYFactor], 100);
            r[kSymRotation] += r[kSymRotationStep];
            r[kSymAlpha] -= r[kSymAlphaStep];
            // An age of 0 gives the record up. At 24 per frame the starting alpha of 360 is
            // exactly 0 after 15 frames and negative after 16; at 12 per frame it takes 31.
            if (r[kSymAlpha] < 0) r[PARTICLE_AGE] = 0;
            // The two glows appear near the symbol's x but at a random height between 0 and 1080
            // pixels, so they form a column of light around its path and not a trail behind it.
            // They take over the symbol's current alpha and so grow fainter with it.
            if (r[PARTICLE_AGE] >= 0 && r[PARTICLE_AGE] <= 19)
                for (int i = 0; i < 2; ++i)
                    SpawnGlow(s_, 8000, kGlowEnd,
                              {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                               .y = int64_t{SpellRand(1080)} * 100,
                               .speed = 100 + SpellRand(5000),
                               .speedDivisor = 125 + SpellRand(10),
                               .direction = 27000,
                               .directionStep = SpellRandSigned(40),
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = 500 + SpellRand(4000),
                               .scaleDivisor = 110 + SpellRand(5),
                               .alpha = r[kSymAlpha].Get(),
                               .alphaStep = 0,
                               .image = 10});
        });
    }

    void SpawnSymbol() {
        SpellInt* r = s_.SpawnRecord(kSymbolsFirst, kSymbolsEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRandSigned(960)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + SpellRandSigned(540)) * 100;
        // One draw sets both speed and scale, from 400 to 4400: a symbol at scale 4.4 also rises
        // eleven times as fast as one at 0.4, which reads as depth. Separate draws would lose that
        // link.
        const int speed = 400 + SpellRand(4000);
        r[kSymSpeed] = speed;
        r[kSymSpeedFactor] = 105;
        // 270 degrees, straight up, the same heading as the -9000 used for the falling image.
        r[kSymDirection] = 27000;
        r[kSymDirectionStep] = 0;
        r[kSymScaleX] = speed;
        r[kSymScaleXFactor] = 100;
        r[kSymScaleY] = speed;
        r[kSymScaleYFactor] = 100;
        r[kSymRotation] = 27000;
        r[kSymRotationStep] = 0;
        r[kSymAlpha] = 360;
        r[kSymAlphaStep] = 12 + SpellRand(12);
    }

    CSpell& s_;
    bool heavy_;
};

// Sends 14 copies up through the field from left to right. As in Fall, what lasts between frames
// is kept in the spell's records, and the copies differ by their own ages while sharing the frame
// number.
class RisingRow {
public:
    explicit RisingRow(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        // The 78 is the same length that AnimateRisingRow passes on; the two have to be changed
        // together.
        s_.DrawScreenDim(f, 78, 210);
        if (f == 1) {
            // Every image, the symbols included, before the sounds.
            LoadImageFiles(s_, kImages);
            LoadSpellFiles(s_, kSymbolImages, kSounds, kFullPaths, kFullPaths);
            s_.PlaySound(3);
        }
        if (f == 45) {
            s_.PlaySound(11);
            s_.PlaySound(13);
        }
        // Six strikes, in frames 20, 25, 30, 35, 40 and 45, the last of them together with the
        // closing sounds.
        if (f >= 20 && f <= 45 && f % 5 == 0) s_.PlaySound(12);
        // Even frames from 2 to 28, with x moving from 120 to 1680 pixels, give or take 480. At
        // 30000 per frame a copy needs 20 frames to its anchor, so the first passes it in frame 22
        // and the last in frame 48.
        if (f >= 2 && f <= 28 && f % 2 == 0)
            SpawnImage(s_, {.x = (60 * int64_t{f} + SpellRandSigned(480)) * 100,
                            .y = (int64_t{s_.TargetY()} + SpellRandSigned(120)) * 100,
                            .distance = 600000,
                            .step = -30000,
                            .direction = 9000,
                            .scaleX = 1200,
                            .scaleY = 600,
                            .alpha = 255});
        s_.ForEachLive(0, kRecordsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Image(r, f); });
        // This spray follows the row. In frame 42 it is centred on 22 * 62 = 1364 pixels, while
        // the copy spawned in frame 22 around 1320 is passing its anchor. A change to the row's
        // pace needs the same change here.
        if (f >= 20 && f <= 49)
            for (int i = 0; i < 12; ++i)
                RisingSpark(s_, 6000, ((int64_t{f} - 20) * 62 + SpellRandSigned(480)) * 100);
        // A second spray across the whole width, growing from none in frame 1 to 24 sparks in
        // frame 49.
        if (f >= 1 && f <= 49)
            for (int i = 0; i < f / 2; ++i)
                RisingSpark(s_, 6000, int64_t{SpellRand(2112)} * 100);
        // Both updates follow the images, so glows and bursts spawned in this frame are handled in
        // it.
        s_.UpdateGlowParticles(6000, kGlowEnd, 25, 50);
        s_.UpdateBurstParticles(4000, 6000);
        if (f >= 24 && f <= 31) FlashWhite(s_, 80 - 10 * (int64_t{f} - 24));
        // The stronger second flash comes two frames after the last copy has passed its anchor.
        if (f >= 50 && f <= 59) FlashWhite(s_, 100 - 10 * (int64_t{f} - 50));
        // Climbs from 0 to 9 by frame 23, holds 24 while the copies pass their anchors, then runs
        // down from 20 in frame 52 to 1 in frame 71.
        if (f >= 4 && f <= 23)
            SetShake(s_, (f - 4) / 2);
        else if (f >= 24 && f <= 51)
            SetShake(s_, 24);
        else if (f >= 52 && f <= 71)
            SetShake(s_, 72 - f);
        else
            SetShake(s_, 0);
        s_.HitStop(f, 16, 20, 35);
        s_.HitStop(f, 28, 30, 35);
        s_.HitStop(f, 50, 54, 80);
    }

private:
    void Image(SpellInt* r, int f) {
        const int64_t px = PointX(r);
        const int64_t py = PointY(r);
        const int64_t age = r[PARTICLE_AGE];
        // The circle and ring below are drawn at the anchor, the place the copy flies through, and
        // stay there after it has gone on.
        const int64_t ax = PixelsOf(r[PARTICLE_X]);
        const int64_t ay = PixelsOf(r[PARTICLE_Y]);
        const double scaleX = r[kScaleX] / 1000.0;
        const double scaleY = r[kScaleY] / 1000.0;
        // A half-strength alpha-blended copy goes underneath the additive one. Additive light
        // alone would hardly show on a bright background.
        BlendAlpha(r[kAlpha] / 2);
        DrawRotatedXY(s_, SaturateInt(PixelsOf(px)), SaturateInt(PixelsOf(py)), scaleX, scaleY,
                      Hundredths(r[kDirection]), 0);
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(s_, SaturateInt(PixelsOf(px)), SaturateInt(PixelsOf(py)), scaleX, scaleY,
                      Hundredths(r[kDirection]), 0);
        // Brightens to 210 at age 21, jumps to 300 as the copy passes through and reaches 0 at age
        // 37.
        BlendAdd(age < 22 ? 10 * age : 300 - 20 * (age - 22));
        DrawTransformed(s_, SaturateInt(ax), SaturateInt(ay), 0.6, 0.2, Hundredths(int64_t{f} * 400), 41);
        // The ring grows from 2 at age 24 to 4.4 at age 34, the age at which its brightness
        // reaches 0.
        if (age >= 24) {
            const double s = 2 + 0.24 * static_cast<double>(age - 24);
            BlendAdd(300 - 30 * (age - 24));
            DrawTransformed(s_, SaturateInt(ax), SaturateInt(ay), s, s / 3, Hundredths(int64_t{f} * 1200), 3);
        }
        TallGlow(s_, ax, 1296, r[kScaleX] / 200.0, age);
        if (age < 30)
            for (int i = 0; i < 16; ++i) {
                const int64_t x = px + SpellRandSigned(16000);
                const int64_t y = py - SpellRand(32000);
                // Same glow as in the fall, but heading down at 9000, against the copy's upward
                // flight.
                Glow(s_, 6000, x, y, 100 + SpellRand(10000), 9000, 4000);
            }
        if (age >= 22 && age <= 24)
            s_.SpawnBurst(4000, 6000, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), 120, 16, 800, 15, 9, 6, 4, 420, -30,
                          560, -30, 20);
        // True lets the distance go below zero, so the copy leaves upwards past its anchor while
        // it fades.
        Advance(r, 12, true);
    }

    CSpell& s_;
};

} // namespace fall19

// 22 is the frame in which the image reaches its target; it has to follow the distance and step
// set in Fall::Run. The last argument goes on to Fall's constructor.
int AnimateFall(CSpell& spell, int frame, bool heavy) {
    return RunAnimation<fall19::Fall>(spell, frame, 22, heavy ? 64 : 54, heavy);
}

// Here 22 is the frame in which the first copy passes its anchor; the others follow until frame
// 48.
int AnimateRisingRow(CSpell& spell, int frame) {
    return RunAnimation<fall19::RisingRow>(spell, frame, 22, 78);
}

} // namespace character19
