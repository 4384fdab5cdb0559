# Shared by tools/play and tools/check: installs the Debian packages that are
# missing, then configures and builds one build tree.
# Usage (sourced): polkania_install <package...>; polkania_build <build dir> [cmake options...]
# POLKANIA_TARGET, when set, builds only that target.

# What the game needs to build and to show its Japanese captions.
polkania_game_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
)
# Only the benchmarks need it; tools/play builds without them.
polkania_benchmark_packages=(libbenchmark-dev)

polkania_install() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

polkania_build() {
  local dir=$1
  shift
  cmake -S "$polkania_root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" ${POLKANIA_TARGET:+--target "$POLKANIA_TARGET"}
}
