// look: the game's way of giving a control its font and colours as it is
// made, for the benchmark's same-controls frame, which must build its
// controls exactly as the game does (the game keeps its own copy private).
// Licence: MIT (see LICENSE).

#ifndef BENCH_LOOK_H
#define BENCH_LOOK_H

#include <wx/control.h>

#include <utility>

struct Look
{
    wxFont font;
    wxColour text = wxNullColour;
    wxColour background = wxNullColour;
};

inline void SetColours(wxWindow* window, const Look& look)
{
    if (look.text.IsOk())
        window->SetForegroundColour(look.text);
    if (look.background.IsOk())
        window->SetBackgroundColour(look.background);
}

// On GTK the look is given before the widget exists, so that it is styled and
// measured once; other ports take a font only on a native control.
template <class Control, class... CreateArguments>
Control* CreateWithLook(const Look& look, CreateArguments&&... arguments)
{
    Control* control = new Control;
#ifdef __WXGTK__
    control->wxControl::SetFont(look.font);
    SetColours(control, look);
    control->Create(std::forward<CreateArguments>(arguments)...);
#else
    control->Create(std::forward<CreateArguments>(arguments)...);
    control->SetFont(look.font);
    SetColours(control, look);
#endif
    return control;
}

#endif // BENCH_LOOK_H
