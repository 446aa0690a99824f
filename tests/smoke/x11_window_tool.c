/* What the real-window smoke test needs from the X display, with no window manager running:
 *   x11_window_tool wait TITLE SECONDS       waits until a window titled TITLE is shown
 *   x11_window_tool photo TITLE FILE.png [REFERENCE.png]
 *                                            saves that window's pixels, prints how many colours it has
 *                                            and how many pixels differ from the reference
 *   x11_window_tool close TITLE              presses its close button (sends the delete-window request
 *                                            that a window manager sends, so the program decides)
 *   x11_window_tool count TITLE              prints how many windows titled TITLE are shown
 * Exit code 0 on success, 1 with a one-line message otherwise. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int Fail(const char* what, const char* detail) {
    fprintf(stderr, "x11_window_tool: %s%s\n", what, detail ? detail : "");
    return 1;
}

static int HasTitle(Display* d, Window w, const char* title) {
    char* name = NULL;
    int same = XFetchName(d, w, &name) && name && strcmp(name, title) == 0;
    if (name) XFree(name);
    return same;
}

/* Depth-first over the window tree: the first viewable window with the title. */
static Window FindWindow(Display* d, Window under, const char* title) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(d, under, &attributes) && attributes.map_state == IsViewable &&
        HasTitle(d, under, title))
        return under;
    Window root, parent, *children = NULL;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, under, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindWindow(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

static int CountWindows(Display* d, Window under, const char* title) {
    XWindowAttributes attributes;
    int found = XGetWindowAttributes(d, under, &attributes) && attributes.map_state == IsViewable &&
                HasTitle(d, under, title);
    Window root, parent, *children = NULL;
    unsigned count = 0;
    if (XQueryTree(d, under, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            found += CountWindows(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

static void SleepMs(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static Window WaitForWindow(Display* d, const char* title, double seconds) {
    for (double waited = 0; waited <= seconds; waited += 0.05) {
        Window w = FindWindow(d, DefaultRootWindow(d), title);
        if (w) return w;
        SleepMs(50);
    }
    return 0;
}

static int ShiftOf(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

static int CompareColours(const void* a, const void* b) {
    uint32_t x = *(const uint32_t*)a, y = *(const uint32_t*)b;
    return (x > y) - (x < y);
}

static size_t CountColours(uint32_t* pixels, size_t count) {
    qsort(pixels, count, sizeof *pixels, CompareColours);
    size_t distinct = count ? 1 : 0;
    for (size_t i = 1; i < count; ++i)
        distinct += pixels[i] != pixels[i - 1];
    return distinct;
}

static int WritePng(const char* path, const uint32_t* rgb, int width, int height) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)width;
    image.height = (png_uint_32)height;
    image.format = PNG_FORMAT_BGRA; /* 0xAARRGGBB words in little-endian memory */
    return png_image_write_to_file(&image, path, 0, rgb, 0, NULL);
}

/* The pixels of a PNG file as 0xFFRRGGBB words; NULL when it cannot be read. */
static uint32_t* ReadPng(const char* path, int* width, int* height) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return NULL;
    image.format = PNG_FORMAT_BGRA;
    uint32_t* pixels = malloc(PNG_IMAGE_SIZE(image));
    if (!pixels || !png_image_finish_read(&image, NULL, pixels, 0, NULL)) {
        free(pixels);
        png_image_free(&image);
        return NULL;
    }
    *width = (int)image.width;
    *height = (int)image.height;
    return pixels;
}

/* How many pixels differ from the reference picture; -1 when its size differs or it cannot be read. */
static long CountDifferences(const uint32_t* rgb, int width, int height, const char* referencePath) {
    int refWidth = 0, refHeight = 0;
    uint32_t* reference = ReadPng(referencePath, &refWidth, &refHeight);
    long differing = -1;
    if (reference && refWidth == width && refHeight == height) {
        differing = 0;
        for (size_t i = 0; i < (size_t)width * (size_t)height; ++i) {
            differing += (rgb[i] & 0xFFFFFFu) != (reference[i] & 0xFFFFFFu);
        }
    }
    free(reference);
    return differing;
}

/* Saves the window's pixels and prints "WxH colours=N", with " differing=M" when compared with a
 * reference (M is -1 when the reference has another size). */
static int Photo(Display* d, Window w, const char* path, const char* referencePath) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return Fail("cannot read the window's attributes", NULL);
    XImage* image = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!image) return Fail("cannot read the window's pixels", NULL);
    size_t count = (size_t)a.width * (size_t)a.height;
    uint32_t* rgb = malloc(count * sizeof *rgb);
    if (!rgb) return Fail("out of memory", NULL);
    int rs = ShiftOf(image->red_mask), gs = ShiftOf(image->green_mask), bs = ShiftOf(image->blue_mask);
    unsigned long rm = image->red_mask >> rs, gm = image->green_mask >> gs, bm = image->blue_mask >> bs;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            /* Each channel scaled to 8 bits, whatever the display's depth. */
            uint32_t r = (uint32_t)(((p >> rs) & rm) * 255 / (rm ? rm : 1));
            uint32_t g = (uint32_t)(((p >> gs) & gm) * 255 / (gm ? gm : 1));
            uint32_t b = (uint32_t)(((p >> bs) & bm) * 255 / (bm ? bm : 1));
            rgb[(size_t)y * (size_t)a.width + (size_t)x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
    XDestroyImage(image);
    int written = WritePng(path, rgb, a.width, a.height);
    long differing = referencePath ? CountDifferences(rgb, a.width, a.height, referencePath) : 0;
    size_t colours = CountColours(rgb, count);
    free(rgb);
    if (!written) return Fail("cannot write ", path);
    printf("%dx%d colours=%zu", a.width, a.height, colours);
    if (referencePath) printf(" differing=%ld", differing);
    printf("\n");
    return 0;
}

static int Close(Display* d, Window w) {
    Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    Atom* supported = NULL;
    int count = 0, accepts = 0;
    if (XGetWMProtocols(d, w, &supported, &count)) {
        for (int i = 0; i < count; ++i)
            accepts |= supported[i] == deleteWindow;
        XFree(supported);
    }
    if (!accepts) return Fail("the window does not take a close request", NULL);
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)deleteWindow;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3)
        return Fail(
            "usage: x11_window_tool wait TITLE SECONDS | photo TITLE FILE.png [REFERENCE.png] | close TITLE"
            " | count TITLE",
            NULL);
    Display* d = XOpenDisplay(NULL);
    if (!d) return Fail("cannot open the display ", getenv("DISPLAY"));
    const char* command = argv[1];
    const char* title = argv[2];
    int result;
    if (strcmp(command, "wait") == 0 && argc == 4) {
        result = WaitForWindow(d, title, atof(argv[3])) ? 0 : Fail("no window titled ", title);
    } else if (strcmp(command, "count") == 0 && argc == 3) {
        printf("%d\n", CountWindows(d, DefaultRootWindow(d), title));
        result = 0;
    } else {
        Window w = FindWindow(d, DefaultRootWindow(d), title);
        if (!w) {
            result = Fail("no window titled ", title);
        } else if (strcmp(command, "photo") == 0 && (argc == 4 || argc == 5)) {
            result = Photo(d, w, argv[3], argc == 5 ? argv[4] : NULL);
        } else if (strcmp(command, "close") == 0 && argc == 3) {
            result = Close(d, w);
        } else {
            result = Fail("unknown command ", command);
        }
    }
    XCloseDisplay(d);
    return result;
}
