// The number and currency conventions of the "intl" section of the system settings, read once and shared
// by every picture format for the life of the process.
#pragma once

#include <cstdint>

struct NumberLocale {
    char decimal = '.';
    char thousand = ',';
    char currencyDecimal = '.';
    char currencyThousand = ',';
    char currencySymbol[8] = "$";
    char currencyDigits = '2';
    // iCurrency: the symbol before the number for 0 and 2, a blank between for 2 and 3.
    int16_t currencyPlacement = 0;
    // iNegCurr reduced: 0 a leading sign, 1 a trailing sign.
    int16_t negativePlacement = 0;

    // Reads the settings.
    static NumberLocale read();
};

// The shared locale, read on the first call.
const NumberLocale& sharedNumberLocale();
