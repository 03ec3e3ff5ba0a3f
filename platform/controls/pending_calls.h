// Calls of other parts of the window manager that are still being written (the caret, the clipboard and
// the window scroll bars), declared weak so that the controls link without them; every use checks that the
// call exists and otherwise does without it.
#pragma once

#include "platform/api/user.h"

void CreateCaret(HWND window, HBITMAP bitmap, int width, int height) __attribute__((weak));
void DestroyCaret() __attribute__((weak));
void HideCaret(HWND window) __attribute__((weak));
void ShowCaret(HWND window) __attribute__((weak));
void SetCaretPos(int x, int y) __attribute__((weak));
BOOL OpenClipboard(HWND owner) __attribute__((weak));
BOOL CloseClipboard() __attribute__((weak));
BOOL EmptyClipboard() __attribute__((weak));
HANDLE SetClipboardData(UINT format, HANDLE data) __attribute__((weak));
HANDLE GetClipboardData(UINT format) __attribute__((weak));
int SetScrollPos(HWND window, int bar, int position, BOOL redraw) __attribute__((weak));
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) __attribute__((weak));
BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows) __attribute__((weak));
