// A purple orb gathers above the target in rising mist and sinks onto it while a glow spreads at its feet; then a
// column of fog shards shoots up and sparks rise from below the screen. Inflicts ailment 14; no shake, flash or
// pause.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Orb.h"
#include "spells/e1950_1967/Spells.h"
#include "spells/effects/fog/FogFountain.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01961 {

// Each kind of particle owns a half-open range of the spell's records, so kOrbEnd equals
// kMistFirst and record 10 is already mist. Ranges that met would let one update loop move another
// kind's records and read their fields with the wrong meaning.
constexpr int kOrbFirst = 0, kOrbEnd = 10;
constexpr int kMistFirst = 10, kMistEnd = 200;
constexpr int kColumnFirst = 200, kColumnEnd = 300;
constexpr int kShardFirst = 300, kShardMid = 1000, kShardEnd = 1500;
// Sparks and glows share one update call over 6000..9999. Sparks may also be placed in the glow
// part, since RisingSparks passes kGlowEnd as its limit.
constexpr int kSparkFirst = 6000, kGlowFirst = 8000, kGlowEnd = 10000;

// The orb fades in until the impact, then out.
namespace orb = enemyskill1950orb::orb;
// Rising mist about the orb (angles in tenths of a degree).
namespace mist {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kSize = 7, kSizeDivisor = 9, kDirectionStep = 10,
              kAlpha = 11, kAlphaStep = 12;
}
// The column of fog shards: its source in records 200..299, wide shards in 300..999, thin ones in 1000..1499.
constexpr fogfountain::Look kColumn{.wideFirst = kShardFirst,
                                    .wideEnd = kShardMid,
                                    .thinEnd = kShardEnd,
                                    .glowFirst = kGlowFirst,
                                    .glowEnd = kGlowEnd,
                                    .glowImage = 10,
                                    .scatterDrawnAfter = false};

constexpr SpellFile kImages[] = {{10, "CLine02_PH.png"}, {11, "CLine02_PU.png"}, {12, "Blur01_PH.png"},
                                 {31, "Blur01_PU.png"},  {40, "Blur01_PU.png"},  {41, "Spark01_PI.png"},
                                 {42, "Spark02_WH.png"}, {50, "Fog03_PU.png"}};

// Holds nothing but the spell reference. Whatever must last from one frame to the next is in the
// spell's records, and the rest is worked out from the frame number.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell) {}

    void Run(int frame) {
        const int64_t f = frame;
        // The 74 is the same number Animate hands to RunAnimation; keep the two equal when the
        // timing changes.
        s_.DrawScreenDim(frame, 74, 210);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        if (f >= 1 && f <= 43) enemyskill1950orb::GroundGlow(s_, f, 31);
        if (f == 8) enemyskill1950orb::SpawnOrb(s_, kOrbFirst, kOrbEnd);
        // Orbs runs before Mist, so puffs added this frame get their first pass at once, drawn
        // with alpha 0.
        Orbs(f);
        Mist();
        // Positions are in hundredths of a pixel, hence the factor 100; the source sits 200 pixels
        // above the target's Y. Widening to 64 bits first keeps the product from overflowing an
        // int.
        if (f == 24)
            fogfountain::SpawnSource(s_, kColumnFirst, kColumnEnd, int64_t{s_.TargetX()} * 100,
                                     (int64_t{s_.TargetY()} - 200) * 100, 50);
        fogfountain::UpdateSources(s_, kColumnFirst, kColumnEnd, kColumn);
        fogfountain::UpdateShards(s_, kShardFirst, kShardEnd, true, true);
        if (f >= 24 && f <= 35) RisingSparks();
        // Comes after every step that can add sparks or glows, so that new ones are handled in the
        // frame they were made.
        s_.UpdateGlowParticles(kSparkFirst, kGlowEnd, 33, 50);
    }

private:
    void Orbs(int64_t f) {
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace orb;
            enemyskill1950orb::DrawOrb(s_, r, f < 44 ? 1000 : 500, 31, 30);
            enemyskill1950orb::MoveOrb(r);
            // Fading out is half as fast again as fading in: a step of 10 adds 10 a frame up to
            // frame 43 and takes off 15 from frame 44.
            if (f < 44)
                r[kAlpha] += r[kAlphaStep];
            else
                r[kAlpha] -= ScaleDiv(r[kAlphaStep], 3, 2);
            const int64_t age = r[PARTICLE_AGE];
            // The age test sits in the loop condition and acts as a gate for the whole loop. At
            // age 25 this loop runs zero times, while the mist loop below still runs four times.
            for (int i = 0; age < 20 && i < 3; ++i)
                glowlooks::SpawnOrbDriftGlow(s_, kGlowFirst, kGlowEnd, r[PARTICLE_X], r[PARTICLE_Y], 40);
            for (int i = 0; age < 36 && i < 4; ++i)
                SpawnMist(r);
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void SpawnMist(const SpellInt* o) {
        SpellInt* r = s_.SpawnRecord(kMistFirst, kMistEnd);
        // With no free record the puff is simply left out.
        if (!r) return;
        using namespace mist;
        r[PARTICLE_X] = o[PARTICLE_X] + SpellRandSigned(12000);
        // The spread is centred 20 pixels above the orb: from 110 pixels above it to 70 below.
        r[PARTICLE_Y] = o[PARTICLE_Y] + SpellRandSigned(9000) - 2000;
        r[kSpeed] = SpellRand(1600) + 100;
        r[kSpeedDivisor] = SpellRand(15) + 110;
        // Y grows downward, so -900 (-90 degrees) is straight up; puffs leave within 10 degrees of
        // it.
        r[kDirection] = SpellRandSigned(100) - 900;
        r[kSize] = SpellRand(1200) + 160;
        r[kSizeDivisor] = SpellRand(10) + 106;
        r[kDirectionStep] = SpellRandSigned(24);
        r[kAlpha] = 0;
        r[kAlphaStep] = SpellRand(12) + 12;
    }
    void Mist() {
        s_.ForEachLive(kMistFirst, kMistEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace mist;
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedAt(s_, r, static_cast<double>(r[kSize]) / 1000, 0, 31);
            SpellBlend(plat::kBlendNone, 255);
            // The age is stepped before the end tests, so that a zero written by them stays and
            // frees the record.
            ++r[PARTICLE_AGE];
            const double dir = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], dir);
            r[PARTICLE_Y] += PolarY(r[kSpeed], dir);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // A size of 1060 with divisor 106 becomes 1000 - 3 = 997. The fixed 3 matters most for
            // small puffs and carries them quickly below the limit of 10, where they end.
            r[kSize] = int64_t{ScaleDiv(r[kSize], 100, r[kSizeDivisor])} - 3;
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    // Called on frames 24 to 35, which makes 12 x 7 = 84 sparks at most. The random X runs to
    // 2112, a tenth past the right edge of a 1920 pixel wide screen.
    void RisingSparks() {
        for (int i = 0; i < 7; ++i) {
            // The first four rise beneath the target, the other three anywhere along the bottom.
            const int64_t x =
                i < 4 ? (int64_t{s_.TargetX()} + SpellRandSigned(240)) * 100 : int64_t{SpellRand(2112)} * 100;
            SpawnRisingSparkAt(s_, kSparkFirst, kGlowEnd, x, 10, 255, 0, kRisingSparkY, kRisingSparkRanges);
        }
    }

    CSpell& s_;
};

class CSpell_01961 final : public CSpell {
public:
    CSpell_01961(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(14, 16600, 0, 80);
    }
    // 44 is also the frame at which Orbs turns from fading in to fading out; move both together.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 44, 74); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01961

// The caller owns the returned spell. The battle pointer is only passed through.
std::unique_ptr<CSpell> MakeSpell_01961(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01961::CSpell_01961>(spellId, param, battle);
}
