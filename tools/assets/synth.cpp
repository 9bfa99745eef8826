// Renders a score to a 16-bit stereo WAV file:  varnoquest-synth IN.score OUT.wav
//
// A score is a list of words; "//" starts a comment. Settings come before the first track:
//
//   tempo BPM     beats a minute
//   meter BEATS   beats in a bar
//   loop BARS     makes a loop of that length: whatever still rings at its end is heard at its start
//   reverb WET    level of the room, 0 to 1
//   room SECONDS  time the room takes to fall by 60 dB
//   peak DB       level of the loudest sample, in dB of full scale
//
// "track INSTRUMENT GAIN PAN" starts a voice at beat 0 (PAN runs from -1, left, to 1). Its words are:
//
//   F#4:1.5       a note and its length in beats; without a length, the previous one is kept
//   C4+E4+G4:2    a chord
//   -:1           a rest
//   |             a bar line; it is an error for it to fall anywhere but at the end of a bar
//
// A sound that would click where it starts or ends, or an effect that is not heard at once, is an error too.

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr double kMaxSeconds = 600;
constexpr double kTau = 2 * std::numbers::pi;

using Channel = std::vector<float>;
using Sound = std::array<Channel, kChannels>;

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

// Rises from 0 to 1 as `x` does, with no corner at either end: a corner is heard as a click.
double Ramp(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// Instruments

struct Partial {
  double ratio;  // Of the note's frequency.
  double level;
  double decay;  // Seconds to fall to 1/e.
};

struct Instrument {
  std::string_view name;
  double attack;   // Seconds.
  double release;  // Seconds a note rings on after its written end.
  std::vector<Partial> partials;
};

const Instrument& FindInstrument(const std::string& name) {
  static const std::vector<Instrument> kInstruments = {
      {"marimba", 0.003, 0.5, {{1, 1, 0.33}, {2, 0.05, 0.15}, {3.98, 0.26, 0.06}, {9.9, 0.04, 0.014}}},
      {"musicbox", 0.002, 1.2, {{1, 1, 0.75}, {1.003, 0.2, 0.9}, {2, 0.16, 0.35}, {6.27, 0.05, 0.06}}},
      // The overtones carry the line on a phone's speaker, which cannot play the fundamental.
      {"bass", 0.012, 0.14, {{1, 1, 0.9}, {2, 0.55, 0.5}, {3, 0.26, 0.3}, {4, 0.1, 0.18}}},
      {"pad", 0.45, 0.7, {{1, 1, 8}, {0.997, 0.35, 8}, {1.003, 0.35, 8}, {2.002, 0.25, 5}, {2.997, 0.08, 4}}},
      {"woodblock", 0.002, 0.06, {{1, 1, 0.024}, {1.58, 0.3, 0.012}, {2.76, 0.14, 0.007}}},
  };
  for (const Instrument& instrument : kInstruments) {
    if (instrument.name == name) return instrument;
  }
  throw std::runtime_error("unknown instrument '" + name + "'");
}

// Reading a score

struct Note {
  double start;   // Beats.
  double length;  // Beats.
  double hertz;
};

struct Track {
  const Instrument* instrument = nullptr;
  double gain = 1;
  double pan = 0;
  double end = 0;          // Beats written so far.
  double last_length = 1;  // Beats.
  std::vector<Note> notes;
};

struct Score {
  double tempo = 120;
  double meter = 4;
  double loop_bars = 0;  // 0 for a sound that plays once.
  double reverb = 0;
  double room = 1;
  double peak = -6;
  std::vector<Track> tracks;

  double Seconds(double beats) const { return beats * 60 / tempo; }
};

struct Setting {
  std::string_view name;
  double Score::* field;
  double low;
  double high;
};

constexpr Setting kSettings[] = {
    {"tempo", &Score::tempo, 20, 1000}, {"meter", &Score::meter, 1, 16}, {"loop", &Score::loop_bars, 1, 128},
    {"reverb", &Score::reverb, 0, 1},   {"room", &Score::room, 0.1, 5},  {"peak", &Score::peak, -60, 0},
};

double ParseNumber(const std::string& text, double low, double high) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (!text.empty() && *end == '\0' && value >= low && value <= high) return value;
  std::ostringstream message;
  message << "expected a number from " << low << " to " << high << ", found '" << text << "'";
  throw std::runtime_error(message.str());
}

double ParseHertz(const std::string& name) {
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
      name.back() > '8') {
    throw std::runtime_error("'" + name + "' is not a note");
  }
  int semitones_above_a4 = static_cast<int>(kScale.find(name[0])) - 9 + 12 * (name.back() - '4');
  if (altered) semitones_above_a4 += name[1] == '#' ? 1 : -1;
  return 440 * std::exp2(semitones_above_a4 / 12.0);
}

std::string NextWord(std::istream& words) {
  std::string word;
  words >> word;
  return word;
}

void ParseNotes(const std::string& word, Track& track) {
  const size_t colon = word.find(':');
  if (colon != std::string::npos) track.last_length = ParseNumber(word.substr(colon + 1), 0.01, 512);
  if (const std::string chord = word.substr(0, colon); chord != "-") {
    std::istringstream names(chord + '+');
    for (std::string name; std::getline(names, name, '+');) {
      track.notes.push_back({track.end, track.last_length, ParseHertz(name)});
    }
  }
  track.end += track.last_length;
}

void ParseWord(const std::string& word, std::istream& rest, Score& score) {
  if (word == "track") {
    Track& track = score.tracks.emplace_back();
    track.instrument = &FindInstrument(NextWord(rest));
    track.gain = ParseNumber(NextWord(rest), 0.001, 4);
    track.pan = ParseNumber(NextWord(rest), -1, 1);
  } else if (score.tracks.empty()) {
    const Setting* setting = std::ranges::find(kSettings, word, &Setting::name);
    if (setting == std::end(kSettings)) throw std::runtime_error("unknown setting '" + word + "'");
    score.*setting->field = ParseNumber(NextWord(rest), setting->low, setting->high);
  } else if (word == "|") {
    if (std::abs(std::remainder(score.tracks.back().end, score.meter)) > 1e-6) {
      throw std::runtime_error("the bar before this bar line does not add up");
    }
  } else {
    Track& track = score.tracks.back();
    ParseNotes(word, track);
    if (score.Seconds(track.end) > kMaxSeconds) throw std::runtime_error("the track is too long");
    if (score.loop_bars > 0 && track.end > score.loop_bars * score.meter + 1e-6) {
      throw std::runtime_error("the track is longer than the loop");
    }
  }
}

Score ReadScore(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  Score score;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    std::istringstream words(line.substr(0, line.find("//")));
    try {
      for (std::string word; words >> word;) ParseWord(word, words, score);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  if (std::ranges::all_of(score.tracks, [](const Track& track) { return track.notes.empty(); })) {
    throw std::runtime_error(path + ": holds no note");
  }
  return score;
}

// Rendering

Channel RenderNote(const Instrument& instrument, double hertz, double seconds) {
  const double total = seconds + instrument.release;
  Channel samples(ToSamples(total));
  for (const Partial& partial : instrument.partials) {
    const double frequency = hertz * partial.ratio;
    if (frequency >= kSampleRate / 2.0) continue;
    // A decaying sine is a point that turns and shrinks by the same step at every sample.
    const std::complex<double> step =
        std::polar(std::exp(-1 / (partial.decay * kSampleRate)), kTau * frequency / kSampleRate);
    std::complex<double> point = partial.level;
    const size_t audible = std::min(samples.size(), ToSamples(partial.decay * 14));
    for (size_t i = 0; i < audible; ++i, point *= step) samples[i] += static_cast<float>(point.imag());
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double envelope = Ramp(time / instrument.attack) * Ramp((total - time) / instrument.release);
    samples[i] *= static_cast<float>(envelope);
  }
  return samples;
}

void Mix(const Channel& source, double gain, size_t offset, Channel& target) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += static_cast<float>(gain) * source[i];
}

void MixTrack(const Score& score, const Track& track, Sound& sound) {
  const double angle = (track.pan + 1) * std::numbers::pi / 4;
  for (const Note& note : track.notes) {
    // A player leans on the beat; even notes would sound like a machine.
    const double accent = note.start == std::floor(note.start) ? 1 : 0.82;
    const Channel samples = RenderNote(*track.instrument, note.hertz, score.Seconds(note.length));
    const size_t offset = ToSamples(score.Seconds(note.start));
    Mix(samples, track.gain * accent * std::cos(angle), offset, sound[0]);
    Mix(samples, track.gain * accent * std::sin(angle), offset, sound[1]);
  }
}

// Parallel damped echoes, smeared by all-pass filters. `stretch` lengthens every delay by a few samples, so
// that the two ears hear different rooms.
Channel RenderRoom(const Channel& dry, double seconds, size_t stretch) {
  constexpr size_t kEchoDelays[] = {1087, 1201, 1327, 1451, 1583, 1721};
  constexpr size_t kSmearDelays[] = {521, 353, 211};
  constexpr float kBrightness = 0.55F;
  constexpr float kSmear = 0.6F;

  Channel wet(dry.size() + ToSamples(seconds * 1.5));
  for (const size_t delay : kEchoDelays) {
    Channel line(delay + stretch);
    const double round_trip = static_cast<double>(line.size()) / kSampleRate;
    const auto feedback = static_cast<float>(FromDecibels(-60 * round_trip / seconds));
    float damped = 0;
    for (size_t i = 0; i < wet.size(); ++i) {
      float& cell = line[i % line.size()];
      wet[i] += cell / std::size(kEchoDelays);
      damped += kBrightness * (cell - damped);
      cell = (i < dry.size() ? dry[i] : 0) + feedback * damped;
    }
  }
  for (const size_t delay : kSmearDelays) {
    Channel line(delay + stretch);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& cell = line[i % line.size()];
      const float fed = wet[i] + kSmear * cell;
      wet[i] = cell - kSmear * fed;
      cell = fed;
    }
  }
  return wet;
}

void WrapRound(Channel& channel, size_t length) {
  for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
}

void Normalize(Sound& sound, double peak) {
  float loudest = 0;
  for (const Channel& channel : sound) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  if (loudest == 0) return;
  for (Channel& channel : sound) {
    for (float& sample : channel) sample *= static_cast<float>(peak) / loudest;
  }
}

Sound Render(const Score& score) {
  Sound sound;
  for (const Track& track : score.tracks) MixTrack(score, track, sound);
  const size_t dry_length = sound[0].size();
  for (size_t side = 0; side < sound.size(); ++side) {
    Channel& channel = sound[side];
    if (score.reverb > 0) Mix(RenderRoom(channel, score.room, side * 37), score.reverb, 0, channel);
    if (score.loop_bars > 0) {
      WrapRound(channel, ToSamples(score.Seconds(score.loop_bars * score.meter)));
    } else {
      const auto tail = static_cast<double>(channel.size() - dry_length);
      for (size_t i = dry_length; i < channel.size(); ++i) {
        channel[i] *= static_cast<float>(Ramp(static_cast<double>(channel.size() - i) / tail));
      }
    }
  }
  Normalize(sound, FromDecibels(score.peak));
  return sound;
}

// Checking

// The largest step between neighbours in samples [first, last). One finer than the output's resolution is
// never heard.
float Steepest(const Channel& channel, size_t first, size_t last) {
  float steepest = 1.0F / 32768;
  for (size_t i = first + 1; i < last; ++i) {
    steepest = std::max(steepest, std::abs(channel[i] - channel[i - 1]));
  }
  return steepest;
}

// A clip is heard after silence, or after its own end if it loops, and is followed the same way. A step there
// that is larger than any the clip takes near it is heard as a click.
void CheckSeams(const Sound& sound, bool loops) {
  constexpr size_t kNear = kSampleRate / 200;  // 5 ms.
  for (const Channel& channel : sound) {
    const size_t near = std::min(kNear, channel.size());
    const float opening = Steepest(channel, 0, near);
    const float closing = Steepest(channel, channel.size() - near, channel.size());
    if (loops) {
      if (std::abs(channel.front() - channel.back()) > 2 * std::max(opening, closing)) {
        throw std::runtime_error("it clicks where its end runs into its start");
      }
    } else if (std::abs(channel.front()) > 2 * opening) {
      throw std::runtime_error("it clicks at its start");
    } else if (std::abs(channel.back()) > 2 * closing) {
      throw std::runtime_error("it clicks at its end");
    }
  }
}

// An effect answers a press, so it has to be heard at once.
void CheckPrompt(const Sound& sound, double peak) {
  constexpr size_t kLatest = kSampleRate / 100;  // 10 ms.
  const auto heard = [threshold = FromDecibels(peak - 40)](float sample) {
    return std::abs(sample) > threshold;
  };
  for (const Channel& channel : sound) {
    if (std::any_of(channel.begin(), channel.begin() + std::min(kLatest, channel.size()), heard)) return;
  }
  throw std::runtime_error("it is silent for its first 10 ms");
}

void Check(const std::string& path, const Score& score, const Sound& sound) {
  try {
    // Past full scale a sample would wrap round to the other side when written, far worse than clipping.
    for (const Channel& channel : sound) {
      if (std::ranges::any_of(channel, [](float sample) { return std::abs(sample) > 1; })) {
        throw std::runtime_error("it goes past full scale");
      }
    }
    CheckSeams(sound, score.loop_bars > 0);
    if (score.loop_bars == 0) CheckPrompt(sound, score.peak);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

// Writing

void WriteWav(const Sound& sound, const std::string& path) {
  std::string bytes;
  const auto put = [&bytes](size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  constexpr size_t kFrameBytes = kChannels * sizeof(int16_t);
  const size_t frames = sound[0].size();

  bytes += "RIFF";
  put(36 + frames * kFrameBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // Size of this chunk.
  put(1, 2);   // Plain PCM.
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kFrameBytes, 4);
  put(kFrameBytes, 2);
  put(16, 2);  // Bits in a sample.
  bytes += "data";
  put(frames * kFrameBytes, 4);
  for (size_t i = 0; i < frames; ++i) {
    for (const Channel& channel : sound) put(static_cast<uint16_t>(std::lround(channel[i] * 32767)), 2);
  }

  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: varnoquest-synth IN.score OUT.wav\n";
    return 2;
  }
  try {
    const Score score = ReadScore(argv[1]);
    const Sound sound = Render(score);
    Check(argv[1], score, sound);
    WriteWav(sound, argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
