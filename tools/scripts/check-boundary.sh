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

# Comments do not count: a comment line, or the part of a line after "//".
hits=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "${dirs[@]}" |
    while IFS= read -r hit; do
        code=${hit#*:*:}
        code=${code%%//*}
        if grep -qE "$pattern" <<<"$code"; then echo "$hit"; fi
    done || true)
if [ -n "$hits" ]; then
    echo "Platform boundary violated (use platform/plat.h):"
    echo "$hits"
    exit 1
fi
echo "Platform boundary: ok"
