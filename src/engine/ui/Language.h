#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/DrawList.h"

namespace vq {

// How text keys become words. The game sets it whenever the language changes, and every Text that shows
// a key follows by itself.
class Language : public Service<Language> {
 public:
  using Lookup = std::function<std::string(std::string_view key)>;

  Language() = default;

  void Set(CjkFace face, Lookup lookup) {
    face_ = face;
    lookup_ = std::move(lookup);
    ++revision_;
  }

  [[nodiscard]] std::string Translate(std::string_view key) const { return lookup_ ? lookup_(key) : ""; }
  [[nodiscard]] CjkFace Face() const { return face_; }
  [[nodiscard]] int Revision() const { return revision_; }

 private:
  CjkFace face_ = CjkFace::Chinese;
  Lookup lookup_;
  int revision_ = 0;
};

}  // namespace vq
