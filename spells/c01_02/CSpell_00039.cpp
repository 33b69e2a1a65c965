// Character 1's spell 39, the last act of a knocked-out front member with skill 2138: it heals the rest of the party
// and leaves the battle, unless skill 2141 and 10 TP keep it standing with full HP. Yellow lights circle the unit
// while lines of light rise from below the screen.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/TrailDivisors.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <string>

namespace spell00039 {

// Each frame goes from the class's Animate through RunAnimation to Animation::Run, which spawns,
// draws and ages the particles. What must last from one frame to the next sits in the spell's
// records, split into the ranges below so that one kind of particle does not take another's slots.
// The battle result is separate: OnImpact writes it in one go, as negative pending damage for the
// front row, direct HP changes for the reserve, and either a full heal or a knock-out flag for the
// actor.
constexpr int kEndFrame = 54, kHitFrame = 12;
constexpr int kOrbitFirst = 500, kOrbitEnd = 1000;
constexpr int kLineFirst = 1000, kLineEnd = 1500;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Both ranges must stay inside kGlowFirst to kGlowEnd, because a single UpdateGlowParticles call
// over that span moves and draws them.
constexpr int kOrbitGlowFirst = 7000, kOrbitGlowEnd = 8000, kSparkGlowEnd = 10000;
constexpr int kGlowImage = 10, kLightImage = 30, kLineImage = 40;
// Positions are in hundredths of a pixel, so this is y = 1350.
constexpr int kLineStart = 135000; // below the bottom edge
constexpr int kSlowFrame = 32;     // the orbits halve their turn and start to fade

// A light circling the unit on a flat ellipse, widening and shrinking as it turns.
namespace orbit {
// Indices into a record that orbitingpetals::SpawnSpiralLight fills, so they must agree with the
// layout that function writes.
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4; // percent
constexpr int kAngle = 5;
constexpr int kAngleStep = 6;
constexpr int kSize = 7;
constexpr int kSizeFactor = 9; // percent
constexpr int kRotation = 10;
constexpr int kRotationStep = 11;
constexpr int kAlpha = 12;
} // namespace orbit

constexpr auto R = &SpellRand;
constexpr auto RS = &SpellRandSigned;

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // The drawing order is the stacking order: dimming first, then the two glows, the orbits and
    // the lines. The glow update comes after all the spawners, so it also covers glows born in
    // this frame.
    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) {
            Load();
            for (int sound = 0; sound < 4; ++sound)
                s_.PlaySound(sound);
        }
        // The first glow climbs to 108 at frame 9, peaks at 120 on frame 10 and is down to 0 at
        // frame 30. The second peaks at 255 and lasts until about frame 52.
        Glow(f < 10 ? 12 * t : 180 - 6 * t, s_.TargetBaseY() + 40, 6.0);
        Glow(f < 10 ? 25 * t : 315 - 6 * t, s_.TargetBaseY(), 4.0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // The count grows from 3 calls at frame 1 to 13 at frame 30, 235 in total, which fits the
        // 500 records of the range.
        if (f >= 1 && f <= 30)
            for (int i = 0; i < f / 3 + 3; ++i)
                SpawnOrbit(f);
        s_.ForEachLive(kOrbitFirst, kOrbitEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orbit(f, r); });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (f >= 8 && f <= 28)
            for (int i = 0; i < 8; ++i)
                SpawnLine(f);
        // Each line's glow draws its own divisors; a line above the screen lives on to its full age.
        UpdateTrailParticlesEachDivisor(s_, kLineFirst, kLineEnd, kGlowFirst, kGlowEnd, 1, 200, 1, 125, 10, 12, 110, 5,
                                        TrailExit::Bottom);
        if (f >= 1 && f <= 35)
            for (int i = 0; i < 5; ++i)
                SpawnRisingSpark(s_, kOrbitGlowFirst, kSparkGlowEnd, kGlowImage);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 20);
        // The shake holds 8 through frame 23, then runs from 8 at frame 24 down to 1 at frame 31.
        // Every other frame writes 0, which ends it.
        sys_.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? 32 - f : 0;
        s_.HitStop(f, kHitFrame, 16, 35);
    }

private:
    void Load() {
        // The numbers are the slots the drawing code asks for, so they must agree with kGlowImage,
        // kLightImage and kLineImage; gaps between them are fine.
        const SpellFile images[] = {
            {0, "Yinyang04_CY"}, {1, "Blur01_CY"},    {2, "Ball01_YE"},   {3, "Fog01_CY"},   {4, "CLine01_CY"},
            {10, "Blur01_CY"},   {11, "Spark01_YE"},  {12, "Spark02_WH"}, {20, "Gear01_CY"}, {21, "MagicCircle03_CY"},
            {22, "Ring02_CY"},   {30, "CLight01_YE"}, {31, "Blur01_CY"},  {40, "CLine01_CY"}};
        LoadImageFiles(s_, images, kSpellImageStems);
        const char* sounds[] = {"hl001.ogg", "00021_1.ogg", "00021_2.ogg", "00026_4.ogg"};
        // Array order decides the slot. The count of 4 is repeated in Run's play loop, so both
        // change together.
        for (int slot = 0; slot < 4; ++slot)
            s_.LoadSoundAt(slot, (std::string("Content/se1/Spell/") + sounds[slot]).c_str());
    }

    void Glow(int64_t param, int y, double scale) {
        BlendAdd(param);
        DrawRotated(s_, s_.ScreenCenterX(), y, scale, 0, 1);
    }

    void SpawnOrbit(int f) {
        orbitingpetals::SpawnSpiralLight(s_, kOrbitFirst, kOrbitEnd, int64_t{s_.ScreenCenterX()} * 100,
                                         (int64_t{s_.TargetBaseY()} - 80) * 100, f);
    }

    // Draws the light with its current values, leaves one glow at that spot, then advances the
    // record for the next frame. An age of 0 ends the light, so the resets must follow the
    // increment.
    void Orbit(int f, SpellInt* r) {
        using namespace orbit;
        const double angle = Hundredths(r[kAngle]);
        const int64_t ox = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
        // Dividing only the vertical part by 3 flattens the circle: a radius of 30000 reaches 300
        // pixels sideways but 100 up or down.
        const int64_t oy = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)} / 3;
        const double scale = static_cast<double>(r[kSize]) / 500.0;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(ox), SpellPixels(oy), scale, scale, Hundredths(r[kRotation]),
                                s_.Image(kLightImage), 1);
        // The glow copies the light's present alpha, so the trail dims along with the light.
        // Braced initialisers are evaluated in the order written, which keeps the random draws in
        // a fixed order.
        SpawnGlow(s_, kOrbitGlowFirst, kOrbitGlowEnd,
                  {.x = ox,
                   .y = oy,
                   .speed = 100,
                   .speedDivisor = 115 + R(10),
                   .direction = R(35999),
                   .directionStep = RS(100),
                   .rotation = R(35999),
                   .rotationStep = 100 + R(400),
                   .scale = 100 + R(r[kSize]),
                   .scaleDivisor = 115 + R(10),
                   .alpha = r[kAlpha].Get(),
                   .alphaStep = 0,
                   .image = kGlowImage});
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
        r[kAngle] += r[kAngleStep];
        // The fixed 20 works against the percentage: at a factor of 103, a size of 500 becomes 515
        // - 20 = 495. Small lights therefore shrink faster, and one below 30 ends.
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - 20;
        if (r[kSize] < 30) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
        // Spawning stops at frame 30, so no light is born too late for this single halving.
        if (f == kSlowFrame) r[kAngleStep] /= 2;
        if (f >= kSlowFrame) {
            // An alpha of 100 falls to 4 after eight steps and ends the light on the ninth, at -4
            // - 4 = -8.
            r[kAlpha] -= 12;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        }
    }

    // Lines of light shoot up from below the screen around the unit, wider apart as the frames pass.
    void SpawnLine(int f) {
        const int64_t t = f;
        // The spread is up to 400 pixels either side at frame 8 and 1400 at frame 28. Each random
        // value gets its own statement because the evaluation order of function arguments is
        // unspecified.
        const int x = SaturateInt((int64_t{s_.ScreenCenterX()} + RS(50 * t)) * 100);
        // Frame 8 gives 7600 to 38000, frame 28 gives 11600 to 58000.
        const int speed = SaturateInt(200 * t + 6000 + R(800 * t + 24000));
        const int factor = 100 + R(4);
        // In hundredths of a degree; y grows downward, so -9000 points straight up, here with up
        // to 2 degrees of lean.
        const int direction = -9000 + RS(200);
        const int directionStep = RS(90);
        // The length comes after the size, whose tripling the spawn draws.
        StretchSpawnedTrail(s_,
                            s_.SpawnTrailParticle(kLineFirst, kLineEnd, x, kLineStart, speed, factor, direction,
                                                  directionStep, 200, 0, 255, kLineImage, kGlowImage, 5),
                            100, 300);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

int Animate(CSpell& spell, int frame) {
    return RunAnimation<Animation>(spell, frame, kHitFrame, kEndFrame);
}

class CSpell_00039 final : public CSpell {
public:
    CSpell_00039(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    // The namespace must be spelled out: inside the class, the member Animate hides the free
    // function.
    int Animate(int frame) override { return spell00039::Animate(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {
        if (!battle) return;
        CBattle& b = *battle;
        const int actor = b.actorSlot;
        const int64_t heal = ActorSlotHasSkill(2139) ? 100 : 50;
        const int64_t reserve = ActorSlotHasSkill(2140) ? 33 : 0;
        // Reads the unit without a null check, so callers test UnitAt first.
        auto maxHp = [&](int slot) { return b.units[slot]->stats[STAT_MAX_HP]; };
        // Empty slots are skipped: there is no unit to read a max HP from.
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
            // The actor is left out here because its own fate is settled at the end.
            if (slot == actor || !UnitAt(slot)) continue;
            b.targetFlags[slot] = 1;
            // The negative divisor turns damage into healing: 800 max HP at 50 percent gives -400.
            b.pendingDamage[slot] = MulDivSaturate64(maxHp(slot), heal, -100);
        }
        for (int slot = SLOT_RESERVE_FIRST; slot < SLOT_ENEMY_FIRST; ++slot) {
            if (slot == actor || !UnitAt(slot)) continue;
            // ChangeHp takes a gain as a positive number, the opposite sign to pendingDamage.
            // Without skill 2140 the amount is 0.
            b.ChangeHp(slot, MulDivSaturate64(maxHp(slot), reserve, 100));
        }
        CUnit* self = ActorUnit();
        constexpr int kStandCost = 10;
        // The TP is tested before it is spent, so it cannot drop below 0 here. The return in this
        // branch is what keeps the knock-out flag from being set.
        if (self && ActorSlotHasSkill(2141) && self->tp >= kStandCost) {
            b.targetFlags[actor] = 1;
            b.pendingDamage[actor] = MulSaturate64(self->stats[STAT_MAX_HP], -1);
            self->tp -= kStandCost;
            ActorSkillPopup(2141, PopupColour::Cyan, u"%s %s");
            return;
        }
        // The slot is checked because nothing above has proved it a valid index.
        if (actor >= 0 && actor < UNIT_SLOT_COUNT) b.koFlags[actor] = 1;
    }
};

} // namespace spell00039

std::unique_ptr<CSpell> MakeSpell_00039(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00039::CSpell_00039>(spellId, param, battle);
}
