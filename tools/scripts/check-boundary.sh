#!/usr/bin/env bash
# The platform boundary: only platform/ (and the test tools) may touch SDL, OpenGL, FreeType, the codecs, the C
# library's files, clocks or random numbers. Everything else goes through platform/plat.h.
set -uo pipefail
cd "$(dirname "$0")/../.."

dirs=()
for d in app system party items battle spells enemies dungeon events town menu save title; do
    [ -d "$d" ] && dirs+=("$d")
done
[ ${#dirs[@]} -eq 0 ] && exit 0

pattern='#include[[:space:]]*[<"](SDL|GL/|epoxy/|ft2build|freetype/|fontconfig/|png\.h|vorbis/|ogg/|mpg123)'
pattern+='|#include[[:space:]]*<random>|\bs?rand[[:space:]]*\(|\btime[[:space:]]*\(|std::chrono::[a-z_]*clock'
pattern+='|\bfopen\b|std::[io]?fstream'

# Comment lines do not count.
hits=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "${dirs[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
if [ -n "$hits" ]; then
    echo "Platform boundary violated (use platform/plat.h):"
    echo "$hits"
    exit 1
fi
echo "Platform boundary: ok"
