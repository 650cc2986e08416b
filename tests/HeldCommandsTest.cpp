// Commands that reach the window while it cannot act on them: during the
// computer's pause they wait and are played once the reply is on the board;
// while one of its boxes is open they are refused.

#include "GameTest.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

#include <cstring>

namespace
{

struct PauseCase
{
    const char* name;
    const char* before; // X's marks first, each answered by the computer
    int click;          // the mark whose reply the commands fall into
    // What the player does during the pause, in this order: a digit clicks
    // that cell, N is New Game, C the check box, A About, Q a close as the
    // close box gives.
    const char* commands;
    const char* afterReply;            // the board once the reply is on it
    const char* afterReplay;           // the board once the waiting commands have run
    const wxString* message = nullptr; // an end of the game announced by the reply
    bool computerAfter = true;
    int oWins = 0; // the score once it has all run: X never wins here
    int ties = 0;
};

void PrintTo(const PauseCase& pauseCase, std::ostream* out)
{
    *out << pauseCase.name;
}

bool Has(const char* commands, char command)
{
    return std::strchr(commands, command) != nullptr;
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

    void Give(const char* commands)
    {
        for (const char* command = commands; *command; command++)
        {
            switch (*command)
            {
                case 'N':
                    ClickNewGame();
                    break;
                case 'C':
                    SetComputer(false);
                    break;
                case 'A':
                    ChooseMenu(ID_MAB);
                    break;
                case 'Q':
                    game->Close(); // as the close box does
                    break;
                default:
                    Click(*command - '0');
                    break;
            }
        }
    }

    // Clicks the cell and gives the commands once the computer has begun to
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
            Give(pauseCase.commands);
            given = true;
            EXPECT_EQ(Labels(game), seen) << "a command did not wait";
            EXPECT_TRUE(game->ComputerOpponent) << "a command did not wait";
        });
        timer.StartOnce(0);
        Click(pauseCase.click);
        EXPECT_TRUE(given) << "the timer did not fire during the pause";
    }
};

} // namespace

TEST_P(DuringThePause, CommandsWaitForTheReply)
{
    const PauseCase& pauseCase = GetParam();
    const bool closed = Has(pauseCase.commands, 'Q');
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
    const size_t freeCell = Labels(game).find('.');
    if (closed && freeCell != std::string::npos)
        Click(static_cast<int>(freeCell)); // a click that comes before the closed window is gone

    // The waiting commands are in the window's queue, which the event loop
    // empties before it next idles.
    if (Has(pauseCase.commands, 'A'))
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
    EXPECT_EQ(ScoreLine(game),
              ScoreText(0, pauseCase.oWins, pauseCase.ties, pauseCase.computerAfter));

    if (closed)
    {
        Flush();
        EXPECT_EQ(wxTopLevelWindows.Find(game), nullptr);
        game = nullptr;
        return;
    }
    // A game the reply has ended waits for New Game; otherwise X is to move.
    const bool fresh = pauseCase.afterReplay == std::string(".........");
    EXPECT_EQ(game->who, fresh || !pauseCase.message ? 'X' : 'O');
    EXPECT_EQ(PlayerLine(game), fresh ? startLine : pauseCase.message ? computerLine : xLine);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DuringThePause,
    ::testing::Values(
        // X's next mark, played after the reply and answered in its turn.
        PauseCase{ "Cell", "", 0, "8", "X...O....", "X...O..OX" },
        // A mark on the cell that the reply then takes is lost.
        PauseCase{ "CellTheReplyTakes", "", 0, "4", "X...O....", "X...O...." },
        // Several commands are played in the order given, each mark answered
        // in its turn: in the other order 6 would be blocked on 3 and 5 then
        // answered on 1.
        PauseCase{ "TwoCells", "", 0, "56", "X...O....", "X.OOOXX.." },
        PauseCase{ "NewGameThenCell", "", 0, "N8", "X...O....", "....O...X" },
        PauseCase{ "NewGame", "", 0, "N", "X...O....", "........." },
        PauseCase{ "CheckBox", "", 0, "C", "X...O....", ".........", nullptr, false },
        PauseCase{ "About", "", 0, "A", "X...O....", "X...O...." },
        // Commands waiting for a reply that ends the game come after its
        // message: a mark on the closed board is lost, New Game starts the
        // next game, with the end counted.
        PauseCase{ "CellAfterTheComputerWins", "08", 6, "3", "XO..O.XOX", "XO..O.XOX",
                   &computerWinsMessage, true, 1 },
        PauseCase{ "NewGameAfterTheComputerWins", "08", 6, "N", "XO..O.XOX", ".........",
                   &computerWinsMessage, true, 1 },
        PauseCase{ "NewGameAfterADraw", "1065", 8, "N", "XXOOOXXOX", ".........", &drawMessage,
                   true, 0, 1 },
        // A window closed during the pause neither answers nor takes the
        // waiting mark, nor one that comes later, nor announces the end of
        // the game that X's mark has filled.
        PauseCase{ "CloseWithACellClicked", "", 0, "8Q", "X........", "X........" },
        PauseCase{ "CloseOnAFullBoard", "1065", 8, "Q", "XXOOOXXOX", "XXOOOXXOX" }),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// While a box is open the window takes no input; a command that reaches it
// all the same, as one from an assistive tool may, is refused: it is neither
// played then nor kept for later, in either mode, and behind the message that
// the computer's own winning reply opens too.
TEST_F(GameTest, CommandsWhileABoxIsOpenAreRefused)
{
    struct Box
    {
        const char* name;
        bool computer;
        const char* moves;       // the game so far; with a message its last mark opens it
        const wxString* message; // the end of the game, or nullptr for About
        const char* board;       // the board behind the box
        const char* next;        // after a click on cell 8 where the game goes on
    };
    const Box boxes[] = {
        { "X's win message", false, "03142", &xWinsMessage, "XXXOO....", nullptr },
        { "About, two players", false, "0314", nullptr, "XX.OO....", "XX.OO...X" },
        { "the computer's win message", true, "086", &computerWinsMessage, "XO..O.XOX", nullptr },
        { "About, against the computer", true, "0", nullptr, "X...O....", "X...O..OX" },
    };
    for (const Box& box : boxes)
    {
        const std::pair<const char*, std::function<void()>> commands[] = {
            { "a cell", [this] { Click(5); } },
            { "New Game", [this] { ClickNewGame(); } },
            { "the check box", [&] { SetComputer(!box.computer); } },
            { "About", [this] { ChooseMenu(ID_MAB); } },
        };
        SetComputer(box.computer);
        int ends = 0;
        for (const auto& command : commands)
        {
            SCOPED_TRACE(std::string(command.first) + " behind " + box.name);
            ClickNewGame();
            const std::string moves = box.moves;
            if (box.message)
            {
                Play(moves.substr(0, moves.size() - 1));
                wxTEST_DIALOG(Click(moves.back() - '0'),
                              ExpectMessage(*box.message, command.second));
                ends++;
            }
            else
            {
                Play(moves);
                wxTEST_DIALOG(ChooseMenu(ID_MAB),
                              wxExpectModal<AboutDialog>([&](AboutDialog*) { command.second(); }));
            }
            wxTheApp->ProcessPendingEvents(); // where a command was kept, it runs now
            EXPECT_EQ(Labels(game), box.board);
            EXPECT_EQ(game->b22->IsEnabled(), !box.message);
            EXPECT_EQ(game->who, box.computer && box.message ? 'O' : 'X');
            EXPECT_EQ(game->ComputerOpponent, box.computer);
            EXPECT_EQ(game->cCo->GetValue(), box.computer) << "the box shows a mode not in force";
            EXPECT_EQ(ScoreLine(game),
                      box.computer ? ScoreText(0, ends, 0, true) : ScoreText(ends, 0, 0));
            if (box.next)
            {
                // Nothing kept comes back with the next reply either.
                Click(8);
                wxTheApp->ProcessPendingEvents();
                EXPECT_EQ(Labels(game), box.next);
            }
        }
    }
    Flush(); // the About boxes are deleted
}

namespace
{

// The computer thinks for longer than any test would wait.
class LongPause : public GameTest
{
protected:
    LongPause() { replyPause = 20000; }
};

} // namespace

// A window closed during the computer's pause waits no longer: the click that
// began the pause returns at once, and the window goes without any further
// input to wake the program.
TEST_F(LongPause, ClosingTheWindowEndsThePause)
{
    SetComputer(true);
    // The close comes once the window has drawn X's mark and gone quiet, as
    // it does when a player closes it by the keyboard well into the pause.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { game->Close(); });
    timer.StartOnce(300);
    const wxStopWatch watch;
    Click(0);
    EXPECT_LT(watch.Time(), 10000) << "the pause went on after the close";
    EXPECT_EQ(Labels(game), "X........");

#ifdef __WXGTK__
    // The event loop runs as it does between inputs, one GTK main loop
    // iteration at a time: only what the program has asked for runs, and no
    // idle time that the test would make.
    const wxStopWatch gone;
    while (wxTopLevelWindows.Find(game) && gone.Time() < 2000)
        wxEventLoopBase::GetActive()->DispatchTimeout(50);
    EXPECT_EQ(wxTopLevelWindows.Find(game), nullptr) << "the closed window stayed on screen";
#endif
    Flush();
    EXPECT_EQ(wxTopLevelWindows.Find(game), nullptr);
    game = nullptr;
}
