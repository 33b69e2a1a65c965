// Spell 961: a comet of light falls onto the target trailing streaks; orbs and glows burst where it lands.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "system/CGameSystem.h"

namespace character48 {

namespace comet48 {

// Each kind of particle owns a range of records, and a range's end is the next one's first, so
// ends are exclusive. The field numbers below mean different things for each kind, so overlapping
// ranges would make one kind's update misread another's data.
constexpr int kCometFirst = 1, kCometEnd = 10, kStreakFirst = 10, kStreakEnd = 200, kOrbFirst = 200, kOrbEnd = 500;
// The comet's shower, Motes and Upburst all spawn into this one range, and a single
// UpdateGlowParticles call in Run advances them together.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Comet fields.
constexpr int kDirection = 3, kAlpha = 9, kAlphaStep = 10, kStreakImage = 13, kGlowImage = 14;
// Streak fields.
constexpr int kAngle = 3, kWidth = 4, kThickness = 5, kGrowth = 6, kStreakAlpha = 8, kStreakAlphaStep = 9, kImage = 10;
// The orbs' glows name images 3..5, which this spell never loads: they draw nothing.
constexpr int kOrbGlowImage = 3;

// Holds only two references, so whatever must last from one frame to the next (ages, positions,
// fades) lives in the spell's records. The phases are chosen from the frame number alone.
class Comet {
public:
    explicit Comet(CSpell& s) : s_(s), sys_(*s.system) {}

    // Spawning comes before the matching update for each kind, so a new particle already shows in
    // the frame that creates it. The calls also set the layering: the sky glow lies underneath and
    // the white flash covers the rest.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) Load();
        const int64_t tx = s_.TargetCenterX();
        // The glow above the screen builds by 6 a frame to 138 at frame 23, jumps to 180 when the
        // comet appears at frame 24, then loses 9 a frame and reaches 0 at frame 44. Drawing it
        // twice adds its light twice.
        SpellBlend(plat::kBlendAdd, f < 24 ? 6 * f : 396 - 9 * f);
        DrawRotated(s_, SaturateInt(tx), -216, 8.0, 0, 0);
        DrawRotated(s_, SaturateInt(tx), -216, 8.0, 0, 0);
        if (f == 24) SpawnComet(tx);
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateComet(r); });
        Streaks();
        if (f >= 24 && f <= 36) SpawnOrbs(s_, kOrbFirst, kOrbEnd, tx, s_.TargetCenterY(), f, 3, 11);
        UpdateOrbs(s_, kOrbFirst, kOrbEnd, 11, kOrbGlowImage);
        if (f >= 1 && f <= 48) Motes(f);
        if (f >= 24 && f <= 36) Upburst();
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The white flash starts with the comet at strength 80 and loses 10 a frame, down to 10 at
        // frame 31.
        if (f >= 24 && f <= 31) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(320 - 10 * f));
        // The shake request runs from 20 at frame 24 down to 1 at frame 43; outside these frames
        // the request is left untouched.
        if (f >= 24 && f <= 43) sys_.shakeRequest = SaturateInt(44 - f);
        s_.HitStop(frame, 27, 30, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00961.ogg");
        LoadImageFiles(s_,
                       {{0, "Blur01_OR"},
                        {1, "Spark01_CY"},
                        {2, "Spark02_WH"},
                        {10, "Fog01C_OR"},
                        {11, "Blur01_OR"},
                        {12, "Ball02_OR"},
                        {13, "Blur01_YE"}},
                       kSpellImageStems);
    }

    // The comet itself is an emitter that stays where it is put: nothing here changes its
    // position. The fall comes from the glows and streaks it sends out.
    void SpawnComet(int64_t tx) {
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        if (!r) return;
        r[PARTICLE_X] = tx * 100;
        // Positions are in hundredths of a pixel, so this is 216 pixels above the top edge, the
        // same point as the sky glow in Run.
        r[PARTICLE_Y] = -21600;
        // Angles are in hundredths of a degree with y growing downward, so 9000 points straight
        // down.
        r[kDirection] = 9000;
        r[kAlpha] = 660;
        r[kAlphaStep] = -30;
        r[kStreakImage] = 10;
        r[kGlowImage] = 0;
    }

    // The alpha is not used to draw anything; it only times the emitter. From 660 at -30 a frame
    // it is 0 after 22 updates, and the 23rd makes it negative and frees the record by setting its
    // age to 0.
    void UpdateComet(SpellInt* r) {
        ++r[PARTICLE_AGE];
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        const int64_t age = r[PARTICLE_AGE];
        // Emission stops at age 20, before the alpha runs out, so the record idles for its last
        // updates.
        if (age >= 20) return;
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                       .y = r[PARTICLE_Y] + SpellRandSigned(2400),
                       .speed = SpellRand(30000) + 10000,
                       .speedDivisor = SpellRand(30) + 110,
                       .direction = r[kDirection].Get(),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(3000) + 10,
                       .scaleDivisor = SpellRand(8) + 116,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = r[kGlowImage].Get()});
        // Two identical streaks a frame overlap, which doubles their additive light.
        for (int i = 0; i < 2; ++i) {
            SpellInt* k = s_.SpawnRecord(kStreakFirst, kStreakEnd);
            if (!k) break;
            k[PARTICLE_X] = r[PARTICLE_X];
            k[PARTICLE_Y] = r[PARTICLE_Y];
            k[kAngle] = 9000;
            k[kWidth] = 1000;
            // The streak's thickness falls with the square of the comet's age: age 2 gives 10 * 10
            // * 33 + 66 = 3366, drawn at about 3.4, and from age 12 on it stays at 66. The early
            // streaks are thus a broad beam and the later ones thin lines.
            k[kThickness] = age < 12 ? (12 - age) * (12 - age) * 33 + 66 : 66;
            k[kGrowth] = 166;
            k[kStreakAlpha] = 300;
            k[kStreakAlphaStep] = -30;
            k[kImage] = r[kStreakImage];
        }
    }

    // Each streak is drawn first and stepped afterwards, so its first draw uses the spawn values.
    // The blend mode is reset once after the loop, because every streak sets its own.
    void Streaks() {
        plat::SetDrawBright(255, 255, 255);
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
            DrawRotatedXY(s_, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                          static_cast<double>(r[kWidth]) / 1000,
                          static_cast<double>(r[kThickness]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                          Hundredths(r[kAngle]), r[kImage].Get());
            ++r[PARTICLE_AGE];
            // A growth of 166 percent a frame takes the length scale from 1.0 to 1.66 and then
            // about 2.75, so the streak shoots out along its angle.
            r[kWidth] = ScaleDiv(r[kWidth], r[kGrowth], 100);
            r[kStreakAlpha] += r[kStreakAlphaStep];
            // Alpha 300 at -30 a frame gives eleven draws, the last at 0, before the record is
            // freed.
            if (r[kStreakAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Adds two kinds of drifting glow: twelve small ones anywhere on a 1920 by 1080 screen, and
    // six larger ones around the target.
    void Motes(int64_t f) {
        for (int i = 0; i < 12; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = SpellRand(192000),
                       .y = SpellRand(108000),
                       .speed = SpellRand(100) + 100,
                       .speedDivisor = SpellRand(10) + 120,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(100) + 10,
                       .scaleDivisor = SpellRand(18) + 112,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
        // The cloud around the target widens with time, from 250 pixels at frame 1 to 720 at frame
        // 48.
        const int64_t spread = 1000 * f + 24000;
        for (int i = 0; i < 6; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(spread),
                       .y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(spread),
                       .speed = SpellRand(500) + 500,
                       .speedDivisor = SpellRand(10) + 120,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(2000) + 10,
                       .scaleDivisor = SpellRand(18) + 120,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
    }

    // Directions centre on -9000, straight up, and swing up to 120 degrees to either side, so only
    // a narrow wedge below the target stays empty. Run calls this in the same frames as SpawnOrbs.
    void Upburst() {
        for (int i = 0; i < 12; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = int64_t{s_.TargetCenterX()} * 100,
                       .y = int64_t{s_.TargetCenterY()} * 100,
                       .speed = SpellRand(20000) + 2000,
                       .speedDivisor = SpellRand(30) + 120,
                       .direction = SpellRandSigned(12000) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(5000) + 500,
                       .scaleDivisor = SpellRand(18) + 112,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace comet48

// The 60 must match the length given to DrawScreenDim in Run, so that the dimming and the
// animation end together.
int AnimateComet(CSpell& s, int frame) {
    return RunAnimation<comet48::Comet>(s, frame, 28, 60);
}

} // namespace character48
