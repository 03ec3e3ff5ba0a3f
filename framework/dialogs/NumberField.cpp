/*
 * Carries a 16-bit variable into the field as signed text through the formatter, and back again by
 * way of the formatter's plain text.
 */
#include "framework/dialogs/NumberField.h"

#include <cstdio>
#include <cstdlib>

#include "framework/dialogs/PictureFormat.h"

NumberField::NumberField(Window* dialog, uint16_t controlId, int16_t* variable, const char* picture,
                         uint32_t options)
    : FormattedEdit(dialog, controlId, nullptr, options), variable(variable) {
    // The formatter must be in place before loadControl, which shows the number through it.
    formatter = new PictureFormat(picture, options);
    loadControl();
}

int16_t NumberField::loadControl() {
    if (variable) showNumber(*variable);
    return 1;
}

int16_t NumberField::transferControl() {
    if (variable && formatter) *variable = static_cast<int16_t>(enteredNumber());
    return 1;
}

void NumberField::showNumber(long number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, number >= 0 ? "+%ld" : "%ld", number);
    setWholeText(digits);
}

long NumberField::enteredNumber() {
    String shown = text();
    formatter->plainText(shown, options);
    // Reading stops at the point, so "12.50" gives 12.
    return std::strtol(shown.text(), nullptr, 10);
}
