# Installs the missing packages of scripts/packages.txt. Sourced by ./run and ./test:
#   install_packages build   the packages to build and play
#   install_packages test    those and the ones the tests need
install_packages() {
    local want=$1 list name tag missing=()
    list="${BASH_SOURCE[0]%/*}/packages.txt"
    [ -r "$list" ] || { echo "cannot read $list" >&2; return 1; }
    while read -r name tag; do
        [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
        [ "$tag" = test ] && [ "$want" != test ] && continue
        if [ "$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$name")
        fi
    done <"$list"
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This needs these Debian packages (or your system's equivalents): ${missing[*]}" >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
