// Archives and their entries: every entry named in the archive is read with the right password
// and with a wrong one. No read returns more than the entry budget, a wrong password never yields
// bytes other than the right one's, no error text holds a password, and reading changes nothing.
#include "platform/decode_limits.h"
#include "platform/stream.h"
#include "support/fuzz_support.h"

namespace {

constexpr const char* kRightPassword = "Qd7mRv2Lk9xTn4W";
constexpr const char* kWrongPassword = "Wx4nTx9kL2vRm7d";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tBytes input = bytesOf(data, size);
  const std::string path = (scratchFolder() / "archive.bin").string();
  writeWholeFile(path, input);
  std::vector<std::string> names = centralDirectoryNames(input);
  names.push_back("absent.txt");
  // Entry names come from the input; only an input that holds no password can show a leak.
  const std::string asText(input.begin(), input.end());
  const bool inputHoldsAPassword =
      asText.find(kRightPassword) != std::string::npos || asText.find(kWrongPassword) != std::string::npos;
  for (const std::string& name : names) {
    const std::string url = "zip::" + path + "//" + name;
    RegisterArchivePassword(path, kRightPassword);
    const tStreamResult right = ReadWholeStream(url);
    RegisterArchivePassword(path, kWrongPassword);
    const tStreamResult wrong = ReadWholeStream(url);
    for (const tStreamResult* read : {&right, &wrong}) {
      fuzzCheck(read->ok() || read->bytes.empty(), "a failed read returns no bytes");
      fuzzCheck(read->ok() || read->error.find(url) != std::string::npos, "an error names the URL");
      fuzzCheck(inputHoldsAPassword || (read->error.find(kRightPassword) == std::string::npos &&
                                        read->error.find(kWrongPassword) == std::string::npos),
                "no error text holds a password");
      fuzzCheck(read->bytes.size() <= kMaxArchiveEntryBytes, "no entry is larger than the entry budget");
    }
    // An encrypted empty entry has only the check byte to refuse a wrong password (one in 256
    // passes); it yields nothing. Any content must come out the same as with the right password.
    if (wrong.ok() && !wrong.bytes.empty()) {
      fuzzCheck(right.ok() && right.bytes == wrong.bytes, "a wrong password opens nothing new");
    }
    if (right.ok()) fuzzCheck(StreamExists(url), "an entry that reads exists");
  }
  fuzzCheck(readWholeFileBytes(path) == input, "reading leaves the archive as it was");
  return 0;
}
