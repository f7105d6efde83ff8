// The traditional PKWARE ZIP stream cipher: three keys driven by CRC-32 and a linear
// congruence, seeded from the password.
#pragma once

#include <cstdint>
#include <string>

std::uint32_t crc32Update(std::uint32_t crc, std::uint8_t byte);

class tZipCipher {
 public:
  explicit tZipCipher(const std::string& password);
  std::uint8_t encrypt(std::uint8_t plain);
  std::uint8_t decrypt(std::uint8_t cipher);

 private:
  std::uint8_t keystreamByte() const;
  void updateKeys(std::uint8_t plain);
  std::uint32_t key0_ = 0x12345678u;
  std::uint32_t key1_ = 0x23456789u;
  std::uint32_t key2_ = 0x34567890u;
};
