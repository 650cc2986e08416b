// main: the application class, which opens the game window at start-up.
// Licence: MIT (see LICENSE).

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif

#include "main.h"
#include "TicTacToe.h"

IMPLEMENT_APP(MyApp)

bool MyApp::OnInit()
{
    wxString title = "Tic Tac Toe";
    // Frames, unlike simple controls, are not shown when created; the toolkit
    // owns this one from here on and deletes it when it is closed.
    TicTacToe* ttt = new TicTacToe(title);
    ttt->Show(true);
    return true;
}
