// Bad input on the command line: one line on standard error, a non-zero exit, and no file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "support/po_file.h"
#include "support/worksheet_run.h"

namespace curvata::testing {
namespace {

// Runs the program mostly with bad options or unwritable targets and checks the exit code,
// standard error and what is left in the folder. A refused command line is expected to give 2 and
// a failed write 1. The folder listing includes hidden entries, so a leftover temporary file shows
// as well, and it is sorted by name so that it can be compared with a fixed list. Texts that
// depend on the system or the language are taken from there or from the catalogue.
QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST(WorksheetCommand, EachBadInputGetsItsMessageItsExitCodeAndNoFile) {
  QTemporaryDir dir;
  const QString sheet = dir.filePath("sheet.pdf");
  struct Case {
    QStringList args;
    int exitCode;
    QString message;  // the whole of standard error
  };
  // Each line has a single fault. In 1,22 the good 1 does not save the list, and 99999999999 is
  // beyond the 32-bit limit the message names. The last case needs the program to find no display.
  const Case cases[] = {
      {{"--worksheet", sheet, "--colour"}, 2,
       "curvata: unknown option '--colour'; curvata --help lists the options\n"},
      {{"--worksheet", sheet, "--problems", "3-1"}, 2, "curvata: --problems: the range 3-1 runs backwards\n"},
      {{"--worksheet", sheet, "--problems", "1,22"}, 2,
       "curvata: --problems: '22' is not a problem number from 1 to 20\n"},
      {{"--worksheet", sheet, "--seed", "99999999999"}, 2,
       "curvata: --seed: '99999999999' is not a whole number from 0 to 4294967295\n"},
      {{"--worksheet", sheet, "--paper", "legal"}, 2,
       "curvata: --paper: 'legal' is not a paper size; write a4 or letter\n"},
      {{"--worksheet", sheet, "--problems", "4-"}, 2, "curvata: --problems: 4-: a range needs its last number\n"},
      {{"--make-worksheet", "--seed", "2"}, 2,
       "curvata: --make-worksheet asks for a file name in a window, and no display was found.\n"
       "Without a display, name the file instead:  curvata --worksheet FILE.pdf --answers\n"},
  };
  // The cases share one folder, so a file left by one case fails the later ones too; the message
  // printed with the exit code tells which case came first.
  for (const Case& c : cases) {
    const ProgramRun run = Curvata(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.message.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.err), c.message);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Entries(dir.path()).isEmpty()) << Entries(dir.path()).join(' ').toStdString();
  }
}

TEST(WorksheetCommand, AFileThatCannotBeWrittenLeavesNothingBehind) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.pdf"));  // a folder where the file should go
  // The first target has no parent folder, and the second has a folder in its place.
  const QString targets[] = {dir.filePath("missing/sheet.pdf"), dir.filePath("taken.pdf")};
  for (const QString& target : targets) {
    const ProgramRun run = Curvata({"--worksheet", target, "--answers", "--seed", "3"});
    EXPECT_EQ(run.exitCode, 1);
    const QString err = QString::fromUtf8(run.err);
    // The reason after the colon is left open because the two targets fail differently; the
    // newline count still holds it to one line.
    EXPECT_TRUE(err.startsWith("curvata: cannot write " + target + ": ")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    // The folder missing must not have been created on the way, and no temporary file may remain
    // beside taken.pdf or, by the next check, inside it.
    EXPECT_EQ(Entries(dir.path()), QStringList{"taken.pdf"});
    EXPECT_TRUE(Entries(dir.filePath("taken.pdf")).isEmpty());
  }
}

// A device is written to, not replaced by a file, and its failure is the command's.
TEST(WorksheetCommand, AFullDiskFailsWithItsReasonAndTheDeviceStays) {
  // /dev/full can be opened and fails only when written to, so this covers an error that a check
  // at opening would not see.
  const ProgramRun run = Curvata({"--worksheet", "/dev/full", "--answers", "--seed", "3"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(QString::fromUtf8(run.err), "curvata: cannot write /dev/full: the disk is full\n");
  // isFile is true only for a regular file, which is what a finished temporary file renamed over
  // the device would leave here.
  EXPECT_FALSE(QFileInfo("/dev/full").isFile()) << "/dev/full was replaced by a file";
  // This target takes the bytes: it leads to the program's own standard output, so the sheet must
  // turn up in out.out.
  const ProgramRun out = Curvata({"--worksheet", "/dev/stdout", "--seed", "3", "--problems", "1"});
  EXPECT_EQ(out.exitCode, 0) << out.err.constData();
  EXPECT_TRUE(out.out.startsWith("%PDF-"));
}

// A file that exists and takes no writing (as /proc/version): the reason is the system's own
// for writing that file, not one about a temporary file beside it.
TEST(WorksheetCommand, AFileThatTakesNoWritingFailsWithTheSystemsReason) {
  const char* const target = "/proc/version";
  ASSERT_TRUE(QFileInfo(target).isFile());
  errno = 0;
  const int fd = ::open(target, O_WRONLY);
  // An ordinary user is refused at the open, while root may get past it and be refused at the
  // write. Trying both gives the reason that applies to whoever runs the test.
  const bool refused = fd < 0 || ::write(fd, "x", 1) < 0;
  // The text is taken before close, which may set errno anew.
  const std::string reason = std::strerror(errno);
  if (fd >= 0) ::close(fd);
  ASSERT_TRUE(refused) << target << " took a write";
  const ProgramRun run = Curvata({"--worksheet", target, "--seed", "3", "--problems", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.toStdString(), std::string("curvata: cannot write ") + target + ": " + reason + "\n");
}

// In another language the reason is in that language too: the catalogue's, or the system's.
TEST(WorksheetCommand, AFailureSaysWhyInTheChosenLanguage) {
  QTemporaryDir dir;
  for (const char* language : {"es", "de"}) {
    const PoFile tr(language);
    const ProgramRun full = Curvata({"--worksheet", "/dev/full", "--seed", "3", "--lang", language});
    // The sentence and its reason are two catalogue entries, so both have to be translated for the
    // line to match.
    EXPECT_EQ(full.err.toStdString(),
              "curvata: " + tr("cannot write {file}: {reason}", {{"file", "/dev/full"}, {"reason", tr("the disk is full")}}) + "\n");
    const struct {
      QString target;
      const char* english;
    } kSystemReasons[] = {{dir.filePath("missing/sheet.pdf"), "No such file or directory"},
                          {dir.path(), "Filename refers to a directory"}};
    for (const auto& c : kSystemReasons) {
      const ProgramRun run = Curvata({"--worksheet", c.target, "--seed", "3", "--lang", language});
      EXPECT_EQ(run.exitCode, 1);
      // With | standing in for the reason, cutting the sentence there leaves the translated words
      // before it. The system's reason is checked only for not being the English one, since its
      // translation is not looked up here.
      const std::string told = tr("cannot write {file}: {reason}", {{"file", c.target.toStdString()}, {"reason", "|"}});
      EXPECT_TRUE(run.err.startsWith(("curvata: " + told.substr(0, told.find('|'))).c_str())) << run.err.constData();
      EXPECT_FALSE(run.err.contains(c.english)) << run.err.constData();
    }
  }
}

TEST(WorksheetCommand, ABadLineLeavesAnEarlierSheetAsItWas) {
  QTemporaryDir dir;
  const QString sheet = dir.filePath("sheet.pdf");
  ASSERT_EQ(Curvata({"--worksheet", sheet, "--seed", "4"}).exitCode, 0);
  QFile file(sheet);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  // Closing and opening again makes the second readAll start at the beginning, and read whatever
  // file then bears the name.
  file.close();
  // Only --per-page 6 is at fault, and it must be refused before the target is opened for writing,
  // as truncation would already lose the earlier sheet.
  EXPECT_EQ(Curvata({"--worksheet", sheet, "--seed", "4", "--per-page", "6"}).exitCode, 2);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_EQ(Entries(dir.path()), QStringList{"sheet.pdf"});
}

TEST(WorksheetCommand, HelpListsTheOptionsOnStandardOutput) {
  QTemporaryDir dir;
  const ProgramRun run = Curvata({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  for (const char* option : {"--worksheet FILE.pdf", "--answers", "--seed N", "--paper a4|letter", "--problems LIST"}) {
    EXPECT_TRUE(run.out.contains(option)) << option;
  }
}

}  // namespace
}  // namespace curvata::testing
