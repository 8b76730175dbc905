#include "platform/headless/recording_url_opener.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecordingUrlOpenerTest, KeepsEveryAddressInOrderRepeatsIncluded) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Opened().empty());
  engine::UrlOpener& asEngineSees = opener;
  const std::string store = "market://details?id=co.tidewren.mossgate";
  const std::string privacy = "https://example.org/privacy_policy";
  asEngineSees.Open(store);
  asEngineSees.Open(privacy);
  asEngineSees.Open(store);
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{store, privacy, store}));
}

}  // namespace
}  // namespace platform
