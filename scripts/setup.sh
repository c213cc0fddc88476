#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need (the
# list in .ci/packages) with apt-get: directly as root, otherwise through
# sudo, so that one command serves a fresh machine's root and its users.
set -euo pipefail
cd "$(dirname "$0")/.."
read -r -d '' -a packages <.ci/packages || true
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "scripts/setup.sh: installing packages needs root: run it as root, or install sudo" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
