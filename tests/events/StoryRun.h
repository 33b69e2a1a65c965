// A story event played on the real objects with OK on every frame and every event battle won at once: which lines
// it showed, which battles it handed over to (step, id, level), and how it ended. Shared by the story tests of the
// later dungeons; each gives its events as a table of StoryCase rows.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace storyrun {

constexpr int kStartX = 60, kStartY = 60;

inline std::set<int> Lines(std::initializer_list<std::pair<int, int>> runs) {
    std::set<int> out;
    for (const auto& [first, last] : runs)
        for (int n = first; n <= last; ++n)
            out.insert(n);
    return out;
}

struct Battle {
    int handOverStep;
    int battleId;
    int level;
};

struct FlagValue {
    int flag;
    int value;
};

struct StoryCase {
    int number;
    int param;
    std::vector<Battle> battles;
    // Lines that stood in the text window (narration bands are not window lines).
    std::set<int> shownLines;
    // Every flag the event changes, its own included; nothing else may change.
    std::vector<FlagValue> flags;
    // Music playing after the ending; 0: whatever played before.
    int music = 0;
    // Characters that joined.
    std::vector<int> joins = {};
};

inline void PrintTo(const StoryCase& c, std::ostream* os) {
    *os << "event " << c.number;
}

inline std::string Utf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

// The bounds of the random draws of `times` sparks that draw their own numbers with the bounds `own`, in order; the
// particle itself then draws its rotation and spin.
inline std::vector<int> SparkDraws(std::initializer_list<int> own, int times = 1) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) {
        out.insert(out.end(), own);
        out.insert(out.end(), {35999, 400});
    }
    return out;
}
// A rising spark of speed range `speedRange`: x, speed, turn, scale and scale divisor.
inline std::vector<int> RisingDraws(int speedRange, int times = 1) {
    return SparkDraws({1920, speedRange, 66, 2400, 2}, times);
}
inline std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const std::vector<int>& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A full-screen box as the draw log records it: colour, blend mode and parameter, reaching `margin` px past every
// edge.
struct Box {
    uint32_t colour;
    int blend;
    int param;
    int margin = 0;
};
constexpr uint32_t kWhiteColour = 0xFFFFFF;
// The backdrop's dark veil over the dungeon during the script's steps.
constexpr Box kVeil = {0x000000, plat::kBlendAlpha, 128};
// The black curtain of the scenes on black.
constexpr Box kCurtain = {0x000000, plat::kBlendNone, 255};

inline void ExpectBoxes(const std::vector<plat::DrawLogEntry>& got, const std::vector<Box>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "box " << i);
        const Box& w = want[i];
        ASSERT_EQ(got[i].ints.size(), 6u);
        EXPECT_EQ(got[i].ints[0], -w.margin);
        EXPECT_EQ(got[i].ints[1], -w.margin);
        EXPECT_EQ(got[i].ints[2], 1920 + w.margin);
        EXPECT_EQ(got[i].ints[3], 1080 + w.margin);
        EXPECT_EQ(static_cast<uint32_t>(got[i].ints[4]), w.colour);
        EXPECT_EQ(got[i].blendMode, w.blend);
        EXPECT_EQ(got[i].blendParam, w.param);
    }
}

class StoryEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        plat::SetNoRaster(true);
        sys->scene = SCENE_DUNGEON;
        CDungeon& d = *world.dungeon;
        d.dungeonNo = 2;
        d.floorNo = 1;
        d.x = kStartX;
        d.y = kStartY;
        d.facing = FACING_UP;
        world.party->formation[0] = 1;
        world.party->formation[1] = 2;
    }
    void TearDown() override {
        events->current.reset();
        plat::SetNoRaster(false);
    }

    // 140 narration lines, none of them a terminator.
    static void WriteText(int number) {
        std::string text;
        for (int i = 1; i <= 140; ++i)
            text += "Line " + std::to_string(i) + "\t0\t\r\n";
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, Utf16(text));
    }

    // A one-pixel picture at `path`, so that the event's loads succeed and its draws show in the draw log.
    static void WritePicture(const std::string& path) {
        const std::vector<uint8_t> pixels(4, 200);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), 1, 1, 4, true, true, &png));
        testsupport::WriteBytes(path, std::string(png.begin(), png.end()));
    }

    int Update(CEvent& e, bool ok = true) {
        sys->triggered[0] = ok ? 1 : 0;
        ++sys->frameCounter;
        return e.Update();
    }

    struct Run {
        std::set<int> shown;
        std::vector<Battle> battles;
        std::vector<int> frameCountersAtHandOver;
        int result = EVENT_CONTINUE;
        int frames = 0;
    };

    Run Play(CEvent& e, int limit = 40000) {
        Run run;
        int lastStep = 0;
        while (run.frames < limit && run.result == EVENT_CONTINUE) {
            const int before = e.step;
            run.result = Update(e);
            ++run.frames;
            if (e.currentLine != 0) run.shown.insert(e.currentLine);
            if (e.step != before) lastStep = before;
            if (sys->scene != SCENE_BATTLE) continue;
            run.battles.push_back({lastStep, world.battle->battleId, world.battle->eventBattleLevel});
            run.frameCountersAtHandOver.push_back(sys->frameCounter);
            sys->scene = SCENE_DUNGEON;
        }
        return run;
    }

    std::unique_ptr<CEvent> Start(int number, int param) {
        WriteText(number);
        events->flags[number] = EVENT_FLAG_ARMED;
        return events->CreateEvent(kStartX, kStartY, number, param, -1);
    }

    // Plays the case's event and checks its lines, battles, flags, music and joins.
    void Check(const StoryCase& c) {
        std::unique_ptr<CEvent> e = Start(c.number, c.param);
        ASSERT_NE(e, nullptr);
        std::vector<int> expected(std::begin(events->flags), std::end(events->flags));
        for (const FlagValue& f : c.flags)
            expected[static_cast<size_t>(f.flag)] = f.value;
        const int musicBefore = sys->bgmId;
        std::vector<int> joinedBefore(std::begin(world.party->joined), std::end(world.party->joined));

        const Run run = Play(*e);
        ASSERT_EQ(run.result, EVENT_FINISHED);
        EXPECT_EQ(run.shown, c.shownLines);
        ASSERT_EQ(run.battles.size(), c.battles.size());
        for (size_t i = 0; i < c.battles.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(run.battles[i].handOverStep, c.battles[i].handOverStep);
            EXPECT_EQ(run.battles[i].battleId, c.battles[i].battleId);
            EXPECT_EQ(run.battles[i].level, c.battles[i].level);
            EXPECT_EQ(run.frameCountersAtHandOver[i], 220);
        }
        for (int n = 0; n < CEventManager::FLAG_COUNT; ++n)
            EXPECT_EQ(events->flags[n], expected[static_cast<size_t>(n)]) << "flag " << n;
        EXPECT_EQ(sys->bgmId, c.music != 0 ? c.music : musicBefore);
        EXPECT_EQ(sys->bgmPercent, 100);
        for (int id : c.joins)
            EXPECT_GE(world.party->joined[id], 1) << "character " << id;
        for (int id = 0; id < CHARACTER_COUNT; ++id) {
            bool listed = false;
            for (int j : c.joins)
                listed = listed || j == id;
            if (!listed && joinedBefore[static_cast<size_t>(id)] == 0) {
                EXPECT_EQ(world.party->joined[id], 0) << "character " << id;
            }
        }
    }

    // Each event gives its special item once, at its ending.
    void CheckItemGifts(std::initializer_list<std::pair<int, int>> eventItems) {
        for (const auto& [number, item] : eventItems) {
            SCOPED_TRACE(number);
            const int before = itemCount[item];
            std::unique_ptr<CEvent> e = Start(number, 0);
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(Play(*e).result, EVENT_FINISHED);
            EXPECT_EQ(itemCount[item], before + 1);
        }
    }

    // One point of a scene's music timeline: on `frame` of the step, the music playing and the fade factor.
    struct MusicPoint {
        int frame;
        int music;
        int percent;
    };
    // Plays `number` from frame 1 of `step` (its set-up done first) with `before` playing at the full fade factor
    // and no key pressed, and checks each point; the step lasts until the last point's frame, which goes to `next`.
    void CheckMusicTimeline(int number, int step, int next, int before, std::initializer_list<MusicPoint> points) {
        SCOPED_TRACE(testing::Message() << number << " step " << step);
        std::unique_ptr<CEvent> e = Start(number, 0);
        ASSERT_NE(e, nullptr);
        if (step != 0) {
            Update(*e, false);
            e->step = step;
            e->frame = 0;
        }
        sys->PlayBgm(before);
        sys->bgmPercent = 100;
        int frame = 0;
        for (const MusicPoint& p : points) {
            while (frame < p.frame) {
                ASSERT_EQ(e->step, step) << "left before frame " << frame + 1;
                Update(*e, false);
                ++frame;
            }
            EXPECT_EQ(sys->bgmId, p.music) << "frame " << p.frame;
            EXPECT_EQ(sys->bgmPercent, p.percent) << "frame " << p.frame;
        }
        EXPECT_EQ(e->step, next);
    }

    // The bounds of the random draws of one frame: `frame` of `step` (the set-up done first), with no key pressed.
    std::vector<int> DrawBoundsOfFrame(CEvent& e, int step, int frame) {
        if (e.step == 0 && e.frame == 0) Update(e, false);
        e.step = step;
        e.frame = frame - 1;
        plat::ArmRandLog(4096);
        Update(e, false);
        plat::DisarmRandLog();
        std::vector<int> bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        return bounds;
    }

    // One frame of `number` played from `step` at `frame` (its opening done first, without OK), with the circle angle
    // work[0] at 0 and line 1 in the window; the frame's draws are in plat::GetDrawLog().
    std::unique_ptr<CEvent> PlayOneFrame(int number, int step, int frame) {
        std::unique_ptr<CEvent> e = Start(number, 0);
        if (!e) return e;
        while (e->step == 0)
            Update(*e, false);
        e->step = step;
        e->frame = frame - 1;
        e->work[0] = 0;
        e->currentLine = 1;
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        Update(*e, false);
        plat::EnableDrawLog(false);
        return e;
    }

    // The first logged draw of `op` (of `image` unless 0), -1 when none.
    static int DrawIndex(const char* op, int image = 0) {
        const std::vector<plat::DrawLogEntry>& log = plat::GetDrawLog();
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].op == op && (image == 0 || log[i].image == image)) return static_cast<int>(i);
        return -1;
    }

    // One frame of an effect step: the full-screen boxes and the picture draws it logged, the shake it asked for and
    // the sparks it spawned into the scene and overlay pools.
    struct EffectFrame {
        std::vector<plat::DrawLogEntry> boxes;
        std::vector<plat::DrawLogEntry> pictures;
        int shake = 0;
        std::vector<SystemParticle> sparks;
        int overlaySparks = 0;
    };

    // Plays `number` from frame 1 of `step` (its set-up done first, with stand-in pictures in images 0..3 so that
    // their draws are logged) without OK up to `frame`, and returns what that last frame did.
    EffectFrame PlayEffect(int number, int step, int frame) {
        EffectFrame out;
        std::unique_ptr<CEvent> e = Start(number, 0);
        if (!e) return out;
        Update(*e, false);
        for (int k = 0; k < 4; ++k) {
            plat::DeleteImage(e->images[k]);
            e->images[k] = plat::MakeScreen(64, 64, true);
        }
        e->step = step;
        e->frame = 0;
        for (int f = 1; f < frame; ++f)
            Update(*e, false);
        if (e->step != step || e->frame != frame - 1) return out;
        sys->ClearSceneParticles();
        for (SystemParticle& p : sys->overlayParticles)
            p.age = 0;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        Update(*e, false);
        plat::EnableDrawLog(false);
        for (const plat::DrawLogEntry& d : plat::GetDrawLog()) {
            if (d.op == "DrawBox") out.boxes.push_back(d);
            if (d.op != "DrawRotaGraph" && d.op != "DrawModiGraph") continue;
            plat::DrawLogEntry picture = d;
            picture.image = -1;
            for (int k = 0; k < 4; ++k)
                if (d.image == e->images[k]) picture.image = k;
            out.pictures.push_back(picture);
        }
        plat::ClearDrawLog();
        out.shake = sys->shakeRequest;
        for (const SystemParticle& p : sys->sceneParticles)
            if (p.age > 0) out.sparks.push_back(p);
        for (const SystemParticle& p : sys->overlayParticles)
            if (p.age > 0) ++out.overlaySparks;
        return out;
    }

    // Portrait slots before a jump into a step: slot i shows kPresetSpeakers[i], nothing fading out, every slot
    // enabled, line 5 in the window.
    static constexpr int kPresetSpeakers[12] = {21, 102, 103, 104, 105, 106, 107, 21, 109, 110, 111, 112};
    static constexpr int kPresetLine = 5;
    static constexpr int kAllSlots = 0xFFF;
    struct SlotChange {
        int slot, id, prevId;
    };
    struct PortraitCase {
        int number, step, frame;
        // Slots that differ from the preset after that frame; every other slot keeps its speaker with nothing
        // fading out.
        std::vector<SlotChange> changes;
        int line = kPresetLine;
        int enabledMask = kAllSlots;
        // The step after the frame; -1: the same step.
        int stepAfter = -1;
    };
    // Plays `c.number` from frame 1 of `c.step` over the preset slots (its set-up done first) without OK up to
    // `c.frame`, and checks the slots, the window's line, the enabled slots and the step.
    void CheckPortraitCase(const PortraitCase& c) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        Update(*e, false);
        for (int i = 0; i < 12; ++i)
            e->portraits[i] = {kPresetSpeakers[i], 100, 1, 0};
        e->currentLine = kPresetLine;
        e->step = c.step;
        e->frame = 0;
        for (int f = 1; f <= c.frame; ++f) {
            ASSERT_EQ(e->step, c.step) << "left before frame " << f;
            Update(*e, false);
        }
        int ids[12], prevIds[12];
        for (int i = 0; i < 12; ++i) {
            ids[i] = kPresetSpeakers[i];
            prevIds[i] = 0;
        }
        for (const SlotChange& ch : c.changes) {
            ids[ch.slot] = ch.id;
            prevIds[ch.slot] = ch.prevId;
        }
        int enabled = 0;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(e->portraits[i].id, ids[i]) << "slot " << i;
            EXPECT_EQ(e->portraits[i].prevId, prevIds[i]) << "slot " << i;
            if (e->portraits[i].enabled != 0) enabled |= 1 << i;
        }
        EXPECT_EQ(e->currentLine, c.line);
        EXPECT_EQ(enabled, c.enabledMask);
        EXPECT_EQ(e->step, c.stepAfter >= 0 ? c.stepAfter : c.step);
    }

    // The sounds that frame `frame` of `step` starts (its set-up done first, stand-in sounds in every loaded slot of
    // CEvent::sounds and in SE_BOSS_ENCOUNT): indexes of CEvent::sounds, kBossSound for the boss-encounter sound.
    static constexpr int kBossSound = -1;
    std::vector<int> SoundsOfFrame(int number, int step, int frame) {
        std::vector<int> played;
        testsupport::WriteBytes("story_se.wav", audiotest::MakeDcWav(48000, 1000));
        std::unique_ptr<CEvent> e = Start(number, 0);
        if (!e) return played;
        Update(*e, false);
        for (int& sound : e->sounds)
            if (sound != 0) {
                plat::DeleteSound(sound);
                sound = plat::LoadSound("story_se.wav", 1);
            }
        const int boss = plat::LoadSound("story_se.wav", 1);
        const int bossBefore = sys->seHandles[SE_BOSS_ENCOUNT];
        sys->seHandles[SE_BOSS_ENCOUNT] = boss;
        e->step = step;
        e->frame = 0;
        for (int f = 1; f <= frame && e->step == step; ++f) {
            for (int sound : e->sounds)
                if (sound != 0) plat::StopSound(sound);
            plat::StopSound(boss);
            Update(*e, false);
        }
        if (plat::IsSoundPlaying(boss) == 1) played.push_back(kBossSound);
        for (int k = 0; k < EVENT_SOUND_COUNT; ++k)
            if (e->sounds[k] != 0 && plat::IsSoundPlaying(e->sounds[k]) == 1) played.push_back(k);
        sys->seHandles[SE_BOSS_ENCOUNT] = bossBefore;
        plat::DeleteSound(boss);
        return played;
    }

    // The ornament rings of an encounter flare or an event battle's first frames: the additive boxes of the colour
    // (their parameters in order), then the five rings in one additive blend at the scales 0.1, 0.2, 0.4, 2 and 4,
    // standing or turning by +16, -16, +32, -32 and -16 degrees a frame; no rings when ringParam is below 0.
    struct RingCase {
        int number, step, frame;
        uint32_t colour;
        std::vector<int> boxParams;
        int ringParam;
        bool turning = false;
    };
    void CheckRings(const RingCase& c) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        plat::DeleteImage(sys->systemImages[IMG_RECT_ORNAMENT3]);
        sys->systemImages[IMG_RECT_ORNAMENT3] = plat::MakeScreen(32, 32, true);
        const EffectFrame got = PlayEffect(c.number, c.step, c.frame);
        std::vector<int> params;
        for (const plat::DrawLogEntry& d : got.boxes)
            if (d.blendMode == plat::kBlendAdd && static_cast<uint32_t>(d.ints[4]) == c.colour)
                params.push_back(d.blendParam);
        EXPECT_EQ(params, c.boxParams);
        const double scales[] = {0.1, 0.2, 0.4, 2, 4};
        const double turns[] = {16, -16, 32, -32, -16};
        // The battle intro may draw pictures of its own after the rings.
        const size_t rings = c.ringParam < 0 ? 0 : 5;
        if (rings == 0) {
            EXPECT_TRUE(got.pictures.empty());
        }
        ASSERT_GE(got.pictures.size(), rings);
        for (size_t i = 0; i < rings; ++i) {
            const plat::DrawLogEntry& d = got.pictures[i];
            EXPECT_EQ(d.op, "DrawRotaGraph");
            EXPECT_EQ(d.ints[0], 960);
            EXPECT_EQ(d.ints[1], 540);
            EXPECT_EQ(d.blendMode, plat::kBlendAdd);
            EXPECT_EQ(d.blendParam, c.ringParam);
            EXPECT_NEAR(d.reals[0], scales[i], 1e-9) << "ring " << i;
            EXPECT_NEAR(d.reals[1], c.turning ? turns[i] * c.frame * 0.01745329 : 0.0, 1e-9) << "ring " << i;
        }
    }

    // The pictures and sounds an event loads on its first frame: only the files named here exist while it starts,
    // so each named slot holds a live handle exactly when the event asked for that file, and every other slot
    // below 10 stays empty.
    struct ResourceCase {
        int number;
        std::vector<std::string> images; // into CEvent::images[0..]
        std::vector<std::string> sounds; // into CEvent::sounds[0..]
    };
    void CheckResources(const ResourceCase& c) {
        SCOPED_TRACE(c.number);
        for (const std::string& path : c.images)
            WritePicture(path);
        for (const std::string& path : c.sounds)
            testsupport::WriteBytes(path, audiotest::MakeDcWav(4800, 1000));
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        Update(*e, false);
        for (size_t k = 0; k < 10; ++k) {
            int w = 0, h = 0;
            if (k < c.images.size()) {
                EXPECT_EQ(plat::GetImageSize(e->images[k], &w, &h), 0) << c.images[k];
            } else {
                EXPECT_EQ(e->images[k], 0) << "image " << k;
            }
            if (k < c.sounds.size()) {
                EXPECT_EQ(plat::IsSoundPlaying(e->sounds[k]), 0) << c.sounds[k];
            } else {
                EXPECT_EQ(e->sounds[k], 0) << "sound " << k;
            }
        }
        e.reset();
        for (const std::string& path : c.images)
            std::remove(path.c_str());
        for (const std::string& path : c.sounds)
            std::remove(path.c_str());
    }

    testsupport::ScopedWorkDir dir{"story_run"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

} // namespace storyrun
