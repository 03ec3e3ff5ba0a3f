// Picture strings and keystrokes of any bytes: the input up to its first NUL is the picture, the rest the
// keys typed into a field of it. The field's text never holds more digits than the picture has positions,
// its selection stays within the text, and checking and plain texts take every text it shows.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/core/String.h"
#include "framework/dialogs/PictureFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(input);
    const void* nul = std::memchr(bytes, 0, size);
    size_t pictureLength = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : size;
    std::string picture(bytes, pictureLength);
    const NumberLocale locale{};
    PictureFormat format(picture.c_str(), 0, locale);
    String text;
    int16_t start = 0, end = 0;
    for (size_t i = pictureLength + 1; i < size; ++i) {
        char key = bytes[i];
        // The byte after a 0x01 sets a selection; 0x02 presses Delete; anything else is typed.
        if (key == 0x01 && i + 1 < size) {
            int length = text.length();
            start = static_cast<int16_t>(length ? static_cast<uint8_t>(bytes[++i]) % (length + 1) : 0);
            end = static_cast<int16_t>(length);
            continue;
        }
        const char deleteKeys[2] = {'\b', '\b'};
        if (key == 0x02)
            format.editText(text, deleteKeys, 2, start, end);
        else
            format.editText(text, &key, 1, start, end);
        int digits = 0;
        for (const char* c = text.text(); *c; ++c)
            digits += *c >= '0' && *c <= '9';
        int capacity = (format.digitsBefore > 0 ? format.digitsBefore : 1) + format.digitsAfter;
        if (digits > capacity) std::abort();
        if (start < 0 || end < start || end > text.length()) std::abort();
        int16_t fault = 0;
        format.checkText(text.text(), fault);
        String plain(text);
        format.plainText(plain, 0);
    }
    return 0;
}
