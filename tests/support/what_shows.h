#pragma once
// What a person sees of a form: texts wholly inside their labels and the form, and
// controls that no other widget covers. Clicks go to a place, as a mouse's do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <set>
#include <string>

namespace curvata::testing {

// Every shown label needs no more room than it has, as the label itself lays its text
// out (frame and indent included), and lies inside the form.
inline void ExpectTextsFit(const QWidget& form, std::set<std::string>* seen = nullptr) {
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&form) || label->text().isEmpty()) continue;
    const std::string text = label->text().toStdString();
    if (seen != nullptr) seen->insert(text);
    const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    EXPECT_LE(needed, label->height()) << "cut off at the bottom: " << text;
    if (!label->wordWrap()) {
      EXPECT_LE(label->sizeHint().width(), label->width()) << "cut off at a side: " << text;
    }
    EXPECT_TRUE(form.rect().contains(label->geometry()))
        << "reaches outside its window: " << text << " at y " << label->y() << " height " << label->height();
  }
}

// The widget a click at `pos` of `form` reaches: the topmost child there.
inline QWidget* WidgetAt(QWidget& form, QPoint pos) {
  QWidget* child = form.childAt(pos);
  return child != nullptr ? child : &form;
}

// A button, an option or a label that takes clicks, shown and covered by nothing.
inline void ExpectUncovered(QWidget& form, const QWidget& control, const std::string& what) {
  const QPoint center = control.geometry().center();
  const QWidget* top = WidgetAt(form, center);
  EXPECT_TRUE(top == &control || control.isAncestorOf(top))
      << what << " is covered at its center by " << top->metaObject()->className() << " "
      << (qobject_cast<const QLabel*>(top) != nullptr ? qobject_cast<const QLabel*>(top)->text().toStdString() : "");
}

// Clicks `form` where `control` shows, so the click goes to whatever lies on top there.
inline void ClickWhereShown(QWidget& form, const QWidget& control) {
  const QPoint center = control.geometry().center();
  QWidget* top = WidgetAt(form, center);
  QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFrom(&form, center));
}

}  // namespace curvata::testing
