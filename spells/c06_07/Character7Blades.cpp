// Character 7's wind blades. Spells 144 and 145: glowing blades cross the target from alternate sides, each bursting
// as it passes and crawling a moment before it speeds off; 145 adds a great blade falling from above and streaks
// hanging from the top edge. Spell 146: eight blades strike the points of an ellipse around the target under a
// turning magic circle and a ring closing on it, a great blade drops on it, and dark orbs, streaks and sparks fill
// the screen at the impact. Every blade sheds sparks and feathers.
//
// Records of 20 ints. Spells 144 and 145:
//   0-99       blades (fliers; never freed)          100-299    hanging streaks
//   4500-4999  feathers       5000-6999  bursts      7000-9999  sparks
// Spell 146:
//   0-89       blades with their anchors             90-99      the great blade
//   100-299    hanging streaks                       300-499    dark orbs
//   2500-2999  feathers       3000-4999  bursts      5000-9999  sparks
#include "spells/c06_07/Character7.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "system/CGameSystem.h"

#include <iterator>
#include <span>

namespace character7 {

namespace character7blades {

// Record ranges are half-open, and the drawing passes pick their code by range alone. In spell
// 146, blades below 90 go to Blade and those from 90 on to GreatBlade, so kRingBladeEnd and
// kGreatFirst must stay equal. Spells 144 and 145 use 0 to 99 as one pool and tell the great blade
// by kKind.
constexpr int kBladeFirst = 0, kBladeEnd = 100;
constexpr int kRingBladeEnd = 90;
constexpr int kGreatFirst = 90, kGreatEnd = 100;
constexpr int kOrbFirst = 300, kOrbEnd = 500;
// A record index, not a count. It names the fourth blade only because the blades of spell 144 are
// never freed, so no record is handed out twice.
constexpr int kExtraSparkBlade = 3;

// A dark orb of spell 146 (angles in 1/10 degree).
namespace orb {
constexpr int kSpeed = 3;
// Drawn from 110 to 125, so an orb keeps between about 91 % and 80 % of its speed each frame.
constexpr int kSpeedDivisor = 4; // speed x 100 / this each frame
constexpr int kDirection = 5;
constexpr int kRotation = 6;
constexpr int kSize = 7; // 1/1000 of the core
constexpr int kRotationStep = 8;
// With a divisor of 120, a size of 1000 becomes 833 - 33 = 800. The fixed 33 matters most for
// small orbs, taking them quickly under the limit of 10 where they are freed.
constexpr int kSizeDivisor = 9; // size x 100 / this - 33 each frame
} // namespace orb

// Spell 144's files, then the one spell 145 adds for its hanging streaks.
constexpr SpellFile kBladeImages[] = {
    {0, "Blur01_CY"},   {1, "Spark01_YE"},  {2, "Spark02_WH"}, {10, "Ball02_PU"},    {11, "Blur01_BL"},
    {30, "CLine02_BL"}, {31, "CLine02_YE"}, {40, "Blur01_CY"}, {41, "Feather01_YE"}, {50, "Line02_YE"},
};
// kImages144 is this table without its last entry, so the streak image in slot 50 has to stay
// last. An entry appended after it would be missing from spell 144, and this check stops the build
// instead.
static_assert(kBladeImages[std::size(kBladeImages) - 1].slot == 50);
constexpr std::span<const SpellFile> kImages144(kBladeImages, std::size(kBladeImages) - 1);
constexpr SpellFile kSounds144[] = {{0, "wind002.ogg"}, {1, "wind004.mp3"}, {2, "bash004.mp3"}, {3, "wind010.mp3"}};
constexpr SpellFile kSounds145[] = {{0, "wind002.ogg"}, {1, "wind004.mp3"}, {2, "bash004.mp3"},
                                    {3, "wind010.mp3"}, {4, "bash006.mp3"}, {5, "impact006.mp3"}};
// Some pictures are loaded into several slots, such as Blur01_CY into 0, 11, 40 and 62, because
// the shared helpers draw from fixed slots: 0 for sparks, 40 for feathers, 10 and 11 for a blade.
// Slots 60 to 62 belong to the orbs, so their look can change without touching the blades.
constexpr SpellFile kImages146[] = {
    {0, "Blur01_CY"},     {1, "Spark01_YE"}, {2, "Spark02_WH"},  {3, "MagicCircle02_CY"}, {4, "SRing02Big_CY"},
    {10, "Ball02_CY"},    {11, "Blur01_CY"}, {30, "CLine02_BL"}, {31, "CLine02_YE"},      {40, "Blur01_CY"},
    {41, "Feather01_YE"}, {50, "Line02_YE"}, {60, "Blur01_BL"},  {61, "Ball02_CY"},       {62, "Blur01_CY"},
};
constexpr SpellFile kSounds146[] = {{0, "wind002.ogg"}, {1, "wind004.mp3"},   {2, "hit001.mp3"},    {3, "wind010.mp3"},
                                    {4, "bash006.mp3"}, {5, "impact006.mp3"}, {6, "impact006.mp3"}, {7, "00026_1.ogg"}};

// The numbers that differ between spells 144 and 145.
struct Style {
    int endFrame, hitFrame, dimAlpha;
    // Step 5 with count 4 gives frames 1, 6, 11 and 16; step 4 with count 6 gives 1, 5, 9, 13, 17
    // and 21.
    int emitStep, emitCount; // blades on frames 1, 1 + step, ...
    bool great;              // 145: the great blade, streaks and the impact sounds
    // Handed to the hit stop of frames 21 to 24; the later stop uses 67 in both spells.
    int firstStopMs;
};
// Indexed by the value of BladeSpell, so the rows must keep the order of that enum.
constexpr Style kStyles[] = {
    {.endFrame = 64,
     .hitFrame = 32,
     .dimAlpha = 210,
     .emitStep = 5,
     .emitCount = 4,
     .great = false,
     .firstStopMs = 18}, // 144
    {.endFrame = 82,
     .hitFrame = 50,
     .dimAlpha = 220,
     .emitStep = 4,
     .emitCount = 6,
     .great = true,
     .firstStopMs = 50}, // 145
};

// The strength falls by 8 a frame, from 80 on frame 36 to 8 on frame 45, and would be 0 on frame
// 46, where the range has already ended. Both crossing spells run it.
void Flash(CGameSystem& sys, int f) {
    if (f >= 36 && f <= 45) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 368 - 8 * f);
}

// A burst and sparks at the target's centre (spell 145's and 146's great blades).
int64_t CentreX(const CSpell& s) {
    // Positions are kept in 1/100 pixel, so a centre at 960 gives 96000. The widening comes before
    // the multiplication so that the product is not computed in int.
    return int64_t{s.TargetCenterX()} * 100;
}
int64_t CentreY(const CSpell& s) {
    return int64_t{s.TargetCenterY()} * 100;
}

// Runs spells 144 and 145 from one set of steps, with the differences taken from Style. The object
// holds no progress of its own: blades, feathers, bursts and sparks live in the spell's records,
// and timing comes from the frame number and each record's age.
class CrossingBlades {
public:
    CrossingBlades(CSpell& spell, BladeSpell which)
        : s_(spell), sys_(*spell.system), style_(kStyles[static_cast<int>(which)]) {}

    // The files load on frame 1 before Sounds, which already plays slots 0 and 3 on that frame.
    // Blades are stepped before the feathers, bursts and sparks, so what a blade sheds is updated
    // in the same frame.
    void Run(int f) {
        s_.DrawScreenDim(f, style_.endFrame, style_.dimAlpha);
        if (f == 1) {
            if (style_.great)
                LoadSpellFiles(s_, kBladeImages, kSounds145);
            else
                LoadSpellFiles(s_, kImages144, kSounds144);
        }
        Sounds(f);
        // The quotient is the number of the blade due. With step 5, frame 16 gives 3 and spawns
        // the last of four, while frame 21 gives 4 and is refused. Testing f >= 1 first keeps
        // negative multiples of the step from passing.
        if (f >= 1 && (f - 1) % style_.emitStep == 0 && (f - 1) / style_.emitStep < style_.emitCount) SpawnBlade();
        if (style_.great && f == 36) SpawnGreatBlade();
        s_.ForEachLive(kBladeFirst, kBladeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Blade(r); });
        FeatherSparkles(s_, 4500, 5000, 7000, 10000);
        if (style_.great) {
            if (f >= 48 && f <= 54 && f % 2 == 0) SpawnHangingStreaks(s_, f);
            UpdateHangingStreaks(s_, kHangingFirst, kHangingEnd, 50, 3);
        }
        if (f >= 22 && f <= 29)
            for (int i = 0; i < 2; ++i)
                EdgeSparkle(s_, 7000, 10000);
        s_.UpdateGlowParticles(4500, 5000, 100, 100);
        s_.UpdateBurstParticles(5000, 7000);
        s_.UpdateGlowParticles(7000, 10000, 50, 50);
        Flash(sys_, f);
        Shake(f);
        s_.HitStop(f, 21, 24, style_.firstStopMs);
        if (style_.great)
            s_.HitStop(f, 55, 58, 67);
        else
            s_.HitStop(f, 37, 39, 67);
    }

private:
    // Slot 2 repeats on frames 10, 15, 20, 25 and 30. Slots 4 and 5 are loaded for spell 145
    // alone, hence the test of great before they are played on its hit frame.
    void Sounds(int f) {
        if (f == 1) {
            s_.PlaySound(0);
            s_.PlaySound(3);
        }
        if (f == 20) s_.PlaySound(1);
        if (f >= 10 && f <= 30 && f % 5 == 0) s_.PlaySound(2);
        if (style_.great && f == 50) {
            s_.PlaySound(4);
            s_.PlaySound(5);
        }
    }

    // Both spells build up from 0 to 9 and then hold 50 through frame 39. Spell 144 fades from 20
    // to 1 over frames 40 to 59; spell 145 makes no request from 40 to 49, then falls from 60 on
    // frame 50 to 2 on frame 79.
    void Shake(int f) {
        if (f >= 1 && f <= 19) sys_.shakeRequest = f / 2;
        if (f >= 20 && f <= 39) sys_.shakeRequest = 50;
        if (!style_.great && f >= 40 && f <= 59) sys_.shakeRequest = 60 - f;
        if (style_.great && f >= 50 && f <= 79) sys_.shakeRequest = 2 * (80 - f);
    }

    // Even records fly toward +x, odd ones toward -x, each starting 1500 px behind the target's centre.
    void SpawnBlade() {
        int j = -1;
        SpellInt* r = s_.SpawnRecord(kBladeFirst, kBladeEnd, SPELL_PARTICLE_INTS, &j);
        if (!r) return;
        // The record index gives the side: an even j is a whole number of turns, an odd one adds
        // half a turn, and up to 30 degrees of scatter goes on top. For j = 1 without scatter the
        // heading is 18000, so the blade starts 1500 px to the right and flies left.
        const int64_t direction = int64_t{j} * 18000 + RS(3000);
        const double back = Hundredths(direction + 18000);
        r[PARTICLE_X] = CentreX(s_) + PolarX(150000, back) + RS(20000);
        r[PARTICLE_Y] = CentreY(s_) + PolarY(150000, back) + RS(20000);
        // Speed 1200 growing to 120 % a frame covers about 1271 px in 17 steps and 1537 px in 18,
        // so the blade passes the centre on its eighteenth step, give or take the scattered start.
        // The burst ages in Blade and the slow steps are tuned to this; change speed, factor or
        // distance together with them.
        SetFlight(r, 1200, 120, SaturateInt(direction), 600, 500);
    }

    // Shares the pool of the crossing blades, so Blade steps it too and kKind is what sets it
    // apart. It starts 2500 px above the target, as 27000 points up where y grows downward, and
    // falls along 9000. Speed 2000 at 120 % covers that in 18 steps, the same count as a crossing
    // blade needs for its 1500 px.
    void SpawnGreatBlade() {
        SpellInt* r = s_.SpawnRecord(kBladeFirst, kBladeEnd);
        if (!r) return;
        const double up = Hundredths(27000);
        r[PARTICLE_X] = CentreX(s_) + PolarX(250000, up);
        r[PARTICLE_Y] = CentreY(s_) + PolarY(250000, up);
        SetFlight(r, 2000, 120, 9000, 1200, 500);
        r[flier::kKind] = 1;
    }

    // Draws the blade where it stands, then sheds from that position, and moves it last. The age
    // read at the top serves the bursts, while the move tests the age after its increment.
    void Blade(SpellInt* r) {
        using namespace flier;
        const int64_t age = r[PARTICLE_AGE];
        const bool great = r[kKind] == 1;
        DrawBlade(s_, r);
        // An ordinary blade bursts where it is at that moment, but the great one bursts at the
        // target's centre, wherever its own flight has taken it.
        if (!great && age >= 19 && age <= 21)
            s_.SpawnBurst(5000, 7000, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), 160, 20, 1200, 20, 6, 8, 5, 420, -30,
                          560, -30, 30);
        if (great && age >= 19 && age <= 21)
            s_.SpawnBurst(5000, 7000, SaturateInt(CentreX(s_)), SaturateInt(CentreY(s_)), 240, 32, 4800, 24, 12, 12, 8,
                          400, -20, 500, -25, 30);
        if (great && age >= 16 && age <= 26)
            for (int i = 0; i < 18; ++i)
                SpawnGlow(s_, 7000, 10000,
                          {.x = CentreX(s_),
                           .y = CentreY(s_),
                           .speed = R(40000),
                           .speedDivisor = R(10) + 105,
                           .direction = RS(35999),
                           .directionStep = RS(120),
                           .rotation = R(35999),
                           .rotationStep = R(400) + 100,
                           .scale = R(6600) + 1000,
                           .scaleDivisor = R(10) + 115,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        // The fourth blade of spell 144 throws extra sparks ahead as it bursts.
        if (!style_.great && r == s_.Particle(kExtraSparkBlade) && age >= 19 && age <= 21)
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, 7000, 10000,
                          {.x = r[PARTICLE_X].Get(),
                           .y = r[PARTICLE_Y].Get(),
                           .speed = R(5 * r[kSpeed]),
                           .speedDivisor = R(10) + 105,
                           .direction = SaturateInt(r[kDirection] + RS(1200)),
                           .directionStep = RS(120),
                           .rotation = R(35999),
                           .rotationStep = R(400) + 100,
                           .scale = R(5000) + 100,
                           .scaleDivisor = R(10) + 115,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        ShedSparks(s_, r, 12, 7000, 10000, kShedPlain);
        ShedFeathers(s_, r, 1, 4500, 5000, kShedPlain);
        ++r[PARTICLE_AGE];
        // At new ages 20 to 24 the blade covers a fifth of its step, but its speed goes on growing
        // underneath. When the divisor returns to 1 it leaps off at full pace instead of having to
        // pick up speed again.
        MoveFlier(r, r[PARTICLE_AGE] >= 20 && r[PARTICLE_AGE] <= 24 ? 5 : 1);
    }

    CSpell& s_;
    CGameSystem& sys_;
    Style style_;
};

// Runs spell 146. Like the crossing blades it keeps its state in the spell's records, but here
// blades, great blade and orbs free themselves by setting their age to 0.
class BladeRing {
public:
    explicit BladeRing(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 94, 220);
        if (f == 1) LoadSpellFiles(s_, kImages146, kSounds146);
        Sounds(f);
        Circles(f);
        // Frames 1, 4 and so on to 22 give eight blades, one for each 45 degrees of the ellipse. A
        // blade lives until age 30, longer than the 21 frames between the first and the last
        // spawn, so no record is reused and each blade gets its own point.
        if (f >= 1 && f <= 22 && (f - 1) % 3 == 0) SpawnBlade();
        s_.ForEachLive(kBladeFirst, kRingBladeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Blade(r); });
        // The great blade needs about 24 steps to come down, which brings it to the target around
        // the hit frame, 56.
        if (f == 32) SpawnGreatBlade();
        s_.ForEachLive(kGreatFirst, kGreatEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { GreatBlade(r); });
        FeatherSparkles(s_, 2500, 3000, 5000, 10000);
        if (f >= 56 && f <= 66)
            for (int i = 0; i < 3; ++i)
                SpawnOrb(f);
        // All shadows are drawn before any orb. In a single pass the dark shadow of a later orb
        // would cover the glow of an earlier one.
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { OrbShadow(r); });
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orb(r); });
        if (f >= 56 && f <= 62 && f % 2 == 0) SpawnHangingStreaks(s_, f);
        UpdateHangingStreaks(s_, kHangingFirst, kHangingEnd, 50, 3);
        Sparks(f);
        s_.UpdateGlowParticles(2500, 3000, 100, 100);
        s_.UpdateBurstParticles(3000, 5000);
        s_.UpdateGlowParticles(5000, 10000, 50, 50);
        // Holds 30, then falls from 20 to 5 over frames 34 to 49, jumps to 78 on frame 50 and runs
        // down by 3 a frame to 3 on frame 75.
        if (f >= 10 && f <= 33) sys_.shakeRequest = 30;
        if (f >= 34 && f <= 49) sys_.shakeRequest = 54 - f;
        if (f >= 50 && f <= 75) sys_.shakeRequest = 3 * (76 - f);
        s_.HitStop(f, 12, 16, 50);
        s_.HitStop(f, 58, 62, 80);
    }

private:
    void Sounds(int f) {
        if (f == 1)
            for (int slot : {0, 3, 6})
                s_.PlaySound(slot);
        if (f == 20) s_.PlaySound(1);
        if (f >= 8 && f <= 32 && f % 4 == 0) s_.PlaySound(2);
        if (f == 50)
            for (int slot : {4, 5, 7})
                s_.PlaySound(slot);
    }

    // The magic circles fade out by frames 50 and 80. The ring sets no blend of its own before the impact, so it
    // draws with whatever the dim or the circles left.
    void Circles(int f) {
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        const double turn = Degrees(8.0 * f);
        if (f >= 10) {
            // The value starts at 800 on frame 10 and comes under 255 only on frame 38, where it
            // is 240, so the visible fade fills just the last dozen frames.
            SpellBlend(plat::kBlendAdd, 1000 - 20 * int64_t{f});
            plat::SetDrawBright(255, 255, 255);
            const double s = 3 + 0.01 * f;
            sys_.DrawTransformedImage(cx, cy, s, s / 3, turn, s_.Image(3));
        }
        if (f >= 50) {
            SpellBlend(plat::kBlendAdd, 1600 - 20 * int64_t{f});
            plat::SetDrawBright(255, 255, 255);
            const double s = 3 + 0.05 * f;
            // The height is a third of the width, which makes the circle look as if it lay on the
            // ground. This second circle opens wider than the first: 5.5 on frame 50 against 3.5.
            sys_.DrawTransformedImage(cx, cy, s, s / 3, turn, s_.Image(3));
        }
        if (f >= 56) SpellBlend(plat::kBlendAdd, 2192 - 32 * int64_t{f});
        // The factor is 4 for each frame away from 56: -40 on frame 46, 0 on frame 56 and 40 on
        // frame 66. The ring therefore shrinks onto the target up to the impact and spreads out
        // after it.
        const double s = 5.0 * (f - 56) * 0.8;
        sys_.DrawRotatedImageXY(cx, cy, s, s / 3, 0, s_.Image(4), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Blade j strikes the point of the ellipse at j x 45 degrees, coming from 720 px behind it.
    void SpawnBlade() {
        int j = -1;
        SpellInt* r = s_.SpawnRecord(kBladeFirst, kRingBladeEnd, SPELL_PARTICLE_INTS, &j);
        if (!r) return;
        const int direction = RS(35999) - 9000;
        const double place = Hundredths(int64_t{j} * 4500);
        // The ellipse reaches 640 px to the sides and, through the division by 3, about 213 px up
        // and down. Blade 1 at 45 degrees gets a point some 453 px right of the centre and 151 px
        // below it.
        r[flier::kAnchorX] = CentreX(s_) + PolarX(64000, place);
        r[flier::kAnchorY] = CentreY(s_) + PolarY(64000, place) / 3;
        const double back = Hundredths(int64_t{direction} + 18000);
        r[PARTICLE_X] = r[flier::kAnchorX] + PolarX(1200 * 60, back);
        r[PARTICLE_Y] = r[flier::kAnchorY] + PolarY(1200 * 60, back);
        // At 160 % a frame, speed 1200 covers about 517 px in seven steps and 839 px in eight, so
        // the blade shoots past its anchor, 720 px ahead, on the eighth.
        SetFlight(r, 1200, 160, direction, 400, 500);
    }

    void Blade(SpellInt* r) {
        using namespace flier;
        const int64_t age = r[PARTICLE_AGE];
        DrawBlade(s_, r);
        // The glow left at the anchor takes its size from the blade's own scale, so it keeps
        // changing with the blade after that has flown on. The burst below also uses the anchor,
        // because the blade is moving too fast to mark the point itself.
        if (age >= 10) {
            const int ax = SpellPixels(r[kAnchorX]), ay = SpellPixels(r[kAnchorY]);
            const double scale = static_cast<double>(r[kScale]);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(ax, ay, scale / 2000, 0, s_.Image(10), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImage(ax, ay, scale / 500, 0, s_.Image(11), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        if (age >= 9 && age <= 11)
            s_.SpawnBurst(3000, 5000, r[kAnchorX].Get(), r[kAnchorY].Get(), 160, 20, 1200, 20, 6, 8, 5, 420, -30, 560,
                          -30, 30);
        ShedSparks(s_, r, 12, 5000, 10000, kShedPlain);
        ShedFeathers(s_, r, 1, 2500, 3000, kShedPlain);
        ++r[PARTICLE_AGE];
        // Age 0 marks the record as free. The return keeps a freed blade from being moved.
        if (r[PARTICLE_AGE] >= 30) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        MoveFlier(r, 1);
    }

    void SpawnGreatBlade() {
        SpellInt* r = s_.SpawnRecord(kGreatFirst, kGreatEnd);
        if (!r) return;
        r[PARTICLE_X] = CentreX(s_) + PolarX(120000, -angles::kQuarterTurn);
        r[PARTICLE_Y] = CentreY(s_) + PolarY(120000, -angles::kQuarterTurn);
        // Speed 360 at 120 % covers about 1174 px in 23 full steps, just short of the 1200 px to
        // the centre. The slowed steps at ages 24 to 28 therefore fall close to the target,
        // together with the burst at ages 24 to 26.
        SetFlight(r, 360, 120, 9000, 1500, 500);
    }

    void GreatBlade(SpellInt* r) {
        using namespace flier;
        const int64_t age = r[PARTICLE_AGE];
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[kScale]), angle = Hundredths(r[kDirection]);
        // Draws itself instead of calling DrawBlade, with halos at five times the scale of the
        // core: at the starting scale of 1500 they are 15 and 3.
        SpellBlend(plat::kBlendAdd, 128);
        for (int i = 0; i < 2; ++i) {
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImage(x, y, scale / 100, angle, s_.Image(11), 1, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(x, y, scale / 500, angle, s_.Image(10), 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (age >= 24 && age <= 26)
            s_.SpawnBurst(3000, 5000, SaturateInt(CentreX(s_)), SaturateInt(CentreY(s_)), 240, 32, 2400, 20, 6, 8, 5,
                          420, -30, 500, -25, 30);
        ShedSparks(s_, r, 6, 5000, 10000, kShedPlain);
        ShedFeathers(s_, r, 3, 2500, 3000, kShedGreater);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 30) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        MoveFlier(r, r[PARTICLE_AGE] >= 24 && r[PARTICLE_AGE] <= 28 ? 5 : 1);
    }

    // Later orbs scatter wider and can be larger. On frame 56 they lie within 648 px of the
    // target's centre across and 380 px of y = 540, with sizes 720 to 3744; on frame 66 the limits
    // are 1308 px, 780 px and 1120 to 5424. The ranges turn negative on much earlier frames, so
    // the formulas suit only the late frames Run uses.
    void SpawnOrb(int f) {
        using namespace orb;
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        const int64_t k = int64_t{f} - 48;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + RS(66 * int64_t{f} - 3048)) * 100;
        r[PARTICLE_Y] = (540 + int64_t{RS(40 * int64_t{f} - 1860)}) * 100;
        r[kSpeed] = R(400);
        r[kSpeedDivisor] = R(15) + 110;
        r[kDirection] = R(3599);
        r[kRotation] = R(3599);
        r[kSize] = k * 40 + R(k * 128 + 2000) + 400;
        r[kRotationStep] = R(4) + 20;
        r[kSizeDivisor] = R(10) + 120;
    }

    // A smaller divisor draws a larger picture: size 2000 gives a core of 2.0 at 1000, and halos
    // of 2.5 at 800 and about 3.0 at 660.
    void DrawOrb(const SpellInt* r, int image, double divisor) {
        DrawRotatedAt(s_, r, static_cast<double>(r[orb::kSize]) / divisor, Tenths(r[orb::kRotation]), image);
    }

    void OrbShadow(const SpellInt* r) {
        BlendAlpha(255);
        plat::SetDrawBright(25, 25, 25);
        DrawOrb(r, 60, 800);
        DrawOrb(r, 60, 660);
        BlendNone();
        // Orb sets no brightness of its own, so without this reset the glowing pass would be drawn
        // almost black.
        plat::SetDrawBright(255, 255, 255);
    }

    void Orb(SpellInt* r) {
        using namespace orb;
        SpellBlend(plat::kBlendAdd, 33);
        DrawOrb(r, 62, 660);
        SpellBlend(plat::kBlendAdd, 66);
        DrawOrb(r, 60, 800);
        SpellBlend(plat::kBlendAdd, 255);
        DrawOrb(r, 61, 1000);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // Read before the orb shrinks, so the spark fits the orb as just drawn. A size of 2000
        // scatters it up to 100 px from the centre on each axis.
        const int64_t size = r[kSize];
        SpawnGlow(s_, 5000, 10000,
                  {.x = r[PARTICLE_X] + RS(5 * size),
                   .y = r[PARTICLE_Y] + RS(5 * size),
                   .speed = R(5 * size) + 100,
                   .speedDivisor = R(15) + 120,
                   .direction = R(35999),
                   .directionStep = 0,
                   .rotation = R(35999),
                   .rotationStep = R(400) + 100,
                   .scale = R(2 * size) + 100,
                   .scaleDivisor = R(8) + 116,
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = 0});
        ++r[PARTICLE_AGE];
        const double heading = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kSize] = int64_t{ScaleDiv(r[kSize], 100, r[kSizeDivisor])} - 33;
        // Has to come after the age is incremented, or the increment would bring the freed record
        // back to life.
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    }

    // Sparks rising from below the screen before the impact, falling from above and thrown from the target after.
    void Sparks(int f) {
        // The stream thins toward the impact: integer division gives five sparks on frame 1 and
        // one on frame 39.
        if (f >= 1 && f <= 39)
            for (int i = (40 - f) / 8 + 1; i > 0; --i)
                SpawnRisingSparkAt(s_, 5000, 10000, int64_t{R(1920)} * 100, 0, 3000, -100, kRisingSparkY,
                                   {.speed = 20000, .direction = 500, .scale = 5000});
        if (f < 50 || f > 65) return;
        // Three sparks a frame at first, two from frame 55 and one from frame 61. They start 108
        // px above the screen and fall within 5 degrees of straight down.
        for (int i = (66 - f) / 6 + 1; i > 0; --i)
            SpawnGlow(s_, 5000, 10000,
                      {.x = int64_t{R(1920)} * 100,
                       .y = -10800,
                       .speed = R(24000) + 12000,
                       .speedDivisor = R(15) + 110,
                       .direction = RS(500) + 9000,
                       .directionStep = RS(100),
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = R(10000) + 100,
                       .scaleDivisor = R(10) + 110,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
        for (int i = 0; i < 6; ++i)
            SpawnGlow(s_, 5000, 10000,
                      {.x = CentreX(s_),
                       .y = CentreY(s_),
                       .speed = R(20000) + 100,
                       .speedDivisor = R(10) + 115,
                       .direction = RS(35999),
                       .directionStep = RS(100),
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = R(6000) + 100,
                       .scaleDivisor = R(10) + 115,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 0});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character7blades

int AnimateBlades(CSpell& spell, int frame, BladeSpell which) {
    // The hit and end frames come from the same row that the class picks for itself from `which`,
    // so the timing given to RunAnimation matches the style being drawn.
    const character7blades::Style& style = character7blades::kStyles[static_cast<int>(which)];
    return RunAnimation<character7blades::CrossingBlades>(spell, frame, style.hitFrame, style.endFrame, which);
}

int AnimateBladeRing(CSpell& spell, int frame) {
    // The 94 is repeated in the screen dim of BladeRing::Run, and the two must change together.
    return RunAnimation<character7blades::BladeRing>(spell, frame, 56, 94);
}

} // namespace character7
