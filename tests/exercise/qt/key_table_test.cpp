// The key table on the desktop form: each key as X delivers it (its text, its Qt key, the keypad
// and the digit row's key code) in each situation of the window, and what the student then sees.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "exercise/qt/exercise_form.h"
#include "exercise/qt/watch_form.h"
#include "exercise/view/control_names.h"
#include "exercise/window/curve_to_hear.h"
#include "support/key_cases.h"
#include "support/test_screens.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

using testing::KeyCase;

// The form's parent: it hears every key the form passes on.
class KeyCatcher final : public QWidget {
 public:
  int passed = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++passed; }
};

struct QtKey {
  const char* name;
  Qt::Key key, onKeypad;
  const char* text;
};
constexpr QtKey kNames[] = {{"Enter", Qt::Key_Return, Qt::Key_Enter, "\r"},
                            {"Escape", Qt::Key_Escape, Qt::Key_Escape, "\x1b"},
                            {"ArrowUp", Qt::Key_Up, Qt::Key_Up, ""},
                            {"ArrowDown", Qt::Key_Down, Qt::Key_Down, ""},
                            {"ArrowLeft", Qt::Key_Left, Qt::Key_Left, ""},
                            {"ArrowRight", Qt::Key_Right, Qt::Key_Right, ""}};

// The key press as X gives it to Qt: the digit row's keys have the xkb key codes 10 to 12.
std::unique_ptr<QKeyEvent> EventOf(const KeyCase& c) {
  Qt::KeyboardModifiers held;
  held.setFlag(Qt::ShiftModifier, c.shift);
  held.setFlag(Qt::ControlModifier, c.ctrl);
  held.setFlag(Qt::AltModifier, c.alt);
  held.setFlag(Qt::MetaModifier, c.meta);
  held.setFlag(Qt::KeypadModifier, c.keypad);
  QString text = QString::fromStdString(c.types);
  int key = text.isEmpty() ? 0 : text.at(0).toUpper().unicode();
  for (const QtKey& named : kNames) {
    if (c.name != named.name) continue;
    key = c.keypad ? named.onKeypad : named.key;
    text = QString::fromLatin1(named.text);
  }
  const quint32 scanCode = c.digitRow != 0 ? static_cast<quint32>(9 + c.digitRow) : 0;
  return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, held, scanCode, 0, 0, text);
}

// An exercise form in a case's situation, reached by clicks on its widgets.
struct FormAt {
  explicit FormAt(const KeyCase& c)
      : random(7), exercise(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen),
                            DrawingUnitTwipsY(Layout::Large, kLargeScreen), random),
        form(new ExerciseForm(exercise, kLargeScreen, &catcher)) {
    catcher.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&catcher));
    form->Load(static_cast<std::int16_t>(testing::ProgramOf(c)));
    testing::ReachSituation(c, exercise, [this](Control control, int index) {
      QTest::mouseClick(form->Widget(control, index), Qt::LeftButton);
    });
    QObject::connect(form, &ExerciseForm::ToneAsked, [this](const std::vector<float>& tone) { tones.push_back(tone); });
    QObject::connect(form, &ExerciseForm::ToneStopped, [this] { ++stops; });
  }

  bool Shown(Control control, int index) const { return form->Widget(control, index)->isVisibleTo(form); }

  // What the student sees: each control's words and whether it shows, and the drawing.
  std::pair<std::vector<std::pair<bool, QString>>, QImage> Looks() const {
    std::vector<std::pair<bool, QString>> controls;
    for (const ControlSpec& row : ControlTable()) {
      const QWidget* widget = form->Widget(row.control, row.index);
      const auto* label = qobject_cast<const QLabel*>(widget);
      const auto* button = qobject_cast<const QAbstractButton*>(widget);
      controls.emplace_back(Shown(row.control, row.index), label ? label->text() : button ? button->text() : QString());
    }
    return {controls, form->Surface().Image()};
  }

  SeededRandomSource random;
  ExerciseWindow exercise;
  KeyCatcher catcher;
  ExerciseForm* form;  // the catcher's child
  std::vector<std::vector<float>> tones;
  int stops = 0;
};

TEST(KeyTable, EveryKeyOnTheDesktopForm) {
  for (const KeyCase& c : testing::KeyCases()) {
    SCOPED_TRACE(c.label);
    FormAt at(c);
    const auto before = at.Looks();
    QApplication::sendEvent(at.form, EventOf(c).get());
    EXPECT_EQ(at.catcher.passed != 0, c.goesOn) << "the key going on to the focused control";
    EXPECT_EQ(at.stops, c.stopsTone ? 1 : 0);
    const WatchForm* watching = at.form->Watching();
    EXPECT_EQ(watching != nullptr, c.watches) << "the Watch view open";
    // A sweep plays the graph's tone along; five still moments play none.
    if (watching != nullptr && watching->Sweeping()) {
      ASSERT_EQ(at.tones.size(), 1u);
      EXPECT_EQ(at.tones[0], watching->Show().Tone());
      at.tones.clear();
    }
    for (int n = 1; n <= 3 && c.picks != 0; ++n) {
      EXPECT_EQ(at.Shown(Control::lblNo, n) || at.Shown(Control::lblRight, n), n == c.picks) << "the mark under " << n;
    }
    if (c.tone != 0) {
      ASSERT_EQ(at.tones.size(), 1u);
      EXPECT_EQ(at.tones[0], ToneOfNumber(at.exercise, c.tone));
    } else if (!c.pen.empty()) {
      ASSERT_EQ(at.tones.size(), 1u);
      EXPECT_TRUE(testing::PenHeardAsExpected(c.pen, at.tones[0])) << testing::PitchOf(at.tones[0]) << " Hz";
    } else {
      EXPECT_TRUE(at.tones.empty());
    }
    if (c.reads) {
      EXPECT_EQ(qobject_cast<QLabel*>(at.form->Widget(Control::lblErrorMess))->text().toStdString(), *c.reads);
    }
    if (!c.presses.empty()) {
      const auto pressed = at.Looks();
      FormAt twin(c);
      QTest::mouseClick(twin.form->Widget(*ControlNamed(c.presses)), Qt::LeftButton);
      EXPECT_TRUE(pressed == twin.Looks()) << "not as after a click on " << c.presses;
    }
    if (c.picks == 0 && c.presses.empty() && c.pen.empty() && !c.reads) {
      EXPECT_TRUE(at.Looks() == before) << "changed";
    }
  }
}

}  // namespace
}  // namespace curvata
