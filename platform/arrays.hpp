// 1-based, bounds-checked arrays with fixed bounds and the views routines take.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/errors.hpp"

namespace platform {

// Gives the program 1-based arrays whose element access is checked against the bounds, in two
// kinds. Arr1 and Arr2 own their elements, with bounds fixed at compile time; Span1 and Span2 only
// point at elements held elsewhere and carry the bounds along. An Arr converts to a Span for a
// call, and a Span2 hands out a column as a Span1. An index out of range goes to the throwing
// functions below together with the array's name, while pointers taken through data() are
// unchecked. A span must not outlive the storage it points to.
[[noreturn]] void throw_bad_index(const char* name, long index, long bound);
[[noreturn]] void throw_bad_index2(const char* name, long i, long j, long rows, long cols);

// View of n consecutive elements, indexed 1..n. The name is reported on a bad index.
template <typename T>
class Span1 {
public:
    Span1() = default;
    Span1(T* data, int n, const char* name = "array") : data_(data), n_(n), name_(name) {}
    T& operator()(int i) const {
        if (i < 1 || i > n_) throw_bad_index(name_, i, n_);
        return data_[i - 1];
    }
    int size() const { return n_; }
    T* data() const { return data_; }
    const char* name() const { return name_; }
    // Elements from index `first` (1-based) on, as a view of their own.
    Span1 from(int first) const {
        // The bound n_ + 1 is allowed on purpose and yields an empty view. With n_ = 5, from(2)
        // covers 4 elements and from(6) covers none.
        if (first < 1 || first > n_ + 1) throw_bad_index(name_, first, n_);
        return Span1(data_ + (first - 1), n_ - first + 1, name_);
    }
    operator Span1<const T>() const { return Span1<const T>(data_, n_, name_); }

private:
    // Neither the elements nor the name text are owned, so both must stay alive as long as the
    // view is used.
    T* data_ = nullptr;
    int n_ = 0;
    const char* name_ = "array";
};

// Column-major view of rows x cols elements, indexed (1..rows, 1..cols).
template <typename T>
class Span2 {
public:
    Span2() = default;
    Span2(T* data, int rows, int cols, const char* name = "array")
        : data_(data), rows_(rows), cols_(cols), name_(name) {}
    T& operator()(int i, int j) const {
        if (i < 1 || i > rows_ || j < 1 || j > cols_) throw_bad_index2(name_, i, j, rows_, cols_);
        // The first index runs fastest. With 3 rows, element (2,3) lies at offset (3 - 1) * 3 + (2
        // - 1) = 7. The casts come before the multiplication so that the product is not formed in
        // int.
        return data_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_) +
                     static_cast<std::size_t>(i - 1)];
    }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    T* data() const { return data_; }
    // Column j as a 1-based view (a column is contiguous).
    Span1<T> col(int j) const {
        // Only the column is in question here, so a failure reports row 1 as a placeholder.
        if (j < 1 || j > cols_) throw_bad_index2(name_, 1, j, rows_, cols_);
        return Span1<T>(data_ + static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_),
                        rows_, name_);
    }
    operator Span2<const T>() const { return Span2<const T>(data_, rows_, cols_, name_); }

private:
    T* data_ = nullptr;
    int rows_ = 0;
    int cols_ = 0;
    const char* name_ = "array";
};

// Fixed array of N elements, indexed 1..N.
template <typename T, int N>
class Arr1 {
public:
    static_assert(N > 0);
    Arr1() = default;
    explicit Arr1(const char* name) : name_(name) {}
    T& operator()(int i) {
        if (i < 1 || i > N) throw_bad_index(name_, i, N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const {
        if (i < 1 || i > N) throw_bad_index(name_, i, N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int size() { return N; }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    void fill(const T& x) { v_.fill(x); }
    void set_name(const char* name) { name_ = name; }
    // The view points into this object's own storage, so it ends with the array and does not
    // follow a copy of it.
    Span1<T> span() { return Span1<T>(v_.data(), N, name_); }
    Span1<const T> span() const { return Span1<const T>(v_.data(), N, name_); }
    operator Span1<T>() { return span(); }
    operator Span1<const T>() const { return span(); }

private:
    // The braces value-initialise the elements, so numbers start at zero.
    std::array<T, static_cast<std::size_t>(N)> v_{};
    const char* name_ = "array";
};

// Fixed R x C array, column-major, indexed (1..R, 1..C).
template <typename T, int R, int C>
class Arr2 {
public:
    static_assert(R > 0 && C > 0);
    Arr2() = default;
    explicit Arr2(const char* name) : name_(name) {}
    T& operator()(int i, int j) {
        if (i < 1 || i > R || j < 1 || j > C) throw_bad_index2(name_, i, j, R, C);
        // Same column-major order as Span2, which lets span() pass the bare data pointer with R
        // and C.
        return v_[static_cast<std::size_t>(j - 1) * R + static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i, int j) const {
        if (i < 1 || i > R || j < 1 || j > C) throw_bad_index2(name_, i, j, R, C);
        return v_[static_cast<std::size_t>(j - 1) * R + static_cast<std::size_t>(i - 1)];
    }
    static constexpr int rows() { return R; }
    static constexpr int cols() { return C; }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    void fill(const T& x) { v_.fill(x); }
    void set_name(const char* name) { name_ = name; }
    Span2<T> span() { return Span2<T>(v_.data(), R, C, name_); }
    Span2<const T> span() const { return Span2<const T>(v_.data(), R, C, name_); }
    Span1<T> col(int j) { return span().col(j); }
    operator Span2<T>() { return span(); }
    operator Span2<const T>() const { return span(); }

private:
    std::array<T, static_cast<std::size_t>(R) * C> v_{};
    const char* name_ = "array";
};

}  // namespace platform

using platform::Arr1;
using platform::Arr2;
using platform::Span1;
using platform::Span2;
