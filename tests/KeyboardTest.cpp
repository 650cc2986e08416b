// The game played from the keyboard alone, with real key presses, on a display
// whose window manager makes the game window active as a desktop would.

#include "GameTest.h"
#include "XDisplay.h"

#include <wx/uiaction.h>

#include <algorithm>

namespace
{

wxWindow* Focus()
{
    return wxWindow::FindFocus();
}

std::string Describe(wxWindow* window)
{
    if (!window)
        return "nothing";
    return wxString::Format("window %d \"%s\"", window->GetId(), window->GetLabel()).utf8_string();
}

class KeyboardTest : public ActiveGameTest
{
protected:
    void SetUp() override
    {
        ActiveGameTest::SetUp();
        game->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            menuOpened = true;
            event.Skip();
        });
    }

    // Presses a key as the keyboard would and waits until its effect is seen.
    void Press(int key, int modifiers, const std::function<bool()>& effect, const char* what)
    {
        keys.Char(key, modifiers);
        EXPECT_TRUE(WaitFor(effect)) << what << "; the focus is on " << Describe(Focus());
    }

    void Tab(wxWindow* next)
    {
        Press(
            WXK_TAB, wxMOD_NONE, [next] { return Focus() == next; }, "Tab");
    }

    // The controls in the order they stand on screen, the board last.
    std::vector<wxWindow*> ScreenOrder()
    {
        std::vector<wxWindow*> order = { game->score, game->player, game->cCo, game->bNew };
        for (int cell = 0; cell < 9; cell++)
            order.push_back(CellButton(game, cell));
        return order;
    }

    // Tab on to the cell, then Space or Enter marks it.
    void Mark(int cell, int key)
    {
        const std::vector<wxWindow*> order = ScreenOrder();
        while (Focus() != CellButton(game, cell) && !HasFailure())
        {
            auto at = std::find(order.begin(), order.end(), Focus());
            Tab(at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1));
        }
        const std::string before = Labels(game);
        Press(
            key, wxMOD_NONE, [=] { return Labels(game) != before; }, "marking a cell");
    }

    // Alt+G, then the item's mnemonic; whenChosen tells when the item has run.
    void ChooseFromMenu(char mnemonic, const std::function<bool()>& whenChosen)
    {
        menuOpened = false;
        // The mnemonic reaches the menu only once the open menu has taken
        // the keyboard.
        Press(
            'G', wxMOD_ALT, [this] { return menuOpened && KeyboardIsGrabbed(); },
            "Alt+G opening the Game menu");
        Press(mnemonic, wxMOD_NONE, whenChosen, "a mnemonic choosing a menu item");
    }

    wxUIActionSimulator keys;
    bool menuOpened = false;
};

} // namespace

TEST_F(KeyboardTest, WindowOpensWithTheFocusOnNewGame)
{
    EXPECT_EQ(Focus(), game->bNew) << "the focus is on " << Describe(Focus());
}

// Tab visits the controls in the order they stand on screen, top to bottom and
// left to right, and passes over the board while it is disabled.
TEST_F(KeyboardTest, TabFollowsTheScreenAndSkipsADisabledBoard)
{
    const std::vector<wxWindow*> idle = { game->score, game->player, game->cCo, game->bNew };
    const std::vector<wxWindow*> playing = ScreenOrder();
    for (size_t i = 1; i < playing.size(); i++)
    {
        const wxRect above = playing[i - 1]->GetScreenRect();
        const wxRect below = playing[i]->GetScreenRect();
        EXPECT_TRUE(below.y > above.y || (below.y == above.y && below.x > above.x))
            << Describe(playing[i]) << " stands before " << Describe(playing[i - 1]);
    }

    for (wxWindow* next : idle)
        Tab(next);
    Press(
        WXK_SPACE, wxMOD_NONE, [this] { return game->b00->IsEnabled(); }, "Space on New Game");
    for (size_t i = 4; i < playing.size(); i++)
        Tab(playing[i]);
    for (wxWindow* next : playing)
        Tab(next);
}

// The arrow keys move the focus to the neighbouring control in their
// direction: around the board, and up from its top row to New Game.
TEST_F(KeyboardTest, ArrowKeysMoveBetweenNeighbouringCells)
{
    ClickNewGame();
    game->b00->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return Focus() == game->b00; }));
    struct Step
    {
        int key;
        wxWindow* to;
    };
    const Step steps[] = {
        { WXK_RIGHT, game->b01 }, { WXK_RIGHT, game->b02 }, { WXK_DOWN, game->b12 },
        { WXK_DOWN, game->b22 },  { WXK_LEFT, game->b21 },  { WXK_UP, game->b11 },
        { WXK_LEFT, game->b10 },  { WXK_UP, game->b00 },    { WXK_RIGHT, game->b01 },
        { WXK_UP, game->bNew },   { WXK_DOWN, game->b01 },
    };
    for (const Step& step : steps)
    {
        Press(
            step.key, wxMOD_NONE, [&] { return Focus() == step.to; }, "an arrow key");
    }
    EXPECT_EQ(Labels(game), ".........") << "an arrow key marked a cell";
}

// Two people share the keyboard: New Game from the menu, the marks with Space
// and Enter, X wins on the diagonal 0, 4, 8 against O on 1 and 5.
TEST_F(KeyboardTest, WholeGameWithoutAMouse)
{
    ChooseFromMenu('n', [this] { return game->b00->IsEnabled(); });
    Mark(0, WXK_SPACE);
    Mark(1, WXK_RETURN);
    Mark(4, WXK_SPACE);
    Mark(5, WXK_RETURN);
    wxTEST_DIALOG(Mark(8, WXK_SPACE), ExpectMessage(xWinsMessage));
    EXPECT_EQ(Labels(game), "XO..XO..X");
    EXPECT_EQ(CellColour(game, 4), *wxGREEN);
    EXPECT_FALSE(game->b22->IsEnabled());

    // The board is closed; Tab moves on from New Game, where the focus is.
    Press(
        WXK_TAB, wxMOD_NONE, [] { return Focus() && Focus()->IsEnabled(); },
        "Tab away from New Game");

    bool aboutShown = false;
    wxTEST_DIALOG(ChooseFromMenu('a', [&] { return aboutShown; }),
                  wxExpectModal<AboutDialog>([&](AboutDialog*) { aboutShown = true; }));

    ChooseFromMenu('n', [this] { return Labels(game) == "........."; });
    EXPECT_TRUE(game->b22->IsEnabled());
    EXPECT_EQ(game->scoreX, 1);

    // Exit closes the window, which is then deleted while the test waits.
    ChooseFromMenu('x', [this] { return !wxTopLevelWindows.Find(game); });
    if (!wxTopLevelWindows.Find(game))
        game = nullptr;
}

// Once an end-of-game message is closed the keyboard is on New Game, so that
// Space starts the next game, wherever the last mark was made from: a cell
// that the end of the game has disabled, or another control.
// What is told to a screen reader through the control that has the focus
// belongs to it only while it has the focus: read again each time the control
// got the focus back, it would sound like the control's own description.
TEST_F(KeyboardTest, WhatIsToldLeavesWithTheFocus)
{
    ClickNewGame();
    ASSERT_EQ(Focus(), game->bNew) << "the focus is on " << Describe(Focus());
    Click(4);
    ASSERT_EQ(AccessibleDescription(game->bNew), "Player 2 (O) to move.");
    Press(
        WXK_TAB, wxMOD_SHIFT, [this] { return Focus() == game->cCo; }, "Shift+Tab");
    EXPECT_EQ(AccessibleDescription(game->bNew), "");
    Click(0);
    EXPECT_EQ(AccessibleDescription(game->cCo), "Player 1 (X) to move.");
    Tab(game->bNew);
    EXPECT_EQ(AccessibleDescription(game->cCo), "");
    EXPECT_EQ(AccessibleDescription(game->bNew), "");
}

TEST_F(KeyboardTest, ClosedMessageLeavesTheKeyboardOnNewGame)
{
    struct Case
    {
        const char* what;
        bool computer;
        std::string before; // the cells clicked first, "0768" = cells 0, 7, 6, 8
        int last;           // the cell of the last mark
        bool fromCheckBox;  // clicked while the check box has the focus, or by Space on the cell
        const wxString& message;
    };
    const Case cases[] = {
        { "two players, X wins", false, "0314", 2, false, xWinsMessage },
        { "two players, a draw", false, "01243576", 8, false, drawMessage },
        { "the computer wins", true, "08", 6, false, computerWinsMessage },
        { "the last mark clicked from the check box", false, "0314", 2, true, xWinsMessage },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetComputer(c.computer);
        Play(c.before);
        if (!c.fromCheckBox)
        {
            CellButton(game, c.last)->SetFocus();
            ASSERT_TRUE(WaitFor([&] { return Focus() == CellButton(game, c.last); }));
            wxTEST_DIALOG(Press(
                              WXK_SPACE, wxMOD_NONE, [this] { return !game->b00->IsEnabled(); },
                              "the last mark"),
                          ExpectMessage(c.message));
        }
        else
        {
            game->cCo->SetFocus();
            ASSERT_TRUE(WaitFor([this] { return Focus() == game->cCo; }));
            wxTEST_DIALOG(Click(c.last), ExpectMessage(c.message));
        }
        EXPECT_TRUE(WaitFor([this] { return Focus() == game->bNew; }))
            << "the focus is on " << Describe(Focus());
        Press(
            WXK_SPACE, wxMOD_NONE, [this] { return game->b00->IsEnabled(); },
            "Space starting the next game");
    }
}
