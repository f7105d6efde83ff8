// Registers the locale texts with the asset generator: they run first, since the fonts need
// to know every character the texts use.
#include "locale_generate.h"

ASSETGEN_STEP(locale, "locale", 100, generateLocale);
