/*
 * Plays one spell animation over and over on a sample battle, running the battle's own casting,
 * hit and damage steps around it and printing the outcome. Load must come first, because the other
 * drawing and restart methods use the world it makes. Draw then drives everything: it starts an
 * action when there is no spell or the finished one has been held long enough, advances the
 * animation by one frame, and triggers the impact once per play. Spell() hides whether the current
 * spell is the built-in demo or one owned by the battle.
 */
#include "tools/headless/SpellViewer.h"

#include "app/StateDump.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/TextBuffer.h"
#include "tools/gallery/SampleBattle.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <typeinfo>

namespace headless {
namespace {

// Frames the finished animation stays on screen before it starts again.
constexpr int kHoldFrames = 40;

// A timeline made only of toolkit calls, so that one screenshot (around frame 66) shows them all: the screen dim,
// glows converging on the target, trails rising from below and shedding glows, a burst with its ring, sparks and
// debris at the impact, smoke puffs over it, a screen shake; the impact frames 60..64 are held by hit stops.
class ToolkitDemo final : public CSpell {
public:
    explicit ToolkitDemo(CBattle* battle) { Bind(battle, SpellViewer::kDemoSpell, 1, CUTIN_NONE); }

    int Animate(int frame) override {
        const int f = frame;
        // Both frames are set before anything else because the calls below use them, and Draw
        // copies endFrame right after Animate returns.
        endFrame = 120;
        hitFrame = 60;
        DrawScreenDim(f, endFrame, 200);
        // Draw counts action frames from 1, so the images and the sound are loaded once per play,
        // before the first particle needs them.
        if (f == 1) {
            // Glow set 0..2 (halo, two cores), trail 3, burst set 4..6 (shadow, body, ring), smoke 7, the trails'
            // glow set 8..10.
            const char* files[] = {"Blur01_PH",  "Ball01_PH", "Spark02_WH", "CLine01_PH", "CLine01_PH", "CLine01_PH",
                                   "SRing01_PH", "Fog01_PH",  "Blur01_PH",  "Spark02_WH", "Ball01_PH"};
            // The position in the array is the image index that the spawn calls pass, so inserting
            // a name in the middle would shift the sets used by the trails, burst and smoke.
            for (int i = 0; i < static_cast<int>(std::size(files)); ++i)
                LoadImageAt(i, ("Content/img1/Spell/" + std::string(files[i]) + ".png").c_str());
            LoadSoundAt(0, "Content/se1/Spell/00013.ogg");
        }
        const int tx = TargetCenterX(), ty = TargetCenterY();

        // Glows drawn in from a ring around the target.
        if (f <= 66)
            for (int i = 0; i < 4; ++i) {
                // Angles are in hundredths of a degree and positions in hundredths of a pixel. A
                // glow starts at least 300 pixels out at this angle and flies along angle + 18000,
                // half a turn further, which is back towards the target: one placed to the right
                // at angle 0 moves left.
                const int angle = plat::Rand(35999);
                const double a = angle * angles::kHundredthDegree;
                const int radius = 300 + plat::Rand(200);
                const int speed = 900 + plat::Rand(600);
                const int turn = CGameSystem::RandomSigned(60);
                const int rotation = plat::Rand(35999);
                const int scale = 400 + plat::Rand(900);
                SpawnParticle(4000, 6000, (tx + static_cast<int>(radius * std::cos(a))) * 100,
                              (ty + static_cast<int>(radius * std::sin(a))) * 100, speed, 104, angle + 18000, turn,
                              rotation, 200, scale, 102, 255, -3, 0);
            }
        // Trails rising from below the screen, each shedding small glows.
        if (f >= 20 && f <= 70)
            for (int i = 0; i < 2; ++i) {
                // Two trails on each of the frames 20 to 70 make 102 in a play, within the 200
                // slots from 7000 to 7200. They start at y = 1180 pixels, and direction -9000
                // points straight up because y grows downwards.
                const int x = (200 + plat::Rand(1520)) * 100;
                const int speed = 5200 + plat::Rand(2000);
                const int direction = -9000 + CGameSystem::RandomSigned(600);
                const int turn = CGameSystem::RandomSigned(20);
                SpawnTrailParticle(7000, 7200, x, 118000, speed, 97, direction, turn, 200, 300, 255, 3, 8, 5);
            }
        if (f == hitFrame) {
            SpawnBurst(1000, 3000, tx * 100, ty * 100, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30, 4);
            PlaySound(0);
        }
        if (f >= hitFrame && f <= hitFrame + 20)
            for (int i = 0; i < 2; ++i) {
                const int x = (tx + CGameSystem::RandomSigned(90)) * 100;
                const int y = (ty + 60 + CGameSystem::RandomSigned(20)) * 100;
                SpawnSmokeParticle(3000, 4000, x, y, 30 + plat::Rand(20), 108, 85, 5, 400, -20, 7, 0);
            }

        // Each kind of particle has its own slot range, and the ranges must match those of the
        // spawn calls above. Trails put their shed glows into 6000 to 7000, so the glow update
        // runs over 4000 to 7000 to cover these as well as the ones drawn in; it comes after the
        // trail update, which lets it handle glows shed on this frame.
        UpdateSmokeParticles(3000, 4000);
        UpdateTrailParticles(7000, 7200, 6000, 7000, 2, 2, 1, 130, 12, 110);
        UpdateGlowParticles(4000, 7000, 50, 60);
        UpdateBurstParticles(1000, 3000);
        if (f >= hitFrame && f <= hitFrame + 15) system->shakeRequest = 24;
        HitStop(f, hitFrame, hitFrame + 4, 35);
        return FrameResult(f);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace

// The wait counter belongs to the platform layer and keeps running, so its present value is stored
// as the base that DrawLabels subtracts.
SpellViewer::SpellViewer(int spellId) : spellId_(spellId), waitsAtStart_(plat::GetStats().waitCalls) {}

// Both kinds of spell were given a pointer to the battle, so they are released while it still
// exists. The world is null if Load never ran.
SpellViewer::~SpellViewer() {
    demo_.reset();
    if (world_ && world_->battle) world_->battle->currentSpell.reset();
}

void SpellViewer::Load() {
    // Only the front four take the field against the set-up's enemies.
    world_ = gallery::MakeSampleWorld();
    gallery::StartSampleBattle(*world_, gallery::kSampleBattle, 4);
}

// Dropping the spells is enough to make the next Draw begin a new action; StartAction resets the
// frame counters itself, so only the play count and the wait base are reset here.
void SpellViewer::Restart(int spellId) {
    if (world_->battle) world_->battle->currentSpell.reset();
    demo_.reset();
    spellId_ = spellId;
    plays_ = 0;
    waitsAtStart_ = plat::GetStats().waitCalls;
    gallery::StartSampleBattle(*world_, gallery::kSampleBattle, 4);
}

// Null until StartAction has made a spell. The pointer owns nothing and goes stale at the next
// StartAction or Restart.
CSpell* SpellViewer::Spell() const {
    return spellId_ == kDemoSpell ? demo_.get() : world_->battle->currentSpell.get();
}

void SpellViewer::StartAction() {
    CBattle& battle = *world_->battle;
    // Ids from 1301 on (the special spell and the enemy skills) are cast by an enemy on the party, everything else,
    // 1300 among them (an id characters learn), by the first member on an enemy.
    const bool enemySkill = spellId_ >= 1301;
    // Id 1300 gives actor 0 and target 14, id 1301 gives actor 14 and target 0.
    battle.actorSlot = enemySkill ? 14 : 0;
    battle.targetSlot = enemySkill ? 0 : 14;
    battle.actorUnitId = battle.units[battle.actorSlot] ? battle.units[battle.actorSlot]->unitId : 0;
    // What the battle clears when an action ends.
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        // The same battle serves every play, so results left from the last one would otherwise
        // leak into this one's damage and printed lines.
        battle.pendingDamage[slot] = 0;
        battle.defenseRatio[slot] = 0;
        battle.koFlags[slot] = 0;
        battle.targetFlags[slot] = 0;
        std::fill(std::begin(battle.appliedBuffs[slot]), std::end(battle.appliedBuffs[slot]), 0);
        std::fill(std::begin(battle.buffRolls[slot]), std::end(battle.buffRolls[slot]), 0);
        hitChances_[slot] = 0;
    }
    if (spellId_ == kDemoSpell) {
        demo_.reset();
        demo_ = std::make_unique<ToolkitDemo>(&battle);
        // The demo rolls no hits; 100 is the value Impact prints as a hit, and 0 marks an empty
        // slot as not involved.
        battle.targetFlags[battle.targetSlot] = battle.units[battle.targetSlot] ? 100 : 0;
        Spell()->OnCast();
    } else {
        // The start of an action as the battle's wait step runs it.
        battle.CreateSpell(spellId_, 1, &battle);
        if (const CSpell* spell = Spell())
            std::printf("spell %d: %s\n", spellId_, app::ClassName(typeid(*spell)).c_str());
        Spell()->OnCast();
        // The order matters: the chances are read after the targets are marked and before the hits
        // are rolled. Impact treats a negative flag as a miss, and such a slot would fail the >= 1
        // test and print a chance of 0.
        battle.MarkTargets(Spell()->range, battle.targetSlot);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            if (battle.targetFlags[slot] >= 1) hitChances_[slot] = battle.GetHitChance(slot);
        battle.RollHits();
        battle.ComputeDamage();
    }
    actionFrame_ = 0;
    doneFrames_ = 0;
    impacted_ = false;
    ++plays_;
    // The callback gets the spell fully set up, with its damage computed but no frame animated
    // yet.
    if (onStart_) onStart_(*Spell());
}

// The impact as the battle's action step runs it, then one line per slot the action involved.
void SpellViewer::Impact() {
    CBattle& battle = *world_->battle;
    Spell()->OnImpact();
    if (spellId_ == kDemoSpell) return;
    // Taken after OnImpact and before the three Apply calls, so the printed change in hit points
    // is the work of those calls alone. An empty slot counts as 0.
    int64_t hpBefore[UNIT_SLOT_COUNT] = {};
    int64_t damage[UNIT_SLOT_COUNT] = {};
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        hpBefore[slot] = battle.units[slot] ? battle.units[slot]->hp : 0;
        damage[slot] = battle.pendingDamage[slot];
    }
    battle.ApplyPendingDamage();
    battle.ApplySpellEffects();
    battle.ApplyAfterActionEffects();
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const int flag = battle.targetFlags[slot];
        if (flag == 0) continue;
        const int64_t hpAfter = battle.units[slot] ? battle.units[slot]->hp : 0;
        // A flag of 100 prints as hit, a negative one as miss, and other values, such as 1, as
        // drawn.
        std::printf("spell %d actor %d target %d chance %d %s damage %" PRId64 " hp %" PRId64 " -> %" PRId64 "\n",
                    spellId_, battle.actorSlot, slot, hitChances_[slot],
                    flag == 100 ? "hit" : (flag < 0 ? "miss" : "drawn"), damage[slot], hpBefore[slot], hpAfter);
    }
    std::fflush(stdout);
}

void SpellViewer::DrawBattle() const {
    CGameSystem& s = *world_->system;
    const CBattle& battle = *world_->battle;
    const int r = battle.tintColor[0], g = battle.tintColor[1], b = battle.tintColor[2];
    // The backdrop is a darkened tint with a lighter floor from y = 660 down: a tint component of
    // 240 gives 40 above and 60 below.
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(r / 6, g / 6, b / 6), 0, 255);
    s.FillBox(0, 660, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(r / 4, g / 4, b / 4), 0, 255);
    const int font = s.fonts[FONT_EDGE_26];
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = battle.units[slot].get();
        if (!unit || (slot >= SLOT_RESERVE_FIRST && slot < SLOT_ENEMY_FIRST)) continue;
        const int x = CGameSystem::SlotScreenX(slot) + (slot >= SLOT_ENEMY_FIRST ? 116 : 0);
        const int y = CGameSystem::SlotScreenY(slot);
        int w = 0, h = 0;
        if (slot >= SLOT_ENEMY_FIRST && plat::GetImageSize(unit->sprite, &w, &h) == 0) {
            // Raising the image by half its height makes it stand on y: with y = 700 and h = 200
            // its centre is at 600. Enemies whose image size can't be read get a plain box
            // instead.
            s.DrawRotatedImage(x, y - h / 2, 1.0, 0.0, unit->sprite, 1, 0, 1);
        } else if (slot >= SLOT_ENEMY_FIRST) {
            s.FillBox(x - 90, y - 220, x + 90, y, plat::GetColour(90 + r / 3, 60, 80 + b / 3), 0, 255);
        } else {
            s.FillBox(x - 200, y - 80, x + 200, y + 110, plat::GetColour(30 + r / 5, 40 + g / 5, 60 + b / 5), 0, 255);
        }
        if (unit->name) plat::DrawString(x - 80, y + 10, TextOf(*unit->name), 0xFFFFFF, font);
    }
}

void SpellViewer::DrawLabels(int result) const {
    CGameSystem& s = *world_->system;
    const CSpell* spell = Spell();
    TextBuffer<256> line;
    line.Append(u"Spell ").AppendInt(spellId_).Append(u"  ");
    if (spellId_ == kDemoSpell)
        line.Append(u"toolkit: dim, glows, trails, burst, smoke, shake, hit stop");
    else if (spell)
        line.Append(TextOf(spell->Name()));
    const int font = s.fonts[FONT_EDGE_26];
    plat::DrawString(40, 30, line.View(), 0xFFFFFF, font);
    line.Clear();
    line.Append(u"frame ").AppendInt(actionFrame_).Append(u"  result ").AppendInt(result);
    // The waits add up over all plays since the viewer was made or last restarted.
    line.Append(u"  play ")
        .AppendInt(plays_)
        .Append(u"  hit-stop waits ")
        .AppendInt(plat::GetStats().waitCalls - waitsAtStart_);
    plat::DrawString(40, 70, line.View(), 0xC0E0FF, font);
}

void SpellViewer::Draw(int frame) {
    (void)frame;
    CGameSystem& s = *world_->system;
    gallery::BeginFrame(s);
    DrawBattle();
    // The counter goes up after each finished frame, so the restart comes once it reaches 41: the
    // first finished frame and 40 more are shown.
    if (!Spell() || (doneFrames_ > kHoldFrames)) StartAction();
    ++actionFrame_;
    // The two log positions enclose the spell's own draw calls only; the backdrop before them and
    // the popups and labels after them stay outside.
    last_.logBegin = plat::GetDrawLog().size();
    const int result = Spell()->Animate(actionFrame_);
    last_.logEnd = plat::GetDrawLog().size();
    last_.frame = actionFrame_;
    last_.result = result;
    last_.endFrame = Spell()->endFrame;
    // Stored before the impact, so that battle code run by Impact finds the values of this frame.
    world_->battle->animateFrame = actionFrame_;
    world_->battle->animateResult = result;
    // The impact runs once, on the first frame with a non-zero result, as in a battle.
    if (!impacted_ && result != ANIMATE_RUNNING) {
        if (spellId_ != kDemoSpell) std::printf("spell %d: impact %d\n", spellId_, actionFrame_);
        std::fill(std::begin(world_->battle->koFlags), std::end(world_->battle->koFlags), 0);
        Impact();
        impacted_ = true;
    }
    if (result == ANIMATE_DONE) {
        if (doneFrames_ == 0 && spellId_ != kDemoSpell) std::printf("spell %d: done %d\n", spellId_, actionFrame_);
        ++doneFrames_;
    }
    std::fflush(stdout);
    s.DrawPopupTexts();
    // Comes before the labels so that draw settings left by the spell don't affect their text.
    gallery::ResetDrawState();
    DrawLabels(result);
}

} // namespace headless
