/* The yardstick of the start-up benchmark: the least an SDL2 program does to show one 640 x 480 frame
 * through its window surface, with the same hint as the platform's real window. It ends right after
 * the frame is shown; with BARE_SDL_WAIT=1 it stays until its window is closed, to look at it. */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void WaitForClose(void) {
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) return;
    }
}

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                                          480, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
    if (!surface) {
        fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0, 128, 128));
    SDL_UpdateWindowSurface(window);
    const char* wait = getenv("BARE_SDL_WAIT");
    if (wait && strcmp(wait, "1") == 0) WaitForClose();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
