#!/usr/bin/env bash
# Prints every benchmark: first the programs in benchmarks/, then the whole game's figures. The game runs in the
# release build under Xvfb at 1280x720 with the software renderer, in a fresh data folder.
#
# usage: tools/benchmarks.sh [DISPLAY]   the X display to start, :99 unless given
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

display=${1:-:99}
work=$(mktemp -d)
game=build/release/bin/hexharbour
xvfb=
running=

finish() {
    [[ -n $running ]] && kill "$running" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

install_packages all
grep -qs '^HEXHARBOUR_TESTS:BOOL=ON' build/release/CMakeCache.txt || cmake --preset release -DHEXHARBOUR_TESTS=ON
build release

for program in build/release/bin/*_benchmark; do
    "$program" --benchmark_counters_tabular=true
done

# The game's log, each line stamped with the time it came, and the frames that the renderer reports.
export DISPLAY=$display QT_QUICK_BACKEND=software QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true
log=$work/game.log
started=0

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in {1..50}; do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

stamp() {
    while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done
}

start_game() {
    : >"$log"
    started=$EPOCHREALTIME
    "$game" --data-dir "$work/data" 2> >(stamp >>"$log") >/dev/null &
    running=$!
}

stop_game() {
    kill "$running"
    wait "$running" || true
    running=
}

frames() {
    grep -c 'Frame rendered' "$log" || true
}

since() {
    awk -v from="$1" -v to="$2" 'BEGIN { printf "%.3f", to - from }'
}

# Seconds from the start to the first frame, and to the last of the frames that follow it closely: the end of the
# start-up screen's fade into the introduction.
startup_times() {
    awk -v started="$started" '/Frame rendered/ {
        if (!first) first = $1
        else if ($1 - last > 0.5) exit
        last = $1
    }
    END { printf "%.3f %.3f", first - started, last - started }' "$log"
}

resident_mib() {
    awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$running/status"
}

processor_ticks() {
    awk '{ print $14 + $15 }' "/proc/$running/stat"
}

# The share of one core that the game used over SECONDS, and the frames it drew meanwhile.
measure_idle() {
    local ticks frames_before from
    ticks=$(processor_ticks)
    frames_before=$(frames)
    from=$EPOCHREALTIME
    sleep "$1"
    awk -v ticks="$(($(processor_ticks) - ticks))" -v hz="$(getconf CLK_TCK)" -v seconds="$(since "$from" "$EPOCHREALTIME")" \
        -v drawn="$(($(frames) - frames_before))" \
        'BEGIN { printf "%.2f%% of a core, %d frames", 100 * ticks / hz / seconds, drawn }'
}

wait_for_frames() {
    local before
    before=$(frames)
    for _ in {1..300}; do
        sleep 0.05
        (($(frames) > before)) && return
    done
    echo "The game drew nothing for 15 s." >&2
    exit 1
}

wait_until_still() {
    local before
    while before=$(frames) && sleep 0.3 && (($(frames) != before)); do :; done
}

click() {
    xdotool mousemove "$1" "$2" click 1
    sleep "${3:-2}"
}

figure() {
    printf '%-44s %s\n' "$1" "$2"
}

echo
echo "The whole game at 1280x720 under Xvfb with QT_QUICK_BACKEND=software"

start_game
sleep 6
read -r first introduction <<<"$(startup_times)"
figure "first frame, first start" "$first s"
figure "introduction shown, first start" "$introduction s"
stop_game

start_game
sleep 6
read -r first introduction <<<"$(startup_times)"
figure "first frame, next start" "$first s"
figure "introduction shown, next start" "$introduction s"

click 290 434 3 # as a guest, to the start screen
# Ten seconds from the start of a cross-fade of the slideshow, which changes every 12 s.
wait_until_still
wait_for_frames
figure "idle start screen, 10 s with a cross-fade" "$(measure_idle 10)"
figure "resident at the start screen" "$(resident_mib) MiB"

window=$(xdotool search --pid "$running" | head -1)
xdotool windowunmap "$window"
sleep 0.5
figure "unmapped window, 13 s" "$(measure_idle 13)"
xdotool windowmap "$window"
sleep 1
stop_game

# The largest mission, which the shipped progress locks.
sqlite3 "$work/data/db1.box" \
    "update GamePreferences set \"Values\" = json_set(\"Values\", '\$.UnlockAllMissions', json('{\"Boolean\":true}'))"
start_game
sleep 5
click 290 434      # as a guest
click 868 30       # missions
xdotool mousemove 300 573 mousedown 1 # the list's scroll bar, to its end
for x in 500 700 900 1100 1270; do
    xdotool mousemove "$x" 573
    sleep 0.05
done
xdotool mouseup 1
sleep 1.5
click 640 522 8    # the sixth mission
click 341 533 3    # past its introduction
figure "resident in the master plan, largest mission" "$(resident_mib) MiB"
click 1206 676 5   # into the first round
figure "resident in the largest mission" "$(resident_mib) MiB"
figure "idle in the largest mission, 10 s" "$(measure_idle 10)"
click 33 28 10     # back to the mission selection
figure "resident in the menus after the mission" "$(resident_mib) MiB"
stop_game

for strip in "" --strip; do
    mkdir "$work/installed$strip"
    cmake --install build/release --prefix "$work/installed$strip" $strip >/dev/null
    figure "installed by cmake --install $strip" "$(du -sk "$work/installed$strip" | awk '{ printf "%.1f MiB", $1 / 1024 }')"
done

# From an empty cache, in a clone of what is committed, on eight cores.
git clone -q . "$work/clone"
from=$EPOCHREALTIME
(cd "$work/clone" && CCACHE_DIR=$work/cache taskset -c 0-7 bash -c 'source tools/setup.sh && build release hexharbour') \
    >"$work/cold.log" 2>&1 || {
    cat "$work/cold.log" >&2
    exit 1
}
figure "cold build of the game, 8 cores" "$(since "$from" "$EPOCHREALTIME") s"
