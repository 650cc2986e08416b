// Tests that use the real screen and pointer of a display of their own, so
// that no other window covers the game's.

#include "GameTest.h"

#include <wx/uiaction.h>

#include "XDisplay.h"

namespace
{

// The middle of a cell, away from its border and focus ring.
wxRect Inside(wxWindow* window)
{
    wxRect area = window->GetScreenRect();
    return area.Deflate(area.width / 4, area.height / 4);
}

wxColour ColourAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Waits until the window has been mapped and placed, and its board painted
// in the first view's dark shade.
void WaitUntilOnScreen(TicTacToe* game)
{
    ASSERT_TRUE(
        WaitFor([game] { return game->IsShownOnScreen() && game->b11->GetScreenRect().x > 0; }));
    ASSERT_TRUE(WaitFor([game] {
        const wxImage middle = GrabScreen(Inside(game->b11));
        return middle.IsOk() && ColourAt(middle, 0, 0) == darkShade;
    })) << "the board was not painted";
}

// Notes when the pointer enters a window, as the toolkit reports it.
class EnterWatch
{
public:
    explicit EnterWatch(wxWindow* window) : window(window)
    {
        window->Bind(wxEVT_ENTER_WINDOW, &EnterWatch::OnEnter, this);
    }
    ~EnterWatch() { window->Unbind(wxEVT_ENTER_WINDOW, &EnterWatch::OnEnter, this); }
    EnterWatch(const EnterWatch&) = delete;
    EnterWatch& operator=(const EnterWatch&) = delete;

    bool entered = false;

private:
    void OnEnter(wxMouseEvent& event)
    {
        entered = true;
        event.Skip();
    }

    wxWindow* window;
};

// Moves the real pointer over a window and, where the window can see it
// arrive (a disabled one cannot), waits until it has; so whatever input was
// sent before has been handled too.
void PointInto(wxWindow* window)
{
    EnterWatch watch(window);
    wxUIActionSimulator mouse;
    mouse.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    if (window->IsEnabled())
    {
        EXPECT_TRUE(WaitFor([&watch] { return watch.entered; }))
            << "the pointer did not reach window " << window->GetId();
    }
}

void RealClick(wxWindow* window)
{
    PointInto(window);
    wxUIActionSimulator mouse;
    mouse.MouseClick();
}

// Screen areas as the X server shows them.
std::vector<wxImage> Grab(const std::vector<wxRect>& areas)
{
    std::vector<wxImage> grabs;
    grabs.reserve(areas.size());
    for (const wxRect& area : areas)
        grabs.push_back(GrabScreen(area));
    return grabs;
}

// Pixels of a mark's dark ink.
int DarkPixels(const wxImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); y++)
    {
        for (int x = 0; x < image.GetWidth(); x++)
        {
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 100)
                dark++;
        }
    }
    return dark;
}

// A screen area once it shows something other than it did: the window's
// next paint there.
wxImage Repainted(const wxRect& area, const wxImage& before)
{
    wxImage now;
    EXPECT_TRUE(WaitFor([&] {
        now = GrabScreen(area);
        return !SameImage(now, before);
    })) << "nothing new was painted";
    return now;
}

} // namespace

TEST_F(GameTest, DisabledBoardIgnoresARealClick)
{
    WaitUntilOnScreen(game);
    RealClick(game->b11);
    PointInto(game->bNew); // seen only once the click has been handled
    EXPECT_EQ(game->b11->GetLabel(), "");
    EXPECT_EQ(BoardArray(game), "000000000");

    // The same click reaches an enabled board, so it was the disabling that stopped it.
    ClickNewGame();
    RealClick(game->b11);
    EXPECT_TRUE(WaitFor([this] { return game->b11->GetLabel() == "X"; }));
    EXPECT_EQ(BoardArray(game), "0000X0000");
}

class PauseOnScreen : public GameTest, public ::testing::WithParamInterface<const char*>
{
protected:
    PauseOnScreen() { realPause = true; }

    void StartRightAfter(const std::string& prelude)
    {
        if (prelude == "check box")
        {
            game->cCo->SetValue(true);
            wxCommandEvent event(wxEVT_COMMAND_CHECKBOX_CLICKED, ID_CCO);
            event.SetEventObject(game->cCo);
            game->cCo->ProcessWindowEvent(event);
        }
        else if (prelude == "New Game")
        {
            game->ComputerOpponent = true;
            ClickNewGame();
        }
    }
};

// During the computer's pause the screen already shows X's mark and the
// computer's player line, and no O yet, even when the click comes right after
// the board was redrawn by New Game or by the check box.
TEST_P(PauseOnScreen, ShowsTheHumansMarkBeforeTheReply)
{
    WaitUntilOnScreen(game);
    const std::vector<wxRect> areas = { Inside(game->b00), Inside(game->b11),
                                        game->player->GetScreenRect() };
    StartRightAfter(GetParam());

    // The screen as it is two thirds into the pause, taken from inside it.
    std::vector<wxImage> duringPause;
    wxTimer grabber;
    grabber.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { duringPause = Grab(areas); });
    grabber.StartOnce(200);
    wxStopWatch watch;
    Click(0);
    const long replyTime = watch.Time();
    ASSERT_GE(replyTime, 300);
    ASSERT_EQ(duringPause.size(), areas.size()) << "the screen was not read during the pause";
    EXPECT_EQ(Labels(game), "X...O....");

    EXPECT_GT(DarkPixels(duringPause[0]), 20) << "X was not on screen during the pause";
    EXPECT_EQ(DarkPixels(duringPause[1]), 0) << "O was on screen before the pause ended";

    // The player line looked as it does when it names the computer: X's line
    // follows the reply, and the computer's line written again looks as it
    // did.
    const wxImage xLineShown = Repainted(areas[2], duringPause[2]);
    game->player->Clear();
    game->player->WriteText(computerLine);
    const wxImage computerLineShown = Repainted(areas[2], xLineShown);
    EXPECT_FALSE(SameImage(xLineShown, computerLineShown));
    EXPECT_TRUE(SameImage(duringPause[2], computerLineShown))
        << "the player line did not name the computer";
}

INSTANTIATE_TEST_SUITE_P(RightAfter, PauseOnScreen, ::testing::Values("check box", "New Game"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "New Game" ? "NewGame" : "CheckBox";
                         });
