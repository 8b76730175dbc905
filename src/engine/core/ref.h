// Checked references to scene objects and components.
//
// Game code never keeps a raw pointer to an object across frames: it keeps a Ref<T>, which
// reads as missing (nullptr / false) from the moment its target is destroyed.
//
//   engine::Ref<Path> selected = &path;
//   if (selected) selected->ShowSelector();
//   if (Path* p = selected.Get()) ...
//
// Two refs are equal when they were taken of the same live target, also after it died.
//
//   engine::EraseFirstRefTo(connectedTo, other);   // in OnTriggerExit, also while `other` dies
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

// Every object and component holds one; destroying it resets the token.
using AliveToken = std::shared_ptr<const bool>;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = target->Alive();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  Ref(const Ref<U>& other) : target_(other.Raw()), alive_(other.Token()) {}

  T* Get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsMissing() const { return Get() == nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) {
    return a.target_ == b.target_ && !a.alive_.owner_before(b.alive_) && !b.alive_.owner_before(a.alive_);
  }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b && b != nullptr; }

  // For conversions between ref types only.
  T* Raw() const { return target_; }
  const std::weak_ptr<const bool>& Token() const { return alive_; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

// Removes the first entry of `refs` taken of `target`, compared by address so that it is
// found while the target is being destroyed (an overlap's end is reported then).
template <class T>
void EraseFirstRefTo(std::vector<Ref<T>>& refs, const T* target) {
  auto found = std::find_if(refs.begin(), refs.end(), [target](const Ref<T>& r) { return r.Raw() == target; });
  if (found != refs.end()) refs.erase(found);
}

}  // namespace engine
