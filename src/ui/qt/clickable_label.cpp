#include "ui/qt/clickable_label.h"

#include <QAccessibleWidget>
#include <QMetaMethod>

namespace curvata {
namespace {

// Reads the label's text as its name and offers "press" while anything listens for clicks.
class AccessibleClickableLabel final : public QAccessibleWidget {
 public:
  explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return Label()->IsAnnounced() ? QAccessible::Notification : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (text(QAccessible::Name).isEmpty()) s.invisible = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return Label()->IsClickable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && actionNames().contains(name)) emit Label()->clicked();
  }

 private:
  ClickableLabel* Label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
    return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
  }
  return nullptr;
}

}  // namespace

bool ClickableLabel::IsClickable() const {
  static const QMetaMethod clicked = QMetaMethod::fromSignal(&ClickableLabel::clicked);
  return isSignalConnected(clicked);
}

// A shown message whose text changes is shown anew to screen readers, which speak a
// notification when it shows; the name change alone is spoken only for the focused object.
void ClickableLabel::ShowText(const QString& text) {
  if (text == this->text()) return;
  QLabel::setText(text);
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  if (announced_ && isVisible() && !text.isEmpty()) {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  static_cast<void>(installed);
}

}  // namespace curvata
