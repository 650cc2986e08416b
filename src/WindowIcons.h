// WindowIcons: the game's window icon in its sizes, on GTK, for the game
// window and for the benchmark's window that is built as the game builds it.
// Licence: MIT (see LICENSE).

#ifndef WINDOWICONS_H
#define WINDOWICONS_H

#include <wx/iconbndl.h>

#include <gtk/gtk.h>

#include "icons.h"

// The pictures are the installed icon's, compiled in as pixels (icons.h), so
// that the window shows them wherever the program runs from and nothing is
// decoded at start-up; GTK hands them to the window manager as the window is
// shown.
inline wxIconBundle WindowIcons()
{
    wxIconBundle icons;
    for (const IconPicture& picture : iconPictures)
    {
        // The bitmap takes over the picture, which only refers to the pixels.
        GdkPixbuf* pixbuf =
            gdk_pixbuf_new_from_data(picture.pixels, GDK_COLORSPACE_RGB, TRUE, 8, picture.size,
                                     picture.size, picture.rowstride, nullptr, nullptr);
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(pixbuf));
        icons.AddIcon(icon);
    }
    return icons;
}

#endif // WINDOWICONS_H
