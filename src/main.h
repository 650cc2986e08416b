// main: the application class, which opens the game window at start-up.
// Licence: MIT (see LICENSE).

#ifndef MAIN_H
#define MAIN_H

#include <wx/app.h>

class MyApp : public wxApp
{
public:
    // The base class's OnInit is deliberately not called: the game reads no
    // command line, so its arguments are ignored without a message.
    bool OnInit() override;

    // Always left to right; see main.cpp.
    wxLayoutDirection GetLayoutDirection() const override;
};

DECLARE_APP(MyApp)

#endif // MAIN_H
