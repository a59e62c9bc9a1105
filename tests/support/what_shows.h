#pragma once
// What a person sees of a form: texts wholly inside their labels and the form, and
// controls that no other widget covers. Clicks go to a place, as a mouse's do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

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

// The lines of words a label shows, in its parent's coordinates: each as wide as its words
// and from the top of its highest letter to the foot of its lowest, where the label's wrapping
// and alignment put it.
inline std::vector<QRectF> LinesOf(const QLabel& label) {
  QString text = label.text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label.font());
  QTextOption option(label.alignment());
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(option);
  const QRect box = label.contentsRect().translated(label.pos());
  const QFontMetricsF metrics(label.font());
  const qreal leading = metrics.leading();
  std::vector<QRectF> lines;
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(box.width());
    y += leading;
    line.setPosition(QPointF(0, y));
    const QRectF words = line.naturalTextRect();
    const QRectF ink = metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()));
    const qreal baseline = y + line.ascent();
    lines.emplace_back(QPointF(box.left() + words.left(), box.top() + baseline + ink.top()),
                       QPointF(box.left() + words.right(), box.top() + baseline + ink.bottom()));
    y += line.height();
  }
  layout.endLayout();
  return lines;
}

// No shown text of `form` runs into another control's text, or under a control whose box
// hides what lies beneath it (a button, an option, a framed message), or past the form's
// edges. Texts are measured on their words, not their boxes. Two rows of pixels are no
// collision: the form data's own boxes, in English, put the descenders of the lesson's second
// line on the top edge of the small layout's framed message, and "Right!" under the window's
// bottom edge, by a pixel and a half at a pixel ratio of 1.5 or 2.
inline void ExpectTextsApart(const QWidget& form, const std::string& after) {
  constexpr qreal kTouch = 2;
  const auto collide = [](const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > kTouch && common.height() > kTouch;
  };
  struct Shown {
    std::string name;
    std::vector<QRectF> words;
    QRectF opaque;  // empty where what lies beneath shows through
  };
  std::vector<Shown> shown;
  for (const QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!widget->isVisibleTo(&form)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      const bool framed = label->frameShape() != QFrame::NoFrame;
      shown.push_back({"\"" + label->text().toStdString() + "\"", LinesOf(*label), framed ? QRectF(label->geometry()) : QRectF()});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      shown.push_back({"the button \"" + button->text().toStdString() + "\"", {QRectF(button->geometry())}, QRectF(button->geometry())});
    }
  }
  const QRectF window = QRectF(form.rect()).adjusted(-kTouch, -kTouch, kTouch, kTouch);
  for (const Shown& text : shown) {
    for (const QRectF& line : text.words) {
      EXPECT_TRUE(window.contains(line)) << text.name << " runs past the window's edge after " << after << " (its line from "
                                         << line.left() << ", " << line.top() << " to " << line.right() << ", " << line.bottom()
                                         << " in a window of " << form.width() << " x " << form.height() << ")";
      for (const Shown& other : shown) {
        if (&other == &text) continue;
        bool hit = collide(other.opaque, line);
        for (const QRectF& words : other.words) hit = hit || collide(words, line);
        EXPECT_FALSE(hit) << text.name << " runs into " << other.name << " after " << after << " (its line at "
                          << line.x() << ", " << line.y() << ", " << line.width() << " x " << line.height() << ")";
        if (hit) break;
      }
    }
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
