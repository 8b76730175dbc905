// Desktop HTTP transport: libcurl's multi interface on a transfer thread of its own, so no frame
// ever waits on the network, name look-ups, TLS set-up or loading the CA store.
//   platform::CurlHttpClient client;                  // or client({.maxResponseBytes = 4096})
//   client.Send(request, done); ... once per frame: client.Poll();
// Guarantees on top of engine::HttpClient:
// - `done` runs only inside Poll(), on the polling thread; the transfer thread never touches
//   game state, and it is started by the first request that passes the checks below;
// - requests refused by engine::RequestRefusal (URL policy, bad method or header, a host under
//   .invalid) never reach the network, not even a name look-up; they end as a network error on
//   the next Poll();
// - a transfer still looking up its host when the client goes is dropped at once;
// - TLS peer and host verification stay at libcurl's defaults, which are on; TLS sessions, the
//   CA store and name look-ups are shared by all requests, so only the first pays for them;
// - only http and https are spoken; redirects are not followed (a 3xx is a plain success);
// - a response body over maxResponseBytes aborts the transfer with a network error, because a
//   cut-off body would read as a complete but wrong answer;
// - the time-out bounds the whole transfer, connecting included.
// libcurl is told never to touch signals (NOSIGNAL), so the program should ignore SIGPIPE at
// start-up: a server hanging up mid-TLS-write could otherwise end the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/http.h"

namespace platform {

class CurlHttpClient final : public engine::HttpClient {
 public:
  struct Options {
    std::size_t maxResponseBytes = 1 << 20;  // largest response body accepted
    std::string caFile{};                    // certificates to trust instead of the system's; empty: the system's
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
  class TransferThread;

  Options options;
  std::unique_ptr<TransferThread> transfers;  // started by the first request that goes out
  std::uint64_t nextId = 1;
  std::map<std::uint64_t, Done> waiting;  // sent to the transfer thread, not yet called back
  std::vector<std::pair<Done, engine::HttpResult>> refused;  // delivered on the next Poll
};

}  // namespace platform
