// Base of components that send one HTTP request with a JSON body and hear the outcome through
// one of two callbacks. Each call starts its own routine on the component and returns at once:
//   class Reporter : public Tidewren::NetworkManager { ...
//     PostApi(url, json, [this](const std::string& r) { Done(r); },
//                        [this](const std::string& r) { Failed(r); });
// Exactly one callback runs, once, on the main thread, in the routine step of the frame in
// which the request finished: `fail` with "network" when no response came (refused, time-out,
// a URL the policy refuses), `fail` with the body for a status of 400 or more, `success` with
// the body otherwise. Both callbacks must be given. A request ends with the component: when
// its object is destroyed first, neither callback runs. Nothing is retried, queued or stored.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/core/routine.h"

namespace Tidewren {

class NetworkManager : public engine::Component {
 public:
  // Takes the response text.
  using Callback = std::function<void(const std::string&)>;

  // Seconds every request may take, connecting included.
  static constexpr int NETWORK_TIMEOUT = 10;

  std::string_view TypeName() const override { return "NetworkManager"; }

 protected:
  // An empty body sends none; every request carries "Content-Type: application/json".
  void PostApi(const std::string& url, const std::string& requestBody, Callback success, Callback fail);
  void PutApi(const std::string& url, const std::string& requestBody, Callback success, Callback fail);
  void DeleteApi(const std::string& url, const std::string& requestBody, Callback success, Callback fail);
  void GetApi(const std::string& url, const std::string& requestBody, Callback success, Callback fail);

 private:
  static constexpr const char* NETWORK_ERROR_TEXT = "network";

  // Parameters by value: they live in the routine's frame until the callback has run.
  engine::Routine SendRequest(std::string url, std::string method, std::string requestBody, Callback success,
                              Callback fail);
};

}  // namespace Tidewren
