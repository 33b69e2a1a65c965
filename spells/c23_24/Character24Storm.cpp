// Spells 481 to 483, the light storm: a magic circle turning above the top edge of the screen over the target, rays
// fanning out from its centre, and wedge-shaped bolts falling past the target that burst into sparks. 482 spreads
// its bolts ever wider, then drops a glowing orb from the sky that lands and bursts on the target while light rises
// from below the screen; 483 brings a moon down instead, shedding crescent slashes, in red.
#include "spells/RisingSpark.h"
#include "spells/c23_24/Character24.h"
#include "spells/c23_24/Character24Bolts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/strikes/BoltRecords.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character24 {

namespace storm24 {

namespace br = boltrecords;

// The spell's records are shared out by index range, and each kind of effect is spawned and
// updated within its own. Two effects with different layouts must not overlap, or one update would
// misread the other's fields.
constexpr int kBoltFirst = 1, kBoltEnd = 100;
constexpr int kTrailFirst = 100, kTrailEnd = 1000;
constexpr int kRayFirst = 1000, kRayEnd = 1200;
constexpr int kOrbFirst = 1200, kOrbEnd = 1300;
constexpr int kBurstFirst = 4000, kBurstEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// In whole pixels. Record positions are in hundredths of a pixel, so this is multiplied by 100
// when it goes into one.
constexpr int kSkyY = -216;

// Slot 12 (the bursts' ring) stays empty: the bursts draw no ring.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/CLine01_CY.png"},        {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Spark01_CY.png"},        {3, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/CLine02_PU.png"},       {11, "Content/img1/Spell/CLine02_BL.png"},
    {20, "Content/img1/Spell/SRing01_BL.png"},       {21, "Content/img1/Spell/Blur01_PU.png"},
    {22, "Content/img1/Spell/SRing01B_BL.png"},      {30, "Content/img1/Spell/Shine01_BL.png"},
    {40, "Content/img1/Spell/Moon01_OR.png"},        {41, "Content/img1/Spell/Blur01_YE.png"},
    {42, "Content/img1/Spell/MagicCircle03_YE.png"},
};
constexpr SpellFile kOrbImages[] = {{50, "Content/img1/Spell/SRing02Big_YE.png"},
                                    {51, "Content/img1/Spell/Blur01_BR.png"}};
// 483's files where they differ (the rest as 482).
constexpr SpellFile kMoonImages[] = {
    {0, "Content/img1/Spell/CLine01_RE.png"},      {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Spark01_PI.png"},      {10, "Content/img1/Spell/CLine02_RE.png"},
    {11, "Content/img1/Spell/CLine02_PI.png"},     {20, "Content/img1/Spell/SRing01_RE.png"},
    {22, "Content/img1/Spell/SRing01B_RE.png"},    {30, "Content/img1/Spell/Shine01_PI.png"},
    {52, "Content/img1/Spell/SlashMoon02_PI.png"}, {53, "Content/img1/Spell/SlashMoon02_RE.png"},
};
constexpr SpellFile kMoonSounds[] = {{6, "Content/se1/Spell/light002.mp3"},
                                     {7, "Content/se1/Spell/blast001.mp3"},
                                     {8, "Content/se1/Spell/bomb001_1.ogg"}};
// Entries of kMoonImages below this slot replace a shared file through ImagePath; those from it on
// are additions that Load fetches separately.
constexpr int kMoonOnlySlots = 52; // 483's slashes: the slots from here on are its own
constexpr int kSlashFirst = 1300, kSlashEnd = 1400;
// The moon bursts on thirty ages, the orb on five, so its range starts 1000 records earlier. It
// still contains the range the bolts use for their bursts.
constexpr int kMoonBurstFirst = 3000;

// The slash record (20 ints).
namespace slash {
// Grows by 400 a frame. At 4000 the first layer is drawn at 5 by about 1.67 and the second at 4 by
// about 1.33.
constexpr int kSize = 5;  // drawn as size / 800 by size / 2400, and size / 1000 by size / 3000
constexpr int kAngle = 6; // tenths of a degree
} // namespace slash

constexpr SpellFile kSounds[] = {{0, "Content/se1/Spell/rush001_1.mp3"},
                                 {1, "Content/se1/Spell/charge001.mp3"},
                                 {2, "Content/se1/Spell/light006_1.mp3"}};
constexpr SpellFile kOrbSounds[] = {{3, "Content/se1/Spell/blast003_1.mp3"},
                                    {4, "Content/se1/Spell/bash006.mp3"},
                                    {5, "Content/se1/Spell/bash002.mp3"}};

// Plays one frame of the storm per call to Run. The object holds just the spell, its system, two
// flags for the kind and the target's x; whatever moves from frame to frame lives in the spell's
// records. Run spawns new records, then draws and advances the live ones, and the remaining
// flares, glows and shake are computed straight from the frame number.
class Storm {
public:
    // The moon kind sets both flags, so code under orb_ runs for 482 and 483 alike. Where the two
    // differ, moon_ has to be tested first.
    Storm(CSpell& spell, StormKind kind)
        : s_(spell), sys_(*spell.system), orb_(kind != StormKind::Plain), moon_(kind == StormKind::Moon),
          tx_(spell.TargetX()) {}

    // The order of calls is the drawing order, from the dimmed screen at the back to the white
    // flashes on top. Spawning comes before the matching update, so a new record is handled in the
    // frame that creates it.
    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, moon_ ? 230 : 220);
        // Files are loaded on frame 1 alone, ahead of the first image drawn and the first sound
        // played.
        if (f == 1) Load();
        Sounds(f);
        if (orb_) FlatFlare(f);
        Circle(f);
        SkyGlows(f);
        if (f >= 1 && f <= 15) ClosingRings(f);
        // Single rays come on the six even frames from 12 to 22, and the fan below adds ten on
        // each of twelve frames. That makes 126 calls against a range of 200 records.
        if (f >= 12 && f <= 22 && f % 2 == 0) SpawnRay(f, false);
        if (f >= 12 && f <= 23)
            for (int i = 0; i < 10; ++i)
                SpawnRay(f, true);
        br::UpdateRays(s_, kRayFirst, kRayEnd, 30);
        // Nine even frames with two bolts each give 18 bolts.
        if (f >= 16 && f <= 32 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnBolt(f);
        // Bolts go before trails because they are handed the trail range while advancing, so the
        // trail update that follows sees what they added.
        UpdateBolts();
        br::UpdateBoltTrails(s_, kTrailFirst, kTrailEnd, 0);
        if (moon_) {
            // A distance of 240000 closed at 4000 a frame takes 60 frames, so a start at 10
            // matches the hit frame 70 in AnimateStorm. Changing the start, the step or the hit
            // frame alone would part the landing from the hit.
            if (f == 10) SpawnOrb(-4000, 2800);
            s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateMoon(f, r); });
            UpdateSlashes();
            Rising(f, 89, 70, 89, 99);
        } else if (orb_) {
            // Here 240000 at 12000 a frame takes 20 frames, which leads from 40 to the orb's hit
            // frame 60.
            if (f == 40) SpawnOrb(-12000, 1000);
            s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateOrb(r); });
            Rising(f, 69, 58, 69, 79);
        }
        // For the moon this single call covers the bolts' bursts too, since its range runs on
        // through theirs.
        s_.UpdateBurstParticles(moon_ ? kMoonBurstFirst : kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        // Five flashes of six frames, each falling from 60 to 10 in steps of 10: frame 13 has 10
        // and frame 14 is back at 60.
        if (f >= 8 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 60 - ((f - 8) % 6) * 10);
        if (moon_ && f >= 70 && f <= 79) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 70));
        // Written on each frame, zeros included, so the shaking stops when Shake returns 0.
        sys_.shakeRequest = Shake(f);
        // The moon has its own two windows, on either side of its hit frame 70, and returns before
        // the ones for the other kinds. For the orb, the extra windows lie around 60.
        if (moon_) {
            s_.HitStop(f, 65, 69, 50);
            s_.HitStop(f, 75, 78, 67);
            return;
        }
        s_.HitStop(f, 20, 23, 50);
        if (orb_) {
            s_.HitStop(f, 54, 58, 35);
            s_.HitStop(f, 64, 67, 50);
        }
    }

private:
    // 483 takes its own file where it has one, so each slot loads exactly one file.
    const char* ImagePath(const SpellFile& base) const {
        // Searches by slot and falls back to the base file: for 483, slot 0 becomes the red line
        // image, while slot 40 has no entry and keeps the shared moon.
        if (moon_)
            for (const SpellFile& i : kMoonImages)
                if (i.slot == base.slot) return i.name;
        return base.name;
    }
    void Load() {
        for (const SpellFile& i : kImages)
            s_.LoadImageAt(i.slot, ImagePath(i));
        if (orb_)
            for (const SpellFile& i : kOrbImages)
                s_.LoadImageAt(i.slot, ImagePath(i));
        // Only slots 52 and 53 pass. The lower ones were already loaded under their replaced names
        // above, and loading them again here would fetch the same files twice.
        if (moon_)
            for (const SpellFile& i : kMoonImages)
                if (i.slot >= kMoonOnlySlots) s_.LoadImageAt(i.slot, i.name);
        LoadSoundFiles(s_, kSounds);
        if (orb_) LoadSoundFiles(s_, kOrbSounds);
        if (moon_) {
            LoadSoundFiles(s_, kMoonSounds);
            s_.PlaySound(6);
        }
        s_.PlaySound(1);
        s_.PlaySound(2);
    }
    void Sounds(int f) {
        if (f == 16) s_.PlaySound(0);
        // The plain kind ends here with the single sound of frame 16; the slots used below are not
        // loaded for it.
        if (!orb_) return;
        if (f == 32) {
            s_.PlaySound(3);
            if (moon_) s_.PlaySound(8);
        }
        if (f == 60) {
            s_.PlaySound(4);
            s_.PlaySound(5);
            if (moon_) s_.PlaySound(7);
        }
    }
    // 482: a flat flare at the target's base point, and two more once the orb has landed.
    void FlatFlare(int f) {
        const int ty = s_.TargetY();
        // Climbs to 225 by frame 9, peaks at 300 on frame 10, then loses 6 a frame and reaches 0
        // at frame 60, just when the second pair of flares takes over.
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * int64_t{f} : 300 - 6 * (int64_t{f} - 10));
        // Height is a third of the width, which makes the glow look as if it lies on the ground.
        const double wide = 2 + 0.05 * f;
        DrawRotatedXY(s_, tx_, ty, wide, wide / 3, 0, 41);
        if (f < 60 || f > 99) return;
        SpellBlend(plat::kBlendAdd, 400 - 10 * (int64_t{f} - 60));
        DrawRotatedXY(s_, tx_, ty, wide, wide / 3, 0, 41);
        // This one starts at size 1 on frame 60, when the wide flare is already at 5, and both
        // grow at the same rate.
        const double landed = 1 + 0.05 * (f - 60);
        DrawRotatedXY(s_, tx_, ty, landed, landed / 3, 0, 41);
    }
    void Circle(int f) {
        sys_.BeginScreenBlend();
        // Rises to 210 on frame 7, jumps to 400 on frame 8 and is down to 0 by frame 28.
        BlendAdd(f < 8 ? 30 * int64_t{f} : 400 - 20 * (int64_t{f} - 8));
        DrawRotated(s_, tx_, kSkyY, 3 + 0.16 * f, Degrees(8.0 * f), 42);
        sys_.EndScreenBlend();
    }
    void SkyGlows(int f) {
        // The same rise as in Circle but half the rate of fall, so the glow outlasts the circle
        // and reaches 0 at frame 48.
        const int64_t blend = f < 8 ? 30 * int64_t{f} : 400 - 10 * (int64_t{f} - 8);
        BlendAdd(blend);
        DrawRotated(s_, tx_, kSkyY, 10 + 0.2 * f, 0, 41);
        DrawRotated(s_, tx_, kSkyY, 3 + 0.04 * f, 0, 40);
        BlendAdd(blend);
        DrawRotated(s_, tx_, kSkyY, 3 + 0.2 * f, 0, 21);
    }
    void ClosingRings(int f) {
        BlendAdd(12 * f);
        // The sizes shrink with the frame, to 1.75 here and 2.8 for the rings at frame 15. From
        // frame 19 on this size would be negative, so the window in Run cannot simply be made
        // longer.
        DrawRotated(s_, tx_, kSkyY, 10 - 0.55 * f, 0, 21);
        // The rings fade from 460 while the glow above brightens from 12, and the two meet at 180
        // on frame 15.
        BlendAdd(480 - 20 * f);
        DrawRotated(s_, tx_, kSkyY, 13.3 - 0.7 * f, 0, 22);
        DrawRotated(s_, tx_, kSkyY, 13.3 - 0.7 * f, 0, 20);
        // Puts the blend back so that whatever is drawn next does not inherit the additive mode.
        BlendNone();
    }
    void SpawnRay(int f, bool fan) { SpawnSkyRay(s_, kRayFirst, kRayEnd, int64_t{tx_} * 100, kSkyY * 100, f, fan); }
    void SpawnBolt(int f) {
        // For 482 and 483 the scatter widens with the frame: 4000, or 40 pixels, at frame 16 and
        // 68000, or 680 pixels, at frame 32. The vertical scatter ends at 272 pixels. The plain
        // kind keeps 60 pixels both ways.
        const int64_t spreadX = orb_ ? 4000 * (int64_t{f} - 15) : 6000;
        const int64_t spreadY = orb_ ? 1600 * (int64_t{f} - 15) : 6000;
        const int64_t aimX = int64_t{tx_} * 100 + SpellRandSigned(spreadX);
        const int64_t aimY = int64_t{s_.TargetY()} * 100 + SpellRandSigned(spreadY);
        SpawnFallingBolt(s_, kBoltFirst, kBoltEnd, aimX, aimY, {5000, 66, false});
    }
    // Each bolt: drawn, advanced, then its trail, its burst as it passes, glows off its far edge and a splash.
    void UpdateBolts() {
        const int width = BoltImageWidth(s_);
        s_.ForEachLive(kBoltFirst, kBoltEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace br::bolt;
            // The returned wedge gives the corners for the edge glows. The record has been
            // advanced by this call, so the pass count and distance read below are the new ones.
            const br::Wedge w = DrawAndAdvanceBolt(s_, r, width, kTrailFirst, kTrailEnd);
            const int64_t passes = r[kPassFrames];
            // Tested for equality, so the burst is tied to a single pass count and does not repeat
            // while the bolt moves on.
            if (passes == 2) {
                const int bx = SaturateInt(r[kAimX] + SpellRandSigned(2000));
                const int by = SaturateInt(r[kAimY] + SpellRandSigned(2000));
                s_.SpawnBurst(kBurstFirst, kBurstEnd, bx, by, 160, 20, 800, 12, 9, 3, 3, 420, -30, 560, -30, 10);
            }
            if (passes < 10) EdgeGlows(r, w);
            // A short splash around the aim point. Taking 36000 minus the bolt's direction flips
            // the vertical part and keeps the horizontal one: 9000 turns into 27000.
            if (passes >= 1 && passes <= 3)
                for (int i = 0; i < 6; ++i)
                    SpawnGlow(s_, kGlowFirst, kGlowEnd,
                              {.x = r[kAimX] + SpellRandSigned(2000),
                               .y = r[kAimY] + SpellRandSigned(2000),
                               .speed = 500 + SpellRand(8000),
                               .speedDivisor = 115 + SpellRand(15),
                               .direction = SaturateInt(36000 - r[kDirection] + SpellRandSigned(1500)),
                               .directionStep = SpellRandSigned(100),
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = 100 + SpellRand(5000),
                               .scaleDivisor = 112 + SpellRand(8),
                               .alpha = 3000,
                               .alphaStep = -100,
                               .image = 1});
        });
    }
    // Eight glows off the middle of the wedge's far edge.
    void EdgeGlows(SpellInt* r, const br::Wedge& w) {
        using namespace br::bolt;
        // Scatter, speed and size below are fractions of this distance, so the glows tighten and
        // weaken as it shrinks. At 100000 they spread up to 100 pixels from the midpoint and start
        // at speeds up to 20000.
        const int64_t distance = r[kDistance];
        // Corners 1 and 2 bound the far edge, so their average is its middle.
        const int64_t midX = (w.x[1] + w.x[2]) / 2, midY = (w.y[1] + w.y[2]) / 2;
        for (int i = 0; i < 8; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = midX + SpellRandSigned(distance / 10),
                       .y = midY + SpellRandSigned(distance / 10),
                       .speed = SaturateInt(distance / 5 * SpellRand(100) / 100),
                       .speedDivisor = SaturateInt(112 + r[PARTICLE_AGE] + SpellRand(12)),
                       .direction = SaturateInt(r[kDirection] + SpellRandSigned(100)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SaturateInt(160 + distance / 10 * SpellRand(100) / 100),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = 1});
    }
    void SpawnOrb(int step, int scale) {
        using namespace br::orb;
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        // With no free record the storm simply plays on without the falling body, while the
        // flares, sounds and shake that depend on the frame still run.
        if (!r) return;
        r[kBaseX] = int64_t{tx_} * 100;
        r[kBaseY] = int64_t{s_.TargetY()} * 100;
        // Together with the direction -9000, straight up in hundredths of a degree, this starts
        // the body 2400 pixels above the base point.
        r[kDistance] = 240000;
        r[kDistancePercent] = 100;
        r[kDistanceStep] = step;
        r[kDirection] = -9000;
        r[kDirectionStep] = 0;
        r[kScaleX] = scale;
        r[kScaleXPercent] = 100;
        r[kScaleY] = scale;
        r[kScaleYPercent] = 100;
        r[kAlpha] = 255;
    }
    // The orb falls onto the base point, rings spread there from age 20, and it bursts at ages 21 to 25.
    void UpdateOrb(SpellInt* r) {
        using namespace br::orb;
        // Position, age and scale are read before AdvanceOrb at the end, so the whole frame is
        // drawn from one consistent state.
        const int64_t px = br::OrbX(r), py = br::OrbY(r);
        const int x = SpellPixels(px), y = SpellPixels(py);
        const int64_t age = r[PARTICLE_AGE];
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        const double turn = Hundredths(r[kDirection]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Drawn 160 pixels above the record's point, so the orb rests over the base point instead
        // of being centred on it. Scale 1000 gives size 2 for the glow and 1 for the body.
        DrawRotatedXY(s_, x, y - 160, sx / 500, sy / 500, turn, 51);
        DrawRotatedXY(s_, x, y - 160, sx / 1000, sy / 1000, turn, 40);
        if (age >= 20) LandingRings(x, y, r, age, age - 20);
        // Brightens to 190 at age 19, drops to 100 on landing and is gone at age 30.
        LightAbove(r, age < 20 ? 10 * age : 200 - 10 * (age - 10), 50);
        if (age < 30) StreamSparks(px, py, 20000, 100);
        // Five bursts in a row, with one setting stepping from 1200 to 2800 so that each is
        // stronger than the last.
        if (age >= 21 && age <= 25)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(r[kBaseX]), SaturateInt(r[kBaseY]), 240, 32,
                          SaturateInt(1200 + 400 * (age - 21)), 24, 12, 12, 8, 400, -20, 500, -25, 10);
        br::AdvanceOrb(r, 22, 20);
    }
    // The two rings spreading flat from the landing point, `since` frames after they appeared.
    void LandingRings(int x, int y, const SpellInt* r, int64_t age, int64_t since) {
        using namespace br::orb;
        const double a = static_cast<double>(age), late = static_cast<double>(since);
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        // The first ring fades faster: it is spent after 18 frames, the second after 28.
        SpellBlend(plat::kBlendAdd, 400 - 22 * since);
        const double ring = 4 + 1.2 * late;
        DrawRotatedXY(s_, x, y, ring, ring / 3, 0, 50);
        SpellBlend(plat::kBlendAdd, 400 - 14 * since);
        // This ring grows with the full age, not the time since landing, so a longer fall makes it
        // start larger: 1 + 3.2 = 4.2 for the orb at age 20, and 2.8 + 9.6 = 12.4 for the moon at
        // age 60.
        DrawRotatedXY(s_, x, y, sx / 1000 + 0.16 * a, (sy / 1000 + 0.16 * a) / 3, 0, 50);
    }
    // The light 1200 pixels above the base point, four times in a screen blend, at scaleX / `divisor`.
    void LightAbove(const SpellInt* r, int64_t blend, int divisor) {
        using namespace br::orb;
        // Begin and end must stay paired around the four draws, which pile up to make the light
        // stronger.
        sys_.BeginScreenBlend();
        BlendAdd(blend);
        // Placed from the base point and not from the falling position, so the light stands still.
        // The size is 1000 / 50 = 20 for the orb and 2800 / 200 = 14 for the moon.
        for (int i = 0; i < 4; ++i)
            DrawRotated(s_, SpellPixels(r[kBaseX]), SpellPixels(r[kBaseY]) - 1200,
                        static_cast<double>(r[kScaleX]) / divisor, 0, 51);
        sys_.EndScreenBlend();
    }
    // Sixteen sparks streaming upward from the falling body.
    void StreamSparks(int64_t x, int64_t y, int spread, int speedBase) {
        // The horizontal scatter goes both ways, but the vertical one is subtracted, so sparks
        // start level with the body or up to 320 pixels above it. Their direction stays within 5
        // degrees of straight up.
        for (int i = 0; i < 16; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(spread),
                       .y = y - SpellRand(32000),
                       .speed = speedBase + SpellRand(10000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SpellRandSigned(500) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(4000),
                       .scaleDivisor = 110 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 1});
    }
    // 483: the moon comes down onto the base point, shedding sparks and slashes; rings and bursts once it lands.
    void UpdateMoon(int f, SpellInt* r) {
        using namespace br::orb;
        const int64_t mx = br::OrbX(r), my = br::OrbY(r);
        const int x = SpellPixels(mx), y = SpellPixels(my);
        const int64_t a = r[PARTICLE_AGE];
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        const double turn = Hundredths(r[kDirection]);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        // The moon is laid down in alpha mode first and the larger glow added over it; the other
        // way round, the moon would cover part of its glow. At scale 2800 they measure 2.8 and
        // 5.6, hence the lift of 450 pixels against the orb's 160.
        DrawRotatedXY(s_, x, y - 450, sx / 1000, sy / 1000, turn, 40);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotatedXY(s_, x, y - 450, sx / 500, sy / 500, turn, 51);
        if (a >= 60) LandingRings(x, y, r, a, a - 60);
        // Climbs by 4 a frame to 236, starts again from 255 on landing and falls by 6, running out
        // shortly after age 102.
        LightAbove(r, a < 60 ? 4 * a : 255 - 6 * (a - 60), 200);
        if (a < 90) StreamSparks(mx, my, 24000, 10);
        // Thirty bursts that keep growing: from age 61 to 90 the three computed settings go from
        // 330, 50 and 3600 to 620, 108 and 38400.
        if (a >= 61 && a <= 90)
            s_.SpawnBurst(kMoonBurstFirst, kBurstEnd, SaturateInt(r[kBaseX]), SaturateInt(r[kBaseY]),
                          SaturateInt(320 + 10 * (a - 60)), SaturateInt(2 * a - 72),
                          SaturateInt(2400 + 1200 * (a - 60)), 12, 6, 2, 1, 400, -20, 500, -25, 10);
        // Even storm frames give one slash every other frame. As a slash lives at most 20 frames,
        // about ten exist at once, well within their 100 records.
        if (a >= 1 && a <= 89 && f % 2 == 0)
            if (SpellInt* sl = s_.SpawnRecord(kSlashFirst, kSlashEnd)) {
                sl[PARTICLE_X] = mx;
                // The reach upward grows with age, 60 pixels at age 30 and 178 at age 89, so the
                // slashes string out behind the moon.
                sl[PARTICLE_Y] = my - SpellRand(200 * a);
                sl[slash::kSize] = 3000 + SpellRand(3000);
                sl[slash::kAngle] = SpellRand(3599);
            }
        br::AdvanceOrb(r, 60, 15);
    }
    void UpdateSlashes() {
        s_.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const int64_t a = r[PARTICLE_AGE];
            const double size = static_cast<double>(r[slash::kSize]);
            const double turn = Tenths(r[slash::kAngle]);
            // This and the 400 - 30 * a below both pass zero between ages 13 and 14, so a slash
            // has faded out before its record ends at 20.
            SpellBlend(plat::kBlendAlpha, 200 - 15 * a);
            sys_.DrawTransformedImage(x, y, size / 800, size / 2400, turn, s_.Image(52));
            SpellBlend(plat::kBlendAdd, 400 - 30 * a);
            sys_.DrawTransformedImage(x, y, size / 1000, size / 3000, turn, s_.Image(53));
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Setting the age to 0 takes the record out of the live ones and frees it for a new
            // slash. The size and angle written after that no longer matter, because spawning sets
            // both again.
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[slash::kSize] += 400;
            r[slash::kAngle] += 24;
        });
    }
    void RisingOne(int64_t x, int64_t y) {
        SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, x, 1, 255, 0, y, kRisingSparkRanges);
    }
    // Light rising from below the screen under the target, from the landing point, and across the whole width.
    void Rising(int f, int underLast, int landingFirst, int landingLast, int acrossLast) {
        // Three overlapping sources, with the last frames passed in by Run. For the orb they cover
        // frames 40 to 69, 58 to 69 and 16 to 79.
        if (f >= 40 && f <= underLast)
            for (int i = 0; i < 6; ++i) {
                // The jitter is applied in pixels and then scaled to hundredths; the sparks start
                // at 1188 pixels down.
                const int64_t x = (int64_t{tx_} + SpellRandSigned(240)) * 100;
                RisingOne(x, 118800);
            }
        if (f >= landingFirst && f <= landingLast)
            for (int i = 0; i < 12; ++i) {
                const int64_t x = (int64_t{tx_} + SpellRandSigned(320)) * 100;
                const int64_t y = (int64_t{s_.TargetY()} + SpellRandSigned(80)) * 100;
                RisingOne(x, y);
            }
        // The number per frame rises with time: 2 at frame 16, 8 at frame 79 and 10 at frame 99.
        if (f >= 16 && f <= acrossLast)
            for (int i = 0; i < f / 10 + 1; ++i) {
                const int64_t x = int64_t{SpellRand(2112)} * 100;
                RisingOne(x, 118800);
            }
    }
    int Shake(int f) const {
        // The moon shakes at 30 at the start, rests on frames 8 and 9, builds from 0 to 59 as it
        // falls, jumps to 80 at the hit and dies away to 2 at frame 109.
        if (moon_) {
            if (f >= 1 && f <= 7) return 30;
            if (f >= 10 && f <= 69) return f - 10;
            return f >= 70 && f <= 109 ? 2 * (110 - f) : 0;
        }
        // A steady 30 while the screen flashes, then down by 3 a frame. The plain kind ends there;
        // the orb builds from 0 to 22 before its hit, jumps to 60 and fades out by frame 89.
        if (f >= 8 && f <= 37) return 30;
        if (f >= 38 && f <= 47) return 30 - 3 * (f - 38);
        if (!orb_) return 0;
        if (f >= 48 && f <= 59) return 2 * f - 96;
        if (f >= 60 && f <= 89) return 2 * (90 - f);
        return 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool orb_, moon_;
    int tx_;
};

} // namespace storm24

int AnimateStorm(CSpell& spell, int frame, StormKind kind) {
    // These hit frames agree with fixed frame numbers in Run, Shake and the flares, so a change
    // here has to be carried through to them.
    const int hit = kind == StormKind::Moon ? 70 : kind == StormKind::Orb ? 60 : 20;
    // Each end lies beyond the last timed effect of its kind: the orb's flares run to frame 99,
    // and the moon's shake to 109.
    const int end = kind == StormKind::Moon ? 120 : kind == StormKind::Orb ? 100 : 64;
    return RunAnimation<storm24::Storm>(spell, frame, hit, end, kind);
}

} // namespace character24
