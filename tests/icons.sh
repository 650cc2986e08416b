#!/usr/bin/env bash
# Checks the committed pictures of the application icon: a 32-bit RGBA PNG
# of the right size in every hicolor folder, and an SVG source.
set -u
icons=$1
id=$2
failures=0
for size in 256 128 64 48 32 24 16; do
    png=$icons/${size}x${size}/apps/$id.png
    description=$(file --brief "$png")
    case "$description" in
        "PNG image data, $size x $size, 8-bit/color RGBA,"*) ;;
        *)
            echo "$png: $description"
            failures=$((failures + 1))
            ;;
    esac
done
if ! grep -q '<svg' "$icons/scalable/apps/$id.svg"; then
    echo "no SVG source in $icons/scalable/apps"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "seven RGBA sizes and the SVG source"
