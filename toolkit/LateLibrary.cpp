#include "toolkit/LateLibrary.h"

#include <dlfcn.h>

namespace toolkit {

QString OpenLateLibrary(const char* soname, std::initializer_list<TLateCall> calls, const QString& missing) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return QString::fromLocal8Bit(dlerror());
    // dlsym on the handle also finds the calls of the libraries it brought in.
    for (const TLateCall& call : calls) {
        void* address = dlsym(library, call.Name);
        if (!address)
            return missing.arg(QString::fromLatin1(call.Name));
        call.Store(address);
    }
    return {};
}

} // namespace toolkit
