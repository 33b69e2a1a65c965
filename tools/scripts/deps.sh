#!/usr/bin/env bash
# Installs the Debian packages Mirehold needs, only those missing. Usage: deps.sh run|test
set -euo pipefail

run_pkgs=(build-essential cmake ninja-build pkg-config ccache
          libsdl2-dev libepoxy-dev libfreetype-dev libfontconfig-dev fontconfig libpng-dev zlib1g-dev
          libvorbis-dev libogg-dev libmpg123-dev libgl1-mesa-dri libegl-mesa0 libegl-dev fonts-noto-cjk)
test_pkgs=(libgtest-dev googletest libbenchmark-dev clang libclang-rt-14-dev lld python3)

pkgs=("${run_pkgs[@]}")
if [ "${1:-run}" = "test" ]; then pkgs+=("${test_pkgs[@]}"); fi

# One query for all of them: a start with nothing missing should cost no more than a blink.
status=$(dpkg-query -W -f='${Package} ${Status}\n' "${pkgs[@]}" 2>/dev/null || true)
missing=()
for p in "${pkgs[@]}"; do
    if ! grep -q "^$p install ok installed$" <<<"$status"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" != 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
