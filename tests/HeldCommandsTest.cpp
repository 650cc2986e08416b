// Commands that reach the window while it cannot act on them: during the
// computer's pause they wait and are played once the reply is on the board;
// while one of its boxes is open they are refused.

#include "GameTest.h"

#include <wx/timer.h>

namespace
{

// What the player does while the computer pauses.
enum class Command
{
    Cell,
    NewGame,
    CheckBox,
    About,
    CloseWithACellClicked,
};

struct PauseCase
{
    const char* name;
    const char* before; // X's marks first, each answered by the computer
    int click;          // the mark whose reply the command falls into
    Command command;
    int cell;                          // the cell clicked, for Cell and CloseWithACellClicked
    const char* afterReply;            // the board once the reply is on it
    const char* afterReplay;           // the board once the waiting command has run
    const wxString* message = nullptr; // an end of the game announced by the reply
    bool computerAfter = true;
};

void PrintTo(const PauseCase& pauseCase, std::ostream* out)
{
    *out << pauseCase.name;
}

class DuringThePause : public GameTest, public ::testing::WithParamInterface<PauseCase>
{
protected:
    // A pause long enough that a timer started with the click fires inside it.
    DuringThePause() { replyPause = 100; }

    void SetUp() override
    {
        GameTest::SetUp();
        SetComputer(true);
    }

    void Give(const PauseCase& pauseCase)
    {
        switch (pauseCase.command)
        {
            case Command::Cell:
                Click(pauseCase.cell);
                break;
            case Command::NewGame:
                ClickNewGame();
                break;
            case Command::CheckBox:
                SetComputer(false);
                break;
            case Command::About:
                ChooseMenu(ID_MAB);
                break;
            case Command::CloseWithACellClicked:
                Click(pauseCase.cell);
                game->Close(); // as the close box does
                break;
        }
    }

    // Clicks the cell and gives the command once the computer has begun to
    // pause: a timer that is due at once fires the first time the window
    // handles events, which is inside the pause.
    void ClickAndGiveDuringThePause(const PauseCase& pauseCase)
    {
        std::string seen = Labels(game);
        seen[pauseCase.click] = 'X';
        bool given = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // The human's mark is on the board, the computer's is not yet,
            // and the player line names the computer.
            EXPECT_EQ(Labels(game), seen);
            EXPECT_EQ(game->who, 'O');
            EXPECT_EQ(PlayerLine(game), computerLine);
            Give(pauseCase);
            given = true;
            EXPECT_EQ(Labels(game), seen) << "the command did not wait";
            EXPECT_TRUE(game->ComputerOpponent) << "the command did not wait";
        });
        timer.StartOnce(0);
        Click(pauseCase.click);
        EXPECT_TRUE(given) << "the timer did not fire during the pause";
    }
};

} // namespace

TEST_P(DuringThePause, CommandWaitsForTheReply)
{
    const PauseCase& pauseCase = GetParam();
    Play(pauseCase.before);
    if (pauseCase.message)
    {
        wxTEST_DIALOG(ClickAndGiveDuringThePause(pauseCase), ExpectMessage(*pauseCase.message));
    }
    else
    {
        ClickAndGiveDuringThePause(pauseCase);
    }
    EXPECT_EQ(Labels(game), pauseCase.afterReply);
    if (pauseCase.command == Command::CloseWithACellClicked)
        Click(2); // a click that comes before the closed window is gone

    // The waiting command is in the window's queue, which the event loop
    // empties before it next idles.
    if (pauseCase.command == Command::About)
    {
        wxTEST_DIALOG(wxTheApp->ProcessPendingEvents(), wxExpectModal<AboutDialog>());
    }
    else
    {
        wxTheApp->ProcessPendingEvents();
    }
    EXPECT_EQ(Labels(game), pauseCase.afterReplay);
    EXPECT_EQ(game->ComputerOpponent, pauseCase.computerAfter);
    EXPECT_EQ(game->cCo->GetValue(), pauseCase.computerAfter);

    if (pauseCase.command == Command::CloseWithACellClicked)
    {
        Flush();
        EXPECT_EQ(wxTopLevelWindows.Find(game), nullptr);
        game = nullptr;
    }
    else if (pauseCase.afterReplay != std::string(".........") && !pauseCase.message)
    {
        EXPECT_EQ(game->who, 'X');
        EXPECT_EQ(PlayerLine(game), xLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DuringThePause,
    ::testing::Values(
        // X's next mark, played after the reply and answered in its turn.
        PauseCase{ "Cell", "", 0, Command::Cell, 8, "X...O....", "X...O..OX" },
        // A mark on the cell that the reply then takes is lost.
        PauseCase{ "CellTheReplyTakes", "", 0, Command::Cell, 4, "X...O....", "X...O...." },
        // A mark on a board that the reply has closed by winning is lost.
        PauseCase{ "CellAfterTheComputerWins", "08", 6, Command::Cell, 3, "XO..O.XOX", "XO..O.XOX",
                   &computerWinsMessage },
        PauseCase{ "NewGame", "", 0, Command::NewGame, -1, "X...O....", "........." },
        PauseCase{ "CheckBox", "", 0, Command::CheckBox, -1, "X...O....", ".........", nullptr,
                   false },
        PauseCase{ "About", "", 0, Command::About, -1, "X...O....", "X...O...." },
        // A window closed during the pause neither answers nor takes the
        // waiting mark, nor one that comes later.
        PauseCase{ "CloseWithACellClicked", "", 0, Command::CloseWithACellClicked, 8, "X........",
                   "X........" }),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// While a box is open the window takes no input; a command that reaches it
// all the same, as one from an assistive tool may, is refused.
TEST_F(GameTest, CommandsWhileABoxIsOpenAreRefused)
{
    const std::pair<const char*, std::function<void()>> commands[] = {
        { "a cell", [this] { Click(5); } },
        { "New Game", [this] { ClickNewGame(); } },
        { "the check box", [this] { SetComputer(true); } },
        { "About", [this] { ChooseMenu(ID_MAB); } },
    };
    int xWins = 0;
    for (bool endOfGame : { true, false })
    {
        for (const auto& command : commands)
        {
            SCOPED_TRACE(std::string(command.first)
                         + (endOfGame ? " behind a message" : " behind About"));
            ClickNewGame();
            Play("0314");
            if (endOfGame)
            {
                wxTEST_DIALOG(Click(2), ExpectMessage(xWinsMessage, command.second));
                xWins++;
            }
            else
            {
                wxTEST_DIALOG(ChooseMenu(ID_MAB),
                              wxExpectModal<AboutDialog>([&](AboutDialog*) { command.second(); }));
            }
            EXPECT_EQ(Labels(game), endOfGame ? "XXXOO...." : "XX.OO....");
            EXPECT_EQ(game->b22->IsEnabled(), !endOfGame);
            EXPECT_EQ(game->who, 'X');
            EXPECT_FALSE(game->ComputerOpponent);
            EXPECT_FALSE(game->cCo->GetValue()) << "the box shows a mode not in force";
            EXPECT_EQ(ScoreLine(game), xWins ? ScoreText(xWins, 0, 0) : firstScoreLine);
        }
    }
    Flush(); // the About boxes are deleted
}
