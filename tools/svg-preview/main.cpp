// svg-preview: rasterises SVG art the way the game does (SDL_image's IMG_LoadSizedSVG_RW at the
// drawn pixel size, aspect kept) and saves it as a PNG, so a picture can be judged at the size
// and on the colour it will be used at before it goes into a scene.
//
//   svg-preview [options] -o OUT.png FILE.svg [FILE.svg ...]
//     --size WxH        pixel box of each picture (default: its own width and height)
//     --bg #RRGGBB      background colour (default: transparent)
//     --bg-image FILE   a picture (SVG or PNG) stretched under everything
//     --tint #RRGGBB    multiply the picture's colours, as a sprite tint does
//     --columns N       several files are laid out N to a row (a contact sheet)
//     --gap N           pixels between the cells of a contact sheet (default 8)
//
// With several files every cell gets the same box; pictures are centred in their cell.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    int width = 0, height = 0;
    bool hasBg = false;
    Uint32 bg = 0;
    std::string bgImage;
    bool hasTint = false;
    Uint32 tint = 0xffffff;
    int columns = 0;
    int gap = 8;
    std::string out;
    std::vector<std::string> files;
};

int Usage(const char* why) {
    std::fprintf(stderr, "svg-preview: %s\n", why);
    std::fprintf(stderr,
                 "usage: svg-preview [--size WxH] [--bg #RRGGBB] [--bg-image FILE] "
                 "[--tint #RRGGBB] [--columns N] [--gap N] -o OUT.png FILE.svg...\n");
    return 2;
}

bool ParseColour(const char* text, Uint32& rgb) {
    if (text[0] == '#') ++text;
    if (std::strlen(text) != 6) return false;
    char* end = nullptr;
    rgb = static_cast<Uint32>(std::strtoul(text, &end, 16));
    return *end == '\0';
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

bool IsSvg(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// The picture at (width, height), or at its own size when both are 0, exactly as the game's
// texture cache asks SDL_image for it.
SDL_Surface* Rasterise(const std::string& path, int width, int height) {
    if (!IsSvg(path)) return IMG_Load(path.c_str());
    const std::string text = ReadFile(path);
    if (text.empty()) {
        std::fprintf(stderr, "svg-preview: cannot read \"%s\"\n", path.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        std::fprintf(stderr, "svg-preview: \"%s\" could not be rasterised: %s\n", path.c_str(),
                     IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

void Blend(SDL_Surface* picture, SDL_Surface* canvas, int x, int y, int cellW, int cellH) {
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_Rect to{x + (cellW - picture->w) / 2, y + (cellH - picture->h) / 2, picture->w,
                picture->h};
    SDL_BlitSurface(picture, nullptr, canvas, &to);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--size" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 ||
                o.height <= 0)
                return Usage("--size takes WxH, for example --size 48x48");
        } else if (a == "--bg" && more) {
            if (!ParseColour(argv[++i], o.bg)) return Usage("--bg takes a colour like #87ceeb");
            o.hasBg = true;
        } else if (a == "--bg-image" && more) {
            o.bgImage = argv[++i];
        } else if (a == "--tint" && more) {
            if (!ParseColour(argv[++i], o.tint)) return Usage("--tint takes a colour like #2e86de");
            o.hasTint = true;
        } else if (a == "--columns" && more) {
            o.columns = std::atoi(argv[++i]);
            if (o.columns <= 0) return Usage("--columns takes a positive number");
        } else if (a == "--gap" && more) {
            o.gap = std::atoi(argv[++i]);
            if (o.gap < 0) return Usage("--gap takes a number of pixels, 0 or more");
        } else if (a == "-o" && more) {
            o.out = argv[++i];
        } else if (a == "--help") {
            Usage("renders SVG art as the game does");
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return Usage(("unknown option " + a).c_str());
        } else {
            o.files.push_back(a);
        }
    }
    if (o.out.empty()) return Usage("say where the PNG goes with -o OUT.png");
    if (o.files.empty()) return Usage("give at least one SVG file");

    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "svg-preview: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }

    std::vector<SDL_Surface*> pictures;
    int cellW = o.width, cellH = o.height;
    for (const std::string& f : o.files) {
        SDL_Surface* s = Rasterise(f, o.width, o.height);
        if (!s) return 1;
        if (o.hasTint) {
            SDL_SetSurfaceColorMod(s, Uint8(o.tint >> 16), Uint8(o.tint >> 8), Uint8(o.tint));
        }
        if (o.width == 0) {
            cellW = std::max(cellW, s->w);
            cellH = std::max(cellH, s->h);
        }
        pictures.push_back(s);
    }
    const int n = static_cast<int>(pictures.size());
    const int columns = o.columns > 0 ? std::min(o.columns, n) : n;
    const int rows = (n + columns - 1) / columns;
    const int gap = n > 1 ? o.gap : 0;
    const int canvasW = columns * cellW + (columns + 1) * gap;
    const int canvasH = rows * cellH + (rows + 1) * gap;

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, canvasW, canvasH, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return 1;
    SDL_FillRect(canvas, nullptr, o.hasBg ? SDL_MapRGBA(canvas->format, Uint8(o.bg >> 16),
                                                        Uint8(o.bg >> 8), Uint8(o.bg), 255)
                                          : 0);
    if (!o.bgImage.empty()) {
        SDL_Surface* under = Rasterise(o.bgImage, canvasW, canvasH);
        if (!under) return 1;
        SDL_SetSurfaceBlendMode(under, SDL_BLENDMODE_BLEND);
        SDL_Rect all{0, 0, canvasW, canvasH};
        SDL_BlitScaled(under, nullptr, canvas, &all);
        SDL_FreeSurface(under);
    }
    for (int i = 0; i < n; ++i) {
        const int x = gap + (i % columns) * (cellW + gap);
        const int y = gap + (i / columns) * (cellH + gap);
        Blend(pictures[i], canvas, x, y, cellW, cellH);
        SDL_FreeSurface(pictures[i]);
    }
    const int rc = IMG_SavePNG(canvas, o.out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "svg-preview: cannot write \"%s\": %s\n", o.out.c_str(), IMG_GetError());
    SDL_FreeSurface(canvas);
    IMG_Quit();
    SDL_Quit();
    return rc;
}
