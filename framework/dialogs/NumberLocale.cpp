/*
 * Builds the number conventions from the "intl" profile section, reducing most entries to one
 * character or a small number. The first call of sharedNumberLocale reads them, and later calls
 * return the same object.
 */
#include "framework/dialogs/NumberLocale.h"

#include <cstdlib>
#include <cstring>

#include "platform/api/kernel.h"

namespace {

char firstCharacter(const char* key, const char* fallback, bool emptyGivesFallback) {
    char value[8] = {};
    GetProfileString("intl", key, fallback, value, sizeof value);
    // The profile call uses its fallback for an absent key; an entry that is present but empty
    // comes back as an empty string and is settled here.
    if (!value[0]) return emptyGivesFallback ? fallback[0] : '\0';
    return value[0];
}

int16_t numberOf(const char* key) {
    char value[8] = {};
    GetProfileString("intl", key, "0", value, sizeof value);
    return static_cast<int16_t>(std::atoi(value));
}

} // namespace

NumberLocale NumberLocale::read() {
    NumberLocale locale;
    locale.decimal = firstCharacter("sDecimal", ".", true);
    locale.thousand = firstCharacter("sThousand", ",", true);
    // Currency amounts take the same separators as plain numbers.
    locale.currencyDecimal = locale.decimal;
    locale.currencyThousand = locale.thousand;
    GetProfileString("intl", "sCurrency", "$", locale.currencySymbol, sizeof locale.currencySymbol);
    locale.currencyDigits = firstCharacter("iCurrDigits", "2", true);
    locale.currencyPlacement = numberOf("iCurrency");
    // The forms of iNegCurr with the sign behind the number (or its symbol) are 3, 5, 6, 7 and 8, 10.
    int16_t negative = numberOf("iNegCurr");
    locale.negativePlacement = (negative == 3 || (negative >= 5 && negative <= 8) || negative == 10) ? 1 : 0;
    return locale;
}

const NumberLocale& sharedNumberLocale() {
    static const NumberLocale locale = NumberLocale::read();
    return locale;
}
