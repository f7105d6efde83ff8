// A fresh data folder under a temporary XDG_DATA_HOME for every test, the profile globals
// set up over it, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class tDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the globals gamePrefs, currentPlayer and playerIndex as the start-up does.
  void createProfileGlobals();

  std::filesystem::path dataHome;  // stands for $XDG_DATA_HOME
  std::filesystem::path dataFolder() const;
  std::filesystem::path playersFolder() const { return dataFolder() / "players"; }

 private:
  std::string savedDataHome_;
  bool hadDataHome_ = false;
};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
// Every regular file under the folder, as paths relative to it.
std::vector<std::string> filesUnder(const std::filesystem::path& folder);
// A valid player code built from one hexadecimal digit repeated.
std::string codeOf(char digit);
