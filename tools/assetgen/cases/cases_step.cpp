// Registers the case file with the asset generator, beside the other texts of the archive.
#include "tools/assetgen/cases/case_xml.h"
#include "tools/assetgen/core/generator.h"

namespace {

void generateCases(tGenContext& ctx) { ctx.dataArchive.add("crimes/crimes.xml", buildCrimesFile(ctx.sourceDir)); }

}  // namespace

ASSETGEN_STEP(cases, "cases", 110, generateCases);
