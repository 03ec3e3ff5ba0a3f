#include "framework/dialogs/NumberField.h"

#include <cstdio>
#include <cstdlib>

#include "framework/dialogs/PictureFormat.h"

NumberField::NumberField(Window* dialog, uint16_t controlId, int16_t* variable, const char* picture,
                         uint32_t options)
    : FormattedEdit(dialog, controlId, nullptr, options), variable(variable) {
    formatter = new PictureFormat(picture, options);
    loadControl();
}

int16_t NumberField::loadControl() {
    if (!variable) return 1;
    char digits[16];
    std::snprintf(digits, sizeof digits, *variable >= 0 ? "+%d" : "%d", *variable);
    setWholeText(digits);
    return 1;
}

int16_t NumberField::transferControl() {
    if (!variable || !formatter) return 1;
    String shown = text();
    formatter->plainText(shown, options);
    *variable = static_cast<int16_t>(std::strtol(shown.text(), nullptr, 10));
    return 1;
}
