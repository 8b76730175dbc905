// The engine's HTTP client interface. One HttpClient lives in the engine context; its Poll() runs
// once per frame in the input step. Usage:
//   client.Send({.url = "https://example.org/api", .method = "POST", .body = json,
//                .headers = {{"Content-Type", "application/json"}}, .timeoutSeconds = 10},
//               [](const engine::HttpResult& result) { /* runs later, inside Poll() */ });
// Send never blocks and never calls `done` itself: `done` runs exactly once, inside a later
// Poll(), on the thread that polls. A client destroyed with requests in flight calls nothing.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Fields all have defaults, so designated initialisers may name only what they need.
struct HttpRequest {
  std::string url{};                                           // must pass IsAllowedUrl
  std::string method = "GET";                                  // an HTTP token: GET, POST...
  std::string body{};                                          // raw bytes, sent as given
  std::vector<std::pair<std::string, std::string>> headers{};  // name, value; no CR or LF
  double timeoutSeconds = 30;  // whole transfer, connecting included
};

struct HttpResult {
  enum class Kind {
    NetworkError,  // no response: refused, time-out, name look-up, refused by policy, too large
    HttpError,     // a response that is no success (ResponseKind); body kept
    Success,       // a 2xx response; body kept
  };
  Kind kind = Kind::NetworkError;
  long status = 0;      // HTTP status; 0 for a network error
  std::string body{};   // response body; empty for a network error
  std::string error{};  // why, for a network error; empty otherwise
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void Send(HttpRequest request, std::function<void(const HttpResult&)> done) = 0;
  // Advances transfers and runs the `done` of every request that finished.
  virtual void Poll() = 0;
  // Requests sent whose `done` has not been called yet.
  virtual std::size_t PendingCount() const = 0;
};

// What a response with `status` means. Only 2xx is success: redirects are never followed, so
// a 3xx (or an odd 1xx) means the request did not reach what it was meant for, like a 4xx or 5xx.
HttpResult::Kind ResponseKind(long status);

// Whether `request` has a header called `name`, compared regardless of case.
bool HasHeader(const HttpRequest& request, std::string_view name);

// Why `request` must not go out (a URL the policy refuses, a method that is not a token, a header
// that could split the request, a host under .invalid that no resolver may be asked about), or
// empty when it may be sent. Every backend checks this first.
std::string RequestRefusal(const HttpRequest& request);

}  // namespace engine
