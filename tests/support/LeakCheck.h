#pragma once
// For the few places where a library loses memory by design, so that the leak check of the
// sanitizer builds overlooks exactly those allocations and nothing else. The one known case:
// an exception thrown by an event handler unwinds through Qt's event delivery, which is built
// without clean-up code for exceptions, so the event copies Qt made on the way are never freed.
// Allocations of this thread made while a TLibraryLeakScope lives are not reported as leaks.
// In a build without AddressSanitizer the scope does nothing.

#if defined(__SANITIZE_ADDRESS__)
#define TARVIX_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIX_LEAK_CHECK 1
#endif
#endif

#ifdef TARVIX_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

class TLibraryLeakScope {
public:
#ifdef TARVIX_LEAK_CHECK
    TLibraryLeakScope() {
        __lsan_disable();
    }
    ~TLibraryLeakScope() {
        __lsan_enable();
    }
#else
    // User-provided, so that a scope variable is not reported as unused.
    TLibraryLeakScope() {}
    ~TLibraryLeakScope() {}
#endif
    TLibraryLeakScope(const TLibraryLeakScope&) = delete;
    TLibraryLeakScope& operator=(const TLibraryLeakScope&) = delete;
};
