#!/usr/bin/env bash
# Checks that every source file of the program includes only what its layer may, so that calls go down:
#   the viewer (app/ view/ search/)  the viewer, the framework, the ids it shares with its resource script
#                                    (resources/tessaral_ids.h), and of the platform only platform/api/;
#   the framework (framework/)       the framework, and of the platform only platform/api/;
#   the platform (platform/)         the platform only, never the framework or the viewer; within it:
#     the host (platform/host/)          neither the window manager (platform/user/) nor the parts above
#                                        it, the automation layer and the start-up;
#     the automation layer               platform/api/, platform/host/host.h, its own headers and its
#       (platform/automation/)           named seams: the host's text conversions and the window manager's
#                                        menu choice and record of message boxes;
#     the start-up (platform/startup/)   any part, being the top of the layer that wires them;
#     every other part                   of the host only what is outside its drivers (headless/, sdl/),
#                                        and neither the automation layer nor the start-up.
# The viewer and the framework include no system header besides the C++ standard library's (and the
# compiler's vector intrinsics): SDL2, FreeType, fontconfig and POSIX are known to the platform alone.
# Prints each include that breaks a rule and exits non-zero when there is one.
# Usage: scripts/check_layers.sh [ROOT]   (ROOT defaults to the repository this script is in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' app view search framework platform |
  awk '
    BEGIN {
      automationSeams["platform/host/host.h"] = 1
      automationSeams["platform/host/windows1252.h"] = 1
      automationSeams["platform/user/menu_choice.h"] = 1
      automationSeams["platform/user/message_box_record.h"] = 1
    }
    {
      split($0, parts, ":")
      file = parts[1]; line = parts[2]
      directive = substr($0, length(file) + length(line) + 3)
      if (file ~ /^platform\//) layer = "platform"
      else if (file ~ /^framework\//) layer = "framework"
      else layer = "viewer"

      if (match(directive, /"[^"]*"/)) { name = substr(directive, RSTART + 1, RLENGTH - 2); quoted = 1 }
      else if (match(directive, /<[^>]*>/)) { name = substr(directive, RSTART + 1, RLENGTH - 2); quoted = 0 }
      else {
        # A header named by a macro (FreeType names its headers so) is a system header.
        if (layer != "platform") complain("the " layer " includes headers by their names")
        next
      }

      if (!quoted) {
        standard = name ~ /^[a-z_0-9]+$/ || name ~ /^[a-z]*intrin\.h$/
        if (layer != "platform" && !standard)
          complain("the " layer " includes no system header but the C++ standard library\x27s; the platform wraps it")
        next
      }
      if (layer == "platform") {
        if (name !~ /^platform\//) complain("the platform includes only its own headers")
        else if (file ~ /^platform\/host\//) {
          if (name ~ /^platform\/(user|automation|startup)\//)
            complain("the host includes neither the window manager nor the parts above it")
        } else if (file ~ /^platform\/automation\//) {
          if (name !~ /^platform\/(api|automation)\// && !(name in automationSeams))
            complain("the automation layer includes only platform/api, host.h, its own headers and its named seams")
        } else if (file !~ /^platform\/startup\//) {
          if (name ~ /^platform\/(automation|startup)\//)
            complain("the automation layer and the start-up sit above this part: only the start-up includes them")
          else if (name ~ /^platform\/host\/(headless|sdl)\//)
            complain("only the host and the start-up know which driver runs; the rest of the layer includes host.h")
        }
      } else if (name ~ /^platform\//) {
        if (name !~ /^platform\/api\//) complain("the " layer " reaches the platform only through platform/api")
      } else if (layer == "framework") {
        if (name !~ /^framework\//) complain("the framework includes only its own headers and platform/api")
      } else if (name !~ /^(app|view|search|framework)\// && name != "resources/tessaral_ids.h") {
        complain("the viewer includes only its own headers, its resource ids, the framework and platform/api")
      }
    }
    function complain(reason) {
      printf "%s:%s: %s: %s\n", file, line, directive, reason
      failed = 1
    }
    END { exit failed }
  '
