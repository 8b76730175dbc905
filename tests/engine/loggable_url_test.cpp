#include "engine/services/loggable_url.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/services/url_opener.h"

namespace {

TEST(LoggableUrl, MasksUserInfoQueryValuesAndFragmentsOnly) {
  struct Case {
    const char* url;
    const char* shown;
  };
  const Case cases[] = {
      {"https://mossgate.invalid/privacy_policy", "https://mossgate.invalid/privacy_policy"},
      {"http://127.0.0.1:8080/privacy_policy", "http://127.0.0.1:8080/privacy_policy"},
      {"market://details?id=co.tidewren.mossgate", "market://details?id=***"},
      {"https://me:pass@example.org/p", "https://***@example.org/p"},
      {"https://a@b:c@example.org", "https://***@example.org"},  // the last '@' ends the user info
      {"https://example.org/p?token=abc&lang=en", "https://example.org/p?token=***&lang=***"},
      {"https://example.org/p?secret", "https://example.org/p?secret=***"},
      {"https://example.org/p#access_token=abc", "https://example.org/p#***"},
      {"https://example.org?a=1#f?b=2", "https://example.org?a=***#***"},
      {"https://example.org/mail@me/x", "https://example.org/mail@me/x"},  // '@' in the path is no user info
      {"javascript:alert(1)", "javascript:alert(1)"},
      {"foo:bar?token=secret://x", "foo:bar?token=***"},  // "://" in the query starts no authority
      {"not a url", "not a url"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::LoggableUrl(c.url), c.shown) << c.url;
  }
}

class AnsweringOpener : public engine::UrlOpener {
 public:
  explicit AnsweringOpener(std::string answer) : answer(std::move(answer)) {}
  std::string Open(const std::string& url, engine::UrlSource source) override {
    asked.push_back(url);
    sources.push_back(source);
    return answer;
  }
  std::string answer;
  std::vector<std::string> asked;
  std::vector<engine::UrlSource> sources;
};

// One line for every address: opened, refused by the service, or with no service at all.
TEST(OpenUrl, LogsOneLineNamingTheAddressOpenedOrRefused) {
  struct Case {
    const char* answer;  // nullptr: no open-URL service
    const char* line;
  };
  const Case cases[] = {
      {"", "Opened https://***@example.org/privacy_policy?k=***"},
      {"the browser blocked the new tab", "Could not open https://***@example.org/privacy_policy?k=***: the browser blocked the new tab"},
      {nullptr, "Could not open https://***@example.org/privacy_policy?k=***: nothing here opens addresses"},
  };
  const std::string url = "https://me:secret@example.org/privacy_policy?k=key123";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::EngineOptions options;
    options.echoLog = false;
    AnsweringOpener* opener = nullptr;
    if (c.answer) {
      auto made = std::make_unique<AnsweringOpener>(c.answer);
      opener = made.get();
      options.urlOpener = std::move(made);
    }
    engine::Engine e(std::move(options));
    e.log().ClearLines();
    e.OpenUrl(url);
    EXPECT_EQ(e.log().Lines(), std::vector<std::string>{c.line});
    if (opener) {
      EXPECT_EQ(opener->asked, std::vector<std::string>{url}) << "the service gets the address unmasked";
    }
  }
}

// The service hears where each address came from: what it may open depends on that.
TEST(OpenUrl, TellsTheServiceWhetherTheAddressIsTheGamesOwn) {
  engine::EngineOptions options;
  options.echoLog = false;
  auto made = std::make_unique<AnsweringOpener>("");
  AnsweringOpener& opener = *made;
  options.urlOpener = std::move(made);
  engine::Engine e(std::move(options));
  e.OpenUrl("https://example.org/privacy_policy");
  e.OpenBuiltInUrl("market://details?id=co.tidewren.mossgate");
  EXPECT_EQ(opener.sources, (std::vector<engine::UrlSource>{engine::UrlSource::Outside, engine::UrlSource::BuiltIn}));
}

}  // namespace
