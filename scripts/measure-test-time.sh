#!/usr/bin/env bash
# Times ./test.sh the way CI meets it: a fresh clone, a cold compiler cache, and only the given
# processors (default two). Prints the wall time of each step of test.sh, then the whole run's
# wall, user and system time, and the ten slowest tests.
#
#   scripts/measure-test-time.sh [--cpus LIST] [--ref COMMIT] [--keep]
#
# LIST as taskset takes it (default 0,1); COMMIT defaults to HEAD. The clone goes to a temporary
# folder, removed afterwards unless --keep is given. Nothing in this working copy is touched.
set -euo pipefail
cd "$(dirname "$0")/.."

cpus=0,1
ref=HEAD
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cpus) cpus=$2; shift 2 ;;
    --ref) ref=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done

commit=$(git rev-parse --verify "$ref^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/quarrendel-timing.XXXXXX")
[ "$keep" -eq 1 ] || trap 'rm -rf "$work"' EXIT
git clone --quiet --no-checkout "$PWD" "$work/clone"
git -C "$work/clone" checkout --quiet "$commit"
log="$work/test.log"
echo "Timing ./test.sh of $(git log -1 --format='%h %s' "$commit") on processors $cpus; log: $log"

# Each command test.sh runs itself is traced with the time it started (two '+' deep: sourced). PS4 is set
# inside the shell: bash running as root takes no PS4 from the environment.
status=0
(cd "$work/clone" && CCACHE_DISABLE=1 \
  /usr/bin/time -f 'TOTAL wall %e s, user %U s, system %S s' -o "$work/total.txt" \
  taskset -c "$cpus" bash -c 'PS4="+ \$(date +%s.%N) "; set -x; . ./test.sh' ./test.sh) >"$log" 2>&1 || status=$?
end=$(date +%s.%N)

awk -v end="$end" '
  /^\+\+ [0-9]+\.[0-9]+ / { if (n) printf "%8.1f s  %s\n", $2 - start, step; start = $2; step = substr($0, index($0, $3)); n++ }
  END { if (n) printf "%8.1f s  %s\n", end - start, step }
' "$log" | grep -v -E '  (cd|jobs=|export|quarrendel_cores|\. scripts)' || true
cat "$work/total.txt"
echo "Slowest tests:"
grep -E 'Test +#[0-9]+: ' "$log" | sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' | sort -rn | head -10
[ "$status" -eq 0 ] || echo "test.sh FAILED (exit $status); see $log"
exit "$status"
