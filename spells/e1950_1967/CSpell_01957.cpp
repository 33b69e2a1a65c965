// Five orange blasts cross the screen at the target's height, each struck by a fire streak and throwing embers that
// leave yellow spark trails, while fiery motes rush in from the left.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/Spells.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01957 {

using namespace enemyskill1950blasts;

// Embers and their trail sparks need separate ranges, since the same slots mean different things
// in the two kinds and Embers spawns sparks while walking its own range.
constexpr int kEmberFirst = 200, kEmberEnd = 500;
constexpr int kTrailFirst = 500, kTrailEnd = 1000;

// An ember flying off a blast, a drifting spark; unseen, it leaves a spark trail each frame (angles in tenths of a
// degree).
namespace ember {
// The indices are not free to change: driftingsparks::Move works on the bare record and knows
// nothing of these names.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10;
}
// A spark of an ember's trail, fading by 40 a frame.
namespace trailspark {
// Index 9 is a factor here but a divisor in an ember, so a record of one kind cannot be handled as
// the other.
constexpr int kRotation = 6, kSize = 7, kRotationStep = 8, kSizeFactor = 9, kStrength = 11, kImage = 12;
}

// Slots 50 and 51 are the two spark pictures SpawnSpark picks between, 52 the glow Sparks lays
// under them, and 10 the motes spawned in Run.
constexpr SpellFile kImages[] = {{1, "Blur01_OR.png"},     {2, "Blur01_RE.png"},     {10, "CLine01_OR.png"},
                                 {11, "Fog01_OR.png"},     {12, "Blur01_RE.png"},    {20, "CLine02_OR.png"},
                                 {21, "CLine02_RE.png"},   {22, "Blur01_OR.png"},    {30, "Slash01_OR.png"},
                                 {40, "Blur01_YE.png"},    {41, "Spark01_RE.png"},   {42, "Spark02_WH.png"},
                                 {50, "Paralys01_YE.png"}, {51, "Paralys02_YE.png"}, {52, "Blur01_OR.png"}};

// With rings off, slots 0 and 13, which hold ring pictures in the spells that turn rings on, are
// not loaded in kImages.
constexpr BlastStyle kStyle{.debrisFlag = true, .rings = false, .fogTrail = false, .smokeDoubleChance = 100};

// Handed to RunBlasts as a callback, hence a free function taking the spell. x and y are stored as
// they come, so they must already be in hundredths of a pixel.
void SpawnEmber(CSpell& s, int x, int y) {
    SpellInt* r = s.SpawnRecord(kEmberFirst, kEmberEnd);
    if (!r) return;
    using namespace ember;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = 5000 + SpellRand(2000);
    r[kSpeedDivisor] = 120 + SpellRand(10);
    r[kDirection] = SpellRand(3599);
    r[kRotation] = SpellRand(3599);
    r[kSize] = 10 + SpellRand(1500);
    r[kRotationStep] = 20 + SpellRand(100);
    r[kSizeDivisor] = 160 + SpellRand(20);
    // Between 240 and -240, so embers can curve to either side.
    r[kDirectionStep] = 240 - SpellRand(480);
}

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Spawning comes before updating: embers from RunBlasts are moved by Embers, and the sparks
    // those shed are drawn by Sparks, all within one frame. The motes likewise precede
    // UpdateGlowParticles.
    void Run(int frame) {
        s_.DrawScreenDim(frame, 48, 220);
        if (frame == 1) LoadImageFiles(s_, kImages, kSpellImages);
        RunBlasts(s_, frame, kStyle, &SpawnEmber);
        Embers();
        Sparks();
        if (frame >= 8 && frame <= 19)
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = -19200,
                           .y = (int64_t{s_.TargetY()} - 80) * 100,
                           .speed = 4000 + SpellRand(50000),
                           .speedDivisor = 110 + SpellRand(15),
                           .direction = SpellRandSigned(100),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(2000),
                           .scaleDivisor = 104 + SpellRand(4),
                           .alpha = 1000,
                           .alphaStep = -50,
                           .image = 10});
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 30);
        ShakeAndPause(s_, frame);
    }

private:
    void Embers() {
        s_.ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Moved first, so the spark is dropped at the ember's new place.
            driftingsparks::Move(r, 10, true);
            SpawnSpark(r);
        });
    }
    void SpawnSpark(const SpellInt* e) {
        SpellInt* r = s_.SpawnRecord(kTrailFirst, kTrailEnd);
        if (!r) return;
        using namespace trailspark;
        // Scatters the spark up to 10 pixels to either side of the ember.
        r[PARTICLE_X] = e[PARTICLE_X] - 1000 + SpellRand(2000);
        r[PARTICLE_Y] = e[PARTICLE_Y] - 1000 + SpellRand(2000);
        r[kRotation] = SpellRand(3599);
        r[kSize] = 100 + SpellRand(600);
        r[kRotationStep] = 0;
        r[kSizeFactor] = 100;
        r[kStrength] = 300 + SpellRand(200);
        r[kImage] = 50 + SpellRand(1);
    }
    // Draws a spark, then ages it. Strength starts at 300 to 500 and loses 40 a pass, so 300 goes
    // below 1 on the eighth pass and 500 on the thirteenth.
    void Sparks() {
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace trailspark;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kSize]) / 1000.0, turn = Tenths(r[kRotation]);
            // The glow goes underneath at a third of the strength, the spark picture over it at
            // full.
            SpellBlend(plat::kBlendAdd, r[kStrength] / 3);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(52), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(r[kImage]), 1, 0, 1);
            // Has to come before the tests below: they end the spark by setting its age to 0, and
            // a later increment would bring it back to life.
            ++r[PARTICLE_AGE];
            r[kRotation] += r[kRotationStep];
            // A percentage: kSizeFactor 100 keeps the size as spawned, so the fading strength is
            // what ends these sparks.
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            r[kStrength] -= 40;
            if (r[kStrength] < 1) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01957 final : public CSpell {
public:
    CSpell_01957(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // The 48 is also the length Run passes to DrawScreenDim; keep the two equal.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 20, 48); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01957

std::unique_ptr<CSpell> MakeSpell_01957(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01957::CSpell_01957>(spellId, param, battle);
}
