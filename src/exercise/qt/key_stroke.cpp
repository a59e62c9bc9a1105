#include "exercise/qt/key_stroke.h"

#include <utility>

namespace curvata {
namespace {

constexpr std::pair<int, NamedKey> kNamedKeys[] = {
    {Qt::Key_Return, NamedKey::Enter}, {Qt::Key_Enter, NamedKey::Enter}, {Qt::Key_Escape, NamedKey::Escape},
    {Qt::Key_Up, NamedKey::Up},        {Qt::Key_Down, NamedKey::Down},   {Qt::Key_Left, NamedKey::Left},
    {Qt::Key_Right, NamedKey::Right}};

NamedKey NamedKeyOf(int key) {
  for (const auto& [code, named] : kNamedKeys) {
    if (code == key) return named;
  }
  return NamedKey::None;
}

// The digit row's key 1, 2 or 3 by its place: on Linux its xkb key code (evdev's plus 8), under
// X11 and Wayland alike, since Alt with it types "&", "é" or a quote on a French layout;
// elsewhere the key Qt names, the digit.
int DigitRowOf(const QKeyEvent& key) {
#ifdef Q_OS_LINUX
  constexpr quint32 kDigitRow1 = 10;
  const quint32 code = key.nativeScanCode();
  return code >= kDigitRow1 && code < kDigitRow1 + 3 ? static_cast<int>(code - kDigitRow1) + 1 : 0;
#else
  const bool digit = key.key() >= Qt::Key_1 && key.key() <= Qt::Key_3 && !(key.modifiers() & Qt::KeypadModifier);
  return digit ? key.key() - Qt::Key_0 : 0;
#endif
}

}  // namespace

KeyStroke KeyStrokeOf(const QKeyEvent& key) {
  const QList<uint> text = key.text().toUcs4();
  const Qt::KeyboardModifiers held = key.modifiers();
  return {text.size() == 1 ? static_cast<char32_t>(text.front()) : U'\0',
          NamedKeyOf(key.key()),
          held.testFlag(Qt::KeypadModifier),
          DigitRowOf(key),
          held.testFlag(Qt::ShiftModifier),
          held.testFlag(Qt::ControlModifier),
          held.testFlag(Qt::AltModifier),
          held.testFlag(Qt::MetaModifier)};
}

}  // namespace curvata
