#!/usr/bin/env bash
# Prints every benchmark: first the programs in benchmarks/, then the whole game's figures, then the install and the
# cold build. The game runs in the release build under Xvfb, in a fresh data folder, four times: with the software
# renderer and with the renderer that it finds by itself, each at 1280x720 and at 3840x2160. Each time it is clicked
# through as a player would, and left untouched for 10 s on every screen that waits for the player.
set -euo pipefail

usage() {
    cat <<'EOF'
usage: tools/benchmarks.sh [DISPLAY]

Runs every benchmark unattended and prints the figures, the screens' idle figures last as a table.
  DISPLAY   the X display to start for the game, :99 unless given
  --help    prints this and does nothing else
EOF
}

display=:99
case $# in
0) ;;
1)
    case $1 in
    --help | -h)
        usage
        exit 0
        ;;
    -*)
        echo "tools/benchmarks.sh: unknown option $1" >&2
        usage >&2
        exit 2
        ;;
    *) display=$1 ;;
    esac
    ;;
*)
    usage >&2
    exit 2
    ;;
esac

cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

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

# The game's log, each line stamped with the time it came, and the frames that the renderer reports.
export DISPLAY=$display QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true
log=$work/game.log
started=0
# Clicks are given at 1280x720 and scaled to the screen, which the window fills.
scale=1
# What each screen cost, by the name of the run and the screen.
declare -A idle listed
runs=()
screens=()

start_display() {
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in {1..50}; do
        xdotool getmouselocation >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "Xvfb did not start on $display." >&2
    exit 1
}

stop_display() {
    kill "$xvfb"
    wait "$xvfb" || true
    xvfb=
}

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

# The threaded render loop and the software one write it differently.
frames() {
    grep -ci 'frame rendered' "$log" || true
}

since() {
    awk -v from="$1" -v to="$2" 'BEGIN { printf "%.3f", to - from }'
}

# Seconds from the start to the first frame, and to the last of the frames that follow it closely: the end of the
# start-up screen's fade into the introduction.
startup_times() {
    awk -v started="$started" 'tolower($0) ~ /frame rendered/ {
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

load_average() {
    cut -d' ' -f1 /proc/loadavg
}

# The share of one core that the game used over SECONDS, the frames it drew meanwhile, and the load of the machine.
measure_idle() {
    local ticks frames_before from
    ticks=$(processor_ticks)
    frames_before=$(frames)
    from=$EPOCHREALTIME
    sleep "$1"
    awk -v ticks="$(($(processor_ticks) - ticks))" -v hz="$(getconf CLK_TCK)" -v seconds="$(since "$from" "$EPOCHREALTIME")" \
        -v drawn="$(($(frames) - frames_before))" -v load="$(load_average)" \
        'BEGIN { printf "%.2f%% of a core, %d frames, load %s", 100 * ticks / hz / seconds, drawn, load }'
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
    xdotool mousemove "$(($1 * scale))" "$(($2 * scale))" click 1
    sleep "${3:-2}"
}

figure() {
    printf '%-50s %s\n' "$1" "$2"
}

# Until a second passes in which the game draws no more often than its pulses: what the last click set going has ended,
# which takes longer in a large window.
wait_until_calm() {
    local before
    for _ in {1..30}; do
        before=$(frames)
        sleep 1
        (($(frames) - before <= 16)) && return
    done
}

# SCREEN [now]: ten seconds untouched on it, once it is calm unless now, kept for the table at the end.
screen() {
    local measured
    [[ ${2:-} == now ]] || wait_until_calm
    measured=$(measure_idle 10)
    figure "idle: $1" "$measured"
    if [[ ! -v "listed[$1]" ]]; then
        listed[$1]=1
        screens+=("$1")
    fi
    idle["$1|${runs[-1]}"]="${measured%% of a core*} (${measured#*of a core, })"
}

unlock_all_missions() {
    sqlite3 "$work/data/db1.box" \
        "update GamePreferences set \"Values\" = json_set(\"Values\", '\$.UnlockAllMissions', json('{\"Boolean\":true}'))"
}

# RENDERER SIZE: one run through the game, with the software renderer or with the one it finds ("found").
game_figures() {
    local renderer=$1 size=$2
    runs+=("$renderer $size")
    scale=$((${size#*x} / 720))
    if [[ $renderer == software ]]; then
        export QT_QUICK_BACKEND=software
    else
        unset QT_QUICK_BACKEND QSG_RHI_BACKEND
    fi
    rm -rf "$work/data"
    start_display "$size"

    echo
    echo "The whole game at $size under Xvfb, $renderer renderer"

    start_game
    sleep 6
    read -r first introduction <<<"$(startup_times)"
    figure "first frame, first start" "$first s"
    figure "introduction shown, first start" "$introduction s"
    grep -o "Drawing with .*" "$log" || true
    stop_game
    # The largest mission, which the shipped progress locks.
    unlock_all_missions

    start_game
    sleep 6
    read -r first introduction <<<"$(startup_times)"
    figure "first frame, next start" "$first s"
    figure "introduction shown, next start" "$introduction s"

    click 290 434 3 # as a guest, to the start screen
    # Ten seconds from the start of a cross-fade of the slideshow, which changes every 12 s.
    wait_until_still
    wait_for_frames
    screen "start screen, with a cross-fade" now
    figure "resident at the start screen" "$(resident_mib) MiB"

    window=$(xdotool search --pid "$running" | head -1)
    xdotool windowunmap "$window"
    sleep 0.5
    figure "unmapped window, 13 s" "$(measure_idle 13)"
    xdotool windowmap "$window"
    sleep 1

    click 967 30 # achievements
    screen "achievements"
    click 1063 30 # help
    screen "help"
    click 1145 30 # settings
    screen "settings"
    click 868 30 # missions
    screen "mission selection, standard missions"
    click 1168 92 # the other tab
    screen "mission selection, custom missions"
    click 388 522 4 # into the mission editor
    screen "editor, draft menu"
    click 230 163 4 # a new mission
    screen "editor, map"
    stop_game

    start_game
    sleep 5
    click 290 434 # as a guest
    click 868 30  # missions
    # The list's scroll bar, to its end. On a busy machine a drag that moves on at once may be taken for a click, which
    # leaves the list where it was and another mission under the next click.
    xdotool mousemove "$((300 * scale))" "$((573 * scale))" mousedown 1
    sleep 0.3
    for x in 500 700 900 1100 1270; do
        xdotool mousemove "$((x * scale))" "$((573 * scale))"
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 1.5
    click 640 522 8 # the sixth mission
    click 341 533 3 # past its introduction
    figure "resident in the master plan, largest mission" "$(resident_mib) MiB"
    click 1206 676 5 # into the first round
    figure "resident in the largest mission" "$(resident_mib) MiB"
    screen "largest mission, board"
    click 83 30 # pause
    screen "largest mission, pause menu"
    click 640 323 # continue
    click 1206 676 5 # to the second round, with the report on the first
    screen "largest mission, dashboard"
    click 1010 566 # on to the next round
    for _ in {3..10}; do
        click 1206 676 4
        click 1010 566
    done
    click 1206 676 6 # finish
    screen "largest mission, debriefing"
    click 1008 550 10 # back to the mission selection
    figure "resident in the menus after the mission" "$(resident_mib) MiB"
    stop_game
    stop_display
}

# The idle figures of every run side by side, as the README shows them.
idle_table() {
    local row run
    echo
    row="| screen, 10 s untouched |"
    for run in "${runs[@]}"; do row+=" $run |"; done
    echo "$row"
    echo "|---|$(printf -- '---|%.0s' "${runs[@]}")"
    for screen in "${screens[@]}"; do
        row="| $screen |"
        for run in "${runs[@]}"; do row+=" ${idle[$screen|$run]:-} |"; done
        echo "$row"
    done
}

install_packages all
grep -qs '^HEXHARBOUR_TESTS:BOOL=ON' build/release/CMakeCache.txt || cmake --preset release -DHEXHARBOUR_TESTS=ON
build release

for program in build/release/bin/*_benchmark; do
    "$program" --benchmark_counters_tabular=true
done

# The game's figures on a quiet machine: first the load that the programs above left fades, for at most five minutes.
for _ in {1..60}; do
    awk '{ exit !($1 < 1) }' /proc/loadavg && break
    sleep 5
done
for renderer in software found; do
    for size in 1280x720 3840x2160; do
        game_figures "$renderer" "$size"
    done
done
idle_table

echo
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
