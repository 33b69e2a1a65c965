/*
 * Turns a command line into one windowless run of the game and an exit code. Main parses the
 * arguments into Options, loads the input script, enters the game folder, sets the platform's
 * switches and hands a DriverHooks object to app::RunGame. Through those hooks the run gets its
 * starting point, its buttons for each frame, its drawing of a spell or gallery, its screenshots
 * and draw log, and its end. The hooks keep the failure message and the state text, which Main
 * turns into the state file and the exit code once the game has returned.
 */
#include "tools/headless/Driver.h"

#include "app/Game.h"
#include "app/StateDump.h"
#include "app/World.h"
#include "battle/CBattle.h"
#include "events/EventRegistry.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"
#include "tools/gallery/Gallery.h"
#include "tools/headless/Autoplay.h"
#include "tools/headless/BattleStarts.h"
#include "tools/headless/InputScript.h"
#include "tools/headless/Monkey.h"
#include "tools/headless/RunLog.h"
#include "tools/headless/SpellViewer.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace fs = std::filesystem;

namespace headless {
namespace {

// Raw text that --help prints as it stands, line breaks included. It is cut in two because the
// gallery names are only known at run time and have to stand between the halves.
constexpr const char* kUsageHead =
    R"(Usage: mirehold-headless --dir GAMEDIR [options]

Runs the game loop without a window in GAMEDIR (which holds Content/ and SaveData/).

Options:
  --dir GAMEDIR              game folder (required)
  --frames N                 frames to run (default 60); the run also ends when the game quits
  --seed S                   seed of the random generator (default 1)
  --input FILE               scripted input: lines "FRAME BUTTON..." or "FIRST-LAST BUTTON...", buttons held on
                             those frames: up down left right ok cancel extra1 extra2, key:NAME or key:CODE
                             (raw keys, e.g. key:F1, key:28), pad:MASK; '#' starts a comment
  --screenshot FRAME:PATH    write the back screen after drawing frame FRAME to PATH (PNG); repeatable
  --state FILE               write the game state as one JSON object at exit
  --no-raster                validate and count draw calls without rasterising them
  --draw-log FILE            write every draw call (JSON lines, one per call, with its frame)
)";
// The --gallery line and the gallery names follow here.
constexpr const char* kUsageTail =
    R"(  --spell ID                 play spell ID (0..1999) over and over on a test battle instead of the game; 0 plays
                             a demonstration of the animation toolkit (a screenshot at frame 66 shows it all)
  --battle ID                start event battle ID (0..999999) with a default party (characters 1..12 in the
                             formation); the battle runs from its intro
  --encounter D F X Y        start a random encounter of dungeon D (1..20), floor F (1..99) at cell (X, Y)
                             (0..149) with the default party, past its intro, on that floor entered as --dungeon
                             enters it (a floor without files is reported and stays empty)
  --dungeon D F [X Y]        enter dungeon D (1..10), floor F (1..5) with the default party, the map and random
                             battles open; at cell (X, Y) (0..149), else where the floor is first reached (the
                             gate's entry, the arrival of the stairs from above, or the first enterable cell)
  --event ID                 play town scene ID (101..159) over the town's hub, or story event ID (01025 and up)
                             in the dungeon and floor its number names (DDFNN, F from 0) at the floor's start
                             cell, from its start with the default party and its own flag armed; a number without
                             an event class is refused
  --scene title              start at the title's intro, as the game itself starts (also without any of these
                             options)
  --scene town               start at the town's hub with a new game's state after the prologue (its scenes
                             done, the first town scenes armed) and the default party
  --scene menu               the same, with the in-game menu opened from the hub
  --load SLOT                load save slot SLOT (1..6) at start as the title's load does: the town's hub with
                             the town music; an empty or damaged slot is refused (exit code 1, no file changed)
  --autoplay                 play by itself, as a player would (see Autoplay below)
  --stop-after-event ID      end the run once event ID (a town scene or story event number) has finished; with
                             --autoplay the state file also gets a "run" object: the events finished in order,
                             the dungeon floors in the order of their first entry ([dungeon, floor]) and the number
                             of floor entries, the battles won and lost (their victory or game-over screen), the last
                             event that ran, and how many times each event battle was lost ("eventBattlesLost":
                             battle id to count)
  --monkey                   hold random buttons for random spans (from the seed) in whatever scene the game
                             reaches, never confirming the title's quit entry; the state file gets a "monkey"
                             object: scenes reached, the longest run of frames over which nothing a player sees
                             (scene, cursors, steps, walk, turns, hit points, formation) changed, resident memory in
                             KB at frame 100000, at the run's half, at the end and at its peak
  --help                     this text

The state file (--state) holds the title (state, menuCursor, stateFrame), party, dungeon, event, town (facility
and each facility's state), menu (screen, origin, bar, formation and options state), save (currentSlot and the
used flag of slots 1..6), battle and item state.

Autoplay:
  In battle it heals when a front-row member is under 45 % HP, else uses the spell with the highest expected damage
  against its target (by the table's powers, the target's defence and the enemies the strike's range reaches, plus,
  for a spell that lowers the target's DEF or MND or raises the party's ATK or MAG, what that adds to the front
  row's best strikes over the next two rounds), aiming at a boss first, else at the enemy with the least HP left,
  and at placeholder units only when nothing else stands; without a usable spell it takes the last usable entry, and
  a turn that finds no command falls back to the plain attack. A random battle whose enemies have lost less than a
  quarter of their HP after 8 party turns is left by escaping. A lost event battle is left for the town when the
  game allows it; one lost twice or more is put off (its marker walked around) until the joined characters' mean
  level has risen by 2 since the last loss, or until the walk finds nothing else to do, and is then fought with the
  front row picked against its strongest enemy (below).
  OK goes on every screen that waits for a button and on every line of an event (a choice takes its first entry).
  In the dungeon it walks to the nearest unexplored reachable cell, then to the stairs down (an armed story marker
  once the map shows it). The stairs down are walked around unless they are the goal, the stairs up only taken once
  the floor has been walked through three times; a story scene that ends with its flag still armed, such as a
  barrier, is walked around from then on, a cell that twice sends the party straight back where it came from (a turn
  tile) until the floor is walked again; the marker of event 03011, which ends the game in progress, is never
  stepped on. After a lost event battle it first wins random battles, 4 per loss and at most 24, keeping off story
  markers and stairs (and, when a battle put off is the only way on, until the mean level has risen by 2 or 90 wins,
  going back to the town for the training every 15 wins); before event 02112, which stops random battles for the
  rest of the walk, it wins them the same way (at most 150) while its achievements, with 03016's and the one of five
  hours' play counted as to come, are short of the 15 that pay the third dungeon's recruit. Once the first chapter
  is over it escapes from random battles until the escape achievement holds (in that grind too, but not in the one
  after a lost battle). It goes back to the town through the menu's return once a town scene has become due, a
  front-row member runs low on TP or has left the formation, or the walk has met neither a scene nor a battle for
  100,000 frames.
  In the town it closes the achievement announcement, opens a facility whose scene is due, claims the archive's
  achievement rewards, recruits at the base whom the held items pay for, puts every joined character into the
  formation (highest levels in front; before an event battle already lost, the members whose best strikes do the
  most damage against its strongest enemy's DEF and MND, one who heals kept among them), learns skill-tree spells
  and stat passives, grades up at the workshop the main weapons the materials pay for and upgrades the front row's
  sub-equipment by materials or spare copies, buys the front row's cheapest stat boosts, levels everyone up at the
  training while stored exp pays for a level, else goes through the gate into the highest open dungeon with story
  left (the later chapters' scenes stand in the first dungeon's row of story markers; a dungeon left empty-handed is
  skipped until a scene finishes, and when every one with story left has been left so, the highest open one is
  taken), at the deepest entry above every floor with story left.
  On the title it loads slot 6 (else the lowest used slot), or starts a new game when no slot is used.
  Buttons are pressed on every other frame, so that each press is a new one.

Scripts over the driver (tools/scripts/, each says its usage at its top): autoplay-battles.sh (seeded autoplay
battles), story-run.sh (the whole story from New game to event 10312), story-seeds.sh (story-run.sh for a list of
seeds in parallel, with a table), story-pieces.sh (the whole story in pieces, each a new start that continues from
the autosave), soak.sh (random buttons from several scenes), spell-draw-check.sh (every spell id's draw check and
behaviour digests).
)";

// Has no line break at its end: Usage adds one before the indented list of names.
constexpr const char* kGalleryHelp = "  --gallery [NAME]           show a labelled gallery instead of the game; NAME "
                                     "(default platform) is one of";
constexpr int kHelpColumn = 29; // where the options' descriptions start

// Joins the names with ", " and puts no separator before the first, so that two names a and b give
// "a, b". Both the help text and the error for an unknown gallery use it, which keeps the two in
// step.
std::string GalleryNames() {
    std::string names;
    for (const std::string& name : gallery::Names())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

// The usage, with the names of the one gallery list under the --gallery option.
std::string Usage() {
    // The first operand has to be a std::string, since two const char* cannot be added. The run of
    // 29 spaces puts the names under the column where the other options' descriptions begin.
    return std::string(kUsageHead) + kGalleryHelp + "\n" + std::string(kHelpColumn, ' ') + GalleryNames() + "\n" +
           kUsageTail;
}

// What Parse found, with the defaults for whatever was not given. An empty file name means that
// output or input is off. The starting points are optionals because zero is a real value for some
// of them: --spell 0 and --battle 0 are both accepted and must differ from not given.
struct Options {
    std::string dir;
    int frames = 60;
    uint32_t seed = 1;
    std::string inputFile;
    // Keyed by frame and sorted. A multimap lets several paths share one frame, and its last key
    // is the latest frame asked for, which Parse checks against the run's length.
    std::multimap<int, std::string> screenshots;
    std::string stateFile;
    bool noRaster = false;
    std::string drawLogFile;
    std::optional<std::string> gallery;
    std::optional<int> spell;
    std::optional<int> battle;
    std::optional<std::array<int, 4>> encounter;
    // Dungeon, floor and, when the last is 1, the cell.
    std::optional<std::array<int, 5>> dungeon;
    std::optional<int> event;
    std::optional<std::string> scene;
    std::optional<int> load;
    bool autoplay = false;
    bool monkey = false;
    // 0 stands for no such event; the parser accepts numbers from 1 up, so the two cannot be
    // confused.
    int stopAfterEvent = 0;
};

// Reads a whole decimal number within lo..hi, both ends included. On failure it returns false and
// leaves *out as it was. Empty text has to be refused first, because strtoll would turn it into 0
// without an error.
bool ParseInt(const std::string& text, long long lo, long long hi, long long* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise be taken for one of this call.
    errno = 0;
    // Base 10 is given outright so that leading zeros do not mean octal: event 01025 is read as
    // 1025. The end pointer then shows leftovers, so "12x" stops at the x and is refused.
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Paths given on the command line are relative to where the driver was started, not to the game folder.
std::string Absolute(const std::string& path) {
    // Has to be called before Main changes into the game folder, since fs::absolute uses the
    // current folder. The normalising works on the text alone, so the file need not exist yet:
    // out/../a.json becomes a.json in the starting folder.
    return fs::absolute(path).lexically_normal().string();
}

// Prints the message and hands back exit code 2, so that callers can write return Fail(...).
// Inside Parse the same 2 is also the sign that parsing stopped.
int Fail(const std::string& message) {
    std::fprintf(stderr, "mirehold-headless: %s\n(see --help)\n", message.c_str());
    return 2;
}

// Returns 0 when parsed, -1 for --help, else an error code (after printing).
int Parse(int argc, char** argv, Options* opt) {
    // Skips argv[0], the program's name. The copy is not changed afterwards, so references into it
    // stay valid throughout the loop.
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option itself even after its values have been taken and i has moved
        // on.
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i onto it, so that the loop's
        // own ++i then goes to the next option. With no argument left it returns false and changes
        // nothing. Options with several numbers call it once for each.
        auto value = [&](std::string* out) -> bool {
            if (i + 1 >= args.size()) return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--help" || a == "-h") {
            // Leaves at once: options to the left of --help have already been checked and may have
            // failed, those to its right are not looked at. The checks after the loop are skipped
            // too, so --help works without --dir.
            return -1;
        } else if (a == "--dir") {
            if (!value(&v)) return Fail("--dir needs a folder");
            // Kept as typed, unlike the other paths: Main uses it while the current folder is
            // still the one the driver was started in.
            opt->dir = v;
        } else if (a == "--frames") {
            if (!value(&v) || !ParseInt(v, 1, 100000000, &n))
                return Fail("--frames needs a number of frames 1..100000000");
            opt->frames = static_cast<int>(n);
        } else if (a == "--seed") {
            // The upper end is the largest uint32_t. The number is parsed as long long because it
            // would not fit a 32-bit int.
            if (!value(&v) || !ParseInt(v, 0, 4294967295LL, &n)) return Fail("--seed needs a number 0..4294967295");
            opt->seed = static_cast<uint32_t>(n);
        } else if (a == "--input") {
            if (!value(&v)) return Fail("--input needs a file");
            opt->inputFile = Absolute(v);
        } else if (a == "--screenshot") {
            if (!value(&v)) return Fail("--screenshot needs FRAME:PATH");
            // Only the first colon divides frame from path, so a path may hold colons itself. For
            // 120:out/a.png the colon is at index 3, the frame is "120" and the path "out/a.png".
            // A missing colon, an empty frame or an empty path is refused.
            const size_t colon = v.find(':');
            if (colon == std::string::npos || colon + 1 >= v.size() || !ParseInt(v.substr(0, colon), 1, 100000000, &n))
                return Fail("--screenshot needs FRAME:PATH with FRAME 1..100000000, got '" + v + "'");
            // Adds to the earlier ones, whereas a repeated single-value option replaces its former
            // value.
            opt->screenshots.emplace(static_cast<int>(n), Absolute(v.substr(colon + 1)));
        } else if (a == "--state") {
            if (!value(&v)) return Fail("--state needs a file");
            opt->stateFile = Absolute(v);
        } else if (a == "--no-raster") {
            opt->noRaster = true;
        } else if (a == "--draw-log") {
            if (!value(&v)) return Fail("--draw-log needs a file");
            opt->drawLogFile = Absolute(v);
        } else if (a == "--gallery") {
            std::string name;
            // The name is optional: an argument that starts with "--" is left for the loop as the
            // next option, and the name then stays empty.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) name = args[++i];
            // Builds a gallery only to learn whether the name is known and drops it again. The one
            // that gets drawn is made later, in DrawOverride.
            if (!gallery::Make(name))
                return Fail("unknown gallery '" + name + "'; the galleries are " + GalleryNames());
            opt->gallery = name;
        } else if (a == "--spell") {
            // The order of the tests matters: n holds the new number only once ParseInt has
            // succeeded, and only then may the viewer be asked about it.
            if (!value(&v) || !ParseInt(v, 0, 1999, &n) || !SpellViewer::Accepts(static_cast<int>(n)))
                return Fail("--spell needs a spell id 0..1999");
            opt->spell = static_cast<int>(n);
        } else if (a == "--battle") {
            if (!value(&v) || !ParseInt(v, 0, 999999, &n)) return Fail("--battle needs a battle id 0..999999");
            opt->battle = static_cast<int>(n);
        } else if (a == "--encounter") {
            std::array<int, 4> cell{};
            // One row per number, in the order D, F, X, Y, each with its lowest and highest
            // accepted value.
            const long long limits[4][2] = {{1, 20}, {1, 99}, {0, 149}, {0, 149}};
            for (int k = 0; k < 4; ++k) {
                // v and n are used again for each number. A value that is missing or out of range
                // ends the parse before opt->encounter is set, so no half-filled cell gets
                // through.
                if (!value(&v) || !ParseInt(v, limits[k][0], limits[k][1], &n))
                    return Fail("--encounter needs D F X Y (dungeon 1..20, floor 1..99, cell 0..149)");
                cell[k] = static_cast<int>(n);
            }
            opt->encounter = cell;
        } else if (a == "--dungeon") {
            std::array<int, 5> where{};
            const long long limits[4][2] = {{1, 10}, {1, 5}, {0, 149}, {0, 149}};
            const char* const usage = "--dungeon needs D F [X Y] (dungeon 1..10, floor 1..5, cell 0..149)";
            for (int k = 0; k < 2; ++k) {
                if (!value(&v) || !ParseInt(v, limits[k][0], limits[k][1], &n)) return Fail(usage);
                where[k] = static_cast<int>(n);
            }
            // The cell is optional: it is there when the next argument is no option.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // Once X is there Y is required. With "--dungeon 2 3 40 41" the array becomes 2,
                // 3, 40, 41, 1; with "--dungeon 2 3 --autoplay" it is 2, 3, 0, 0, 0, and the last
                // 0 says that the zeros are no cell. A value such as -5 does not start with "--",
                // so it counts as a cell and fails the range.
                for (int k = 2; k < 4; ++k) {
                    if (!value(&v) || !ParseInt(v, limits[k][0], limits[k][1], &n)) return Fail(usage);
                    where[k] = static_cast<int>(n);
                }
                where[4] = 1;
            }
            opt->dungeon = where;
        } else if (a == "--event") {
            // The range alone is not enough, since many numbers in it have no scene: IsSceneEvent
            // decides, and a refusal comes before the game starts.
            if (!value(&v) || !ParseInt(v, 0, 99999, &n) || !IsSceneEvent(static_cast<int>(n)))
                return Fail("--event needs the number of a town scene (101..159) or story event (01025 and up) "
                            "that has an event class");
            opt->event = static_cast<int>(n);
        } else if (a == "--scene") {
            if (!value(&v) || (v != "title" && v != "town" && v != "menu"))
                return Fail("--scene needs a scene name: title, town or menu");
            opt->scene = v;
        } else if (a == "--load") {
            // The upper end comes from the game's own slot count, while the 6 in the message and
            // in the help text is written by hand.
            if (!value(&v) || !ParseInt(v, 1, CGameSystem::SAVE_SLOT_COUNT, &n))
                return Fail("--load needs a save slot 1..6");
            opt->load = static_cast<int>(n);
        } else if (a == "--autoplay") {
            opt->autoplay = true;
        } else if (a == "--stop-after-event") {
            if (!value(&v) || !ParseInt(v, 1, 99999, &n))
                return Fail("--stop-after-event needs an event number 1..99999");
            opt->stopAfterEvent = static_cast<int>(n);
        } else if (a == "--monkey") {
            opt->monkey = true;
        } else {
            return Fail("unknown option '" + a + "'");
        }
    }
    // Counts the starting points that were given; more than one is refused, which lets AfterSetup
    // and DrawOverride test them one by one without ranking them. The checks from here on run
    // after the loop so that the order of the options does not matter.
    if ((opt->gallery ? 1 : 0) + (opt->spell ? 1 : 0) + (opt->battle ? 1 : 0) + (opt->encounter ? 1 : 0) +
            (opt->dungeon ? 1 : 0) + (opt->event ? 1 : 0) + (opt->scene ? 1 : 0) + (opt->load ? 1 : 0) >
        1)
        return Fail(
            "--gallery, --spell, --battle, --encounter, --dungeon, --event, --scene and --load cannot be combined");
    // The monkey needs the buttons to itself and a running game to press them in. The starting
    // points that lead into the game, such as --dungeon or --load, stay allowed with it.
    if (opt->monkey && (opt->autoplay || !opt->inputFile.empty() || opt->gallery || opt->spell))
        return Fail("--monkey cannot be combined with --autoplay, --input, --gallery or --spell");
    // A screenshot that can never be taken is refused before the run rather than missing silently after it.
    if (opt->noRaster && !opt->screenshots.empty())
        return Fail("--screenshot cannot be combined with --no-raster, which draws nothing to take");
    // Testing the largest key covers all of them. With the default of 60 frames a screenshot at
    // frame 66 is refused, unless --frames 66 or more is given, before or after it.
    if (!opt->screenshots.empty() && opt->screenshots.rbegin()->first > opt->frames)
        return Fail("--screenshot frame " + std::to_string(opt->screenshots.rbegin()->first) +
                    " is past the run's last frame " + std::to_string(opt->frames));
    if (opt->dir.empty()) return Fail("--dir GAMEDIR is required");
    std::error_code ec;
    // The overload with an error code returns false for a folder that cannot be looked up instead
    // of throwing.
    if (!fs::is_directory(opt->dir, ec)) return Fail("game folder '" + opt->dir + "' does not exist");
    return 0;
}

std::string JsonString(const std::u16string& text) {
    std::string out = "\"";
    for (char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7E) {
            // Six characters and the closing zero need 7 bytes; a char16_t never takes more than
            // four hex digits.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Connects the options with the running game. It keeps a reference to the Options, so these must
// outlive it. Problems during the run are not thrown or printed but kept in failed_, which Main
// reads after the game has returned.
class DriverHooks : public app::FrameHooks {
public:
    // Opens the draw log at once, so that a path that cannot be written is found through Failure()
    // before the game starts. The monkey takes the run's seed and length from the same options.
    DriverHooks(const Options& opt, InputScript script)
        : opt_(opt), script_(std::move(script)), monkey_(opt.seed, opt.frames) {
        if (!opt_.drawLogFile.empty()) {
            drawLog_.open(opt_.drawLogFile, std::ios::trunc);
            if (!drawLog_) failed_ = "cannot write the draw log " + opt_.drawLogFile;
        }
    }

    // Puts the game at the chosen starting point. Parse allows at most one of them, so at most one
    // of these branches acts; with none, or with --scene title, the game is left as it was set up.
    void AfterSetup(app::World& world) override {
        if (opt_.battle) sample::StartEventBattle(*world.system, *opt_.battle);
        if (opt_.encounter) {
            const std::array<int, 4>& e = *opt_.encounter;
            sample::StartEncounter(*world.system, e[0], e[1], e[2], e[3]);
        }
        if (opt_.dungeon) {
            const std::array<int, 5>& d = *opt_.dungeon;
            // The flag d[4] goes ahead of the cell and tells whether X and Y were given.
            sample::StartDungeon(*world.system, d[0], d[1], d[4] == 1, d[2], d[3]);
        }
        if (opt_.event) sample::StartEvent(*world.system, *opt_.event);
        if (opt_.scene == "town") sample::StartTown(*world.system);
        if (opt_.scene == "menu") sample::StartMenu(*world.system);
        // A refused slot sets both the message and the flag: the message makes the exit code 1,
        // the flag makes StopAfter end the run.
        if (opt_.load && !sample::StartLoadedGame(*world.system, *opt_.load)) {
            failed_ = "save slot " + std::to_string(*opt_.load) + " is empty or damaged; nothing was loaded";
            loadRefused_ = true;
        }
    }

    // Builds the buttons for one frame. The script fills the key array first, then autoplay or the
    // monkey works on that same array, and only the result goes to the platform, so the last line
    // must stay last. There may be no world yet, in which case the script alone decides.
    void BeforeFrame(int frame) override {
        uint8_t keys[256];
        uint32_t pad = 0;
        script_.StateAt(frame, keys, &pad);
        const app::World* world = app::CurrentWorld();
        // Only for runs that were started in a battle, a dungeon or an event; the enemy lines are
        // not printed for a plain --autoplay run.
        if (world && (opt_.battle || opt_.encounter || opt_.dungeon || opt_.event)) ReportEnemies(*world);
        if (world && (opt_.autoplay || opt_.stopAfterEvent)) runLog_.Watch(*world);
        if (opt_.autoplay && world) autoplay_.Decide(*world, keys);
        if (opt_.monkey && world) monkey_.Decide(*world, frame, keys);
        plat::SetScriptedKeys(keys, pad);
    }

    // Returns true when it has drawn the frame itself and false to leave the drawing to the game.
    // The viewer or gallery is made and loaded on the first call and kept, since making it in the
    // constructor would load it before app::RunGame has been called.
    bool DrawOverride(int frame) override {
        if (opt_.spell) {
            if (!spellViewer_) {
                spellViewer_ = std::make_unique<SpellViewer>(*opt_.spell);
                spellViewer_->Load();
            }
            spellViewer_->Draw(frame);
            return true;
        }
        if (!opt_.gallery) return false;
        if (!gallery_) {
            gallery_ = gallery::Make(*opt_.gallery);
            gallery_->Load();
        }
        gallery_->Draw(frame);
        return true;
    }

    void AfterDraw(int frame) override {
        // Finds every path asked for at this frame; the range is empty on other frames.
        auto range = opt_.screenshots.equal_range(frame);
        for (auto it = range.first; it != range.second; ++it) {
            // A failed screenshot does not stop the run: the message is kept, later frames and the
            // state file still follow, and the exit code becomes 1.
            if (!plat::SaveScreenshot(it->second)) failed_ = "cannot write the screenshot " + it->second;
        }
        if (drawLog_.is_open()) WriteDrawLog(frame);
    }

    // Says whether the run ends after this frame: once the awaited event has finished, after a
    // refused load, or at the frame limit, whichever comes first. With --frames 60 it is the call
    // for frame 60 that returns true.
    bool StopAfter(int frame) override {
        if (opt_.stopAfterEvent) {
            // The log sees the state a frame leaves only before the next one: look now.
            if (const app::World* world = app::CurrentWorld()) runLog_.Watch(*world);
            if (runLog_.Finished(opt_.stopAfterEvent)) return true;
        }
        return loadRefused_ || frame >= opt_.frames;
    }

    // Keeps the state as text, because Main writes it only after the game has returned. The text
    // is a list of JSON members without the outer braces, which is why the additions below begin
    // with a comma and Main adds the braces.
    void BeforeExit() override {
        // The spell viewer plays on game objects of its own: its battle is the one to report.
        state_ = spellViewer_ ? app::StateJson(*spellViewer_->GetWorld()) : app::StateJson();
        if (opt_.monkey) state_ += ", \"monkey\": " + monkey_.StateJson();
        if (opt_.autoplay || opt_.stopAfterEvent) state_ += ", \"run\": " + runLog_.StateJson();
    }

    const std::string& Failure() const { return failed_; }
    const std::string& State() const { return state_; }

private:
    // "enemy SLOT: <class>" for each enemy at a battle's start.
    void ReportEnemies(const app::World& world) {
        // Watch remembers what it saw, so it must be called on each frame and not only when a line
        // is expected. When it returns true it has also checked that world.battle is set.
        if (!battleStarts_.Watch(world)) return;
        const CBattle& battle = *world.battle;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            if (!battle.units[slot]) continue;
            // typeid applied to a reference to a polymorphic object gives the class the object
            // really has, so the line names the enemy's own class and not the base.
            const CUnit& unit = *battle.units[slot];
            std::printf("enemy %d: %s\n", slot, app::ClassName(typeid(unit)).c_str());
        }
        // Output to a pipe or file is buffered in blocks; flushing lets a reader see the enemies
        // when the battle starts.
        std::fflush(stdout);
    }

    // Writes one JSON object per line for each call, in the order of the platform's log. The two
    // number lists get their commas in front of every element but the first, so 3 and 5 give [3,
    // 5] and an empty list gives []. The text member is left out when there is none.
    void WriteDrawLog(int frame) {
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            drawLog_ << "{\"frame\": " << frame << ", \"op\": \"" << e.op << "\", \"target\": " << e.target
                     << ", \"image\": " << e.image << ", \"blend\": [" << e.blendMode << ", " << e.blendParam
                     << "], \"bright\": [" << e.r << ", " << e.g << ", " << e.b << "], \"ints\": [";
            for (size_t i = 0; i < e.ints.size(); ++i)
                drawLog_ << (i ? ", " : "") << e.ints[i];
            drawLog_ << "], \"reals\": [";
            for (size_t i = 0; i < e.reals.size(); ++i)
                drawLog_ << (i ? ", " : "") << e.reals[i];
            drawLog_ << "]";
            if (!e.text.empty()) drawLog_ << ", \"text\": " << JsonString(e.text);
            drawLog_ << "}\n";
        }
        // Bounded memory however long the run: the log is written out and emptied every frame.
        plat::ClearDrawLog();
    }

    // A reference, not a copy: Main declares its Options before the hooks, so they are destroyed
    // after them.
    const Options& opt_;
    InputScript script_;
    std::unique_ptr<gallery::Gallery> gallery_;
    std::unique_ptr<SpellViewer> spellViewer_;
    Autoplay autoplay_;
    Monkey monkey_;
    RunLog runLog_;
    std::ofstream drawLog_;
    // Holds one message, and a later failure replaces an earlier one. Empty means that nothing has
    // failed.
    std::string failed_;
    std::string state_;
    BattleStarts battleStarts_;
    // Kept apart from failed_ because only a refused load ends the run early.
    bool loadRefused_ = false;
};

} // namespace

// Exit codes: 0 for a finished run or --help; 2 for bad arguments, an unusable script or folder,
// or a log or state file that cannot be written; 1 when the platform does not start, the save slot
// is refused or a screenshot fails.
int Main(int argc, char** argv) {
    Options opt;
    const int parsed = Parse(argc, argv, &opt);
    if (parsed == -1) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (parsed != 0) return parsed;

    InputScript script;
    if (!opt.inputFile.empty()) {
        std::string error;
        // A script that cannot be loaded ends the program here, before any platform switch is set.
        if (!script.Load(opt.inputFile, &error)) return Fail(error);
    }

    std::error_code ec;
    // From here on relative paths mean the game folder, where Content/ and SaveData/ lie. The
    // output paths were made absolute during parsing and still point to where the user meant.
    fs::current_path(opt.dir, ec);
    if (ec) return Fail("cannot enter the game folder '" + opt.dir + "'");

    // These switches are set before app::RunGame so that they hold from its first step. The seed
    // given here also goes to the monkey, so one --seed value covers both.
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    plat::SetScriptedInput(true);
    plat::SetNoRaster(opt.noRaster);
    plat::EnableDrawLog(!opt.drawLogFile.empty());
    plat::SeedRand(opt.seed);

    // The script is moved into the hooks and must not be used here afterwards.
    DriverHooks hooks(opt, std::move(script));
    if (!hooks.Failure().empty()) return Fail(hooks.Failure());
    const int rc = app::RunGame(&hooks);
    if (rc != 0) {
        std::fprintf(stderr, "mirehold-headless: the platform failed to start\n");
        return 1;
    }

    // Written before the failure check below, so a run with a refused slot or a failed screenshot
    // still leaves its state file.
    if (!opt.stateFile.empty()) {
        std::ofstream out(opt.stateFile, std::ios::trunc);
        out << "{" << hooks.State() << "}\n";
        if (!out) return Fail("cannot write the state file " + opt.stateFile);
    }
    // Printed without Fail, because the arguments were in order and pointing to --help would not
    // fit; the code is 1 and not 2.
    if (!hooks.Failure().empty()) {
        std::fprintf(stderr, "mirehold-headless: %s\n", hooks.Failure().c_str());
        return 1;
    }
    return 0;
}

} // namespace headless
