// Boards written as text for the rules tests: "XX./OO./..." gives cells 1 to
// 9 row by row, a slash between rows and a full stop for an empty cell. Also
// the list of all 3^9 boards (from all_boards.h), and the toString overloads
// that let QCOMPARE print boards, marks and lines when a check fails.
#pragma once

#include "all_boards.h"
#include "game/board.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testboards {

// The board of `text`, or nothing when the text is not three rows of three
// cells from "X", "O" and "." separated by slashes.
inline std::optional<game::Board> parseBoard(std::string_view text)
{
    if (text.size() != 11 || text[3] != '/' || text[7] != '/')
        return std::nullopt;
    game::Board board;
    game::Cell cell = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 3 || i == 7)
            continue;
        switch (text[i]) {
        case 'X':
            board[cell] = game::Mark::X;
            break;
        case 'O':
            board[cell] = game::Mark::O;
            break;
        case '.':
            board[cell] = game::Mark::Empty;
            break;
        default:
            return std::nullopt;
        }
        ++cell;
    }
    return board;
}

// For table rows written in the test source: a typo there is a fault of the
// test itself, so it stops the run instead of testing some other board.
inline game::Board board(std::string_view text)
{
    const std::optional<game::Board> parsed = parseBoard(text);
    if (!parsed)
        qFatal("malformed board text \"%.*s\"", int(text.size()), text.data());
    return *parsed;
}

inline char markChar(game::Mark mark)
{
    switch (mark) {
    case game::Mark::X:
        return 'X';
    case game::Mark::O:
        return 'O';
    case game::Mark::Empty:
        break;
    }
    return '.';
}

inline std::string boardText(const game::Board &board)
{
    std::string text;
    for (game::Cell cell = 1; cell <= 9; ++cell) {
        text += markChar(board[cell]);
        if (cell == 3 || cell == 6)
            text += '/';
    }
    return text;
}

}  // namespace testboards

// Found by QTest through argument-dependent lookup.
namespace game {

inline char *toString(const Board &board)
{
    return qstrdup(testboards::boardText(board).c_str());
}

inline char *toString(Mark mark)
{
    switch (mark) {
    case Mark::X:
        return qstrdup("\"X\"");
    case Mark::O:
        return qstrdup("\"O\"");
    case Mark::Empty:
        break;
    }
    return qstrdup("\"\"");
}

inline char *toString(const Line &line)
{
    return qstrdup(
        (std::to_string(line.first) + ", " + std::to_string(line.second) + ", " + std::to_string(line.third)).c_str());
}

}  // namespace game

Q_DECLARE_METATYPE(game::Board)
Q_DECLARE_METATYPE(game::Mark)
Q_DECLARE_METATYPE(game::Line)
