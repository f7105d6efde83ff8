// Errors of the bitmap-font module: a failed text drawing and a font file that cannot be read.
#pragma once

#include <exception>
#include <memory>
#include <string>

class TBitmapFont;

struct TPrivateException {
  std::string Description;
  // The font concerned; not owned (the font may be gone by the time the error is read).
  const TBitmapFont* Offending = nullptr;
};

class TDrawTextException : public std::exception {
 public:
  TDrawTextException(std::string description = {}, const TBitmapFont* offending = nullptr);

  // The description, or a general text when there is none.
  std::string ToString() const;
  const TBitmapFont* GetFontObject() const { return PrivateData->Offending; }
  const char* what() const noexcept override { return message_.c_str(); }

  std::shared_ptr<TPrivateException> PrivateData;

 private:
  std::string message_;
};

class TBitmapFontLoadException : public TDrawTextException {
 public:
  using TDrawTextException::TDrawTextException;
};
