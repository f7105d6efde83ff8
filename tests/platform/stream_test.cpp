/*
 * Checks how the stream layer reads plain files and zip entries addressed as
 * "zip::<archive>//<entry>". ZipStreams zips one small tree four ways with the zip command,
 * encrypted or not and deflated or stored, once per suite. It registers the password for the two
 * encrypted archives and keeps the source bytes in files_ to compare against. Tests that damage an
 * archive or vary its password work on altered copies under new names, so the shared archives stay
 * intact. Results are checked for exact bytes, for errors naming the address and the reason, and
 * for size budgets enforced before allocating.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/stream.h"
#include "support/allocation_watch.h"
#include "zip_cipher_fixture.h"

namespace fs = std::filesystem;

namespace {

using tBytes = std::vector<std::uint8_t>;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector, since the
// iterators then meet the end at once.
tBytes readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return tBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Missing parent folders are created first, so nested names such as "sub/deep/c.txt" can be
// written straight into the tree.
void writeFile(const fs::path& path, const tBytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

tBytes textBytes(const std::string& s) { return tBytes(s.begin(), s.end()); }

// Half text that deflates well, half noise that does not, from a fixed generator.
tBytes mixedContent(std::size_t size) {
  tBytes out(size);
  // A fixed seed makes the content the same on every run.
  std::uint32_t x = 12345;
  for (std::size_t i = 0; i < size; ++i) {
    x = x * 1664525U + 1013904223U;
    // Blocks alternate every 4096 bytes: even blocks repeat the ten characters of "case file ",
    // odd blocks take the generator's top byte. Byte 5000 lies in block 1 and is noise; byte 9000
    // lies in block 2 and is text.
    out[i] = (i / 4096) % 2 ? static_cast<std::uint8_t>(x >> 24) : static_cast<std::uint8_t>("case file "[i % 10]);
  }
  return out;
}

// Where an entry's data starts in an archive: after its local header, name and extra field.
std::size_t entryDataOffset(const tBytes& zip, const std::string& name) {
  // Scans for a local header signature "PK\3\4" whose name field, starting 30 bytes in, equals
  // name; the loop bound keeps that comparison inside the buffer.
  for (std::size_t i = 0; i + 30 + name.size() <= zip.size(); ++i) {
    if (zip[i] == 'P' && zip[i + 1] == 'K' && zip[i + 2] == 3 && zip[i + 3] == 4 &&
        std::string(zip.begin() + i + 30, zip.begin() + i + 30 + name.size()) == name) {
      // Name and extra-field lengths are little-endian 16-bit fields at offsets 26 and 28 of the
      // 30-byte local header, and the data follows both: "a.txt" at offset 0 with an empty extra
      // field starts at 30 + 5 = 35.
      const std::size_t nameLength = zip[i + 26] | (zip[i + 27] << 8);
      const std::size_t extraLength = zip[i + 28] | (zip[i + 29] << 8);
      return i + 30 + nameLength + extraLength;
    }
  }
  // npos means no local header carries that name.
  return std::string::npos;
}

// Archives written by Info-ZIP's zip from a small tree of files, once for the whole suite.
class ZipStreams : public ::testing::Test {
 protected:
  // Runs once before any test in the suite; the folder is named after the process id so concurrent
  // runs do not share it.
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("quarrendel_zip_" + std::to_string(::getpid()));
    // Clears anything an earlier run with the same process id left behind.
    fs::remove_all(root_);
    // Order matters: files_[0] is a.txt, which later tests compare against, and empty.txt checks
    // that a zero-length entry reads back as nothing.
    files_ = {{"a.txt", textBytes("Case 1: the harbour fire\n")},
              {"big.bin", mixedContent(120000)},
              {"sub/deep/c.txt", textBytes("nested entry")},
              {"empty.txt", {}}};
    for (const auto& [name, bytes] : files_) writeFile(root_ / "tree" / name, bytes);
    // "sub" is named as a folder; -r brings in sub/deep/c.txt along with the folder entries "sub/"
    // and "sub/deep/" themselves.
    const std::string names = "a.txt big.bin sub empty.txt";
    // -P sets the password and -0 stores without compressing, so the four archives cover each mix
    // of encrypted and compressed.
    zipTree("-P secret -r", "deflated.zip", names);
    zipTree("-0 -P secret -r", "stored.zip", names);
    zipTree("-r", "plain.zip", names);
    zipTree("-0 -r", "plainstored.zip", names);
    // Only the two encrypted archives get a password; the plain ones must read without any.
    RegisterArchivePassword(archive("deflated.zip"), "secret");
    RegisterArchivePassword(archive("stored.zip"), "secret");
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  static void zipTree(const std::string& options, const std::string& zipName, const std::string& names) {
    // Runs from inside the tree so entry names are relative to it; -q keeps zip quiet and -X
    // leaves out extra file attributes. A nonzero exit records a fatal failure showing the
    // command.
    const std::string command = "cd '" + (root_ / "tree").string() + "' && zip -q -X " + options + " '" +
                                (root_ / zipName).string() + "' " + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static bool zipinfoShows(const std::string& zipName, const std::string& entry, const std::string& pattern) {
    // Greps zipinfo's verbose listing of one entry; the patterns use ": *" so any padding after
    // the colon matches.
    const std::string command = "zipinfo -v '" + archive(zipName) + "' '" + entry + "' | grep -q '" + pattern + "'";
    return std::system(command.c_str()) == 0;
  }
  static std::string archive(const std::string& zipName) { return (root_ / zipName).string(); }
  static std::string url(const std::string& zipName, const std::string& entry) {
    // The archive path, then "//", then the entry name inside the archive.
    return "zip::" + archive(zipName) + "//" + entry;
  }
  // A copy of an archive, altered by the caller, under a name of its own.
  static std::string alteredCopy(const std::string& zipName, const std::string& copyName,
                                 void (*alter)(tBytes&, const tBytes& original)) {
    // The untouched bytes go to the alteration alongside the copy, so it can locate entries in
    // bytes it has not changed, even after truncating the copy.
    const tBytes original = readFile(root_ / zipName);
    tBytes bytes = original;
    alter(bytes, original);
    writeFile(root_ / copyName, bytes);
    return archive(copyName);
  }

  // Inline statics let the suite-level setup and the static helpers share one root and one file
  // list.
  static inline fs::path root_;
  static inline std::vector<std::pair<std::string, tBytes>> files_;
};

TEST_F(ZipStreams, FixtureArchivesAreWhatTheyClaim) {
  // Confirms the zip tool produced what each archive's name claims, so the reading tests really
  // cover deflated, stored, encrypted and plain entries.
  EXPECT_TRUE(zipinfoShows("deflated.zip", "big.bin", "compression method: *deflated"));
  EXPECT_TRUE(zipinfoShows("deflated.zip", "big.bin", "file security status: *encrypted"));
  EXPECT_TRUE(zipinfoShows("stored.zip", "big.bin", "compression method: *none (stored)"));
  EXPECT_TRUE(zipinfoShows("stored.zip", "a.txt", "file security status: *encrypted"));
  EXPECT_TRUE(zipinfoShows("plain.zip", "big.bin", "file security status: *not encrypted"));
}

TEST_F(ZipStreams, EveryEntryReadsByteForByte) {
  // Every file in every archive, the empty one and the nested one included, must come back exactly
  // as written.
  for (const std::string zipName : {"deflated.zip", "stored.zip", "plain.zip", "plainstored.zip"}) {
    for (const auto& [name, bytes] : files_) {
      const tStreamResult r = ReadWholeStream(url(zipName, name));
      EXPECT_TRUE(r.ok()) << r.error;
      EXPECT_TRUE(r.bytes == bytes) << zipName << " " << name << ": " << r.bytes.size() << " bytes";
    }
  }
}

TEST_F(ZipStreams, PasswordRegisteredUnderAnotherSpellingOfThePathApplies) {
  // An unchanged copy gives an archive under a path with no password registered yet.
  const std::string copy = alteredCopy("deflated.zip", "respelled.zip", [](tBytes&, const tBytes&) {});
  // The password is registered under a path with an extra "." segment while the read uses the
  // plain spelling, so both spellings are expected to name one archive.
  RegisterArchivePassword((root_ / "." / "respelled.zip").string(), "secret");
  const tStreamResult r = ReadWholeStream("zip::" + copy + "//a.txt");
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.bytes, files_[0].second);
}

TEST_F(ZipStreams, WrongPasswordFailsNamingTheUrlAndNeverThePassword) {
  // Counts reads refused with "wrong password", that is, at the check byte; across the 80 reads
  // the rest must still fail, with some other error that mentions the password.
  int checkByteRejections = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string copy = "wrong" + std::to_string(i) + ".zip";
    // i * 7919 gives forty distinct guesses, none of which may be echoed in an error.
    const std::string password = "guess" + std::to_string(i * 7919);
    alteredCopy("deflated.zip", copy, [](tBytes&, const tBytes&) {});
    RegisterArchivePassword(archive(copy), password);
    for (const std::string entry : {"a.txt", "big.bin"}) {
      const tStreamResult r = ReadWholeStream(url(copy, entry));
      ASSERT_FALSE(r.ok()) << "password " << password << " opened " << entry;
      EXPECT_TRUE(r.bytes.empty());
      EXPECT_NE(r.error.find(url(copy, entry)), std::string::npos) << r.error;
      EXPECT_NE(r.error.find("password"), std::string::npos) << r.error;
      EXPECT_EQ(r.error.find(password), std::string::npos) << r.error;
      if (r.error.find("wrong password") != std::string::npos) ++checkByteRejections;
    }
  }
  // One password in 256 passes the check byte and must then fail on the data instead.
  EXPECT_GT(checkByteRejections, 60);
}

TEST_F(ZipStreams, EncryptedEntryWithoutARegisteredPasswordFails) {
  // The copy's new path has no password registered, so its encrypted entry cannot be decrypted at
  // all.
  const std::string copy = alteredCopy("stored.zip", "nopassword.zip", [](tBytes&, const tBytes&) {});
  const tStreamResult r = ReadWholeStream("zip::" + copy + "//a.txt");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("no password is registered"), std::string::npos) << r.error;
}

struct FailureCase {
  std::string url;
  std::string reason;
};

TEST_F(ZipStreams, MissingOrMalformedAddressesFailNamingTheUrl) {
  // A folder named like an archive must count as not found, not as an archive.
  fs::create_directories(root_ / "folder.zip");
  // The last three addresses lack an entry name or an archive path, so only their form is at
  // fault.
  const std::vector<FailureCase> cases = {
      {url("absent.zip", "a.txt"), "not found"},
      {url("folder.zip", "a.txt"), "not found"},
      {url("deflated.zip", "absent.txt"), "no entry"},
      {url("deflated.zip", "A.TXT"), "no entry"},  // entry names are case-sensitive
      {url("deflated.zip", "sub/deep"), "no entry"},
      {"zip::" + archive("deflated.zip"), "not of the form"},
      {"zip::" + archive("deflated.zip") + "//", "not of the form"},
      {"zip:://a.txt", "not of the form"},
  };
  for (const FailureCase& c : cases) {
    const tStreamResult r = ReadWholeStream(c.url);
    EXPECT_FALSE(r.ok()) << c.url;
    // The address must appear in quotes, and StreamExists and OpenReadFile must refuse the same
    // addresses that ReadWholeStream does.
    EXPECT_NE(r.error.find("\"" + c.url + "\""), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_FALSE(StreamExists(c.url)) << c.url;
    EXPECT_EQ(OpenReadFile(c.url), nullptr) << c.url;
  }
}

TEST_F(ZipStreams, DamagedArchivesFailNamingTheUrl) {
  // Halving the file cuts off the central directory and end record at the archive's end.
  auto truncate = [](tBytes& b, const tBytes&) { b.resize(b.size() / 2); };
  // Each byte becomes i * 31 mod 256; neighbouring bytes differ by 31, so no "PK" pair and hence
  // no signature survives.
  auto garbage = [](tBytes& b, const tBytes&) {
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 31);
  };
  // Flips bits 3000 bytes into big.bin's packed data, at an offset found in the original, so only
  // decompression or the CRC can reveal the change.
  auto flipInBig = [](tBytes& b, const tBytes& original) { b[entryDataOffset(original, "big.bin") + 3000] ^= 0x5A; };
  // Flips the lowest bit of a.txt's first stored byte.
  auto flipFirstStoredByte = [](tBytes& b, const tBytes& original) { b[entryDataOffset(original, "a.txt")] ^= 0x01; };
  struct DamageCase {
    std::string source, copy;
    void (*alter)(tBytes&, const tBytes&);
    std::string entry, reason;
  };
  const std::vector<DamageCase> cases = {
      {"deflated.zip", "truncated.zip", truncate, "a.txt", "damaged"},
      {"plain.zip", "garbage.zip", garbage, "a.txt", "damaged"},
      {"plain.zip", "flipdeflated.zip", flipInBig, "big.bin", "damaged"},
      // a stored entry has only its CRC to show the change
      {"plainstored.zip", "flipstored.zip", flipFirstStoredByte, "a.txt", "damaged"},
      {"deflated.zip", "flipencrypted.zip", flipInBig, "big.bin", "damaged"},
      {"stored.zip", "flipencryptedstored.zip", flipInBig, "big.bin", "damaged"},
  };
  for (const DamageCase& c : cases) {
    const std::string path = alteredCopy(c.source, c.copy, c.alter);
    // Registering the password for every copy, encrypted or not, keeps a missing password from
    // being the reason an encrypted copy fails.
    RegisterArchivePassword(path, "secret");
    const std::string address = "zip::" + path + "//" + c.entry;
    const tStreamResult r = ReadWholeStream(address);
    EXPECT_FALSE(r.ok()) << c.copy;
    EXPECT_TRUE(r.bytes.empty()) << c.copy;
    EXPECT_NE(r.error.find("\"" + address + "\""), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
  }
}

// An entry whose header claims far more content than its packed bytes could inflate to is
// refused before anything the size of the claim is allocated.
TEST_F(ZipStreams, ClaimedSizesBeyondWhatTheDataCanHoldAreRefusedBeforeAllocating) {
  // Writes the same large uncompressed size into every central header (size field at offset 24)
  // and every local header (offset 22).
  auto claimHuge = [](tBytes& b, const tBytes&) {
    // i + 46 < size leaves at least 46 bytes after i, enough for either header's fixed part and so
    // for the four bytes written.
    for (std::size_t i = 0; i + 46 < b.size(); ++i) {
      const bool central = b[i] == 'P' && b[i + 1] == 'K' && b[i + 2] == 1 && b[i + 3] == 2;
      const bool local = b[i] == 'P' && b[i + 1] == 'K' && b[i + 2] == 3 && b[i + 3] == 4;
      // at stays 0 at any other position; no real field can sit at offset 0 here, so 0 doubles as
      // "no match".
      const std::size_t at = central ? i + 24 : local ? i + 22 : 0;
      if (at) b[at] = 0x00, b[at + 1] = 0x00, b[at + 2] = 0x00, b[at + 3] = 0x7F;  // 2 GiB
    }
  };
  for (const std::string source : {"plain.zip", "deflated.zip", "plainstored.zip"}) {
    const std::string copy = alteredCopy(source, "huge_" + source, claimHuge);
    RegisterArchivePassword(copy, "secret");
    // watch.largest() is expected to stay below 16 MiB, far under the claimed size, showing the
    // claim was refused rather than allocated.
    tAllocationWatch watch;
    const tStreamResult r = ReadWholeStream("zip::" + copy + "//big.bin");
    EXPECT_LT(watch.largest(), std::size_t(16) << 20) << source;
    EXPECT_FALSE(r.ok()) << source;
    EXPECT_NE(r.error.find("damaged"), std::string::npos) << r.error;
  }
}

TEST_F(ZipStreams, AnEntryLargerThanItsReaderHoldsIsRefusedForItsSizeBeforeItIsRead) {
  for (const std::string zipName : {"deflated.zip", "stored.zip", "plain.zip"}) {
    SCOPED_TRACE(zipName);
    tAllocationWatch watch;
    // A budget one byte under big.bin's 120000 bytes must be refused on size alone while the
    // largest allocation stays under 100000; the same read with a budget of exactly 120000
    // succeeds, so the limit is inclusive.
    const tStreamResult r = ReadWholeStream(url(zipName, "big.bin"), 119999);
    EXPECT_LT(watch.largest(), std::size_t(100000));
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("big.bin"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("holds 120000 bytes, more than the 119999 allowed"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("damaged"), std::string::npos) << r.error;
    EXPECT_TRUE(ReadWholeStream(url(zipName, "big.bin"), 120000).ok());
  }
  // LoadText takes a budget as well, and on refusal ends the program with status 255 and a message
  // setting a.txt's 25 bytes against the limit of 10.
  EXPECT_EXIT(LoadText(url("plain.zip", "a.txt"), 10), ::testing::ExitedWithCode(255),
              "a.txt\": entry \"a.txt\" of archive .* holds 25 bytes, more than the 10 allowed");
}

// An entry the size of a real oversized file, which its packed bytes can hold: its size is the
// reason it is refused, not damage.
TEST_F(ZipStreams, AnEntryOverTheArchiveEntryBudgetIsRefusedForItsSize) {
  // Builds a stored entry just over 64 << 20 = 67108864 bytes, so the default budget is what
  // refuses it.
  const fs::path tree = root_ / "large";
  fs::create_directories(tree);
  {
    std::ofstream out(tree / "crimes.xml", std::ios::binary);
    const std::string line = "<deck id=\"1\"><clue>1</clue></deck>\n";
    // The loop writes one more line each time written is still at or under the limit, so the file
    // ends beyond 64 << 20 bytes.
    for (std::uint64_t written = 0; written <= (64ULL << 20); written += line.size()) out << line;
  }
  const std::string zipName = (root_ / "large.zip").string();
  const std::uintmax_t size = fs::file_size(tree / "crimes.xml");
  ASSERT_EQ(std::system(("cd '" + tree.string() + "' && zip -q -X -0 '" + zipName + "' crimes.xml").c_str()), 0);
  // The tree and later the archive are removed straight after use, since they are large and no
  // other test needs them.
  fs::remove_all(tree);
  const tStreamResult r = ReadWholeStream("zip::" + zipName + "//crimes.xml");
  fs::remove(zipName);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("holds " + std::to_string(size) + " bytes, more than the 67108864 allowed"), std::string::npos)
      << r.error;
  EXPECT_EQ(r.error.find("damaged"), std::string::npos) << r.error;
}

TEST_F(ZipStreams, ExistenceOfEntriesNeedsNoPassword) {
  // deflated.zip is encrypted, yet its entries are found without a password.
  EXPECT_TRUE(StreamExists(url("deflated.zip", "sub/deep/c.txt")));
  EXPECT_TRUE(StreamExists(url("plain.zip", "empty.txt")));
  EXPECT_FALSE(StreamExists(url("plain.zip", "sub/deep/absent.txt")));
  // Folder entries are listed with trailing slashes beside the files; an archive that does not
  // exist gives an empty set.
  EXPECT_EQ(ArchiveEntryNames(archive("deflated.zip")),
            (std::set<std::string>{"a.txt", "big.bin", "empty.txt", "sub/", "sub/deep/", "sub/deep/c.txt"}));
  EXPECT_TRUE(ArchiveEntryNames(archive("absent.zip")).empty());
}

TEST_F(ZipStreams, OpenReadFileGivesAReaderOverTheEntry) {
  // The reader starts at the entry's first byte: reading "C" leaves the other 24 bytes of a.txt.
  std::unique_ptr<TStream> s = OpenReadFile(url("stored.zip", "a.txt"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->bytes(), files_[0].second);
  EXPECT_EQ(s->reader().readByte(), 'C');
  EXPECT_EQ(s->reader().remaining(), files_[0].second.size() - 1);
}

TEST_F(ZipStreams, LoadTextAndLoadBankEndTheProgramOnAMissingEntry) {
  const std::string address = url("deflated.zip", "locale/locale.xml");
  // Both loaders end the program with status 255 and a message naming the address and the reason;
  // the last line shows the success path returns the text as stored.
  EXPECT_EXIT(LoadText(address), ::testing::ExitedWithCode(255), "locale/locale.xml.*no entry");
  EXPECT_EXIT(LoadBank(url("absent.zip", "x")), ::testing::ExitedWithCode(255), "absent.zip.*not found");
  EXPECT_EQ(LoadText(url("deflated.zip", "a.txt")), "Case 1: the harbour fire\n");
}

// --- An archive written here, for what Info-ZIP never writes: an encrypted entry whose sizes and
// CRC precede the data (flag bit 3 clear), so the password check byte comes from the CRC.

std::uint32_t crc32Of(const tBytes& data) {
  // Bitwise CRC-32 with the reflected polynomial, starting from all ones and inverted at the end,
  // as zip stores it.
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::uint8_t b : data) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

// Zip header fields are little-endian, low byte first.
void put16(tBytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(tBytes& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// One stored entry with traditional encryption and flag bit 3 clear.
tBytes encryptedStoredArchive(const std::string& name, const tBytes& content, const std::string& password,
                              std::uint16_t dosTime) {
  const std::uint32_t crc = crc32Of(content);
  tBytes data;
  tZipCipherKeys keys(password);
  // Every byte of the encryption header but the last is filler; the last is the CRC's top byte,
  // the check byte. All pass through the same key state as the content that follows.
  for (std::size_t i = 0; i + 1 < kZipEncryptionHeaderSize; ++i) data.push_back(keys.encryptByte(0xA5 ^ i));
  data.push_back(keys.encryptByte(static_cast<std::uint8_t>(crc >> 24)));
  for (std::uint8_t b : content) data.push_back(keys.encryptByte(b));

  // The local and central headers repeat these fields in the same order. The compressed size
  // counts the encryption header, so 17 bytes of content give 17 plus kZipEncryptionHeaderSize.
  auto commonFields = [&](tBytes& out) {
    put16(out, 20);       // version needed
    put16(out, 0x0001);   // flags: encrypted
    put16(out, 0);        // stored
    put16(out, dosTime);  // time
    put16(out, 0x5B8E);   // date
    put32(out, crc);
    put32(out, static_cast<std::uint32_t>(data.size()));
    put32(out, static_cast<std::uint32_t>(content.size()));
    put16(out, static_cast<std::uint32_t>(name.size()));
    put16(out, 0);  // extra field length
  };
  tBytes zip;
  // Local header signature, then its fields, the name and the encrypted data.
  put32(zip, 0x04034B50);
  commonFields(zip);
  zip.insert(zip.end(), name.begin(), name.end());
  zip.insert(zip.end(), data.begin(), data.end());
  // The central directory starts right after the data; its offset and size go into the end record
  // below.
  const std::uint32_t centralStart = static_cast<std::uint32_t>(zip.size());
  put32(zip, 0x02014B50);
  put16(zip, 20);  // version made by
  commonFields(zip);
  put16(zip, 0);  // comment length
  put16(zip, 0);  // disk number
  put16(zip, 0);  // internal attributes
  put32(zip, 0);  // external attributes
  put32(zip, 0);  // local header offset
  zip.insert(zip.end(), name.begin(), name.end());
  const std::uint32_t centralSize = static_cast<std::uint32_t>(zip.size()) - centralStart;
  // End-of-central-directory record: this disk and the directory's disk are 0, one entry on this
  // disk and one in all, then the directory's size and offset and an empty comment.
  put32(zip, 0x06054B50);
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, 1);
  put16(zip, 1);
  put32(zip, centralSize);
  put32(zip, centralStart);
  put16(zip, 0);
  return zip;
}

TEST_F(ZipStreams, CheckByteComesFromTheCrcWhenSizesPrecedeTheData) {
  const tBytes content = textBytes("crc-checked entry");
  // A time whose high byte differs from the CRC's, so that checking the wrong one fails.
  const std::uint16_t dosTime = static_cast<std::uint16_t>(((crc32Of(content) >> 24) ^ 0xFF) << 8);
  writeFile(root_ / "crcchecked.zip", encryptedStoredArchive("e.txt", content, "secret", dosTime));
  RegisterArchivePassword(archive("crcchecked.zip"), "secret");
  const tStreamResult r = ReadWholeStream(url("crcchecked.zip", "e.txt"));
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.bytes, content);

  // A second archive whose registered password differs only in case must be turned away as a wrong
  // password.
  writeFile(root_ / "crcchecked2.zip", encryptedStoredArchive("e.txt", content, "secret", dosTime));
  RegisterArchivePassword(archive("crcchecked2.zip"), "Secret");
  EXPECT_NE(ReadWholeStream(url("crcchecked2.zip", "e.txt")).error.find("wrong password"), std::string::npos);
}

// --- Plain files.

class PlainStreams : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets this folder fresh and TearDown removes it, so no files carry over between
    // tests.
    dir_ = fs::temp_directory_path() / ("quarrendel_plain_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PlainStreams, ReadsFilesAsTheyStand) {
  // Bytes that are not UTF-8, a zero byte and a CRLF pair: plain reading must return them
  // untouched.
  const tBytes latin1 = {'c', 'a', 'f', 0xE9, 0x00, '\r', '\n'};
  writeFile(dir_ / "delete_me.xml", latin1);
  const std::string path = (dir_ / "delete_me.xml").string();
  EXPECT_EQ(ReadWholeStream(path).bytes, latin1);
  EXPECT_EQ(LoadText(path), std::string(latin1.begin(), latin1.end()));
  EXPECT_EQ(LoadBank(path), latin1);
  ASSERT_NE(OpenReadFile(path), nullptr);
  EXPECT_EQ(OpenReadFile(path)->bytes(), latin1);
}

TEST_F(PlainStreams, AFolderIsNoFile) {
  fs::create_directories(dir_ / "delete_me.xml");
  writeFile(dir_ / "real.xml", textBytes("<locale/>"));
  // A symbolic link to a real file counts as a file, while a folder does not.
  fs::create_symlink(dir_ / "real.xml", dir_ / "link.xml");
  const std::string folder = (dir_ / "delete_me.xml").string();
  EXPECT_FALSE(PlainFileExists(folder));
  EXPECT_FALSE(StreamExists(folder));
  EXPECT_FALSE(PlainFileExists((dir_ / "absent.xml").string()));
  EXPECT_TRUE(PlainFileExists((dir_ / "real.xml").string()));
  EXPECT_TRUE(PlainFileExists((dir_ / "link.xml").string()));
  const tStreamResult r = ReadWholeStream(folder);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find(folder), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("folder"), std::string::npos) << r.error;
}

TEST_F(PlainStreams, AFileLargerThanItsReaderHoldsIsRefusedForItsSize) {
  writeFile(dir_ / "delete_me.xml", tBytes(3000, ' '));
  const std::string path = (dir_ / "delete_me.xml").string();
  // The budget is inclusive: 2999 refuses the 3000-byte file and 3000 reads it.
  const tStreamResult r = ReadWholeStream(path, 2999);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("holds 3000 bytes, more than the 2999 allowed"), std::string::npos) << r.error;
  EXPECT_EQ(ReadWholeStream(path, 3000).bytes.size(), 3000u);
  EXPECT_EQ(ReadWholeStream(path).bytes.size(), 3000u) << "without a budget a plain file is read as it stands";
}

TEST_F(PlainStreams, MissingFileEndsTheProgramNamingIt) {
  const std::string path = (dir_ / "absent.bin").string();
  EXPECT_FALSE(ReadWholeStream(path).ok());
  EXPECT_EQ(OpenReadFile(path), nullptr);
  EXPECT_EXIT(LoadText(path), ::testing::ExitedWithCode(255), "absent.bin.*not found");
}

}  // namespace
