// What every spell group's tests share: a battle among the full set of game objects over a complete spell table, one
// short tone under every sound name the group loads, hit stops on and no raster; spells built as the battle builds
// them; the effect-table check; and a frame-by-frame log of results, sounds started and waits.
#pragma once

#include "platform/plat.h"
#include "spells/CSpellData.h"
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spelltest {

// While it lives, one spell's row in the table costs `cost` MP instead of its own (0 keeps the row's own).
class TableMpCost {
public:
    TableMpCost(CSpellData& table, int id, int cost) : slot_(table.mpCost[id]), kept_(slot_) {
        if (cost != 0) slot_ = cost;
    }
    ~TableMpCost() { slot_ = kept_; }
    TableMpCost(const TableMpCost&) = delete;
    TableMpCost& operator=(const TableMpCost&) = delete;

private:
    int& slot_;
    const int kept_;
};

class SpellGroupTest : public rulestest::RulesTest {
protected:
    // `soundFiles` are names under Content/se1/Spell/ with their extension.
    SpellGroupTest(const char* workDir, std::span<const char* const> soundFiles)
        : dir_(workDir), soundFiles_(soundFiles) {}

    void SetUp() override {
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", FullTableBytes());
        // One short MP3 tone under every name: the sounds load by their content.
        const std::string tone =
            testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
        for (const char* name : soundFiles_)
            testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, tone);
        RulesTest::SetUp();
        system->skipHitStop = 0;
        plat::SetNoRaster(true);
    }
    void TearDown() override {
        // A set-up that failed early (no sample content) leaves no battle.
        if (battle) battle->currentSpell.reset();
        plat::SetNoRaster(false);
    }

    void Act(int slot, int unitId, int target) {
        battle->actorSlot = slot;
        battle->actorUnitId = unitId;
        battle->targetSlot = target;
    }
    // Character `id` knows exactly these skills, and no popup is showing.
    void Teach(int id, const std::vector<int>& skills) {
        Unlearn(id);
        for (int skill : skills)
            party->characters[id]->AddLearnedSkill(skill);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }
    // Spell `spellId` made and animated through frame `last`.
    CSpell& MakeThrough(int spellId, int last) {
        CSpell& s = Make(spellId);
        for (int f = 1; f <= last; ++f)
            s.Animate(f);
        return s;
    }
    // Live records of `width` ints in [first, end).
    static int Live(const CSpell& s, int first, int end, int width = SPELL_PARTICLE_INTS) {
        int n = 0;
        for (int i = first; i < end; ++i)
            n += s.particles.Peek(i * width) > 0 ? 1 : 0;
        return n;
    }
    static int Field(const CSpell& s, int record, int field, int width = SPELL_PARTICLE_INTS) {
        return s.particles.Peek(record * width + field);
    }
    // One frame's step of a live record: field `field` of record `record` (of `width` ints) after frame `frame`,
    // against `after` of the record's fields as frame - 1 left them.
    struct RecordStep {
        const char* what;
        int id, frame, record, field;
        std::function<int64_t(const std::vector<int64_t>& before)> after;
        int width = SPELL_PARTICLE_INTS;
    };
    void ExpectRecordSteps(std::initializer_list<RecordStep> steps) {
        for (const RecordStep& c : steps) {
            SCOPED_TRACE(c.what);
            CSpell& s = MakeThrough(c.id, c.frame - 1);
            std::vector<int64_t> before(static_cast<size_t>(c.width));
            for (int k = 0; k < c.width; ++k)
                before[static_cast<size_t>(k)] = Field(s, c.record, k, c.width);
            ASSERT_GE(before[0], 1) << "record " << c.record << " not live before frame " << c.frame;
            s.Animate(c.frame);
            EXPECT_EQ(Field(s, c.record, c.field, c.width), c.after(before));
        }
    }
    // The shake request left by each frame `want` lists, running frames 1..its last; the request is set to
    // `untouched` before each frame, so a frame that leaves it alone reads as `untouched`.
    std::map<int, int> ShakesByFrame(CSpell& s, const std::map<int, int>& want, int untouched) {
        std::map<int, int> got;
        const int last = want.empty() ? 0 : want.rbegin()->first;
        for (int f = 1; f <= last; ++f) {
            system->shakeRequest = untouched;
            s.Animate(f);
            if (want.count(f)) got[f] = system->shakeRequest;
        }
        return got;
    }

    // Where each live popup stands and in which colour, in record order: the first of `slots` whose point its place
    // jitters about (by -80..160 and -50..100), -1 for none, as "@slot r,g,b".
    std::vector<std::string> PlacedPopups(std::initializer_list<int> slots) const {
        std::vector<std::string> placed;
        for (const PopupText& popup : system->popupTexts) {
            if (popup.timer < 1) continue;
            int over = -1;
            for (int slot : slots) {
                const int dx = popup.x - CGameSystem::SlotScreenX(slot), dy = popup.y - CGameSystem::SlotScreenY(slot);
                if (over < 0 && dx >= -80 && dx <= 160 && dy >= -50 && dy <= 100) over = slot;
            }
            placed.push_back("@" + std::to_string(over) + " " + std::to_string(popup.red) + "," +
                             std::to_string(popup.green) + "," + std::to_string(popup.blue));
        }
        return placed;
    }

    // A number a record keeps from its spawn, read after the frame that made it: base + sign x the record's own
    // draw (its n-th, counted from its first draw in the frame's log; -1: no random part) + what that frame's update
    // adds.
    struct Kept {
        int field, base, sign, draw, change;
    };
    // The record is the nth free one of [first, end) before the frame (later spawns of the frame take the next free
    // ones), its draws starting at draw firstDraw of the frame.
    struct KeptCase {
        int id, frame, first, end, nth, firstDraw;
        std::vector<Kept> kept;
    };
    void ExpectSpawnNumbersKept(std::span<const KeptCase> cases) {
        for (const KeptCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " record " << c.first << "+");
            CSpell& s = MakeThrough(c.id, c.frame - 1);
            int record = -1;
            for (int i = c.first, free = 0; i < c.end && record < 0; ++i)
                if (Field(s, i, 0) == 0 && free++ == c.nth) record = i;
            ASSERT_GE(record, 0);
            plat::ArmRandLog(100000);
            s.Animate(c.frame);
            plat::DisarmRandLog();
            const std::vector<plat::RandDraw>& log = plat::GetRandLog();
            EXPECT_EQ(Field(s, record, 0), 2) << "record " << record;
            for (const Kept& k : c.kept) {
                SCOPED_TRACE(testing::Message() << "record " << record << " field " << k.field);
                const size_t at = static_cast<size_t>(c.firstDraw + std::max(k.draw, 0));
                ASSERT_LT(at, log.size());
                const int drawn = k.draw >= 0 ? log[at].result : 0;
                EXPECT_EQ(Field(s, record, k.field), k.base + k.sign * drawn + k.change);
            }
        }
    }

    testsupport::ScopedWorkDir dir_;

private:
    std::span<const char* const> soundFiles_;
};

// Gives every image slot of `s` an image of its own in place of what it holds, so that the draw log names the slot
// of each draw; the spell releases them with its other handles. Run it after the frame that loads the images.
inline void StandInEverySlot(CSpell& s, int width = 8, int height = 8) {
    for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot) {
        const int held = s.images[slot];
        bool shared = false;
        for (int before = 0; before < slot; ++before)
            shared = shared || s.images[before] == held;
        if (held > 0 && !shared) plat::DeleteImage(held);
        s.images[slot] = plat::MakeScreen(width, height, true);
    }
}

// The slot of `s` that holds `image`, or -1.
inline int SlotOf(const CSpell& s, int image) {
    for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
        if (s.images[slot] == image && image > 0) return slot;
    return -1;
}

// The image slots drawn inside each screen-blend pass of frame `frame` of `s` (run by the caller up to the frame
// before), pass by pass in draw order: a pass opens with its capture of the screen and closes with its dodge. Draws
// outside every pass are left out.
inline std::vector<std::vector<int>> ScreenBlendPassSlotsOfFrame(CSpell& s, int frame) {
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(frame);
    std::vector<std::vector<int>> passes;
    bool open = false;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
        if (e.op == "BlendDodge") open = false;
        if (e.op == "GetDrawScreenGraph" && !open) {
            open = true;
            passes.emplace_back();
            continue;
        }
        const int slot = SlotOf(s, e.image);
        if (open && slot >= 0) passes.back().push_back(slot);
    }
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    return passes;
}

// The files under `prefix` ("" for every file) that `run` tries to load, in call order: the tests have no image
// files, so every such load reports its path.
inline std::vector<std::string> FailedLoads(std::string_view prefix, const std::function<void()>& run) {
    struct Record {
        std::string_view prefix;
        std::vector<std::string> paths;
    } record{prefix, {}};
    plat::SetLoadFailureHook(
        [](std::string_view path, plat::LoadFailure, void* context) {
            Record& r = *static_cast<Record*>(context);
            if (path.starts_with(r.prefix)) r.paths.emplace_back(path);
        },
        &record);
    run();
    plat::SetLoadFailureHook(nullptr, nullptr);
    return record.paths;
}

// Frame 1 of `s` with the listed sound files taken out of the test folder (which holds no images): each image (slot,
// name under Content/img1/Spell/ without ".png") and then each sound (slot, name under Content/se1/Spell/) reports its
// load in the order listed, and the slots listed, and only those, hold a handle.
inline void ExpectFirstFrameLoads(CSpell& s, const std::vector<std::pair<int, std::string>>& images,
                                  const std::vector<std::pair<int, std::string>>& sounds) {
    for (const auto& [slot, name] : sounds)
        std::filesystem::remove("Content/se1/Spell/" + name);
    const std::vector<std::string> failed = FailedLoads("Content/", [&] { s.Animate(1); });
    std::vector<std::string> paths;
    std::vector<int> imageSlots, soundSlots;
    for (const auto& [slot, name] : images) {
        paths.push_back("Content/img1/Spell/" + name + ".png");
        imageSlots.push_back(slot);
    }
    for (const auto& [slot, name] : sounds) {
        paths.push_back("Content/se1/Spell/" + name);
        soundSlots.push_back(slot);
    }
    EXPECT_EQ(failed, paths);
    std::vector<int> heldImages, heldSounds;
    for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
        if (s.images[slot] != 0) heldImages.push_back(slot);
    for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
        if (s.sounds[slot] != 0) heldSounds.push_back(slot);
    EXPECT_EQ(heldImages, imageSlots);
    EXPECT_EQ(heldSounds, soundSlots);
}

// One image draw of the log: the slot it drew and where its centre landed on the screen.
struct SlotDraw {
    int slot;
    double x, y;
};
// The image draws of frame `frame` of `s` (run by the caller up to the frame before), in order.
inline std::vector<SlotDraw> SlotDrawsOfFrame(CSpell& s, int frame) {
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(frame);
    std::vector<SlotDraw> draws;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
        const int slot = SlotOf(s, e.image);
        if (slot < 0) continue;
        const std::vector<int>& v = e.ints;
        if (e.op == "DrawModiGraph" && v.size() >= 8)
            draws.push_back({slot, (v[0] + v[2] + v[4] + v[6]) / 4.0, (v[1] + v[3] + v[5] + v[7]) / 4.0});
        else if (e.op == "DrawRotaGraph" && v.size() >= 2)
            draws.push_back({slot, double(v[0]), double(v[1])});
    }
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    return draws;
}

// The draws of image slot `slot` on frame `frame` of `s` (run by the caller up to the frame before), in order: each
// one's blend parameter and scale; a quad's scale is its width over `width`, the stand-ins' width (so a flat layer
// reads right on frames on which it lies unturned or half a turn round).
struct BlendScale {
    int blend;
    double scale;
};
inline std::vector<BlendScale> SlotBlendScalesOfFrame(CSpell& s, int frame, int slot, int width) {
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(frame);
    std::vector<BlendScale> draws;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
        if (e.image != s.images[slot]) continue;
        const std::vector<int>& v = e.ints;
        double scale = -1;
        if (e.op == "DrawRotaGraph" && !e.reals.empty()) scale = e.reals[0];
        if (e.op == "DrawModiGraph" && v.size() >= 8)
            scale = (std::max({v[0], v[2], v[4], v[6]}) - std::min({v[0], v[2], v[4], v[6]})) / double(width);
        draws.push_back({e.blendParam, scale});
    }
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    return draws;
}
// Each of `got` against `want`: the same blend parameter, the scale within `tolerance`.
inline void ExpectBlendScales(const std::vector<BlendScale>& got, const std::vector<BlendScale>& want,
                              double tolerance) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].blend, want[i].blend) << "draw " << i;
        EXPECT_NEAR(got[i].scale, want[i].scale, tolerance) << "draw " << i;
    }
}

// The image slots drawn on frame `frame` of `s` (run by the caller up to the frame before) with a colour multiplier
// (10, 10, 10) left set before it, and those of them drawn at least once not white: a slot the frame draws untinted
// whatever an earlier draw left set is in `drawn` and not in `tinted`. The multiplier is white again afterwards.
struct SlotTints {
    std::set<int> drawn, tinted;
};
inline SlotTints SlotTintsOfFrameUnderLeftTint(CSpell& s, int frame) {
    plat::SetDrawBright(10, 10, 10);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(frame);
    SlotTints t;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
        const int slot = SlotOf(s, e.image);
        if (slot < 0) continue;
        t.drawn.insert(slot);
        if (e.r != 255 || e.g != 255 || e.b != 255) t.tinted.insert(slot);
    }
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    plat::SetDrawBright(255, 255, 255);
    return t;
}
// The slots of `all` that are also in `only`.
inline std::set<int> SlotsAmong(const std::set<int>& all, const std::set<int>& only) {
    std::set<int> kept;
    for (int slot : all)
        if (only.count(slot)) kept.insert(slot);
    return kept;
}

// The full-screen boxes drawn with blending on frame `frame` of `s` (run by the caller up to the frame before): the dim
// and the flashes, as blend mode and parameter in draw order.
inline std::vector<std::pair<int, int>> ScreenBoxesOfFrame(CSpell& s, int frame) {
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(frame);
    std::vector<std::pair<int, int>> boxes;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog())
        if (e.op == "DrawBox" && e.ints.size() >= 4 && e.ints[2] == 1920 && e.blendMode != plat::kBlendNone)
            boxes.emplace_back(e.blendMode, e.blendParam);
    plat::EnableDrawLog(false);
    return boxes;
}

// A frame's full-screen boxes as a case wants them (blend mode and parameter in draw order).
struct ScreenBoxesCase {
    int id, frame;
    std::vector<std::pair<int, int>> boxes;
};
// Each case's spell made afresh by `make` and run up to the frame before its own, then that frame's boxes compared.
template <typename MakeSpell> void ExpectScreenBoxesByFrame(MakeSpell make, std::span<const ScreenBoxesCase> cases) {
    for (const ScreenBoxesCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        EXPECT_EQ(ScreenBoxesOfFrame(s, c.frame), c.boxes);
    }
}

struct Entry {
    int buffId, amount, turns, chance;
};

// The spell's whole effect table: the expected entries, every other one empty.
inline void ExpectEffects(const CSpell& s, const std::vector<Entry>& expected) {
    std::map<int, Entry> want;
    for (const Entry& e : expected)
        want[e.buffId] = e;
    for (int id = 0; id < SPELL_EFFECT_COUNT; ++id) {
        const SpellEffectEntry& got = s.effects[id];
        const Entry e = want.count(id) ? want[id] : Entry{id, 0, 0, 0};
        EXPECT_EQ((std::vector<int>{got.amount, got.turns, got.chance}),
                  (std::vector<int>{e.amount, e.turns, e.chance}))
            << "effect " << id;
    }
}

// What frames 1..last of an animation did: the result of each frame must follow the hit and end frames; the sound
// slots started on each frame, and the waits (calls, milliseconds) made on each frame. `perFrame` runs after each
// frame's Animate.
struct FrameLog {
    std::map<int, std::vector<int>> sounds;
    std::map<int, std::pair<int64_t, int64_t>> waits;
};
inline FrameLog RunFrames(CSpell& s, int hit, int end, int last,
                          const std::function<void(int frame)>& perFrame = nullptr) {
    FrameLog log;
    for (int f = 1; f <= last; ++f) {
        const plat::Stats before = plat::GetStats();
        EXPECT_EQ(s.Animate(f), f >= end ? ANIMATE_DONE : f >= hit ? ANIMATE_IMPACT : ANIMATE_RUNNING) << "frame " << f;
        EXPECT_EQ(s.hitFrame, hit);
        EXPECT_EQ(s.endFrame, end);
        const plat::Stats after = plat::GetStats();
        if (after.waitCalls != before.waitCalls)
            log.waits[f] = {after.waitCalls - before.waitCalls, after.waitMsTotal - before.waitMsTotal};
        for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
            if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                log.sounds[f].push_back(slot);
                plat::StopSound(s.sounds[slot]);
            }
        if (perFrame) perFrame(f);
    }
    return log;
}

// Frames 1..3000 follow the hit and end frames, and the largest frame numbers still end: the battle calls on until
// the player closes the action.
inline void ExpectRunsFarPastTheEnd(CSpell& s, int hit, int end) {
    for (int f = 1; f <= 3000; ++f)
        ASSERT_EQ(s.Animate(f), f >= end ? ANIMATE_DONE : f >= hit ? ANIMATE_IMPACT : ANIMATE_RUNNING) << "frame " << f;
    for (int f : {100000, INT_MAX - 1, INT_MAX})
        EXPECT_EQ(s.Animate(f), ANIMATE_DONE) << "frame " << f;
}

// Walks the random draws an animation made, armed with plat::ArmRandLog, against the bounds a test expects in order.
// The first draw out of place fails the test once and ends the walk; every later call then gives 0.
class RandWalk {
public:
    RandWalk() : log_(plat::GetRandLog()) {
        if (plat::RandDrawCount() != static_cast<int64_t>(log_.size())) Fail("the log is shorter than the draws");
    }
    // The result of the next draw, which must have this bound (-1: any bound).
    int Next(int bound) {
        if (!ok_) return 0;
        if (at_ >= log_.size()) return Fail("wanted R(" + std::to_string(bound) + ") after the last draw");
        if (bound >= 0 && log_[at_].bound != bound)
            return Fail("draw " + std::to_string(at_) + ": wanted R(" + std::to_string(bound) + "), got R(" +
                        std::to_string(log_[at_].bound) + ")");
        return log_[at_++].result;
    }
    void Each(std::initializer_list<int> bounds) {
        for (int bound : bounds)
            Next(bound);
    }
    // The bound of the draw `ahead` draws after the next one, -1 past the end.
    int PeekBound(size_t ahead = 0) const { return ok_ && at_ + ahead < log_.size() ? log_[at_ + ahead].bound : -1; }
    bool ok() const { return ok_; }
    // Every draw walked.
    void ExpectEnd() const {
        if (ok_) {
            EXPECT_EQ(at_, log_.size()) << "draws left after the walk";
        }
    }

private:
    int Fail(const std::string& what) {
        ADD_FAILURE() << what;
        ok_ = false;
        return 0;
    }
    const std::vector<plat::RandDraw>& log_;
    size_t at_ = 0;
    bool ok_ = true;
};

// A blend parameter as the platform takes it, clamped to 0..255.
inline int ClampedParam(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, 255));
}

// The bounds of random draws in order (RandomSigned(a) draws Rand(2a)); kAnyBound in a wanted list matches any.
using Bounds = std::vector<int>;
inline constexpr int kAnyBound = INT_MIN;
inline Bounds Times(int n, const Bounds& one) {
    Bounds all;
    for (int i = 0; i < n; ++i)
        all.insert(all.end(), one.begin(), one.end());
    return all;
}
inline Bounds Join(std::initializer_list<Bounds> parts) {
    Bounds all;
    for (const Bounds& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}
// The random draws of frame `frame`, frames `from`..frame - 1 run unlogged first.
inline std::vector<plat::RandDraw> RandDrawsOn(CSpell& s, int frame, int from = 1) {
    for (int f = from; f < frame; ++f)
        s.Animate(f);
    plat::ArmRandLog(100000);
    s.Animate(frame);
    plat::DisarmRandLog();
    EXPECT_EQ(static_cast<int64_t>(plat::GetRandLog().size()), plat::RandDrawCount());
    return plat::GetRandLog();
}
// Where in `log` the bounds of `part` come in a row, in order (kAnyBound matches any bound); runs may overlap.
inline std::vector<size_t> RunStarts(const std::vector<plat::RandDraw>& log, const Bounds& part) {
    std::vector<size_t> starts;
    for (size_t i = 0; i + part.size() <= log.size(); ++i) {
        size_t k = 0;
        while (k < part.size() && (part[k] == kAnyBound || log[i + k].bound == part[k]))
            ++k;
        if (k == part.size()) starts.push_back(i);
    }
    return starts;
}
// The results of the first run of `part` in `log`, in order; the test fails when there is none.
inline std::vector<int64_t> DrawsOfFirstRun(const std::vector<plat::RandDraw>& log, const Bounds& part) {
    const std::vector<size_t> starts = RunStarts(log, part);
    std::vector<int64_t> drawn(part.size(), 0);
    if (starts.empty()) {
        ADD_FAILURE() << "no run of the wanted draws";
        return drawn;
    }
    for (size_t k = 0; k < part.size(); ++k)
        drawn[k] = log[starts.front() + k].result;
    return drawn;
}
// How many times the bounds of `part` come in a row in `log`.
inline int RunsOf(const std::vector<plat::RandDraw>& log, const Bounds& part) {
    return static_cast<int>(RunStarts(log, part).size());
}
// A part a spell makes `free` times on frame `frame` into records [first, end) while the range has room, drawing
// `bounds` for each, in field order.
struct SpawnDraws {
    const char* part;
    int frame, first, end;
    Bounds bounds;
    int free;
};
// With its range free the frame draws the part's numbers `free` times; with every record of the range taken, not once.
// `makeThrough(last)` builds the spell and animates it through frame `last`.
template <typename MakeThrough> void ExpectDrawsOnlyInFreeRecords(const SpawnDraws& c, MakeThrough&& makeThrough) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.part << " frame " << c.frame << (full ? " full" : " free"));
        CSpell& s = makeThrough(c.frame - 1);
        if (full)
            for (int record = c.first; record < c.end; ++record)
                s.particles.Record(record)[0] = 1;
        EXPECT_EQ(RunsOf(RandDrawsOn(s, c.frame, c.frame), c.bounds), full ? 0 : c.free);
    }
}
// A glow record's fields 0 to 13 after `steps` updates of CSpell::UpdateGlowParticles, freed once its scale or alpha
// runs out: age, speed, direction, rotation, scale and alpha followed; the position (fields 1 and 2) is not.
inline std::vector<int64_t> GlowAfter(int steps, std::vector<int64_t> g) {
    int64_t& age = g[0];
    for (int i = 0; i < steps && age > 0; ++i) {
        ++age;
        g[3] = g[3] * 100 / g[4];
        g[5] += g[10];
        g[6] += g[8];
        g[7] = g[7] * 100 / g[9] - 2;
        if (g[7] < 10) age = 0;
        g[11] += g[12];
        if (g[11] < 0) age = 0;
    }
    return g;
}

// The first fields of the 20-int record `record` against `want`; its position (fields 1 and 2, moved by the
// trigonometry) is compared only `withPosition`.
inline void ExpectRecordFields(const CSpell& s, int record, const std::vector<int64_t>& want, const char* what,
                               bool withPosition) {
    for (int field = 0; field < static_cast<int>(want.size()); ++field)
        if (withPosition || (field != 1 && field != 2))
            EXPECT_EQ(s.particles.Peek(record * SPELL_PARTICLE_INTS + field), want[static_cast<size_t>(field)])
                << what << " field " << field;
}
inline Bounds BoundsOf(const std::vector<plat::RandDraw>& draws) {
    Bounds bounds;
    for (const plat::RandDraw& d : draws)
        bounds.push_back(d.bound);
    return bounds;
}
// The first draw out of place fails the test once.
inline void ExpectBounds(const Bounds& got, const Bounds& want) {
    EXPECT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size() && i < want.size(); ++i)
        if (want[i] != kAnyBound && got[i] != want[i]) {
            ADD_FAILURE() << "draw " << i << ": wanted R(" << want[i] << "), got R(" << got[i] << ")";
            return;
        }
}

} // namespace spelltest
