// Shared test support: a fixture holding a real, shown game window, helpers
// that click its cells with the toolkit's own events, and expectations that
// answer its modal dialogs.

#ifndef GAMETEST_H
#define GAMETEST_H

#include <gtest/gtest.h>

#include <wx/wx.h>

// Dialogs shown under wxTEST_DIALOG are checked by a hook that reports to
// GoogleTest and never lets an unexpected dialog block the test.
class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/testing.h>

#include "TicTacToe.h"
#include "AboutDialog.h"

#include <functional>
#include <string>
#include <vector>

class GTestModalHook : public wxTestingModalHook
{
public:
    GTestModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func), file(file), line(line)
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int answer = wxTestingModalHook::Enter(dialog);
        return answer == wxID_NONE ? wxID_CANCEL : answer;
    }

    void ReportFailure(const wxString& message) override
    {
        ADD_FAILURE_AT(file, line) << message.utf8_string();
    }

private:
    const char* file;
    int line;
};

// Expects an end-of-game message box with this text; whileOpen runs while the
// box is "open", to look at the window behind it.
class ExpectMessage : public wxExpectModal<wxMessageDialog>
{
public:
    explicit ExpectMessage(const wxString& text, std::function<void()> whileOpen = {})
        : wxExpectModal<wxMessageDialog>(wxID_OK), text(text), whileOpen(std::move(whileOpen))
    {
        m_description = "message box \"" + text + "\"";
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    wxString text;
    std::function<void()> whileOpen;
};

// Expects the About box; inspect sees the live dialog before it is closed.
template <>
class wxExpectModal<AboutDialog> : public wxExpectModalBase<AboutDialog>
{
public:
    explicit wxExpectModal(std::function<void(AboutDialog*)> inspect = {})
        : inspect(std::move(inspect))
    {
    }

protected:
    int OnInvoked(AboutDialog* dialog) const override
    {
        if (inspect)
            inspect(dialog);
        return wxID_CANCEL; // as the close box does
    }

private:
    std::function<void(AboutDialog*)> inspect;
};

// What the game writes, as a player reads it.
inline const wxString startLine = " Current: Player 1 (X) "; // at the start of a game
inline const wxString xLine = " Current: Player 1 (X)  ";    // on X's later turns
inline const wxString oLine = " Current: Player 2 (O)  ";
inline const wxString computerLine = " Current: Player 2 (O) (Computer) ";
inline const wxString firstScoreLine = "Score: Player X = 0  ||  Player O = 0  ||  Ties = 0";
inline const wxString xWinsMessage = "Congratulations, Player 1 (X) has won!";
inline const wxString oWinsMessage = "Congratulations, Player 2 (O) has won!";
inline const wxString computerWinsMessage = "Oh no! The Computer (O) has won!";
inline const wxString drawMessage = "Sorry, the game is over as a draw!";

// The board's two shades: idle and playing.
inline const wxColour darkShade(150, 150, 150);
inline const wxColour lightShade(230, 230, 230);

// The cells of each line of three, indexed by WinLine.
// clang-format off
inline constexpr int lineCells[8][3] = {
    { 0, 1, 2 }, { 3, 4, 5 }, { 6, 7, 8 },
    { 0, 3, 6 }, { 1, 4, 7 }, { 2, 5, 8 },
    { 0, 4, 8 }, { 2, 4, 6 },
};
// clang-format on

// A cell's button, found by its identifier (200 + 10 * row + column).
wxButton* CellButton(TicTacToe* game, int cell);

// What the game window shows and holds, in a form that compares and prints.
std::string Labels(TicTacToe* game); // nine characters, '.' for an empty cell
std::string BoardArray(TicTacToe* game);
std::string Grid(TicTacToe* game); // v, row by row, ' ' kept
wxString PlayerLine(TicTacToe* game);
wxString ScoreLine(TicTacToe* game);
wxColour CellColour(TicTacToe* game, int cell);
// The nine cells' shades, one letter each: D dark, L light, G green, ? another.
std::string Shades(TicTacToe* game);
// The shades of a finished game whose line ("048") is green.
std::string ShadesWithLine(const std::string& line);
// Which cells take clicks: + enabled, - disabled.
std::string Enabled(TicTacToe* game);

// The score line as the window writes it, in two-player or computer mode.
wxString ScoreText(int x, int o, int ties, bool computer = false);

// Expects a top-level window to stand in the middle of its display's work
// area, where the display is large enough for that.
void ExpectCentredOnScreen(wxTopLevelWindow* window);

// A window's static texts, in the order they were created.
std::vector<wxStaticText*> StaticTexts(wxWindow* window);

// A whole number from the environment, or the fallback when it is not set.
unsigned long NumberFromEnvironment(const char* name, unsigned long fallback);

#ifdef __WXGTK__
// What screen readers read for a control: its name and its description, from
// the control's ATK object.
std::string AccessibleName(wxWindow* window);
std::string AccessibleDescription(wxWindow* window);
#endif

// Lets the toolkit handle whatever is pending (painting, sizing, deletions).
void Flush(int milliseconds = 0);

// Yields until the condition holds or the time is up; returns the condition.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000);

class GameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A click on a cell, delivered as the button's own click event.
    void Click(int cell);
    // Clicks on the cells of a string of digits, "0768" = cells 0, 7, 6, 8.
    void Play(const std::string& cells);
    void ClickNewGame();
    void SetComputer(bool on); // clicks the check box to this value
    void ChooseMenu(int id);

    TicTacToe* game = nullptr;
    // How long the computer thinks, in milliseconds: most tests have it answer
    // at once, those that act during its pause give it a short one, and
    // realPause keeps the game's own.
    int replyPause = 0;
    bool realPause = false;
};

// The game window on a display with a window manager, once the manager has
// made it active, as a desktop does: keys then reach it.
class ActiveGameTest : public GameTest
{
protected:
    void SetUp() override;
};

#endif // GAMETEST_H
