// One run of arbitrary text through the puzzle ID reader, with checks that abort on any broken
// promise; shared by the fuzz target and the corpus replay.
#pragma once

#include <string>

namespace lum::fuzz {

// Reads the text as a puzzle ID onto a board that holds another puzzle with a path. A refused ID
// must give a reason and leave that board exactly as it was; an accepted one must give a board of
// 3..10 x 3..10 cells with its border walls and no path, whose own ID reads back to the same puzzle
// and the same text.
void exerciseIdText(const std::string& text);

}  // namespace lum::fuzz
