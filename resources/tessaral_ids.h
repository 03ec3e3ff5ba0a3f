// The numbers of the viewer's commands, resources, dialog controls and status panes: the one place each is
// written. The resource script includes this header, and so does the viewer's code, so every #define line
// here keeps to what both read: a name and a number.
#pragma once

// ---- Commands: menu items, accelerators, tool buttons and their help texts ----
#define CM_CASCADE 751
#define CM_TILE 752
#define CM_ARRANGE_ICONS 753
#define CM_OPEN 802
#define CM_CLOSE 803
#define CM_EDIT_FILE 804
#define CM_EXIT 805
#define CM_COPY 807
#define CM_GOTO_LINE 808
#define CM_FIND 810
#define CM_FIND_NEXT 811
#define CM_FIND_PREV 812
#define CM_CONFIGURATION 814
#define CM_FONT 815
#define CM_ABOUT 817
#define CM_HELP 818
#define CM_RELOAD 820
#define CM_FOLLOW 821
// Appended to the Window popup by the frame.
#define CM_NEXT_WINDOW 2001
#define CM_PREV_WINDOW 2002

// ---- Menus and accelerator tables ----
#define MENU_WINDOW 500
#define MENU_BAR 800
// Loaded first at start-up, then replaced by the table in force while the viewer runs.
#define ACCELERATORS_START 501
#define ACCELERATORS_VIEWER 2000

// ---- Dialog templates and their controls ----
#define DIALOG_CONFIGURATION 502
#define CONTROL_FOUND_LINE_OFFSET 100
#define CONTROL_EDITOR 101
#define CONTROL_OPEN_MAXIMISED 102
#define CONTROL_RESTORE_ON_DROP 103
#define CONTROL_VERTICAL_SCROLL_BAR 104
#define CONTROL_HORIZONTAL_SCROLL_BAR 105

#define DIALOG_FIND 503
#define CONTROL_FIND_WHAT 106
#define CONTROL_MATCH_CASE 107
#define CONTROL_REGULAR_EXPRESSIONS 108
#define CONTROL_UP 109
#define CONTROL_DOWN 110
#define CONTROL_DIRECTION 111

#define DIALOG_GOTO_LINE 504
#define CONTROL_LINE_NUMBER 112

#define DIALOG_ABOUT 505

// ---- Pictures ----
#define ICON_VIEWER 506
// The faces of the dialogs' OK and Cancel buttons.
#define BITMAP_CONFIGURATION_OK 507
#define BITMAP_CONFIGURATION_CANCEL 508
#define BITMAP_FIND_OK 509
#define BITMAP_FIND_CANCEL 510
#define BITMAP_GOTO_LINE_OK 511
#define BITMAP_GOTO_LINE_CANCEL 512
#define BITMAP_ABOUT_OK 514
#define BITMAP_ABOUT_PICTURE 513
#define BITMAP_TOOL_GLYPHS 515

// ---- The status bar's panes that the viewer adds ----
#define PANE_LINE 516
#define PANE_SIZE 517
