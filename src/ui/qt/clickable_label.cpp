#include "ui/qt/clickable_label.h"

#include <QAccessibleWidget>
#include <QMetaMethod>

namespace curvata {
namespace {

// Reads the label's text as its name and offers "press" while anything listens for clicks.
class AccessibleClickableLabel final : public QAccessibleWidget {
 public:
  explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  static_cast<void>(installed);
}

}  // namespace curvata
