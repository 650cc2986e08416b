// Two people at one screen: turns, wins, draws, the score and the mode switch.
//
// Games are strings of cells in the order clicked: "0768" means cells 0, 7, 6
// and 8, X first and the letters alternating.

#include "GameTest.h"

namespace
{

// Plays whole games by clicking cells of the live window, then compares the labels, shades,
// enabled states, score and player line with what the rules demand. The board starts disabled, so
// New Game or the check box has to come before the first mark. The click that ends a game opens a
// modal box and returns only once the box is answered, so it runs inside wxTEST_DIALOG, which
// supplies the answer and fails if no box appears. The table of won games drives one parameterised
// test; draws, score keeping and the mode switch have tests of their own.
struct Win
{
    const char* game;
    WinLine line;
    const char* greenCells;
    const wxString* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Win.
// Without it a failure would show the raw bytes of the struct instead of the game.
void PrintTo(const Win& win, std::ostream* out)
{
    *out << '"' << win.game << '"';
}

class TwoPlayerWin : public GameTest, public ::testing::WithParamInterface<Win>
{
};

} // namespace

TEST_F(GameTest, PlayerLineFollowsTheTurn)
{
    ClickNewGame();
    const wxString expected[] = { oLine, xLine, oLine };
    EXPECT_EQ(PlayerLine(game), startLine);
    for (int i = 0; i < 3; i++)
    {
        // Picks cells 0, 1 and 3 in turn: X takes 0, O takes 1, X takes 3, which gives
        // "XO.X.....".
        Click("013"[i] - '0');
        EXPECT_EQ(PlayerLine(game), expected[i]) << "after mark " << i + 1;
    }
    EXPECT_EQ(Labels(game), "XO.X.....");
    EXPECT_EQ(BoardArray(game), "XO0X00000");
    EXPECT_EQ(Grid(game), "XO X     ");
    EXPECT_EQ(game->moves, 0);
}

TEST_P(TwoPlayerWin, PaintsTheLineGreenAndCountsIt)
{
    const Win& win = GetParam();
    ClickNewGame();
    const std::string moves = win.game;
    Play(moves.substr(0, moves.size() - 1));

    // Compares addresses, not texts, so each row of the table must point at one of the two shared
    // message objects.
    const bool xWon = win.message == &xWinsMessage;
    // Only the last mark may open the box. For "03142" the moves 0, 3, 1, 4 are already played,
    // and the click on 2 completes the top row.
    wxTEST_DIALOG(Click(moves.back() - '0'), ExpectMessage(*win.message, [&] {
                      // While the box is open the line is green and the score still old.
                      EXPECT_EQ(CellColour(game, win.greenCells[0] - '0'), *wxGREEN);
                      EXPECT_EQ(ScoreLine(game), firstScoreLine);
                  }));

    EXPECT_EQ(game->wl, win.line);
    EXPECT_EQ(Shades(game), ShadesWithLine(win.greenCells));
    EXPECT_EQ(Enabled(game), "---------");
    EXPECT_EQ(ScoreLine(game), xWon ? ScoreText(1, 0, 0) : ScoreText(0, 1, 0));
    // The winning mark does not pass the turn, so the line still names the winner.
    EXPECT_EQ(PlayerLine(game), xWon ? xLine : oLine);
}

// The last mark wins; a mark completing two lines at once names the first
// line in the order rows, columns, diagonals.
INSTANTIATE_TEST_SUITE_P(EveryLine, TwoPlayerWin,
                         ::testing::Values(Win{ "03142", H_1, "012", &xWinsMessage },
                                           Win{ "30415", H_2, "345", &xWinsMessage },
                                           Win{ "60718", H_3, "678", &xWinsMessage },
                                           Win{ "01326", V_1, "036", &xWinsMessage },
                                           Win{ "10427", V_2, "147", &xWinsMessage },
                                           Win{ "21548", V_3, "258", &xWinsMessage },
                                           Win{ "01428", D_1, "048", &xWinsMessage },
                                           Win{ "20416", D_2, "246", &xWinsMessage },
                                           Win{ "031485", H_2, "345", &oWinsMessage },
                                           Win{ "142537680", H_1, "012", &xWinsMessage },
                                           Win{ "205163748", H_3, "678", &xWinsMessage }),
                         [](const ::testing::TestParamInfo<Win>& info) {
                             // The digits of the game make a valid test name, such as game_03142.
                             // Names must be unique, so no game may be listed twice.
                             return std::string("game_") + info.param.game;
                         });

TEST_F(GameTest, FullBoardWithoutALineIsADraw)
{
    ClickNewGame();
    // X holds 0, 2, 3, 7 and O holds 1, 4, 5, 6. X's mark on 8 fills the board as XOX, XOO, OXX,
    // with no line in any direction.
    Play("01243576");
    wxTEST_DIALOG(Click(8), ExpectMessage(drawMessage));
    EXPECT_EQ(game->scoreTies, 1);
    EXPECT_EQ(ScoreLine(game), ScoreText(0, 0, 1));
    EXPECT_EQ(PlayerLine(game), xLine);
    EXPECT_EQ(Shades(game), "LLLLLLLLL");
    EXPECT_EQ(Enabled(game), "---------");
}

TEST_F(GameTest, NinthMarkThatWinsIsNotADraw)
{
    ClickNewGame();
    // X holds 1, 2, 3 and 6, so cell 0 completes both the top row and the left column with the
    // ninth mark. The win has to be tested before the full board.
    Play("14253768");
    wxTEST_DIALOG(Click(0), ExpectMessage(xWinsMessage));
    EXPECT_EQ(ScoreLine(game), ScoreText(1, 0, 0));
    EXPECT_EQ(game->scoreTies, 0);
}

TEST_F(GameTest, ClickOnAMarkedCellChangesNothing)
{
    ClickNewGame();
    Play("04");
    const std::string labels = Labels(game);
    const wxString playerLine = PlayerLine(game);
    // Cell 0 is X's own mark and cell 4 is O's. It is X's turn, and a refused click must not use
    // it up.
    for (int cell : { 0, 4 })
    {
        Click(cell);
        EXPECT_EQ(Labels(game), labels);
        EXPECT_EQ(BoardArray(game), "X000O0000");
        EXPECT_EQ(Grid(game), "X   O    ");
        EXPECT_EQ(game->who, 'X');
        EXPECT_EQ(PlayerLine(game), playerLine);
        EXPECT_EQ(game->moves, 0);
    }
}

TEST_F(GameTest, ScoreAddsUpOverGamesAndNewGameKeepsIt)
{
    ClickNewGame();
    wxTEST_DIALOG(Play("03142"), ExpectMessage(xWinsMessage));
    ChooseMenu(ID_MNG);
    EXPECT_EQ(ScoreLine(game), ScoreText(1, 0, 0));
    EXPECT_EQ(PlayerLine(game), startLine);
    // No line forms before the ninth mark, so this whole game opens a single box. With X's win
    // before it and O's after it, each counter ends at 1.
    wxTEST_DIALOG(Play("012435768"), ExpectMessage(drawMessage));
    ClickNewGame();
    wxTEST_DIALOG(Play("031485"), ExpectMessage(oWinsMessage));
    EXPECT_EQ(ScoreLine(game), ScoreText(1, 1, 1));
    ClickNewGame();
    EXPECT_EQ(ScoreLine(game), ScoreText(1, 1, 1));
    EXPECT_EQ(game->scoreX, 1);
    EXPECT_EQ(game->scoreO, 1);
    EXPECT_EQ(game->scoreTies, 1);
}

TEST_F(GameTest, NewGameAfterAWinClearsTheBoard)
{
    ClickNewGame();
    wxTEST_DIALOG(Play("03142"), ExpectMessage(xWinsMessage));
    ClickNewGame();
    EXPECT_EQ(Labels(game), ".........");
    EXPECT_EQ(BoardArray(game), "000000000");
    EXPECT_EQ(Grid(game), "         ");
    EXPECT_EQ(Shades(game), "LLLLLLLLL");
    EXPECT_EQ(Enabled(game), "+++++++++");
    EXPECT_EQ(game->who, 'X');
    EXPECT_FALSE(game->cCo->GetValue());
}

// The check box zeroes the score and starts afresh, whatever the game was doing.
TEST_F(GameTest, CheckBoxStartsAFreshGameAtAnyTime)
{
    // Idle before the first game, in the middle of one, and after X has won.
    for (const std::string before : { "", "01", "03142" })
    {
        // The window is shared by all three passes, so the idle case has to come first. Each pass
        // ends with the computer switched off and the score at zero, ready for the next.
        SCOPED_TRACE(before);
        if (!before.empty())
            ClickNewGame();
        if (before == "03142")
        {
            wxTEST_DIALOG(Play(before), ExpectMessage(xWinsMessage));
        }
        else
        {
            Play(before);
        }

        SetComputer(true);
        EXPECT_TRUE(game->ComputerOpponent);
        EXPECT_EQ(ScoreLine(game), ScoreText(0, 0, 0, true));
        EXPECT_EQ(Labels(game), ".........");
        EXPECT_EQ(BoardArray(game), "000000000");
        EXPECT_EQ(PlayerLine(game), startLine);
        EXPECT_TRUE(game->b00->IsEnabled());
        // The first view's board is dark, so a light cell shows that the check box alone started a
        // game.
        EXPECT_EQ(CellColour(game, 4), lightShade);

        SetComputer(false);
        EXPECT_FALSE(game->ComputerOpponent);
        EXPECT_EQ(ScoreLine(game), ScoreText(0, 0, 0));
        EXPECT_EQ(Labels(game), ".........");
    }
}

TEST_F(GameTest, CheckBoxBeforeTheFirstGameEnablesTheBoard)
{
    SetComputer(true);
    EXPECT_EQ(Enabled(game), "+++++++++");
    EXPECT_EQ(game->moves, 0);
    EXPECT_FALSE(game->hasAnyWon);
}
