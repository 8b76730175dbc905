// The controller of the "Workshop" scene, where a player makes a level: taps on the ring's pads
// place the chosen base (its yaw follows from the pad), taps on board cells put or take a rock,
// the shape buttons set how many of each piece are offered, the turn buttons set the board's
// starting turn, and undo steps back. After each change a line says whether the level can be
// solved and how hard it is, or why not in the level check's words; the search behind it runs
// a step a frame. The draft is kept in one store slot, playable or not.
//
//   controller.world = &world; ...                 // the scene's references, below
//   controller.SelectRole(EditModel::Role::End);   // a role button
//   controller.PlayButtonClicked();                // plays the draft; back comes here
//
// Play and share need a level the check accepts; both make it the newest of the player's
// levels, which the levels panel lists to play, edit or delete.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/ui/ui_components.h"
#include "game/board/verdict_search.h"
#include "game/effects/fader.h"
#include "game/workshop/edit_model.h"

class WorkshopController : public engine::Component {
 public:
  static constexpr const char* KEY_DRAFT = "workshop_draft";
  // The setting a shared link starts with (the web build sets the page's own address); none:
  // only the code is shared, as on the desktop.
  static constexpr const char* SHARE_URL_KEY = "share.url";
  static constexpr const char* LINK_MARK = "#play=";
  static constexpr const char* SCENE = "Workshop";
  static constexpr const char* LEVEL_SCENE = "Level";
  static constexpr const char* LOBBY_SCENE = "Lobby";
  static constexpr int LIST_ROWS = 5;  // levels the panel shows at once; the rest on further pages
  // Frames from a change to its verdict at most: the search's steps, one a frame.
  static constexpr int STEPS_PER_VERDICT = VerdictSearch::STEPS;
  static constexpr float FADE_IN_SPEED = 0.5f;
  static constexpr float FADE_OUT_SPEED = 0.2f;

  std::string_view TypeName() const override { return "WorkshopController"; }

  // Set in the scene.
  engine::Ref<engine::GameObject> world;  // turns with the draft's starting turn
  engine::Ref<engine::GameObject> bases;  // the placed bases, rebuilt on each change
  engine::Ref<engine::GameObject> rocks;  // the rocks, rebuilt on each change
  engine::Template templateBase[3];       // start, end, middle
  engine::Template templateRock;
  std::array<engine::Ref<engine::Image>, 3> roleButtons;  // lit while their role is chosen
  std::array<engine::Ref<engine::Text>, LevelLayout::SHAPES> shapeCaptions;
  engine::Ref<engine::Text> textVerdict;
  engine::Ref<engine::Button> buttonUndo;
  engine::Ref<engine::GameObject> sharePanel;
  engine::Ref<engine::Text> textShare;
  engine::Ref<engine::GameObject> levelsPanel;
  std::array<engine::Ref<engine::GameObject>, LIST_ROWS> levelRows;
  std::array<engine::Ref<engine::Text>, LIST_ROWS> levelCodes;
  engine::Ref<engine::Button> buttonPreviousPage;  // usable while there is a page before
  engine::Ref<engine::Button> buttonNextPage;      // or after the shown one
  engine::Ref<engine::Text> textPage;
  engine::Ref<Fader> fader;

  void Start() override;
  void Update() override;

  void SelectRole(EditModel::Role role);
  void ShapeButtonClicked(int shape);
  void TurnBoard(int quarterTurns);
  void UndoButtonClicked();
  void PlayButtonClicked();
  void ShareButtonClicked();
  void CloseShareClicked();
  void LevelsButtonClicked();
  void CloseLevelsClicked();
  void TurnPage(int pages);
  void PlayListed(int row);
  void EditListed(int row);
  void DeleteListed(int row);
  void BackButtonClicked();

  const EditModel& Model() const { return model; }

 private:
  void Tap(glm::vec2 screenPoint);
  void Changed();
  void Refresh();
  void RefreshList();
  void StartVerdict();
  void ShowVerdict();
  // The draft as a record the level check accepts, with its code; nothing otherwise.
  std::optional<Data::Level> Playable() const;
  std::string ListedCode(int row) const;
  void Leave(std::string scene);
  engine::Routine LeaveSequence(std::string scene);

  EditModel model;
  EditModel::Role role = EditModel::Role::Start;
  std::unique_ptr<VerdictSearch> search;
  std::vector<std::string> listed;  // every kept level, newest first
  int page = 0;                      // of the levels panel, LIST_ROWS levels each
  bool leaving = false;
};
