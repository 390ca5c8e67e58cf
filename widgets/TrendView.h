#pragma once
// A trend graph on the screen, drawn by the one graph painter at the widget's size; copied to
// the clipboard as the picture shown.

#include "plot/TrendGraph.h"

#include <QImage>
#include <QWidget>
#include <memory>

class TTrendView : public QWidget {
    Q_OBJECT
public:
    explicit TTrendView(QWidget* parent = nullptr);
    ~TTrendView() override;

    void SetTrend(std::shared_ptr<const TTrendGraph> trend);
    // Nothing while no trend is set.
    const TTrendGraph* Trend() const { return Shown.get(); }
    // The trend shown, kept while a dialog is open even if another one is shown meanwhile.
    std::shared_ptr<const TTrendGraph> SharedTrend() const { return Shown; }

    QImage ToImage() const;
    void CopyToClipboard() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const TTrendGraph> Shown;
};
