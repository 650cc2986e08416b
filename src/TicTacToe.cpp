// TicTacToe: the game window, holding the board, the turn engine, the score
// and the computer opponent.
// Licence: MIT (see LICENSE).

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/scopeguard.h>
#include <wx/stopwatch.h>

#include "TicTacToe.h"
#include "AboutDialog.h"
#include "config.h"

#include <algorithm>
#include <utility>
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

// The ports draw the board's marks in their own ways: each keeps them
// readable on a dark theme as it must, and says what colour a cell shows for
// one of the board's shades. Defined with the port-specific code.
void KeepMarksReadableOnDarkThemes(TicTacToe* game);
wxColour ShownShade(const wxColour& shade);

void ShadeCell(wxButton* cell, const wxColour& shade)
{
    cell->SetBackgroundColour(ShownShade(shade));
}

// A dark desktop theme turns the controls' own text light, while the window
// keeps painting its light colours behind some of them. Those controls get
// dark text again, and the two lines a light field, so that their fixed text
// colours stand on the light ground they were chosen for. The theme is told
// by the colours the controls are drawn in rather than by the desktop's dark
// mode: on Windows the toolkit draws every control in the system's colours,
// which a high-contrast scheme makes light on dark and the dark app mode
// leaves as they are.
void KeepTextReadableOnDarkThemes(TicTacToe* game)
{
    if (!wxSystemSettings::GetAppearance().IsUsingDarkBackground())
        return;
    game->cCo->SetForegroundColour(*wxBLACK);
    KeepMarksReadableOnDarkThemes(game);
    game->score->SetBackgroundColour(*wxWHITE);
    game->player->SetBackgroundColour(*wxWHITE);
}

const wxString startLine = " Current: Player 1 (X) ";
const char* const playerFormat = " Current: Player %i (%c) %s ";
const char* const scoreFormat = "Score: Player X = %i  ||  Player O %s = %i  ||  Ties = %i";

// ---- controls with a look of their own ----

// A control's font, its text and background colours where they are valid
// (the toolkit's own where not), and whether it is made enabled.
struct Look
{
    wxFont font;
    wxColour text = wxNullColour;
    wxColour background = wxNullColour;
    bool enabled = true;
};

// The ports differ in when a control can take its look: see the port-specific
// code at the end of this file.
void GiveLookBeforeCreation(wxControl* control, const Look& look);
void GiveLookAfterCreation(wxControl* control, const Look& look);

// Makes a control with its look, passing the rest to its Create. A control
// disabled before its creation is created disabled, on every port.
template <class Control, class... CreateArguments>
Control* CreateWithLook(const Look& look, CreateArguments&&... arguments)
{
    Control* control = new Control;
    if (!look.enabled)
        control->Disable();
    GiveLookBeforeCreation(control, look);
    control->Create(std::forward<CreateArguments>(arguments)...);
    GiveLookAfterCreation(control, look);
    return control;
}

// ---- screen readers ----

// A cell's place as screen readers say it.
const char* CellPlace(int cell)
{
    // clang-format off
    static const char* const places[9] = {
        "top left",    "top centre",    "top right",
        "middle left", "centre",        "middle right",
        "bottom left", "bottom centre", "bottom right",
    };
    // clang-format on
    return places[cell];
}

// A cell's name for screen readers tells its place and its content, "top
// left, empty" or "centre, X", while its label shows only the mark.
wxString CellName(const wxButton* cell)
{
    const int id = cell->GetId() - ID_B00;
    const wxString label = cell->GetLabel();
    return wxString::Format("%s, %s", CellPlace(3 * (id / 10) + id % 10),
                            label.empty() ? wxString("empty") : label);
}

// Who took which cell, as a screen reader says it: "Computer took centre".
wxString MarkTaken(const TicTacToe* game, int cell)
{
    const char letter = game->board[cell];
    const wxString who =
        game->ComputerOpponent && letter == 'O' ? wxString("Computer") : wxString(letter);
    return who + " took " + CellPlace(cell);
}

// The lines by WinLine, as a screen reader says them.
const char* LineName(WinLine line)
{
    // clang-format off
    static const char* const names[8] = {
        "top row",     "middle row",    "bottom row",
        "left column", "middle column", "right column",
        "diagonal from top left to bottom right",
        "diagonal from top right to bottom left",
    };
    // clang-format on
    return names[line];
}

// A screen reader is told of every move that the player does not make on
// the control they are on, and of the turn that follows, through the
// control that has the keyboard focus (or the window, when none has it).
// It says the text at once while the control has the focus, or together
// with the control as it gets the focus. Defined with the port-specific code.
void Announce(wxWindow* control, const wxString& text);

wxWindow* FocusedControl(TicTacToe* game)
{
    wxWindow* focus = wxWindow::FindFocus();
    return focus && wxGetTopLevelParent(focus) == game ? focus : game;
}

// Shows a message box modally; a screen reader says the detail after the
// box's own message. Defined with the port-specific code.
void ShowModalWithDetail(wxMessageDialog& dialog, const wxString& detail);

// Names the two text lines, and names each cell anew whenever its label
// changes, whichever step marks or clears it; the other controls are named by
// their labels. Defined with the port-specific code.
void PrepareForScreenReaders(TicTacToe* game);

// ---- keyboard ----

// Lets the keyboard move the focus among the controls, Tab and Shift+Tab in
// the order they stand on screen and the arrow keys to the neighbouring
// control, and lets Enter press a button or tick the check box, where the
// port does not do it for controls placed on a frame. Defined with the
// port-specific code.
void PrepareForKeyboard(TicTacToe* game);

// ---- the window's icon ----

// Gives the window the game's icon in its sizes where the port draws a
// window's own icon (title bars, task bars and window switchers on X11).
// Defined with the port-specific code.
void GiveWindowIcon(TicTacToe* game);

// The board buttons' two shades.
const wxColour darkShade(150, 150, 150);
const wxColour lightShade(230, 230, 230);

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

Condition xAt(int cell)
{
    return Condition{ cell, 'X' };
}
Condition oAt(int cell)
{
    return Condition{ cell, 'O' };
}
Condition emptyAt(int cell)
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
        { Play(1, xAt(8), oAt(4)), Play(6, oAt(4)) },
        { Play(6, oAt(4)), Play(0, oAt(4)) },
        { Play(1, xAt(6), oAt(4)), Play(0) },
        { Play(1, xAt(8), oAt(4)), Play(2) },
        {},
        { Play(2) },
        { Play(5, xAt(1), oAt(4)), Play(1) },
        { Play(2), Play(3) },
        { Play(3, xAt(1), oAt(4)), Play(7, emptyAt(1)) },
    };
    return lists[xCell];
}

// Replies to X's third mark, by the cell X has just marked.
const ReplyList& ThirdReplies(int xCell)
{
    static const ReplyList lists[9] = {
        { Play(6, oAt(4)) },
        { Play(7) },
        { Play(7, oAt(4)), Play(0, oAt(4)) },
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

bool IsClosing(wxWindow* window)
{
    return wxTheApp && wxTheApp->IsScheduledForDestruction(window);
}

// Waits before the computer's reply. The window goes on painting and taking
// input meanwhile, so the human's mark and the computer's player line are
// seen, and a command given during the wait is held by the window itself
// (HoldCommand) until the reply is on the board. Every kind of native event
// is handled, so that no port holds input back in a way of its own; the
// toolkit's own queue (the thread kind) is not, since a yield for every kind
// would also run idle time and so delete a window closed during the wait.
// A window closed meanwhile waits no longer.
void PauseForReply(wxWindow* window, int milliseconds)
{
    const long nativeEvents = wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_THREAD;
    const wxStopWatch watch;
    while (watch.Time() < milliseconds && !IsClosing(window))
    {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(nativeEvents);
        const long left = milliseconds - watch.Time();
        if (left > 0)
            wxMilliSleep(std::min(5L, left));
    }
}

void ShowEndOfGame(const wxString& message, const wxString& detail, bool& modalOpen)
{
    wxMessageDialog dialog(nullptr, message, "TicTacToe", wxOK);
    modalOpen = true;
    wxON_BLOCK_EXIT_SET(modalOpen, false);
    ShowModalWithDetail(dialog, detail);
}

// ---- the window's size ----

// The window is never smaller than this; larger text or wider fonts can make
// its content need more.
const wxSize smallestWindow(580, 640);

// What the toolkit leaves out when it measures a read-only line's frame.
// Defined with the port-specific code.
int FrameLeftOut(wxTextCtrl* line);

// A read-only line as wide as the longest text it shows, with its frame. A
// line a pixel too narrow would show its text scrolled, not centred, and cut.
void MakeRoomForText(wxTextCtrl* line, const wxString& longest)
{
    const int width = line->GetSizeFromTextSize(line->GetTextExtent(longest).x).x;
    line->SetMinSize(wxSize(width + FrameLeftOut(line), -1));
}

// How tall a read-only line must be for its text and its frame. GTK measures
// a line with its final font only once the window is shown, and then for
// some text sizes gives it less than that.
int NeededHeight(wxTextCtrl* line)
{
    return line->GetCharHeight() + line->GetWindowBorderSize().y;
}

void SetMinHeight(wxTextCtrl* line, int height)
{
    line->SetMinSize(wxSize(line->GetMinSize().x, height));
}

// A board cell as large as a button showing the larger of the two marks. The
// cells stay empty until a game starts, so a button of their own look
// measures the mark; both marks are one line of the same height, so only the
// wider of them is measured on a button.
void MakeRoomForMarks(TicTacToe* game, const wxFont& markFont)
{
    int xWidth = 0, oWidth = 0;
    game->GetTextExtent("X", &xWidth, nullptr, nullptr, nullptr, &markFont);
    game->GetTextExtent("O", &oWidth, nullptr, nullptr, nullptr, &markFont);
    wxButton* probe =
        CreateWithLook<wxButton>(Look{ markFont }, game, wxID_ANY, oWidth > xWidth ? "O" : "X");
    const wxSize needed = probe->GetBestSize();
    probe->Destroy();
    for (wxButton* TicTacToe::*cell : cellButtons)
        (game->*cell)->SetMinSize(needed);
}

// Makes room for every text the window shows: the score line in both modes
// with scores of two digits, and the player line naming the computer.
void MakeRoomForTexts(TicTacToe* game, const wxFont& markFont)
{
    MakeRoomForText(game->score, wxString::Format(scoreFormat, 99, "(Computer)", 99, 99));
    MakeRoomForText(game->player, wxString::Format(playerFormat, 2, 'O', "(Computer)"));
    MakeRoomForMarks(game, markFont);
}

// The window's size that its content needs.
wxSize FittingSize(TicTacToe* game)
{
    return game->ClientToWindowSize(game->sizer->ComputeFittingClientSize(game));
}

// The largest size the window can have on its display and stand whole in the
// work area (the screen less its panels): the work area less the window
// manager's frame. The frame is known only once the window has been framed;
// until then a title bar and borders as large as the usual ones are allowed
// for.
wxSize RoomOnScreen(TicTacToe* game)
{
    const wxSize usualFrame(10, 40);
    wxSize frame = game->GetSize() - game->ClientToWindowSize(game->GetClientSize());
    frame.IncTo(usualFrame);
    return wxDisplay(game).GetClientArea().GetSize() - frame;
}

// Where the content needs more room than the screen has, as with large text on
// a small screen, the marks take a smaller font until the board fits: the
// other texts keep theirs, and the cells need less room than for the usual
// marks.
void FitMarksToScreen(TicTacToe* game, const wxFont& markFont)
{
    const int smallestMark = 12; // points
    const int room = RoomOnScreen(game).y;
    wxFont font = markFont;
    while (FittingSize(game).y > room && font.GetPointSize() > smallestMark)
    {
        font.SetPointSize(font.GetPointSize() - 1);
        MakeRoomForMarks(game, font);
    }
    if (font == markFont)
        return;
    for (wxButton* TicTacToe::*cell : cellButtons)
        (game->*cell)->SetFont(font);
}

// Gives the window the size its content needs, and never less than the
// smallest size where the screen has room for that; that size is also its
// minimum. The size is given as the area inside the window manager's frame,
// which is the same with any frame and without a window manager; it also
// makes the toolkit show the window at once rather than first asking for the
// frame's size, which some window managers answer in a way that leaves the
// window in the corner of the screen and makes GTK lay it out at a size of
// one pixel.
void FitToContent(TicTacToe* game)
{
    wxSize size = FittingSize(game);
    wxSize smallest = smallestWindow;
    smallest.DecToIfSpecified(RoomOnScreen(game));
    size.IncTo(smallest);
    if (game->GetMinSize() == size && game->GetSize() == size)
        return;
    game->SetMinSize(size);
    game->SetClientSize(game->WindowToClientSize(size));
}

// Sizing a window by its client area before it is shown may leave a request
// for that area with the port; it is ended once the window has its size.
// Defined with the port-specific code.
void EndClientSizeRequest(TicTacToe* game);

// GTK has measured the controls with their final fonts once the window is
// shown: the lines get the height they need where GTK gives them less, the
// marks a smaller font where the content has grown beyond the screen, and
// the window grows where its content needs more. The show event comes as the
// window is mapped, before its first layout and paint, which wait for the
// event loop.
void OnShown(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    TicTacToe* game = static_cast<TicTacToe*>(event.GetEventObject());
    game->Unbind(wxEVT_SHOW, &OnShown);
    const wxSize before = game->GetSize();
    for (wxTextCtrl* line : { game->score, game->player })
    {
        if (line->GetBestSize().y < NeededHeight(line))
            SetMinHeight(line, NeededHeight(line));
    }
    FitMarksToScreen(game, game->b00->GetFont());
    FitToContent(game);
    if (game->GetSize() != before)
        game->Centre(wxBOTH);
    EndClientSizeRequest(game);
}

// Sizes the window for its content before it is shown, and again once it is
// shown.
void SizeToContent(TicTacToe* game, const wxFont& markFont)
{
    MakeRoomForTexts(game, markFont);
    // Until GTK has measured the lines, the window is sized for lines as tall
    // as their texts need.
    for (wxTextCtrl* line : { game->score, game->player })
        SetMinHeight(line, NeededHeight(line));
    FitMarksToScreen(game, markFont);
    FitToContent(game);
    for (wxTextCtrl* line : { game->score, game->player })
        SetMinHeight(line, -1);
    game->Bind(wxEVT_SHOW, &OnShown);
}

} // namespace

// ---- texts with a look of their own ----

// A text created with its words would first be measured in the default font,
// so it is created empty and given them once it has its own.
wxStaticText* CreateText(wxWindow* parent, const wxString& label, const wxFont& font,
                         const wxColour& colour, const wxSize& size)
{
    wxStaticText* text = CreateWithLook<wxStaticText>(Look{ font, colour }, parent, wxID_ANY, "",
                                                      wxDefaultPosition, size);
    text->SetLabel(label);
    return text;
}

// ---- construction ----

TicTacToe::TicTacToe(const wxString& title, int replyPause)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, smallestWindow),
      pauseBeforeReply(replyPause)
{
    SetBackgroundColour(wxColour(240, 240, 240));
    // The toolkit paints that colour itself, with no erase event, since the
    // window handles none; on GTK that spares it a drawing context for the
    // event at every paint (some 1.8 M instructions at the first).
    SetBackgroundStyle(wxBG_STYLE_SYSTEM);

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

    wxFont df(40, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "");
    wxFont dbf(13, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "");
    wxFont scoreFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");

    // The controls are created in the order they stand on screen, top to
    // bottom and left to right: it is the order in which Tab visits them and
    // in which screen readers present them, since each port lists a window's
    // children in the order they were made.
    wxStaticText* titleTextPart1 =
        CreateText(this, "A Game of",
                   wxFont(14, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
                   wxColour(13, 132, 123));
    wxStaticText* titleText =
        CreateText(this, "Tic Tac Toe",
                   wxFont(30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
                   wxColour(13, 132, 200));
    wxStaticText* authorText = CreateText(
        this, TICTACTOE_CREDIT,
        wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, ""),
        wxColour(13, 132, 123));

    // The player line is written by Reset below. The cells start dark and
    // disabled, as the first view shows them (see constructing).
    const long lineStyle = wxTE_READONLY | wxTE_CENTRE;
    score = CreateWithLook<wxTextCtrl>(Look{ scoreFont, wxColour(80, 80, 80) }, this, ID_TS,
                                       "Score: Player X = 0  ||  Player O = 0  ||  Ties = 0",
                                       wxDefaultPosition, wxDefaultSize, lineStyle);
    player = CreateWithLook<wxTextCtrl>(Look{ dbf, wxColour(80, 180, 100) }, this, ID_TP, "",
                                        wxDefaultPosition, wxDefaultSize, lineStyle);
    cCo = CreateWithLook<wxCheckBox>(Look{ dbf }, this, ID_CCO, "Against the Computer?");
    bNew = CreateWithLook<wxButton>(Look{ dbf }, this, ID_BNG, "New Game");
    for (int cell = 0; cell < 9; cell++)
    {
        this->*cellButtons[cell] =
            CreateWithLook<wxButton>(Look{ df, wxNullColour, ShownShade(darkShade), false }, this,
                                     ID_B00 + 10 * (cell / 3) + cell % 3, "");
    }
    PrepareForScreenReaders(this);
    PrepareForKeyboard(this);
    KeepTextReadableOnDarkThemes(this);
    GiveWindowIcon(this);

    sizer->Add(titleTextPart1, 0, wxALL, 10);
    sizer->Add(titleText, 0, wxALL | wxALIGN_CENTER, 10);
    sizer->Add(authorText, 0, wxALL | wxALIGN_RIGHT, 10);
    sizer->Add(score, 0, wxALL | wxEXPAND, 10);
    sizer->Add(player, 0, wxALL | wxEXPAND, 10);
    sizer->Add(cCo, 0, wxALL | wxALIGN_CENTER, 10);

    // Row 0 of the grid puts New Game above the middle column of the board,
    // in a cell the size of a board cell; empty spaces fill the corners, as
    // blank texts would, without being read out as empty texts.
    gs = new wxGridSizer(4, 3, 3, 3);
    gs->Add(0, 0, 0, wxALIGN_CENTER);
    gs->Add(bNew, 0, wxEXPAND);
    gs->Add(0, 0, 0, wxALIGN_CENTER);
    for (wxButton* TicTacToe::*cell : cellButtons)
        gs->Add(this->*cell, 0, wxEXPAND);

    sizer->Add(gs, 1, wxEXPAND);
    SetSizer(sizer);
    // 580 x 640, or more where the content needs it; also the minimum.
    SizeToContent(this, df);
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
    constructing = false;
    // Keyboard play starts where a game starts, rather than in a read-only
    // line that would show a caret.
    bNew->SetFocus();
}

// ---- event handlers ----

// Commands that reach the window while it cannot act on them. During the
// computer's pause the window takes input (see PauseForReply), and a command
// given then is held and replayed once the reply is on the board, as the
// player's next move. While a modal box is open the window takes no input,
// but assistive tools can still click a control through the accessibility
// bus: such a command is refused, as the box refuses a pointer click. A
// window that is closing takes no command at all.
bool TicTacToe::HoldCommand(wxCommandEvent& event)
{
    if (IsClosing(this))
        return true;
    if (replying)
        heldCommands.emplace_back(event.Clone());
    return replying || modalOpen;
}

void TicTacToe::ReplayHeldCommands()
{
    for (std::unique_ptr<wxEvent>& command : heldCommands)
        QueueEvent(command.release());
    heldCommands.clear();
}

void TicTacToe::OnClick(wxCommandEvent& event)
{
    if (HoldCommand(event))
        return;
    wxButton* button = static_cast<wxButton*>(event.GetEventObject());
    // A click held during the pause may find its cell taken by the reply, or
    // the board closed by the end of the game.
    if (!button->GetLabel().empty() || !button->IsEnabled())
        return;
    button->SetLabel(wxString::Format("%c", who));
    if (ComputerOpponent && who == 'X')
        moves++;

    const int id = event.GetId() - ID_B00;
    const int row = id / 10;
    const int column = id % 10;
    v[row][column] = who;
    board[3 * row + column] = who;
    lastMark = 3 * row + column;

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
    {
        UpdatePlayerInfo();
        Announce(FocusedControl(this),
                 wxString::Format("Player %i (%c) to move.", who == 'X' ? 1 : 2, who));
    }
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
    modalOpen = true;
    wxON_BLOCK_EXIT_SET(modalOpen, false);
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
    lastMark = cell;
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
    if (constructing)
        return;
    const wxColour& shade = e ? darkShade : lightShade;
    for (wxButton* TicTacToe::*cell : cellButtons)
        ShadeCell(this->*cell, shade);
}

void TicTacToe::EnableButtons(bool e)
{
    if (constructing)
        return;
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
            ShadeCell(this->*cellButtons[cell], *wxGREEN);
        if (who == 'X')
            scoreX++;
        else
            scoreO++;
        const wxString how = MarkTaken(this, lastMark) + ", completing the " + LineName(wl) + ".";
        if (ComputerOpponent && who == 'O')
            ShowEndOfGame("Oh no! The Computer (O) has won!", how, modalOpen);
        else
            ShowEndOfGame(wxString::Format("Congratulations, Player %i (%c) has won!", winner, who),
                          how, modalOpen);
    }
    else if (CheckIfDraw())
    {
        scoreTies++;
        ShowEndOfGame("Sorry, the game is over as a draw!",
                      MarkTaken(this, lastMark) + ", the last empty cell.", modalOpen);
    }
    else
    {
        return false;
    }
    UpdateScore();
    EnableButtons(false);
    // The closed board may have held the focus; the keyboard goes where the
    // next game starts, and a screen reader says the new score there.
    Announce(bNew, score->GetValue());
    bNew->SetFocus();
    return true;
}

void TicTacToe::UpdatePlayerInfo()
{
    who = who == 'X' ? 'O' : 'X';
    const int number = who == 'X' ? 1 : 2;
    const wxString suffix = ComputerOpponent && number == 2 ? "(Computer)" : "";
    player->Clear();
    player->WriteText(wxString::Format(playerFormat, number, who, suffix));
}

void TicTacToe::UpdateScore()
{
    const wxString suffix = ComputerOpponent ? "(Computer)" : "";
    score->SetValue(wxString::Format(scoreFormat, scoreX, suffix, scoreO, scoreTies));
}

// ---- computer opponent ----

void TicTacToe::MakeMove(int move, int row, int column)
{
    bool madeMove = false;
    UpdatePlayerInfo();
    replying = true;
    PauseForReply(this, pauseBeforeReply);
    replying = false;
    if (IsClosing(this))
    {
        // Closed during the pause: nobody is left to answer. The window is
        // deleted at idle time, which the pause's yielding has used up; without
        // a new one it would stay on screen until the next input came.
        heldCommands.clear();
        wxWakeUpIdle();
        return;
    }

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
    {
        hasAnyWon = true;
    }
    else
    {
        UpdatePlayerInfo();
        Announce(FocusedControl(this), MarkTaken(this, lastMark) + ". Your turn.");
    }
    ReplayHeldCommands();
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
    lastMark = cell;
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

// ---- port-specific code ----

// Everything that one port does in its own way is gathered here, in three
// parts: GTK; the other ports, with Windows's own within them; and what GTK
// and the ports other than Windows share (the marks on dark themes).

namespace
{

void SetColours(wxWindow* window, const Look& look)
{
    if (look.text.IsOk())
        window->SetForegroundColour(look.text);
    if (look.background.IsOk())
        window->SetBackgroundColour(look.background);
}

} // namespace

// ---- GTK ----

#ifdef __WXGTK__

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include "WindowIcons.h"

namespace
{

// GTK styles and measures a new widget once, with the look it knows by then,
// and takes a later font in only once the window is on screen, too late for
// the first layout. A text control's own SetFont would need the GTK widget,
// so the one all controls share is used.
void GiveLookBeforeCreation(wxControl* control, const Look& look)
{
    control->wxControl::SetFont(look.font);
    SetColours(control, look);
}

void GiveLookAfterCreation(wxControl* /* control */, const Look& /* look */)
{
}

// The toolkit's own accessibility classes (wxAccessible) exist only on
// Windows. On GTK every widget has an ATK object, which screen readers read
// over AT-SPI; a name given to it replaces the one GTK takes from the label,
// and each new name is announced as a change of name.
void SetAccessibleName(wxWindow* window, const wxString& name)
{
    AtkObject* accessible = atk_implementor_ref_accessible(ATK_IMPLEMENTOR(window->GetHandle()));
    atk_object_set_name(accessible, name.utf8_str());
    g_object_unref(accessible);
}

void OnCellLabelChanged(GObject* /* widget */, GParamSpec* /* property */, gpointer button)
{
    wxButton* cell = static_cast<wxButton*>(button);
    SetAccessibleName(cell, CellName(cell));
}

// An assistive tool clicks a button from inside its call over the
// accessibility bus, and a modal box opened there, as at the end of a game,
// would hold up every later call until it closed: the tool could neither
// read the box nor answer it. So such a click, the one that comes with no
// input event, is taken from GTK before the toolkit sees it and given to the
// cell once the event loop is free. A click by pointer or keyboard is left to
// the toolkit, which handles it at once.
void OnCellClicked(GObject* widget, gpointer button)
{
    if (GdkEvent* input = gtk_get_current_event())
    {
        gdk_event_free(input);
        return;
    }
    g_signal_stop_emission_by_name(widget, "clicked");
    wxButton* cell = static_cast<wxButton*>(button);
    cell->CallAfter([cell] {
        wxCommandEvent event(wxEVT_BUTTON, cell->GetId());
        event.SetEventObject(cell);
        cell->HandleWindowEvent(event);
    });
}

// GTK ties each static text to the next control that takes the focus, as
// its mnemonic label, and screen readers then read that text as the
// control's name: the credit line would name the score line. The window's
// texts are titles, not labels, so each tie is undone as it is made.
void OnMnemonicWidgetChanged(GObject* label, GParamSpec* /* property */, gpointer /* data */)
{
    if (gtk_label_get_mnemonic_widget(GTK_LABEL(label)))
        gtk_label_set_mnemonic_widget(GTK_LABEL(label), nullptr);
}

void KeepTextsUnattached(TicTacToe* game)
{
    for (wxWindow* child : game->GetChildren())
    {
        if (dynamic_cast<wxStaticText*>(child))
            g_signal_connect(child->GetHandle(), "notify::mnemonic-widget",
                             G_CALLBACK(OnMnemonicWidgetChanged), nullptr);
    }
}

// An assistive tool chooses a menu item by its "click" action. For an item of
// a menu that is not open, GTK's own action selects the item in the unmapped
// menu and activates it from inside the tool's call, so that About's modal
// box would hold up every later call until it closed, and its clean-up
// afterwards walks the accessible tree into objects that are not widgets'
// (each step printing a GTK warning). For an item of an open menu, GTK's
// action leaves the tool's calls unanswered for as long as About is open too.
// So the action is taken over: it activates the item once the event loop is
// free, as a choice by the keyboard does, and an open menu closes first, as
// it does when its item is clicked.
gboolean (*gtkMenuItemAction)(AtkAction*, gint) = nullptr;

gboolean ActivateLater(gpointer item)
{
    GtkWidget* menu = gtk_widget_get_parent(GTK_WIDGET(item));
    if (GTK_IS_MENU_SHELL(menu) && gtk_widget_get_mapped(GTK_WIDGET(item)))
        gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), GTK_WIDGET(item), TRUE);
    else
        gtk_widget_activate(GTK_WIDGET(item));
    g_object_unref(item);
    return G_SOURCE_REMOVE;
}

gboolean ClickMenuItem(AtkAction* action, gint index)
{
    GtkWidget* item = gtk_accessible_get_widget(GTK_ACCESSIBLE(action));
    if (index != 0 || !item)
        return gtkMenuItemAction(action, index);
    if (!gtk_widget_get_sensitive(item) || !gtk_widget_get_visible(item))
        return FALSE;
    g_idle_add(ActivateLater, g_object_ref(item));
    return TRUE;
}

void TakeOverMenuItemClicks()
{
    // The class stays referenced, so that its interface keeps the new action.
    gpointer itemClass = g_type_class_ref(GTK_TYPE_MENU_ITEM_ACCESSIBLE);
    auto* actions = static_cast<AtkActionIface*>(g_type_interface_peek(itemClass, ATK_TYPE_ACTION));
    if (actions && actions->do_action != ClickMenuItem)
    {
        gtkMenuItemAction = actions->do_action;
        actions->do_action = ClickMenuItem;
    }
}

void PrepareForScreenReaders(TicTacToe* game)
{
    KeepTextsUnattached(game);
    TakeOverMenuItemClicks();
    SetAccessibleName(game->score, "Score");
    SetAccessibleName(game->player, "Current player");
    for (wxButton* TicTacToe::*member : cellButtons)
    {
        wxButton* cell = game->*member;
        SetAccessibleName(cell, CellName(cell));
        g_signal_connect(cell->GetHandle(), "notify::label", G_CALLBACK(OnCellLabelChanged), cell);
        g_signal_connect(cell->GetHandle(), "clicked", G_CALLBACK(OnCellClicked), cell);
    }
}

// Announcements go through the accessible description of the control that
// has the focus: Orca speaks a new description of the focused control, and
// a control's description with the control when it gets the focus. (It
// drops name changes of other controls, and the announcement signal of
// newer ATK versions is not heard by every Orca in use.) The description is
// emptied first: ATK tells of no first description, and Orca says nothing
// for a description that is the one it has just said. It is emptied again
// when the focus leaves, or Orca would read it as the control's own each
// time the control gets the focus.
gboolean OnAnnouncerFocusOut(GtkWidget* widget, GdkEvent* /* event */, gpointer /* data */)
{
    atk_object_set_description(gtk_widget_get_accessible(widget), "");
    return FALSE;
}

void Announce(wxWindow* control, const wxString& text)
{
    GtkWidget* widget = control->GetHandle();
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    atk_object_set_description(accessible, "");
    atk_object_set_description(accessible, text.utf8_str());
    static const char* const clearsItself = "tictactoe-announcer";
    if (!g_object_get_data(G_OBJECT(widget), clearsItself))
    {
        g_object_set_data(G_OBJECT(widget), clearsItself, widget);
        g_signal_connect(widget, "focus-out-event", G_CALLBACK(OnAnnouncerFocusOut), nullptr);
    }
}

// The toolkit makes the native message box only as it shows it, so the
// detail is given to the box from GTK's own show signal. Orca says the
// alert's description after its text.
struct MessageDetail
{
    wxString text;
    bool given;
};

gboolean GiveDetail(GSignalInvocationHint* /* hint */, guint /* count */, const GValue* parameters,
                    gpointer data)
{
    MessageDetail* detail = static_cast<MessageDetail*>(data);
    GObject* shown = static_cast<GObject*>(g_value_get_object(&parameters[0]));
    if (!detail->given && GTK_IS_MESSAGE_DIALOG(shown))
    {
        atk_object_set_description(gtk_widget_get_accessible(GTK_WIDGET(shown)),
                                   detail->text.utf8_str());
        detail->given = true;
    }
    return TRUE;
}

void ShowModalWithDetail(wxMessageDialog& dialog, const wxString& detail)
{
    MessageDetail given{ detail, false };
    const guint show = g_signal_lookup("show", GTK_TYPE_WIDGET);
    const gulong hook = g_signal_add_emission_hook(show, 0, GiveDetail, &given, nullptr);
    dialog.ShowModal();
    g_signal_remove_emission_hook(show, hook);
}

void GiveWindowIcon(TicTacToe* game)
{
    game->SetIcons(WindowIcons());
}

// The toolkit counts a GTK line's frame as its padding and its text's offset
// from the left, which is only the left border: the right one is left out.
int FrameLeftOut(wxTextCtrl* line)
{
    GtkStyleContext* style = gtk_widget_get_style_context(line->GetHandle());
    GtkBorder border;
    gtk_style_context_get_border(style, gtk_style_context_get_state(style), &border);
    return border.right;
}

// Sizing a window not yet shown by its client area also asks GTK for that
// area until the next idle time, and the end of that request lays out and
// paints the whole window a second time (4.0 M instructions, 1.2 % of the
// start-up). The window has its size by now, so the request ends here,
// before the first layout.
void EndClientSizeRequest(TicTacToe* game)
{
    gtk_widget_set_size_request(game->GetConnectWidget(), -1, -1);
}

// GTK moves the focus among a window's widgets by itself: Tab in the order
// the toolkit gives them, the arrow keys to the nearest widget in their
// direction, and Space or Enter activates a button.
void PrepareForKeyboard(TicTacToe* /* game */)
{
}

} // namespace

// ---- the ports other than GTK ----

#else

namespace
{

// Other ports give a font only to a native control that exists.
void GiveLookBeforeCreation(wxControl* /* control */, const Look& /* look */)
{
}

void GiveLookAfterCreation(wxControl* control, const Look& look)
{
    control->SetFont(look.font);
    SetColours(control, look);
}

void Announce(wxWindow* /* control */, const wxString& /* text */)
{
}

void ShowModalWithDetail(wxMessageDialog& dialog, const wxString& /* detail */)
{
    dialog.ShowModal();
}

// Windows takes the window's icon from the program's resources, macOS from
// its application bundle.
void GiveWindowIcon(TicTacToe* /* game */)
{
}

void EndClientSizeRequest(TicTacToe* /* game */)
{
}

int FrameLeftOut(wxTextCtrl* /* line */)
{
    return 0;
}

} // namespace

// ---- Windows ----

#ifdef __WXMSW__

#include <wx/msw/wrapwin.h>
#if wxUSE_ACCESSIBILITY
#include <wx/access.h>
#endif

#include <cmath>
#include <cstdlib>
#include <functional>

namespace
{

#if wxUSE_ACCESSIBILITY

// What a screen reader reads as a control's name, asked for each time it is
// read, so that a cell's name follows its mark. Everything else (role, value,
// state) is the system's own for the native control.
class NameForScreenReaders : public wxAccessible
{
public:
    NameForScreenReaders(wxWindow* control, std::function<wxString()> name)
        : wxAccessible(control), name(std::move(name))
    {
    }

    wxAccStatus GetName(int childId, wxString* result) override
    {
        if (childId != wxACC_SELF)
            return wxACC_NOT_IMPLEMENTED;
        *result = name();
        return wxACC_OK;
    }

private:
    std::function<wxString()> name;
};

#endif // wxUSE_ACCESSIBILITY

// The system names a native control by its text: a line by what it shows, a
// cell by its mark alone. The toolkit's accessibility objects give them the
// names that say what they are; a toolkit built without its accessibility
// layer leaves the system's names.
void PrepareForScreenReaders(TicTacToe* game)
{
#if wxUSE_ACCESSIBILITY
    game->score->SetAccessible(new NameForScreenReaders(game->score, [] { return "Score"; }));
    game->player->SetAccessible(
        new NameForScreenReaders(game->player, [] { return "Current player"; }));
    for (wxButton* TicTacToe::*member : cellButtons)
    {
        wxButton* cell = game->*member;
        cell->SetAccessible(new NameForScreenReaders(cell, [cell] { return CellName(cell); }));
    }
#else
    wxUnusedVar(game);
#endif
}

// Windows moves the focus among controls only inside a dialog or a panel,
// whose dialog manager does it; on a frame a key goes to the control that
// has the focus and no further. So the keys that move the focus are taken
// from each control before it handles them, and the frame does the
// navigation that the toolkit asks of a control's parent (as when it
// disables the control that has the focus, and moves the focus on as Tab
// would).

// The controls that can take the focus now, in the order they were made,
// which is the order they stand on screen. The read-only lines are among
// them, as on GTK, so that a screen reader reaches them by Tab.
bool CanTakeFocus(wxWindow* child)
{
    return !child->IsTopLevel() && child->IsFocusable();
}

// The system hides focus frames until the keyboard is used; a dialog's
// manager tells it when, and a frame must tell it itself.
void FocusOn(wxWindow* frame, wxWindow* control)
{
    control->SetFocus();
    ::SendMessage(static_cast<HWND>(frame->GetHandle()), WM_CHANGEUISTATE,
                  MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// The control after `from` in Tab's order, or before it, going round from
// one end to the other; `from` may no longer take the focus itself, as when
// it has just been disabled.
wxWindow* NextInTabOrder(wxWindow* frame, wxWindow* from, bool forward)
{
    std::vector<wxWindow*> order;
    for (wxWindow* child : frame->GetChildren())
        order.push_back(child);
    if (!forward)
        std::reverse(order.begin(), order.end());
    const auto at = std::find(order.begin(), order.end(), from);
    if (at != order.end())
        std::rotate(order.begin(), at + 1, order.end());
    const auto next = std::find_if(order.begin(), order.end(), CanTakeFocus);
    return next == order.end() ? nullptr : *next;
}

void OnNavigationKey(wxWindow* frame, wxNavigationKeyEvent& event)
{
    wxWindow* from = event.GetCurrentFocus() ? event.GetCurrentFocus() : wxWindow::FindFocus();
    if (wxWindow* next = NextInTabOrder(frame, from, event.GetDirection()))
        FocusOn(frame, next);
}

// The control an arrow key moves the focus to, found as GTK finds it: of the
// controls beyond `from` in the key's direction that overlap it across that
// direction, the one whose centre is nearest along it, and of equally near
// ones the one nearest across it. None where there is none.
wxWindow* Neighbour(wxWindow* frame, wxWindow* from, int key)
{
    const bool vertical = key == WXK_UP || key == WXK_DOWN;
    const int sign = key == WXK_UP || key == WXK_LEFT ? -1 : 1;
    const wxRect origin = from->GetRect();
    auto along = [vertical](const wxRect& r) {
        return vertical ? r.y + r.height / 2 : r.x + r.width / 2;
    };
    auto across = [vertical](const wxRect& r) {
        return vertical ? r.x + r.width / 2 : r.y + r.height / 2;
    };
    auto overlaps = [vertical, &origin](const wxRect& r) {
        return vertical ? r.x <= origin.GetRight() && origin.x <= r.GetRight()
                        : r.y <= origin.GetBottom() && origin.y <= r.GetBottom();
    };
    wxWindow* nearest = nullptr;
    int nearestAlong = 0, nearestAcross = 0;
    for (wxWindow* control : frame->GetChildren())
    {
        const wxRect r = control->GetRect();
        const int distance = sign * (along(r) - along(origin));
        const int offset = std::abs(across(r) - across(origin));
        if (!CanTakeFocus(control) || distance <= 0 || !overlaps(r))
            continue;
        if (!nearest || distance < nearestAlong
            || (distance == nearestAlong && offset < nearestAcross))
        {
            nearest = control;
            nearestAlong = distance;
            nearestAcross = offset;
        }
    }
    return nearest;
}

// Enter presses a button and ticks or unticks the check box, as Space does.
void Press(wxWindow* control)
{
    if (wxCheckBox* box = wxDynamicCast(control, wxCheckBox))
    {
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetInt(box->GetValue() ? wxCHK_UNCHECKED : wxCHK_CHECKED);
        event.SetEventObject(box);
        box->Command(event);
    }
    else if (wxButton* button = wxDynamicCast(control, wxButton))
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->Command(event);
    }
}

// A key pressed in one of the frame's controls, before the control sees it.
// A text line keeps the left and right arrows for its caret.
void OnControlKey(wxWindow* frame, wxWindow* control, wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    const bool isText = wxDynamicCast(control, wxTextCtrl) != nullptr;
    const bool arrow =
        key == WXK_UP || key == WXK_DOWN || (!isText && (key == WXK_LEFT || key == WXK_RIGHT));
    if (key == WXK_TAB && (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT))
    {
        control->Navigate(modifiers == wxMOD_SHIFT ? wxNavigationKeyEvent::IsBackward
                                                   : wxNavigationKeyEvent::IsForward);
    }
    else if (arrow && modifiers == wxMOD_NONE)
    {
        if (wxWindow* next = Neighbour(frame, control, key))
            FocusOn(frame, next);
    }
    else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && modifiers == wxMOD_NONE && !isText)
    {
        // The key comes through the system's keyboard hook, which must return
        // before a press that ends the game opens its message box.
        control->CallAfter([control] { Press(control); });
    }
    else
    {
        event.Skip();
    }
}

void PrepareForKeyboard(TicTacToe* game)
{
    game->Bind(wxEVT_NAVIGATION_KEY,
               [game](wxNavigationKeyEvent& event) { OnNavigationKey(game, event); });
    for (wxWindow* child : game->GetChildren())
    {
        if (child->AcceptsFocus())
        {
            child->Bind(wxEVT_CHAR_HOOK,
                        [game, child](wxKeyEvent& event) { OnControlKey(game, child, event); });
        }
    }
}

// ---- dark themes ----

// WCAG's relative luminance of a colour, and the contrast of two.
double Luminance(const wxColour& colour)
{
    auto linear = [](unsigned char channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green())
           + 0.0722 * linear(colour.Blue());
}

double Contrast(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Windows draws the text of a disabled button that has colours of its own in
// the system's disabled-text colour, whatever the button's own text colour.
// A dark scheme (high contrast) makes that colour, like the system's text,
// light, and neither reads on the board's light shades: the marks of a
// finished game would vanish into the green line. So on a dark scheme the
// marks keep the system's colours and the shades are darkened instead, all by
// one factor so that they stay apart, until both colours read on the
// lightest ground a mark stands on.
int DarkSchemeLightness()
{
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    const wxColour disabled = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    const double enough = 4.5;
    int lightness = 100; // of ChangeLightness: 100 keeps a colour, 0 makes it black
    auto reads = [&](const wxColour& ground) {
        const wxColour shown = ground.ChangeLightness(lightness);
        return Contrast(shown, text) >= enough && Contrast(shown, disabled) >= enough;
    };
    while (lightness > 0 && !(reads(lightShade) && reads(*wxGREEN)))
        lightness -= 5;
    return lightness;
}

// The marks keep the system's colours: see ShownShade.
void KeepMarksReadableOnDarkThemes(TicTacToe* /* game */)
{
}

wxColour ShownShade(const wxColour& shade)
{
    if (wxSystemSettings::GetAppearance().IsUsingDarkBackground())
        return shade.ChangeLightness(DarkSchemeLightness());
    return shade;
}

} // namespace

// ---- neither GTK nor Windows (macOS) ----

#else

namespace
{

// The port names every control by its label.
void PrepareForScreenReaders(TicTacToe* /* game */)
{
}

// Left to the port, which has not been tried.
void PrepareForKeyboard(TicTacToe* /* game */)
{
}

} // namespace

#endif // __WXMSW__

#endif // __WXGTK__

// ---- the marks on dark themes, all ports but Windows ----

#ifndef __WXMSW__

namespace
{

// These ports draw a button's mark in its text colour whether or not the
// button is enabled: on a dark theme the marks are black, as on the light
// shades of a light theme.
void KeepMarksReadableOnDarkThemes(TicTacToe* game)
{
    for (wxButton* TicTacToe::*cell : cellButtons)
        (game->*cell)->SetForegroundColour(*wxBLACK);
}

wxColour ShownShade(const wxColour& shade)
{
    return shade;
}

} // namespace

#endif // __WXMSW__
