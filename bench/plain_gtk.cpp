// plain_gtk: the game's first view built with GTK alone, no wxWidgets: the
// same widgets, texts, fonts, colours, layout, icon and screen-reader names,
// showing the same pixels; the least this window can cost, the benchmark's
// floor.
// Licence: MIT (see LICENSE).
//
// The window is laid out as the game's sizers lay it out: a column of
// controls with 10-pixel borders above a 4 x 3 grid with 3-pixel gaps that
// takes the rest, each grid cell as wide and as tall as the others, the
// pixels an even share leaves over staying unused. A small container does
// that arithmetic, since GTK's own grid gives those pixels to the first
// cells. Every look is in one style sheet for the whole screen.
//
// Three things follow the game's toolkit rather than GTK's defaults, since
// they show: each control's drawing is kept within its place; a text is
// given a pixel more than it needs; and the two lines are taller than GTK
// makes them, by the offset of their text within them as first laid out
// (4 and 2 pixels at the normal text size, given here in the style sheet).

#include <gtk/gtk.h>

#include "config.h"
#include "icons.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

const char* const styleSheet = R"(
#client { background: rgb(240, 240, 240); }
#game-of { color: rgb(13, 132, 123); font: bold 14pt Serif; }
#title { color: rgb(13, 132, 200); font: bold 30pt Serif; }
#credit { color: rgb(13, 132, 123); font: 14pt Sans; }
#score { color: rgb(80, 80, 80); font: 12pt Sans; min-height: 36px; }
#player { color: rgb(80, 180, 100); font: bold 13pt Monospace; min-height: 34px; }
#computer, #new-game { font: bold 13pt Monospace; }
.cell { background: rgb(150, 150, 150); font: bold 40pt Monospace; }
)";

// ---- the layout ----

enum Align
{
    START,
    CENTRE,
    END,
    FILL
};

const int border = 10; // around each control of the column
const int gap = 3;     // between the grid's cells
const int rows = 4, columns = 3;

struct Layout
{
    std::vector<std::pair<GtkWidget*, Align>> column; // top to bottom
    GtkWidget* grid[rows][columns] = {};              // null where a cell is empty
};

GtkWidget* clientArea = nullptr; // the container below the menu bar
Layout layout;

GtkRequisition Natural(GtkWidget* widget)
{
    GtkRequisition natural;
    gtk_widget_get_preferred_size(widget, nullptr, &natural);
    return natural;
}

// A text's width has a pixel to spare, so that GTK never wraps it.
int Width(GtkWidget* widget, GtkRequisition natural)
{
    return natural.width + (GTK_IS_LABEL(widget) ? 1 : 0);
}

// Places a control and keeps its drawing within its place, as the game's
// toolkit does: a text's ink and a button's shadow are not drawn beyond it,
// only a focus outline drawn outside (a check box's) is.
void Place(GtkWidget* widget, int x, int y, int width, int height)
{
    GtkAllocation at = { x, y, width, height };
    gtk_widget_size_allocate(widget, &at);
    GtkAllocation clip;
    gtk_widget_get_clip(widget, &clip);
    if (clip.width <= width && clip.height <= height)
        return;
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    int offset, thickness;
    gtk_style_context_get(style, gtk_style_context_get_state(style), "outline-offset", &offset,
                          "outline-width", &thickness, nullptr);
    const int outline = std::max(offset + thickness, 0);
    GtkAllocation kept = { x - outline, y - outline, width + 2 * outline, height + 2 * outline };
    gtk_widget_set_clip(widget, &kept);
}

// The largest of the grid cells' natural sizes: each cell is at least that.
GtkRequisition GridCell()
{
    GtkRequisition cell = { 0, 0 };
    for (auto& row : layout.grid)
    {
        for (GtkWidget* widget : row)
        {
            if (!widget)
                continue;
            const GtkRequisition natural = Natural(widget);
            cell.width = std::max(cell.width, natural.width);
            cell.height = std::max(cell.height, natural.height);
        }
    }
    return cell;
}

void ContentSize(int* width, int* height)
{
    const GtkRequisition cell = GridCell();
    *width = columns * cell.width + (columns - 1) * gap;
    *height = rows * cell.height + (rows - 1) * gap;
    for (auto& [widget, align] : layout.column)
    {
        const GtkRequisition natural = Natural(widget);
        *width = std::max(*width, Width(widget, natural) + 2 * border);
        *height += natural.height + 2 * border;
    }
}

void PreferredWidth(GtkWidget*, int* minimum, int* natural)
{
    int height;
    ContentSize(minimum, &height);
    *natural = *minimum;
}

void PreferredHeight(GtkWidget*, int* minimum, int* natural)
{
    int width;
    ContentSize(&width, minimum);
    *natural = *minimum;
}

void Allocate(GtkWidget* container, GtkAllocation* area)
{
    gtk_widget_set_allocation(container, area);
    int y = area->y;
    for (auto& [widget, align] : layout.column)
    {
        const GtkRequisition natural = Natural(widget);
        const int room = area->width - 2 * border;
        const int width = align == FILL ? room : Width(widget, natural);
        int x = area->x + border;
        if (align == CENTRE)
            x += (room - width) / 2;
        else if (align == END)
            x += room - width;
        Place(widget, x, y + border, width, natural.height);
        y += natural.height + 2 * border;
    }
    const int cellWidth = (area->width - (columns - 1) * gap) / columns;
    const int cellHeight = (area->y + area->height - y - (rows - 1) * gap) / rows;
    for (int row = 0; row < rows; row++)
    {
        for (int col = 0; col < columns; col++)
        {
            if (GtkWidget* widget = layout.grid[row][col])
                Place(widget, area->x + col * (cellWidth + gap), y + row * (cellHeight + gap),
                      cellWidth, cellHeight);
        }
    }
}

// The client area paints its own background, as a window's does.
gboolean DrawBackground(GtkWidget* widget, cairo_t* cr, gpointer)
{
    gtk_render_background(gtk_widget_get_style_context(widget), cr, 0, 0,
                          gtk_widget_get_allocated_width(widget),
                          gtk_widget_get_allocated_height(widget));
    return FALSE;
}

// A container whose children are placed by the layout above; GtkFixed keeps
// the list of children and draws them.
GType ClientAreaType()
{
    static GType type = 0;
    if (!type)
    {
        GTypeQuery fixed;
        g_type_query(GTK_TYPE_FIXED, &fixed);
        type = g_type_register_static_simple(
            GTK_TYPE_FIXED, "PlainClientArea", fixed.class_size,
            [](gpointer type_class, gpointer) {
                GtkWidgetClass* widget = GTK_WIDGET_CLASS(type_class);
                widget->get_preferred_width = PreferredWidth;
                widget->get_preferred_height = PreferredHeight;
                widget->size_allocate = Allocate;
            },
            fixed.instance_size, nullptr, GTypeFlags(0));
    }
    return type;
}

// ---- the controls ----

GtkWidget* Named(GtkWidget* widget, const char* name)
{
    gtk_widget_set_name(widget, name);
    gtk_container_add(GTK_CONTAINER(clientArea), widget);
    return widget;
}

void AddToColumn(GtkWidget* widget, const char* name, Align align)
{
    layout.column.emplace_back(Named(widget, name), align);
}

void SetAccessibleName(GtkWidget* widget, const char* name)
{
    atk_object_set_name(gtk_widget_get_accessible(widget), name);
}

GtkWidget* Text(const char* text)
{
    GtkWidget* label = gtk_label_new(text);
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_yalign(GTK_LABEL(label), 0);
    return label;
}

GtkWidget* TextLine(const char* text, const char* name)
{
    GtkWidget* line = gtk_entry_new();
    gtk_entry_set_width_chars(GTK_ENTRY(line), 1);
    gtk_entry_set_text(GTK_ENTRY(line), text);
    gtk_editable_set_editable(GTK_EDITABLE(line), FALSE);
    gtk_entry_set_alignment(GTK_ENTRY(line), 0.5);
    AddToColumn(line, name, FILL);
    return line;
}

GtkWidget* MenuBar()
{
    GtkWidget* menu = gtk_menu_new();
    for (const char* item : { "_New Game", "_About", "", "E_xit" })
    {
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), *item ? gtk_menu_item_new_with_mnemonic(item)
                                                          : gtk_separator_menu_item_new());
    }
    GtkWidget* game = gtk_menu_item_new_with_mnemonic("_Game");
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(game), menu);
    GtkWidget* bar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), game);
    return bar;
}

// The game's first view: the player line written, the board dark and
// disabled until New Game, the keyboard on New Game.
GtkWidget* GameWindow()
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Tic Tac Toe");
    gtk_window_set_default_size(GTK_WINDOW(window), 580, 640);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    GList* icons = nullptr;
    for (const IconPicture& picture : iconPictures)
    {
        icons = g_list_append(icons, gdk_pixbuf_new_from_data(picture.pixels, GDK_COLORSPACE_RGB,
                                                              TRUE, 8, picture.size, picture.size,
                                                              picture.rowstride, nullptr, nullptr));
    }
    gtk_window_set_icon_list(GTK_WINDOW(window), icons);
    g_list_free_full(icons, g_object_unref);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    clientArea = GTK_WIDGET(g_object_new(ClientAreaType(), nullptr));
    gtk_widget_set_name(clientArea, "client");
    gtk_widget_set_vexpand(clientArea, TRUE);
    g_signal_connect(clientArea, "draw", G_CALLBACK(DrawBackground), nullptr);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(box), MenuBar());
    gtk_container_add(GTK_CONTAINER(box), clientArea);
    gtk_container_add(GTK_CONTAINER(window), box);

    AddToColumn(Text("A Game of"), "game-of", START);
    AddToColumn(Text("Tic Tac Toe"), "title", CENTRE);
    AddToColumn(Text(TICTACTOE_CREDIT), "credit", END);
    SetAccessibleName(TextLine("Score: Player X = 0  ||  Player O = 0  ||  Ties = 0", "score"),
                      "Score");
    SetAccessibleName(TextLine(" Current: Player 1 (X) ", "player"), "Current player");
    AddToColumn(gtk_check_button_new_with_label("Against the Computer?"), "computer", CENTRE);
    GtkWidget* newGame = Named(gtk_button_new_with_label("New Game"), "new-game");
    layout.grid[0][1] = newGame;

    // clang-format off
    static const char* const places[9] = {
        "top left, empty",    "top centre, empty",    "top right, empty",
        "middle left, empty", "centre, empty",        "middle right, empty",
        "bottom left, empty", "bottom centre, empty", "bottom right, empty",
    };
    // clang-format on
    for (int cell = 0; cell < 9; cell++)
    {
        // A button of no label holds an empty image, as the game's cells do.
        GtkWidget* button = gtk_button_new();
        gtk_container_add(GTK_CONTAINER(button), gtk_image_new());
        gtk_style_context_add_class(gtk_widget_get_style_context(button), "cell");
        gtk_widget_set_sensitive(button, FALSE);
        SetAccessibleName(button, places[cell]);
        layout.grid[1 + cell / 3][cell % 3] = Named(button, "cell");
    }
    gtk_widget_grab_focus(newGame);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    // The game keeps the C locale, which its toolkit leaves as it is.
    gtk_disable_setlocale();
    gtk_init(&argc, &argv);
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, styleSheet, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    gtk_widget_show_all(GameWindow());
    gtk_main();
    return 0;
}
