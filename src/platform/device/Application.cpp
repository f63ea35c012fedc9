#include "platform/device/Application.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

bool DefaultOpen(const std::string& url) {
    // Headless runs have no video: a test or a capture must never start a browser.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        Log::Info("web address not opened (no window): " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("the web address " + url + " could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool Application::IsOpenableUrl(const std::string& url) {
    const bool http = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    const size_t host = url.find("://") + 3;
    if (!http || url.size() <= host) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool Application::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refusing to open \"" + url +
                     "\": only http:// and https:// addresses "
                     "are opened; fix the address in the scene");
        return false;
    }
    return Opener() ? Opener()(url) : DefaultOpen(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

}  // namespace platform
