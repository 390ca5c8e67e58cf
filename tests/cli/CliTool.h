#pragma once
// The built tarvix-cli, which every test of this folder runs as a separate process.

#include <QString>

inline const QString Tool = QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli");
