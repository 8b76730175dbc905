// A real HTTP server on 127.0.0.1 for tests, on a free port, serving from background threads.
//   test_support::LocalHttpServer server;
//   server.Route("/api", test_support::Reply{.status = 201, .body = "{}"});
//   ASSERT_TRUE(server.Start());
//   ... send to server.Url("/api") ...
//   EXPECT_EQ(server.Requests().at(0).body, expectedBytes);
// Every request is recorded, byte for byte, before its reply is made, so a test can inspect a
// request even when the reply is held back. Paths without a route answer 404 "not found".
// Methods served: GET (and HEAD), POST, PUT, PATCH, DELETE, OPTIONS.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

struct RecordedRequest {
  std::string method{};
  std::string target{};  // path and query exactly as sent: "/api?x=1"
  std::string path{};    // the target's path, percent-decoded
  // Sorted by name, names as sent. cpp-httplib drops headers whose value is empty.
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};    // the exact bytes received

  // The first value of header `name`, matched regardless of case; none when absent.
  std::optional<std::string> Header(std::string_view name) const;
};

struct Reply {
  int status = 200;
  std::string body{};
  std::string contentType = "text/plain";
  std::vector<std::pair<std::string, std::string>> headers{};  // extra ones, e.g. Location
  bool chunked = false;      // chunked transfer encoding: no Content-Length ahead of the body
  bool neverAnswer = false;  // keep the connection open and say nothing until Stop()
};

class LocalHttpServer {
 public:
  // Runs on a server thread: it should only build the reply.
  using Handler = std::function<Reply(const RecordedRequest&)>;

  LocalHttpServer();
  ~LocalHttpServer();  // stops the server
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Serves requests for exactly `path`, any method; allowed before and after Start().
  void Route(std::string path, Handler handler);
  void Route(std::string path, Reply reply);

  // Listens on 127.0.0.1 at a free port; false when that failed. Call once.
  bool Start();
  // Releases held connections, stops listening and joins the server threads. Safe to repeat.
  void Stop();

  int Port() const;
  std::string Url(std::string_view pathAndQuery) const;  // "http://127.0.0.1:<port>" + it
  std::vector<RecordedRequest> Requests() const;         // everything received so far
  std::size_t RequestCount() const;

  // A port on 127.0.0.1 that nothing listened on when asked: a connection there is refused.
  static int UnusedPort();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace test_support
