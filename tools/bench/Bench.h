#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "support/Harness.h"

namespace vq::bench {

// Times are in milliseconds.
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
inline constexpr int kWidth = 450;
inline constexpr int kHeight = 960;

// The scenarios. Each runs in a process of its own, and reports its rows.
void MeasureBoardFrames();
void MeasureRaceFrames();
void MeasureSlowestFrames();
void MeasureLaunch();
void MeasureRest();
void MeasureLongRun();

// In a fresh process, which has cold caches and a peak of memory that is its own. False when it failed.
bool RunApart(const std::function<void()>& work);

// Prints a row of the table. A figure over its goal makes the run fail.
void Report(std::string_view what, double figure, double at_most, std::string_view unit,
            std::string_view detail = {});

double WallMs();
// Of all the threads of this process. Other programs disturb it far less than they do the wall clock.
double CpuMs();
double Percentile(std::vector<double> values, int percent);

std::filesystem::path ProgramFolder();

// Stored records that open on the board with the most goods, and on the home screen with every event on it.
std::string LargestLevelSave();
std::string HomeSave(const Harness& game, bool in_race);

// Throws unless a step of a scenario has worked: a figure taken on the wrong screen would be worthless.
void Require(bool done, std::string_view step);

}  // namespace vq::bench
