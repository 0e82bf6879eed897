#!/usr/bin/env bash
# The benchmarks in one command: installs what is missing, builds a release build into
# build/bench, measures start-up against a bare Qt window and the speed of the rules, prints a
# table and writes bench/RESULTS.md. Not part of the tests.
#   bash bench/run.sh
#   RUNS=25 JOBS=4 bash bench/run.sh   (counted start-up runs per mode, default 15; build jobs, 2)
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${RUNS:-15}"
jobs="${JOBS:-2}"

extra=(libbenchmark-dev xvfb)
command -v python3 >/dev/null || extra+=(python3)
bash scripts/setup.sh "${extra[@]}"

cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/bench -j "$jobs" --target bench-startup bench-engine

# A real X server (virtual) when there is one, else Qt's offscreen platform.
platform=offscreen
xvfb_pid=
runtime_dir=
stop_xvfb() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
clean_up() {
    stop_xvfb
    [[ -z "$runtime_dir" ]] || rm -rf "$runtime_dir"
}
trap clean_up EXIT
if command -v Xvfb >/dev/null; then
    display_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [[ -s "$display_file" ]] && break
        sleep 0.1
    done
    if [[ -s "$display_file" ]]; then
        export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
        platform=xcb
    else
        echo "Xvfb did not start; using the offscreen platform" >&2
        stop_xvfb
    fi
    rm -f "$display_file"
fi
export QT_QPA_PLATFORM="$platform"
# Qt wants a private runtime folder; root on a bare system has none.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    runtime_dir="$(mktemp -d)"
    export XDG_RUNTIME_DIR="$runtime_dir"
fi

python3 bench/measure.py --build build/bench --runs "$runs" --platform "$platform" \
    --results bench/RESULTS.md
