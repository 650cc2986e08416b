// probe: starts a program on the current X display and measures it from
// outside, as the X server sees it: when its window is mapped, when the window
// first shows what it goes on showing, its memory and CPU once idle, and, for
// the game, how long a click takes to show on screen.
// Licence: MIT (see LICENSE).
//
// Usage: probe [--settle MS] [--idle S] [--play] [--shot FILE.ppm] -- PROGRAM [ARGS]
// Prints one line of name=value pairs; times are milliseconds since the
// program was started.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

Clock::time_point started;
pid_t program = 0;

double Between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Ms(Clock::time_point t)
{
    return Between(started, t);
}

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The window may vanish between two reads; a failed read is reported by the
// caller, so the server's errors are not fatal here.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "probe: %s\n", why.c_str());
    if (program > 0)
        kill(program, SIGKILL);
    std::exit(1);
}

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Reads a window's pixels, through shared memory where the server offers it,
// since the probe polls many times a second and must not slow the server.
class Grabber
{
public:
    Grabber(Display* display, Window window, int width, int height)
        : width(width), height(height), display(display), window(window)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        visual = attributes.visual;
        depth = attributes.depth;
        if (XShmQueryExtension(display))
        {
            image = XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &shm, width,
                                    height);
            shm.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * image->height,
                               IPC_CREAT | 0600);
            shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
            shm.readOnly = False;
            XShmAttach(display, &shm);
            XSync(display, False);
            shmctl(shm.shmid, IPC_RMID, nullptr);
        }
    }

    ~Grabber()
    {
        if (image && shm.shmaddr)
        {
            XShmDetach(display, &shm);
            shmdt(shm.shmaddr);
            image->data = nullptr; // the segment is not the library's to free
            XDestroyImage(image);
        }
        else if (image)
        {
            XDestroyImage(image);
        }
    }

    // Takes a new picture; false when the window is gone or not viewable.
    bool Grab()
    {
        if (shm.shmaddr)
            return XShmGetImage(display, window, image, 0, 0, AllPlanes);
        if (image)
            XDestroyImage(image);
        image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
        return image != nullptr;
    }

    Rgb At(int x, int y) const
    {
        const unsigned long p = XGetPixel(image, x, y);
        return Rgb{ int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255) };
    }

    uint64_t Hash() const
    {
        uint64_t h = 1469598103934665603ull;
        const auto* data = reinterpret_cast<const unsigned char*>(image->data);
        const size_t size = size_t(image->bytes_per_line) * image->height;
        for (size_t i = 0; i < size; i += 4)
            h = (h ^ (data[i] | data[i + 1] << 8 | data[i + 2] << 16)) * 1099511628211ull;
        return h;
    }

    // Pixels in the rectangle darker than the lightest text colour: the ink
    // of a mark on a cell, whose background is always light or mid grey.
    int InkIn(int x0, int y0, int x1, int y1) const
    {
        int ink = 0;
        for (int y = y0; y < y1; y++)
        {
            for (int x = x0; x < x1; x++)
            {
                const Rgb c = At(x, y);
                if (c.r + c.g + c.b < 3 * 100)
                    ink++;
            }
        }
        return ink;
    }

    void SavePpm(const std::string& path) const
    {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << width << ' ' << height << "\n255\n";
        for (int y = 0; y < height; y++)
        {
            for (int x = 0; x < width; x++)
            {
                const Rgb c = At(x, y);
                out.put(char(c.r)).put(char(c.g)).put(char(c.b));
            }
        }
    }

    const int width, height;

private:
    Display* display;
    Window window;
    Visual* visual = nullptr;
    int depth = 0;
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
};

// Waits for the first top-level window to be mapped, handling the events of
// the root window (with no window manager they all arrive there).
Window WaitForMap(Display* display, pid_t child, Clock::time_point deadline)
{
    while (Clock::now() < deadline)
    {
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            Fail("the program ended before its window was mapped");
        pollfd fd{ ConnectionNumber(display), POLLIN, 0 };
        poll(&fd, 1, 5);
    }
    Fail("no window was mapped");
}

// Polls the window until its pixels have not changed for settleMs, and
// returns when they first took their final value.
Clock::time_point WaitForSettledPaint(Grabber& grabber, int settleMs)
{
    uint64_t last = 0;
    Clock::time_point changed = Clock::now();
    const Clock::time_point deadline = changed + std::chrono::seconds(120);
    while (Clock::now() < deadline)
    {
        if (!grabber.Grab())
            Fail("the window could not be read");
        const Clock::time_point now = Clock::now();
        const uint64_t hash = grabber.Hash();
        if (hash != last)
        {
            last = hash;
            changed = now;
        }
        else if (now - changed > std::chrono::milliseconds(settleMs))
        {
            return changed;
        }
        Sleep(1);
    }
    Fail("the window never settled");
}

long Field(const std::string& text, const std::string& name)
{
    const size_t at = text.find(name);
    return at == std::string::npos ? -1 : std::atol(text.c_str() + at + name.size());
}

std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// CPU clock ticks used by all threads of the process, and their context
// switches (each one a wake-up when the process is idle).
struct Usage
{
    long ticks = 0;
    long switches = 0;
};

Usage UsageOf(pid_t pid)
{
    Usage usage;
    const std::string stat = Slurp("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 15 && fields >> field; i++)
    {
        if (i == 14 || i == 15)
            usage.ticks += std::atol(field.c_str());
    }
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(tasks.c_str()))
    {
        while (dirent* entry = readdir(dir))
        {
            if (entry->d_name[0] == '.')
                continue;
            const std::string status = Slurp(tasks + "/" + entry->d_name + "/status");
            usage.switches += Field(status, "voluntary_ctxt_switches:");
            usage.switches += Field(status, "nonvoluntary_ctxt_switches:");
        }
        closedir(dir);
    }
    return usage;
}

struct Cells
{
    int left, top, width, height; // of one cell; the gap between cells is 3
    int X(int column) const { return left + column * (width + 3); }
    int Y(int row) const { return top + row * (height + 3); }
};

// Finds the board from its dark grey cells: the rows and columns mostly of
// that grey (text elsewhere has a few such pixels at its edges).
Cells FindBoard(const Grabber& grabber)
{
    const Rgb dark{ 150, 150, 150 };
    auto darkRow = [&](int y) {
        int count = 0;
        for (int x = 0; x < grabber.width; x++)
            count += grabber.At(x, y) == dark;
        return count > grabber.width / 2;
    };
    int y0 = 0;
    while (y0 < grabber.height && !darkRow(y0))
        y0++;
    int y1 = grabber.height - 1;
    while (y1 > y0 && !darkRow(y1))
        y1--;
    if (y0 >= y1)
        Fail("no dark grey board on screen");
    const int middle = (y0 + y1) / 2;
    int x0 = 0;
    while (x0 < grabber.width && !(grabber.At(x0, middle) == dark))
        x0++;
    int x1 = grabber.width - 1;
    while (x1 > x0 && !(grabber.At(x1, middle) == dark))
        x1--;
    return Cells{ x0, y0, (x1 - x0 + 1 - 6) / 3, (y1 - y0 + 1 - 6) / 3 };
}

class Player
{
public:
    Player(Display* display, Window window, Grabber& grabber)
        : display(display), grabber(grabber)
    {
        Window child;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &originX,
                              &originY, &child);
    }

    // Presses at (x, y) of the window and releases; returns when released.
    Clock::time_point Click(int x, int y)
    {
        XTestFakeMotionEvent(display, -1, originX + x, originY + y, CurrentTime);
        XSync(display, False);
        Sleep(60);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XSync(display, False);
        Sleep(40);
        const Clock::time_point released = Clock::now();
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        return released;
    }

    // Polls until the condition holds on the window's pixels.
    Clock::time_point WaitFor(const std::function<bool(const Grabber&)>& condition,
                              const char* what)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline)
        {
            grabber.Grab();
            // The picture shows the screen at some moment of the read; its
            // end is the safe side for a delay.
            const Clock::time_point now = Clock::now();
            if (condition(grabber))
                return now;
            Sleep(1);
        }
        Fail(std::string("timed out waiting for ") + what);
    }

private:
    Display* display;
    Grabber& grabber;
    int originX = 0, originY = 0;
};

bool HasMark(const Grabber& g, const Cells& cells, int cell)
{
    const int x = cells.X(cell % 3), y = cells.Y(cell / 3);
    const int w = cells.width, h = cells.height;
    return g.InkIn(x + w / 4, y + h / 4, x + 3 * w / 4, y + 3 * h / 4) > 30;
}

bool IsLight(const Grabber& g, const Cells& cells)
{
    return g.At(cells.X(0) + 8, cells.Y(0) + 8) == Rgb{ 230, 230, 230 };
}

// Finds the check box: the first row of ink above the grid's top row,
// within the middle of the window.
int FindCheckBoxRow(const Grabber& g, const Cells& cells)
{
    const int top = cells.Y(0) - 3 - cells.height;
    int bottom = -1;
    for (int y = top - 1; y > 0; y--)
    {
        const bool ink = g.InkIn(g.width / 2 - 120, y, g.width / 2 + 120, y + 1) > 0;
        if (ink && bottom < 0)
            bottom = y;
        else if (!ink && bottom >= 0)
            return (y + bottom) / 2;
    }
    Fail("no check box found");
}

// Plays through the screen: New Game, one two-player move, the check box,
// one move against the computer; prints the delays from click to screen.
void Play(Display* display, Window window, Grabber& grabber)
{
    const Cells cells = FindBoard(grabber);
    const int checkBoxY = FindCheckBoxRow(grabber, cells);
    if (std::getenv("PROBE_DEBUG"))
        std::fprintf(stderr, "board at %d,%d, cells %dx%d, check box at y %d\n", cells.left,
                     cells.top, cells.width, cells.height, checkBoxY);
    Player player(display, window, grabber);
    auto centreX = [&](int cell) { return cells.X(cell % 3) + cells.width / 2; };
    auto centreY = [&](int cell) { return cells.Y(cell / 3) + cells.height / 2; };

    player.Click(centreX(1), cells.Y(0) - 3 - cells.height / 2);
    player.WaitFor([&](const Grabber& g) { return IsLight(g, cells); }, "New Game");
    Sleep(200);

    Clock::time_point released = player.Click(centreX(0), centreY(0));
    Clock::time_point shown =
        player.WaitFor([&](const Grabber& g) { return HasMark(g, cells, 0); }, "the X");
    std::printf(" human_2p_ms=%.1f", Between(released, shown));
    Sleep(200);

    player.Click(grabber.width / 2, checkBoxY);
    player.WaitFor([&](const Grabber& g) { return !HasMark(g, cells, 0); }, "the reset");
    Sleep(200);

    released = player.Click(centreX(0), centreY(0));
    shown = player.WaitFor([&](const Grabber& g) { return HasMark(g, cells, 0); }, "the X");
    const Clock::time_point answered =
        player.WaitFor([&](const Grabber& g) { return HasMark(g, cells, 4); }, "the O");
    std::printf(" human_ms=%.1f computer_ms=%.1f", Between(released, shown),
                Between(released, answered));
}

struct Options
{
    int settleMs = 1000;
    int idleSeconds = 5;
    bool play = false;
    std::string shot;
};

// Watches the started program: its window's map and paint, its memory and
// its idle CPU, and then, if asked, plays through its screen.
void Measure(Display* display, pid_t child, const Options& options)
{
    const Window window = WaitForMap(display, child, started + std::chrono::seconds(120));
    const Clock::time_point mapped = Clock::now();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Grabber grabber(display, window, attributes.width, attributes.height);
    const Clock::time_point painted = WaitForSettledPaint(grabber, options.settleMs);
    std::printf("map_ms=%.1f paint_ms=%.1f", Ms(mapped), Ms(painted));
    if (!options.shot.empty())
        grabber.SavePpm(options.shot);

    const std::string rollup = Slurp("/proc/" + std::to_string(child) + "/smaps_rollup");
    std::printf(" rss_kb=%ld pss_kb=%ld", Field(rollup, "\nRss:"), Field(rollup, "\nPss:"));

    if (options.idleSeconds > 0)
    {
        const Usage before = UsageOf(child);
        Sleep(options.idleSeconds * 1000);
        const Usage after = UsageOf(child);
        std::printf(" idle_ticks=%ld idle_wakeups=%ld", after.ticks - before.ticks,
                    after.switches - before.switches);
    }

    if (options.play)
        Play(display, window, grabber);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int first = 1;
    for (; first < argc; first++)
    {
        const std::string arg = argv[first];
        if (arg == "--")
        {
            first++;
            break;
        }
        if (arg == "--settle" && first + 1 < argc)
            options.settleMs = std::atoi(argv[++first]);
        else if (arg == "--idle" && first + 1 < argc)
            options.idleSeconds = std::atoi(argv[++first]);
        else if (arg == "--shot" && first + 1 < argc)
            options.shot = argv[++first];
        else if (arg == "--play")
            options.play = true;
        else
            Fail("unknown option " + arg);
    }
    if (first >= argc)
        Fail("usage: probe [--settle MS] [--idle S] [--play] [--shot FILE] -- PROGRAM [ARGS]");

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the display");
    XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The pointer rests in a corner, so that no control starts highlighted.
    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    XSync(display, False);

    started = Clock::now();
    const pid_t child = program = fork();
    if (child == 0)
    {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        _exit(127);
    }

    Measure(display, child, options);

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return 0;
}
