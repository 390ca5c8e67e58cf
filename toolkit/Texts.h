#pragma once
// Texts that people read and files keep: a person reads a text in the program's language, a
// file that programs read keeps the English it was written in. The source text is marked with
// QT_TRANSLATE_NOOP(context, text) where it is written, so the translators see it.

#include <QCoreApplication>
#include <QString>

namespace toolkit {

enum class TTextFor {
    People, // shown, printed or exported for a person: in the program's language
    Files,  // written for programs to read: as written
};

inline QString TextFor(TTextFor reader, const char* context, const char* source) {
    return reader == TTextFor::People ? QCoreApplication::translate(context, source)
                                      : QString::fromUtf8(source);
}

} // namespace toolkit
