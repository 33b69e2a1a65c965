// Spells 161 to 163: the charge circle at the screen centre (960, 432) with each spell's own layers under it: 161
// bursts into embers and impact twinkles, 162 sprays bubbles composited through a screen blend, 163 spins wind
// waves. The hit lands on frame 70; done from frame 120.
//
// Records of 20 ints in the spell's work area:
//   0-299      charge twinkles          300-599    converging sparks
//   600-999    161: impact twinkles; 162: bubbles (600-799); 163: waves
//   1000-1499  161: embers              6000-9999  glows
#include "spells/c08_09/Character8.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"
#include "spells/c08_09/ChargeCircle.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character8 {

namespace chargespells {

constexpr int kHitFrame = 70, kEndFrame = 120;
constexpr int kCentreX = 960, kCentreY = 432;
constexpr int kImpactTwinkleFirst = 600, kImpactTwinkleEnd = 1000;
constexpr int kEmberFirst = 1000, kEmberEnd = 1500;
constexpr int kBubbleFirst = 600, kBubbleEnd = 800;
constexpr int kWaveFirst = 600, kWaveEnd = 1000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

constexpr chargecircle::Numbers Spell163Circle() {
    chargecircle::Numbers n = chargecircle::kCharacter8;
    n.centreBurstLast = 91;
    n.warmEnd = 79;
    n.warmFade = {800, 10};
    n.shakeEnd = 110;
    return n;
}
constexpr chargecircle::Numbers kSpell163Circle = Spell163Circle();

// A bubble flying out from its origin (fields 1, 2), growing and fading.
namespace bubble {
constexpr int kDistance = 3;
constexpr int kDistanceFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kTurn = 6;
constexpr int kWidth = 7; // 1/1000
constexpr int kHeight = 8;
constexpr int kGrowth = 9;    // percent; the small ones grow past any visible size, saturating
constexpr int kRotation = 10; // 1/10 degree
constexpr int kSpin = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kImage = 14; // 41 or 42, drawn over the glow of image 40
} // namespace bubble

// A wave turning about the centre while it stretches, rising to its peak alpha and falling.
namespace wave {
constexpr int kAngle = 3; // 1/100 degree
constexpr int kSpin = 4;
constexpr int kSpinFactor = 5;
constexpr int kWidth = 8; // 1/1000
constexpr int kWidthFactor = 9;
constexpr int kHeight = 10;
constexpr int kHeightFactor = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kFading = 14;
constexpr int kPeak = 15;
} // namespace wave

using character9::FileSlot;

// The files every charge spell loads in slots 0..23, by colour of the spell.
struct SpellFiles {
    const FileSlot* images;
    int imageCount;
    const FileSlot* sounds;
    int soundCount;
    int impactSounds[3]; // played on frame 60
};

constexpr FileSlot kImages161[] = {
    {0, "Ball02_OR"},         {1, "Blur01_RE"},         {2, "Ring02_OR"},   {3, "Blur01_RE"},  {4, "Spark01_YE"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OR"}, {20, "Blur01_OR"}, {21, "SRing02Big_OR"},
    {22, "MagicCircle02_OR"}, {23, "MagicCircle03_OR"}, {30, "Blur01_RE"},  {31, "Ball02_YE"}, {32, "Blur01_OR"},
};
constexpr FileSlot kSounds161[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                   {3, "impact005.mp3"},  {4, "fire004_1.mp3"}, {5, "fire001.ogg"}};
constexpr FileSlot kImages162[] = {
    {0, "Ball02_CY"},         {1, "Blur01_BL"},         {2, "Ring02_CY"},   {3, "Blur01_BL"},     {4, "Spark01_CY"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_CY"}, {20, "Blur01_CY"},    {21, "SRing02Big_CY"},
    {22, "MagicCircle02_CY"}, {23, "MagicCircle03_CY"}, {40, "Blur01_BL"},  {41, "Bubble02_SP1"}, {42, "Bubble03_SP1"},
};
constexpr FileSlot kSounds162[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                   {4, "water002.mp3"},   {5, "water004.mp3"},  {6, "water001.mp3"}};
constexpr FileSlot kImages163[] = {
    {0, "Ball02_OR"},         {1, "Blur01_OR"},         {2, "Ring02_OR"},   {3, "Blur01_PU"},   {4, "Spark01_OR"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OR"}, {20, "Blur01_OR"},  {21, "SRing02Big_OR"},
    {22, "MagicCircle02_OR"}, {23, "MagicCircle03_OR"}, {40, "Wave02_PU"},  {41, "Wave01B_OR"},
};
// The last wind sound's name is the one the spell has always loaded.
constexpr FileSlot kSounds163[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                   {4, "wind001_1.mp3"},  {5, "wind005.mp3"},   {6, "wind010.mp33"}};

template <int I, int S> constexpr SpellFiles Files(const FileSlot (&i)[I], const FileSlot (&s)[S], int first) {
    return {i, I, s, S, {first, first + 1, first + 2}};
}
constexpr SpellFiles kFiles[] = {Files(kImages161, kSounds161, 3), Files(kImages162, kSounds162, 4),
                                 Files(kImages163, kSounds163, 4)};

class Animation {
public:
    Animation(CSpell& spell, ChargeSpell which)
        : s_(spell), sys_(*spell.system), which_(which),
          circle_(spell, which == ChargeSpell::Spell163 ? kSpell163Circle : chargecircle::kCharacter8, kCentreX,
                  kCentreY) {}

    void Run(int f) {
        const SpellFiles& files = kFiles[static_cast<int>(which_)];
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) {
            character9::LoadImages(s_, files.images, files.imageCount);
            character9::LoadSounds(s_, files.sounds, files.soundCount);
            for (int slot = 0; slot < 3; ++slot)
                s_.PlaySound(slot);
        }
        if (f == 60)
            for (int slot : files.impactSounds)
                s_.PlaySound(slot);
        switch (which_) {
        case ChargeSpell::Spell161:
            if (f >= 60 && f <= 71)
                for (int i = 0; i < 10; ++i)
                    circle_.SpawnTwinkle(kImpactTwinkleFirst, kImpactTwinkleEnd, f, 10);
            circle_.UpdateTwinkles(kImpactTwinkleFirst, kImpactTwinkleEnd);
            if (f >= 60 && f <= 74) circle_.SpawnEmber(kEmberFirst, kEmberEnd, f, 60);
            circle_.UpdateEmbers(kEmberFirst, kEmberEnd, 30, 32, 31);
            break;
        case ChargeSpell::Spell162:
            if (f >= 56 && f <= 76) SpawnBubble(false);
            if (f >= 56 && f <= 85) SpawnBubble(true);
            sys_.BeginScreenBlend();
            s_.ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Bubble(r); });
            sys_.EndScreenBlend();
            break;
        case ChargeSpell::Spell163:
            if (f >= 58 && f <= 91) {
                SpawnWave(false);
                SpawnWave(true);
            }
            s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Wave(r); });
            break;
        }
        circle_.Frame(f);
    }

private:
    void SpawnBubble(bool large) {
        SpellInt* r = s_.SpawnRecord(kBubbleFirst, kBubbleEnd);
        if (!r) return;
        using namespace bubble;
        r[PARTICLE_X] = kCentreX * 100;
        r[PARTICLE_Y] = kCentreY * 100;
        r[kDistance] = (int64_t{SpellRand(100)} + 100) * 100;
        r[kDistanceFactor] = SpellRand(4) + 104;
        r[kDirection] = SpellRand(35999);
        r[kTurn] = SpellRandSigned(800);
        r[kWidth] = SpellRand(40) + (large ? 60 : 20);
        r[kHeight] = SpellRand(40) + (large ? 60 : 20);
        r[kGrowth] = large ? SpellRand(10) + 105 : SpellRand(40) + 110;
        r[kRotation] = SpellRand(35999);
        r[kSpin] = SpellRandSigned(400);
        r[kAlpha] = large ? 300 : 130;
        r[kAlphaStep] = large ? -(SpellRand(4) + 8) : -(SpellRand(3) + 4);
        r[kImage] = 41 + SpellRand(1);
    }

    void BubbleGlow(int64_t x, int64_t y, int64_t s, int64_t alpha) {
        GlowSpawn g{};
        g.x = x + SpellRandSigned(10 * s);
        g.y = y + SpellRandSigned(10 * s);
        g.speed = SpellRand(10 * s) + 100;
        g.speedDivisor = SpellRand(10) + 115;
        g.direction = SpellRandSigned(35999);
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SpellRand(3 * s) + 100;
        g.scaleDivisor = SpellRand(10) + 115;
        g.alpha = SaturateInt(alpha);
        g.alphaStep = 0;
        g.image = 3;
        SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
    }

    void Bubble(SpellInt* r) {
        using namespace bubble;
        const double direction = static_cast<double>(r[kDirection]) * angles::kHundredthDegree;
        const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)};
        const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)};
        const double w = static_cast<double>(r[kWidth]) / 1000, h = static_cast<double>(r[kHeight]) / 1000;
        const double rotation = static_cast<double>(r[kRotation]) * angles::kTenthDegree;
        const int image = r[kImage] == 42 ? 42 : 41;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(40), 1);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(image), 1);
        if (r[PARTICLE_AGE] < 20) {
            const int64_t s = AddSaturate64(r[kWidth], r[kHeight]);
            BubbleGlow(px, py, s, r[kAlpha]);
            BubbleGlow(r[PARTICLE_X], r[PARTICLE_Y], s, 2 * r[kAlpha]);
        }
        ++r[PARTICLE_AGE];
        r[kDistance] = r[kDistance] * r[kDistanceFactor] / 100;
        r[kDirection] += r[kTurn];
        r[kWidth] = r[kWidth] * r[kGrowth] / 100;
        r[kHeight] = r[kHeight] * r[kGrowth] / 100;
        r[kRotation] += r[kSpin];
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Wave A draws a height of its own; wave B is a third as high as it is wide and keeps that shape.
    void SpawnWave(bool flat) {
        SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
        if (!r) return;
        using namespace wave;
        r[PARTICLE_X] = kCentreX * 100;
        r[PARTICLE_Y] = kCentreY * 100;
        r[kAngle] = SpellRand(35999);
        r[kSpin] = SpellRandSigned(600) + 100;
        r[kAlpha] = 0;
        r[kFading] = 0;
        r[kPeak] = 300;
        r[kSpinFactor] = SpellRand(flat ? 2 : 4) + 103;
        r[kWidth] = SpellRand(1200) + 300;
        r[kWidthFactor] = SpellRandSigned(5) + 100;
        if (flat) {
            r[kHeight] = r[kWidth] / 3;
            r[kHeightFactor] = r[kWidthFactor];
            r[kAlphaStep] = SpellRand(24) + 24;
        } else {
            r[kHeight] = SpellRand(1200) + 300;
            r[kHeightFactor] = SpellRandSigned(5) + 100;
            r[kAlphaStep] = SpellRand(32) + 32;
        }
    }

    void Wave(SpellInt* r) {
        using namespace wave;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        const double angle = static_cast<double>(r[kAngle]) * angles::kHundredthDegree;
        const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        sys_.DrawTransformedImage(x, y, w / 960, h / 960, angle, s_.Image(41));
        sys_.DrawTransformedImage(x, y, w / 1000, h / 1000, angle, s_.Image(40));
        ++r[PARTICLE_AGE];
        r[kAngle] += r[kSpin];
        r[kSpin] = r[kSpin] * r[kSpinFactor] / 100;
        r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
        r[kHeight] = r[kHeight] * r[kHeightFactor] / 100;
        if (r[kFading] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        if (r[kAlpha] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (r[kFading] == 0 && r[kAlpha] >= r[kPeak]) r[kFading] = 1;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const ChargeSpell which_;
    chargecircle::ChargeCircle circle_;
};

} // namespace chargespells

int AnimateCharge(CSpell& spell, int frame, ChargeSpell which) {
    return RunAnimation<chargespells::Animation>(spell, frame, chargespells::kHitFrame, chargespells::kEndFrame, which);
}

void AddChargeSkills(CSpell& spell, int magSkill) {
    if (spell.ActorHasSkill(magSkill)) spell.power[1] = AddSaturate(spell.power[1], 12);
    if (spell.ActorHasSkill(2485))
        spell.damageRatio = AddSaturate(spell.damageRatio, int64_t{spell.damageRatio} * 20 / 100);
}

} // namespace character8
