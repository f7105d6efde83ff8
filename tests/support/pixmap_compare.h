// Pixel-for-pixel comparison of two pixmaps for tests, reporting the first pixel that differs.
#pragma once

#include "platform/pixmap.h"

void expectSamePixmap(const TPixmap& got, const TPixmap& want);
