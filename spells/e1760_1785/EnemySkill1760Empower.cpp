/*
 * Animates an empowering skill around its target, in colours chosen by a Member table, and builds
 * the spell with its two buffs. Run draws blurs and a turning circle, then spawns and updates
 * orbs, fog, streaks and circling spirits. Glows are updated last, so that those released by orbs
 * and spirits are handled in the same frame. What lasts between frames sits in the spell's integer
 * records, split into slot ranges by kind.
 */
#include "spells/e1760_1785/EnemySkill1760Empower.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Streaks.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "spells/effects/glows/CirclingSpirits.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <string>

namespace enemyskill1760empower {

namespace enemyskill1760empower_detail {

// Each kind needs its own range because the same offset differs in meaning: 3 is a direction in
// fog, a distance in an orb and a radius in a spirit.
constexpr int kFogFirst = 1, kFogEnd = 200;
constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kStreakFirst = 300, kStreakEnd = 500;
constexpr int kSpiritFirst = 500, kSpiritEnd = 600;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Fog drifting from the ground (direction in degrees, rotation in tenths), growing and fading; never freed.
namespace fog {
constexpr int kDirection = 3, kSpeed = 4, kSize = 5, kRotation = 6, kAlpha = 7, kRotationStep = 8;
}
// An orb closing in on the anchor along its angle (tenths of a degree) while it shrinks.
namespace orb {
constexpr int kDistance = 3, kAngle = 4, kSize = 5, kRotation = 6, kRotationStep = 7, kDistanceFactor = 8,
              kSizeFactor = 9;
}
// A spirit spiralling outward on a flattened ellipse (angle in hundredths of a degree; a circling spirit): what its
// draws read.
namespace spirit {
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 6, kSize = 9, kAlpha = 11;
}

// About minus 90 degrees in radians; spirits are drawn at this angle however far round they have
// circled.
constexpr double kUpright = -1.5707961;

class Timeline {
public:
    Timeline(CSpell& spell, const Member& member) : s_(spell), sys_(*spell.system), m_(member) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 44, 220);
        // Load must come first, since both sounds play on this same frame.
        if (f == 1) {
            Load();
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        const int tx = s_.TargetX(), ty = s_.TargetY();
        SpellBlend(plat::kBlendAdd, f <= 9 ? 12 * f : 180 - 6 * f);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(int64_t{ty} - 100), 6, 0, 1);
        sys_.BeginScreenBlend();
        // Rises by 30 a frame to 270 on frame 9, carries on at 300 on frame 10 and fades by 10 a
        // frame to 0 on frame 40.
        SpellBlend(plat::kBlendAdd, f <= 9 ? 30 * f : 400 - 10 * f);
        const double scale = 1.5 + 0.01 * static_cast<double>(f);
        const double turn = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, frame));
        // Placed 60 pixels below the target point with a height of a third of the width, so the
        // circle looks laid on the ground.
        sys_.DrawTransformedImage(tx, ty + 60, scale, scale / 3, turn, s_.Image(0));
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 315 - 6 * f);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(int64_t{ty} - 100), 4, 0, 1);
        // Each spawn comes before its update, so a new record is drawn on the frame it appears.
        if (f >= 1 && f <= 23) SpawnOrb();
        Orbs();
        if (f >= 1 && f <= 23)
            for (int i = 0; i < 3; ++i)
                SpawnFog();
        Fogs();
        if (f >= 1 && f <= 19)
            for (int i = 0; i < 6; ++i)
                enemyskill1760streaks::Spawn(s_, kStreakFirst, kStreakEnd, s_.TargetX(), s_.TargetY() - 100, 120, 20);
        enemyskill1760streaks::Update(s_, kStreakFirst, kStreakEnd, 4);
        if (f == 1)
            for (int i = 0; i < 4; ++i)
                SpawnSpirit(i);
        Spirits(f);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Written on every frame, with 0 outside the windows, so it replaces whatever was
        // requested earlier. It holds 8 through frame 24, then steps down to 1 on frame 31.
        sys_.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? static_cast<int>(32 - f) : 0;
    }

private:
    // Both members fill the same slots, so the draw code need not ask which one is running. The
    // colour codes and the second sound change, while the images loaded with WH are the same for
    // both.
    void Load() {
        LoadImageInColour(s_, 0, "YinyangCircle01", m_.deep);
        LoadImageInColour(s_, 1, "Blur01", m_.deep);
        LoadImageInColour(s_, 2, "Ball01", m_.bright);
        LoadImageInColour(s_, 3, "Fog01", m_.bright);
        LoadImageInColour(s_, 4, "CLine01", m_.bright);
        LoadImageInColour(s_, 10, "Blur01", m_.bright);
        LoadImageInColour(s_, 11, "Spark01", m_.deep);
        LoadImageInColour(s_, 12, "Spark02", "WH");
        LoadImageInColour(s_, 20, "Shikigami01", "WH");
        LoadImageInColour(s_, 21, "Blur01", m_.deep);
        s_.LoadSoundAt(0, "Content/se1/Spell/buff006.mp3");
        s_.LoadSoundAt(1, (std::string("Content/se1/Spell/") + m_.sound).c_str());
    }

    void SpawnOrb() {
        gatheringorbs::SpawnOrb(s_, kOrbFirst, kOrbEnd, int64_t{s_.TargetX()}, int64_t{s_.TargetY()} - 100, 24000);
    }
    void Orbs() {
        using namespace orb;
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kAngle]);
            // In hundredths of a pixel, and an int because AngleHundredths is given it below. It
            // is taken before the orb moves, so the glows start where the orb was drawn.
            const int px = SaturateInt(r[PARTICLE_X] + PolarX(r[kDistance], a));
            const int py = SaturateInt(r[PARTICLE_Y] + PolarY(r[kDistance], a));
            SpellBlend(plat::kBlendAdd, 128);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), static_cast<double>(r[kSize]) / 2500, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), static_cast<double>(r[kSize]) / 1000,
                        Tenths(r[kRotation]), 2);
            ++r[PARTICLE_AGE];
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            // The flat 10 taken off after the percentage brings the size below zero in the end,
            // which shrinking by a percentage alone would not do; the test below then frees the
            // orb.
            r[kSize] = int64_t{ScaleDiv(r[kSize], r[kSizeFactor], 100)} - 10;
            r[kRotation] += r[kRotationStep];
            if (r[kSize] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // An orb stops shedding glows at age 20 but goes on closing in until its size runs
            // out.
            if (r[PARTICLE_AGE] >= 20) return;
            const int64_t size = r[kSize];
            const int ax = r[PARTICLE_X].Get(), ay = r[PARTICLE_Y].Get();
            // Glows head from the orb towards the anchor, turned by up to 12 degrees, and their
            // scale follows the orb's size, so the trail thins as the orb shrinks.
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = int64_t{px} + SpellRandSigned(800),
                       .y = int64_t{py} + SpellRandSigned(800),
                       .speed = SpellRand(800),
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = CGameSystem::AngleHundredths(px, py, ax, ay) + SpellRand(1200),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(10 * size) + 10,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnFog() {
        // Three a frame for 23 frames use 69 of the 199 slots, which matters because Fogs does not
        // release these records.
        SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
        if (!r) return;
        using namespace fog;
        r[PARTICLE_X] = (int64_t{s_.TargetX()} + 80 - SpellRand(160)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} - 20 - SpellRand(160)) * 100;
        r[kDirection] = SpellRand(359);
        r[kSpeed] = SpellRand(2400) + 1000;
        r[kSize] = SpellRand(500) + 500;
        r[kRotation] = SpellRand(3599);
        r[kAlpha] = SpellRand(70) + 70;
        r[kRotationStep] = 20 - SpellRand(40);
    }
    void Fogs() {
        using namespace fog;
        s_.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            DrawRotated(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                        static_cast<double>(r[kSize]) / 1000, Tenths(r[kRotation]), 3);
            ++r[PARTICLE_AGE];
            const double d = Degrees(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d) / 3;
            // Dividing by 1.22 on each frame makes the drift settle: a starting speed of 1000
            // covers at most about 55 pixels sideways, or 18 vertically.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 122);
            r[kSize] = ScaleDiv(r[kSize], 102, 100);
            r[kRotation] += r[kRotationStep];
            // Starting between 70 and 140, the alpha is used up after 10 to 20 frames.
            r[kAlpha] -= 7;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnSpirit(int i) { circlingspirits::Spawn(s_, kSpiritFirst, kSpiritEnd, i, 2400, 800, false); }
    void Spirits(int64_t f) {
        using namespace spirit;
        s_.ForEachLive(kSpiritFirst, kSpiritEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3;
            const int64_t alpha = r[kAlpha];
            SpellBlend(plat::kBlendAdd, alpha);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), static_cast<double>(r[kSize]) / 500, kUpright,
                        21);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), static_cast<double>(r[kSize]) / 1000,
                        kUpright, 20);
            // The radius factor is a percentage, so what exceeds 100 is the outward growth: a
            // factor of 110 passes 300 to the glows.
            for (int i = 0; i < 4; ++i)
                glowlooks::SpawnRingBurstGlow(s_, kGlowFirst, kGlowEnd, px, py, (r[kRadiusFactor] - 100) * 30,
                                              SaturateInt(alpha), 10);
            // Called last, so that the draws and the glows above share one position and one alpha.
            circlingspirits::Advance(r, f, 20, false);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Member& m_;
};

} // namespace enemyskill1760empower_detail

using namespace enemyskill1760empower_detail;

void Construct(CSpell& spell, CBattle* battle, int spellId, int param, int buffA, int buffB) {
    spell.Bind(battle, spellId, param, CUTIN_SHORT);
    spell.AddEffect(buffA, param, 0, 10000);
    spell.AddEffect(buffB, param, 0, 10000);
}

int Animate(CSpell& spell, int frame, const Member& member) {
    // 44 is also the length given to DrawScreenDim in Run, so the two must change together.
    return RunAnimation<Timeline>(spell, frame, 12, 44, member);
}

const Member kAtkMag1766 = {.deep = "RE", .bright = "OR", .sound = "fire001.ogg"};
const Member kDefMnd1767 = {.deep = "BL", .bright = "CY", .sound = "ice002_1.ogg"};

} // namespace enemyskill1760empower
