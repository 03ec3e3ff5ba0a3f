// The formatter of number fields, built from a picture string such as "##" or "$#,##0.00": the picture's
// digit positions bound what can be typed, and the shown text is rebuilt after every keystroke with the
// sign, currency symbol and thousands characters that the picture and the NumberLocale ask for.
#pragma once

#include <cstdint>

#include "framework/dialogs/Formatter.h"
#include "framework/dialogs/NumberLocale.h"

struct PictureElement {
    enum Kind : int16_t { digitRange = 0, decimalPoint = 1, thousandsSeparator = 2, excludedDigit = 3 };
    int16_t kind;
    char low;  // the first digit accepted, or the excluded one
    char high; // the last digit accepted
    char fill;
};

class PictureFormat : public Formatter {
public:
    static constexpr uint32_t mayBeEmpty = 0x100;
    static constexpr uint32_t mustBeComplete = 0x80000;
    static constexpr uint32_t fillWithHash = 0x200000;
    static constexpr int maxElements = 256;

    PictureFormat(const char* picture, uint32_t options, const NumberLocale& locale = sharedNumberLocale());

    int16_t editText(String& text, const char* characters, int16_t count, int16_t& start,
                     int16_t& end) override;
    int16_t checkText(const char* text, int16_t& faultPosition) override;
    void plainText(String& text, uint32_t options) override;

    uint32_t options;
    PictureElement elements[maxElements] = {};
    int16_t elementCount = 0;
    int16_t pointIndex = 0;
    int16_t digitsBefore = 0;
    int16_t digitsAfter = 0;
    char leadingFill = ' ';
    char trailingFill = ' ';
    uint16_t hasLeadingFill = 0;
    uint16_t hasTrailingFill = 0;
    uint16_t signShown = 0;
    uint16_t signWhenPositive = 0;
    uint16_t signWhenNegative = 0;
    uint16_t currency = 0;
    uint16_t groupFilled = 0;
    int16_t entryMode = 3;
    uint16_t negative = 0;
    uint16_t edited = 0;
    uint16_t integerPlaceholder = 1;
    char decimalChar;
    char thousandChar;
    const NumberLocale& locale;

private:
    // The digits of a shown text with the decimal character as '.', and where each kept character stood.
    struct Plain {
        char text[2 * maxElements + 4];
        int16_t length = 0;
        int16_t shownAt[2 * maxElements + 4];
        int16_t integerLength() const;
    };

    void parse(const char* picture);
    const char* parsePrefixes(const char* p);
    void parsePositions(const char* p);
    bool addElement(int16_t kind, char low, char high, char fill);

    Plain plainOf(const char* shown, bool& sawMinus) const;
    // The plain position of a shown position.
    static int16_t plainPosition(const Plain& plain, int16_t shown);
    void deleteRange(Plain& plain, int16_t from, int16_t to) const;
    void typeDigit(Plain& plain, char digit, int16_t& caret);
    // A 0 in front of an integer part left empty, with the caret kept in place.
    void ensureInteger(Plain& plain, int16_t& caret) const;
    // Leading zeros go, as a typed digit asks; the caret moves left as many places.
    void dropLeadingZeros(Plain& plain, int16_t& caret) const;
    // Leading zeros that stand on positions filled with 0 are that fill, not digits.
    void dropZeroFills(Plain& plain) const;
    // The k-th digit position before the point, from the left; none beyond them.
    const PictureElement* integerPosition(int16_t k) const;
    // The character a digit position shows while it holds no digit; '\0' when it shows nothing.
    char shownFill(const PictureElement& element, bool afterPoint) const;
    // The shown text of the plain one, and the shown caret of a plain one.
    void render(const Plain& plain, int16_t caret, String& shown, int16_t& shownCaret) const;
    bool hasPoint() const { return pointIndex < elementCount; }
    bool acceptsDigit(const PictureElement& element, char digit) const;
};
