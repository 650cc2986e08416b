#!/usr/bin/env bash
# Static analysis of the game and its tests: their layout (clang-format with
# .clang-format), clang-tidy (.clang-tidy) and cppcheck (tools/cppcheck.supp
# lists what it does not count). Any finding fails.
#
#   tools/lint.sh          check
#   tools/lint.sh --fix    rewrite the sources' layout instead of checking it
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
tools/install-deps.sh lint

mapfile -t sources < <(find src tests -name '*.cpp' -o -name '*.h' | sort)
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cpp$')

if [ "${1:-}" = --fix ]; then
    clang-format -i "${sources[@]}"
    exit 0
fi

failed=()

echo "lint: clang-format, ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}" || failed+=(clang-format)

# clang-tidy and cppcheck need only a configured tree, its compile commands,
# and the generated headers: those configured, and the icon's pixels, which
# the build makes.
cmake -S . -B build-lint -DBUILD_TESTING=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build-lint --target tictactoe_icons >/dev/null

# A file takes clang-tidy many seconds, so each one is named as it is done.
echo "lint: clang-tidy, ${#units[@]} files, $(nproc) at a time"
tidy_logs=build-lint/clang-tidy
rm -rf "$tidy_logs"
mkdir -p "$tidy_logs"
tidy_one()
{
    local log status=0
    log=$tidy_logs/$(echo "$1" | tr / _).log
    clang-tidy -p build-lint --quiet "$1" >"$log" 2>&1 || status=$?
    echo "$1" >>"$tidy_logs/done"
    echo "lint: clang-tidy $(wc -l <"$tidy_logs/done") of $2: $1"
    return "$status"
}
export -f tidy_one
export tidy_logs
if ! printf '%s\n' "${units[@]}" \
    | xargs -P "$(nproc)" -I {} bash -c 'tidy_one "$1" "$2"' bash {} "${#units[@]}"; then
    cat "$tidy_logs"/*.log \
        | grep -v -E 'warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' \
        || true
    failed+=(clang-tidy)
fi

echo "lint: cppcheck"
cppcheck --std=c++17 --language=c++ --library=wxwidgets --library=googletest \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppressions-list=tools/cppcheck.supp -I src -I build-lint/generated \
    --quiet --error-exitcode=1 --template='{file}:{line}: {severity} ({id}): {message}' \
    src tests || failed+=(cppcheck)

if [ ${#failed[@]} -gt 0 ]; then
    echo "lint: findings from ${failed[*]}"
    exit 1
fi
echo "lint: no findings"
