#include "game/activity/network_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/headless/headless_driver.h"
#include "engine/engine_options.h"
#include "engine/scene/scene.h"
#include "platform/native/curl_http_client.h"
#include "support/local_http_server.h"

namespace {

using test_support::LocalHttpServer;
using test_support::Reply;

// Opens the protected calls and records what each callback heard, in a list that the test can
// still read once the probe is gone.
class Probe : public Tidewren::NetworkManager {
 public:
  enum class Method { Post, Put, Delete, Get };

  void Send(Method method, const std::string& url, const std::string& body) {
    Callback success = [list = heard](const std::string& r) { list->push_back("success:" + r); };
    Callback fail = [list = heard](const std::string& r) { list->push_back("fail:" + r); };
    switch (method) {
      case Method::Post:
        PostApi(url, body, success, fail);
        break;
      case Method::Put:
        PutApi(url, body, success, fail);
        break;
      case Method::Delete:
        DeleteApi(url, body, success, fail);
        break;
      case Method::Get:
        GetApi(url, body, success, fail);
        break;
    }
  }

  std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

struct NetworkFixture {
  NetworkFixture() {
    server.Route("/api", Reply{.status = 200, .body = "{\"ok\":true}"});
    server.Route("/empty", Reply{.status = 200});
    server.Route("/gone", Reply{.status = 404, .body = "no such activity"});
    server.Route("/broken", Reply{.status = 500, .body = ""});
    EXPECT_TRUE(server.Start());
    game.Frames(1);
  }
  static platform::HeadlessOptions Options() {
    platform::HeadlessOptions options;
    options.http = std::make_unique<platform::CurlHttpClient>();
    return options;
  }
  // Sends one request and waits until a callback has run and nothing more is in flight.
  std::vector<std::string> Exchange(Probe::Method method, const std::string& url, const std::string& body = "") {
    probe.Send(method, url, body);
    EXPECT_TRUE(probe.heard->empty()) << "a callback ran inside the call";
    EXPECT_TRUE(game.TickUntil([&] { return !probe.heard->empty(); }));
    EXPECT_TRUE(game.TickUntilHttpSettled());
    return *probe.heard;
  }

  LocalHttpServer server;
  platform::HeadlessDriver game{Options()};
  Probe& probe = game.engine().scene().CreateObject("Network").AddComponent<Probe>();
};

TEST(NetworkManager, EveryMethodCarriesTheJsonHeaderAlsoWithoutABody) {
  struct MethodCase {
    Probe::Method method;
    const char* text;
    const char* body;
  };
  // PUT gets a body: the curl backend sends no Content-Length for a body-less PUT, and the test
  // server then waits for a body until its read time-out.
  const MethodCase cases[] = {{Probe::Method::Post, "POST", ""},
                              {Probe::Method::Put, "PUT", "{\"a\":1}"},
                              {Probe::Method::Delete, "DELETE", ""},
                              {Probe::Method::Get, "GET", ""}};
  for (const MethodCase& c : cases) {
    SCOPED_TRACE(c.text);
    NetworkFixture f;
    EXPECT_EQ(f.Exchange(c.method, f.server.Url("/api"), c.body),
              std::vector<std::string>{"success:{\"ok\":true}"});
    ASSERT_EQ(f.server.RequestCount(), 1u);
    const test_support::RecordedRequest received = f.server.Requests().at(0);
    EXPECT_EQ(received.method, c.text);
    EXPECT_EQ(received.path, "/api");
    EXPECT_EQ(received.Header("Content-Type"), "application/json");
    EXPECT_EQ(received.body, c.body);
  }
}

TEST(NetworkManager, SendsTheBodyAsUtf8Bytes) {
  NetworkFixture f;
  const std::string body = "{\"name\":\"Moosgr\xC3\xBCn \xE2\x9C\x93\"}";
  f.Exchange(Probe::Method::Post, f.server.Url("/api"), body);
  ASSERT_EQ(f.server.RequestCount(), 1u);
  EXPECT_EQ(f.server.Requests().at(0).body, body);
}

TEST(NetworkManager, CallsExactlyOneCallbackWithTheOutcome) {
  struct OutcomeCase {
    std::string url;  // a path on the local server, or a whole address
    std::string heard;
  };
  const OutcomeCase cases[] = {
      {"/empty", "success:"},
      {"/gone", "fail:no such activity"},
      {"/broken", "fail:"},
      {"http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/api", "fail:network"},
      {"http://example.org/api", "fail:network"},  // refused by the URL policy
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.url);
    NetworkFixture f;
    const std::string url = c.url.front() == '/' ? f.server.Url(c.url) : c.url;
    EXPECT_EQ(f.Exchange(Probe::Method::Post, url), std::vector<std::string>{c.heard});
  }
}

TEST(NetworkManager, RequestsInFlightTogetherEachGetTheirOwnAnswer) {
  NetworkFixture f;
  f.probe.Send(Probe::Method::Post, f.server.Url("/gone"), "");
  f.probe.Send(Probe::Method::Get, f.server.Url("/api"), "");
  EXPECT_TRUE(f.game.TickUntil([&] { return f.probe.heard->size() == 2; }));
  EXPECT_TRUE(f.game.TickUntilHttpSettled());
  std::vector<std::string> heard = *f.probe.heard;
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"fail:no such activity", "success:{\"ok\":true}"}));
}

// Keeps what was sent and never answers: the time-out is only looked at, not waited for.
class KeepingClient : public engine::HttpClient {
 public:
  explicit KeepingClient(std::vector<engine::HttpRequest>& sent) : sent(sent) {}
  void Send(engine::HttpRequest request, std::function<void(const engine::HttpResult&)>) override {
    sent.push_back(std::move(request));
  }
  void Poll() override {}
  std::size_t PendingCount() const override { return 0; }

 private:
  std::vector<engine::HttpRequest>& sent;
};

TEST(NetworkManager, EveryRequestHasTheTenSecondTimeOut) {
  std::vector<engine::HttpRequest> sent;
  platform::HeadlessOptions options;
  options.http = std::make_unique<KeepingClient>(sent);
  platform::HeadlessDriver game(std::move(options));
  auto& probe = game.engine().scene().CreateObject("Network").AddComponent<Probe>();
  probe.Send(Probe::Method::Get, "https://activity.example/api", "");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].timeoutSeconds, Tidewren::NetworkManager::NETWORK_TIMEOUT);
  EXPECT_EQ(Tidewren::NetworkManager::NETWORK_TIMEOUT, 10);
}

TEST(NetworkManager, RequestEndsWithItsComponent) {
  NetworkFixture f;
  f.probe.Send(Probe::Method::Post, f.server.Url("/api"), "{}");
  const std::shared_ptr<std::vector<std::string>> heard = f.probe.heard;
  f.game.engine().scene().Destroy(f.probe.gameObject());
  EXPECT_TRUE(f.game.TickUntilHttpSettled());
  EXPECT_EQ(f.server.RequestCount(), 1u) << "the request itself went out";
  EXPECT_TRUE(heard->empty()) << "nobody is left to hear the answer";
}

}  // namespace
