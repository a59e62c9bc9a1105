// The worksheet file as a teacher gets it: its text, its pages, its fonts and its bytes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/po_file.h"
#include "support/worksheet_run.h"

namespace curvata::testing {
namespace {

// Makes sheets with the real program and reads them back, mostly through Poppler's tools, so the
// checks are on what the finished PDF holds. Make runs the program, checks that it ended well and
// returns the path, which Text, Info and Bytes then read. Expectations in other languages come
// from the catalogue, looked up by the English text, and for that the stories here serve as keys
// too. Tests that need the program's own messages or an odd file name run it directly instead of
// through Make.
constexpr const char* kStories[] = {
    "A car stops at a stop sign, then moves on.",
    "A wagon is given a push and coasts to a stop.",
    "Climbing a hill and sledding down.",
    "Bicycle up a steep hill and down the other side.",
    "A dog sleeping in the sun.",
    "Growth of a tree over several years.",
    "Sand castle being washed away by the waves.",
    "Water draining from a bathtub.",
    "Area of a square.",
    "Water level of a river through seasonal rains and dry spells.",
    "Gasoline use during travel on flat land.",
    "Income from a job with an hourly wage.",
    "A burning candle.",
    "Airplane circling at constant speed.",
    "A wagon rolls down a hill into a tree.",
    "Speeding car crashing into a solid wall.",
    "A seat on a ferris wheel.",
    "Yo-yo moving up and down rhythmically.",
    "A marble rolling to a stop.",
    "A car slowing down then speeding up.",
};

// GoogleTest builds a new fixture for each test, and with it a new folder. Within one test a name
// used twice writes over the earlier sheet, so read a sheet before making the next under that
// name.
class WorksheetFile : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // Writes a sheet and returns its path; fails the test if the program does not.
  QString Make(const char* name, QStringList options, const QStringList& environment = {}) {
    const QString path = Path(name);
    // The path is put in front first and the option before it, so the line starts --worksheet
    // PATH. options is a copy, and the caller's list stays as it was.
    options.prepend(path);
    options.prepend(QStringLiteral("--worksheet"));
    const ProgramRun run = Curvata(options, environment);
    // ASSERT cannot be used in a function that returns a value, so after a failure the path is
    // still returned and later checks may fail as well.
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    // A sheet of a random seed without its key says on the terminal how to make the key.
    if (options.contains("--seed") || options.contains("--answers")) {
      EXPECT_EQ(run.err, "");
    } else {
      // The two lines are a sentence naming the file and, below it, the command that makes the
      // key.
      EXPECT_EQ(run.err.count('\n'), 2) << run.err.constData();
    }
    return path;
  }
  // Page 0 means the whole document. Otherwise -f and -l get the same number, counted from 1
  // through the file, and the last argument - sends the text to standard output.
  QString Text(const QString& pdf, int page = 0) {
    QStringList args;
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), args << pdf << "-"));
  }
  // -isodates prints dates in the ISO form that IsDatedWhenItIsWritten parses.
  QString Info(const QString& pdf) { return QString::fromUtf8(Poppler("pdfinfo", {"-isodates", pdf})); }
  // A file that cannot be opened gives an empty array, so two unreadable files would compare
  // equal. A caller must first check that one of them is not empty.
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir;
};

TEST_F(WorksheetFile, HoldsEveryChosenStoryOnceAndNoOther) {
  struct Case {
    QStringList options;
    std::set<int> problems;
  };
  const Case cases[] = {
      {{"--seed", "5"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {{"--seed", "5", "--problems", "1,4,7-10"}, {1, 4, 7, 8, 9, 10}},
      {{"--problems", "13", "--per-page", "2"}, {13}},
  };
  for (const Case& c : cases) {
    // simplified turns line breaks and runs of spaces into single spaces, so a story wrapped over
    // two lines is still found.
    const QString text = Text(Make("stories.pdf", c.options)).simplified();
    for (int n = 1; n <= 20; ++n) {
      const QString story = QString::fromLatin1(kStories[n - 1]);
      // Counting catches a story printed twice as well as one missing or not asked for. Problem n
      // is entry n - 1 of the list.
      EXPECT_EQ(text.count(story), c.problems.count(n) ? 1 : 0) << "problem " << n << " with " << c.options.join(' ').toStdString();
    }
  }
}

// A student's pages say nothing of a key: they are numbered by themselves and carry no
// seed, with which anyone could make the key again; the key's pages carry both.
TEST_F(WorksheetFile, NumbersTheStudentPagesAndTheKeyApartWithTheSeedOnTheKeyOnly) {
  struct Case {
    int perPage;
    int studentPages;
    int keyPages;
  };
  // Twenty problems make 10 pages at 2 a page and 5 at 4 a page. The key is 3 pages long both
  // times, so --per-page shapes the student pages only.
  for (const Case& c : {Case{2, 10, 3}, Case{4, 5, 3}}) {
    const QString pdf = Make("pages.pdf", {"--answers", "--seed", "31", "--paper", "a4", "--per-page",
                                           QString::number(c.perPage)});
    const int pages = c.studentPages + c.keyPages;
    EXPECT_TRUE(Info(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
    for (int page = 1; page <= pages; ++page) {
      const QString text = Text(pdf, page);
      // Pages run through the file but are numbered in two series: with 10 student pages, page 12
      // of the file is Key page 2 of 3.
      const bool student = page <= c.studentPages;
      const QString number = student ? QStringLiteral("Page %1 of %2").arg(page).arg(c.studentPages)
                                     : QStringLiteral("Key page %1 of %2").arg(page - c.studentPages).arg(c.keyPages);
      EXPECT_TRUE(text.contains(number)) << number.toStdString();
      EXPECT_EQ(text.count(QStringLiteral("Which graph?")), student ? c.perPage : 0) << "page " << page;
      // Each problem on a key page needs one right graph. The count comes from the page itself, so
      // the test does not fix how problems are spread over the key.
      EXPECT_EQ(text.count(QStringLiteral("Right: graph")), student ? 0 : text.count(QStringLiteral("Problem "))) << "page " << page;
      // This holds only while the digits 31 appear on a student page for no other reason. A change
      // of seed, or of numbers printed on the sheet, has to keep that so.
      EXPECT_EQ(text.contains(QStringLiteral("31")), !student) << "page " << page;
    }
    // The command is looked for on the first key page. It spells out --problems 1-20 although Make
    // was not given it, so later defaults cannot change the sheet.
    const QString key = Text(pdf, c.studentPages + 1).simplified();
    EXPECT_TRUE(key.contains(QStringLiteral(
        "To make the same worksheet again, run this command with a file name of your choice for FILE.pdf: "
        "curvata --worksheet FILE.pdf --answers --seed 31 --paper a4 --problems 1-20 --per-page %1")
                                 .arg(c.perPage)))
        << key.toStdString();
  }
}

// A sheet in the language asked for: its own words, every story and the key's pages from the
// language's file, and the command that makes it again asks for the language.
TEST_F(WorksheetFile, IsInTheLanguageAskedForWithItsKey) {
  for (const char* language : {"es", "de"}) {
    const testing::PoFile tr(language);
    // A catalogue with too few entries stops the test here, before its answers are used as
    // expectations.
    ASSERT_GT(tr.size(), 100u) << language;
    const QString pdf = Make("language.pdf", {"--answers", "--seed", "31", "--paper", "a4", "--lang", language});
    const QString text = Text(pdf).simplified();
    const auto has = [&](const std::string& words) { return text.contains(QString::fromStdString(words).simplified()); };
    EXPECT_TRUE(has(tr("Which graph tells the story?"))) << language;
    EXPECT_EQ(text.count(QString::fromStdString(tr("Which graph?"))), 20) << language;
    for (const char* story : kStories) {
      EXPECT_TRUE(has(tr(story))) << language << ": " << story;
      // This also catches a story whose translation is merely the English text, which the line
      // above would let through.
      EXPECT_FALSE(text.contains(QString::fromLatin1(story))) << language << ": " << story;
    }
    // The 5 pages come from 20 problems at 4 a page, the number the command below names although
    // --per-page was not given.
    EXPECT_TRUE(has(tr("Page {page} of {pages}", {{"page", "1"}, {"pages", "5"}}))) << language;
    EXPECT_TRUE(has(tr("Key page {page} of {pages}", {{"page", "1"}, {"pages", "3"}}))) << language;
    // Either number will do, as the translated wording is what counts here and not which graph is
    // right.
    EXPECT_TRUE(has(tr("Right: graph {number}", {{"number", "1"}})) || has(tr("Right: graph {number}", {{"number", "2"}})))
        << language;
    EXPECT_TRUE(has("curvata --worksheet FILE.pdf --answers --seed 31 --paper a4 --problems 1-20 --per-page 4 --lang " +
                    std::string(language)))
        << language;
  }
}

// Without --lang the system's languages choose, as Qt reads them from the environment; --lang
// wins over them.
TEST_F(WorksheetFile, FollowsTheSystemsLanguagesUnlessAskedForAnother) {
  const testing::PoFile es("es");
  const testing::PoFile de("de");
  const QString title = QString::fromUtf8("Which graph tells the story?");
  // The third case lists French first and still expects German, so a language without a sheet of
  // its own is passed over for the next in LANGUAGE. de_AT has to find plain de, and the C locale
  // gives English.
  const struct {
    QStringList options;
    QStringList environment;
    QString title;
  } kCases[] = {
      {{}, {"LANGUAGE=es:en", "LANG=es_ES.UTF-8"}, QString::fromStdString(es("Which graph tells the story?"))},
      {{}, {"LANGUAGE=", "LC_ALL=de_AT.UTF-8"}, QString::fromStdString(de("Which graph tells the story?"))},
      {{}, {"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"}, QString::fromStdString(de("Which graph tells the story?"))},
      {{}, {"LANGUAGE=", "LC_ALL=C", "LANG=C"}, title},
      {{"--lang", "en"}, {"LANGUAGE=de", "LANG=de_DE.UTF-8"}, title},
      {{"--lang", "es"}, {"LANGUAGE=de", "LANG=de_DE.UTF-8"}, QString::fromStdString(es("Which graph tells the story?"))},
  };
  for (const auto& c : kCases) {
    // Neither a seed nor --answers is given, so Make also checks that the two lines about the key
    // appear, whatever the language.
    const QString text = Text(Make("system.pdf", QStringList{"--problems", "1"} + c.options, c.environment), 1);
    EXPECT_TRUE(text.contains(c.title)) << c.environment.join(' ').toStdString() << " " << c.options.join(' ').toStdString();
  }
}

TEST_F(WorksheetFile, PrintsOnA4OrLetter) {
  // At 72 points to the inch, A4's 210 mm are 210 / 25.4 * 72 = 595.3 points wide, and letter's
  // 8.5 inches are 612.
  EXPECT_TRUE(Info(Make("a4.pdf", {"--paper", "a4"})).contains(QStringLiteral("595 x 842 pts (A4)")));
  EXPECT_TRUE(Info(Make("letter.pdf", {"--paper", "letter"})).contains(QStringLiteral("612 x 792 pts (letter)")));
}

// Without --paper, the locale's paper: LC_PAPER where it is set, else the language's country.
TEST_F(WorksheetFile, PrintsOnTheLocalesPaper) {
  const QString letter = QStringLiteral("612 x 792 pts (letter)");
  const QString a4 = QStringLiteral("595 x 842 pts (A4)");
  // The first two cases cross the countries, so LC_PAPER has to win over LANG whichever paper it
  // names. An empty LC_PAPER counts as not set. Canada and Mexico are among the countries that
  // expect letter.
  const struct {
    const char* lcPaper;
    const char* lang;
    // This refers to letter or a4 above, which must outlive the table.
    const QString& paper;
  } kCases[] = {
      {"en_US.UTF-8", "en_GB.UTF-8", letter}, {"en_GB.UTF-8", "en_US.UTF-8", a4}, {"", "en_CA.UTF-8", letter},
      {"", "fr_CA.UTF-8", letter},            {"", "es_MX.UTF-8", letter},        {"", "es_CO.UTF-8", letter},
      {"", "en_PH.UTF-8", letter},            {"", "en_GB.UTF-8", a4},            {"", "de_DE.UTF-8", a4},
  };
  for (const auto& c : kCases) {
    // A non-empty LC_ALL overrides every other locale category, so it is emptied for LC_PAPER and
    // LANG to have any effect.
    const QStringList environment = {"LC_ALL=", QStringLiteral("LC_PAPER=") + c.lcPaper, QStringLiteral("LANG=") + c.lang};
    EXPECT_TRUE(Info(Make("paper.pdf", {"--seed", "1", "--problems", "1"}, environment)).contains(c.paper))
        << environment.join(' ').toStdString();
  }
}

// The key of a sheet whose seed nobody chose can still be made: the terminal says how, and
// that command's student pages are the sheet's. The sheet itself never shows the seed.
TEST_F(WorksheetFile, ARandomSheetWithoutItsKeyTellsHowToMakeTheKey) {
  const QString sheet = Path("sheet.pdf");
  // The program is run directly because Make checks only how many lines were told, and here their
  // words are needed.
  const ProgramRun run = Curvata({"--worksheet", sheet, "--problems", "2-9"});
  ASSERT_EQ(run.exitCode, 0);
  const QStringList told = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(told.size(), 2) << run.err.constData();
  EXPECT_EQ(told[0], "curvata: wrote " + sheet +
                         " with a seed chosen at random. To make its answer key, run this command with a file "
                         "name of your choice for FILE.pdf:");
  // Splitting at spaces is enough, since no argument of the printed command holds one. Item 2 is
  // then the name to fill in and item 5 the seed.
  QStringList command = told[1].simplified().split(' ');
  ASSERT_GE(command.size(), 6);
  EXPECT_EQ(command.mid(0, 5), (QStringList{"curvata", "--worksheet", "FILE.pdf", "--answers", "--seed"}));
  const QString seed = command[5];
  command[2] = Path("key.pdf");
  // mid(1) drops the leading program name, which Curvata supplies itself.
  const ProgramRun key = Curvata(command.mid(1));
  ASSERT_EQ(key.exitCode, 0) << key.err.constData();
  // Problems 2-9 are eight, which at 4 a page fill pages 1 and 2. The pages after them in key.pdf
  // are the key, which the sheet lacks.
  for (int page = 1; page <= 2; ++page) EXPECT_EQ(Text(Path("key.pdf"), page), Text(sheet, page)) << "page " << page;
  EXPECT_FALSE(Text(sheet).contains(seed));
  // The document's properties are searched as well as its text, since a title or keyword could
  // give the seed away.
  EXPECT_FALSE(Info(sheet).contains(seed));
}

// A name that is not valid in the system's encoding is written as given, not with its byte replaced.
TEST_F(WorksheetFile, IsWrittenUnderTheNameGivenByteForByte) {
  // The shell makes the name: printf turns \377 into the byte 0xFF, which no valid UTF-8 text
  // contains. After the script, the first argument becomes $0, the program, and the next $1, the
  // folder. exec puts the program in the shell's place, so the exit code is its own.
  const ProgramRun run = RunProgram("/bin/sh", {"-c", "cd \"$1\" && exec \"$0\" --worksheet \"$(printf 'bad\\377.pdf')\" --seed 2 --problems 1",
                                                QStringLiteral(CURVATA_BINARY), dir.path()});
  EXPECT_EQ(run.exitCode, 0) << run.err.constData();
  // As the file system names it: Qt's own listing has no text for such a name.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString())) {
    names.push_back(entry.path().filename().native());
  }
  // Comparing the whole list also shows that no second file, under a replaced name, was written.
  EXPECT_EQ(names, std::vector<std::string>{"bad\xff.pdf"});
}

TEST_F(WorksheetFile, IsLinesAndTextInTheProgramsFaceWithNoPicture) {
  const QString pdf = Make("vector.pdf", {"--answers", "--seed", "8"});
  const QStringList images = QString::fromUtf8(Poppler("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
  // pdfimages -list prints a row of titles and a row of dashes even when there are no images, so
  // two lines mean none.
  EXPECT_EQ(images.size(), 2) << "only the table's heading: " << images.join('\n').toStdString();
  const QStringList fonts = QString::fromUtf8(Poppler("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(fonts.size(), 3) << "a heading and at least one font";
  for (const QString& row : fonts.mid(2)) {
    EXPECT_TRUE(row.startsWith(QStringLiteral("LiberationSans"))) << row.toStdString();
    const QStringList columns = row.simplified().split(' ');
    ASSERT_GE(columns.size(), 5);
    // The columns are counted from the right because a font type such as CID TrueType is split in
    // two at its space. The last five are emb, sub, uni and the two numbers of the object ID, so
    // this one is emb.
    EXPECT_EQ(columns[columns.size() - 5], "yes") << "embedded: " << row.toStdString();
  }
}

TEST_F(WorksheetFile, TheSameOptionsAndSourceDateEpochGiveTheSameBytesAndThatDate) {
  const QStringList options = {"--answers", "--seed", "77", "--problems", "2-19"};
  const QString epoch = QStringLiteral("SOURCE_DATE_EPOCH=1700000000");
  const QByteArray first = Bytes(Make("first.pdf", options, {epoch}));
  // Two empty results would compare equal below, so the first sheet must have been read.
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first, Bytes(Make("again.pdf", options, {epoch})));
  // Chatham's offset from UTC is not a whole number of hours, so a local time written into the
  // file would change its bytes.
  EXPECT_EQ(first, Bytes(Make("elsewhere.pdf", options, {epoch, QStringLiteral("TZ=Pacific/Chatham")})));
  // Only the seed differs, 78 for 77, which shows that the equal bytes above do not come from a
  // sheet that ignores its options.
  EXPECT_NE(first, Bytes(Make("other.pdf", {"--answers", "--seed", "78", "--problems", "2-19"}, {epoch})));
  // 1700000000 seconds after the start of 1970 is this moment in UTC.
  EXPECT_TRUE(Info(Path("first.pdf")).contains(QStringLiteral("2023-11-14T22:13:20")));
}

// Without SOURCE_DATE_EPOCH the sheet is dated when it is written, not from its seed.
TEST_F(WorksheetFile, IsDatedWhenItIsWritten) {
  // Read as seconds since 1970, these seeds fall in 1970 and 2106, so a date taken from either
  // would lie far outside the window below.
  for (const char* seed : {"1234", "4294967295"}) {
    // The file's date has whole seconds: a sheet written at 5.7 s is dated 5 s, which is before a
    // clock read at 5.5 s. The second of slack on each side allows for that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QString pdf = Make("now.pdf", {"--seed", seed});
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("CreationDate:\\s+(\\S+)")).match(Info(pdf));
    ASSERT_TRUE(m.hasMatch()) << Info(pdf).toStdString();
    const QDateTime created = QDateTime::fromString(m.captured(1), Qt::ISODate);
    EXPECT_TRUE(created >= before && created <= after) << seed << ": " << m.captured(1).toStdString();
  }
}

// Without --seed the seed is not the clock's: the file's date would give it away, and with it the key.
TEST_F(WorksheetFile, AChosenSeedIsNotTheTimeOfWriting) {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // --answers is needed because the seed is printed on the key only.
  const QString pdf = Make("random.pdf", {"--answers", "--problems", "1"});
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Seed (\\d+)")).match(Text(pdf));
  ASSERT_TRUE(m.hasMatch());
  // A seed taken from the clock would lie within seconds of now, and 60 leaves room for a slow
  // run. An evenly drawn 32-bit seed comes that near in about 121 of 4294967296 cases. The
  // difference is taken in 64 bits, so it can be negative without wrapping.
  EXPECT_GT(std::llabs(m.captured(1).toLongLong() - now), 60) << "seed " << m.captured(1).toStdString();
}

}  // namespace
}  // namespace curvata::testing
