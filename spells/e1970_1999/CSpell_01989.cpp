// Enemy skill 1989: motes spiralling in on flattened orbits to the screen's centre while a glow, an orb and a ring
// swell there under a pale flash; at frame 50 the light bursts into glows, widening rings and 135 spinning waves
// throwing off sparks.
#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "spells/e1970_1999/EnemySkill1985Waves.h"
#include "spells/e1970_1999/Spells.h"
#include "system/CGameSystem.h"

namespace spell01989 {

using namespace enemyskill1970;

// Builds up light until frame 49 and bursts at frame 50, around a fixed centre rather than the
// target. Motes belong to the build-up: they are spawned in frames 1 to 39 and updated up to frame
// 49. Waves spawned in frames 50 to 54 feed sparks through the UpdateWaves callback, and
// UpdateSparks follows in the same call. Each call also advances the records by one step, so
// DrawSkill has to run once per frame and in order.
constexpr int kCentreX = 960, kCentreY = 540;
constexpr int kSparkFirst = 200, kSparkEnd = 1000;
constexpr int kMoteFirst = 1000, kMoteEnd = 1300;
constexpr waves::FlatWave kFlat = {
    .yJitter = 10000, .stepSteps = 20, .widthRand = 800, .growth = 101, .fadeBase = 15, .rim = true};

class CSpell_01989 final : public EnemySkill1970 {
public:
    CSpell_01989(int spellId, int param, CBattle* battle) : EnemySkill1970(1989, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override {
        if (!system) return;
        CGameSystem& sys = *system;
        // k is negative before frame 50, but it and kr are used only by the rings, which start at
        // frame 51.
        const int64_t f = frame, k = f - 50;
        const double fr = static_cast<double>(f), kr = static_cast<double>(k);
        BlendA(f);
        if (frame <= 49) {
            sys.DrawRotatedImageXY(kCentreX, kCentreY, 4.0, 4.0 / 3.0, 0, images[1], 1);
        } else {
            for (double s : {4.0, 2.0, 1.0})
                sys.DrawRotatedImageXY(kCentreX, kCentreY, s, s, 0, images[1], 1);
        }
        // Jumps from 266 at frame 19 to 800 at frame 20, then loses 16 a frame, so it stays above
        // 255 through frame 54 and reaches 0 at frame 70.
        SpellBlend(plat::kBlendAdd, f <= 19 ? 14 * f : 800 - 16 * (f - 20));
        plat::SetDrawBright(255, 255, 255);
        for (int i = 0; i < 2; ++i) {
            // A fresh random amount of up to 0.18 in each pass makes the orb flicker in size.
            const double scale = 0.3 + 0.012 * fr + SpellRand(180) / 1000.0;
            sys.DrawRotatedImage(kCentreX, kCentreY, scale, 0, images[4], 1, 0, 1);
        }
        // Needed again because the orb has just replaced the blend value.
        BlendA(f);
        if (frame >= 1 && frame <= 49)
            for (int i = 0; i < 2; ++i) {
                // Height and width take separate random draws, so the ring wobbles around a 3 to 1
                // shape. Swapping the two lines would hand the draws out the other way round.
                const double sy = (0.33 + 0.03 * fr + SpellRand(200) / 1000.0) / 3;
                const double sx = 0.33 + 0.03 * fr + SpellRand(200) / 1000.0;
                sys.DrawRotatedImageXY(kCentreX, kCentreY, sx, sy, 0, images[9], 1);
            }
        if (frame >= 51) {
            // Larger rings grow and fade faster: at k = 10 the width scales are 4, 7 and 12 and
            // the blend values 250, 200 and 100.
            const struct {
                int64_t fade;
                double base, growth;
            } rings[] = {{15, 3, 0.1}, {20, 5, 0.2}, {30, 9, 0.3}};
            for (const auto& r : rings) {
                plat::SetDrawBright(255, 255, 255);
                SpellBlend(plat::kBlendAdd, 400 - r.fade * k);
                const double s = r.base + r.growth * kr;
                sys.DrawRotatedImageXY(kCentreX, kCentreY, s, s / 3, 0, images[8], 1);
            }
        }
        // Five frames of 15 free and 12 flat waves make the 135.
        if (frame >= 50 && frame <= 54) {
            for (int i = 0; i < 15; ++i)
                waves::SpawnFreeWave(*this, kCentreX * 100, kCentreY * 100, true);
            for (int i = 0; i < 12; ++i)
                waves::SpawnFlatWave(*this, kCentreX * 100, kCentreY * 100, kFlat);
        }
        waves::UpdateWaves(*this, 10, 0, [&](const SpellInt* w, int64_t x, int64_t y) {
            for (int i = 0; i < 4; ++i)
                SpawnSpark(w, x, y);
        });
        UpdateSparks();
        if (frame >= 1 && frame <= 39)
            for (int i = 0; i < 2; ++i)
                SpawnMote(frame);
        // From frame 50 motes are neither moved nor drawn, so those still alive vanish as the
        // burst begins.
        if (frame >= 1 && frame <= 49) UpdateMotes();
        // Climbs from 0 at frame 35 to 140 at frame 49 and stops when the burst takes over.
        if (frame >= 35 && frame <= 49) FillScreen(sys, 0xAAFFDC, plat::kBlendAdd, static_cast<int>(10 * (f - 35)));
    }

private:
    // Climbs by 5 a frame to 245 at frame 49, jumps to 400 at frame 50 and reaches 0 at frame 90.
    static void BlendA(int64_t f) {
        BlendAdd(f <= 49 ? 5 * f : 400 - 10 * (f - 50));
        plat::SetDrawBright(255, 255, 255);
    }

    // The wave sets the spark's limits: speed up to twice w[4], size up to 20 * w[0] + 480, and
    // w[12] as the starting blend value. With no free record the spark is dropped.
    void SpawnSpark(const SpellInt* w, int64_t rimX, int64_t rimY) {
        SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
        if (!p) return;
        p[1] = rimX + SpellRandSigned(3200);
        p[2] = rimY + SpellRandSigned(3200);
        p[3] = SpellRand(2 * int64_t{w[4]});
        p[4] = 120 + SpellRand(15);
        p[5] = SpellRandSigned(3599);
        p[6] = SpellRand(3599);
        p[7] = SpellRand(20 * int64_t{w[0]} + 480);
        p[8] = 10 + SpellRand(30);
        p[9] = 108 + SpellRand(10);
        p[10] = SpellRandSigned(36);
        p[11] = w[12];
        p[12] = 15;
    }

    // Draws first and advances afterwards, so a spark is seen once exactly as it was spawned.
    // Setting p[0] to 0 ends a record, here when its size drops below 10 or its blend value below
    // 0.
    void UpdateSparks() {
        CGameSystem& sys = *system;
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            const int x = SpellPixels(p[1]), y = SpellPixels(p[2]);
            const double size = static_cast<double>(p[7]), angle = Tenths(p[6]);
            SpellBlend(plat::kBlendAdd, p[11] / 2);
            sys.DrawRotatedImage(x, y, size / 3000.0, 0, images[1], 1, 0, 1);
            SpellBlend(plat::kBlendAdd, p[11]);
            sys.DrawRotatedImage(x, y, size / 800.0, angle, images[2], 1, 0, 1);
            sys.DrawRotatedImage(x, y, size / 1000.0, angle, images[3], 1, 0, 1);
            ++p[0];
            records::Fly(p);
            // With p[9] = 110, a size of 480 becomes 436 - 3 = 433; the fixed 3 shortens the tail
            // of the shrinking.
            p[7] = int64_t{ScaleDiv(p[7], 100, p[9])} - 3;
            if (p[7] < 10) p[0] = 0;
            p[6] += p[8];
            p[11] += p[12];
            if (p[11] < 0) p[0] = 0;
        });
    }

    // Later motes start nearer and close in faster: base is 118500 at frame 1 and 61500 at frame
    // 39, while the inward step p[5] goes from -133 to -5187. base must stay above zero, which
    // holds before frame 80.
    void SpawnMote(int frame) {
        SpellInt* p = SpawnRecord(kMoteFirst, kMoteEnd);
        if (!p) return;
        const int64_t base = 120000 - 1500 * int64_t{frame};
        const int64_t d = base + SpellRand(base);
        p[1] = kCentreX * 100;
        p[2] = kCentreY * 100;
        p[4] = 94 - frame / 3 - SpellRand(2);
        p[5] = -133 * int64_t{frame};
        p[6] = SpellRand(35999);
        p[7] = 60 + SpellRand(540);
        // Takes 20 to 100 percent of d / 20, so d = 120000 gives a size between 1200 and 6000 and
        // farther motes tend to be larger.
        p[8] = d / 20 * (100 - SpellRand(80)) / 100;
        p[9] = 92 - SpellRand(4);
        p[10] = -4;
        p[11] = SpellRand(35999);
        p[12] = 60 + SpellRand(360);
        p[13] = 500;
        p[14] = 0;
        p[15] = frame / 3 + 10;
        // The orbit radius is drawn last, after every other field.
        p[3] = d / 100 * (25 + SpellRand(75));
    }

    // Motes orbit three times wider than high.
    void UpdateMotes() {
        CGameSystem& sys = *system;
        ForEachLive(kMoteFirst, kMoteEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            const double orbit = Hundredths(p[6]);
            const int x = SpellPixels(p[1] + PolarX(p[3], orbit));
            const int y = SpellPixels(p[2] + PolarY(p[3], orbit) / 3);
            const double size = static_cast<double>(p[8]), angle = Hundredths(p[11]);
            SpellBlend(plat::kBlendAdd, p[13] / 4);
            sys.DrawRotatedImage(x, y, size / 3000.0, 0, images[1], 1, 0, 1);
            SpellBlend(plat::kBlendAdd, p[13] / 2);
            sys.DrawRotatedImage(x, y, size / 1000.0, angle, images[2], 1, 0, 1);
            sys.DrawRotatedImage(x, y, size / 1000.0, angle, images[3], 1, 0, 1);
            ++p[0];
            // For a mote from frame 3 with p[4] = 93, a radius of 100000 becomes 93000 - 399 =
            // 92601.
            p[3] = int64_t{ScaleDiv(p[3], p[4], 100)} + p[5];
            p[6] += p[7];
            // The orbit speeds up by a tenth of a degree per frame.
            p[7] += 10;
            p[8] = int64_t{ScaleDiv(p[8], p[9], 100)} + p[10];
            p[11] += p[12];
            // p[13] starts at 500, already past 300, so the rising branch runs for one update
            // only. A mote from frame 39 has p[15] = 23: it goes to 546, then loses 23 / 5 = 4 a
            // frame.
            if (p[14] == 0)
                p[13] += 2 * int64_t{p[15]};
            else
                p[13] -= p[15] / 5;
            if (p[13] < 10) p[0] = 0;
            if (p[14] == 0 && p[13] >= 300) p[14] = 1;
        });
    }
};

} // namespace spell01989

std::unique_ptr<CSpell> MakeSpell_01989(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01989::CSpell_01989>(spellId, param, battle);
}
