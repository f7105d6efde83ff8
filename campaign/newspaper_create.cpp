// Composing the front page: the pictures, the random texts around the open case's crime, and
// the composed page that the screen then spins in.
#include "campaign/article_handler.h"
#include "campaign/crime_handler.h"
#include "campaign/newspaper.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/loader.h"
#include "shell/locale.h"

// The front page currently shown, shared with the screens that open a case.
std::shared_ptr<tNewsPaper> newsPaper;

namespace {

// Widths, scales and line spacings for the column texts and the crime box.
constexpr float kColumnWidth = 130;
constexpr float kHeadlineScale = 0.25f;
constexpr float kHeadlineSpacing = 12;
constexpr float kBodyScale = 0.2f;
constexpr float kBodySpacing = 9;
constexpr float kCrimeBoxWidth = 260;
constexpr float kCrimeBoxScale = 0.25f;
constexpr float kCrimeBoxSpacing = 13;
// The second report is the first moved on by up to this many places.
constexpr int kArticleStride = 15;

// Set applies its own line spacing, which is then replaced by the given one.
void setText(tBodyText& box, const std::u16string& words, float width, float scale, float spacing) {
  box.Set(words, width, scale, newsBodyFont.get());
  box.notifyBox->lineSpacing = spacing;
}

// The handle is centred only when the load returned an image; otherwise the null image is returned
// unchanged.
TImagePtr loadCentred(const std::string& file) {
  TImagePtr image = LoadImage(dataPath + file);
  if (image) CentreImageHandle(image);
  return image;
}

}  // namespace

// Any part the case handler or player profile cannot supply keeps its default: an empty name, 0
// suspects or 0 cash.
tFrontPageFacts openCaseFacts() {
  tFrontPageFacts facts;
  if (crimeHandler) {
    facts.crimeName = crimeHandler->currentCrimeName();
    if (crimeHandler->suspects) facts.suspectCount = int(crimeHandler->suspects->List.size());
  }
  if (currentPlayer) facts.requiredCash = currentPlayer->requiredCash;
  return facts;
}

std::shared_ptr<tNewsPaper> tNewsPaper::Create() { return Create(openCaseFacts()); }

std::shared_ptr<tNewsPaper> tNewsPaper::Create(const tFrontPageFacts& facts) {
  if (loader) loader->Reset();
  auto paper = std::make_shared<tNewsPaper>();
  paper->fader = tScreenFader();
  paper->emptyPage = loadCentred("graphics/newspaper/newspaper.png");
  // imgNewspaper starts as the empty page, so a page whose composing was not recorded still draws.
  paper->imgNewspaper = paper->emptyPage;
  paper->spinPaper = loadCentred("graphics/newspaper/spinpaper.png");
  paper->background = LoadImage(dataPath + "graphics/newspaper/background.png");
  // The loader's progress is advanced to 2, 7 and 10 as the parts are made.
  setLoaderValue(2);
  // The page is composed around (256, 256), then moved to the screen centre for the spin.
  paper->x = 256;
  paper->y = 256;
  paper->composeTexts(facts);
  setLoaderValue(7);
  paper->buildNewspaper();
  paper->x = int(GetVirtualWidth() / 2);
  paper->y = int(GetVirtualHeight() / 2);
  // With growSpeed 0.01 and spinSpeed 15, the angle starts at -(1 / 0.01) × 15 = -1500 degrees.
  paper->Status = STATUS_WAITING;
  // 100 steps of spinSpeed bring it back to 0 as the paper reaches full size.
  paper->spinAngle = 0 - (1 / paper->growSpeed) * float(paper->spinSpeed);
  setLoaderValue(10);
  return paper;
}

void tNewsPaper::composeTexts(const tFrontPageFacts& caseFacts) {
  facts = caseFacts;
  const std::u16string& crime = facts.crimeName;
  // The headline is one of five openings followed by the crime's name.
  setText(head1, fetchText(RandomInt(3025, 3029)) + u" " + crime + u".", kColumnWidth, kHeadlineScale, kHeadlineSpacing);

  // The quotation is drawn first and the phrases from the last group back.
  const int quote = RandomInt(3047, 3054);
  const int phrase3 = RandomInt(3041, 3045);
  const int phrase2 = RandomInt(3036, 3040);
  const int phrase1 = RandomInt(3031, 3035);
  setText(body1,
          fetchText(3030) + u" " + fetchText(phrase1) + u" " + fetchText(phrase2) + u" " + fetchText(phrase3) + u".%%" + fetchText(3046) +
              u", \"" + fetchText(quote) + u"\".",
          kColumnWidth, kBodyScale, kBodySpacing);

  // Without reports the page simply has none: there is nothing to draw from.
  const std::vector<tArticle> none;
  const std::vector<tArticle>& articles = articleHandler ? articleHandler->List : none;
  hasArticles = !articles.empty();
  if (hasArticles) {
    const int count = int(articles.size());
    const int a = RandomInt(0, count - 1);
    // b is a moved on by 1 to 15 places, wrapping around the list; with one report, or when the
    // step is a multiple of the count, both slots show the same report.
    const int b = (a + RandomInt(1, kArticleStride)) % count;
    setText(head2, articles[std::size_t(a)].headline, kColumnWidth, kHeadlineScale, kHeadlineSpacing);
    setText(body2, articles[std::size_t(a)].bodyText, kColumnWidth, kBodyScale, kBodySpacing);
    setText(head3, articles[std::size_t(b)].headline, kColumnWidth, kHeadlineScale, kHeadlineSpacing);
    setText(body3, articles[std::size_t(b)].bodyText, kColumnWidth, kBodyScale, kBodySpacing);
  }
  // This draw comes after the report draws, so whether reports exist shifts every later draw in
  // the sequence.
  continueOnPage = RandomInt(4, 22);

  // The way to help is drawn before the whereabouts, although it comes after them in the text.
  const int wayToHelp = RandomInt(3012, 3016);
  const int whereabouts = RandomInt(3006, 3010);
  setText(crimeText,
          fetchText(3004) + u" " + crime + u", " + fetchText(3005) + u" " + fetchText(whereabouts) + u". " + fetchText(3011) + u" " +
              fetchText(wayToHelp),
          kCrimeBoxWidth, kCrimeBoxScale, kCrimeBoxSpacing);
}
