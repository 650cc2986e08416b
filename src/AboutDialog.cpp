// AboutDialog: the modal About box of the game.
// Licence: MIT (see LICENSE).

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif

#include <wx/display.h>

#include "AboutDialog.h"
#include "TicTacToe.h"
#include "config.h"

#include <algorithm>

namespace
{

wxFont SwissFont(int points)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");
}

// The two-line texts are this many pixels tall, or taller where their font
// needs it.
const int twoLinesHigh = 40;

void AtLeastTwoLinesHigh(wxStaticText* text)
{
    text->SetMinSize(wxSize(-1, std::max(twoLinesHigh, text->GetBestSize().y)));
}

// The frame that the window manager draws around the box, as measured on the
// last box it framed. The toolkit learns a frame only once the box is on
// screen, and under some window managers it forgets it again when a box is
// closed; without this every box after the first would be centred as if it
// had no frame, and then jump.
wxSize knownFrame;

// The monitor the box opens on: the game window's, which it is opened from,
// wherever that window has been moved to. The box has no parent to say so.
wxDisplay GamesMonitor(const wxDialog* box)
{
    const wxWindow* game = wxTheApp->GetTopWindow();
    return wxDisplay(game && game != box ? game : box);
}

// Puts the box in the middle of the game's monitor, its frame included as far
// as it is known.
void CentreWithItsFrame(wxDialog* box)
{
    wxSize frame = box->GetSize() - box->GetClientSize();
    if (frame == wxSize())
        frame = knownFrame;
    else if (box->IsShown())
        knownFrame = frame;
    const wxRect screen = GamesMonitor(box).GetClientArea();
    box->Move(wxRect(box->GetClientSize() + frame).CentreIn(screen).GetPosition());
}

// The outer size grows once the window manager has framed the box: it is
// centred again for its real size.
void OnResized(wxSizeEvent& event)
{
    event.Skip(); // the sizer lays the texts out
    wxDialog* box = static_cast<wxDialog*>(event.GetEventObject());
    if (box->IsShown())
        CentreWithItsFrame(box);
}

// Escape does what the close box does: it asks the box to close, from the
// event loop as a click on the close box does rather than from inside the
// key's handling, which Windows does in a keyboard hook. The key itself goes
// on as any other key does: swallowing it there leaves Windows (under Wine at
// least) with a key that went up without going down, and the game's menu
// then no longer opens. The key comes from the control that has the focus, or
// from the box itself where none has.
void OnKey(wxKeyEvent& event)
{
    event.Skip();
    if (event.GetKeyCode() != WXK_ESCAPE || event.GetModifiers() != wxMOD_NONE)
        return;
    wxWindow* box = wxGetTopLevelParent(static_cast<wxWindow*>(event.GetEventObject()));
    box->CallAfter([box] { box->Close(); });
}

} // namespace

AboutDialog::AboutDialog(const wxString& title) : wxDialog(nullptr, wxID_ANY, title)
{
    sizer = new wxBoxSizer(wxVERTICAL);

    const wxSize twoLines(-1, twoLinesHigh);
    wxStaticText* titleText =
        CreateText(this, "Tic Tac Toe",
                   wxFont(30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
                   wxColour(13, 132, 200));
    wxStaticText* authorText = CreateText(this, wxString::FromUTF8(TICTACTOE_AUTHOR_LINE),
                                          SwissFont(12), wxColour(13, 132, 123));
    wxStaticText* descText =
        CreateText(this, TICTACTOE_DESCRIPTION, SwissFont(10), wxColour(60, 60, 60), twoLines);
    wxStaticText* linkText = CreateText(this, TICTACTOE_HOMEPAGE "\n" TICTACTOE_PROFILE_PAGE,
                                        SwissFont(12), wxColour(13, 132, 143), twoLines);

    // The texts' fixed colours are chosen for a light background, which a
    // dark desktop theme would not give them; white gives them the most
    // contrast they can have. The theme is told by the system's colours, as
    // in the game window.
    if (wxSystemSettings::GetAppearance().IsUsingDarkBackground())
        SetBackgroundColour(*wxWHITE);

    AtLeastTwoLinesHigh(descText);
    AtLeastTwoLinesHigh(linkText);

    sizer->Add(titleText, 0, wxALL | wxALIGN_CENTER, 10);
    sizer->Add(authorText, 0, wxALL | wxALIGN_CENTER, 10);
    sizer->Add(descText, 0, wxALL, 10);
    sizer->Add(linkText, 0, wxALL, 10);

    // The area inside the frame is 260 x 260 at the least and grows where a
    // font needs more, so that no text is cut off. Given as the client size,
    // it is the same whatever frame the window manager draws, and the toolkit
    // shows the box at once rather than first asking for the frame, which
    // some window managers answer in a way that puts the box in the corner of
    // the screen. The box is made at the toolkit's default size, not at
    // 260 x 260: GTK's toolkit sizes a box that cannot be resized only when
    // its size changes, and would show one given the size it already has at
    // a single pixel.
    SetSizer(sizer);
    const wxSize fitting = sizer->ComputeFittingClientSize(this);
    SetClientSize(std::max(fitting.x, 260), std::max(fitting.y, 260));
    CentreWithItsFrame(this);
    Bind(wxEVT_SIZE, &OnResized);
    Bind(wxEVT_CHAR_HOOK, &OnKey);

    ShowModal();
    Destroy();
}
