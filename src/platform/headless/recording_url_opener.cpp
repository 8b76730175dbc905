#include "platform/headless/recording_url_opener.h"

namespace platform {

void RecordingUrlOpener::Open(const std::string& url) { opened.push_back(url); }

const std::vector<std::string>& RecordingUrlOpener::Opened() const { return opened; }

}  // namespace platform
