// Character 9's spell 184, drawn around the middle of the screen: ice shards swirl out of the centre and slow while
// frost rays rush inward and a glow grows; at the hit frame the shards fly out in new directions shedding ice
// glows, with a burst, two expanding rings, a white flash and a heavy shake. It lowers SPD and gives an ailment
// (buff 11) whose chance the caster's stock and skills raise.
//
// Records of 20 ints in the spell's work area:
//   0-999      shards                   1000-1499  frost rays
//   4000-5999  burst                    6000-9999  glows
#include "spells/c08_09/Spells.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace spell00184 {

// Runs a charge and a release on one set of shard records and keeps the casting rules in a
// separate class. The shards spawned on the early frames are held until kHitFrame, when Shard
// switches them from slowing down to flying apart, so their launch speed has to survive the
// charge. Rays are short-lived and glows are shed by flying shards. The flash, rings and burst
// start a few frames ahead of the hit frame, so moving kHitFrame means moving the frame numbers
// written out in Run as well.
constexpr int kShardFirst = 0, kShardEnd = 1000;
constexpr int kRayFirst = 1000, kRayEnd = 1500;
constexpr int kBurstFirst = 4000, kBurstEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kHitFrame = 60, kEndFrame = 112;
constexpr int kCentreX = 96000, kCentreY = 54000; // the screen centre, 1/100 pixel

constexpr int kBuffAilmentAtk = 11;

namespace shard {
constexpr int kLaunchSpeed = 3; // kept for the hit
constexpr int kSpeed = 4;
constexpr int kSpeedFactor = 5; // percent, before the hit
constexpr int kDirection = 6;   // 1/100 degree
constexpr int kTurn = 7;
constexpr int kScale = 8;  // 1/1000
constexpr int kGrowth = 9; // percent, after the hit
constexpr int kRotation = 10;
constexpr int kSpin = 11;
constexpr int kAlpha = 12; // after the hit
constexpr int kAlphaStep = 13;
constexpr int kImage = 14;
} // namespace shard

namespace ray {
constexpr int kDistance = 3;
constexpr int kScaleX = 4;
constexpr int kScaleY = 5;
constexpr int kAngle = 6;  // 1/10 degree: the direction from the centre and the image's rotation
constexpr int kShrink = 7; // divisor, percent
} // namespace ray

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        if (f == 1) {
            static constexpr SpellFile kImages[] = {
                {0, "Blur01_BL"},  {1, "Spark01_CY"},     {2, "Spark02_WH"},     {3, "CLine02_BL"}, {4, "CLine02_CY"},
                {5, "Blur01_BL"},  {10, "Ice05_BL"},      {11, "Ice06_BL"},      {12, "Ice07_BL"},  {20, "CLine01_CY"},
                {21, "Fog01C_BL"}, {30, "SRing02Big_CY"}, {31, "SRing02Big_BL"},
            };
            static constexpr SpellFile kSounds[] = {{0, "zp_bel_001.mp3"}};
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            s_.PlaySound(0);
        }
        // Two blurs grow and brighten up to frame 56, the same frame on which the white flash
        // begins at its strongest, 200.
        if (f >= 1 && f <= 56) {
            SpellBlend(plat::kBlendAdd, 4 * int64_t{f});
            Draw(6 + 0.2 * f, 0);
            SpellBlend(plat::kBlendAdd, 6 * int64_t{f});
            Draw(4 + 0.1 * f, 0);
        }
        // 36 frames of 24 shards make 864. None is freed before the hit, so all of them must fit
        // in the 1000 records at once; raising either number much would leave late shards without
        // a record.
        if (f >= 1 && f <= 36)
            for (int i = 0; i < 24; ++i)
                SpawnShard();
        // A plain loop instead of ForEachLive, because Shard needs the record's index to stagger
        // its glows. The age test skips free records.
        for (int i = kShardFirst; i < kShardEnd; ++i) {
            SpellInt* r = s_.Particle(i);
            if (r[PARTICLE_AGE] >= 1) Shard(f, i, r);
        }
        // Ten rays a frame at first, down to two on frames 40 and 41. A ray is drawn on 19 frames,
        // so no more than 190 are alive together and the 500 records suffice.
        if (f >= 1 && f <= 41)
            for (int i = 0; i < 10 - f / 5; ++i)
                SpawnRay();
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Ray(r); });
        if (f >= 57 && f <= 62)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, kCentreX, kCentreY, 240, 32, 4800, 20, 10, 3, 4, 400, -20, 500, -25,
                          3);
        if (f >= 56 && f <= 65) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 1320 - 20 * f);
        // The first ring starts at strength 400 and reaches 0 on frame 82. The second starts at
        // 128, is below 0 by frame 68 and grows six times as fast.
        if (f >= 57) {
            SpellBlend(plat::kBlendAdd, 1312 - 16 * int64_t{f});
            Draw(5 + 0.5 * (f - 57), 30);
            SpellBlend(plat::kBlendAlpha, 812 - 12 * int64_t{f});
            Draw(6 + 3.0 * (f - 57), 31);
        }
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 25, 50);
        if (f >= 57 && f <= 59) sys_.shakeRequest = 80;
        // The shake drops from a steady 80 to 40 on the hit frame, then fades by 1 a frame until
        // it is 1 on frame 99.
        if (f >= 60 && f <= 99) sys_.shakeRequest = 100 - f;
        s_.HitStop(f, 59, 62, 67);
    }

private:
    void Draw(double scale, int image) { character9::DrawAt(s_, kCentreX / 100, kCentreY / 100, scale, 0, image); }

    void SpawnShard() {
        SpellInt* r = s_.SpawnRecord(kShardFirst, kShardEnd);
        if (!r) return;
        using namespace shard;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        r[kLaunchSpeed] = SpellRand(10000) + 800;
        r[kSpeed] = r[kLaunchSpeed];
        r[kSpeedFactor] = 90;
        r[kDirection] = SpellRand(35999);
        r[kTurn] = SpellRand(480);
        // The least scale of 100 matters for the later growth in whole numbers: 100 at 101 percent
        // gives 101, but 99 would be cut back to 99 and never grow.
        r[kScale] = SpellRand(3600) + 100;
        r[kGrowth] = SpellRand(1) + 101;
        r[kRotation] = SpellRand(35999);
        r[kSpin] = r[kTurn];
        r[kAlpha] = 128;
        r[kAlphaStep] = -3 - SpellRand(4);
        r[kImage] = SpellRand(2) + 10;
    }

    void ShardGlow(const SpellInt* r, int scale) {
        GlowSpawn g{};
        g.x = r[PARTICLE_X];
        g.y = r[PARTICLE_Y];
        g.speed = SpellRand(800) + 100;
        g.speedDivisor = SpellRand(10) + 115;
        g.direction = SaturateInt(r[shard::kDirection] + SpellRandSigned(1000));
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SpellRand(scale) + 100;
        g.scaleDivisor = SpellRand(10) + 115;
        g.alpha = 2000;
        g.alphaStep = -100;
        g.image = 0;
        SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
    }

    // Before the hit a shard slows and its turn and spin die away; on the hit frame it takes half its launch speed
    // and a new direction, then turns and spins steadily, grows and fades.
    void Shard(int f, int i, SpellInt* r) {
        using namespace shard;
        const bool flying = f >= kHitFrame;
        const int64_t age = r[PARTICLE_AGE];
        SpellBlend(plat::kBlendAdd, flying ? int64_t{r[kAlpha]} : std::min<int64_t>(20 * age, 150));
        const int image = static_cast<int>(std::clamp<int64_t>(r[kImage], 0, SPELL_IMAGE_COUNT - 1));
        sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                              static_cast<double>(r[kScale]) / 1000, Hundredths(r[kRotation]), s_.Image(image), 1, 0,
                              1);
        // Comparing remainders lets one shard in ten shed a glow on a given frame, a different
        // tenth each time, so the load is spread evenly. The larger glows come from one in thirty
        // and stop once the shard is nearly faded.
        if (flying && i % 10 == f % 10) ShardGlow(r, 1000);
        if (flying && i % 30 == f % 30 && r[kAlpha] > 40) ShardGlow(r, 8800);
        ++r[PARTICLE_AGE];
        const int64_t now = r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        if (!flying) {
            r[kSpeed] = r[kSpeed] * r[kSpeedFactor] / 100;
            // The turn added shrinks by 10 each frame. A shard with kTurn 480 bends by 460, 450
            // and so on down to 10, about 108 degrees in all if it is spawned early enough, which
            // draws the swirl. The spin below dies away in the same manner.
            if (10 * now < r[kTurn]) r[kDirection] += r[kTurn] - 10 * now;
            if (10 * now < r[kSpin]) r[kRotation] += r[kSpin] - 10 * now;
            return;
        }
        // The move above has already used the old speed and heading, so the release shows from the
        // next frame on. The speed is no longer reduced after this: a launch speed of 10800 gives
        // a steady 5400, or 54 pixels a frame.
        if (f == kHitFrame) r[kSpeed] = r[kLaunchSpeed] / 2;
        r[kDirection] += r[kTurn];
        // Has to follow the turn, since it replaces the heading outright on the hit frame.
        if (f == kHitFrame) r[kDirection] = SpellRand(35999);
        r[kScale] = r[kScale] * r[kGrowth] / 100;
        r[kRotation] += r[kSpin] / 2;
        r[kAlpha] += r[kAlphaStep];
        // Starting from 128 and losing 3 to 7 a frame, shards are freed between frames 78 and 102,
        // all before the animation ends.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    void SpawnRay() {
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        if (!r) return;
        using namespace ray;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        r[kDistance] = (int64_t{SpellRand(2000)} + 320) * 100;
        // Size follows distance: at 160000 the height is 100 and the length 200 to 1400, which the
        // line image draws at scale 1 and 2 to 14. Multiplying before dividing keeps the
        // whole-number result from losing its small digits.
        r[kScaleX] = r[kDistance] * 100 / 160000 * (SpellRand(1200) + 200) / 100;
        r[kScaleY] = r[kDistance] * 100 / 160000;
        r[kAngle] = SpellRand(3599);
        r[kShrink] = SpellRand(20) + 120;
    }

    void Ray(SpellInt* r) {
        using namespace ray;
        const double angle = Tenths(r[kAngle]);
        const int px = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kDistance], angle)});
        const int py = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], angle)});
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        SpellBlend(plat::kBlendAdd, 200);
        sys_.DrawRotatedImageXY(px, py, sx / 16, sy / 16, angle, s_.Image(21), 1);
        SpellBlend(plat::kBlendAdd, 200);
        sys_.DrawRotatedImageXY(px, py, sx / 100, sy / 100, angle, s_.Image(20), 1);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        // Distance and both scales are divided by the same 1.2 to 1.4, so a ray shrinks in
        // proportion as it nears the centre. At 1.2, a distance of 160000 becomes 133333, then
        // 111110. Even the farthest ray is last drawn less than 90 pixels out.
        r[kDistance] = r[kDistance] * 100 / r[kShrink];
        r[kScaleX] = r[kScaleX] * 100 / r[kShrink];
        r[kScaleY] = r[kScaleY] * 100 / r[kShrink];
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00184 final : public CSpell {
public:
    CSpell_00184(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(buff::kSpdPercent, -24, 0, 70);
        AddEffect(kBuffAilmentAtk, 4800, 0, 60);
        if (ActorHasSkill(2525)) {
            power[0] = AddSaturate(power[0], 10);
            power[1] = AddSaturate(power[1], 10);
        }
        // This second rule tests skill 2525 again: which of the character's skills it is meant for is not
        // settled, so it keeps the skill it was given.
        if (ActorHasSkill(2525)) AddEffect(buff::kSpdPercent, 0, 0, 16);
        // Comes last so that the enemy's power replaces the skill bonus. The two effects added
        // above remain in force.
        if (character9::EnemyCaster(*this)) {
            power[0] = 70;
            power[1] = 70;
            damageRatio = 132;
            actionValue = 0;
        }
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {
        character9::AddStockChance(*this);
        if (!battle || !ActorUnit()) return;
        if (ActorSlotHasSkill(2528)) {
            int held = 0;
            for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
                held += battle->GetBuff(slot, kBuffAilmentAtk) >= 1 ? 1 : 0;
            // One holder among the enemy slots is enough, and more of them add nothing further.
            if (held >= 1) {
                AddEffect(buff::kSpdPercent, 0, 0, 16);
                ActorSkillPopup(2528, PopupColour::White, u"%s%s");
            }
        }
        // Applies on the ninth turn alone, neither before nor after it.
        if (ActorSlotHasSkill(2529) && character9::ActorTurnCount(*this) == 9) AddEffect(kBuffAilmentAtk, 0, 0, 300);
    }
    void OnImpact() override {}
};

} // namespace spell00184

std::unique_ptr<CSpell> MakeSpell_00184(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00184::CSpell_00184>(spellId, param, battle);
}
