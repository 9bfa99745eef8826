/*
 * Builds animation clips out of parsed template elements. ReadClips makes one Clip for each <clip>
 * child; in it ReadTrack picks the nodes, ReadKeys parses their keys, and the finished clip moves
 * into the player. Malformed input ends in Fail, which throws, so a faulty clip is not added. The
 * nodes must exist first, since tracks refer to them and record their present values.
 */
#include "engine/anim/ClipReader.h"

#include <fmt/core.h>

#include <charconv>

namespace vq {
namespace {

// A path of names, in which "*" stands for every child and "ray*" for those whose names begin so.
std::vector<Node*> Select(Node& root, std::string_view path) {
  // The walk begins at the root itself, so an empty path selects the root. "a/ray*" goes to the
  // children named a, then to those children of theirs whose names begin with "ray".
  std::vector<Node*> nodes{&root};
  for (const std::string_view name : SplitWords(path, '/')) {
    for (const Node* parent : std::exchange(nodes, {})) {
      std::ranges::copy_if(parent->Children(), std::back_inserter(nodes), [name](const Node* child) {
        return name.ends_with('*') ? child->Name().starts_with(name.substr(0, name.size() - 1))
                                   : child->Name() == name;
      });
    }
  }
  return nodes;
}

// "time value [ease]; time value [ease]; ..."
std::vector<Clip::Key> ReadKeys(const Element& track) {
  const auto number = [&track](std::string_view word) {
    double value = 0;
    const char* const begin = word.data();
    const char* const end = begin + word.size();
    // Parsing must reach the end of the word: "1.5x" stops at the x and fails.
    if (std::from_chars(begin, end, value).ptr != end) track.Fail("a key is not a number");
    return value;
  };
  std::vector<Clip::Key> keys;
  for (const std::string_view key : SplitWords(track.String("keys"), ';')) {
    const auto words = SplitWords(key);
    const auto ease = EaseNamed(words.size() == 3 ? words[2] : "linear");
    if (words.size() < 2 || words.size() > 3 || !ease) track.Fail(fmt::format("\"{}\" is not a key", key));
    keys.push_back({Seconds(number(words[0])), static_cast<float>(number(words[1])), *ease});
  }
  // Equal times count as sorted, so two keys may share a moment.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Clip::Key::time)) {
    track.Fail("the keys must be in order of time");
  }
  return keys;
}

void ReadTrack(const Element& track, Node& root, Clip& clip) {
  const NodeProperty* property = NodeProperty::Named(track.String("property"));
  if (property == nullptr) track.Fail("unknown property");
  const std::vector<Node*> nodes = Select(root, track.String("path"));
  if (nodes.empty()) track.Fail(fmt::format("no node at \"{}\"", track.String("path")));

  std::vector<Clip::Key> keys = ReadKeys(track);
  for (Node* node : nodes) {
    clip.tracks.push_back({node, property, keys, property->get(*node)});
    clip.length = std::max(clip.length, keys.back().time);
    // Each further node runs later by one stagger: with 0.1, a key at 0.5 comes at 0.5, 0.6 and
    // 0.7 for three nodes. The shift follows the copy and the length update, so the first node
    // keeps the written times.
    for (Clip::Key& key : keys) key.time += Seconds(track.Number("stagger"));
  }
}

}  // namespace

void ReadClips(const Element& owner, ClipPlayer& player, const ClipEventSource& event_source) {
  for (const Element& element : owner.children) {
    if (element.tag != "clip") continue;
    // The written length is a minimum; later tracks and events stretch it.
    Clip clip{.armature = std::string(element.String("armature")),
              .name = std::string(element.String("name")),
              .length = Seconds(element.Number("length"))};
    for (const Element& part : element.children) {
      if (part.tag == "event") {
        clip.events.push_back({Seconds(part.Number("time")), event_source(part)});
        clip.length = std::max(clip.length, clip.events.back().time);
      } else {
        ReadTrack(part, player.GetNode(), clip);
      }
    }
    std::ranges::sort(clip.events, {}, &Clip::Event::time);

    if (element.Has("autoplay")) {
      const std::string_view how = element.String("autoplay");
      if (how != "loop" && how != "once") element.Fail("autoplay must be loop or once");
      // The name must be read before the clip is moved away below.
      player.SetAutoplay(clip.name, how == "loop" ? ClipPlayer::kForever : 1);
    }
    player.AddClip(std::move(clip));
  }
}

}  // namespace vq
