#pragma once
// The Watch view on the desktop: a dialog over the exercise window that plays an offered graph
// as its story's event. A timer sweeps the cursor across the graph while the scene beside it (on
// a wide window) or under it (on a tall one) shows the story's subject at that moment, and the
// run under the cursor is read out once. Where the desktop asks for less motion, five still
// moments stand side by side instead, each with its run's line, and nothing moves.
#include <QBoxLayout>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "exercise/qt/art_view.h"
#include "exercise/watch/watch_show.h"
#include "ui/qt/clickable_label.h"

namespace curvata {

class WatchForm final : public QDialog {
  Q_OBJECT
 public:
  // `stills`: the five moments instead of the sweep.
  WatchForm(WatchShow show, bool stills, QWidget* parent);
  // Shows the dialog and starts the sweep, with its tone.
  void Open();

  const WatchShow& Show() const { return show_; }
  bool Sweeping() const { return timer_.isActive(); }
  // The moving scene and graph, or the first still's; the stills' scenes in order.
  ArtView* SceneView() const { return scenes_.front(); }
  ArtView* GraphView() const { return graphs_.front(); }
  const std::vector<ArtView*>& SceneViews() const { return scenes_; }
  ClickableLabel* TellingLabel() const { return telling_; }
  QPushButton* ReplayButton() const { return replay_; }
  QPushButton* CloseButton() const { return close_; }
  // Moves the sweep to `seconds` after its start, as the timer does.
  void ShowTime(double seconds);
  void Replay();
  // Sizes and places the dialog, frame included, within `room` (a screen's available part).
  void FitTo(const QRect& room);

 signals:
  void ToneAsked(const std::vector<float>& samples);
  void ToneStopped();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void BuildSweep(QBoxLayout& column);
  void BuildStills(QBoxLayout& column);
  ArtView* NewArt(const QString& name, const QString& description);
  void Tick();

  WatchShow show_;
  QTimer timer_;
  QElapsedTimer clock_;
  QBoxLayout* pictures_ = nullptr;  // the scene and the graph, side by side or one over the other
  std::vector<ArtView*> scenes_;
  std::vector<ArtView*> graphs_;
  ClickableLabel* telling_ = nullptr;
  QPushButton* replay_ = nullptr;
  QPushButton* close_ = nullptr;
  int told_ = -2;  // the index of the run last read out
};

}  // namespace curvata
