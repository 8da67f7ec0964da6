# What the scripts in this folder share. They run from the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# How many jobs build and test at once: JOBS, or else CMake's own CMAKE_BUILD_PARALLEL_LEVEL, or else
# one for each core.
jobs=${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}

packages_in() { sed 's/#.*//' "$@"; }

# Installs those of the named packages that are missing. On another system it lists them.
install_packages() {
  if ! command -v apt-get >/dev/null || ! grep -qs '^ID=debian' /etc/os-release; then
    echo "This is not Debian. Vusk needs your system's equivalents of: $*"
    return
  fi
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures a build folder with the given settings, keeping the generator of one that exists.
configure() {
  local folder=$1 generator=(-G Ninja)
  [[ -f $folder/CMakeCache.txt ]] && generator=()
  cmake -S . -B "$folder" "${generator[@]}" --log-level=WARNING "${@:2}"
}

# Installs all that the tests and benchmarks need, and builds everything into build/.
build_everything() {
  install_packages $(packages_in scripts/packages.txt scripts/test-packages.txt)
  configure build -DCMAKE_BUILD_TYPE=Release -DVUSK_TESTS=ON
  cmake --build build --parallel "$jobs"
}
