// One glyph of one layer of a bitmap font.
#include "fonts/bitmap_char.h"

void TBitMapChar::LoadDrawRenderingData(tByteReader& reader) {
  DrawOffsetX = reader.readInt();
  DrawOffsetY = reader.readInt();
  DrawWidth = reader.readInt();
  DrawHeight = reader.readInt();
  Charwidth = reader.readInt();
}
