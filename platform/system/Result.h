// A value or a one-line error message, for parsers whose caller reports the message and stops.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace plat::sys {

// The message of a failed parse, kept apart from the value type so that Result<std::string> is unambiguous.
struct Error {
    std::string message;
};

template <typename T> class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() {
        assert(ok());
        return std::get<T>(state_);
    }
    const T& value() const {
        assert(ok());
        return std::get<T>(state_);
    }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const std::string& error() const {
        assert(!ok());
        return std::get<Error>(state_).message;
    }

private:
    std::variant<T, Error> state_;
};

} // namespace plat::sys
