#pragma once
// The program's frame: a main window with the menu bar and an MDI area that holds
// the welcome and exercise windows.
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "exercise/window/exercise_window.h"
#include "shell/globals.h"
#include "ui/random_source.h"
#include "ui/screen_info.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace curvata {

class ExerciseForm;
class FollowInView;
class ToneOutput;

class MainWindow final : public QMainWindow {
  Q_OBJECT
 public:
  // `random` orders the practice problems; it must outlive the window.
  MainWindow(const ScreenInfo& screen, RandomSource& random, QWidget* parent = nullptr);
  ~MainWindow() override;

  const Globals& globals() const { return globals_; }
  const ScreenInfo& screen() const { return screen_; }
  QMdiArea* mdiArea() const { return mdi_; }
  QAction* action(const char* name) const;
  // The open exercise window's form, if any.
  ExerciseForm* exerciseForm() const;

  void RefreshCloseState();
  void OpenExercise(std::int16_t programMode);
  // Opens the practice on `problems` (ascending) in place of the welcome, once the frame shows.
  void StartPracticeOn(std::vector<int> problems);
  void ShowAbout();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();

  ScreenInfo screen_;
  Globals globals_;
  std::int16_t sized_ = 0;
  std::int16_t aboutCentered_ = 0;  // the About window's Resize flag, kept across its loads
  QMdiArea* mdi_;
  FollowInView* follow_;  // keeps the focus and what each action shows in the workspace's view
  RandomSource& random_;
  std::vector<int> problemSet_;  // the practice's chosen problems; empty: all
  bool practiceAtStart_ = false;
  std::unique_ptr<ExerciseWindow> exercise_;  // the behaviour: created at first load, kept for the run
  QPointer<QMdiSubWindow> exerciseSubWindow_;  // the frame that holds the exercise form
  std::unique_ptr<ToneOutput> tones_;  // made when the first graph is heard
};

}  // namespace curvata
