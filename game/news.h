// The news a screen reader hears, joined into one text: each piece a
// sentence of its own, so that pieces heard together read as they would
// one at a time ("4 empty. 5 X. The computer takes cell 6.").
#pragma once

#include <string>
#include <string_view>

namespace game {

// Appends `piece` to `said` as a sentence of its own: a full stop after
// the text before it unless it already ends a sentence, then a space. An
// empty piece adds nothing.
void addNews(std::string &said, std::string_view piece);

}  // namespace game
