// The browser's clipboard for copying: the async clipboard, which the page may refuse outside
// a secure page or a recent touch (then nothing is copied and the game shows the text instead).
#pragma once
#include <string>

#include "engine/services/clipboard.h"

namespace platform {

class PageClipboard : public engine::Clipboard {
 public:
  bool Copy(const std::string& text) override;
};

}  // namespace platform
