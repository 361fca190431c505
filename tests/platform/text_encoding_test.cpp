#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TextEncodingTest, StoredTextsAreShownAsUtf8) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"REDRAW", "REDRAW"},
        {"20\xB0 5\xB5m", "20\u00B0 5\u00B5m"},                  // Windows-1252
        {"\x80 \x93q\x94", "\u20AC \u201Cq\u201D"},              // its 0x80-0x9F block
        {"\x81", "\uFFFD"},                                      // no character there
        {"\xC3\x85lesund 20\xC2\xB0", "\u00C5lesund 20\u00B0"},  // UTF-8 of earlier builds
        {"\xC3", "\u00C3"},                                      // cut UTF-8 is not UTF-8
        {"\xED\xA0\x80", "\u00ED\u00A0\u20AC"},                  // a surrogate is not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(StoredTextToUtf8(c.stored), c.shown) << c.stored;
}

TEST(TextEncodingTest, OneByteOfTheCodePage) {
    EXPECT_EQ(Windows1252CodePoint(0x41), U'A');
    EXPECT_EQ(Windows1252CodePoint(0xB0), U'\u00B0');
    EXPECT_EQ(Windows1252CodePoint(0x80), U'\u20AC');
    EXPECT_EQ(Windows1252CodePoint(0x8D), U'\uFFFD');
}

TEST(TextEncodingTest, TypedTextsAreStoredInTheCodePageWhereTheyFit) {
    EXPECT_EQ(Utf8ToStoredText("REDRAW"), "REDRAW");
    EXPECT_EQ(Utf8ToStoredText("20\u00B0 \u20AC"), "20\xB0 \x80");
    // A character the code page lacks keeps the whole text in UTF-8.
    EXPECT_EQ(Utf8ToStoredText("\u03A9 20\u00B0"), "\u03A9 20\u00B0");
    for (const char* typed : {"20\u00B0 \u20AC \u201Cq\u201D", "\u03A9 ok", "plain"})
        EXPECT_EQ(StoredTextToUtf8(Utf8ToStoredText(typed)), typed);
}

TEST(TextEncodingTest, AnEditedTextIsStoredAgainOnlyWhenChanged) {
    const struct {
        const char* stored;
        const char* shown;
        const char* kept;
    } cases[] = {
        {"20\xB0", "20\u00B0", "20\xB0"},          // unchanged Windows-1252
        {"20\xC2\xB0", "20\u00B0", "20\xC2\xB0"},  // unchanged UTF-8 of an earlier build
        {"\x81x", "\uFFFDx", "\x81x"},             // a byte of no character, unchanged
        {"20\xC2\xB0", "25\u00B0", "25\xB0"},      // edited: the code page
    };
    for (const auto& c : cases) EXPECT_EQ(StoredTextAfterEdit(c.stored, c.shown, 20), c.kept);
    // Cut by whole characters to the field.
    EXPECT_EQ(StoredTextWithin("abc\u00B0", 4), "abc\xB0");
    EXPECT_EQ(StoredTextWithin("ab\u03A9", 3), "ab");
}

}  // namespace
}  // namespace qv
