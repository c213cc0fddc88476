#!/usr/bin/env bash
# The README's two quick-start commands, read from README.md, run as a new
# user on a fresh Debian machine would run them: as root with no sudo
# installed (a container), or as a user through sudo. The package installs
# are stubbed by an apt-get that logs its arguments (and a sudo that logs and
# runs them, for a user), the build by scripts/run.sh and scripts/test.sh
# stubs that log their names. The set-up script and the package list run as
# they are, copied into a temporary folder, on a PATH of the stubs, bash and
# dirname only.
#
#   setup_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lines of the sh blocks of the quick start.
mapfile -t commands < <(awk '/^## / { quick = /^## Quick start/ }
    quick && /^```/ { block = !block; next }
    quick && block' "$src/README.md")
if ((${#commands[@]} != 2)); then
    echo "the quick start should give two commands, it gives ${#commands[@]}:" >&2
    printf '%s\n' "${commands[@]}" >&2
    exit 1
fi

tree=$work/tree
mkdir -p "$tree/.ci" "$tree/scripts" "$work/bin"
cp "$src/.ci/packages" "$tree/.ci/"
cp "$src/scripts/setup.sh" "$tree/scripts/"
log=$work/log
for script in run.sh test.sh; do
    printf '#!/bin/sh\necho %s >>"%s"\n' "$script" "$log" >"$tree/scripts/$script"
done
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$log" >"$work/bin/apt-get"
as_user=false
if ((EUID != 0)); then
    printf '#!/bin/sh\necho "sudo $*" >>"%s"\nexec "$@"\n' "$log" >"$work/bin/sudo"
    as_user=true
fi
chmod +x "$tree/scripts/"* "$work/bin/"*
for tool in bash dirname; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done

read -r -d '' -a packages <"$src/.ci/packages" || true
steps=(run.sh test.sh)
fail=0
for i in 0 1; do
    command=${commands[i]}
    expected=""
    for step in "apt-get update" "apt-get install -y --no-install-recommends ${packages[*]}"; do
        $as_user && expected+="sudo $step"$'\n'
        expected+="$step"$'\n'
    done
    expected+=${steps[i]}
    rm -f "$log"
    (cd "$tree" && exec env -i PATH="$work/bin" HOME="$work" bash -c "$command") || {
        echo "failed: $command" >&2
        fail=1
    }
    ran=$(cat "$log" 2>/dev/null) || true
    if [[ $ran != "$expected" ]]; then
        printf '%s\nshould run\n%s\nbut ran\n%s\n' "$command" "$expected" "$ran" >&2
        fail=1
    fi
done
# Without the rules of this package a user who is not root cannot reach the
# phone's USB device.
[[ " ${packages[*]} " == *" android-sdk-platform-tools-common "* ]] || {
    echo "the set-up does not install the USB rules (android-sdk-platform-tools-common)" >&2
    fail=1
}
exit $fail
