// Spells 966, 970 and 971: a glowing core at the target, a long blade of light sweeping through it and slowing down
// with afterimages, bursts and glows, and a fan of ten strokes opening above the target; 970 and 971 sweep almost
// straight down through the screen's centre under falling light streaks, each in its own colours.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/CGameSystem.h"

#include <span>

namespace character48 {

namespace blade48 {

// Plays a sword sweep frame by frame: on frame 10 Run places one core record, and UpdateCore later
// seeds the blade from it. What lasts between frames sits in the spell's records, split into the
// ranges below, while the object holds only values fixed at construction. Run fills a range before
// updating it, and updates glows last because cores, strokes and trails are given that range to
// throw into. The ranges must stay apart, since an updater treats what it finds in its range as
// its own kind.
constexpr int kCoreFirst = 0, kCoreEnd = 100, kBladeFirst = 100, kBladeEnd = 200, kAfterFirst = 200, kAfterEnd = 1000;
constexpr int kStrokeFirst = 1000, kStrokeEnd = 1200, kTrailFirst = 4000, kTrailEnd = 5000, kSmokeFirst = 5000,
              kSmokeEnd = 6000, kBurstFirst = 6000, kBurstEnd = 8000, kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kImageBase = 10;

// The files of one member: its sound and its images (slots 0..7, 10..16 and 20), in the order its list gives them.
constexpr SpellFile kImages00966[] = {{0, "Blur01_CY"},  {1, "Spark01_YE"},     {2, "Spark02_WH"},  {3, "CLine02_PH"},
                                      {4, "CLine02_YE"}, {5, "Blur01_PH"},      {6, "Slash01_YE"},  {10, "SRing01_YE"},
                                      {11, "Blur01_BL"}, {12, "Blur01_PH"},     {13, "CLine01_PH"}, {14, "Fog01_BL"},
                                      {15, "Blur01_PH"}, {16, "SRing02Big_YE"}, {20, "CLine01C_YE"}};
// Slot 7 is in this list and the next but not in 966's, because only these two members run
// Streaks, which passes 7 to its particles.
constexpr SpellFile kImages00970[] = {
    {0, "Blur01_CY"},   {1, "Spark01_YE"}, {2, "Spark02_WH"},     {3, "CLine02_PH"},
    {4, "CLine02_YE"},  {5, "Blur01_PH"},  {6, "Slash01_YE"},     {7, "CLine01_BL"},
    {10, "SRing01_YE"}, {11, "Blur01_BL"}, {12, "Blur01_PH"},     {13, "CLine01_PH"},
    {14, "Fog01_BL"},   {15, "Blur01_PH"}, {16, "SRing02Big_YE"}, {20, "CLine01C_YE"}};
constexpr SpellFile kImages00971[] = {
    {0, "Blur01_PU"},   {1, "Spark01_RE"}, {2, "Spark02_WH"},     {3, "CLine02_RE"},
    {4, "CLine02_PU"},  {5, "Blur01_PU"},  {6, "Slash01_PU"},     {7, "CLine01_PU"},
    {10, "SRing01_PI"}, {11, "Blur01_RE"}, {12, "Blur01_PI"},     {13, "CLine01_PI"},
    {14, "Fog01_PU"},   {15, "Blur01_PI"}, {16, "SRing02Big_PU"}, {20, "CLine01C_PU"}};
// The span does not own its files; it stays valid because the arrays above have static storage.
struct Files {
    const char* sound;
    std::span<const SpellFile> images;
    bool soundFirst;
};
const Files kMembers[3] = {
    {.sound = "Content/se1/Spell/00966.ogg", .images = kImages00966, .soundFirst = false},
    {.sound = "Content/se1/Spell/00970.ogg", .images = kImages00970, .soundFirst = true},
    // The violet stance: its strokes take the violet form of the stroke image.
    {.sound = "Content/se1/Spell/00971.ogg", .images = kImages00971, .soundFirst = true},
};

class Blade {
public:
    // Dereferences s.system, so a Blade may be built only while a system is linked.
    Blade(CSpell& s, int member) : s_(s), sys_(*s.system), member_(member), stance_(member != 0) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 54, 220);
        if (f == 1) Load();
        // Tested for equality, so a skipped frame 10 would leave no core, and with it no blade,
        // smoke or bursts.
        if (f == 10) SpawnCore();
        const CutStyle style = {
            .bodyOffset = 1, .glowFirst = kGlowFirst, .glowImage = 0, .wideSpeed = 4, .wideScale = 2};
        s_.ForEachLive(kCoreFirst, kCoreEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateCore(r, style); });
        bossslash::UpdateStreaks(
            s_, {.streakFirst = kBladeFirst, .streakEnd = kBladeEnd, .afterFirst = kAfterFirst, .afterEnd = kAfterEnd},
            {.band = kImageBase + 4,
             .haze = kImageBase + 5,
             .core = kImageBase + 3,
             .afterimage = kImageBase + 3,
             .glow = 0});
        // One stroke a frame for ten frames; positions are in hundredths, so the 80 is taken off
        // before scaling.
        if (f >= 8 && f <= 17)
            SpawnStroke(s_, kStrokeFirst, kStrokeEnd, int64_t{s_.TargetX()} * 100, (int64_t{s_.TargetY()} - 80) * 100,
                        -6300, -600, 400);
        UpdateStrokes(
            s_, kStrokeFirst, kStrokeEnd, 20,
            {.glowFirst = kGlowFirst, .glowAgeFrom = 8, .glowAgeTo = 16, .draws = 1, .thinDivisor = 110, .fade = 10});
        if (stance_) Streaks(f);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, stance_ ? 33 : 20, 50);
        // Fades from 120 on frame 12 to 15 on frame 19; one frame more would give 0.
        if (f >= 12 && f <= 19) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(300 - 15 * f));
        if (f >= 12 && f <= 35) sys_.shakeRequest = SaturateInt(36 - f);
        s_.HitStop(frame, 17, 20, 50);
    }

private:
    void Load() {
        const Files& files = kMembers[member_];
        if (files.soundFirst) s_.LoadSoundAt(0, files.sound);
        LoadImageFiles(s_, files.images, kSpellImageStems);
        if (!files.soundFirst) s_.LoadSoundAt(0, files.sound);
    }

    void SpawnCore() {
        SpellInt* r = s_.SpawnRecord(kCoreFirst, kCoreEnd);
        // With no record to be had the sweep is dropped silently, while strokes, flash and shake
        // still run.
        if (!r) return;
        // 96000 is x = 960 in hundredths, the line Streaks also scatters around; 966 follows the
        // target instead.
        r[PARTICLE_X] = stance_ ? 96000 : int64_t{s_.TargetX()} * 100;
        r[PARTICLE_Y] = int64_t{stance_ ? s_.TargetCenterY() : s_.TargetY()} * 100;
        r[cut::kDirection] = stance_ ? 9600 : 14400;
        r[cut::kReach] = 36000;
        r[cut::kSize] = 3600;
        r[cut::kImageBase] = kImageBase;
        r[cut::kMain] = 1;
    }

    void UpdateCore(SpellInt* r, const CutStyle& style) {
        DrawCut(s_, r, style);
        // Age is raised only at the end, so the tests below see the age the core was drawn with.
        const int64_t age = r[PARTICLE_AGE], size = r[cut::kSize];
        const bool main = r[cut::kMain] == 1;
        // The streak can be null, and the core's image base is copied over only when it exists.
        if (age == 1)
            if (SpellInt* blade = bossslash::SpawnStreak(s_, r, kBladeFirst, kBladeEnd))
                blade[cut::kImageBase] = r[cut::kImageBase];
        const int x = r[PARTICLE_X].Get(), y = r[PARTICLE_Y].Get();
        if (main && !stance_ && age == 4)
            for (int i = 0; i < 30; ++i)
                s_.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, x, y, SaturateInt(size / 60 + 30), 108, 85, 5, 400, -28,
                                      6, 0);
        // Three bursts, at ages 4, 5 and 6. With SpawnCore's size of 3600 the scaled arguments are
        // 90, 18 and 900.
        if (main && age >= 4 && age <= 6)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, x, y, SaturateInt(size / 40), SaturateInt(size / 200),
                          SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, 3);
        if (main) CutGlows(s_, r, style);
        ++r[PARTICLE_AGE];
    }

    // Light streaks falling from above the screen, fewer each frame.
    void Streaks(int64_t f) {
        // Integer division lowers the count every fourth frame: 11 streaks on frames 1 to 4, 4 on
        // frames 29 to 31. Streaks already falling are still updated after that.
        if (f >= 1 && f <= 31)
            for (int64_t i = 0; i < (40 - f) / 4 + 2; ++i) {
                // The spread argument is -792 on frame 1, 0 on frame 12 and 1368 on frame 31, so
                // SpellRandSigned receives negative and zero values too.
                const int64_t x = (960 + int64_t{SpellRandSigned(72 * (f - 12))}) * 100;
                // Each draw has its own statement, which fixes the order of the random numbers;
                // inside the call C++ would leave that order unspecified. Later streaks are
                // faster: the fixed part grows from 6200 to 12200.
                const int speed = SaturateInt(SpellRand(800 * f + 14400) + 200 * f + 6000);
                const int factor = SpellRand(4) + 100;
                const int stretch = SpellRand(300) + 100;
                s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), -27000, speed, factor, 9000, 0, 200,
                                      stretch, 255, 7, 0, 5);
            }
        // Drawn once a frame, whether or not a trail is live, and shared by all trails; skipping
        // these draws would shift the random numbers that follow.
        const int childSpeedDivisor = SpellRand(10) + 125;
        const int childScaleDivisor = SpellRand(5) + 110;
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 1, 200, 1, childSpeedDivisor, 12,
                                childScaleDivisor);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int member_;
    bool stance_;
};

} // namespace blade48

int AnimateBlade(CSpell& s, int frame, int member) {
    // Load indexes kMembers unchecked, so an unknown member becomes 0 here. The end frame 54 is
    // also passed to DrawScreenDim in Run; change both together.
    return RunAnimation<blade48::Blade>(s, frame, 14, 54, member < 0 || member > 2 ? 0 : member);
}

} // namespace character48
