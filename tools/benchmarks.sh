#!/usr/bin/env bash
# Prints every benchmark: first the programs in benchmarks/, then the whole game's figures and those of the largest
# mission that the limits accept, then the install and the cold build. The game runs in the release build under Xvfb,
# in a fresh data folder, four times: with the software renderer and with the renderer that it finds by itself, each at
# 1280x720 and at 3840x2160. Each time it is clicked through as a player would, and left untouched for 10 s on every
# screen that waits for the player.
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
backend=

finish() {
    [[ -n $running ]] && kill "$running" 2>/dev/null
    [[ -n $backend ]] && kill "$backend" 2>/dev/null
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

# SIZE [kept]: with kept, the screen is also kept as a picture in $work, which `pixel` reads.
start_display() {
    local keep=()
    [[ ${2:-} == kept ]] && keep=(-fbdir "$work")
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp "${keep[@]}" >"$work/xvfb.log" 2>&1 &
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

# [OPTION...]: given to the game after its data folder.
start_game() {
    : >"$log"
    started=$EPOCHREALTIME
    "$game" --data-dir "$work/data" "$@" 2> >(stamp >>"$log") >/dev/null &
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

# X Y: the colour of that pixel of the kept screen, as RRGGBB.
pixel() {
    local file=$work/Xvfb_screen0 header colours line
    header=$(od -An -tu4 --endian=big -N4 "$file")
    colours=$(od -An -tu4 --endian=big -j76 -N4 "$file")
    line=$(od -An -tu4 --endian=big -j48 -N4 "$file")
    od -An -tx1 -j $((header + colours * 12 + $2 * line + $1 * 4)) -N3 "$file" | awk '{ print $3 $2 $1 }'
}

# X Y COLOUR WHAT: waits until that pixel of the kept screen has that colour, for at most ten minutes.
wait_for_pixel() {
    for _ in {1..12000}; do
        [[ $(pixel "$1" "$2") == "$3" ]] && return
        sleep 0.05
    done
    echo "The game did not show $4 within ten minutes." >&2
    exit 1
}

# The largest mission that the limits accept, played by its code from the stand-in backend with the software renderer
# at 1280x720: the time from the press on Play to its introduction and from there to the board, the resident set, and
# the time from the press on the next round to its report.
largest_accepted_figures() {
    local code from times=() round orange=f7962d
    build/release/bin/mission_check largest >"$work/largest.json"
    : >"$work/backend.log"
    build/release/bin/test_backend --mission "$work/largest.json" --mission-version "$("$game" --version | cut -d' ' -f2)" \
        >"$work/backend.json" 2>"$work/backend.log" &
    backend=$!
    for _ in {1..100}; do
        code=$(sed -n 's/^Code of the mission: //p' "$work/backend.log")
        [[ -n $code ]] && break
        sleep 0.1
    done
    [[ -n $code ]] || {
        cat "$work/backend.log" >&2
        exit 1
    }
    export QT_QUICK_BACKEND=software
    scale=1
    rm -rf "$work/data"
    start_display 1280x720 kept

    echo
    echo "The largest mission that the limits accept ($(wc -c <"$work/largest.json") bytes), by its code, software renderer, 1280x720"
    start_game --settings "$work/backend.json"
    sleep 6
    click 290 434 3  # as a guest
    click 868 30 3   # missions
    click 1168 92 3  # the custom tab
    click 640 470 1  # the field of the code
    xdotool type "$code"
    from=$EPOCHREALTIME
    click 640 521 0 # play
    wait_for_pixel 1015 545 $orange "the mission's introduction"
    figure "largest accepted: press on Play to its introduction" "$(since "$from" "$EPOCHREALTIME") s"
    from=$EPOCHREALTIME
    click 341 533 0 # past its introduction
    wait_for_pixel 1250 665 $orange "the board"
    figure "largest accepted: introduction to the board" "$(since "$from" "$EPOCHREALTIME") s (load $(load_average))"
    figure "largest accepted: resident on the board" "$(resident_mib) MiB"
    for round in {1..10}; do
        from=$EPOCHREALTIME
        click 1206 676 0 # the next round
        wait_for_pixel 1040 575 $orange "the report on round $round"
        times+=("$(since "$from" "$EPOCHREALTIME")")
        sleep 1
        click 1010 566 1.5 # on to the next round
    done
    figure "largest accepted: a round to its report, 10 rounds" "$(printf '%s\n' "${times[@]}" |
        awk '{ sum += $1; if ($1 > most) most = $1 } END { printf "%.2f s on average, %.2f s at most", sum / NR, most }') (load $(load_average))"
    figure "largest accepted: resident after 10 rounds" "$(resident_mib) MiB"
    stop_game
    stop_display
    kill "$backend"
    wait "$backend" || true
    backend=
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
largest_accepted_figures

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
