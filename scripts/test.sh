#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once more there with only the
# DejaVu fonts visible, once under the address and undefined-behaviour sanitizers. The suites
# run headless; the smoke test starts its own X server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

# The soak test's seed and counts, so any run can be replayed exactly.
soak_summary() {
    grep -ho "soak[: ].*" "$1/Testing/Temporary/LastTest.log" || true
}

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/test
echo "=== Tests: Debug build, system fonts"
ctest --test-dir build/test --output-on-failure
soak_summary build/test

# A machine with no font but DejaVu; tst_desktops needs the other fonts, so it sits this out.
dejavu_only=$PWD/tests/support/fonts-dejavu-only.conf
sans=$(FONTCONFIG_FILE=$dejavu_only fc-match -f '%{family[0]}' sans-serif)
if [[ $sans != "DejaVu Sans" ]]; then
    echo "fonts-dejavu-only.conf gives \"$sans\" for sans-serif, not DejaVu Sans" >&2
    exit 1
fi
echo "=== Tests: Debug build, only DejaVu fonts (sans-serif is $sans), without tst_desktops"
FONTCONFIG_FILE=$dejavu_only ctest --test-dir build/test --output-on-failure -E tst_desktops
soak_summary build/test

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPENTORO_SANITIZE=ON
cmake --build build/sanitize
echo "=== Tests: sanitizer build (address, leak, undefined behaviour)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure
soak_summary build/sanitize
