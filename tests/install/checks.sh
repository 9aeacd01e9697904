# Shared by the install checks (sourced): a scratch folder removed at exit,
# fail() to count a failure with its reason, and finish to end the check.
# shellcheck shell=sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$1"
}
