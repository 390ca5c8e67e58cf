// The yardstick of the start-up benchmark: an empty Qt Widgets main window of the size given
// (WIDTH HEIGHT), which prints "painted WIDTHxHEIGHT" once its first paint is done and ends.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

namespace {

class TEmptyWindow : public QMainWindow {
protected:
    bool event(QEvent* event) override {
        const bool done = QMainWindow::event(event);
        if (event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("painted %dx%d\n", width(), height());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return done;
    }

private:
    bool Seen = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TEmptyWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3)
        window.resize(arguments.at(1).toInt(), arguments.at(2).toInt());
    window.show();
    return QApplication::exec();
}
