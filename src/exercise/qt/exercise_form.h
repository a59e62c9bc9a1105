#pragma once
// The exercise window's Qt form: its client area shows the drawing surface, and
// one real widget stands for each control. After every action it renders the
// behaviour's view model onto the widgets. Its parts by job: its life and surface
// (exercise_form.cpp), the widgets made from the control table (_widgets), the view
// rendered onto them (_render), focus and what a scrolling view shows (_focus), the
// keys (_keys), the pointer drawing on the canvas (_pointer), the tones (_tones) and the
// Watch view it opens (_watch).
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "exercise/window/exercise_window.h"
#include "ui/qt/image_caption_box.h"
#include "ui/qt/image_surface.h"
#include "ui/screen_info.h"

namespace curvata {

class WatchForm;

class ExerciseForm final : public QWidget {
  Q_OBJECT
 public:
  ExerciseForm(ExerciseWindow& exercise, const ScreenInfo& screen, QWidget* parent = nullptr);
  ~ExerciseForm() override;

  // Starts the program `programMode` names and shows its first state.
  void Load(std::int16_t programMode);

  QWidget* Widget(Control control, int index = 0) const;
  const ImageSurface& Surface() const { return *surface_; }
  ExerciseWindow& Exercise() const { return exercise_; }
  bool IsLoaded() const { return loaded_; }
  // What a view too narrow for the form shows first, on the form: the words of what the student
  // presses (the buttons, the options, the numbers), the graph's left edge (its vertical axis's
  // caption), the words of the message, then of the other texts.
  std::vector<QRect> PartsToShow() const;
  // The Watch view while it is open, else null.
  WatchForm* Watching() const;

 signals:
  // After an action, where on the form controls appeared or changed their words (the
  // graph's own parts aside), so that a scrolling view can bring them into sight.
  void Appeared(const QRect& rect);
  // A listening key or a number label's "Listen" asks for a graph's tone (samples at
  // kToneRate); Escape and the window's closing stop it.
  void ToneAsked(const std::vector<float>& samples);
  void ToneStopped();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A mouse, a finger or a pen on the graph draws the story's sketch.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CreateControls();
  void Connect(const ControlSpec& row, QWidget* widget);
  void Render();
  // Returns whether the control appeared or shows new words.
  bool RenderControl(const ControlSpec& row, QWidget* widget);
  void MoveFocus();
  // A key the key map gives the window: returns whether the window took it.
  bool TakeKey(const QKeyEvent& key);
  void Listen(int number);
  // The arrow keys' pen moves, and its height is heard.
  void MovePen(PenMove move);
  // Opens the Watch view for the graph the last input asked to watch, if any.
  void OpenWatchAsked();
  template <typename Action>
  void Handle(Action action) {
    action();
    Render();
    OpenWatchAsked();
  }

  ExerciseWindow& exercise_;
  ScreenInfo screen_;
  std::unique_ptr<ImageSurface> surface_;
  std::unique_ptr<ImageCaptionBox> vaxis_;
  std::vector<QWidget*> widgets_;  // by FlatIndex
  bool loaded_ = false;  // the exercise draws on this form
  int messageReach_ = 0;  // pixels: where the message was last made to wrap
  QPointer<WatchForm> watch_;  // made when first asked for, deleted as it closes
};

}  // namespace curvata
