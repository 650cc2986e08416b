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

// The game never takes the user's locale: it stays in the C locale and its
// texts are English, so its windows are laid out left to right everywhere.
// Saying so spares the toolkit's own answer, which builds its table of every
// language it knows (some 12 M instructions at start-up on GTK) only to find
// that of the C locale. If the game ever takes the user's locale, or is
// translated, this must go, so that a right-to-left language mirrors it.
wxLayoutDirection MyApp::GetLayoutDirection() const
{
    return wxLayout_LeftToRight;
}
