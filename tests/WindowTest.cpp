// The game window as it opens, its layout, menu, New Game, About and Exit.

#include "GameTest.h"

#include <memory>

// Checks the game window from the outside: how it first looks, how it lays itself out, and what
// its menu, button and About box do. Expected texts, sizes and colours are written out here, so a
// deliberate change of the design needs a change here too. Windows that close are only scheduled
// for destruction, so tests that look for their removal call Flush first. Sizes are read after a
// wait or a Layout call, since the window manager may apply a resize later.
TEST_F(GameTest, FirstViewShowsAnIdleDarkBoard)
{
    EXPECT_EQ(game->GetTitle(), "Tic Tac Toe");
    EXPECT_EQ(PlayerLine(game), startLine);
    EXPECT_EQ(ScoreLine(game), firstScoreLine);
    EXPECT_EQ(game->cCo->GetLabel(), "Against the Computer?");
    EXPECT_FALSE(game->cCo->GetValue());
    EXPECT_EQ(game->bNew->GetLabel(), "New Game");
    EXPECT_TRUE(game->bNew->IsEnabled());
    EXPECT_EQ(Labels(game), ".........");
    EXPECT_EQ(Shades(game), "DDDDDDDDD");
    EXPECT_EQ(Enabled(game), "---------");
    EXPECT_EQ(BoardArray(game), "000000000");
    EXPECT_EQ(Grid(game), "         ");
    EXPECT_EQ(game->who, 'X');
    EXPECT_EQ(game->moves, 0);
    EXPECT_FALSE(game->ComputerOpponent);
    EXPECT_FALSE(game->hasAnyWon);
    EXPECT_EQ(game->scoreX + game->scoreO + game->scoreTies, 0);

    std::vector<wxString> labels;
    // Comparing the whole list checks the order and also catches any extra text.
    for (wxStaticText* text : StaticTexts(game))
        labels.push_back(text->GetLabel());
    // The grid's corners beside New Game are empty spaces, not blank texts
    // that a screen reader would present.
    const std::vector<wxString> expected = { "A Game of", "Tic Tac Toe",
                                             "by the Tic Tac Toe developers" };
    EXPECT_EQ(labels, expected);
}

TEST_F(GameTest, FontsAndColoursAreTheWindowsOwn)
{
    struct Look
    {
        wxWindow* window;
        int points;
        wxFontFamily family;
        wxFontWeight weight;
    };
    // Indexes follow the order that the first-view test pins down: 0 is "A Game of", 1 the large
    // title, 2 the line below it.
    const std::vector<wxStaticText*> texts = StaticTexts(game);
    // The first and last cells stand for all nine.
    const Look looks[] = {
        { game->b00, 40, wxFONTFAMILY_MODERN, wxFONTWEIGHT_BOLD },
        { game->b22, 40, wxFONTFAMILY_MODERN, wxFONTWEIGHT_BOLD },
        { game->player, 13, wxFONTFAMILY_MODERN, wxFONTWEIGHT_BOLD },
        { game->bNew, 13, wxFONTFAMILY_MODERN, wxFONTWEIGHT_BOLD },
        { game->cCo, 13, wxFONTFAMILY_MODERN, wxFONTWEIGHT_BOLD },
        { game->score, 12, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL },
        { texts[0], 14, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD },
        { texts[1], 30, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD },
        { texts[2], 14, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL },
    };
    for (const Look& look : looks)
    {
        const wxFont font = look.window->GetFont();
        SCOPED_TRACE(look.window->GetLabel().utf8_string());
        EXPECT_EQ(font.GetPointSize(), look.points);
        // GTK reports the fixed-pitch family as teletype.
        if (look.family == wxFONTFAMILY_MODERN)
            EXPECT_TRUE(font.IsFixedWidth());
        else
            EXPECT_EQ(font.GetFamily(), look.family);
        EXPECT_EQ(font.GetWeight(), look.weight);
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_FALSE(font.GetUnderlined());
    }
    EXPECT_EQ(game->GetBackgroundColour(), wxColour(240, 240, 240));
    EXPECT_EQ(texts[0]->GetForegroundColour(), wxColour(13, 132, 123));
    EXPECT_EQ(texts[1]->GetForegroundColour(), wxColour(13, 132, 200));
    EXPECT_EQ(texts[2]->GetForegroundColour(), wxColour(13, 132, 123));
    EXPECT_EQ(game->score->GetForegroundColour(), wxColour(80, 80, 80));
    EXPECT_EQ(game->player->GetForegroundColour(), wxColour(80, 180, 100));
}

TEST_F(GameTest, TextLinesAreReadOnly)
{
    EXPECT_FALSE(game->player->IsEditable());
    EXPECT_FALSE(game->score->IsEditable());
}

TEST_F(GameTest, GameMenuHasThreeItemsAndASeparator)
{
    wxMenuBar* bar = game->GetMenuBar();
    // The checks up to the item count are ASSERTs because the lines after them rely on the menu
    // and on its number of items.
    ASSERT_EQ(bar, game->menubar);
    ASSERT_EQ(bar->GetMenuCount(), 1u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Game");
    ASSERT_EQ(bar->GetMenu(0), game->menuGame);

    const wxMenuItemList& items = game->menuGame->GetMenuItems();
    // The separator is an item of the list too, so three commands make four entries. The count
    // also keeps position within the two arrays below.
    ASSERT_EQ(items.size(), 4u);
    const int ids[] = { ID_MNG, ID_MAB, wxID_SEPARATOR, ID_MEX };
    const wxString labels[] = { "&New Game", "&About", "", "E&xit" };
    int position = 0;
    for (wxMenuItem* item : items)
    {
        // Position 2 must be the separator and no other. Its empty label only keeps the arrays
        // aligned.
        EXPECT_EQ(item->IsSeparator(), ids[position] == wxID_SEPARATOR);
        if (!item->IsSeparator())
        {
            EXPECT_EQ(item->GetId(), ids[position]);
            EXPECT_EQ(item->GetItemLabel(), labels[position]);
            EXPECT_EQ(item->GetHelp(), "");
            // A null accelerator means no keyboard shortcut; the ampersand in a label only marks
            // its menu mnemonic.
            EXPECT_EQ(item->GetAccel(), nullptr);
        }
        position++;
    }
}

TEST_F(GameTest, NewGameByButtonOrMenuShadesAndEnablesTheBoard)
{
    for (bool byMenu : { false, true })
    {
        SCOPED_TRACE(byMenu ? "menu" : "button");
        // Puts the board back into its dark, disabled state before each pass. Otherwise the menu
        // pass would succeed on what the button had left behind.
        game->DarkenButtons(true);
        game->EnableButtons(false);
        if (byMenu)
            ChooseMenu(ID_MNG);
        else
            ClickNewGame();
        EXPECT_EQ(Shades(game), "LLLLLLLLL");
        EXPECT_EQ(Enabled(game), "+++++++++");
        EXPECT_EQ(PlayerLine(game), startLine);
        // No game has been finished, so starting one leaves the score line as it was.
        EXPECT_EQ(ScoreLine(game), firstScoreLine);
        EXPECT_TRUE(game->bNew->IsEnabled());
    }
}

TEST_F(GameTest, WindowOpensCentredAtItsMinimumSize)
{
    EXPECT_EQ(game->GetSize(), wxSize(580, 640));
    ExpectCentredOnScreen(game);
    EXPECT_EQ(game->GetMinSize(), wxSize(580, 640));
    // wxDefaultSize means no upper limit, so the window can still be enlarged.
    EXPECT_EQ(game->GetMaxSize(), wxDefaultSize);
    // A request below the minimum is held at the minimum: 400 by 400 becomes 580 by 640.
    game->SetSize(400, 400);
    EXPECT_EQ(game->GetSize(), wxSize(580, 640));
}

TEST_F(GameTest, EnlargingGivesAllExtraHeightToTheGrid)
{
    // Returns six rectangles in a fixed order: 0 to 2 are the title texts, 3 the score, 4 the
    // player line and 5 the check box. These are the item numbers in the failure messages below.
    auto textRects = [this] {
        std::vector<wxRect> rects;
        for (wxWindow* window : StaticTexts(game))
            rects.push_back(window->GetRect());
        rects.resize(3); // the title block
        // The casts give the list one element type, which the range loop needs to deduce.
        for (wxWindow* window :
             { static_cast<wxWindow*>(game->score), static_cast<wxWindow*>(game->player),
               static_cast<wxWindow*>(game->cCo) })
            rects.push_back(window->GetRect());
        return rects;
    };
    // Settles the children first, so that both sets of rectangles come from a finished layout.
    game->Layout();
    const std::vector<wxRect> before = textRects();
    const wxSize cellBefore = game->b11->GetSize();

    game->SetSize(800, 900);
    // The window manager grants the new size in its own time. Without that size the measurements
    // below would mean nothing, so the test stops here.
    ASSERT_TRUE(WaitFor([this] { return game->GetSize() == wxSize(800, 900); }));
    game->Layout();

    const std::vector<wxRect> after = textRects();
    // Only height and vertical position must hold; these items may grow wider with the window.
    for (size_t i = 0; i < before.size(); i++)
    {
        EXPECT_EQ(after[i].height, before[i].height) << "item " << i;
        EXPECT_EQ(after[i].y, before[i].y) << "item " << i;
    }
    const int clientWidth = game->GetClientSize().x;
    EXPECT_EQ(game->score->GetSize().x, clientWidth - 20);
    EXPECT_EQ(game->player->GetSize().x, clientWidth - 20);

    // The four grid rows and three columns share the extra room equally.
    const wxSize cellAfter = game->b11->GetSize();
    // The window grows by 900 - 640 = 260 in height and 800 - 580 = 220 in width. Each row gains
    // 65 pixels and each column 73.3, so a tolerance of 1 admits both 73 and 74.
    EXPECT_NEAR(cellAfter.y - cellBefore.y, 260.0 / 4, 1);
    EXPECT_NEAR(cellAfter.x - cellBefore.x, 220.0 / 3, 1);
    // New Game sits in the grid as well, so it must grow exactly as the cells do.
    EXPECT_EQ(game->bNew->GetSize(), cellAfter);
    EXPECT_EQ(game->b00->GetSize(), cellAfter);
    const wxRect bottom = game->b22->GetRect();
    // GetBottom is the last pixel row inside the rectangle, so adding 1 gives a value comparable
    // with the client height. Sharing a height among four rows can leave up to 3 pixels over.
    EXPECT_NEAR(bottom.GetBottom() + 1, game->GetClientSize().y, 3); // rounding in the grid
}

TEST_F(GameTest, AboutOpensModallyAndLeavesTheGameAsItWas)
{
    ClickNewGame();
    Play("04");
    const std::string labels = Labels(game);
    const wxString playerLine = PlayerLine(game);
    const wxString scoreLine = ScoreLine(game);

    // Filled in while the box is open; a null afterwards means the callback did not run.
    AboutDialog* seen = nullptr;
    wxTEST_DIALOG(ChooseMenu(ID_MAB), wxExpectModal<AboutDialog>([&](AboutDialog* about) {
                      seen = about;
                      EXPECT_EQ(about->GetTitle(), "About Tic Tac Toe");
                      EXPECT_EQ(about->GetParent(), nullptr);
                      EXPECT_FALSE(about->HasFlag(wxRESIZE_BORDER));
                      EXPECT_TRUE(about->HasFlag(wxCLOSE_BOX));
                      ExpectCentredOnScreen(about);
                  }));
    ASSERT_NE(seen, nullptr);
    // The dialog is deleted later, not inside the menu handler, so the pointer can still be looked
    // up here. The lookup fails for a dialog that would have stayed in memory.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(seen));

    EXPECT_EQ(Labels(game), labels);
    EXPECT_EQ(PlayerLine(game), playerLine);
    EXPECT_EQ(ScoreLine(game), scoreLine);
    EXPECT_EQ(game->who, 'X');
    EXPECT_TRUE(game->b22->IsEnabled());
}

TEST_F(GameTest, AboutShowsEveryTextWhole)
{
    wxTEST_DIALOG(ChooseMenu(ID_MAB), wxExpectModal<AboutDialog>([](AboutDialog* about) {
                      const std::vector<wxStaticText*> texts = StaticTexts(about);
                      // A failed ASSERT leaves only this lambda, which is enough to keep the
                      // indexes below in range.
                      ASSERT_EQ(texts.size(), 4u);
                      EXPECT_EQ(texts[0]->GetLabel(), "Tic Tac Toe");
                      EXPECT_EQ(texts[0]->GetFont().GetPointSize(), 30);
                      EXPECT_EQ(texts[0]->GetForegroundColour(), wxColour(13, 132, 200));
                      EXPECT_EQ(texts[1]->GetForegroundColour(), wxColour(13, 132, 123));
                      EXPECT_EQ(texts[2]->GetForegroundColour(), wxColour(60, 60, 60));
                      EXPECT_EQ(texts[3]->GetForegroundColour(), wxColour(13, 132, 143));
                      EXPECT_EQ(texts[2]->GetSize().y, 40);
                      EXPECT_EQ(texts[3]->GetSize().y, 40);
                      // One line break makes two lines of text, which is why the extent below is
                      // measured with the multi-line call.
                      EXPECT_EQ(texts[3]->GetLabel().Freq('\n'), 1);

                      // As the box is shown, and not only as it was made: once
                      // it has been painted, it has its size on screen.
                      auto painted = std::make_shared<bool>(false);
                      // The dialog and this handler outlive the lambda, so the flag is shared by
                      // value; a reference to a local would dangle at a later paint.
                      about->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
                          *painted = true;
                          // Lets the dialog's normal painting go on.
                          event.Skip();
                      });
                      // The expectation steps in before the modal dialog is displayed, so the box
                      // has to be shown here and hidden again at the end.
                      about->Show();
                      EXPECT_TRUE(WaitFor([painted] { return *painted; }));
                      const wxSize size = about->GetClientSize();
                      EXPECT_GE(size.x, 260);
                      EXPECT_GE(size.y, 260);
                      // Starts at 0,0, as do the texts' rectangles, which are relative to the
                      // dialog's client area. Contains demands that the whole text fits, not just
                      // a corner.
                      const wxRect inside(size);
                      for (wxStaticText* text : texts)
                      {
                          SCOPED_TRACE(text->GetLabel().utf8_string());
                          // Measured with the text's own font, independently of
                          // the size the toolkit gave it.
                          wxClientDC dc(text);
                          dc.SetFont(text->GetFont());
                          const wxSize needed = dc.GetMultiLineTextExtent(text->GetLabel());
                          EXPECT_GE(text->GetSize().x, needed.x);
                          EXPECT_GE(text->GetSize().y, needed.y);
                          EXPECT_TRUE(inside.Contains(text->GetRect()));
                      }
                      about->Hide();
                  }));
}

TEST_F(GameTest, EachAboutIsAFreshDialogRemovedWhenClosed)
{
    // Counted instead of assumed, because the game's own window is in the list too.
    const size_t windowsBefore = wxTopLevelWindows.size();
    for (int i = 0; i < 3; i++)
    {
        wxTEST_DIALOG(ChooseMenu(ID_MAB), wxExpectModal<AboutDialog>([&](AboutDialog*) {
                          // A dialog left over from the first pass would make the second see
                          // windowsBefore + 2.
                          EXPECT_EQ(wxTopLevelWindows.size(), windowsBefore + 1);
                      }));
        // Carries out the pending deletion; before it the closed dialog is still listed.
        Flush();
        EXPECT_EQ(wxTopLevelWindows.size(), windowsBefore);
    }
}

TEST_F(GameTest, ExitClosesTheWindow)
{
    ChooseMenu(ID_MEX);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(game));
    Flush();
    // Find only compares the pointer's value, so it may be given the address of a window that is
    // already gone.
    EXPECT_EQ(wxTopLevelWindows.Find(game), nullptr);
    // Clears the pointer so that no later code uses the deleted window.
    game = nullptr;
}
