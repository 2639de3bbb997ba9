# shellcheck shell=bash
# For scripts that need the stand-in service beside them. Source it from the project's root.

stand_in_folder=${GEARWICK_STANDIN_DIR:-$PWD/build/standin}
stand_in_process=

# Returns when the service is ready. The first start draws the sample cars, and shows its progress.
start_stand_in() {
    local output ready
    exec {output}< <(exec build/release/bin/gearwick-standin --data-dir "$stand_in_folder" "$@")
    stand_in_process=$!
    read -r ready <&"$output" || { echo "The stand-in service did not start." >&2; return 1; }
    echo "$ready"
}

stop_stand_in() {
    [ -n "$stand_in_process" ] || return 0
    kill "$stand_in_process" 2>/dev/null || true
    wait "$stand_in_process" 2>/dev/null || true
}
