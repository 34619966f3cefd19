# Shared by ./run, ./test and .ci/run. Source it from the project's root.

# Installs the packages of packages.txt that are missing.
install_packages() {
    local wanted missing as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt | sort -u)
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    mkdir -p "$folder"
    # Two players may start at the same moment.
    (
        flock 9
        [ -f "$folder/build.ninja" ] || cmake --preset "$preset" -B "$folder" --log-level=WARNING
        ninja -C "$folder" "$@"
    ) 9>"$folder/.lock" >&2
}
