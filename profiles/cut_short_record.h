// Saves of the earlier kind wrote the campaign first and the record after it. Cut short between
// the two renames, such a save left its newer record whole in a temporary file beside the newer
// campaign, and the older record in place: the record there no longer names the campaign.
#pragma once

#include <string>

// For a leftover temporary file of a player record in the players folder (a path ending in
// "/"): when it holds the record that names the campaign on disk while the record in place does
// not, it takes the record's place and the result is true; otherwise nothing changes.
bool finishCutShortRecord(const std::string& playersFolder, const std::string& temporaryName);
