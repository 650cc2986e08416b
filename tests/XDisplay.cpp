// What the X server itself shows, read through a connection of our own.

#include "XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <stdexcept>

namespace
{

Display* Server()
{
    static Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("cannot open the X display");
    return display;
}

// The number of bits to shift a channel down by, given its mask.
int Shift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1))
    {
        mask >>= 1;
        shift++;
    }
    return shift;
}

} // namespace

wxImage GrabScreen(const wxRect& rect)
{
    Display* display = Server();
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
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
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
        XSync(display, False);
    }
    return result == AlreadyGrabbed;
}
