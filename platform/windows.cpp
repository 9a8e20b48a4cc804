// The window service: result frame, plot windows, image names, and the
// recording backend.
#include "platform/windows.hpp"

#include <utility>

#include "platform/errors.hpp"

namespace platform {

// ---------------------------------------------------------------- plot window

PlotWindow::PlotWindow(WindowService& service, int x, int y, std::string caption, int font_height)
    : service_(&service), x_(x), y_(y), caption_(std::move(caption)), canvas_(font_height) {}

// Options are read once, when create_control builds the graph from the whole list, so a later one
// is refused because it could no longer have an effect.
void PlotWindow::option(std::string_view text) {
    if (has_control_) throw InternalError("plot option after the plot control was made");
    options_.emplace_back(text);
}

void PlotWindow::create_control(int W, int H, const Margins& margins,
                                std::vector<GraphData> graphs) {
    if (has_control_) throw InternalError("second plot control in one window");
    control_ = make_line_graph(options_, W, H, margins, std::move(graphs));
    // Set only after make_line_graph has returned: if that throws, the window still counts as
    // having no control.
    has_control_ = true;
    // The graph goes onto the canvas first, so whatever the routine draws through canvas()
    // afterwards lies on top of it.
    draw_line_graph(control_, canvas_);
}

Canvas& PlotWindow::canvas() {
    if (!has_control_) throw InternalError("drawing before the plot control exists");
    if (finished_) throw InternalError("drawing on a finished plot window");
    return canvas_;
}

void PlotWindow::finish() {
    if (finished_) throw InternalError("plot window finished twice");
    if (!has_control_) throw InternalError("plot window finished without a plot control");
    // The service takes the window over here and may destroy it before the call returns, as
    // CairoWindows does; no member may be touched after this line.
    service_->finish(*this);
}

// ---------------------------------------------------------------- service

void WindowService::open_frame(int x, int y, int width, int height, std::string_view caption) {
    frame_open_ = true;
    frames_.push_back(FrameRecord{x, y, width, height, std::string(caption)});
}

void WindowService::close_frame() {
    frame_open_ = false;
    // A plot window still being built is dropped without an image, and references to it become
    // invalid.
    current_.reset();
}

void WindowService::set_image_stem(std::string stem, std::shared_ptr<const KeptFiles> kept) {
    stem_ = std::move(stem);
    kept_ = std::move(kept);
    // Suffix numbering starts again with the new stem; a name already set for the next plot stays.
    used_.clear();
}

void WindowService::name_next_plot(std::string name) {
    next_name_ = std::move(name);
}

int WindowService::font_height() const {
    // screen_ points to the caller's shared_ptr, so a screen put there later is seen at the next
    // call; 16 serves while it is empty.
    return *screen_ ? (*screen_)->system_font_height() : 16;
}

int WindowService::caption_height() const {
    return *screen_ ? (*screen_)->metric(4) : 23;
}

PlotWindow& WindowService::open_plot(int x, int y, std::string_view caption) {
    if (!frame_open_) throw InternalError("plot window opened while no result frame is open");
    // Replaces a window that was never finished, which is then lost without an image.
    current_ = std::make_unique<PlotWindow>(*this, x, y, std::string(caption), font_height());
    return *current_;
}

PlotWindow& WindowService::current_plot() {
    if (!current_ || current_->finished()) throw InternalError("no plot window is being built");
    return *current_;
}

std::string WindowService::next_file_name() {
    std::string name = next_name_.empty() ? "grafik" : next_name_;
    // A name serves one window only; the next unnamed one falls back to "grafik".
    next_name_.clear();
    if (used_.count(name)) {
        // With "lastfall0" and "lastfall0_2" both used, a third request for "lastfall0" gives
        // "lastfall0_3".
        int k = 2;
        while (used_.count(name + "_" + std::to_string(k))) ++k;
        name += "_" + std::to_string(k);
    }
    used_.insert(name);
    return (stem_.empty() ? std::string() : stem_ + "_") + name + ".png";
}

void WindowService::finish(PlotWindow& w) {
    if (current_.get() != &w) throw InternalError("finishing a plot window that is not open");
    const std::string file = next_file_name();
    w.image_name_ = file;
    // Set before publishing, so current_plot() refuses this window even if publish throws and
    // leaves it in current_.
    w.finished_ = true;
    if (publish(w, file)) {
        console_->write(" *****>> Grafik in Datei " + file + " gespeichert");
    } else {
        console_->write(" ***> Grafik konnte nicht gespeichert werden: " + file);
    }
    keep(std::move(current_));
}

// ---------------------------------------------------------------- backends

const PlotWindow& RecordingWindows::window(std::size_t i) const {
    if (i >= windows_.size()) {
        throw InternalError("no recorded plot window " + std::to_string(i));
    }
    return *windows_[i];
}

bool CairoWindows::publish(const PlotWindow& w, const std::string& file) {
    return render_png(w, caption_height(), file, kept_files());
}

std::shared_ptr<WindowService> make_cairo_windows(Console& console,
                                                  const std::shared_ptr<ScreenMetrics>& screen) {
    // The service keeps the address of `screen`, not a copy, so the caller's shared_ptr must
    // outlive it.
    return std::make_shared<CairoWindows>(console, screen);
}

std::shared_ptr<RecordingWindows> make_recording_windows(
    Console& console, const std::shared_ptr<ScreenMetrics>& screen) {
    return std::make_shared<RecordingWindows>(console, screen);
}

}  // namespace platform
