// toolkit_floor: the least a window of this toolkit can be that still has a
// menu, a check box and a 3 x 3 board of large buttons; the benchmark's floor.
// Licence: MIT (see LICENSE).

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif

class FloorFrame : public wxFrame
{
public:
    FloorFrame()
        : wxFrame(nullptr, wxID_ANY, "Floor", wxDefaultPosition, wxSize(580, 640))
    {
        wxMenu* menu = new wxMenu;
        menu->Append(wxID_EXIT, "E&xit");
        wxMenuBar* menubar = new wxMenuBar;
        menubar->Append(menu, "&Game");
        SetMenuBar(menubar);

        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxCheckBox(this, wxID_ANY, "Against the Computer?"), 0,
                   wxALL | wxALIGN_CENTER, 10);
        wxGridSizer* grid = new wxGridSizer(3, 3, 3, 3);
        const wxFont cellFont(40, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
        for (int cell = 0; cell < 9; cell++)
        {
            // A font given before creation is applied once, at creation.
            wxButton* button = new wxButton;
            button->SetFont(cellFont);
            button->Create(this, wxID_ANY, "");
            grid->Add(button, 0, wxEXPAND);
        }
        sizer->Add(grid, 1, wxEXPAND);
        SetSizer(sizer);
        Centre(wxBOTH);
    }
};

class FloorApp : public wxApp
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
        (new FloorFrame)->Show(true);
        return true;
    }
};

IMPLEMENT_APP(FloorApp)
