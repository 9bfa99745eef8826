/*
 * Finds pictures, files and templates below one folder, after bringing each address to a common
 * form. The picture index is read once in the constructor; documents and expanded templates are
 * read at first use and kept. Expansion asks for further documents through FindDocument, so the
 * maps may grow while references into them are in use. That works because std::map does not move
 * its entries.
 */
#include "engine/assets/Catalogue.h"

#include <fstream>
#include <sstream>

#include "engine/assets/TemplateExpander.h"
#include "engine/core/Log.h"

namespace vq {
namespace {

// The address as a path below the asset folder.
std::string_view Canonical(std::string_view address) {
  // The longer prefix must come first: it turns "prefabs/Assets/prefabs/y" into "prefabs/y", while
  // a plain "prefabs/y" stays as it is.
  for (const std::string_view prefix : {"prefabs/Assets/", "Assets/"}) {
    if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
  }
  constexpr std::string_view kPicture = ".png";
  if (address.ends_with(kPicture)) address.remove_suffix(kPicture.size());
  return address;
}

// Refuses ".." anywhere, even within a name such as "a..b".
bool StaysInside(std::string_view path) {
  return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
         path.find('\0') == std::string_view::npos;
}

}  // namespace

Catalogue::Catalogue(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::ifstream index(folder_ / "sprites.tsv");
  if (!index) Log::Error("No pictures in {}", folder_.string());
  std::string name;
  Sprite sprite;
  // Fields are split at white space, so a name cannot contain any. Reading stops at the first row
  // that does not parse, and of two rows with one name the first counts.
  while (index >> name >> sprite.size.x >> sprite.size.y >> sprite.slice.left >> sprite.slice.top >>
         sprite.slice.right >> sprite.slice.bottom) {
    sprite.file = folder_ / (name + ".pix");
    sprites_.emplace(name, sprite);
  }
}

const Sprite* Catalogue::FindSprite(std::string_view address) const {
  const auto found = sprites_.find(Canonical(address));
  return found == sprites_.end() ? nullptr : &found->second;
}

std::optional<std::filesystem::path> Catalogue::FindFile(std::string_view address,
                                                         std::string_view extension) const {
  std::string path(Canonical(address));
  if (!path.ends_with(extension)) path += extension;
  std::error_code error;
  // The path is checked before the disk is touched, and the error code keeps is_regular_file from
  // throwing.
  if (!StaysInside(path) || !std::filesystem::is_regular_file(folder_ / path, error)) return std::nullopt;
  return folder_ / path;
}

std::optional<std::string> Catalogue::ReadText(std::string_view address, std::string_view extension) const {
  const auto path = FindFile(address, extension);
  if (!path) return std::nullopt;
  const std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

const Element* Catalogue::FindDocument(std::string_view address) {
  std::string name(Canonical(address));
  if (!name.ends_with(".xml")) name += ".xml";
  if (const auto found = documents_.find(name); found != documents_.end()) return &found->second;
  const auto xml = ReadText(name, ".xml");
  // A miss is not remembered, so a later call looks for the file again.
  if (!xml) return nullptr;
  return &documents_.emplace(name, ParseXml(*xml, name)).first->second;
}

const Element* Catalogue::FindTemplate(std::string_view address) {
  const Element* document = FindDocument(address);
  if (document == nullptr) return nullptr;
  // Keyed by document, so different spellings of an address share one expansion.
  if (const auto found = templates_.find(document); found != templates_.end()) return &found->second;

  Element root = ExpandTemplate(*document, [this](std::string_view piece) { return FindDocument(piece); });
  // A root without a name takes the file's: "prefabs/y" gives "y".
  root.attributes.try_emplace("name", std::filesystem::path(address).stem().string());
  return &templates_.emplace(document, std::move(root)).first->second;
}

}  // namespace vq
