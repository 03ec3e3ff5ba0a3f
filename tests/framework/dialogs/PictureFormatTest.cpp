/*
 * Tests the picture formatter without any window: parsing pictures, editing text key by key,
 * checking finished text and reducing it to a plain number. Field plays the part of an edit
 * control by keeping text and selection between calls, and editText updates them in place. Its
 * helpers return the field itself, so a sequence of keys can be chained, and each step starts from
 * the state that the one before it left.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/String.h"
#include "framework/dialogs/PictureFormat.h"

namespace {

const NumberLocale plainLocale{};

// A field's text and caret as the formatter leaves them.
struct Field {
    PictureFormat format;
    String text;
    int16_t start = 0, end = 0;

    Field(const char* picture, uint32_t options = 0) : format(picture, options, plainLocale) {}
    Field& load(const char* value) {
        // The selection runs from 0 to the largest 16-bit value and so covers any old text, which
        // the loaded value then replaces.
        start = 0, end = 0x7FFF;
        format.editText(text, value, static_cast<int16_t>(std::string(value).size()), start, end);
        return *this;
    }
    Field& type(const char* keys) {
        // One character per call, as keystrokes arrive. The caret that editText leaves behind is
        // where the next character goes in.
        for (const char* k = keys; *k; ++k)
            format.editText(text, k, 1, start, end);
        return *this;
    }
    Field& caretAt(int16_t at) {
        // Equal ends mean a caret without a selection.
        start = end = at;
        return *this;
    }
    Field& select(int16_t from, int16_t to) {
        start = from, end = to;
        return *this;
    }
    Field& pressDelete() {
        // Two backspace characters in one call tell the formatter that Delete was pressed; a
        // single one is the Backspace key.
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
    // Without a decimal point the index equals the number of elements, here 6.
    EXPECT_EQ(viewer.pointIndex, 6);

    PictureFormat money("$L*#,##0.[1-5][!3]", 0, plainLocale);
    EXPECT_TRUE(money.currency);
    EXPECT_TRUE(money.signShown);
    EXPECT_EQ(money.leadingFill, '*');
    // Counts the digit positions of "#,##0", so the comma is left out. The two bracketed sets
    // after the point make digitsAfter 2.
    EXPECT_EQ(money.digitsBefore, 4);
    EXPECT_EQ(money.digitsAfter, 2);
    EXPECT_EQ(money.elements[money.pointIndex + 1].high, '5');
    EXPECT_EQ(money.elements[money.pointIndex + 2].kind, PictureElement::excludedDigit);
    EXPECT_EQ(money.integerPlaceholder, 0) << "a leading fill and a 0 position";

    PictureFormat cut("##x##", 0, plainLocale);
    EXPECT_EQ(cut.elementCount, 2) << "the parse stops at what it does not accept";
    // A range whose low end is above its high end stops the parse, which keeps the one element
    // before it.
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
    // Inserting at the front gives "357", which is cut to the two positions as "35". The caret
    // ends up behind the new digit, at 1.
    EXPECT_EQ(field.caretAt(0).type("3").shown(), "35");
    EXPECT_EQ(field.start, 1);
}

TEST(PictureFormat, EmptiedFieldShowsZeroWhichTheNextDigitReplaces) {
    Field field("##");
    // Backspace removes the only digit. The 0 shown in its place has the caret behind it, yet the
    // next digit replaces it instead of making "08".
    field.load("+4").caretAt(1).type("\b");
    EXPECT_EQ(field.shown(), "0");
    EXPECT_EQ(field.start, 1);
    EXPECT_EQ(field.type("0").shown(), "0");
    EXPECT_EQ(field.type("8").shown(), "8");
    EXPECT_EQ(field.caretAt(0).pressDelete().shown(), "0");
}

TEST(PictureFormat, LettersAndSignsChangeNothingButSignsDeleteASelection) {
    for (const char* picture : {"##", "######"}) {
        Field field(picture);
        field.load("+12");
        EXPECT_EQ(field.caretAt(1).type("a-+x").shown(), "12") << picture;
        // With a selection the minus is still not inserted, but the selected "12" goes, and the
        // emptied field shows 0.
        EXPECT_EQ(field.select(0, 2).type("-").shown(), "0") << picture;
    }
}

TEST(PictureFormat, SixDigitsAtMost) {
    Field field("######");
    // The 1 replaces the loaded 0, the digits up to 6 fill the picture, and 7 and 8 find no room.
    EXPECT_EQ(field.load("+0").type("12345678").shown(), "123456");
    EXPECT_EQ(field.load("+1234567").shown(), "123456");
}

TEST(PictureFormat, DecimalsThousandsAndSign) {
    Field field("-#,###.##");
    EXPECT_EQ(field.load("-1234.5").shown(), "-1,234.5");
    // The text has 8 characters, so position 9 lies past its end and typing goes on after the 5.
    // The 6 fills the second decimal and the 7 is dropped.
    field.caretAt(9).type("67");
    EXPECT_EQ(field.shown(), "-1,234.56") << "the last decimal digit drops";
    // plainText rewrites its argument, so it is given a copy and the field keeps its formatted
    // text.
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
        // Position at which the text fails, counted from 0: "47" against "#[!7]" fails at 1, and
        // "12" against a complete "###" at 2, where the missing digit belongs. Too many whole
        // digits are reported at 0, as "123" against "##" shows.
        int16_t fault;
    };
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
        // Starts at -1, which no case expects, so a refusal that sets no position is noticed. For
        // accepted texts the value is not compared.
        int16_t fault = -1;
        EXPECT_EQ(format.checkText(c.text, fault), c.acceptable) << c.picture << " " << c.text;
        if (!c.acceptable) {
            EXPECT_EQ(fault, c.fault) << c.picture << " " << c.text;
        }
    }
}

TEST(PictureFormat, PlainTextOfEmptyAndPointedTexts) {
    // The picture decides the padding: empty text becomes "0" without a decimal point and "0.0"
    // with one. A missing digit on either side of the point is filled with 0, as in ".5" and "5.".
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
