// The traditional PKWARE ZIP stream cipher.
#include "tools/assetgen/core/zip_crypto.h"

#include <array>

namespace {

std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  // Each entry is its index after eight shift-and-xor steps, which is the byte-at-a-time form of a
  // right-shifting CRC-32.
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// The table is built once, during static initialisation.
const std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

}  // namespace

// The raw table step, without the pre- and post-inversion of a whole-buffer CRC-32.
std::uint32_t crc32Update(std::uint32_t crc, std::uint8_t byte) {
  return kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
}

tZipCipher::tZipCipher(const std::string& password) {
  // The keys start from fixed values and absorb the password one byte at a time, using the same
  // update that is used for data.
  for (char c : password) updateKeys(static_cast<std::uint8_t>(c));
}

std::uint8_t tZipCipher::keystreamByte() const {
  const std::uint16_t temp = static_cast<std::uint16_t>(key2_ | 2u);
  // Depends only on the low 16 bits of `key2_` and leaves the state unchanged.
  return static_cast<std::uint8_t>((static_cast<std::uint32_t>(temp) * (temp ^ 1u)) >> 8);
}

void tZipCipher::updateKeys(std::uint8_t plain) {
  // The keys feed forward. `key0_` takes the byte, `key1_` takes the low byte of `key0_`, and
  // `key2_` takes the top byte of `key1_`.
  key0_ = crc32Update(key0_, plain);
  key1_ = (key1_ + (key0_ & 0xFFu)) * 134775813u + 1u;
  key2_ = crc32Update(key2_, static_cast<std::uint8_t>(key1_ >> 24));
}

std::uint8_t tZipCipher::encrypt(std::uint8_t plain) {
  const std::uint8_t cipher = plain ^ keystreamByte();
  // Both directions update the keys with the plaintext byte, so an encrypter and a decrypter built
  // from the same password stay in step.
  updateKeys(plain);
  return cipher;
}

std::uint8_t tZipCipher::decrypt(std::uint8_t cipher) {
  const std::uint8_t plain = cipher ^ keystreamByte();
  updateKeys(plain);
  return plain;
}
