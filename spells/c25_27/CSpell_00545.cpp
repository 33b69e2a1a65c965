// Spell 545: streaks in seven colours sweep in from beyond the left edge across the target's height, shedding glows
// and now and then bursting. Each stack of buff 373 raises the ATK share; skill 3433 with two stacks or more adds
// elements; the impact spends one stack.
#include "spells/c25_27/Spells27.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character27.h"
#include "system/CGameSystem.h"

#include <string>

namespace spell00545 {

using namespace character27;

// Both values go to RunAnimation through Animate. The effects in Run use frame numbers of their
// own, so moving either value does not move the flash, the shake or the streaks with it.
constexpr int kHitFrame = 28, kEndFrame = 64;
// Emit writes both fields and Burst reads them. A burst age of 0 means the streak never bursts,
// because age 0 marks a free record and a live one never matches it.
constexpr int kBurstAge = 14, kBurstSize = 15; // of a streak record

// Per colour set: halo, two glow cores, burst spark shadow, burst spark and debris, burst ring, streak.
struct ColourSet {
    const char *halo, *core, *shadow, *spark, *streak;
};
// The row order is the colour order over time: Emit moves one row down every four frames. Load
// counts to seven by hand, so a new row needs that loop, the slot numbers and the last emitting
// frame changed too.
constexpr ColourSet kSets[] = {
    {.halo = "Blur01_RE", .core = "Spark01_OR", .shadow = "CLine02_RE", .spark = "CLine02_OR", .streak = "CLine01_RE"},
    {.halo = "Blur01_YE", .core = "Spark01_OR", .shadow = "CLine02_YE", .spark = "CLine02_OR", .streak = "CLine01_YE"},
    {.halo = "Blur01_GR", .core = "Spark01_OL", .shadow = "CLine02_GR", .spark = "CLine02_OL", .streak = "CLine01_GR"},
    {.halo = "Blur01_CY", .core = "Spark01_BL", .shadow = "CLine02_CY", .spark = "CLine02_BL", .streak = "CLine01_CY"},
    {.halo = "Blur01_BL", .core = "Spark01_CY", .shadow = "CLine02_BL", .spark = "CLine02_CY", .streak = "CLine01_BL"},
    {.halo = "Blur01_PU", .core = "Spark01_PU", .shadow = "CLine02_PU", .spark = "CLine02_BL", .streak = "CLine01_PU"},
    {.halo = "Blur01_PI", .core = "Spark01_PI", .shadow = "CLine02_PI", .spark = "CLine02_RE", .streak = "CLine01_PI"},
};

// Colour c owns the slots from 10c on. A streak stores only 10c, and the drawing code adds a fixed
// offset to it, so the offsets here must match those used in Run and Burst.
void Load(CSpell& s) {
    s.LoadSoundAt(0, kRainSound);
    const auto load = [&](int slot, const char* stem) {
        s.LoadImageAt(slot, (std::string("Content/img1/Spell/") + stem + ".png").c_str());
    };
    for (int c = 0; c < 7; ++c) {
        const ColourSet& set = kSets[c];
        load(10 * c, set.halo);
        load(10 * c + 1, set.core);
        load(10 * c + 2, "Spark02_WH");
        load(10 * c + 5, set.shadow);
        load(10 * c + 6, set.spark);
        // The halo picture is loaded a second time so that shadow, spark and ring stand in three
        // successive slots, as the burst takes a single base slot, 10c + 5.
        load(10 * c + 7, set.halo);
        load(10 * c + 8, set.streak);
    }
}

// Run hands this to UpdateRainStreaks as the callback for a streak record.
void Burst(CSpell& s, SpellInt* r) {
    // The test is for equality, so a streak bursts on one frame of its life, not on every frame
    // from that age on.
    if (r[kBurstAge] != r[PARTICLE_AGE]) return;
    const int64_t size = r[kBurstSize];
    const int bx = SaturateInt(r[PARTICLE_X] + SpellRandSigned(2000));
    const int by = SaturateInt(r[PARTICLE_Y] + SpellRandSigned(2000));
    // The sums are done in 64 bits and then clamped to int. A size of 60 gives 180, 26 and 1400.
    // The records come from 2000..3999, the range that Run updates afterwards.
    s.SpawnBurst(2000, 4000, bx, by, SaturateInt(size + 120), SaturateInt(size / 6 + 16), SaturateInt(10 * size + 800),
                 15, 9, 6, 4, 420, -30, 560, -30, SaturateInt(r[trail::kImage] + 5));
}

// Streaks live in 500..999 and their glows in 4000..9999. Emit and the glow update in Run repeat
// these bounds as plain numbers, so they must change together.
constexpr StreakRule kStreaks{.first = 500,
                              .end = 1000,
                              .glowFirst = 4000,
                              .glowEnd = 10000,
                              .glowCount = 2,
                              .directionSpread = 800,
                              .glowAlpha = 3000,
                              .glowAlphaStep = -100,
                              .widthDivisor = 200,
                              .life = 30,
                              .acrossScreen = true};

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    // Emission comes before the streak update, and that before the burst and glow updates, so
    // whatever is spawned in a frame is also handled in that frame.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        if (f == 1) Load(s_);
        // The glow and circle at the target take slots 90 and 91, which hold no image: they show nothing.
        DrawTargetEllipse(s_, f, s_.TargetX(), s_.TargetY(),
                          Ellipse{.fall = 15, .glowImage = 91, .circleImage = 90, .circleTarget = 2.0}, true);
        // The colours run out on frame 35: the streaks stop there.
        if (f >= 8 && f <= 35)
            for (int i = 0; i < 6; ++i)
                Emit(f);
        UpdateRainStreaks(s_, kStreaks, 8, trail::kImage, 0, &Burst);
        s_.UpdateBurstParticles(2000, 4000);
        s_.UpdateGlowParticles(4000, 10000, 25, 50);
        // The flash falls from 120 on frame 32 to 10 on frame 43; one frame more would give 0.
        if (f >= 32 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 120 - 10 * (f - 32));
        sys_.shakeRequest = RainShake(f);
        s_.HitStop(f, 32, 36, 50);
    }

private:
    void Emit(int f) {
        // The bound of the random offset grows from 0 on frame 8 to 270 pixels on frame 35, so the
        // streaks fan out. The factor 100 turns pixels into the records' 1/100 pixel.
        const int y = (s_.TargetCenterY() + SpellRandSigned(10 * (f - 8))) * 100;
        // Later streaks are faster: the base is 10800 on frame 8 and 27000 on frame 35, and the
        // random part widens as well.
        const int speed = 600 * f + 6000 + SpellRand(1200 * f + 24000);
        const int factor = 100 + SpellRand(4);
        // The start lies 480 pixels left of x = 0. The image base uses integer division: frames 8
        // to 11 give 0, frame 17 gives 20 and frame 35 gives 60, the last set.
        SpellInt* r = StretchSpawnedTrail(
            s_, s_.SpawnTrailParticle(500, 1000, -48000, y, speed, factor, 0, 0, 200, 0, 255, 10 * ((f - 8) / 4), 0, 5),
            100, 300);
        if (!r) return;
        r[kBurstSize] = SpellRand(100);
        // Both outcomes write the field, so a reused record cannot keep an older streak's burst
        // age. The age grows with the frame: 3 on frame 8, 4 on frame 17, 6 on frame 35.
        r[kBurstAge] = SpellRand(10) == 0 ? (f - 8) / 9 + 3 : 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00545 final : public CSpell {
public:
    CSpell_00545(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { Cast545(*this); }
    void OnImpact() override { Impact545(*this); }
};

} // namespace spell00545

std::unique_ptr<CSpell> MakeSpell_00545(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00545::CSpell_00545>(spellId, param, battle);
}
