/*
 * Drives three skills in which bolts dive at points and burst there. In each, emitter records mark
 * the points and act as timers: their age decides when the bolts are fired, and in two of the
 * skills also when the point flashes and throws its lines or glows. Bolts shed afterimages and
 * sparks or glows as they move. Each DrawSkill spawns and ages the emitters first and updates the
 * other records afterwards, so that what is spawned in a frame is also drawn in it; the third
 * skill times its hit by the frame number instead.
 */
#include "spells/e1970_1999/EnemySkill1990Strikes.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1990Records.h"
#include "system/CGameSystem.h"

namespace enemyskill1990 {

namespace enemyskill1990strikes {

double Real(int64_t v) {
    return static_cast<double>(v);
}

// The glow at a point: a large one and a small core of images[1], both additive at `param`; mode none after.
void DrawPointGlow(CSpell& spell, const SpellInt* e, int64_t param, double scale, int image) {
    BlendAdd(param);
    DrawAt(spell, e, scale, 0, image);
    DrawAt(spell, e, 0.5, 0, 1);
    BlendNone();
}

// 1992: fourteen points over the screen, one bolt each.
namespace shower {
// Ranges of one skill must not overlap, because an update treats each live record in its range as
// its own kind. The field layouts differ, so a stray record would be misread.
constexpr Range kEmitters = {0, 100};
constexpr Range kBolts = {100, 200};
constexpr Range kAfterimages = {200, 1000};
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr BoltStyle kBolt = {.speedFactor = 95, .xScaleFactor = 97, .blendStep = 35};
constexpr AfterimageStyle kAfterimage = {
    .fixedAngle = -1, .start = 300, .cap = 0, .halve = 1, .widen = 0.12, .image = 10, .step = 13, .freed = true};
} // namespace shower

// 1994: ten points along the base line, three bolts each.
namespace march {
// No emitter is freed here, so the ten slots also set the number of points: even frames 2 to 22
// give eleven chances, and the last finds the range full.
constexpr Range kEmitters = {9990, 10000};
constexpr Range kBolts = {5000, 5100};
constexpr Range kAfterimages = {5100, 5700};
constexpr Range kSparks = {5700, 6700};
constexpr Range kRingLines = {10, 100};
constexpr Range kShockLines = {2100, 3000};
constexpr Range kStreaks = {100, 2000};
constexpr Range kGlints = {3000, 3100};
constexpr BoltStyle kBolt = {.speedFactor = 90, .xScaleFactor = 97, .blendStep = 35};
constexpr AfterimageStyle kAfterimage = {
    .fixedAngle = -1, .start = -1, .cap = 320, .halve = 2, .widen = 0.1, .image = 21, .step = 30, .freed = true};
} // namespace march

// 1995: two fans of three bolts crossing on the target.
namespace cross {
constexpr Range kEmitters = {9990, 10000};
constexpr Range kBolts = {5000, 5100};
constexpr Range kAfterimages = {5100, 5400};
constexpr Range kSparks = {5400, 5700};
constexpr Range kGlints = {3000, 3100};
constexpr Range kRingLines = {10, 100};
constexpr Range kShockLines = {2100, 3000};
constexpr Range kStreaks = {100, 2000};
constexpr BoltStyle kBolt = {.speedFactor = 90, .xScaleFactor = 95, .blendStep = 60};
constexpr AfterimageStyle kAfterimage = {
    .fixedAngle = 9000, .start = 500, .cap = 0, .halve = 2, .widen = 0.0, .image = 21, .step = 50, .freed = false};
} // namespace cross

} // namespace enemyskill1990strikes

// ---- 1992

void BoltShower::DrawSkill(int frame) {
    using namespace enemyskill1990strikes::shower;
    if (!system) return;
    // The even frames from 2 to 28 give the fourteen points, each with a random bearing for its
    // bolt.
    if (frame >= 2 && frame < 30 && frame % 2 == 0)
        if (SpellInt* e = SpawnRecord(kEmitters.first, kEmitters.end)) {
            e[1] = (int64_t{SpellRand(1536)} + 192) * 100;
            e[2] = SpellRand(108000);
            e[3] = SpellRand(35999);
        }
    UpdateEmitters();
    UpdateBolts();
    UpdateAfterimages(*this, kAfterimages, kAfterimage);
    UpdateBurstParticles(kBurstFirst, kBurstEnd);
    UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
}

void BoltShower::UpdateEmitters() {
    using namespace enemyskill1990strikes;
    using namespace enemyskill1990strikes::shower;
    ForEachLive(kEmitters.first, kEmitters.end, SPELL_PARTICLE_INTS, [&](SpellInt* e) {
        ++e[0];
        const int64_t a = e[0];
        // The point charges while its bolt is under way: the blends rise with age, and a ring of
        // scale 6 - 1.2 * a closes from 3.6 at age 2 to 0 at age 5.
        if (a >= 2 && a <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * a);
            DrawAt(*this, e, 1.0, 0, 1);
            DrawAt(*this, e, 0.5, 0, 1);
            const double ring = 6 - 1.2 * Real(a);
            SpellBlend(plat::kBlendAdd, 40 * a);
            DrawAt(*this, e, ring, 0, 3);
            SpellBlend(plat::kBlendAdd, 20 * a);
            DrawAt(*this, e, ring, 0, 0);
            SpellBlend(plat::kBlendNone, 255);
        }
        // The formulas count from age 10 though the glow starts at 6, so it opens at blend 380 and
        // scale 2.6 and has faded to 0 at age 25.
        if (a >= 6) DrawPointGlow(*this, e, 300 - 20 * (a - 10), 3 + Real(a - 10) * 0.1, 2);
        if (a == 2) SpawnBolt(*this, kBolts, e[1], e[2], e[3], 0, kBolt);
        // A bolt fired at age 2 already moves in that frame, as UpdateBolts runs later, so its
        // fifth move falls at age 6. At speed factor 95 five moves cover about 932 of the 960
        // pixels, and the burst starts as the bolt arrives. A change to kBolt or to these ages has
        // to keep the two together.
        if (a == 6 || a == 7)
            SpawnBurst(kBurstFirst, kBurstEnd, e[1].Get(), e[2].Get(), 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30,
                       30);
        if (a >= 6 && a <= 9)
            for (int k = 0; k < 8; ++k)
                SpawnGlow(*this, kGlowFirst, kGlowEnd,
                          {.x = e[1] + SpellRandSigned(2000),
                           .y = e[2] + SpellRandSigned(2000),
                           .speed = SpellRand(4500) + 500,
                           .speedDivisor = SpellRand(15) + 115,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(1500) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 40});
    });
}

void BoltShower::UpdateBolts() {
    using namespace enemyskill1990strikes;
    using namespace enemyskill1990strikes::shower;
    ForEachLive(kBolts.first, kBolts.end, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
        SpellBlend(plat::kBlendAdd, 300 - 20 * b[0]);
        system->DrawRotatedImageXY(SpellPixels(b[1]), SpellPixels(b[2]), Real(b[7]) / 300.0 + 1.0,
                                   Real(b[8]) / 3000.0 + 0.2, Hundredths(Real(b[5])), images[11], 1);
        DrawBoltLine(*this, b, 10);
        MoveBolt(b, kBolt);
        const int64_t age = b[0];
        // Leaves the callback for this bolt alone; an older bolt is still drawn and moved but
        // sheds nothing.
        if (age < 1 || age > 20) return;
        // Two copies on one spot add up under additive drawing and make the trail brighter.
        SpawnAfterimage(*this, kAfterimages, b, kAfterimage);
        SpawnAfterimage(*this, kAfterimages, b, kAfterimage);
        // The trail thins with age: 8 glows at age 5, none at age 20.
        for (int64_t k = 0; k < 10 - age / 2; ++k)
            SpawnGlow(*this, kGlowFirst, kGlowEnd,
                      {.x = b[1] + SpellRandSigned(1000),
                       .y = b[2] + SpellRandSigned(4000),
                       .speed = SpellRand(6400) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SaturateInt(b[5] + SpellRandSigned(100)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(640) + 160,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 40});
    });
}

// ---- 1994

void MarchingStrikes::DrawSkill(int frame) {
    using namespace enemyskill1990strikes::march;
    if (!system) return;
    if (frame >= 2 && frame < 24 && frame % 2 == 0)
        if (SpellInt* e = SpawnRecord(kEmitters.first, kEmitters.end)) {
            // The frame number moves the points to the right: frame 10 starts at 800 pixels and
            // adds up to 160, so neighbours may overlap but the row still advances. The bolts come
            // within 45 degrees of direction 9000.
            e[1] = int64_t{frame} * 8000 + SpellRand(16000);
            e[2] = int64_t{TargetBaseY()} * 100 + SpellRandSigned(20000);
            e[3] = SpellRandSigned(4500) + 9000;
        }
    UpdateEmitters();
    UpdateBolts();
    UpdateAfterimages(*this, kAfterimages, kAfterimage);
    UpdateBoltSparks(*this, kSparks, 22);
    UpdateRingLines(*this, kRingLines, 10, 2);
    UpdateShockLines(*this, kShockLines, 10, 4, 3, 6);
    UpdateStreaks(*this, kStreaks, 20, 3);
    UpdateGlints(*this, kGlints);
}

void MarchingStrikes::UpdateEmitters() {
    using namespace enemyskill1990strikes;
    using namespace enemyskill1990strikes::march;
    ForEachLive(kEmitters.first, kEmitters.end, SPELL_PARTICLE_INTS, [&](SpellInt* e) {
        ++e[0];
        const int64_t a = e[0];
        // A longer charge than in the shower: the closing image shrinks from scale 8.6 at age 2 to
        // 0.2 at age 9, just before the burst at age 10.
        if (a >= 2 && a <= 9) {
            SpellBlend(plat::kBlendAdd, 50 * a);
            DrawAt(*this, e, 1.0, 0, 1);
            DrawAt(*this, e, 0.5, 0, 1);
            SpellBlend(plat::kBlendAdd, 30 * a);
            DrawAt(*this, e, 11 - 1.2 * Real(a), 0, 10);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (a >= 10) DrawPointGlow(*this, e, 300 - 20 * (a - 10), 3 + Real(a - 10) * 0.1, 7);
        // The offsets come out as -5000, 0 and 5000, so three parallel bolts fly 50 pixels apart
        // along x, the middle one through the point itself.
        if (a == 2)
            for (int j = 0; j < 3; ++j)
                SpawnBolt(*this, kBolts, e[1], e[2], e[3], int64_t{j} * 5000 - 5000, kBolt);
        if (a >= 2 && a <= 5)
            for (int k = 0; k < 5; ++k)
                SpawnRingLine(*this, kRingLines, e[1], e[2]);
        // Each of the two ages asks for 80 shock lines and 24 streaks. Neighbouring points share
        // the ranges, so raising these counts can leave later points without free records.
        if (a == 10 || a == 11) {
            SpawnShockLines(*this, kShockLines, e[1], e[2], 10, 8);
            SpawnStreaks(*this, kStreaks, e[1], e[2], 8, 3);
        }
        if (a >= 10 && a <= 13)
            for (int k = 0; k < 8; ++k)
                SpawnGlint(*this, kGlints, e[1], e[2], GlintSpread::Signed2000);
    });
}

void MarchingStrikes::UpdateBolts() {
    using namespace enemyskill1990strikes::march;
    ForEachLive(kBolts.first, kBolts.end, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
        DrawBoltLine(*this, b, 21);
        MoveBolt(b, kBolt);
        const int64_t age = b[0];
        if (age < 1 || age > 20) return;
        SpawnAfterimage(*this, kAfterimages, b, kAfterimage);
        SpawnAfterimage(*this, kAfterimages, b, kAfterimage);
        // The count uses the age after the move, 9 sparks at age 2 and none at age 20, and the
        // sparks start from the bolt's new point.
        for (int64_t k = 0; k < 10 - age / 2; ++k)
            SpawnBoltSpark(*this, kSparks, b);
    });
}

// ---- 1995

void CrossingBolts::DrawSkill(int frame) {
    using namespace enemyskill1990strikes::cross;
    if (!system) return;
    // The centre is in whole pixels, unlike record positions; hence the factor 100 in most spawns
    // below.
    const int64_t f = frame, cx = TargetCenterX(), cy = TargetCenterY();
    if (frame >= 18) DrawFlare(frame);
    if (frame == 1)
        for (int i = 0; i < 2; ++i)
            if (SpellInt* e = SpawnRecord(kEmitters.first, kEmitters.end)) {
                e[1] = cx * 100 + SpellRandSigned(100);
                e[2] = cy * 100 + SpellRandSigned(100);
                // Directions of 60 and 120 degrees, mirrored about the vertical, make the two fans
                // cross.
                e[3] = 6000 * (i + 1);
            }
    ForEachLive(kEmitters.first, kEmitters.end, SPELL_PARTICLE_INTS, [&](SpellInt* e) {
        ++e[0];
        if (e[0] == 2)
            for (int j = 0; j < 3; ++j)
                SpawnBolt(*this, kBolts, e[1], e[2], e[3], int64_t{j - 1} * 5000, kBolt);
    });
    // The bolts are fired in the first frames but stay unseen and still until now. Their six moves
    // in frames 10 to 15 cover about 955 of the 960 pixels, so they hit at frame 16, when the
    // glints and the white flash start. Moving this start means moving those frames too.
    if (frame >= 10) UpdateBolts(frame);
    UpdateAfterimages(*this, kAfterimages, kAfterimage);
    UpdateBoltSparks(*this, kSparks, 22);
    DrawRingAndGlow(frame);
    if (frame >= 1 && frame <= 9)
        for (int k = 0; k < 5; ++k)
            SpawnRingLine(*this, kRingLines, cx * 100, cy * 100);
    UpdateRingLines(*this, kRingLines, 20, 2);
    // Shock lines and streaks are spawned just before their own update, so the first ones show in
    // the same frame.
    if (frame >= 18 && frame <= 20) SpawnShockLines(*this, kShockLines, cx * 100, cy * 100, 20, 8);
    UpdateShockLines(*this, kShockLines, 50, 2, 3, 6);
    if (frame >= 18 && frame <= 20) SpawnStreaks(*this, kStreaks, cx * 100, cy * 100, 8, 3);
    UpdateStreaks(*this, kStreaks, 50, 3);
    // The one spawn here that takes the centre in pixels: Pixels20 does the scaling by 100 itself.
    if (frame >= 16 && frame <= 20)
        for (int k = 0; k < 8; ++k)
            SpawnGlint(*this, kGlints, cx, cy, GlintSpread::Pixels20);
    UpdateGlints(*this, kGlints);
    // Drawn last, over everything else; the strength falls from 70 at frame 16 to 7 at frame 25.
    if (frame >= 16 && frame <= 25) FillScreen(*system, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(182 - 7 * f));
}

void CrossingBolts::DrawFlare(int frame) {
    const int64_t f = frame;
    // Starts at 300 on frame 18 and is down to 12 by frame 30.
    SpellBlend(plat::kBlendAdd, 732 - 24 * f);
    plat::SetDrawBright(128, 150, 255);
    system->DrawRotatedImage(TargetCenterX(), TargetCenterY() - 60, 5 + 0.2 * enemyskill1990strikes::Real(f - 18), 0,
                             images[25], 1, 0, 1);
    // Blend mode and brightness stay in force for later drawing, so both are put back; otherwise
    // the bluish tint would carry over to the bolts and lines.
    SpellBlend(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void CrossingBolts::DrawRingAndGlow(int frame) {
    using enemyskill1990strikes::Real;
    const int64_t f = frame;
    const int cx = TargetCenterX(), cy = TargetCenterY();
    // The gathering phase up to the hit: the images close in, from scale 9.45 to 1.75 for the
    // first and from 12.6 to 2.8 for the other two, while the first grows brighter and the others
    // dim.
    if (frame >= 1 && frame <= 15) {
        SpellBlend(plat::kBlendAdd, 12 * f);
        system->DrawRotatedImage(cx, cy, 10 - 0.55 * Real(f), 0, images[1], 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 480 - 20 * f);
        system->DrawRotatedImage(cx, cy, 13.3 - 0.7 * Real(f), 0, images[10], 1, 0, 1);
        system->DrawRotatedImage(cx, cy, 13.3 - 0.7 * Real(f), 0, images[0], 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
    }
    if (frame >= 16) {
        // Both glows open at 300 on frame 16 and slowly widen; the large one reaches 0 at frame
        // 36, the small core at frame 46.
        SpellBlend(plat::kBlendAdd, 540 - 15 * f);
        system->DrawRotatedImage(cx, cy, 4 + 0.1 * Real(f - 16), 0, images[7], 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 460 - 10 * f);
        system->DrawRotatedImage(cx, cy, 0.5 + 0.01 * Real(f - 16), 0, images[1], 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
    }
}

void CrossingBolts::UpdateBolts(int frame) {
    using namespace enemyskill1990strikes::cross;
    ForEachLive(kBolts.first, kBolts.end, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
        DrawBoltLine(*this, b, 21);
        MoveBolt(b, kBolt);
        // The trail stops by the skill's frame and not by the bolt's age, as all bolts start
        // moving together. The bolts are still drawn and moved after that.
        if (frame > 20) return;
        SpawnAfterimage(*this, kAfterimages, b, kAfterimage);
        SpawnAfterimage(*this, kAfterimages, b, kAfterimage);
        // From 15 sparks per bolt at frame 10 down to 5 at frame 20.
        for (int k = 0; k < 25 - frame; ++k)
            SpawnBoltSpark(*this, kSparks, b);
    });
}

} // namespace enemyskill1990
