// COMMDLG: the Open and Choose Font dialogs.
//
// Both dialogs are modal: the owner's top-level window is disabled while they run their own message loop.
// A call that fails or is cancelled returns FALSE; CommDlgExtendedError then tells which (0 for Cancel).
// Each record's lStructSize is its size on the original platform (OPENFILENAME 72, CHOOSEFONT 46) or the
// size of the structure here.
#pragma once

#include "platform/api/gdi.h"
#include "platform/api/types.h"

// ---- Errors (CommDlgExtendedError) ----
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CDERR_MEMALLOCFAILURE = 0x0009;
constexpr DWORD CFERR_NOFONTS = 0x2001;
constexpr DWORD CFERR_MAXLESSTHANMIN = 0x2002;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

DWORD CommDlgExtendedError();

// ---- Control ids of the dialogs, as the original's templates number them ----
// Open: edt1 the file name, lst1 the files, lst2 the directories, cmb1 the file types, stc1 the current
// directory, chx1 Read Only. Font: the lists cmb1 of the families, cmb2 of the styles and cmb3 of the
// sizes, cmb4 the colour, chx1 Strikeout, chx2 Underline, stc5 the sample.
constexpr int chx1 = 0x0410;
constexpr int chx2 = 0x0411;
constexpr int stc1 = 0x0440;
constexpr int stc5 = 0x0444;
constexpr int lst1 = 0x0460;
constexpr int lst2 = 0x0461;
constexpr int cmb1 = 0x0470;
constexpr int cmb2 = 0x0471;
constexpr int cmb3 = 0x0472;
constexpr int cmb4 = 0x0473;
constexpr int edt1 = 0x0480;

// ---- GetOpenFileName ----
struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter; // pairs of description and pattern, each NUL-terminated, ended by one more NUL
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // 1-based; 0 with no custom filter means the first pair
    LPSTR lpstrFile;    // the initial name in, the full path out
    DWORD nMaxFile;
    LPSTR lpstrFileTitle; // the name without its directory, when given
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    UINT nFileOffset;    // where the name begins in lpstrFile
    UINT nFileExtension; // where its extension begins (behind the '.'), or its end when it has none
    LPCSTR lpstrDefExt;  // appended (behind a '.') to a name typed without an extension
    LPARAM lCustData;
    UINT (*lpfnHook)(HWND, UINT, WPARAM, LPARAM);
    LPCSTR lpTemplateName;
};
using LPOPENFILENAME = OPENFILENAME*;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// FALSE for Cancel (CommDlgExtendedError 0) and for errors: FNERR_BUFFERTOOSMALL when the chosen path does
// not fit nMaxFile (the first two bytes of lpstrFile then hold the size needed), CDERR_STRUCTSIZE,
// CDERR_INITIALIZATION.
BOOL GetOpenFileName(LPOPENFILENAME openFileName);

// ---- ChooseFont ----
struct CHOOSEFONT {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;
    LPLOGFONT lpLogFont; // the initial font with CF_INITTOLOGFONTSTRUCT; the chosen font out
    int iPointSize;      // the chosen size in tenths of a point
    DWORD Flags;
    COLORREF rgbColors; // the initial and chosen text colour, with CF_EFFECTS
    LPARAM lCustData;
    UINT (*lpfnHook)(HWND, UINT, WPARAM, LPARAM);
    LPCSTR lpTemplateName;
    HINSTANCE hInstance;
    LPSTR lpszStyle;
    UINT nFontType; // BOLD_FONTTYPE, ITALIC_FONTTYPE, REGULAR_FONTTYPE, with SCREEN_FONTTYPE
    int nSizeMin;   // with CF_LIMITSIZE, in points
    int nSizeMax;
};
using LPCHOOSEFONT = CHOOSEFONT*;

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_LIMITSIZE = 0x00002000;
constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;

constexpr UINT BOLD_FONTTYPE = 0x0100;
constexpr UINT ITALIC_FONTTYPE = 0x0200;
constexpr UINT REGULAR_FONTTYPE = 0x0400;
constexpr UINT SCREEN_FONTTYPE = 0x2000;

// FALSE for Cancel and for errors: CFERR_NOFONTS when no font is installed or neither CF_SCREENFONTS nor
// CF_PRINTERFONTS is asked for, CFERR_MAXLESSTHANMIN, CDERR_STRUCTSIZE, CDERR_INITIALIZATION.
BOOL ChooseFont(LPCHOOSEFONT chooseFont);
