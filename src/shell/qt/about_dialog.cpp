#include "shell/qt/about_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "shell/qt/centre_on_resize.h"
#include "shell/qt/form_label.h"
#include "shell/qt/product_texts.h"
#include "shell/qt/qt_placement.h"
#include "shell/qt/window_tag.h"
#include "ui/qt/window_colors.h"

namespace curvata {
namespace {

constexpr int kClientWidth = 9510;
constexpr int kClientHeight = 7920;
constexpr char kCaption[] = "About \"Curvata\"";
constexpr FormFont kArial{"Arial", 11.25};

constexpr FormLabel kLabels[] = {
    {"lblAbout", kCaption, {840, 900, 7815, 255}, {"Arial", 11.25, false, false, true}},
    {"lblAboutVersionCopyright", "", {2010, 1650, 5535, 255}, kArial},
    {"lblAboutContact", kContactLine, {840, 4050, 7830, 255}, kArial},
    {"lblHistory1", kHistoryNote, {840, 4875, 7815, 780}, kArial, {}, false, false, true},
    {"lblHistory2", kThanksNote, {840, 5925, 7815, 1155}, kArial, {}, false, false, true},
};

constexpr TwipsRect kOkBox{4260, 7080, 990, 375};
constexpr FormFont kOkFont{"MS Sans Serif", 8.25, true};

// The version label's box is fitted to its text and stays centred where the form puts it.
void FitCentred(QLabel& label) {
  const QPoint centre = label.geometry().center();
  label.adjustSize();
  label.move(centre.x() - label.width() / 2, label.y());
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent, std::int16_t& centred, std::function<QSize()> client,
                         const ScreenInfo& screen)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kAboutTag));
  SetTag(*this, kAboutTag);
  setWindowTitle(QString::fromLatin1(kCaption));
  setPalette(WindowColors::Light().Palette());
  setAutoFillBackground(true);
  setFixedSize(Pixels(kClientWidth, kClientHeight, screen));
  CreateLabels(*this, kLabels, screen);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setGeometry(QRect(PixelPoint(kOkBox.left, kOkBox.top, screen), Pixels(kOkBox.width, kOkBox.height, screen)));
  ok->setFont(QFontOf(kOkFont));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // Load
  PlaceWindow(*this, client(), screen);
  auto* version = findChild<QLabel*>(QStringLiteral("lblAboutVersionCopyright"));
  version->setText(LabelText(VersionLine()));
  FitCentred(*version);
  new CentreOnResize(*this, &centred, std::move(client), screen);
}

bool AboutDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate && isVisible()) reject();
  return QDialog::event(event);
}

// Only OK, Enter, the close box and deactivation close the window: Escape does not.
void AboutDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return;
  QDialog::keyPressEvent(event);
}

}  // namespace curvata
