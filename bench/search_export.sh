#!/bin/bash
# Search and export beside grep, ripgrep and cat on the same generated plan
# folder: warm cache, several runs, medians, ratios. ripgrep (`rg`) is timed
# when it is installed; `-uuu` makes it search every file, NUL bytes or not.
#   bench/search_export.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
bench="$build/bench/bench_search"
word=zyzzogeton

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
plans="$work/My Plan Files"
"$bench" --make-folder "$plans"
files=$(find "$plans" -name '*.txt' | wc -l)
bytes=$(find "$plans" -name '*.txt' -printf '%s\n' | awk '{s += $1} END {print s}')
echo "folder: $files files, $bytes bytes"

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# Milliseconds of one run of a command, its output thrown away.
time_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null || true
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / 1000000" | bc
}

# Warm the cache.
LC_ALL=C grep -ril "$word" "$plans" >/dev/null || true
find "$plans" -name '*.txt' -exec cat {} + >/dev/null

grep_ms=$(for _ in $(seq "$runs"); do time_ms env LC_ALL=C grep -ril "$word" "$plans"; done | median)
rg_ms=
if command -v rg >/dev/null; then
    rg -uuu -il "$word" "$plans" >/dev/null || true
    rg_ms=$(for _ in $(seq "$runs"); do time_ms rg -uuu -il "$word" "$plans"; done | median)
fi
cat_ms=$(for _ in $(seq "$runs"); do time_ms find "$plans" -name '*.txt' -exec cat {} +; done | median)
# Every file read on the search's threads and nothing else: no search can be faster.
floor_ms=$("$build/bench/readfloor" "$plans" "$runs" | awk '{print $1}')

# Both benchmarks report in milliseconds of real time.
report=$(DAYLOOM_BENCH_FOLDER="$plans" "$bench" --benchmark_repetitions="$runs" --benchmark_color=false 2>/dev/null)
bench_median() { echo "$report" | awk -v name="$1/real_time_median" '$1 == name {print $2}'; }
search_ms=$(bench_median BM_SearchRareWord)
export_ms=$(bench_median BM_ExportAll)

peak_kb=$("$bench" --export-peak "$plans" "$work/export.txt" | awk '{print $6}')
grep_hits=$(LC_ALL=C grep -ril "$word" "$plans" | wc -l)

search_hits=$(echo "$report" | awk '$1 == "BM_SearchRareWord/real_time_median" {sub(/hits=/, "", $NF); print $NF}')
echo "hits: dayloom $search_hits, grep $grep_hits"
printf 'search (rare word, %d hits): %8.1f ms   grep -ril: %8.1f ms   ratio %.2f\n' \
    "$grep_hits" "$search_ms" "$grep_ms" "$(echo "$search_ms / $grep_ms" | bc -l)"
printf 'search beside the read floor: %7.1f ms   readfloor:   %6.1f ms   ratio %.2f (aim <= 1.20)\n' \
    "$search_ms" "$floor_ms" "$(echo "$search_ms / $floor_ms" | bc -l)"
if [ -n "$rg_ms" ]; then
    printf 'search beside ripgrep:       %8.1f ms   rg -uuu -il: %6.1f ms   ratio %.2f (aim <= 1.00)\n' \
        "$search_ms" "$rg_ms" "$(echo "$search_ms / $rg_ms" | bc -l)"
else
    echo "search beside ripgrep: rg is not installed (apt-get install ripgrep)"
fi
printf 'export all:                  %8.1f ms   find -exec cat: %6.1f ms   ratio %.2f (aim <= 0.70)\n' \
    "$export_ms" "$cat_ms" "$(echo "$export_ms / $cat_ms" | bc -l)"
largest=$(find "$plans" -name '*.txt' -printf '%s\n' | sort -n | tail -1)
limit_kb=$(( 2 * largest / 1024 + 50 * 1024 ))
printf 'export peak memory: %d KB   limit (2 x largest file + 50 MB): %d KB\n' "$peak_kb" "$limit_kb"
