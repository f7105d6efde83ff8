// Errors of the bitmap-font module.
#include "fonts/font_exceptions.h"

TDrawTextException::TDrawTextException(std::string description, const TBitmapFont* offending)
    : PrivateData(std::make_shared<TPrivateException>()) {
  PrivateData->Description = std::move(description);
  PrivateData->Offending = offending;
  // The message is built once here, so what() returns a pointer that stays valid as long as the
  // exception lives.
  message_ = ToString();
}

std::string TDrawTextException::ToString() const {
  if (PrivateData->Description.empty()) return "The requested action could not be completed.";
  return PrivateData->Description;
}
