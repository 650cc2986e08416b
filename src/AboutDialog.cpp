// AboutDialog: the modal About box of the game.
// Licence: MIT (see LICENSE).

#include "AboutDialog.h"
#include "config.h"

namespace
{

// GTK takes in a font given to an existing text only once the dialog is on
// screen, too late for fitting the dialog to its texts. So each text is
// created empty with its font and colour already stored (the static text's
// own SetFont would measure a text that does not exist yet), and gets its
// words once GTK has taken the font in.
wxStaticText* AddText(wxWindow* parent, const wxString& text, const wxSize& size,
                      const wxFont& font, const wxColour& colour)
{
    wxStaticText* label = new wxStaticText;
    label->wxControl::SetFont(font);
    label->SetForegroundColour(colour);
    label->Create(parent, wxID_ANY, "", wxDefaultPosition, size);
    label->SetLabel(text);
    return label;
}

wxFont SwissFont(int points)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");
}

} // namespace

AboutDialog::AboutDialog(const wxString& title)
    : wxDialog(NULL, wxID_ANY, title, wxDefaultPosition, wxSize(260, 260))
{
    sizer = new wxBoxSizer(wxVERTICAL);

    const wxSize twoLines(-1, 40);
    wxStaticText* titleText =
        AddText(this, "Tic Tac Toe", wxDefaultSize,
                wxFont(30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
                wxColour(13, 132, 200));
    wxStaticText* authorText = AddText(this, wxString::FromUTF8(TICTACTOE_AUTHOR_LINE),
                                       wxDefaultSize, SwissFont(12), wxColour(13, 132, 123));
    wxStaticText* descText =
        AddText(this, TICTACTOE_DESCRIPTION, twoLines, SwissFont(10), wxColour(60, 60, 60));
    wxStaticText* linkText = AddText(this, TICTACTOE_HOMEPAGE "\n" TICTACTOE_PROFILE_PAGE, twoLines,
                                     SwissFont(12), wxColour(13, 132, 143));

    // The texts' fixed colours are chosen for a light background, which a
    // dark desktop theme would not give them; white gives them the most
    // contrast they can have.
    if (wxSystemSettings::GetAppearance().IsDark())
        SetBackgroundColour(*wxWHITE);

    sizer->Add(titleText, 0, wxALL | wxALIGN_CENTER, 10);
    sizer->Add(authorText, 0, wxALL | wxALIGN_CENTER, 10);
    sizer->Add(descText, 0, wxALL, 10);
    sizer->Add(linkText, 0, wxALL, 10);

    // 260 x 260 is the smallest size; the box grows where a font needs more,
    // so that no text is cut off.
    SetSizer(sizer);
    SetMinSize(wxSize(260, 260));
    Fit();
    Centre(wxBOTH);

    ShowModal();
    Destroy();
}
