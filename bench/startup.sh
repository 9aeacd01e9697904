#!/usr/bin/env bash
# Start-up time: from process start to today's page drawn (offscreen), beside a
# bare Qt window with a 37 x 5 table started the same way, on a generated plan
# folder of YEARS (30) years of daily pages. Prints medians of RUNS runs and the ratio;
# then the whole runs, quitting (settings written, memory freed) included.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [YEARS]
set -euo pipefail
build=${1:-build}
runs=${2:-31}
years=${3:-30}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen
"$(dirname "$0")/makeplanfolder.py" "$home/Documents/My Plan Files" "$years"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# Runs a program; appends to $1 the milliseconds from its start until it says
# "drawn at <ns>", and to $2 those until it has ended.
timed() {
    local drawn_file=$1 ended_file=$2 start end drawn
    shift 2
    start=$(date +%s%N)
    "$@" >/dev/null 2>"$home/stderr"
    end=$(date +%s%N)
    drawn=$(sed -n 's/^drawn at \([0-9]*\)$/\1/p' "$home/stderr")
    if [ -z "$drawn" ]; then
        echo "error: $1 never said it was drawn" >&2
        exit 1
    fi
    echo $(((drawn - start) / 1000000)) >>"$drawn_file"
    echo $(((end - start) / 1000000)) >>"$ended_file"
}
# The two are started in turn, so that a busy moment of the machine falls on
# both alike.
for name in app.drawn app.ended bare.drawn bare.ended; do : >"$home/$name"; done
for _ in $(seq "$runs"); do
    DAYLOOM_QUIT_WHEN_SHOWN=1 timed "$home/app.drawn" "$home/app.ended" "$build/src/app/dayloom"
    timed "$home/bare.drawn" "$home/bare.ended" "$build/bench/barewindow"
done
app=$(median <"$home/app.drawn")
bare=$(median <"$home/bare.drawn")
echo "dayloom, start to today's page drawn: ${app} ms (median of $runs)"
echo "bare Qt window, start to drawn:       ${bare} ms"
awk -v a="$app" -v b="$bare" 'BEGIN { printf "ratio: %.2f (aim: 1.50 or less)\n", a / b }'
app=$(median <"$home/app.ended")
bare=$(median <"$home/bare.ended")
echo "whole run, quitting included: dayloom ${app} ms, bare window ${bare} ms, ratio $(awk -v a="$app" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')"
