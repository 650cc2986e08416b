// Shared test support: the fixture and its helpers.

#include "GameTest.h"

#include <wx/display.h>
#include <wx/evtloop.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <cstdlib>
#include <iostream>

// Called by the modal hook in place of the box's own modal loop; the value returned becomes the
// result of ShowModal.
int ExpectMessage::OnInvoked(wxMessageDialog* dialog) const
{
    EXPECT_EQ(dialog->GetMessage(), text);
    EXPECT_EQ(dialog->GetCaption(), "TicTacToe");
    // The mask drops icon and other style bits, so the check is that OK is the sole button among
    // these.
    EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    if (whileOpen)
        whileOpen();
    return wxID_OK;
}

// Cell 5 is row 1, column 2, so its identifier is ID_B00 + 12. Callers use the result without a
// null test, so cell must be 0 to 8.
wxButton* CellButton(TicTacToe* game, int cell)
{
    return wxDynamicCast(game->FindWindow(ID_B00 + 10 * (cell / 3) + cell % 3), wxButton);
}

std::string Labels(TicTacToe* game)
{
    std::string labels;
    for (int cell = 0; cell < 9; cell++)
    {
        const wxString label = CellButton(game, cell)->GetLabel();
        // One character per cell keeps a string index equal to the cell number; an empty label has
        // no first character to read.
        labels += label.empty() ? '.' : static_cast<char>(label[0].GetValue());
    }
    return labels;
}

std::string BoardArray(TicTacToe* game)
{
    return std::string(game->board, 9);
}

std::string Grid(TicTacToe* game)
{
    // Reads nine consecutive chars from v[0][0], which is row by row as long as a row is three
    // chars wide.
    return std::string(&game->v[0][0], 9);
}

wxString PlayerLine(TicTacToe* game)
{
    return game->player->GetValue();
}

wxString ScoreLine(TicTacToe* game)
{
    return game->score->GetValue();
}

wxColour CellColour(TicTacToe* game, int cell)
{
    return CellButton(game, cell)->GetBackgroundColour();
}

std::string Shades(TicTacToe* game)
{
    std::string shades;
    for (int cell = 0; cell < 9; cell++)
    {
        const wxColour colour = CellColour(game, cell);
        shades += colour == darkShade    ? 'D'
                  : colour == lightShade ? 'L'
                  : colour == *wxGREEN   ? 'G'
                                         : '?';
    }
    return shades;
}

// "048" gives "GLLLGLLLG". The digits index the string directly, so they must be 0 to 8.
std::string ShadesWithLine(const std::string& line)
{
    std::string shades(9, 'L');
    for (char cell : line)
        shades[cell - '0'] = 'G';
    return shades;
}

std::string Enabled(TicTacToe* game)
{
    std::string enabled;
    for (int cell = 0; cell < 9; cell++)
        enabled += CellButton(game, cell)->IsEnabled() ? '+' : '-';
    return enabled;
}

wxString ScoreText(int x, int o, int ties, bool computer)
{
    // In two-player mode the empty %s leaves two spaces before the equals sign, unlike
    // firstScoreLine.
    return wxString::Format("Score: Player X = %d  ||  Player O %s = %d  ||  Ties = %d", x,
                            computer ? "(Computer)" : "", o, ties);
}

void ExpectCentredOnScreen(wxTopLevelWindow* window)
{
    const wxRect area = wxDisplay(window).GetClientArea();
    const wxRect rect = window->GetRect();
    if (rect.width > area.width || rect.height > area.height)
    {
        std::cout << "[ INFO     ] centring not checked: the display is too small for "
                  << rect.width << " x " << rect.height << "\n";
        return;
    }
    // Opposite margins may differ by one pixel, since an odd remainder cannot be halved: 301 in
    // 1000 leaves 349 and 350.
    EXPECT_NEAR(rect.GetLeft() - area.GetLeft(), area.GetRight() - rect.GetRight(), 1);
    EXPECT_NEAR(rect.GetTop() - area.GetTop(), area.GetBottom() - rect.GetBottom(), 1);
}

std::vector<wxStaticText*> StaticTexts(wxWindow* window)
{
    std::vector<wxStaticText*> texts;
    // Looks at direct children, not deeper; tests pick texts by their index in this order.
    for (wxWindow* child : window->GetChildren())
    {
        if (wxStaticText* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text);
    }
    return texts;
}

unsigned long NumberFromEnvironment(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    // An empty value counts as unset, but text without leading digits gives 0, not the fallback.
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

#ifdef __WXGTK__
std::string AccessibleName(wxWindow* window)
{
    const char* name = atk_object_get_name(gtk_widget_get_accessible(window->GetHandle()));
    // ATK may return null, from which a std::string must not be built.
    return name ? name : "";
}

std::string AccessibleDescription(wxWindow* window)
{
    const char* description =
        atk_object_get_description(gtk_widget_get_accessible(window->GetHandle()));
    return description ? description : "";
}
#endif

// Makes one pass even for 0 milliseconds, without sleeping. An event loop must be active. The idle
// step matters because windows passed to Destroy are deleted there.
void Flush(int milliseconds)
{
    wxStopWatch watch;
    do
    {
        wxEventLoopBase::GetActive()->Yield(true);
        wxTheApp->ProcessIdle();
        if (watch.Time() < milliseconds)
            wxMilliSleep(5);
    } while (watch.Time() < milliseconds);
}

// The condition is tested before any events are handled and once more for the result, so it runs
// at least twice on success and must tolerate the extra call.
bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    wxStopWatch watch;
    while (!condition() && watch.Time() < milliseconds)
        Flush(10);
    return condition();
}

void GameTest::SetUp()
{
    // Both pause fields are read here, so a derived fixture has to set them in its constructor; a
    // test body is too late.
    game = realPause ? new TicTacToe("Tic Tac Toe") : new TicTacToe("Tic Tac Toe", replyPause);
    game->Show(true);
}

void GameTest::TearDown()
{
    // A test that saw its window deleted sets game to null; one closed but still awaiting deletion
    // must not be destroyed again.
    if (game && !wxTheApp->IsScheduledForDestruction(game))
        game->Destroy();
    Flush();
}

void ActiveGameTest::SetUp()
{
    GameTest::SetUp();
    // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
    ASSERT_TRUE(WaitFor([this] { return game->IsActive(); }, 5000))
        << "the window manager did not make the window active";
}

// The event is handled before this returns, including any box or computer's reply it leads to. A
// disabled cell is reported as a failure, yet the event is still sent.
void GameTest::Click(int cell)
{
    wxButton* button = CellButton(game, cell);
    EXPECT_TRUE(button->IsEnabled()) << "cell " << cell << " is disabled";
    wxCommandEvent event(wxEVT_COMMAND_BUTTON_CLICKED, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void GameTest::Play(const std::string& cells)
{
    for (char cell : cells)
        Click(cell - '0');
}

void GameTest::ClickNewGame()
{
    wxCommandEvent event(wxEVT_COMMAND_BUTTON_CLICKED, ID_BNG);
    event.SetEventObject(game->bNew);
    game->bNew->ProcessWindowEvent(event);
}

void GameTest::SetComputer(bool on)
{
    // SetValue sends no event, so the one below tells the game; it goes out even when the box
    // already had this value.
    game->cCo->SetValue(on);
    wxCommandEvent event(wxEVT_COMMAND_CHECKBOX_CLICKED, ID_CCO);
    event.SetEventObject(game->cCo);
    event.SetInt(on ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    game->cCo->ProcessWindowEvent(event);
}

void GameTest::ChooseMenu(int id)
{
    wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, id);
    event.SetEventObject(game->menuGame);
    // Sent straight to the window without opening the menu; a modal box it brings up has been
    // answered by the time this returns.
    game->ProcessWindowEvent(event);
}
