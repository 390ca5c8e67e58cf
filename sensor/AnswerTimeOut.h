#pragma once
// How long the sensor may fall silent in the middle of its answer before the download gives up:
// AnswerSilenceSeconds unless the settings say otherwise (key Download/AnswerTimeOut, seconds,
// fractions allowed, from 1 to 600). The wizard and tarvix-cli download without --timeout both
// use it.

#include <QString>
#include <chrono>
#include <optional>

struct TAnswerTimeOut {
    std::chrono::milliseconds Value;
    QString Problem; // a value the settings hold but that is no such time, and what is used instead
};

// The time a text of the settings names, or nothing when it is not a number of seconds from 1 to
// 600.
std::optional<std::chrono::milliseconds> ParseAnswerTimeOut(const QString& text);
TAnswerTimeOut LoadAnswerTimeOut();
