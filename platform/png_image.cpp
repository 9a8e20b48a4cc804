// Renders a finished plot window with cairo: the caption strip, the white
// control and every drawing call in order, written as a PNG image.
#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/output_files.hpp"
#include "platform/text.hpp"
#include "platform/windows.hpp"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kCaptionGrey{212, 212, 212};

void source(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// Dash pattern of a pen style, scaled with the line width.
void set_pen(cairo_t* cr, const Pen& p) {
    const double w = std::max(p.width, 1);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    static const double dash[] = {8, 4};
    static const double dot[] = {2, 3};
    static const double dash_dot[] = {8, 3, 2, 3};
    static const double dash_dot_dot[] = {8, 3, 2, 3, 2, 3};
    const double* pattern = nullptr;
    int n = 0;
    switch (p.style) {
        case 1:
            pattern = dash;
            n = 2;
            break;
        case 2:
            pattern = dot;
            n = 2;
            break;
        case 3:
            pattern = dash_dot;
            n = 4;
            break;
        case 4:
            pattern = dash_dot_dot;
            n = 6;
            break;
        default:
            break;
    }
    if (n == 0) {
        cairo_set_dash(cr, nullptr, 0, 0.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        return;
    }
    double scaled[6];
    for (int i = 0; i < n; ++i) scaled[i] = pattern[i] * w;
    cairo_set_dash(cr, scaled, n, 0.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Offset that puts a stroke of this width on whole pixels.
double half(const Pen& p) {
    return std::max(p.width, 1) % 2 == 1 ? 0.5 : 0.0;
}

// Text in cells of exactly w x h pixels: a monospaced font scaled so that its
// ascent and descent fill the height and its advance the width, each character
// placed at its own cell, upright text turned about the start. The font is
// measured with unhinted metrics: hinting rounds the metrics of the unit size to
// whole units, which would draw every glyph at about half the cell.
void draw_text(cairo_t* cr, const DrawCall& d) {
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    std::unique_ptr<cairo_font_options_t, void (*)(cairo_font_options_t*)> fo(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_metrics(fo.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, fo.get());
    cairo_set_font_size(cr, 1.0);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, "M", &te);
    const double em_y = d.text_height / std::max(fe.ascent + fe.descent, 0.1);
    const double em_x = d.text_width / std::max(te.x_advance, 0.1);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, em_x, em_y);
    cairo_set_font_matrix(cr, &m);
    cairo_save(cr);
    cairo_translate(cr, d.x[0], d.y[0]);
    if (d.rotation == 90) cairo_rotate(cr, -kPi / 2.0);
    double x = 0.0;
    for (std::string_view ch : utf8_chars(d.text)) {
        const std::string one(ch);
        cairo_move_to(cr, x, 0.0);
        cairo_show_text(cr, one.c_str());
        x += d.text_width;
    }
    cairo_restore(cr);
}

void path_points(cairo_t* cr, const DrawCall& d, double off) {
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, d.x[i] + off, d.y[i] + off);
        } else {
            cairo_line_to(cr, d.x[i] + off, d.y[i] + off);
        }
    }
}

void ellipse_path(cairo_t* cr, const DrawCall& d, double off) {
    cairo_save(cr);
    cairo_translate(cr, d.x[0] + off, d.y[0] + off);
    cairo_scale(cr, d.a, d.b);
    cairo_new_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
    cairo_restore(cr);
}

void draw_call(cairo_t* cr, const DrawCall& d) {
    cairo_save(cr);
    if (d.clip) {
        const PixelRect& c = *d.clip;
        cairo_rectangle(cr, c.x1, c.y1, c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
        cairo_clip(cr);
    }
    source(cr, d.colour);
    set_pen(cr, d.pen);
    const double off = half(d.pen);
    switch (d.shape) {
        case Shape::Line:
        case Shape::Polyline:
            if (d.x.size() >= 2) {
                path_points(cr, d, off);
                cairo_stroke(cr);
            }
            break;
        case Shape::FilledPolygon:
            if (!d.x.empty()) {
                set_pen(cr, Pen{1, 0});
                path_points(cr, d, 0.5);
                cairo_close_path(cr);
                cairo_fill_preserve(cr);
                cairo_stroke(cr);
            }
            break;
        case Shape::Rectangle: {
            const double x1 = std::min(d.x[0], d.x[1]), x2 = std::max(d.x[0], d.x[1]);
            const double y1 = std::min(d.y[0], d.y[1]), y2 = std::max(d.y[0], d.y[1]);
            set_pen(cr, Pen{1, 0});
            cairo_rectangle(cr, x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1);
            cairo_stroke(cr);
            break;
        }
        case Shape::FilledRectangle: {
            const double x1 = std::min(d.x[0], d.x[1]), x2 = std::max(d.x[0], d.x[1]);
            const double y1 = std::min(d.y[0], d.y[1]), y2 = std::max(d.y[0], d.y[1]);
            cairo_rectangle(cr, x1, y1, x2 - x1 + 1.0, y2 - y1 + 1.0);
            cairo_fill(cr);
            break;
        }
        case Shape::Ellipse:
            if (d.a > 0.0 && d.b > 0.0) {
                set_pen(cr, Pen{1, 0});
                ellipse_path(cr, d, 0.5);
                cairo_stroke(cr);
            }
            break;
        case Shape::FilledEllipse:
            if (d.a > 0.0 && d.b > 0.0) {
                set_pen(cr, Pen{1, 0});
                ellipse_path(cr, d, 0.5);
                cairo_fill_preserve(cr);
                cairo_stroke(cr);
            }
            break;
        case Shape::Text:
            draw_text(cr, d);
            break;
    }
    cairo_restore(cr);
}

void put_u32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// One chunk: length, type, data and the CRC over type and data.
void put_chunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data,
               std::size_t size) {
    put_u32(out, static_cast<std::uint32_t>(size));
    const std::size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + at, static_cast<uInt>(size + 4));
    put_u32(out, static_cast<std::uint32_t>(crc));
}

// The palette of an image: its colours, at most 256 of them.
struct Palette {
    std::array<std::uint32_t, 256> colour{};
    int size = 0;
};

// The rows of an image surface as PNG stores them before deflate: where the
// image has at most 256 colours, indexed with its palette, of 4 bits per pixel
// where it has no more than 16, else of 8 bits; where it has more, R, G, B per
// pixel. A plot is a few flat colours (drawn without antialiasing), so deflate
// gets a sixth or a third of the bytes of RGB. Each row but the first is stored
// as its difference from the row above (the filter "Up", type 2): a pixel like
// the one above (blank stretches, vertical lines) gives zeros, so that runs of
// equal bytes carry nearly the whole plot; only the pixels that differ from the
// ones above are looked up in the palette. Gives the bit depth; the palette is
// empty for RGB.
int png_rows(const unsigned char* pixels, int width, int height, int stride, Palette& palette,
             std::vector<unsigned char>& raw) {
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);
    // Rows of native-endian xRGB words; none above the first.
    auto pixel_row = [&](std::size_t y) {
        return reinterpret_cast<const std::uint32_t*>(pixels +
                                                      y * static_cast<std::size_t>(stride));
    };
    auto row_above = [&](std::size_t y) { return y > 0 ? pixel_row(y - 1) : nullptr; };
    // The index of a colour, the colours numbered as they appear; -1 past 256.
    std::uint32_t last_colour = 0;
    int last_index = -1;
    auto index_of = [&](std::uint32_t px) {
        const std::uint32_t c = px & 0xffffffu;
        if (c == last_colour && last_index >= 0) return last_index;
        int i = 0;
        while (i < palette.size && palette.colour[static_cast<std::size_t>(i)] != c) ++i;
        if (i == palette.size) {
            if (palette.size == 256) return -1;
            palette.colour[static_cast<std::size_t>(palette.size++)] = c;
        }
        last_colour = c;
        last_index = i;
        return i;
    };
    // The first element from x on that differs from the one above (n where
    // none), eight bytes at a time through the stretches without a change; in
    // the first row, every element.
    auto next_change = [](const auto* row, const auto* up, std::size_t x, std::size_t n) {
        if (up == nullptr) return x;
        constexpr std::size_t step = 8 / sizeof(*row);
        for (std::uint64_t a, b; x + step <= n; x += step) {
            std::memcpy(&a, row + x, 8);
            std::memcpy(&b, up + x, 8);
            if (a != b) break;
        }
        while (x < n && row[x] == up[x]) ++x;
        return x;
    };
    // The palette index of every pixel, the colours numbered as they appear:
    // a row starts as the row above, and only the pixels that differ from the
    // ones above are looked up.
    std::vector<unsigned char> index(h * w);
    bool indexed = true;
    for (std::size_t y = 0; y < h && indexed; ++y) {
        const std::uint32_t* src = pixel_row(y);
        const std::uint32_t* up = row_above(y);
        unsigned char* row = index.data() + y * w;
        if (up != nullptr) {
            std::memcpy(row, row - w, w);
            if (std::memcmp(src, up, 4 * w) == 0) continue;
        }
        for (std::size_t x = next_change(src, up, 0, w); x < w;
             x = next_change(src, up, x + 1, w)) {
            const int i = index_of(src[x]);
            if (i < 0) {
                indexed = false;
                break;
            }
            row[x] = static_cast<unsigned char>(i);
        }
    }
    if (!indexed) palette.size = 0;
    const int depth = !indexed ? 8 : palette.size > 16 ? 8 : 4;
    const std::size_t line = !indexed ? 3 * w : depth == 4 ? (w + 1) / 2 : w;
    raw.assign(h * (1 + line), 0);
    // Each row as its difference from the row above: only where its pixels
    // differ from the ones above are there bytes other than zeros.
    for (std::size_t y = 0; y < h; ++y) {
        unsigned char* dst = raw.data() + y * (1 + line) + 1;
        dst[-1] = y > 0 ? 2 : 0;
        if (!indexed) {
            const std::uint32_t* src = pixel_row(y);
            const std::uint32_t* up = row_above(y);
            for (std::size_t x = next_change(src, up, 0, w); x < w;
                 x = next_change(src, up, x + 1, w)) {
                const std::uint32_t a = src[x], b = up != nullptr ? up[x] : 0u;
                dst[3 * x] = static_cast<unsigned char>((a >> 16) - (b >> 16));
                dst[3 * x + 1] = static_cast<unsigned char>((a >> 8) - (b >> 8));
                dst[3 * x + 2] = static_cast<unsigned char>(a - b);
            }
            continue;
        }
        const unsigned char* row = index.data() + y * w;
        const unsigned char* up = y > 0 ? row - w : nullptr;
        if (depth == 8) {
            for (std::size_t x = next_change(row, up, 0, w); x < w;
                 x = next_change(row, up, x + 1, w))
                dst[x] = static_cast<unsigned char>(row[x] - (up != nullptr ? up[x] : 0u));
            continue;
        }
        // Two pixels to a byte, the first in the high half, the last half of an
        // odd row empty.
        for (std::size_t x = next_change(row, up, 0, w); x < w;
             x = next_change(row, up, x + 1, w)) {
            const std::size_t i = x / 2, first = 2 * i;
            const bool pair = first + 1 < w;
            auto packed = [&](const unsigned char* r) {
                return static_cast<unsigned>(r[first] << 4 | (pair ? r[first + 1] : 0));
            };
            dst[i] = static_cast<unsigned char>(packed(row) - (up != nullptr ? packed(up) : 0u));
            x = first + 1;
        }
    }
    return depth;
}

// A zlib stream of `data` in one deflate block of the fixed codes, every run of
// equal bytes coded as its first byte and copies of the byte before (distance
// 1). The rows of a plot, filtered against the row above, are nearly all such
// runs: this codes them in a few instructions a byte, where deflate's search
// for matches took most of a plot's time, to a file about twice as large (1.8
// to 2.1 times deflate's run-length strategy at level 1 on the same rows, 1.8
// to 2.3 times its default strategy, over the plots of the test examples).
std::vector<unsigned char> deflate_runs(const std::vector<unsigned char>& data) {
    // The fixed code of each literal/length symbol, its bits reversed for the
    // stream's order (least significant bit first), and its length.
    struct Code {
        std::uint16_t bits;
        std::uint8_t length;
    };
    static const std::array<Code, 288> codes = [] {
        std::array<Code, 288> c{};
        for (int v = 0; v < 288; ++v) {
            int code = 0, length = 0;
            if (v < 144) {
                code = 0x30 + v;
                length = 8;
            } else if (v < 256) {
                code = 0x190 + v - 144;
                length = 9;
            } else if (v < 280) {
                code = v - 256;
                length = 7;
            } else {
                code = 0xc0 + v - 280;
                length = 8;
            }
            int reversed = 0;
            for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
            c[static_cast<std::size_t>(v)] = {static_cast<std::uint16_t>(reversed),
                                              static_cast<std::uint8_t>(length)};
        }
        return c;
    }();
    // Lengths 3 to 258: the symbol's code followed by its extra bits, as one
    // group of bits and their count.
    struct Length {
        std::uint32_t bits;
        std::uint8_t count;
    };
    static const std::array<Length, 259> lengths = [] {
        static const int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        std::array<Length, 259> l{};
        for (int n = 3; n <= 258; ++n) {
            int j = 28;
            while (base[j] > n) --j;
            const Code& c = codes[static_cast<std::size_t>(257 + j)];
            const std::uint32_t bits = c.bits | static_cast<std::uint32_t>(n - base[j]) << c.length;
            l[static_cast<std::size_t>(n)] = {bits, static_cast<std::uint8_t>(c.length + extra[j])};
        }
        return l;
    }();
    std::vector<unsigned char> out;
    out.reserve(data.size() / 8 + 64);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0x01);  // no dictionary, fastest; the header a multiple of 31
    std::uint64_t acc = 0;
    int held = 0;
    auto put = [&](std::uint32_t bits, int count) {
        acc |= static_cast<std::uint64_t>(bits) << held;
        held += count;
        while (held >= 8) {
            out.push_back(static_cast<unsigned char>(acc));
            acc >>= 8;
            held -= 8;
        }
    };
    auto literal = [&](unsigned char b) {
        const Code& c = codes[b];
        put(c.bits, c.length);
    };
    // A copy of `n` bytes from one byte back: its length, then distance code 0
    // (five zero bits).
    auto copy = [&](std::size_t n) {
        const Length& l = lengths[n];
        put(l.bits, l.count);
        put(0, 5);
    };
    put(3, 3);  // the last block, fixed codes
    const std::size_t size = data.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char b = data[i];
        std::size_t end = i + 1;
        // Eight bytes at a time through a long run.
        const std::uint64_t eight = 0x0101010101010101ull * b;
        for (std::uint64_t word = 0; end + 8 <= size; end += 8) {
            std::memcpy(&word, data.data() + end, 8);
            if (word != eight) break;
        }
        while (end < size && data[end] == b) ++end;
        literal(b);
        std::size_t rest = end - i - 1;
        while (rest >= 3) {
            // Leave no remainder of one or two after the longest copy.
            std::size_t n = std::min<std::size_t>(rest, 258);
            if (rest > 258 && rest - 258 < 3) n = rest - 3;
            copy(n);
            rest -= n;
        }
        for (; rest > 0; --rest) literal(b);
        i = end;
    }
    put(codes[256].bits, codes[256].length);  // end of block
    if (held > 0) out.push_back(static_cast<unsigned char>(acc));
    const uLong check =
        adler32(adler32(0L, Z_NULL, 0), data.data(), static_cast<uInt>(data.size()));
    put_u32(out, static_cast<std::uint32_t>(check));
    return out;
}

// Writes an RGB24 image surface as a PNG, indexed where it has few colours, its
// rows filtered against the row above and deflated as runs of equal bytes.
bool write_png(cairo_surface_t* surface, const std::string& file,
               std::shared_ptr<const KeptFiles> kept) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    if (pixels == nullptr || width <= 0 || height <= 0) return false;

    Palette palette;
    std::vector<unsigned char> raw;
    const int depth = png_rows(pixels, width, height, stride, palette, raw);

    const std::vector<unsigned char> packed = deflate_runs(raw);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put_u32(header, static_cast<std::uint32_t>(width));
    put_u32(header, static_cast<std::uint32_t>(height));
    // Bit depth, colour type (3 indexed, 2 RGB), deflate, no filter variant,
    // no interlace.
    header.insert(header.end(), {static_cast<unsigned char>(depth),
                                 static_cast<unsigned char>(palette.size == 0 ? 2 : 3), 0, 0, 0});
    put_chunk(out, "IHDR", header.data(), header.size());
    if (palette.size > 0) {
        std::vector<unsigned char> plte;
        for (int i = 0; i < palette.size; ++i) {
            const std::uint32_t c = palette.colour[static_cast<std::size_t>(i)];
            plte.insert(plte.end(),
                        {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                         static_cast<unsigned char>(c)});
        }
        put_chunk(out, "PLTE", plte.data(), plte.size());
    }
    put_chunk(out, "IDAT", packed.data(), packed.size());
    put_chunk(out, "IEND", nullptr, 0);

    // Put in place whole, or not at all: a rerun replaces its images, but
    // never a pipe or a device under the name, and a full disc leaves no part.
    return replace_file(file,
                        std::string_view(reinterpret_cast<const char*>(out.data()), out.size()),
                        std::move(kept));
}

}  // namespace

bool render_png(const PlotWindow& w, int caption_height, const std::string& file,
                std::shared_ptr<const KeptFiles> kept) {
    const LineGraph& g = w.control();
    const int cap = std::max(caption_height, 0);
    // The pixels of one image after the other in one buffer: a fresh surface
    // of a plot's two to three megabytes cleared and faulted in its pages for
    // every load case.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, g.width);
    if (stride <= 0 || g.height + cap <= 0) return false;
    thread_local std::vector<unsigned char> pixels;
    pixels.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(g.height + cap));
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_RGB24, g.width,
                                            g.height + cap, stride),
        cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()),
                                                         cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);

    source(cr, kWhite);
    cairo_paint(cr);

    // Caption strip.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, g.width, cap);
    cairo_clip(cr);
    source(cr, kCaptionGrey);
    cairo_paint(cr);
    if (cap >= 8) {
        DrawCall title;
        title.shape = Shape::Text;
        title.text = w.caption();
        title.x = {4.0};
        title.y = {cap - 6.0};
        title.text_height = cap - 8;
        title.text_width = std::max((cap - 8) / 2, 1);
        title.colour = kBlack;
        draw_call(cr, title);
    }
    cairo_restore(cr);

    // The control with everything drawn on it.
    cairo_save(cr);
    cairo_translate(cr, 0, cap);
    cairo_rectangle(cr, 0, 0, g.width, g.height);
    cairo_clip(cr);
    for (const DrawCall& d : w.drawing().calls()) draw_call(cr, d);
    cairo_restore(cr);

    cairo_surface_flush(surface.get());
    return write_png(surface.get(), file, std::move(kept));
}

}  // namespace platform
