// Spell 121's animation: a wide cyan glow swells at the top edge while large bubbles rain down for about 0.4 s, each
// shedding sparks and, early in its fall, bursts of small bubbles; a white flash and a shake mark the hit (frame 16);
// done from frame 60.
//
// Records of 20 ints: 0-99 bubbles, 100-499 small bubbles (glows), 5000-9999 sparks (glows).
#include "spells/c06_07/Character6.h"

#include "system/CGameSystem.h"

namespace character6 {

namespace bubblerain {

// Runs a particle system of three slot ranges in which the large bubbles are the parents and both
// other kinds are spawned from them. Run adds a bubble, lets Bubble draw, shed and move the living
// ones, and then updates the two child ranges, so children show on the frame they are born. Speed
// drives the look: a bubble's size and the limits for its children's speed and size derive from
// it. Nothing but the records lasts between frames, and frame 1 must run because it loads the
// files.
constexpr int kBubbleFirst = 0, kBubbleEnd = 100;
constexpr int kSmallFirst = 100, kSmallEnd = 500;
constexpr int kSparkFirst = 5000, kSparkEnd = 10000;
constexpr int kLife = 32; // freed when its age reaches this: drawn 31 times

// A bubble's fields.
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4; // percent kept each frame
constexpr int kDirection = 5;
constexpr int kDirectionStep = 6;
constexpr int kScale = 7; // 1/1000
constexpr int kScaleFactor = 8;
constexpr int kRotation = 9;
constexpr int kRotationStep = 10;
constexpr int kAlpha = 11;

class Animation {
public:
    // Needs a linked game system, because spell.system is dereferenced here.
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 60, 210);
        if (f == 1) {
            Load();
            s_.PlaySound(0);
        }
        // Rises to 270 on frame 9, peaks at 300 on frame 10 and fades to 0 on frame 40.
        BlendAdd(f < 10 ? 30 * f : 400 - 10 * int64_t{f});
        sys_.DrawRotatedImage(960, -216, 10.0, 0, s_.Image(20), 1, 0, 1);
        // One bubble a frame makes 23 in all, so the 100 slots cannot run out. The last, born on
        // frame 26, is drawn through frame 56, before the animation ends at 60.
        if (f >= 4 && f <= 26) SpawnBubble();
        s_.ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Bubble(f, r); });
        // The small bubbles advance two steps a frame: their look depends on it.
        s_.UpdateGlowParticles(kSmallFirst, kSmallEnd, 66, 50);
        s_.UpdateGlowParticles(kSmallFirst, kSmallEnd, 66, 50);
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 50, 50);
        if (f >= 10 && f <= 19) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 10));
        // Starts at 40 on frame 4, falls by 1 a frame to 1 on frame 43, then stays 0.
        sys_.shakeRequest = f >= 4 && f <= 43 ? 44 - f : 0;
        s_.HitStop(f, 4, 10, 35);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {{0, "Ball02_BL"},   {10, "Blur01_BL"}, {11, "Spark01_CY"},
                                                {12, "Spark02_WH"}, {20, "Blur01_CY"}, {21, "Bubble01_CY"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        s_.LoadSoundAt(0, "Content/se1/Spell/water001.mp3");
    }

    void SpawnBubble() {
        SpellInt* r = s_.SpawnRecord(kBubbleFirst, kBubbleEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{R(1920)} * 100;
        // 108 pixels above the top edge.
        r[PARTICLE_Y] = -10800;
        r[kSpeed] = R(24000) + 3000;
        r[kSpeedFactor] = 98 - R(4);
        r[kDirection] = RS(900) + 9000;
        r[kDirectionStep] = RS(90);
        // Fast bubbles are large ones: a speed of 12000 (120 pixels a frame) gives 2000, twice the
        // image's size. Speed must be set before this line.
        r[kScale] = r[kSpeed] / 6;
        // Sharing the factor keeps size and speed in proportion for life: at 95 percent, 12000 and
        // 2000 become 11400 and 1900.
        r[kScaleFactor] = r[kSpeedFactor];
        r[kRotation] = R(35999);
        r[kRotationStep] = 0;
        r[kAlpha] = 255;
    }

    void Bubble(int f, SpellInt* r) {
        // Copies taken before the move, so the sparks start around the spot where the bubble is
        // drawn.
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], speed = r[kSpeed], scale = r[kScale];
        const int direction = r[kDirection].Get();
        BlendAdd(r[kAlpha]);
        sys_.DrawRotatedImage(SpellPixels(x), SpellPixels(y), Ratio(scale, 1000), Hundredths(r[kRotation]), s_.Image(0),
                              1, 0, 1);
        for (int i = 0; i < 9; ++i) {
            // Three sparks thrown along the fall, then six all around.
            const bool along = i < 3;
            SpawnGlow(s_, kSparkFirst, kSparkEnd,
                      {.x = x + RS(2000),
                       .y = y + RS(2000),
                       .speed = R(speed) + 100,
                       .speedDivisor = R(15) + 115,
                       .direction = along ? SaturateInt(int64_t{direction} + RS(800)) : R(35999),
                       .directionStep = RS(100),
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = R(MulSaturate64(scale, 3)) + 100,
                       .scaleDivisor = along ? R(5) + 110 : R(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
        }
        const int64_t age = r[PARTICLE_AGE];
        // Ages 4 to 12 span nine frames, of which the even ones count. A bubble born on frame 4
        // bursts on 8, 10, 12 and 14 and sheds 16; one born on frame 5 also bursts on 16 and sheds
        // 20.
        if (age >= 4 && age <= 12 && f % 2 == 0)
            for (int i = 0; i < 4; ++i)
                SpawnGlow(s_, kSmallFirst, kSmallEnd,
                          {.x = x + RS(10000),
                           .y = y + RS(10000),
                           .speed = R(speed) + 100,
                           .speedDivisor = R(10) + 110,
                           .direction = RS(1200) + 9000,
                           .directionStep = RS(240),
                           .rotation = 0,
                           .rotationStep = 0,
                           .scale = R(speed) / 15,
                           .scaleDivisor = 98 - R(2),
                           .alpha = R(300) + 200,
                           .alphaStep = -10,
                           .image = 20});
        ++r[PARTICLE_AGE];
        // Moves with the speed and direction the bubble had when drawn; the changes below take
        // effect on the next frame.
        Step(r, PARTICLE_X, PARTICLE_Y, speed, Hundredths(direction));
        r[kSpeed] = ScaleDiv(speed, r[kSpeedFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kScale] = ScaleDiv(scale, r[kScaleFactor], 100);
        r[kRotation] += r[kRotationStep];
        // Age 0 marks the slot as free, so a later spawn can reuse it.
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace bubblerain

int AnimateBubbleRain(CSpell& spell, int frame) {
    return RunAnimation<bubblerain::Animation>(spell, frame, 16, 60);
}

} // namespace character6
