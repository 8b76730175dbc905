// Desktop HTTP transport: libcurl's multi interface, driven by Poll() from the main loop, so no
// thread of ours ever waits on the network.
//   platform::CurlHttpClient client;                  // or client({.maxResponseBytes = 4096})
//   client.Send(request, done); ... once per frame: client.Poll();
// Guarantees on top of engine::HttpClient:
// - requests refused by engine::RequestRefusal (URL policy, bad method or header) never reach
//   the network; they end as a network error on the next Poll();
// - TLS peer and host verification stay at libcurl's defaults, which are on;
// - only http and https are spoken; redirects are not followed (a 3xx is a plain success);
// - a response body over maxResponseBytes aborts the transfer with a network error, because a
//   cut-off body would read as a complete but wrong answer;
// - the time-out bounds the whole transfer, connecting included.
// libcurl is told never to touch signals (NOSIGNAL), so the program should ignore SIGPIPE at
// start-up: a server hanging up mid-TLS-write could otherwise end the game.
#pragma once
#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/services/http.h"

namespace platform {

class CurlHttpClient final : public engine::HttpClient {
 public:
  struct Options {
    std::size_t maxResponseBytes = 1 << 20;  // largest response body accepted
  };
  using Done = std::function<void(const engine::HttpResult&)>;

  CurlHttpClient();
  explicit CurlHttpClient(Options options);
  ~CurlHttpClient() override;  // drops requests in flight without calling them back
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Send(engine::HttpRequest request, Done done) override;
  void Poll() override;
  std::size_t PendingCount() const override;

 private:
  struct Transfer;
  struct Finished {
    Done done;
    engine::HttpResult result;
  };

  void Fail(Done done, std::string error);
  Finished Finish(CURL* easy, CURLcode code);

  Options options;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;  // in flight, each added to `multi`
  std::vector<Finished> refused;                     // delivered on the next Poll
};

}  // namespace platform
