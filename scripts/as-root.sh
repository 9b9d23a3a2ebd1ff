# Sourced by the scripts that change the system: sets the array `as_root` to
# what runs a command as root (nothing for root, else sudo), or ends the
# calling script with a message when neither is there.
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "$(basename "$0" .sh): this step needs root or sudo" >&2
    exit 1
fi
