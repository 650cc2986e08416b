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

// The cells' buttons, by cell number.
wxButton* CellButton(TicTacToe* game, int cell);

// What the game window shows and holds, in a form that compares and prints.
std::string Labels(TicTacToe* game); // nine characters, '.' for an empty cell
std::string BoardArray(TicTacToe* game);
std::string Grid(TicTacToe* game); // v, row by row, ' ' kept
wxString PlayerLine(TicTacToe* game);
wxString ScoreLine(TicTacToe* game);
wxColour CellColour(TicTacToe* game, int cell);

// The score line as the window writes it, in two-player or computer mode.
wxString ScoreText(int x, int o, int ties, bool computer = false);

// A window's static texts, in the order they were created.
std::vector<wxStaticText*> StaticTexts(wxWindow* window);

// A whole number from the environment, or the fallback when it is not set.
unsigned long NumberFromEnvironment(const char* name, unsigned long fallback);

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
    // Whether the computer thinks as long as in the game itself; most tests
    // have it answer at once.
    bool realPause = false;
};

#endif // GAMETEST_H
