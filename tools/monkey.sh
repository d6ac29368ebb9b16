#!/usr/bin/env bash
# tools/monkey.sh [EVENTS [RUNS [FIRST]]]: random presses, drags and keys over the whole game under the address and
# undefined-behaviour sanitizers, against a backend that fails, hangs, answers slowly, cuts its answers off, answers
# garbage, or refuses the token or an upload at random.
# EVENTS (100000 unless said) are shared out over RUNS runs side by side (4 unless said), seeded from FIRST (1 unless
# said) on. Each run's log, with every event, is kept in build/sanitize/monkey/; a run that fails names its seed, and
# HEXHARBOUR_MONKEY_SEED repeats it. With HEXHARBOUR_MONKEY_FULL_DISK=1 in the environment, the disk fills and empties
# at random as well.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

usage() { echo "usage: tools/monkey.sh [EVENTS [RUNS [FIRST]]], each a whole number above 0"; }
[[ ${1:-} == --help || ${1:-} == -h ]] && { usage; exit 0; }
for number in "$@"; do
    [[ $# -le 3 && $number =~ ^[1-9][0-9]*$ ]] || { usage >&2; exit 2; }
done
source tools/setup.sh

events=${1:-100000}
runs=${2:-4}
seeds=$(seq "${3:-1}" $((${3:-1} + runs - 1)))
install_packages all
build sanitize journeys_tests

mkdir -p build/sanitize/monkey
status=0
for seed in $seeds; do
    HEXHARBOUR_MONKEY_SEED=$seed HEXHARBOUR_MONKEY_EVENTS=$(((events + runs - 1) / runs)) HEXHARBOUR_MONKEY_TRACE=1 \
        build/sanitize/bin/journeys_tests --gtest_filter=Monkey.* >"build/sanitize/monkey/seed-$seed.log" 2>&1 &
done
wait
for seed in $seeds; do
    log=build/sanitize/monkey/seed-$seed.log
    if grep -q '^\[       OK \]' "$log"; then
        echo "seed $seed: passed"
    else
        status=1
        echo "seed $seed: FAILED, see $log"
        grep -E 'Failure|out of reach|QML warned|ERROR: AddressSanitizer|runtime error' "$log" | head -5 || true
    fi
done
exit $status
