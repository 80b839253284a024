# Shared by ./play and ./check: installs the missing packages and builds. Source it from the project's root.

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
            echo "There is no apt here. The build needs your system's equivalents of: $(wanted_packages | xargs)"
        return
    fi
    local missing as_root=()
    missing=$(missing_packages | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing the missing packages: $missing"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "That needs root, and there is no sudo here." >&2; exit 1; }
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
    echo "Building ($preset)"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
