// The traditional PKWARE stream cipher, for tests that build archives Info-ZIP and libzip never
// write (an encrypted entry whose CRC precedes its data). The game reads through libzip.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class tZipCipherKeys {
 public:
  explicit tZipCipherKeys(std::string_view password);
  std::uint8_t decryptByte(std::uint8_t cipher);
  std::uint8_t encryptByte(std::uint8_t plain);
  void decrypt(std::uint8_t* data, std::size_t size);

 private:
  void update(std::uint8_t plain);
  std::uint8_t keyStreamByte() const;
  std::array<std::uint32_t, 3> keys_{0x12345678U, 0x23456789U, 0x34567890U};
};

// Length of the encryption header in front of every encrypted entry's data.
constexpr std::size_t kZipEncryptionHeaderSize = 12;

// The value that the last decrypted header byte must show for the password to be right: the high
// byte of the entry's CRC-32, or of its DOS modification time when the sizes and CRC follow the
// data (flag bit 3), since the writer did not know the CRC yet.
std::uint8_t zipPasswordCheckByte(std::uint16_t flags, std::uint32_t crc, std::uint16_t dosTime);
