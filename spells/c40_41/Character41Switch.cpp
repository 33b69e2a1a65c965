// 832 and 833, the mode switches: the screen darkens briefly; white and coloured glows pulse at the target while
// character 41's mandala rises slowly above it between red glows; two rows of spinning crescents stack upward from
// the target, lines shoot up from below the bottom edge, light pellets and sparks rise from the target, and a short
// flash and a shake mark the hit. 833 draws in pink where 832 uses olive, orange and yellow.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character41Parts.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character41 {

namespace switch41 {

// Crescent fields (angle in tenths of a degree).
constexpr int kSize = 5, kAngle = 6;
// Pellet fields (angle in tenths of a degree).
constexpr int kRise = 3, kPelletSize = 4, kPelletAngle = 5, kRiseFactor = 6, kSizeFactor = 7;

// Each constant starts a range of particle records, and the ends are written where the ranges are
// used: 100, 200, 300, 1100 and 10000. The ranges must not overlap, because a loop over one range
// would read another effect's fields with the wrong meaning.
constexpr int kFirstRow = 1, kLines = 100, kPellets = 200, kSecondRow = 1000, kSparks = 8000;

// A row of crescents: its records, frames, spacing and how its drawings and size change.
struct CrescentRow {
    // Records from first up to end belong to the row, and one crescent is spawned on each frame
    // from `from` to `to`. Shade values drive the alpha-blended drawing, light values the additive
    // one; both fades are taken off per frame of age, and growth is added to the size per frame.
    int first, end, from, to, spacing, size;
    int shadeAlpha, shadeFade, lightAlpha, lightFade, growth;
};
// The first row spawns over 8 frames and its crescents grow, while the second spawns over 6
// frames, starts larger and shrinks. Their frames overlap at 14 and 15, so both rows are being
// built at once for a moment.
constexpr CrescentRow kRows[] = {
    {.first = kFirstRow,
     .end = 100,
     .from = 8,
     .to = 15,
     .spacing = 30,
     .size = 1000,
     .shadeAlpha = 200,
     .shadeFade = 10,
     .lightAlpha = 400,
     .lightFade = 20,
     .growth = 12},
    {.first = kSecondRow,
     .end = 1100,
     .from = 14,
     .to = 19,
     .spacing = 45,
     .size = 2200,
     .shadeAlpha = 100,
     .shadeFade = 8,
     .lightAlpha = 200,
     .lightFade = 16,
     .growth = -8},
};

// The files of each switch; the slots they share are loaded in between, in the same order for both.
struct SwitchFiles {
    int id;
    const char* sound;
    const char* line;     // images[1]
    const char* light;    // images[3]
    const char* crescent; // images[4]
    const char* spark;    // images[11]
    const char* glow;     // images[20]
};
// The constructor of Switch picks an entry by its position, so 832 must stay first and 833 second.
constexpr SwitchFiles kFiles[] = {
    {.id = 832,
     .sound = "Content/se1/Spell/00832.ogg",
     .line = "Content/img1/Spell/Line02_OR.png",
     .light = "Content/img1/Spell/CLight01_YE.png",
     .crescent = "Content/img1/Spell/SlashMoon01_OL.png",
     .spark = "Content/img1/Spell/Spark01_YE.png",
     .glow = "Content/img1/Spell/Blur01_OL.png"},
    {.id = 833,
     .sound = "Content/se1/Spell/00833.ogg",
     .line = "Content/img1/Spell/Line02_PI.png",
     .light = "Content/img1/Spell/CLight01_PI.png",
     .crescent = "Content/img1/Spell/SlashMoon01_PI.png",
     .spark = "Content/img1/Spell/Spark01_PI.png",
     .glow = "Content/img1/Spell/Blur01_PI.png"},
};

// The class holds no animation state of its own. What has to last from one frame to the next lies
// in the spell's particle records, and the rest is worked out again from the frame number.
class Switch {
public:
    Switch(CSpell& s, int id) : s_(s), sys_(*s.system), files_(id == 833 ? kFiles[1] : kFiles[0]) {}

    void Run(int frame) {
        const int64_t f = frame;
        // The darkness climbs by 20 a frame to 180 at frame 9, holds 200 from frame 10 and falls
        // by 20 a frame after 34, reaching 0 at frame 44, the last number that AnimateSwitch
        // passes on. Changing one length means changing the other.
        const int64_t dim = f <= 9 ? 20 * f : f <= 33 ? 200 : 200 - 20 * (f - 34);
        FillScreen(sys_, 0x000000, plat::kBlendAlpha, SaturateInt(dim));
        // Loading has to come before the first drawing from an image slot. The screen fill above
        // uses no image, so it may run earlier.
        if (f == 1) Load();
        Layers(f);
        for (const CrescentRow& row : kRows)
            Crescents(row, f);
        if (f <= 19) SpawnTargetPillar(s_, kLines, 200, 0);
        // Updating goes on after spawning stops at frame 19, so that lines already on their way
        // can finish.
        UpdatePillars(s_, kLines, 200, 1);
        if (f >= 10 && f <= 31)
            for (int k = 0; k < 5; ++k)
                SpawnPellet(k == 0);
        // Pellets throw sparks into the range from kSparks, so they run before
        // UpdateGlowParticles, which then takes in the new sparks on the same frame.
        Pellets();
        if (f >= 10 && f <= 19)
            for (int i = 0; i < 4; ++i)
                glowlooks::SpawnUpwardGlow(s_, kSparks, 10000, s_.TargetX(), s_.TargetY(), 10);
        s_.UpdateGlowParticles(kSparks, 10000, 20, 50);
        // The flash starts at 140 - 80 = 60 on frame 10 and has faded to 4 by frame 17.
        if (f >= 10 && f <= 17) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(140 - 8 * f));
        // Written on each frame, so the shake switches itself off: it runs from 10 at frame 10
        // down to 4 at frame 21 and is 0 outside that span.
        sys_.shakeRequest = f >= 10 && f <= 21 ? static_cast<int>((30 - f) / 2) : 0;
        s_.HitStop(frame, 8, 11, 35);
    }

private:
    void Load() {
        const SpellFile images[] = {
            {0, "Content/img1/Spell/SlashMoon01_RE.png"},
            {4, files_.crescent},
            {1, files_.line},
            {2, "Content/img1/Spell/Blur01_RE.png"},
            {3, files_.light},
            {10, "Content/img1/Spell/Blur01_RE.png"},
            {11, files_.spark},
            {12, "Content/img1/Spell/Spark02_WH.png"},
            {20, files_.glow},
            {21, "Content/img1/Spell/Blur01_WH.png"},
            {30, "Content/img1/Spell/Mandara_41Vistra_01.png"},
            {31, "Content/img1/Spell/Blur01_RE.png"},
        };
        LoadFiles(s_, files_.sound, images);
    }

    void Layers(int64_t f) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        if (f <= 35) {
            // The glow rises to 250 at frame 5, goes on at 247 on frame 6 and sinks to 15 at frame
            // 35, so the two formulas meet without a visible jump.
            SpellBlend(plat::kBlendAdd, f <= 5 ? 50 * f : 295 - 8 * f);
            // The first three glows are three times as wide as they are high, which makes them
            // look like pools of light on the ground. The fourth is round and sits 160 pixels
            // higher.
            sys_.DrawRotatedImageXY(tx, ty, 0.75, 0.25, 0, s_.Image(21), 1);
            sys_.DrawRotatedImageXY(tx, ty, 1.5, 0.5, 0, s_.Image(21), 1);
            sys_.DrawRotatedImageXY(tx, ty, 3, 1, 0, s_.Image(20), 1);
            sys_.DrawRotatedImageXY(tx, ty - 160, 2, 2, 0, s_.Image(20), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (f < 8) return;
        // Starts at 0 on frame 8, stands at 300 on frame 18 and falls by 12 a frame to 0 at frame
        // 43, just before the animation ends.
        const int64_t rise = f <= 17 ? 20 * (f - 8) : 516 - 12 * f;
        SpellBlend(plat::kBlendAdd, rise);
        sys_.DrawRotatedImage(tx, ty - 320, 4, 0, s_.Image(31), 1, 0, 1);
        sys_.DrawRotatedImage(tx, ty - 320, 2, 0, s_.Image(31), 1, 0, 1);
        // Subtracting the frame number lifts the mandala by one pixel per frame, while its scale
        // grows by 0.005.
        sys_.DrawRotatedImage(tx, SaturateInt(ty - 320 - f), 0.9 + 0.005 * static_cast<double>(f),
                              -angles::kQuarterTurn, s_.Image(30), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, f <= 17 ? 20 * (f - 8) : 380 - 10 * f);
        sys_.DrawRotatedImageXY(tx, ty, 8, 8.0 / 3.0, 0, s_.Image(31), 1);
        // Slots 40 and 41 stay empty in both switches: these layers draw nothing.
        SpellBlend(plat::kBlendAdd, rise);
        sys_.DrawRotatedImage(tx, ty - 320, 4, 0, s_.Image(41), 1, 0, 1);
        sys_.DrawRotatedImage(tx, ty - 320, 2, 0, s_.Image(41), 1, 0, 1);
        const int turn = CGameSystem::Tween(800, 48, TWEEN_EASE_OUT, 4.0, static_cast<int>(f - 8));
        sys_.DrawRotatedImage(tx, ty - 320, 0.8, Degrees(-turn), s_.Image(40), 1, 0, 1);
    }

    void Crescents(const CrescentRow& row, int64_t f) {
        if (f >= row.from && f <= row.to) {
            int j = -1;
            if (SpellInt* r = s_.SpawnRecord(row.first, row.end, SPELL_PARTICLE_INTS, &j)) {
                r[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
                // The height follows from the record's place in its range, which is what stacks
                // the row: the third record of the first row sits 60 + 2 * 30 = 120 pixels above
                // the target. Positions are kept in hundredths of a pixel.
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} - 60 - int64_t{j - row.first} * row.spacing) * 100;
                r[3] = 0;
                r[4] = 0;
                r[kSize] = row.size;
                r[kAngle] = 0;
            }
        }
        s_.ForEachLive(row.first, row.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double angle = Tenths(r[kAngle]);
            const int64_t age = r[PARTICLE_AGE];
            // The shade is drawn first and slightly larger (800 against 1000), so it shows as a
            // rim around the light on top. In the first row the two strengths are down to 10 and
            // 20 at age 19, the last age drawn.
            SpellBlend(plat::kBlendAlpha, row.shadeAlpha - row.shadeFade * age);
            sys_.DrawTransformedImage(x, y, size / 800, size / 2400, angle, s_.Image(4));
            SpellBlend(plat::kBlendAdd, row.lightAlpha - row.lightFade * age);
            sys_.DrawTransformedImage(x, y, size / 1000, size / 3000, angle, s_.Image(0));
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Age 0 marks a record as free, so this both ends the crescent and gives its place
            // back.
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kSize] += row.growth;
            // 300 tenths are 30 degrees, so a crescent makes a full turn in 12 frames.
            r[kAngle] += 300;
        });
    }

    void SpawnPellet(bool big) {
        SpellInt* r = s_.SpawnRecord(kPellets, 300);
        if (!r) return;
        // A big pellet starts from a wider and taller area, and boost multiplies both its speed
        // and its size by five.
        const int spread = big ? 300 : 100, reach = big ? 500 : 400, boost = big ? 5 : 1;
        r[PARTICLE_X] = (int64_t{s_.TargetX()} + SpellRandSigned(spread)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + 40 - SpellRand(reach)) * 100;
        // Negative values move up the screen. The speed is in hundredths of a pixel per frame and
        // shrinks by kRiseFactor percent on each frame, so pellets start fast and slow down.
        r[kRise] = boost * (-50 - int64_t{SpellRand(400)});
        r[kPelletSize] = boost * (10 + int64_t{SpellRand(160)});
        r[kPelletAngle] = SpellRand(3599);
        r[kRiseFactor] = 85 - SpellRand(10);
        r[kSizeFactor] = 85;
    }

    void Pellets() {
        s_.ForEachLive(kPellets, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kPelletSize]);
            SpellBlend(plat::kBlendAdd, 255);
            // The halo is added twice to double its brightness.
            sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 100, Tenths(r[kPelletAngle]), s_.Image(3), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kRise];
            r[kRise] = ScaleDiv(r[kRise], r[kRiseFactor], 100);
            // The extra 5 makes sure the size gets below zero, which percentages alone would not
            // do: 100 becomes 80, then 63. Pellets have no age limit, so this is what ends them.
            r[kPelletSize] = int64_t{ScaleDiv(r[kPelletSize], r[kSizeFactor], 100)} - 5;
            if (r[kPelletSize] < 0) r[PARTICLE_AGE] = 0;
            if (r[PARTICLE_AGE] % 2 == 0)
                SpawnGlow(s_, kSparks, 10000,
                          {.x = r[PARTICLE_X] + SpellRandSigned(800),
                           .y = r[PARTICLE_Y] + SpellRandSigned(800),
                           .speed = 10 + SpellRand(300),
                           .speedDivisor = 115 + SpellRand(10),
                           .direction = SpellRand(1200) - 9000,
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = SpellInt(10 + int64_t{SpellRand(10 * r[kPelletSize])}).Get(),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const SwitchFiles& files_;
};

} // namespace switch41

// Frame 10 is where the flash and the shake begin, and frame 44 is where the dimming reaches 0.
// Both numbers have to follow Run if its timing changes.
int AnimateSwitch(CSpell& spell, int frame, int id) {
    return RunAnimation<switch41::Switch>(spell, frame, 10, 44, id);
}

} // namespace character41
