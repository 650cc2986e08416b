// AboutDialog: the modal About box of the game.
// Licence: MIT (see LICENSE).

#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <wx/dialog.h>

class wxBoxSizer;

// Constructing the dialog shows it modally; it returns once the user has
// closed it, with the dialog already scheduled for destruction.
class AboutDialog : public wxDialog
{
public:
    explicit AboutDialog(const wxString& title);

private:
    wxBoxSizer* sizer;
};

#endif // ABOUTDIALOG_H
