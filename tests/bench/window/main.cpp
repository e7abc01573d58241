#include <SDL.h>

// The yardstick of tools/measure: a window of the game's size that shows one colour.
int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;

    while (!SDL_QuitRequested()) {
        SDL_SetRenderDrawColor(renderer, 0x3B, 0x4A, 0x7A, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_Quit();
}
