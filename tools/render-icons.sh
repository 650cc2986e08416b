#!/usr/bin/env bash
# Remakes the application icon's pictures from its SVG source: the hicolor
# PNGs for Linux desktops, the .ico for Windows and the .icns for macOS.
# Run it after editing the SVG and commit what it writes; the build itself
# only copies these files. Installs what it needs (librsvg2-bin, icoutils and
# icnsutils) when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh icons

id=org.example.TicTacToe
icons=data/icons/hicolor
svg=$icons/scalable/apps/$id.svg
sizes=(256 128 64 48 32 24 16)

for size in "${sizes[@]}"; do
    mkdir -p "$icons/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$icons/${size}x${size}/apps/$id.png" "$svg"
done

# Windows shows the largest size from a PNG entry and expects the others as
# bitmaps, which is how icotool packs them here.
ico_args=()
for size in "${sizes[@]}"; do
    png=$icons/${size}x${size}/apps/$id.png
    if [ "$size" -eq 256 ]; then ico_args+=("--raw=$png"); else ico_args+=("$png"); fi
done
icotool --create --output data/windows/tictactoe.ico "${ico_args[@]}"

# The .icns format has no 64 or 24 pixel slot; the Finder scales the rest.
png2icns data/macos/tictactoe.icns \
    "$icons"/{256x256,128x128,48x48,32x32,16x16}/apps/$id.png >/dev/null
