// AboutDialog: the modal About box of the game.
// Licence: MIT (see LICENSE).

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif

#include "AboutDialog.h"
#include "TicTacToe.h"
#include "config.h"

namespace
{

wxFont SwissFont(int points)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");
}

} // namespace

AboutDialog::AboutDialog(const wxString& title)
    : wxDialog(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(260, 260))
{
    sizer = new wxBoxSizer(wxVERTICAL);

    const wxSize twoLines(-1, 40);
    wxStaticText* titleText = CreateText(
        this, "Tic Tac Toe",
        Look{ wxFont(30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""),
              wxColour(13, 132, 200) });
    wxStaticText* authorText = CreateText(this, wxString::FromUTF8(TICTACTOE_AUTHOR_LINE),
                                          Look{ SwissFont(12), wxColour(13, 132, 123) });
    wxStaticText* descText = CreateText(this, TICTACTOE_DESCRIPTION,
                                        Look{ SwissFont(10), wxColour(60, 60, 60) }, twoLines);
    wxStaticText* linkText = CreateText(this, TICTACTOE_HOMEPAGE "\n" TICTACTOE_PROFILE_PAGE,
                                        Look{ SwissFont(12), wxColour(13, 132, 143) }, twoLines);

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
