// The mark spells 304 to 310: a blur, a ring and the common mandala close in on the target while streaks converge
// on it; on frame 20 a burst of balls, two sprays of glows and a white flash go off, and the spell's own mandala,
// a blur, a ring and a flattened turning magic circle grow and fade over the target. The hit lands on frame 16,
// done from frame 48.
//
// Records of 20 ints: 0-99 converging streaks, 100-499 balls, 6000-9999 glows.
#include "spells/c15_16/Character15.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/strikes/MarkBurst.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character15 {

namespace character15mark {

// Streaks of 20 ints closing in by 120..140 percent a frame, their length by 120.
constexpr converginglines::LineSet kStreaks{.first = 0,
                                            .end = 100,
                                            .recordInts = SPELL_PARTICLE_INTS,
                                            .lengthRange = 1200,
                                            .shrinkBase = 120,
                                            .shrinkRange = 20,
                                            .lengthDivisor = 120,
                                            .image = 0,
                                            .imageRange = 0};

// What differs between the seven spells.
struct Member {
    // Key of the row: MemberOf compares it with the id of the running spell.
    int spellId;
    const char* mandala; // images[6]
    const char* blur;    // images[7]
    const char* circle;  // images[8]
    const char* halo;    // images[10]
    const char* spark;   // images[11]
    const char* opening; // sounds[0]
    const char* burst;   // sounds[1]
    // 309 grows at a fifth of the others' rate: over the 20 steps in which its mandala fades to 0
    // it goes from 0.9 to 0.92, where 307 goes from 0.9 to 1.0.
    double base, rate;   // scale of the spell's own mandala: base + rate x t
    int haloAlpha;       // of the glows' halos
};

// The first row doubles as the fallback for an unlisted id, so its place matters; the order of the
// others does not, because rows are found by id. Timing and motion are shared code in Animation
// and cannot be set per spell here.
constexpr Member kMembers[] = {
    {.spellId = 304,
     .mandala = "Mandara_15Jadrine_02.png",
     .blur = "Blur01_OL.png",
     .circle = "MagicCircle02_OL.png",
     .halo = "Blur01_OL.png",
     .spark = "Spark01_YE.png",
     .opening = "debuff001.mp3",
     .burst = "magic009_2.mp3",
     .base = 0.6,
     .rate = 0.005,
     .haloAlpha = 33},
    {.spellId = 305,
     .mandala = "Mandara_15Jadrine_03.png",
     .blur = "Blur01_PI.png",
     .circle = "MagicCircle02_CH.png",
     .halo = "Blur01_PI.png",
     .spark = "Spark01_PI.png",
     .opening = "buff004.ogg",
     .burst = "magic006.mp3",
     .base = 0.6,
     .rate = 0.005,
     .haloAlpha = 33},
    {.spellId = 306,
     .mandala = "Mandara_15Jadrine_04.png",
     .blur = "Blur01_OR.png",
     .circle = "MagicCircle02_YE.png",
     .halo = "Blur01_PU.png",
     .spark = "Spark01_YE.png",
     .opening = "debuff001.mp3",
     .burst = "thunder008.mp3",
     .base = 0.8,
     .rate = 0.005,
     .haloAlpha = 33},
    {.spellId = 307,
     .mandala = "Mandara_15Jadrine_05.png",
     .blur = "Blur01_CY.png",
     .circle = "MagicCircle02_CY.png",
     .halo = "Blur01_BL.png",
     .spark = "Spark01_CY.png",
     .opening = "buff004.ogg",
     .burst = "hl002.ogg",
     .base = 0.9,
     .rate = 0.005,
     .haloAlpha = 33},
    {.spellId = 308,
     .mandala = "Mandara_15Jadrine_06.png",
     .blur = "Blur01_BL.png",
     .circle = "MagicCircle02_PU.png",
     .halo = "Blur01_PU.png",
     .spark = "Spark01_BL.png",
     .opening = "debuff001.mp3",
     .burst = "shout002_1.mp3",
     .base = 0.9,
     .rate = 0.005,
     .haloAlpha = 33},
    {.spellId = 309,
     .mandala = "Mandara_15Jadrine_07.png",
     .blur = "Blur01_OR.png",
     .circle = "MagicCircle02_RE.png",
     .halo = "Blur01_RE.png",
     .spark = "Spark01_YE.png",
     .opening = "debuff001.mp3",
     .burst = "fire003.mp3",
     .base = 0.9,
     .rate = 0.001,
     .haloAlpha = 33},
    {.spellId = 310,
     .mandala = "Mandara_15Jadrine_08.png",
     .blur = "Blur01_YE.png",
     .circle = "MagicCircle02_CY.png",
     .halo = "Blur01_CY.png",
     .spark = "Spark01_YE.png",
     .opening = "buff004.ogg",
     .burst = "magic007_1.ogg",
     .base = 0.8,
     .rate = 0.005,
     .haloAlpha = 50},
};

// Linear search by id. An id outside 304 to 310 gets the row of 304, so the result always refers
// to a row of the static table and the caller needs no check.
const Member& MemberOf(int spellId) {
    for (const Member& m : kMembers)
        if (m.spellId == spellId) return m;
    return kMembers[0];
}

// Draws one frame of the mark. The object holds nothing but references: streaks, balls and glows
// live in the spell's records between frames, and the rest is worked out from the frame number.
// Run spawns each kind of record before updating it, so a new particle gets its first update on
// the frame it is made.
class Animation {
public:
    // Precondition: spell.system is set, since it is dereferenced here.
    Animation(CSpell& spell, const Member& member) : s_(spell), sys_(*spell.system), m_(member) {}

    void Run(int frame) {
        // The battle calls on long after the end: frame arithmetic is done in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 48, 220);
        // Loading has to come before the first PlaySound, which uses slot 0.
        if (f == 1) {
            Load();
            s_.PlaySound(0);
        }
        if (f == 20) s_.PlaySound(1);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f <= 19) markburst::Collapse(s_, cx, cy, f);
        // Frames 20 to 49 give t from 0 to 29. The collapse above ends on 19, so the two never
        // share a frame.
        if (f >= 20 && f <= 49) Mandala(f, f - 20);
        if (f <= 11) converginglines::Spawn(s_, kStreaks, cx, cy, 6);
        // Runs on every frame, also after the last spawn on 11, so that streaks already under way
        // finish closing in.
        converginglines::Update(s_, kStreaks);
        if (f == 20)
            for (int i = 0; i < 30; ++i)
                markburst::SpawnBall(s_, cx, cy);
        markburst::UpdateBalls(s_);
        // Six frames of 6 calls make 36; the scatter below adds 9 frames of 10, which is 90.
        if (f >= 20 && f <= 25)
            for (int i = 0; i < 6; ++i)
                markburst::SprayOut(s_, cx, cy);
        if (f >= 20 && f <= 28)
            for (int i = 0; i < 10; ++i)
                markburst::SprayScatter(s_, cx, cy, f);
        // Comes after both sprays so that their new glows are included on this frame.
        s_.UpdateGlowParticles(markburst::kGlowFirst, markburst::kGlowEnd, m_.haloAlpha, 50);
        // The flash fades in equal steps, 40 on frame 20 down to 5 on frame 27; on 28 the formula
        // would reach 0, which is why the window ends there.
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 40 - 5 * (f - 20));
    }

private:
    // Slots 6, 7, 8, 10 and 11 and both sounds come from the member's row; the other files are
    // common to the seven spells. Slot 9 has no entry.
    void Load() {
        const SpellFile images[] = {{0, "CLine01_PU.png"},
                                    {1, "Blur01_PU.png"},
                                    {2, "SRing01_PU.png"},
                                    {3, "Ball01_PU.png"},
                                    {4, "Mandara_15Jadrine_01.png"},
                                    {5, "SRing02_PU.png"},
                                    {6, m_.mandala},
                                    {7, m_.blur},
                                    {8, m_.circle},
                                    {10, m_.halo},
                                    {11, m_.spark},
                                    {12, "Spark02_WH.png"}};
        LoadImageFiles(s_, images, kSpellImages);
        const SpellFile sounds[] = {{0, m_.opening}, {1, m_.burst}};
        LoadSoundFiles(s_, sounds, kSpellSounds);
    }

    // Takes degrees and converts them, because DrawAt expects radians.
    void Draw(double scale, double degrees, int image) {
        DrawAt(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, Degrees(degrees), image);
    }

    // Here f is the frame of the whole spell and t counts from frame 20. Sizes and fades follow t,
    // while the magic circle turns by f, so it first appears at 8 x 20 = 160 degrees.
    void Mandala(int64_t f, int64_t t) {
        // This blend serves the next four draws, which therefore fade together: 300 at t = 0, 150
        // at t = 10, 0 at t = 20 (frame 40).
        BlendAdd(300 - 15 * t);
        Draw(4 * (1 + 0.005 * t), 0, 7);
        Draw(m_.base + m_.rate * t, 0, 6);
        Draw(1.66 + 0.0033 * t, 0, 4);
        // Width and height ease separately, over 20 and 12 steps; the division by 3 flattens the
        // circle so that it seems to lie on the ground.
        sys_.DrawTransformedImage(
            s_.TargetCenterX(), s_.TargetCenterY(), CGameSystem::TweenReal(2.4, 20, TWEEN_EASE_OUT, 3.0, t),
            CGameSystem::TweenReal(2.4, 12, TWEEN_EASE_OUT, 3.0, t) / 3, Degrees(8.0 * f), s_.Image(8));
        // The ring needs its own, faster fade: it is at 0 by t = 6, when its scale is 3.6.
        BlendAdd(300 - 50 * t);
        Draw(3 + 0.1 * t, 0, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Member& m_;
};

} // namespace character15mark

// The row is looked up by the spell's own id, so the seven spells share this entry point without a
// parameter. The hit frame is 16 and the end frame 48, the latter also given to the screen dim in
// Run.
int AnimateMark(CSpell& spell, int frame) {
    return RunAnimation<character15mark::Animation>(spell, frame, 16, 48, character15mark::MemberOf(spell.spellId));
}

} // namespace character15
