// TicTacToe: the game window, holding the board, the turn engine, the score
// and the computer opponent.
// Licence: MIT (see LICENSE).

#include "TicTacToe.h"
#include "AboutDialog.h"
#include "config.h"

#include <wx/evtloop.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <vector>

namespace
{

// The board buttons by cell number, so that loops can visit them in order.
// clang-format off
wxButton* TicTacToe::* const cellButtons[9] = {
    &TicTacToe::b00, &TicTacToe::b01, &TicTacToe::b02,
    &TicTacToe::b10, &TicTacToe::b11, &TicTacToe::b12,
    &TicTacToe::b20, &TicTacToe::b21, &TicTacToe::b22,
};
// clang-format on

// The cells of each line, indexed by WinLine.
// clang-format off
const int lineCells[8][3] = {
    { 0, 1, 2 }, { 3, 4, 5 }, { 6, 7, 8 },
    { 0, 3, 6 }, { 1, 4, 7 }, { 2, 5, 8 },
    { 0, 4, 8 }, { 2, 4, 6 },
};
// clang-format on

const char emptyCell = '0';

// A dark desktop theme turns the controls' own text light, while the window
// keeps painting its light colours behind some of them. Those controls get
// dark text again, and the two lines a light field, so that their fixed text
// colours stand on the light ground they were chosen for.
void KeepTextReadableOnDarkThemes(TicTacToe* game)
{
    if (!wxSystemSettings::GetAppearance().IsDark())
        return;
    game->cCo->SetForegroundColour(*wxBLACK);
    for (wxButton* TicTacToe::*cell : cellButtons)
        (game->*cell)->SetForegroundColour(*wxBLACK);
    game->score->SetBackgroundColour(*wxWHITE);
    game->player->SetBackgroundColour(*wxWHITE);
}

const wxString startLine = " Current: Player 1 (X) ";

// ---- computer opponent data ----

// Two cells holding the same letter and the empty third cell of their line.
// The first row that matches decides; no row has the centre as its empty cell,
// because the centre is always taken from the computer's first reply on.
struct Pattern
{
    int first, second, empty;
};

// clang-format off
const Pattern patterns[20] = {
    { 0, 1, 2 }, { 0, 2, 1 }, { 0, 4, 8 }, { 0, 3, 6 }, { 0, 6, 3 },
    { 1, 2, 0 }, { 1, 4, 7 }, { 2, 5, 8 }, { 2, 4, 6 }, { 3, 6, 0 },
    { 3, 4, 5 }, { 5, 8, 2 }, { 5, 4, 3 }, { 6, 4, 2 }, { 6, 7, 8 },
    { 6, 8, 7 }, { 7, 8, 6 }, { 7, 4, 1 }, { 8, 4, 0 }, { 8, 2, 5 },
};
// clang-format on

// A condition on one cell of the board: it must hold this letter, or be
// empty when the letter is '0'. A cell of -1 marks an unused condition.
struct Condition
{
    int cell;
    char holds;
};

const Condition none = { -1, ' ' };

// One scripted reply: play the target when it is empty and the conditions hold.
struct Reply
{
    int target;
    Condition first, second;
};

using ReplyList = std::vector<Reply>;

Reply Play(int target, Condition first = none, Condition second = none)
{
    return Reply{ target, first, second };
}

Condition X(int cell)
{
    return Condition{ cell, 'X' };
}
Condition O(int cell)
{
    return Condition{ cell, 'O' };
}
Condition Empty(int cell)
{
    return Condition{ cell, emptyCell };
}

// Replies to X's second mark, by the cell X has just marked. X's cell 4 has no
// list, since the centre is taken by then. The last entry for cell 7 is only
// reached after X opened on 2; there cell 3 holds the draw where the first
// blank would let X force a win.
const ReplyList& SecondReplies(int xCell)
{
    static const ReplyList lists[9] = {
        { Play(1, X(8), O(4)), Play(6, O(4)) },
        { Play(6, O(4)), Play(0, O(4)) },
        { Play(1, X(6), O(4)), Play(0) },
        { Play(1, X(8), O(4)), Play(2) },
        {},
        { Play(2) },
        { Play(5, X(1), O(4)), Play(1) },
        { Play(2), Play(3) },
        { Play(3, X(1), O(4)), Play(7, Empty(1)) },
    };
    return lists[xCell];
}

// Replies to X's third mark, by the cell X has just marked.
const ReplyList& ThirdReplies(int xCell)
{
    static const ReplyList lists[9] = {
        { Play(6, O(4)) },
        { Play(7) },
        { Play(7, O(4)), Play(0, O(4)) },
        { Play(8), Play(7) },
        {},
        { Play(6), Play(1) },
        { Play(0), Play(7), Play(1) },
        { Play(2), Play(0) },
        { Play(0), Play(7), Play(1), Play(6) },
    };
    return lists[xCell];
}

bool Holds(const char board[9], Condition condition)
{
    return condition.cell == -1 || board[condition.cell] == condition.holds;
}

int FirstApplying(const char board[9], const ReplyList& replies)
{
    for (const Reply& reply : replies)
    {
        if (board[reply.target] == emptyCell && Holds(board, reply.first)
            && Holds(board, reply.second))
            return reply.target;
    }
    return -1;
}

// The scripted cell for X's first three marks, or -1 where none applies.
int ScriptedReply(const char board[9], int move, int xCell)
{
    switch (move)
    {
        case 1:
            return xCell == 4 ? 0 : 4;
        case 2:
            return FirstApplying(board, SecondReplies(xCell));
        case 3:
            return FirstApplying(board, ThirdReplies(xCell));
        default:
            return -1;
    }
}

int FindPattern(const char board[9], char letter)
{
    for (const Pattern& p : patterns)
    {
        if (board[p.first] == letter && board[p.second] == letter && board[p.empty] == emptyCell)
            return p.empty;
    }
    return -1;
}

// Waits before the computer's reply without handling any input, so that a
// click made meanwhile is handled after the reply. The toolkit still paints,
// so the human's mark and the computer's player line are seen during the
// wait; GTK paces its frames, so one yield is not enough and it is repeated.
void PauseForReply(int milliseconds)
{
    const wxStopWatch watch;
    while (milliseconds > 0)
    {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_UI);
        const long left = milliseconds - watch.Time();
        if (left <= 0)
            break;
        wxMilliSleep(std::min(5L, left));
    }
}

bool IsClosing(wxWindow* window)
{
    return wxTheApp && wxTheApp->IsScheduledForDestruction(window);
}

// Raises a flag for as long as it lives.
class FlagRaised
{
public:
    explicit FlagRaised(bool& flag) : flag(flag) { flag = true; }
    ~FlagRaised() { flag = false; }

private:
    bool& flag;
};

void ShowEndOfGame(const wxString& message, bool& modalOpen)
{
    wxMessageDialog dialog(NULL, message, "TicTacToe", wxOK);
    const FlagRaised open(modalOpen);
    dialog.ShowModal();
}

// A static text with its font and colour stored before it is created (see the
// constructor); the text's own SetFont needs the GTK widget to exist.
wxStaticText* NewText(wxWindow* parent, const wxString& label, const wxFont& font,
                      const wxColour& colour)
{
    wxStaticText* text = new wxStaticText;
    text->wxControl::SetFont(font);
    text->SetForegroundColour(colour);
    text->Create(parent, wxID_ANY, label);
    return text;
}

} // namespace

// ---- construction ----

TicTacToe::TicTacToe(const wxString& title)
    : wxFrame(NULL, wxID_ANY, title, wxDefaultPosition, wxSize(580, 640))
{
    SetBackgroundColour(wxColour(240, 240, 240));

    menubar = new wxMenuBar;
    menuGame = new wxMenu;
    menuGame->Append(ID_MNG, "&New Game");
    menuGame->Append(ID_MAB, "&About");
    menuGame->AppendSeparator();
    menuGame->Append(ID_MEX, "E&xit");
    menubar->Append(menuGame, "&Game");
    SetMenuBar(menubar);

    who = 'X';
    moves = 0;
    ComputerOpponent = false;
    hasAnyWon = false;
    scoreTies = 0;
    scoreO = 0;
    scoreX = 0;

    sizer = new wxBoxSizer(wxVERTICAL);

    // Every control gets its font and colour before it is created, and GTK
    // styles it once, at creation. A font or colour given to an existing
    // control costs a style sheet of its own each time, and GTK measures the
    // control with the font it was created with and learns of a later one
    // only once the window is on screen, too late for the first layout. The
    // toolkit's SetFont is called because a text's and a text control's own
    // need the GTK widget, and add nothing for a single-line control.
    wxFont df(40, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "");
    wxFont dbf(13, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "");
    wxFont scoreFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");

    const long lineStyle = wxTE_READONLY | wxTE_CENTRE;
    player = new wxTextCtrl;
    player->SetForegroundColour(wxColour(80, 180, 100));
    player->wxControl::SetFont(dbf);
    player->Create(this, ID_TP, startLine, wxDefaultPosition, wxDefaultSize, lineStyle);
    score = new wxTextCtrl;
    score->wxControl::SetFont(scoreFont);
    score->SetForegroundColour(wxColour(80, 80, 80));
    score->Create(this, ID_TS, "Score: Player X = 0  ||  Player O = 0  ||  Ties = 0",
                  wxDefaultPosition, wxDefaultSize, lineStyle);
    cCo = new wxCheckBox;
    cCo->SetFont(dbf);
    cCo->Create(this, ID_CCO, "Against the Computer?");
    bNew = new wxButton;
    bNew->SetFont(dbf);
    bNew->Create(this, ID_BNG, "New Game");
    for (int cell = 0; cell < 9; cell++)
    {
        wxButton* button = new wxButton;
        button->SetFont(df);
        button->Create(this, ID_B00 + 10 * (cell / 3) + cell % 3, "");
        this->*cellButtons[cell] = button;
    }

    wxStaticText* titleTextPart1 =
        NewText(this, "A Game of",
                wxFont(14, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
                wxColour(13, 132, 123));
    wxStaticText* titleText =
        NewText(this, "Tic Tac Toe",
                wxFont(30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
                wxColour(13, 132, 200));
    wxStaticText* authorText =
        NewText(this, TICTACTOE_CREDIT,
                wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, ""),
                wxColour(13, 132, 123));
    KeepTextReadableOnDarkThemes(this);

    sizer->Add(titleTextPart1, 0, wxALL, 10);
    sizer->Add(titleText, 0, wxALL | wxALIGN_CENTER, 10);
    sizer->Add(authorText, 0, wxALL | wxALIGN_RIGHT, 10);
    sizer->Add(score, 0, wxALL | wxEXPAND, 10);
    sizer->Add(player, 0, wxALL | wxEXPAND, 10);
    sizer->Add(cCo, 0, wxALL | wxALIGN_CENTER, 10);

    // Row 0 of the grid puts New Game above the middle column of the board,
    // in a cell the size of a board cell; blank texts fill the corners.
    gs = new wxGridSizer(4, 3, 3, 3);
    gs->Add(new wxStaticText(this, wxID_ANY, ""), 0, wxALIGN_CENTER);
    gs->Add(bNew, 0, wxEXPAND);
    gs->Add(new wxStaticText(this, wxID_ANY, ""), 0, wxALIGN_CENTER);
    for (wxButton* TicTacToe::*cell : cellButtons)
        gs->Add(this->*cell, 0, wxEXPAND);

    sizer->Add(gs, 1, wxEXPAND);
    SetSizer(sizer);
    SetMinSize(wxSize(580, 640));
    // The controls take their sizes before Reset writes the player line: a
    // native single-line control (Windows's edit control) that is narrower
    // than a line written into it scrolls to keep the line's end in view, and
    // stays scrolled once it is widened.
    Layout();

    Connect(ID_BNG, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TicTacToe::OnNewGame));
    Connect(ID_MNG, wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(TicTacToe::OnNewGame));
    Connect(ID_MAB, wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(TicTacToe::OnAbout));
    Connect(ID_MEX, wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(TicTacToe::OnExit));
    Connect(ID_CCO, wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(TicTacToe::OnCCO));
    for (wxButton* TicTacToe::*cell : cellButtons)
        Connect((this->*cell)->GetId(), wxEVT_COMMAND_BUTTON_CLICKED,
                wxCommandEventHandler(TicTacToe::OnClick));

    Centre(wxBOTH);

    Reset();
    DarkenButtons(true);
    EnableButtons(false);
    // Tab follows the screen, where the score line stands above the player
    // line that was created before it.
    score->MoveBeforeInTabOrder(player);
    // Keyboard play starts where a game starts, rather than in a read-only
    // line that would show a caret.
    bNew->SetFocus();
}

// ---- event handlers ----

// The computer's pause and the modal boxes keep serving the accessibility
// bus, through which assistive tools click controls without any input event,
// so the pause (which holds back input) and the boxes (which block it) do not
// stop such a click. Like a pointer click, one made during the pause waits
// until the reply is on the board, and one made while a box is open is refused.
bool TicTacToe::HoldCommand(wxCommandEvent& event)
{
    if (replying)
        QueueEvent(event.Clone());
    return replying || modalOpen;
}

void TicTacToe::OnClick(wxCommandEvent& event)
{
    if (HoldCommand(event))
        return;
    wxButton* button = static_cast<wxButton*>(event.GetEventObject());
    if (!button->GetLabel().empty())
        return;
    button->SetLabel(wxString::Format("%c", who));
    if (ComputerOpponent && who == 'X')
        moves++;

    const int id = event.GetId() - ID_B00;
    const int row = id / 10;
    const int column = id % 10;
    v[row][column] = who;
    board[3 * row + column] = who;

    if (ComputerOpponent && CheckIfWon())
    {
        IsWinOrDraw();
        return;
    }
    if (ComputerOpponent)
        MakeMove(moves, row, column);
    if (hasAnyWon || IsClosing(this))
        return;
    if (IsWinOrDraw())
        return;
    if (!ComputerOpponent)
        UpdatePlayerInfo();
}

void TicTacToe::OnNewGame(wxCommandEvent& event)
{
    if (HoldCommand(event))
        return;
    Reset();
}

void TicTacToe::OnAbout(wxCommandEvent& event)
{
    if (HoldCommand(event))
        return;
    // The dialog runs itself modally and schedules its own destruction.
    const FlagRaised open(modalOpen);
    AboutDialog* abt = new AboutDialog("About Tic Tac Toe");
    wxUnusedVar(abt);
}

void TicTacToe::OnExit(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

void TicTacToe::OnCCO(wxCommandEvent& event)
{
    if (HoldCommand(event))
    {
        if (!replying)
            cCo->SetValue(ComputerOpponent); // the box shows the mode still in force
        return;
    }
    ComputerOpponent = cCo->GetValue();
    scoreTies = 0;
    scoreO = 0;
    scoreX = 0;
    UpdateScore();
    Reset();
}

// ---- board state ----

void TicTacToe::PlaceMark(int cell)
{
    (this->*cellButtons[cell])->SetLabel(wxString::Format("%c", who));
    v[cell / 3][cell % 3] = who;
    board[cell] = who;
}

void TicTacToe::Reset()
{
    for (auto& row : v)
        std::fill(std::begin(row), std::end(row), ' ');
    std::fill(std::begin(board), std::end(board), emptyCell);
    // Setting a label rebuilds the button's text and style even when it is
    // unchanged, so only marked cells are cleared.
    for (wxButton* TicTacToe::*cell : cellButtons)
    {
        if (!(this->*cell)->GetLabel().empty())
            (this->*cell)->SetLabel("");
    }
    DarkenButtons(false);
    EnableButtons(true);
    who = 'X';
    moves = 0;
    hasAnyWon = false;
    player->Clear();
    player->WriteText(startLine);
}

void TicTacToe::DarkenButtons(bool e)
{
    const wxColour shade = e ? wxColour(150, 150, 150) : wxColour(230, 230, 230);
    for (wxButton* TicTacToe::*cell : cellButtons)
        (this->*cell)->SetBackgroundColour(shade);
}

void TicTacToe::EnableButtons(bool e)
{
    for (wxButton* TicTacToe::*cell : cellButtons)
        (this->*cell)->Enable(e);
}

bool TicTacToe::CheckIfWon()
{
    for (int line = H_1; line <= D_2; line++)
    {
        const int* cells = lineCells[line];
        if (std::all_of(cells, cells + 3, [this](int c) { return v[c / 3][c % 3] == who; }))
        {
            wl = static_cast<WinLine>(line);
            return true;
        }
    }
    return false;
}

bool TicTacToe::CheckIfDraw()
{
    for (const auto& row : v)
    {
        if (std::find(std::begin(row), std::end(row), ' ') != std::end(row))
            return false;
    }
    return true;
}

// ---- turn flow and scoring ----

bool TicTacToe::IsWinOrDraw()
{
    if (CheckIfWon())
    {
        const int winner = who == 'X' ? 1 : 2;
        for (int cell : lineCells[wl])
            (this->*cellButtons[cell])->SetBackgroundColour(*wxGREEN);
        if (who == 'X')
            scoreX++;
        else
            scoreO++;
        if (ComputerOpponent && who == 'O')
            ShowEndOfGame("Oh no! The Computer (O) has won!", modalOpen);
        else
            ShowEndOfGame(wxString::Format("Congratulations, Player %i (%c) has won!", winner, who),
                          modalOpen);
    }
    else if (CheckIfDraw())
    {
        scoreTies++;
        ShowEndOfGame("Sorry, the game is over as a draw!", modalOpen);
    }
    else
    {
        return false;
    }
    UpdateScore();
    EnableButtons(false);
    return true;
}

void TicTacToe::UpdatePlayerInfo()
{
    who = who == 'X' ? 'O' : 'X';
    const int number = who == 'X' ? 1 : 2;
    const wxString suffix = ComputerOpponent && number == 2 ? "(Computer)" : "";
    player->Clear();
    player->WriteText(wxString::Format(" Current: Player %i (%c) %s ", number, who, suffix));
}

void TicTacToe::UpdateScore()
{
    const wxString suffix = ComputerOpponent ? "(Computer)" : "";
    score->SetValue(wxString::Format("Score: Player X = %i  ||  Player O %s = %i  ||  Ties = %i",
                                     scoreX, suffix, scoreO, scoreTies));
}

// ---- computer opponent ----

void TicTacToe::MakeMove(int move, int row, int column)
{
    bool madeMove = false;
    UpdatePlayerInfo();
    {
        const FlagRaised pausing(replying);
        PauseForReply(replyPause);
    }
    if (IsClosing(this))
        return; // the window was closed during the pause: nobody is left to answer

    if (CanWin() != -1)
    {
        WinIfCan();
        madeMove = true;
    }
    else if (HasToBlock() != -1)
    {
        BlockOpponent();
        madeMove = true;
    }
    if (!madeMove)
    {
        const wxString w = wxString::Format("%c", who);
        const int cell = ScriptedReply(board, move, 3 * row + column);
        // Where no scripted reply applies, O still takes a cell: a skipped
        // turn would let X mark twice in a row.
        if (cell != -1)
            PlaceMark(cell);
        else if (move >= 1 && move <= 4)
            FillTheFirstBlank(w);
    }

    if (IsWinOrDraw())
        hasAnyWon = true;
    else
        UpdatePlayerInfo();
}

void TicTacToe::WinIfCan()
{
    const int cell = CanWin();
    if (cell != -1)
        PlaceMark(cell);
}

// The label is taken by value as declared; copying one letter costs nothing.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TicTacToe::FillTheFirstBlank(wxString w)
{
    const char* blank = std::find(std::begin(board), std::end(board), emptyCell);
    if (blank == std::end(board))
        return;
    const int cell = static_cast<int>(blank - board);
    board[cell] = who;
    (this->*cellButtons[cell])->SetLabel(w);
    v[cell / 3][cell % 3] = who;
}

int TicTacToe::HasToBlock()
{
    return FindPattern(board, 'X');
}

void TicTacToe::BlockOpponent()
{
    const int cell = HasToBlock();
    if (cell != -1)
        PlaceMark(cell);
}

int TicTacToe::CanWin()
{
    return FindPattern(board, 'O');
}
