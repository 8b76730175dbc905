// The on-screen debug text: connectors and the win check write their steps here, one line
// per message. One overlay per scene, reached through Instance; a second one removes itself.
// The text keeps the newest lines of at most MAX_TEXT_BYTES: a long session cannot grow it
// without end, and a normal level never comes near the limit.
//
//   GuiDebugger::Write("Enter CheckIfWin Method");   // dropped when no overlay is live
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_components.h"

class GuiDebugger : public engine::Component {
 public:
  // The live overlay; reads as missing once its scene has gone.
  static engine::Ref<GuiDebugger> Instance;

  std::string_view TypeName() const override { return "GuiDebugger"; }

  static constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;

  engine::Ref<engine::Text> text;

  // A line break, then s; the oldest whole lines go once the text is over MAX_TEXT_BYTES.
  void AppendText(std::string_view s);
  // AppendText on the live overlay, if there is one.
  static void Write(std::string_view s);

  void Awake() override;
};
