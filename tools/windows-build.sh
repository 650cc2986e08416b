#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows from Debian packages alone: Debian's
# mingw-w64 compilers, and the toolkit built static from Debian's own source
# package of it. Prints the path of the built tictactoe.exe last.
#
# The toolkit build is kept outside the repository, in TICTACTOE_WINDOWS_CACHE
# (by default ~/.cache/tictactoe-windows), one directory for each source
# version, compiler and set of configure flags, so that a new clone or a
# clean build of the game reuses it. The game is built in build-windows/, or
# in the directory named by BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
tools/install-deps.sh windows

cache=${TICTACTOE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tictactoe-windows}
build=${BUILD_DIR:-build-windows}
triplet=x86_64-w64-mingw32
jobs=$(nproc)
mkdir -p "$cache"

# The toolkit with only what the game uses. Debian's source has no copies of
# zlib, libpng, libjpeg, libtiff or expat (nor are there Windows builds of them
# to link against), so everything that needs them is off, SVG with them.
wx_flags=(
    --with-msw --disable-shared --without-subdirs --disable-tests
    --disable-all-features --enable-accessibility
    --without-zlib --without-libpng --without-libjpeg --without-libtiff
    --without-expat --without-liblzma --without-regex --without-nanosvg --disable-svg
    --enable-unicode --enable-longlong --enable-stopwatch --enable-dynlib
    --enable-uxtheme --enable-menus --enable-menubar --enable-accel
    --enable-button --enable-checkbox --enable-ownerdrawn --enable-textctrl --enable-stattext
    --enable-msgdlg --enable-image --enable-wxdib --enable-regkey --enable-file --enable-intl --enable-log --enable-ole --enable-dataobj --enable-variant --enable-streams --enable-ffile
)
compilers=(CC=$triplet-gcc-posix CXX=$triplet-g++-posix)

# ---- Debian's source of the toolkit, through an apt configuration of our own ----

# The machine's apt sources stay as they are: the source lists come from a
# private configuration whose deb-src lines name the same Debian archives,
# suites and components as the machine's own package lists.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists" "$apt_dir/cache"
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(ORIGIN)' \
        'Created-By: Packages' |
    awk '$4 == "Debian" { print "deb-src " $1 " " $2 " " $3 }' | sort -u \
    >"$apt_dir/sources.list.new"
if [ ! -s "$apt_dir/sources.list.new" ]; then
    echo "windows-build: no Debian archive among the machine's apt sources" >&2
    exit 1
fi
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "/dev/null";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "$(id -un)";
EOF
apt=(-c "$apt_dir/apt.conf")
# The source lists are fetched again when the sources change or are a day old.
if ! cmp -s "$apt_dir/sources.list.new" "$apt_dir/sources.list" \
        || [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1)" ]; then
    mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
    apt-get "${apt[@]}" update -qq
else
    rm "$apt_dir/sources.list.new"
fi
# The version apt-get source would fetch, read from its .dsc file name.
dsc=$(apt-get "${apt[@]}" source --print-uris wxwidgets3.2 2>/dev/null |
    awk '$2 ~ /^wxwidgets3\.2_.*\.dsc$/ { print $2; exit }')
version=${dsc#wxwidgets3.2_}
version=${version%.dsc}
[ -n "$version" ] || { echo "windows-build: no source of wxwidgets3.2 found" >&2; exit 1; }

# ---- the toolkit, built once for each version, compiler and set of flags ----

# Runs the toolkit's make in the background and says every 30 s how many of
# its files are compiled, so that a build of several minutes shows it moves.
make_with_progress()
{
    local total start next make_pid
    total=$(make -n 2>/dev/null | grep -c -- ' -c -o ' || true)
    make -j"$jobs" >make.log 2>&1 &
    make_pid=$!
    start=$SECONDS
    next=$((start + 30))
    while kill -0 "$make_pid" 2>/dev/null; do
        if [ "$SECONDS" -ge "$next" ]; then
            echo "  compiled $(find . -name '*.o' | wc -l) of $total files" \
                "in $((SECONDS - start)) s"
            next=$((next + 30))
        fi
        sleep 1
    done
    wait "$make_pid" || return
    echo "  compiled in $((SECONDS - start)) s"
}

key=$( (printf '%s\n' "$version" "${wx_flags[@]}" "${compilers[@]}"
        "$triplet-g++-posix" -dumpfullversion) | sha256sum | cut -c1-12)
prefix=$cache/wx-$version-$key
if [ ! -e "$prefix/.complete" ]; then
    echo "Building wxWidgets $version for $triplet in $prefix, once (minutes)"
    start=$SECONDS
    rm -rf "$prefix" "$prefix.work"
    mkdir -p "$prefix.work"
    echo "  fetching its Debian source"
    (cd "$prefix.work" && apt-get "${apt[@]}" source -qq "wxwidgets3.2=$version" >/dev/null)
    source_dir=$(find "$prefix.work" -mindepth 1 -maxdepth 1 -type d -name 'wxwidgets3.2-*')
    mkdir "$prefix.work/build"
    (cd "$prefix.work/build" &&
        echo "  configuring" &&
        "$source_dir/configure" --host=$triplet --build="$(gcc -dumpmachine)" \
            --prefix="$prefix" "${wx_flags[@]}" "${compilers[@]}" >configure.log 2>&1 &&
        echo "  compiling with $jobs jobs" &&
        make_with_progress &&
        echo "  installing" &&
        make install >install.log 2>&1) || {
        echo "windows-build: the toolkit's build failed; its logs are in $prefix.work/build" >&2
        exit 1
    }
    rm -rf "$prefix.work"
    touch "$prefix/.complete"
    echo "wxWidgets built in $((SECONDS - start)) s"
fi

# ---- the game ----

# The tests are not cross-built (there is no GoogleTest for mingw-w64 here):
# the Windows program is tested under Wine instead, by tools/windows-test.sh.
cmake -S "$repo" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DMINGW_EXTRA_PREFIXES="$prefix" -DwxWidgets_CONFIG_EXECUTABLE="$prefix/bin/wx-config" \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "Windows build: $(cd "$build" && pwd)/tictactoe.exe"
