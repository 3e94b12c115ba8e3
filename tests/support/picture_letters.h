// The tests' letter for a cell's picture, as the match tables and the
// browser tests write boards ("FFF/XX./..."): X, O, V(c), F(el), I(nf),
// '.' for none.
#pragma once

#include "design/pictures.h"

#include <optional>

namespace testsupport {

inline char pictureLetter(const std::optional<design::Picture> &picture)
{
    if (!picture)
        return '.';
    switch (*picture) {
    case design::Picture::X:
        return 'X';
    case design::Picture::O:
        return 'O';
    case design::Picture::Vc:
        return 'V';
    case design::Picture::Fel:
        return 'F';
    case design::Picture::Inf:
        return 'I';
    default:
        return '?';
    }
}

}  // namespace testsupport
