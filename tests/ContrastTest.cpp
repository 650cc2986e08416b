// Readability: every text of the game window and the About box, measured on
// the screen against what is painted around it, in the current desktop theme.
// The suite runs once with a light and once with a dark theme.

#include "GameTest.h"
#include "XDisplay.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>

namespace
{

// The usual threshold for normal-sized text.
const double enough = 4.5;

double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& colour)
{
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green())
           + 0.0722 * Linear(colour.Blue());
}

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 3 && std::abs(a.Green() - b.Green()) <= 3
           && std::abs(a.Blue() - b.Blue()) <= 3;
}

std::string Rgb(const wxColour& colour)
{
    return wxString::Format("(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue())
        .utf8_string();
}

struct Reading
{
    std::string what;
    wxColour text, background;
    double ratio;
    int inkedPixels; // pixels of the text's box in colours that its margin lacks
};

// Colours that the game's design fixes and that fall short of the threshold.
// They are reported rather than changed; each is listed with the ratio it was
// measured at, and the test fails if one reads any worse.
struct Shortfall
{
    const char* what;
    wxColour text, background;
    double ratio;
};

const Shortfall knownShortfalls[] = {
    // The title block on the window's own (240, 240, 240).
    { "title \"A Game of\"", wxColour(13, 132, 123), wxColour(240, 240, 240), 4.00 },
    { "title \"Tic Tac Toe\"", wxColour(13, 132, 200), wxColour(240, 240, 240), 3.58 },
    { "credit line", wxColour(13, 132, 123), wxColour(240, 240, 240), 4.00 },
    // The player line's green on the line's white field.
    { "player line", wxColour(80, 180, 100), wxColour(255, 255, 255), 2.61 },
    // A light theme's grey for the marks on a disabled board, on the fixed
    // shades behind them. A dark theme's board has black marks instead.
    { "X on the green line", wxColour(146, 149, 149), wxColour(0, 255, 0), 2.20 },
    { "O off the line", wxColour(146, 149, 149), wxColour(230, 230, 230), 2.42 },
    // The About box's texts on a light theme's dialog colour.
    { "About title", wxColour(13, 132, 200), wxColour(246, 245, 244), 3.74 },
    { "About author line", wxColour(13, 132, 123), wxColour(246, 245, 244), 4.19 },
    { "About web addresses", wxColour(13, 132, 143), wxColour(246, 245, 244), 4.09 },
    // The same on white, which the box gets under a dark theme.
    { "About title", wxColour(13, 132, 200), wxColour(255, 255, 255), 4.08 },
    { "About web addresses", wxColour(13, 132, 143), wxColour(255, 255, 255), 4.45 },
};

// Reads a text that lies inside `inner`, with background all around it in
// `outer`. The background is the commonest colour of that margin; the text's
// colour is the commonest colour inside that the margin does not show. The
// glyphs' fully inked pixels all share that colour, while their anti-aliased
// edges, a text shadow or a shaded button face spread over many shades.
Reading Read(const std::string& what, const wxImage& screen, const wxRect& outer,
             const wxRect& inner)
{
    auto at = [&screen](int x, int y) {
        return (static_cast<unsigned long>(screen.GetRed(x, y)) << 16)
               | (screen.GetGreen(x, y) << 8) | screen.GetBlue(x, y);
    };
    const wxRect box = wxRect(outer).Intersect(wxRect(screen.GetSize()));
    std::map<unsigned long, int> margin, text;
    for (int y = box.y; y <= box.GetBottom(); y++)
    {
        for (int x = box.x; x <= box.GetRight(); x++)
        {
            if (inner.Contains(x, y))
                text[at(x, y)]++;
            else
                margin[at(x, y)]++;
        }
    }
    auto commonest = [](const std::map<unsigned long, int>& counts) {
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
    };
    auto colour = [](unsigned long rgb) {
        return wxColour(rgb >> 16, (rgb >> 8) & 255, rgb & 255);
    };

    Reading reading{ what, wxColour(), wxColour(), 1.0, 0 };
    if (margin.empty())
        return reading;
    reading.background = colour(commonest(margin)->first);
    for (const auto& shade : margin)
        text.erase(shade.first);
    if (text.empty())
        return reading;
    reading.text = colour(commonest(text)->first);
    reading.ratio = ContrastRatio(reading.text, reading.background);
    for (const auto& [rgb, count] : text)
        reading.inkedPixels += count;
    return reading;
}

// Reads the one line of text that a button or a text line draws: the text's
// extent, centred in the control, read clear of the control's border.
Reading ReadControl(const std::string& what, const wxImage& screen, wxWindow* control,
                    const wxString& label)
{
    const wxRect bounds = control->GetScreenRect();
    const wxSize extent = control->GetTextExtent(label);
    const wxRect inner(bounds.x + (bounds.width - extent.x) / 2,
                       bounds.y + (bounds.height - extent.y) / 2, extent.x, extent.y);
    return Read(what, screen, wxRect(inner).Inflate(4, 3).Intersect(wxRect(bounds).Deflate(3)),
                inner);
}

// Reads a window that stands on its parent's background: a label, or a check
// box whose label outweighs its small box.
Reading ReadWindow(const std::string& what, const wxImage& screen, wxWindow* window,
                   const wxRect& clip)
{
    const wxRect inner = window->GetScreenRect();
    return Read(what, screen, wxRect(inner).Inflate(3).Intersect(clip), inner);
}

// The screen once the window has been painted: two grabs in a row alike.
wxImage SettledScreen(wxWindow* window)
{
    EXPECT_TRUE(WaitFor([window] { return window->IsShownOnScreen(); }));
    const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
    wxImage last;
    wxImage shot;
    WaitFor([&] {
        last = shot;
        shot = GrabScreen(screen);
        return SameImage(last, shot);
    });
    return shot;
}

class ContrastTest : public GameTest
{
protected:
    // The texts of the game window that every view shows.
    std::vector<Reading> WindowTexts(const wxImage& screen)
    {
        const std::vector<wxStaticText*> titles = StaticTexts(game);
        const wxRect window = game->GetScreenRect();
        const wxRect menuBar(window.GetPosition(),
                             wxSize(window.width, game->ClientToScreen(wxPoint()).y - window.y));
        return {
            Read("menu bar", screen, menuBar, wxRect(menuBar).Deflate(3)),
            ReadWindow("title \"A Game of\"", screen, titles.at(0), window),
            ReadWindow("title \"Tic Tac Toe\"", screen, titles.at(1), window),
            ReadWindow("credit line", screen, titles.at(2), window),
            ReadControl("score line", screen, game->score, game->score->GetValue()),
            ReadControl("player line", screen, game->player, game->player->GetValue()),
            ReadWindow("check box", screen, game->cCo, window),
            ReadControl("New Game", screen, game->bNew, game->bNew->GetLabel()),
        };
    }

    Reading Cell(const wxImage& screen, int cell, const std::string& what)
    {
        wxButton* button = CellButton(game, cell);
        return ReadControl(what, screen, button, button->GetLabel());
    }

    // Each reading is printed; one below the threshold fails unless it is a
    // known shortfall, which must read no worse than it was measured.
    void ExpectReadable(const std::string& view, const std::vector<Reading>& readings)
    {
        for (const Reading& reading : readings)
        {
            const Shortfall* known = nullptr;
            for (const Shortfall& shortfall : knownShortfalls)
            {
                if (reading.what == shortfall.what && Near(reading.text, shortfall.text)
                    && Near(reading.background, shortfall.background))
                    known = &shortfall;
            }
            std::cout << std::fixed << std::setprecision(2) << view << ", " << reading.what << ": "
                      << Rgb(reading.text) << " on " << Rgb(reading.background) << " = "
                      << reading.ratio << ":1" << (known ? "  (known shortfall)" : "") << "\n";
            SCOPED_TRACE(view + ", " + reading.what);
            EXPECT_GT(reading.inkedPixels, 20) << "no text found";
            if (known)
                EXPECT_GE(reading.ratio, known->ratio - 0.05);
            else
                EXPECT_GE(reading.ratio, enough)
                    << Rgb(reading.text) << " on " << Rgb(reading.background);
        }
    }
};

} // namespace

TEST_F(ContrastTest, FirstView)
{
    ExpectReadable("first view", WindowTexts(SettledScreen(game)));
}

TEST_F(ContrastTest, BoardWithXAndO)
{
    ClickNewGame();
    Play("04");
    const wxImage screen = SettledScreen(game);
    std::vector<Reading> readings = WindowTexts(screen);
    readings.push_back(Cell(screen, 0, "X on a cell"));
    readings.push_back(Cell(screen, 4, "O on a cell"));
    ExpectReadable("X and O", readings);
}

// X wins the top row, 0, 1, 2, against O on 3 and 4; the board is then
// disabled, the line green.
TEST_F(ContrastTest, WinningLine)
{
    ClickNewGame();
    wxTEST_DIALOG(Play("03142"), ExpectMessage(xWinsMessage));
    const wxImage screen = SettledScreen(game);
    std::vector<Reading> readings = WindowTexts(screen);
    readings.push_back(Cell(screen, 0, "X on the green line"));
    readings.push_back(Cell(screen, 3, "O off the line"));
    ExpectReadable("winning line", readings);
}

// The About box is modal; while the test hook holds it, it is shown on its own
// for as long as it takes to read it.
TEST_F(ContrastTest, AboutBox)
{
    wxTEST_DIALOG(ChooseMenu(ID_MAB), wxExpectModal<AboutDialog>([this](AboutDialog* about) {
                      about->Show();
                      const wxImage screen = SettledScreen(about);
                      const char* names[] = { "About title", "About author line",
                                              "About description", "About web addresses" };
                      std::vector<Reading> readings;
                      const std::vector<wxStaticText*> texts = StaticTexts(about);
                      for (size_t i = 0; i < texts.size() && i < 4; i++)
                          readings.push_back(
                              ReadWindow(names[i], screen, texts[i], about->GetScreenRect()));
                      EXPECT_EQ(readings.size(), 4u);
                      ExpectReadable("About box", readings);
                      about->Hide();
                  }));
}
