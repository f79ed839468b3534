/*
 * Tests conversion between UTF-8 and GBK, the same for character sets given by name, and the check
 * and repair of UTF-8. Most cases are tables of input and exact expected bytes. Malformed input
 * never fails a conversion: the bad part becomes a replacement character and the text around it is
 * kept.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <vector>

using platform::GbkByteLength;
using platform::GbkToUtf8;
using platform::Utf8ToGbk;
using platform::IsValidUtf8;
using platform::ValidUtf8;

TEST(TextEncoding, RoundTripsChineseAndAscii) {
  const std::string utf8 = "外部接口_材料管理_盘点 ABC 123";
  const std::string gbk = Utf8ToGbk(utf8);
  // Checks the actual bytes of the first two characters, two bytes each, since a round trip alone
  // would also pass if both directions shared the same mistake.
  EXPECT_EQ(gbk.substr(0, 4), "\xcd\xe2\xb2\xbf");
  EXPECT_EQ(GbkToUtf8(gbk), utf8);
}

TEST(TextEncoding, NullAndEmptyReadAsEmpty) {
  // The cast selects the overload that takes a C string; a bare nullptr would not say which one is
  // meant.
  EXPECT_EQ(GbkToUtf8(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(GbkToUtf8(std::string_view()), "");
  EXPECT_EQ(Utf8ToGbk(""), "");
}

TEST(TextEncoding, MalformedInputGivesReplacementsAndKeepsTheRest) {
  struct Case {
    std::string gbk;
    std::string utf8;
  } cases[] = {
      {"a\xff" "b", "a\xEF\xBF\xBD" "b"},   // invalid lead byte
      {"ab\xc1", "ab\xEF\xBF\xBD"},          // cut off after a lead byte
      {"\x81\x20z", "\xEF\xBF\xBD z"},       // lead byte with an invalid trail
      {std::string("x\0y", 3), std::string("x\0y", 3)},
  };
  // The view carries the length, so the case with a NUL in the middle is converted to its end.
  for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(std::string_view(c.gbk)), c.utf8);
  // Towards GBK: invalid UTF-8 and characters GBK lacks become '?'.
  EXPECT_EQ(Utf8ToGbk("a\xc3(b"), "a?(b");
  EXPECT_EQ(Utf8ToGbk("\xF0\x9F\x98\x80!"), "????" "!");
}

TEST(TextEncoding, GbkByteLengthCountsChineseAsTwo) {
  EXPECT_EQ(GbkByteLength("盘点"), 4);
  EXPECT_EQ(GbkByteLength("a盘b"), 4);
  EXPECT_EQ(GbkByteLength(""), 0);
  EXPECT_EQ(GbkByteLength("，"), 2);  // full-width comma
}

TEST(TextEncoding, LongTextsConvertWhole) {
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += "商品";
  // 5000 repeats of two characters at two bytes each make 20000 bytes.
  EXPECT_EQ(Utf8ToGbk(utf8).size(), 20000u);
  EXPECT_EQ(GbkToUtf8(Utf8ToGbk(utf8)), utf8);
}

TEST(TextEncoding, ValidUtf8ReplacesEachByteThatStartsNoSequence) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"盘点 a", "盘点 a"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},           // outside the BMP
      {"a\xff" "b", "a\uFFFD" "b"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},                       // overlong "/"
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},             // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},   // past U+10FFFF
      {"\xE7\x9B", "\uFFFD\uFFFD"},                       // cut short
      {std::string("\0x", 2), std::string("\0x", 2)},     // NUL is valid UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValidUtf8(c.in), c.out) << c.in;
    // Text is valid exactly when the repair leaves it unchanged, so the table serves both
    // functions.
    EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out) << c.in;
  }
}

struct CharsetCase {
  const char* charset;
  std::string utf8;
  std::string bytes;
};

// Checks each direction against the fixed bytes, not against the other direction's result.
void ExpectRoundTrips(const std::vector<CharsetCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(platform::Utf8ToCharset(c.utf8, c.charset), c.bytes) << c.charset;
    EXPECT_EQ(platform::CharsetToUtf8(c.bytes, c.charset), c.utf8) << c.charset;
  }
}

TEST(TextEncoding, ConnectionCharsetsRoundTripTheirOwnCharacters) {
  ExpectRoundTrips({
      {"latin1", "é€", "\xe9\x80"},  // as MySQL's latin1: cp1252
      {"utf8mb4", "盘点", "盘点"},
      {"gbk", "盘点", "\xc5\xcc\xb5\xe3"},
  });
}

TEST(TextEncoding, Gb18030HoldsWhatGbkLacks) {
  ExpectRoundTrips({
      {"gb18030", "盘点€", "\xc5\xcc\xb5\xe3\xa2\xe3"},
      {"gb18030", "\xF0\x9F\x98\x80", "\x94\x39\xfc\x36"},  // four bytes beyond the BMP
  });
  // A four-byte sequence cut short: each byte is replaced alone.
  EXPECT_EQ(platform::CharsetToUtf8("\x94\x39z", "gb18030"), "\xEF\xBF\xBD" "9z");
}
