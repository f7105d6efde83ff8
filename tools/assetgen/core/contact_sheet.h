// One PNG that shows every image the generator wrote, each with its name, to review the art
// at a glance.
#pragma once

#include <filesystem>

#include "tools/assetgen/core/generator.h"

void writeContactSheet(const tGenContext& ctx, const std::filesystem::path& outPath);
