/*
 * Pins down the byte order, the fixed-width text and the failure behaviour of ByteWriter and
 * ByteReader, which must mirror each other call for call.
 */
#include "platform/binio.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(BinioTest, WritesLittleEndianAndReadsBack) {
    ByteWriter w;
    w.u8(0xAB);
    w.i16(-2);
    w.i32(0x01020304);
    w.f32(0.159f);
    w.f64(-1.25);
    w.text("REDRAW", 8);
    const Bytes bytes = w.bytes();
    ASSERT_EQ(bytes.size(), 1u + 2 + 4 + 4 + 8 + 8);
    // As 16 bits, -2 is 0xFFFE, so FE comes first. The 32-bit value starts at byte 3, after 1 + 2
    // bytes.
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(bytes[2], 0xFF);
    EXPECT_EQ(bytes[3], 0x04);
    EXPECT_EQ(bytes[6], 0x01);

    ByteReader r(bytes);
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), 0x01020304);
    EXPECT_EQ(r.f32(), 0.159f);
    EXPECT_EQ(r.f64(), -1.25);
    EXPECT_EQ(r.text(8), "REDRAW");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(BinioTest, TextFieldIsCutAndPaddedToItsWidth) {
    ByteWriter w;
    w.text("ABCDEFGH", 4);
    // The last byte of a field is kept for the terminating zero, so width 4 holds three
    // characters.
    EXPECT_EQ(w.bytes(), (Bytes{'A', 'B', 'C', 0}));
    std::array<char, 4> field{};
    SetText(field, "xyzzy");
    EXPECT_EQ(TextOf(field), "xyz");
}

TEST(BinioTest, ReadPastTheEndFailsWithoutReading) {
    const Bytes bytes{1, 2, 3};
    ByteReader r(bytes);
    EXPECT_EQ(r.i16(), 0x0201);
    // One byte is left where four are needed. The reader gives 0 and also refuses the later u8,
    // although that byte would have been enough.
    EXPECT_EQ(r.i32(), 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.u8(), 0);  // stays failed
    std::array<char, 5> field{'x', 'x', 'x', 'x', 'x'};
    r.raw(field);
    EXPECT_EQ(TextOf(field), "");
}

}  // namespace
}  // namespace qv
