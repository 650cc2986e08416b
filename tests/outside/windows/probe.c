/* A window probe for the Windows build's test under Wine: it answers questions
 * about the windows on its desktop, one command a line on standard input, one
 * line of JSON on standard output each.
 *
 *   top                        the visible top-level windows of other processes
 *   children HWND              the child windows of one window
 *   state HWND                 text, rectangle, enabled and check state
 *   ink POINTS FAMILY BOLD T   how text T looks in a font made as the toolkit
 *                              makes one (empty face name, family ROMAN, SWISS
 *                              or MODERN): its ink box and its extent
 *   metrics                    the screen's DPI and the sizes of the caption
 *   focus                      the window that has the keyboard focus, and the
 *                              active window, of the foreground thread
 *   accessible HWND            what a screen reader reads of a control through
 *                              its accessibility interface (IAccessible): its
 *                              name, role, value and state, or null where the
 *                              control serves none
 *   quit
 *
 * It only reads: it never sends input, so every click and key of the test
 * reaches the game through the X server, as a player's would. Messages to the
 * game go with a time-out, so a busy game delays an answer but cannot hang it.
 * Licence: MIT (see LICENSE). */

#define COBJMACROS
#include <windows.h>
#include <oleacc.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LINE_MAX_CHARS 4096

static void put_json_string(const wchar_t* text)
{
    char utf8[LINE_MAX_CHARS * 4];
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    if (length <= 0)
        utf8[0] = '\0';
    putchar('"');
    for (const char* c = utf8; *c; c++)
    {
        const unsigned char byte = (unsigned char)*c;
        if (byte == '"' || byte == '\\')
            printf("\\%c", byte);
        else if (byte < 0x20)
            printf("\\u%04x", byte);
        else
            putchar(byte);
    }
    putchar('"');
}

static void put_rect(const char* name, RECT r)
{
    printf("\"%s\":[%ld,%ld,%ld,%ld]", name, r.left, r.top, r.right, r.bottom);
}

/* The window's text, asked of its own thread. */
static void window_text(HWND window, wchar_t* text, int size)
{
    DWORD_PTR copied = 0;
    text[0] = L'\0';
    if (!SendMessageTimeoutW(window, WM_GETTEXT, (WPARAM)size, (LPARAM)text, SMTO_ABORTIFHUNG, 2000,
                             &copied))
        text[0] = L'\0';
    text[size - 1] = L'\0';
}

static RECT client_on_screen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT origin = { 0, 0 };
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x, origin.y);
    return client;
}

static void put_window(HWND window)
{
    wchar_t text[LINE_MAX_CHARS];
    wchar_t class_name[256];
    RECT outer;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    GetClassNameW(window, class_name, 256);
    window_text(window, text, LINE_MAX_CHARS);
    GetWindowRect(window, &outer);
    printf("{\"hwnd\":%llu,\"pid\":%lu,\"id\":%ld,\"class\":", (unsigned long long)(UINT_PTR)window,
           pid, (long)GetWindowLongPtrW(window, GWLP_ID));
    put_json_string(class_name);
    printf(",\"text\":");
    put_json_string(text);
    printf(",");
    put_rect("rect", outer);
    printf(",");
    put_rect("client", client_on_screen(window));
    printf(",\"visible\":%s,\"enabled\":%s", IsWindowVisible(window) ? "true" : "false",
           IsWindowEnabled(window) ? "true" : "false");
    DWORD_PTR check = 0;
    wchar_t lower[256];
    wcscpy(lower, class_name);
    _wcslwr(lower);
    if (wcscmp(lower, L"button") == 0
        && SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &check))
        printf(",\"checked\":%s", check == BST_CHECKED ? "true" : "false");
    printf("}");
}

static int listed;

static BOOL CALLBACK put_top_level(HWND window, LPARAM own_pid)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == (DWORD)own_pid || !IsWindowVisible(window))
        return TRUE;
    if (listed++)
        putchar(',');
    put_window(window);
    return TRUE;
}

static BOOL CALLBACK put_child(HWND window, LPARAM unused)
{
    (void)unused;
    if (listed++)
        putchar(',');
    put_window(window);
    return TRUE;
}

static HWND parse_window(const char* text)
{
    return (HWND)(UINT_PTR)_strtoui64(text, NULL, 10);
}

/* A font as the toolkit builds one from a point size, a family and a weight
 * with an empty face name, for the screen's DPI. */
static HFONT toolkit_font(double points, const char* family, int bold, int dpi)
{
    LOGFONTW font;
    memset(&font, 0, sizeof font);
    font.lfHeight = -(LONG)(points * dpi / 72.0 + 0.5);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = PROOF_QUALITY;
    BYTE family_bits = FF_SWISS;
    if (strcmp(family, "ROMAN") == 0)
        family_bits = FF_ROMAN;
    else if (strcmp(family, "MODERN") == 0)
        family_bits = FF_MODERN;
    font.lfPitchAndFamily = DEFAULT_PITCH | family_bits;
    return CreateFontIndirectW(&font);
}

/* Draws the text black on white, as a static text draws its lines, and
 * reports the box of the pixels that are not white. */
static void put_ink(double points, const char* family, int bold, const char* utf8)
{
    wchar_t text[LINE_MAX_CHARS];
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text, LINE_MAX_CHARS);
    /* "\n" in the command stands for a line break. */
    for (wchar_t *from = text, *to = text;; from++, to++)
    {
        if (from[0] == L'\\' && from[1] == L'n')
        {
            *to = L'\n';
            from++;
        }
        else
        {
            *to = *from;
        }
        if (!*from)
            break;
    }

    HDC screen = GetDC(NULL);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(NULL, screen);
    const int width = 2000, height = 400;
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    HFONT font = toolkit_font(points, family, bold, dpi);
    HGDIOBJ old_font = SelectObject(dc, font);

    RECT all = { 0, 0, width, height };
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT place = { 10, 10, width, height };
    DrawTextW(dc, text, -1, &place, DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
    RECT extent = { 0, 0, 0, 0 };
    DrawTextW(dc, text, -1, &extent, DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS | DT_CALCRECT);
    GdiFlush();

    long left = width, top = height, right = -1, bottom = -1;
    const DWORD* pixels = bits;
    for (long y = 0; y < height; y++)
    {
        for (long x = 0; x < width; x++)
        {
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF)
            {
                if (x < left)
                    left = x;
                if (x > right)
                    right = x;
                if (y < top)
                    top = y;
                if (y > bottom)
                    bottom = y;
            }
        }
    }
    wchar_t face[LF_FACESIZE];
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    printf("{\"ink_width\":%ld,\"ink_height\":%ld,\"ink_top\":%ld,\"extent\":[%ld,%ld],"
           "\"ascent\":%ld,\"line\":%ld,\"face\":",
           right >= left ? right - left + 1 : 0, bottom >= top ? bottom - top + 1 : 0,
           bottom >= top ? top - 10 : 0, extent.right, extent.bottom, metrics.tmAscent,
           metrics.tmHeight);
    put_json_string(face);
    printf("}");

    SelectObject(dc, old_font);
    DeleteObject(font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

static void put_metrics(void)
{
    HDC screen = GetDC(NULL);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    printf("{\"dpi\":%d,\"caption\":%d,\"caption_button\":[%d,%d],\"frame\":[%d,%d],"
           "\"dialog_frame\":[%d,%d],\"menu\":%d}",
           dpi, GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXSIZE),
           GetSystemMetrics(SM_CYSIZE), GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME),
           GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME),
           GetSystemMetrics(SM_CYMENU));
}

static void put_focus(void)
{
    GUITHREADINFO info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(0, &info))
    {
        printf("null");
        return;
    }
    printf("{\"focus\":%llu,\"active\":%llu}", (unsigned long long)(UINT_PTR)info.hwndFocus,
           (unsigned long long)(UINT_PTR)info.hwndActive);
}

static void put_bstr(const char* name, HRESULT result, BSTR text)
{
    printf("\"%s\":", name);
    if (SUCCEEDED(result) && text)
        put_json_string(text);
    else
        printf("null");
    SysFreeString(text);
}

/* IAccessible's interface id. mingw-w64's import library of oleacc.dll
 * exports the name as a function, whose code would be taken for the id. */
static const IID accessible_iid = { 0x618736e0, 0x3c3d, 0x11cf,
                                    { 0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71 } };

/* The control's own object (OBJID_CLIENT), as a screen reader asks for it
 * when the control takes the focus; the answer crosses from the game's
 * process to this one through COM. */
static void put_accessible(HWND window)
{
    IAccessible* accessible = NULL;
    if (FAILED(AccessibleObjectFromWindow(window, (DWORD)OBJID_CLIENT, &accessible_iid,
                                          (void**)&accessible))
        || !accessible)
    {
        printf("null");
        return;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = NULL, value = NULL;
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    const HRESULT named = IAccessible_get_accName(accessible, self, &name);
    const HRESULT valued = IAccessible_get_accValue(accessible, self, &value);
    putchar('{');
    put_bstr("name", named, name);
    putchar(',');
    put_bstr("value", valued, value);
    printf(",\"role\":%ld", SUCCEEDED(IAccessible_get_accRole(accessible, self, &role))
                                   && role.vt == VT_I4 ? role.lVal : -1L);
    printf(",\"state\":%ld}", SUCCEEDED(IAccessible_get_accState(accessible, self, &state))
                                     && state.vt == VT_I4 ? state.lVal : -1L);
    VariantClear(&role);
    VariantClear(&state);
    IAccessible_Release(accessible);
}

/* Answers a command about the window its argument names, or null where it
 * names none. */
static void about_window(void (*put)(HWND))
{
    const char* argument = strtok(NULL, " ");
    HWND window = argument ? parse_window(argument) : NULL;
    if (window && IsWindow(window))
        put(window);
    else
        printf("null");
}

int main(void)
{
    char line[LINE_MAX_CHARS];
    setvbuf(stdout, NULL, _IOFBF, 1 << 16);
    CoInitialize(NULL);
    while (fgets(line, sizeof line, stdin))
    {
        line[strcspn(line, "\r\n")] = '\0';
        char* command = strtok(line, " ");
        if (!command)
            continue;
        if (strcmp(command, "quit") == 0)
            break;
        listed = 0;
        if (strcmp(command, "top") == 0)
        {
            putchar('[');
            EnumWindows(put_top_level, (LPARAM)GetCurrentProcessId());
            putchar(']');
        }
        else if (strcmp(command, "children") == 0)
        {
            const char* argument = strtok(NULL, " ");
            putchar('[');
            if (argument)
                EnumChildWindows(parse_window(argument), put_child, 0);
            putchar(']');
        }
        else if (strcmp(command, "state") == 0)
        {
            about_window(put_window);
        }
        else if (strcmp(command, "ink") == 0)
        {
            const char* points = strtok(NULL, " ");
            const char* family = strtok(NULL, " ");
            const char* bold = strtok(NULL, " ");
            const char* text = strtok(NULL, "");
            if (points && family && bold && text)
                put_ink(atof(points), family, atoi(bold), text);
            else
                printf("null");
        }
        else if (strcmp(command, "metrics") == 0)
        {
            put_metrics();
        }
        else if (strcmp(command, "focus") == 0)
        {
            put_focus();
        }
        else if (strcmp(command, "accessible") == 0)
        {
            about_window(put_accessible);
        }
        else
        {
            printf("null");
        }
        putchar('\n');
        fflush(stdout);
    }
    CoUninitialize();
    return 0;
}
