// The exercise window in Spanish and German on the desktop: every lesson text and message of the
// introduction after each wrong and right pick, the hand-over, and a practice problem's story and
// wrong-pick message, each from the language's file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "exercise/qt/exercise_form.h"
#include "support/language_choice.h"
#include "support/lesson_data.h"
#include "support/po_file.h"
#include "support/test_screens.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

using testing::LessonData;
using testing::ShownLessonText;

class TranslatedLesson : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslatedLesson, TheIntroductionAndAProblemInTheLanguage) {
  // Set before the window and form are made, because they take their texts while they are built
  // and loaded.
  const testing::LanguageChoice language({GetParam()});
  const testing::PoFile tr(GetParam());
  SeededRandomSource random(7);
  ExerciseWindow exercise(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen),
                          DrawingUnitTwipsY(Layout::Large, kLargeScreen), random);
  ExerciseForm form(exercise, kLargeScreen);
  form.show();
  form.Load(1);
  const auto text = [&](Control c) { return qobject_cast<QLabel*>(form.Widget(c))->text().toStdString(); };
  // A hidden label counts as no message, so text left in it from an earlier step cannot pass for a
  // new one.
  const auto message = [&] { return form.Widget(Control::lblErrorMess)->isVisible() ? text(Control::lblErrorMess) : ""; };
  // Looks up the English lesson text by its pointer and returns its translation. The check for an
  // empty result matters: without it, a missing entry would show up only as a puzzling mismatch,
  // or match a label that is empty too.
  const auto expected = [&](const char* pointer) {
    const std::string english = ShownLessonText(pointer);
    EXPECT_FALSE(tr(english).empty()) << GetParam() << " has no " << pointer;
    return tr(english);
  };

  EXPECT_EQ(form.windowTitle().toStdString(), expected("/captions/introduction"));
  EXPECT_EQ(qobject_cast<QRadioButton*>(form.Widget(Control::btnTallerShorter, 0))->text().toStdString(), tr("Taller"));
  // Each input: a click on an option or a key, the lesson's text and the message it leaves.
  const struct {
    // Otherwise the index of the btnTallerShorter button to click; key is then unused.
    int option;  // -1: the key
    int key;
    const char* lesson;
    const char* message;  // nullptr: none
  } kSteps[] = {
      {1, 0, "/introduction/firstGraph", "/introduction/shorter"},
      {0, 0, "/introduction/firstGraph", "/introduction/taller"},
      {-1, Qt::Key_Return, "/introduction/questions/1", nullptr},
      {-1, Qt::Key_2, "/introduction/questions/1", "/introduction/question1Wrong"},
      {-1, Qt::Key_1, "/introduction/questions/1", "/introduction/question1Right"},
      {-1, Qt::Key_Return, "/introduction/questions/2", nullptr},
      {-1, Qt::Key_1, "/introduction/questions/2", "/introduction/question2Wrong/1"},
      {-1, Qt::Key_2, "/introduction/questions/2", "/introduction/question2Wrong/2"},
      {-1, Qt::Key_3, "/introduction/questions/2", nullptr},
      {-1, Qt::Key_Return, "/introduction/speedGraph", nullptr},
      {-1, Qt::Key_Return, "/introduction/questions/3", nullptr},
      {-1, Qt::Key_1, "/introduction/questions/3", "/introduction/partWrong/1"},
      {-1, Qt::Key_3, "/introduction/questions/3", nullptr},
      {-1, Qt::Key_Return, "/introduction/questions/4", nullptr},
      {-1, Qt::Key_3, "/introduction/questions/4", "/introduction/partWrong/3"},
      {-1, Qt::Key_2, "/introduction/questions/4", "/introduction/question4Right"},
      {-1, Qt::Key_Return, "/introduction/questions/5", nullptr},
      {-1, Qt::Key_2, "/introduction/questions/5", "/introduction/partWrong/2"},
      {-1, Qt::Key_1, "/introduction/questions/5", "/introduction/end"},
  };
  // The steps run on one form and build on each other, so their order matters. In question 2, keys
  // 1 and 2 each leave a message, key 3 is right and clears it, and only then does Return lead on
  // to the speed graph. A step added or left out shifts what the later ones meet.
  for (const auto& step : kSteps) {
    if (step.option >= 0) {
      QTest::mouseClick(form.Widget(Control::btnTallerShorter, step.option), Qt::LeftButton);
    } else {
      QTest::keyClick(&form, static_cast<Qt::Key>(step.key));
    }
    EXPECT_EQ(text(Control::lblStoryIntro), expected(step.lesson)) << step.lesson;
    EXPECT_EQ(message(), step.message != nullptr ? expected(step.message) : "") << step.lesson;
  }
  EXPECT_EQ(form.Widget(Control::picVaxis)->accessibleName().toStdString(), tr("speed"));

  // The last step answered question 5, so this Return leaves the introduction and presents the
  // first practice problem.
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(form.windowTitle().toStdString(), expected("/captions/practice"));
  const std::string story = text(Control::lblStory);
  const nlohmann::json* problem = nullptr;
  // Which problem comes first depends on the random source, so it is found by its story: each
  // English story is translated and compared with the label. The assertion below stops the test
  // before a null pointer could be used.
  for (const nlohmann::json& p : LessonData().at("problems")) {
    if (tr(p.at("story").get<std::string>()) == story) problem = &p;
  }
  ASSERT_NE(problem, nullptr) << "no problem tells " << story;
  // The number on screen and the slot differ: messages are filed by slot, so the key "2" below
  // goes with GraphNumber[2]. If that is 3, the test presses 3 and still expects the message of
  // slot 2, with 3 as its number.
  const int wrong = exercise.State().GraphNumber[2];
  QTest::keyClick(&form, static_cast<Qt::Key>(Qt::Key_0 + wrong));
  const nlohmann::json& lines = problem->at("messages").at("2");
  // The translation is looked up by the whole English message, with {number} still in place and a
  // line break between its two lines. The number is filled in through the second argument; putting
  // it in beforehand would give a text the language file does not list.
  EXPECT_EQ(message(), tr("Graph {number}" + lines.at(0).get<std::string>() + "\n" + lines.at(1).get<std::string>(),
                          {{"number", std::to_string(wrong)}}));
  const QLabel* no = qobject_cast<QLabel*>(form.Widget(Control::lblNo, wrong));
  EXPECT_EQ(no->text().toStdString(), tr("no"));
  // Whole, and centred under the number it marks.
  EXPECT_LE(no->sizeHint().width(), no->width()) << no->text().toStdString();
  // One pixel of slack allows for rounding, as the centres are whole numbers and the two labels
  // may differ in width.
  EXPECT_NEAR(no->geometry().center().x(), form.Widget(Control::lblAnsClick, wrong)->geometry().center().x(), 1);

  // A screen reader names and describes the action that plays a graph in the language too.
  QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(form.Widget(Control::lblAnsClick, 1))->actionInterface();
  // The translated name is also the key: the same string must appear in actionNames(), yield the
  // description and start the action in doAction().
  const QString listen = QString::fromStdString(tr("Listen"));
  EXPECT_TRUE(actions->actionNames().contains(listen)) << actions->actionNames().join(", ").toStdString();
  EXPECT_EQ(actions->localizedActionName(listen), listen);
  EXPECT_EQ(actions->localizedActionDescription(listen).toStdString(),
            tr("Plays the graph as a tone that rises and falls with its curve."));
  int asked = 0;
  QObject::connect(&form, &ExerciseForm::ToneAsked, [&] { ++asked; });
  actions->doAction(listen);
  // The count is read straight after doAction() with no event loop in between, so the signal has
  // to be sent during the call, and exactly once.
  EXPECT_EQ(asked, 1);
}

// The language code becomes the end of each test's name. GoogleTest accepts only letters, digits
// and underscores there, so a code such as "pt-BR" would need its hyphen replaced.
INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedLesson, ::testing::Values("es", "de"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace curvata
