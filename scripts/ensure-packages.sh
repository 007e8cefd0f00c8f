#!/bin/sh
# Makes sure the Debian packages that building needs are installed, and with "test", "bench",
# "lint", "deb" or "fuzz" those that testing, the benchmarks, the checks, the Debian package or
# the fuzz targets need too.
# As root it installs what is missing; otherwise it prints the command that would.
# The tests' printer (headless Chromium, a font with Chinese and Japanese, poppler's tools and a
# strict HTML parser) is wanted, not needed: where it cannot be installed, the tests that print
# say so and are skipped.
set -eu
need="cmake g++ make pkg-config libzip-dev"
# What building the Debian package and its test need: debhelper, dpkg-buildpackage, file for
# dh_shlibdeps and dh_strip, readelf (binutils) and lintian.
deb="bash-completion binutils debhelper dpkg-dev file lintian"
want=""
case "${1:-build}" in
  test)
    need="$need pkg-config libgtest-dev libgmock-dev libvterm-dev tmux groff-base libxml2-utils libxml2-dev nlohmann-json3-dev $deb"
    want="chromium-headless-shell fonts-wqy-microhei fonts-noto-color-emoji poppler-utils python3-html5lib"
    ;;
  bench) need="$need pkg-config libvterm-dev" ;;
  lint) need="$need pkg-config libgtest-dev libgmock-dev libvterm-dev groff-base clang-format clang-tidy" ;;
  deb) need="$need $deb" ;;
  # The distribution's own clang and its libFuzzer runtime, whatever their version.
  fuzz) need="$need clang libclang-rt-dev pkg-config libvterm-dev" ;;
esac

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=""
for pkg in $need; do
  installed "$pkg" || missing="$missing $pkg"
done
wanted=""
for pkg in $want; do
  installed "$pkg" || wanted="$wanted $pkg"
done
[ -z "$missing$wanted" ] && exit 0

if [ -n "$wanted" ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$wanted"
    # shellcheck disable=SC2086
    if ! { DEBIAN_FRONTEND=noninteractive apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $wanted; }; then
      echo "Could not install$wanted: the tests that print pages will be skipped" >&2
    fi
  else
    echo "Not installed:$wanted (the tests that print pages will be skipped)" >&2
    echo "Install them with: sudo apt-get install -y$wanted" >&2
  fi
fi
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
