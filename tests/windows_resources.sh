#!/usr/bin/env bash
# Compiles the game's Windows resource script with Debian's cross windres and
# checks what came out: the version record and the seven sizes of the icon.
# This machine has neither a Windows SDK nor the toolkit's Windows resources,
# so the script is compiled without them and preprocessed by the host's cpp.
set -euo pipefail
rc_file=$1
version=$(sed -n 's/^ *VALUE "FileVersion", "\(.*\)"$/\1/p' "$rc_file")
windres=x86_64-w64-mingw32-windres

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$windres" --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED \
    --preprocessor-arg=-DTICTACTOE_RC_WITHOUT_TOOLKIT \
    --input "$rc_file" --output-format=coff --output "$work/resources.o"
# Decompiling the object shows what a linker would put into the executable.
"$windres" --input "$work/resources.o" --output-format=rc --output "$work/decompiled.rc"

failures=0
expect()
{
    if ! grep -qF -- "$1" "$work/decompiled.rc"; then
        echo "missing from the compiled resources: $1"
        failures=$((failures + 1))
    fi
}

expect "FILEVERSION ${version//./, }"
expect "PRODUCTVERSION ${version//./, }"
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect 'VALUE "ProductName", "Tic Tac Toe"'
expect 'VALUE "FileDescription", "A simple game of tic tac toe."'
expect 'FILETYPE 0x1'

# The icon group lists its sizes as octal width and height bytes (0 for 256),
# each with 32 bits a pixel, largest first.
expect '"APPICON" 14 /* RT_GROUP_ICON */'
expect 'Has 7 elements.'
for size in 256 128 64 48 32 24 16; do
    byte=$(printf '\\%03o' $((size % 256)))
    expect "\"$byte$byte\\000\\000\", 1, 32,"
done

# The icon must be the first group, since the shell shows that one.
first_group=$(grep -m 1 'RT_GROUP_ICON' "$work/decompiled.rc")
if [ "$first_group" != '"APPICON" 14 /* RT_GROUP_ICON */' ]; then
    echo "the first icon group is not the application icon: $first_group"
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "version $version, product name, description and icon sizes 256 to 16 compiled"
