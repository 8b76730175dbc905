/*
 * Runs the libcurl HTTP client against a small server on this machine and checks how requests end.
 * Send queues a request; its callback runs later, inside Poll, with a result that is a success, an
 * HTTP error or a network error. The helpers therefore send, then poll until a condition holds or
 * ten seconds pass, and count the callbacks to catch a request reported twice. Later tests cover
 * requests refused before any traffic, the body limit, a transfer stuck in its set-up, and a
 * client destroyed with requests pending. The server has to outlive the client.
 */
#include "platform/native/curl_http_client.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "support/temp_folder.h"
#include "support/local_http_server.h"

namespace platform {
namespace {

using test_support::TempFolder;
using engine::HttpRequest;
using engine::HttpResult;
using Kind = HttpResult::Kind;
using test_support::LocalHttpServer;
using test_support::Reply;

// Repeats `step` until `finished` holds; false once a generous guard has passed, so a broken
// client fails its test instead of hanging it.
bool StepUntil(const std::function<bool()>& finished, const std::function<void()>& step) {
  // The condition is tested before the deadline on each round, so work that finishes during a slow
  // last step still counts as done. The steady clock keeps the guard unaffected by changes to the
  // system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!finished()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// StepUntil with the client's Poll as the step. Callbacks run inside those polls, so a condition
// that looks at an Outcome can change between rounds.
bool PollUntil(engine::HttpClient& client, const std::function<bool()>& finished) {
  return StepUntil(finished, [&] { client.Poll(); });
}

// What came back for one request. Shared with the callback, which may outlive a failed test.
struct Outcome {
  int calls = 0;
  HttpResult result;
};

// Sends a request whose callback stores what it gets in a shared Outcome. The callback holds its
// own reference, and it counts calls instead of setting a flag so that a second report is visible.
// The count must still be 0 when Send returns, even for a request that is refused at once.
std::shared_ptr<Outcome> SendRecorded(engine::HttpClient& client, HttpRequest request) {
  auto outcome = std::make_shared<Outcome>();
  client.Send(std::move(request), [outcome](const HttpResult& result) {
    ++outcome->calls;
    outcome->result = result;
  });
  EXPECT_EQ(outcome->calls, 0) << "done ran inside Send";
  return outcome;
}

// Sends one request, waits for its end, and checks it was reported exactly once.
HttpResult Fetch(engine::HttpClient& client, HttpRequest request) {
  const std::shared_ptr<Outcome> outcome = SendRecorded(client, std::move(request));
  EXPECT_TRUE(PollUntil(client, [&] { return outcome->calls > 0; }));
  // One poll more than needed: a client that reported the same request again would raise the count
  // to 2.
  client.Poll();
  EXPECT_EQ(outcome->calls, 1);
  EXPECT_EQ(client.PendingCount(), 0u);
  return outcome->result;
}

// Gives each test a running server and a client with default options. The fatal assertion in SetUp
// keeps the test body from running when the server could not start.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  LocalHttpServer server;  // declared first: outlives the client, which closes its connections
  CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, StatusDecidesBetweenSuccessAndHttpErrorAndBodyIsKept) {
  // The rows sit on both sides of the limits: 299 is still a success and 300 is already an error.
  // Statuses that came with a body must hand it over in either case.
  struct Case {
    int status;
    const char* body;
    Kind kind;
  };
  const Case cases[] = {
      {200, "hello", Kind::Success},          {200, "", Kind::Success},
      {201, "{\"id\":1}", Kind::Success},     {204, "", Kind::Success},
      {299, "odd", Kind::Success},            {300, "choices", Kind::HttpError},
      {301, "moved", Kind::HttpError},        {304, "", Kind::HttpError},
      {307, "moved", Kind::HttpError},        {399, "odd", Kind::HttpError},
      {400, "bad request", Kind::HttpError},
      {404, "no such level", Kind::HttpError}, {500, "", Kind::HttpError},
      {503, "busy", Kind::HttpError},
  };
  for (const Case& c : cases) {
    // The path is built from the row's index, not its status, since 200 appears twice with
    // different bodies.
    const std::string path = "/status/" + std::to_string(&c - cases);
    server.Route(path, Reply{.status = c.status, .body = c.body});
    const HttpResult result = Fetch(client, {.url = server.Url(path)});
    EXPECT_EQ(result.kind, c.kind) << c.status;
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.body, c.body);
    // An HTTP error is a complete answer from a server, so the error text, which explains network
    // errors, stays empty.
    EXPECT_EQ(result.error, "");
  }
}

// A redirect is not followed, so the request never reached its target: an HTTP error.
TEST_F(CurlHttpClientTest, RedirectIsReportedAsAnErrorNotFollowed) {
  server.Route("/old", Reply{.status = 302, .headers = {{"Location", server.Url("/new")}}});
  server.Route("/new", Reply{.body = "followed"});
  const HttpResult result = Fetch(client, {.url = server.Url("/old")});
  EXPECT_EQ(result.kind, Kind::HttpError);
  EXPECT_EQ(result.status, 302);
  // One request in total means that /new was not asked for. Fatal, because the next line reads the
  // first entry.
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].path, "/old");
}

TEST_F(CurlHttpClientTest, RequestsInFlightTogetherEachEndOnce) {
  std::vector<std::shared_ptr<Outcome>> outcomes;
  for (int i = 0; i < 4; ++i) {
    const std::string path = "/many/" + std::to_string(i);
    server.Route(path, Reply{.body = "answer " + std::to_string(i)});
    outcomes.push_back(SendRecorded(client, {.url = server.Url(path)}));
  }
  // No Poll has run yet, so the four still count as pending however quickly the server has
  // answered.
  EXPECT_EQ(client.PendingCount(), 4u);
  ASSERT_TRUE(PollUntil(client, [&] { return client.PendingCount() == 0; }));
  client.Poll();
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    EXPECT_EQ(outcomes[i]->calls, 1);
    // Each answer carries its number, so results handed to the wrong callback would show.
    EXPECT_EQ(outcomes[i]->result.body, "answer " + std::to_string(i));
  }
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsNetworkError) {
  // A port with no listener makes the connection fail before any HTTP is spoken, which is why the
  // status is 0 and the body empty.
  const int port = LocalHttpServer::UnusedPort();
  ASSERT_GT(port, 0);
  const HttpResult result =
      Fetch(client, {.url = "http://127.0.0.1:" + std::to_string(port) + "/", .timeoutSeconds = 5});
  EXPECT_EQ(result.kind, Kind::NetworkError);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.body, "");
  EXPECT_NE(result.error, "");
}

TEST_F(CurlHttpClientTest, SilentServerIsNetworkErrorAfterTimeOut) {
  server.Route("/silent", Reply{.neverAnswer = true});
  const HttpResult result = Fetch(client, {.url = server.Url("/silent"), .timeoutSeconds = 0.3});
  EXPECT_EQ(result.kind, Kind::NetworkError);
  EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
  // The server did receive the request, so the time-out hit the wait for an answer and not the
  // connecting.
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(CurlHttpClientTest, MethodBodyAndHeadersArriveExactlyAsGiven) {
  using namespace std::literals;
  // The rows aim at what libcurl does unasked. It labels a POST body as a form when no content
  // type is given, so the row without one must arrive with no such header. The PUT row has zero
  // bytes inside: its s suffix keeps all 16 bytes, where a plain C string would end after the
  // first 4.
  struct Case {
    std::string method;
    std::string body;
    std::optional<std::string> contentType;  // none: no such header may arrive
  };
  const Case cases[] = {
      {"POST", "{\"name\":\"Caf\xc3\xa9 \xe2\x9c\x93\"}", "application/json"},
      {"POST", "Café ✓", "text/plain; charset=utf-8"},
      {"POST", "", "application/json"},
      {"POST", "form=looking", std::nullopt},
      {"PUT", "zero\0byte\0inside"s, "application/octet-stream"},
      {"PATCH", "{}", "application/json"},
      {"DELETE", "", std::nullopt},
      {"GET", "", "application/json"},
  };
  server.Route("/echo", Reply{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method + " " + c.body);
    HttpRequest request{.url = server.Url("/echo?x=1"), .method = c.method, .body = c.body};
    if (c.contentType) request.headers.emplace_back("Content-Type", *c.contentType);
    request.headers.emplace_back("X-Client", "mossgate");
    // The server keeps its record across the rows, so each row checks that the count grew by one
    // and then reads the newest entry.
    const std::size_t before = server.RequestCount();
    EXPECT_EQ(Fetch(client, request).kind, Kind::Success);

    ASSERT_EQ(server.RequestCount(), before + 1);
    const test_support::RecordedRequest received = server.Requests().back();
    EXPECT_EQ(received.method, c.method);
    EXPECT_EQ(received.target, "/echo?x=1");
    EXPECT_EQ(received.body, c.body);
    EXPECT_EQ(received.Header("Content-Type"), c.contentType);
    EXPECT_EQ(received.Header("X-Client"), "mossgate");
    // libcurl can add an Expect header to requests with a body and wait for the server's go-ahead;
    // the client must not let it through.
    EXPECT_EQ(received.Header("Expect"), std::nullopt);
    // Covers the empty POST too, which must still announce a length of 0.
    if (c.method == "POST") {
      EXPECT_EQ(received.Header("Content-Length"), std::to_string(c.body.size()));
    }
  }
}

TEST_F(CurlHttpClientTest, RefusedRequestsEndOnNextPollWithoutTraffic) {
  const std::string port = std::to_string(server.Port());
  constexpr const char* POLICY = "refused by policy";
  const std::pair<HttpRequest, const char*> requests[] = {
      {{.url = "http://example.org/"}, POLICY},
      {{.url = "http://10.255.255.1:" + port + "/"}, POLICY},
      {{.url = "http://127.0.0.1.evil.example:" + port + "/"}, POLICY},
      {{.url = "ftp://127.0.0.1:" + port + "/"}, POLICY},
      {{.url = "http://user@127.0.0.1:" + port + "/"}, POLICY},  // would reach the test server
      {{.url = server.Url("/"), .method = "GET / HTTP/1.0\r\nX:"}, POLICY},
      {{.url = server.Url("/"), .headers = {{"X-A", "1\r\nX-Injected: 1"}}}, POLICY},
      // Not even looked up: a resolver that never answers would hold it for its whole time-out.
      {{.url = "https://activity.mossgate.invalid/api"}, "never resolves"},
  };
  for (const auto& [request, why] : requests) {
    SCOPED_TRACE(request.url);
    const std::shared_ptr<Outcome> outcome = SendRecorded(client, request);
    // A refusal is decided without the network but is still delivered like other results: pending
    // after Send, then ended by a single Poll.
    EXPECT_EQ(client.PendingCount(), 1u);
    client.Poll();
    ASSERT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->result.kind, Kind::NetworkError);
    EXPECT_NE(outcome->result.error.find(why), std::string::npos) << outcome->result.error;
    EXPECT_EQ(client.PendingCount(), 0u);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CurlHttpClientTest, CallbacksRunOnlyInsidePollOnThePollingThread) {
  server.Route("/first", Reply{.body = "1"});
  server.Route("/second", Reply{.body = "2"});
  bool insidePoll = false;
  // Raised after a Poll returns, so a callback sees the index of the Poll it runs in, and the
  // first Poll is number 0.
  int polls = 0;
  int firstEndedInPoll = -1;
  int secondEndedInPoll = -1;
  int refusedEndedInPoll = -1;
  const std::thread::id pollingThread = std::this_thread::get_id();
  const auto check = [&] {
    EXPECT_TRUE(insidePoll);
    EXPECT_EQ(std::this_thread::get_id(), pollingThread);
  };
  client.Send({.url = "http://example.org/"}, [&](const HttpResult&) {
    check();
    refusedEndedInPoll = polls;
  });
  client.Send({.url = server.Url("/first")}, [&](const HttpResult&) {
    check();
    firstEndedInPoll = polls;
    // A request sent from a callback ends in a later Poll, never in this one.
    client.Send({.url = server.Url("/second")}, [&](const HttpResult&) {
      check();
      secondEndedInPoll = polls;
    });
    // Refused at once, yet sent while Poll is delivering results. It must wait for a later Poll as
    // well, so a client that walks its finished list has to cope with additions made meanwhile.
    client.Send({.url = "http://example.org/again"}, [&](const HttpResult&) { check(); });
  });
  EXPECT_EQ(client.PendingCount(), 2u);
  const auto poll = [&] {
    insidePoll = true;
    client.Poll();
    insidePoll = false;
    ++polls;
  };
  // The pending count is needed besides the second index, because the refused request sent from
  // the callback records no index of its own.
  const auto allEnded = [&] { return secondEndedInPoll >= 0 && client.PendingCount() == 0; };
  ASSERT_TRUE(StepUntil(allEnded, poll));
  EXPECT_EQ(refusedEndedInPoll, 0);
  EXPECT_GE(firstEndedInPoll, 0);
  EXPECT_GT(secondEndedInPoll, firstEndedInPoll);
}

// The limit is inclusive: 1000 bytes pass and 1001 fail, whether the length was announced or not.
// After an abort the part already received is dropped, so a caller sees an empty body with the
// error.
TEST(CurlHttpClientBodyCapTest, LargerBodyAbortsWithNetworkErrorAndCapItselfPasses) {
  static constexpr std::size_t CAP = 1000;
  struct Case {
    std::size_t size;
    bool chunked;  // no Content-Length: only counting the bytes can catch it
    Kind kind;
  };
  const Case cases[] = {
      {0, false, Kind::Success},           {CAP, false, Kind::Success},
      {CAP, true, Kind::Success},          {CAP + 1, false, Kind::NetworkError},
      {CAP + 1, true, Kind::NetworkError}, {50 * CAP, true, Kind::NetworkError},
  };
  LocalHttpServer server;
  ASSERT_TRUE(server.Start());
  CurlHttpClient client({.maxResponseBytes = CAP});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.chunked ? " chunked" : ""));
    // Sizes 1000 and 1001 occur both plain and chunked, so the path has to tell the two apart.
    const std::string path = "/size/" + std::to_string(c.size) + (c.chunked ? "/chunked" : "");
    const std::string body(c.size, 'x');
    server.Route(path, Reply{.body = body, .chunked = c.chunked});
    const HttpResult result = Fetch(client, {.url = server.Url(path)});
    EXPECT_EQ(result.kind, c.kind);
    if (c.kind == Kind::Success) {
      EXPECT_EQ(result.body, body);
    } else {
      EXPECT_EQ(result.body, "");
      EXPECT_EQ(result.error, "response body larger than 1000 bytes");
    }
  }
}

// Makes the transfer stop inside TLS set-up, where libcurl reads the CA store: a FIFO with no
// writer blocks whoever opens it. The polling thread must keep going; once a writer comes and
// goes, the read ends empty and the request fails like any bad certificate store would.
TEST(CurlHttpClientTransferThreadTest, PollNeverWaitsWhileATransferIsStuck) {
  TempFolder temp;
  const std::string fifo = (temp.Path() / "ca.pem").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Succeeds only while someone is opening the FIFO for reading; that reader then reads EOF.
  const auto releaseReader = [&] {
    // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody is reading it; without
    // the flag this open would itself block.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
    return writer >= 0;
  };
  LocalHttpServer server;  // speaks no TLS: the handshake would fail anyway, after the CA read
  ASSERT_TRUE(server.Start());

  // A hang detector, not a speed check: if a Poll never comes back, free it and fail.
  std::atomic<bool> pollsDone{false};
  std::atomic<bool> rescued{false};
  std::thread watchdog([&] {
    // Waits up to 1000 times 10 ms, so ten seconds, before stepping in. After that it keeps
    // freeing readers until the polls are done, because a rescued Poll could get stuck again.
    for (int i = 0; i < 1000 && !pollsDone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (!pollsDone) {
      if (releaseReader()) rescued = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  CurlHttpClient client({.caFile = fifo});
  const std::shared_ptr<Outcome> outcome =
      SendRecorded(client, {.url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/"});
  // About a tenth of a second of polling, far below the ten seconds after which the watchdog would
  // act.
  for (int frame = 0; frame < 100; ++frame) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Must be set before the join, since the watchdog loops until it sees it.
  pollsDone = true;
  watchdog.join();
  EXPECT_FALSE(rescued) << "a Poll waited on the stuck transfer";
  EXPECT_EQ(outcome->calls, 0);

  // The release is tried on each step, because a single attempt could come before the transfer
  // thread has opened the FIFO, and would then free nobody.
  EXPECT_TRUE(StepUntil([&] { return outcome->calls > 0; }, [&] {
    releaseReader();
    client.Poll();
  }));
  EXPECT_EQ(outcome->result.kind, Kind::NetworkError);
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(CurlHttpClientLifetimeTest, DestroyedClientDropsRequestsInFlightWithoutCalling) {
  LocalHttpServer server;
  server.Route("/silent", Reply{.neverAnswer = true});
  ASSERT_TRUE(server.Start());
  bool called = false;
  {
    CurlHttpClient client;
    client.Send({.url = server.Url("/silent")}, [&](const HttpResult&) { called = true; });
    // Waits until the server has the request, so the client is destroyed during a real transfer
    // and not before it began.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }, [&] { client.Poll(); }));
    // Adds the other kind of pending request: already refused, with its callback due in the next
    // Poll. Neither may be called from the destructor.
    client.Send({.url = "http://example.org/"}, [&](const HttpResult&) { called = true; });
    EXPECT_EQ(client.PendingCount(), 2u);
  }
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
