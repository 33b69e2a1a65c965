#!/usr/bin/env bash
# The angle units have one home, system/Angles.h: the game's own roundings of pi / 180 per degree, tenth and
# hundredth of a degree. A unit derived from another (kDegree / 10 is one bit away from kTenthDegree) or from the
# exact pi turns rotations and headings by a hair that shows once a position is truncated. Fails naming file:line.
set -uo pipefail
cd "$(dirname "$0")/../.."

dirs=()
for d in app system party items battle spells enemies dungeon events town menu save title; do
    [ -d "$d" ] && dirs+=("$d")
done
[ ${#dirs[@]} -eq 0 ] && exit 0

pattern='k(Tenth)?Degree[[:space:]]*/[[:space:]]*10(0)?(\.0*)?([^0-9.]|$)|\bM_PI\b|\bkPi\b'

# Comments do not count: a comment line, or the part of a line after "//".
hits=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "${dirs[@]}" |
    grep -v '^system/Angles\.h:' |
    while IFS= read -r hit; do
        code=${hit#*:*:}
        code=${code%%//*}
        if grep -qE "$pattern" <<<"$code"; then echo "$hit"; fi
    done || true)
if [ -n "$hits" ]; then
    echo "Angle units derived in place (use the constants of system/Angles.h):"
    echo "$hits"
    exit 1
fi
echo "Angle units: ok"
