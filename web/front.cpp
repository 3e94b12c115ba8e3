// The game's side of the web page, compiled to WebAssembly: it keeps the
// one game::Match of the page, turns each input that the page's script
// forwards into a call on it, and answers with what the page is to show
// and say, one line a fact, tab-separated:
//   T N FILE NAME            cell N (1..9): its picture's file (empty for
//                            none) and its spoken name ("5 X");
//   enabled BOARD TURN LEVEL 1 or 0: whether the cells, the turn choice
//                            and the level choice take input;
//   Messaggio TEXT COLOUR    the message line and its colour (#rrggbb);
//   PC|PU|PP VALUE NAME      a counter and its spoken name ("Computer 1");
//   focus CONTROL            the control that holds the focus now (none:
//                            no line);
//   news TEXT                what a screen reader hears (none: no line).
// The script names the control that holds the focus before the input
// (empty: none of the window's), so that the match can say where it goes.
#include "design/main_window.h"
#include "game/match.h"
#include "game/random_source.h"
#include "web/page_facts.h"

#include <emscripten/emscripten.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

namespace dm = design::main;

// The page's one match, made by ttt_load.
std::optional<game::Match> &match()
{
    static std::optional<game::Match> theMatch;
    return theMatch;
}

const design::Control *controlNamed(std::string_view name)
{
    for (const design::Control *control : dm::FocusOrder)
        if (name == control->name)
            return control;
    return nullptr;
}

void counterLine(std::string &out, const design::Control &counter, const game::Counter &shown)
{
    out += std::string(counter.name) + '\t' + std::to_string(shown.value) + '\t' + shown.name + '\n';
}

// The answer to one input: `view` as the page draws it.
const char *answer(const game::View &view, const char *focused)
{
    static std::string out;
    out.clear();
    for (game::Cell i = 1; i <= game::CellCount; ++i) {
        const game::CellView &cell = view.T[static_cast<std::size_t>(i)];
        const char *file = cell.picture ? web::pictureFile(*cell.picture) : "";
        out += "T\t" + std::to_string(i) + '\t' + file + '\t' + cell.name + '\n';
    }
    out += std::string("enabled\t") + (view.boardEnabled ? '1' : '0') + '\t' + (view.turnChoiceEnabled ? '1' : '0')
           + '\t' + (view.levelChoiceEnabled ? '1' : '0') + '\n';
    out += "Messaggio\t" + view.Messaggio + '\t' + web::cssColour(view.messageColour) + '\n';
    counterLine(out, dm::PC, view.PC);
    counterLine(out, dm::PU, view.PU);
    counterLine(out, dm::PP, view.PP);
    if (const design::Control *focus = game::focusAfter(view, controlNamed(focused ? focused : "")))
        out += std::string("focus\t") + focus->name + '\n';
    if (!view.news.empty())
        out += "news\t" + view.news + '\n';
    return out.c_str();
}

bool validCell(int cell)
{
    return cell >= 1 && cell <= game::CellCount;
}

// The view unchanged, with no news: the answer to an input that cannot act.
const game::View &nothing()
{
    return match()->nameCell(0);
}

}  // namespace

extern "C" {

// Makes the page's match, as the window opens: its chance moves from
// the clock, or from `seed` when `seeded` is 1 (for the tests, which
// replay the same run through their own Match).
EMSCRIPTEN_KEEPALIVE const char *ttt_load(int seeded, unsigned seed)
{
    std::unique_ptr<game::RandomSource> random;
    if (seeded)
        random = std::make_unique<game::SeededRandomSource>(seed);
    else
        random = std::make_unique<game::ClockRandomSource>();
    match().emplace(std::move(random));
    return answer(match()->view(), "");
}

// Start, with the choices the page shows: `first` 1 computer, 2 human;
// `level` 1..4.
EMSCRIPTEN_KEEPALIVE const char *ttt_start(int first, int level, const char *focused)
{
    const auto who = first == static_cast<int>(game::First::Computer) ? game::First::Computer : game::First::Human;
    const auto chosen = static_cast<game::Level>(level >= 1 && level <= game::LevelCount ? level : 1);
    return answer(match()->btnInizioClick(who, chosen), focused);
}

// A click on cell `cell`, or Space or Enter on it.
EMSCRIPTEN_KEEPALIVE const char *ttt_click(int cell, const char *focused)
{
    return answer(validCell(cell) ? match()->TClick(static_cast<game::Cell>(cell)) : nothing(), focused);
}

// A digit key, top row or keypad: 1..9 the cells, 0 the score.
EMSCRIPTEN_KEEPALIVE const char *ttt_digit(int digit, const char *focused)
{
    if (digit == 0)
        return answer(match()->keyScore(), focused);
    return answer(validCell(digit) ? match()->keyDigit(static_cast<game::Cell>(digit)) : nothing(), focused);
}

// The access key of a choice that the match has locked.
EMSCRIPTEN_KEEPALIVE const char *ttt_locked(const char *focused)
{
    return answer(match()->keyLockedChoice(), focused);
}

// An arrow key on cell `cell`: 0 left, 1 right, 2 up, 3 down.
EMSCRIPTEN_KEEPALIVE const char *ttt_arrow(int cell, int arrow, const char *focused)
{
    if (!validCell(cell) || arrow < 0 || arrow > 3)
        return answer(nothing(), focused);
    return answer(match()->keyArrow(static_cast<game::Cell>(cell), static_cast<game::Arrow>(arrow)), focused);
}

}  // extern "C"
