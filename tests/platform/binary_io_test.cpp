/*
 * Checks the byte writer and reader against each other. Each write appends one field to the
 * writer's buffer, low byte first, and a reader built on those bytes takes the fields back in the
 * same order. A buffer that is too short or holds a bad text count leaves the reader failed, and a
 * failed reader returns zero or empty text from then on.
 */
#include <gtest/gtest.h>

#include "platform/binary_io.h"

TEST(BinaryIo, WritesLittleEndianAndReadsBack) {
  tByteWriter w;
  w.writeInt(-2);
  w.writeFloat(1.5f);
  w.writeLong(0x0102030405060708LL);
  w.writeByte(7);
  w.writeText(std::u16string(u"Ab\u00e9"));
  // Worked bytes: -2 is FE FF FF FF, 1.5f is 0x3FC00000 stored low byte first, and the text is a
  // four-byte count of 3 followed by one byte per character, so the é fits as 0xE9.
  const std::vector<std::uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F,
                                              0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                                              0x07, 0x03, 0x00, 0x00, 0x00, 'A',  'b',  0xE9};
  EXPECT_EQ(w.bytes(), expected);

  tByteReader r(w.bytes());
  EXPECT_EQ(r.readInt(), -2);
  EXPECT_FLOAT_EQ(r.readFloat(), 1.5f);
  EXPECT_EQ(r.readLong(), 0x0102030405060708LL);
  EXPECT_EQ(r.readByte(), 7);
  EXPECT_EQ(r.readText(), std::u16string(u"Ab\u00e9"));
  EXPECT_FALSE(r.failed());
  EXPECT_TRUE(r.atEnd());
}

TEST(BinaryIo, TextKeepsOnlyTheLowByteOfEachCharacter) {
  tByteWriter w;
  w.writeText(std::u16string(u"\u0141"));  // 0x0141 stores as 0x41
  tByteReader r(w.bytes());
  EXPECT_EQ(r.readText(), std::u16string(u"A"));
}

TEST(BinaryIo, ReadingPastTheEndFailsAndYieldsZero) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* what;
  };
  const Case cases[] = {
      {{1, 2, 3}, "int of three bytes"},
      {{5, 0, 0, 0, 'a', 'b'}, "text count beyond the data"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, "negative text count"},
  };
  for (const auto& c : cases) {
    tByteReader r(c.bytes);
    // Only the three-byte case reads an int; the other two give readText a count larger than the
    // data, or FF FF FF FF, which reads as -1.
    if (c.bytes.size() == 3) {
      EXPECT_EQ(r.readInt(), 0) << c.what;
    } else {
      EXPECT_TRUE(r.readText().empty()) << c.what;
    }
    EXPECT_TRUE(r.failed()) << c.what;
    EXPECT_EQ(r.readInt(), 0) << c.what << ": a failed reader stays failed";
  }
}
