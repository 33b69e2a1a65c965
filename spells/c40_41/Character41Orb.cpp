// 829: glows rise from below the bottom edge; ground glows, red glows and character 41's image open over the target,
// then an orb rises from it inside a turning magic circle over two wider circles, lines orbit up around it on a
// flattened path, blood splashes burst round the target and sparks shoot up from the floor under a flash and a shake.
// Spent splashes stay live and invisible; the records never leave their ranges.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40Parts.h"
#include "spells/c40_41/Character41Parts.h"
#include "spells/effects/rising/RisingCircle.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character41 {

namespace orb41 {

// Blood splash fields (angle in tenths of a degree, scale in 1/800).
constexpr int kSplashTurn = 6, kSplashScale = 7, kSplashGrowth = 9, kSplashAlpha = 11, kSplashFade = 12;

// Each range runs up to an exclusive end: pillars 100-199, splashes 200-299, streaks 7800-7999,
// sparks 8000-9999. kSparks is also passed as the end of the streak range, so moving it resizes
// both.
constexpr int kGlowsUp = 100, kSplashes = 200, kLines = 7800, kSparks = 8000;

constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_OR.png"},         {2, "Content/img1/Spell/Line01_RE.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},        {11, "Content/img1/Spell/Spark01_YE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},       {20, "Content/img1/Spell/Mandara_41Vistra_01.png"},
    {30, "Content/img1/Spell/CLine01_RE.png"},       {31, "Content/img1/Spell/IconAtk01_WH.png"},
    {32, "Content/img1/Spell/MagicCircle03_RE.png"}, {33, "Content/img1/Spell/Ball02_RE.png"},
    {40, "Content/img1/Spell/Blood01_RE.png"},
};

int EaseOut(int target, int duration, double exponent, int64_t t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, SaturateInt(t));
}

// Holds two references and no counters of its own: the layers are worked out from the frame
// number, and what has to last between frames lives in the spell's records.
class RisingOrb {
public:
    // Dereferences the system pointer, so the spell must already have one.
    explicit RisingOrb(CSpell& s) : s_(s), sys_(*s.system) {}

    // Call order is layer order, later draws landing on earlier ones. Each kind is spawned ahead
    // of its update, so a new record gets its first update in the frame that made it.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 58, 210);
        if (f == 1) LoadFiles(s_, "Content/se1/Spell/00829.ogg", kImages);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // 12 degrees a frame, a full turn in 30 frames; the orb's circle and the two wide ones
        // share it and turn in step.
        const double spin = Degrees(static_cast<double>(f) * 12);
        if (f >= 8) {
            // Climbs to 225 at frame 17, jumps to 600 at frame 18, then loses 20 a frame: still
            // 260 at frame 35, 0 at frame 48.
            SpellBlend(plat::kBlendAdd, f <= 17 ? 25 * (f - 8) : 600 - 20 * (f - 18));
            // Slot 0 stays empty: this layer draws nothing.
            const double c = 0.8 + 0.01 * static_cast<double>(f);
            sys_.DrawTransformedImage(tx, ty, c, c / 3, Degrees(EaseOut(800, 48, 4.0, f - 8)), s_.Image(0));
            sys_.DrawRotatedImageXY(tx, ty, 1.0, 1.0 / 3, 0, s_.Image(1), 1);
            sys_.DrawRotatedImageXY(tx, ty, 2.0, 2.0 / 3, 0, s_.Image(1), 1);
            sys_.DrawRotatedImageXY(tx, ty, 8.0, 8.0 / 3, 0, s_.Image(1), 1);
            SpellBlend(plat::kBlendAdd, f <= 17 ? 20 * (f - 8) : 300 - 12 * (f - 18));
            sys_.DrawRotatedImage(tx, ty - 320, 4.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(tx, ty - 320, 2.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(tx, ty - 320, 0.9 + 0.005 * static_cast<double>(f), -angles::kQuarterTurn,
                                  s_.Image(20), 1, 0, 1);
        }
        if (f >= 16) {
            // The orb's climb in pixels: 240 over 30 frames, fast at first. Its centre goes from
            // 30 above the target at frame 16 to 270 above it at frame 46, the same frame in which
            // its blend value 600 - 20 x (f - 16) reaches 0.
            const int h = EaseOut(240, 30, 3.0, f - 16);
            const double t = static_cast<double>(f - 16);
            SpellBlend(plat::kBlendAdd, 600 - 20 * (f - 16));
            // Slot 7 stays empty: this layer draws nothing.
            sys_.DrawRotatedImage(tx, ty, 4.0 + 0.1 * t, 0, s_.Image(7), 1, 0, 1);
            // The second additive pass adds the same light again, brightening the orb without
            // enlarging it.
            sys_.DrawRotatedImage(tx, ty - 30 - h, 1.33, 0, s_.Image(33), 1, 0, 1);
            sys_.DrawRotatedImage(tx, ty - 30 - h, 1.33, 0, s_.Image(33), 1, 0, 1);
            sys_.DrawTransformedImage(tx, ty - 30 - h, 0.75, 0.25, spin, s_.Image(32));
            // The two wide circles keep their heights while the orb climbs, and reach 0 at frame
            // 36, ten frames before it.
            SpellBlend(plat::kBlendAdd, 400 - 20 * (f - 16));
            const double c1 = 1.2 + 0.012 * t, c2 = 1.6 + 0.018 * t;
            sys_.DrawTransformedImage(tx, ty - 80, c1, c1 / 3, spin, s_.Image(32));
            sys_.DrawTransformedImage(tx, ty - 100, c2, c2 / 3, spin, s_.Image(32));
            risingcircle::SpawnGlows(s_, kSparks, 10000, frame, tx, ty);
        }
        // Six a frame over 24 frames makes 144 streaks, which fit the range's 200 records even if
        // none is freed meanwhile.
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                risingorb::SpawnRingStreak(s_, kLines, kSparks, tx, ty - 120, frame, 30);
        risingorb::UpdateRingStreaks(s_, kLines, kSparks);
        SpellBlend(plat::kBlendNone, 255);
        if (f <= 19) SpawnTargetPillar(s_, kGlowsUp, 200, -9000);
        UpdatePillars(s_, kGlowsUp, 200, 1);
        // Only 20 splashes are spawned for 100 records, so the ones that stay live can't fill the
        // range.
        if (f >= 16 && f <= 19)
            for (int i = 0; i < 5; ++i)
                SpawnSplash();
        Splashes();
        if (f >= 14 && f <= 25)
            for (int i = 0; i < 4; ++i)
                SpawnRisingSparkAt(s_, kSparks, 10000, int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(36000), 10,
                                   255, 0, kRisingSparkY, kRisingSparkRanges);
        s_.UpdateGlowParticles(kSparks, 10000, 20, 50);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(50 - 5 * (f - 16)));
        // 48 on frame 16 down to 6 on frame 23. It is assigned on every call, so the request
        // returns to 0 outside those frames.
        sys_.shakeRequest = f >= 16 && f <= 23 ? static_cast<int>((24 - f) * 6) : 0;
    }

private:
    void SpawnSplash() {
        SpellInt* r = s_.SpawnRecord(kSplashes, 300);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(32000);
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(32000);
        r[kSplashTurn] = SpellRandSigned(3599);
        r[kSplashScale] = 30 + SpellRand(1440);
        // Percent a frame, falling by 2 after each use until it rests at 100: factors 1.10, 1.08,
        // 1.06, 1.04 and 1.02 enlarge a splash by about a third in five frames, after which its
        // size holds.
        r[kSplashGrowth] = 110;
        r[kSplashAlpha] = 300 + SpellRand(300);
        r[kSplashFade] = -30 - SpellRand(6);
    }

    void Splashes() {
        s_.ForEachLive(kSplashes, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kSplashScale]) / 800.0;
            const double turn = Tenths(r[kSplashTurn]);
            // Each splash is drawn normally at half its alpha, then additively at the full value,
            // so it both covers and lights what lies behind.
            SpellBlend(plat::kBlendAlpha, r[kSplashAlpha] / 2);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(40), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[kSplashAlpha]);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(40), 1, 0, 1);
            r[PARTICLE_AGE] += 1;
            r[kSplashScale] = ScaleDiv(r[kSplashScale], r[kSplashGrowth], 100);
            if (r[kSplashScale] < 10) r[PARTICLE_AGE] = 0;
            if (r[kSplashGrowth] > 100) r[kSplashGrowth] -= 2;
            r[kSplashAlpha] += r[kSplashFade];
            // Zeroing the fade stops the countdown just below zero: alpha 300 with fade -36 ends
            // at -24 after nine steps and stays there.
            if (r[kSplashAlpha] < 0) r[kSplashFade] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace orb41

int AnimateRisingOrb(CSpell& spell, int frame) {
    return RunAnimation<orb41::RisingOrb>(spell, frame, 20, 58);
}

} // namespace character41
