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
  # An old list of packages may no longer name what the mirrors hold.
  local by_hand="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
  local barrier
  if barrier=$(why_root_is_out_of_reach); then
    printf 'Vusk needs %s, not installed yet. %s. As root, run:\n    %s\n' \
      "${missing[*]}" "$barrier" "$by_hand" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  if ! as_root "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install --yes \
      --no-install-recommends ${missing[*]}"; then
    printf 'Vusk needs %s, which could not be installed: the lines above say why. As root, run:\n    %s\n' \
      "${missing[*]}" "$by_hand" >&2
    exit 1
  fi
}

# Why no command can be run as root here, if none can.
why_root_is_out_of_reach() {
  if ((EUID == 0)) || command -v sudo >/dev/null; then
    return 1
  elif ! command -v su >/dev/null; then
    echo "There is neither sudo nor su to install them with"
  elif [[ ! -t 0 ]]; then
    echo "There is no sudo, and su needs a terminal to ask for root's password"
  else
    return 1
  fi
}

# Runs a shell command as root: directly, through sudo, or through su, which asks for root's
# password.
as_root() {
  if ((EUID == 0)); then
    bash -c "$1"
  elif command -v sudo >/dev/null; then
    sudo bash -c "$1"
  else
    echo "There is no sudo here: su asks for root's password."
    su root -c "$1"
  fi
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
