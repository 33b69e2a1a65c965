// Character 22's knife star and slash storm: twenty knives burst out of the target in a star, curl away and dart
// off the screen; then slashes, screen-wide streaks and blood fall on the target. Ailment 13 and death rolls on every
// target hit. Hit on frame 34, done from 84.
#include "spells/c21_22/Spells22.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>

namespace spell00442 {

constexpr int kSkillEvenTurns = 3179;

// The knives own particle records 0 to 99, with the end exclusive, and their glows 6000 to 9999.
// Run gives the other effects separate ranges: streaks from 100, impacts from 200, slashes from
// 300, trails from 400, splats from 1000, smoke from 3000 and bursts from 4000. Widening one range
// into its neighbour would make two effects write over each other's records.
constexpr character22::Knives kKnives{.first = 0,
                                      .end = 100,
                                      .glowFirst = 6000,
                                      .glowEnd = 10000,
                                      .phaseAge = 20,
                                      .heightLoss = 25,
                                      .yDivisor = 1,
                                      .turnUp = false,
                                      .image = 10};

// The smoke, burst and glow ranges here are repeated as literals in Run's particle update calls,
// so both places must change together. Image numbers are the slots filled by Load, for example 41
// for the flash and 40 for the ring. The range for cards is {0, 0}, which holds no record.
constexpr character22::Flurry kFlurry{.impactFirst = 200,
                                      .impactEnd = 300,
                                      .strokes = {.cards = {0, 0},
                                                  .slashes = {300, 400},
                                                  .trails = {400, 1000},
                                                  .smoke = {3000, 4000},
                                                  .bursts = {4000, 6000},
                                                  .glows = {6000, 10000},
                                                  .smokeImage = 6,
                                                  .burstImage = 3,
                                                  .glowImage = 0,
                                                  .smokeAlpha = 0,
                                                  .earlyCard = false,
                                                  .approach = nullptr,
                                                  .approachCount = 0},
                                      .flashImage = 41,
                                      .ringImage = 40,
                                      .strokeImageBase = 40,
                                      .smokeSize = 80,
                                      .smokeImage = 6,
                                      .burstRadius = 80,
                                      .burstLength = 12,
                                      .burstSpeed = 600,
                                      .burstImage = 3,
                                      .burstLastAge = 4,
                                      .sparks = 6,
                                      .largeSparks = 3};

// Holds two references and no progress of its own: everything on screen follows from the frame
// number or from particle records kept outside this object.
class Animation {
public:
    // Dereferences spell.system, so the spell must already have its system when this is
    // constructed.
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Within a frame each kind of particle is spawned before its update call, so a new one gets
    // its first step at once. The order of the calls is also the drawing order, with the white
    // flashes last and over everything else.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 84, 220);
        // Loading has to come before PlaySounds and Circle, since sounds 1 and 2 start and image
        // 30 is drawn on this same frame.
        if (f == 1) Load();
        PlaySounds(f);
        const int tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        Circle(f, tx, ty);
        // Two splats a frame over 24 frames make 48, well within the 100 records reserved for
        // them. Positions are in hundredths of a pixel, so the random offset of 30000 stands for
        // 300 pixels.
        if (f >= 32 && f <= 55)
            for (int i = 0; i < 2; ++i) {
                const int64_t x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(30000);
                const int64_t y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(30000);
                const int rotation = SpellRandSigned(3599), size = SpellRand(720) + 240;
                const int alpha = SpellRand(300) + 300, step = -24 - SpellRand(6);
                character22::SpawnSplat(s_, 1000, 1100, {x, y, 0, 100, 0, rotation, size, alpha, step});
            }
        character22::UpdateSplats(s_, 1000, 1100, 50);
        s_.UpdateGlowParticles(6000, 10000, 30, 30);
        // The even frames 2 to 20 are ten, each throwing a pair, which gives the twenty knives.
        if (f >= 2 && f <= 20 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                ThrowKnife(static_cast<int>(f), i);
        character22::UpdateKnives(s_, kKnives);
        if (f >= 32 && f <= 58 && f % 2 == 0) {
            const int distance = SpellRand(48000) + 48000;
            character22::SpawnRadialStreak(s_, 100, 200, int64_t{s_.TargetCenterX()} * 100,
                                           int64_t{s_.TargetCenterY()} * 100, distance);
        }
        character22::UpdateRadialStreaks(s_, 100, 200, 6000, 10000);
        if (f >= 30 && f <= 50 && f % 2 == 0) {
            const int64_t x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(16000);
            const int64_t y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(16000);
            character22::SpawnImpact(s_, kFlurry, x, y, 1000);
        }
        character22::UpdateFlurry(s_, kFlurry);
        s_.UpdateSmokeParticles(3000, 4000);
        s_.UpdateBurstParticles(4000, 6000);
        // The first flash fades from 80 on frame 21 to 8 on frame 30, the second from 120 on frame
        // 38 to 12 on frame 47.
        if (f >= 21 && f <= 30) FillScreen(sys_, 0xFFFFFF, 2, static_cast<int>(248 - 8 * f));
        if (f >= 38 && f <= 47) FillScreen(sys_, 0xFFFFFF, 2, static_cast<int>(120 - 12 * (f - 38)));
        // Assigned on every frame, so the shake is set back to 0 outside the listed spans. The
        // tail starts at 20 on frame 54 and loses 1 a frame down to 1 on frame 73.
        sys_.shakeRequest = f >= 20 && f <= 29   ? 24
                            : f >= 30 && f <= 53 ? 48
                            : f >= 54 && f <= 73 ? static_cast<int>(74 - f)
                                                 : 0;
        s_.HitStop(frame, 22, 27, 35);
        s_.HitStop(frame, 38, 40, 50);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Blur01_BL.png"},   {1, "Spark01_CY.png"},        {2, "Spark02_WH.png"}, {3, "CLine02_BL.png"},
            {4, "CLine02_CY.png"},  {5, "Blur01_BL.png"},         {6, "Slash01_PH.png"}, {10, "Knife01C_BL.png"},
            {20, "Ball01_WH.png"},  {21, "Blur01_BL.png"},        {22, "Blur01_BL.png"}, {23, "Spark01_CY.png"},
            {24, "Spark02_WH.png"}, {30, "MagicCircle02_PH.png"}, {31, "Blur01_PH.png"}, {32, "SRing01B_PH.png"},
            {33, "SRing04_PH.png"}, {40, "SRing01_PH.png"},       {41, "Blur01_BL.png"}, {43, "CLine01_PH.png"},
            {44, "Fog01_BL.png"},   {45, "Blur01_PH.png"},        {50, "Blood01_RE.png"}};
        static constexpr SpellFile kSounds[] = {{1, "curse008.mp3"}, {2, "charge002.mp3"}, {11, "impact005.mp3"},
                                                {12, "00026_2.ogg"}, {13, "ss001_1.ogg"},  {14, "slash003.mp3"},
                                                {15, "slash002.mp3"}};
        LoadSpellFiles(s_, kImages, kSounds, kSpellImages, kSpellSounds);
    }
    void PlaySounds(int64_t f) {
        if (f == 1) {
            s_.PlaySound(1);
            s_.PlaySound(2);
        }
        if (f == 20) {
            s_.PlaySound(11);
            s_.PlaySound(12);
        }
        if (f == 36) s_.PlaySound(15);
        if (f >= 20 && f <= 48 && f % 4 == 0) s_.PlaySound(13);
        if (f >= 36 && f <= 60 && f % 4 == 0) s_.PlaySound(14);
    }
    // The magic circle and its glows under the target, then the rings opening from frame 10.
    void Circle(int64_t f, int tx, int ty) {
        const int fi = static_cast<int>(std::min<int64_t>(f, 1000000));
        // Climbs by 25 a frame to 225 on frame 9, jumps to 500 on frame 10 and then loses 15 a
        // frame. It drops below 255 only on frame 27, so the circle stays at full strength for a
        // while before fading, and the value is negative from frame 44.
        SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 500 - 15 * (f - 10));
        const double s = CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 2.0, fi) + 0.01 * static_cast<double>(f);
        // Twelve degrees a frame is one full turn every 30 frames.
        sys_.DrawRotatedImage(tx, ty, s, Degrees(static_cast<double>(f) * 12), s_.Image(30), 1, 0, 1);
        for (double base : {1.5, 0.75, 0.33})
            sys_.DrawRotatedImage(tx, ty, base + 0.01 * static_cast<double>(f), 0, s_.Image(31), 1, 0, 1);
        if (f >= 10) {
            // The rings start at 0 on frame 10, reach 135 on frame 19, jump to 300 on frame 20 and
            // are back at 0 on frame 35.
            SpellBlend(plat::kBlendAdd, f <= 19 ? 15 * (f - 10) : 300 - 20 * (f - 20));
            const double r = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, fi - 10);
            // Image 32 is listed twice on purpose of brightness: under additive blending the
            // second draw adds its light to the first.
            for (int image : {32, 32, 33})
                sys_.DrawRotatedImage(tx, ty, r, 0, s_.Image(image), 1, 0, 1);
        }
        // The blend mode stays in force after drawing, so it is reset for whatever Run draws next.
        SpellBlend(plat::kBlendNone, 255);
    }
    // Knife i of the frame points 18 degrees on per record it takes, and the second of a pair half a turn on.
    void ThrowKnife(int f, int i) {
        int j = -1;
        // A record whose first int is 0 is free; the search stops at the first one.
        for (int k = kKnives.first; k < kKnives.end && j < 0; ++k)
            if (s_.particles.Peek(k * SPELL_PARTICLE_INTS) == 0) j = k;
        // With all 100 records taken, the knife is simply not thrown.
        if (j < 0) return;
        const int width = 20 * f + 800;
        // Angles are in hundredths of a degree. On frame 2 the pair takes records 0 and 1, giving
        // 0 and 1800 + 18000 = 19800, or 198 degrees. The width is 840 on frame 2 and 1200 on
        // frame 20, and the last two values scale with it.
        character22::SpawnKnife(s_, kKnives,
                                {int64_t{s_.TargetCenterX()} * 100, int64_t{s_.TargetCenterY()} * 100,
                                 1800 * j + 18000 * i, width, 30 * f + 1200, -1200, 6 * width, 8 * width});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00442 final : public CSpell {
public:
    CSpell_00442(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(13, 10000, 0, 33);
        AddEffect(16, 10000, 0, 33);
    }

    // The end frame 84 is also passed to DrawScreenDim in Run; keep the two equal so that the
    // dimming ends with the animation.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 34, 84); }

    void OnCast() override {
        const CUnit* actor = ActorUnit();
        // The tests run left to right, so SkillRule is reached only with an actor present and on
        // an even turn count, and a count of 0 is even too.
        if (actor && actor->turnCount % 2 == 0 && character22::SkillRule(*this, kSkillEvenTurns, u"%s %s")) {
            // The bonus of the even turns is shown but raises nothing.
            [[maybe_unused]] const int64_t bonus = std::min<int64_t>(12 * int64_t{actor->turnCount}, 120);
        }
        // Runs whatever the outcome above, even without an actor.
        character22::PreparedStrikeRule(*this);
    }
    void OnImpact() override {}
};

} // namespace spell00442

std::unique_ptr<CSpell> MakeSpell_00442(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00442::CSpell_00442>(spellId, param, battle);
}
