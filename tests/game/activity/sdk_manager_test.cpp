#include "game/activity/sdk_manager.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "platform/headless/headless_driver.h"
#include "engine/engine_options.h"
#include "engine/scene/scene.h"
#include "engine/services/preferences.h"
#include "platform/native/curl_http_client.h"
#include "platform/native/file_preference_storage.h"
#include "support/temp_folder.h"
#include "support/local_http_server.h"

namespace {

using test_support::LocalHttpServer;
using test_support::Reply;
using Tidewren::SdkManager;

constexpr const char* ROUTE = "/api/v1/app_activities";
constexpr const char* CLIENT_ID_KEY = "key_client_id";

bool IsUuid(const std::string& text) {
  static const std::regex FORMAT("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  return std::regex_match(text, FORMAT);
}

std::string AppOpenBody(const std::string& id) {
  return R"({"app_id":"co.tidewren.mossgate","client_uuid":")" + id +
         R"(","test_mode":false,"data":{"action":"app_open"}})";
}

std::string LevelCompleteBody(const std::string& id, const std::string& data) {
  return R"({"app_id":"co.tidewren.mossgate","client_uuid":")" + id +
         R"(","test_mode":false,"data":{"action":"level_complete",)" + data + "}}";
}

struct ReporterSetup {
  std::string activityUrl{};  // empty: the built-in default
  std::unique_ptr<engine::PreferenceStorage> preferences{};  // none: in memory
  std::uint64_t seed = engine::Random::DEFAULT_SEED;
};

// An engine whose splash scene holds the reporter, talking to a real server on 127.0.0.1.
struct ReporterFixture {
  explicit ReporterFixture(ReporterSetup setup) : game(Options(std::move(setup))) {}
  static platform::HeadlessOptions Options(ReporterSetup setup) {
    platform::HeadlessOptions options;
    options.http = std::make_unique<platform::CurlHttpClient>();
    if (!setup.activityUrl.empty()) options.settings.Set("activity.url", setup.activityUrl);
    options.preferences = std::move(setup.preferences);
    options.seed = setup.seed;
    options.setup = [](engine::Engine& e) {
      e.RegisterScene("Splash", [](engine::Scene& s) { s.CreateObject("SdkManager").AddComponent<SdkManager>(); });
      e.RegisterScene("Lobby", [](engine::Scene& s) {
        s.CreateObject("LobbySdkManager").AddComponent<SdkManager>();
        s.CreateObject("Title");
      });
    };
    options.scene = "Splash";
    return options;
  }
  SdkManager& Reporter() const { return *SdkManager::Instance(); }
  // Waits until every report has been answered and logged.
  void Settle() { EXPECT_TRUE(game.TickUntilHttpSettled()); }
  std::string ClientId() { return e.preferences().GetString(CLIENT_ID_KEY); }
  bool Logged(const std::string& line) {
    const auto& lines = e.log().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::size_t CountLinesStartingWith(const std::string& prefix) {
    const auto& lines = e.log().Lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  platform::HeadlessDriver game;
  engine::Engine& e = game.engine();
};

struct ServedFixture {
  ServedFixture() {
    server.Route(ROUTE, Reply{.status = 201, .body = R"({"id":17})"});
    EXPECT_TRUE(server.Start());
  }
  LocalHttpServer server;
};

TEST(SdkManager, ReportsReachTheServiceInTheExactWireFormat) {
  ServedFixture s;
  ReporterFixture f({.activityUrl = s.server.Url("")});
  f.Reporter().SubmitAppOpenActivity();
  f.Settle();
  f.Reporter().SubmitLevelCompleteActivity(7, 12.3456f, 3, 5, 9);
  f.Settle();

  const std::string id = f.ClientId();
  ASSERT_TRUE(IsUuid(id)) << id;
  const auto requests = s.server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, ROUTE);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
  }
  EXPECT_EQ(requests[0].body, AppOpenBody(id));
  EXPECT_EQ(requests[1].body,
            LevelCompleteBody(id, R"("level":7,"time_used":12.3456,"world_rotate_count":3,)"
                                  R"("path_rotate_count":5,"path_pickup_count":9)"));
  EXPECT_EQ(f.CountLinesStartingWith("Current client id : "), 2u);
  EXPECT_TRUE(f.Logged("Current client id : " + id));
  EXPECT_EQ(f.CountLinesStartingWith("Request Success : {\"id\":17}"), 2u);
}

TEST(SdkManager, ClientIdIsCreatedOnceAndKeptAcrossARestart) {
  ServedFixture s;
  test_support::TempFolder folder;
  std::string firstId;
  {
    ReporterFixture f({.activityUrl = s.server.Url(""),
                       .preferences = std::make_unique<engine::FilePreferenceStorage>(folder.Path())});
    f.Reporter().SubmitAppOpenActivity();
    f.Reporter().SubmitAppOpenActivity();
    f.Settle();
    firstId = f.ClientId();
  }
  ASSERT_TRUE(IsUuid(firstId)) << firstId;
  EXPECT_FALSE(SdkManager::Instance()) << "gone with its engine";
  // Another seed: a fresh id would differ, so only a stored one can match.
  ReporterFixture f({.activityUrl = s.server.Url(""),
                     .preferences = std::make_unique<engine::FilePreferenceStorage>(folder.Path()),
                     .seed = 99});
  f.Reporter().SubmitLevelCompleteActivity(1, 4.5f, 0, 1, 2);
  f.Settle();

  const auto requests = s.server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].body, AppOpenBody(firstId));
  EXPECT_EQ(requests[1].body, AppOpenBody(firstId));
  EXPECT_EQ(requests[2].body,
            LevelCompleteBody(firstId, R"("level":1,"time_used":4.5,"world_rotate_count":0,)"
                                       R"("path_rotate_count":1,"path_pickup_count":2)"));
}

TEST(SdkManager, StoredEmptyClientIdIsReplaced) {
  ServedFixture s;
  ReporterFixture f({.activityUrl = s.server.Url("")});
  f.e.preferences().SetString(CLIENT_ID_KEY, "");
  f.e.preferences().Save();
  f.Reporter().SubmitAppOpenActivity();
  f.Settle();
  const std::string id = f.ClientId();
  ASSERT_TRUE(IsUuid(id)) << id;
  ASSERT_EQ(s.server.RequestCount(), 1u);
  EXPECT_EQ(s.server.Requests()[0].body, AppOpenBody(id));
}

TEST(SdkManager, FailuresAreLoggedAndDropped) {
  struct FailureCase {
    const char* what;
    Reply reply;  // what the server answers
    bool serverRunning;
    std::string logged;
  };
  const FailureCase cases[] = {
      {"404", Reply{.status = 404, .body = "no such route"}, true, "Request Fail : no such route"},
      // Not followed, so the report never reached the service.
      {"302", Reply{.status = 302, .body = "moved", .headers = {{"Location", "/elsewhere"}}}, true, "Request Fail : moved"},
      {"no server", Reply{}, false, "Request Fail : network"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    LocalHttpServer server;
    server.Route(ROUTE, c.reply);
    const std::string url =
        c.serverRunning && server.Start() ? server.Url("") : "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort());
    ReporterFixture f({.activityUrl = url});
    f.Reporter().SubmitAppOpenActivity();
    f.Settle();
    EXPECT_TRUE(f.Logged(c.logged));
    EXPECT_EQ(f.CountLinesStartingWith("Request "), 1u) << "no retry";
  }
}

// The line names the address as the log may show it: no password, no query value.
TEST(SdkManager, RefusedAddressIsLoggedOnceMaskedAndNothingIsSent) {
  ServedFixture s;
  // The host is the running server, so a report that slipped past the checks would arrive.
  const std::string port = std::to_string(s.server.Port());
  const struct {
    std::string address;
    std::string shown;
  } refused[] = {
      {"http://user@127.0.0.1:" + port, "http://***@127.0.0.1:" + port},
      {"http://user:hunter2@127.0.0.1:" + port, "http://***@127.0.0.1:" + port},
      // would post to /?x=1/api/v1/app_activities
      {"http://127.0.0.1:" + port + "/?token=s3cret", "http://127.0.0.1:" + port + "/?token=***"},
      {"http://127.0.0.1:" + port + "?x=1", "http://127.0.0.1:" + port + "?x=***"},
      {"http://127.0.0.1:" + port + "#tok3n", "http://127.0.0.1:" + port + "#***"},  // would post to /
      {"http://127.0.0.1:" + port + "/other", "http://127.0.0.1:" + port + "/other"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.address);
    ReporterFixture f({.activityUrl = c.address});
    f.Reporter().SubmitAppOpenActivity();
    f.Reporter().SubmitLevelCompleteActivity(2, 1, 0, 0, 0);
    f.Settle();
    EXPECT_EQ(s.server.RequestCount(), 0u);
    EXPECT_EQ(f.CountLinesStartingWith("Activity reports are off: the address \"" + c.shown + "\" is refused"), 1u);
    EXPECT_EQ(f.CountLinesStartingWith("Request Fail : network"), 2u);
    for (const char* secret : {"hunter2", "s3cret", "tok3n"}) EXPECT_FALSE(f.e.log().Contains(secret)) << secret;
  }
}

TEST(SdkManager, ServerTextReachesTheLogAsOneSafeBoundedLine) {
  LocalHttpServer server;
  server.Route(ROUTE, Reply{.status = 200, .body = "ok\n[info] Request Success : forged\x1b[31m" + std::string(1 << 19, 'x')});
  ASSERT_TRUE(server.Start());
  ReporterFixture f({.activityUrl = server.Url("")});
  f.Reporter().SubmitAppOpenActivity();
  f.Settle();
  const auto& lines = f.e.log().Lines();
  const auto success = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Request "); });
  ASSERT_NE(success, lines.end());
  EXPECT_TRUE(success->starts_with("Request Success : ok\\n[info] Request Success : forged\\x1b[31mxxx")) << *success;
  EXPECT_LE(success->size(), engine::Log::MAX_LINE_BYTES + 40);
  EXPECT_TRUE(success->ends_with(" more bytes]")) << success->substr(success->size() - 40);
  EXPECT_EQ(f.CountLinesStartingWith("[info] Request Success : forged"), 0u);
}

TEST(SdkManager, LaterReporterRemovesItselfAndTheFirstSurvivesLoads) {
  ServedFixture s;
  ReporterFixture f({.activityUrl = s.server.Url("")});
  SdkManager* first = SdkManager::Instance().Get();
  ASSERT_NE(first, nullptr);
  f.e.LoadScene("Lobby");
  f.e.Tick();
  ASSERT_NE(f.e.scene().Find("Title"), nullptr) << "the lobby is loaded";
  EXPECT_EQ(SdkManager::Instance().Get(), first);
  EXPECT_EQ(f.e.scene().Find("LobbySdkManager"), nullptr);
  EXPECT_EQ(f.e.scene().FindAll<SdkManager>().size(), 1u);

  f.Reporter().SubmitAppOpenActivity();
  f.Settle();
  EXPECT_EQ(s.server.RequestCount(), 1u) << "the survivor still reports";
}

}  // namespace
