#!/bin/sh
# Runs a Windows program under Wine on a virtual X display of its own, so that
# test programs that show windows can run side by side without sharing focus.
# The display numbers start at a random point: two starts at the same moment
# would otherwise race for the same one.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
exec xvfb-run -a -n "$((100 + $(od -An -N2 -tu2 /dev/urandom) % 5000))" \
  -s "-screen 0 1920x1080x24 -nolisten tcp" "$wine" "$@"
