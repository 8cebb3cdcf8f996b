#!/usr/bin/env bash
# Installs the Debian packages that Kwizor needs and that are missing.
# Usage: scripts/deps.sh PACKAGE...
# KWIZOR_APT_WAIT: how many seconds to wait for another install to free the
# package manager (default 600).
set -euo pipefail

missing=()
for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instaluję brakujące pakiety: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

# Right after boot a desktop's update service often holds the package
# manager for a while; failing at once would leave a fresh machine without
# the build's packages. apt itself waits for dpkg's lock (DPkg::Lock::Timeout)
# but not for the lists' or the downloads' lock, so a run that ends on one of
# those is tried again until the same time is up. The C locale keeps apt's
# message about the lock the same whatever the machine's language.
wait=${KWIZOR_APT_WAIT:-600}
deadline=$((SECONDS + wait))
apt_patient() {
    local log status
    log=$(mktemp)
    while true; do
        status=0
        LC_ALL=C.UTF-8 "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$((deadline > SECONDS ? deadline - SECONDS : 0))" \
            "$@" 2>"$log" || status=$?
        cat "$log" >&2
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$log" || [ "$SECONDS" -ge "$deadline" ]; then
            rm -f "$log"
            return "$status"
        fi
        echo "Menedżer pakietów zajmuje inna instalacja – czekam (jeszcze do $(((deadline - SECONDS + 59) / 60)) min)…"
        sleep 10
    done
}
apt_patient update -q
apt_patient install -y -q --no-install-recommends "${missing[@]}"
