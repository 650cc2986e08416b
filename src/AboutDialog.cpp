// AboutDialog: the modal About box of the game.
// Licence: MIT (see LICENSE).

#include "AboutDialog.h"
#include "config.h"

namespace
{

wxStaticText* AddText(wxWindow* parent, const wxString& text, const wxSize& size,
                      const wxFont& font, const wxColour& colour)
{
    wxStaticText* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, size);
    label->SetFont(font);
    label->SetForegroundColour(colour);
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
    wxStaticText* titleText = AddText(
        this, "Tic Tac Toe", wxDefaultSize,
        wxFont(30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
        wxColour(13, 132, 200));
    wxStaticText* authorText = AddText(this, wxString::FromUTF8(TICTACTOE_AUTHOR_LINE), wxDefaultSize, SwissFont(12),
                                       wxColour(13, 132, 123));
    wxStaticText* descText = AddText(this, TICTACTOE_DESCRIPTION, twoLines, SwissFont(10),
                                     wxColour(60, 60, 60));
    wxStaticText* linkText = AddText(this, TICTACTOE_HOMEPAGE "\n" TICTACTOE_PROFILE_PAGE,
                                     twoLines, SwissFont(12), wxColour(13, 132, 143));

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
