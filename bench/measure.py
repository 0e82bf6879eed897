#!/usr/bin/env python3
"""Runs the start-up and engine benchmarks, prints a table and writes the results file.

Start-up: the program, the bare window and the bare window with one line of text run in turn,
the order rotating each round, so a slow spell of the machine hits all of them alike; the first
few rounds only warm the caches and are not counted. The targets compare the program with the
bare window; the window with text is a reference that shows what the font system alone costs.
"""

import argparse
import datetime
import json
import os
import platform as host
import re
import statistics
import subprocess
import sys
import time

TIME_TARGET = 1.20
MEMORY_TARGET = 1.15
WARMUP_ROUNDS = 3
MODES = ("program", "bare", "bare-text")


def run_startup(binary, mode):
    env = dict(os.environ)
    env["BENCH_SPAWN_MONO_NS"] = str(time.monotonic_ns())
    done = subprocess.run([binary, mode], env=env, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"bench-startup {mode} failed ({done.returncode}):\n{done.stderr}")
    line = done.stdout.strip().splitlines()[-1]
    return dict(field.split("=", 1) for field in line.split())


def measure_startup(binary, runs):
    samples = {mode: [] for mode in MODES}
    for index in range(WARMUP_ROUNDS + runs):
        shift = index % len(MODES)
        for mode in MODES[shift:] + MODES[:shift]:
            sample = run_startup(binary, mode)
            if index >= WARMUP_ROUNDS:
                samples[mode].append(sample)
    return samples


def median_of(samples, key, scale=1.0):
    return statistics.median(float(sample[key]) for sample in samples) * scale


def range_of(samples, key, scale=1.0):
    values = [float(sample[key]) * scale for sample in samples]
    return min(values), max(values)


def run_engine(binary, json_path):
    subprocess.run(
        [
            binary,
            "--benchmark_repetitions=3",
            "--benchmark_report_aggregates_only=true",
            f"--benchmark_out={json_path}",
            "--benchmark_out_format=json",
        ],
        check=True,
    )
    with open(json_path, encoding="utf-8") as handle:
        report = json.load(handle)
    return {
        entry["run_name"]: entry
        for entry in report["benchmarks"]
        if entry.get("aggregate_name") == "median"
    }


def read_first(path, pattern):
    try:
        with open(path, encoding="utf-8") as handle:
            for line in handle:
                found = re.match(pattern, line)
                if found:
                    return found.group(1).strip()
    except OSError:
        pass
    return "unknown"


def machine():
    memory_kb = read_first("/proc/meminfo", r"MemTotal:\s+(\d+)")
    memory = f"{int(memory_kb) / 1024 / 1024:.1f} GiB" if memory_kb.isdigit() else "unknown"
    compiler = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout
    load = " ".join(read_first("/proc/loadavg", r"(.*)").split()[:3])
    os_name = read_first("/etc/os-release", r'PRETTY_NAME="?([^"]*)"?')
    return {
        "CPU": read_first("/proc/cpuinfo", r"model name\s*:\s*(.*)"),
        "Cores": f"{os.cpu_count()} logical, {len(os.sched_getaffinity(0))} available to the run",
        "Memory": memory,
        "OS": f"{os_name}, kernel {host.release()}",
        "Compiler": compiler.splitlines()[0] if compiler else "unknown",
        "Load average at the end (1, 5, 15 min)": load,
        "Date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
    }


def startup_tables(samples):
    program, bare, text = samples["program"], samples["bare"], samples["bare-text"]
    table = [
        "| Start-up measure | Program: median (min-max) | Bare window | Ratio | Target "
        "| Verdict | Bare window with text | Program / it |",
        "|---|---:|---:|---:|---:|---|---:|---:|",
    ]
    verdicts = []
    for label, key, unit, scale, target in (
        ("Time to first frame", "frame_ms", "ms", 1.0, TIME_TARGET),
        ("Processor time to first frame", "cpu_ms", "ms", 1.0, None),
        ("Peak memory", "maxrss_kb", "MiB", 1 / 1024, MEMORY_TARGET),
    ):
        ours = median_of(program, key, scale)
        low, high = range_of(program, key, scale)
        baseline = median_of(bare, key, scale)
        reference = median_of(text, key, scale)
        ratio = ours / baseline
        if target:
            met = ratio <= target
            verdicts.append(met)
            judged = f"<= {target:.2f} | {'met' if met else 'MISSED'}"
        else:
            judged = "- | for reference"
        table.append(
            f"| {label} | {ours:.1f} ({low:.1f}-{high:.1f}) {unit} | {baseline:.1f} {unit} "
            f"| {ratio:.3f} | {judged} | {reference:.1f} {unit} | {ours / reference:.3f} |"
        )

    phases = [
        "| Phase (median ms after process start) | Program | Bare window | Bare window with text |",
        "|---|---:|---:|---:|",
    ]
    for label, key in (
        ("Application object created (program: and its menu bar)", "app_ms"),
        ("Window built and shown", "shown_ms"),
        ("First paint event of the window begins", "paint_ms"),
        ("First paint pass finished, every widget included", "frame_ms"),
    ):
        phases.append(
            f"| {label} | {median_of(program, key):.1f} | {median_of(bare, key):.1f} "
            f"| {median_of(text, key):.1f} |"
        )
    return table, phases, all(verdicts)


def engine_table(engine):
    table = ["| Engine case | Time per iteration | Throughput |", "|---|---:|---:|"]
    for name, entry in engine.items():
        if "games/s" in entry:
            throughput = f"{entry['games/s']:,.0f} games/s (average total {entry['avg_total']:.1f})"
        elif "items_per_second" in entry:
            throughput = f"{entry['items_per_second'] / 1e6:,.1f} M evaluations/s"
        else:
            throughput = ""
        table.append(
            f"| {name.removeprefix('BM_')} ({entry.get('label', '')}) "
            f"| {entry['real_time']:.2f} {entry['time_unit']} | {throughput} |"
        )
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--platform", required=True)
    parser.add_argument("--results", required=True)
    args = parser.parse_args()

    print(f"\nStart-up: {args.runs} counted runs of each mode, in turn, platform {args.platform}")
    sys.stdout.flush()
    samples = measure_startup(os.path.join(args.build, "bench-startup"), args.runs)
    table, phases, met = startup_tables(samples)
    first = samples["program"][0]

    print("\nEngine (Google Benchmark, 3 repetitions, medians):")
    sys.stdout.flush()
    engine = run_engine(
        os.path.join(args.build, "bench-engine"), os.path.join(args.build, "engine.json")
    )
    engine_lines = engine_table(engine)

    print()
    print("\n".join(table + [""] + phases + [""] + engine_lines))
    print(f"\nStart-up targets {'met' if met else 'MISSED'}.")

    platform_text = f"`{args.platform}`" + (
        " (Xvfb, 1280x1024x24)" if args.platform == "xcb" else ""
    )
    lines = ["# Benchmark results", "", "Written by `bash bench/run.sh`; every run replaces it.", ""]
    lines += ["## Machine", ""]
    lines += [f"- {key}: {value}" for key, value in machine().items()]
    lines += [
        f"- Qt {first['qt']}, platform {platform_text}; Release build",
        "",
        "## Start-up",
        "",
        f"{args.runs} counted runs of each: the program's own start-up, a bare window (an empty "
        "580 x 609 QWidget under a plain QApplication) and, for reference, that bare window "
        "with one line of text in a QLabel. They run in turn, the order rotating, after "
        f"{WARMUP_ROUNDS} uncounted warm-up rounds. Time runs from the spawn of the process "
        "until the first paint pass of its window, every widget included, has finished "
        f"(clock: `{first['clock']}`); memory is the peak resident set (ru_maxrss) by then. "
        "Targets: program / bare window at most 1.20 for time and 1.15 for memory.",
        "",
    ]
    lines += table + [""] + phases
    lines += [
        "",
        "## Engine",
        "",
        "The rules alone, no Qt; medians of 3 repetitions. Whole games: both sheets played with "
        "the computer's strategy (three rolls with the hold rule between them, the category "
        "choice, the totals), 13 rounds, one seeded generator. Debian builds its Google "
        "Benchmark library without NDEBUG, so the run warns that the library was built as "
        "DEBUG; that concerns the library's bookkeeping, not the measured code.",
        "",
    ]
    lines += engine_lines + [""]
    with open(args.results, "w", encoding="utf-8") as handle:
        handle.write("\n".join(lines))
    print(f"Wrote {args.results}")


if __name__ == "__main__":
    main()
