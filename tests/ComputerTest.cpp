// The computer opponent: its searches, every scripted reply, the games that
// end, every game a human can play against it, and the mode switch mid-game.
//
// Games are the human's clicks in order ("086" = X on 0, then 8, then 6);
// replies are the computer's cells in the order it played them.

#include "GameTest.h"

#include <wx/modalhook.h>

#include <map>

namespace
{

bool HasLine(const std::string& board, char letter)
{
    for (const auto& line : lineCells)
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
    for (const auto& line : lineCells)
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

// The searches' patterns in the order they are tried: two cells holding the
// letter searched for, then the empty cell of their line that is the answer.
// clang-format off
const int patternTable[20][3] = {
    { 0, 1, 2 }, { 0, 2, 1 }, { 0, 4, 8 }, { 0, 3, 6 }, { 0, 6, 3 },
    { 1, 2, 0 }, { 1, 4, 7 }, { 2, 5, 8 }, { 2, 4, 6 }, { 3, 6, 0 },
    { 3, 4, 5 }, { 5, 8, 2 }, { 5, 4, 3 }, { 6, 4, 2 }, { 6, 7, 8 },
    { 6, 8, 7 }, { 7, 8, 6 }, { 7, 4, 1 }, { 8, 4, 0 }, { 8, 2, 5 },
};
// clang-format on

int FirstPatternThatMatches(const std::string& board, char letter)
{
    for (const auto& pattern : patternTable)
    {
        if (board[pattern[0]] == letter && board[pattern[1]] == letter && board[pattern[2]] == '0')
            return pattern[2];
    }
    return -1;
}

// A scripted reply and a position that leads to it: X's marks from an empty
// board, or from a prepared position where no game leads to the entry.
struct Scripted
{
    const char* position; // before X's marks, row by row, '.' empty; "" for an empty board
    const char* clicks;   // X's marks in order
    const char* replies;  // O's answers in order, the last one the entry's
};

// Each list's entries are tried in order, and the first whose cell is empty
// and whose conditions hold is played. Each entry's row makes the entries
// before it fail and, where a position allows, lets the later ones hold too,
// so that a list in another order answers differently. Some entries have a
// second row with other cells free, where another cell in the entry's place
// would still be played in the first.
// clang-format off
const Scripted scriptedReplies[] = {
    // X's first mark: O takes the centre, or cell 0 when X has taken it.
    { "", "0", "4" }, { "", "1", "4" }, { "", "2", "4" }, { "", "3", "4" }, { "", "4", "0" },
    { "", "5", "4" }, { "", "6", "4" }, { "", "7", "4" }, { "", "8", "4" },

    // X's second mark, by its cell.
    // 0: X on 8 and O on 4: play 1; O on 4: play 6.
    { "", "80", "41" }, { "", "50", "46" },
    // 1: O on 4: play 6; O on 4: play 0.
    { "", "31", "46" }, { "", "61", "40" },
    // 2: X on 6 and O on 4: play 1; play 0 (cell 3 taken, then free).
    { "", "62", "41" }, { "", "32", "40" }, { "", "72", "40" },
    // 3: X on 8 and O on 4: play 1; play 2.
    { "", "83", "41" }, { "", "53", "42" },
    // 5: play 2.
    { "", "15", "42" },
    // 6: X on 1 and O on 4: play 5; play 1.
    { "", "16", "45" }, { "", "26", "41" },
    // 7: play 2; then 3, which holds the draw after X opened on 2.
    { "", "07", "42" }, { "", "27", "43" },
    // 8: X on 1 and O on 4: play 3; cell 1 empty: play 7 (cell 3 free, then taken).
    { "", "18", "43" }, { "", "08", "47" }, { "", "38", "47" },

    // X's third mark, by its cell. In play a win or a block comes first in
    // most of these positions, so most are prepared; those marked "centre
    // empty" cannot arise at all, since O takes the centre with its first
    // reply when X has not.
    // 0: O on 4: play 6.
    { ".OX.O..X.", "0", "6" },
    // 1: play 7.
    { "", "651", "427" },
    // 2: O on 4: play 7; O on 4: play 0 (cell 1 taken, then free).
    { "...XOO..X", "2", "7" }, { ".O.XO..X.", "2", "0" }, { "...XOO.X.", "2", "0" },
    // 3: play 8; play 7.
    { "..X.XOO..", "3", "8" }, { "", "283", "457" },
    // 5: play 6; play 1 (in a game, then with cell 0 free).
    { "X..OX...O", "5", "6" }, { "", "065", "431" }, { "..OOX.X..", "5", "1" },
    // 6: play 0; play 7; play 1 (centre empty; cells 3 and 5 taken, then free).
    { "", "156", "420" }, { "X..OOX...", "6", "7" }, { "X..O.X.O.", "6", "1" },
    { "O.X....XO", "6", "1" },
    // 7: play 2; play 0 (cells 1 and 3 taken, then each free).
    { ".X.XOO...", "7", "2" }, { ".OXXO....", "7", "0" }, { "..XXOO...", "7", "0" },
    { ".OX.X.O..", "7", "0" },
    // 8: play 0; play 7; play 1 (centre empty); play 6.
    { ".X.XOO...", "8", "0" }, { "", "438", "057" }, { "X.O..X.O.", "8", "1" },
    { "", "418", "076" },
};
// clang-format on

// Games that end, and the positions where no list names a cell.
struct ListedGame
{
    const char* clicks;
    const char* replies;
    const wxString* message = nullptr; // none while the game goes on
    const char* greenCells = "";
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

// On every board the computer may face, with X a mark ahead and no line
// complete, both searches answer with the first pattern of the table that
// matches, so that a pattern out of its place or with another cell is seen.
// The searches read only the flat board, which is written directly here.
TEST_F(ComputerTest, PatternsAreTriedInTheirOrder)
{
    int boards = 0;
    for (int code = 0; code < 19683; code++) // every board of 'X', 'O' and '0'
    {
        std::string cells(9, '0');
        for (int cell = 0, rest = code; cell < 9; cell++, rest /= 3)
            cells[cell] = "0XO"[rest % 3];
        const long xs = std::count(cells.begin(), cells.end(), 'X');
        const long os = std::count(cells.begin(), cells.end(), 'O');
        if (xs != os + 1 || HasLine(cells, 'X') || HasLine(cells, 'O'))
            continue;
        std::copy(cells.begin(), cells.end(), game->board);
        EXPECT_EQ(game->CanWin(), FirstPatternThatMatches(cells, 'O')) << cells;
        EXPECT_EQ(game->HasToBlock(), FirstPatternThatMatches(cells, 'X')) << cells;
        if (HasFailure())
            return;
        boards++;
    }
    EXPECT_EQ(boards, 2113); // so many boards have X a mark ahead and no line
}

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

TEST_F(ComputerTest, EveryScriptedReplyIsPlayedInItsTurn)
{
    for (const Scripted& row : scriptedReplies)
    {
        const std::string position = row.position;
        SCOPED_TRACE("position \"" + position + "\", X " + row.clicks);
        ClickNewGame();
        long xMarks = std::count(position.begin(), position.end(), 'X');
        if (!position.empty())
        {
            Prepare(position);
            game->who = 'X';
            game->moves = static_cast<int>(xMarks);
        }
        EXPECT_EQ(PlayAndReply(row.clicks), row.replies);
        xMarks += static_cast<long>(strlen(row.clicks));
        EXPECT_EQ(game->moves, xMarks);
        EXPECT_EQ(game->who, 'X');
        EXPECT_EQ(PlayerLine(game), xLine);
        ExpectViewsAgree();
    }
}

TEST_P(ListedGames, ComputerAnswersAsScripted)
{
    const ListedGame& listed = GetParam();
    const bool computerEnded = listed.message && listed.message != &xWinsMessage;
    std::string replies;
    if (listed.message)
    {
        // While the box is open the line is green, and the score and the
        // player line are still those of the last move.
        auto whileOpen = [&] {
            EXPECT_EQ(Shades(game), ShadesWithLine(listed.greenCells));
            EXPECT_EQ(ScoreLine(game), ScoreText(0, 0, 0, true));
            EXPECT_EQ(PlayerLine(game), computerEnded ? computerLine : xLine);
        };
        wxTEST_DIALOG(replies = PlayAndReply(listed.clicks),
                      ExpectMessage(*listed.message, whileOpen));
    }
    else
    {
        replies = PlayAndReply(listed.clicks);
    }
    EXPECT_EQ(replies, listed.replies);
    EXPECT_EQ(ScoreLine(game), listed.message
                                   ? ScoreText(listed.scoreX, listed.scoreO, listed.ties, true)
                                   : ScoreText(0, 0, 0, true));
    EXPECT_EQ(game->hasAnyWon, computerEnded);
    EXPECT_EQ(game->who, computerEnded ? 'O' : 'X');
    EXPECT_EQ(PlayerLine(game), computerEnded ? computerLine : xLine);
    EXPECT_EQ(game->b00->IsEnabled(), listed.message == nullptr);
    EXPECT_EQ(game->moves, static_cast<int>(strlen(listed.clicks)));
    ExpectViewsAgree();
}

INSTANTIATE_TEST_SUITE_P(Examples, ListedGames,
                         ::testing::Values(
                             // Where no list names a cell, O takes the first blank; after X's
                             // fourth mark it always does.
                             ListedGame{ "23", "40" }, ListedGame{ "0561", "4237" },
                             ListedGame{ "10658", "4237", &drawMessage, "", 0, 0, 1 },
                             // O completes the middle column, although X threatens 3.
                             ListedGame{ "086", "471", &computerWinsMessage, "147", 0, 1, 0 },
                             // X's mark completes the bottom row: no reply.
                             ListedGame{ "0768", "423", &xWinsMessage, "678", 1, 0, 0 }),
                         [](const ::testing::TestParamInfo<ListedGame>& info) {
                             return std::string("x_") + info.param.clicks;
                         });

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
    wxTEST_DIALOG(Play("086"), ExpectMessage(computerWinsMessage));
    EXPECT_EQ(ScoreLine(game), ScoreText(0, 1, 0, true));
    ClickNewGame();
    EXPECT_EQ(ScoreLine(game), ScoreText(0, 1, 0, true));
    EXPECT_TRUE(game->ComputerOpponent);
    EXPECT_EQ(game->moves, 0);
    EXPECT_FALSE(game->hasAnyWon);
    EXPECT_EQ(PlayerLine(game), startLine);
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

// The upper bound is generous: a busy machine may be slow to come back from
// the pause, but not by a second.
TEST_F(RealPause, ReplyComesAfterThreeTenthsOfASecond)
{
    wxStopWatch watch;
    Click(0);
    const long took = watch.Time();
    EXPECT_GE(took, 300);
    EXPECT_LT(took, 1500);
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
