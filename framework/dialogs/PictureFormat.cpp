/*
 * Edits and checks numbers in a text field by a picture such as "$#,##0.00". The constructor
 * parses the picture once into a table of positions. After that editText reduces the shown text to
 * a plain form, digits with '.' as the point, applies the keystrokes there, and has render build
 * the whole shown text and caret anew. checkText and plainText start from the same plain form but
 * change nothing in the object, while editText keeps the sign in negative between calls.
 */
#include "framework/dialogs/PictureFormat.h"

#include <cstring>

#include "framework/core/String.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isDigitPosition(const PictureElement& element) {
    return element.kind == PictureElement::digitRange || element.kind == PictureElement::excludedDigit;
}

} // namespace

// Index of the point, or the whole length without one: "12.5" and "12" both give 2, ".5" gives 0.
int16_t PictureFormat::Plain::integerLength() const {
    for (int16_t i = 0; i < length; ++i)
        if (text[i] == '.') return i;
    return length;
}

PictureFormat::PictureFormat(const char* picture, uint32_t options, const NumberLocale& locale)
    : options(options), decimalChar(locale.decimal), thousandChar(locale.thousand), locale(locale) {
    // A null picture counts as an empty one and gives no positions.
    parse(picture ? picture : "");
}

// ---- Picture parsing ----

void PictureFormat::parse(const char* picture) {
    const char* positions = parsePrefixes(picture);
    // Applied after the prefixes, so this option overrides the fills and the F they set.
    if (options & fillWithHash) {
        leadingFill = trailingFill = '#';
        hasLeadingFill = hasTrailingFill = 1;
        groupFilled = 0;
    }
    // Waits for the prefixes too, since '$' is what selects the currency separators.
    if (currency) {
        decimalChar = locale.currencyDecimal;
        thousandChar = locale.currencyThousand;
    }
    if (positions) parsePositions(positions);
    // An index equal to elementCount means the picture has no point. For "#,##0.00" the loop finds
    // pointIndex 5, digitsBefore 4 and digitsAfter 2; the separator takes an element but counts as
    // no digit.
    pointIndex = elementCount;
    bool zeroBeforePoint = false;
    for (int16_t i = 0; i < elementCount; ++i) {
        const PictureElement& element = elements[i];
        if (element.kind == PictureElement::decimalPoint && pointIndex == elementCount) pointIndex = i;
        if (!isDigitPosition(element)) continue;
        if (pointIndex == elementCount) {
            ++digitsBefore;
            zeroBeforePoint = zeroBeforePoint || element.fill == '0';
        } else {
            ++digitsAfter;
        }
    }
    integerPlaceholder = hasLeadingFill && zeroBeforePoint ? 0 : 1;
}

// The prefixes up to the first position; none when a prefix ends the parse.
const char* PictureFormat::parsePrefixes(const char* p) {
    // Stops at the first character that can begin a position. A null result from the loop leaves
    // the picture without positions, though flags set by earlier prefixes stay.
    for (; *p && *p != '#' && *p != '[' && *p != '0'; ++p) {
        switch (*p) {
        case '$':
            currency = 1;
            [[fallthrough]];
        case '+':
            // '+' and '$' show the sign either way; '-' below shows it for negative numbers.
            signShown = signWhenPositive = signWhenNegative = 1;
            break;
        case '-':
            signShown = signWhenNegative = 1;
            break;
        case ' ':
            break;
        case 'F':
            groupFilled = 1;
            break;
        case 'L':
        case 'T': {
            bool leading = *p == 'L';
            bool both = p[1] == (leading ? 'T' : 'L');
            // Moves to the fill character itself, and the loop's own step then passes it. In
            // "L*##" the fill is '*'; "LT*" sets it for both sides of the point. A '0' here is a
            // fill, not a position.
            p += both ? 2 : 1;
            // A fill of 1 to 9 is refused, since plainOf would read it back as an entered digit.
            // Zeros before the point have dropZeroFills for that.
            if (!*p || (*p >= '1' && *p <= '9')) return nullptr;
            if (leading || both) leadingFill = *p, hasLeadingFill = 1;
            if (!leading || both) trailingFill = *p, hasTrailingFill = 1;
            break;
        }
        case 'R':
            if (p[1] == '1' || p[1] == '2')
                entryMode = static_cast<int16_t>(p[1] - '0');
            else if (p[1] == '3')
                entryMode = 0;
            else
                return nullptr;
            // Passes the mode digit; the loop's step would pass just the letter.
            ++p;
            break;
        default:
            return nullptr;
        }
    }
    return p;
}

void PictureFormat::parsePositions(const char* p) {
    bool afterPoint = false;
    while (*p) {
        // Stays false for a character that fits no form and for a full table. Either ends the
        // parse, and the positions found so far remain.
        bool added = false;
        if (*p == '#') {
            // '#' takes the fill of its side of the point, or a blank when none was given.
            char fill =
                afterPoint ? (hasTrailingFill ? trailingFill : ' ') : (hasLeadingFill ? leadingFill : ' ');
            added = addElement(PictureElement::digitRange, '0', '9', fill);
            ++p;
        } else if (*p == '0') {
            added = addElement(PictureElement::digitRange, '0', '9', '0');
            ++p;
        } else if (*p == ',') {
            added = addElement(PictureElement::thousandsSeparator, 0, 0, 0);
            ++p;
        } else if (*p == '.' && !afterPoint) {
            // A second point matches no branch and so ends the parse.
            added = addElement(PictureElement::decimalPoint, 0, 0, 0);
            afterPoint = true;
            ++p;
        } else if (p[0] == '[' && isDigit(p[1]) && p[2] == '-' && isDigit(p[3]) && p[3] >= p[1] &&
                   p[4] == ']') {
            added = addElement(PictureElement::digitRange, p[1], p[3], ' ');
            p += 5;
        } else if (p[0] == '[' && p[1] == '!' && isDigit(p[2]) && p[3] == ']') {
            // "[!7]" takes any digit but 7; the digit is kept in low.
            added = addElement(PictureElement::excludedDigit, p[2], p[2], ' ');
            p += 4;
        }
        if (!added) return;
    }
}

bool PictureFormat::addElement(int16_t kind, char low, char high, char fill) {
    if (elementCount >= maxElements) return false;
    elements[elementCount++] = PictureElement{kind, low, high, fill};
    return true;
}

// Asked by checkText alone. typeDigit enters any digit, so a digit outside its range shows up when
// the text is checked, not while typing.
bool PictureFormat::acceptsDigit(const PictureElement& element, char digit) const {
    if (element.kind == PictureElement::excludedDigit) return digit != element.low;
    return digit >= element.low && digit <= element.high;
}

// ---- The plain form ----

PictureFormat::Plain PictureFormat::plainOf(const char* shown, bool& sawMinus) const {
    Plain plain;
    sawMinus = false;
    bool point = false;
    // Leaves room for the terminator.
    for (int16_t i = 0; shown[i] && plain.length < static_cast<int16_t>(sizeof plain.text) - 1; ++i) {
        char c = shown[i];
        if (c == '-') sawMinus = true;
        // Fills, separators and the currency symbol fall away, and so does a second decimal
        // character. "$1,234.50" becomes "1234.50" with shownAt 1, 3, 4, 5, 6, 7, 8, the places
        // the characters had in the shown text.
        bool keep = isDigit(c) || (c == decimalChar && !point);
        if (!keep) continue;
        if (c == decimalChar) point = true;
        plain.shownAt[plain.length] = i;
        plain.text[plain.length++] = isDigit(c) ? c : '.';
    }
    plain.text[plain.length] = '\0';
    return plain;
}

// Counts the plain characters that stand before a place in the shown text. In "$1,234.50" the
// place 3, before the 2, gives 1.
int16_t PictureFormat::plainPosition(const Plain& plain, int16_t shown) {
    int16_t position = 0;
    while (position < plain.length && plain.shownAt[position] < shown)
        ++position;
    return position;
}

// Takes out the digits from from up to to but leaves a point standing: "12.34" from 1 to 4 becomes
// "1.4". shownAt is not moved along, so shown positions must be translated before the first
// deletion. A to beyond the end removes what is there.
void PictureFormat::deleteRange(Plain& plain, int16_t from, int16_t to) const {
    int16_t out = from;
    for (int16_t i = from; i < plain.length; ++i)
        if (i >= to || !isDigit(plain.text[i])) plain.text[out++] = plain.text[i];
    plain.length = out;
    plain.text[out] = '\0';
}

// Gives a number without integer digits a zero, ".5" becoming "0.5", and moves the caret along
// with the text.
void PictureFormat::ensureInteger(Plain& plain, int16_t& caret) const {
    if (plain.integerLength() > 0) return;
    std::memmove(plain.text + 1, plain.text, static_cast<size_t>(plain.length) + 1);
    plain.text[0] = '0';
    ++plain.length;
    caret = static_cast<int16_t>(caret + 1);
}

void PictureFormat::dropLeadingZeros(Plain& plain, int16_t& caret) const {
    // Leaves the last integer digit, so "007" with the caret at 3 becomes "7" with the caret at 1,
    // and "0.5" stays.
    while (plain.integerLength() > 1 && plain.text[0] == '0') {
        deleteRange(plain, 0, 1);
        if (caret > 0) --caret;
    }
}

// The digit position number k before the point, counted from the left from 0 and passing over
// separators; null when there is none.
const PictureElement* PictureFormat::integerPosition(int16_t k) const {
    if (k < 0) return nullptr;
    for (int16_t e = 0; e < pointIndex; ++e)
        if (isDigitPosition(elements[e]) && k-- == 0) return &elements[e];
    return nullptr;
}

// The character an empty position shows, or '\0' for nothing. A '#' without a fill prefix
// therefore vanishes instead of leaving a blank.
char PictureFormat::shownFill(const PictureElement& element, bool afterPoint) const {
    if (element.fill == '0') return '0';
    bool filled = afterPoint ? hasTrailingFill : hasLeadingFill;
    char fill = afterPoint ? trailingFill : leadingFill;
    return filled && element.fill == fill ? fill : '\0';
}

// Removes leading zeros that stand on '0' positions, so that they do not count as entered. With
// picture "000", the shown "005" comes back as "5". A lone zero can go as well, leaving no integer
// digits. Unlike deleteRange this moves shownAt along, so plainPosition still works afterwards.
void PictureFormat::dropZeroFills(Plain& plain) const {
    for (int16_t length = plain.integerLength(); length > 0 && plain.text[0] == '0'; --length) {
        const PictureElement* position = integerPosition(static_cast<int16_t>(digitsBefore - length));
        if (!position || position->fill != '0') return;
        std::memmove(plain.text, plain.text + 1, static_cast<size_t>(plain.length));
        std::memmove(plain.shownAt, plain.shownAt + 1,
                     sizeof plain.shownAt[0] * static_cast<size_t>(plain.length - 1));
        --plain.length;
    }
}

void PictureFormat::typeDigit(Plain& plain, char digit, int16_t& caret) {
    int16_t integerLength = plain.integerLength();
    edited = 1;
    if (caret <= integerLength) {
        // A lone zero is a placeholder: another digit replaces it, and a typed zero changes
        // nothing.
        if (integerLength == 1 && plain.text[0] == '0') {
            if (digit != '0') {
                plain.text[0] = digit;
                caret = 1;
            }
            return;
        }
        if (digit == '0' && caret == 0) return;
        std::memmove(plain.text + caret + 1, plain.text + caret,
                     static_cast<size_t>(plain.length - caret) + 1);
        plain.text[caret] = digit;
        ++plain.length;
        int16_t capacity = digitsBefore > 0 ? digitsBefore : 1;
        // When the positions are full the last integer digit drops out. With four positions, 9
        // typed after the 1 of "1234" gives "1923" with the caret at 2; typed at the end, the 9
        // itself drops out.
        if (plain.integerLength() > capacity)
            deleteRange(plain, static_cast<int16_t>(plain.integerLength() - 1), plain.integerLength());
        caret = static_cast<int16_t>(caret + 1 < plain.integerLength() ? caret + 1 : plain.integerLength());
        ensureInteger(plain, caret);
        dropLeadingZeros(plain, caret);
        return;
    }
    if (digitsAfter == 0) return;
    std::memmove(plain.text + caret + 1, plain.text + caret, static_cast<size_t>(plain.length - caret) + 1);
    plain.text[caret] = digit;
    ++plain.length;
    // Decimals work the same way: with two positions, 2 typed right after the point of "5.00"
    // gives "5.200" and then "5.20". So zeros shown as fill give way to typed digits.
    if (plain.length - plain.integerLength() - 1 > digitsAfter)
        deleteRange(plain, static_cast<int16_t>(plain.length - 1), plain.length);
    caret = static_cast<int16_t>(caret + 1 < plain.length ? caret + 1 : plain.length);
}

void PictureFormat::render(const Plain& plain, int16_t caret, String& shown, int16_t& shownCaret) const {
    char out[4 * maxElements + 32];
    int length = 0;
    auto put = [&](char c) {
        // What does not fit is dropped, with one byte kept for the terminator.
        if (length < static_cast<int>(sizeof out) - 1) out[length++] = c;
    };
    auto putText = [&](const char* s) {
        for (; *s; ++s)
            put(*s);
    };
    // A plain character; the caret stands before the character it names, or after the last one.
    shownCaret = -1;
    auto putPlain = [&](int16_t i) {
        if (i == caret) shownCaret = static_cast<int16_t>(length);
        put(plain.text[i] == '.' ? decimalChar : plain.text[i]);
        if (i + 1 == plain.length && caret >= plain.length) shownCaret = static_cast<int16_t>(length);
    };
    // A negative number without a shown sign keeps its state in negative but puts out no minus.
    bool showMinus = negative && signShown && signWhenNegative && locale.negativePlacement == 0;
    if (showMinus) put('-');
    bool symbolFirst = currency && (locale.currencyPlacement == 0 || locale.currencyPlacement == 2);
    if (symbolFirst) {
        putText(locale.currencySymbol);
        if (locale.currencyPlacement == 2) put(' ');
    }
    // The integer digits stand right-aligned on the positions before the point; those without a digit
    // show their fill. A thousands position shows its character after a digit, and with F after a fill.
    int16_t integerLength = plain.integerLength();
    // Digits beyond the picture's positions are still shown, in front of the first position.
    int16_t overflow = integerLength > digitsBefore ? static_cast<int16_t>(integerLength - digitsBefore) : 0;
    for (int16_t i = 0; i < overflow; ++i)
        putPlain(i);
    bool digitBefore = overflow > 0, fillBefore = false;
    for (int16_t e = 0, slot = 0; e < pointIndex; ++e) {
        const PictureElement& element = elements[e];
        if (element.kind == PictureElement::thousandsSeparator) {
            if (digitBefore || (groupFilled && fillBefore)) put(thousandChar);
            continue;
        }
        // Negative for positions left of the number. With "#,##0" and "12" the four positions get
        // -2, -1, 0 and 1: the first two show nothing, the separator is left out, and the result
        // is "12".
        int16_t digit = static_cast<int16_t>(integerLength - digitsBefore + slot++);
        if (digit >= 0) {
            putPlain(digit);
            digitBefore = true;
        } else if (char fill = shownFill(element, false)) {
            put(fill);
            fillBefore = true;
        }
    }
    // True when the plain text has a point, which stands at integerLength.
    if (integerLength < plain.length) {
        putPlain(integerLength);
        int16_t digit = static_cast<int16_t>(integerLength + 1);
        for (int16_t e = static_cast<int16_t>(pointIndex + 1); e < elementCount; ++e) {
            const PictureElement& element = elements[e];
            if (!isDigitPosition(element)) continue;
            // Missing decimals show their fill, so "5." in "#.00" reads "5.00". A caret behind the
            // point stays there, before the zeros.
            if (digit < plain.length)
                putPlain(digit++);
            else if (char fill = shownFill(element, true))
                put(fill);
        }
        while (digit < plain.length)
            putPlain(digit++);
    }
    // No plain character took the caret, as with an empty text; it goes before a trailing symbol
    // or sign.
    if (shownCaret < 0) shownCaret = static_cast<int16_t>(length);
    if (currency && !symbolFirst) {
        if (locale.currencyPlacement == 3) put(' ');
        putText(locale.currencySymbol);
    }
    if (negative && signShown && signWhenNegative && locale.negativePlacement == 1) put('-');
    out[length] = '\0';
    shown = out;
}

// ---- Formatter operations ----

int16_t PictureFormat::editText(String& text, const char* characters, int16_t count, int16_t& start,
                                int16_t& end) {
    bool sawMinus = false;
    Plain plain = plainOf(text.text(), sawMinus);
    dropZeroFills(plain);
    // Without a shown sign the text cannot tell, so negative keeps its value from the last edit.
    if (signShown) negative = sawMinus ? 1 : 0;
    // Translated while shownAt still matches the text, before anything is inserted or deleted. The
    // two ends may come in either order.
    int16_t from = plainPosition(plain, start < end ? start : end);
    int16_t to = plainPosition(plain, start < end ? end : start);
    if (plain.length == 0) {
        plain.text[0] = '0';
        plain.text[1] = '\0';
        plain.length = 1;
        from = to = 0;
    }
    // With a point in the picture the plain text has one during the edit, so positions behind it
    // exist even when no decimals do.
    if (hasPoint() && plain.integerLength() == plain.length) {
        plain.text[plain.length++] = '.';
        plain.text[plain.length] = '\0';
    }
    // A sign followed by more characters, such as "-12", sets the sign and leaves "12" to be
    // entered.
    if (count > 1 && (characters[0] == '-' || characters[0] == '+')) {
        negative = characters[0] == '-' ? 1 : 0;
        ++characters;
        --count;
    }
    char first = count > 0 ? characters[0] : '\0';
    bool selection = from != to;
    // A digit, a sign or the decimal character replaces the selection; a backspace does its own
    // deleting below.
    if (selection && (isDigit(first) || first == '-' || first == '+' || first == decimalChar)) {
        deleteRange(plain, from, to);
        to = from;
        selection = false;
    }
    int16_t caret = from;
    if (first == '-' && count == 1) {
        negative = 1;
    } else if (first == '+' && count == 1) {
        negative = 0;
    } else if (first == decimalChar && count == 1) {
        // Nothing is inserted: the caret goes behind the point, or to the end when the picture has
        // none.
        caret = hasPoint() ? static_cast<int16_t>(plain.integerLength() + 1) : plain.length;
    } else if (first == '\b') {
        if (selection) {
            deleteRange(plain, from, to);
        } else if (count == 2) {
            // A backspace sent as the first of two characters deletes forward, at the caret. In
            // both directions a point stays, and a backspace right after it just moves the caret
            // before it.
            deleteRange(plain, caret, static_cast<int16_t>(caret + 1));
        } else if (caret > 0) {
            --caret;
            deleteRange(plain, caret, static_cast<int16_t>(caret + 1));
        }
    } else {
        // Longer texts are entered as if typed. For "12.5" in "##.##" with '.' as the decimal
        // character, "0." goes to "1.", then "12.", the caret passes the point, and "12.5"
        // results. Other characters are ignored.
        for (int16_t i = 0; i < count; ++i) {
            if (isDigit(characters[i]))
                typeDigit(plain, characters[i], caret);
            else if (characters[i] == decimalChar && hasPoint())
                caret = static_cast<int16_t>(plain.integerLength() + 1);
        }
    }
    if (plain.length == 0) caret = 0;
    // Deleting may have emptied the integer part; the zero put back is the placeholder that
    // typeDigit replaces.
    ensureInteger(plain, caret);
    integerPlaceholder = plain.integerLength() == 1 && plain.text[0] == '0';
    int16_t shownCaret = 0;
    render(plain, caret, text, shownCaret);
    // The selection collapses to the caret.
    start = end = shownCaret > 0 ? shownCaret : 0;
    return replacedText;
}

int16_t PictureFormat::checkText(const char* text, int16_t& faultPosition) {
    bool sawMinus = false;
    Plain plain = plainOf(text ? text : "", sawMinus);
    int16_t integerLength = plain.integerLength();
    bool point = integerLength < plain.length;
    int16_t decimalLength = point ? static_cast<int16_t>(plain.length - integerLength - 1) : 0;
    // Integer digits meet the digit positions before the point from the point outwards; decimals those
    // after it.
    int16_t digit = static_cast<int16_t>(integerLength - 1);
    // The extra step to -1 catches a digit left without a position: "123" in "##" fails at the 1.
    // Zeros shown as fill count as digits here, since dropZeroFills is not called.
    for (int16_t e = static_cast<int16_t>(pointIndex - 1); e >= -1 && digit >= 0; --e) {
        if (e >= 0 && !isDigitPosition(elements[e])) continue;
        if (e < 0 || !acceptsDigit(elements[e], plain.text[digit])) {
            faultPosition = plain.shownAt[digit];
            return 0;
        }
        --digit;
    }
    digit = static_cast<int16_t>(integerLength + 1);
    // The step to elementCount catches surplus decimals in the same way.
    for (int16_t e = static_cast<int16_t>(pointIndex + 1); e <= elementCount && digit < plain.length; ++e) {
        if (e < elementCount && !isDigitPosition(elements[e])) continue;
        if (e == elementCount || !acceptsDigit(elements[e], plain.text[digit])) {
            faultPosition = plain.shownAt[digit];
            return 0;
        }
        ++digit;
    }
    // A text without a point can be complete on its integer digits: for "##.##" both "12" and
    // "12.34" are, "12.3" is not.
    bool complete = integerLength >= digitsBefore && (!point || decimalLength >= digitsAfter);
    bool empty = integerLength + decimalLength == 0;
    bool acceptable;
    // mayBeEmpty alone accepts any text that passed the digit tests; with mustBeComplete it must
    // be empty or complete. With neither option one digit is enough, on either side of the point
    // if the picture has one.
    if ((options & mayBeEmpty) && !(options & mustBeComplete))
        acceptable = true;
    else if (options & mayBeEmpty)
        acceptable = empty || complete;
    else if (options & mustBeComplete)
        acceptable = complete;
    else
        acceptable = hasPoint() ? !empty : integerLength > 0;
    if (!acceptable)
        faultPosition = integerLength > 0 ? static_cast<int16_t>(plain.shownAt[integerLength - 1] + 1)
                                          : static_cast<int16_t>(0);
    return acceptable ? 1 : 0;
}

// The result has '.' as its point whatever the locale, and no bare point at either end: ".5" gives
// "0.5", "-$1,234." gives "-1234.0" where signs are shown, and a text without digits or point
// gives "0.0" or "0". The options are not used.
void PictureFormat::plainText(String& text, uint32_t) {
    bool sawMinus = false;
    Plain plain = plainOf(text.text(), sawMinus);
    char out[2 * maxElements + 8];
    int length = 0;
    if (signShown && sawMinus) out[length++] = '-';
    if (plain.length == 0) {
        std::strcpy(out + length, hasPoint() ? "0.0" : "0");
        text = out;
        return;
    }
    if (plain.text[0] == '.') out[length++] = '0';
    std::memcpy(out + length, plain.text, static_cast<size_t>(plain.length));
    length += plain.length;
    if (plain.text[plain.length - 1] == '.') out[length++] = '0';
    // memcpy brought no terminator along.
    out[length] = '\0';
    text = out;
}
