// Traditional PKWARE encryption of ZIP entries.
#include "zip_cipher_fixture.h"

namespace {

// The CRC-32 table (reflected polynomial 0xEDB88320) that the key schedule steps with.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

std::uint32_t crcStep(std::uint32_t crc, std::uint8_t byte) { return kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

}  // namespace

tZipCipherKeys::tZipCipherKeys(std::string_view password) {
  for (char c : password) update(static_cast<std::uint8_t>(c));
}

void tZipCipherKeys::update(std::uint8_t plain) {
  keys_[0] = crcStep(keys_[0], plain);
  keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813U + 1;
  keys_[2] = crcStep(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
}

std::uint8_t tZipCipherKeys::keyStreamByte() const {
  // OR-ing in 2 keeps t between 2 and 0xFFFF, so t * (t ^ 1) fits in 32 bits; for example, low
  // bits 0 give t = 2, a product of 6 and a key-stream byte of 0.
  const std::uint32_t t = (keys_[2] & 0xFFFF) | 2;
  return static_cast<std::uint8_t>((t * (t ^ 1)) >> 8);
}

std::uint8_t tZipCipherKeys::decryptByte(std::uint8_t cipher) {
  const std::uint8_t plain = cipher ^ keyStreamByte();
  // Decryption feeds the recovered plaintext into update, just as encryption does, so two key sets
  // built from the same password stay in step byte for byte.
  update(plain);
  return plain;
}

std::uint8_t tZipCipherKeys::encryptByte(std::uint8_t plain) {
  const std::uint8_t cipher = plain ^ keyStreamByte();
  update(plain);
  return cipher;
}

// Works in place. Each byte advances the keys, so the bytes must be given in stream order and in
// one pass.
void tZipCipherKeys::decrypt(std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) data[i] = decryptByte(data[i]);
}

std::uint8_t zipPasswordCheckByte(std::uint16_t flags, std::uint32_t crc, std::uint16_t dosTime) {
  // Flag bit 3 selects the high byte of dosTime instead of the high byte of crc.
  return (flags & 0x0008) ? static_cast<std::uint8_t>(dosTime >> 8) : static_cast<std::uint8_t>(crc >> 24);
}
