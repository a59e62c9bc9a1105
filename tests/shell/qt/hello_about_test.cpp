/*
 * Checks the welcome window and the About window over a shown main window: placement, texts,
 * fonts, focus and what closes them. Shown sets up the main window for a given screen and frame,
 * and Hello finds the welcome window in its MDI area. The About command does not return until its
 * window closes, so WithAbout queues a test's steps before giving the command and they run while
 * the window is up. Tests that need no modal run build an AboutDialog directly.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

#include "exercise/qt/exercise_form.h"
#include "shell/product_texts.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/form_label.h"
#include "shell/qt/hello_window.h"
#include "shell/qt/qt_placement.h"
#include "support/language_choice.h"
#include "support/lesson_data.h"
#include "support/shown_font.h"
#include "support/shown_main_window.h"
#include "support/what_shows.h"
#include "ui/qt/label_text.h"

namespace curvata {
namespace {

// Null when the MDI area holds no welcome window. The result is the MDI subwindow itself; its form
// is the subwindow's widget().
HelloWindow* Hello(const Shown& s) { return s.window.mdiArea()->findChild<HelloWindow*>(); }
QSize Client(const Shown& s) { return ClientArea(*s.window.mdiArea()); }

// Where the placement rules put a window of `size` in `client` (15 twips a pixel).
QPoint Centered(QSize client, QSize size) {
  // In a client of 1000 x 700 a window of 932 x 547 goes to (34, 76). In one only 500 high, (500 -
  // 547) / 2 is -23 and becomes 0, so the title bar stays in reach. The horizontal place is not
  // limited in this way.
  return {(client.width() - size.width()) / 2, std::max(0, (client.height() - size.height()) / 2)};
}

// Opens the About window over `window`, runs `during` while it is up, and checks
// that the About command returns; a window left open fails the test and is closed.
void WithAbout(MainWindow& window, const std::function<void(AboutDialog&)>& during) {
  // A failed ASSERT inside the lambda leaves only the lambda. The flag then stays false, and the
  // check after ShowAbout reports that the steps did not run.
  bool ran = false;
  // A timer of 0 fires once events are processed again, which happens inside ShowAbout. It has to
  // be queued first, because the next statement after ShowAbout runs only when the window has
  // closed.
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    ran = true;
    during(*about);
  });
  // Without this, steps that fail to close the window would hang the whole test run. The 3000 ms
  // include every wait inside `during`, so the steps must finish and close the window within that
  // time. Leaving the function destroys the timer, so it cannot fire into a later test.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    if (QWidget* left = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "the About window stayed open";
      left->close();
    }
  });
  watchdog.start(3000);
  window.ShowAbout();
  EXPECT_TRUE(ran);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Finds a label by its object name at any depth, and returns null when there is none.
QLabel* Label(const QWidget& form, const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }

// A screen, the size of the main window's frame on it, and whether the welcome window should open
// maximised.
struct ScreenCase {
  ScreenInfo screen;
  QSize frame;
  bool maximised;
};

TEST(WelcomeWindow, GreetsAtStartCenteredOrMaximisedOnAShortScreen) {
  for (const ScreenCase& c : {ScreenCase{kLargeScreen, {1280, 1000}, false},
                              ScreenCase{kSmallScreen, {800, 560}, false},
                              ScreenCase{kTinyScreen, {640, 440}, true}}) {
    SCOPED_TRACE(c.screen.heightPx);
    Shown s(c.screen, c.frame);
    HelloWindow* hello = Hello(s);
    ASSERT_NE(hello, nullptr);
    EXPECT_TRUE(hello->isVisible());
    EXPECT_EQ(hello->windowTitle(), "Welcome");
    // The form keeps its size in all three cases, even in the frame of 640 x 440 that cannot show
    // it whole.
    EXPECT_EQ(hello->widget()->size(), QSize(932, 547));
    // The screen decides this, not the frame: on the same tiny screen the window also opens
    // maximised in a frame of 1280 x 1000, as a later test relies on.
    EXPECT_EQ(hello->isMaximized(), c.maximised);
    if (!c.maximised) {
      EXPECT_EQ(hello->pos(), Centered(Client(s), hello->size()));
    }
    EXPECT_TRUE(hello->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(hello->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Label(*hello, "lblTitle")->text(), "Curvata");
    // The notice starts with the blank that separates it from the version number in VersionLine().
    // Here it stands alone, so the expected text drops that first character.
    EXPECT_EQ(Label(*hello, "lblCopyright")->text(), LabelText(ProductNotice()).mid(1)) << "no stray blank";
    EXPECT_EQ(Label(*hello, "lblCopyright")->text().count(QLatin1Char('\n')), 1) << "two lines";
    // How to hear a graph, under the pointer to the menu.
    const QLabel* hearing = Label(*hello, "lblHearing");
    ASSERT_NE(hearing, nullptr);
    EXPECT_EQ(hearing->text().toStdString(), testing::ShownLessonText("/product/hearing"));
    EXPECT_GT(hearing->y(), Label(*hello, "lblChooseMenu")->geometry().bottom());
    EXPECT_EQ(Label(*hello, "lblTitle")->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_EQ(hello->widget()->palette().color(QPalette::Window), QColor(Qt::white));
  }
}

TEST(WelcomeWindow, OnceCenteredItStaysWhereTheUserPutsIt) {
  Shown s(kLargeScreen, {1280, 1000});
  HelloWindow* hello = Hello(s);
  ASSERT_NE(hello, nullptr);
  // Stands for the user's own move. Minimising and restoring must bring the window back to (10,
  // 20) and not centre it a second time.
  hello->move(10, 20);
  hello->showMinimized();
  QApplication::processEvents();
  hello->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(hello->pos(), QPoint(10, 20));
}

TEST(WelcomeWindow, OpenedMaximisedItIsCenteredAtItsFirstRestoreOnly) {
  Shown s(kTinyScreen, {1280, 1000});  // a short screen, but room for the window
  HelloWindow* hello = Hello(s);
  ASSERT_TRUE(hello->isMaximized());
  // A window that opened maximised has not been centred yet, so its first restore does it.
  hello->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(hello->pos(), Centered(Client(s), hello->size()));
  hello->move(30, 40);
  // The second round of maximising and restoring must keep the user's place, which shows that the
  // centring is used up.
  hello->showMaximized();
  QApplication::processEvents();
  hello->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(hello->pos(), QPoint(30, 40));
}

TEST(WelcomeWindow, ClosesWhenTheExerciseWindowOpens) {
  Shown s(kLargeScreen, {1280, 1000});
  // A QPointer turns null when its object is deleted. Closing may hide the window or delete it, so
  // the check below accepts either and never touches a dead object.
  QPointer<HelloWindow> hello = Hello(s);
  s.window.action("mnuPractice")->trigger();
  QApplication::processEvents();
  ASSERT_NE(s.window.exerciseForm(), nullptr);
  EXPECT_TRUE(hello.isNull() || !hello->isVisible());
}

TEST(WelcomeWindow, ClosesWhenAnotherWindowOfTheProgramBecomesActive) {
  Shown s(kLargeScreen, {1280, 1000});
  QPointer<HelloWindow> hello = Hello(s);
  // A top-level window of the same program, outside the MDI area.
  QWidget other;
  other.show();
  other.activateWindow();
  // The window system grants activation in its own time, so the test has to wait for it before
  // looking at the welcome window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(hello.isNull() || !hello->isVisible());
}

TEST(WelcomeWindow, FileCloseClosesItWhileItIsActive) {
  Shown s(kLargeScreen, {1280, 1000});
  QPointer<HelloWindow> hello = Hello(s);
  // Confirms the precondition first: the command is tested for the case where the welcome window
  // is the active one.
  ASSERT_EQ(s.window.mdiArea()->activeSubWindow(), hello.data());
  s.window.action("mnuFileClose")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(hello.isNull() || !hello->isVisible());
}

TEST(WelcomeWindow, StaysOpenUnderTheAboutWindow) {
  Shown s(kLargeScreen, {1280, 1000});
  QPointer<HelloWindow> hello = Hello(s);
  WithAbout(s.window, [&](AboutDialog& about) {
    // Waits until the activation has really moved. Another window of the program would close the
    // welcome window at this point; the About window must not.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&about));
    EXPECT_TRUE(!hello.isNull() && hello->isVisible());
    about.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  // Handles events still pending after the close, so a late reaction to the activation coming back
  // would show up in the checks below.
  QApplication::processEvents();
  ASSERT_FALSE(hello.isNull());
  EXPECT_TRUE(hello->isVisible());
}

TEST(AboutWindow, ShowsTheNameTheVersionLineAndTheNotes) {
  // No blank is added between the two parts, because the notice brings its own.
  EXPECT_EQ(VersionLine(), "This is version 2.3" + ProductNotice());
  Shown s(kLargeScreen, {1280, 1000});
  WithAbout(s.window, [&](AboutDialog& about) {
    EXPECT_EQ(about.windowTitle(), "About \"Curvata\"");
    EXPECT_EQ(about.property("Tag").toString(), "frmAbout");
    EXPECT_EQ(Label(about, "lblAbout")->text(), "About \"Curvata\"");
    EXPECT_TRUE(Label(about, "lblAbout")->font().underline());
    EXPECT_EQ(Label(about, "lblAboutVersionCopyright")->text(),
              QString::fromUtf8("This is version 2.3 Copyright \u00A9 2026 The Curvata developers\n"
                                "Free software under the MIT licence."));
    EXPECT_TRUE(Label(about, "lblHistory1")->wordWrap());
    EXPECT_TRUE(Label(about, "lblHistory2")->wordWrap());
    EXPECT_EQ(about.size(), QSize(634, 528));
    // A scroll bar would take room from the viewport, so equal sizes show that none is there.
    EXPECT_EQ(about.findChild<QScrollArea*>()->viewport()->size(), QSize(634, 528)) << "the whole form, no scroll bar";
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.parentWidget(), &s.window) << "a window of its own over the main window, not a child";
    EXPECT_EQ(about.pos(), Centered(Client(s), about.frameGeometry().size())) << "client numbers as screen place";
    QPushButton* ok = about.findChild<QPushButton*>(QStringLiteral("btnOK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(ok)->state().defaultButton) << "as a screen reader hears it";
    // Every run of WithAbout has to close the window itself, or the watchdog reports a failure.
    about.accept();
  });
}

TEST(AboutWindow, OkEnterTheCloseBoxAndLosingTheActivationCloseIt) {
  // One way of closing the window, with a name for the failure trace.
  struct Closer {
    const char* name;
    std::function<void(AboutDialog&)> close;
  };
  const Closer closers[] = {
      {"OK", [](AboutDialog& a) { QTest::mouseClick(a.findChild<QPushButton*>(QStringLiteral("btnOK")),
                                                    Qt::LeftButton); }},
      {"Enter", [](AboutDialog& a) { QTest::keyClick(&a, Qt::Key_Return); }},
      {"keypad Enter", [](AboutDialog& a) { QTest::keyClick(&a, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"close box", [](AboutDialog& a) { a.close(); }},
      {"another window", [](AboutDialog&) {
         // The About window is modal, so an ordinary window could not take over from it. The
         // modality is set before show() because Qt applies it only when a window is shown. Being
         // local, the window is gone when the lambda returns, so WithAbout finds no modal window
         // left.
         QWidget other;
         other.setWindowModality(Qt::ApplicationModal);
         other.show();
         other.activateWindow();
         static_cast<void>(QTest::qWaitForWindowActive(&other));
       }},
  };
  Shown s(kLargeScreen, {1280, 1000});
  for (const Closer& closer : closers) {
    SCOPED_TRACE(closer.name);
    QPointer<AboutDialog> shown;
    WithAbout(s.window, [&](AboutDialog& about) {
      // The window must be active first, otherwise it has no activation to lose in the "another
      // window" case.
      static_cast<void>(QTest::qWaitForWindowActive(&about));
      shown = &about;
      closer.close(about);
    });
    // Hidden is not enough here: the dialog object must have been destroyed by the time ShowAbout
    // returns.
    EXPECT_TRUE(shown.isNull()) << "unloaded when the command returns";
  }
}

TEST(AboutWindow, EscapeLeavesItOpen) {
  Shown s(kLargeScreen, {1280, 1000});
  WithAbout(s.window, [](AboutDialog& about) {
    // A QDialog rejects and closes on Escape by default, so this checks that the About window
    // departs from that.
    QTest::keyClick(&about, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(about.isVisible());
    about.accept();
  });
}

// Switching to another application and back leaves the About window open.
TEST(AboutWindow, StaysOpenWhileAnotherApplicationIsActive) {
  Shown s(kLargeScreen, {1280, 1000});
  WithAbout(s.window, [](AboutDialog& about) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    // What Qt reports when another application takes the activation, and when it comes back.
    emit qGuiApp->focusWindowChanged(nullptr);
    // A null focus window means that no window of this program has the focus. That must be told
    // apart from another window of the program becoming active, which does close the About window.
    QApplication::processEvents();
    EXPECT_TRUE(about.isVisible());
    emit qGuiApp->focusWindowChanged(about.windowHandle());
    QApplication::processEvents();
    EXPECT_TRUE(about.isVisible());
    about.accept();
  });
}

// On a 640 x 480 screen the About window is taller than the screen: it opens maximised and
// its form scrolls to OK, which has the focus.
TEST(AboutWindow, OpensScrolledToItsOkButtonOnAShortScreen) {
  Shown s(kTinyScreen, {640, 440});
  std::int16_t centered = 0;
  // Built directly instead of through ShowAbout, so no modal loop blocks the test and it can set
  // the size before showing the window.
  AboutDialog about(&s.window, centered, [&] { return Client(s); }, s.window.screen());
  EXPECT_TRUE(about.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(about.maximumSize(), QSize(634, 528)) << "no larger than its form";
  // The form is 528 high, so a window of 440 hides at least 88 pixels of it and OK comes into view
  // only by scrolling.
  about.resize(634, 440);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
  auto* scroll = about.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  QPushButton* ok = about.findChild<QPushButton*>(QStringLiteral("btnOK"));
  // Gives the button's rectangle in viewport coordinates. It is worked out anew at each call,
  // because scrolling moves it.
  const auto okInView = [&] { return QRect(ok->mapTo(scroll->viewport(), QPoint(0, 0)), ok->size()); };
  // Polls, since the scrolling may happen only after the window is active. The whole button has to
  // be inside the view, not just a part of it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return scroll->viewport()->rect().contains(okInView()); }))
      << "OK at y " << okInView().y() << " in a view " << scroll->viewport()->height() << " high";
  about.accept();
}

// OK is the one control: the focus starts there and Tab keeps it there, so that OK keeps its
// default frame and Enter presses it.
TEST(AboutWindow, TheFocusStartsOnOkAndTabKeepsItThere) {
  Shown s(kLargeScreen, {1280, 1000});
  bool closedByEnter = false;
  WithAbout(s.window, [&](AboutDialog& about) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QPushButton* ok = about.findChild<QPushButton*>(QStringLiteral("btnOK"));
    // The focus can arrive a little after the activation, so this polls instead of checking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ok; }))
        << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    // Each Tab goes to whatever has the focus at that moment, so a focus that slipped away would
    // show at the next check.
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), ok) << "after Tab " << i + 1;
    }
    EXPECT_TRUE(ok->isDefault());
    // Listening to clicked shows that Enter works by pressing OK, and not by closing the window
    // some other way. Nothing else closes the window in this test, so an Enter without effect ends
    // in the watchdog.
    QObject::connect(ok, &QPushButton::clicked, [&] { closedByEnter = true; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_TRUE(closedByEnter);
}

// A window manager may offer to minimise the modal window anyway, which would hide the
// whole program behind it: the window comes straight back, and the program with it.
TEST(AboutWindow, AMinimiseBringsItStraightBack) {
  Shown s(kLargeScreen, {1280, 1000});
  WithAbout(s.window, [&](AboutDialog& about) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    about.showMinimized();
    QTest::qWait(500);  // time for a window manager to carry the minimise out
    // Both checks are needed, because Qt still counts a minimised window as visible.
    EXPECT_TRUE(about.isVisible() && !about.isMinimized()) << "minimised: " << about.isMinimized();
    about.accept();
  });
}

// Each label and button of the welcome and About windows in the font its form data gives it.
TEST(FormFonts, EachLabelShowsItsFontAtItsSize) {
  Shown s(kLargeScreen, {1280, 1000});
  std::int16_t centered = 0;
  AboutDialog about(&s.window, centered, [&] { return Client(s); }, s.window.screen());
  // The expected family is Liberation Sans because Arial resolves to it, as the next test checks.
  const testing::FontSpecOnScreen arial{"Liberation Sans", 11.25, false};
  const std::pair<const QWidget*, testing::FontSpecOnScreen> fonts[] = {
      {Label(*Hello(s)->widget(), "lblTitle"), {"Caladea", 24, true, true}},
      {Label(*Hello(s)->widget(), "lblCopyright"), arial},
      {Label(*Hello(s)->widget(), "lblChooseMenu"), {"Liberation Sans", 11.25, true}},
      {Label(about, "lblAbout"), arial},
      {Label(about, "lblAboutVersionCopyright"), arial},
      {Label(about, "lblAboutContact"), arial},
      {Label(about, "lblHistory1"), arial},
      {Label(about, "lblHistory2"), arial},
      {about.findChild<QPushButton*>(QStringLiteral("btnOK")), {"Liberation Sans", 8.25, true}},
  };
  for (const auto& [widget, font] : fonts) {
    // Catches a label that is missing or renamed before the reference below is formed from a null
    // pointer.
    ASSERT_NE(widget, nullptr);
    testing::ExpectShownFont(*widget, font, widget->objectName().toStdString());
  }
}

TEST(FormFonts, TheWindowsFacesResolveToTheirMetricTwins) {
  const std::pair<const char*, const char*> faces[] = {
      {"Cambria", "Caladea"}, {"Arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"}};
  for (const auto& [face, twin] : faces) {
    // QFontInfo reports the font actually in use, while QFont would only repeat the name asked
    // for.
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(face))).family(), twin) << face;
  }
}

// The parameter is the code of the language in which the texts are shown.
class FormTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(FormTexts, EveryTextFitsItsBox) {
  // Declared before the windows, so the language is chosen before their texts are set and stays
  // chosen until they are destroyed.
  const testing::LanguageChoice language({GetParam()});
  Shown s(kLargeScreen, {1280, 1000});
  testing::ExpectTextsFit(*Hello(s)->widget());
  std::int16_t centered = 0;
  AboutDialog about(&s.window, centered, [&] { return Client(s); }, s.window.screen());
  testing::ExpectTextsFit(about);
  const QLabel* version = Label(about, "lblAboutVersionCopyright");
  EXPECT_EQ(version->size(), version->sizeHint()) << "fitted to its text";
  // The form gives the label's left edge and width in twips, at 15 to a pixel: 2010 + 5535 / 2 =
  // 4777, and 4777 / 15 = 318. The label's width follows its text, so its centre is what must stay
  // put, give or take a pixel for rounding.
  EXPECT_NEAR(version->geometry().center().x(), (2010 + 5535 / 2) / 15, 1) << "centered where the form puts it";
  // A text that needs more room in another language must still end above the next label.
  EXPECT_LT(version->geometry().bottom(), Label(about, "lblAboutContact")->y());
  const QPushButton* ok = about.findChild<QPushButton*>(QStringLiteral("btnOK"));
  // Measured in the button's own font, which is bold and so wider than the regular face.
  EXPECT_LE(QFontMetrics(ok->font()).horizontalAdvance(ok->text()), ok->width());
  EXPECT_TRUE(ok->font().bold());
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, FormTexts, ::testing::Values("en", "es", "de"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace curvata
