// Little-endian reading and writing of the game's binary files: int32, float32, int64, bytes
// and texts (an int32 count, then one byte per character, the low 8 bits).
// Reading is bounds-checked: a read past the end sets failed() and yields zero values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class tByteWriter {
 public:
  void writeByte(std::uint8_t v) { bytes_.push_back(v); }
  void writeInt(std::int32_t v);
  void writeFloat(float v);
  void writeLong(std::int64_t v);
  void writeBytes(const void* data, std::size_t size);
  void writeText(const std::u16string& text);
  void writeText(const std::string& latin1);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class tByteReader {
 public:
  explicit tByteReader(const std::vector<std::uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}
  tByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t readByte();
  std::int32_t readInt();
  float readFloat();
  std::int64_t readLong();
  bool readBytes(void* out, std::size_t size);
  // A text whose count is negative or runs past the end fails; maxLength guards absurd counts.
  std::u16string readText(std::int32_t maxLength = 1 << 20);

  bool failed() const { return failed_; }
  bool atEnd() const { return pos_ >= size_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return size_ - pos_; }
  void seek(std::size_t pos);

 private:
  bool take(std::size_t n);
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};
