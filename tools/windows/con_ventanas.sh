#!/usr/bin/env bash
# Runs a command on a virtual X display with a window manager, as Windows
# programs under Wine want it: without one, Wine waits about two seconds for
# every window it shows.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash -c '
  openbox >/dev/null 2>&1 &
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  "$@"
  codigo=$?
  kill %1 2>/dev/null
  exit $codigo' _ "$@"
