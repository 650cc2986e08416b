// The names that screen readers read for the text lines and the cells, taken
// from the controls' ATK objects on GTK, through every step that changes the
// board.

#include "GameTest.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>

namespace
{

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

// The accessibles that an accessible stands in a relation to; the widgets
// they belong to own them.
std::vector<AtkObject*> Related(wxWindow* window, AtkRelationType type)
{
    AtkObject* accessible = atk_implementor_ref_accessible(ATK_IMPLEMENTOR(window->GetHandle()));
    AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
    std::vector<AtkObject*> targets;
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type))
    {
        GPtrArray* found = atk_relation_get_target(relation);
        for (guint i = 0; i < found->len; i++)
            targets.push_back(ATK_OBJECT(g_ptr_array_index(found, i)));
    }
    g_object_unref(relations);
    g_object_unref(accessible);
    return targets;
}

// What screen readers are told a move through: the control that has the
// focus, or the window when none of its controls has it.
wxWindow* Announcer(TicTacToe* game)
{
    wxWindow* focus = wxWindow::FindFocus();
    return focus && wxGetTopLevelParent(focus) == game ? focus : game;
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

// GTK ties a static text to the next control that takes the focus, at idle
// time, and screen readers read a tied text as the control's name. The
// title texts label nothing: the lines and the cells are read by their own
// names, before and after a game.
TEST_F(GameTest, NoTitleTextLabelsAControl)
{
    std::vector<wxWindow*> lines = { game->score, game->player };
    for (int cell = 0; cell < 9; cell++)
        lines.push_back(CellButton(game, cell));
    const std::vector<wxStaticText*> texts = StaticTexts(game);
    ASSERT_EQ(texts.size(), 3u);
    for (const char* when : { "as the window opens", "after a game" })
    {
        SCOPED_TRACE(when);
        Flush();
        for (wxStaticText* text : texts)
            EXPECT_TRUE(Related(text, ATK_RELATION_LABEL_FOR).empty()) << text->GetLabel();
        for (wxWindow* line : lines)
            EXPECT_TRUE(Related(line, ATK_RELATION_LABELLED_BY).empty()) << AccessibleName(line);
        for (wxWindow* control :
             { static_cast<wxWindow*>(game->cCo), static_cast<wxWindow*>(game->bNew) })
        {
            for (AtkObject* label : Related(control, ATK_RELATION_LABELLED_BY))
            {
                for (wxStaticText* text : texts)
                    EXPECT_NE(label, gtk_widget_get_accessible(text->GetHandle()))
                        << text->GetLabel();
            }
        }
        ClickNewGame();
        wxTEST_DIALOG(Play("03142"), ExpectMessage(xWinsMessage));
    }
}

// Every move a player does not make on the control they are on is told to
// screen readers with the turn that follows, and the end of a game with the
// new score on New Game, where the keyboard goes.
TEST_F(GameTest, MovesAreToldThroughTheFocusedControl)
{
    ClickNewGame();
    Click(4);
    EXPECT_EQ(AccessibleDescription(Announcer(game)), "Player 2 (O) to move.");
    Click(0);
    EXPECT_EQ(AccessibleDescription(Announcer(game)), "Player 1 (X) to move.");
    wxTEST_DIALOG(Play("3182"), ExpectMessage(oWinsMessage));
    EXPECT_EQ(AccessibleDescription(game->bNew), ScoreText(0, 1, 0).utf8_string());

    SetComputer(true);
    Click(0);
    EXPECT_EQ(AccessibleDescription(Announcer(game)), "Computer took centre. Your turn.");
    Click(8);
    EXPECT_EQ(AccessibleDescription(Announcer(game)), "Computer took bottom centre. Your turn.");
    wxTEST_DIALOG(Click(6), ExpectMessage(computerWinsMessage));
    EXPECT_EQ(AccessibleDescription(game->bNew), ScoreText(0, 1, 0, true).utf8_string());
}

#endif // __WXGTK__
