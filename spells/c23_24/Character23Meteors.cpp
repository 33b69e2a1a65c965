// Spell 463: balls of light rain over the whole screen in red, then purple, then blue, bursting along the target's
// row beneath a huge blue ball above the top edge.
#include "spells/c23_24/Character23.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character23 {

namespace meteors23 {

// Ranges of particle slots, one for each kind. At most 30 balls are ever spawned, so the first
// range cannot fill up.
constexpr int kMeteorsFirst = 0, kMeteorsEnd = 100;
constexpr int kBurstsFirst = 3000, kBurstsEnd = 5000;
constexpr int kGlowsFirst = 5000, kGlowsEnd = 10000;

// A falling ball of light; its colour set is 0, 10 or 20 (the first slot of the set).
namespace meteor {
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionStep = 6, kScale = 7, kScalePercent = 8,
              kAngle = 9, kAngleStep = 10, kAlpha = 11, kImageSet = 12;
// Updates before a ball is retired, wherever it is by then.
constexpr int kLife = 32;
} // namespace meteor

// The seven files of each colour set, by slot from the set's first (0, 10, 20): ball, circle, glow halo and cores,
// burst shadow and core.
constexpr const char* kImages[] = {
    "Ball02_RE",  "MagicCircle02_RE", "Blur01_RE", "Spark01_PI", "Spark02_WH",
    "CLine02_RE", "CLine02_PI",       nullptr,     nullptr,      nullptr,
    "Ball02_PU",  "MagicCircle02_PU", "Blur01_PU", "Spark01_PI", "Spark02_WH",
    "CLine02_PU", "CLine02_PI",       nullptr,     nullptr,      nullptr,
    "Ball02_BL",  "MagicCircle02_BL", "Blur01_BL", "Spark01_PU", "Spark02_WH",
    "CLine02_BL", "CLine02_PU",
};
// The position in the array is the sound's slot.
constexpr const char* kSounds[] = {"water001.mp3", "light007_2.mp3", "magic006.mp3", "light001_1.mp3"};

class Meteors {
public:
    explicit Meteors(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Load must come first, since the huge ball is drawn from slot 20 on the very first frame.
    // Balls are updated ahead of the glows because each one spawns glows that should show at once.
    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 64, 210);
        if (f == 1) Load();
        // Brightens by 30 a frame to 270 on frame 9, then fades from 300 on frame 10 to 0 on frame
        // 40.
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * t : 400 - 10 * t);
        // Uses the ball of the blue set from the start, while the first falling balls are still
        // red. Its centre lies 216 pixels above the screen.
        sys_.DrawRotatedImage(960, -216, 10.0, 0, s_.Image(20), 1, 0, 1);
        // One ball a frame for 30 frames, which makes ten of each colour.
        if (f >= 4 && f <= 33) Spawn(f);
        s_.ForEachLive(kMeteorsFirst, kMeteorsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Meteor(r, t); });
        if (f >= 9 && f <= 38) {
            const int x = SpellRand(1920) * 100;
            // A band around 80 pixels above the target's row, 120 pixels either way, at any x on
            // the screen.
            const int y = SaturateInt(int64_t{s_.TargetY()} * 100 - 8000 + SpellRandSigned(12000));
            // The last argument picks the burst image of the current colour: 5 on frames 9 to 18,
            // 15 on 19 to 28, 25 on 29 to 38. This runs five frames behind the colour change in
            // Spawn, so bursts follow the balls of their colour.
            s_.SpawnBurst(kBurstsFirst, kBurstsEnd, x, y, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30,
                          (f - 9) / 10 * 10 + 5);
        }
        s_.UpdateBurstParticles(kBurstsFirst, kBurstsEnd);
        s_.UpdateGlowParticles(kGlowsFirst, kGlowsEnd, 50, 50);
        if (f >= 10 && f <= 19) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 10));
        // The shake builds to 27, holds 32 for twenty frames, then decays from 32 to 2 on frame
        // 51.
        if (f >= 6 && f <= 15) sys_.shakeRequest = 3 * (f - 6);
        if (f >= 16 && f <= 35) sys_.shakeRequest = 32;
        if (f >= 36 && f <= 51) sys_.shakeRequest = 2 * (52 - f);
        s_.HitStop(f, 4, 10, 35);
    }

private:
    void Load() {
        // Slots come from array positions; the nullptr entries pad each set to ten so that a set
        // number plus an offset finds its image.
        LoadImagesBySlot(s_, kImages);
        LoadSoundsBySlot(s_, kSounds);
        for (int i = 0; i < 4; ++i)
            s_.PlaySound(i);
    }

    void Spawn(int f) {
        using namespace meteor;
        SpellInt* r = s_.SpawnRecord(kMeteorsFirst, kMeteorsEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
        // 108 pixels above the top edge, so a ball enters the screen from outside.
        r[PARTICLE_Y] = -10800;
        // 120 to 240 pixels a frame before slowing.
        const int speed = 12000 + SpellRand(12000);
        // One percent, 94 to 98, serves both speed and scale, so a ball shrinks as it slows.
        const int percent = 98 - SpellRand(4);
        r[kSpeed] = speed;
        r[kSpeedPercent] = percent;
        // Straight down (9000) with up to 9 degrees of tilt.
        r[kDirection] = 9000 + SpellRandSigned(900);
        r[kDirectionStep] = SpellRandSigned(90);
        // Ties size to speed: 12000 gives 1000, drawn at scale 1.0, and 24000 gives 2.0, so faster
        // balls are larger.
        r[kScale] = speed / 12;
        r[kScalePercent] = percent;
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = 0;
        r[kAlpha] = 255;
        // Dividing first and multiplying after rounds down to a set: frame 13 gives 0, frame 14
        // gives 10, frame 24 gives 20.
        r[kImageSet] = (f - 4) / 10 * 10;
    }

    // Draws the ball and its circle, sheds glows at the drawn position, and only then moves the
    // record. The frame is needed just to turn the circle.
    void Meteor(SpellInt* r, int64_t t) {
        using namespace meteor;
        const int64_t set = r[kImageSet];
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[kScale]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(x, y, scale / 1000, Hundredths(r[kAngle]), s_.Image(set), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        // The circle floats 80 pixels above the ball, squashed to a third of its width so that it
        // looks laid flat, and drawn at half the ball's alpha.
        sys_.DrawTransformedImage(x, y - 80, scale / 1500, scale / 1500 / 3, Degrees(8 * t), s_.Image(set + 1));
        const int image = SaturateInt(set + 2);
        // Three glows trail within 8 degrees of the ball's own heading; the other six scatter in
        // any direction. Speed and size ranges follow the ball's, so the glows weaken as it slows.
        for (int i = 0; i < 9; ++i) {
            const bool trailing = i < 3;
            SpawnGlow(s_, kGlowsFirst, kGlowsEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2000),
                       .y = r[PARTICLE_Y] + SpellRandSigned(2000),
                       .speed = 100 + SpellRand(r[kSpeed]),
                       .speedDivisor = 115 + SpellRand(15),
                       .direction = trailing ? SaturateInt(r[kDirection] + SpellRandSigned(800)) : SpellRand(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(5 * r[kScale]),
                       .scaleDivisor = trailing ? 110 + SpellRand(5) : 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
        }
        r[PARTICLE_AGE] += 1;
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        // A percent per frame: 12000 at 96 becomes 11520.
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
        r[kDirection] += r[kDirectionStep];
        r[kScale] = ScaleDiv(r[kScale], r[kScalePercent], 100);
        r[kAngle] += r[kAngleStep];
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace meteors23

// The 64 matches the dim length in Run; the two should change together.
int AnimateMeteors(CSpell& spell, int frame) {
    return RunAnimation<meteors23::Meteors>(spell, frame, 16, 64);
}

} // namespace character23
