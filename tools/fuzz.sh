#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS [TARGET...]]: runs each fuzz target of tests/fuzz under libFuzzer and the address and
# undefined-behaviour sanitizers, for SECONDS each (600 unless said). The targets are Mission, Clipboard, BackendAnswer
# and LaunchAddress. What they learn is kept in build/fuzz/corpus/, what crashes them in build/fuzz/findings/. A finding
# becomes an input of tests/fuzz/corpus/ and a case of the ordinary tests.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

declare -A corpus=([Mission]=mission [Clipboard]=clipboard [BackendAnswer]=backend [LaunchAddress]=launch)
usage() {
    echo "usage: tools/fuzz.sh [SECONDS [TARGET...]], TARGET one of: ${!corpus[*]}"
}
[[ ${1:-} == --help || ${1:-} == -h ]] && { usage; exit 0; }
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(Mission Clipboard BackendAnswer LaunchAddress)
for target in "${targets[@]}"; do
    [[ $seconds =~ ^[1-9][0-9]*$ && -v corpus[$target] ]] || { usage >&2; exit 2; }
done

source tools/setup.sh

install_packages all
build fuzz "${targets[@]/#/fuzz_}"

# The shipped missions seed the mission target too, each under the version that wrote it.
shipped_missions() {
    local name version
    mkdir -p build/fuzz/corpus/mission
    while read -r name version; do
        { echo "$version"; cat "content/missions/$name.json"; } >"build/fuzz/corpus/mission/shipped-$name"
    done < <(paste <(sed -n 's/.*"Name": "\(.*\)".*/\1/p' content/missions.json) \
        <(sed -n 's/.*"DataVersion": "\(.*\)".*/\1/p' content/missions.json))
}
shipped_missions

status=0
for target in "${targets[@]}"; do
    name=${corpus[$target]}
    mkdir -p "build/fuzz/corpus/$name" build/fuzz/findings
    echo "== $target for $seconds s"
    ASAN_OPTIONS=detect_leaks=0 "build/fuzz/bin/fuzz_$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/findings/$target-" "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
        2>&1 | grep -v -e '^#[0-9]*.*\(NEW\|REDUCE\|pulse\)' -e '^"' || status=1
done
exit $status
