#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace quillon {

// An event slot: a callable plus an identity. The identity lets the engine recognise particular
// handlers (the board's do-nothing handlers) whatever callable they were built from.
template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
 public:
  Event() = default;
  Event(std::nullptr_t) {}
  // Any callable but an Event itself: copying a non-const Event must copy it, not wrap it in itself.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, Event>>>
  Event(F&& fn, const void* identity = nullptr) : fn_(std::forward<F>(fn)), id_(identity) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
  // Calls the handler when one is assigned (an unassigned event is skipped).
  void Fire(Args... args) const {
    if (fn_) fn_(std::forward<Args>(args)...);
  }
  bool Is(const void* identity) const { return fn_ && identity != nullptr && id_ == identity; }
  const void* Identity() const { return id_; }

 private:
  std::function<R(Args...)> fn_;
  const void* id_ = nullptr;
};

}  // namespace quillon
