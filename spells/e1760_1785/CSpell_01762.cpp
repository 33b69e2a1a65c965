// The ice skill of boss 7001: sparks gather on the target, ice shards burst out of it at the impact, and a white
// flash follows.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <string>

namespace spell01762 {

// Draws the skill frame by frame: Run starts new particles first, then moves and draws the live
// ones, so a spark or shard shows in the same frame it is spawned. The particles live in the
// spell's records; shards and glow sparks hold separate index ranges, so each loop reads just the
// records of its own layout. Images and sounds are loaded on frame 1, ahead of their first use in
// Run. CSpell_01762 ties this timeline to the spell, and MakeSpell_01762 builds the object.
constexpr int kShardFirst = 1000, kShardEnd = 1100;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Shards are not freed when they fade, so this bound ends their update; by then their alpha has
// long been negative.
constexpr int kLastShardFrame = 200;

// An ice shard bursting out (angles in tenths of a degree), growing a little and fading; never freed.
namespace shard {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeFactor = 9, kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12;
}

constexpr SpellFile kImages[] = {
    {0, "Blur01_BL.png"}, {1, "Spark01_CY.png"}, {2, "Spark02_WH.png"}, {30, "IceC01_CY.png"}};
constexpr SpellFile kSounds[] = {{0, "ice002_2.ogg"}, {1, "bash008_1.mp3"}, {2, "00026_1.ogg"}};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 45, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImages);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            s_.PlaySound(0);
        }
        if (f == 16) {
            s_.PlaySound(1);
            s_.PlaySound(2);
        }
        if (f >= 16 && f <= 23)
            for (int i = 0; i < 2; ++i)
                SpawnShard();
        if (f <= kLastShardFrame) Shards();
        // The spread widens with the frame: 1000 * 4 is 40 px either way at frame 4, 1000 * 23 is
        // 230 px at frame 23. The top speed grows the same way.
        if (f >= 4 && f <= 23)
            for (int i = 0; i < 8; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(1000 * f),
                           .y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(1000 * f),
                           .speed = SpellRand(1000 * f) + 400,
                           .speedDivisor = SpellRand(10) + 125,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(120),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(5000) + 100,
                           .scaleDivisor = SpellRand(5) + 110,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // Drawn after the particles so that it lies over them; it weakens from 70 at frame 20 to 7
        // at frame 29.
        if (f >= 20 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(210 - 7 * f));
        s_.HitStop(frame, 22, 25, 35);
    }

private:
    void SpawnShard() {
        SpellInt* r = s_.SpawnRecord(kShardFirst, kShardEnd);
        if (!r) return;
        using namespace shard;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(20000);
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(20000);
        r[kSpeed] = SpellRand(9000) + 300;
        r[kSpeedDivisor] = SpellRand(15) + 115;
        r[kDirection] = SpellRandSigned(3599);
        r[kRotation] = SpellRandSigned(3599);
        r[kSize] = SpellRand(480) + 24;
        r[kRotationStep] = SpellRandSigned(64);
        // Percent per frame: Shards lowers it by 2 down to 100, so the size grows by 10, 8, 6, 4
        // and 2 percent, about 1.34 times in all, and then holds.
        r[kSizeFactor] = 110;
        r[kDirectionStep] = 0;
        r[kAlpha] = SpellRand(300) + 300;
        // Between -24 and -30 a frame: a shard that starts at 300 with -24 falls below zero after
        // 13 frames.
        r[kAlphaStep] = -int64_t{SpellRand(6)} - 24;
    }
    void Shards() {
        using namespace shard;
        s_.ForEachLive(kShardFirst, kShardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double turn = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImage(x, y, size / 800, turn, s_.Image(30), 1, 0, 1);
            // The blur is drawn at twice the scale of the ice and turns with it.
            sys_.DrawRotatedImage(x, y, size / 400, turn, s_.Image(0), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double d = Tenths(r[kDirection]);
            // Moves with the current speed first and slows it after, so the first step uses the
            // full spawn speed.
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            r[kRotation] += r[kRotationStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (r[kSizeFactor] > 100) r[kSizeFactor] -= 2;
            r[kAlpha] += r[kAlphaStep];
            // Stops the fall once negative; the shard stays in its record with that alpha.
            if (r[kAlpha] < 0) r[kAlphaStep] = 0;
        });
        // Restores plain blending so that what is drawn next does not inherit the additive mode
        // and alpha.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01762 final : public CSpell {
public:
    CSpell_01762(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 14, 45); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01762

std::unique_ptr<CSpell> MakeSpell_01762(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01762::CSpell_01762>(spellId, param, battle);
}
