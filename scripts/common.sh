# Shared by ./play and ./check.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_packages play|check: installs whatever is missing of that command's packages.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this is not Debian; install the packages in scripts/packages.txt by hand"
    local package missing=() as_root=()
    while read -r package; do
        case $package in
        '#'* | '') ;;
        '[check]') [ "$1" = check ] || break ;;
        *) [ "$(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package") ;;
        esac
    done <scripts/packages.txt
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "ask an administrator to run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "these packages could not be installed: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null || fail "the $preset build cannot be configured"
    [ -e compile_commands.json ] || ln -sf "build/$preset/compile_commands.json" .
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the $preset build failed"
}
