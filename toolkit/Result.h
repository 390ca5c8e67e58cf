#pragma once
// The one way an operation reports how it went: a code of the operation's own enum class, whose
// first value (Ok) means success, and where the system gave one, its reason: the errno of the
// failing call, or a reason in words where there is no errno. Never an exception.

#include <QString>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

namespace toolkit {

// The system's words for an errno value ("No space left on device").
inline QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

template <typename TCode> struct [[nodiscard]] TResult {
    TCode Code{};   // the first value of every code enum is Ok
    int Error = 0;  // errno of the failing call; 0 where there is none
    QString Detail; // a reason in words where there is no errno

    // A bare code converts, so `return TPedCode::PedBadSignature;` reads as it means.
    TResult(TCode code = TCode{}, int error = 0, QString detail = {})
        : Code(code), Error(error), Detail(std::move(detail)) {}
    static TResult Success() { return {}; }
    static TResult Failure(TCode code, int error = 0, QString detail = {}) {
        return {code, error, std::move(detail)};
    }

    bool Ok() const { return Code == TCode{}; }
    explicit operator bool() const { return Ok(); }
    // The reason to show after the program's own message; empty when none is known.
    QString Reason() const { return Error != 0 ? SystemReason(Error) : Detail; }

    friend bool operator==(const TResult& result, TCode code) { return result.Code == code; }
    friend bool operator==(TCode code, const TResult& result) { return result.Code == code; }
};

// Memory running out is a result, never an exception past these two: the one place where
// std::bad_alloc is caught below the programs' last-resort handlers.
// GuardMemory runs `work`, a step that reports with a TResult<TCode>; when memory runs out inside
// it, the result is `outOfMemory` with ENOMEM as its reason.
template <typename TCode, typename TWork> TResult<TCode> GuardMemory(TCode outOfMemory, TWork&& work) {
    try {
        return std::forward<TWork>(work)();
    } catch (const std::bad_alloc&) {
        return TResult<TCode>::Failure(outOfMemory, ENOMEM);
    }
}
// WithinMemory runs `work`, which reports nothing; false when memory ran out inside it.
template <typename TWork> bool WithinMemory(TWork&& work) {
    try {
        std::forward<TWork>(work)();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace toolkit
