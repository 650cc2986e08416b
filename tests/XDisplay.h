// What the X server itself shows: screen pixels, who holds the keyboard and
// the windows a window manager manages. These ask the server directly, past
// the toolkit, to see what a user sees.

#ifndef XDISPLAY_H
#define XDISPLAY_H

#include <wx/gdicmn.h>
#include <wx/image.h>

// The pixels of a rectangle of the screen, as last painted.
wxImage GrabScreen(const wxRect& rect);

// Whether two grabs hold the same pixels.
bool SameImage(const wxImage& a, const wxImage& b);

// True while a window holds the keyboard, as an open menu does.
bool KeyboardIsGrabbed();

// Asks the window manager to close the window it manages under this title,
// as a click on its close box does; false when there is no such window.
bool AskWindowManagerToClose(const char* title);

#endif // XDISPLAY_H
