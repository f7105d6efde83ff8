/*
 * Tests TXmlDocument::parse and TXmlNode reading: element children, attributes, text gathered
 * through entities, character references, CDATA and nested elements, and Latin-1 input returned as
 * UTF-8. Malformed input must give nullptr, and absent nodes read as invalid and empty. The rest
 * guard what a parsed document may pull in. A nested entity expansion must not grow the text
 * unbounded. External entities, external DTDs and parameter entities must neither put a local
 * file's content into the tree nor open a network connection, which LoopbackListener counts on a
 * loopback port.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/xml.h"

namespace {

// Collects element names only; the test below expects comments, text and processing instructions
// to be absent from children().
std::vector<std::string> childNames(const TXmlNode& node) {
  std::vector<std::string> names;
  for (const TXmlNode& c : node.children()) names.push_back(c.name());
  return names;
}

TEST(Xml, ReadsRootElementChildrenAttributesAndText) {
  auto doc = TXmlDocument::parse(
      "<?xml version=\"1.0\"?>\n"
      "<locale>\n"
      "  <!-- a comment -->\n"
      "  <other/>\n"
      "  text between elements\n"
      "  <strings>\n"
      "    <s id=\"1001\">New game</s>\n"
      "    <?pi ignored?>\n"
      "    <s id=\" 1002\" empty=\"\">Quit &amp; leave &lt;now&gt; &#233;</s>\n"
      "    <s>no id <b>bold</b> tail<![CDATA[ <raw> ]]></s>\n"
      "  </strings>\n"
      "</locale>\n");
  ASSERT_NE(doc, nullptr);
  const TXmlNode root = doc->root();
  ASSERT_TRUE(root.valid());
  EXPECT_EQ(root.name(), "locale");
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"other", "strings"}));

  const TXmlNode strings = root.firstChild("strings");
  ASSERT_TRUE(strings.valid());
  const std::vector<TXmlNode> items = strings.children();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].attribute("id"), "1001");
  EXPECT_EQ(items[0].text(), "New game");
  // attribute values stand as written, leading blank included
  EXPECT_EQ(items[1].attribute("id"), " 1002");
  EXPECT_TRUE(items[1].hasAttribute("empty"));
  EXPECT_EQ(items[1].attribute("empty"), "");
  // &#233; is expected in its two-byte UTF-8 form.
  EXPECT_EQ(items[1].text(), "Quit & leave <now> \xC3\xA9");
  EXPECT_FALSE(items[2].hasAttribute("id"));
  EXPECT_EQ(items[2].attribute("id"), "");
  // Text joins the element's own text with that of nested elements and CDATA in document order:
  // "no id " + "bold" + " tail" + " <raw> ".
  EXPECT_EQ(items[2].text(), "no id bold tail <raw> ");
}

TEST(Xml, MissingNodesAreInvalidAndEmpty) {
  auto doc = TXmlDocument::parse("<crimes><level id=\"1\"/></crimes>");
  ASSERT_NE(doc, nullptr);
  const TXmlNode missing = doc->root().firstChild("Level");  // names compare exactly
  EXPECT_FALSE(missing.valid());
  EXPECT_EQ(missing.name(), "");
  EXPECT_TRUE(missing.children().empty());
  EXPECT_FALSE(missing.hasAttribute("id"));
  EXPECT_EQ(missing.attribute("id"), "");
  EXPECT_EQ(missing.text(), "");
  // A valid element with no children also gives an empty list.
  EXPECT_TRUE(doc->root().firstChild("level").children().empty());
}

TEST(Xml, FirstChildTakesTheFirstOfSeveralWithTheName) {
  auto doc = TXmlDocument::parse("<locale><strings n=\"1\"/><x/><strings n=\"2\"/></locale>");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->root().firstChild("strings").attribute("n"), "1");
}

TEST(Xml, InternalEntitiesAreResolvedInTextAndAttributes) {
  auto doc = TXmlDocument::parse(
      "<!DOCTYPE r [<!ENTITY who \"Inspector\">]>"
      "<r title=\"&who; Vance\">Hello &who;</r>");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->root().text(), "Hello Inspector");
  EXPECT_EQ(doc->root().attribute("title"), "Inspector Vance");
}

TEST(Xml, Latin1DocumentsComeBackAsUtf8) {
  auto doc = TXmlDocument::parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->root().text(), "caf\xC3\xA9");
}

TEST(Xml, MalformedTextGivesNull) {
  // Covers empty text, mismatched and unclosed tags, two roots, an unquoted attribute, an
  // undefined entity and a character reference to zero.
  for (const char* text : {"", "not xml at all", "<a><b></a>", "<a>", "<a></a><b></b>", "<a x=1/>",
                           "<a>&undefined;</a>", "\xEF\xBB\xBF<r>&#0;</r>"}) {
    EXPECT_EQ(TXmlDocument::parse(text), nullptr) << "text: " << text;
  }
}

TEST(Xml, EntityExpansionBombDoesNotBlowUp) {
  // Ten levels, each entity expanding to ten of the one below, would give 10^9 copies of "lol";
  // the parser may refuse the document, but if it accepts it the text must stay under 1 MiB.
  std::string text = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    text += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) text += "&l" + std::to_string(i - 1) + ";";
    text += "\">";
  }
  text += "]><r>&l9;</r>";
  auto doc = TXmlDocument::parse(text);
  if (doc) {
    EXPECT_LT(doc->root().text().size(), 1u << 20);
  }
}

// A file that an entity may name: its content must never reach the tree.
class XmlExternalFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name adds the test's name to the process id, so each test gets its own secret and
    // DTD files.
    dir_ = std::filesystem::temp_directory_path() /
           ("quarrendel_xml_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    secret_ = dir_ / "secret.txt";
    std::ofstream(secret_) << "SECRET-MARKER";
    // outer.dtd defines an entity that resolves only if the DTD is loaded.
    std::ofstream(dir_ / "outer.dtd") << "<!ENTITY fromdtd \"DTD-MARKER\">";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_, secret_;
};

TEST_F(XmlExternalFile, ExternalEntitiesAreNotExpanded) {
  const std::string fileUrl = "file://" + secret_.string();
  const std::vector<std::string> texts = {
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + fileUrl + "\">]><r>before &x; after</r>",
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secret_.string() + "\">]><r>before &x; after</r>",
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>before &x; after</r>",
  };
  for (const std::string& text : texts) {
    auto doc = TXmlDocument::parse(text);
    if (!doc) continue;  // refusing the document outright is as safe as leaving the entity out
    const std::string content = doc->root().text();
    EXPECT_EQ(content.find("SECRET-MARKER"), std::string::npos) << text;
    EXPECT_EQ(content.find("root:"), std::string::npos) << text;
    // The text must still start with "before": the entity is left out while the text around it is
    // kept.
    EXPECT_EQ(content.find("before"), 0u) << text;
  }
}

TEST_F(XmlExternalFile, ExternalDtdAndParameterEntitiesAreNotLoaded) {
  const std::string dtd = (dir_ / "outer.dtd").string();
  const std::vector<std::string> texts = {
      "<!DOCTYPE r SYSTEM \"" + dtd + "\"><r>&fromdtd;</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + dtd + "\"> %p;]><r>&fromdtd;</r>",
  };
  for (const std::string& text : texts) {
    auto doc = TXmlDocument::parse(text);
    if (doc) {
      EXPECT_EQ(doc->root().text().find("DTD-MARKER"), std::string::npos) << text;
    }
  }
}

// A listening socket on the loopback interface that counts and at once drops every connection,
// so that a parser which does reach out fails fast instead of waiting for an answer.
class LoopbackListener {
 public:
  // Binding port 0 lets the system pick a free port, which getsockname reads back; the thread
  // starts only when every step succeeded.
  LoopbackListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 8) == 0 &&
          ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    port_ = ntohs(addr.sin_port);
    if (ok_) thread_ = std::thread([this] { acceptLoop(); });
  }
  ~LoopbackListener() {
    // stop_ is set before the join, and the accept loop polls in 10 ms slices, so it notices
    // within one slice.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return ok_; }
  int port() const { return port_; }
  int connections() const { return connections_; }

 private:
  void acceptLoop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // A ready socket counts as a connection even when accept then fails, so any attempt to
      // connect shows up.
      if (::poll(&p, 1, 10) > 0) {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client >= 0) ::close(client);
        ++connections_;
      }
    }
  }
  int fd_ = -1;
  int port_ = 0;
  bool ok_ = false;
  // Both atomics are shared between the test thread and the accept thread.
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

TEST(Xml, NoNetworkAccessForExternalDtdOrEntities) {
  LoopbackListener listener;
  ASSERT_TRUE(listener.ok());
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.port());
  const std::vector<std::string> texts = {
      "<!DOCTYPE r SYSTEM \"" + url + "/a.dtd\"><r/>",
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + url + "/x\">]><r>&x;</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + url + "/p\"> %p;]><r/>",
  };
  for (const std::string& text : texts) {
    auto doc = TXmlDocument::parse(text);
    if (doc) doc->root().text();
  }
  // The short wait gives the accept thread time to count a connection made near the end of
  // parsing.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(listener.connections(), 0);
}

}  // namespace
