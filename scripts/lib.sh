# Shared steps of scripts/run, scripts/test and scripts/release. Sourced, not run.

HUEPEEK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="$HUEPEEK_ROOT/build/wineprefix"
# Copies of it (hard links but for the registry), each with one setting of its own:
# the display scaled to 200 % (LogPixels 192), for the DPI tests;
DPI_WINEPREFIX="$HUEPEEK_ROOT/build/wineprefix-dpi"
# the monitors as the X server lists them, for the three-monitor desktop, where
# the shipped 32-bit program is tested too.
MONITORS_WINEPREFIX="$HUEPEEK_ROOT/build/wineprefix-monitors"
export WINEDEBUG=-all
# Debian's Python, with the python3-* packages installed here, whichever
# python3 comes first on the PATH.
PYTHON=/usr/bin/python3

PACKAGES=(cmake ninja-build g++ libgtest-dev googletest python3 python3-pefile
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686
    wine64 fonts-wine xvfb x11-utils x11-xserver-utils xdotool xclip icoutils imagemagick
    debootstrap xserver-xorg-core xserver-xorg-video-dummy)

# The display scalings the scaling tier runs at (LogPixels: 125, 150 and 200 %),
# each in a prefix of its own on each Wine.
SCALING_DPIS=(120 144 192)

stage() { printf '==> %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Shows apt's progress compactly: one line a phase with its count (downloaded,
# unpacked, set up), redrawn in place on a terminal. (A shell loop, not awk:
# Debian's awk reads a pipe in blocks, and would show the progress in bursts,
# long after it happened.)
apt_progress() {
    local tty= line total=0 got=0 unpacked=0 done=0 words
    [ -t 1 ] && tty=1
    show() { # <what> <count>
        [ "$2" -gt "$total" ] && total=$2
        if [ -n "$tty" ]; then
            printf '\r    %s %d/%d ' "$1" "$2" "$total"
        elif [ "$2" -eq "$total" ] || [ $(($2 % 25)) -eq 0 ]; then
            printf '    %s %d/%d\n' "$1" "$2" "$total"
        fi
    }
    while IFS= read -r line; do
        case $line in
        # Upgraded packages are downloaded and set up too.
        *" upgraded, "*" newly installed"*)
            read -r -a words <<<"$line"
            total=$((words[0] + words[2]))
            ;;
        Get:*) show downloaded $((got += 1)) ;;
        "Unpacking "*) show unpacked $((unpacked += 1)) ;;
        "Setting up "*) show "set up" $((done += 1)) ;;
        esac
    done
    if [ -n "$tty" ] && [ "$total" -gt 0 ]; then echo; fi
    return 0
}

# Installs whichever of the named packages are missing, saying why ($1) and
# what; says nothing when all are there.
install_missing() {
    local why=$1 missing=()
    shift
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    stage "installing $why: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o Dpkg::Use-Pty=0 "${missing[@]}" 2>&1 | apt_progress
}

install_packages() {
    install_missing "the compilers, Wine, Xvfb and debootstrap (about 270 packages, 40 s on a first run)" \
        "${PACKAGES[@]}"
}

# Wine's 32-bit half, to run the shipped 32-bit program, and unless the mode is
# "native" also the user-mode emulator for a kernel that runs no 32-bit code itself.
install_32bit_packages() {
    dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
    if [ "$1" = native ]; then
        install_missing "Wine's 32-bit half, for the shipped 32-bit program (about 115 packages, 15 s)" \
            wine32:i386
    else
        install_missing "Wine's 32-bit half and the qemu-i386 emulator (about 1 minute)" \
            wine32:i386 qemu-user-static
    fi
}

# Headless Chromium and Firefox, that paint the formats' texts (tests/browser).
install_browsers() {
    install_missing "Chromium and Firefox, to paint the formats' texts (about 70 packages beside the rest)" \
        chromium firefox-esr
}

# The references the colour maths is checked against in every run: Debian's
# python3-colorspacious, and npm's apca-w3 and colorjs.io at the versions of
# tests/reference/package-lock.json, installed under build/oracles (again only
# when the lock file changes). Node.js and npm come with this kind of machine;
# Debian's are installed where they are missing.
ORACLES="$HUEPEEK_ROOT/build/oracles"
install_oracles() {
    install_missing "the colour references' Python (about 5 packages)" python3-colorspacious python3-numpy
    command -v node >/dev/null && command -v npm >/dev/null ||
        install_missing "Node.js and npm, to run the colour references" nodejs npm
    local lock="$HUEPEEK_ROOT/tests/reference/package-lock.json"
    cmp -s "$lock" "$ORACLES/package-lock.json" && [ -d "$ORACLES/node_modules" ] && return
    stage "installing the colour references from npm: apca-w3 and colorjs.io (a few seconds)"
    rm -rf "$ORACLES"
    mkdir -p "$ORACLES"
    cp "$HUEPEEK_ROOT/tests/reference/package.json" "$lock" "$ORACLES/"
    (cd "$ORACLES" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}

# Paints every format's texts in both browsers and reads them back; one line
# a format and browser, prefixed with the tier.
#   browser_tier <junit file> sample <seed> <count>  |  browser_tier <junit file> all
browser_tier() {
    local junit=$1
    shift
    "$PYTHON" "$HUEPEEK_ROOT/tests/browser/readback.py" "$@" "$junit" 2>&1 | sed -u 's/^/    [browsers] /'
}

# matplotlib, for the scripts that draw the figures of docs/.
install_plotting() {
    install_missing "matplotlib and what it needs, for the figures (about 70 packages, 30 s)" \
        python3-matplotlib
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
    "$PYTHON" "$HUEPEEK_ROOT/scripts/i386_probe" "$HUEPEEK_ROOT/build/i386-probe"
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

# Shows ninja's [n/N] counter as each step finishes: on one line on a
# terminal, else a line a step (with the step's name), so that a log shows
# the build's progress as it happens.
build_progress() {
    local tty= line
    [ -t 1 ] && tty=1
    while IFS= read -r line; do
        case $line in
        "["[0-9]*/[0-9]*"]"*)
            if [ -n "$tty" ]; then
                printf '\r    %s ' "${line%% *}"
            else
                printf '    %s %s\n' "${line%% *}" "${line##* }"
            fi
            ;;
        esac
    done
    if [ -n "$tty" ]; then echo; fi
    return 0
}

configure_and_build() {
    cd "$HUEPEEK_ROOT"
    local log
    for preset in "$@"; do
        log="$HUEPEEK_ROOT/build/$preset.log"
        mkdir -p "$HUEPEEK_ROOT/build"
        if [ -f "build/$preset/build.ninja" ]; then
            stage "building $preset"
        else
            local first
            case $preset in
            native) first="about 10 s" ;;
            win32) first="about 50 s" ;;
            *) first="about 60 s" ;;
            esac
            stage "configuring and building $preset ($first the first time)"
        fi
        if ! { cmake --preset "$preset" && cmake --build --preset "$preset"; } </dev/null 2>&1 |
            tee "$log" | build_progress; then
            cat "$log"
            return 1
        fi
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

XVFB_PIDS=() # the X servers started here, Xvfb or Xorg
NEW_DISPLAY=
# Starts an X server (the command given, which takes -displayfd) on the first
# display that no X server holds, and sets NEW_DISPLAY (":N"). The server
# finds the number itself (-displayfd), so a display that another server
# holds, even one in another mount namespace that leaves no lock file here,
# is passed over. -noreset: otherwise the server resets whenever its last
# client leaves (an xsetroot or xrandr call with no Wine window up), and
# forgets the root's background and the monitors.
new_x_server() {
    local file name=$1
    [ "$name" != sudo ] || name=$2
    file=$(mktemp)
    "$@" -displayfd 3 -nolisten tcp -noreset 3>"$file" >/dev/null 2>&1 &
    XVFB_PIDS+=("$!")
    if ! wait_for "[ -s '$file' ]" 30; then
        rm -f "$file"
        echo "$name did not start" >&2
        return 1
    fi
    NEW_DISPLAY=":$(head -n 1 "$file")"
    rm -f "$file"
    wait_for "xdpyinfo -display $NEW_DISPLAY" 30 || { echo "$name did not answer" >&2; return 1; }
}

# An Xvfb with the arguments given, on a display of its own.
new_xvfb() { new_x_server Xvfb "$@"; }

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    new_xvfb -screen 0 1280x1024x24
    export DISPLAY=$NEW_DISPLAY
    stage "started Xvfb on $DISPLAY"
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

# A desktop of three 1024 x 768 monitors on a display of its own, exported as
# HUEPEEK_MONITORS_DISPLAY: the primary, one left of it and one above it, so
# that screen coordinates run negative. Windows coordinates are X root
# coordinates less (1024, 768).
start_three_monitor_desktop() {
    three_monitor_display
    export HUEPEEK_MONITORS_DISPLAY=$NEW_DISPLAY
}

# Such a desktop on a display of its own (NEW_DISPLAY).
three_monitor_display() {
    # Without -noreset (new_xvfb gives it) the server would reset when its
    # last client (each xrandr call) leaves, and forget the monitors.
    new_xvfb -screen 0 2048x1536x24
    local n=$NEW_DISPLAY
    stage "started a desktop of three monitors on $n"
    # Naming the output "screen" for the primary hides the server's own whole-screen monitor.
    xrandr -d "$n" --setmonitor '*P' 1024/270x768/203+1024+768 screen >/dev/null
    xrandr -d "$n" --setmonitor L 1024/270x768/203+0+768 none >/dev/null
    xrandr -d "$n" --setmonitor T 1024/270x768/203+1024+0 none >/dev/null
}

# Two loops that keep both cores busy beside what a script measures (their
# process ids in BUSY, for the script to end them).
start_busy_loops() {
    sh -c 'while :; do :; done' &
    BUSY=$!
    sh -c 'while :; do :; done' &
    BUSY="$BUSY $!"
}

# The same desktop of three monitors by Xorg's dummy driver, for Debian 13's
# Wine, which places monitors by the X server's CRTCs (XRandR 1.4) alone:
# with XRandR off it lists Xinerama's screens all at the origin, and it reads
# no XRandR 1.5 monitors. Xvfb has one CRTC; the dummy driver has sixteen,
# three of which show the desktop, placed as on the Xvfb one.
xorg_three_monitor_display() {
    local config="$HUEPEEK_ROOT/build/xorg-three-monitors.conf" n
    cat >"$config" <<'CONFIG'
Section "ServerFlags"
    Option "DontVTSwitch" "true"
    Option "AutoAddDevices" "false"
    Option "AllowMouseOpenFail" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2048 1536
    EndSubSection
EndSection
CONFIG
    # Started itself (or through sudo), not through a function, so that
    # stop_session's kill reaches it.
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    new_x_server "${sudo[@]}" Xorg -novtswitch -config "$config" \
        -logfile "$HUEPEEK_ROOT/build/xorg-three-monitors.log" || return 1
    n=$NEW_DISPLAY
    stage "started a desktop of three monitors on $n (Xorg's dummy driver)"
    xrandr -d "$n" --fb 2048x1536
    xrandr -d "$n" --addmode DUMMY1 1024x768
    xrandr -d "$n" --addmode DUMMY2 1024x768
    xrandr -d "$n" --output DUMMY0 --mode 1024x768 --pos 1024x768 --primary \
        --output DUMMY1 --mode 1024x768 --pos 0x768 --output DUMMY2 --mode 1024x768 --pos 1024x0
    # A session of Wine 10 started at once after the call above listed the
    # primary alone, for as long as it ran; after this query it listed the
    # three. Why is not known (what xrandr shows is the same before and
    # after): keep_three_monitor_session checks the session too.
    xrandr -d "$n" --query >/dev/null
}

# Where Wine runs: WINE_IN is empty for Debian 12's Wine on this machine, or
# (in_debian13) for Debian 13's in its root. Every prefix step goes through these.
WINE_IN=()
run_wine() { "${WINE_IN[@]}" "$WINE" "$@"; }
run_wineserver() { "${WINE_IN[@]}" "$WINESERVER" "$@"; }

# Copies the main prefix ($WINEPREFIX) to $1 once: hard links, but for the
# registry files, which Wine rewrites in place when they have other links.
# Then runs the rest of the arguments there, if any (registry settings of the
# copy's own).
copy_prefix() {
    local copy=$1
    shift
    [ -f "$copy/system.reg" ] && return
    stage "making ${copy#"$HUEPEEK_ROOT/"}, a hard-linked copy of ${WINEPREFIX#"$HUEPEEK_ROOT/"}"
    rm -rf "$copy"
    cp -al "$WINEPREFIX" "$copy"
    for reg in "$copy"/*.reg; do cp --remove-destination "$WINEPREFIX/${reg##*/}" "$reg"; done
    if [ $# -gt 0 ]; then
        WINEPREFIX="$copy" run_wine reg add "$@" /f >/dev/null 2>&1
        WINEPREFIX="$copy" run_wineserver -w
    fi
}

KEPT_PREFIXES=()
# Creates the private Wine prefix once, and keeps one wineserver running for the session.
start_wine() {
    make_prefix
    keep_wine_session
}

# The prefix in $WINEPREFIX, made once by the Wine that WINE_IN names, with
# its settings and its scaled copies: what start_wine does before it keeps
# the session. It needs no build, so scripts/test runs it while the build does.
make_prefix() {
    mkdir -p "$HUEPEEK_ROOT/build"
    # A server left from another display would put our windows there.
    run_wineserver -k >/dev/null 2>&1 || true
    run_wineserver -w >/dev/null 2>&1 || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        stage "creating the Wine prefix in ${WINEPREFIX#"$HUEPEEK_ROOT/"} (about 20 s, once)"
        run_wine wineboot -i >/dev/null 2>&1 || true
        run_wineserver -w
        # Wine copies its own DLLs into every prefix, 1.2 GB: links to them instead.
        local lib=/usr/lib/x86_64-linux-gnu/wine seen=/usr/lib/x86_64-linux-gnu/wine
        [ ${#WINE_IN[@]} -eq 0 ] || seen=$DEBIAN13_ROOT$lib
        # Only a saving of disk: a prefix whose copies stay works as well.
        if ! "$PYTHON" "$HUEPEEK_ROOT/scripts/link_prefix_dlls" "$WINEPREFIX" "$lib" "$seen" >/dev/null; then
            echo "Wine's DLLs in ${WINEPREFIX#"$HUEPEEK_ROOT/"} stay copies: they could not be linked" >&2
            ls -la "$HUEPEEK_ROOT/scripts" >&2 || true
        fi
    fi
    give_prefix_marlett "$WINEPREFIX"
    # Let Wine draw the window caption itself: there is no window manager under Xvfb.
    run_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    run_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # A crash shows no dialog, which would wait for a click: the tests see the exit.
    run_wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null 2>&1
    run_wineserver -w
    [ ${#WINE_IN[@]} -gt 0 ] ||
        copy_prefix "$DPI_WINEPREFIX" 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192
    local dpi
    for dpi in "${SCALING_DPIS[@]}"; do
        copy_prefix "$WINEPREFIX-dpi$dpi" 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi"
    done
}

# Starts a persistent wineserver for the prefix in $WINEPREFIX and brings up
# its services now: started by a test instead, they would keep that test's
# output open, and ctest would wait for them until its time-out.
keep_wine_session() {
    # A server left from an earlier run would refuse to be started again, and
    # would put this run's windows on its own display.
    run_wineserver -k >/dev/null 2>&1 || true
    run_wineserver -w >/dev/null 2>&1 || true
    run_wineserver -p
    KEPT_PREFIXES+=("${#WINE_IN[@]}:$WINEPREFIX")
    run_wine reg query 'HKCU\Software\Wine' >/dev/null 2>&1 </dev/null
}

# A desktop of its own for a tier run side by side with others: an Xvfb
# display (NEW_DISPLAY) and a copy of the main prefix with its server kept
# for the session, on that display.
start_desktop_prefix() { # <prefix>
    new_xvfb -screen 0 1280x1024x24
    stage "started Xvfb on $NEW_DISPLAY for ${1#"$HUEPEEK_ROOT/"}"
    copy_prefix "$1"
    DISPLAY=$NEW_DISPLAY WINEPREFIX=$1 keep_wine_session
}

# Debian 13's Wine (10.0), in a debootstrap root of its own under build/: it
# scales a program that is not DPI aware as Windows does, where Debian 12's
# runs every thread per-monitor aware. The shipped program's tier and the
# scaling tier run there too.
DEBIAN13_ROOT="$HUEPEEK_ROOT/build/debian13"
DEBIAN13_PACKAGES=(wine wine64 wine32:i386 fonts-wine xdotool xclip x11-utils cmake)
DEBIAN13_MADE="$DEBIAN13_ROOT/.huepeek-root"
# Debian 13's own prefix, made by its Wine (a prefix is kept by one Wine).
WINEPREFIX13="$HUEPEEK_ROOT/build/wineprefix13"

# The mirror that apt's sources name for this Debian release (never a host
# written into the tree).
debian_mirror() {
    "$PYTHON" - <<'PY'
import glob, re
codename = dict(l.rstrip().split("=", 1) for l in open("/etc/os-release") if "=" in l)
codename = codename.get("VERSION_CODENAME", "").strip('"')
uris = []
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in re.split(r"\n\s*\n", open(path).read()):
        fields = dict(re.findall(r"^(\w[\w-]*):\s*(.*)$", stanza, re.M))
        if "deb" in fields.get("Types", "").split() and codename in fields.get("Suites", "").split():
            uris += fields.get("URIs", "").split()
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        for line in open(path):
            words = line.split("#")[0].split()
            words = [w for w in words if not w.startswith("[")]
            if len(words) >= 3 and words[0] == "deb" and words[2] == codename:
                uris.append(words[1])
    except OSError:
        pass
print(next((u for u in uris if "security" not in u), ""))
PY
}

# Runs a command in the Debian 13 root, in a mount namespace of its own, so
# that its mounts (/dev, /proc, /tmp with X's sockets and the tests' scratch
# files, and the work tree at its own path) go with it and never outlive it.
# The command runs in the folder it was called from where that lies in the
# work tree, else in the root's /; the environment goes with it.
in_debian13() {
    local here=/ sudo=() propagation=()
    case $PWD/ in "$HUEPEEK_ROOT"/*) here=$PWD ;; esac
    [ "$(id -u)" -eq 0 ] || sudo=(sudo -E)
    # unshare makes every mount of the new namespace private, so that nothing
    # mounted there reaches the machine's; it cannot where / is no mount point
    # (a run inside a chroot), whose mounts are then left as they are.
    findmnt / >/dev/null 2>&1 || propagation=(--propagation unchanged)
    "${sudo[@]}" unshare -m "${propagation[@]}" /bin/bash -c '
        set -e
        root=$1 tree=$2 here=$3
        shift 3
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount --bind /tmp "$root/tmp"
        mkdir -p "$root$tree"
        mount --bind "$tree" "$root$tree"
        exec chroot "$root" /usr/bin/env -C "$here" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root "$@"
    ' in_debian13 "$DEBIAN13_ROOT" "$HUEPEEK_ROOT" "$here" "$@"
}

# Makes the Debian 13 root once (a second run finds it): minbase from the
# mirror apt's sources name, then Wine's two halves and the X tools in it,
# without documentation, and without apt's cache of the packages.
make_debian13_root() {
    if [ -f "$DEBIAN13_MADE" ]; then
        add_debian13_packages
        return
    fi
    local mirror new="$DEBIAN13_ROOT.new" log="$HUEPEEK_ROOT/build/debian13.log"
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || { echo "no Debian mirror in apt's sources" >&2; return 1; }
    stage "making build/debian13, a Debian 13 root for Debian 13's Wine, from $mirror" \
        "(about 2 minutes, once)"
    # Never through a mount: a run cut short where mounts could not be kept
    # private may have left /dev or the work tree bound into the root.
    local mount
    for mount in $(findmnt -rn -o TARGET | grep -E "^$DEBIAN13_ROOT(\.new)?/" | sort -r); do
        as_root umount -l "$mount" || true
    done
    rm -rf --one-file-system "$new" "$DEBIAN13_ROOT"
    if ! as_root debootstrap --variant=minbase trixie "$new" "$mirror" >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        return 1
    fi
    mkdir -p "$new/etc/dpkg/dpkg.cfg.d"
    printf '%s\n' 'path-exclude /usr/share/doc/*' 'path-exclude /usr/share/man/*' \
        'path-exclude /usr/share/locale/*' 'path-include /usr/share/locale/locale.alias' \
        >"$new/etc/dpkg/dpkg.cfg.d/huepeek-no-docs"
    mv "$new" "$DEBIAN13_ROOT"
    install_debian13_packages "${DEBIAN13_PACKAGES[@]}" || return 1
    [ -x "$DEBIAN13_ROOT/usr/lib/wine/wine64" ] || { tail -n 20 "$log" >&2; return 1; }
    touch "$DEBIAN13_MADE"
}

# Installs the packages given in the Debian 13 root, without their recommends
# and without keeping apt's cache.
install_debian13_packages() {
    local log="$HUEPEEK_ROOT/build/debian13.log"
    local install="dpkg --add-architecture i386 && apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o Dpkg::Use-Pty=0 $* && apt-get clean && rm -rf /var/lib/apt/lists/*"
    if ! in_debian13 /bin/sh -c "$install" 2>&1 | tee -a "$log" | apt_progress; then
        tail -n 20 "$log" >&2
        return 1
    fi
}

# A root made before a package joined the list is given it.
add_debian13_packages() {
    local missing
    # shellcheck disable=SC2016 # expanded by the root's shell
    missing=$(in_debian13 /bin/sh -c 'for package; do
        dpkg-query -W -f "\${Status}" "$package" 2>/dev/null | grep -q "ok installed" ||
            echo "$package"
    done' sh "${DEBIAN13_PACKAGES[@]}")
    [ -n "$missing" ] || return 0
    stage "adding ${missing//$'\n'/ } to build/debian13"
    # shellcheck disable=SC2086 # one package a word
    install_debian13_packages $missing
}

# The servers of the scaling tier's prefixes ($WINEPREFIX-dpi<N>), kept on
# the display given for the session.
keep_scaling_sessions() { # <display>
    local dpi
    for dpi in "${SCALING_DPIS[@]}"; do
        DISPLAY=$1 WINEPREFIX="$WINEPREFIX-dpi$dpi" keep_wine_session
    done
}

# Debian 13's two desktops: three monitors (DEBIAN13_MONITORS_DISPLAY, its
# prefix build/wineprefix13-monitors) and one for the scaling tier
# (DEBIAN13_DISPLAY), each with the servers of their prefixes kept in the root.
start_debian13_desktops() {
    local WINE_IN=(in_debian13) WINEPREFIX=$WINEPREFIX13
    xorg_three_monitor_display || return 1
    DEBIAN13_MONITORS_DISPLAY=$NEW_DISPLAY
    # A copy made for Xvfb's desktop had XRandR turned off, and would list
    # the monitors all at the origin.
    if grep -qs UseXRandR "$WINEPREFIX13-monitors/user.reg"; then
        rm -rf "$WINEPREFIX13-monitors"
    fi
    DISPLAY=$NEW_DISPLAY copy_prefix "$WINEPREFIX13-monitors"
    keep_three_monitor_session "$WINEPREFIX13-monitors"
    new_xvfb -screen 0 1280x1024x24
    DEBIAN13_DISPLAY=$NEW_DISPLAY
    stage "started Xvfb on $NEW_DISPLAY for Debian 13's scaling tier"
    keep_scaling_sessions "$NEW_DISPLAY"
}

# How many display adapters the Wine session of $WINEPREFIX lists (the
# device map its desktop writes as it starts).
wine_adapters() {
    run_wine reg query 'HKLM\HARDWARE\DEVICEMAP\VIDEO' </dev/null 2>/dev/null |
        grep -c '\\Device\\Video[0-9]' || true
}

# The session of a prefix on the desktop of three monitors (NEW_DISPLAY),
# started again (up to twice) until it lists three: a session of Debian 13's
# Wine has been seen to list the primary alone for as long as it ran.
keep_three_monitor_session() { # <prefix>
    local -x WINEPREFIX=$1 DISPLAY=$NEW_DISPLAY
    local adapters try
    for try in 1 2 3; do
        keep_wine_session
        adapters=$(wine_adapters)
        [ "$adapters" = 3 ] && return
        stage "Debian 13's Wine listed $adapters display adapters on $DISPLAY, not 3:" \
            "its session starts again"
    done
}

# The Debian 13 root and its prefix with its scaled copies.
make_debian13() {
    make_debian13_root || return 1
    local WINE_IN=(in_debian13) WINEPREFIX=$WINEPREFIX13
    make_prefix
}

# Sets IDLE_CORES: how many cores were idle in the busiest of the next five
# seconds (from /proc/stat, a second at a time), to one decimal: "1.9" on an
# idle machine of two. One quiet second between busy ones does not count as
# idle; our own build that has just ended does not count as busy (as a load
# average would). IDLE_SECONDS keeps each second's figure, for the run's
# output to show.
idle_cores() {
    local a b i total idle second
    IDLE_SECONDS=()
    read -r -a a < <(head -n 1 /proc/stat)
    for second in 1 2 3 4 5; do
        sleep 1 # the interval measured, not a wait for an event
        read -r -a b < <(head -n 1 /proc/stat)
        total=0
        for i in 1 2 3 4 5 6 7 8; do total=$((total + b[i] - a[i])); done
        idle=$((b[4] + b[5] - a[4] - a[5]))
        IDLE_SECONDS+=("$(awk -v idle="$idle" -v total="$total" -v cores="$(nproc)" \
            'BEGIN { printf "%.1f", (total > 0 ? cores * idle / total : cores) }')")
        a=("${b[@]}")
    done
    IDLE_CORES=$(printf '%s\n' "${IDLE_SECONDS[@]}" | sort -n | head -n 1)
}

# Shows ctest's line for each finished test as one line with the tier's name:
# "[tier] name: Passed 3.10 sec". A test that says how far it has come (a line
# "progress: ...", which ctest shows as "N: progress: ..." where the tier runs
# verbose) is shown too, and where 20 s pass without a line, one says which
# test is running and for how long, so that a run on a loaded machine, where
# the tiers take their turns, never falls silent for long. (A shell loop
# reads line by line.)
tier_progress() { # <tier>
    local line= part words running= since=$SECONDS status
    while :; do
        status=0
        IFS= read -r -t 20 part || status=$?
        if [ $status -gt 128 ]; then # 20 s without a line
            line+=$part
            [ -n "$running" ] && printf '    [%s] %s: running, %d s\n' "$1" "$running" $((SECONDS - since))
            continue
        fi
        line+=$part
        [ $status -eq 0 ] || [ -n "$line" ] || break
        if [[ $line =~ Start\ +[0-9]+:\ ([^ ]+) ]]; then
            running=${BASH_REMATCH[1]}
            since=$SECONDS
        elif [[ $line =~ ^[0-9]+:\ progress:\ (.*)$ ]]; then
            printf '    [%s] %s: %s\n' "$1" "$running" "${BASH_REMATCH[1]}"
        elif [[ $line =~ Test\ +#[0-9]+:\ ([^ ]+)\ [.\ ]*(\*\*\*)?([A-Za-z].*)$ ]]; then
            read -r -a words <<<"${BASH_REMATCH[3]}"
            printf '    [%s] %s: %s\n' "$1" "${BASH_REMATCH[1]}" "${words[*]}"
            running=
        fi
        line=
        [ $status -eq 0 ] || break
    done
    return 0
}

# The prefix of the three-monitor desktop. Wine's XRandR code reads outputs
# and CRTCs, not the monitors defined on them, and would see one 2048 x 1536
# monitor; without it Wine takes the X server's Xinerama answer, which lists
# the monitors with the primary first.
start_wine_monitors() {
    DISPLAY=$HUEPEEK_MONITORS_DISPLAY copy_prefix "$MONITORS_WINEPREFIX" \
        'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N
    DISPLAY=$HUEPEEK_MONITORS_DISPLAY WINEPREFIX="$MONITORS_WINEPREFIX" keep_wine_session
}

stop_session() {
    local prefix pid
    for prefix in "${KEPT_PREFIXES[@]}"; do
        if [ "${prefix%%:*}" = 0 ]; then
            WINEPREFIX="${prefix#*:}" "$WINESERVER" -k >/dev/null 2>&1 || true
        else
            WINEPREFIX="${prefix#*:}" in_debian13 "$WINESERVER" -k >/dev/null 2>&1 || true
        fi
    done
    KEPT_PREFIXES=()
    # The scaled prefixes' servers too (scripts/run starts them for its
    # pictures): a Wine desktop whose display goes first says its X
    # connection broke.
    for prefix in "$DPI_WINEPREFIX" "$HUEPEEK_ROOT"/build/wineprefix-dpi*; do
        [ -d "$prefix" ] || continue
        WINEPREFIX="$prefix" "$WINESERVER" -k >/dev/null 2>&1 || true
        WINEPREFIX="$prefix" "$WINESERVER" -w >/dev/null 2>&1 || true
    done
    unregister_i386_emulator
    for pid in "${XVFB_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    XVFB_PIDS=()
}
