// Spells 341 and 342: streaks that wait far out on random bearings, then shoot through aim points around the
// target, each arrival bursting into sparks under a flash and a shake; 342 adds ring bursts, a larger closing
// strike and the character's turning emblem.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace character17 {

namespace character17strikes {

constexpr int kStrikeFirst = 1;
constexpr int kStrikeEnd = 100;
constexpr int kGlowFirst = 8000;
constexpr int kGlowEnd = 10000;
constexpr int kBurstFirst = 6000;
constexpr int kBurstEnd = 8000;

// Strike record fields.
constexpr int kRadius = 3, kRadiusStep = 4, kStepKeep = 5, kBearing = 6, kBearingStep = 7, kScaleX = 8, kScaleXKeep = 9,
              kScaleY = 10, kScaleYKeep = 11, kHeading = 12, kHeadingStep = 13, kAlpha = 14, kAlphaStep = 15,
              kImpact = 16;

// Image slots.
constexpr int kGlow = 0, kStreak = 10, kGlint = 11, kBurstImage = 20, kSparks = 30, kEmblem = 40;

// One row of kStrikes, holding the differences between the two spells so that Strikes can run both
// with the same code.
struct Numbers {
    int endFrame, hitFrame;
    // Entries past spawnCount are filled with zeros; the loop in Run stops at spawnCount and does
    // not read them.
    int spawnFrames[6];
    int spawnCount;
    int spread;      // signed random bound of the aim point offsets
    // Compared with the record index, which starts at kStrikeFirst = 1. Strike does not free its
    // records, so indices follow the spawn order: 3 is the third and last strike of 341, 6 the
    // sixth and last of 342. A changed spawnCount has to be matched here.
    int exactRecord; // the strike aimed at the target's centre exactly
    int closeFrame;  // the yellow burst, the closing flash and the hit stop start here
    int flashLength, flashAlpha, flashStep;
    bool extras; // ring bursts, the large last strike, sparks around late aim points and the emblem
    FileTable files;
};

constexpr SpellFile kImages341[] = {{0, "Blur01_YE.png"},   {1, "Spark01_OR.png"}, {2, "Spark02_WH.png"},
                                    {10, "CLine01_YE.png"}, {11, "Blur01_OR.png"}, {20, "Koukasen02_SP1.png"}};
constexpr SpellFile kSounds341[] = {{0, "zp_wix_001.mp3"}, {1, "bash007.mp3"}, {2, "bash008.mp3"}};
constexpr SoundCue kCues341[] = {{10, 0}, {15, 1}, {20, 1}, {30, 2}};
constexpr SpellFile kImages342[] = {{0, "Blur01_YE.png"},   {1, "Spark01_OR.png"},
                                    {2, "Spark02_WH.png"},  {10, "CLine01_YE.png"},
                                    {11, "Blur01_OR.png"},  {20, "Koukasen02_SP1.png"},
                                    {30, "CLine02_YE.png"}, {31, "CLine02_OR.png"},
                                    {32, "Blur01_OR.png"},  {40, "Mandara_17Wixley_01_OR.png"}};
constexpr SpellFile kSounds342[] = {
    {1, "zp_wix_002.mp3"}, {2, "bash006.mp3"}, {3, "wind005.mp3"}, {4, "wind004_3.mp3"}};
constexpr SoundCue kCues342[] = {{6, 1}, {6, 3}, {6, 4}, {50, 2}};

constexpr Numbers kStrikes[] = {
    {.endFrame = 56,
     .hitFrame = 28,
     .spawnFrames = {1, 6, 16},
     .spawnCount = 3,
     .spread = 12000,
     .exactRecord = 3,
     .closeFrame = 30,
     .flashLength = 8,
     .flashAlpha = 40,
     .flashStep = 5,
     .extras = false,
     .files = Files(kImages341, kSounds341, kCues341)},
    {.endFrame = 72,
     .hitFrame = 45,
     .spawnFrames = {1, 5, 10, 15, 20, 35},
     .spawnCount = 6,
     .spread = 30000,
     .exactRecord = 6,
     .closeFrame = 50,
     .flashLength = 10,
     .flashAlpha = 60,
     .flashStep = 6,
     .extras = true,
     .files = Files(kImages342, kSounds342, kCues342)},
};

// Run starts strikes on the row's frames, and each record then lives through three stages in
// Strike: waiting, flying in, and passing its aim point with an impact counter running. Strikes
// are handled before the burst and glow updates, so what they throw is already in place for those.
class Strikes {
public:
    Strikes(CSpell& spell, const Numbers& n) : s_(spell), sys_(*spell.system), n_(n) {}

    void Run(int f) {
        s_.DrawScreenDim(f, n_.endFrame, 210);
        LoadAndPlay(s_, n_.files, f);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f >= n_.closeFrame) {
            plat::SetDrawBright(255, 255, 0);
            // Fades from 255 to 5 over the first six frames after closeFrame.
            BlendAdd(255 - 50LL * (f - n_.closeFrame));
            sys_.DrawRotatedImage(cx, cy, 4, 0, s_.Image(kBurstImage), 1, 0, 1);
        }
        // Undoes the yellow tint of the burst; without it the sprites drawn below would be tinted
        // as well.
        plat::SetDrawBright(255, 255, 255);
        if (n_.extras) Emblem(f, cx, cy);
        for (int i = 0; i < n_.spawnCount; ++i)
            if (n_.spawnFrames[i] == f) Spawn(cx, cy);
        s_.ForEachLive(kStrikeFirst, kStrikeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Strike(r, f); });
        if (n_.extras) s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // The length keeps the flash above 0: row 341 goes from 40 to 5 in 8 frames, row 342 from
        // 60 to 6 in 10.
        if (const int k = f - n_.closeFrame; k >= 0 && k < n_.flashLength)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, n_.flashAlpha - n_.flashStep * k);
        s_.HitStop(f, n_.closeFrame, n_.closeFrame + 4, 50);
        BlendNone();
    }

private:
    // Draws a growing, turning emblem in the screen blend, then a still copy and a glow under the
    // additive blend. Everything counts from frame 48, two frames before the closing burst of 342.
    void Emblem(int f, int cx, int cy) {
        const int k = f - 48;
        sys_.BeginScreenBlend();
        if (k >= 0) {
            BlendAdd(360 - 36LL * k);
            sys_.DrawRotatedImage(cx, cy, 1 + 0.1 * k, Degrees(8.0 * f), s_.Image(kEmblem), 1, 0, 1);
        }
        sys_.EndScreenBlend();
        // The return comes after EndScreenBlend so that the blend opened above is closed on the
        // early frames too.
        if (k < 0) return;
        BlendAdd(255 - 25LL * k);
        sys_.DrawRotatedImage(cx, cy, 0.5 + 0.005 * k, 0, s_.Image(kEmblem), 1, 0, 1);
        BlendAdd(300 - 15LL * k);
        sys_.DrawRotatedImage(cx, cy, 3 + 0.1 * k, 0, s_.Image(kGlow), 1, 0, 1);
    }

    // Places an aim point near the target and a start far out on a random bearing from it.
    // Positions, lengths and angles are in hundredths, so the radius of 192000 is 1920 pixels.
    void Spawn(int cx, int cy) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kStrikeFirst, kStrikeEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        const bool exact = index == n_.exactRecord;
        r[PARTICLE_X] = int64_t{cx} * 100 + (exact ? 0 : SpellRandSigned(n_.spread));
        r[PARTICLE_Y] = int64_t{cy} * 100 + (exact ? 0 : SpellRandSigned(n_.spread));
        r[kRadius] = 192000;
        // From 192000, steps of 32000 take six moves to reach the aim point.
        r[kRadiusStep] = -32000;
        // A keep of 100 percent and a step of 0 leave a value as it is. Strike applies them to
        // speed, bearing, scale, heading and alpha on each call, so a strike can be made to curve,
        // slow or fade by changing the numbers here alone.
        r[kStepKeep] = 100;
        r[kBearing] = SpellRand(35999);
        r[kBearingStep] = 0;
        // One draw sets both scales, which keeps them at 1 to 3: 0 gives 3.0 by 9.0, and 1000
        // gives 4.0 by 12.0.
        const int d = SpellRand(1000);
        r[kScaleX] = 3000 + d;
        r[kScaleXKeep] = 100;
        r[kScaleY] = 9000 + 3 * d;
        r[kScaleYKeep] = 100;
        const double bearing = Hundredths(r[kBearing]);
        const int64_t startX = r[PARTICLE_X] + PolarX(r[kRadius], bearing);
        const int64_t startY = r[PARTICLE_Y] + PolarY(r[kRadius], bearing);
        // The heading points from the start to the aim point, half a turn from the bearing. The
        // longer radius set below for the closing strike keeps the same bearing, so this angle
        // stays right for it.
        r[kHeading] = CGameSystem::AngleHundredths(SaturateInt(startX), SaturateInt(startY), r[PARTICLE_X].Get(),
                                                   r[PARTICLE_Y].Get());
        r[kHeadingStep] = 0;
        r[kAlpha] = 255;
        r[kAlphaStep] = 0;
        r[kImpact] = 0;
        if (n_.extras && exact) {
            // The closing strike starts half as far again, moves half as fast again and is twice as long.
            r[kRadius] = ScaleDiv(r[kRadius], 3, 2);
            // Radius and step grow by the same factor, 288000 and 48000, so the closing strike
            // still needs six moves and arrives after the same delay as the others.
            r[kRadiusStep] = ScaleDiv(r[kRadiusStep], 3, 2);
            r[kScaleX] = ScaleDiv(r[kScaleX], 2, 1);
        }
    }

    // Draws from the state the last call left, then advances the record, then starts whatever the
    // new state calls for. Moving the drawing below the advance would shift the picture against
    // the impact counter and the sparks by a frame.
    void Strike(SpellInt* r, int f) {
        const int64_t age = r[PARTICLE_AGE], x = r[PARTICLE_X], y = r[PARTICLE_Y];
        const double bearing = Hundredths(r[kBearing]);
        const double heading = Hundredths(r[kHeading]);
        // The head of the streak, found from the aim point. Once the radius turns negative the
        // same formula puts it on the far side, so the streak passes straight through without a
        // special case.
        const int64_t hx = x + PolarX(r[kRadius], bearing), hy = y + PolarY(r[kRadius], bearing);

        // Rises to 270 at age 9, stands at 300 at age 10 as the flight begins, and is down to 0 at
        // age 20.
        BlendAdd(age < 10 ? 30 * age : 300 - 30 * (age - 10));
        if (age < 10) {
            DrawRotatedXY(s_, SpellPixels(hx), SpellPixels(hy), 15, 5, heading, kGlow);
        } else {
            const double scale = 15.0 - static_cast<double>(age - 10);
            DrawRotatedXY(s_, SpellPixels(hx), SpellPixels(hy), scale, scale / 3, heading, kGlow);
        }
        if (age < 15) {
            // Both glint strengths cross 0 at age 5, so the aim point lights up while the streak
            // still waits; at age 14 they are 180 and 540. The narrow glint is drawn twice for a
            // brighter core.
            BlendAdd(20 * age - 100);
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), 0.5, 1.5, bearing, kGlint);
            BlendAdd(60 * age - 300);
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), 0.2, 0.6, bearing, kGlint);
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), 0.2, 0.6, bearing, kGlint);
        }
        const int64_t impact = r[kImpact];
        // The limit of 12 ends the wide glint while its strength is still positive, 8 on the last
        // frame; the small one below runs on and reaches 0 at 30.
        if (impact >= 1 && impact <= 12) {
            BlendAdd(200 - 16 * impact);
            DrawRotated(s_, SpellPixels(x), SpellPixels(y), 4, 0, kGlint);
        }
        if (impact >= 1) {
            BlendAdd(240 - 8 * impact);
            DrawRotated(s_, SpellPixels(x), SpellPixels(y), 1, 0, kGlint);
        }
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(s_, SpellPixels(hx), SpellPixels(hy), static_cast<double>(r[kScaleX]) / 1000,
                      static_cast<double>(r[kScaleY]) / 1000, heading, kStreak);

        // Ten frames of 12 sparks. The streak reaches its aim point at age 15, so about half of
        // them are thrown beyond it.
        if (age >= 10 && age <= 19) ThrowSparks(hx, hy, static_cast<int>(r[kHeading]));
        // Age 14 is the call whose advance below brings the radius to 0, so the ring burst starts
        // on the frame of the arrival, and once per strike.
        if (n_.extras && age == 14) {
            const int bx = SaturateInt(x + SpellRandSigned(2000));
            const int by = SaturateInt(y + SpellRandSigned(2000));
            s_.SpawnBurst(kBurstFirst, kBurstEnd, bx, by, 120, 16, 1000, 12, 6, 4, 3, 360, -30, 500, -30, kSparks);
        }

        ++r[PARTICLE_AGE];
        // Counted up before the arrival test below, so a counter set to 1 there is still 1 when
        // Arrive is checked. In the other order it would already be 2 and the arrival sparks would
        // not appear.
        if (r[kImpact] >= 1) ++r[kImpact];
        // The first move falls on the update that makes the age 10 and the sixth on the one that
        // makes it 15: 160000, 128000, and so on down to 0.
        if (r[PARTICLE_AGE] >= 10) r[kRadius] += r[kRadiusStep].Get();
        r[kRadiusStep] = ScaleDiv(r[kRadiusStep], r[kStepKeep], 100);
        r[kBearing] += r[kBearingStep].Get();
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXKeep], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYKeep], 100);
        r[kHeading] += r[kHeadingStep].Get();
        r[kAlpha] += r[kAlphaStep].Get();
        // The radius stays at or below 0 after the arrival, so the test for 0 is what keeps the
        // counter from being set back to 1 and the arrival from repeating.
        if (r[kImpact] == 0 && r[kRadius] <= 0) r[kImpact] = 1;

        if (r[kImpact] == 1) Arrive(x, y, static_cast<int>(r[kHeading]));
        const int64_t newAge = r[PARTICLE_AGE];
        // By frame 40 the strike spawned at frame 20 is past age 19, so only the closing one,
        // spawned at frame 35, throws these.
        if (n_.extras && newAge >= 10 && newAge <= 19 && f >= 40) AroundAim(x, y);
        const int64_t now = r[kImpact];
        // Gives 32, 24, 16, 8 and 0 over five frames.
        if (now >= 1 && now <= 5) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(40 - 8 * now));
        // Falls from 28 to 4 and writes 0 at the eighth count. That last write matters: Run does
        // not reset the request itself. If two strikes shake at once, the record handled later
        // decides.
        if (now >= 1 && now <= 8) sys_.shakeRequest = SaturateInt(32 - 4 * now);
    }

    // Sparks thrown ahead along the streak while it flies.
    void ThrowSparks(int64_t hx, int64_t hy, int heading) {
        // The first 8 sparks are spread wide, up to 24 pixels from the head; the last 4 keep
        // within 6 pixels, bend less and form the dense core of the trail.
        for (int i = 0; i < 12; ++i) {
            const bool fine = i >= 8;
            const int spread = fine ? 600 : 2400;
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = hx + SpellRandSigned(spread),
                       .y = hy + SpellRandSigned(spread),
                       .speed = 1000 + SpellRand(17000),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = heading,
                       .directionStep = SpellRandSigned(fine ? 40 : 120),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = fine ? 500 + SpellRand(2000) : 100 + SpellRand(2000),
                       .scaleDivisor = fine ? 110 + SpellRand(5) : 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlow});
        }
    }

    // The arrival: sparks along the strike's heading, then in every direction.
    void Arrive(int64_t x, int64_t y, int heading) {
        // The first 10 sparks go forward within 30 degrees of the heading and may be faster; the
        // other 20 take any direction, so the burst still leans the way the streak was flying.
        for (int i = 0; i < 30; ++i) {
            const bool any = i >= 10;
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(2400),
                       .y = y + SpellRandSigned(2400),
                       .speed = 1000 + SpellRand(any ? 8000 : 17000),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = any ? SpellRandSigned(35999) : heading + SpellRandSigned(3000),
                       .directionStep = SpellRandSigned(120),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(4000),
                       .scaleDivisor = 110 + SpellRand(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlow});
        }
    }

    // Called on each frame of the closing strike's flight, not once. The high random speed, up to
    // 51000, flings these sparks much farther than the arrival's.
    void AroundAim(int64_t x, int64_t y) {
        for (int i = 0; i < 8; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(2400),
                       .y = y + SpellRandSigned(2400),
                       .speed = 1000 + SpellRand(50000),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(40),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 500 + SpellRand(4000),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlow});
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Numbers& n_;
};

} // namespace character17strikes

int AnimateStrikes(CSpell& spell, int frame, StrikeSpell which) {
    using namespace character17strikes;
    // Spell341 takes the first row and any other value the second, so a third spell needs a new
    // choice here as well as a new row.
    const Numbers& n = kStrikes[which == StrikeSpell::Spell341 ? 0 : 1];
    return RunAnimation<Strikes>(spell, frame, n.hitFrame, n.endFrame, n);
}

} // namespace character17
