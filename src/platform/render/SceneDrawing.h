#pragma once
/// One frame of the current scene: the main camera's background, the world drawables that touch
/// its view in sorting order, then the canvases. Without a camera the world is skipped and the
/// frame is black behind the UI.
namespace platform {

class Painter;

void DrawScene(Painter& painter);

}  // namespace platform
