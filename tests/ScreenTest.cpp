// Tests that use the real screen and pointer: each runs alone, so that no
// other test's window covers the game's.

#include "GameTest.h"

#include <wx/uiaction.h>

#include "XDisplay.h"

#include <thread>

namespace
{

// Waits until the window has been mapped, placed and painted.
void WaitUntilOnScreen(TicTacToe* game)
{
    ASSERT_TRUE(
        WaitFor([game] { return game->IsShownOnScreen() && game->b11->GetScreenRect().x > 0; }));
    Flush(100);
}

void RealClick(wxWindow* window)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    Flush(50);
    mouse.MouseClick();
    Flush(100);
}

// Screen areas as the X server shows them. The server answers even while the
// game is busy in its pause, and the connection is the test's own, so this
// may run on another thread meanwhile.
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

// The middle of a cell, away from its border and focus ring.
wxRect Inside(wxWindow* window)
{
    wxRect area = window->GetScreenRect();
    return area.Deflate(area.width / 4, area.height / 4);
}

} // namespace

TEST_F(GameTest, DisabledBoardIgnoresARealClick)
{
    WaitUntilOnScreen(game);
    RealClick(game->b11);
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

    std::vector<wxImage> duringPause;
    std::thread grabber([&] {
        wxMilliSleep(200);
        duringPause = Grab(areas);
    });
    wxStopWatch watch;
    Click(0);
    const long replyTime = watch.Time();
    grabber.join();
    ASSERT_GE(replyTime, 300);
    EXPECT_EQ(Labels(game), "X...O....");

    EXPECT_GT(DarkPixels(duringPause[0]), 20) << "X was not on screen during the pause";
    EXPECT_EQ(DarkPixels(duringPause[1]), 0) << "O was on screen before the pause ended";

    // The player line looked as it does when it names the computer.
    Flush(200);
    const wxImage xLineShown = Grab(areas)[2];
    game->player->Clear();
    game->player->WriteText(computerLine);
    Flush(200);
    const wxImage computerLineShown = Grab(areas)[2];
    EXPECT_FALSE(SameImage(xLineShown, computerLineShown));
    EXPECT_TRUE(SameImage(duringPause[2], computerLineShown))
        << "the player line did not name the computer";
}

INSTANTIATE_TEST_SUITE_P(RightAfter, PauseOnScreen, ::testing::Values("check box", "New Game"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "New Game" ? "NewGame" : "CheckBox";
                         });
