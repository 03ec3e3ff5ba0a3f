// ChooseFont: the Font dialog. Lists of the installed families (EnumFontFamilies), of the chosen family's
// styles and of the sizes, with CF_EFFECTS the Strikeout and Underline boxes and the colour, and a sample
// drawn in the font as chosen. CF_INITTOLOGFONTSTRUCT starts from the caller's LOGFONT; OK fills it with
// the choice, with iPointSize, the colour and nFontType.
//
// Sections: families and styles; the dialog; taking the choice; ChooseFont.
#include <algorithm>
#include <array>
#include <cstring>
#include <strings.h>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/commdlg/commdlg_private.h"
#include "platform/controls/standard_classes.h"

namespace platform::commdlg {

namespace {

// ---- Families and styles ----

struct Family {
    std::string name;
    // Kept from the enumeration for two uses: the fixed-pitch filter in installedFamilies, and
    // chosenFont, which hands it back to the caller.
    BYTE pitchAndFamily = 0;
};

// A style is reduced to two flags, so a family shows at most four entries, whatever weights it
// really has.
struct Style {
    bool bold = false;
    bool italic = false;
    const char* name() const {
        return bold ? (italic ? "Bold Italic" : "Bold") : (italic ? "Italic" : "Regular");
    }
};

// EnumFontFamilies callback; data carries the address of the vector to fill. Returning 1 keeps the
// enumeration going, where 0 would stop it after the first family.
int collectFamily(const LOGFONT* log, const TEXTMETRIC*, int, LPARAM data) {
    reinterpret_cast<std::vector<Family>*>(data)->push_back(Family{log->lfFaceName, log->lfPitchAndFamily});
    return 1;
}

// Callback for one family. Weights from FW_SEMIBOLD up count as bold, and a flag pair already in
// the vector is dropped, so a font reported once per size or in several near weights still gives
// one "Regular" or "Bold" entry.
int collectStyle(const LOGFONT* log, const TEXTMETRIC*, int, LPARAM data) {
    auto& styles = *reinterpret_cast<std::vector<Style>*>(data);
    Style s{log->lfWeight >= FW_SEMIBOLD, log->lfItalic != 0};
    if (std::none_of(styles.begin(), styles.end(),
                     [&](const Style& t) { return t.bold == s.bold && t.italic == s.italic; }))
        styles.push_back(s);
    return 1;
}

// Passing a null family name makes EnumFontFamilies report one font per family. An information
// context is enough, since nothing is drawn. The result can be empty, above all with
// fixedPitchOnly, and ChooseFont turns that case away before a dialog exists.
std::vector<Family> installedFamilies(bool fixedPitchOnly) {
    std::vector<Family> families;
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    EnumFontFamilies(ic, nullptr, collectFamily, reinterpret_cast<LPARAM>(&families));
    DeleteDC(ic);
    // The low two bits of the field hold the pitch and the upper bits the family class, so they
    // are masked before comparing.
    if (fixedPitchOnly)
        std::erase_if(families, [](const Family& f) { return (f.pitchAndFamily & 0x03) != FIXED_PITCH; });
    return families;
}

// The family's styles, regular before bold and upright before italic; Regular when it reports none.
std::vector<Style> stylesOf(const std::string& family) {
    std::vector<Style> styles;
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    EnumFontFamilies(ic, family.c_str(), collectStyle, reinterpret_cast<LPARAM>(&styles));
    DeleteDC(ic);
    if (styles.empty()) styles.push_back(Style{});
    // Orders by bold first and by italic within equal weight: Regular, Italic, Bold, Bold Italic.
    // Equal elements compare false both ways, as std::sort requires.
    std::sort(styles.begin(), styles.end(), [](const Style& a, const Style& b) {
        return a.bold != b.bold ? b.bold : (a.italic != b.italic && b.italic);
    });
    return styles;
}

// Ascending order matters: fillSizes picks its selection by walking the list upwards.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColor {
    const char* name;
    COLORREF color;
};
// The order here is the order in the colour box, and build copies it to colors_, so a box index is
// also an index into colors_.
constexpr std::array<NamedColor, 16> kColors{{{"Black", RGB(0, 0, 0)},
                                              {"Maroon", RGB(128, 0, 0)},
                                              {"Green", RGB(0, 128, 0)},
                                              {"Olive", RGB(128, 128, 0)},
                                              {"Navy", RGB(0, 0, 128)},
                                              {"Purple", RGB(128, 0, 128)},
                                              {"Teal", RGB(0, 128, 128)},
                                              {"Gray", RGB(128, 128, 128)},
                                              {"Silver", RGB(192, 192, 192)},
                                              {"Red", RGB(255, 0, 0)},
                                              {"Lime", RGB(0, 255, 0)},
                                              {"Yellow", RGB(255, 255, 0)},
                                              {"Blue", RGB(0, 0, 255)},
                                              {"Fuchsia", RGB(255, 0, 255)},
                                              {"Aqua", RGB(0, 255, 255)},
                                              {"White", RGB(255, 255, 255)}}};

// Converts at 96 pixels to the inch, adding half the divisor to round to nearest: 12 points give
// (1152 + 36) / 72 = 16 pixels. pointsOf turns 16 back into (1152 + 48) / 96 = 12.
int pixelsOfPoints(int points) {
    return (points * 96 + 36) / 72;
}

// Calls use with an information context that has the font of the LOGFONT selected.
template <class Use> auto withFont(const LOGFONT& log, Use use) {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    HFONT font = CreateFontIndirect(&log);
    HGDIOBJ old = SelectObject(ic, font);
    auto result = use(ic);
    SelectObject(ic, old);
    DeleteObject(font);
    DeleteDC(ic);
    return result;
}

// The point size a LOGFONT's height stands for: a negative height is the characters' height, a positive
// one the cell's, which holds the internal leading too; 0 is the default size.
int pointsOf(const LOGFONT& log) {
    if (log.lfHeight < 0) return std::max(1, (-log.lfHeight * 72 + 48) / 96);
    if (log.lfHeight == 0) return 10;
    // The leading is known only once the font is realised, so the metrics are asked for. A cell of
    // 16 with an internal leading of 3 leaves 13 pixels, which is (936 + 48) / 96 = 10 points.
    TEXTMETRIC tm = withFont(log, [](HDC ic) {
        TEXTMETRIC metrics{};
        GetTextMetrics(ic, &metrics);
        return metrics;
    });
    return std::max(1, ((tm.tmHeight - tm.tmInternalLeading) * 72 + 48) / 96);
}

// ---- The dialog ----

class ChooseFontDialog final : public CommonDialog {
public:
    // Only a reference is kept, so the request must outlive the dialog. The dialog reads it but
    // does not write it; ChooseFont stores the results.
    explicit ChooseFontDialog(CHOOSEFONT& request) : request_(request) {}
    ~ChooseFontDialog() override {
        if (sampleFont_) DeleteObject(sampleFont_);
    }

    // False when no font may be offered.
    bool build(std::vector<Family> families);
    bool choose() { return run() == IDOK; }
    LOGFONT chosenFont() const;
    // The fallback of 10 matches the default size that pointsOf gives for a height of 0.
    int chosenPoints() const { return sizes_.empty() ? 10 : sizes_[selected(cmb3)]; }
    COLORREF chosenColor() const;
    Style chosenStyle() const { return styles_.empty() ? Style{} : styles_[selected(cmb2)]; }

private:
    void command(int id, UINT code) override;
    std::optional<LRESULT> message(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The list box answers with a negative value when nothing is selected; that is treated as the
    // first entry. The vector behind the list must therefore have an element 0 before it is
    // indexed.
    size_t selected(int id) const {
        LRESULT at = SendDlgItemMessage(window(), id, LB_GETCURSEL, 0, 0);
        return at < 0 ? 0 : static_cast<size_t>(at);
    }
    bool effects() const { return (request_.Flags & CF_EFFECTS) != 0; }
    size_t initialFamily(const LOGFONT& initial) const;
    void fillStyles(Style wanted);
    void fillSizes(int wanted);
    void updateSample();

    CHOOSEFONT& request_;
    std::vector<Family> families_;
    std::vector<Style> styles_;
    std::vector<int> sizes_;
    // Filled only with CF_EFFECTS; otherwise it stays empty and chosenColor returns the caller's
    // colour.
    std::vector<COLORREF> colors_;
    // Owned by the dialog: the sample control merely uses the handle, so updateSample and the
    // destructor delete it.
    HFONT sampleFont_ = 0;
};

// Creates the window and its controls, then fills them from the request. families must hold at
// least one entry, because fillStyles indexes it unchecked. False comes back only when the window
// cannot be created.
bool ChooseFontDialog::build(std::vector<Family> families) {
    controls::registerStandardClasses();
    families_ = std::move(families);
    if (!create(request_.hwndOwner, "Font", 264, 150)) return false;
    // LBS_NOTIFY is what makes the lists send the LBN_ codes that command handles. LBS_SORT is
    // left out on purpose of indexing: entries must keep the order of families_, styles_ and
    // sizes_.
    DWORD list = WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY;
    control("static", "&Font:", SS_LEFT, 6, 3, 94, 9, -1);
    control("listbox", "", list, 6, 13, 94, 76, cmb1);
    control("static", "Font St&yle:", SS_LEFT, 106, 3, 64, 9, -1);
    control("listbox", "", list, 106, 13, 64, 76, cmb2);
    control("static", "&Size:", SS_LEFT, 176, 3, 34, 9, -1);
    control("listbox", "", list, 176, 13, 34, 76, cmb3);
    control("button", "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 218, 6, 40, 14, IDOK);
    control("button", "Cancel", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 218, 23, 40, 14, IDCANCEL);
    if (effects()) {
        control("button", "Effects", BS_GROUPBOX, 6, 92, 94, 54, -1);
        control("button", "Stri&keout", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 12, 103, 80, 10, chx1);
        control("button", "&Underline", WS_TABSTOP | BS_AUTOCHECKBOX, 12, 115, 80, 10, chx2);
        control("static", "&Color:", SS_LEFT, 12, 130, 26, 9, -1);
        control("combobox", "", WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 40, 128, 54, 90, cmb4);
    }
    control("button", "Sample", BS_GROUPBOX, 106, 92, 152, 54, -1);
    control("static", "AaBbYyZz", SS_CENTER | SS_NOPREFIX, 112, 104, 140, 38, stc5);

    // Stays all zero without CF_INITTOLOGFONTSTRUCT, which gives an empty face name, upright
    // regular style and unchecked effect boxes below.
    LOGFONT initial{};
    bool fromCaller = (request_.Flags & CF_INITTOLOGFONTSTRUCT) != 0;
    if (fromCaller) initial = *request_.lpLogFont;
    for (const Family& f : families_)
        SendDlgItemMessage(window(), cmb1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.name.c_str()));
    // The family must be selected before fillStyles runs, because that reads the selection to know
    // whose styles to list.
    SendDlgItemMessage(window(), cmb1, LB_SETCURSEL, static_cast<WPARAM>(initialFamily(initial)), 0);
    fillStyles(Style{fromCaller && initial.lfWeight >= FW_SEMIBOLD, fromCaller && initial.lfItalic});
    fillSizes(fromCaller ? pointsOf(initial) : 10);

    if (effects()) {
        CheckDlgButton(window(), chx1, initial.lfStrikeOut ? 1 : 0);
        CheckDlgButton(window(), chx2, initial.lfUnderline ? 1 : 0);
        for (const NamedColor& c : kColors) {
            colors_.push_back(c.color);
            SendDlgItemMessage(window(), cmb4, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
        }
        // Only the red, green and blue bytes are compared. A colour outside the table, such as
        // RGB(1, 2, 3), is added as a seventeenth entry named "Custom", so pressing OK without
        // touching the box keeps it.
        auto known = std::find(colors_.begin(), colors_.end(), request_.rgbColors & 0xFFFFFF);
        if (known == colors_.end()) {
            colors_.push_back(request_.rgbColors & 0xFFFFFF);
            SendDlgItemMessage(window(), cmb4, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Custom"));
            // push_back may have moved the elements, so the iterator is taken afresh.
            known = colors_.end() - 1;
        }
        SendDlgItemMessage(window(), cmb4, CB_SETCURSEL, static_cast<WPARAM>(known - colors_.begin()), 0);
    }
    // Comes last because the sample depends on every selection made above.
    updateSample();
    return true;
}

// The family the caller named; when it is not installed (or none was named), the family that the font
// mapper gives for the request, so that the dialog starts from the font the caller's text shows in.
size_t ChooseFontDialog::initialFamily(const LOGFONT& initial) const {
    // Face names are matched without regard to case.
    auto indexOf = [&](const char* name) -> std::optional<size_t> {
        for (size_t i = 0; i < families_.size(); ++i)
            if (strcasecmp(families_[i].name.c_str(), name) == 0) return i;
        return std::nullopt;
    };
    if (auto named = indexOf(initial.lfFaceName)) return *named;
    LOGFONT request = initial;
    // The mapper needs some name to work from when the caller gave none; the copy is changed, not
    // the caller's data.
    if (!request.lfFaceName[0]) std::strcpy(request.lfFaceName, "MS Sans Serif");
    std::string mapped = withFont(request, [](HDC ic) {
        char face[LF_FACESIZE] = "";
        GetTextFace(ic, LF_FACESIZE, face);
        return std::string(face);
    });
    // If even the mapped face is not listed, for example because the fixed-pitch filter removed
    // it, the first family is selected.
    return indexOf(mapped.c_str()).value_or(0);
}

// Rebuilds styles_ and its list together so that their indexes agree. The wanted style stays
// selected if the family has it; otherwise the first entry is, so moving from Bold to a family
// with only Regular and Italic selects Regular.
void ChooseFontDialog::fillStyles(Style wanted) {
    styles_ = stylesOf(families_[selected(cmb1)].name);
    HWND list = GetDlgItem(window(), cmb2);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    size_t chosen = 0;
    for (size_t i = 0; i < styles_.size(); ++i) {
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(styles_[i].name()));
        if (styles_[i].bold == wanted.bold && styles_[i].italic == wanted.italic) chosen = i;
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

// The standard sizes within the caller's limits, with the wanted size among them.
void ChooseFontDialog::fillSizes(int wanted) {
    bool limited = (request_.Flags & CF_LIMITSIZE) != 0;
    auto allowed = [&](int points) {
        return !limited || (points >= request_.nSizeMin && points <= request_.nSizeMax);
    };
    sizes_.clear();
    for (int points : kSizes)
        if (allowed(points)) sizes_.push_back(points);
    // An unlisted size such as 13 is put between 12 and 14, so that the caller's own size can be
    // kept.
    if (allowed(wanted) && std::find(sizes_.begin(), sizes_.end(), wanted) == sizes_.end()) {
        sizes_.push_back(wanted);
        std::sort(sizes_.begin(), sizes_.end());
    }
    // Reached only with limits that hold neither a standard size nor the wanted one: with 50 to 60
    // and 10 wanted, the list becomes just 50. std::clamp needs the minimum not to exceed the
    // maximum, which validRequest has checked.
    if (sizes_.empty()) sizes_.push_back(std::clamp(wanted, request_.nSizeMin, request_.nSizeMax));
    HWND list = GetDlgItem(window(), cmb3);
    size_t chosen = 0;
    for (size_t i = 0; i < sizes_.size(); ++i) {
        std::string text = std::to_string(sizes_[i]);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // Ends on the largest size not above the wanted one. With limits 12 to 20, wanting 30
        // selects 20, while wanting 10 matches nothing and leaves index 0, which is 12.
        if (sizes_[i] <= wanted) chosen = i;
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

// Builds the font from the current selections alone; both the sample and the final result come
// from here, so the user gets what the sample showed.
LOGFONT ChooseFontDialog::chosenFont() const {
    LOGFONT log{};
    Style style = chosenStyle();
    const Family& family = families_[selected(cmb1)];
    // Negative, so that the font mapper takes it as character height without the internal leading:
    // 12 points become -16.
    log.lfHeight = static_cast<int16_t>(-pixelsOfPoints(chosenPoints()));
    log.lfWeight = static_cast<int16_t>(style.bold ? FW_BOLD : FW_NORMAL);
    log.lfItalic = style.italic ? 1 : 0;
    // effects() is tested first because the check boxes exist only with CF_EFFECTS.
    log.lfUnderline = effects() && IsDlgButtonChecked(window(), chx2) ? 1 : 0;
    log.lfStrikeOut = effects() && IsDlgButtonChecked(window(), chx1) ? 1 : 0;
    log.lfCharSet = ANSI_CHARSET;
    log.lfPitchAndFamily = family.pitchAndFamily;
    // The structure was zeroed, so copying at most LF_FACESIZE - 1 characters always leaves a
    // terminating null.
    std::strncpy(log.lfFaceName, family.name.c_str(), LF_FACESIZE - 1);
    return log;
}

COLORREF ChooseFontDialog::chosenColor() const {
    if (!effects() || colors_.empty()) return request_.rgbColors;
    LRESULT at = SendDlgItemMessage(window(), cmb4, CB_GETCURSEL, 0, 0);
    return colors_[at < 0 ? 0 : static_cast<size_t>(at)];
}

// The control is given the new font before the old one is deleted, so it never holds a dead
// handle. The colour is not part of the font: it is applied when the repaint brings WM_CTLCOLOR to
// message().
void ChooseFontDialog::updateSample() {
    LOGFONT log = chosenFont();
    HFONT font = CreateFontIndirect(&log);
    SendDlgItemMessage(window(), stc5, WM_SETFONT, font, TRUE);
    if (sampleFont_) DeleteObject(sampleFont_);
    sampleFont_ = font;
    InvalidateRect(GetDlgItem(window(), stc5), nullptr, TRUE);
}

void ChooseFontDialog::command(int id, UINT code) {
    switch (id) {
    case IDOK:
        return end(IDOK);
    case IDCANCEL:
        return end(IDCANCEL);
    case cmb1:
        if (code == LBN_SELCHANGE) {
            // chosenStyle() is evaluated before fillStyles replaces styles_, so the style picked
            // for the previous family carries over to the new one.
            fillStyles(chosenStyle());
            updateSample();
        }
        return;
    case cmb2:
    case cmb3:
        if (code == LBN_SELCHANGE) updateSample();
        // A double-click has already moved the selection, so it accepts the dialog just as OK
        // does.
        if (code == LBN_DBLCLK) end(IDOK);
        return;
    case cmb4:
        if (code == CBN_SELCHANGE) updateSample();
        return;
    case chx1:
    case chx2:
        if (code == BN_CLICKED) updateSample();
        return;
    default:
        return;
    }
}

// The sample shows the chosen colour.
std::optional<LRESULT> ChooseFontDialog::message(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CTLCOLOR || static_cast<HWND>(LOWORD(lParam)) != GetDlgItem(window(), stc5))
        return std::nullopt;
    HDC dc = wParam;
    SetTextColor(dc, chosenColor());
    // The text background matches the returned brush, so no differently coloured box shows behind
    // the letters. The brush belongs to the system and is not deleted here.
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return static_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

// ---- ChooseFont ----

bool validRequest(const CHOOSEFONT* request) {
    if (!request || (request->lStructSize != 46 && request->lStructSize != sizeof(CHOOSEFONT))) {
        setExtendedError(CDERR_STRUCTSIZE);
        return false;
    }
    if (!request->lpLogFont) {
        setExtendedError(CDERR_INITIALIZATION);
        return false;
    }
    // CF_BOTH is a mask of the screen and printer flags; either one is enough to pass.
    if (!(request->Flags & CF_BOTH)) {
        setExtendedError(CFERR_NOFONTS);
        return false;
    }
    // Equal limits are allowed and leave exactly one size. Refusing reversed ones also upholds
    // what std::clamp needs in fillSizes.
    if ((request->Flags & CF_LIMITSIZE) && request->nSizeMax < request->nSizeMin) {
        setExtendedError(CFERR_MAXLESSTHANMIN);
        return false;
    }
    return true;
}

} // namespace

} // namespace platform::commdlg

BOOL ChooseFont(LPCHOOSEFONT request) {
    using namespace platform::commdlg;
    // Cleared first, so that a FALSE after Cancel is not mistaken for an error left by an earlier
    // call.
    setExtendedError(0);
    if (!validRequest(request)) return FALSE;
    std::vector<Family> families = installedFamilies((request->Flags & CF_FIXEDPITCHONLY) != 0);
    if (families.empty()) {
        setExtendedError(CFERR_NOFONTS);
        return FALSE;
    }
    ChooseFontDialog dialog(*request);
    if (!dialog.build(std::move(families))) {
        setExtendedError(CDERR_INITIALIZATION);
        return FALSE;
    }
    // On Cancel the function returns before any output is written, so the caller's structures keep
    // their values.
    if (!dialog.choose()) return FALSE;
    *request->lpLogFont = dialog.chosenFont();
    // Given in tenths of a point: 12 points are stored as 120.
    request->iPointSize = dialog.chosenPoints() * 10;
    request->rgbColors = dialog.chosenColor();
    Style style = dialog.chosenStyle();
    // The flags are combined, so bold italic yields BOLD_FONTTYPE, ITALIC_FONTTYPE and
    // SCREEN_FONTTYPE together.
    request->nFontType = static_cast<UINT>((style.bold ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                                           (style.italic ? ITALIC_FONTTYPE : 0) | SCREEN_FONTTYPE);
    return TRUE;
}
