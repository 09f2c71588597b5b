#pragma once
// The drawing half of a host, shared by the window and the headless host: every
// drawing operation goes to one retained canvas.
#include "platform/canvas/canvas.h"
#include "platform/host.h"

namespace platform {

class CanvasHost : public Host {
 public:
  void DrawLine(Pt a, Pt b, int colour, int width) override { canvas_.DrawLine(a, b, colour, width); }
  void DrawBox(Pt a, Pt b, int colour, int width, bool filled, int fill) override {
    canvas_.DrawBox(a, b, colour, width, filled, fill);
  }
  void DrawCircle(Pt centre, float radius, int colour, int width, float start, float end,
                  bool filled, int fill) override {
    canvas_.DrawCircle(centre, radius, colour, width, start, end, filled, fill);
  }
  void DrawPolygon(const std::vector<Pt>& points, int colour, int width, bool filled,
                   int fill) override {
    canvas_.DrawPolygon(points, colour, width, filled, fill);
  }
  void Clear() override { canvas_.Clear(); }
  void DrawText(Pt at, int mag_x, int mag_y, int colour, const Font& font,
                const std::string& text) override {
    canvas_.DrawText(at, mag_x, mag_y, colour, font, text);
  }

  Canvas& canvas() { return canvas_; }

 protected:
  Canvas canvas_;
};

}  // namespace platform
