#include "screen/Gravity.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void Gravity::Update() {
    if (!localCamera) localCamera = platform::Camera::Main();
    const platform::Camera* camera = localCamera.Get();
    if (!camera) return;
    const float v = camera->orthographicSize;
    const float h = v * camera->Aspect();
    if (v == verticalSize && h == horizontSize) return;
    verticalSize = v;
    horizontSize = h;
    Reanchor();
}

void Gravity::Reanchor() {
    landscape = horizontSize > verticalSize;
    portrait = !landscape;
    const float x = float(landscape ? landX : portX);
    const float y = float(landscape ? landY : portY);
    const float left = landscape ? landMarginLeft : portMarginLeft;
    const float right = landscape ? landMarginRight : portMarginRight;
    const float top = landscape ? landMarginTop : portMarginTop;
    const float bottom = landscape ? landMarginBottom : portMarginBottom;
    platform::Vec3& p = Obj().localPosition;
    p.x = (horizontSize - scaleWidth) * x - 2 * (right - left);
    p.y = (verticalSize - scaleHeight) * y - 2 * (top - bottom);
}

platform::Rect Gravity::DrawRect() const {
    const platform::Vec3 c = Obj().Position();
    return {c.x - scaleWidth, c.y - scaleHeight, 2 * scaleWidth, 2 * scaleHeight};
}
