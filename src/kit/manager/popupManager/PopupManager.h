#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace vq {

class PopupBase;

// What becomes of a dialog's object once it has closed: only a Frequent one is kept for next time.
enum class PopupCacheMode { Once = 1, Normal = 2, Frequent = 3 };

struct PopupParams {
  PopupCacheMode mode = PopupCacheMode::Normal;
  int priority = 0;     // the highest waiting request goes first, and among equals the newest
  bool isSoon = false;  // suspend the dialog on screen instead of waiting for it
};

// Shows the dialogs, one at a time.
class PopupManager : public Service<PopupManager>, public Actor {
 public:
  static constexpr int kLayer = 1002;  // of the container, among the scene root's children

  PopupManager() : Actor("PopupManager") {}

  // The handle may be awaited: it ends once the request is queued, has failed, or has begun to open.
  JobHandle Show(std::string path, std::any options = {}, PopupParams parameters = {});

  // Starts closing the current dialog, whichever that is. A dialog closes itself with its own Hide.
  void Hide();

  // Drops a dialog that is suspended or waiting, so that it does not come (back).
  void Withdraw(std::string_view path);

  // From a dialog's being placed until its closing has ended; false in the pause before the next.
  [[nodiscard]] bool isPopupActive() const;
  // Nothing is on screen, loading, suspended or waiting.
  [[nodiscard]] bool IsIdle() const { return requests_.empty(); }
  // That dialog is on screen, loading, suspended or waiting.
  [[nodiscard]] bool IsRequested(std::string_view path) const;
  // None while it loads.
  [[nodiscard]] PopupBase* Current() const;

  // Tells the game's marker of a race that is being given up.
  void SetGiveUpMarker(std::function<std::string()> marker) { give_up_marker_ = std::move(marker); }
  // While a race is being given up, the pause and failure dialogs do their work without being seen.
  [[nodiscard]] bool RunsUnseen(std::string_view object_name) const;

  // The parent of all dialogs; one is made when the scene gives none.
  Ref<Node> container;

 private:
  struct PopupRequest {
    enum class Stage {
      Waiting,
      Current,
      Suspended,  // also one that was put aside while still loading
      Leaving,    // no longer current, but its closing has not ended
    };

    std::string path;
    std::any options;
    PopupParams parameters;
    Stage stage = Stage::Waiting;
    Ref<PopupBase> popup;
    JobHandle load;
  };
  using RequestPtr = std::shared_ptr<PopupRequest>;
  using Stage = PopupRequest::Stage;

  [[nodiscard]] RequestPtr FindCurrent() const;
  void Suspend();
  JobHandle Present(const RequestPtr& request);
  Task<> Load(RequestPtr request);
  void Open(const RequestPtr& request, PopupBase& popup);
  void Recycle(const PopupRequest& request);
  void Finish(const RequestPtr& request);
  void Next();
  Node& Container();

  std::vector<RequestPtr> requests_;  // every request that has not ended; the latest to move is last
  std::map<std::string, Ref<PopupBase>> cache_;  // closed Frequent dialogs, none of them in use
  JobHandle pause_;                              // between one dialog and the next
  std::function<std::string()> give_up_marker_;
};

}  // namespace vq
