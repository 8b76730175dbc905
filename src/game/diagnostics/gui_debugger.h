// The on-screen debug text: connectors and the win check write their steps here, one line
// per message. One overlay per scene, reached through Instance; a second one removes itself.
//
//   GuiDebugger::Write("Enter CheckIfWin Method");   // dropped when no overlay is live
#pragma once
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

  engine::Ref<engine::Text> text;

  // A line break, then s.
  void AppendText(std::string_view s);
  // AppendText on the live overlay, if there is one.
  static void Write(std::string_view s);

  void Awake() override;
};
