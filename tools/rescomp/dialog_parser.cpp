// DIALOG statements: the header, its options and the control items.
#include <strings.h>

#include "tools/rescomp/encoders.h"
#include "tools/rescomp/script_parser.h"

namespace rescomp {
namespace {

constexpr uint32_t WsChildVisible = 0x50000000; // WS_CHILD | WS_VISIBLE
constexpr uint32_t WsTabStop = 0x00010000;
constexpr uint32_t WsGroup = 0x00020000;
constexpr uint32_t WsBorder = 0x00800000;
constexpr uint32_t WsCaption = 0x00C00000;
constexpr uint32_t DefaultDialogStyle = 0x80880000; // WS_POPUP | WS_BORDER | WS_SYSMENU

constexpr uint8_t ButtonClass = 0x80;
constexpr uint8_t EditClass = 0x81;
constexpr uint8_t StaticClass = 0x82;
constexpr uint8_t ListBoxClass = 0x83;
constexpr uint8_t ScrollBarClass = 0x84;
constexpr uint8_t ComboBoxClass = 0x85;

struct PredefinedClass {
    const char* name;
    uint8_t classByte;
};

constexpr PredefinedClass predefinedClasses[] = {
    {"BUTTON", ButtonClass},   {"EDIT", EditClass},           {"STATIC", StaticClass},
    {"LISTBOX", ListBoxClass}, {"SCROLLBAR", ScrollBarClass}, {"COMBOBOX", ComboBoxClass},
};

// Ignores case. 0 can stand for no match because the class bytes in the table start at 0x80.
uint8_t predefinedClassByte(const std::string& name) {
    for (const PredefinedClass& c : predefinedClasses)
        if (strcasecmp(c.name, name.c_str()) == 0) return c.classByte;
    return 0;
}

// The statements that stand for one kind of control: its class, the style bits it adds to WS_CHILD |
// WS_VISIBLE, whether a text comes before the id, and whether the size may be left out (icons).
struct ControlStatement {
    const char* keyword;
    uint8_t classByte;
    // Holds general window bits together with low bits whose meaning depends on the class: 0x01
    // centres a static text but makes a button the default one.
    uint32_t style;
    bool hasText;
    bool sizeOptional = false;
};

constexpr ControlStatement controlStatements[] = {
    {"LTEXT", StaticClass, 0x00 | WsGroup, true},
    {"RTEXT", StaticClass, 0x02 | WsGroup, true},
    {"CTEXT", StaticClass, 0x01 | WsGroup, true},
    {"ICON", StaticClass, 0x03, true, true}, // SS_ICON
    {"PUSHBUTTON", ButtonClass, 0x00 | WsTabStop, true},
    {"DEFPUSHBUTTON", ButtonClass, 0x01 | WsTabStop, true},
    {"CHECKBOX", ButtonClass, 0x02 | WsTabStop, true},
    {"AUTOCHECKBOX", ButtonClass, 0x03 | WsTabStop, true},
    {"RADIOBUTTON", ButtonClass, 0x04, true},
    {"STATE3", ButtonClass, 0x05 | WsTabStop, true},
    {"AUTO3STATE", ButtonClass, 0x06 | WsTabStop, true},
    {"GROUPBOX", ButtonClass, 0x07, true},
    {"AUTORADIOBUTTON", ButtonClass, 0x09, true},
    {"EDITTEXT", EditClass, WsBorder | WsTabStop, false},
    {"LISTBOX", ListBoxClass, 0x0001 | WsBorder, false},    // LBS_NOTIFY
    {"SCROLLBAR", ScrollBarClass, 0x0000, false},           // SBS_HORZ
    {"COMBOBOX", ComboBoxClass, 0x0001 | WsTabStop, false}, // CBS_SIMPLE
};

} // namespace

// Reads position and size, then options in any order, then controls, filling one Dialog. Encoding
// waits until the end because FONT and CAPTION can still change the style; every early return
// skips addResource, so a faulty dialog adds nothing.
void ScriptParser::parseDialog(const ResourceId& name, int line) {
    Dialog dialog;
    std::optional<int16_t> x = parseCoordinate("dialog's x");
    if (!x || !expectPunctuation(',', "after the dialog's x")) return;
    std::optional<int16_t> y = parseCoordinate("dialog's y");
    if (!y || !expectPunctuation(',', "after the dialog's y")) return;
    // CW_USEDEFAULT (0x8000) may stand for the width and height.
    std::optional<int64_t> cx = parseRanged("dialog's width", -32768, 0x8000);
    if (!cx || !expectPunctuation(',', "after the dialog's width")) return;
    std::optional<int64_t> cy = parseRanged("dialog's height", -32768, 0x8000);
    if (!cy) return;
    dialog.x = *x;
    dialog.y = *y;
    // 32768 wraps to -32768, the 16-bit pattern 0x8000 that CW_USEDEFAULT needs; both spellings
    // give the same template.
    dialog.cx = static_cast<int16_t>(*cx);
    dialog.cy = static_cast<int16_t>(*cy);

    // Applies only while no STYLE option replaces it.
    dialog.style = DefaultDialogStyle;
    // Options have no fixed count or order; the block's opening token, BEGIN or {, ends them and
    // is left for expectBlockStart.
    while (ok() && !lexer.peek().isKeyword("BEGIN") && !lexer.peek().is('{'))
        if (!parseDialogOption(dialog)) return;
    if (!expectBlockStart("dialog's controls")) return;
    while (ok() && !atBlockEnd())
        if (!parseControl(dialog)) return;
    if (!ok()) return;
    // Keeps flag and font together: encodeDialog reads dialog.font whenever the flag is set, so a
    // flag without a font has to be refused here.
    if (dialog.font)
        dialog.style |= DialogSetFont;
    else if (dialog.style & DialogSetFont)
        return error("dialog " + name.describe() + " has DS_SETFONT in its style but no FONT", line);
    addResource(ResourceDialog, name, encodeDialog(dialog), line);
}

bool ScriptParser::parseDialogOption(Dialog& dialog) {
    if (acceptKeyword("STYLE")) {
        // Starts from 0, so the default popup, border and system menu bits are lost unless the
        // script names them again.
        std::optional<uint32_t> style = parseStyle(0);
        if (!style) return false;
        // CAPTION adds WS_CAPTION whether it comes before STYLE or after.
        dialog.style = *style | (dialog.caption.empty() ? 0 : WsCaption);
        return true;
    }
    if (acceptKeyword("CAPTION")) {
        if (!expectText(dialog.caption, "the caption")) return false;
        dialog.style |= WsCaption;
        return true;
    }
    if (acceptKeyword("FONT")) {
        std::optional<int64_t> size = parseRanged("point size", 1, 0xFFFF);
        DialogFont font;
        if (!size || !expectPunctuation(',', "after the point size") ||
            !expectText(font.face, "the face name"))
            return false;
        font.pointSize = static_cast<uint16_t>(*size);
        // The font is assigned only when size and face have both been read; a second FONT replaces
        // the first.
        dialog.font = font;
        return true;
    }
    if (acceptKeyword("MENU")) {
        std::optional<ResourceId> menu = parseResourceName();
        if (!menu) return false;
        dialog.menu = *menu;
        return true;
    }
    if (acceptKeyword("CLASS")) return expectText(dialog.className, "the dialog's class name");
    error("expected STYLE, CAPTION, FONT, MENU, CLASS or BEGIN in the dialog, found " +
          describe(lexer.peek()));
    return false;
}

// CONTROL text, id, class, style, x, y, cx, cy
// LTEXT and the other text controls: text, id, x, y, cx, cy [, style]
// EDITTEXT and the other controls without a text: id, x, y, cx, cy [, style]
// ICON text, id, x, y [, cx, cy [, style]]
bool ScriptParser::parseControl(Dialog& dialog) {
    int line = lexer.peek().line;
    // The template stores the count in one byte, so a 256th control would wrap it to 0.
    if (dialog.items.size() == 255) {
        error("a dialog holds at most 255 controls", line);
        return false;
    }
    DialogItem item;
    // Stays null for CONTROL; the conditions below test generic or the pointer itself before
    // reading through it.
    const ControlStatement* statement = nullptr;
    bool generic = acceptKeyword("CONTROL");
    if (!generic) {
        // Only peeks, so that an unknown word is still there for the error message.
        for (const ControlStatement& s : controlStatements)
            if (lexer.peek().isKeyword(s.keyword)) statement = &s;
        if (!statement) {
            error("expected a control (CONTROL, LTEXT, EDITTEXT, PUSHBUTTON ...) or END, found " +
                  describe(lexer.peek()));
            return false;
        }
        lexer.next();
    }
    if (generic || statement->hasText)
        if (!expectText(item.text, "the control's text") ||
            !expectPunctuation(',', "after the control's text"))
            return false;
    std::optional<uint16_t> id = parseId("control id");
    if (!id || !expectPunctuation(',', "after the control id")) return false;
    item.id = *id;

    uint32_t style = WsChildVisible;
    if (generic) {
        // A quoted class is matched with the predefined names first, so "button" becomes 0x80,
        // while another quoted name is kept as text. Without quotes only the predefined names are
        // accepted.
        Token cls = lexer.next();
        if (cls.kind == TokenKind::Text) {
            item.controlClass.classByte = predefinedClassByte(cls.text);
            if (!item.controlClass.classByte) item.controlClass.name = cls.text;
        } else if (cls.kind == TokenKind::Name && predefinedClassByte(cls.text)) {
            item.controlClass.classByte = predefinedClassByte(cls.text);
        } else {
            error("expected the control's class (BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, COMBOBOX or a "
                  "class name in quotes), found " +
                      describe(cls),
                  cls.line);
            return false;
        }
        if (!expectPunctuation(',', "after the control's class")) return false;
        // The style so far goes in as the argument, unlike the dialog's own STYLE, which starts
        // from 0.
        std::optional<uint32_t> given = parseStyle(style);
        if (!given || !expectPunctuation(',', "after the control's style")) return false;
        style = *given;
    } else {
        item.controlClass.classByte = statement->classByte;
        // Adds the keyword's bits: PUSHBUTTON arrives at 0x50000000 | 0x00010000 = 0x50010000.
        style |= statement->style;
    }

    std::optional<int16_t> x = parseCoordinate("control's x");
    if (!x || !expectPunctuation(',', "after the control's x")) return false;
    std::optional<int16_t> y = parseCoordinate("control's y");
    if (!y) return false;
    item.x = *x;
    item.y = *y;
    // False for CONTROL, whose size is required.
    bool sizeOptional = statement && statement->sizeOptional;
    // For ICON the comma decides: if present it is consumed here and both width and height must
    // follow, if absent the item keeps its initial size. For the other controls the comma is
    // mandatory and consumed by the inner check.
    if (!sizeOptional || acceptPunctuation(',')) {
        if (!sizeOptional && !expectPunctuation(',', "after the control's y")) return false;
        std::optional<int16_t> cx = parseCoordinate("control's width");
        if (!cx || !expectPunctuation(',', "after the control's width")) return false;
        std::optional<int16_t> cy = parseCoordinate("control's height");
        if (!cy) return false;
        item.cx = *cx;
        item.cy = *cy;
        // CONTROL has given its style before the coordinates, so a trailing one belongs to the
        // short forms, and there only after the size.
        if (!generic && acceptPunctuation(',')) {
            std::optional<uint32_t> given = parseStyle(style);
            if (!given) return false;
            style = *given;
        }
    }
    item.style = style;
    // Reached only when all required fields parsed; a failed control never enters items.
    dialog.items.push_back(std::move(item));
    return true;
}

} // namespace rescomp
