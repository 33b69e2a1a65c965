// Spell 285: at the screen centre lines converge, two streams of orbs spiral in, turning glows and rings grow, a dark
// ball and a large heart appear. Skills 2760 and 2761 add random elements; the impact trades buff 333 for buff 334.
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"

namespace spell00285 {

// The hit falls on the frame after the last orb is spawned; the white flash and the second group
// of sounds start with it.
constexpr int kHit = 60;
constexpr int kEnd = 90;
// The centre is in pixels, while records hold hundredths of a pixel, so SpawnOrb multiplies it by
// 100.
constexpr int kCenterX = 960, kCenterY = 540;

// Orb record (300..999): spirals in toward the screen centre; angles in tenths of a degree.
constexpr int kRadius = 3, kAngle = 4, kSize = 5, kRotation = 6, kRotationStep = 7, kRadiusFactor = 8, kSizeFactor = 9,
              kRadiusStep = 10, kAngleStep = 11, kImageBase = 19;

// Slots 30 to 33 and 40 to 43 are two colour sets in the same order: ring, blur, ball, glow. An
// orb stores the base, 30 or 40, and adds 0 to 3, so both sets must keep this layout.
constexpr SpellFile kImages[] = {
    {10, "Content/img1/Spell/Ball01_PU.png"},  {11, "Content/img1/Spell/SRing02_PU.png"},
    {12, "Content/img1/Spell/Blur01_PI.png"},  {13, "Content/img1/Spell/Blur01_PU.png"},
    {14, "Content/img1/Spell/Blur01_BL.png"},  {15, "Content/img1/Spell/Heart01_PI.png"},
    {20, "Content/img1/Spell/CLine01_PU.png"}, {21, "Content/img1/Spell/Fog01C_PU.png"},
    {30, "Content/img1/Spell/SRing02_PU.png"}, {31, "Content/img1/Spell/Blur01_PI.png"},
    {32, "Content/img1/Spell/Ball01_PU.png"},  {33, "Content/img1/Spell/Blur01_PI.png"},
    {34, "Content/img1/Spell/Spark01_PU.png"}, {35, "Content/img1/Spell/Spark02_WH.png"},
    {40, "Content/img1/Spell/SRing02_YE.png"}, {41, "Content/img1/Spell/Blur01_OL.png"},
    {42, "Content/img1/Spell/Ball01_OL.png"},  {43, "Content/img1/Spell/Blur01_YE.png"},
    {44, "Content/img1/Spell/Spark01_OL.png"}, {45, "Content/img1/Spell/Spark02_WH.png"},
};
constexpr SpellFile kSounds[] = {
    {0, "Content/se1/Spell/hl001.ogg"},       {1, "Content/se1/Spell/debuff001_2.mp3"},
    {2, "Content/se1/Spell/debuff001_2.mp3"}, {3, "Content/se1/Spell/charge001.mp3"},
    {4, "Content/se1/Spell/impact005.mp3"},
};

// The lines own records 0 to 299, right below the orbs at 300 to 999. The image is slot 20 of
// kImages.
constexpr character14::lines::LineSet kLines{.first = 0,
                                             .end = 300,
                                             .radiusRange = 3200,
                                             .lengthDivisor = 100000,
                                             .widthDivisor = 100000,
                                             .shrinkBase = 130,
                                             .lengthShrink = 0,
                                             .image = 20,
                                             .halo = true};

// For each frame Run spawns and draws the lines, lays the core's layers over them, then spawns
// orbs and updates them on top. The orbs shed glows into records 6000 to 9999, which is why the
// glow update comes after them. The core is computed from the frame number alone; lines, orbs and
// glows live in the spell's records.
class ElementCore {
public:
    ElementCore(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        character14::FrameStart(s_, f, kEnd, 220, kImages, kSounds);
        character14::PlayOn(s_, f, 1, {1, 2, 3});
        character14::PlayOn(s_, f, kHit, {0, 4});
        if (f >= 1 && f <= 74) character14::lines::Spawn(s_, kLines, kCenterX, kCenterY, f / 4 + 2);
        character14::lines::Update(s_, kLines);
        if (f >= 1 && f <= 89) Layers(f);
        // The two streams differ in turn and colour set. This one gives 2, 3, then 4 orbs a frame,
        // 108 in all, the next one 1, 2, then 3, 119 in all, so the 700 records are enough for
        // both.
        for (int i = 0; f >= 24 && f <= 59 && i < f / 12; ++i)
            SpawnOrb(f, -1, 40);
        for (int i = 0; f >= 1 && f <= 59 && i < f / 20 + 1; ++i)
            SpawnOrb(f, 1, 30);
        if (f < kEnd) UpdateOrbs();
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        if (f >= 60 && f <= 69) FillScreen(sys_, 0xffffff, plat::kBlendAdd, 100 - (f - 60) * 10);
        // The shake climbs with the frame number to 69, then drops to 15 at frame 70 and runs down
        // to 1 at frame 84.
        if (f >= 1 && f <= 69) sys_.shakeRequest = f;
        if (f >= 70 && f <= 84) sys_.shakeRequest = 85 - f;
        s_.HitStop(f, 64, 68, 50);
    }

private:
    // Four turning groups at the centre, rising from frame 21 and fading over frames 80 to 89, then the heart.
    void Layers(int f) {
        // 12 degrees a frame make a full turn every 30 frames, and the layers share it, so they
        // turn as one body.
        const double turn = Degrees(f * 12);
        const int64_t t = int64_t{f} - 20;
        const bool fading = f >= 80;
        // From frame 80 one common fade replaces the separate strengths of the turning layers, 200
        // down to 20 at frame 89, so they vanish together.
        const int64_t fade = 200 - (int64_t{f} - 80) * 20;
        SpellBlend(plat::kBlendAdd, fading ? fade : t * 12);
        DrawRotated(s_, SaturateInt(kCenterX), SaturateInt(kCenterY), 4 + t * 0.2, turn, 13);
        DrawRotated(s_, SaturateInt(kCenterX), SaturateInt(kCenterY), 4 + t * 0.2, turn, 14);
        SpellBlend(plat::kBlendAlpha, fading ? fade : t * 20);
        DrawRotated(s_, SaturateInt(kCenterX), SaturateInt(kCenterY), t * 0.9, turn, 11);
        DrawRotated(s_, SaturateInt(kCenterX), SaturateInt(kCenterY), 1.8 + t * 0.09, turn, 10);
        SpellBlend(plat::kBlendAlpha, fading ? fade : t * 12);
        // Draws the ball once more, almost black and a little smaller, over the coloured one: at
        // frame 60 the scales are 4.8 and 5.4, which leaves a bright rim. The brightness stays set
        // until changed, so it must go back to 255 before the next layer.
        plat::SetDrawBright(25, 25, 25);
        DrawRotated(s_, SaturateInt(kCenterX), SaturateInt(kCenterY), 1.6 + t * 0.08, turn, 10);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, fading ? fade : t * 12);
        DrawRotated(s_, SaturateInt(kCenterX), SaturateInt(kCenterY), t * 0.02, turn, 12);
        // The second identical pass doubles the added light.
        DrawRotated(s_, SaturateInt(kCenterX), SaturateInt(kCenterY), t * 0.02, turn, 12);
        if (f >= 55) {
            // The heart comes in from 0 at frame 55 by 15 a frame. Its own fade is steeper than
            // that of the core, from 300 at frame 80 to 12 at frame 88.
            SpellBlend(plat::kBlendAdd, fading ? 300 - (int64_t{f} - 80) * 36 : (int64_t{f} - 55) * 15);
            DrawRotated(s_, SaturateInt(kCenterX), 594, 3.6 + (f - 55) * 0.015, -angles::kQuarterTurn, 15);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // The angle step is drawn last, in its field's turn; `turn` -1 spirals one way, 1 the other.
    void SpawnOrb(int f, int turn, int imageBase) {
        SpellInt* r = s_.SpawnRecord(300, 1000);
        if (!r) return;
        r[PARTICLE_X] = kCenterX * 100;
        r[PARTICLE_Y] = kCenterY * 100;
        // A radius of 1600 px or more puts the start outside the screen, whose corners are about
        // 1100 px from the centre, so orbs fly in from beyond the edge.
        r[kRadius] = SpellRand(320000) + 160000;
        r[kAngle] = SpellRand(3599);
        r[kSize] = SpellRand(5000) + 1000;
        r[kRotation] = SpellRand(3599);
        r[kRotationStep] = SpellRand(48) - 24;
        r[kRadiusFactor] = 90 - SpellRand(16);
        r[kSizeFactor] = 90 - SpellRand(16);
        r[kRadiusStep] = -10 - SpellRand(30);
        // The step is in tenths of a degree and its range widens with the frame: late orbs, at
        // frame 59, may turn by nearly 18 degrees per update. The sign sets the sense of the
        // spiral.
        r[kAngleStep] = turn * SpellRand(int64_t{f} + 120);
        r[kImageBase] = imageBase;
    }

    void UpdateOrbs() {
        s_.ForEachLive(300, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(character14::Real(r[kAngle]));
            const int64_t px = character14::OrbitX(r, r[kRadius], a), py = character14::OrbitY(r, r[kRadius], a, 1);
            const double size = character14::Real(r[kSize]);
            const double turn = Tenths(character14::Real(r[kRotation]));
            const int64_t base = r[kImageBase];
            SpellBlend(plat::kBlendAlpha, 255);
            // A black ball goes down first so that the additive passes stand out against the
            // bright core. Brightness has to return to 255 before them, since black would add
            // nothing.
            plat::SetDrawBright(0, 0, 0);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size / 660, turn, SaturateInt(base + 2));
            SpellBlend(plat::kBlendAdd, 128);
            plat::SetDrawBright(255, 255, 255);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size / 880, turn, SaturateInt(base + 2));
            SpellBlend(plat::kBlendAdd, 170);
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size / 330, 0, SaturateInt(base));
            DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size / 660, turn, SaturateInt(base + 1));
            const int64_t age = ++r[PARTICLE_AGE];
            // The radius shrinks by a percentage, and the negative step, subtracted, adds a little
            // back: 200000 with factor 80 and step -20 becomes 160000 + 20 = 160020. The orb
            // therefore closes in quickly at first and then ever more slowly.
            r[kRadius] = AddSaturate64(ScaleDiv(r[kRadius], r[kRadiusFactor], 100), -r[kRadiusStep]);
            r[kAngle] += r[kAngleStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
            // The glows start where the orb was just drawn, as px and py were taken before the
            // move. Their size limit follows the shrunken orb, so the trail gets finer toward the
            // centre.
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = px + SpellRandSigned(1200),
                                    .y = py + SpellRandSigned(1200),
                                    .speed = 100,
                                    .speedDivisor = SpellRand(10) + 115,
                                    .direction = SpellRand(35999),
                                    .directionStep = SpellRandSigned(100),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SpellRand(MulSaturate64(r[kSize], 2)) + 100,
                                    .scaleDivisor = SpellRand(10) + 115,
                                    .alpha = 2000,
                                    .alphaStep = -100,
                                    .image = SaturateInt(base + 3)});
            // Age 0 gives the record back. It is set last, so the orb still sheds its glows in its
            // final update.
            if (age == 20) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00285 final : public CSpell {
public:
    CSpell_00285(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return RunAnimation<ElementCore>(*this, frame, kHit, kEnd); }
    // The cast adds the random elements, while the exchange of buffs waits for the impact.
    void OnCast() override { character14::AddRandomElements(*this); }
    void OnImpact() override { character14::ElementImpact(*this); }
};

} // namespace spell00285

// The caller owns the new spell. The constructor takes the battle last, but Bind takes it first.
std::unique_ptr<CSpell> MakeSpell_00285(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00285::CSpell_00285>(spellId, param, battle);
}
