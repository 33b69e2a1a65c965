// A curse of boss 7008: a spinning card descends onto the target row over a blue glow, a circle and rings open under
// it, lines and glyphs rise and sparks drift up; it lowers the DEF and MND modifiers of the units it hits.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/Spells.h"
#include "spells/effects/rising/Mantras.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>
#include <string>

namespace spell01760 {

constexpr int kFlakeFirst = 1, kFlakeEnd = 200;
constexpr int kLineFirst = 200, kLineEnd = 400;
constexpr int kGlyphFirst = 400, kGlyphEnd = 500;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// The card's flip lives in the last two ints of record 4999, which no spawn uses.
constexpr int kFlipRecord = 4999, kFlipPhase = 18, kFlipWidth = 19;
constexpr double kQuarterTurnBack = -1.5707961;

// A flake thrown off the card (direction and angle in degrees), shrinking away.
namespace flake {
constexpr int kDirection = 3, kSpeed = 4, kScale = 5, kScaleStep = 6, kAngle = 7, kAlpha = 8;
}
// A thin line rising from the bottom edge, lengthening while it thins out.
namespace line {
constexpr int kSpeedY = 3, kLength = 4, kWidth = 5, kAlpha = 6, kGrowth = 7;
}
// Glyphs drifting up, fading in to full and out again, shedding sparks while young.
constexpr mantras::Mantras kGlyphs{.first = kGlyphFirst,
                                   .end = kGlyphEnd,
                                   .image = 13,
                                   .glowFirst = kGlowFirst,
                                   .glowEnd = kGlowEnd,
                                   .glowImage = 10,
                                   .sparksWhenFreed = true};

constexpr SpellFile kImages[] = {{0, "Card02_BL.png"},    {1, "CLight01_BL.png"},        {2, "Blur01_CY.png"},
                                 {3, "SRing02_CY.png"},   {4, "YinyangCircle01_BL.png"}, {5, "Line02_BL.png"},
                                 {6, "Yinyang01_BL.png"}, {9, "Line02_PU.png"},          {10, "Blur01_PU.png"},
                                 {11, "Spark01_PU.png"},  {12, "Spark02_WH.png"},        {13, "Mantra01_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "00027.ogg"}, {1, "00026_1.ogg"}, {2, "curse001.mp3"},
                                 {3, "00012.ogg"}, {4, "fire003.mp3"}, {5, "fire001_1.ogg"}};

// Holds references only, so what must survive from one frame to the next, the card's flip
// included, lives in the spell's records. The constructor dereferences spell.system, which
// therefore must not be null.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // The order of calls is the stacking order on screen: the dim lies at the bottom, then come
    // the circle, card, flakes, lines, glyphs and sparks, with the white flash on top.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 84, 220);
        SpellInt* flip = s_.Particle(kFlipRecord);
        // Files and flip must be ready before the rest of this frame uses them: Card reads the
        // width at once, and 1000 stands for full width.
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImages);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            flip[kFlipWidth] = 1000;
            flip[kFlipPhase] = 0;
            s_.PlaySound(2);
        }
        if (f == 30)
            for (int slot : {0, 1, 3, 4, 5})
                s_.PlaySound(slot);
        const int base = s_.TargetBaseY();
        // The card starts 400 pixels above the row's base line and the eased tween brings it down
        // over 44 frames.
        const int cardY = SaturateInt(int64_t{base} - 400 + CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, frame));
        if (f >= 1 && f <= 29) Opening(f, base);
        if (f >= 30) Circle(f, base);
        if (f >= 1 && f <= 99) Card(f, cardY, flip);
        if (f >= 0 && f <= 39) SpawnFlake(cardY);
        Flakes();
        if (f >= 30 && f <= 58 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnLine();
        Lines();
        if (f >= 30 && f <= 50 && f % 5 == 0) mantras::SpawnMantra(s_, kGlyphs, 960, s_.TargetCenterY(), false);
        mantras::UpdateMantras(s_, kGlyphs);
        if (f >= 28 && f <= 69)
            for (int64_t i = 0; i < (f - 28) / 5; ++i)
                SpawnRisingSpark(s_, kGlowFirst, kGlowEnd, 10);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 33);
        if (f >= 30 && f <= 35) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(36 - 6 * (f - 30)));
        if (f >= 30 && f <= 69) sys_.shakeRequest = static_cast<int>((f - 30) / 3);
        if (f >= 70 && f <= 79) sys_.shakeRequest = static_cast<int>(80 - f);
        s_.HitStop(frame, 33, 38, 35);
    }

private:
    // Both alphas climb towards the handover on frame 30, when Circle goes on drawing images 5 and
    // 2: the glow of image 2 ends here at 290 and resumes there at 300.
    void Opening(int64_t f, int base) {
        sys_.BeginScreenBlend();
        BlendAlpha(12 * f);
        DrawRotatedXY(s_, 960, SaturateInt(base), 2, 2, kQuarterTurnBack, 5);
        sys_.EndScreenBlend();
        BlendAdd(10 * f);
        DrawRotatedXY(s_, 960, SaturateInt(int64_t{base} + 60), 1, 1.0 / 3, 0, 2);
    }

    // The layers fade at different rates over t, the frames since 30: the spinning image 6 reaches
    // 0 at frame 40, the still copy of image 4 at frame 54, and the layers that start at 300 and
    // lose 10 a frame at frame 60.
    void Circle(int64_t f, int base) {
        const int64_t t = f - 30;
        const double u = static_cast<double>(t);
        // Each of the four layers brightens what lies beneath it, the layers before it included.
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, 300 - 10 * t);
        // A height of one third of the width makes a round image look as if it lay flat on the
        // ground.
        DrawRotatedXY(s_, 960, SaturateInt(int64_t{base} + 96), 12 + 0.2 * u, (12 + 0.2 * u) / 3, 0, 3);
        sys_.EndScreenBlend();
        sys_.BeginScreenBlend();
        // The cap holds this layer at 200 through frame 56; from frame 57 the slope shows, with
        // 198 and then 6 less each frame. Its turn of 8 degrees a frame completes a circle in 45
        // frames.
        SpellBlend(plat::kBlendAlpha, std::min<int64_t>(200, 360 - 6 * t));
        sys_.DrawTransformedImage(960, SaturateInt(int64_t{base} + 96), 3 + 0.015 * u, (3 + 0.015 * u) / 3,
                                  Degrees(8 * f), s_.Image(4));
        sys_.EndScreenBlend();
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAlpha, 240 - 10 * t);
        DrawRotatedXY(s_, 960, SaturateInt(int64_t{base} + 72), 2, 2.0 / 3, 0, 4);
        sys_.EndScreenBlend();
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAlpha, 300 - 10 * t);
        DrawRotatedXY(s_, 960, SaturateInt(base), 2, 2, kQuarterTurnBack, 5);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, 300 - 10 * t);
        DrawRotatedXY(s_, 960, SaturateInt(int64_t{base} + 60), 3, 1, 0, 2);
        SpellBlend(plat::kBlendAdd, 300 - 30 * t);
        sys_.DrawRotatedImage(960, base, 1.2, Degrees(8 * f), s_.Image(6), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 300 - 10 * t);
        DrawRotatedXY(s_, 960, SaturateInt(int64_t{base} + 60), 3.5 + 0.02 * u, (3.5 + 0.02 * u) / 3, 0, 3);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Card(int64_t f, int cardY, SpellInt* flip) {
        const int64_t b = f < 30 ? 15 * f : 300 - 10 * (f - 30);
        SpellBlend(plat::kBlendAdd, b);
        DrawRotatedXY(s_, 960, SaturateInt(cardY), 1, 1, 0, 2);
        const double width = static_cast<double>(flip[kFlipWidth]) / 1000;
        // Before frame 30 the card is only added as light. From then on a solid copy lies under
        // the light, at 255 on frame 30 and down to 15 on frame 60.
        if (f >= 30) {
            SpellBlend(plat::kBlendAlpha, 495 - 8 * f);
            sys_.DrawTransformedImage(960, cardY, width, 1.0, 0, s_.Image(0));
        }
        SpellBlend(plat::kBlendAdd, b);
        sys_.DrawTransformedImage(960, cardY, width, 1.0, 0, s_.Image(0));
        // The spin slows to a steady rate: the step is 1551 on frame 1, 130 on frame 30 and 30
        // from frame 40. Without the branch the square would grow again after frame 40 and speed
        // the card up.
        const int step = f < 40 ? static_cast<int>((40 - f) * (40 - f) + 30) : 30;
        SwingCardWidth(flip[kFlipWidth], flip[kFlipPhase], step);
    }

    void SpawnFlake(int cardY) {
        SpellInt* r = s_.SpawnRecord(kFlakeFirst, kFlakeEnd);
        if (!r) return;
        using namespace flake;
        r[PARTICLE_X] = (1010 - int64_t{SpellRand(100)}) * 100;
        r[PARTICLE_Y] = (int64_t{cardY} + 50 - SpellRand(100)) * 100;
        r[kDirection] = SpellRand(359);
        r[kSpeed] = SpellRand(800);
        r[kScale] = SpellRand(100) + 33;
        r[kScaleStep] = -5;
        r[kAngle] = SpellRand(359);
        r[kAlpha] = 255;
    }
    void Flakes() {
        using namespace flake;
        s_.ForEachLive(kFlakeFirst, kFlakeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kScale]) / 100, Degrees(r[kAngle]), s_.Image(1), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double d = Degrees(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            // Dividing by 1.2 each frame makes the whole flight about six times the first step, so
            // the fastest flake, at 8 pixels a frame, gets about 48 pixels away.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 120);
            r[kScale] += r[kScaleStep];
            // Age 0 marks the record as free, and this must follow the increment above, which
            // would otherwise make it live again. A flake of scale 33 lasts 7 frames, one of 133
            // lasts 27.
            if (r[kScale] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
        if (!r) return;
        using namespace line;
        r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
        r[PARTICLE_Y] = 118800;
        // With a speed of 0 the line stays anchored at 1188 pixels down and comes into view by
        // lengthening alone, by 15 to 30 percent a frame.
        r[kSpeedY] = 0;
        r[kLength] = SpellRand(360) + 120;
        r[kWidth] = SpellRand(240) + 120;
        r[kAlpha] = SpellRand(100) + 100;
        r[kGrowth] = SpellRand(15) + 115;
    }
    void Lines() {
        using namespace line;
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                          static_cast<double>(r[kLength]) / 1000, static_cast<double>(r[kWidth]) / 1000,
                          kQuarterTurnBack, 9);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeedY];
            r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
            // The extra 4 is what ends a line: division alone would settle at 0, and the test
            // below frees a record only under 0. A width of 120 becomes 110, then 100, and passes
            // 0 after about 17 frames.
            r[kWidth] = int64_t{ScaleDiv(r[kWidth], 100, 105)} - 4;
            r[kAlpha] -= 5;
            if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01760 final : public CSpell {
public:
    CSpell_01760(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        // The strength is applied with its sign turned, so a param of 20 lowers by 20. Negating in
        // 64 bits avoids the overflow that the smallest int would cause.
        const int lowered = SaturateInt(-int64_t{param});
        AddEffect(41, lowered, 0, 72);
        AddEffect(43, lowered, 0, 72);
    }
    // The 84 is also the length Run gives to DrawScreenDim, so change the two together.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 32, 84); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01760

// Ownership of the new spell passes to the caller.
std::unique_ptr<CSpell> MakeSpell_01760(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01760::CSpell_01760>(spellId, param, battle);
}
