/*
 * Builds the article list from a locale XML text. Each child of the root's reports element gives
 * one article: its headline attribute and its text, both converted to character codes. Every load
 * clears the list first, so a text without reports leaves it empty.
 */
#include "campaign/article_handler.h"

#include "fonts/utf8_text.h"
#include "platform/fatal.h"
#include "platform/xml.h"
#include "shell/locale.h"

std::shared_ptr<tArticleHandler> articleHandler;

tArticleHandler::tArticleHandler() : tArticleHandler(localeText) {}

tArticleHandler::tArticleHandler(const std::string& text) { loadEventData(text); }

void tArticleHandler::loadEventData(const std::string& text) {
  List.clear();
  // Parsed on its own: the locale keeps its own document for the sections it reads.
  const std::shared_ptr<TXmlDocument> document = TXmlDocument::parse(text);
  if (!document) localeFileUnreadable();
  const TXmlNode root = document->root();
  if (!root.valid() || root.name() != "locale") return;
  const TXmlNode reports = root.firstChild("reports");
  if (!reports.valid()) return;
  for (const TXmlNode& report : reports.children())
    List.push_back({Utf8ToCharCodes(report.attribute("headline")), Utf8ToCharCodes(report.text())});
}
