#!/usr/bin/env bash
# Start-up time: from process start to today's page drawn (offscreen), beside a
# bare Qt window with a 37 x 5 table started the same way, on a generated plan
# folder of 30 years of daily pages. Prints medians of RUNS runs and the ratio.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-31}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen
python3 - "$home/Documents/My Plan Files" <<'PY'
import datetime, os, sys
root = os.path.join(sys.argv[1], "daily")
os.makedirs(root, exist_ok=True)
today = datetime.date.today()
d = today.replace(year=today.year - 30)
cells = [""] * (5 * 37)
while d <= today:
    cells[1 * 37 + 3] = "Meeting on %s" % d.isoformat()
    body = ["DL", "", "dailydiary", "1.33", "", "", "5", "37"] + cells + ["\0"]
    with open(os.path.join(root, "dailydiary %s.txt" % d.isoformat()), "wb") as f:
        f.write(("\r\n".join(body) + "\r\n").encode("cp1252"))
    d += datetime.timedelta(days=1)
PY
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
elapsed_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
# The two are started in turn, so that a busy moment of the machine falls on
# both alike.
: >"$home/app.ms"
: >"$home/bare.ms"
for _ in $(seq "$runs"); do
    DAYLOOM_QUIT_WHEN_SHOWN=1 elapsed_ms "$build/src/app/dayloom" >>"$home/app.ms"
    elapsed_ms "$build/bench/barewindow" >>"$home/bare.ms"
done
app=$(median <"$home/app.ms")
bare=$(median <"$home/bare.ms")
echo "dayloom start-up: ${app} ms (median of $runs)"
echo "bare Qt window:   ${bare} ms"
awk -v a="$app" -v b="$bare" 'BEGIN { printf "ratio: %.2f (aim: 1.50 or less)\n", a / b }'
