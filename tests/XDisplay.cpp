// What the X server itself shows, read through a connection of our own.

#include "XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace
{

// Talks to the X server directly, to read pixels, find a window by title, ask for its closing and
// probe the keyboard grab. Every request goes through one connection that is opened on first use
// and shared from then on. Requests are buffered on it, so a function whose request must take
// effect without a reply flushes or syncs before returning.
Display* Server()
{
    // Opened once, on the display that DISPLAY names. A failed opening is remembered too, so later
    // calls throw as well.
    static Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("cannot open the X display");
    return display;
}

// The number of bits to shift a channel down by, given its mask.
int Shift(unsigned long mask)
{
    int shift = 0;
    // A mask of 0xFF00 gives 8 and 0xFF gives 0. The test for zero ends the loop for an empty
    // mask, which has no low bit to find.
    while (mask && !(mask & 1))
    {
        mask >>= 1;
        shift++;
    }
    return shift;
}

// The top-level window that the window manager manages under this title.
Window ManagedWindow(const char* title)
{
    Display* display = Server();
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, left;
    unsigned char* data = nullptr;
    Window found = None;
    // Success alone is not enough: a root window without the property also reports it, but with
    // null data.
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &left, &data)
            == Success
        && data)
    {
        // Xlib delivers 32-bit property items as an array of long, which matches Window even where
        // long has 64 bits.
        const Window* windows = reinterpret_cast<Window*>(data);
        for (unsigned long i = 0; i < count && found == None; i++)
        {
            unsigned char* text = nullptr;
            unsigned long length;
            if (XGetWindowProperty(display, windows[i], name, 0, 256, False, utf8, &type, &format,
                                   &length, &left, &text)
                    == Success
                && text)
            {
                // Titles must match in full; the first match ends the loop.
                if (std::string(reinterpret_cast<char*>(text), length) == title)
                    found = windows[i];
                XFree(text);
            }
        }
        XFree(data);
    }
    return found;
}

} // namespace

bool AskWindowManagerToClose(const char* title)
{
    Display* display = Server();
    const Window window = ManagedWindow(title);
    // No managed window has this title, so nothing is sent.
    if (window == None)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[1] = 2; // from a pager or task bar, which acts like the user
    // The request goes to the root window, where the window manager listens with these masks.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(display);
    // True means that the request was sent; the caller has to wait for the window to close.
    return true;
}

wxImage GrabScreen(const wxRect& rect)
{
    Display* display = Server();
    // Coordinates are those of the root window, and the rectangle must lie within it, or the
    // server answers with a BadMatch error.
    XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width,
                             rect.height, AllPlanes, ZPixmap);
    if (!shot)
        return wxImage();
    wxImage image(rect.width, rect.height);
    const int red = Shift(shot->red_mask), green = Shift(shot->green_mask);
    const int blue = Shift(shot->blue_mask);
    for (int y = 0; y < rect.height; y++)
    {
        for (int x = 0; x < rect.width; x++)
        {
            // With masks 0xFF0000, 0xFF00 and 0xFF, pixel 0x0D84C8 becomes 13, 132, 200. Channels
            // of eight bits need no scaling.
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.SetRGB(x, y, (pixel & shot->red_mask) >> red, (pixel & shot->green_mask) >> green,
                         (pixel & shot->blue_mask) >> blue);
        }
    }
    XDestroyImage(shot);
    return image;
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    // An invalid image equals nothing, not even another invalid one.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    // Three bytes per pixel, widened before multiplying so that a large area cannot overflow int.
    const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::memcmp(a.GetData(), b.GetData(), bytes) == 0;
}

bool KeyboardIsGrabbed()
{
    // A grab of our own fails exactly while another client holds one; when
    // it succeeds it is released at once.
    Display* display = Server();
    const int result = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync,
                                     GrabModeAsync, CurrentTime);
    if (result == GrabSuccess)
    {
        XUngrabKeyboard(display, CurrentTime);
        // Waits until the server has processed the release, so the probe's own grab cannot disturb
        // what follows.
        XSync(display, False);
    }
    return result == AlreadyGrabbed;
}
