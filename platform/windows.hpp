// The window service of a program: the result frame, the plot windows in it
// with their line-graph control and canvas, and the names of the images. Two
// backends: cairo writes every finished plot window as a PNG image beside the
// data file; recording keeps every window for tests to inspect.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/line_graph.hpp"
#include "platform/screen.hpp"
#include "platform/units.hpp"

namespace platform {

class WindowService;

// A plot window, a child of the result frame: position in the frame (kept, no
// effect on the image), caption, white background, its line-graph control of
// W x H pixels and the canvas on which its routine draws after the control exists.
class PlotWindow {
public:
    PlotWindow(WindowService& service, int x, int y, std::string caption, int font_height);

    // One option text "%pl[...]" for the control; options accumulate in sending order.
    void option(std::string_view text);
    // Creates the control of W x H pixels with the graphs and draws it.
    void create_control(int W, int H, const Margins& margins, std::vector<GraphData> graphs);
    // The drawing surface; only once the control exists.
    Canvas& canvas();
    // The routine's last step: the window is complete.
    void finish();

    int x() const { return x_; }
    int y() const { return y_; }
    const std::string& caption() const { return caption_; }
    const std::vector<std::string>& options() const { return options_; }
    bool has_control() const { return has_control_; }
    const LineGraph& control() const { return control_; }
    const Canvas& drawing() const { return canvas_; }
    bool finished() const { return finished_; }
    const std::string& image_name() const { return image_name_; }  // file named on the console

private:
    friend class WindowService;
    WindowService* service_;
    int x_;
    int y_;
    std::string caption_;
    std::vector<std::string> options_;
    bool has_control_ = false;
    LineGraph control_;
    Canvas canvas_;
    bool finished_ = false;
    std::string image_name_;
};

class WindowService {
public:
    WindowService(Console& console, const std::shared_ptr<ScreenMetrics>& screen)
        : console_(&console), screen_(&screen) {}
    virtual ~WindowService() = default;
    WindowService(const WindowService&) = delete;
    WindowService& operator=(const WindowService&) = delete;

    // The result frame "Darstellung der Berechnungsergebnisse" that holds the plot windows.
    struct FrameRecord {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::string caption;
    };
    void open_frame(int x, int y, int width, int height, std::string_view caption);
    void close_frame();
    bool frame_open() const { return frame_open_; }
    const std::vector<FrameRecord>& frames() const { return frames_; }  // every frame opened

    // The data file's path without its extension: images are written as
    // <stem>_<plot name>.png. Setting it starts a new example: the names used so
    // far are forgotten. No image replaces one of the `kept` files (the data
    // files read): such an image is not saved.
    void set_image_stem(std::string stem, std::shared_ptr<const KeptFiles> kept = nullptr);
    const std::string& image_stem() const { return stem_; }
    // The name of the next plot window to be finished ("querschnitt", "lastfall0" ...).
    void name_next_plot(std::string name);

    // Opens a plot window in the open frame; without an open frame, InternalError.
    PlotWindow& open_plot(int x, int y, std::string_view caption);
    // The plot window being built, on which a routine draws after the control exists;
    // InternalError when there is none.
    PlotWindow& current_plot();

    Console& console() { return *console_; }
    int font_height() const;     // system font height of the screen
    int caption_height() const;  // caption height of the screen

protected:
    // Publishes a finished window under the file name; false when it could not be written.
    virtual bool publish(const PlotWindow& w, const std::string& file) = 0;
    // Keeps or drops the window after it is finished.
    virtual void keep(std::unique_ptr<PlotWindow> w) = 0;
    // The files no image may replace; none when not set.
    const std::shared_ptr<const KeptFiles>& kept_files() const { return kept_; }

private:
    friend class PlotWindow;
    void finish(PlotWindow& w);
    std::string next_file_name();

    Console* console_;
    const std::shared_ptr<ScreenMetrics>* screen_;
    bool frame_open_ = false;
    std::vector<FrameRecord> frames_;
    std::string stem_;
    std::string next_name_;
    std::shared_ptr<const KeptFiles> kept_;
    std::set<std::string> used_;
    std::unique_ptr<PlotWindow> current_;
};

// Keeps every window; writes no file, but names it on the console all the same.
class RecordingWindows : public WindowService {
public:
    using WindowService::WindowService;
    // Every finished window, in finishing order.
    const std::deque<std::unique_ptr<PlotWindow>>& windows() const { return windows_; }
    const PlotWindow& window(std::size_t i) const;  // 0-based

protected:
    bool publish(const PlotWindow&, const std::string&) override { return true; }
    void keep(std::unique_ptr<PlotWindow> w) override { windows_.push_back(std::move(w)); }

private:
    std::deque<std::unique_ptr<PlotWindow>> windows_;
};

// Renders every finished window into a PNG file: a caption strip as high as the
// screen's caption above the control, the image W x (H + caption height).
class CairoWindows : public WindowService {
public:
    using WindowService::WindowService;

protected:
    bool publish(const PlotWindow& w, const std::string& file) override;
    void keep(std::unique_ptr<PlotWindow>) override {}
};

// Writes the window as a PNG image; false when the file cannot be written.
bool render_png(const PlotWindow& w, int caption_height, const std::string& file,
                std::shared_ptr<const KeptFiles> kept = nullptr);

std::shared_ptr<WindowService> make_cairo_windows(Console& console,
                                                  const std::shared_ptr<ScreenMetrics>& screen);
std::shared_ptr<RecordingWindows> make_recording_windows(
    Console& console, const std::shared_ptr<ScreenMetrics>& screen);

}  // namespace platform
