// The computer opponent: its searches on prepared boards, the listed games,
// every game a human can play against it, and the mode switch mid-game.
//
// Games are the human's clicks in order ("086" = X on 0, then 8, then 6);
// replies are the computer's cells in the order it played them.

#include "GameTest.h"

#include <wx/modalhook.h>

#include <map>

namespace
{

const wxString computerLine = " Current: Player 2 (O) (Computer) ";
const wxString xLine = " Current: Player 1 (X)  ";
const wxString computerWins = "Oh no! The Computer (O) has won!";
const wxString xWins = "Congratulations, Player 1 (X) has won!";
const wxString draw = "Sorry, the game is over as a draw!";

const int lines[8][3] = {
    { 0, 1, 2 }, { 3, 4, 5 }, { 6, 7, 8 }, { 0, 3, 6 },
    { 1, 4, 7 }, { 2, 5, 8 }, { 0, 4, 8 }, { 2, 4, 6 },
};

bool HasLine(const std::string& board, char letter)
{
    for (const auto& line : lines)
    {
        if (board[line[0]] == letter && board[line[1]] == letter && board[line[2]] == letter)
            return true;
    }
    return false;
}

// The empty cells that would complete a line of this letter.
std::vector<int> Threats(const std::string& board, char letter)
{
    std::vector<int> cells;
    for (const auto& line : lines)
    {
        int mine = 0;
        int empty = -1;
        for (int cell : line)
        {
            if (board[cell] == letter)
                mine++;
            else if (board[cell] == '0')
                empty = cell;
        }
        if (mine == 2 && empty != -1)
            cells.push_back(empty);
    }
    return cells;
}

bool Contains(const std::vector<int>& cells, int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Answers every dialog with OK and keeps the texts of the message boxes.
class MessageRecorder : public wxModalDialogHook
{
public:
    MessageRecorder() { Register(); }
    ~MessageRecorder() override { Unregister(); }

    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override
    {
        wxMessageDialog* box = dynamic_cast<wxMessageDialog*>(dialog);
        messages.push_back(box ? box->GetMessage() : "not a message box: " + dialog->GetTitle());
        return wxID_OK;
    }

    void Exit(wxDialog*) override {}
};

class ComputerTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SetComputer(true);
    }

    // Marks a prepared position: "XO.X....." puts X on 0 and 3, O on 1.
    void Prepare(const std::string& cells)
    {
        for (int cell = 0; cell < 9; cell++)
        {
            if (cells[cell] == '.')
                continue;
            game->who = cells[cell];
            game->PlaceMark(cell);
        }
        game->who = 'O';
    }

    // Clicks a cell and returns the cells that O took in reply.
    std::string ClickAndReply(int cell)
    {
        const std::string before = BoardArray(game);
        Click(cell);
        const std::string after = BoardArray(game);
        std::string replies;
        for (int c = 0; c < 9; c++)
        {
            if (before[c] != 'O' && after[c] == 'O')
                replies += char('0' + c);
        }
        return replies;
    }

    std::string PlayAndReply(const std::string& clicks)
    {
        std::string replies;
        for (char cell : clicks)
            replies += ClickAndReply(cell - '0');
        return replies;
    }

    void ExpectViewsAgree()
    {
        const std::string labels = Labels(game);
        const std::string board = BoardArray(game);
        const std::string grid = Grid(game);
        for (int cell = 0; cell < 9; cell++)
        {
            const char label = labels[cell];
            EXPECT_EQ(board[cell], label == '.' ? '0' : label) << "cell " << cell;
            EXPECT_EQ(grid[cell], label == '.' ? ' ' : label) << "cell " << cell;
        }
    }
};

struct Search
{
    const char* board;
    int canWin;
    int hasToBlock;
    const char* why;
};

class PatternSearch : public ComputerTest, public ::testing::WithParamInterface<Search>
{
};

void PrintTo(const Search& search, std::ostream* out)
{
    *out << search.why;
}

struct ListedGame
{
    const char* clicks;
    const char* replies;
    const wxString* message = nullptr; // none while the game goes on
    int scoreX = 0, scoreO = 0, ties = 0;
};

class ListedGames : public ComputerTest, public ::testing::WithParamInterface<ListedGame>
{
};

void PrintTo(const ListedGame& listed, std::ostream* out)
{
    *out << "X " << listed.clicks;
}

} // namespace

TEST_P(PatternSearch, FindsTheFirstRowThatMatches)
{
    const Search& search = GetParam();
    Prepare(search.board);
    EXPECT_EQ(game->CanWin(), search.canWin);
    EXPECT_EQ(game->HasToBlock(), search.hasToBlock);
}

// Boards row by row, '.' empty.
INSTANTIATE_TEST_SUITE_P(
    Boards, PatternSearch,
    ::testing::Values(Search{ ".........", -1, -1, "empty board" },
                      Search{ "X........", -1, -1, "a single X" },
                      Search{ "OO.O.....", 2, -1, "the first row decides: 2, not 6" },
                      Search{ "X.X.O.XO.", 1, 1, "blocks 1 before 3" },
                      Search{ "X...O...O", -1, -1, "a mixed diagonal matches nothing" },
                      Search{ "XXXO.O...", -1, -1,
                              "a full line matches nothing, nor does the centre" },
                      Search{ "...X.X...", -1, -1, "centre never the empty cell: 3 and 5" },
                      Search{ ".X.....X.", -1, -1, "centre never the empty cell: 1 and 7" },
                      Search{ "X.......X", -1, -1, "centre never the empty cell: 0 and 8" },
                      Search{ "..X...X..", -1, -1, "centre never the empty cell: 2 and 6" },
                      Search{ "...O.O...", -1, -1, "the same for O" },
                      Search{ "XXO......", -1, -1, "an O is not an empty cell" },
                      Search{ "OOX.X....", -1, 6, "X threatens 6 through the centre" }),
    [](const ::testing::TestParamInfo<Search>& info) {
        return "board_" + std::to_string(info.index);
    });

TEST_F(ComputerTest, BlockingTakesOnlyTheFirstThreat)
{
    Prepare("X.X.O.XO.");
    game->BlockOpponent();
    EXPECT_EQ(BoardArray(game), "XOX0O0XO0");
    EXPECT_EQ(game->HasToBlock(), 3); // the left column is still open to X
    ExpectViewsAgree();
}

TEST_F(ComputerTest, FirstBlankIsTakenInCellOrder)
{
    Prepare("XO.X.....");
    game->FillTheFirstBlank("O");
    EXPECT_EQ(Labels(game), "XOOX.....");
    ExpectViewsAgree();

    Prepare("XOXOXOOXO");
    game->FillTheFirstBlank("O");
    EXPECT_EQ(BoardArray(game), "XOXOXOOXO");
}

TEST_P(ListedGames, ComputerAnswersAsScripted)
{
    const ListedGame& listed = GetParam();
    std::string replies;
    if (listed.message)
    {
        wxTEST_DIALOG(replies = PlayAndReply(listed.clicks), ExpectMessage(*listed.message));
    }
    else
    {
        replies = PlayAndReply(listed.clicks);
    }
    EXPECT_EQ(replies, listed.replies);
    EXPECT_EQ(ScoreLine(game), listed.message
                                   ? ScoreText(listed.scoreX, listed.scoreO, listed.ties, true)
                                   : ScoreText(0, 0, 0, true));
    const bool computerEnded = listed.message && listed.message != &xWins;
    EXPECT_EQ(game->hasAnyWon, computerEnded);
    EXPECT_EQ(game->who, computerEnded ? 'O' : 'X');
    EXPECT_EQ(PlayerLine(game), computerEnded ? computerLine : xLine);
    EXPECT_EQ(game->b00->IsEnabled(), listed.message == nullptr);
    EXPECT_EQ(game->moves, static_cast<int>(strlen(listed.clicks)));
    ExpectViewsAgree();
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ListedGames,
    ::testing::Values(
        ListedGame{ "4", "0" }, ListedGame{ "0", "4" }, ListedGame{ "08", "47" },
        ListedGame{ "80", "41" }, ListedGame{ "15", "42" }, ListedGame{ "13", "42" },
        ListedGame{ "18", "43" }, ListedGame{ "16", "45" }, ListedGame{ "31", "46" },
        ListedGame{ "61", "40" }, ListedGame{ "50", "46" }, ListedGame{ "32", "40" },
        ListedGame{ "26", "41" }, ListedGame{ "07", "42" }, ListedGame{ "651", "427" },
        ListedGame{ "065", "431" }, ListedGame{ "418", "076" }, ListedGame{ "438", "057" },
        ListedGame{ "283", "457" }, ListedGame{ "0561", "4237" },
        // Where no scripted reply applies O still moves: the first blank, or 3 after X 2, 7.
        ListedGame{ "23", "40" }, ListedGame{ "27", "43" },
        ListedGame{ "10658", "4237", &draw, 0, 0, 1 },
        ListedGame{ "086", "471", &computerWins, 0, 1, 0 },
        ListedGame{ "0768", "423", &xWins, 1, 0, 0 }),
    [](const ::testing::TestParamInfo<ListedGame>& info) {
        return std::string("x_") + info.param.clicks;
    });

TEST_F(ComputerTest, PlayerLineNamesTheComputerOnlyWhileItMoves)
{
    EXPECT_EQ(PlayerLine(game), " Current: Player 1 (X) ");
    wxTEST_DIALOG(Play("08"), ExpectMessage(computerWins).Optional());
    EXPECT_EQ(PlayerLine(game), xLine);
    wxTEST_DIALOG(Click(6), ExpectMessage(computerWins, [this] {
                      EXPECT_EQ(PlayerLine(game), computerLine);
                      EXPECT_EQ(game->who, 'O');
                      EXPECT_EQ(CellColour(game, 1), *wxGREEN);
                      EXPECT_EQ(ScoreLine(game), ScoreText(0, 0, 0, true));
                  }));
    EXPECT_EQ(PlayerLine(game), computerLine);
    EXPECT_EQ(game->wl, V_2);
}

TEST_F(ComputerTest, SwitchingModeOrNewGameMidGameStartsAfresh)
{
    Play("0");
    SetComputer(false);
    EXPECT_EQ(Labels(game), ".........");
    EXPECT_EQ(ScoreLine(game), "Score: Player X = 0  ||  Player O  = 0  ||  Ties = 0");
    Play("0");
    EXPECT_EQ(Labels(game), "X........"); // no reply in two-player mode
    EXPECT_EQ(game->moves, 0);

    SetComputer(true);
    wxTEST_DIALOG(Play("086"), ExpectMessage(computerWins));
    EXPECT_EQ(ScoreLine(game), ScoreText(0, 1, 0, true));
    ClickNewGame();
    EXPECT_EQ(ScoreLine(game), ScoreText(0, 1, 0, true));
    EXPECT_TRUE(game->ComputerOpponent);
    EXPECT_EQ(game->moves, 0);
    EXPECT_FALSE(game->hasAnyWon);
    EXPECT_EQ(PlayerLine(game), " Current: Player 1 (X) ");
    EXPECT_EQ(PlayAndReply("4"), "0");
    ChooseMenu(ID_MNG);
    EXPECT_EQ(PlayAndReply("8"), "4");
    EXPECT_EQ(game->moves, 1);
}

class RealPause : public ComputerTest
{
protected:
    RealPause() { realPause = true; }
};

TEST_F(RealPause, ReplyWaitsAtLeast300Milliseconds)
{
    wxStopWatch watch;
    Click(0);
    EXPECT_GE(watch.Time(), 300);
    EXPECT_EQ(Labels(game), "X...O....");
}

// Every order of clicks on free cells, each game replayed from New Game.
TEST_F(ComputerTest, EveryGameKeepsTheRules)
{
    MessageRecorder recorder;
    std::map<wxString, int> endings;
    int positions = 0;

    std::function<void(const std::string&)> explore = [&](const std::string& clicks) {
        ClickNewGame();
        Play(clicks);
        ASSERT_EQ(recorder.messages.size(), 0u) << clicks;
        for (int cell = 0; cell < 9; cell++)
        {
            if (!CellButton(game, cell)->GetLabel().empty())
                continue;
            SCOPED_TRACE(clicks + char('0' + cell));
            std::string before = BoardArray(game);
            const int scoresBefore = game->scoreX + game->scoreO + game->scoreTies;
            const std::string replies = ClickAndReply(cell);
            const std::string after = BoardArray(game);
            positions++;

            before[cell] = 'X';
            for (int c = 0; c < 9; c++)
            {
                if (before[c] != '0')
                {
                    EXPECT_EQ(after[c], before[c]) << "cell " << c << " was taken";
                }
            }
            const bool xWon = HasLine(before, 'X');
            const bool full = before.find('0') == std::string::npos;
            EXPECT_EQ(replies.size(), xWon || full ? 0u : 1u);
            if (!xWon && !full && replies.size() == 1)
            {
                const int o = replies[0] - '0';
                const std::vector<int> wins = Threats(before, 'O');
                const std::vector<int> blocks = Threats(before, 'X');
                if (!wins.empty())
                {
                    EXPECT_TRUE(Contains(wins, o)) << "O missed a win";
                }
                else if (!blocks.empty())
                {
                    EXPECT_TRUE(Contains(blocks, o)) << "O missed a block";
                }
            }
            ExpectViewsAgree();

            const size_t announced = recorder.messages.size();
            const int scoresAfter = game->scoreX + game->scoreO + game->scoreTies;
            const bool over =
                HasLine(after, 'X') || HasLine(after, 'O') || after.find('0') == std::string::npos;
            EXPECT_EQ(announced, over ? 1u : 0u);
            EXPECT_EQ(scoresAfter - scoresBefore, over ? 1 : 0);
            if (over)
            {
                if (announced == 1)
                {
                    endings[recorder.messages[0]]++;
                }
                EXPECT_FALSE(game->b00->IsEnabled());
                recorder.messages.clear();
                ClickNewGame();
                Play(clicks);
            }
            else
            {
                EXPECT_EQ(game->who, 'X');
                EXPECT_EQ(PlayerLine(game), xLine);
                explore(clicks + char('0' + cell));
                if (HasFailure())
                    return;
                ClickNewGame();
                Play(clicks);
            }
        }
    };
    explore("");

    int games = 0;
    for (const auto& ending : endings)
    {
        games += ending.second;
        std::printf("%6d x %s\n", ending.second, ending.first.utf8_str().data());
    }
    std::printf("%d games, %d positions\n", games, positions);
    EXPECT_GT(games, 400);
}
