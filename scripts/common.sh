# Shared by the scripts of this folder; sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [LIST]: installs those packages of the list (packages.txt) that the machine lacks.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/${1:-packages.txt}")
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_folder PRESET: where a preset builds.
build_folder() {
    if [[ $1 == default ]]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# build PRESET [TARGET...]: installs, configures when needed, and builds. Talks on standard error only.
build() {
    local preset=$1 folder
    shift
    folder=$(build_folder "$preset")
    install_packages
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$folder" ${1:+--target "$@"} >&2
}
