// The drawing calls of a plot window, kept in order with their state.
#include "platform/canvas.hpp"

#include "platform/errors.hpp"

namespace platform {

// Records drawing calls instead of painting them. Each shape method goes through add, which
// appends a DrawCall stamped with the pen, clip, text size, rotation and control mark in force,
// and then fills in its own coordinates. State must therefore be set before the shape it is meant
// for, and later changes leave recorded calls untouched. The returned reference is good only until
// the next add, because the vector may move its elements.
DrawCall& Canvas::add(Shape shape, Rgb c) {
    DrawCall& d = calls_.emplace_back();
    d.shape = shape;
    d.colour = c;
    d.pen = pen_;
    d.clip = clip_;
    d.text_height = text_h_;
    d.text_width = text_w_;
    d.rotation = rotation_;
    d.by_control = by_control_;
    return d;
}

void Canvas::line(double x1, double y1, double x2, double y2, Rgb c) {
    DrawCall& d = add(Shape::Line, c);
    d.x = {x1, x2};
    d.y = {y1, y2};
}

void Canvas::polyline(const std::vector<double>& x, const std::vector<double>& y, Rgb c) {
    // Point k is the pair x[k], y[k]. Checking before add keeps a refused call out of the record.
    if (x.size() != y.size()) throw InternalError("polyline: point lists of unequal length");
    DrawCall& d = add(Shape::Polyline, c);
    d.x = x;
    d.y = y;
}

void Canvas::filled_polygon(const std::vector<double>& x, const std::vector<double>& y, Rgb c) {
    if (x.size() != y.size()) throw InternalError("filled polygon: point lists of unequal length");
    DrawCall& d = add(Shape::FilledPolygon, c);
    d.x = x;
    d.y = y;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2, Rgb c) {
    DrawCall& d = add(Shape::Rectangle, c);
    d.x = {static_cast<double>(x1), static_cast<double>(x2)};
    d.y = {static_cast<double>(y1), static_cast<double>(y2)};
}

void Canvas::fill_rectangle(int x1, int y1, int x2, int y2, Rgb c) {
    DrawCall& d = add(Shape::FilledRectangle, c);
    d.x = {static_cast<double>(x1), static_cast<double>(x2)};
    d.y = {static_cast<double>(y1), static_cast<double>(y2)};
}

void Canvas::ellipse(double x, double y, double a, double b, Rgb c) {
    DrawCall& d = add(Shape::Ellipse, c);
    d.x = {x};
    d.y = {y};
    d.a = a;
    d.b = b;
}

void Canvas::fill_ellipse(double x, double y, double a, double b, Rgb c) {
    DrawCall& d = add(Shape::FilledEllipse, c);
    d.x = {x};
    d.y = {y};
    d.a = a;
    d.b = b;
}

void Canvas::text(std::string_view s, int x, int y, Rgb c) {
    DrawCall& d = add(Shape::Text, c);
    d.x = {static_cast<double>(x)};
    d.y = {static_cast<double>(y)};
    d.text = std::string(s);
}

void Canvas::rotate_text(int degrees) {
    // The state changes only after the check, so a refused angle leaves the old rotation in force.
    if (degrees != 0 && degrees != 90) {
        throw InternalError("text rotation of " + std::to_string(degrees) + " degrees");
    }
    rotation_ = degrees;
}

void Canvas::set_text_size(int height, int width) {
    if (height < 1 || width < 1) throw InternalError("text size below one pixel");
    text_h_ = height;
    text_w_ = width;
}

void Canvas::reset_text(int font_height) {
    rotation_ = 0;
    // A height of zero or less falls back to 16, giving width 8. Height 1 would halve to 0, so the
    // width is held at 1 at least.
    text_h_ = font_height > 0 ? font_height : 16;
    text_w_ = text_h_ / 2 > 0 ? text_h_ / 2 : 1;
}

}  // namespace platform
