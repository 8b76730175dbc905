/*
 * Checks that the headless opener, called through the engine's UrlOpener interface, records the
 * addresses it accepts and answers them with an empty string.
 */
#include "platform/headless/recording_url_opener.h"

#include <gtest/gtest.h>

#include "platform/shared/openable_url.h"

namespace platform {
namespace {

TEST(RecordingUrlOpenerTest, KeepsEveryAddressItWouldOpenInOrderRepeatsIncluded) {
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Opened().empty());
  engine::UrlOpener& asEngineSees = opener;
  const std::string store = "market://details?id=co.tidewren.mossgate";
  const std::string privacy = "https://example.org/privacy_policy";
  EXPECT_EQ(asEngineSees.Open(store), "");
  EXPECT_EQ(asEngineSees.Open(privacy), "");
  // A refusal returns its reason instead and leaves the record as it was.
  EXPECT_EQ(asEngineSees.Open("-h"), NOT_OPENABLE) << "a device opener would refuse it too";
  EXPECT_EQ(asEngineSees.Open(store), "");
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{store, privacy, store}));
}

}  // namespace
}  // namespace platform
