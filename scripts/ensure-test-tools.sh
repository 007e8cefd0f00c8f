#!/bin/sh
# Installs the independent readers that the tests check the exports with: gift-pegjs from the
# npm registry, pinned by tests/tools/package-lock.json, into tests/tools/node_modules (ignored
# by git). As root it installs node and npm first when they are missing (Debian's nodejs and
# npm). Without them, or offline, it says so and the tests that need the reader are skipped.
set -eu
tools="$(cd "$(dirname "$0")/../tests/tools" && pwd)"
stamp="$tools/node_modules/.installed-lock.json"

if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: nodejs npm"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq nodejs npm
  else
    echo "node and npm are missing, so the GIFT reader tests will be skipped;" >&2
    echo "install them with: sudo apt-get install -y nodejs npm" >&2
    exit 0
  fi
fi

# Installed already from the same lock file.
if [ -f "$stamp" ] && cmp -s "$stamp" "$tools/package-lock.json"; then exit 0; fi

if npm ci --prefix "$tools" --no-audit --no-fund --loglevel=error >/dev/null; then
  cp "$tools/package-lock.json" "$stamp"
else
  echo "npm could not install the GIFT reader (tests/tools), so its tests will be skipped" >&2
fi
