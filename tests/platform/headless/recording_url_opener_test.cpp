/*
 * Checks that the headless URL opener answers an accepted address with an empty string and adds it
 * to its list, and that a refused one gets a non-empty answer and leaves no entry.
 */
#include "platform/headless/recording_url_opener.h"

#include <gtest/gtest.h>

#include "platform/shared/openable_url.h"
#include "support/url_open_cases.h"

namespace platform {
namespace {

using engine::UrlSource;

TEST(RecordingUrlOpenerTest, KeepsEveryAddressItWouldOpenInOrderRepeatsIncluded) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Opened().empty());
  // The calls go through the base interface and the list is read from the concrete type, so both
  // must reach the same object.
  engine::UrlOpener& asEngineSees = opener;
  const std::string store = "market://details?id=co.tidewren.mossgate";
  const std::string privacy = "https://example.org/privacy_policy";
  EXPECT_EQ(asEngineSees.Open(store, UrlSource::BuiltIn), "");
  EXPECT_EQ(asEngineSees.Open(privacy, UrlSource::Outside), "");
  EXPECT_EQ(asEngineSees.Open(store, UrlSource::BuiltIn), "");
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{store, privacy, store}));
}

// It refuses what a device opener refuses, so a headless run logs the lines a player's would.
TEST(RecordingUrlOpenerTest, OpensWhatEveryOpenerOpensAndNothingElse) {
  for (const UrlOpenCase& c : UrlOpenCases()) {
    SCOPED_TRACE(c.url);
    // A new opener for each address keeps the expected list size at 0 or 1.
    RecordingUrlOpener opener;
    const std::string answer = opener.Open(c.url, c.source);
    EXPECT_EQ(answer.empty(), c.opens) << answer;
    EXPECT_EQ(opener.Opened().size(), c.opens ? 1u : 0u);
  }
}

}  // namespace
}  // namespace platform
