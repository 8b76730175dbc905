// A list of handlers for one event, added and removed by token.
//
//   touch::EventList<touch::Finger&> onFingerDown;
//   auto token = onFingerDown.Add([this](touch::Finger& f) { Press(f); });   // OnEnable
//   onFingerDown.Remove(token);                                             // OnDisable
//   onFingerDown.Raise(finger);
//
// Handlers run in the order added. A handler may add or remove handlers while the event is
// being raised: one removed then is not called any more, one added then waits for the next
// raise.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace touch {

using EventToken = std::uint64_t;  // 0 is never handed out: a safe "not subscribed" value

template <class... Args>
class EventList {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Add(Handler handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{++lastToken_, std::move(handler), false}));
    return lastToken_;
  }

  // False when the token is not (or no longer) subscribed.
  bool Remove(EventToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->token != token) continue;
      (*it)->removed = true;
      entries_.erase(it);
      return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (!entry->removed) entry->handler(args...);
    }
  }

  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    EventToken token;
    Handler handler;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  EventToken lastToken_ = 0;
};

}  // namespace touch
