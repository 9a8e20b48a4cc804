// Failures that are not data errors: a bad array index or a broken invariant.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown on a bad index or a broken invariant; the main routine catches it per
// example, reports it and goes on with the next example.
class InternalError : public std::runtime_error {
public:
    explicit InternalError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform

using platform::InternalError;
