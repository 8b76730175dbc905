// Browser HTTP transport: emscripten's fetch, so no frame ever waits on the network.
//   platform::FetchHttpClient client;
//   client.Send(request, done); ... once per frame (the engine does it): client.Poll();
// The same guarantees as the desktop client where a browser lets us keep them:
// - requests refused by engine::RequestRefusal (URL policy, bad method or header, a host under
//   .invalid) never reach the network; they end as a network error on the next Poll();
// - a response body over maxResponseBytes ends as a network error, never as a cut-off answer;
// - the time-out bounds the whole transfer; status 0 (refused, CORS refusal, time-out) is a
//   network error, a status of 400 or more an HTTP error with its body.
// Unlike the desktop, the browser follows redirects itself and applies its own CORS rules: a
// JSON POST is preceded by a preflight the service must answer.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/services/http.h"

namespace platform {

class FetchHttpClient final : public engine::HttpClient {
 public:
  struct Options {
    std::size_t maxResponseBytes = 1 << 20;  // largest response body accepted
  };
  using Done = std::function<void(const engine::HttpResult&)>;

  FetchHttpClient();
  explicit FetchHttpClient(Options options);
  ~FetchHttpClient() override;  // aborts requests in flight without calling them back
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  void Send(engine::HttpRequest request, Done done) override;
  void Poll() override;
  std::size_t PendingCount() const override;

  struct Transfer;  // public for the fetch callbacks only

 private:
  Options options;
  std::vector<std::unique_ptr<Transfer>> transfers;  // sent, `done` not yet called
};

}  // namespace platform
