// The drawing surface of a plot window: pixel coordinates inside the plot
// control, x to the right and y downwards, RGB colours. Every call is kept in
// order with the state it was made in, so that a test can check what was drawn
// and the image renderer can replay it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGrey{160, 160, 160};

// Line width in pixels and dash pattern: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot.
struct Pen {
    int width = 1;
    int style = 0;
    bool operator==(const Pen&) const = default;
};

// A pixel rectangle, corners inclusive.
struct PixelRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const PixelRect&) const = default;
};

enum class Shape {
    Line,             // points 1 and 2
    Polyline,         // open line through the points
    FilledPolygon,    // the points, filled
    Rectangle,        // outline, corners x[0],y[0] and x[1],y[1] inclusive
    FilledRectangle,  // filled, corners inclusive
    Ellipse,          // outline, centre x[0],y[0], semi-axes a, b
    FilledEllipse,    // filled
    Text,             // text with the left end of its baseline at x[0],y[0]
};

// One drawing call with the state it was made in.
struct DrawCall {
    Shape shape = Shape::Line;
    std::vector<double> x;
    std::vector<double> y;
    double a = 0.0;  // semi-axes of an ellipse
    double b = 0.0;
    std::string text;
    Rgb colour;
    Pen pen;
    std::optional<PixelRect> clip;
    int text_height = 0;  // character height and width of a text
    int text_width = 0;
    int rotation = 0;         // 0, or 90: the text runs upwards from its start
    bool by_control = false;  // drawn by the line-graph control, not by the plot routine
};

// The primitives the plot routines draw with. Text is UTF-8; each character
// advances by exactly the set character width.
class Canvas {
public:
    explicit Canvas(int font_height) { reset_text(font_height); }

    void line(double x1, double y1, double x2, double y2, Rgb c);
    void polyline(const std::vector<double>& x, const std::vector<double>& y, Rgb c);
    void filled_polygon(const std::vector<double>& x, const std::vector<double>& y, Rgb c);
    void rectangle(int x1, int y1, int x2, int y2, Rgb c);
    void fill_rectangle(int x1, int y1, int x2, int y2, Rgb c);
    void ellipse(double x, double y, double a, double b, Rgb c);
    void fill_ellipse(double x, double y, double a, double b, Rgb c);
    void text(std::string_view s, int x, int y, Rgb c);

    // Per-window text state: rotation 0 or 90 degrees, character size in pixels.
    void rotate_text(int degrees);
    void set_text_size(int height, int width);
    int rotation() const { return rotation_; }
    int text_height() const { return text_h_; }
    int text_width() const { return text_w_; }
    // The state a new window starts with: no rotation, the system font (width half its height).
    void reset_text(int font_height);

    // Pen and clip rectangle of the shapes that follow (the line-graph control uses them).
    void set_pen(Pen p) { pen_ = p; }
    const Pen& pen() const { return pen_; }
    void set_clip(std::optional<PixelRect> r) { clip_ = r; }
    // Marks the calls that follow as the control's own.
    void set_by_control(bool on) { by_control_ = on; }

    const std::vector<DrawCall>& calls() const { return calls_; }

private:
    DrawCall& add(Shape shape, Rgb c);

    std::vector<DrawCall> calls_;
    Pen pen_;
    std::optional<PixelRect> clip_;
    int rotation_ = 0;
    int text_h_ = 16;
    int text_w_ = 8;
    bool by_control_ = false;
};

}  // namespace platform
