/*
 * Builds each template found in the asset folder that can stand by itself, and looks through the
 * resulting nodes for texts whose key has no translation. The templates are found by walking the
 * folder, so a new one is covered without being listed here.
 */
#include "engine/assets/Catalogue.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using TemplatesTest = GameTest;

// The pieces in "ui" and "pieces" folders stand only inside the templates that use them.
TEST_F(TemplatesTest, EveryTemplateResolvesAndNamesOnlyTextsThatExist) {
  LaunchBare();
  const std::filesystem::path folder = Catalogue::Instance().Folder();
  int built = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string address = entry.path().lexically_relative(folder);
    if (!address.ends_with(".xml") || address.starts_with("ui/") || address.starts_with("test/") ||
        address.find("/pieces/") != std::string::npos) {
      continue;
    }
    SCOPED_TRACE(address);
    Node& holder = Scene::Instance().Root().AddChild("holder");
    // Switched off before anything is built in it, so the template's nodes are not active in the
    // running scene.
    holder.SetActive(false);
    EXPECT_NO_THROW(Instantiate(address, holder));
    for (const Node* node : holder.Subtree()) {
      const auto* text = node->TryGet<Text>();
      // Texts without a key are passed over, since they may rightly be empty. One with a key must
      // have found its words.
      if (text != nullptr && !text->Key().empty()) EXPECT_NE(text->GetText(), "") << text->Key();
    }
    ++built;
  }
  // Keeps the test from passing with nothing checked, should the walk find no template.
  EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace vq
