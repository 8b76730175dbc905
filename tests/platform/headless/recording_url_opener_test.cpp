#include "platform/headless/recording_url_opener.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecordingUrlOpenerTest, KeepsEveryAddressInOrderRepeatsIncluded) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Opened().empty());
  engine::UrlOpener& asEngineSees = opener;
  asEngineSees.Open("market://details?id=co.tidewren.mossgate");
  asEngineSees.Open("https://example.org/privacy_policy");
  asEngineSees.Open("market://details?id=co.tidewren.mossgate");
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"market://details?id=co.tidewren.mossgate",
                                                       "https://example.org/privacy_policy",
                                                       "market://details?id=co.tidewren.mossgate"}));
}

}  // namespace
}  // namespace platform
