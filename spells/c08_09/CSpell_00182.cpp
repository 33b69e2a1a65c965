// Character 9's spell 182: two ice bursts strike the target, a small one near it on frame 8 sending a spike along
// 150 degrees and the main one at its centre on frame 14 sending a larger spike along 60 degrees, with rings, a
// cloud, smoke, fragments and ice glows; a white flash and a strong shake follow. At the impact an untouched target
// takes half the damage, and skills 2517 and 2518 punish a target already weakened.
//
// Records of 20 ints in the spell's work area:
//   0-99       bursts (never freed)     100-199    spikes (never freed)     200-999    spike after-images
//   5000-5999  smoke                    6000-7499  fragments (burst)        7500-7999  ice glows
//   8000-9999  glows
#include "spells/c08_09/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00182 {

// Draws the strike from pooled records and, apart from that, applies the damage rules. Run spawns
// two burst records; each burst creates its own spike on its first update, and each spike leaves
// after-images and glows behind, so control passes down the chain burst, spike, trail. A record is
// live while its age is at least 1, and setting the age to 0 gives it back. The ranges below must
// not overlap, because every kind reads the same integer fields in its own way. The rules in
// OnImpact use none of the drawing state.
constexpr int kBurstFirst = 0, kBurstEnd = 100;
constexpr int kSpikeFirst = 100, kSpikeEnd = 200;
constexpr int kTrailFirst = 200, kTrailEnd = 1000;
constexpr int kSmokeFirst = 5000, kSmokeEnd = 6000;
constexpr int kFragmentFirst = 6000, kFragmentEnd = 7500;
constexpr int kIceFirst = 7500, kIceEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

constexpr int kBuffAilmentAtk = 11;

namespace burst {
constexpr int kDirection = 3; // of its spike, 1/100 degree
constexpr int kDistance = 4;  // the spike's run-up (it starts twice this far behind) and start speed
constexpr int kSize = 5;
constexpr int kMain = 19;
} // namespace burst

namespace spike {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4; // percent; falls by 1 a frame
constexpr int kDirection = 5;   // 1/100 degree
constexpr int kDirectionFactor = 6;
constexpr int kLength = 7;
constexpr int kWidth = 8;
constexpr int kLengthFactor = 9; // falls by 3 a frame
constexpr int kWidthFactor = 10; // falls by 1 a frame
constexpr int kCoreAlpha = 11;   // grows by 35 a frame
} // namespace spike

// A still after-image of a spike; fields 3, 6, 7 and 8 keep copies of the spike's that nothing reads.
namespace trail {
constexpr int kScaleX = 4;
constexpr int kScaleY = 5;
constexpr int kAngle = 9;
constexpr int kAlpha = 10;
} // namespace trail

// Holds nothing but two references: whatever must last from one frame to the next lives in the
// spell's records. The constructor dereferences spell.system, so the spell must already have its
// system.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // The order matters. Images and sounds load before the first sound plays, and each parent kind
    // is updated before its children, so a spike made by a burst, or an after-image made by a
    // spike, is drawn in the same frame. The order is also the layering: later kinds are drawn
    // over earlier ones, and the white flash covers them all.
    void Run(int f) {
        s_.DrawScreenDim(f, 48, 220);
        if (f == 1) Load();
        if (f == 1) s_.PlaySound(0);
        if (f == 16) s_.PlaySound(1);
        if (f == 8 || f == 14) SpawnBurst();
        s_.ForEachLive(kBurstFirst, kBurstEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Burst(r); });
        s_.ForEachLive(kSpikeFirst, kSpikeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Spike(r); });
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Trail(r); });
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kFragmentFirst, kFragmentEnd);
        s_.UpdateGlowParticles(kIceFirst, kIceEnd, 100, 100);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        if (f >= 18 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 260 - 10 * f);
        // The shake comes in two parts: a build-up falling from 28 to 18 on frames 10 to 15, then
        // a jump to 80 on frame 16 that dies down to 4 on frame 35.
        if (f >= 10 && f <= 15) sys_.shakeRequest = 2 * (24 - f);
        if (f >= 16 && f <= 35) sys_.shakeRequest = 4 * (36 - f);
        s_.HitStop(f, 22, 26, 35);
    }

private:
    void Load() {
        // The three ice glow groups load their halos (50, 53, 56) before their ice cores (52, 55, 58).
        static constexpr SpellFile kImages[] = {
            {0, "SRing01_PH"},  {1, "Blur01_BL"},     {2, "Blur01_PH"},   {3, "CLine01_PH"},  {4, "Fog01_BL"},
            {5, "Blur01_PH"},   {6, "SRing02Big_PH"}, {20, "CLine02_PH"}, {21, "CLine02_BL"}, {22, "Blur01_PH"},
            {30, "Slash01_PH"}, {40, "Blur01_BL"},    {41, "Spark01_PH"}, {42, "Spark02_WH"}, {50, "Blur01_BL"},
            {53, "Blur01_BL"},  {56, "Blur01_BL"},    {52, "Ice05_BL"},   {55, "Ice06_BL"},   {58, "Ice07_BL"},
        };
        static constexpr SpellFile kSounds[] = {{0, "ice005.ogg"}, {1, "ice001_1.mp3"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        LoadSoundFiles(s_, kSounds, kSpellSounds);
    }

    void Draw(int64_t x, int64_t y, double scale, int image) { character9::DrawAt(s_, x, y, scale, 0, image); }
    void DrawXY(int64_t x, int64_t y, double sx, double sy, int64_t angle, int image) {
        DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), sx, sy, Hundredths(angle), image);
    }

    // Frame 8 takes record 0, the first burst near the target; frame 14 the main burst at its centre.
    void SpawnBurst() {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kBurstFirst, kBurstEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        using namespace burst;
        // The index tells the two bursts apart. This works because a burst's age never returns to
        // 0: record 0 is still held on frame 14, so the second burst must land in another one.
        // Freeing bursts would make both of them the small kind.
        const bool main = index != kBurstFirst;
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100, cy = int64_t{s_.TargetCenterY()} * 100;
        r[PARTICLE_X] = main ? cx : cx + SpellRandSigned(12000);
        r[PARTICLE_Y] = main ? cy : cy + SpellRandSigned(12000);
        r[kDirection] = main ? 6000 : 15000;
        r[kDistance] = 36000;
        r[kSize] = main ? 4000 : 3000;
        r[kMain] = main ? 1 : 0;
    }

    // Draws one burst and, at set ages, releases what it throws out. Up to age 5 it gathers and
    // brightens; from age 6 it is an expanding cloud that fades. Only the main burst has the
    // rings, smoke, fragments and glows, while both send a spike.
    void Burst(SpellInt* r) {
        using namespace burst;
        const int64_t age = r[PARTICLE_AGE], size = r[kSize];
        const bool main = r[kMain] == 1;
        const int64_t cx = r[PARTICLE_X], cy = r[PARTICLE_Y];
        const double sz = static_cast<double>(size);
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            Draw(cx / 100, cy / 100, sz / 5000, 1);
            Draw(cx / 100, cy / 100, sz / 10000, 1);
            SpellBlend(plat::kBlendAdd, 30 * age);
            // The ring closes in on the centre: its scale is 4.8 at age 1 and reaches 0 at age 5,
            // just before the cloud appears.
            if (main) Draw(cx / 100, cy / 100, 6 - 1.2 * static_cast<double>(age), 0);
        } else {
            // The strength starts at 300 at age 6 and reaches 0 at age 26. The burst goes on
            // ageing after that, as its record is kept.
            SpellBlend(plat::kBlendAdd, 390 - 15 * age);
            Draw(cx / 100, cy / 100, sz / 1600, 2);
            Draw(cx / 100, cy / 100, sz / 4000, 1);
            if (main) Draw(cx / 100, cy / 100, sz / 1000, 6);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // Tested before the age is raised, so each burst makes exactly one spike. From then on the
        // two age in step, because both are updated once a frame.
        if (age == 1) SpawnSpike(r);
        // Age 4 is when the spike has just passed the centre. Its first three steps are 36000,
        // 28800 and 22752, which make 87552 against a run-up of 72000, so the debris starts as the
        // spike comes through.
        if (main && age == 4)
            for (int i = 0; i < 30; ++i)
                s_.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, SaturateInt(cx), SaturateInt(cy),
                                      SaturateInt(size / 60 + 30), 108, 85, 5, 400, -28, 30, 0);
        if (main && age >= 4 && age <= 6)
            s_.SpawnBurst(kFragmentFirst, kFragmentEnd, SaturateInt(cx), SaturateInt(cy), SaturateInt(size / 40),
                          SaturateInt(size / 200), SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, 20);
        // Two layers for six frames, 168 glows in all: 16 slower, smaller ones a frame, then 12
        // that can start four times as fast and grow about six times as large.
        if (main && age >= 4 && age <= 9) {
            for (int i = 0; i < 16; ++i)
                Glow(cx, cy, size, 115, size / 3, 100);
            for (int i = 0; i < 12; ++i)
                Glow(cx, cy, 4 * size, 120, 2 * size, 500);
        }
        if (main && age >= 4 && age <= 8)
            for (int i = 0; i < 20; ++i)
                IceGlow(cx, cy, size);
        ++r[PARTICLE_AGE];
    }

    // The caller sets the upper bounds of speed and scale, and the least values added here keep a
    // glow from standing still or having no size. Positions and speeds are in 1/100 pixel, angles
    // in 1/100 degree.
    void Glow(int64_t cx, int64_t cy, int64_t speed, int divisorBase, int64_t scale, int scaleBase) {
        GlowSpawn g{};
        g.x = cx + SpellRandSigned(2000);
        g.y = cy + SpellRandSigned(2000);
        g.speed = SpellRand(speed) + 500;
        g.speedDivisor = SpellRand(15) + divisorBase;
        g.direction = SpellRand(35999);
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SaturateInt(int64_t{SpellRand(scale)} + scaleBase);
        g.scaleDivisor = SpellRand(10) + 115;
        g.alpha = 255;
        g.alphaStep = 0;
        g.image = 40;
        SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
    }

    void IceGlow(int64_t cx, int64_t cy, int64_t size) {
        GlowSpawn g{};
        g.x = cx + SpellRandSigned(4000);
        g.y = cy + SpellRandSigned(4000);
        g.speed = SpellRand(6 * size) + 100;
        g.speedDivisor = SpellRand(10) + 125;
        g.direction = SpellRandSigned(35999);
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRandSigned(300);
        g.scale = SpellRand(2 * size) + 100;
        g.scaleDivisor = SpellRand(4) + 104;
        g.alpha = 400;
        g.alphaStep = -20;
        // SpellRand includes its upper bound, so this gives 50, 53 or 56, the first image of each
        // of the three ice glow groups.
        g.image = 50 + 3 * SpellRand(2);
        SpawnGlow(s_, kIceFirst, kIceEnd, g);
    }

    // Places the spike behind its burst, on the far side from where it will fly. The main burst
    // points along 60 degrees, so its spike begins 72000 units, or 720 pixels, out at 240 degrees
    // and flies back through the centre.
    void SpawnSpike(const SpellInt* b) {
        SpellInt* r = s_.SpawnRecord(kSpikeFirst, kSpikeEnd);
        if (!r) return;
        using namespace spike;
        const double back = Hundredths(b[burst::kDirection] + 18000);
        const int64_t run = 2 * int64_t{b[burst::kDistance]};
        r[PARTICLE_X] = b[PARTICLE_X] + int64_t{PolarX(run, back)};
        r[PARTICLE_Y] = b[PARTICLE_Y] + int64_t{PolarY(run, back)};
        r[kSpeed] = b[burst::kDistance];
        r[kSpeedFactor] = 80;
        r[kDirection] = b[burst::kDirection];
        r[kDirectionFactor] = 100;
        r[kLength] = b[burst::kSize];
        r[kWidth] = b[burst::kSize] / 2;
        r[kLengthFactor] = 97;
        r[kWidthFactor] = 90;
        r[kCoreAlpha] = 1;
    }

    // Draws the spike where it stands, then moves it, then sheds children from the new place. The
    // fog and blur layers have a least scale and so must fade out by alpha; the core only gets
    // brighter and disappears because its length and width shrink to nothing.
    void Spike(SpellInt* r) {
        using namespace spike;
        const int64_t age = r[PARTICLE_AGE];
        const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
        SpellBlend(plat::kBlendAdd, 300 - 20 * age);
        DrawXY(r[PARTICLE_X], r[PARTICLE_Y], length / 100 + 1, width / 500 + 0.2, r[kDirection], 4);
        SpellBlend(plat::kBlendAdd, 300 - 10 * age);
        DrawXY(r[PARTICLE_X], r[PARTICLE_Y], length / 1000 + 3.3, width / 1000 + 3.3, r[kDirection], 5);
        DrawXY(r[PARTICLE_X], r[PARTICLE_Y], length / 1000 + 0.6, width / 1000 + 0.6, r[kDirection], 5);
        SpellBlend(plat::kBlendAdd, r[kCoreAlpha]);
        DrawXY(r[PARTICLE_X], r[PARTICLE_Y], length / 1000, width / 1000, r[kDirection], 3);
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        // The factor itself drops after each use, so the braking grows stronger: 36000 becomes
        // 28800 at 80 percent, then 22752 at 79. Length and width shrink the same way, a length of
        // 4000 going to 3880, 3647 and 3318.
        r[kSpeed] = r[kSpeed] * r[kSpeedFactor] / 100;
        --r[kSpeedFactor];
        r[kDirection] = r[kDirection] * r[kDirectionFactor] / 100;
        r[kLength] = r[kLength] * r[kLengthFactor] / 100;
        r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
        r[kLengthFactor] -= 3;
        --r[kWidthFactor];
        r[kCoreAlpha] += 35;
        const int64_t now = r[PARTICLE_AGE];
        // The two stills of a frame are identical and lie exactly on each other, so additive
        // blending shows them twice as strong. A spike makes 38 of them over its life, and both
        // spikes together 76, far fewer than the 800 records set aside.
        if (now >= 2 && now <= 20)
            for (int i = 0; i < 2; ++i)
                SpawnTrail(r, now);
        // The counts run down with age: the first update gives 10 small glows and 4 large ones,
        // the large stop once the age is 6 and the small once it is 12. That makes 55 and 10 for
        // each spike.
        for (int64_t i = 0; i < 12 - now && now <= 12; ++i)
            SpikeGlow(r, 2400, 6400, 640, 160);
        for (int64_t i = 0; i < 6 - now && now <= 6; ++i)
            SpikeGlow(r, 4800, 25600, 7200, 2400);
    }

    void SpawnTrail(const SpellInt* p, int64_t age) {
        SpellInt* r = s_.SpawnRecord(kTrailFirst, kTrailEnd);
        if (!r) return;
        r[PARTICLE_X] = p[PARTICLE_X];
        r[PARTICLE_Y] = p[PARTICLE_Y];
        r[3] = p[spike::kSpeed];
        r[trail::kScaleX] = p[spike::kLength];
        r[trail::kScaleY] = p[spike::kWidth];
        r[6] = p[spike::kDirectionFactor];
        r[7] = p[spike::kLengthFactor];
        r[8] = p[spike::kWidthFactor];
        r[trail::kAngle] = p[spike::kDirection];
        r[trail::kAlpha] = 300 - 5 * age;
    }

    void SpikeGlow(const SpellInt* p, int spread, int speed, int scale, int scaleBase) {
        GlowSpawn g{};
        g.x = p[PARTICLE_X] + SpellRandSigned(spread);
        g.y = p[PARTICLE_Y] + SpellRandSigned(spread);
        g.speed = SpellRand(speed) + 100;
        g.speedDivisor = SpellRand(15) + 110;
        // Within one degree either side of the spike's own heading, so the glows stream along with
        // it.
        g.direction = SaturateInt(p[spike::kDirection] + SpellRandSigned(100));
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SpellRand(scale) + scaleBase;
        g.scaleDivisor = SpellRand(10) + 106;
        g.alpha = 255;
        g.alphaStep = 0;
        g.image = 40;
        SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
    }

    void Trail(SpellInt* r) {
        using namespace trail;
        BlendAdd(r[kAlpha]);
        DrawXY(r[PARTICLE_X], r[PARTICLE_Y], static_cast<double>(r[kScaleX]) / 1000 + 0.12,
               static_cast<double>(r[kScaleY]) / 1000, r[kAngle], 3);
        ++r[PARTICLE_AGE];
        r[kAlpha] -= 20;
        // A still made at age 2 starts at 290 and loses 20 a frame, so it is drawn 15 times, the
        // last at 10, before its record is freed. Without this the range would fill up.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00182 final : public CSpell {
public:
    CSpell_00182(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorHasSkill(2516)) defense[0] /= 2;
    }

    // 26 is the hit frame and 48 the end, which has to agree with the length given to
    // DrawScreenDim in Run.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 26, 48); }
    void OnCast() override {}
    // Sorts the target into three cases. With neither the ailment nor a lowered SPD the damage is
    // halved, with just one of them it stays as it is, and with both the two skills may act.
    // Pending damage of 1000 thus becomes 500, 1000, or 1500 with skill 2517. Without a battle or
    // a target nothing changes.
    void OnImpact() override {
        if (!battle) return;
        const int t = battle->targetSlot;
        CUnit* target = UnitAt(t);
        if (!target) return;
        UnitBuff& ailment = target->buffs[kBuffAilmentAtk];
        UnitBuff& spd = target->buffs[buff::kSpdPercent];
        if (ailment.value == 0 && spd.value >= 0) battle->pendingDamage[t] /= 2;
        // Settled before skill 2518 alters either buff, so both skills judge the target by the
        // same state.
        const bool weakened = ailment.value >= 1 && spd.value < 0;
        if (weakened && ActorSlotHasSkill(2517)) {
            battle->pendingDamage[t] = AddSaturate64(battle->pendingDamage[t], battle->pendingDamage[t] / 2);
            ActorSkillPopup(2517, PopupColour::White, u"%s%s");
        }
        if (weakened && ActorSlotHasSkill(2518)) {
            // Written directly: the deeper lowering may pass the usual floor of the SPD buff.
            ailment.value = AddSaturate64(ailment.value, ailment.value / 5);
            // Adding a fifth of a negative value lowers it further: -24 becomes -28, as the
            // division drops the fraction. Values from -4 to -1 stay unchanged.
            spd.value = AddSaturate64(spd.value, spd.value / 5);
            ActorSkillPopup(2518, PopupColour::White, u"%s%s");
        }
    }
};

} // namespace spell00182

// Stands outside the spell's namespace, which lets several spells each have their own Animation
// class and constants without a clash.
std::unique_ptr<CSpell> MakeSpell_00182(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00182::CSpell_00182>(spellId, param, battle);
}
