#!/bin/sh
# Tessaron Slides @VERSION@: a self-extracting installer. The program follows this header as a gzip
# stream. With no arguments it installs into ~/.local; with "/S" "/UPDATE" it replaces the program
# named by TESSARON_SLIDES_EXE once the process TESSARON_SLIDES_PID has ended, and with "/R" it
# starts it again. The program checks the length and digest of a sealed private copy of this file
# and starts that copy as /proc/self/fd/3, so the payload read below through $0, even after the wait,
# is made of the bytes it checked.
set -u
version='@VERSION@'
payload_line=@PAYLOAD_LINE@
self=$0

data_home=${XDG_CACHE_HOME:-}
case $data_home in /*) ;; *) data_home=${HOME:?}/.cache ;; esac
log_dir=$data_home/kr.tessaron.slides/updates
mkdir -p "$log_dir" 2>/dev/null && chmod 700 "$log_dir" 2>/dev/null
log_file=$log_dir/install.log
log() {
  printf '%s %s\n' "$(date -u '+%Y-%m-%dT%H:%M:%SZ')" "$*" >>"$log_file" 2>/dev/null || true
}

silent=0 update=0 restart=0
for arg in "$@"; do
  case $arg in
    /S) silent=1 ;;
    /UPDATE) update=1 ;;
    /R) restart=1 ;;
    *) log "unknown argument: $arg"; exit 2 ;;
  esac
done

# Writes the program next to the target and swaps it in with one rename: until then the old one stays.
put_in_place() {
  target=$1
  dir=$(dirname -- "$target")
  mkdir -p -- "$dir" || return 1
  new=$(mktemp "$dir/.tessaron-slides.new.XXXXXX") || return 1
  if ! tail -n +"$payload_line" -- "$self" | gzip -dc >"$new"; then
    rm -f -- "$new"
    return 1
  fi
  chmod 755 -- "$new" && mv -f -- "$new" "$target" || { rm -f -- "$new"; return 1; }
}

# The program gets none of this installer's descriptors (descriptor 3 may hold the installer itself).
start_detached() {
  if command -v setsid >/dev/null 2>&1; then
    setsid "$1" </dev/null >/dev/null 2>&1 3<&- &
  else
    "$1" </dev/null >/dev/null 2>&1 3<&- &
  fi
}

log "installer of version $version started: $*"
if [ "$update" = 1 ]; then
  target=${TESSARON_SLIDES_EXE:-}
  pid=${TESSARON_SLIDES_PID:-}
  case $target in /*) ;; *) log "TESSARON_SLIDES_EXE is not an absolute path"; exit 1 ;; esac
  # The program ends right after starting this; wait up to a minute.
  if [ -n "$pid" ]; then
    waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 600 ]; do
      sleep 0.1
      waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then log "the program $pid did not end"; exit 1; fi
  fi
  if put_in_place "$target"; then
    log "installed $version as $target"
    status=0
  else
    log "could not install $version as $target; the program is unchanged"
    status=1
  fi
  # Started again either way: after a failure the old program still runs.
  if [ "$restart" = 1 ]; then
    start_detached "$target"
    log "started $target (process $!)"
  fi
  exit "$status"
fi

target=${HOME:?}/.local/bin/tessaron-slides
if ! put_in_place "$target"; then
  log "could not install $version as $target"
  [ "$silent" = 1 ] || echo "Tessaron Slides could not be installed (see $log_file)" >&2
  exit 1
fi
apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p -- "$apps" && cat >"$apps/kr.tessaron.slides.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Tessaron Slides
Exec="$target" %F
Terminal=false
Categories=Office;Presentation;
MimeType=application/vnd.openxmlformats-officedocument.presentationml.presentation;
DESKTOP
log "installed $version as $target"
[ "$silent" = 1 ] || echo "Tessaron Slides $version installed as $target"
[ "$restart" = 1 ] && start_detached "$target"
exit 0
