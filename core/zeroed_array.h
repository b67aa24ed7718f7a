// Large tables taken zeroed from calloc, which maps their pages only when first touched: a run pays
// nothing for the parts of a table it never uses.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace lum {

struct FreeZeroed {
    void operator()(void* p) const { std::free(p); }
};

template <typename T>
using ZeroedArray = std::unique_ptr<T[], FreeZeroed>;

// For trivially copyable T only: the elements begin as all-zero bytes, no constructor runs.
template <typename T>
ZeroedArray<T> zeroedArray(std::size_t count)
{
    T* p = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (p == nullptr)
        throw std::bad_alloc();
    return ZeroedArray<T>(p);
}

}  // namespace lum
