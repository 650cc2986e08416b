// A long random session: random clicks on the cells, New Game (button and
// menu), the check box and About, in both modes. After every step the three
// views of the board agree, the score counts exactly the games that have
// ended, each ended game was announced once with the right message, and the
// computer has answered a mark at most once and only on a free cell.
//
// The session is the same on every run: its seed is printed, TICTACTOE_SEED
// replays another one and TICTACTOE_STEPS sets its length, e.g.
//   TICTACTOE_SEED=7 TICTACTOE_STEPS=200000 tools/with-display.sh
//       build/tests/game_tests --gtest_filter='RandomSession.*'

#include "GameTest.h"

#include <wx/modalhook.h>

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>

namespace
{

const int defaultSeed = 20261220;
const int defaultSteps = 3000;

// The letter that holds a whole line of these labels ('.' = empty), or ' '.
char LineHolder(const std::string& labels)
{
    for (const auto& line : lineCells)
    {
        const char first = labels[line[0]];
        if (first != '.' && labels[line[1]] == first && labels[line[2]] == first)
            return first;
    }
    return ' ';
}

bool IsOver(const std::string& labels)
{
    return LineHolder(labels) != ' ' || labels.find('.') == std::string::npos;
}

wxString EndMessage(const std::string& labels, bool computer)
{
    switch (LineHolder(labels))
    {
        case 'X':
            return xWinsMessage;
        case 'O':
            return computer ? computerWinsMessage : oWinsMessage;
        default:
            return drawMessage;
    }
}

// Answers every dialog the session opens, as its user would: OK for an
// end-of-game message, the close box for About; and keeps what they said.
// Registered after the test program's catch-all hook, it is asked first.
class AnswerEveryDialog : public wxModalDialogHook
{
public:
    std::vector<wxString> messages;
    int abouts = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (wxMessageDialog* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        if (dynamic_cast<AboutDialog*>(dialog))
        {
            abouts++;
            return wxID_CANCEL;
        }
        ADD_FAILURE() << "unknown dialog \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
};

// What a step may change, seen from outside the game.
struct Snapshot
{
    std::string labels;
    bool enabled;
    bool computer;
    char who;
    size_t messages;
    int abouts;
};

class RandomSession : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        dialogs.Register();
    }

    void TearDown() override
    {
        dialogs.Unregister();
        GameTest::TearDown();
    }

    Snapshot Take() const
    {
        Snapshot now;
        now.labels = Labels(game);
        now.enabled = game->b00->IsEnabled();
        now.computer = game->ComputerOpponent;
        now.who = game->who;
        now.messages = dialogs.messages.size();
        now.abouts = dialogs.abouts;
        return now;
    }

    // Runs one random action and returns what it was, for the failure report.
    std::string RandomStep(std::mt19937& random);
    void ClickCell(int cell);

    testing::AssertionResult CheckViews() const;
    testing::AssertionResult CheckScore() const;
    testing::AssertionResult CheckClick(const Snapshot& before, int cell) const;
    static testing::AssertionResult CheckMarks(const Snapshot& before, const Snapshot& after,
                                               int cell, char mark);
    testing::AssertionResult CheckEndOrTurn(const Snapshot& before, const Snapshot& after,
                                            char mark) const;
    testing::AssertionResult CheckFreshGame(const Snapshot& before, const char* what) const;
    void CountEndedGame(const Snapshot& before);

    AnswerEveryDialog dialogs;
    // The games that have ended since the mode last changed, as the board showed them.
    int xWins = 0, oWins = 0, ties = 0;
    bool scoreWritten = false; // the score line has left the window's first text
    int cellClicks = 0;
};

// A user's click reaches an enabled button only.
void RandomSession::ClickCell(int cell)
{
    if (CellButton(game, cell)->IsEnabled())
        Click(cell);
}

std::string RandomSession::RandomStep(std::mt19937& random)
{
    const Snapshot before = Take();
    unsigned roll = random() % 100;
    // Once a game is over, its player mostly starts the next one.
    if (!before.enabled && random() % 3 != 0)
        roll = 82 + random() % 9;
    testing::AssertionResult result = testing::AssertionSuccess();
    std::string what;
    if (roll < 82)
    {
        const int cell = static_cast<int>(random() % 9);
        what = "cell " + std::to_string(cell);
        cellClicks++;
        ClickCell(cell);
        CountEndedGame(before);
        result = CheckClick(before, cell);
    }
    else if (roll < 88)
    {
        what = "New Game button";
        ClickNewGame();
        result = CheckFreshGame(before, "New Game");
    }
    else if (roll < 91)
    {
        what = "menu New Game";
        ChooseMenu(ID_MNG);
        result = CheckFreshGame(before, "New Game");
    }
    else if (roll < 97)
    {
        what = before.computer ? "check box off" : "check box on";
        SetComputer(!before.computer);
        xWins = oWins = ties = 0;
        scoreWritten = true;
        result = CheckFreshGame(before, "the check box");
        if (result && game->ComputerOpponent == before.computer)
            result = testing::AssertionFailure() << "the check box did not change the mode";
    }
    else
    {
        what = "menu About";
        ChooseMenu(ID_MAB);
        const Snapshot after = Take();
        if (after.abouts != before.abouts + 1)
            result = testing::AssertionFailure() << "About did not open its box";
        else if (after.labels != before.labels || after.enabled != before.enabled
                 || after.who != before.who || after.messages != before.messages)
            result = testing::AssertionFailure() << "About changed the game";
    }
    if (result)
        result = CheckViews();
    if (result)
        result = CheckScore();
    if (!result)
        ADD_FAILURE() << result.message();
    return (before.computer ? "computer mode: " : "two players: ") + what;
}

// Counts a game that this step has ended, by looking at the board alone.
void RandomSession::CountEndedGame(const Snapshot& before)
{
    const std::string labels = Labels(game);
    if (IsOver(before.labels) || !IsOver(labels))
        return;
    const char holder = LineHolder(labels);
    int& counter = holder == 'X' ? xWins : holder == 'O' ? oWins : ties;
    counter++;
    scoreWritten = true;
}

testing::AssertionResult RandomSession::CheckClick(const Snapshot& before, int cell) const
{
    const Snapshot after = Take();
    if (!before.enabled || before.labels[cell] != '.')
    {
        if (after.labels != before.labels || after.who != before.who
            || after.messages != before.messages)
            return testing::AssertionFailure()
                   << "a click on a marked or disabled cell changed the game";
        return testing::AssertionSuccess();
    }
    const char mark = before.computer ? 'X' : before.who;
    testing::AssertionResult marks = CheckMarks(before, after, cell, mark);
    if (!marks)
        return marks;
    return CheckEndOrTurn(before, after, mark);
}

// The clicked cell shows the mark of the player to move, every other cell
// keeps its mark, and the computer answers every mark of the human that
// leaves the game open, once, on a free cell.
testing::AssertionResult RandomSession::CheckMarks(const Snapshot& before, const Snapshot& after,
                                                   int cell, char mark)
{
    if (after.labels[cell] != mark)
        return testing::AssertionFailure()
               << "the clicked cell shows '" << after.labels[cell] << "', not " << mark;
    int newOs = 0;
    for (int other = 0; other < 9; other++)
    {
        if (other == cell || after.labels[other] == before.labels[other])
            continue;
        if (!before.computer || before.labels[other] != '.' || after.labels[other] != 'O')
            return testing::AssertionFailure()
                   << "cell " << other << " changed from '" << before.labels[other] << "' to '"
                   << after.labels[other] << "'";
        newOs++;
    }
    std::string humanOnly = before.labels;
    humanOnly[cell] = mark;
    const int expectedOs = before.computer && !IsOver(humanOnly) ? 1 : 0;
    if (newOs != expectedOs)
        return testing::AssertionFailure()
               << "the computer placed " << newOs << " marks, not " << expectedOs;
    return testing::AssertionSuccess();
}

// A game that has ended was announced once, with its result, and its board
// closed; a game that goes on is the next player's.
testing::AssertionResult RandomSession::CheckEndOrTurn(const Snapshot& before,
                                                       const Snapshot& after, char mark) const
{
    const size_t announced = after.messages - before.messages;
    if (IsOver(after.labels))
    {
        if (announced != 1)
            return testing::AssertionFailure()
                   << "the end of the game was announced " << announced << " times";
        const wxString expected = EndMessage(after.labels, before.computer);
        if (dialogs.messages.back() != expected)
            return testing::AssertionFailure()
                   << "the end was announced as \"" << dialogs.messages.back().utf8_string()
                   << "\", not \"" << expected.utf8_string() << '"';
        if (after.enabled)
            return testing::AssertionFailure() << "the board is still enabled after the end";
        return testing::AssertionSuccess();
    }
    if (announced != 0)
        return testing::AssertionFailure()
               << "a message \"" << dialogs.messages.back().utf8_string()
               << "\" while the game goes on";
    if (!after.enabled)
        return testing::AssertionFailure() << "the board was disabled while the game goes on";
    const char next = before.computer || mark == 'O' ? 'X' : 'O';
    if (after.who != next)
        return testing::AssertionFailure()
               << "it is " << after.who << "'s turn, not " << next << "'s";
    return testing::AssertionSuccess();
}

testing::AssertionResult RandomSession::CheckFreshGame(const Snapshot& before,
                                                       const char* what) const
{
    const Snapshot after = Take();
    if (after.labels != "........." || !after.enabled || after.who != 'X')
        return testing::AssertionFailure() << what << " did not start an empty, enabled board";
    if (after.messages != before.messages)
        return testing::AssertionFailure() << what << " showed a message";
    return testing::AssertionSuccess();
}

// The button labels, v and board name the same mark in every cell.
testing::AssertionResult RandomSession::CheckViews() const
{
    const std::string labels = Labels(game);
    const std::string grid = Grid(game);
    const std::string board = BoardArray(game);
    for (int cell = 0; cell < 9; cell++)
    {
        const bool empty = labels[cell] == '.';
        const bool agree = empty ? grid[cell] == ' ' && board[cell] == '0'
                                 : grid[cell] == labels[cell] && board[cell] == labels[cell];
        if (!agree)
            return testing::AssertionFailure()
                   << "cell " << cell << ": label '" << labels[cell] << "', v '" << grid[cell]
                   << "', board '" << board[cell] << "'";
        if (CellButton(game, cell)->IsEnabled() != game->b00->IsEnabled())
            return testing::AssertionFailure() << "cell " << cell << " alone is (dis)abled";
    }
    if (game->who != 'X' && game->who != 'O')
        return testing::AssertionFailure() << "who is '" << game->who << "'";
    const long xMarks = std::count(labels.begin(), labels.end(), 'X');
    const long oMarks = std::count(labels.begin(), labels.end(), 'O');
    if (xMarks - oMarks != 0 && xMarks - oMarks != 1)
        return testing::AssertionFailure() << xMarks << " X's against " << oMarks << " O's";
    if (game->moves != (game->ComputerOpponent ? xMarks : 0))
        return testing::AssertionFailure()
               << "moves is " << game->moves << " with " << xMarks << " X's on the board";
    return testing::AssertionSuccess();
}

testing::AssertionResult RandomSession::CheckScore() const
{
    if (game->scoreX != xWins || game->scoreO != oWins || game->scoreTies != ties)
        return testing::AssertionFailure()
               << "score " << game->scoreX << "/" << game->scoreO << "/" << game->scoreTies
               << " after " << xWins << "/" << oWins << "/" << ties << " games won by X/O/tied";
    const wxString expected =
        scoreWritten ? ScoreText(xWins, oWins, ties, game->ComputerOpponent) : firstScoreLine;
    if (ScoreLine(game) != expected)
        return testing::AssertionFailure() << "score line \"" << ScoreLine(game).utf8_string()
                                           << "\", not \"" << expected.utf8_string() << '"';
    return testing::AssertionSuccess();
}

} // namespace

TEST_F(RandomSession, ViewsScoreAndRepliesStayConsistent)
{
    const unsigned long seed = NumberFromEnvironment("TICTACTOE_SEED", defaultSeed);
    const unsigned long steps = NumberFromEnvironment("TICTACTOE_STEPS", defaultSteps);
    std::cout << "[ INFO     ] random session: seed " << seed << ", " << steps
              << " steps (TICTACTOE_SEED and TICTACTOE_STEPS change them)\n";
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));

    std::deque<std::string> recent;
    int games = 0;
    int computerGames = 0;
    for (unsigned long step = 1; step <= steps; step++)
    {
        const size_t messagesBefore = dialogs.messages.size();
        recent.push_back(RandomStep(random));
        if (recent.size() > 12)
            recent.pop_front();
        if (dialogs.messages.size() > messagesBefore)
        {
            games++;
            computerGames += game->ComputerOpponent;
        }
        if (HasFailure())
        {
            std::ostringstream actions;
            for (const std::string& action : recent)
                actions << "\n  " << action;
            FAIL() << "at step " << step << " of seed " << seed
                   << ", the last of:" << actions.str();
        }
        // Lets the toolkit paint and delete the closed About boxes now and then.
        if (step % 50 == 0)
            Flush();
    }
    std::cout << "[ INFO     ] " << cellClicks << " clicks on cells; " << games << " games ended, "
              << computerGames << " of them against the computer; " << dialogs.abouts
              << " About boxes\n";
    if (steps >= 1000)
    {
        EXPECT_GT(computerGames, 0);
        EXPECT_GT(games - computerGames, 0);
    }
}
