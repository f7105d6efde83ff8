// The intro and outro joined to the screen loop: each visit plays a new object held in the
// globals intro and outro, released as soon as it has played.
#pragma once

struct tScreenLoopScreens;

void installIntroOutro(tScreenLoopScreens& screens);
