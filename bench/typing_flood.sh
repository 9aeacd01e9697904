#!/usr/bin/env bash
# Typing in the window while 600 pages a second are renamed in a daily folder
# of YEARS years of pages (270 years: about 100,000 files). The folder is made
# once in a temporary HOME. Prints the lag of each key, quiet and under renames.
# Usage: bench/typing_flood.sh [BUILD_DIR] [YEARS] [SECONDS] [RATE]
set -euo pipefail
build=${1:-build}
years=${2:-270}
seconds=${3:-5}
rate=${4:-600}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$(dirname "$0")/makeplanfolder.py" "$home/Documents/My Plan Files" "$years"
"$build/bench/typingflood" "$seconds" "$rate"
