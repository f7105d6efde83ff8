// The short newspaper reports of the locale file's "reports" section, read once at start-up;
// every case's front page draws two of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct tArticle {
  std::u16string headline;
  std::u16string bodyText;
};

class tArticleHandler {
 public:
  // From localeText; a text that does not parse is fatal ("Could not open locale file").
  tArticleHandler();
  explicit tArticleHandler(const std::string& localeText);

  // A root other than "locale" or no "reports" section gives no articles.
  void loadEventData(const std::string& localeText);

  std::vector<tArticle> List;
};

extern std::shared_ptr<tArticleHandler> articleHandler;
