// The Watch view on the desktop: opened from each offer by a click where the button shows and by
// W, replayed and closed by mouse and keys; its parts inside the screen and apart; the sweep moving
// to its end; five stills where the desktop asks for less motion; the live line said once a run.
#include "exercise/qt/watch_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "exercise/qt/exercise_form.h"
#include "support/desktop_settings.h"
#include "support/language_choice.h"
#include "support/test_screens.h"
#include "support/what_shows.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

// The desktop's animations, on or off as a student chose them in GNOME's settings, for one test.
class Motion {
 public:
  explicit Motion(bool on) : desktop_(false) { desktop_.Gnome(on ? "true" : "false"); }

 private:
  testing::DesktopSettings desktop_;
};

// A situation with a graph offered, reached as a student reaches it.
struct Offered {
  const char* name;
  int program;
  Control button;
  std::function<void(ExerciseForm&)> reach;
};

void Type(ExerciseForm& form, const char* keys) {
  for (const char* k = keys; *k != '\0'; ++k) QTest::keyClick(&form, *k);
}

int Right(const ExerciseForm& form) { return form.Exercise().State().GraphNumber[1]; }
int Wrong(const ExerciseForm& form) { return form.Exercise().State().GraphNumber[2]; }

// Levels off the pen's line halfway up and checks it.
void DrawAndCheck(ExerciseForm& form) {
  for (int i = 0; i < 30; ++i) QTest::keyClick(&form, Qt::Key_Right);
  QTest::keyClick(&form, Qt::Key_Return);
}

// Through the introduction's first questions to its car's speed graph.
void ToTheSpeedGraph(ExerciseForm& form) {
  testing::ClickWhereShown(form, *form.Widget(Control::btnTallerShorter, 0));
  for (int step = 0; step < 12 && !form.Widget(Control::btnWatch)->isVisible(); ++step) {
    Type(form, "123");
    QTest::keyClick(&form, Qt::Key_Return);
  }
}

const Offered kOffers[] = {
    {"practice after a wrong pick", 2, Control::btnWatch,
     [](ExerciseForm& f) { QTest::keyClick(&f, static_cast<char>('0' + Wrong(f))); }},
    {"practice after the right pick", 2, Control::btnWatch,
     [](ExerciseForm& f) { QTest::keyClick(&f, static_cast<char>('0' + Right(f))); }},
    {"Draw the Story's own graph", 3, Control::btnWatchStory, DrawAndCheck},
    {"Draw the Story's sketch", 3, Control::btnWatch, DrawAndCheck},
    {"the introduction's speed graph", 1, Control::btnWatch, ToTheSpeedGraph},
};

struct FormAt {
  explicit FormAt(const Offered& offered, Layout layout = Layout::Large, std::vector<int> problems = {})
      : random(3), exercise(layout, DrawingUnitTwipsX(layout, kLargeScreen), DrawingUnitTwipsY(layout, kLargeScreen), random),
        form(std::make_unique<ExerciseForm>(exercise, kLargeScreen)) {
    if (!problems.empty()) exercise.ChooseProblems(problems);
    form->show();
    static_cast<void>(QTest::qWaitForWindowExposed(form.get()));
    Activate(form.get());
    form->Load(static_cast<std::int16_t>(offered.program));
    form->setFocus();
    offered.reach(*form);
    QObject::connect(form.get(), &ExerciseForm::ToneAsked, [this](const std::vector<float>& tone) { tones.push_back(tone); });
    QObject::connect(form.get(), &ExerciseForm::ToneStopped, [this] { ++stops; });
  }
  QPushButton* Button(Control c) const { return qobject_cast<QPushButton*>(form->Widget(c)); }
  WatchForm* Open(const Offered& offered) {
    testing::ClickWhereShown(*form, *Button(offered.button));
    Activate(form->Watching());
    return form->Watching();
  }
  // Activates `window` as a window manager does after a student's click. Qt's offscreen platform
  // activates nothing by itself; on X11, openbox keeps the focus from a window that asks for it with
  // the time of the last real input, which a test's synthetic clicks and keys never move on.
  void Activate(QWidget* window) const {
    if (window == nullptr) return;
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    static_cast<void>(QTest::qWaitForWindowActive(window));
  }
  // The view closed, and the exercise window active again.
  bool Closed() const {
    if (!QTest::qWaitFor([&] { return form->Watching() == nullptr; })) return false;
    Activate(form.get());
    return true;
  }

  SeededRandomSource random;
  ExerciseWindow exercise;
  std::unique_ptr<ExerciseForm> form;
  std::vector<std::vector<float>> tones;  // what the form asked to be played
  int stops = 0;
};

QImage Picture(QWidget& widget) { return widget.grab().toImage(); }

TEST(WatchView, EachOfferOpensByAClickAndByWReplaysAndCloses) {
  const Motion motion(true);
  for (const Offered& offered : kOffers) {
    SCOPED_TRACE(offered.name);
    FormAt at(offered);
    QPushButton* button = at.Button(offered.button);
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(at.form->Watching(), nullptr) << "nothing is made before it is asked for";
    WatchForm* watch = at.Open(offered);
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->isVisible());
    EXPECT_EQ(watch->windowTitle(), button->text()) << "the view plays the graph its button named";
    EXPECT_EQ(QApplication::focusWidget(), watch->ReplayButton());
    EXPECT_TRUE(watch->Sweeping());
    ASSERT_EQ(at.tones.size(), 1u) << "the graph's tone plays along the sweep";
    EXPECT_EQ(at.tones[0], watch->Show().Tone());

    // Replay by a click and by the keys on it starts the sweep again.
    for (const auto& replay : std::vector<std::function<void()>>{
             [&] { QTest::mouseClick(watch->ReplayButton(), Qt::LeftButton); },
             [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); },
             [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }}) {
      watch->ShowTime(3);
      replay();
      EXPECT_LT(watch->Show().Place(), 0.1);
      EXPECT_TRUE(watch->Sweeping());
    }
    EXPECT_EQ(at.tones.size(), 4u) << "and again with each replay";
    at.stops = 0;
    QTest::mouseClick(watch->CloseButton(), Qt::LeftButton);
    ASSERT_TRUE(at.Closed());
    EXPECT_EQ(at.stops, 1) << "Close stops the tone";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == button; }))
        << "the focus goes back to the button that opened it";

    // W plays the graph offered last; Escape closes the view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
    watch = at.form->Watching();
    ASSERT_NE(watch, nullptr);
    at.Activate(watch);
    EXPECT_EQ(watch->Show().Offer(), at.exercise.View().watchOffers.back());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(at.Closed());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == at.Button(at.exercise.View().watchOffers.back().button); }));
  }
}

// Every part on screen, none over another, the texts whole, on a 640 x 480 and a 1024 x 768
// screen, in each language, swept and still.
TEST(WatchView, ItsPartsShowApartOnEachScreenAndLanguage) {
  for (const bool moving : {true, false}) {
    for (const char* lang : {"en", "es", "de"}) {
      const testing::LanguageChoice language({lang});
      FormAt at(kOffers[2]);  // the story's graph: the longest caption
      const WatchOffer offer = at.exercise.View().watchOffers.front();
      ASSERT_EQ(offer.button, Control::btnWatchStory);
      for (const QRect room : {QRect(0, 0, 640, 480), QRect(0, 0, 1024, 768)}) {
        SCOPED_TRACE(std::string(lang) + (moving ? " sweep " : " stills ") + std::to_string(room.width()));
        const Layout layout = at.exercise.layout();
        WatchForm watch(WatchShow(offer, WatchedHeights(offer, layout, at.exercise.CurrentSketch().Heights()), layout,
                                  WatchTextsOf(offer, at.exercise.View(), at.exercise.State())),
                        !moving, nullptr);
        watch.setAttribute(Qt::WA_DeleteOnClose, false);
        watch.FitTo(room);
        watch.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&watch));
        watch.ShowTime(1.5);  // a live line showing
        EXPECT_TRUE(QTest::qWaitFor([&] { return room.contains(watch.frameGeometry()); }, 1000))
            << "the dialog and its title bar on the screen: " << watch.frameGeometry().x() << ", "
            << watch.frameGeometry().y() << " " << watch.frameGeometry().width() << " x " << watch.frameGeometry().height();
        testing::ExpectTextsFit(watch);
        // The scenes, the graphs, the texts and the buttons.
        std::vector<const QWidget*> parts;
        for (QWidget* widget : watch.findChildren<QWidget*>()) {
          if (qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr ||
              qobject_cast<ArtView*>(widget) != nullptr) {
            parts.push_back(widget);
          }
        }
        EXPECT_GE(parts.size(), moving ? 8u : 15u);
        for (const QWidget* part : parts) {
          if (!part->isVisible()) continue;
          EXPECT_TRUE(watch.rect().contains(part->geometry())) << part->metaObject()->className();
          EXPECT_GE(part->width(), 20);
          for (const QWidget* other : parts) {
            if (other != part && other->isVisible()) {
              EXPECT_FALSE(part->geometry().intersects(other->geometry()));
            }
          }
        }
      }
    }
  }
}

TEST(WatchView, TheSweepMovesTheSceneAndStopsAtItsEnd) {
  const Motion motion(true);
  const Offered& offered = kOffers[2];
  FormAt at(offered);
  WatchForm* watch = at.Open(offered);
  ASSERT_NE(watch, nullptr);
  watch->ShowTime(0.5);
  const QImage early = Picture(*watch->SceneView());
  const QImage earlyGraph = Picture(*watch->GraphView());
  watch->ShowTime(2.5);
  EXPECT_NE(Picture(*watch->SceneView()), early) << "the scene moved";
  EXPECT_NE(Picture(*watch->GraphView()), earlyGraph) << "the cursor moved";
  watch->Replay();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !watch->Sweeping(); }, static_cast<int>(kSweepSeconds * 1000) + 2000));
  EXPECT_TRUE(watch->Show().Finished());
}

TEST(WatchView, LessMotionShowsFiveStillMomentsAndRunsNoTimer) {
  const Motion motion(false);
  const Offered& offered = kOffers[2];
  FormAt at(offered, Layout::Large, {1});  // a car that stops at a stop sign, then moves on
  WatchForm* watch = at.Open(offered);
  ASSERT_NE(watch, nullptr);
  EXPECT_FALSE(watch->Sweeping());
  EXPECT_EQ(QApplication::focusWidget(), watch->CloseButton());
  ASSERT_EQ(watch->SceneViews().size(), kStillPlaces.size());
  std::set<QString> lines;
  for (ArtView* still : watch->SceneViews()) {
    EXPECT_TRUE(still->isVisible());
    lines.insert(still->accessibleDescription());
  }
  EXPECT_NE(Picture(*watch->SceneViews().front()), Picture(*watch->SceneViews().back())) << "the moments differ";
  EXPECT_GE(lines.size(), 2u) << "each still reads its own run's line";
  QTest::qWait(100);
  EXPECT_FALSE(watch->Sweeping());
}

// Screen readers are given the telling label anew as each run begins, and only then.
TEST(WatchView, TheLiveLineIsSaidOnceEachRun) {
  const Motion motion(true);
  const Offered& offered = kOffers[2];
  FormAt at(offered, Layout::Large, {1});
  WatchForm* watch = at.Open(offered);
  ASSERT_NE(watch, nullptr);
  const std::vector<ToldRun>& runs = watch->Show().Told();
  ASSERT_GE(runs.size(), 2u) << "the car slows, stops and speeds up";
  std::vector<QString> said;
  QObject::connect(watch->TellingLabel(), &ClickableLabel::announced, [&](const QString& line) { said.push_back(line); });
  for (int pass = 0; pass < 2; ++pass) {
    said.clear();
    watch->Replay();
    for (double t = 0; t <= kSweepSeconds; t += 0.01) watch->ShowTime(t);
    std::vector<QString> expected;
    for (const ToldRun& run : runs) expected.push_back(QString::fromStdString(run.line));
    EXPECT_EQ(said, expected) << "pass " << pass;
  }
}

}  // namespace
}  // namespace curvata
