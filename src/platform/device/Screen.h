#pragma once
/// The device's screen as the game asks about it: size in pixels (the window or headless
/// surface), density in dots per inch, and the orientation the game asks for. On a desktop the
/// orientation is only remembered (a window does not turn); on a phone it is passed to SDL
/// before the window opens.
namespace platform {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

class Screen {
  public:
    static int Width();
    static int Height();
    /// The display's reported density; 96 when there is none (headless) or it is unknown.
    static float Dpi();
    /// Replaces the reported density (tests, tools); 0 goes back to asking the display.
    static void SetDpi(float dpi);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    struct AutoRotate {
        bool portrait = true, portraitUpsideDown = true, landscapeLeft = true,
             landscapeRight = true;
    };
    static AutoRotate AutoRotation();
    static void SetAutoRotation(AutoRotate allowed);
};

}  // namespace platform
