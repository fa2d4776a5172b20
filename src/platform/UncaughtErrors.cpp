/*
 * Runs callbacks and turns a std::exception that escapes one into a log line and a signal, so that
 * it goes no further up the stack.
 */
#include "platform/UncaughtErrors.h"

#include <cstdlib>
#include <cxxabi.h>

namespace {

QString typeName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
    // mangled name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name ? name.get() : mangled);
}

} // namespace

UncaughtErrors& UncaughtErrors::instance()
{
    static UncaughtErrors errors;
    return errors;
}

void UncaughtErrors::guard(const std::function<void()>& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        qCritical("Uncaught %s: %s", qPrintable(typeName(error)), error.what());
        emit instance().caught(typeName(error), QString::fromUtf8(error.what()));
    }
}
