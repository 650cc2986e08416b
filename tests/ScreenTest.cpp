// Tests that use the real screen and pointer: each runs alone, so that no
// other test's window covers the game's.

#include "GameTest.h"

#include <wx/uiaction.h>

namespace
{

// Waits until the window has been mapped, placed and painted.
void WaitUntilOnScreen(TicTacToe* game)
{
    ASSERT_TRUE(WaitFor([game] { return game->IsShownOnScreen() && game->b11->GetScreenRect().x > 0; }));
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

