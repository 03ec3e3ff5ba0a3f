// Compiles a resource script into the binary resources the program carries: dialogs, menus, accelerator
// tables, string tables, bitmaps and icons (from XPM pictures). Errors are reported with their file and
// line; a script with errors gives no resources.
//
// The script keeps to the classic syntax (BEGIN/END or braces, // and /* */ comments, keywords in any
// case, texts in UTF-8 with the C escapes and "" for a quote, numbers with | + - and the WS_, DS_, BS_,
// ES_, SS_, LBS_, CBS_, SBS_ and VK_ names):
//
//   NAME DIALOG x, y, cx, cy   [STYLE s] [CAPTION "t"] [FONT points, "face"] [MENU name] [CLASS "c"]
//        BEGIN  CONTROL "text", id, class, style, x, y, cx, cy   (or LTEXT, EDITTEXT, PUSHBUTTON ...)  END
//   NAME MENU BEGIN  MENUITEM "text", id [GRAYED ...] | MENUITEM SEPARATOR | POPUP "text" BEGIN ... END  END
//   NAME ACCELERATORS BEGIN  "c" | "^c" | key, id [, VIRTKEY] [, CONTROL] [, ALT] [, SHIFT] ...  END
//   STRINGTABLE BEGIN  id, "text"  END
//   NAME BITMAP "picture.xpm"      NAME ICON "picture.xpm" (None pixels are transparent)
//
// NAME is a number from 1 to 65535 or a name. Preprocessor lines name numbers as the C preprocessor does,
// so that one header serves the script and the program's code:
//
//   #include "file.h"              (read in its place; named relative to the file that includes it)
//   #define NAME value              (NAME stands for the value in expressions and as a resource's NAME)
//   #pragma once
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rescomp/diagnostics.h"
#include "tools/rescomp/resources.h"

namespace rescomp {

// Reads a file that the script names (its included files and pictures), given its path; none when it
// cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

struct CompiledScript {
    std::vector<CompiledResource> resources;
    // The included files' and pictures' paths, for the build's dependencies.
    std::vector<std::string> filesRead;
};

// Pictures are named relative to the script's folder (the folder of scriptPath).
CompiledScript compileScript(std::string_view source, const std::string& scriptPath,
                             const FileReader& readFile, Diagnostics& diagnostics);

} // namespace rescomp
