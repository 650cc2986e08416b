// same_controls: the game's first view, with the same controls, fonts,
// colours and layout, and no game behind it; what this window costs at least.
// Licence: MIT (see LICENSE).

#include "config.h"

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif

namespace
{

wxFont Font(int points, wxFontFamily family, wxFontWeight weight)
{
    return wxFont(points, family, wxFONTSTYLE_NORMAL, weight, false, "");
}

// The benchmark builds two variants of this window that show what parts of
// it cost: the title block in the default font, and no score or player line.
wxFont TitleFont(int points, wxFontFamily family, wxFontWeight weight)
{
#ifdef BENCH_TITLES_IN_DEFAULT_FONT
    wxUnusedVar(points);
    wxUnusedVar(family);
    wxUnusedVar(weight);
    return wxNullFont;
#else
    return Font(points, family, weight);
#endif
}

// Creates a control with its font and colours already set, so that GTK
// styles it once, at creation. The toolkit's SetFont is called, since a
// text's and a text control's own need the GTK widget, and add nothing for
// a single-line control.
template <typename Control, typename... Args>
Control* Styled(const wxFont& font, const wxColour& fg, const wxColour& bg, Args&&... args)
{
    Control* control = new Control;
    if (font.IsOk())
        control->wxControl::SetFont(font);
    if (fg.IsOk())
        control->SetForegroundColour(fg);
    if (bg.IsOk())
        control->SetBackgroundColour(bg);
    control->Create(std::forward<Args>(args)...);
    return control;
}

} // namespace

class SameControlsFrame : public wxFrame
{
public:
    SameControlsFrame()
        : wxFrame(NULL, wxID_ANY, "Tic Tac Toe", wxDefaultPosition, wxSize(580, 640))
    {
        SetBackgroundColour(wxColour(240, 240, 240));
        wxMenu* menu = new wxMenu;
        menu->Append(wxID_ANY, "&New Game");
        menu->Append(wxID_ANY, "&About");
        menu->AppendSeparator();
        menu->Append(wxID_ANY, "E&xit");
        wxMenuBar* menubar = new wxMenuBar;
        menubar->Append(menu, "&Game");
        SetMenuBar(menubar);

        const wxFont df = Font(40, wxFONTFAMILY_MODERN, wxFONTWEIGHT_BOLD);
        const wxFont dbf = Font(13, wxFONTFAMILY_MODERN, wxFONTWEIGHT_BOLD);
        const wxColour none;

        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(Styled<wxStaticText>(TitleFont(14, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD),
                                        wxColour(13, 132, 123), none, this, wxID_ANY,
                                        "A Game of"),
                   0, wxALL, 10);
        sizer->Add(Styled<wxStaticText>(TitleFont(30, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD),
                                        wxColour(13, 132, 200), none, this, wxID_ANY,
                                        "Tic Tac Toe"),
                   0, wxALL | wxALIGN_CENTER, 10);
        sizer->Add(Styled<wxStaticText>(TitleFont(14, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL),
                                        wxColour(13, 132, 123), none, this, wxID_ANY,
                                        TICTACTOE_CREDIT),
                   0, wxALL | wxALIGN_RIGHT, 10);
#ifndef BENCH_WITHOUT_TEXT_LINES
        const long lineStyle = wxTE_READONLY | wxTE_CENTRE;
        const wxPoint at = wxDefaultPosition;
        const wxSize size = wxDefaultSize;
        sizer->Add(Styled<wxTextCtrl>(Font(12, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL),
                                      wxColour(80, 80, 80), none, this, wxID_ANY,
                                      "Score: Player X = 0  ||  Player O = 0  ||  Ties = 0",
                                      at, size, lineStyle),
                   0, wxALL | wxEXPAND, 10);
        sizer->Add(Styled<wxTextCtrl>(dbf, wxColour(80, 180, 100), none, this, wxID_ANY,
                                      " Current: Player 1 (X) ", at, size, lineStyle),
                   0, wxALL | wxEXPAND, 10);
#endif
        sizer->Add(Styled<wxCheckBox>(dbf, none, none, this, wxID_ANY, "Against the Computer?"),
                   0, wxALL | wxALIGN_CENTER, 10);

        wxGridSizer* gs = new wxGridSizer(4, 3, 3, 3);
        gs->Add(new wxStaticText(this, wxID_ANY, ""), 0, wxALIGN_CENTER);
        gs->Add(Styled<wxButton>(dbf, none, none, this, wxID_ANY, "New Game"), 0, wxEXPAND);
        gs->Add(new wxStaticText(this, wxID_ANY, ""), 0, wxALIGN_CENTER);
        for (int cell = 0; cell < 9; cell++)
        {
            wxButton* button = Styled<wxButton>(df, none, wxColour(150, 150, 150), this,
                                                wxID_ANY, "");
            button->Disable();
            gs->Add(button, 0, wxEXPAND);
        }
        sizer->Add(gs, 1, wxEXPAND);
        SetSizer(sizer);
        SetMinSize(wxSize(580, 640));
        Centre(wxBOTH);
    }
};

class SameControlsApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new SameControlsFrame)->Show(true);
        return true;
    }
};

IMPLEMENT_APP(SameControlsApp)
