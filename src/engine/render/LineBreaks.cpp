#include "engine/render/LineBreaks.h"

#include <linebreak.h>

#include <algorithm>

namespace vq {
namespace {

constexpr std::u32string_view kPhraseEnds = U" 。、，！？：；";

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }
bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }
bool IsHan(char32_t character) { return character >= U'一' && character <= U'鿿'; }
bool IsHangul(char32_t character) { return character >= U'가' && character <= U'힣'; }
bool IsHiragana(char32_t character) { return character >= U'ぁ' && character <= U'ゖ'; }
bool IsKatakana(char32_t character) { return character >= U'ァ' && character <= U'ヿ' && character != U'・'; }
bool IsKana(char32_t character) { return IsHiragana(character) || IsKatakana(character); }

// Japanese has no spaces. Its words mostly begin in another script than hiragana, and end in a hiragana
// particle or ending. The stems that join two verbs into one, as in 受け取る, end in other syllables.
bool StartsJapaneseWord(char32_t previous, std::u32string_view rest) {
  constexpr std::u32string_view kWordEnds = U"がでとにのはへもやてらたるな";
  constexpr std::u32string_view kPolitePrefixes = U"おご";
  if (previous == U'を') return true;  // never anything but a particle
  if (rest.size() > 1 && IsAmong(rest[0], kPolitePrefixes) && IsHan(rest[1])) return true;
  return IsAmong(previous, kWordEnds) && !IsHiragana(rest[0]);
}

bool IsLoneSign(std::u32string_view rest) {
  return IsHan(rest[0]) && rest.find_first_not_of(kPhraseEnds, 1) == rest.npos;
}

// Of a place at which Unicode allows a break.
Break Rate(char32_t previous, std::u32string_view rest, bool japanese) {
  if (IsAmong(previous, kPhraseEnds)) return Break::Phrase;
  // Unicode lets Korean break after any syllable, but its readers expect whole words.
  if (IsHangul(previous) || IsHangul(rest[0])) return Break::InWord;
  if (IsKatakana(previous) && IsKatakana(rest[0])) return Break::InWord;
  if (japanese) return StartsJapaneseWord(previous, rest) ? Break::Word : Break::Tolerated;
  return IsDigit(previous) || IsLoneSign(rest) ? Break::Tolerated : Break::Word;
}

}  // namespace

std::vector<Break> FindBreaks(std::u32string_view text, CjkFace face) {
  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  if (text.empty()) return {};
  const std::vector<utf32_t> characters(text.begin(), text.end());
  std::vector<char> after(text.size());
  set_linebreaks_utf32(characters.data(), text.size(), face == CjkFace::Chinese ? "zh" : "en", after.data());

  const bool japanese = std::ranges::any_of(text, IsKana);
  std::vector<Break> breaks(text.size(), Break::InWord);
  for (size_t i = 1; i < text.size(); ++i) {
    if (after[i - 1] <= LINEBREAK_ALLOWBREAK) breaks[i] = Rate(text[i - 1], text.substr(i), japanese);
  }
  return breaks;
}

}  // namespace vq
