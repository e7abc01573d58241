# Sourced by scripts that need the local server for as long as they run.

# start_local_server BUILD_DIR [OPTION...] sets server_url and server_log, and stops the server when the script ends.
start_local_server() {
    server_log=$(mktemp)
    "$1/kordane-server" --port 0 "${@:2}" >"$server_log" &
    server_pid=$!
    trap stop_local_server EXIT

    until server_url=$(grep -om1 'http://[0-9.:]*' "$server_log"); do
        kill -0 "$server_pid" 2>/dev/null || return 1
        sleep 0.05
    done
}

stop_local_server() {
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    rm -f "$server_log"
}
