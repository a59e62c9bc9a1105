#pragma once
// Runs the built program and the PDF tools of poppler-utils, as a teacher's shell would.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace curvata::testing {

struct ProgramRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// A private runtime folder keeps Qt from warning about a missing one.
inline QString RuntimeFolder() {
  static const QTemporaryDir folder;
  return folder.path();
}

// `environment` adds to a copy of the test's environment without SOURCE_DATE_EPOCH or a display.
inline ProgramRun RunProgram(const QString& program, const QStringList& args, const QStringList& environment = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
  for (const QString& pair : environment) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, args);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

inline ProgramRun Curvata(const QStringList& args, const QStringList& environment = {}) {
  return RunProgram(QStringLiteral(CURVATA_BINARY), args, environment);
}

// A poppler tool's standard output.
inline QByteArray Poppler(const QString& tool, const QStringList& args) { return RunProgram(tool, args).out; }

}  // namespace curvata::testing
