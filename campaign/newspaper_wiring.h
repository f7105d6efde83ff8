// The newspaper joined to the running game: the report table made at start-up and the screen
// loop's newspaper visit.
#pragma once

struct tScreenLoopScreens;

// articleHandler from the locale text, made once behind the loading bar.
void createArticleHandler();

// The newspaper slot: a new front page in newsPaper, played, then released; 1 when the player
// left for the main menu.
void installNewspaper(tScreenLoopScreens& screens);
