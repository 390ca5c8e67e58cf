#pragma once
// An edit box with its caption label on its left, the pair placed by the edit's own geometry
// (as forms give it): the label sits LabelSpacing pixels left of the edit, centred on it
// vertically, and follows the edit's position, visibility and enabled state.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class TLabeledEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(int labelSpacing READ labelSpacing WRITE setLabelSpacing)
    Q_PROPERTY(bool labelHotLight READ labelHotLight WRITE setLabelHotLight)
public:
    explicit TLabeledEdit(QWidget* parent = nullptr);
    ~TLabeledEdit() override;

    QString labelText() const;
    void setLabelText(const QString& text);
    int labelSpacing() const { return Spacing; }
    void setLabelSpacing(int pixels);
    // The label in the system's hot-light (link) colour instead of the window text colour.
    bool labelHotLight() const { return HotLight; }
    void setLabelHotLight(bool on);

    QLabel* EditLabel() const { return Label; }

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceLabel();
    QPointer<QLabel> Label; // a sibling, owned by the same parent
    int Spacing = 3;
    bool HotLight = false;
};
