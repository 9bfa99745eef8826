// A run of the game is slow and a random byte nearly always breaks the JSON, so most mutations here keep an
// input well formed and change much of it at once.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

extern "C" size_t LLVMFuzzerMutate(uint8_t* bytes, size_t size, size_t max_size);

namespace {

using Rng = std::minstd_rand;

constexpr int kMaxChanges = 40;

// The edges of the game's tables, of its integer types and of the calendar, and the harness's own "now".
constexpr std::array kOddValues = {"-1",
                                   "0",
                                   "1",
                                   "2",
                                   "7",
                                   "8",
                                   "13",
                                   "14",
                                   "22",
                                   "30",
                                   "31",
                                   "69",
                                   "99",
                                   "100",
                                   "151",
                                   "9999",
                                   "20250",
                                   "100000",
                                   "-100000",
                                   "1000000000",
                                   "2147483647",
                                   "-2147483648",
                                   "1749643200",
                                   "1749643200000",
                                   "1749556800000",
                                   "63885240000000",
                                   "9223372036854775807",
                                   "-9223372036854775808"};
constexpr std::array kWrongTypes = {"null", "1e308", "0.5", "\"\"", "[]", "{}"};

constexpr std::array kMethods = {"GetCountrySucc",  "HaveNetwork_act", "NoNetwork_act",  "NoNetwork",
                                 "BuySucc",         "BuySucc",         "BuySucc",        "BuySuccEvent",
                                 "BuyFail",         "BuyCancle",       "NoVideo",        "VideoFinish",
                                 "VideoFailClosed", "VideoFailLoad",   "VideoFailError", "AdvertFinish",
                                 "AdvertFail",      "AdRevenueAdd",    "ResumeMusic",    "SetServerVersion"};
constexpr std::array kArguments = {"",          " gold0",    " gold6",       " noads",    " package1",
                                   " package3", " package7", " package8",    " package9", " US",
                                   " CN",       " 0.5",      " {}&=\"\\\xff"};

template <size_t N>
std::string Pick(const std::array<const char*, N>& choices, Rng& rng) {
  return choices[rng() % N];
}

// Replaces the first flag or number that is a member's value after a random place.
void ChangeValue(std::string& json, Rng& rng) {
  const size_t colon = json.find(':', rng() % json.size());
  if (colon == std::string::npos) return;
  const size_t start = colon + 1;
  const std::string old = json.substr(start, json.find_first_of(",}\n", start) - start);
  if (old.find_first_of("\"[{") != std::string::npos) return;

  std::string value = rng() % 2 == 0 ? Pick(kOddValues, rng) : std::to_string(rng() % 32);
  if (old == "true") value = "false";
  if (old == "false") value = "true";
  if (rng() % 64 == 0) value = Pick(kWrongTypes, rng);
  json.replace(start, old.size(), value);
}

// Puts a message or a tap in at a random line, or in place of it.
void ChangeLine(std::string& lines, Rng& rng) {
  const size_t start = lines.rfind('\n', rng() % lines.size()) + 1;
  const size_t length = rng() % 2 == 0 ? 0 : lines.find('\n', start) + 1 - start;
  lines.replace(start, length, rng() % 2 == 0 ? "\n" : Pick(kMethods, rng) + Pick(kArguments, rng) + "\n");
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* bytes, size_t size, size_t max_size, unsigned seed) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t head = input.find('\n') + 1;  // the line that names the kind stays as it is
  if (head == 0 || head >= size || head >= max_size) return size;

  Rng rng(seed);
  if (rng() % 2 == 0) return head + LLVMFuzzerMutate(bytes + head, size - head, max_size - head);

  std::string body(input.substr(head));
  const auto change = input.starts_with("messages") ? ChangeLine : ChangeValue;
  for (auto left = rng() % (1 + rng() % kMaxChanges) + 1; left > 0 && !body.empty(); --left)
    change(body, rng);
  return head + body.copy(reinterpret_cast<char*>(bytes) + head, max_size - head);
}
