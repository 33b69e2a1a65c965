// Enemy skill 1745: a blue whirlpool in the middle of the screen. Mist streaks shoot out of the centre, bubbles spiral
// out of it shedding blue glows, and a stream of glows bursts from it; the screen flashes, shakes and pauses.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsMist.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace spell01745 {

// Image 20 is the glow drawn beneath each bubble, and 21 and 22 are the bubble pictures
// SpawnBubble picks from.
constexpr SpellFile kImages[] = {{0, "Blur01_CY.png"},     {1, "Spark01_BL.png"},    {2, "Spark02_WH.png"},
                                 {10, "CLine01_BL.png"},   {11, "Fog01C_BL.png"},    {20, "Blur01_BL.png"},
                                 {21, "Bubble02_SP1.png"}, {22, "Bubble03_SP1.png"}, {30, "MagicCircle02_CY.png"}};
constexpr SpellFile kSounds[] = {{0, "01745.ogg"}};
// In 1/100 pixel: the point (960, 540).
constexpr int kCentreX = 96000, kCentreY = 54000;

// Records of 20 ints besides the glows (6000-9999): mist streaks 0-299, bubbles 300-499 orbiting the centre (orbit
// angle in hundredths of a degree, rotation in tenths).
constexpr int kMistFirst = 0, kMistEnd = 300, kBubbleFirst = 300, kBubbleEnd = 500;
// Shared by the central stream, at most 39 x 12 = 468 glows, and those shed by bubbles, at most 79
// x 2 x 20 = 3160. The 3628 together fit the 4000 records, with little room for more.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
namespace bubble {
// The radius is in 1/100 pixel and the scales in thousandths; both grow by a percentage each
// frame.
constexpr int kRadius = 3, kRadiusPercent = 4, kOrbit = 5, kOrbitStep = 6, kScaleX = 7, kScaleY = 8;
constexpr int kScalePercent = 9, kRotation = 10, kSpin = 11, kAlpha = 12, kAlphaStep = 13, kImage = 14;
} // namespace bubble

// Mist streaks, bubbles and glows live in separate record ranges, so one kind can't take another's
// records. Bubbles feed the glow pool while they are drawn, which is why the glows are updated
// after them.
class CSpell_01745 final : public queuedskills::QueuedSkill {
public:
    CSpell_01745(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {}

    int Animate(int f) override {
        endFrame = 75;
        hitFrame = 20;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 75, 220);
        if (f == 1) queuedskills::LoadSoundsThenImages(*this, kSounds, kImages);
        if (f >= 1 && f < 50) unqueuedmist::SpawnMistStreaks(*this, kMistFirst, kMistEnd, kCentreX, kCentreY, f, 10);
        unqueuedmist::UpdateMistStreaks(*this, kMistFirst, kMistEnd);
        // Small bubbles stop after frame 40 and large ones after 39: 79 in all, within the 200
        // records.
        if (f >= 1 && f <= 40) SpawnBubble(false);
        if (f >= 1 && f < 40) SpawnBubble(true);
        // The screen blend encloses the bubbles alone. Glows shed inside Bubbles() are just
        // spawned there and get drawn later by UpdateGlowParticles, outside it.
        system->BeginScreenBlend();
        Bubbles();
        system->EndScreenBlend();
        if (f >= 1 && f < 40)
            for (int i = 0; i < 12; ++i) {
                const int speed = 400 + SpellRand(12000), divisor = 90 - SpellRand(10);
                const int direction = SpellRandSigned(35999), turn = SpellRandSigned(1200);
                const int rotation = SpellRand(35999), spin = 100 + SpellRand(900);
                // The first four glows of each twelve are large, the other eight small.
                const int scale = i < 4 ? 400 + SpellRand(400) : 40 + SpellRand(160), shrink = 90 - SpellRand(10);
                SpawnParticle(kGlowFirst, kGlowEnd, kCentreX, kCentreY, speed, divisor, direction, turn, rotation, spin,
                              scale, shrink, 800, -40, 0);
            }
        UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        // The flash builds from 20 on frame 15 to 120 on frame 20, the hit frame, and then stops
        // at once.
        if (f >= 15 && f <= 20) queuedskills::WhiteFlash(*this, 20 * (f - 14));
        if (f >= 20 && f < 40) system->shakeRequest = 32;
        // Drops from the steady 32 to 24 on frame 40 and fades to 1 on frame 63.
        if (f >= 40 && f < 64) system->shakeRequest = 64 - f;
        HitStop(f, 16, 20, 50);
        return FrameResult(f);
    }

private:
    // Large bubbles start bigger and brighter but swell more slowly than small ones. The record's
    // x and y stay at the centre; the visible place comes from radius and orbit angle.
    void SpawnBubble(bool large) {
        using namespace bubble;
        SpellInt* r = SpawnRecord(kBubbleFirst, kBubbleEnd);
        if (!r) return;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        r[kRadius] = (100 + SpellRand(100)) * 100;
        r[kRadiusPercent] = 104 + SpellRand(4);
        r[kOrbit] = SpellRand(35999);
        r[kOrbitStep] = SpellRandSigned(800);
        r[kScaleX] = (large ? 60 : 20) + SpellRand(40);
        // Width and height are drawn separately, so most bubbles come out slightly oval.
        r[kScaleY] = (large ? 60 : 20) + SpellRand(40);
        r[kScalePercent] = large ? 105 + SpellRand(10) : 110 + SpellRand(40);
        r[kRotation] = SpellRand(35999);
        r[kSpin] = SpellRandSigned(400);
        r[kAlpha] = large ? 300 : 130;
        // A large bubble losing 8 a frame from 300 has 4 left after 37 steps and is freed on the
        // 38th; a small one losing 4 from 130 is freed on the 33rd.
        r[kAlphaStep] = large ? -8 - SpellRand(4) : -4 - SpellRand(3);
        r[kImage] = 21 + SpellRand(1);
    }
    // A glow shed by a bubble around (x, y) in 1/100 pixel, spread s and sized t.
    void Shed(int64_t x, int64_t y, int64_t s, int64_t t, int64_t alpha) {
        // Sums are made in 64 bits and clamped, since a bubble's radius keeps growing.
        const int gx = SaturateInt(x + SpellRandSigned(s)), gy = SaturateInt(y + SpellRandSigned(s));
        const int speed = 100 + SpellRand(s), divisor = 115 + SpellRand(10);
        const int direction = SpellRandSigned(35999), turn = SpellRandSigned(100);
        const int rotation = SpellRand(35999), spin = 100 + SpellRand(400);
        const int scale = 100 + SpellRand(t), shrink = 115 + SpellRand(10);
        SpawnParticle(kGlowFirst, kGlowEnd, gx, gy, speed, divisor, direction, turn, rotation, spin, scale, shrink,
                      SaturateInt(alpha), 0, 0);
    }
    void Bubbles() {
        using namespace bubble;
        ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbit]);
            // The orbit turns while the radius grows by a few percent, for example 10000 to 10400,
            // and the two together trace the spiral.
            const int64_t x = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], orbit)};
            const int64_t y = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], orbit)};
            const double sx = static_cast<double>(r[kScaleX]) / 1000.0, sy = static_cast<double>(r[kScaleY]) / 1000.0;
            const double rotation = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            system->DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, rotation, Image(20), 1);
            system->DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, rotation, Image(r[kImage]), 1);
            if (r[PARTICLE_AGE] < 20) {
                // Spread and size follow the bubble's own size: scales of 60 and 60 sum to 120,
                // giving a spread of 12 pixels and a random size part of 360.
                const int64_t sum = int64_t{r[kScaleX]} + r[kScaleY];
                Shed(x, y, sum * 10, sum * 3, r[kAlpha]);
                // A second glow, twice as bright, appears at the orbit's centre rather than at the
                // bubble, which keeps the middle of the whirlpool lit.
                Shed(r[PARTICLE_X], r[PARTICLE_Y], sum * 10, sum * 3, int64_t{r[kAlpha]} * 2);
            }
            ++r[PARTICLE_AGE];
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
            r[kOrbit] += r[kOrbitStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScalePercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScalePercent], 100);
            r[kRotation] += r[kSpin];
            r[kAlpha] += r[kAlphaStep];
            // Freed once alpha is below 0, so a bubble that lands exactly on 0 lasts one more
            // frame.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
};

} // namespace spell01745

// The skill's class stays private to its namespace; this function is the way to create one.
std::unique_ptr<CSpell> MakeSpell_01745(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01745::CSpell_01745>(spellId, param, battle);
}
