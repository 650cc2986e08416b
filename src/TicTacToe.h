// TicTacToe: the game window, holding the board, the turn engine, the score
// and the computer opponent.
// Licence: MIT (see LICENSE).

#ifndef TICTACTOE_H
#define TICTACTOE_H

#include <wx/frame.h>

#include <memory>
#include <vector>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxGridSizer;
class wxMenu;
class wxMenuBar;
class wxStaticText;
class wxTextCtrl;

// The eight lines of three cells, in the order CheckIfWon tests them.
enum WinLine
{
    H_1, // cells 0, 1, 2
    H_2, // cells 3, 4, 5
    H_3, // cells 6, 7, 8
    V_1, // cells 0, 3, 6
    V_2, // cells 1, 4, 7
    V_3, // cells 2, 5, 8
    D_1, // cells 0, 4, 8
    D_2  // cells 2, 4, 6
};

// Control identifiers. A board button's identifier is 200 + 10 * row + column.
const int ID_TP = 100;
const int ID_TS = 101;
const int ID_BNG = 102;
const int ID_MNG = 103;
const int ID_MAB = 104;
const int ID_MEX = 105;
const int ID_CCO = 106;
const int ID_B00 = 200;
const int ID_B01 = 201;
const int ID_B02 = 202;
const int ID_B10 = 210;
const int ID_B11 = 211;
const int ID_B12 = 212;
const int ID_B20 = 220;
const int ID_B21 = 221;
const int ID_B22 = 222;

// The main window. Every widget pointer below is non-owning: the controls are
// children of the window and are destroyed with it.
class TicTacToe : public wxFrame
{
public:
    // The computer thinks for replyPause milliseconds before each reply;
    // tests that play many games shorten it.
    explicit TicTacToe(const wxString& title, int replyPause = 300);

    wxMenuBar* menubar;
    wxMenu* menuGame;
    wxBoxSizer* sizer;
    wxGridSizer* gs;
    wxTextCtrl* player;
    wxTextCtrl* score;
    int scoreX, scoreO, scoreTies;
    wxCheckBox* cCo;
    wxButton* bNew;
    wxButton *b00, *b01, *b02, *b10, *b11, *b12, *b20, *b21, *b22;
    char who;      // letter of the player to move, 'X' or 'O'
    char v[3][3];  // board by row and column: ' ', 'X' or 'O'
    int moves;     // X's marks in this game, counted in computer mode only
    char board[9]; // board by cell number: '0' (empty), 'X' or 'O'
    bool ComputerOpponent;
    bool hasAnyWon; // the computer's reply has ended the current game
    WinLine wl;     // line of the last win; set only by CheckIfWon

    void OnClick(wxCommandEvent& event);
    void OnNewGame(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnCCO(wxCommandEvent& event);
    void EnableButtons(bool e);
    void DarkenButtons(bool e);
    void Reset();
    bool IsWinOrDraw();
    void UpdatePlayerInfo();
    void MakeMove(int move, int row, int column);
    void WinIfCan();
    void FillTheFirstBlank(wxString w);
    int HasToBlock();
    void BlockOpponent();
    int CanWin();
    bool CheckIfWon();
    bool CheckIfDraw();
    void UpdateScore();
    void PlaceMark(int cell);

private:
    bool HoldCommand(wxCommandEvent& event);
    void ReplayHeldCommands();

    const int pauseBeforeReply; // milliseconds
    // Raised while the computer pauses before its reply and while a modal box
    // is open; commands that reach the window meanwhile wait or are refused.
    bool replying = false;
    bool modalOpen = false;
    std::vector<std::unique_ptr<wxEvent>> heldCommands;
    int lastMark = -1; // cell of the last mark placed, told to screen readers
    // Raised until the constructor ends. The cells are created dark and
    // disabled, as construction leaves them, and meanwhile neither shaded
    // nor enabled: its Reset would only undo that, and its last steps redo
    // it, each change restyling nine native controls.
    bool constructing = true;
};

// A static text in its own font and colour, measured once, in them; the
// window and its About box make their texts with it.
wxStaticText* CreateText(wxWindow* parent, const wxString& label, const wxFont& font,
                         const wxColour& colour, const wxSize& size = wxDefaultSize);

#endif // TICTACTOE_H
