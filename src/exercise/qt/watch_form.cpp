#include "exercise/qt/watch_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "ui/catalogue.h"

namespace curvata {
namespace {

constexpr int kFrameMs = 16;  // a frame of a 60 Hz screen
// Room kept for the window manager's frame around the dialog, and the size it needs no more of.
constexpr QSize kFrameRoom{16, 48};
constexpr QSize kLargest{960, 640};

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* NewText(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

// What a screen reader calls the graph: its name in the exercise window.
QString GraphNameOf(const WatchTexts& texts) {
  return Q(Tr(N_("Graph of {up} against {across}"), {{"up", texts.vertical}, {"across", texts.horizontal}}));
}

// The line a screen reader reads for the moment at `place`.
std::string TellingAt(const WatchShow& show, double place) {
  WatchShow moment = show;
  moment.SetTime(place * kSweepSeconds);
  return moment.Telling();
}

}  // namespace

WatchForm::WatchForm(WatchShow show, bool stills, QWidget* parent) : QDialog(parent), show_(std::move(show)) {
  const WatchTexts& texts = show_.Texts();
  setWindowTitle(Q(texts.title));
  setAttribute(Qt::WA_DeleteOnClose);
  // Over the exercise window, which waits while the story plays.
  setWindowModality(Qt::WindowModal);
  auto* column = new QVBoxLayout(this);
  auto* title = NewText(Q(texts.title), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  column->addWidget(title);
  column->addWidget(NewText(Q(texts.story), this));
  // The pictures with their captions and line keep together in the middle of the room.
  column->addStretch(1);
  if (stills) BuildStills(*column);
  else BuildSweep(*column);
  telling_ = new ClickableLabel(this);
  telling_->setWordWrap(true);
  telling_->SetAnnounced(true);
  telling_->setVisible(!stills);
  column->addWidget(telling_);
  column->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  replay_ = new QPushButton(Q(texts.replay), this);
  close_ = new QPushButton(Q(texts.close), this);
  replay_->setVisible(!stills);
  buttons->addWidget(replay_);
  buttons->addWidget(close_);
  column->addLayout(buttons);
  connect(replay_, &QPushButton::clicked, this, &WatchForm::Replay);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(&timer_, &QTimer::timeout, this, &WatchForm::Tick);
  timer_.setTimerType(Qt::PreciseTimer);
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  FitTo(screen->availableGeometry());
  (stills ? close_ : replay_)->setFocus();
  replay_->setDefault(!stills);
}

void WatchForm::Open() {
  show();
  raise();
  activateWindow();
  if (replay_->isVisibleTo(this)) Replay();
}

ArtView* WatchForm::NewArt(const QString& name, const QString& description) {
  auto* art = new ArtView(this);
  art->setAccessibleName(name);
  art->setAccessibleDescription(description);
  return art;
}

void WatchForm::BuildSweep(QBoxLayout& column) {
  const WatchTexts& texts = show_.Texts();
  pictures_ = new QBoxLayout(QBoxLayout::LeftToRight);
  scenes_.push_back(NewArt(Q(texts.story), {}));
  const QString graphName = GraphNameOf(texts);
  graphs_.push_back(NewArt(graphName, {}));
  auto* graph = new QVBoxLayout;
  graph->addWidget(NewText(Q(texts.vertical), this));
  graph->addWidget(graphs_.front(), 1);
  graph->addWidget(NewText(Q(texts.horizontal), this, Qt::AlignHCenter));
  pictures_->addWidget(scenes_.front(), 1);
  pictures_->addLayout(graph, 1);
  column.addLayout(pictures_);
}

// Each moment a column: its scene over the graph with the cursor at that place.
void WatchForm::BuildStills(QBoxLayout& column) {
  const WatchTexts& texts = show_.Texts();
  const QString graphName = GraphNameOf(texts);
  auto* row = new QHBoxLayout;
  for (const double place : kStillPlaces) {
    const QString line = Q(TellingAt(show_, place));
    scenes_.push_back(NewArt(Q(texts.story), line));
    graphs_.push_back(NewArt(graphName, line));
    scenes_.back()->SetArt(show_.SceneAt(place));
    graphs_.back()->SetArt(show_.GraphAt(place));
    auto* moment = new QVBoxLayout;
    moment->addWidget(scenes_.back(), 1);
    moment->addWidget(graphs_.back(), 1);
    row->addLayout(moment, 1);
  }
  column.addLayout(row);
  column.addWidget(NewText(Q(texts.vertical) + QStringLiteral(" / ") + Q(texts.horizontal), this, Qt::AlignHCenter));
}

void WatchForm::FitTo(const QRect& room) {
  const QSize most = room.size().shrunkBy(QMargins(0, 0, kFrameRoom.width(), kFrameRoom.height()));
  setMaximumSize(most);
  resize(most.boundedTo(kLargest));
  const QSize framed = size().grownBy(QMargins(0, 0, kFrameRoom.width(), kFrameRoom.height()));
  // A window's position is its frame's.
  move(room.topLeft() + QPoint((room.width() - framed.width()) / 2, (room.height() - framed.height()) / 2));
}

void WatchForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (pictures_ != nullptr) {
    pictures_->setDirection(width() >= height() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  }
}

void WatchForm::ShowTime(double seconds) {
  show_.SetTime(seconds);
  SceneView()->SetArt(show_.Scene());
  GraphView()->SetArt(show_.Graph());
  // Each run is read out once, as the cursor enters it.
  if (const int index = show_.TellingIndex(); index != told_) {
    told_ = index;
    const QString line = Q(show_.Telling());
    if (telling_->text() == line) telling_->Tell();
    else telling_->ShowText(line);
  }
}

void WatchForm::Tick() {
  ShowTime(static_cast<double>(clock_.elapsed()) / 1000);
  if (show_.Finished()) timer_.stop();
}

void WatchForm::Replay() {
  told_ = -2;
  clock_.start();
  ShowTime(0);
  timer_.start(kFrameMs);
  emit ToneAsked(show_.Tone());
}

void WatchForm::done(int result) {
  timer_.stop();
  emit ToneStopped();
  QDialog::done(result);
}

}  // namespace curvata
