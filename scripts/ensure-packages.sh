#!/bin/sh
# Makes sure the Debian packages that building needs are installed, and with "test", "bench",
# "lint", "deb" or "fuzz" those that testing, the benchmarks, the checks, the Debian package or
# the fuzz targets need too.
# As root it installs what is missing; otherwise it prints the command that would.
set -eu
need="cmake g++ make"
# What building the Debian package and its test need: debhelper, dpkg-buildpackage, file for
# dh_shlibdeps and dh_strip, readelf (binutils) and lintian.
deb="binutils debhelper dpkg-dev file lintian"
case "${1:-build}" in
  test) need="$need pkg-config libgtest-dev libgmock-dev libvterm-dev tmux groff-base libxml2-utils nlohmann-json3-dev $deb" ;;
  bench) need="$need pkg-config libvterm-dev" ;;
  lint) need="$need pkg-config libgtest-dev libgmock-dev libvterm-dev groff-base clang-format clang-tidy" ;;
  deb) need="$need $deb" ;;
  # The distribution's own clang and its libFuzzer runtime, whatever their version.
  fuzz) need="$need clang libclang-rt-dev pkg-config libvterm-dev" ;;
esac

missing=""
for pkg in $need; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $pkg"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing
else
  echo "Missing packages:$missing" >&2
  echo "Install them with: sudo apt-get install -y$missing" >&2
  exit 1
fi
