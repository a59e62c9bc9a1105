// The desktop entry's Make a worksheet: what the teacher is told after the save dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

#include "support/language_choice.h"
#include "support/po_file.h"
#include "support/worksheet_run.h"
#include "worksheet/qt/worksheet_command.h"

namespace curvata {
namespace {

// Runs SaveWorksheetWithDialogs in the test's own process, first through its loop of asking,
// failing and asking again, and then the real file dialog behind AskWithFileDialog. In the loop, a
// lambda hands out prepared choices in place of the save dialog, while the message boxes are real.
// A modal box holds up the calling thread until a button is pressed, so a timer answers it from
// inside the box's event loop. What each box said is copied before the press and compared once the
// call has returned.
struct Told {
  QString text;
  QString informative;
  QStringList buttons;
};

// Answers each message box that opens with the button `press` names, in turn, and keeps what it said.
class MessageBoxes {
 public:
  // Construct this before the call under test, so that the timer is already running when a box
  // opens. The connection captures this, but poll_ is a member, so no tick outlives the object.
  explicit MessageBoxes(std::vector<QString> presses) : presses_(std::move(presses)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
    poll_.start(20);
  }
  std::vector<Told> told;

 private:
  void Answer() {
    // With no modal window, or one that is not a message box, the cast gives null and the tick
    // does nothing.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    // told.size() is the index of the box now open. With two presses a third box fails the test,
    // and rejecting it lets the call return instead of waiting for good.
    if (told.size() >= presses_.size()) {
      ADD_FAILURE() << "a message box more: " << box->text().toStdString();
      box->reject();
      return;
    }
    Told t{box->text(), box->informativeText(), {}};
    QAbstractButton* press = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      t.buttons << b->text();
      if (b->text() == presses_[told.size()]) press = b;
    }
    // The record goes in before the click, because the click lets the code under test go on. It
    // also moves the index, so the failure message below looks one back.
    told.push_back(t);
    if (press != nullptr) {
      press->click();
    } else {
      ADD_FAILURE() << "no button " << presses_[told.size() - 1].toStdString();
      box->reject();
    }
  }
  std::vector<QString> presses_;
  QTimer poll_;
};

WorksheetRequest OneProblem() {
  WorksheetRequest request;
  request.answers = true;
  request.seed = 3;
  request.problems = {1};
  return request;
}

TEST(SaveDialogs, AFailedSaveSaysWhyWithoutThePrefixAndOffersAnotherPlace) {
  QTemporaryDir dir;
  const QString good = dir.filePath("sheet.pdf");
  QStringList proposed;
  // Linux fails each write to /dev/full as if the disk were full. The first save therefore fails
  // and the second, in the test's own folder, can succeed.
  std::vector<SaveChoice> answers = {{QStringLiteral("/dev/full"), false}, {good, true}};
  const auto ask = [&](const SaveChoice& from) {
    // The question is recorded first, so the first call sees size 1 and takes answer 0. A third
    // call sees 3 > 2 and gets an empty choice, which counts as a cancel.
    proposed << from.path + (from.draw ? " (draw)" : "");
    if (static_cast<std::size_t>(proposed.size()) > answers.size()) {
      ADD_FAILURE() << "asked once more, from " << from.path.toStdString();
      return SaveChoice{};
    }
    return answers[static_cast<std::size_t>(proposed.size() - 1)];
  };
  MessageBoxes boxes({QStringLiteral("Choose Another Place"), QStringLiteral("OK")});
  EXPECT_EQ(SaveWorksheetWithDialogs(OneProblem(), ask), 0);
  ASSERT_EQ(boxes.told.size(), 2u);
  EXPECT_EQ(boxes.told[0].text, "Cannot write /dev/full: the disk is full.");
  EXPECT_EQ(boxes.told[0].informative, "Choose another place to save the worksheet?");
  EXPECT_TRUE(boxes.told[0].buttons.contains(QStringLiteral("Cancel")));
  EXPECT_EQ(boxes.told[1].text, "The worksheet and its answer key were written to " + good + ".");
  EXPECT_EQ(proposed, (QStringList{"worksheet.pdf", "/dev/full"})) << "the second question starts where the first ended";
  QFile written(good);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5) == "%PDF-");
  const QString text = QString::fromUtf8(testing::Poppler(QStringLiteral("pdftotext"), {good, "-"}));
  EXPECT_TRUE(text.contains(QStringLiteral("Draw the graph of each story"))) << "the kind the second answer chose";
}

// The real save dialog: it proposes a name in the teacher's language, a name typed without
// ".pdf" gets it, as the dialog's PDF filter promises, and its file types are the two kinds of
// sheet, starting on the one proposed.
TEST(SaveDialogs, TheSaveDialogProposesATranslatedNameAddsTheSuffixAndOffersBothKinds) {
  const testing::LanguageChoice german({"de"});
  const testing::PoFile tr("de");
  const QString whichGraph = QString::fromStdString(tr("Which graph tells the story?")) + " (*.pdf)";
  const QString draw = QString::fromStdString(tr("Draw the graph of each story")) + " (*.pdf)";
  for (const bool proposeDraw : {false, true}) {
    QTemporaryDir dir;
    QString proposed;
    QStringList types;
    QString shown;
    // AskWithFileDialog blocks, so this is queued beforehand and runs when the dialog's event loop
    // starts.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->setOption(QFileDialog::DontConfirmOverwrite);
      // These are object names inside Qt's own widget dialog; a native dialog of the platform has
      // no such children.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* type = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(name, nullptr);
      ASSERT_NE(type, nullptr);
      // The name and types are read before the keys below change them.
      proposed = name->text();
      for (int i = 0; i < type->count(); ++i) types << type->itemText(i);
      shown = type->currentText();
      // The other kind, chosen by keys as a teacher would.
      QTest::keyClick(type, proposeDraw ? Qt::Key_Up : Qt::Key_Down);
      name->setText(dir.filePath(QStringLiteral("blatt")));
      QTest::keyClick(name, Qt::Key_Return);
    });
    const SaveChoice chosen = AskWithFileDialog({QString::fromStdString(tr("worksheet.pdf")), proposeDraw});
    EXPECT_EQ(chosen.path, dir.filePath(QStringLiteral("blatt.pdf")));
    // A dialog that starts on draw, the second entry, goes up to the first and comes back with
    // draw false; the other round does the reverse.
    EXPECT_EQ(chosen.draw, !proposeDraw);
    EXPECT_EQ(proposed.toStdString(), tr("worksheet.pdf"));
    EXPECT_EQ(types, (QStringList{whichGraph, draw}));
    EXPECT_EQ(shown, proposeDraw ? draw : whichGraph);
  }
  // If the catalogue left this name in English, the comparison in the loop would hold without any
  // translation.
  EXPECT_NE(tr("worksheet.pdf"), "worksheet.pdf");
}

TEST(SaveDialogs, CancelAfterAFailureEndsWithTheFailuresExitCode) {
  MessageBoxes boxes({QStringLiteral("Cancel")});
  // If the loop asked again after Cancel, the next write would fail too, and its box would be one
  // more than the single press prepared.
  EXPECT_EQ(SaveWorksheetWithDialogs(OneProblem(), [](const SaveChoice&) { return SaveChoice{"/dev/full"}; }),
            kExitWriteFailed);
  EXPECT_EQ(boxes.told.size(), 1u);
  EXPECT_EQ(SaveWorksheetWithDialogs(OneProblem(), [](const SaveChoice&) { return SaveChoice{}; }), 0)
      << "cancelling the save dialog is no failure";
}

}  // namespace
}  // namespace curvata
