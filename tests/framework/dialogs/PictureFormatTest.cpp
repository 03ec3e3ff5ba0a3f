/*
 * Exercises PictureFormat without any window: parsing a picture, editing text under it, checking a
 * finished text and reducing it to a plain number. The Field helper stands in for an edit control
 * by keeping the text and selection between calls to editText, which updates both. Most tests are
 * tables whose rows pair a picture and some input with the exact text expected, so a row can be
 * added without new code.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/String.h"
#include "framework/dialogs/PictureFormat.h"

namespace {

// Handed to each format explicitly; the expected texts rely on it giving a comma for thousands and
// a point for decimals.
const NumberLocale plainLocale{};

// A field's text and caret as the formatter leaves them.
struct Field {
    PictureFormat format;
    String text;
    // The selection, passed to editText by reference and moved by it. Equal values mean a bare
    // caret.
    int16_t start = 0, end = 0;

    Field(const char* picture, uint32_t options = 0) : format(picture, options, plainLocale) {}
    Field& load(const char* value) {
        // An end of 0x7FFF lies beyond any text used here, so the whole old content is selected
        // and the value replaces it.
        start = 0, end = 0x7FFF;
        format.editText(text, value, static_cast<int16_t>(std::string(value).size()), start, end);
        return *this;
    }
    Field& type(const char* keys) {
        // One call per character, as with real key presses; each starts from the text and caret
        // the previous one left.
        for (const char* k = keys; *k; ++k)
            format.editText(text, k, 1, start, end);
        return *this;
    }
    Field& caretAt(int16_t at) {
        start = end = at;
        return *this;
    }
    Field& select(int16_t from, int16_t to) {
        start = from, end = to;
        return *this;
    }
    Field& pressDelete() {
        // Two backspaces in a single call stand for the Delete key. Typing "\b\b" through type()
        // is different: it makes two calls and deletes backwards twice.
        const char keys[2] = {'\b', '\b'};
        format.editText(text, keys, 2, start, end);
        return *this;
    }
    std::string shown() const { return text.text(); }
};

} // namespace

TEST(PictureFormat, ParsesPrefixesAndPositions) {
    PictureFormat viewer("######", 0, plainLocale);
    EXPECT_EQ(viewer.elementCount, 6);
    EXPECT_EQ(viewer.digitsBefore, 6);
    // Without a decimal point in the picture, pointIndex equals the number of elements.
    EXPECT_EQ(viewer.pointIndex, 6);

    // Read from the left: a currency mark, a leading fill of *, four integer positions with
    // grouping, then two decimals, one limited to 1 through 5 and one refusing 3.
    PictureFormat money("$L*#,##0.[1-5][!3]", 0, plainLocale);
    EXPECT_TRUE(money.currency);
    EXPECT_TRUE(money.signShown);
    EXPECT_EQ(money.leadingFill, '*');
    EXPECT_EQ(money.digitsBefore, 4);
    EXPECT_EQ(money.digitsAfter, 2);
    EXPECT_EQ(money.elements[money.pointIndex + 1].high, '5');
    EXPECT_EQ(money.elements[money.pointIndex + 2].kind, PictureElement::excludedDigit);
    EXPECT_EQ(money.integerPlaceholder, 0) << "a leading fill and a 0 position";

    PictureFormat cut("##x##", 0, plainLocale);
    EXPECT_EQ(cut.elementCount, 2) << "the parse stops at what it does not accept";
    // A range whose low end exceeds its high end stops the parse, leaving only the first #.
    PictureFormat badRange("#[5-2]#", 0, plainLocale);
    EXPECT_EQ(badRange.elementCount, 1);
    PictureFormat digitFill("L5##", 0, plainLocale);
    EXPECT_EQ(digitFill.elementCount, 0) << "a fill from 1 to 9 ends the parse";
    PictureFormat hashes("L*##", PictureFormat::fillWithHash, plainLocale);
    EXPECT_EQ(hashes.leadingFill, '#');
}

TEST(PictureFormat, TwoDigitTypingSequences) {
    Field field("##");
    EXPECT_EQ(field.load("+5").shown(), "5");
    EXPECT_EQ(field.type("7").shown(), "57");
    EXPECT_EQ(field.type("3").shown(), "57") << "a third digit drops off the end";
    // Typing 3 in front of 57 would give 357; the picture holds two digits, so the last one drops
    // and the caret stands after the 3.
    EXPECT_EQ(field.caretAt(0).type("3").shown(), "35");
    EXPECT_EQ(field.start, 1);
}

TEST(PictureFormat, EmptiedFieldShowsZeroWhichTheNextDigitReplaces) {
    Field field("##");
    // Backspace removes the only digit, and the field shows 0 with the caret behind it. Typing 0
    // there does not give 00, and typing 8 gives 8, not 08.
    field.load("+4").caretAt(1).type("\b");
    EXPECT_EQ(field.shown(), "0");
    EXPECT_EQ(field.start, 1);
    EXPECT_EQ(field.type("0").shown(), "0");
    EXPECT_EQ(field.type("8").shown(), "8");
    EXPECT_EQ(field.caretAt(0).pressDelete().shown(), "0");
}

// Delete and Backspace take one digit; the zeros behind it stay until a digit is typed in front of them.
TEST(PictureFormat, DeletingALeadingDigitKeepsTheZerosBehindIt) {
    struct Case {
        int16_t from, to; // the selection before the key
        const char* keys; // "D" the Delete key, else typed characters
        const char* shown;
        int16_t caret;
    };
    // The rows all start from 1005. Delete at the end, position 4, changes nothing; Backspace at 2
    // removes the first 0 and leaves the caret at 1; removing everything gives a single 0 with the
    // caret behind it.
    const Case cases[] = {
        {0, 0, "D", "005", 0},  {1, 1, "\b", "005", 0}, {0, 1, "D", "005", 0},
        {4, 4, "D", "1005", 4}, {2, 2, "\b", "105", 1}, {0, 4, "\b", "0", 1},
    };
    for (const Case& c : cases) {
        Field field("######");
        field.load("+1005").select(c.from, c.to);
        if (std::string(c.keys) == "D")
            field.pressDelete();
        else
            field.type(c.keys);
        EXPECT_EQ(field.shown(), c.shown) << c.from << " " << c.to << " " << c.keys;
        EXPECT_EQ(field.start, c.caret) << c.from << " " << c.to << " " << c.keys;
    }
    Field field("######");
    field.load("+1005").caretAt(0).pressDelete();
    EXPECT_EQ(field.type("0").shown(), "005") << "a 0 in front is ignored";
    EXPECT_EQ(field.type("2").shown(), "2005");
    // Delete turns 2005 back into 005. Typing 3 after the first 0 would give 0305, and dropping
    // the leading zero leaves 305.
    EXPECT_EQ(field.caretAt(0).pressDelete().caretAt(1).type("3").shown(), "305")
        << "a typed digit takes the zeros in front away";
    EXPECT_EQ(field.start, 1);
}

// 0 positions, leading and trailing fills show where no digit stands; F groups the filled part too.
TEST(PictureFormat, FillCharactersStandInTheEmptyPositions) {
    struct Case {
        const char* picture;
        uint32_t options;
        const char* value;
        const char* shown;
    };
    // The pairs with and without F show the grouping rule: 5 under 0,000 is 0005, because the
    // separator appears only among real digits, while F0,000 gives 0,005.
    const Case cases[] = {
        {"000", 0, "+5", "005"},
        {"000", 0, "+0", "000"},
        {"##", 0, "+5", "5"},
        {"#,##0.00", 0, "+12.5", "12.50"},
        {"#,##0.00", 0, "+1234.5", "1,234.50"},
        {"#,##0.00", 0, "+0", "0.00"},
        {"L*#####", 0, "+12", "***12"},
        {"L*#####", PictureFormat::fillWithHash, "+12", "###12"},
        {"T*#.##", 0, "+1.5", "1.5*"},
        {"LT*##.##", 0, "+1.5", "*1.5*"},
        {"L*#,###", 0, "+12", "**12"},
        {"FL*#,###", 0, "+12", "*,*12"},
        {"FL*#,###", 0, "+1234", "1,234"},
        {"0,000", 0, "+5", "0005"},
        {"F0,000", 0, "+5", "0,005"},
    };
    for (const Case& c : cases) {
        Field field(c.picture, c.options);
        EXPECT_EQ(field.load(c.value).shown(), c.shown) << c.picture << " " << c.value;
    }
}

// Typed digits take the place of fills; the caret stays among the digits.
TEST(PictureFormat, FillsGiveWayToTypedDigits) {
    struct Case {
        const char* picture;
        const char* value;
        const char* keys;
        const char* shown;
    };
    // Under 000, typing 78 after 5 goes 005, 057, 578, and a further 9 has no place left. In 12.50
    // the caret stands after the 5, so 7 replaces the filled 0 and gives 12.57.
    const Case cases[] = {
        {"000", "+5", "7", "057"},           {"000", "+5", "78", "578"},
        {"000", "+5", "789", "578"},         {"000", "+57", "\b", "005"},
        {"000", "+0", "4", "004"},           {"#,##0.00", "+12.5", "7", "12.57"},
        {"#.00", "+1", ".05", "1.05"},       {"L*#####", "+12", "3", "**123"},
        {"L*#####", "+12", "\b\b", "****0"}, {"FL*#,###", "+12", "34", "1,234"},
    };
    for (const Case& c : cases) {
        Field field(c.picture);
        EXPECT_EQ(field.load(c.value).type(c.keys).shown(), c.shown)
            << c.picture << " " << c.value << " " << c.keys;
    }
    Field field("#,##0.00");
    field.load("+1234.5");
    // plainText rewrites the String it is given, so it works on a separate one and the field keeps
    // its display text.
    String plain(field.text);
    field.format.plainText(plain, 0);
    EXPECT_STREQ(plain.text(), "1234.50");
}

TEST(PictureFormat, LettersAndSignsChangeNothingButSignsDeleteASelection) {
    for (const char* picture : {"##", "######"}) {
        Field field(picture);
        field.load("+12");
        EXPECT_EQ(field.caretAt(1).type("a-+x").shown(), "12") << picture;
        // With a selection, the sign deletes the selected digits but is not inserted, since
        // neither picture has a place for it.
        EXPECT_EQ(field.select(0, 2).type("-").shown(), "0") << picture;
    }
}

TEST(PictureFormat, SixDigitsAtMost) {
    Field field("######");
    EXPECT_EQ(field.load("+0").type("12345678").shown(), "123456");
    EXPECT_EQ(field.load("+1234567").shown(), "123456");
}

TEST(PictureFormat, DecimalsThousandsAndSign) {
    Field field("-#,###.##");
    EXPECT_EQ(field.load("-1234.5").shown(), "-1,234.5");
    // The loaded text has 8 characters, so 9 lies past its end; the 6 is appended as the second
    // decimal and the 7 finds no room.
    field.caretAt(9).type("67");
    EXPECT_EQ(field.shown(), "-1,234.56") << "the last decimal digit drops";
    String plain(field.text);
    field.format.plainText(plain, 0);
    EXPECT_STREQ(plain.text(), "-1234.56");
}

TEST(PictureFormat, CheckTextFollowsTheOptions) {
    struct Case {
        const char* picture;
        uint32_t options;
        const char* text;
        int16_t acceptable;
        int16_t fault;
    };
    // The fault is the index where checking fails. An incomplete 12 under ### fails at 2, the
    // first missing position; a surplus decimal fails at its own index, 4 in 1.239; too many
    // integer digits are reported at 0. With mayBeEmpty and mustBeComplete together, a text must
    // be empty or full, nothing between.
    const Case cases[] = {
        {"###", 0, "", 0, 0},
        {"###", 0, "0", 1, 0},
        {"###", PictureFormat::mustBeComplete, "12", 0, 2},
        {"###", PictureFormat::mustBeComplete, "123", 1, 0},
        {"###", PictureFormat::mayBeEmpty | PictureFormat::mustBeComplete, "", 1, 0},
        {"###", PictureFormat::mayBeEmpty | PictureFormat::mustBeComplete, "1", 0, 1},
        {"###", PictureFormat::mayBeEmpty, "", 1, 0},
        {"[1-3]#", 0, "45", 0, 0},
        {"#[!7]", 0, "47", 0, 1},
        {"##", 0, "123", 0, 0},
        {"#.##", 0, "1.239", 0, 4},
    };
    for (const Case& c : cases) {
        PictureFormat format(c.picture, c.options, plainLocale);
        // No index is -1, so a rejection that leaves the fault unset is noticed. For accepted
        // texts the fault is not compared.
        int16_t fault = -1;
        EXPECT_EQ(format.checkText(c.text, fault), c.acceptable) << c.picture << " " << c.text;
        if (!c.acceptable) {
            EXPECT_EQ(fault, c.fault) << c.picture << " " << c.text;
        }
    }
}

TEST(PictureFormat, PlainTextOfEmptyAndPointedTexts) {
    // A pointed picture completes both sides of the point with a 0, so .5 becomes 0.5 and 5.
    // becomes 5.0, while an empty text under a whole-number picture becomes just 0.
    PictureFormat whole("###", 0, plainLocale), pointed("#.#", 0, plainLocale);
    String text("");
    whole.plainText(text, 0);
    EXPECT_STREQ(text.text(), "0");
    text = "";
    pointed.plainText(text, 0);
    EXPECT_STREQ(text.text(), "0.0");
    text = ".5";
    pointed.plainText(text, 0);
    EXPECT_STREQ(text.text(), "0.5");
    text = "5.";
    pointed.plainText(text, 0);
    EXPECT_STREQ(text.text(), "5.0");
}
