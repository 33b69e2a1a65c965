// Spell 110 of character 5: glows and rings gather and widen at the target, three dolls with a glow and a small
// magic circle dive in from above it trailing sparks, a broad glow lies under it, thin lines rise from below the
// screen and glowing balls float up from the target, under a white flash. No shake and no hit stop.
//
// Records of the work area: 100-199 rising lines and 200-299 balls (10 ints); 7900-7999 dolls and 8000-9999 sparks
// (20 ints).
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character3_5 {

namespace spell110 {

namespace tl = targetlayers;
namespace spark = dollspark;

// Run writes its windows as plain frame numbers, so moving kHit from 30 does not move the white
// flash, which also starts on frame 30.
constexpr int kEnd = 64, kHit = 30;
// The balls must be spawned and walked with this same record size, or the two calls would disagree
// on where a record starts.
constexpr int kShortInts = 10;

constexpr SpellFile kImages[] = {
    {10, "Blur01_PH"},        {11, "Spark01_BL"},     {12, "Spark02_WH"}, {20, "Doll01_CY"}, {21, "Blur01_BL"},
    {22, "MagicCircle02_BL"}, {30, "SlashMoon01_CY"}, {31, "Line02_BL"},  {32, "Blur01_BL"}, {33, "Ball01_CY"},
    {34, "SlashMoon01_BL"},   {40, "Blur01_PH"},      {41, "SRing01_PH"}, {42, "SRing02_PH"}};
constexpr SpellFile kSounds[] = {{0, "00013.ogg"}, {1, "charge002.mp3"}, {2, "light005.mp3"}, {3, "buff003.ogg"}};
constexpr SoundCue kCues[] = {{.frame = 1, .count = 2, .slots = {0, 1}},
                              {.frame = 3, .count = 1, .slots = {3}},
                              {.frame = 24, .count = 1, .slots = {2}}};

namespace doll = divingdoll;
constexpr int kDollFirst = 7900, kDollEnd = 8000;
constexpr int kLineFirst = 100, kLineEnd = 200;
namespace ball {
constexpr int kFirst = 200, kEnd = 300;
constexpr int kRise = 3, kScale = 4;
} // namespace ball

void White(int mode, int64_t param) {
    SpellBlend(mode, param);
    plat::SetDrawBright(255, 255, 255);
}

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        OpenFrame(s_, f, kEnd, 210, kImages, kSounds, kCues);
        const int tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        GatherAtTarget(s_, f, tx, ty);
        // Runs ahead of the dolls, so the sparks that Doll sheds in this frame get their first
        // update in the next one.
        spark::Update(s_, spark::kFirst, spark::kEnd, spark::kWhiteSparks);
        if (f == 1 || f == 8 || f == 16) SpawnDoll(tx, ty);
        s_.ForEachLive(kDollFirst, kDollEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Doll(r); });
        if (f >= 1 && f <= 35) {
            const int64_t t = f;
            // Gives 50 on frame 1 and 250 on frame 5, goes on at 247 on frame 6 and falls to 15 on
            // frame 35, so the two slopes meet without a visible jump.
            SpellBlend(plat::kBlendAdd, f < 6 ? 50 * t : 295 - 8 * t);
            sys_.DrawRotatedImageXY(tx, ty + 100, 3.0, 1.0, 0, s_.Image(32), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (f >= 0 && f <= 47) SpawnRisingLine(s_, kLineFirst, kLineEnd, tx, 250);
        UpdateRisingLines(s_, kLineFirst, kLineEnd, 31);
        if (f >= 0 && f <= 39) SpawnBall(tx, ty);
        // Stays outside the spawn window, because balls already in the air must go on moving after
        // frame 39.
        Balls();
        // Falls from 60 on frame 30 to 4 on frame 37; a longer window would pass a negative value.
        if (f >= 30 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 300 - 8 * f);
    }

private:
    void SpawnDoll(int tx, int ty) {
        namespace k = doll;
        SpellInt* r = s_.SpawnRecord(kDollFirst, kDollEnd);
        if (!r) return;
        // Positions are in hundredths of a pixel, so the doll starts 240 pixels left of the
        // target's centre and 600 above it.
        r[PARTICLE_X] = (int64_t{tx} - 240) * 100;
        r[PARTICLE_Y] = (int64_t{ty} - 600) * 100;
        r[k::kSpeed] = SpellRand(5000) + 5000;
        // Directions are in hundredths of a degree: 9000 points straight down the screen, here
        // with up to about 12 degrees either way.
        r[k::kDirection] = 9000 + SpellRandSigned(1200);
        r[k::kAimX] = int64_t{r[PARTICLE_X]} - int64_t{SpellRand(960)} * 100;
        // Measured from s_.TargetY(), not from the centre passed in as ty; the aim lies at least
        // 100 pixels above it.
        r[k::kAimY] = (int64_t{s_.TargetY()} - SpellRand(240) - 100) * 100;
        r[k::kAimSpeed] = SpellRand(6000) + 18000;
        r[k::kAimSpeedFactor] = 90;
        r[k::kAimDirection] = 2000 - SpellRand(1000);
        r[k::kAimDirectionStep] = -120;
        // Counting -22 a step, 900 first drops below 255 after 30 steps (240) and below zero after
        // 41 (-2), the point at which Doll frees the record.
        r[k::kAlpha] = 900;
        r[k::kAlphaStep] = -22;
    }

    // The doll slows, then speeds up a little while it curves, shedding sparks behind it.
    void Doll(SpellInt* r) {
        namespace k = doll;
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        White(plat::kBlendAlpha, r[k::kAlpha]);
        // The tilt follows the age and passes through upright at age 36. The image is drawn 40
        // pixels left of the record's position.
        DrawRotated(s_, px - 40, py, 1.0, Degrees(int64_t{r[PARTICLE_AGE]} - 36), 20);
        White(plat::kBlendAdd, r[k::kAlpha]);
        doll::DrawGlowAndCircle(s_, r);
        SpellBlend(plat::kBlendNone, 255);
        doll::Step(r, 102);
        // Step has already moved the doll, so the four sparks start at its new place; adding 18000
        // turns them half a circle, against its heading.
        for (int i = 0; i < 4; ++i)
            spark::SpawnDrift(s_, spark::kFirst, spark::kEnd, r[PARTICLE_X], r[PARTICLE_Y],
                              int64_t{r[k::kDirection]} + 18000, r[k::kAlpha]);
        if (r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Called once a frame up to frame 39, so at most 40 of the 100 records are taken, which
    // matters because no ball gives its record back.
    void SpawnBall(int tx, int ty) {
        SpellInt* r = s_.SpawnRecord(ball::kFirst, ball::kEnd, kShortInts);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{tx} + SpellRand(240) - 120) * 100;
        r[PARTICLE_Y] = (int64_t{ty} - SpellRand(400) + 200) * 100;
        r[ball::kRise] = -800 - SpellRand(1600);
        r[ball::kScale] = SpellRand(300) + 100;
    }

    // Never freed: a ball slows and shrinks to nothing.
    void Balls() {
        s_.ForEachLive(ball::kFirst, ball::kEnd, kShortInts, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[ball::kScale]);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, px, py, scale / 600, 0, 32);
            DrawRotated(s_, px, py, scale / 1000, 0, 32);
            DrawRotated(s_, px, py, scale / 1000, 0, 33);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[ball::kRise];
            // Dividing by 1.1 each frame bounds the climb to about eleven times the first speed:
            // -800 rises some 88 pixels in all, -2400 some 264.
            r[ball::kRise] = ScaleDiv(r[ball::kRise], 100, 110);
            r[ball::kScale] = ScaleDiv(r[ball::kScale], 100, 110);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace spell110

int AnimateSpell110(CSpell& spell, int frame) {
    return RunAnimation<spell110::Animation>(spell, frame, spell110::kHit, spell110::kEnd);
}

} // namespace character3_5
