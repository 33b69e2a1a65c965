// Spell 288: red and white glows at the target, crescents spinning on flat ellipses stacking upward, hearts and
// sparks rising and strokes rising from below the screen. Cures ailments 10 to 15, clears the target's percent
// modifiers and heals it by their size.
#include "spells/RisingSpark.h"
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"
#include "spells/effects/glows/GlowLooks.h"

namespace spell00288 {

// RunAnimation gets this frame, and the hearts, sparks, white flash and shake all start on a
// literal 10 in Run, so a new hit frame means moving those too.
constexpr int kHit = 10;
constexpr int kEnd = 44;

// Crescent (small 1..99, large 1000..1099): stacked upward by record index; angle in tenths of a degree.
namespace crescent {
constexpr int kSize = 5, kAngle = 6;
}
// Stroke (100..199) rising from below the screen.
namespace stroke {
constexpr int kRise = 3, kWidth = 4, kHeight = 5, kAlpha = 6, kWidthFactor = 7;
}
// Heart (200..299): rises, slowing and shrinking, shedding a spark every other frame.
namespace heart {
constexpr int kRise = 3, kSize = 4, kRotation = 5, kRiseFactor = 6, kSizeFactor = 7;
}

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SlashMoon01_RE.png"},   {1, "Content/img1/Spell/Line02_PI.png"},
    {2, "Content/img1/Spell/Blur01_PU.png"},        {10, "Content/img1/Spell/Blur01_PU.png"},
    {3, "Content/img1/Spell/Heart01_PU_Small.png"}, {4, "Content/img1/Spell/SlashMoon01_PU.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"},      {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Blur01_RE.png"},       {21, "Content/img1/Spell/Blur01_WH.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "Content/se1/Spell/buff002.ogg"},
    {2, "Content/se1/Spell/buff003.ogg"},
    {3, "Content/se1/Spell/hl002.ogg"},
};

// Each crescent is drawn twice, an alpha-blended copy under a smaller additive one, and each copy
// has its own starting alpha and loss per frame. size is in thousandths, grow is added to it per
// frame, and spacing is the distance in pixels between neighbouring records.
struct CrescentKind {
    int first, end;
    int size, grow, spacing;
    int underAlpha, underFade, overAlpha, overFade;
};
// end is exclusive: records 1..99 are followed directly by the strokes at 100. At age 19, the last
// one drawn, the alphas are 200 - 190 = 10 and 400 - 380 = 20, so the crescent is almost gone when
// it is freed.
constexpr CrescentKind kSmall{.first = 1,
                              .end = 100,
                              .size = 1000,
                              .grow = 12,
                              .spacing = 30,
                              .underAlpha = 200,
                              .underFade = 10,
                              .overAlpha = 400,
                              .overFade = 20};
// The large crescents shrink, and their alphas fall below 0 from age 13 on (100 - 104 = -4), well
// before the record is freed.
constexpr CrescentKind kLarge{.first = 1000,
                              .end = 1100,
                              .size = 2200,
                              .grow = -8,
                              .spacing = 45,
                              .underAlpha = 100,
                              .underFade = 8,
                              .overAlpha = 200,
                              .overFade = 16};

// Run spawns each kind in its own window of frames but updates it on every frame, so that records
// outlive the window. Crescents, strokes and hearts draw themselves in their updates; the loose
// glows and sparks share records 8000..9999 and are handled at the end.
class Cleansing {
public:
    Cleansing(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        character14::FrameStart(s_, f, kEnd, 200, kImages, kSounds);
        character14::PlayOn(s_, f, 1, {1, 2, 3});
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        if (f >= 1 && f <= 35) {
            // The alpha climbs by 50 to 250 on frame 5, continues with 247 on frame 6 and is down
            // to 15 on frame 35.
            SpellBlend(plat::kBlendAdd, f <= 5 ? 50 * f : 295 - 8 * f);
            DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 0.75, 0.25, 0, 21);
            DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 1.5, 0.5, 0, 21);
            DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 3.0, 1.0, 0, 20);
            DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty - 160), 2.0, 2.0, 0, 20);
            SpellBlend(plat::kBlendNone, 255);
        }
        // One crescent a frame gives a stack of eight small ones, and the later window six large
        // ones. No crescent ages out before its stack is complete, so no index is used twice while
        // it builds.
        if (f >= 8 && f <= 15) SpawnCrescent(kSmall, tx, ty);
        UpdateCrescents(kSmall);
        if (f >= 14 && f <= 19) SpawnCrescent(kLarge, tx, ty);
        UpdateCrescents(kLarge);
        if (f >= 1 && f <= 19) SpawnStroke();
        UpdateStrokes();
        // Of the five hearts per frame only the first is a lead heart.
        for (int i = 0; f >= 10 && f <= 31 && i < 5; ++i)
            SpawnHeart(tx, ty, i == 0);
        UpdateHearts();
        for (int i = 0; f >= 10 && f <= 19 && i < 4; ++i)
            glowlooks::SpawnUpwardGlow(s_, 8000, 10000, tx, ty, 10);
        if (f >= 10 && f <= 24)
            SpawnRisingSparkAt(s_, 8000, 10000, (tx + SpellRandSigned(480)) * 100, 10, 255, 0, kRisingSparkY,
                               {.speed = 50000, .direction = 200, .scale = 10000});
        // This has to follow the hearts as well as the two spawners above, since the hearts also
        // shed sparks into this range.
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        // The flash begins at 60 on frame 10 and is down to 4 on frame 17.
        if (f >= 10 && f <= 17) FillScreen(sys_, 0xffffff, plat::kBlendAdd, 140 - 8 * f);
        sys_.shakeRequest = f >= 10 && f <= 29 ? (30 - f) / 2 : 0;
        s_.HitStop(f, 8, 11, 35);
    }

private:
    void SpawnCrescent(const CrescentKind& k, int64_t tx, int64_t ty) {
        int index = -1;
        // The record's index is wanted as well as the record, because the height in the stack is
        // worked out from it.
        SpellInt* r = s_.SpawnRecord(k.first, k.end, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = tx * 100;
        // The first small crescent sits 60 pixels above the target position, the next 90, the
        // eighth 270. Subtracting k.first makes both kinds start from the same height.
        r[PARTICLE_Y] = (ty - 60 - int64_t{k.spacing} * (int64_t{index} - k.first)) * 100;
        r[crescent::kSize] = k.size;
        r[crescent::kAngle] = 0;
    }

    void UpdateCrescents(const CrescentKind& k) {
        s_.ForEachLive(k.first, k.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE], x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            const double size = character14::Real(r[crescent::kSize]);
            const double turn = Tenths(character14::Real(r[crescent::kAngle]));
            SpellBlend(plat::kBlendAlpha, k.underAlpha - k.underFade * age);
            // The lower copy divides by 800 and the upper by 1000, so a size of 1000 gives widths
            // of 1.25 and 1.0 and leaves a rim around the bright copy. Heights are a third of the
            // widths.
            DrawTransformed(s_, SaturateInt(x), SaturateInt(y), size / 800, size / 2400, turn, 4);
            SpellBlend(plat::kBlendAdd, k.overAlpha - k.overFade * age);
            DrawTransformed(s_, SaturateInt(x), SaturateInt(y), size / 1000, size / 3000, turn, 0);
            SpellBlend(plat::kBlendNone, 255);
            // Setting the age to 0 frees the record; the two steps below still write to it but no
            // longer matter, as a spawn sets both slots anew.
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[crescent::kSize] += k.grow;
            r[crescent::kAngle] += 300;
        });
    }

    void SpawnStroke() {
        using namespace stroke;
        SpellInt* r = s_.SpawnRecord(100, 200);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} - 200 + SpellRand(400)) * 100;
        r[PARTICLE_Y] = 118800;
        // The stroke climbs 20 pixels a frame at constant speed.
        r[kRise] = -2000;
        r[kWidth] = 120 + SpellRand(360);
        r[kHeight] = 120 + SpellRand(240);
        r[kAlpha] = 100 + SpellRand(200);
        r[kWidthFactor] = 115 + SpellRand(15);
    }

    void UpdateStrokes() {
        using namespace stroke;
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                          character14::Real(r[kWidth]) / 1000, character14::Real(r[kHeight]) / 1000,
                          -angles::kQuarterTurn, 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kRise];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            // The ratio alone would never go below zero; the extra 4 makes sure that it does. A
            // height of 120 becomes 114 - 4 = 110. Only this value ends a stroke, the alpha is not
            // tested.
            r[kHeight] = ScaleDiv(r[kHeight], 100, 105) - 4;
            if (r[kHeight] < 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 5;
        });
    }

    // The first heart of a frame is five times larger and faster.
    void SpawnHeart(int64_t tx, int64_t ty, bool lead) {
        using namespace heart;
        SpellInt* r = s_.SpawnRecord(200, 300);
        if (!r) return;
        // The factor applies to speed and size alike, random part included, so a lead heart can
        // start with a size of 50 to 850 against 10 to 170 for the others.
        const int boost = lead ? 5 : 1;
        r[PARTICLE_X] = (tx + SpellRandSigned(lead ? 300 : 100)) * 100;
        r[PARTICLE_Y] = (ty + 40 - SpellRand(lead ? 500 : 400)) * 100;
        r[kRise] = boost * (-50 - SpellRand(400));
        r[kSize] = boost * (10 + SpellRand(160));
        r[kRotation] = SpellRand(3599);
        r[kRiseFactor] = 85 - SpellRand(10);
        r[kSizeFactor] = 85;
    }

    void UpdateHearts() {
        using namespace heart;
        s_.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            const double size = character14::Real(r[kSize]);
            SpellBlend(plat::kBlendAdd, 255);
            // The glow behind the heart is drawn twice for more brightness. Its scale is a tenth
            // of the heart's: a size of 100 gives 0.1 here and 1.0 below.
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 1000, 0, 2);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 1000, 0, 2);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), size / 100, Tenths(character14::Real(r[kRotation])), 3);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kRise];
            r[kRise] = ScaleDiv(r[kRise], r[kRiseFactor], 100);
            // As with the strokes, the fixed part takes the size below zero and so ends the heart:
            // 100 becomes 80, then 63.
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - 5;
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
            // The return leaves only this heart's turn, not the whole loop. A heart just freed has
            // age 0, which counts as even, so it sheds a last spark; its size is then negative,
            // and so is the bound of the random scale.
            if (r[PARTICLE_AGE] % 2 != 0) return;
            SpawnGlow(s_, 8000, 10000,
                      GlowSpawn{.x = r[PARTICLE_X] + SpellRandSigned(800),
                                .y = r[PARTICLE_Y] + SpellRandSigned(800),
                                .speed = 10 + SpellRand(300),
                                .speedDivisor = 115 + SpellRand(10),
                                .direction = SpellRand(1200) - 9000,
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 10 + SpellRand(MulSaturate64(10, r[kSize])),
                                .scaleDivisor = 115 + SpellRand(10),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 10});
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00288 final : public CSpell {
public:
    CSpell_00288(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return RunAnimation<Cleansing>(*this, frame, kHit, kEnd); }
    void OnCast() override {}
    // The cure, the clearing of modifiers and the healing all hang on this call; Animate only
    // shows the effect.
    void OnImpact() override { character14::Purify(*this); }
};

} // namespace spell00288

std::unique_ptr<CSpell> MakeSpell_00288(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00288::CSpell_00288>(spellId, param, battle);
}
