// Runs the registered generator steps in order, then writes the two data archives.
#pragma once

#include <set>
#include <string>

#include "tools/assetgen/core/generator.h"

// `onlySteps` empty runs every step; otherwise only the named ones, and an archive is rewritten
// only when those steps added entries to it. Throws std::runtime_error when a step fails.
void runGenerator(tGenContext& ctx, const std::set<std::string>& onlySteps = {});

// The archive files the game opens, relative to the game folder.
inline constexpr const char* kDataArchivePath = "data/data.bin";
inline constexpr const char* kSplashArchivePath = "data/splash.bin";
