// The start-up floor: the least a Qt Widgets program with Curvata's frame does before
// its first frame. A main window with a menu bar and an MDI area holding one child
// window that paints an image of the exercise window's size.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>

#include "shell/qt/first_paint_probe.h"

namespace {

class ImageView final : public QWidget {
 public:
  ImageView() : image_(765, 575, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    setFixedSize(image_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  curvata::ExitAfterFirstPaintIfAsked(QStringLiteral("child"));
  QMainWindow window;
  auto* mdi = new QMdiArea;
  window.setCentralWidget(mdi);
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
  QMdiSubWindow* child = mdi->addSubWindow(new ImageView);
  child->setObjectName(QStringLiteral("child"));
  window.showMaximized();
  return QApplication::exec();
}
