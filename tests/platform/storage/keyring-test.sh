#!/bin/bash
# Plays several runs against a real keyring of its own: open, locked, not running, and open again.
set -euo pipefail
probe=$1
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR=$HOME XDG_DATA_HOME=$HOME/share
unset DISPLAY WAYLAND_DISPLAY GNOME_KEYRING_CONTROL

# Runs a command on a session bus of its own, beside a keyring that this password opens or leaves locked.
with_keyring() {
    dbus-run-session -- bash -c '
        printf %s "$0" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
        until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.secrets | grep -q true; do kill -0 $! || exit; done
        "$@"
        kill $!
        wait' "$@"
}
open() { with_keyring right "$probe" "$@"; }
locked() { with_keyring wrong "$probe" "$@"; }
missing() { DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/none "$probe" "$@"; }

expect() {
    local found
    found=$("${@:2}")
    [[ $found == "$1" ]] || { echo "${*:2}: expected '$1', found '$found'"; exit 1; }
}

expect swordfish open "$HOME/a" swordfish
expect other open "$HOME/b" other
expect unavailable locked "$HOME/a"
expect unavailable missing "$HOME/a"
expect swordfish open "$HOME/a"
expect absent open "$HOME/a" --remove
# What was sealed for want of a keyring holds over the keyring's older entry.
expect newer missing "$HOME/b" newer
expect newer open "$HOME/b"
