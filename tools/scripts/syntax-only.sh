#!/usr/bin/env bash
# Compiler launcher of the checks that only read the sources: the compiler reads and diagnoses each file but generates
# no code (the checks only want the missing includes, the errors and the warnings), then leaves the empty object file
# the build tool waits for.
# Precompiled headers are still built in full, since every other file reads them.
set -u
out=""
prev=""
for arg in "$@"; do
    [ "$prev" = "-o" ] && out=$arg
    prev=$arg
done
case "$out" in
    "" | *.gch | *.pch) exec "$@" ;;
esac
"$@" -fsyntax-only && : >"$out"
