#!/usr/bin/env bash
# Every town scene and story event with autoplay over the sample content, checking each shows its script's lines (a
# full test run plays a daily eighth of them). Needs build/test built (./test, or the targets mirehold-headless and
# mirehold-content-kit). MIREHOLD_JOBS sets how many shards run at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f build/test/CTestTestfile.cmake ] || { echo "event-lines-check: build/test is not configured" >&2; exit 2; }
MIREHOLD_EVENT_LINES_ALL=1 exec ctest --test-dir build/test -R '^(kit_generate|headless_event_lines_[0-9]+)$' \
    -j "${MIREHOLD_JOBS:-4}" --output-on-failure
