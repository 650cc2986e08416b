// same_controls: the game's first view built the plain way, with the game's
// controls, looks, layout and icon made in the game's order, and no game
// behind it: the cells made light grey, then darkened and disabled, as a new
// game and the end of construction leave them. The game, which also names
// its controls for screen readers and fits its window to its content, is to
// cost no more than this.
// Licence: MIT (see LICENSE).

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif

#include "look.h"
#include "config.h"
#include "WindowIcons.h"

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

// As the game's CreateText: created empty, then labelled, so that the text is
// measured in its own font only.
wxStaticText* Text(wxWindow* parent, const wxString& label, const Look& look)
{
    wxStaticText* text = CreateWithLook<wxStaticText>(look, parent, wxID_ANY, "");
    text->SetLabel(label);
    return text;
}

const wxColour darkShade(150, 150, 150);
const wxColour lightShade(230, 230, 230);

} // namespace

class SameControlsFrame : public wxFrame
{
public:
    SameControlsFrame()
        : wxFrame(nullptr, wxID_ANY, "Tic Tac Toe", wxDefaultPosition, wxSize(580, 640))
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

        // The controls in the order the game creates them, the order they
        // stand on screen: the player line empty, the cells in the light
        // grey of a new game.
        wxStaticText* gameOf = Text(
            this, "A Game of",
            Look{ TitleFont(14, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD), wxColour(13, 132, 123) });
        wxStaticText* title = Text(
            this, "Tic Tac Toe",
            Look{ TitleFont(30, wxFONTFAMILY_ROMAN, wxFONTWEIGHT_BOLD), wxColour(13, 132, 200) });
        wxStaticText* credit = Text(
            this, TICTACTOE_CREDIT,
            Look{ TitleFont(14, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL), wxColour(13, 132, 123) });
#ifndef BENCH_WITHOUT_TEXT_LINES
        const long lineStyle = wxTE_READONLY | wxTE_CENTRE;
        wxTextCtrl* score = CreateWithLook<wxTextCtrl>(
            Look{ Font(12, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL), wxColour(80, 80, 80) }, this,
            wxID_ANY, "Score: Player X = 0  ||  Player O = 0  ||  Ties = 0", wxDefaultPosition,
            wxDefaultSize, lineStyle);
        wxTextCtrl* player =
            CreateWithLook<wxTextCtrl>(Look{ dbf, wxColour(80, 180, 100) }, this, wxID_ANY, "",
                                       wxDefaultPosition, wxDefaultSize, lineStyle);
#endif
        wxCheckBox* check =
            CreateWithLook<wxCheckBox>(Look{ dbf }, this, wxID_ANY, "Against the Computer?");
        wxButton* newGame = CreateWithLook<wxButton>(Look{ dbf }, this, wxID_ANY, "New Game");
        wxButton* cells[9];
        for (wxButton*& cell : cells)
            cell =
                CreateWithLook<wxButton>(Look{ df, wxNullColour, lightShade }, this, wxID_ANY, "");
        // The game's check for a dark theme, which changes nothing on a light one.
        wxUnusedVar(wxSystemSettings::GetAppearance().IsDark());
        SetIcons(WindowIcons()); // the game's icon, given as the game gives it

        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(gameOf, 0, wxALL, 10);
        sizer->Add(title, 0, wxALL | wxALIGN_CENTER, 10);
        sizer->Add(credit, 0, wxALL | wxALIGN_RIGHT, 10);
#ifndef BENCH_WITHOUT_TEXT_LINES
        sizer->Add(score, 0, wxALL | wxEXPAND, 10);
        sizer->Add(player, 0, wxALL | wxEXPAND, 10);
#endif
        sizer->Add(check, 0, wxALL | wxALIGN_CENTER, 10);
        wxGridSizer* gs = new wxGridSizer(4, 3, 3, 3);
        gs->Add(0, 0, 0, wxALIGN_CENTER);
        gs->Add(newGame, 0, wxEXPAND);
        gs->Add(0, 0, 0, wxALIGN_CENTER);
        for (wxButton* cell : cells)
            gs->Add(cell, 0, wxEXPAND);
        sizer->Add(gs, 1, wxEXPAND);
        SetSizer(sizer);
        SetMinSize(wxSize(580, 640));
        Centre(wxBOTH);

        // What the game's closing steps do to the view (its Reset, then the
        // board darkened and disabled): the player line written, the cells
        // darkened, then disabled.
#ifndef BENCH_WITHOUT_TEXT_LINES
        player->Clear();
        player->WriteText(" Current: Player 1 (X) ");
#endif
        for (wxButton* cell : cells)
            cell->SetBackgroundColour(darkShade);
        for (wxButton* cell : cells)
            cell->Disable();
        newGame->SetFocus();
    }
};

class SameControlsApp : public wxApp
{
public:
    // As the game's application says (src/main.cpp), sparing the toolkit
    // its table of languages.
    wxLayoutDirection GetLayoutDirection() const override
    {
        return wxLayout_LeftToRight;
    }

    bool OnInit() override
    {
        (new SameControlsFrame)->Show(true);
        return true;
    }
};

IMPLEMENT_APP(SameControlsApp)
