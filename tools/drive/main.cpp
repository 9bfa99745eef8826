// Runs the game with no window: one command a line in, one JSON object a line out. See docs/driver.md.

#include <iostream>
#include <span>

#include "Driver.h"

namespace {

struct Options {
  std::filesystem::path store;
  uint64_t seed = 1;
  std::optional<int64_t> now;  // Unix seconds
};

// Reads name and value in pairs, starting after the program's name. An unknown name, or a last
// name with no value, throws the usage text; a repeated option keeps its last value.
Options ReadOptions(std::span<char*> arguments) {
  Options options;
  for (size_t i = 1; i < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    if (has_value && name == "--store") {
      options.store = arguments[i + 1];
    } else if (has_value && name == "--seed") {
      options.seed = std::stoull(arguments[i + 1]);
    } else if (has_value && name == "--now") {
      options.now = std::stoll(arguments[i + 1]);
    } else {
      throw std::invalid_argument("usage: varnoquest-drive [--store DIR] [--seed N] [--now UNIX_SECONDS]");
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ReadOptions({argv, static_cast<size_t>(argc)});
    vq::Harness game(options.store);
    game.seed = options.seed;
    // Without --now the harness's own starting time stands.
    if (options.now) game.world.clock.SetUnixSeconds(*options.now);

    vq::Driver driver(game);
    for (std::string line; std::getline(std::cin, line);) {
      // getline removes only the '\n', so a CRLF line would hand its '\r' to Run.
      if (line.ends_with('\r')) line.pop_back();
      // The indent of -1 keeps each answer on one line, and replace stops invalid UTF-8 from
      // throwing. The flush lets a caller on a pipe read the answer before sending its next
      // command.
      std::cout << driver.Run(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
                << std::flush;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "varnoquest-drive: " << error.what() << '\n';
    return 1;
  }
}
