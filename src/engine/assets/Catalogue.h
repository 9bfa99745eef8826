#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Element.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Service.h"

namespace vq {

// Finds assets by address. "Assets/common/x", "common/x" and "Assets/common/x.png" are one picture;
// "prefabs/Assets/prefabs/y", "Assets/prefabs/y" and "prefabs/y" are one template.
// No address reaches outside the asset folder. What it hands out lives as long as it does.
class Catalogue : public Service<Catalogue> {
 public:
  explicit Catalogue(std::filesystem::path folder);

  [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

  [[nodiscard]] const Sprite* FindSprite(std::string_view address) const;
  // The address may leave out `extension`.
  [[nodiscard]] std::optional<std::filesystem::path> FindFile(std::string_view address,
                                                              std::string_view extension) const;
  [[nodiscard]] std::optional<std::string> ReadText(std::string_view address,
                                                    std::string_view extension = ".json") const;

  // With its shared pieces, repeats and styles worked in. None when there is no such file; throws
  // TemplateError when there is a faulty one.
  const Element* FindTemplate(std::string_view address);

 private:
  // As written.
  const Element* FindDocument(std::string_view address);

  std::filesystem::path folder_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, Element, std::less<>> documents_;
  std::map<const Element*, Element> templates_;  // by document
};

}  // namespace vq
