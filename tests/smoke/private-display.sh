# Sourced by the scripts that need a display of their own: start_private_display DIR starts Xvfb, which
# picks a free number and writes it to descriptor 3 once it takes connections (into DIR/display, its
# log into DIR/xvfb.log), and waits up to 10 s for it. It sets `xvfb` to its process and `display` to
# ":N", and fails when Xvfb did not start.
start_private_display() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    [ -s "$dir/display" ] || return 1
    display=":$(head -1 "$dir/display")"
}
