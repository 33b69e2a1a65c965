// Enemy skill 1987: a long olive streak dropping onto the target under a gathering glow, shedding afterimages and
// embers, then an impact of glows, widening rings, sparks, spinning waves and a white flash.
#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "spells/e1970_1999/EnemySkill1979Bursts.h"
#include "spells/e1970_1999/EnemySkill1985Waves.h"
#include "spells/e1970_1999/Spells.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace spell01987 {

using namespace enemyskill1970;

// Draws an effect in two parts driven by the frame number: a head record falls towards the target
// from frame 1, and the impact starts at frame 16. Moving pieces are integer records in fixed
// ranges, where element 0 counts a record's age and elements 1 and 2 hold its position in
// hundredths of a pixel. DrawSkill spawns into a range before it runs that range's update, so a
// new record is drawn in the frame of its birth. The ranges must stay apart, since an update loop
// treats the live records it finds as its own kind.
constexpr int kHeadFirst = 5000, kHeadEnd = 5100;
constexpr int kAfterFirst = 5100, kAfterEnd = 5400;
constexpr bursts::Range kEmbers = {5400, 5700}, kImpactSparks = {200, 1000};
constexpr bursts::SparkLook kImpactLook = {.layers = {{.param = 128, .image = 4, .divisor = 1500.0, .turns = false},
                                                      {.param = 255, .image = 5, .divisor = 1000.0, .turns = true},
                                                      {.param = 255, .image = 6, .divisor = 1000.0, .turns = true}},
                                           .shrink = 3,
                                           .sizeTimesRate = true};
constexpr waves::FlatWave kFlat = {
    .yJitter = 10000, .stepSteps = 20, .widthRand = 800, .growth = 101, .fadeBase = 18, .rim = false};

class CSpell_01987 final : public EnemySkill1970 {
public:
    CSpell_01987(int spellId, int param, CBattle* battle) : EnemySkill1970(1987, spellId, param, battle) {}

protected:
    // The private helpers use system without testing it, so they may be called only after the
    // check here.
    void DrawSkill(int frame) override {
        if (!system) return;
        CGameSystem& sys = *system;
        const int cx = TargetCenterX(), cy = TargetCenterY();
        const int64_t f = frame;
        if (frame >= 1 && frame <= 15) {
            // Rises from 15 at frame 1 to 225 at frame 15; DrawImpact takes over the same image at
            // frame 16.
            SpellBlend(plat::kBlendAdd, 15 * f);
            plat::SetDrawBright(255, 255, 255);
            sys.DrawRotatedImageXY(cx, cy, 1.0, 1.0, 0, images[2], 1);
            sys.DrawRotatedImageXY(cx, cy, 0.33, 0.33, 0, images[2], 1);
        }
        if (frame >= 16) DrawImpact(cx, cy, f - 16);
        if (frame == 1) SpawnHead(cx, cy);
        // Runs ahead of the next two updates because it spawns the afterimages and embers that
        // they draw.
        UpdateHead(frame);
        ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            // p[10] starts at 500, so the values used are 250, 225, 200 and so on, reaching 0
            // after ten frames.
            SpellBlend(plat::kBlendAdd, p[10] / 2);
            sys.DrawRotatedImageXY(SpellPixels(p[1]), SpellPixels(p[2]), static_cast<double>(p[4]) / 1000.0,
                                   static_cast<double>(p[5]) / 1000.0, Hundredths(p[9]), images[21], 1);
            ++p[0];
            p[10] -= 50;
        });
        bursts::UpdateSparks(*this, kEmbers, bursts::kEmberSparks);
        if (frame >= 16 && frame <= 24)
            for (int i = 0; i < 10; ++i)
                SpawnImpactSpark(cx, cy);
        bursts::UpdateSparks(*this, kImpactSparks, kImpactLook);
        if (frame >= 16 && frame <= 19) {
            for (int i = 0; i < 4; ++i)
                waves::SpawnFreeWave(*this, int64_t{cx} * 100, int64_t{cy} * 100, false);
            for (int i = 0; i < 12; ++i)
                waves::SpawnFlatWave(*this, int64_t{cx} * 100, int64_t{cy} * 100, kFlat);
        }
        // The callback is empty, so these waves throw off nothing. The four frames above ask for 4
        // free and 12 flat waves each, 64 in all.
        waves::UpdateWaves(*this, 1, 0, [](const SpellInt*, int64_t, int64_t) {});
        // Falls from 80 at frame 16 to 10 at frame 23; one frame later it would be 0.
        if (frame >= 16 && frame <= 23)
            FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(80 - 10 * (f - 16)));
    }

private:
    // k counts frames since the impact and starts at 0. The two rings are drawn a third as high as
    // wide, and the larger one grows twice as fast but fades sooner: at k = 10 their width scales
    // are 4.5 and 9, with blend values of 100 and -50.
    void DrawImpact(int cx, int cy, int64_t k) {
        CGameSystem& sys = *system;
        SpellBlend(plat::kBlendAdd, 300 - 9 * k);
        plat::SetDrawBright(255, 255, 255);
        for (double s : {4.0, 2.0, 1.0})
            sys.DrawRotatedImageXY(cx, cy, s, s, 0, images[2], 1);
        const double kr = static_cast<double>(k);
        SpellBlend(plat::kBlendAdd, 400 - 30 * k);
        plat::SetDrawBright(255, 255, 255);
        sys.DrawRotatedImageXY(cx, cy, 3 + 0.15 * kr, (3 + 0.15 * kr) / 3, 0, images[3], 1);
        SpellBlend(plat::kBlendAdd, 400 - 45 * k);
        plat::SetDrawBright(255, 255, 255);
        sys.DrawRotatedImageXY(cx, cy, 6 + 0.3 * kr, (6 + 0.3 * kr) / 3, 0, images[3], 1);
    }

    // Places the head 96000 hundredths, or 960 pixels, from the target on the side opposite its
    // heading, so that moving along the heading brings it in. If no record is free there is no
    // head, and therefore no afterimages or embers either.
    void SpawnHead(int cx, int cy) {
        SpellInt* h = SpawnRecord(kHeadFirst, kHeadEnd);
        if (!h) return;
        h[5] = 9000;
        const double back = Hundredths(h[5] + 18000);
        h[1] = int64_t{cx} * 100 + PolarX(96000, back);
        h[2] = int64_t{cy} * 100 + PolarY(96000, back);
        h[3] = 28800;
        h[4] = 75;
        h[6] = 100;
        h[7] = 3600;
        h[8] = 10000;
        h[9] = 90;
        h[10] = 80;
        h[11] = 1;
    }

    // Draws the head as it stands, then moves it and spawns its trail at the new position. Speed
    // is multiplied by a percentage that itself drops by 3 each frame: 28800, 21600 (75%), 15552
    // (72%) and so on. The steps add up to about 94000 of the 96000, so the head comes to rest
    // some 20 pixels short of the centre.
    void UpdateHead(int frame) {
        CGameSystem& sys = *system;
        ForEachLive(kHeadFirst, kHeadEnd, SPELL_PARTICLE_INTS, [&](SpellInt* h) {
            const double heading = Hundredths(h[5]);
            SpellBlend(plat::kBlendAdd, h[11]);
            sys.DrawRotatedImageXY(SpellPixels(h[1]), SpellPixels(h[2]), static_cast<double>(h[7]) / 1000.0,
                                   static_cast<double>(h[8]) / 1000.0, heading, images[21], 1);
            ++h[0];
            h[1] += PolarX(h[3], heading);
            h[2] += PolarY(h[3], heading);
            h[3] = ScaleDiv(h[3], h[4], 100);
            h[4] -= 3;
            // h[6] is 100, so the heading stays at 9000 and the path is straight.
            h[5] = ScaleDiv(h[5], h[6], 100);
            h[7] = ScaleDiv(h[7], h[9], 100);
            h[8] = ScaleDiv(h[8], h[10], 100);
            h[9] -= 3;
            h[10] -= 2;
            h[11] += 60;
            // Past frame 20 the head is still drawn and moved but sheds nothing more.
            if (frame < 1 || frame > 20) return;
            for (int i = 0; i < 2; ++i)
                if (SpellInt* a = SpawnRecord(kAfterFirst, kAfterEnd)) {
                    a[1] = h[1];
                    a[2] = h[2];
                    a[4] = h[7];
                    a[5] = h[8];
                    a[9] = 9000;
                    a[10] = 500;
                }
            // Asks for 24 embers at frame 1 and 5 at frame 20, which is 290 in all for the one
            // head, against a range 300 wide.
            for (int i = 0; i < 25 - frame; ++i) {
                SpellInt* p = SpawnRecord(kEmbers.first, kEmbers.end);
                if (!p) break;
                // Widening to 64 bits keeps the sum from overflowing an int. Embers scatter up to
                // 10 pixels sideways but up to 40 along the vertical path.
                p[1] = int64_t{h[1]} + 1000 - SpellRand(2000);
                p[2] = int64_t{h[2]} + 4000 - SpellRand(8000);
                p[3] = 100 + SpellRand(3200);
                p[4] = 110 + SpellRand(15);
                p[5] = SpellRand(3599);
                p[6] = SpellRand(3599);
                p[7] = 160 + SpellRand(480);
                p[8] = 10 + SpellRand(30);
                p[9] = 106 + SpellRand(10);
                p[10] = 2 - SpellRand(4);
            }
        });
    }

    // The scatter is in whole pixels, up to 640 sideways and 360 vertically, and is scaled by 100
    // only after the centre is added. p[9] stays below 100 here while the embers' p[9] is above
    // it, which goes with sizeTimesRate in kImpactLook.
    void SpawnImpactSpark(int cx, int cy) {
        SpellInt* p = SpawnRecord(kImpactSparks.first, kImpactSparks.end);
        if (!p) return;
        p[1] = (int64_t{cx} + SpellRandSigned(640)) * 100;
        p[2] = (int64_t{cy} + SpellRandSigned(360)) * 100;
        p[3] = 400 + SpellRand(6000);
        p[4] = 115 + SpellRand(15);
        p[5] = SpellRand(3599);
        p[6] = SpellRand(3599);
        p[7] = 10 + SpellRand(500);
        p[8] = 20 + SpellRand(100);
        p[9] = 98 - SpellRand(6);
        p[10] = 20 - SpellRand(40);
    }
};

} // namespace spell01987

std::unique_ptr<CSpell> MakeSpell_01987(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01987::CSpell_01987>(spellId, param, battle);
}
