#include "shell/qt/about_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "shell/qt/center_on_resize.h"
#include "shell/qt/form_label.h"
#include "shell/qt/qt_placement.h"
#include "shell/qt/window_tag.h"
#include "ui/qt/follow_in_view.h"
#include "ui/qt/font_aliases.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/window_colors.h"

namespace curvata {
namespace {

// The version label's box is fitted to its text and stays centered where the form puts it.
void FitCentered(QLabel& label) {
  const QPoint center = label.geometry().center();
  label.adjustSize();
  label.move(center.x() - label.width() / 2, label.y());
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent, std::int16_t& centered, std::function<QSize()> client,
                         const ScreenInfo& screen)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  const FixedForm& table = AboutForm();
  setObjectName(QString::fromLatin1(table.name));
  SetTag(*this, table.name);
  setWindowTitle(QString::fromUtf8(Tr(table.caption)));
  setPalette(WindowColors::Light().Palette());
  // The form scrolls inside the window on a screen too short for it.
  QWidget* form = CreateFixedForm(table, screen);
  const FormButton& okData = table.buttons.front();
  auto* ok = new QPushButton(QString::fromUtf8(Tr(okData.caption)), form);
  ok->setObjectName(QString::fromLatin1(okData.name));
  ok->setGeometry(PixelRect(okData.box, screen));
  ok->setFont(QFontOf(okData.font));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area is a frame, not a control: OK is the one place for the focus.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(form);
  new FollowInView(*scroll);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  resize(form->size());

  // Load
  PlaceWindow(*this, client(), screen);
  // A maximised window fits the screen and scrolls; otherwise the border is fixed.
  if (windowState() & Qt::WindowMaximized) {
    setMaximumSize(form->size());
  } else {
    // The form fits: no scroll bar, not even one a layout pass left behind.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(form->size());
  }
  ok->setFocus();
  for (const FormLabel& label : table.labels) {
    if (label.autoSize) FitCentered(*form->findChild<QLabel*>(QString::fromLatin1(label.name)));
  }
  new CenterOnResize(*this, &centered, std::move(client), screen);

  // Another window of this program taking the activation ends the window. Another
  // application's does not: the student may switch away and back. On X11 the activation
  // leaves this program first and then comes to the other window, so the window that
  // gets it decides, not the moment this one loses it.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
    if (now != nullptr && now != windowHandle() && isVisible()) reject();
  });
}

// Some window managers offer to minimise a modal window all the same, and hide the whole
// program with it: the window comes straight back instead.
void AboutDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
  QTimer::singleShot(0, this, [this] {
    if (QWidget* frame = parentWidget()) frame->window()->setWindowState(frame->window()->windowState() & ~Qt::WindowMinimized);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateWindow();
  });
}

// Only OK, Enter, the close box and another window of the program close the window: Escape does not.
void AboutDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return;
  QDialog::keyPressEvent(event);
}

}  // namespace curvata
