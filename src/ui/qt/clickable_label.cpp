#include "ui/qt/clickable_label.h"

#include <QAccessibleWidget>
#include <QMetaMethod>

#include "ui/catalogue.h"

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
    QStringList names;
    if (Label()->IsClickable()) names << pressAction();
    if (Label()->IsListenable()) names << ListenAction();
    return names;
  }
  // Assistive technology shows an action's name as it is: "Listen" is named in the chosen language.
  QString localizedActionName(const QString& name) const override {
    return name == ListenAction() ? name : QAccessibleWidget::localizedActionName(name);
  }
  QString localizedActionDescription(const QString& name) const override {
    // Translators: what the Listen action of a graph's number does, as a screen reader describes it.
    return name == ListenAction() ? QString::fromUtf8(Tr(N_("Plays the graph as a tone that rises and falls with its curve.")))
                                  : QAccessibleWidget::localizedActionDescription(name);
  }
  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    if (name == pressAction()) emit Label()->clicked();
    if (name == ListenAction()) emit Label()->listened();
  }

 private:
  // Translators: what a screen reader offers on a graph's number: to hear the graph as a tone.
  static QString ListenAction() { return QString::fromUtf8(Tr(N_("Listen"))); }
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

bool ClickableLabel::IsListenable() const {
  static const QMetaMethod listened = QMetaMethod::fromSignal(&ClickableLabel::listened);
  return isSignalConnected(listened);
}

// A shown message whose text changes is shown anew to screen readers, which speak a
// notification when it shows; the name change alone is spoken only for the focused object.
void ClickableLabel::ShowText(const QString& text) {
  if (text == this->text()) return;
  QLabel::setText(text);
  Tell();
}

void ClickableLabel::Tell() {
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  if (announced_ && isVisible() && !text().isEmpty()) {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text());
  }
}

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  static_cast<void>(installed);
}

}  // namespace curvata
