/*
 * Serialises values into a growing byte vector and parses them back from a borrowed buffer, both
 * little-endian. Every reader method goes through take(), which checks that the bytes remain and
 * latches failed_. After one short read, every later read returns zero or empty, so callers can
 * check failed() once at the end.
 */
#include "platform/binary_io.h"

#include <cstring>

void tByteWriter::writeInt(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_.push_back(std::uint8_t(u >> (8 * i)));
}

void tByteWriter::writeFloat(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  writeInt(static_cast<std::int32_t>(u));
}

void tByteWriter::writeLong(std::int64_t v) {
  auto u = static_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) bytes_.push_back(std::uint8_t(u >> (8 * i)));
}

void tByteWriter::writeBytes(const void* data, std::size_t size) {
  auto p = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void tByteWriter::writeText(const std::u16string& text) {
  writeInt(static_cast<std::int32_t>(text.size()));
  for (char16_t c : text) bytes_.push_back(std::uint8_t(c & 0xFF));
}

void tByteWriter::writeText(const std::string& latin1) {
  writeInt(static_cast<std::int32_t>(latin1.size()));
  writeBytes(latin1.data(), latin1.size());
}

bool tByteReader::take(std::size_t n) {
  // The test is written as n > size_ - pos_ rather than pos_ + n > size_, so a huge n cannot wrap
  // around; pos_ never exceeds size_.
  if (failed_ || n > size_ - pos_) {
    failed_ = true;
    return false;
  }
  return true;
}

std::uint8_t tByteReader::readByte() {
  if (!take(1)) return 0;
  return data_[pos_++];
}

std::int32_t tByteReader::readInt() {
  if (!take(4)) return 0;
  std::uint32_t u = 0;
  // The value is assembled low byte first: the bytes 01 00 00 00 read as 1.
  for (int i = 0; i < 4; ++i) u |= std::uint32_t(data_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return static_cast<std::int32_t>(u);
}

float tByteReader::readFloat() {
  auto u = static_cast<std::uint32_t>(readInt());
  float v;
  std::memcpy(&v, &u, 4);
  return failed_ ? 0.0f : v;
}

std::int64_t tByteReader::readLong() {
  if (!take(8)) return 0;
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= std::uint64_t(data_[pos_ + i]) << (8 * i);
  pos_ += 8;
  return static_cast<std::int64_t>(u);
}

bool tByteReader::readBytes(void* out, std::size_t size) {
  if (!take(size)) return false;
  std::memcpy(out, data_ + pos_, size);
  pos_ += size;
  return true;
}

std::u16string tByteReader::readText(std::int32_t maxLength) {
  std::int32_t count = readInt();
  if (failed_) return {};
  // The count's bytes are checked before the string is allocated, so a damaged count cannot
  // request a large allocation.
  if (count < 0 || count > maxLength || !take(std::size_t(count))) {
    failed_ = true;
    return {};
  }
  std::u16string text(std::size_t(count), u'\0');
  for (std::int32_t i = 0; i < count; ++i) text[i] = char16_t(data_[pos_ + i]);
  pos_ += std::size_t(count);
  return text;
}

void tByteReader::seek(std::size_t pos) {
  if (pos > size_) {
    failed_ = true;
    // A seek past the end latches failure and parks at the end, which keeps remaining() from
    // underflowing.
    pos_ = size_;
  } else {
    pos_ = pos;
  }
}
