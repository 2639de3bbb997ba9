# shellcheck shell=bash
# For scripts that need the stand-in service beside them. Source it from the project's root.

stand_in_folder=$(realpath -m -- "${GEARWICK_STANDIN_DIR:-build/standin}")
stand_in_process=
# Set when another script was using the folder: this one then has a folder of its own, which goes at the end.
stand_in_spare=

# The folder serves one script at a time. Another one that comes meanwhile gets a folder of its own beside it, which
# shares the drawn cars and starts without accounts or tunings.
claim_stand_in_folder() {
    local claim
    mkdir -p "$stand_in_folder"
    exec {claim}>>"$stand_in_folder/claim"
    flock -n "$claim" && return
    stand_in_spare=$(mktemp -d "$stand_in_folder.XXXXXX")
    [ ! -d "$stand_in_folder/showroom" ] || cp -al "$stand_in_folder/showroom" "$stand_in_spare/"
    stand_in_folder=$stand_in_spare
}

# The usual port, unless something answers there already.
stand_in_port() {
    if (exec 3<>/dev/tcp/127.0.0.1/8471) 2>/dev/null; then echo 0; else echo 8471; fi
}

# Returns when the service is ready. The first start draws the sample cars, and shows its progress.
start_stand_in() {
    local output ready
    claim_stand_in_folder
    exec {output}< <(exec build/release/bin/gearwick-standin --data-dir "$stand_in_folder" "$@")
    stand_in_process=$!
    read -r ready <&"$output" || { echo "The stand-in service did not start." >&2; return 1; }
    echo "$ready"
}

stop_stand_in() {
    if [ -n "$stand_in_process" ]; then
        kill "$stand_in_process" 2>/dev/null || true
        wait "$stand_in_process" 2>/dev/null || true
    fi
    [ -z "$stand_in_spare" ] || rm -rf "$stand_in_spare"
}
