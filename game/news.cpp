/*
 * Builds the spoken text piece by piece, looking only at its last character to choose the
 * separator.
 */
#include "news.h"

namespace game {

void addNews(std::string &said, std::string_view piece)
{
    if (piece.empty())
        return;
    if (!said.empty()) {
        const char last = said.back();
        if (last != '.' && last != '!' && last != '?')
            said += '.';
        said += ' ';
    }
    said += piece;
}

}  // namespace game
