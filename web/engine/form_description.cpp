#include "form_description.h"

#include <array>
#include <string_view>

#include "css_pixels.h"
#include "exercise/control_names.h"
#include "ui/face_twins.h"

namespace curvata {
namespace {

constexpr std::array<const char*, 4> kKindNames{"label", "button", "option", "picture"};

// By hand: printf's machinery would be a tenth of the module.
std::string HexColor(Color c) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (int channel : {RedOf(c), GreenOf(c), BlueOf(c)}) {
    text += kDigits[channel >> 4];
    text += kDigits[channel & 15];
  }
  return text;
}

FormControl Describe(const ControlSpec& row, Layout layout) {
  const TwipsRect& box = RectFor(row, layout);
  const LabelStyle& style = StyleFor(row, layout);
  return {ControlName(row.control),
          row.index,
          kKindNames[static_cast<std::size_t>(row.kind)],
          row.caption,
          CssPixels(box.left),
          CssPixels(box.top),
          CssPixels(box.width),
          CssPixels(box.height),
          {TwinOf(row.font.family), row.font.points * kCssPixelsPerPoint, row.font.bold},
          row.textColor ? std::optional(HexColor(*row.textColor)) : std::nullopt,
          row.transparent,
          row.align == Align::Center ? "center" : "left",
          style.wordWrap,
          style.autoSize,
          NumberLabelDescription(row.control, row.index),
          IsAnnounced(row.control)};
}

}  // namespace

FormDescription DescribeForm(Layout layout) {
  const TwipsRect& client = ClientRect(layout);
  FormDescription form{CssPixels(client.width), CssPixels(client.height), {}};
  for (const ControlSpec& row : ControlTable()) form.controls.push_back(Describe(row, layout));
  return form;
}

}  // namespace curvata
