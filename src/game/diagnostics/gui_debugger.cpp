#include "game/diagnostics/gui_debugger.h"

#include "engine/game_object.h"
#include "engine/scene.h"

engine::Ref<GuiDebugger> GuiDebugger::Instance;

void GuiDebugger::Awake() {
  if (Instance && Instance.Get() != this) {
    gameObject().scene().Destroy(gameObject());
    return;
  }
  Instance = this;
}

void GuiDebugger::AppendText(std::string_view s) {
  if (!text) return;
  text->text += '\n';
  text->text += s;
}

void GuiDebugger::Write(std::string_view s) {
  if (GuiDebugger* live = Instance.Get()) live->AppendText(s);
}
