// The test program: a real application whose event loop runs the tests, so
// that the game's windows are tested where they normally live.

#include "GameTest.h"

#include <wx/modalhook.h>

namespace
{

int testResult = 1;

// Any dialog shown outside wxTEST_DIALOG fails the test instead of blocking it.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }

    void Exit(wxDialog*) override {}
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_string() << ": "
                                          << cond.utf8_string() << " " << msg.utf8_string();
}

class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler(FailOnAssert);
        unexpectedDialogs.Register();
        // Tests open and close many windows; the last one closing must not
        // end the event loop that runs them.
        SetExitOnFrameDelete(false);
        CallAfter([this] {
            testResult = RUN_ALL_TESTS();
            ExitMainLoop();
        });
        return true;
    }

private:
    UnexpectedDialogHook unexpectedDialogs;
};

// The tests expect the same look and the same work wherever they run: GTK's
// own theme (the dark variant where a test asks for it), on X11, with no
// accessibility bus to register with.
void SetTheTestDesktop()
{
#ifdef __WXGTK__
    wxString value;
    if (!wxGetEnv("GTK_THEME", &value))
        wxSetEnv("GTK_THEME", "Adwaita");
    if (!wxGetEnv("NO_AT_BRIDGE", &value))
        wxSetEnv("NO_AT_BRIDGE", "1");
    wxSetEnv("GDK_BACKEND", "x11");
#endif
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as ctest does to find them) runs none, so it needs
    // no toolkit and no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    SetTheTestDesktop();
    if (wxEntry(argc, argv) != 0)
        return 1;
    return testResult;
}
