// Screen metrics: a fixed virtual screen stands in for the desktop.
#pragma once

namespace platform {

// Answers the metric queries of the window layout by their Windows index
// (0 screen width, 1 screen height, 2 vertical scroll-bar width, 4 caption
// height, 5/6 border, 15 menu-bar height, 20 scroll-arrow height, 30/31 caption
// button size, 32/33 sizing frame) and the system font height.
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual int metric(int index) const;
    virtual int system_font_height() const { return 16; }
};

}  // namespace platform
