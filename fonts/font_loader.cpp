// Reading ".fmf" bitmap font files: a headerless sequence of glyph records, each one layer's
// PNG image and metrics for one character code.
#include <cmath>
#include <cstdio>

#include "fonts/bitmap_font.h"
#include "platform/stream.h"

namespace {

const char* const UNSUPPORTED_FORMAT = "Unable to load the bitmapfont due to corrupted or unsuported file format";
const char* const TRUNCATED_FILE = "Unable to load the bitmapfont because the file ends inside a glyph record";

// A line ends at a line feed, a zero byte or the end of the data; carriage returns are dropped.
std::string readLine(tByteReader& reader) {
  std::string line;
  while (!reader.atEnd()) {
    const std::uint8_t byte = reader.readByte();
    if (byte == 10 || byte == 0) break;
    if (byte != 13) line.push_back(char(byte));
  }
  return line;
}

// Reads records until the data ends; each record is a code, a line naming the layer, then that
// layer's fields. Any malformed or cut-off record throws TBitmapFontLoadException out of readAll.
class tGlyphRecordReader {
 public:
  tGlyphRecordReader(TBitmapFont& font, TStream& stream, std::int32_t flags)
      : font_(font), glyphs_(*font.PrivateData), stream_(stream), reader_(stream.reader()), flags_(flags) {}

  void readAll() {
    std::int32_t lastPercent = 0;
    while (!reader_.atEnd()) {
      const std::int32_t code = readCode();
      readLayer(code);
      reportProgress(code, lastPercent);
    }
  }

 private:
  // Every number read is checked at once, so a file cut inside a record throws instead of going
  // on.
  std::int32_t readInt() {
    const std::int32_t value = reader_.readInt();
    failIfTruncated();
    return value;
  }

  void failIfTruncated() const {
    if (reader_.failed()) throw TBitmapFontLoadException(TRUNCATED_FILE, &font_);
  }

  std::int32_t readCode() {
    const std::int32_t code = readInt();
    if (code < 0 || std::size_t(code) >= TPrivateBitmapFont::FULL_CHARSET) {
      throw TBitmapFontLoadException(UNSUPPORTED_FORMAT, &font_);
    }
    // The first code of 256 or more grows all three layers to 65536 entries, once; resize keeps
    // the glyphs already read.
    if (std::size_t(code) >= TPrivateBitmapFont::SMALL_CHARSET &&
        glyphs_.Face.size() <= TPrivateBitmapFont::SMALL_CHARSET) {
      for (TGlyphArray* layer : {&glyphs_.Face, &glyphs_.Border, &glyphs_.Shadow}) {
        layer->resize(TPrivateBitmapFont::FULL_CHARSET);
      }
    }
    // Every code in the file gets a glyph on all three layers, even with one layer's record.
    for (TGlyphArray* layer : {&glyphs_.Face, &glyphs_.Border, &glyphs_.Shadow}) {
      auto& slot = (*layer)[std::size_t(code)];
      if (!slot) slot = std::make_shared<TBitMapChar>();
    }
    return code;
  }

  void readLayer(std::int32_t code) {
    // readLine drops carriage returns, so layer names also match in files with CRLF line ends.
    const std::string layer = readLine(reader_);
    const std::size_t index = std::size_t(code);
    if (layer == "SHADOW") {
      readOffsetLayer(*glyphs_.Shadow[index], true);
    } else if (layer == "BORDER") {
      readOffsetLayer(*glyphs_.Border[index], false);
    } else if (layer == "FACE") {
      readFaceLayer(*glyphs_.Face[index]);
    } else {
      throw TBitmapFontLoadException(UNSUPPORTED_FORMAT, &font_);
    }
    const TGlyphArray& layerGlyphs = layer == "SHADOW" ? glyphs_.Shadow : layer == "BORDER" ? glyphs_.Border : glyphs_.Face;
    // A layer left without an image is listed by its name and code, such as "BORDER 200".
    if (!layerGlyphs[index]->Image) glyphs_.UndecodedGlyphs.push_back(layer + " " + std::to_string(code));
  }

  // Shadow and border images hang from the pen by their draw offset.
  void readOffsetLayer(TBitMapChar& glyph, bool reportBadImage) {
    // Record layout: a number that is skipped, the image, a line, another skipped number, the five
    // metrics, then a line.
    readInt();
    glyph.Image = LoadImageFromStream(stream_, flags_);
    PackImageFrames(glyph.Image);
    // This handle is replaced once the metrics are read, when the image hangs by its negative draw
    // offset.
    if (glyph.Image) glyph.Image->setHandle(0, 0);
    readLine(reader_);
    // Only the shadow layer prints this message.
    if (!glyph.Image && reportBadImage) std::puts("ERROR LOADING PNG");
    readInt();
    readMetrics(glyph);
    if (glyph.Image) glyph.Image->setHandle(float(-glyph.DrawOffsetX), float(-glyph.DrawOffsetY));
    readLine(reader_);
  }

  // The face handle comes from the metrics the glyph held before this record, so a face read
  // once is drawn with its top-left corner at the pen.
  void readFaceLayer(TBitMapChar& glyph) {
    readInt();
    glyph.Image = loadFaceImage();
    PackImageFrames(glyph.Image);
    if (glyph.Image) glyph.Image->setHandle(float(-glyph.DrawOffsetX), float(-glyph.DrawOffsetY));
    readLine(reader_);
    readInt();
    readMetrics(glyph);
    readLine(reader_);
  }

  TImagePtr loadFaceImage() {
    TImagePtr image = LoadImageFromStream(stream_, flags_);
    // Without a mask the decoded image is used as it is; with one, frame 0 is keyed on the mask
    // colour and made into a new masked image.
    if (!image || font_.UseMask == 0) return image;
    const TPixmap keyed = image->frame(0).MaskedCopy(font_.MaskColorRed, font_.MaskColorGreen, font_.MaskColorBlue);
    return CreateImageFromPixmap(keyed, IMAGE_MASKED);
  }

  void readMetrics(TBitMapChar& glyph) {
    glyph.LoadDrawRenderingData(reader_);
    failIfTruncated();
  }

  void reportProgress(std::int32_t code, std::int32_t& lastPercent) const {
    if (!glyphs_.Progress) return;
    // The percent is the code's position within the array size, so code 128 of 256 gives 50. It is
    // reported only when the whole percent changes, so codes 0 to 2 of 256 (below 1) report
    // nothing.
    const double percent = double(code) / double(glyphs_.Face.size()) * 100.0;
    const std::int32_t whole = std::int32_t(std::trunc(percent));
    if (whole == lastPercent) return;
    glyphs_.Progress(float(percent));
    lastPercent = whole;
  }

  TBitmapFont& font_;
  TPrivateBitmapFont& glyphs_;
  TStream& stream_;
  tByteReader& reader_;
  std::int32_t flags_;
};

// Only a font whose load ran to the end is returned.
TBitmapFontPtr loadedOrNull(TBitmapFontPtr font) { return font->FontLoaded() == 1 ? font : nullptr; }

}  // namespace

std::int32_t TBitmapFont::Load(TStream& stream, std::int32_t flags) {
  // FontLoaded is set only when readAll returns; a throw skips it and passes the exception on to
  // the caller.
  tGlyphRecordReader(*this, stream, flags).readAll();
  PrivateData->FontLoaded = 1;
  return 0;
}

std::int32_t TBitmapFont::Load(const std::string& url, std::int32_t flags) {
  std::unique_ptr<TStream> stream = OpenReadFile(url);
  // A file that cannot be opened returns 0 with FontLoaded still 0, which LoadBitmapFont turns
  // into null.
  if (!stream) return 0;
  return Load(*stream, flags);
}

std::int32_t TBitmapFont::Load(const std::vector<std::uint8_t>& bank, std::int32_t flags) {
  TStream stream(bank);
  return Load(stream, flags);
}

TBitmapFontPtr LoadBitmapFont(const std::string& url, TFontProgressFunction progress) {
  auto font = std::make_shared<TBitmapFont>();
  font->SetProgressFunction(std::move(progress));
  // A throw from Load also leaves this function; a missing file gives null.
  font->Load(url, IMAGE_FILTERED);
  return loadedOrNull(font);
}

TBitmapFontPtr LoadBitmapFont(const std::vector<std::uint8_t>& bank, TFontProgressFunction progress) {
  auto font = std::make_shared<TBitmapFont>();
  font->SetProgressFunction(std::move(progress));
  font->Load(bank, IMAGE_FILTERED);
  return loadedOrNull(font);
}
