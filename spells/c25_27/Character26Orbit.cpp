// The animation of spell 527: three coloured orbs (red, green, blue) circle a flat ellipse across the screen,
// spraying glows, while streams of light rise from below the screen and a white flash swells after the impact.
#include "spells/c25_27/Character26.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character26 {

namespace character26orbit {

// Streams take records from 8000 and sprays from 6000, both up to 10000, so sprays can spill into
// the stream part; one update over the whole range serves both.
constexpr int kOrbFirst = 0, kOrbEnd = 10;
constexpr int kGlowFirst = 6000, kStreamFirst = 8000, kGlowEnd = 10000;

namespace orbit {
using namespace spin;
constexpr int kColour = 10; // image base: ball, ring, blur, spark, white spark
} // namespace orbit

// Each colour takes ten slots with the same order inside, so base plus offset finds the same kind
// of image in any colour; the white spark is listed three times to keep that true.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Ball03_RE.png"},   {1, "Content/img1/Spell/Ring02_RE.png"},
    {2, "Content/img1/Spell/Blur01_RE.png"},   {3, "Content/img1/Spell/Spark01_OR.png"},
    {4, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/Ball03_GR.png"},
    {11, "Content/img1/Spell/Ring02_GR.png"},  {12, "Content/img1/Spell/Blur01_GR.png"},
    {13, "Content/img1/Spell/Spark01_OL.png"}, {14, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Ball03_BL.png"},  {21, "Content/img1/Spell/Ring02_BL.png"},
    {22, "Content/img1/Spell/Blur01_BL.png"},  {23, "Content/img1/Spell/Spark01_CY.png"},
    {24, "Content/img1/Spell/Spark02_WH.png"},
};

class Orbit {
public:
    explicit Orbit(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 100, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00527.ogg", kImages);
        if (f >= 1 && f <= 89) {
            for (int k = 0; f == 10 && k < 3; ++k)
                Spawn(k);
            s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Update(r, f); });
            if (f >= 40 && f <= 84) {
                // One faint ball a frame that fades by 10 from 120, then the stronger blurs: 1 a
                // frame from frame 40, 2 from 60 and 3 from 80. Their alpha starts at 2000 and
                // falls by 100, so they stay at full strength for a long time before they fade.
                Stream(20000, 120, -10, 0);
                for (int i = 0; i < (f - 40) / 20 + 1; ++i)
                    Stream(50000, 2000, -100, 2);
            }
            s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        }
        if (f >= 60 && f <= 89) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (f - 60) * 10);
        if (f >= 90 && f <= 99) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 120 - (f - 90) * 12);
        // The shake falls from 16 to 0 over the first part, then grows from 0 to 14 under the
        // flash.
        if (f >= 1 && f <= 49) sys_.shakeRequest = (50 - f) / 3;
        if (f >= 60 && f <= 89) sys_.shakeRequest = (f - 60) / 2;
        s_.HitStop(f, 40, 44, 50);
    }

private:
    void Spawn(int k) {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = int64_t{s_.TargetBaseY()} * 100;
        r[orbit::kRadius] = 50000;
        r[orbit::kRadiusFactor] = 100;
        // Starting angles of 32, 152 and 272 degrees set the three orbs evenly apart. The turn
        // starts at 48 degrees a frame and keeps 90 percent of itself each time, so the whole path
        // comes to about 480 degrees, with the orbs nearly still at its end.
        r[orbit::kAngle] = 3200 + 12000 * k;
        r[orbit::kTurn] = 4800;
        r[orbit::kTurnFactor] = 90;
        r[orbit::kSize] = 480;
        r[orbit::kSizeFactor] = 101;
        r[orbit::kColour] = 10 * k;
    }

    // A glow from (x, y): in any direction when `rising` is false, else straight up.
    void Spray(int64_t x, int64_t y, int64_t speed, bool rising, int64_t scale, int image) {
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x,
                   .y = y,
                   .speed = SpellRand(speed) + 100,
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = rising ? -9000 : SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scale) + 100,
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = image});
    }

    void Update(SpellInt* r, int f) {
        const double radians = Hundredths(int64_t{r[orbit::kAngle]});
        // The vertical part is divided by 3, which makes the circle a flat ellipse: 500 pixels to
        // either side, about 167 up and down.
        const int64_t ox = PolarX(r[orbit::kRadius], radians) + r[PARTICLE_X];
        const int64_t oy = PolarY(r[orbit::kRadius], radians) / 3 + r[PARTICLE_Y];
        const int b = r[orbit::kColour].Get();
        const int64_t s = r[orbit::kSize], a = r[PARTICLE_AGE];
        const double size = static_cast<double>(s);
        SpellBlend(plat::kBlendAdd, 3 * int64_t{f} + 128);
        const int px = SpellPixels(ox), py = SpellPixels(oy);
        sys_.DrawRotatedImageXY(px, py, size / 100, size / 100 / 3, 0, s_.Image(b), 1);
        sys_.DrawRotatedImageXY(px, py, size / 260, size / 260 / 3, 0, s_.Image(b + 1), 1);
        sys_.DrawRotatedImageXY(px, py, size / 200, size / 200 / 3, 0, s_.Image(b + 1), 1);
        SpellBlend(plat::kBlendNone, 255);
        for (int i = 0; i < 4; ++i) {
            // At the starting size of 480 these come from within about 10 pixels of the orb, and
            // the next four from within 288 by 96 pixels.
            const int64_t x = ox + SpellRandSigned(2 * s), y = oy + SpellRandSigned(2 * s);
            Spray(x, y, 3 * s, false, 5 * s, b + 2);
        }
        for (int i = 0; i < 4; ++i) {
            const int64_t x = ox + SpellRandSigned(60 * s), y = oy + SpellRandSigned(20 * s);
            Spray(x, y, 3 * s, false, 5 * s, b + 2);
        }
        // None below age 10, then one more for every ten: at age 30 there are three glows, each
        // with a speed of up to 60100. They go straight up, as the rising flag fixes their
        // direction.
        for (int64_t i = 0; i < a / 10; ++i) {
            const int64_t x = ox + SpellRandSigned(5 * s), y = oy + SpellRandSigned(5 * s);
            Spray(x, y, 2000 * a, true, 100 * a + 1000, b + 2);
        }
        ++r[PARTICLE_AGE];
        AdvanceSpin(r);
    }

    // From 108 px below the bottom edge at a random column, nearly straight up.
    void Stream(int speed, int alpha, int alphaStep, int imageOffset) {
        // The colour is picked per glow from bases 0, 10 and 20; offset 0 takes that colour's ball
        // and offset 2 its blur.
        SpawnGlow(s_, kStreamFirst, kGlowEnd,
                  {.x = int64_t{SpellRand(1920)} * 100,
                   .y = 118800,
                   .speed = SpellRand(speed) + 4000,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SpellRandSigned(500) - 9000,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(10000) + 100,
                   .scaleDivisor = SpellRand(10) + 110,
                   .alpha = alpha,
                   .alphaStep = alphaStep,
                   .image = SpellRand(2) * 10 + imageOffset});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character26orbit

int AnimateOrbit(CSpell& s, int frame) {
    // The hit frame 40 is where Run's hit stop starts, and 100 is the end frame its dim is given,
    // so these numbers change together.
    return RunAnimation<character26orbit::Orbit>(s, frame, 40, 100);
}

} // namespace character26
