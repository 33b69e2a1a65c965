#!/usr/bin/env bash
# Random damaged-file runner: each run damages one file of the sample game without changing its size, then drives the
# game over it with the sanitized driver's --monkey. The file is one that the run's start opened on the undamaged
# game (a kind of file by its ending first, then one of that kind): the title, a save's load, the town, the menu,
# dungeons 1 and 5, event battles 1 and 1027, story events 01214 and 02011, a town scene or an encounter. The damage:
# random bytes over a span, extreme or random 32-bit words at aligned offsets, a zeroed span, or a cut tail padded
# back to its size with zeros. A run passes when it exits 0, or exits 1 refusing the damaged save slot; anything else
# is a finding: a sanitizer report, a crash or another exit, a timeout, a file reported more than once, or a report
# naming no file. One line per run (whether the driver opened the damaged file, and any other file it reported),
# then the totals. A run without rasterising reads only an image's header.
#
# Usage: tools/scripts/damage-run.sh [-n RUNS] [-s SEED] [-f FRAMES] [-r EVERY] [-F RASTER_FRAMES] [-j JOBS]
#                                    [-c CPUS] [-t SECONDS] [-w WORK]
#   -n RUNS     how many runs (default 100), seeded SEED, SEED+1, ... (-s, default 1); a seed replays its run exactly
#   -f FRAMES   frames of a run (default 4000), with --no-raster
#   -r EVERY    every EVERYth run rasterises instead, for RASTER_FRAMES (-F, default 600) frames (default 0: none)
#   -j JOBS     runs at once (default 4); -c CPUS pins each driver with taskset (e.g. 8-11)
#   -t SECONDS  a run's time limit (default 900)
#   -w WORK     the work folder (default build/damage-run): the base game and the lists of opened files (made once
#               and kept; remove the folder to remake them), and runs/SEED of each run with a finding
# Needs build/test (./test builds the sanitized driver), build/release's content kit, python3 and strace.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=100 seed=1 frames=4000 every=0 raster_frames=600 jobs=4 cpus="" limit=900 work=$root/build/damage-run
while getopts "n:s:f:r:F:j:c:t:w:h" o; do
    case $o in
    n) runs=$OPTARG ;; s) seed=$OPTARG ;; f) frames=$OPTARG ;; r) every=$OPTARG ;; F) raster_frames=$OPTARG ;;
    j) jobs=$OPTARG ;; c) cpus=$OPTARG ;; t) limit=$OPTARG ;; w) work=$(realpath -m "$OPTARG") ;;
    *) sed -n '12,21p' "$0" >&2; exit 2 ;;
    esac
done
driver=$root/build/test/tools/headless/mirehold-headless
kit=$root/build/release/tools/content-kit/mirehold-content-kit
[ -x "$driver" ] || { echo "damage-run: $driver is not built (run ./test)" >&2; exit 2; }
[ -x "$kit" ] || { echo "damage-run: $kit is not built (make the release build)" >&2; exit 2; }
command -v strace >/dev/null || { echo "damage-run: strace is missing (apt-get install strace)" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 LC_ALL=C
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$work"
exec python3 - "$driver" "$kit" "$work" "$runs" "$seed" "$frames" "$every" "$raster_frames" "$jobs" "$cpus" \
    "$limit" <<'PY'
import concurrent.futures, ctypes, os, random, re, shutil, struct, subprocess, sys, time

driver, kit, work = sys.argv[1:4]
runs, first, frames, every, raster_frames, jobs = map(int, sys.argv[4:10])
cpus, limit = sys.argv[10], int(sys.argv[11])
pin = ["taskset", "-c", cpus] if cpus else []
base = os.path.join(work, "base")
STARTS = {
    "title": ["--scene", "title"], "load": ["--load", "6"], "town": ["--scene", "town"], "menu": ["--scene", "menu"],
    "dungeon1": ["--dungeon", "1", "1"], "dungeon5": ["--dungeon", "5", "1"], "battle1": ["--battle", "1"],
    "battle1027": ["--battle", "1027"], "event01214": ["--event", "01214"], "event02011": ["--event", "02011"],
    "townscene101": ["--event", "101"], "encounter": ["--encounter", "1", "1", "76", "74"],
}
REFUSAL = "save slot 6 is empty or damaged; nothing was loaded"


def make_base():
    """The kit's content, a first start's options, the default key file and the town autoplay's autosave (slot 6)."""
    if os.path.isfile(os.path.join(work, "base.done")):
        return
    shutil.rmtree(base, ignore_errors=True)
    subprocess.run([kit, base], check=True, stdout=subprocess.DEVNULL)
    os.mkdir(os.path.join(base, "SaveData"))
    subprocess.run(pin + [driver, "--dir", base, "--no-raster", "--frames", "1"], check=True)
    # No start writes the key file: the options screen would write these default bindings.
    codes = [17, 31, 32, 30, 44, 45, 46, 47] + [0] * 8 + [8, 1, 4, 2, 16, 32, 64, 128] + [0] * 76
    with open(os.path.join(base, "SaveData", "key.vqx"), "wb") as f:
        f.write(struct.pack(">100i", *codes))
    state = os.path.join(work, "autosave.json")
    subprocess.run(pin + [driver, "--dir", base, "--no-raster", "--scene", "town", "--autoplay", "--frames", "3000",
                          "--state", state], check=True)
    if '"slots": [0, 0, 0, 0, 0, 1]' not in open(state).read():
        sys.exit("damage-run: the town's autoplay wrote no autosave in slot 6")
    open(os.path.join(work, "base.done"), "w").close()


def copy_game(dest):
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(dest)
    # The game replaces files by rename, so the content can be links to the base's; the saves are copied.
    subprocess.run(["cp", "-al", os.path.join(base, "Content"), dest], check=True)
    subprocess.run(["cp", "-a", os.path.join(base, "SaveData"), dest], check=True)


# A call that another thread interrupts is cut in two; the file's existence in the base is checked below anyway.
OPEN = re.compile(r'openat\([^,]*, "([^"]*)", ([A-Z_|]+)(?:[^)]*\) = \d+| <unfinished)')


def record(name):
    """The game files that a start opens for reading on the undamaged game, and what it reports there."""
    listing = os.path.join(work, "opened", name + ".txt")
    if os.path.isfile(listing):
        return name, [l for l in open(listing).read().splitlines() if l]
    game = os.path.join(work, "record", name)
    copy_game(game)
    trace = game + ".strace"
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=1")  # the leak checker cannot run traced
    err = subprocess.run(pin + ["strace", "-f", "-qq", "-e", "trace=openat", "-o", trace, driver, "--dir", game,
                                "--no-raster", "--frames", str(min(frames, 1500))] + STARTS[name],
                         env=env, cwd=game, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True).stderr
    seen = []
    for m in OPEN.finditer(open(trace).read()):
        path, flags = m.group(1), m.group(2)
        if "O_WRONLY" in flags or "O_RDWR" in flags or "O_DIRECTORY" in flags:
            continue
        rel = os.path.relpath(os.path.normpath(os.path.join(game, path)), game)
        full = os.path.join(base, rel)
        if rel.split(os.sep)[0] in ("Content", "SaveData") and os.path.isfile(full) and os.path.getsize(full) > 0 \
                and rel not in seen:
            seen.append(rel)
    os.makedirs(os.path.dirname(listing), exist_ok=True)
    with open(os.path.join(work, "opened", name + ".reports"), "w") as f:
        f.write("".join(l + "\n" for l in err.splitlines()))
    with open(listing, "w") as f:
        f.write("".join(p + "\n" for p in seen))
    shutil.rmtree(game)
    os.remove(trace)
    return name, seen


WORDS = [0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x7FFFFFFE, 0x40000000, 0x10000000, 0x01000000, 0x00FFFFFF,
         0x0000FFFF, 0x00010000, 0xFFFFFFFE]


def span(rng, size):
    start = rng.randrange(size)
    longest = rng.choice([4, 64, 4096, size])
    return start, min(size - start, rng.randint(1, longest))


def damage(rng, data):
    """The damaged bytes (same size) and a description that says what was done."""
    size = len(data)
    for _ in range(20):
        out = bytearray(data)
        how = rng.choice(["random", "words", "zeros", "cut"])
        if how == "words" and size < 4:
            how = "random"
        if how == "random":
            at, n = span(rng, size)
            out[at:at + n] = rng.randbytes(n)
            what = f"random bytes at {at} for {n}"
        elif how == "zeros":
            at, n = span(rng, size)
            out[at:at + n] = bytes(n)
            what = f"zeros at {at} for {n}"
        elif how == "cut":
            keep = rng.randrange(size)
            out[keep:] = bytes(size - keep)
            what = f"cut at {keep}, padded with zeros"
        else:
            parts = []
            for _ in range(rng.randint(1, 6)):
                at = rng.randrange(size // 4) * 4
                value = rng.choice(WORDS) if rng.random() < 0.8 else rng.getrandbits(32)
                order = ">" if rng.random() < 0.75 else "<"
                out[at:at + 4] = struct.pack(order + "I", value)
                parts.append(f"{at}={'be' if order == '>' else 'le'}:{value:#x}")
            what = "words " + " ".join(parts)
        if out != data:
            return bytes(out), what
    return bytes(out), what + " (unchanged)"


# inotify tells whether the driver opened the damaged file, without tracing it (the leak checker cannot run traced).
libc = ctypes.CDLL(None, use_errno=True)
IN_OPEN, IN_NONBLOCK = 0x20, 0x800


def one(run_seed):
    rng = random.Random(run_seed)
    start = rng.choice(sorted(opened))
    # A kind of file first (by its ending), so the few tables, maps and saves are not drowned by the images.
    kinds = sorted({os.path.splitext(p)[1] for p in opened[start]})
    kind = rng.choice(kinds)
    path = rng.choice([p for p in opened[start] if os.path.splitext(p)[1] == kind])
    raster = every > 0 and (run_seed - first) % every == every - 1
    game = os.path.join(work, "runs", str(run_seed))
    copy_game(game)
    target = os.path.join(game, path)
    data = open(target, "rb").read()
    bad, what = damage(rng, data)
    os.remove(target)
    with open(target, "wb") as f:
        f.write(bad)
    n = raster_frames if raster else frames
    cmd = [driver, "--dir", game, "--monkey", "--seed", str(run_seed), "--frames", str(n),
           "--state", os.path.join(game, "state.json")] + ([] if raster else ["--no-raster"]) + STARTS[start]
    with open(os.path.join(game, "damage.txt"), "w") as f:
        f.write(f"seed {run_seed}\nstart {start}\nfile {path}\ndamage {what}\ncommand {' '.join(cmd)}\n")
    fd = libc.inotify_init1(IN_NONBLOCK)
    libc.inotify_add_watch(fd, target.encode(), IN_OPEN)
    began = time.time()
    try:
        p = subprocess.run(pin + cmd, cwd=game, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           errors="replace", timeout=limit)
        rc, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired as e:
        rc, out, err = None, "", e.stderr.decode("utf-8", "replace") if isinstance(e.stderr, bytes) else ""
    wall = time.time() - began
    read = len(try_read(fd)) > 0
    os.close(fd)
    with open(os.path.join(game, "stdout.txt"), "w") as f:
        f.write(out)
    with open(os.path.join(game, "stderr.txt"), "w") as f:
        f.write(err)
    findings, notes = classify(start, path, rc, err)
    outcome = "finding: " + "; ".join(findings) if findings else ("refused" if rc == 1 else "ok")
    if not findings:
        shutil.rmtree(game)
    line = (f"seed {run_seed}: {start}{' raster' if raster else ''} {path} [{what}] "
            f"{'read' if read else 'not read'}: {outcome}{' (' + '; '.join(notes) + ')' if notes else ''}, "
            f"{wall:.1f} s")
    return run_seed, outcome.split(":")[0], read, "reported" in notes, line


def try_read(fd):
    try:
        return os.read(fd, 4096)
    except BlockingIOError:
        return b""


REPORT = re.compile(r"^mirehold: cannot \w+ (\S.*?)(?: \([^)]*\))?; ")


def classify(start, path, rc, err):
    findings, notes = [], []
    if rc is None:
        findings.append(f"no exit within {limit} s")
    if re.search(r"Sanitizer|runtime error:|==\d+==ERROR", err):
        findings.append("sanitizer report")
    if rc is not None and rc < 0:
        findings.append(f"signal {-rc}")
    refused = rc == 1 and f"mirehold-headless: {REFUSAL}" in err and path.startswith("SaveData/Save06/")
    if rc is not None and rc > 0 and not refused:
        findings.append(f"exit {rc}")
    counts, expected = {}, baseline[start]
    for line in err.splitlines():
        if line in expected or findings or (refused and line == f"mirehold-headless: {REFUSAL}"):
            continue
        m = REPORT.match(line)
        named = m.group(1).replace("\\", "/") if m else ""  # content paths may spell the separator either way
        if not named.split("/")[0] in ("Content", "SaveData"):
            findings.append(f"output naming no file: {line[:200]!r}")
            break
        counts[named] = counts.get(named, 0) + 1
        if path == named or path.startswith(named + "/"):
            notes.append("reported")
        else:
            notes.append(f"reports {named}")
    for named, n in counts.items():
        if n > 1:
            findings.append(f"{named} reported {n} times")
    return findings, notes


make_base()
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    opened = dict(pool.map(record, STARTS))
baseline = {name: set(open(os.path.join(work, "opened", name + ".reports")).read().splitlines()) for name in STARTS}
for name in STARTS:
    if not opened[name]:
        sys.exit(f"damage-run: the start {name} opened no game file")
os.makedirs(os.path.join(work, "runs"), exist_ok=True)
totals, read_count, reported_count = {}, 0, 0
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for run_seed, outcome, read, reported, line in pool.map(one, range(first, first + runs)):
        print(line, flush=True)
        totals[outcome] = totals.get(outcome, 0) + 1
        read_count += read
        reported_count += reported
print(f"total: {runs} runs (seeds {first}..{first + runs - 1}), " +
      ", ".join(f"{n} {k}" for k, n in sorted(totals.items())) +
      f"; {read_count} read the damaged file, {reported_count} reported it; findings kept in {work}/runs")
sys.exit(1 if totals.get("finding") else 0)
PY
