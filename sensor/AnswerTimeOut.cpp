#include "sensor/AnswerTimeOut.h"

#include "files/Registrysettings.h"
#include "sensor/DownloadMessages.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {
constexpr double MinSeconds = 1;
// A sensor that keeps silent for ten minutes has stopped; longer would only hold the port.
constexpr double MaxSeconds = 600;
} // namespace

std::optional<std::chrono::milliseconds> ParseAnswerTimeOut(const QString& text) {
    bool ok = false;
    // The file is written by hand in any language: "2.5" always, not the locale's "2,5".
    const double seconds = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(seconds) || seconds < MinSeconds || seconds > MaxSeconds)
        return std::nullopt;
    return std::chrono::milliseconds(static_cast<int64_t>(std::llround(seconds * 1000)));
}

TAnswerTimeOut LoadAnswerTimeOut() {
    const std::chrono::milliseconds fallback = std::chrono::seconds(AnswerSilenceSeconds);
    const QString text = LoadSettingText(QStringLiteral("Download/AnswerTimeOut"));
    if (text.isEmpty())
        return {fallback, QString()};
    if (const std::optional<std::chrono::milliseconds> value = ParseAnswerTimeOut(text))
        return {*value, QString()};
    return {fallback,
            //: %1 is the value found in the settings file; %2 the seconds used instead.
            QCoreApplication::translate("AnswerTimeOut",
                                        "the setting [Download] AnswerTimeOut=%1 is not a number of seconds "
                                        "from 1 to 600; %2 seconds are used")
                .arg(text, QString::number(AnswerSilenceSeconds))};
}
