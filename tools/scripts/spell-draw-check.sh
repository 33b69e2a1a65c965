#!/usr/bin/env bash
# The spells' draw check over every id, in parallel shards (a run of the test program checks a daily sixteenth of
# them), printing what it finds for each id that shows anything. Needs build/test built (./test, or the target
# mirehold_tests_spells) and its sample content (ctest --test-dir build/test -R kit_generate). MIREHOLD_JOBS sets the
# number of shards (default 3). With --digests FILE it also writes each id's digest of everything it did (draw log,
# random draws, frame results) to FILE, one "id digest" line per id in id order: the same file before and after a
# change shows that the change kept every spell's behaviour.
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
jobs=${MIREHOLD_JOBS:-3}
digests=""
if [ "${1:-}" = "--digests" ]; then
    [ -n "${2:-}" ] || { echo "usage: $0 [--digests FILE]" >&2; exit 2; }
    digests=$(realpath -m "$2")
    export MIREHOLD_DRAW_CHECK_DIGESTS=1
fi
program=build/test/tests/mirehold_tests_spells
[ -x "$program" ] || { echo "spell-draw-check: $program is not built" >&2; exit 2; }
[ -d build/test/game/Content ] || { echo "spell-draw-check: no sample content: run the kit_generate test" >&2; exit 2; }

export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LP_NUM_THREADS=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export MIREHOLD_DRAW_CHECK_ALL=1 MIREHOLD_DRAW_CHECK_LIST=1
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

pids=()
for ((i = 0; i < jobs; i++)); do
    (cd build/test/tests && GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i \
        ./mirehold_tests_spells --gtest_brief=1 --gtest_filter='Ids/SpellDrawCheck.*' >"$logs/$i.log" 2>&1) &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done

# Each id's listing is "spell N", its findings indented, and "(done F, T ms)" closing its last line.
cat "$logs"/*.log | awk '
    /^spell [0-9]+/ { block = $0 }
    /^  [a-z-]+: / && block != "" { block = block "\n" $0 }
    !/^spell [0-9]+/ && !/^  [a-z-]+: / { block = "" }
    block != "" && /ms\)$/ { if (block ~ /\n/) print block; block = "" }
' | sed 's/ (done [0-9]*, [0-9]* ms)$//'
grep -h "^\[  FAILED  \]" "$logs"/*.log | sort -u
[ -z "$digests" ] || grep -h "^digest " "$logs"/*.log | awk '{print $2, $3}' | sort -n >"$digests"
total=$(grep -ho "(done [0-9]*, [0-9]* ms)" "$logs"/*.log | wc -l)
echo "spell-draw-check: $total ids checked; $([ $status -eq 0 ] && echo "all as expected" || echo "unexpected findings above")"
exit $status
