#!/bin/bash
# Find of a rare word on the generated 30-year plan folder, plain and
# encrypted, in one run: the encrypted copy is unlocked once (one Argon2id
# derivation with the default limits, measured and printed apart) and then
# searched as the Find window searches it. Aim: the encrypted search takes at
# most 1.3 times the plain one. The command line's find, derivation
# included, is timed beside it.
#   bench/search_encrypted.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
bench="$build/bench/bench_search"
cli="$build/src/cli/dayloom-cli"
word=zyzzogeton
password="benchmark password" # the one bench_search --encrypt uses

# In memory where there is room: encrypting flushes every page to the disk,
# which on a slow disk takes minutes and measures nothing here.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work=$(mktemp -d -p /dev/shm); else work=$(mktemp -d); fi
trap 'rm -rf "$work"' EXIT
plain="$work/My Plan Files"
sealed="$work/Encrypted Plan Files"
"$bench" --make-folder "$plain" 2>/dev/null
cp -a "$plain" "$sealed"
start=$(date +%s%N)
"$bench" --encrypt "$sealed"
encrypt_ms=$(( ($(date +%s%N) - start) / 1000000 ))
files=$(find "$plain" -name '*.txt' | wc -l)
plain_bytes=$(du -sb "$plain" | cut -f1)
sealed_bytes=$(du -sb "$sealed" | cut -f1)
echo "folder: $files pages, $plain_bytes bytes plain, $sealed_bytes bytes encrypted; encrypting took $encrypt_ms ms"

# Warm the cache.
cat "$plain"/*/* "$sealed"/*/* >/dev/null 2>&1 || true

report=$(DAYLOOM_BENCH_FOLDER="$plain" DAYLOOM_BENCH_ENCRYPTED_FOLDER="$sealed" "$bench" \
    --benchmark_filter='BM_SearchRareWord|BM_UnlockFolder' --benchmark_repetitions="$runs" \
    --benchmark_color=false 2>/dev/null)
plain_ms=$(echo "$report" | awk '$1 == "BM_SearchRareWord/real_time_median" {print $2}')
sealed_ms=$(echo "$report" | awk '$1 == "BM_SearchRareWordEncrypted/real_time_median" {print $2}')
derive_ms=$(echo "$report" | awk '$1 ~ /^BM_UnlockFolder\/iterations:3\/real_time_median$/ {print $2}')
hits() { echo "$report" | awk -v name="$1/real_time_median" '$1 == name {sub(/hits=/, "", $NF); print $NF}'; }

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
time_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / 1000000" | bc
}
find_plain() { "$cli" --plan-folder "$plain" find "$word"; }
find_sealed() { printf '%s\n' "$password" | "$cli" --plan-folder "$sealed" find "$word" --password-stdin; }
cli_plain_ms=$(for _ in $(seq 3); do time_ms find_plain; done | median)
cli_sealed_ms=$(for _ in $(seq 3); do time_ms find_sealed; done | median)

echo "hits: plain $(hits BM_SearchRareWord), encrypted $(hits BM_SearchRareWordEncrypted)"
printf 'key derivation (unlock, moderate limits): %8.1f ms\n' "$derive_ms"
printf 'search, plain:                            %8.1f ms\n' "$plain_ms"
printf 'search, encrypted (after the derivation): %8.1f ms   ratio %.2f (aim <= 1.30)\n' \
    "$sealed_ms" "$(echo "$sealed_ms / $plain_ms" | bc -l)"
printf 'dayloom-cli find, plain: %8.1f ms   encrypted with --password-stdin: %8.1f ms\n' \
    "$cli_plain_ms" "$cli_sealed_ms"
