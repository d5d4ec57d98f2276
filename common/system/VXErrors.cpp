/*
 * Finds the bare class name of an exception from its run-time type.
 */
#include "common/system/VXErrors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace harbane {

QString ClassNameOf(const std::exception& error)
{
    // The reference is polymorphic, so typeid gives the class that was thrown, not std::exception.
    return ClassNameOf(typeid(error));
}

QString ClassNameOf(const std::type_info& type)
{
    const char* mangled = type.name();
    // The demangled name is allocated with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromLatin1(name ? name.get() : mangled).section("::", -1);
}

} // namespace harbane
