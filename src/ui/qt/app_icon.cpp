#include "ui/qt/app_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <map>
#include <set>

namespace curvata {
namespace {

// Decodes a size only when it is first drawn. Most window systems draw one or two
// sizes, and decoding all seven was a tenth of the start-up.
class IconOnDemand final : public QIconEngine {
 public:
  IconOnDemand() {
    // The build renders the sizes from one SVG into this resource folder, each named by its size.
    const QDir sizes(QStringLiteral(":/icons/app"));
    for (const QString& name : sizes.entryList(QDir::Files)) {
      files_.emplace(QFileInfo(name).baseName().toInt(), sizes.filePath(name));
    }
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    Load(rect.size() * ratio);
    loaded_.paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Load(size);
    return loaded_.pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Load(size);
    return loaded_.actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& file : files_) sizes.append(QSize(file.first, file.first));
    return sizes;
  }
  bool isNull() override { return files_.empty(); }
  QIconEngine* clone() const override { return new IconOnDemand(*this); }

 private:
  // The size Qt would pick among all: the smallest that covers `size`, else the largest.
  void Load(const QSize& size) {
    if (files_.empty()) return;
    auto file = files_.lower_bound(std::max(size.width(), size.height()));
    if (file == files_.end()) file = std::prev(files_.end());
    if (decoded_.insert(file->first).second) loaded_.addFile(file->second);
  }

  std::map<int, QString> files_;  // by side in pixels
  std::set<int> decoded_;
  QIcon loaded_;
};

}  // namespace

QIcon AppIcon() { return QIcon(new IconOnDemand); }

}  // namespace curvata
