// Enemy skill 1705: a wide wedge of light sweeps in through the target while a glow and rings contract onto it and
// lines converge; then a glow bursts, bubbles rise and swell (the large ones ending in rings), sparkles shower and
// radial streaks fly out. May poison.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace spell01705 {

constexpr SpellFile kImages[] = {{0, "SRing01_PI.png"},  {1, "Blur01_PI.png"},    {2, "CLine01_PI.png"},
                                 {3, "CLine02_PI.png"},  {6, "CLine02_PU.png"},   {7, "Blur01_PU.png"},
                                 {8, "Spark01_PI.png"},  {9, "Spark02_WH.png"},   {10, "SRing01B_PI.png"},
                                 {20, "CLine01_PI.png"}, {30, "Bubble01_DA.png"}, {31, "Blur01_PI.png"},
                                 {32, "Ball01_PU.png"},  {33, "Blur01_PU.png"}};
// Frames up to 13 contract the glow and rings and frames from here on expand them. The charge's
// upper bound is a literal 13, so the two must move together.
constexpr int kBurst = 14;

// Bubbles: records of 20 ints besides the shared wedge, lines, streaks and sparkles; their direction in hundredths
// of a degree.
constexpr int kBubbleFirst = 9000, kBubbleEnd = 9100;
namespace bubble {
// Indices into one bubble record. They must stay clear of the shared PARTICLE_ fields and below
// the record's 20 ints.
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kTurn = 6, kSize = 7, kRise = 8, kRing = 9;
constexpr int kRingAlpha = 10;
} // namespace bubble

class CSpell_01705 final : public queuedskills::QueuedSkill {
public:
    CSpell_01705(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(10, 16000, 0, 66);
    }

    int Animate(int f) override {
        endFrame = 50;
        hitFrame = 10;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 50, 200);
        // The empty second list means this skill loads no sounds of its own.
        if (f == 1) queuedskills::LoadFiles(*this, kImages, {});
        queuedskills::UpdateWedgeAfterimages(*this);
        if (f == 5) queuedskills::SpawnWedge(*this);
        queuedskills::UpdateWedges(*this);
        // The glow behind the target gains 12 a frame up to 228 at frame 19, peaks at 240 on frame
        // 20, then loses 6 a frame and still stands at 60 on frame 50.
        BlendAdd(f < 20 ? int64_t{12} * f : 240 - int64_t{6} * (f - 20));
        system->DrawRotatedImage(TargetX(), TargetY() - 60, 3.0, 0, Image(33), 1, 0, 1);
        // Four calls on each of four frames ask for 16 bubbles in all. Spawning comes before
        // Bubbles, so a new bubble can be drawn on the frame it appears.
        if (f >= kBurst && f <= 17)
            for (int i = 0; i < 4; ++i)
                SpawnBubble();
        Bubbles();
        // Read once a frame so that the glows, rings, lines, streaks and sparkles all share one
        // centre.
        const int cx = TargetCenterX(), cy = TargetCenterY();
        if (f >= 1 && f <= 13) {
            BlendAdd(21 * f);
            DrawRotated(*this, cx, cy, 7 - 0.5 * f, 0, 1);
            BlendAdd(196 - 14 * f);
            DrawRotated(*this, cx, cy, 16 - 0.6 * f, 0, 10);
            DrawRotated(*this, cx, cy, 16 - 0.6 * f, 0, 0);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        if (f >= kBurst) {
            // Both levels start at 300 and so stay above 255 for a few frames before the fade
            // shows; the wide glow reaches 0 on frame 34, the small one on frame 44.
            BlendAdd(300 - int64_t{15} * (f - kBurst));
            DrawRotated(*this, cx, cy, 4 + 0.1 * (f - kBurst), 0, 7);
            BlendAdd(300 - int64_t{10} * (f - kBurst));
            DrawRotated(*this, cx, cy, 0.5 + 0.01 * (f - kBurst), 0, 1);
        }
        if (f >= 1 && f <= 9)
            for (int i = 0; i < 3; ++i)
                queuedskills::SpawnConvergingLine(*this, cx, cy, 100, false, 120);
        if (f >= 1 && f <= kBurst)
            for (int i = 0; i < 2; ++i)
                queuedskills::SpawnConvergingLine(*this, cx, cy, 136, true, 125);
        queuedskills::UpdateConvergingLines(*this);
        queuedskills::InnerStreaks(*this, f >= 16 && f <= 18, cx, cy);
        queuedskills::OuterStreaks(*this, f >= 16 && f <= 18, cx, cy);
        if (f >= kBurst && f <= 18)
            for (int i = 0; i < 12; ++i)
                queuedskills::SpawnMoteNear(*this, queuedskills::kSparkleFirst, queuedskills::kSparkleEnd, cx, cy,
                                            queuedskills::kSparkle);
        queuedskills::UpdateSparkles(*this);
        system->shakeRequest = f >= kBurst && f <= 21 ? (22 - f) * 8 : 0;
        return FrameResult(f);
    }

private:
    void SpawnBubble() {
        using namespace bubble;
        SpellInt* r = SpawnRecord(kBubbleFirst, kBubbleEnd);
        // With no record to be had, the bubble is simply skipped.
        if (!r) return;
        // Positions are kept in hundredths of a pixel: x lies within about 140 pixels either side
        // of the centre, y from the centre to about 80 pixels below it.
        r[PARTICLE_X] = (int64_t{TargetCenterX()} + 140 - SpellRand(280)) * 100;
        r[PARTICLE_Y] = (int64_t{TargetCenterY()} + SpellRand(80)) * 100;
        r[kSpeed] = (4 + SpellRand(20)) * 100;
        r[kSpeedPercent] = 94 - SpellRand(6);
        // Minus 90 degrees points up the screen, where y grows downwards. The turn below bends the
        // path by up to about 2 degrees a frame to either side.
        r[kDirection] = -9000;
        r[kTurn] = 200 - SpellRand(400);
        r[kSize] = 60 + SpellRand(660);
        r[kRise] = 10 + SpellRand(20);
        // Only a size roll of 480 or more makes a ring. Smaller bubbles leave kRing unwritten, so
        // they depend on a fresh record not holding 1 there.
        if (r[kSize] >= 540) r[kRing] = 1;
        r[kRingAlpha] = 300;
    }
    // A bubble first rises and swells while its age is below kRise, then a large one turns into an
    // expanding ring. A small one past its rise matches neither branch, so it is no longer drawn
    // and its age stays at kRise.
    void Bubbles() {
        using namespace bubble;
        ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            if (r[PARTICLE_AGE] < r[kRise]) {
                // The drawn size is worked out afresh from the age, and kSize itself stays
                // untouched until the ring phase. For g = 540 the halo has scale 0.3 and the
                // bubble 0.54.
                const double g = CGameSystem::Tween(static_cast<int>(r[kSize]), static_cast<int>(r[kRise]),
                                                    TWEEN_EASE_OUT, 2.0, static_cast<int>(r[PARTICLE_AGE]));
                plat::SetDrawBright(255, 255, 255);
                BlendAdd(200);
                system->DrawRotatedImage(x, y, g / 1800.0, 0, Image(31), 1, 0, 1);
                BlendAdd(255);
                system->DrawRotatedImage(x, y, g / 1000.0, 0, Image(30), 1, 0, 1);
                ++r[PARTICLE_AGE];
                const double direction = Hundredths(r[kDirection]);
                // The step uses the speed and direction from before this frame's changes. With a
                // percentage of 90, a speed of 2000 moves the bubble 20 pixels now and 18 on the
                // next frame.
                r[PARTICLE_X] += PolarX(r[kSpeed], direction);
                r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
                r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
                r[kDirection] += r[kTurn];
            } else if (r[kRing] == 1) {
                plat::SetDrawBright(255, 255, 255);
                BlendAdd(r[kRingAlpha]);
                // The ring takes over the full kSize: 720 gives scale 0.5, then grows by 6 percent
                // a frame.
                system->DrawRotatedImage(x, y, static_cast<double>(r[kSize]) / 1440.0, 0, Image(32), 1, 0, 1);
                ++r[PARTICLE_AGE];
                r[kSize] = ScaleDiv(r[kSize], 106, 100);
                // From 300 the level reaches 0 after ten ring frames, the first two of them above
                // 255.
                r[kRingAlpha] -= 30;
            }
        });
    }
};

} // namespace spell01705

std::unique_ptr<CSpell> MakeSpell_01705(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01705::CSpell_01705>(spellId, param, battle);
}
