#pragma once

#include <vector>

namespace Platform {

/// A list that takes no reference number in JSON, as stored files have it for members of fixed length.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;

    Array() = default;
    Array(std::vector<T> elements)
        : std::vector<T>(std::move(elements))
    {
    }
};

} // namespace Platform
