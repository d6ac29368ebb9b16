# Shared by ./play and ./check, which source it from the root of the checkout.

# install_packages game|all: installs what tools/packages.txt lists and the system lacks.
install_packages() {
    local last='$' installed missing sudo=()
    [[ $1 == game ]] && last='/needed by .\/check only/'
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    missing=$(sed -n "1,${last}p" tools/packages.txt | { grep -v -e '^#' -e '^$' | grep -vxF "$installed" || true; } | xargs)
    [[ -z $missing ]] && return

    echo "Installing: $missing"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: configures on first use. CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build "build/$preset" ${1:+--target "$@"}
}
