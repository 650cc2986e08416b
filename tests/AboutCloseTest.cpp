// The About box shown for real on a desktop whose window manager makes it
// active, and closed by a real Escape or by the window manager's close
// request, the one its close box sends.

#include "GameTest.h"
#include "XDisplay.h"

#include <wx/uiaction.h>

namespace
{

const char* const aboutTitle = "About Tic Tac Toe";

// What the box went through while it was shown.
struct Closing
{
    int closeEvents = 0;
    bool couldVeto = false;
    bool hidden = false;
    bool sawLastKey = false;
};

// Shows the About box for real, as a modeless window, since the test hook
// takes the place of its modal run; then keys are pressed in it, and close
// closes it.
class ShowAbout : public wxExpectModalBase<AboutDialog, ShowAbout>
{
public:
    ShowAbout(std::function<void(AboutDialog*)> close, Closing& closing)
        : close(std::move(close)), closing(closing)
    {
    }

protected:
    int OnInvoked(AboutDialog* box) const override
    {
        box->Show();
        if (!WaitFor([box] { return box->IsActive(); }, 5000))
        {
            ADD_FAILURE() << "the window manager did not make the About box active";
            return wxID_CANCEL;
        }
        box->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            closing.closeEvents++;
            closing.couldVeto = event.CanVeto();
            event.Skip();
        });
        // Keys other than Escape leave the box as it is: once the box has
        // seen the last of them, it has handled the one before too.
        box->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == 'A')
                closing.sawLastKey = true;
            event.Skip();
        });
        wxUIActionSimulator keys;
        keys.Char(WXK_RETURN);
        keys.Char('a');
        EXPECT_TRUE(WaitFor([this] { return closing.sawLastKey; })) << "the keys did not arrive";
        EXPECT_TRUE(box->IsShown()) << "a key other than Escape closed the box";
        EXPECT_EQ(closing.closeEvents, 0);

        close(box);
        closing.hidden = WaitFor([box] { return !box->IsShown(); });
        return wxID_CANCEL;
    }

private:
    std::function<void(AboutDialog*)> close;
    Closing& closing;
};

class AboutCloseTest : public ActiveGameTest
{
protected:
    // Opens the box, closes it one way, and tells what it went through.
    Closing OpenAndClose(const std::function<void(AboutDialog*)>& close)
    {
        Closing closing;
        wxTEST_DIALOG(ChooseMenu(ID_MAB), ShowAbout(close, closing));
        return closing;
    }
};

} // namespace

TEST_F(AboutCloseTest, EscapeClosesTheBoxAsItsCloseBoxDoes)
{
    ClickNewGame();
    Play("04");
    const std::string labels = Labels(game);

    const Closing byEscape = OpenAndClose([](AboutDialog*) {
        wxUIActionSimulator keys;
        keys.Char(WXK_ESCAPE);
    });
    const Closing byCloseBox =
        OpenAndClose([](AboutDialog*) { EXPECT_TRUE(AskWindowManagerToClose(aboutTitle)); });

    EXPECT_TRUE(byEscape.hidden) << "Escape left the box open";
    EXPECT_TRUE(byCloseBox.hidden) << "the close box left the box open";
    EXPECT_EQ(byEscape.closeEvents, 1);
    EXPECT_EQ(byCloseBox.closeEvents, 1);
    EXPECT_TRUE(byEscape.couldVeto);
    EXPECT_EQ(byEscape.couldVeto, byCloseBox.couldVeto);

    Flush();
    EXPECT_EQ(wxTopLevelWindows.size(), 1u) << "a closed box is left behind";
    EXPECT_EQ(Labels(game), labels);
    EXPECT_EQ(game->who, 'X');
}
