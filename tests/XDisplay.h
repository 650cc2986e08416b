// What the X server itself shows: screen pixels and who holds the keyboard.
// These ask the server directly, past the toolkit, to see what a user sees.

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

#endif // XDISPLAY_H
