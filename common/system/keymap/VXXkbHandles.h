#pragma once

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace harbane {

template <auto Release>
struct TReleaseWith
{
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library.
template <typename T, auto Release>
using TOwned = std::unique_ptr<T, TReleaseWith<Release>>;

/// The context of all our keymaps. Throws EError when the system has no XKB data.
xkb_context* XkbContext();

} // namespace harbane
