# Shared steps of scripts/run, scripts/test and scripts/release. Sourced, not run.

HUEPEEK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="$HUEPEEK_ROOT/build/wineprefix"
# A copy of it whose display is scaled to 200 % (LogPixels 192), for the DPI tests.
DPI_WINEPREFIX="$HUEPEEK_ROOT/build/wineprefix-dpi"
export WINEDEBUG=-all
# A prefix made with Wine's 32-bit half installed, for the shipped 32-bit program.
PREFIX_32="$HUEPEEK_ROOT/build/wineprefix-32"

PACKAGES=(cmake ninja-build g++ libgtest-dev googletest python3 python3-pefile
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686
    wine64 fonts-wine xvfb x11-utils x11-xserver-utils xdotool icoutils imagemagick)

stage() { printf '==> %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whichever of the named packages are missing; quick when all are there.
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        stage "installing: nothing missing"
        return
    fi
    stage "installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

install_packages() {
    install_missing "${PACKAGES[@]}"
}

# Wine's 32-bit half and, unless the mode is "native", also the user-mode emulator for a
# kernel that runs no 32-bit code itself.
install_32bit_packages() {
    dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
    if [ "$1" = native ]; then
        install_missing wine32:i386
    else
        install_missing wine32:i386 qemu-user-static
    fi
}

# matplotlib, for the scripts that draw the figures of docs/.
install_plotting() {
    install_missing python3-matplotlib
}

BINFMT=/proc/sys/fs/binfmt_misc
EMULATOR_ENTRY=huepeek-i386
BINFMT_MOUNTED_HERE=
EMULATOR_REGISTERED_HERE=

# Whether binfmt_misc hands 32-bit x86 programs to an emulator right now.
i386_emulator_registered() {
    local entry
    for entry in "$BINFMT"/*; do
        case "${entry##*/}" in register | status) continue ;; esac
        [ -f "$entry" ] || continue
        # enabled, with the ELF magic of a 32-bit little-endian program for i386 (e_machine 3)
        grep -qx enabled "$entry" &&
            grep -q '^magic 7f454c460101.\{24\}0300' "$entry" && return 0
    done
    return 1
}

# How this machine runs the shipped 32-bit program: "native" (the kernel runs
# 32-bit code), "emulated" (an emulator is registered for it already) or "none".
i386_mode() {
    if i386_emulator_registered; then
        echo emulated
        return
    fi
    mkdir -p "$HUEPEEK_ROOT/build"
    python3 "$HUEPEEK_ROOT/scripts/i386_probe" "$HUEPEEK_ROOT/build/i386-probe"
    local status=0
    "$HUEPEEK_ROOT/build/i386-probe" 2>/dev/null || status=$?
    if [ "$status" -eq 42 ]; then echo native; else echo none; fi
}

# Hands 32-bit x86 programs to qemu-i386 for as long as this script runs.
register_i386_emulator() {
    if [ ! -e "$BINFMT/register" ]; then
        as_root mount -t binfmt_misc binfmt_misc "$BINFMT"
        BINFMT_MOUNTED_HERE=1
    fi
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":$EMULATOR_ENTRY:M::$magic:$mask:/usr/bin/qemu-i386-static:F" | as_root tee "$BINFMT/register" >/dev/null
    EMULATOR_REGISTERED_HERE=1
}

unregister_i386_emulator() {
    if [ -n "$EMULATOR_REGISTERED_HERE" ] && [ -e "$BINFMT/$EMULATOR_ENTRY" ]; then
        echo -1 | as_root tee "$BINFMT/$EMULATOR_ENTRY" >/dev/null || true
    fi
    EMULATOR_REGISTERED_HERE=
    if [ -n "$BINFMT_MOUNTED_HERE" ]; then
        as_root umount "$BINFMT" || true
        BINFMT_MOUNTED_HERE=
    fi
}

configure_and_build() {
    cd "$HUEPEEK_ROOT"
    for preset in "$@"; do
        stage "configuring $preset"
        cmake --preset "$preset" >"build-$preset.log" 2>&1 || { cat "build-$preset.log"; return 1; }
        stage "building $preset"
        cmake --build --preset "$preset" >>"build-$preset.log" 2>&1 || { cat "build-$preset.log"; return 1; }
        rm -f "build-$preset.log"
    done
}

# Waits up to $2 seconds for the command in $1 to succeed.
wait_for() {
    local deadline=$((SECONDS + $2))
    until eval "$1" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

XVFB_PID=
# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    stage "starting Xvfb on :$n"
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    wait_for "xdpyinfo -display :$n" 30 || { echo "Xvfb did not start" >&2; return 1; }
}

# Wine draws the caption buttons with glyphs of its Marlett font, but a prefix
# loads only the fonts of its data folder that its registry names, and Marlett
# is not among them: without it in the prefix's own font folder the buttons
# show as "0", "1" and "r".
MARLETT=/usr/share/wine/fonts/marlett.ttf
give_prefix_marlett() { # <prefix>
    local fonts="$1/drive_c/windows/Fonts"
    [ -f "$fonts/marlett.ttf" ] || { mkdir -p "$fonts" && cp "$MARLETT" "$fonts/"; }
}

WINESERVER_STARTED=
# Creates the private Wine prefix once, and keeps one wineserver running for the session.
start_wine() {
    mkdir -p "$HUEPEEK_ROOT/build"
    # A server left from another display would put our windows there.
    "$WINESERVER" -k >/dev/null 2>&1 || true
    "$WINESERVER" -w >/dev/null 2>&1 || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        stage "creating the Wine prefix in build/wineprefix"
        "$WINE" wineboot -i >/dev/null 2>&1 || true
        "$WINESERVER" -w
    fi
    give_prefix_marlett "$WINEPREFIX"
    if [ ! -f "$DPI_WINEPREFIX/system.reg" ]; then
        stage "copying the Wine prefix to build/wineprefix-dpi, scaled to 200 %"
        rm -rf "$DPI_WINEPREFIX"
        cp -a "$WINEPREFIX" "$DPI_WINEPREFIX"
        WINEPREFIX="$DPI_WINEPREFIX" "$WINE" reg add 'HKCU\Control Panel\Desktop' \
            /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
        WINEPREFIX="$DPI_WINEPREFIX" "$WINESERVER" -w
    fi
    give_prefix_marlett "$DPI_WINEPREFIX"
    "$WINESERVER" -p
    WINESERVER_STARTED=1
    # Let Wine draw the window caption itself: there is no window manager under Xvfb.
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

# Creates the 32-bit capable prefix once.
start_wine_32() {
    if [ ! -f "$PREFIX_32/system.reg" ]; then
        stage "creating the Wine prefix in build/wineprefix-32"
        local started=$SECONDS
        WINEPREFIX="$PREFIX_32" "$WINE" wineboot -i >/dev/null 2>&1 || true
        WINEPREFIX="$PREFIX_32" "$WINESERVER" -w
        stage "created in $((SECONDS - started)) s"
    fi
    give_prefix_marlett "$PREFIX_32"
    # A crash shows no dialog, which would wait for a click: the tests see the exit.
    WINEPREFIX="$PREFIX_32" "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
        /t REG_DWORD /d 0 /f >/dev/null 2>&1
    WINESERVER_STARTED=1
}

stop_session() {
    if [ -n "$WINESERVER_STARTED" ]; then
        "$WINESERVER" -k >/dev/null 2>&1 || true
        WINEPREFIX="$DPI_WINEPREFIX" "$WINESERVER" -k >/dev/null 2>&1 || true
        WINEPREFIX="$PREFIX_32" "$WINESERVER" -k >/dev/null 2>&1 || true
    fi
    unregister_i386_emulator
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
}
