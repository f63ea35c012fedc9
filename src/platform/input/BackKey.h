#pragma once
/// The back key of the running engine (Escape, or the phone's back button), as the app reports
/// it to the input system. False without an input system.
namespace platform {

class BackKey {
  public:
    static bool PressedThisFrame();
};

}  // namespace platform
