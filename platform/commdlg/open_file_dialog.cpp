// GetOpenFileName: the Open dialog. A file name field, the files of the current directory that match the
// chosen pattern, the directories (".." first), the current directory, the file types of the filter, OK,
// Cancel and, unless OFN_HIDEREADONLY, Read Only. A name typed in the field may be a file, a directory to
// go to, or a pattern (with a directory in front or not) that the file list then shows; "~" stands for the
// home directory. A double click on a file opens it, on a directory goes there. The result is the full
// path; a name without an extension that does not exist gets the default extension.
//
// Sections: the dialog's state and layout; listing; taking the typed name; GetOpenFileName.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/api/gdi.h"
#include "platform/commdlg/commdlg_private.h"
#include "platform/controls/standard_classes.h"

namespace platform::commdlg {

namespace {

// ---- The dialog's state and layout ----

bool isDirectory(const std::string& path) {
    // A path that stat cannot reach counts as no directory.
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// Expects a path from resolvePath(), which has a '/': "/tmp/a.txt" gives "/tmp", and "/a.txt"
// gives "/" instead of an empty string.
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string currentDirectory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : "/";
}

// build() makes the controls and fills them from the request, then choose() runs the loop, in
// which command() answers the controls. What the lists show follows from directory_ and patterns_,
// so a change to either is followed by refresh(). Clicks on files and the OK button both end in
// takeTypedName(), the one place that accepts a path.
class OpenFileDialog final : public CommonDialog {
public:
    explicit OpenFileDialog(OPENFILENAME& request) : request_(request) {}

    bool build();
    // The path chosen, or none after Cancel.
    std::optional<std::string> choose() {
        if (run() != IDOK) return std::nullopt;
        return chosen_;
    }
    // Can be asked after choose(), because run() hides the window without destroying it.
    bool readOnlyChecked() const { return IsDlgButtonChecked(window(), chx1) != 0; }

private:
    void command(int id, UINT code) override;
    void takeTypedName();
    bool goTo(const std::string& directory);
    void refresh();
    void showDirectory();
    void pickFilter(size_t index);
    std::string selectedText(int id) const;
    void setName(const std::string& text);

    // Only read while the dialog runs; deliver() writes the results afterwards. The caller's
    // structure must outlive the dialog.
    OPENFILENAME& request_;
    std::vector<FileFilter> filters_;
    // Absolute and without a trailing '/' but for the root, so that takeTypedName() can compare it
    // with another path as plain text.
    std::string directory_;
    std::string patterns_;
    // Set just before end(IDOK), so it holds a path whenever choose() returns one.
    std::string chosen_;
};

bool OpenFileDialog::build() {
    controls::registerStandardClasses();
    if (!create(request_.hwndOwner, request_.lpstrTitle ? request_.lpstrTitle : "Open", 264, 134))
        return false;
    // A label is created right before the control it names, since its '&' key moves the focus to
    // the next control that can take it.
    control("static", "File &Name:", SS_LEFT, 6, 6, 90, 9, -1);
    control("edit", "", WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 6, 16, 90, 12, edt1);
    control("listbox", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 6, 32, 90, 68, lst1);
    control("static", "List Files of &Type:", SS_LEFT, 6, 104, 90, 9, -1);
    control("combobox", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 6, 114, 90, 60,
            cmb1);
    control("static", "&Directories:", SS_LEFT, 104, 6, 96, 9, -1);
    // SS_NOPREFIX shows a '&' in a directory's name as it is, not as an underline.
    control("static", "", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 104, 18, 96, 9, stc1);
    control("listbox", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY, 104, 32, 96, 68,
            lst2);
    control("button", "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 208, 6, 50, 14, IDOK);
    control("button", "Cancel", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 208, 24, 50, 14, IDCANCEL);
    if (!(request_.Flags & OFN_HIDEREADONLY)) {
        control("button", "&Read Only", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 208, 68, 50, 12, chx1);
        CheckDlgButton(window(), chx1, (request_.Flags & OFN_READONLY) ? 1 : 0);
    }

    filters_ = parseFilter(request_.lpstrFilter);
    for (const FileFilter& f : filters_)
        SendDlgItemMessage(window(), cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
    // The request counts filters from 1: 2 picks index 1, while 0 or a number past the end picks
    // the first.
    size_t index = request_.nFilterIndex >= 1 && request_.nFilterIndex <= filters_.size()
                       ? request_.nFilterIndex - 1
                       : 0;
    SendDlgItemMessage(window(), cmb1, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    patterns_ = filters_[index].patterns;

    std::string start =
        request_.lpstrInitialDir && *request_.lpstrInitialDir ? request_.lpstrInitialDir : currentDirectory();
    directory_ = resolvePath(currentDirectory(), start);
    if (!isDirectory(directory_)) directory_ = currentDirectory();
    std::string initial = request_.lpstrFile ? request_.lpstrFile : "";
    if (!initial.empty()) {
        std::string path = resolvePath(directory_, initial);
        // The name's directory is followed only if the name was given with a '/'. From "/home/u",
        // "docs/a.txt" moves to "/home/u/docs" and leaves "a.txt" for the field; if that directory
        // does not exist, the starting one stays.
        if (isDirectory(directoryOf(path)) && initial.find('/') != std::string::npos)
            directory_ = directoryOf(path);
        initial = nameOf(path);
        // Must come before refresh(), so that the first listing already uses the caller's pattern.
        if (hasWildcards(initial)) patterns_ = initial;
    }
    setName(initial.empty() ? patterns_ : initial);
    refresh();
    return true;
}

// ---- Listing ----

void OpenFileDialog::refresh() {
    std::optional<DirectoryListing> listing = listDirectory(directory_, patterns_);
    HWND files = GetDlgItem(window(), lst1), directories = GetDlgItem(window(), lst2);
    // Drawing is off while the lists are emptied and filled, so they are painted once, by the
    // invalidation below, and not for each name.
    SendMessage(files, WM_SETREDRAW, FALSE, 0);
    SendMessage(directories, WM_SETREDRAW, FALSE, 0);
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    SendMessage(directories, LB_RESETCONTENT, 0, 0);
    // A directory that cannot be read leaves both lists empty, without a message.
    if (listing) {
        for (const std::string& name : listing->files)
            SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        for (const std::string& name : listing->directories)
            SendMessage(directories, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendMessage(files, WM_SETREDRAW, TRUE, 0);
    SendMessage(directories, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(files, nullptr, TRUE);
    InvalidateRect(directories, nullptr, TRUE);
    showDirectory();
}

// The current directory, shortened at its front when it does not fit its place.
void OpenFileDialog::showDirectory() {
    HWND label = GetDlgItem(window(), stc1);
    RECT r;
    GetClientRect(label, &r);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, font());
    std::string shown = directory_;
    auto fits = [&](const std::string& text) {
        return LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size()))) <= r.right;
    };
    // Drops whole directories from the front: "/home/u/docs/work" becomes ".../u/docs/work", then
    // ".../docs/work". The search starts at 4 once the dots are there, to pass the '/' right after
    // them. The last name is never cut, even if it does not fit.
    while (shown.size() > 4 && !fits(shown)) {
        size_t next = shown.find('/', shown.rfind("...", 0) == 0 ? 4 : 1);
        if (next == std::string::npos) break;
        shown = "..." + shown.substr(next);
    }
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SetWindowText(label, shown.c_str());
}

bool OpenFileDialog::goTo(const std::string& directory) {
    // The directory is read once as a trial before anything changes, so a failure leaves the
    // current directory and its lists as they were. patterns_ must already hold the pattern
    // wanted.
    if (!listDirectory(directory, patterns_)) {
        std::string text = directory + "\nThe directory cannot be read.";
        MessageBox(window(), text.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    directory_ = directory;
    refresh();
    return true;
}

void OpenFileDialog::pickFilter(size_t index) {
    // Also catches a combo box with no selection: its negative answer becomes a huge size_t.
    if (index >= filters_.size()) return;
    std::string typed = textOf(edt1);
    patterns_ = filters_[index].patterns;
    // A pattern in the field is replaced by the new one, but a file name the user typed is kept.
    if (typed.empty() || hasWildcards(typed)) setName(patterns_);
    refresh();
}

std::string OpenFileDialog::selectedText(int id) const {
    HWND list = GetDlgItem(window(), id);
    LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (index < 0) return "";
    LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // One byte more than the length, for the NUL; an error answer, which is negative, counts as
    // length 0.
    std::string text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The name field's text, selected so that typing replaces it.
void OpenFileDialog::setName(const std::string& text) {
    SetDlgItemText(window(), edt1, text.c_str());
    SendDlgItemMessage(window(), edt1, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
}

void OpenFileDialog::command(int id, UINT code) {
    switch (id) {
    case IDOK:
        // OK (or Enter) in the directory list goes into the directory chosen there.
        if (GetFocus() == GetDlgItem(window(), lst2) && !selectedText(lst2).empty()) {
            goTo(resolvePath(directory_, selectedText(lst2)));
            return;
        }
        return takeTypedName();
    case IDCANCEL:
        return end(IDCANCEL);
    case lst1:
        // The name goes into the field first, because takeTypedName() reads it from there; a
        // double click thus passes the same checks as OK.
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) setName(selectedText(lst1));
        if (code == LBN_DBLCLK) takeTypedName();
        return;
    case lst2:
        if (code == LBN_DBLCLK && !selectedText(lst2).empty())
            goTo(resolvePath(directory_, selectedText(lst2)));
        return;
    case cmb1:
        if (code == CBN_SELCHANGE)
            pickFilter(static_cast<size_t>(SendDlgItemMessage(window(), cmb1, CB_GETCURSEL, 0, 0)));
        return;
    default:
        return;
    }
}

// ---- Taking the typed name ----

void OpenFileDialog::takeTypedName() {
    std::string typed = textOf(edt1);
    typed.erase(0, typed.find_first_not_of(' '));
    typed.erase(typed.find_last_not_of(' ') + 1);
    if (typed.empty()) return MessageBeep(0);
    std::string path = resolvePath(directory_, typed);
    std::string name = nameOf(path);
    if (hasWildcards(name)) {
        std::string directory = directoryOf(path);
        if (directory != directory_ && !isDirectory(directory)) {
            std::string text = directory + "\nPath not found.\nPlease verify the correct path was given.";
            MessageBox(window(), text.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // Set before the listing, since both refresh() and goTo() list with it.
        patterns_ = name;
        if (directory == directory_) {
            refresh();
        } else {
            goTo(directory);
        }
        setName(patterns_);
        return;
    }
    // A directory is entered, never returned as the choice; the field goes back to the pattern
    // only if the move worked.
    if (isDirectory(path)) {
        if (goTo(path)) setName(patterns_);
        return;
    }
    const char* extension = request_.lpstrDefExt;
    // With "txt" as default, "report" becomes "report.txt", unless a "report" exists. A name with
    // a dot anywhere, such as "a.b", is left alone, and an extension like "*" is not added because
    // it names no file.
    if (!exists(path) && name.find('.') == std::string::npos && extension && *extension &&
        !hasWildcards(extension))
        path += std::string(".") + extension;
    // The tests come after the extension is added, so they see the path that would be returned.
    // OFN_FILEMUSTEXIST also asks for the directory, so a wrong directory is reported before a
    // missing file.
    if ((request_.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !isDirectory(directoryOf(path))) {
        std::string text = directoryOf(path) + "\nPath not found.\nPlease verify the correct path was given.";
        MessageBox(window(), text.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if ((request_.Flags & OFN_FILEMUSTEXIST) && !exists(path)) {
        std::string text = nameOf(path) + "\nFile not found.\nPlease verify the correct filename was given.";
        MessageBox(window(), text.c_str(), "Open", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    chosen_ = path;
    end(IDOK);
}

// Sets the extended error itself, so the caller only returns FALSE. The size is tested before the
// other fields are read, and a null request gets the same error as a wrong size. The file buffer
// is required because it receives the result.
bool validRequest(const OPENFILENAME* request) {
    if (!request || (request->lStructSize != 72 && request->lStructSize != sizeof(OPENFILENAME))) {
        setExtendedError(CDERR_STRUCTSIZE);
        return false;
    }
    if (!request->lpstrFile || request->nMaxFile == 0) {
        setExtendedError(CDERR_INITIALIZATION);
        return false;
    }
    return true;
}

// The chosen path into the caller's buffers, with the offsets of its name and extension.
bool deliver(OPENFILENAME& request, const std::string& path, bool readOnly) {
    // The NUL counts too: a path of 20 characters needs 21. When it does not fit, the size needed
    // goes into the first two bytes of the buffer, at most 65535, if there is room for them.
    if (path.size() + 1 > request.nMaxFile) {
        if (request.nMaxFile >= 2) {
            WORD needed = static_cast<WORD>(std::min<size_t>(path.size() + 1, 0xFFFF));
            std::memcpy(request.lpstrFile, &needed, sizeof needed);
        }
        setExtendedError(FNERR_BUFFERTOOSMALL);
        return false;
    }
    std::memcpy(request.lpstrFile, path.c_str(), path.size() + 1);
    size_t nameAt = path.rfind('/') + 1;
    size_t dot = path.rfind('.');
    // For "/home/u/a.tar.gz" the name starts at 8 and the extension at 14, after the last dot. A
    // dot in a directory, or one that begins the name as in ".profile", makes no extension; the
    // offset then points at the closing NUL.
    size_t extensionAt = dot != std::string::npos && dot > nameAt ? dot + 1 : path.size();
    request.nFileOffset = static_cast<UINT>(std::min<size_t>(nameAt, 0xFFFF));
    request.nFileExtension = static_cast<UINT>(std::min<size_t>(extensionAt, 0xFFFF));
    if (request.lpstrFileTitle && request.nMaxFileTitle > 0) {
        std::string title = path.substr(nameAt);
        // A title that is too long is cut, not refused: "report.txt" in a buffer of 8 becomes
        // "report.".
        size_t copied = std::min<size_t>(title.size(), request.nMaxFileTitle - 1);
        std::memcpy(request.lpstrFileTitle, title.c_str(), copied);
        request.lpstrFileTitle[copied] = '\0';
    }
    // Cleared first, so that what the caller passed in is not taken for a result.
    request.Flags &= ~(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
    if (readOnly) request.Flags |= OFN_READONLY;
    std::string extension = path.substr(extensionAt);
    // Case does not count, so "a.TXT" agrees with "txt"; a name without an extension differs from
    // it.
    if (request.lpstrDefExt && strcasecmp(extension.c_str(), request.lpstrDefExt) != 0)
        request.Flags |= OFN_EXTENSIONDIFFERENT;
    // The next dialog starts where this one ended; should the change fail, the path is absolute all the same.
    std::error_code ignored;
    if (!(request.Flags & OFN_NOCHANGEDIR)) std::filesystem::current_path(directoryOf(path), ignored);
    return true;
}

} // namespace

} // namespace platform::commdlg

BOOL GetOpenFileName(LPOPENFILENAME request) {
    using namespace platform::commdlg;
    // Clears the error of an earlier call, so that FALSE with an extended error of 0 means the
    // user cancelled.
    setExtendedError(0);
    if (!validRequest(request)) return FALSE;
    OpenFileDialog dialog(*request);
    if (!dialog.build()) {
        setExtendedError(CDERR_INITIALIZATION);
        return FALSE;
    }
    std::optional<std::string> path = dialog.choose();
    if (!path) return FALSE;
    // The check box is read while the dialog object still exists; its destructor takes the window
    // away on return.
    return deliver(*request, *path, dialog.readOnlyChecked()) ? TRUE : FALSE;
}
