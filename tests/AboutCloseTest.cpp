// The About box shown for real on a desktop whose window manager makes it
// active, and closed by a real Escape or by the window manager's close
// request, the one its close box sends.

#include "GameTest.h"

#include <wx/uiaction.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

namespace
{

const char* const aboutTitle = "About Tic Tac Toe";

Display* Server()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// The top-level window that the window manager manages under this title.
Window ManagedWindow(const char* title)
{
    Display* display = Server();
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, left;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &left, &data)
            == Success
        && data)
    {
        const Window* windows = reinterpret_cast<Window*>(data);
        for (unsigned long i = 0; i < count && found == None; i++)
        {
            unsigned char* text = nullptr;
            unsigned long length;
            if (XGetWindowProperty(display, windows[i], name, 0, 256, False, utf8, &type, &format,
                                   &length, &left, &text)
                    == Success
                && text)
            {
                if (std::string(reinterpret_cast<char*>(text), length) == title)
                    found = windows[i];
                XFree(text);
            }
        }
        XFree(data);
    }
    return found;
}

// Asks the window manager to close a window, as a click on its close box does.
void AskWindowManagerToClose(Window window)
{
    Display* display = Server();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[1] = 2; // from a pager or task bar, which acts like the user
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(display);
}

// What the box went through while it was shown.
struct Closing
{
    int closeEvents = 0;
    bool couldVeto = false;
    bool hidden = false;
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
        // Keys other than Escape leave the box as it is.
        wxUIActionSimulator keys;
        keys.Char(WXK_RETURN);
        keys.Char('a');
        Flush(200);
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

class AboutCloseTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(WaitFor([this] { return game->IsActive(); }, 5000))
            << "the window manager did not make the window active";
    }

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
        OpenAndClose([](AboutDialog*) { AskWindowManagerToClose(ManagedWindow(aboutTitle)); });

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
