// Reaching through a link that may be unconnected: a call does nothing, and a question answers
// as if nothing were there (false, 0, an empty value).
#pragma once

#include <functional>
#include <utility>

template <class F, class... Args>
void callIfSet(const F& f, Args&&... args) {
  if (f) f(std::forward<Args>(args)...);
}

template <class R, class... Params, class... Args>
R askIfSet(const std::function<R(Params...)>& f, Args&&... args) {
  return f ? f(std::forward<Args>(args)...) : R{};
}
