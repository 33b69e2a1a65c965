// A glow swells at the screen's left edge and sends waves across; from frame 8, every second frame a beam rushes in
// from far away onto a point of a row in the lower left, shrinking toward it by a third a frame, leaving fading
// afterimages and shedding motes that stream along it.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Wedge.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01964 {

namespace wedge = enemyskill1950wedge::wedge;

// Half-open record ranges. Beams begin at 1, so record 0 stays untouched by this timeline.
constexpr int kBeamFirst = 1, kBeamEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 1000;
constexpr int kMoteFirst = 1000, kMoteEnd = 3000;
constexpr int kWaveFirst = 5000, kWaveEnd = 5100;
constexpr int kGlowFade = 100; // the second fade lost a frame inside the reach

// A beam is a wedge whose reach (the distance inside which it would strike its aim point) is cleared once drawn,
// so it never strikes; it also carries the unused wait of that strike.
namespace beam {
constexpr int kReach = 14, kWait = 16;
}
// A mote streaming along its beam (angles in 1/10 degree).
namespace mote {
// Only the two fields read in Motes are named. The records are filled and moved by the
// driftingsparks functions, so these positions must agree with the layout used there.
constexpr int kRotation = 6, kSize = 7;
}
// A wave: a flat glow that widens about twice a frame and thins out.
namespace wave {
constexpr int kSpeedY = 3, kScaleX = 4, kScaleY = 5, kStrength = 6;
}

constexpr SpellFile kImages[] = {
    {0, "CLine01_PH.png"}, {1, "Blur01_PH.png"}, {2, "Spark01_PU.png"}, {3, "Spark02_WH.png"}};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        // Climbs to 210 at frame 7, leaps to 400 as the first beam is made, then loses 10 a frame
        // and reaches zero at frame 48.
        SpellBlend(plat::kBlendAdd, f < 8 ? 30 * f : 400 - 10 * (f - 8));
        // The centre lies 96 pixels left of the screen, so just the right-hand part of the glow
        // shows. Its scale grows from 3.2 at frame 1 to 4.6 at frame 8.
        sys_.DrawRotatedImage(-96, s_.TargetCenterY(), 3.0 + 0.2 * static_cast<double>(f), 0, s_.Image(1), 1, 0, 1);
        // Fifteen beams, on the even frames 8 to 36. Beams then draws them and leaves afterimages
        // and motes, so both of those updates follow it.
        if (f >= 8 && f <= 36 && f % 2 == 0) SpawnBeam(f);
        Beams();
        enemyskill1950wedge::UpdateTraces(s_, kAfterFirst, kAfterEnd, 0, 2);
        Motes();
        if (f >= 3 && f <= 24 && f % 3 == 0) SpawnWave();
        Waves();
        // A sawtooth: 60, 50, 40, 30, 20, 10, then 60 again, five rounds in the 30 frames.
        if (f >= 8 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(60 - ((f - 8) % 6) * 10));
        int64_t shake = 0;
        if (f >= 8 && f <= 37) shake = 30;
        // Starts again from the full 30 at frame 38 and loses 3 a frame, down to 3 at frame 47.
        if (f >= 38 && f <= 47) shake = 30 - 3 * (f - 38);
        sys_.shakeRequest = SaturateInt(shake);
    }

private:
    void SpawnBeam(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kBeamFirst, kBeamEnd);
        if (!r) return;
        using namespace wedge;
        // In hundredths of a degree: about 123 degrees for the beam of frame 8 and 81 for that of
        // frame 36, each give or take 8.
        r[kAngle] = 13500 - 150 * f + SpellRandSigned(800);
        r[kAngleStep] = 0;
        // The row of aim points moves right with time, from about x = -240 pixels at frame 8 to
        // 320 at frame 36, scattered by up to 240. Its height is 864 pixels, give or take 120.
        const int64_t aimX = 2000 * f - 40000 + SpellRandSigned(24000), aimY = 86400 + SpellRandSigned(12000);
        r[kPivotX] = aimX;
        r[kPivotY] = aimY;
        // The near edge starts 2400 pixels away; at 66 percent a frame the next distances are 1584
        // and about 1045 pixels.
        r[kNear] = 240000;
        r[kShrink] = 66;
        r[kLengthFactor] = 16000;
        r[kHalfAngle] = 600;
        r[kCentreX] = aimX;
        r[kCentreY] = aimY;
        r[kAlpha] = 600;
        r[kAlphaStep] = -40;
        r[kGlowAlpha] = 300;
        r[beam::kReach] = 36000 + SpellRand(12000);
        r[kClosed] = 0;
        r[beam::kWait] = 35;
    }
    void Beams() {
        s_.ForEachLive(kBeamFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The corners are worked out before the wedge is advanced, so the afterimage stored
            // below lies exactly where the beam was drawn.
            const enemyskill1950wedge::Quad q = enemyskill1950wedge::Corners(s_, r, 0);
            enemyskill1950wedge::DrawQuad(s_, q, 255, 0);
            // Has to come before AdvanceWedge, which works on this same record.
            r[beam::kReach] = 0;
            enemyskill1950wedge::AdvanceWedge(r, kGlowFade);
            // If the range is full, the afterimage is left out and the motes are still made.
            // Fields 1 to 8 take the four corners as x, y pairs; the 150 passes zero on the 13th
            // step of -12.
            if (SpellInt* a = s_.SpawnRecord(kAfterFirst, kAfterEnd)) {
                for (int i = 0; i < 8; ++i)
                    a[1 + i] = q.p[i];
                a[9] = 150;
                a[10] = -12;
            }
            // Read after AdvanceWedge, so the motes follow the beam's new distance, though they
            // start from the corners just drawn.
            const int64_t age = r[PARTICLE_AGE], radius = r[wedge::kNear];
            for (int i = 0; age < 15 && i < 8; ++i)
                driftingsparks::SpawnAt(s_, kMoteFirst, kMoteEnd, [&] {
                    // Motes start around the midpoint of the second and third corners. With a
                    // radius of 150000 they scatter up to 150 pixels, and a roll of 50 gives speed
                    // 15000 and size 7660, so they get slower and smaller as the beam closes in.
                    // Dividing the angle by 10 turns hundredths of a degree into tenths. The alpha
                    // of 0 does not hide them, because Motes draws with fixed strengths.
                    return driftingsparks::Spawn{.x = (q.p[2] + q.p[4]) / 2 + SpellRandSigned(radius / 10),
                                                 .y = (q.p[3] + q.p[5]) / 2 + SpellRandSigned(radius / 10),
                                                 .speed = SaturateInt(radius / 5 * SpellRand(100) / 100),
                                                 .speedDivisor = SaturateInt(112 + SpellRand(12) + age),
                                                 .direction = SaturateInt(r[wedge::kAngle] / 10),
                                                 .rotation = SpellRand(3599),
                                                 .size = SaturateInt(radius / 10 * SpellRand(100) / 100 + 160),
                                                 .rotationStep = 10 + SpellRand(30),
                                                 .sizeDivisor = 110 + SpellRand(4),
                                                 .directionStep = 0,
                                                 .alpha = 0,
                                                 .alphaStep = 0,
                                                 .image = 0};
                });
        });
    }
    void Motes() {
        s_.ForEachLive(kMoteFirst, kMoteEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace mote;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double turn = Tenths(r[kRotation]);
            // A soft halo at half strength lies under two sharper layers at full strength. It is
            // not rotated, while the upper two turn together.
            SpellBlend(plat::kBlendAdd, 128);
            sys_.DrawRotatedImage(x, y, size / 1280, 0, s_.Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, size / 1000, turn, s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, turn, s_.Image(3), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            driftingsparks::Drift(r, false, 10, angles::kTenthDegree);
        });
    }
    void SpawnWave() {
        SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
        if (!r) return;
        using namespace wave;
        r[PARTICLE_X] = -10000;
        // Waves start 100 pixels left of the screen, up to 300 pixels above or below the target's
        // centre.
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + SpellRandSigned(300)) * 100;
        r[kSpeedY] = 0;
        r[kScaleX] = 120 + SpellRand(360);
        r[kScaleY] = 60 + SpellRand(80);
        r[kStrength] = 100 + SpellRand(150);
    }
    void Waves() {
        s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace wave;
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000.0, static_cast<double>(r[kScaleY]) / 1000.0,
                                    0, s_.Image(1), 1);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeedY];
            // Saturates once the wave is far wider than the screen.
            r[kScaleX] += ScaleDiv(r[kScaleX], 100, 94);
            // The height decides how long a wave lives: 60 reaches zero after 15 frames and the
            // wave is freed on the 16th, while one that starts at 140 lasts until the 36th.
            r[kScaleY] -= 4;
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01964 final : public CSpell {
public:
    CSpell_01964(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // The 60 has to stay equal to the one in DrawScreenDim.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 24, 60); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01964

// Gives the caller sole ownership of the new spell.
std::unique_ptr<CSpell> MakeSpell_01964(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01964::CSpell_01964>(spellId, param, battle);
}
