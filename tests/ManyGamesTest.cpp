// Many whole games in a row in both modes, with About boxes opened in the
// middle of them: the score keeps counting every game, and every window and
// dialog is removed again. tools/valgrind.sh runs this test with the counts
// raised, to look for memory that is lost along the way.
//
// The counts come from TICTACTOE_GAMES (games of each mode) and
// TICTACTOE_ABOUTS (About boxes), and stay small in the normal test run.

#include "GameTest.h"

namespace
{

struct FinishedGame
{
    const char* cells;
    const wxString* message;
};

// Two-player games give every mark, X first; computer games give only the
// human's marks, with the computer's replies between them.
const FinishedGame twoPlayerGames[] = {
    { "03142", &xWinsMessage },
    { "031485", &oWinsMessage },
    { "012435768", &drawMessage },
};
const FinishedGame computerGames[] = {
    { "0768", &xWinsMessage },       // O answers 4, 2, 3; X completes the bottom row
    { "086", &computerWinsMessage }, // O answers 4, 7, 1 and completes the middle column
    { "01658", &drawMessage },       // O answers 4, 2, 3, 7; X's fifth mark fills the board
};

class ManyGames : public GameTest
{
protected:
    // Plays the games of one mode in turn, each started by the button or the
    // menu, and opens About boxes after the first mark of the first games.
    void PlayGames(const FinishedGame (&games)[3], int count, int& aboutsLeft)
    {
        for (int i = 0; i < count; i++)
        {
            const FinishedGame& finished = games[i % 3];
            const std::string cells = finished.cells;
            if (i % 2 == 0)
                ClickNewGame();
            else
                ChooseMenu(ID_MNG);
            Play(cells.substr(0, 1));
            if (aboutsLeft > 0)
            {
                const std::string before = Labels(game);
                wxTEST_DIALOG(ChooseMenu(ID_MAB), wxExpectModal<AboutDialog>());
                ASSERT_EQ(Labels(game), before) << "About changed the board";
                aboutsLeft--;
            }
            wxTEST_DIALOG(Play(cells.substr(1)), ExpectMessage(*finished.message));
            ASSERT_FALSE(HasFailure()) << "game " << i << ": " << cells;
            // Lets the toolkit delete the closed About box before the next game.
            Flush();
        }
    }

    // The score that count games of the table give: one of each kind per 3 games.
    static void ExpectScore(TicTacToe* game, int count)
    {
        EXPECT_EQ(game->scoreX, (count + 2) / 3);
        EXPECT_EQ(game->scoreO, (count + 1) / 3);
        EXPECT_EQ(game->scoreTies, count / 3);
    }
};

} // namespace

TEST_F(ManyGames, ScoreCountsEveryGameAndAboutBoxesComeAndGo)
{
    const int games = static_cast<int>(NumberFromEnvironment("TICTACTOE_GAMES", 12));
    int aboutsLeft = static_cast<int>(NumberFromEnvironment("TICTACTOE_ABOUTS", 6));
    const int abouts = aboutsLeft;
    std::cout << "[ INFO     ] " << games << " games of each mode, " << abouts << " About boxes\n";

    PlayGames(twoPlayerGames, games, aboutsLeft);
    ExpectScore(game, games);

    SetComputer(true);
    PlayGames(computerGames, games, aboutsLeft);
    ExpectScore(game, games);

    EXPECT_EQ(aboutsLeft, 0) << "fewer games than About boxes";
    Flush();
    EXPECT_EQ(wxTopLevelWindows.size(), 1u) << "a dialog outlived its game";
}
