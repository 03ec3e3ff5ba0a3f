// KERNEL: global memory, profile (INI) files, module path and system directory, resources, libraries,
// programs and debug output.
#pragma once

#include <cstdarg>

#include "platform/api/types.h"

// ---- Global memory ----
// Blocks are never really moved; a movable block's pointer stays valid while it is locked. Sizes are 64-bit
// so that a whole large file fits one block.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;
// GlobalFlags: the lock count in the low byte; GMEM_INVALID_HANDLE for a handle that names no block.
constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

HGLOBAL GlobalAlloc(UINT flags, uint64_t bytes);
HGLOBAL GlobalReAlloc(HGLOBAL block, uint64_t bytes, UINT flags);
HGLOBAL GlobalFree(HGLOBAL block);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
uint64_t GlobalSize(HGLOBAL block);
UINT GlobalFlags(HGLOBAL block);
// The block that holds an address handed out by GlobalLock (any address inside it), or 0.
HGLOBAL GlobalHandle(const void* address);

// ---- Files ----
// Read-only access to whole files, for loading documents. HFILE is the layer's file number, as the
// original's DOS file handle was. Sizes and offsets are 64-bit; a path may be as long as Linux allows
// (MAX_PATH bytes with its terminating NUL).
using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;
constexpr int MAX_PATH = 4096;
constexpr int OF_READ = 0x0000;

// Extension: why the status of a name cannot be had.
enum : UINT {
    FILE_NOT_FOUND = 1,     // no such file, or a folder on the way is none
    FILE_BROKEN_LINK = 2,   // a symbolic link leads nowhere or round in a loop
    FILE_ACCESS_DENIED = 3, // a folder on the way may not be searched
    FILE_NAME_TOO_LONG = 4,
    FILE_STATUS_FAILED = 5, // any other error of the system
};

// Extension: the size and kind of a file, as GetFileStatus gives them.
struct FILESTATUS {
    uint64_t size;
    BOOL regular; // FALSE for a directory, FIFO, socket or device
    BOOL directory;
    UINT failure; // when GetFileStatus returns FALSE: one of the values above, else 0
};

// Extension: the status of what the name stands for (symbolic links followed); FALSE when it cannot be had,
// with the reason in failure.
BOOL GetFileStatus(LPCSTR path, FILESTATUS* status);
// Opens a regular file for reading (mode OF_READ). Opening never waits: anything but a regular file is
// refused with HFILE_ERROR, also when the name was replaced since its status was taken.
HFILE _lopen(LPCSTR path, int mode);
// Extension: reads up to bytes at offset without moving the file's position, so several threads may read
// one file at once. The count read, 0 at the end of the file, HFILE_ERROR when the read fails.
int64_t _hreadAt(HFILE file, void* buffer, uint64_t bytes, uint64_t offset);
HFILE _lclose(HFILE file);

// Extension: a read-only view of the whole of an open regular file, its bytes in place of a copy; size
// receives its length. None when the file cannot be mapped (it is empty, as the files of /proc claim to be,
// its file system refuses, or the address space is full): the caller then reads it. The view stays valid
// after the file is closed. Bytes that the file loses while it is viewed (it shrank or was truncated) read
// as zeros, never as a fault.
const void* MapFileView(HFILE file, uint64_t* size);
// Extension: how many bytes at the start of a view the file still holds: its length, or less once the file
// has shrunk. 0 for an address that starts no view.
uint64_t MappedFileSize(const void* view);
// Extension: gives a view back; FALSE for an address that starts no view.
BOOL UnmapFileView(const void* view);
// Extension: the length of every live view together, for reports of the program's memory.
uint64_t GetMappedFileBytes();

// ---- Work in pieces (extension) ----
// The one place where the layer runs threads. Bulk work over a file's bytes (reading, counting lines,
// scanning for a pattern) is split by its caller into pieces, which the worker threads take in increasing
// order, the calling thread among them, at most eight at a time. work is called once for each piece that is
// started, from any of those threads, so it touches nothing but its piece's share of the data (no window,
// message or drawing call). It returns TRUE when its piece has an answer: the pieces above the lowest piece
// with an answer are then no longer started. RunPieces returns when every piece started has ended, with the
// lowest piece that answered, or count when none did, so that results decided in piece order are those of one
// thread going from the first piece to the last.
using PIECEPROC = BOOL (*)(uint64_t piece, void* data);
uint64_t RunPieces(uint64_t count, PIECEPROC work, void* data);

// ---- Profile (INI) files ----
// A file name without a '/' names a file in the system directory; the GetProfile and WriteProfile forms use
// its win.ini. Sections and keys are found without regard to (ASCII) case. Integers are read as signed
// decimal clamped to -32768..32767 and returned as their 16-bit pattern, so a caller casts to int16_t.
// Writes are held until the program asks for its next message (all three names null write them at once,
// and the program's end does): each file is then replaced once, atomically, and every read sees the
// writes held. A write fails, leaving the file as it was, when the file cannot be written or a name or
// value would break its lines. A file larger than PROFILE_FILE_MAX_SIZE is neither read nor written.
constexpr uint64_t PROFILE_FILE_MAX_SIZE = uint64_t{16} << 20;
UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// ---- Module path and system directory ----
// Buffers are sized by the caller; paths may be as long as Linux allows (PATH_MAX).
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);
UINT GetWindowsDirectory(LPSTR buffer, UINT size);

// ---- Resources ----
// Resource types (integer ids in the place of the type name).
inline LPCSTR const RT_CURSOR = MAKEINTRESOURCE(1);
inline LPCSTR const RT_BITMAP = MAKEINTRESOURCE(2);
inline LPCSTR const RT_ICON = MAKEINTRESOURCE(3);
inline LPCSTR const RT_MENU = MAKEINTRESOURCE(4);
inline LPCSTR const RT_DIALOG = MAKEINTRESOURCE(5);
inline LPCSTR const RT_STRING = MAKEINTRESOURCE(6);
inline LPCSTR const RT_FONTDIR = MAKEINTRESOURCE(7);
inline LPCSTR const RT_FONT = MAKEINTRESOURCE(8);
inline LPCSTR const RT_ACCELERATOR = MAKEINTRESOURCE(9);
inline LPCSTR const RT_RCDATA = MAKEINTRESOURCE(10);
inline LPCSTR const RT_GROUP_CURSOR = MAKEINTRESOURCE(12);
inline LPCSTR const RT_GROUP_ICON = MAKEINTRESOURCE(14);

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
void* LockResource(HGLOBAL resource);
BOOL FreeResource(HGLOBAL resource);
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);

// ---- Libraries and programs ----
// No libraries exist here: LoadLibrary gives a result below 32 (the documented failure values).
HINSTANCE LoadLibrary(LPCSTR name);
void FreeLibrary(HINSTANCE library);
// Starts a program found on PATH without a shell; 32 or more on success, an error value below 32 otherwise.
// The command line is split at blanks into the program and its arguments.
UINT WinExec(LPCSTR commandLine, UINT showCommand);
// Extension: WinExec with one argument more after the words of the command line: lastArgument exactly as it
// stands, blanks, quotes and all, as a file's path must reach the program. A command line of no words starts
// nothing (2), so the argument is never run as the program.
UINT WinExecWithArgument(LPCSTR commandLine, LPCSTR lastArgument, UINT showCommand);

// ---- Arithmetic ----
// a * b / c with the product in 64 bits, rounded to the nearest integer (halves away from zero); -1 when c is
// 0 or the result does not fit an int.
int MulDiv(int a, int b, int c);

// ---- Debug output and formatting ----
void OutputDebugString(LPCSTR text);
int wvsprintf(LPSTR buffer, LPCSTR format, va_list arguments);
int wsprintf(LPSTR buffer, LPCSTR format, ...);

// ---- Local time ----
// The time of day in the user's time zone. On the headless host it is the host's start of day (midnight
// of 1 January 2001, or the HH:MM that TESSARAL_CLOCK_START names) plus its virtual clock, so a clock
// reads the same at the same virtual moment of every run.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
void GetLocalTime(SYSTEMTIME* time);
