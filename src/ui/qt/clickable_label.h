#pragma once
#include <QLabel>
#include <QMouseEvent>

namespace curvata {

// A label that reports a click (press and release of the left button on it).
// Screen readers can press it too, through its accessible "press" action, and, where anything
// listens for it, ask it to be heard through its "Listen" action. An empty label is left out
// of what a screen reader reads; an announced one is read out at each new text.
class ClickableLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(QWidget* parent = nullptr);
  bool IsClickable() const;
  bool IsListenable() const;
  // The label is a message: screen readers speak it when it shows or its text changes.
  void SetAnnounced(bool announced) { announced_ = announced; }
  bool IsAnnounced() const { return announced_; }
  // Sets the text and tells screen readers of it.
  void ShowText(const QString& text);
  // Tells screen readers of the text again, as a new one: a line said once more.
  void Tell();

 signals:
  void clicked();
  void listened();
  // An announced label's text was given to screen readers to speak.
  void announced(const QString& text);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
  }

 private:
  bool announced_ = false;
};

}  // namespace curvata
