/*
 * Draws a glow over the target and three kinds of particle: spray, bubbles and the droplets that
 * bubbles release on bursting. DrawSkill calls one update per kind, and the spray and bubble
 * updates also spawn their records during a fixed span of frames. Bubbles are updated before
 * droplets, so a burst shows its droplets in the same frame. Positions are in 1/100 pixel, and
 * field 0 counts a record's age.
 */
#include "spells/e1970_1999/EnemySkill1990Bubbles.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1990Records.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace enemyskill1990 {

namespace enemyskill1990bubbles {

// Bubbles and spray are never freed: they stay live, invisible once their blend has run out.
constexpr Range kBubbles = {1, 100};
// Thirty bubbles with eight droplets each ask for at most 240 records, which fit here.
constexpr Range kDroplets = {100, 500};
// Spray asks for three records on each of 22 frames, 66 in all. As they are not given back, a
// longer spawning span has to be weighed against this range.
constexpr Range kSpray = {500, 600};

double Real(int64_t v) {
    return static_cast<double>(v);
}

// Moves along field 5 (1/100 degree) by field 3, slows by the percent of field 4 and turns by field 6.
void Curl(SpellInt* p) {
    // The direction is read once, before the turn, so both axes move along the same heading.
    const double direction = Hundredths(p[5]);
    p[1] += PolarX(p[3], direction);
    p[2] += PolarY(p[3], direction);
    p[3] = ScaleDiv(p[3], p[4], 100);
    p[5] += p[6];
}

} // namespace enemyskill1990bubbles

void BubbleBurst::DrawSkill(int frame) {
    if (!system) return;
    const int64_t f = frame;
    // The glow climbs to 232 at frame 29, steps to 200 at frame 30 and reaches 0 at frame 80.
    SpellBlend(plat::kBlendAdd, f < 30 ? 8 * f : 320 - 4 * f);
    system->DrawRotatedImage(TargetX(), TargetY() - 60, 3, 0, images[3], 1, 0, 1);
    UpdateSpray(frame);
    UpdateBubbles(frame);
    UpdateDroplets();
    // Frames 24 to 55 hold exactly four pulses of eight frames, each falling from 48 to 6, because
    // 24 is a multiple of 8.
    if (frame >= 24 && frame <= 55)
        FillScreen(*system, plat::GetColour(100, 150, 255), plat::kBlendAdd, 48 - 6 * (frame % 8));
}

void BubbleBurst::UpdateSpray(int frame) {
    using namespace enemyskill1990bubbles;
    const int64_t tx = TargetX(), ty = TargetY();
    if (frame >= 8 && frame <= 29)
        for (int k = 0; k < 3; ++k) {
            SpellInt* p = SpawnRecord(kSpray.first, kSpray.end);
            if (!p) break;
            p[1] = (tx - 80 - SpellRand(480)) * 100;
            p[2] = (ty + 120 - SpellRand(240)) * 100;
            p[3] = (20 + int64_t{SpellRand(80)}) * 100;
            p[4] = 97 - SpellRand(4);
            // Curl reads this as 9 degrees above rightward; the mostly negative turn step in field
            // 6 then bends the path upward.
            p[5] = -900;
            p[6] = 80 - SpellRand(800);
            p[7] = 200 + SpellRand(2200);
            p[9] = 400 + SpellRand(200);
            p[10] = 92 - SpellRand(7);
        }
    ForEachLive(kSpray.first, kSpray.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        // Field 6 serves twice: Curl takes it as the turn per frame in 1/100 degree, and here it
        // is a fixed tilt in 1/10 degree. At -400 the path turns 4 degrees a frame and the
        // pictures lean 40.
        const double size = Real(p[7]), angle = Tenths(Real(p[6]));
        SpellBlend(plat::kBlendAdd, p[9]);
        DrawAt(*this, p, size / 1500.0, 0, 3);
        DrawAt(*this, p, size / 600.0, angle, 4);
        DrawAt(*this, p, size / 1000.0, angle, 5);
        ++p[0];
        Curl(p);
        p[7] = ScaleDiv(p[7], p[10], 100);
        p[9] -= 10;
    });
}

void BubbleBurst::UpdateBubbles(int frame) {
    using namespace enemyskill1990bubbles;
    const int64_t tx = TargetX(), ty = TargetY();
    if (frame >= 8 && frame <= 17)
        for (int k = 0; k < 3; ++k) {
            SpellInt* p = SpawnRecord(kBubbles.first, kBubbles.end);
            if (!p) break;
            p[1] = (tx + 80 - SpellRand(480)) * 100;
            p[2] = (ty + 120 - SpellRand(240)) * 100;
            p[3] = (16 + int64_t{SpellRand(32)}) * 100;
            p[4] = 95;
            p[5] = -900;
            p[6] = 80 - SpellRand(1200);
            p[7] = 200 + SpellRand(2200);
            p[8] = 10 + SpellRand(30);
        }
    ForEachLive(kBubbles.first, kBubbles.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        if (p[0] < p[8]) {
            // The tweened size is used for drawing only. Field 7 keeps its spawn value, from which
            // the burst below takes its scale.
            const double s = CGameSystem::Tween(p[7].Get(), p[8].Get(), TWEEN_EASE_OUT, 2.0, p[0].Get());
            SpellBlend(plat::kBlendAdd, 200);
            plat::SetDrawBright(255, 255, 255);
            DrawAt(*this, p, s / 1800.0, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            plat::SetDrawBright(255, 255, 255);
            DrawAt(*this, p, s / 1000.0, 0, 0);
            ++p[0];
            Curl(p);
            return;
        }
        // Frames since the burst. The ball of light reaches strength 0 at d = 10 while it grows by
        // 0.05 in scale per frame.
        const int64_t d = p[0] - p[8];
        SpellBlend(plat::kBlendAdd, 320 - 32 * d);
        plat::SetDrawBright(255, 255, 255);
        DrawAt(*this, p, Real(p[7]) / 1280.0 + 0.05 * Real(d), 0, 2);
        SpellBlend(plat::kBlendAdd, 255 - 20 * d);
        plat::SetDrawBright(255, 255, 255);
        DrawAt(*this, p, Real(p[7]) / 2400.0, 0, 1);
        // The second additive draw adds the same light again.
        DrawAt(*this, p, Real(p[7]) / 2400.0, 0, 1);
        ++p[0];
        // The age passes field 8 once, so each bubble releases its droplets a single time.
        if (d == 0) SpawnDroplets(p);
    });
}

void BubbleBurst::SpawnDroplets(const SpellInt* bubble) {
    using namespace enemyskill1990bubbles;
    for (int k = 0; k < 8; ++k) {
        SpellInt* p = SpawnRecord(kDroplets.first, kDroplets.end);
        if (!p) return;
        p[1] = bubble[1];
        p[2] = bubble[2];
        p[3] = 1120 - SpellRand(1600);
        p[5] = -SpellRand(2000);
        // Upward speed, which field 6 then reduces by 128 per frame. A droplet starting at -1280
        // rises for ten frames, about 70 pixels, and then falls.
        p[6] = 128;
        p[7] = SpellRand(3599);
        p[8] = 20 + SpellRand(100);
        p[9] = 160 + SpellRand(800);
        p[10] = 98 - SpellRand(6);
        p[11] = 300 + SpellRand(200);
    }
}

void BubbleBurst::UpdateDroplets() {
    using namespace enemyskill1990bubbles;
    ForEachLive(kDroplets.first, kDroplets.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        const double size = Real(p[9]), angle = Tenths(Real(p[7]));
        SpellBlend(plat::kBlendAdd, p[11] * 2 / 3);
        DrawAt(*this, p, size / 2000.0, 0, 3);
        SpellBlend(plat::kBlendAdd, p[11]);
        DrawAt(*this, p, size / 1000.0, angle, 4);
        DrawAt(*this, p, size / 1000.0, angle, 5);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        p[1] += p[3];
        p[2] += p[5];
        p[5] += p[6];
        p[7] += p[8];
        p[9] = ScaleDiv(p[9], p[10], 100);
        p[11] -= 16;
        // A droplet starting at strength 300 is freed on its 19th update.
        if (p[11] <= 0) p[0] = 0;
    });
}

} // namespace enemyskill1990
