/* Starts a program and measures, as an X client watching the root window, the time from the program's
 * exec to the map of its first top-level window, and the program's peak resident memory.
 *   first_map SETTLE_MS PROGRAM [ARGUMENT...]
 * The clock starts in the child just before it calls execvp (the time is sent back through a pipe that
 * the exec closes), and stops at the MapNotify of the first window that is a child of the root and not
 * override-redirect (no window manager runs under the benchmark's Xvfb, so the program's own map request
 * maps it at once). A program that has not ended SETTLE_MS after its map is sent SIGTERM (then SIGKILL a
 * second later); its peak memory is the maximum resident set that wait4 reports, so it covers everything
 * the program did until it ended.
 * Prints "MAP_MS PEAK_KB" on one line; exit code 0, or 1 with a one-line message. */
#include <X11/Xlib.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int Fail(const char* what) {
    fprintf(stderr, "first_map: %s\n", what);
    return 1;
}

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* Starts the program; its exec time comes back in *started. 0 when it could not be started. */
static pid_t Start(char** argv, double* started) {
    int times[2];
    if (pipe(times) != 0) return 0;
    pid_t child = fork();
    if (child == 0) {
        close(times[0]);
        dup2(2, 1); /* the program's output stays out of the measurement's */
        double t = Now();
        if (write(times[1], &t, sizeof t) != (ssize_t)sizeof t) _exit(127);
        close(times[1]);
        execvp(argv[0], argv);
        _exit(127);
    }
    close(times[1]);
    int read_all = child > 0 && read(times[0], started, sizeof *started) == (ssize_t)sizeof *started;
    close(times[0]);
    return read_all ? child : 0;
}

/* Waits for the next event up to `deadline`; 0 when the time ran out. */
static int NextEvent(Display* d, double deadline, XEvent* event) {
    while (!XPending(d)) {
        double left = deadline - Now();
        if (left <= 0) return 0;
        int fd = ConnectionNumber(d);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {(time_t)left, (suseconds_t)((left - (time_t)left) * 1e6)};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
    XNextEvent(d, event);
    return 1;
}

/* Waits until the child ends, up to `seconds`; its rusage in *usage. 1 when it ended. */
static int WaitEnd(pid_t child, double seconds, struct rusage* usage) {
    double deadline = Now() + seconds;
    for (;;) {
        int status;
        pid_t ended = wait4(child, &status, WNOHANG, usage);
        if (ended == child) return 1;
        if (ended < 0 && errno != EINTR) return 0;
        if (Now() >= deadline) return 0;
        usleep(2000);
    }
}

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: first_map SETTLE_MS PROGRAM [ARGUMENT...]");
    double settle = atof(argv[1]) / 1000;
    Display* d = XOpenDisplay(NULL);
    if (!d) return Fail("cannot open the display");
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    double started = 0;
    pid_t child = Start(argv + 2, &started);
    if (!child) return Fail("cannot start the program");
    double mapped = 0;
    double deadline = Now() + 30;
    XEvent event;
    while (!mapped && NextEvent(d, deadline, &event)) {
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
            mapped = Now();
    }
    struct rusage usage;
    int ended = WaitEnd(child, settle, &usage);
    if (!ended) {
        kill(child, SIGTERM);
        ended = WaitEnd(child, 1, &usage);
    }
    if (!ended) {
        kill(child, SIGKILL);
        ended = WaitEnd(child, 5, &usage);
    }
    XCloseDisplay(d);
    if (!mapped) return Fail("the program mapped no top-level window within 30 s");
    if (!ended) return Fail("the program did not end");
    printf("%.2f %ld\n", (mapped - started) * 1000, usage.ru_maxrss);
    return 0;
}
