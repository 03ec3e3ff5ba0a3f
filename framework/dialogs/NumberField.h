// A formatted edit bound to a 16-bit integer variable of its dialog, with a PictureFormat made from a
// picture string such as "##".
#pragma once

#include <cstdint>

#include "framework/dialogs/FormattedEdit.h"

class NumberField : public FormattedEdit {
public:
    NumberField(Window* dialog, uint16_t controlId, int16_t* variable, const char* picture, uint32_t options);

    int16_t transferControl() override;
    int16_t loadControl() override;

    int16_t* variable;

protected:
    // Shows the number, with its sign, as the picture expects it.
    void showNumber(long number);
    // The number the field holds once the picture's own characters are taken out.
    long enteredNumber();
};
