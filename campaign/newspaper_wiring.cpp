/*
 * Creates the shared article handler and installs the newspaper slot. The slot builds a fresh
 * newsPaper, plays it and releases it, then returns kLeftForMenu or 0.
 */
#include "campaign/newspaper_wiring.h"

#include "campaign/article_handler.h"
#include "campaign/campaign_end.h"
#include "campaign/newspaper.h"
#include "campaign/screen_loop_slots.h"

void createArticleHandler() { articleHandler = std::make_shared<tArticleHandler>(); }

void installNewspaper(tScreenLoopScreens& screens) {
  screens.newspaper = [] {
    newsPaper = tNewsPaper::Create();
    const bool toMenu = newsPaper->Play();
    newsPaper.reset();
    return toMenu ? kLeftForMenu : 0;
  };
}
