# Shared by ./play and ./check: installs the missing packages and builds. Source it from the project's root.

# A line for whoever watches. Output that was closed loses it, rather than end a script run with `set -e`.
say() {
    printf '%s\n' "$*" 2>/dev/null || true
}

wanted_packages() {
    sed 's/#.*//' packages.txt | xargs -n 1
}

missing_packages() {
    local package
    for package in $(wanted_packages); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || echo "$package"
    done
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -f build/release/build.ninja ] ||
            say "There is no apt here. The build needs your system's equivalents of: $(wanted_packages | xargs)"
        return
    fi
    local missing as_root=()
    missing=$(missing_packages | xargs)
    [ -n "$missing" ] || return 0

    say "Installing the missing packages: $missing"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { say "That needs root, and there is no sudo here." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
