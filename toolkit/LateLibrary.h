#pragma once
// A shared library opened on first use rather than linked, so a program that never needs it
// does not pay for mapping it (and what it brings along) at every start.

#include <QString>
#include <functional>
#include <initializer_list>

namespace toolkit {

// One call to take from the library: its symbol and where the address goes.
struct TLateCall {
    const char* Name;
    std::function<void(void*)> Store;
};

template <typename F> TLateCall LateCall(F& call, const char* name) {
    return {name, [&call](void* address) { call = reinterpret_cast<F>(address); }};
}

// Opens `soname` for the rest of the process (the calls point into it) and stores each call's
// address. The reason the library cannot be used, or an empty text: the loader's own words when
// it cannot be opened, `missing` with %1 the symbol's name when a call is not in it.
QString OpenLateLibrary(const char* soname, std::initializer_list<TLateCall> calls, const QString& missing);

} // namespace toolkit
