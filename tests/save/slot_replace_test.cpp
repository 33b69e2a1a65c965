// A save replaces its slot whole or not at all, and a load or a new game that cannot put its floors in place changes
// nothing: faults injected at the file layer (an open, a write, a rename or a flush failing once, or from there on as
// on a full disk, or the process ending there), each followed by what the next start finds and loads.
#include "tests/save/SaveTestWorld.h"

#include "platform/plat.h"
#include "system/io/Files.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using plat::FileOp;

constexpr int kEndedCode = 42;
constexpr int kOpKinds = 4;

// Counts the operations of each kind; fails (or ends the process at) the nth one of `op`, and with `lasting` every
// later one of that kind too. nth 0 only counts.
struct Injector {
    FileOp op = FileOp::Open;
    int nth = 0;
    bool lasting = false;
    bool ends = false;
    // A pipe to tell the parent that the process has stopped at the fault, to be killed there.
    int stopPipe = -1;
    std::array<int, kOpKinds> counts{};
    int fired = 0;

    static int Hook(FileOp op, std::string_view, void* context) {
        Injector& in = *static_cast<Injector*>(context);
        const int n = ++in.counts[static_cast<size_t>(op)];
        // Flushes that are not failed are skipped: no power is cut here.
        const int pass = op == FileOp::Flush ? -1 : 0;
        if (in.nth == 0 || op != in.op || n < in.nth || (n > in.nth && !in.lasting)) return pass;
        if (in.stopPipe >= 0) {
            const char byte = 1;
            [[maybe_unused]] const ssize_t sent = ::write(in.stopPipe, &byte, 1);
            for (;;)
                ::pause();
        }
        if (in.ends) ::_exit(kEndedCode);
        ++in.fired;
        return op == FileOp::Write ? ENOSPC : EIO;
    }
};

// Between the faults, an injector that only skips the flushes.
Injector g_passive;

class ArmedHook {
public:
    explicit ArmedHook(Injector& in) { plat::SetFileOpHook(&Injector::Hook, &in); }
    ~ArmedHook() { plat::SetFileOpHook(&Injector::Hook, &g_passive); }
    ArmedHook(const ArmedHook&) = delete;
    ArmedHook& operator=(const ArmedHook&) = delete;
};

enum class Action { Save, Load, NewGame };
// What the slot (a save) or the game and its working floors (a load, a new game) hold after the next start.
enum class Outcome { Previous, New };

class SlotReplaceTest : public savetest::SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        plat::SetFileOpHook(&Injector::Hook, &g_passive);
    }
    void TearDown() override { plat::SetFileOpHook(nullptr, nullptr); }

    // The stored state as the encoders write it.
    std::string Stored() {
        io::BinaryWriter out;
        for (int file = 0; file < save_files::kTableFiles; ++file)
            save_files::EncodeTable(*sys, file, out);
        for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
            save_files::EncodeCharacter(Record(id), out);
        return std::string(out.Bytes().begin(), out.Bytes().end());
    }

    static void WriteFiles(const std::string& folder, const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files)
            testsupport::WriteBytes(folder + "/" + name, bytes);
    }

    static void PutSlot(int slot, const std::map<std::string, std::string>& files) {
        const std::string folder = io::PathOf("SaveData/Save%02d", {slot});
        for (const char* suffix : {"", ".new", ".old"})
            fs::remove_all(folder + suffix);
        WriteFiles(folder, files);
    }

    // What a folder spelled in another case beside the slot may hold: a whole slot, files but no header, nothing.
    struct ForeignFolder {
        const char* name;
        std::map<std::string, std::string> files;
    };
    std::vector<ForeignFolder> ForeignFolders() const {
        return {{"a whole slot", slotA}, {"no header", {{"C001.vqx", "kept"}}}, {"empty", {}}};
    }

    static std::vector<std::string> Leftovers() {
        std::vector<std::string> found;
        for (const char* folder : {"SaveData", "Content/data1/Dungeon/OD"})
            for (const auto& e : fs::directory_iterator(folder)) {
                const std::string name = e.path().filename().string();
                if (name.ends_with(".new") || name.ends_with(".old") || name.ends_with(".tmp")) found.push_back(name);
            }
        return found;
    }

    // Slot 1 holds game A (the previous save), slot 2 game B; the game in memory and the working floors are B for a
    // save (about to go over A) and A for a load of slot 2 or a new game.
    void SetUpGames() {
        FillState(1);
        WriteWorkingAutomaps(1);
        ASSERT_TRUE(sys->SaveGame(1));
        slotA = SlotFiles(1);
        storedA = Stored();
        FillState(2);
        WriteWorkingAutomaps(2);
        ASSERT_TRUE(sys->SaveGame(2));
        slotB = SlotFiles(2);
        storedB = Stored();
    }

    void Prepare(Action action) {
        PutSlot(1, slotA);
        PutSlot(2, slotB);
        const int seed = action == Action::Save ? 2 : 1;
        FillState(seed);
        WriteWorkingAutomaps(seed);
        sys->currentSlot = 3;
        io::ForgetReports();
    }

    bool Run(Action action) {
        switch (action) {
        case Action::Save:
            return sys->SaveGame(1);
        case Action::Load:
            return sys->LoadGame(2);
        case Action::NewGame:
            return sys->LoadGame(CGameSystem::NEW_GAME_SLOT);
        }
        return false;
    }

    std::array<int, kOpKinds> Count(Action action) {
        Prepare(action);
        Injector counter;
        {
            ArmedHook armed(counter);
            EXPECT_TRUE(Run(action));
        }
        return counter.counts;
    }

    // The next start: interrupted saves finished or undone, then slot 1 as the title reads and loads it.
    void ExpectStartFinds(Outcome outcome) {
        save_files::RecoverSlots();
        EXPECT_EQ(SlotFiles(1) == slotA, outcome == Outcome::Previous);
        EXPECT_EQ(SlotFiles(1) == slotB, outcome == Outcome::New);
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
        sys->ReadSlotHeader(1);
        EXPECT_EQ(sys->slotSummaries[1].used, 1);
        FillState(7);
        ASSERT_TRUE(sys->LoadGame(1));
        EXPECT_TRUE(Stored() == (outcome == Outcome::Previous ? storedA : storedB));
    }

    std::map<std::string, std::string> slotA, slotB;
    std::string storedA, storedB;
};

TEST_F(SlotReplaceTest, AFailureAnywhereLeavesTheSlotWholeAndALoadOrNewGameUnchanged) {
    SetUpGames();
    struct Case {
        const char* name;
        Action action;
        FileOp op;
        int nth; // from the end when negative: -1 is the last
        bool lasting;
        bool ends;
        Outcome outcome;
    };
    const Case cases[] = {
        {"staging folder not made", Action::Save, FileOp::Open, 1, false, false, Outcome::Previous},
        {"a character file not opened", Action::Save, FileOp::Open, 40, false, false, Outcome::Previous},
        {"last automap copy not opened", Action::Save, FileOp::Open, -1, false, false, Outcome::Previous},
        {"disk full from the header on", Action::Save, FileOp::Write, 1, true, false, Outcome::Previous},
        {"disk full from a character file on", Action::Save, FileOp::Write, 30, true, false, Outcome::Previous},
        {"last automap copy write", Action::Save, FileOp::Write, -1, false, false, Outcome::Previous},
        {"staged files not flushed", Action::Save, FileOp::Flush, 1, false, false, Outcome::Previous},
        {"slot not moved aside", Action::Save, FileOp::Rename, 1, false, false, Outcome::Previous},
        {"staged slot not moved in", Action::Save, FileOp::Rename, 2, false, false, Outcome::Previous},
        // The way back fails as well: the staged slot is whole, so the next start puts it in.
        {"no rename works any more", Action::Save, FileOp::Rename, 2, true, false, Outcome::New},
        // The new slot is in place but may not have reached the disk: reported as failed all the same.
        {"swap not flushed", Action::Save, FileOp::Flush, 2, false, false, Outcome::New},
        {"ended while writing", Action::Save, FileOp::Write, 50, false, true, Outcome::Previous},
        {"ended at the flush", Action::Save, FileOp::Flush, 1, false, true, Outcome::Previous},
        {"ended before the swap", Action::Save, FileOp::Rename, 1, false, true, Outcome::Previous},
        {"ended between the renames", Action::Save, FileOp::Rename, 2, false, true, Outcome::New},
        {"ended before the last flush", Action::Save, FileOp::Flush, 2, false, true, Outcome::New},
        {"load: first floor not opened", Action::Load, FileOp::Open, 1, false, false, Outcome::Previous},
        {"load: disk full half way", Action::Load, FileOp::Write, 25, true, false, Outcome::Previous},
        {"load: floors not flushed", Action::Load, FileOp::Flush, 1, false, false, Outcome::Previous},
        {"load: first floor not renamed", Action::Load, FileOp::Rename, 1, false, false, Outcome::Previous},
        {"load: a floor half way not renamed", Action::Load, FileOp::Rename, 30, false, false, Outcome::Previous},
        {"load: last floor not renamed", Action::Load, FileOp::Rename, -1, false, false, Outcome::Previous},
        {"new game: disk full", Action::NewGame, FileOp::Write, 1, true, false, Outcome::Previous},
        {"new game: last floor not renamed", Action::NewGame, FileOp::Rename, -1, false, false, Outcome::Previous},
    };
    std::map<Action, std::array<int, kOpKinds>> counts;
    for (Action a : {Action::Save, Action::Load, Action::NewGame})
        counts[a] = Count(a);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.action);
        const std::string before = Fingerprint();
        const std::string floorsBefore = WorkingAutomaps();
        Injector in;
        in.op = c.op;
        in.nth = c.nth > 0 ? c.nth : counts[c.action][static_cast<size_t>(c.op)] + 1 + c.nth;
        in.lasting = c.lasting;
        in.ends = c.ends;
        ASSERT_GE(in.nth, 1);
        ASSERT_LE(in.nth, counts[c.action][static_cast<size_t>(c.op)]);

        if (c.ends) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ArmedHook armed(in);
                Run(c.action);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), kEndedCode);
        } else {
            testing::internal::CaptureStderr();
            bool done = true;
            {
                ArmedHook armed(in);
                done = Run(c.action);
            }
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(done);
            EXPECT_GE(in.fired, 1);
            if (c.action == Action::Save) {
                EXPECT_NE(err.find("cannot save the game into SaveData/Save01;"), std::string::npos) << err;
            } else {
                // One line for the one thing that did not happen.
                EXPECT_EQ(err, c.action == Action::Load
                                   ? "mirehold: cannot load SaveData/Save02 (Content/data1/Dungeon/OD cannot be "
                                     "written); nothing was loaded\n"
                                   : "mirehold: cannot replace the floor maps in Content/data1/Dungeon/OD; they are "
                                     "kept as they were and the game is not changed\n");
                // The game and every working floor as they were.
                EXPECT_TRUE(Fingerprint() == before);
                EXPECT_TRUE(WorkingAutomaps() == floorsBefore);
            }
        }
        if (c.action == Action::Save) ExpectStartFinds(c.outcome);
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
    }
}

// A new game over floors that are already unseen writes, renames and flushes nothing; over one seen floor, only that
// floor is put back.
TEST_F(SlotReplaceTest, ANewGameRewritesOnlyTheFloorsThatAreNotUnseen) {
    const std::string unseen(save_files::kAutomapBytes, '\0');
    const std::string seen(save_files::kAutomapBytes, '\x02');
    const std::string third = save_files::WorkingAutomapPath(1, 3);
    struct Case {
        const char* name;
        std::function<void()> before;
        int writes; // and renames; a flush when there are any
    };
    const Case cases[] = {
        {"seeded floors", [] { WriteWorkingAutomaps(1); }, save_files::kAutomapFiles},
        {"unseen floors", [] {}, 0},
        {"one seen floor", [&] { testsupport::WriteBytes(third, seen); }, 1},
        {"one floor missing", [&] { fs::remove(third); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        Injector counter;
        {
            ArmedHook armed(counter);
            EXPECT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
        }
        EXPECT_EQ(counter.counts[static_cast<size_t>(FileOp::Write)], c.writes);
        EXPECT_EQ(counter.counts[static_cast<size_t>(FileOp::Rename)], c.writes);
        EXPECT_EQ(counter.counts[static_cast<size_t>(FileOp::Flush)], c.writes > 0 ? 1 : 0);
        for (int d = 1; d <= save_files::kDungeons; ++d)
            for (int f = 1; f <= save_files::kFloors; ++f)
                EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(d, f)), unseen) << d << " " << f;
        for (const auto& e : fs::directory_iterator("Content/data1/Dungeon/OD"))
            EXPECT_TRUE(e.path().filename().string().ends_with("_OD.txt")) << e.path();
    }
}

TEST_F(SlotReplaceTest, AProcessKilledInTheMiddleOfASaveRestartsOnAWholeSlot) {
    SetUpGames();
    struct Case {
        FileOp op;
        int nth;
        Outcome outcome;
        // A start in between whose renames all fail: it cannot finish the swap, and makes the slot's folder again.
        bool stuckStart;
    };
    // Half way through the staged files, and between the two renames of the swap.
    for (const Case& c : {Case{FileOp::Write, 53, Outcome::Previous, false},
                          Case{FileOp::Rename, 2, Outcome::New, false}, Case{FileOp::Rename, 2, Outcome::New, true}}) {
        SCOPED_TRACE(testing::Message() << c.nth << (c.stuckStart ? " stuck start" : ""));
        Prepare(Action::Save);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            Injector in;
            in.op = c.op;
            in.nth = c.nth;
            in.stopPipe = fds[1];
            ArmedHook armed(in);
            sys->SaveGame(1);
            ::_exit(0);
        }
        ::close(fds[1]);
        char byte = 0;
        EXPECT_EQ(::read(fds[0], &byte, 1), 1);
        ::close(fds[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (c.stuckStart) {
            Injector renames;
            renames.op = FileOp::Rename;
            renames.nth = 1;
            renames.lasting = true;
            ArmedHook armed(renames);
            save_files::RecoverSlots();
            sys->CreateSaveFolders();
            ASSERT_TRUE(fs::is_directory("SaveData/Save01"));
        }

        // A fresh start in the same folder.
        app::World restarted;
        restarted.BuildSystem();
        restarted.BuildObjects();
        restarted.party->CreateCharacters();
        save_files::RecoverSlots();
        EXPECT_TRUE(SlotFiles(1) == (c.outcome == Outcome::Previous ? slotA : slotB));
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
        restarted.system->ReadSlotHeader(1);
        ASSERT_EQ(restarted.system->slotSummaries[1].used, 1);
        ASSERT_TRUE(restarted.system->LoadGame(1));
    }
}

// What a start makes of each state a swap, a start that could not finish one, or the player can leave the slot's
// folders in, and a save into the slot afterwards.
TEST_F(SlotReplaceTest, AStartFinishesOrDiscardsWhatASwapLeftAndTheSlotSavesAgain) {
    SetUpGames();
    std::map<std::string, std::string> noHeader = slotB;
    noHeader.erase(save_files::HeaderPath(1).substr(std::string("SaveData/Save01/").size()));
    const std::map<std::string, std::string> none;
    struct Case {
        const char* name;
        bool live;
        const std::map<std::string, std::string>* liveFiles;
        bool staged, aside;
        const std::map<std::string, std::string>* after;
    };
    const Case cases[] = {
        {"cut between the renames", false, &none, true, true, &slotB},
        {"and the folder made again", true, &none, true, true, &slotB},
        {"only the moved-aside folder", true, &none, false, true, &slotA},
        {"swapped, not tidied", true, &slotB, false, true, &slotB},
        {"header deleted since", true, &noHeader, false, true, &noHeader},
        {"header deleted, staged beside", true, &noHeader, true, true, &noHeader},
        {"staged only", false, &none, true, false, &none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", ".new", ".old"})
            fs::remove_all(std::string("SaveData/Save01") + suffix);
        if (c.live) fs::create_directories("SaveData/Save01");
        WriteFiles("SaveData/Save01", *c.liveFiles);
        if (c.staged) WriteFiles("SaveData/Save01.new", slotB);
        if (c.aside) WriteFiles("SaveData/Save01.old", slotA);
        save_files::RecoverSlots();
        EXPECT_TRUE(SlotFiles(1) == *c.after);
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
        FillState(2);
        WriteWorkingAutomaps(2);
        EXPECT_TRUE(sys->SaveGame(1));
        EXPECT_TRUE(SlotFiles(1) == slotB);
    }
}

// A folder beside the slot that the game cannot take away (here one nested deeper than a removal descends; in play,
// files of another user) is named once in each run, at the save that leaves it and at the next start, and the saves
// it stops say they failed instead of being hidden behind a report of an interrupted save.
TEST_F(SlotReplaceTest, AFolderLeftBesideTheSlotThatCannotBeRemovedIsNamedAndTheSavesItStopsFail) {
    SetUpGames();
    const std::string removal = "mirehold: cannot remove SaveData/Save01.old (left by a save); saving into "
                                "SaveData/Save01 fails until it is removed\n";
    Prepare(Action::Save);
    fs::create_directories("SaveData/Save01/a/b/c/d/e/f");

    testing::internal::CaptureStderr();
    EXPECT_TRUE(sys->SaveGame(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), removal);
    EXPECT_TRUE(SlotFiles(1) == slotB);

    // The next start, and a save in it.
    io::ForgetReports();
    testing::internal::CaptureStderr();
    save_files::RecoverSlots();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), removal);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sys->SaveGame(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "mirehold: cannot save the game into SaveData/Save01; the slot keeps its last whole save\n");
    EXPECT_TRUE(SlotFiles(1) == slotB);
    fs::remove_all("SaveData/Save01.old");
}

// A swap cut between its renames while a folder spelled in another case sits beside the slot: that folder is not the
// slot's, so a start finishes the swap instead of taking it for a finished one and deleting both halves.
TEST_F(SlotReplaceTest, AStartFinishesASwapCutBesideAFolderSpelledInAnotherCase) {
    SetUpGames();
    for (const ForeignFolder& c : ForeignFolders()) {
        SCOPED_TRACE(c.name);
        PutSlot(1, {});
        fs::remove_all("SaveData/Save01");
        fs::create_directories("SaveData/save01");
        WriteFiles("SaveData/save01", c.files);
        WriteFiles("SaveData/Save01.new", slotB);
        WriteFiles("SaveData/Save01.old", slotA);
        save_files::RecoverSlots();
        EXPECT_TRUE(SlotFiles(1) == slotB);
        EXPECT_TRUE(FolderFiles("SaveData/save01") == c.files);
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
        fs::remove_all("SaveData/save01");
    }
}

// A folder beside the slot's own spelled in another case (a copy from a system that ignores case) does not stand in
// for the slot's folder while a save moves that one aside: the save goes in, and the other folder is left alone.
TEST_F(SlotReplaceTest, AFolderSpelledInAnotherCaseBesideTheSlotIsLeftAloneByASave) {
    SetUpGames();
    for (const ForeignFolder& c : ForeignFolders()) {
        SCOPED_TRACE(c.name);
        Prepare(Action::Save);
        fs::remove_all("SaveData/save01");
        fs::create_directories("SaveData/save01");
        WriteFiles("SaveData/save01", c.files);
        EXPECT_TRUE(sys->SaveGame(1));
        EXPECT_TRUE(SlotFiles(1) == slotB);
        EXPECT_TRUE(FolderFiles("SaveData/save01") == c.files);
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
        fs::remove_all("SaveData/save01");
    }
}

} // namespace
