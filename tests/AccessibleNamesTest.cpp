// The names that screen readers read for the text lines and the cells, taken
// from the controls' ATK objects on GTK, through every step that changes the
// board.

#include "GameTest.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>

namespace
{

std::string AccessibleName(wxWindow* window)
{
    AtkObject* accessible = atk_implementor_ref_accessible(ATK_IMPLEMENTOR(window->GetHandle()));
    const char* name = atk_object_get_name(accessible);
    std::string result = name ? name : "";
    g_object_unref(accessible);
    return result;
}

std::vector<std::string> CellNames(TicTacToe* game)
{
    std::vector<std::string> names;
    names.reserve(9);
    for (int cell = 0; cell < 9; cell++)
        names.push_back(AccessibleName(CellButton(game, cell)));
    return names;
}

// The names for a board of nine marks, '.' for an empty cell.
std::vector<std::string> NamesFor(const std::string& board)
{
    // clang-format off
    const char* const places[9] = {
        "top left",    "top centre",    "top right",
        "middle left", "centre",        "middle right",
        "bottom left", "bottom centre", "bottom right",
    };
    // clang-format on
    std::vector<std::string> names;
    names.reserve(9);
    for (int cell = 0; cell < 9; cell++)
    {
        const char mark = board[cell];
        names.push_back(std::string(places[cell]) + ", "
                        + (mark == '.' ? std::string("empty") : std::string(1, mark)));
    }
    return names;
}

} // namespace

TEST_F(GameTest, TextLinesAreNamedForScreenReaders)
{
    EXPECT_EQ(AccessibleName(game->score), "Score");
    EXPECT_EQ(AccessibleName(game->player), "Current player");
    EXPECT_EQ(AccessibleName(game->cCo), "Against the Computer?");
    EXPECT_EQ(AccessibleName(game->bNew), "New Game");
}

// Each step that marks or clears a cell leaves every cell's name telling its
// place and its content, while the labels show only the marks.
TEST_F(GameTest, CellNamesFollowEveryChangeOfTheBoard)
{
    struct Step
    {
        const char* what;
        std::function<void()> act;
        std::string board;
    };
    const Step steps[] = {
        { "the window as it opens", [] {}, "........." },
        { "clicks of two players",
          [this] {
              ClickNewGame();
              Play("40");
          },
          "O...X...." },
        { "PlaceMark", [this] { game->PlaceMark(8); }, "O...X...X" },
        { "FillTheFirstBlank",
          [this] {
              game->who = 'O';
              game->FillTheFirstBlank("O");
          },
          "OO..X...X" },
        { "the end of a game", [this] { wxTEST_DIALOG(Click(2), ExpectMessage(oWinsMessage)); },
          "OOO.X...X" },
        { "New Game", [this] { ClickNewGame(); }, "........." },
        { "the computer's reply",
          [this] {
              SetComputer(true);
              Play("0");
          },
          "X...O...." },
        { "the check box", [this] { SetComputer(false); }, "........." },
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Labels(game), step.board);
        EXPECT_EQ(CellNames(game), NamesFor(step.board));
    }
}

#endif // __WXGTK__
