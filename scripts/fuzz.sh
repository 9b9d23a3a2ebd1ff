#!/usr/bin/env bash
# Builds the libFuzzer targets (CMake preset "fuzz": clang with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs them.
#
#   scripts/fuzz.sh TARGET SECONDS   run one target (day_file, settings,
#                                    last_viewed, export_arguments) that long
#   scripts/fuzz.sh all SECONDS      every committed reproducer and seed of
#                                    every target once, then each target that long
#
# Inputs found along the way go to build-fuzz/corpus/TARGET, never into the
# tree. A finding is written to build-fuzz/findings/TARGET/ and ends the run
# with a failure; once mended, commit it under fuzz/regressions/TARGET/ so
# that every later run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(day_file settings last_viewed export_arguments)

if [[ $# -ne 2 || ! $2 =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/fuzz.sh TARGET|all SECONDS (targets: ${targets[*]})" >&2
    exit 2
fi
if [[ $1 == all ]]; then
    chosen=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $1 "* ]]; then
    chosen=("$1")
else
    echo "fuzz: unknown target '$1' (targets: ${targets[*]})" >&2
    exit 2
fi
seconds=$2

./scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Qt's reports and charts need no display; leaks are checked per input.
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for target in "${chosen[@]}"; do
    binary=build-fuzz/fuzz/fuzz_$target
    corpus=build-fuzz/corpus/$target
    findings=build-fuzz/findings/$target
    mkdir -p "$corpus" "$findings"

    replay=()
    while IFS= read -r -d '' file; do
        replay+=("$file")
    done < <(find "fuzz/corpus/$target" "fuzz/regressions/$target" -type f -print0 2>/dev/null)
    echo "== fuzz $target: ${#replay[@]} committed inputs"
    if [[ ${#replay[@]} -gt 0 ]]; then
        "$binary" -runs=1 "${replay[@]}" >"$findings/replay.log" 2>&1 ||
            { tail -n 40 "$findings/replay.log" >&2; exit 1; }
    fi

    echo "== fuzz $target: $seconds s"
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -dict="fuzz/$target.dict" -artifact_prefix="$findings/" \
        "$corpus" "fuzz/corpus/$target" >"$findings/run.log" 2>&1 ||
        { tail -n 60 "$findings/run.log" >&2; exit 1; }
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$findings/run.log" || true
done
echo "== fuzz: no finding"
