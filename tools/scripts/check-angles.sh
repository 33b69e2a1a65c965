#!/usr/bin/env bash
# The angle units have one home, system/Angles.h: the game's own roundings of pi / 180 per degree, tenth and
# hundredth of a degree. A unit derived from another (kDegree / 10 is one bit away from kTenthDegree, and so is
# kDegree * 0.1) or from the exact pi turns rotations and headings by a hair that shows once a position is truncated.
# A derivation may be wrapped onto the next line by the formatter, so whole files are searched, not single lines.
# Fails naming file:line.
set -uo pipefail
cd "$(dirname "$0")/../.."

dirs=()
for d in app system party items battle spells enemies dungeon events town menu save title; do
    [ -d "$d" ] && dirs+=("$d")
done
[ ${#dirs[@]} -eq 0 ] && exit 0

files=$(find "${dirs[@]}" \( -name '*.cpp' -o -name '*.h' \) ! -path 'system/Angles.h' | sort)
[ -z "$files" ] && {
    echo "Angle units: ok"
    exit 0
}

# Comments do not count: the part of a line after "//" is blanked (keeping the line breaks, so line numbers hold).
hits=$(perl -e '
    my $unit = qr/\bk(?:Tenth)?Degree\b/;
    my $tenth = qr/(?:10|100)(?:\.0*)?[fF]?(?![0-9.eE])/;
    my $factor = qr/0?\.0?1(?:0*)[fF]?(?![0-9eE])/;
    my $pattern = qr/$unit\s*\/\s*$tenth|$unit\s*\*\s*$factor|(?<![0-9.])$factor\s*\*\s*(?:angles::)?$unit|\bM_PI\b|\bkPi\b/;
    for my $file (@ARGV) {
        open(my $fh, "<", $file) or next;
        local $/;
        my $text = <$fh>;
        close($fh);
        $text =~ s{//[^\n]*}{}g;
        while ($text =~ /$pattern/g) {
            my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
            print "$file:$line\n";
        }
    }
' $files)
if [ -n "$hits" ]; then
    echo "Angle units derived in place (use the constants of system/Angles.h):"
    echo "$hits"
    exit 1
fi

# The scripts convert angles with the toolkit's Degrees, Tenths and Hundredths (spells/SpellToolkit.h) only: a
# product with a unit, or a copy of a unit's value, is a local conversion that can drift from them. A unit passed on
# as a value (a routine's radians per unit) is not a product and stays allowed.
script_files=$(find spells enemies \( -name '*.cpp' -o -name '*.h' \) ! -path 'spells/SpellToolkit.h' 2>/dev/null | sort)
local_hits=""
if [ -n "$script_files" ]; then
    local_hits=$(perl -e '
        my $unit = qr/\b(?:angles::)?k(?:Tenth|Hundredth)?Degree\b/;
        my $value = qr/(?<![0-9.])0?\.0*1745329/;
        my $pattern = qr/\*\s*$unit|$unit\s*\*(?!=)|$value/;
        for my $file (@ARGV) {
            open(my $fh, "<", $file) or next;
            local $/;
            my $text = <$fh>;
            close($fh);
            $text =~ s{//[^\n]*}{}g;
            while ($text =~ /$pattern/g) {
                my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
                print "$file:$line\n";
            }
        }
    ' $script_files)
fi
if [ -n "$local_hits" ]; then
    echo "Local angle conversions in the scripts (use Degrees, Tenths or Hundredths of spells/SpellToolkit.h):"
    echo "$local_hits"
    exit 1
fi
echo "Angle units: ok"
